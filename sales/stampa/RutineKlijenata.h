// The print routines of the clients' own domestic layouts (TORNAL, ZEMBA, QZ with SELVAR and
// KAMBOR, MORIK, BRODAN and its single print, SALTENA, KRESIN, SEVRA and KOLMAR, TISEN), their
// line tables and the small rules they are made of.
#pragma once
#include "sales/stampa/OkvirStampe.h"
#include "sales/stampa/RutineIR.h"

namespace zorel::stampaIR {

// Descriptions by the settings. TORNAL: the line's own text or the article's name, with the old
// code as " :old:" after it (code setting on) or "old : " before it, then code and supplier code.
// staraIza: the old code always after the text.
QString OpisTornal(const RecordSet& stavka, bool staraIza = false);
// "VREDNOST FAKTURE: " the value less the advances in EUR at the invoice day's middle rate, then
// dodatak; nothing when the rate is 1 or less.
void IznosUEvrima(report::Izvestaj& r, const clsZir& z, double avansi, const QString& dodatak = {});
// The tall letterhead's e-mail and web lines in ZurichCond (kept Latin after a translation).
void AdreseLatinicom(report::Izvestaj& r, const Firma& f);
// The value exactly "TORNAL": no letterhead, no tax-exemption note or complaints line, the
// payment kind as stored.
void BezMemorandumaTornal(report::Izvestaj& r, const clsZir& z);
// Whether the pictures folder has the page footer "Futer.bmp" or "Futer.jpg".
bool ImaFuter();
// TORNAL's txtBrDok: for the business kind "ZALMO" without its leading zeros.
QString BrojTornal(const QString& brDok);

// A number as text: one leading blank when it is not negative, a period as decimal separator.
QString BrojTekst(double x);
// KOLMAR's payment period: the days from the invoice date to the due date and " dan" when the
// last digit is 1, " dana" otherwise; empty without a due date.
QString RokPlacanja(const QDateTime& datum, const QDateTime& valuta);

// Advance rows of the layouts that work them out their own way, from the row as the table
// computes it (Vrednost −amount, Stopa). BRODAN: the base V × (−100) / (100 + s), the tax the
// rest (saPorezom false: the whole amount is the base), no quantity. KOLMAR: the advance's own tax
// scaled by s = Zira_Iznos / Zia_Vrednost (1 for an amount of 0), price and discount 0. KRESIN: ",
// PDV ", the rate and " % " appended.
void AvansBrodan(Red& r, bool saPorezom = true);
void AvansKolmar(Red& r, double ziaVrednost, double ziaPorez, double ziraIznos);
void AvansKresin(Red& r);
// KOLMAR's title by the invoice's delivery notes: with some "Ra~un br. " and the number 1500
// further left, else "Ra~un-otpremnica br." with the goods-received line.
void NaslovKolmara(report::Izvestaj& r, int otp);

// cirilica: descriptions and units in Cyrillic; the heading row stays Latin.
LinijeRacuna LinijeTornal(int zirId, bool cirilica);
LinijeRacuna LinijeZemba(int zirId);
// decimaleCene: the most decimals of the prices.
LinijeRacuna LinijeQZ(int zirId);
LinijeRacuna LinijeBrodan(int zirId);
LinijeRacuna LinijeSaltena(int zirId);
LinijeRacuna LinijeKresin(int zirId);
LinijeRacuna LinijeKolmar(int zirId);

bool StampajIR_Tornal(const Poziv& p);
bool StampajIR_Zemba(const Poziv& p);
bool StampajIR_QZ(const Poziv& p);
bool StampajIR_Morik(const Poziv& p);
bool StampajIR_Brodan(const Poziv& p);
bool StampajIR_BrodanPojedinacno(const Poziv& p);
bool StampajIR_Saltena(const Poziv& p);
bool StampajIR_Kresin(const Poziv& p);
bool StampajIR_Kolmar(const Poziv& p);
bool StampajIR_Tisen(const Poziv& p);

void RegistrujRutineKlijenata();

// Shared by the routines on rptIR_Dorazo: the firm's first account other than the invoice's
// ("Tr_Red_Br > 0"), as "Tr_Broj, Banka"; empty when none.
QString DrugiRacun(int plId, int trId);
// The firm's and the buyer's business units, the delivery and order texts, the payment
// reference and the bar-code and package labels.
void IsporukaDorazo(report::Izvestaj& r, const clsZir& z, const LinijeRacuna& l);

}  // namespace zorel::stampaIR
