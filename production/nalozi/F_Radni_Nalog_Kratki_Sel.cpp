#include "production/nalozi/F_Radni_Nalog_Kratki_Sel.h"

#include "core/Modalno.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsRoba.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/Aplikacija.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/modForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace PoljaSelekcije;
const QDate kBezDatuma(1900, 1, 1);

QDate dan(const DatumPolje* d) {
    const QDateTime v = d->vrednost();
    return v.isValid() ? v.date() : QDate();
}

}  // namespace

F_Radni_Nalog_Kratki_Sel::F_Radni_Nalog_Kratki_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName(s("F_Radni_Nalog_Kratki_Sel"));
    setWindowTitle(s("Selekcija"));
    auto* g = new QGridLayout;
    dtpOd = new DatumPolje(s("dtpOd"), kBezDatuma);
    dtpDo = new DatumPolje(s("dtpDo"), kBezDatuma);
    auto* period = new QHBoxLayout;
    period->addWidget(dtpOd);
    period->addWidget(new QLabel(s("Do:")));
    period->addWidget(dtpDo);
    g->addWidget(new QLabel(s("Od dana:")), 0, 0);
    g->addLayout(period, 0, 1);
    lblLag = veza("lblLag", 260);
    lblPro = veza("lblPro", 260);
    QPushButton* cmdZlg = dugme("cmdZlg", s("..."));
    QPushButton* cmdPro = dugme("cmdPro", s("..."));
    g->addWidget(new QLabel(s("Lager:")), 1, 0);
    g->addWidget(red(lblLag, cmdZlg), 1, 1);
    g->addWidget(new QLabel(s("Proizvod:")), 2, 0);
    g->addWidget(red(lblPro, cmdPro), 2, 1);
    QPushButton* cmdSelektuj = dugme("cmdSelektuj", s("Selektuj"));
    QPushButton* cmdIzlaz = dugme("cmdIzlaz", QStringLiteral("Izađi"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdSelektuj);
    dugmad->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(dugmad);
    const auto radnja = [this](QPushButton* b, const char* clan,
                               void (F_Radni_Nalog_Kratki_Sel::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, clan, f] {
            RadnjaKorisnika(objectName(), QLatin1String(clan), [this, f] { (this->*f)(); });
        });
    };
    radnja(cmdZlg, "cmdZlg_Click", &F_Radni_Nalog_Kratki_Sel::cmdZlg_Click);
    radnja(cmdPro, "cmdPro_Click", &F_Radni_Nalog_Kratki_Sel::cmdPro_Click);
    radnja(cmdSelektuj, "cmdSelektuj_Click", &F_Radni_Nalog_Kratki_Sel::cmdSelektuj_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void F_Radni_Nalog_Kratki_Sel::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Radni_Nalog_Kratki_Sel::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    blnSelektovati = false;
    clsZLG zlg;
    postavi(lblLag, lngZlgId > 0 && zlg.PostaviSvojstva(lngZlgId) ? lngZlgId : 0,
            modFont::UnicodeUWin(zlg.strNaziv));
    clsRoba roba;
    postavi(lblPro, lngRobId > 0 && roba.PostaviSvojstva(lngRobId) ? lngRobId : 0, roba.strNaziv);
    dtpOd->postavi(dtOd.isValid() ? QDateTime(dtOd, QTime(0, 0)) : QDateTime());
    dtpDo->postavi(dtDo.isValid() ? QDateTime(dtDo, QTime(0, 0)) : QDateTime());
}

void F_Radni_Nalog_Kratki_Sel::cmdZlg_Click() {
    if (idIz(lblLag) > 0) return postavi(lblLag, 0, QString());
    F_Zlg_Izbor izbor(this);
    Modalno::PrikaziModalno(&izbor);
    if (izbor.Zlg_Id > 0) postavi(lblLag, izbor.Zlg_Id, modFont::UnicodeUWin(izbor.Zlg_Naziv));
}

void F_Radni_Nalog_Kratki_Sel::cmdPro_Click() {
    if (idIz(lblPro) > 0) return postavi(lblPro, 0, QString());
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id > 0) postavi(lblPro, r.Rob_Id, modFont::UnicodeUWin(r.Rob_NAZIV));
}

void F_Radni_Nalog_Kratki_Sel::cmdSelektuj_Click() {
    blnSelektovati = true;
    lngZlgId = idIz(lblLag);
    lngRobId = idIz(lblPro);
    dtOd = dan(dtpOd);
    dtDo = dan(dtpDo);
    accept();
}

}  // namespace zorel
