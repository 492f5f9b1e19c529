// What the invoice print routines share besides the generic part of every print: the active
// firm and the buyer as the layouts show them, serial-number lines, the person responsible for
// invoicing, and the message of a print that ended on a failure.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/OkvirStampe.h"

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

inline const QString kNadlezniSud = QStringLiteral("U slu~aju spora nadle`an je Trgovinski sud ");

// The generic part of every print (ui/report/OkvirStampe.h), under the names the invoice
// routines use.
using okvirStampe::Broj;
using okvirStampe::Datum;
using okvirStampe::GreskaStampe;
using okvirStampe::ImaDatum;
using okvirStampe::JedanRed;
using okvirStampe::kCrLf;
using okvirStampe::KratakDatum;
using okvirStampe::Neuspeh;
using okvirStampe::Postavi;
using okvirStampe::PostaviAkoPostoji;
using okvirStampe::Prikazi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

// An e-mail or web address with its at signs as the character 170 (kept through the layouts'
// 7-bit texts).
QString Adresa(QString tekst);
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
