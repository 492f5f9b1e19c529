#include "masterdata/organizacija/F_Magacin_Det.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Magacin");

QWidget* saDugmetom(QLabel* oznaka, QPushButton* dugme) {
    oznaka->setFrameShape(QFrame::StyledPanel);
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(oznaka, 1);
    l->addWidget(dugme);
    return w;
}

template <class W>
W* imenuj(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}
}  // namespace

F_Magacin_Det::F_Magacin_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Magacin_Det"), QStringLiteral(" Magacin"), parent) {
    txtRedniBroj = polje("txtRedniBroj", 10);
    txtNaziv = polje("txtNaziv", 50);
    txtOpis = polje("txtOpis", 250);
    lblMesto = imenuj(new QLabel, "lblMesto");
    cmdMesto = imenuj(new QPushButton(QStringLiteral("...")), "cmdMesto");
    lblOJ = imenuj(new QLabel, "lblOJ");
    cmdOJ = imenuj(new QPushButton(QStringLiteral("...")), "cmdOJ");
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Redni broj:"), txtRedniBroj);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Mesto:"), saDugmetom(lblMesto, cmdMesto));
    f->addRow(QStringLiteral("Org. jed.:"), saDugmetom(lblOJ, cmdOJ));
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    postaviTelo(frmOsn);
    connect(cmdMesto, &QPushButton::clicked, this, [this] { cmdMesto_Click(); });
    connect(cmdOJ, &QPushButton::clicked, this, [this] { cmdOJ_Click(); });
}

int F_Magacin_Det::Prikazi(int editMod, int magId, QWidget* parent) {
    F_Magacin_Det det(parent);
    det.EditMod = editMod;
    det.Mag_Id = magId;
    Modalno::PrikaziModalno(&det);
    return det.Mag_Id;
}

void F_Magacin_Det::ocisti() {
    for (QLineEdit* t : {txtRedniBroj, txtNaziv, txtOpis}) t->clear();
    lblMesto->clear();
    lblOJ->clear();
    mesId_ = 0;
    ojId_ = 0;
}

void F_Magacin_Det::Procitaj() {
    ocisti();
    if (EditMod == 2) {
        try {
            txtRedniBroj->setText(QString::number(DajSledeciBroj(
                QStringLiteral("Magacini"), QStringLiteral("Mag_Red_Br"), {}, true)));
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, QStringLiteral("F_Magacin_Det"),
                                    QStringLiteral("Form_Load"));
        }
        return;
    }
    magacin_.Vidi(Mag_Id);
    RecordSet& rs = magacin_.rsJedno;
    if (!rs.IsOpen() || rs.Eof()) return;
    txtRedniBroj->setText(DajCeoBrojKaoTekstPolja(rs.value(QStringLiteral("Mag_Red_Br"))));
    txtNaziv->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Mag_NAZIV")))));
    txtOpis->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Mag_Opis")))));
    mesId_ = int(DajBrojPolja0(rs.value(QStringLiteral("Mes_Id"))));
    lblMesto->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("MES_NAZIV")))));
    ojId_ = int(DajBrojPolja0(rs.value(QStringLiteral("Oj_Id"))));
    lblOJ->setText(modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Oj_Naziv")))));
}

// The place chooser every time; cancelling keeps the place.
void F_Magacin_Det::cmdMesto_Click() {
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Mesta_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int id = izbor->property("Mes_Id").toInt();
    if (id <= 0) return;
    mesId_ = id;
    lblMesto->setText(modFont::UnicodeUWin(izbor->property("MES_NAZIV").toString()));
}

// A set unit is cleared; otherwise the unit chooser.
void F_Magacin_Det::cmdOJ_Click() {
    if (ojId_ > 0 || !lblOJ->text().isEmpty()) {
        ojId_ = 0;
        lblOJ->clear();
        return;
    }
    const F_OJ_Izbor::Rezultat r = F_OJ_Izbor::Izaberi();
    if (r.Oj_Id <= 0) return;
    ojId_ = r.Oj_Id;
    lblOJ->setText(modFont::UnicodeUWin(r.Oj_Naziv));
}

void F_Magacin_Det::Snimi() {
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Obavezan naziv"));
    if (mesId_ <= 0) return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Obavezno mesto"));
    const QString rb = txtRedniBroj->text().trimmed();
    if (rb.isEmpty())
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Obavezan redni broj"));
    int redBr = 0;
    try {
        if (!JeCeoBroj(rb)) throw std::invalid_argument("redni broj");
        redBr = TekstUCeoBroj(rb);
    } catch (const std::exception&) {
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Neispravan redni broj"));
    }
    // One warehouse per number in a firm: the number identifies it between databases.
    const int zauzet = magacin_.DajIdPoRednomBroju(redBr);
    if (zauzet > 0 && (EditMod == 2 || zauzet != Mag_Id))
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Redni broj ve} postoji"));
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    const QString opis = modFont::WinUUnicode(txtOpis->text());
    if (EditMod == 2) {
        const int id = magacin_.Dodaj(mesId_, ojId_, redBr, naziv, opis);
        if (id == -1) return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
        Mag_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!magacin_.Izmeni(Mag_Id, mesId_, ojId_, redBr, naziv, opis))
            return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

void F_Magacin_Det::done(int r) {
    ZatvoriRs(magacin_.rsJedno);
    Detalj::done(r);
}

}  // namespace zorel
