#include "reports/pregledi/Pre_Ponude.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/ponude/clsPonuda.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/Detalj.h"
#include "ui/forma/VezaPolje.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zorel {
Pre_Ponude::Pre_Ponude(QWidget* parent) : QDialog(parent) {
    setObjectName(s("Pre_Ponude"));
    setWindowTitle(s("Realizacija ponuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QDate danas = Sat::danas();
    dtpOd = Detalj::poljeDatuma("dtpOd");
    dtpOd->setDate(QDate(danas.year(), 1, 1));
    dtpDo = Detalj::poljeDatuma("dtpDo");
    dtpDo->setDate(QDate(danas.year(), 12, 31));
    pl_ = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    pl_->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    auto* cmd = new QPushButton(QString::fromUtf8("Prikaži"));
    cmd->setObjectName(s("cmdPrikazi"));
    connect(cmd, &QPushButton::clicked, this, &Pre_Ponude::Prikazi);
    grd_ = new QTableView;
    grd_->setObjectName(s("grdRealizacija"));
    grd_->setModel(new RecordSetModel(this));
    auto* f = new QFormLayout;
    f->addRow(s("Od:"), dtpOd);
    f->addRow(s("Do:"), dtpDo);
    f->addRow(s("Kupac:"), pl_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addWidget(cmd);
    v->addWidget(grd_);
    resize(560, 360);
}

void Pre_Ponude::Show() { show(); }

void Pre_Ponude::Prikazi() {
    using namespace modStandardneFunkcije;
    clsPonuda p;
    p.IzlistajRealizaciju(dtpOd->date().startOfDay(), dtpDo->date().startOfDay(), pl_->id());
    rs_ = RecordSet::napravi({{s("Odobrena"), AdoTip::adVarWChar, 2},
                              {s("Nije_Prihvacena"), AdoTip::adVarWChar, 2},
                              {s("Broj_Ponuda"), AdoTip::adInteger, 4},
                              {s("Vrednost"), AdoTip::adDouble, 8}});
    const auto daNe = [](const QVariant& v) { return DajLogickoPolja(v) ? s("Da") : s("Ne"); };
    if (p.rsZlista.IsOpen())
        for (RecordSet r = p.rsZlista.Clone(); !r.Eof(); r.MoveNext())
            rs_.dodajRed({daNe(r.value(s("Zipn_Odobrena"))), daNe(r.value(s("Zipn_Odbijena"))),
                          int(DajBrojPolja(r.value(s("Kolicina")))),
                          DajBrojPolja(r.value(s("Vrednost")))});
    rs_.zavrsiUcitavanje();
    auto* m = static_cast<RecordSetModel*>(grd_->model());
    m->postavi(rs_);
    const char* naslovi[] = {"Odobrena", "Nije prihvaćena", "Broj ponuda", "Vrednost bez PDV-a"};
    for (int i = 0; i < 4; ++i) m->setNaslov(i, QString::fromUtf8(naslovi[i]));
    m->setFormat(3, s("##,##0.00"));
}

}  // namespace zorel
