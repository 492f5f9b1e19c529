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
    if (pl.Vidi(Pl_Id) && ImaTekuciSlog(pl.rsJedno)) {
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
    clsPravnaLica_BUS pl;
    // The values the card does not show are written back as they are stored.
    if (!pl.Vidi(Pl_Id) || !ImaTekuciSlog(pl.rsJedno))
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
    RecordSet& rs = pl.rsJedno;
    const auto t = [&](const char* ime) { return DajTekstPolja(rs.Fields(QLatin1String(ime))); };
    const auto n = [&](const char* ime) { return int(DajBrojPolja(rs.Fields(QLatin1String(ime)))); };
    const auto b = [&](const char* ime) { return DajLogickoPolja(rs.Fields(QLatin1String(ime))); };
    const auto d = [&](const char* ime) {
        return rs.Fields(QLatin1String(ime)).isNull() ? QDateTime()
                                                       : DajDatumPolja(rs.Fields(QLatin1String(ime)));
    };
    const int mesId = pl.DajIdMesta(u(txtMesto), u(txtPostanskiBroj));
    const QDateTime datumRegistracije = dtDatumRegistracije->date() > kBezDatuma
                                            ? QDateTime(dtDatumRegistracije->date(), QTime(0, 0))
                                            : QDateTime();
    const bool ok = pl.Izmeni(
        Pl_Id, t("Pl_Sifra"), t("Pl_Stara_Sifra"), u(txtNaziv), t("Pl_Naziv_Pun"), u(txtAdresa),
        t("Pl_Ulica"), t("Pl_Kucni_Broj"), t("Pl_Sprat"), t("Pl_Broj_Stana"), u(txtMaticniBroj),
        u(txtRegistarskiBroj), t("Pl_Sifra_Delatnosti"), u(txtPIB), t("Pl_PDV_Broj"),
        t("Pl_EMail"), t("Pl_Web"), t("Pl_Napomena"), chkPDV->isChecked(),
        b("Pl_Poslovni_Partner"), u(txtKontaktOsoba), d("Pl_Datum_Osnivanja"), datumRegistracije,
        u(txtBrojRegistracije), txtOsnivackiUlog->value(), b("Pl_Povezano_PL"), n("Vpl_Id"),
        n("Vpr_Id"), n("Tpl_Id"), mesId, n("Ops_Id"), n("Spl_Id"), n("Kor_Id"), n("Adr_Id"),
        DajBrojPolja(rs.Fields(QStringLiteral("Pl_Rabat"))), t("Pl_Swift"), n("Pl_Rok_Placanja"),
        u(txtRegBrZdrOs));
    if (!ok) return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Greska pri unosu"));
    accept();
}

}  // namespace zorel
