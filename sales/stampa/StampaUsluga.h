// The service-billing register's invoice prints: the Dorazo family on rptIR_Dorazo (each member
// its differences over one frame), the tenant layout BREM, TIP 3 and Norvo on rpt_IR_Norvo, TIP 4
// on rpt_TIP_4_IR and the PELIKA choice. They print the invoice's stored lines (dinars) in the
// item grid's order, and stand in the registry of routines under kUsluge.
#pragma once
#include "sales/stampa/RutineIR.h"

namespace zorel::stampaIR {

// The rent item ("ZAKUP" in any case, trimmed) as its four cost lines; other items as they are.
// The shares sum to 1, so the lines carry the item's whole price, tax and value.
struct DeoZakupa {
    const char* opis;
    double udeo;
};
extern const DeoZakupa kDeloviZakupa[4];
bool JeZakup(const RecordSet& stavka);

// The members on rptIR_Dorazo, the VAT and client layouts, the foreign-currency prints; all of
// this register's routines.
void RegistrujClanoveDorazo();
void RegistrujRutineUslugaPDV();
void RegistrujRutineUslugaIno();
void RegistrujRutineUsluga();

// The layouts of this register's VAT and client prints, by their line sets: the description
// (Sir_Opis, or the article's name on PDV, TIP 6 and SALTENA), Fiskal's and VELMARTA's discount 0
// and base price × quantity, KOLMAR's base the value less the tax; the advance rows with the
// heading on PDV (appended, on every invoice), Fiskal (a row of its own) and KOLMAR and SEVRA
// (only with advances, price and discount 0).
enum class IzgledUsluge { PDV, Fiskal, Velmarta, Tip6, Kolmar, Sevra, Saltena, Tip5 };
LinijeRacuna LinijeUsluga(const Poziv& p, IzgledUsluge v);
// KOLMAR's payment period: "" on the invoice day (or without either date), else the days and
// " dan" or " dana"; its due date: "Uplatom dnevnog pazara" for the firm's own PIB (trimmed) due
// on the invoice day, else the date.
QString RokPlacanjaUsluge(const QDateTime& datum, const QDateTime& valuta);
QString ValutaKolmarUsluge(const clsZir& z, const QString& pibKupca, const QString& pibFirme);

// TIP 4's and TIP 6's number, date, buyer (legal or natural person) and date of supply; their
// question "Ra~un je punova`an bez pe~ata i potpisa ?" with the responsible person: "Da" shows
// txtRacunJePunovazan and txtOdgovornoLice, any other answer hides both.
void ZaglavljeTip4Usluga(report::Izvestaj& r, clsZir& z, int zirId);
void PunovazanBezPecata(report::Izvestaj& r, const clsZir& z);

// The payment schedule: per line its text, `razmak` blanks, its share of the invoice's value at
// the invoice's rate ("##,##0.00") and CR LF.
QString RasporedPlacanja(const clsZir& z, const RecordSet& vops, int razmak);
// The firm's e-mail in three objects: lblKomitentEmail "E-mail:" and the part before the at sign,
// txtMajmun the character 170, txtKomitentEmail the part after it (the whole address without
// one). Without an at sign the label reads "E-mail: - "; pelika: it is emptied and txtMajmun
// hidden, and txtMajmun and txtKomitentEmail move 350 left when the at sign stands before the
// ninth character or is missing.
void EmailUTriDela(report::Izvestaj& r, const QString& email, bool pelika);

}  // namespace zorel::stampaIR
