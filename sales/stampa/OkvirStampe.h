// What the invoice print routines share: print texts, dates, setting and hiding objects by
// name (a name the layout lacks is skipped), the active firm and the buyer as the layouts show
// them, serial-number lines, the person responsible for invoicing, and the failure that ends a
// print with a message.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace zorel::report {
class Izvestaj;
}
namespace zorel {
class clsZir;
}

namespace zorel::stampaIR {

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kNadlezniSud = QStringLiteral("U slu~aju spora nadle`an je Trgovinski sud ");

// A database text as the layouts keep their texts (7-bit YUSCII).
QString UYu(const QString& tekst);
// "dd.mm.yyyy"; the empty text for a date that is not set.
QString Datum(const QDateTime& d);
bool ImaDatum(const QDateTime& d);
// The short date of the prints: "dd.mm.yyyy" whatever the desktop's language; the empty text
// for a date that is not set.
QString KratakDatum(const QDateTime& d);
// An e-mail or web address with its at signs as the character 170 (kept through the layouts'
// 7-bit texts).
QString Adresa(QString tekst);
// CR LF pairs as a single CR.
QString JedanRed(QString tekst);
// A field of the current row as text ("" for Null or a missing field) or number (0).
QString Tekst(const RecordSet& rs, const char* polje);
double Broj(const RecordSet& rs, const char* polje);

// An object's text; a section or object's visibility. A missing name is skipped and recorded.
void Postavi(report::Izvestaj& r, const char* ime, const QString& tekst);
void Prikazi(report::Izvestaj& r, const char* ime, bool prikazati);
// An object's text where only some of the layouts it serves have the object.
void PostaviAkoPostoji(report::Izvestaj& r, const char* ime, const QString& tekst);

// The failure of a data read: ends the print with a message.
struct GreskaStampe : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Neuspeh(const char* sta);
// The message of a print that ended on a failure.
void PrijaviNeuspeh(const QString& brojRacuna, const std::exception& e);

// The choice dialog with two options: the one chosen, 0 when it was closed without a choice.
int DveOpcije(const QString& prva, const QString& druga);

// The active firm's legal person (s_PL_Vidi row on its first row), its id, phones and the
// municipality and town of the firm's row.
struct Firma {
    RecordSet pl;
    int plId = 0;
    QString telefoni;
    QString opstina;
    QString mesto;
};
Firma UcitajFirmu();
// The firm's place, name, registration data, address, phones and e-mail into the letterhead
// of rptIR_Dorazo (sufiks "1": the tall one).
void UpisiFirmu(report::Izvestaj& r, const Firma& f, const QString& sufiks);

// The firm's registration numbers, phones and signature line under the "Komitent" names of the
// VAT layouts (txtKomitentMaticniBroj, ...PIB, ...RegistarskiBroj, ...SifraDelatnosti,
// txtKomitentTelefoni, txtFirmaZaPotpis "Za " and the name).
void FirmaKomitent(report::Izvestaj& r, const Firma& f);
// The firm's first `najvise` bank accounts in their list order, each handed to `upisi` with its
// place (0, 1, ...); a failed read ends the print.
void RacuniFirme(int plId, int najvise, const std::function<void(const RecordSet&, int)>& upisi);

// Whether the active firm is in the VAT system (Pl_PDV; a firm row without it counts as in).
// The firm's record is loaded when it is not; a firm without one is not in VAT.
bool FirmaUPDV();

// "Pl_Adresa, Mes_Postanski_Broj MES_NAZIV" of the firm, an empty part left out with its comma.
QString AdresaFirme(const Firma& f);
// lblNapomena and txtNapomena shown with the note (CR LF as CR), or hidden with one blank.
void UpisiNapomenu(report::Izvestaj& r, const QString& napomena);

// The buyer's texts: name, place, address, "PIB: " or "JMBG: ", phones; the place's name
// alone and the natural person's own code, as stored.
struct Kupac {
    bool ima = false;
    QString naziv, mesto, adresa, id, telefoni, staraSifra;
    QString nazivMesta, sifraFl;
};
// Legal person then natural person (the natural person wins when both are set); mestoSaPostom:
// the natural person's place with its postal code.
Kupac UcitajKupca(int plId, int flId, bool mestoSaPostom);

// Into txtNaziv, txtMesto, txtAdresa, txtPIB and txtTelefonKupca of rptIR_Dorazo.
void UpisiKupca(report::Izvestaj& r, const Kupac& k);

// The natural person's name (Fl_Naziv, or surname and name).
QString NazivFl(const RecordSet& fl);
// CR LF, "Ser.br. " and the numbers that belong to the line of the document kind (5: an
// invoice line, 4: a delivery note line); "" when none does.
QString SerijskiBrojevi(int robId, int sirId, int vrstaDokumenta = 5);
// "Odgovorno lice za fakturisanje: " with the person's data; "" without a person.
// sveDelove: "JMBG: " always (TIP 2), else only with a value, with "Br.lk: " too.
QString OdgovornoLice(int flId, bool sveDelove);
// "Odgovorno lice za fakturisanje: " with "JMBG: " and "Br.lk: " always, then the phone.
QString OdgovornoLicePuno(int flId);
// "Odgovorno lice: ", the name, address, place, "JMBG: " and "Br.lk: " always, the phone.
QString OdgovornoLiceKratko(int flId);
// A business unit's row (on its first row); no value for 0, a missing id or a failed read,
// and the layouts then print no unit.
std::optional<RecordSet> PoslovnaJedinica(int pjId);
// "Adresa isporuke: " with the buyer's business unit; "" without one.
QString AdresaIsporuke(int pjIdKupca);
// The same after another label.
QString JedinicaKupca(int pjIdKupca, const QString& naslov);
// Exactly one cassa-sconto rule of the invoice: its text on txtKassa, lblUValuti shown and the
// amount less the discount on txtUValuti; otherwise lblUValuti hidden. slovo: the letter the
// layout keeps in "navo?enje".
void KasaJednoPravilo(report::Izvestaj& r, clsZir& z, int zirId, double iznos, QChar slovo);
// The amount due in words, in dinars: the invoice's value less the advances it closes.
QString SlovimaZaUplatu(double vrednost, double avansi);
// The place of the firm's business unit; "" without one (the layout keeps the firm's place).
QString MestoJedinice(int pjIdKomitenta);

}  // namespace zorel::stampaIR
