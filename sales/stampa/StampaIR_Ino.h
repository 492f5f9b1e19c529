// The foreign-currency invoice print (F_Ir_Lista's "3. Devizni racun"): the frame the six
// routines share (the invoice and its rate, the buyer, the line table in the invoice's
// currency, the bank instruction, the delivery texts, the viewer) and the routines on the
// foreign layouts.
#pragma once
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/StampaRacuna.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rptIR_Ino.h"

namespace zorel::stampaIR {

inline const QString kKursNijeUnet = QStringLiteral("Kurs za ra~un niste uneli!");

// The invoice and its buyer's record.
struct RacunIno {
    clsZir z;
    RecordSet kupac;
};
// The invoice loaded; false when the print ends: no buyer (silently) or a rate of 0 (the
// warning `porukaKursa`). A negative rate is accepted.
bool UcitajIno(RacunIno& r, int zirId, const QString& porukaKursa = kKursNijeUnet);

// The item grid's lines in the invoice's currency: divided by 1 while the grid shows the
// currency ("Devize"), else by the rate (without the grid: the invoice's lines by the rate).
// neto: Cena less the discount; praznaLinija: one row of Nulls for an invoice without lines.
// opis: a register's own description of the line (the row as computed, the line).
using OpisIno = std::function<void(Red&, const RecordSet&)>;
// sifra: the table with the Sifra column.
TabelaStampe LinijeIzStavki(const Poziv& p, double kurs, bool neto, bool praznaLinija = false,
                            const OpisIno& opis = {}, bool sifra = false);
// The invoice's lines read afresh (home currency) divided by the rate, ", Pak." and the count
// of packages per set above 1 after the name (without `opis`, which words the line instead).
TabelaStampe LinijeSveze(int zirId, double kurs, bool neto, const OpisIno& opis = {});
// The descriptions of the service-billing register: Sir_Opis, else the article's name; Sir_Opis
// alone (empty stays empty); both as print texts.
void OpisIliNaziv(Red& red, const RecordSet& stavka);
void SamoOpis(Red& red, const RecordSet& stavka);

// The general date format of the locale: the short date, with the time when it has one; ""
// for a date that is not set.
QString DatumIno(const QDateTime& d);
// The firm's "postal code place, address".
QString AdresaFirmeIno(const Firma& f);
// txtNapomena shown with the note (CR LF as CR; print text when `uYu`), hidden when empty.
void NapomenaIno(report::Izvestaj& r, const QString& napomena, bool uYu = true);
// secTekuciRacuni: hidden without a correspondent bank; else the own account's IBAN, its bank
// and the correspondent bank; tip3: CR line breaks and the beneficiary from `firma`. uvek: the
// texts also without a correspondent bank, the section left as it is.
void UputstvoZaPlacanje(report::Izvestaj& r, const clsZir& z, bool tip3, const Firma* firma,
                        bool uvek = false);
// The beneficiary: the firm's name, address and town, each line ending ", " and `red`, then
// "Republic of Serbia".
QString KorisnikUplate(const Firma& f, const QString& red);

// KOLMAR: the days from the date to the due date with " dan" after a number ending in 1, else
// " dana", without the domestic print's leading blank; "" without either date.
QString RokPlacanjaIno(const QDateTime& datum, const QDateTime& valuta);
// KOLMAR's column caption and word of the amount in words: the euro by its code, the dollar by
// its name (exactly), else the code and the name.
struct ValutaKolmar {
    QString natpis, rec;
};
ValutaKolmar ValutaKolmara(const QString& oznaka, const QString& naziv);

// Runs a routine's body; a failure of a read, the layout, the printer or the viewer ends the
// print with the frame's message and returns false.
bool UStampi(const RacunIno& r, const std::function<void()>& telo);
// The layout filled, laid out and handed to the viewer; the item grid back on its first row.
void PredajIno(const Poziv& p, rptIR_Ino::Vrsta v, report::Izvestaj& r, const RecordSet& linije);

// The service-billing register's differences from the invoice register's prints: its own
// description rule (`opis`), the net price (TIP 3), the grid's lines in place of the stored and
// no translation (TIP 4).
struct OpcijeIno {
    OpisIno opis;
    bool neto = false;
    bool usluge = false;
};
bool Tip1Ino(const Poziv& p, const OpcijeIno& o);
bool Tip3Ino(const Poziv& p, const OpcijeIno& o);
bool Tip4Ino(const Poziv& p, const OpcijeIno& o);
bool KolmarIno(const Poziv& p, const OpcijeIno& o);

bool StampajIR_Tip1Ino(const Poziv& p);
bool StampajIR_Tip3Ino(const Poziv& p);
bool StampajIR_Tip4Ino(const Poziv& p);
bool StampajIR_QZIno(const Poziv& p);
bool StampajIR_KresinIno(const Poziv& p);
bool StampajIR_KolmarIno(const Poziv& p);

// The six in the registry of routines.
void RegistrujRutineIno();

}  // namespace zorel::stampaIR
