// The delivery note prints: the dispatcher by the business kind and the layout value, the
// letterhead family on rptOtpremnica_Dorazo and the routines of the other layouts. A routine
// prints the register's current note over its line list as the register shows it; one that
// cannot print (no lines, no buyer, a value without a layout) ends quietly.
#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zorel::stampaOtp {

// What a routine gets from the register.
struct Poziv {
    int zoId = 0;                 // the current note
    RecordSet stavke;             // its lines (So_ID, Rob_ID, So_Red_Br, Rob_Sifra, Rob_Naziv, ...)
    std::vector<int> otpremnice;  // the listed notes in the shown order (the grouped printout)
    QString komision;             // the header row's consignment store
};

// The routine the dispatcher runs for the layout value (compared in capitals), with the flag it
// passes on; empty when the value has none.
struct Izbor {
    QString rutina;
    bool nalog = false;
};
Izbor IzborRutine(const QString& tipIR, bool blnNalogZaIsporuku);
// Every layout value the dispatch knows, in its order.
QStringList VrednostiOtpremnice();

void StampaOtpremnice(const Poziv& p, bool blnNalogZaIsporuku);

// The letterhead family.
void StampaOtpDorazoTip1(const Poziv& p, bool blnNalogZaIsporuku);
void StampaOtpDorazoTip2(const Poziv& p);
void StampaOtpDorazoTornal(const Poziv& p);
void StampaOtpDorazoQZ(const Poziv& p);
// The other layouts.
void StampaOtpTip4(const Poziv& p);
void StampaOtpSerijskiBrojevi(const Poziv& p);
void StampaOtpKomision(const Poziv& p);
void StampaOtpKolmar(const Poziv& p);
// One note (its id) or, with 0, every note of p.otpremnice; the index in p.otpremnice of the
// last note reached (-1 when none).
int StampaOtpPekari(const Poziv& p, int zoId);
// The bakery print's rows of the notes in their order, read up to the first note without a
// buyer: the index of the last note read, and whether every note was read (no buyer missing).
struct PodaciPekari {
    RecordSet linije;
    int dosao = -1;
    bool potpuni = true;
};
PodaciPekari LinijePekari(const std::vector<int>& otpremnice);

// The consignment note prints: the routine for the layout value (compared in capitals; empty
// when none prints), the dispatcher and its four routines. Each needs a legal-person buyer.
QString IzborKomisioneRutine(const QString& tipIR);
void StampaKomisionuOtpremnicu(const Poziv& p);
void StampaKomOtpKomision(const Poziv& p);
void StampaKomOtpSerijskiBrojevi(const Poziv& p);
void StampaKomOtpDorazoTip2(const Poziv& p);
void StampaKomOtpDorazo(const Poziv& p);
// The tax StampaKomOtpDorazo prints: price x quantity x (100 - discount) % x rate %, summed
// unrounded over the lines.
double PorezKomisione(const RecordSet& stavke);

}  // namespace zorel::stampaOtp
