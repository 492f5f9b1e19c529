#include "masterdata/partneri/F_PL_Det.h"

#include "core/modFont.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Pravna lica");
// The first day of the picker stands for "no date".
const QDate kBezDatuma(1899, 12, 30);

}  // namespace

F_PL_Det::F_PL_Det(QWidget* parent) : Detalj(QStringLiteral("F_PL_Det"), QStringLiteral(" Pravno lice"), parent) {
    txtNaziv = polje("txtNaziv", 150);
    txtAdresa = polje("txtAdresa", 150);
    txtMesto = polje("txtMesto", 50);
    txtPostanskiBroj = polje("txtPostanskiBroj", 15);
    txtPIB = polje("txtPIB", 50);
    chkPDV = new QCheckBox;
    chkPDV->setObjectName(QStringLiteral("chkPDV"));
    txtMaticniBroj = polje("txtMaticniBroj", 20);
    txtRegistarskiBroj = polje("txtRegistarskiBroj", 20);
    txtKontaktOsoba = polje("txtKontaktOsoba", 100);
    txtOsnivackiUlog = new QDoubleSpinBox;
    txtOsnivackiUlog->setObjectName(QStringLiteral("txtOsnivackiUlog"));
    txtOsnivackiUlog->setRange(0, 1e13);
    txtOsnivackiUlog->setDecimals(2);
    dtDatumRegistracije = new QDateEdit;
    dtDatumRegistracije->setObjectName(QStringLiteral("dtDatumRegistracije"));
    dtDatumRegistracije->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtDatumRegistracije->setMinimumDate(kBezDatuma);
    dtDatumRegistracije->setSpecialValueText(QStringLiteral(" "));
    dtDatumRegistracije->setCalendarPopup(true);
    txtBrojRegistracije = polje("txtBrojRegistracije", 30);
    txtRegBrZdrOs = polje("txtRegBrZdrOs", 30);

    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Adresa:"), txtAdresa);
    f->addRow(QStringLiteral("Mesto:"), txtMesto);
    f->addRow(QStringLiteral("Poštanski broj:"), txtPostanskiBroj);
    f->addRow(QStringLiteral("PIB:"), txtPIB);
    f->addRow(QStringLiteral("PDV obveznik:"), chkPDV);
    f->addRow(QStringLiteral("Matični broj:"), txtMaticniBroj);
    f->addRow(QStringLiteral("Registarski broj:"), txtRegistarskiBroj);
    f->addRow(QStringLiteral("Kontakt osoba:"), txtKontaktOsoba);
    f->addRow(QStringLiteral("Osnivački ulog:"), txtOsnivackiUlog);
    f->addRow(QStringLiteral("Datum registracije:"), dtDatumRegistracije);
    f->addRow(QStringLiteral("Broj registracije:"), txtBrojRegistracije);
    f->addRow(QStringLiteral("Reg. broj zdr. osiguranja:"), txtRegBrZdrOs);

    postaviTelo(frmOsn);
}

void F_PL_Det::Procitaj() {
    dtDatumRegistracije->setDate(kBezDatuma);
    clsPravnaLica_BUS pl;
    if (pl.Vidi(Pl_Id) && !pl.rsJedno.Eof()) {
        RecordSet& rs = pl.rsJedno;
        const auto t = [&](const char* ime) {
            return modFont::UnicodeUWin(DajTekstPolja(rs.Fields(QLatin1String(ime))));
        };
        txtNaziv->setText(t("Pl_Naziv"));
        txtAdresa->setText(t("Pl_Adresa"));
        txtMesto->setText(t("MES_NAZIV"));
        txtPostanskiBroj->setText(t("Mes_Postanski_Broj"));
        txtPIB->setText(t("Pl_PIB"));
        chkPDV->setChecked(DajLogickoPolja(rs.Fields(QStringLiteral("Pl_PDV"))));
        txtMaticniBroj->setText(t("Pl_Maticni_Broj"));
        txtRegistarskiBroj->setText(t("Pl_Registarski_Broj"));
        txtKontaktOsoba->setText(t("Pl_Kontakt_Osoba"));
        txtOsnivackiUlog->setValue(DajBrojPolja(rs.Fields(QStringLiteral("Pl_Osnivacki_Ulog"))));
        if (!rs.Fields(QStringLiteral("Pl_Datum_Registracije")).isNull())
            dtDatumRegistracije->setDate(
                DajDatumPolja(rs.Fields(QStringLiteral("Pl_Datum_Registracije"))).date());
        txtBrojRegistracije->setText(t("Pl_Broj_Registracije"));
        txtRegBrZdrOs->setText(t("Pl_Reg_Br_Zdr_Os"));
    }
}

void F_PL_Det::Snimi() {
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Naziv niste uneli !"));
    const auto u = [](const QLineEdit* t) { return modFont::WinUUnicode(t->text().trimmed()); };
    PodaciPravnogLica p;
    p.naziv = u(txtNaziv);
    p.adresa = u(txtAdresa);
    p.mesto = u(txtMesto);
    p.postanskiBroj = u(txtPostanskiBroj);
    p.pib = u(txtPIB);
    p.pdv = chkPDV->isChecked();
    p.maticniBroj = u(txtMaticniBroj);
    p.registarskiBroj = u(txtRegistarskiBroj);
    p.kontaktOsoba = u(txtKontaktOsoba);
    p.osnivackiUlog = txtOsnivackiUlog->value();
    if (dtDatumRegistracije->date() > kBezDatuma)
        p.datumRegistracije = QDateTime(dtDatumRegistracije->date(), QTime(0, 0));
    p.brojRegistracije = u(txtBrojRegistracije);
    p.regBrZdrOs = u(txtRegBrZdrOs);
    clsPravnaLica_BUS pl;
    if (!pl.Izmeni(Pl_Id, p))
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
    accept();
}

}  // namespace zorel
