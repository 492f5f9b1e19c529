// What the book entry dialog computes and looks up: the totals of an entry's cost rows and
// what they make of the entry, and the checks of an entry's ordinal, filing number and
// supplier's document number against the active firm's other entries.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel::unosKnjige {

struct ZbirTroskova {
    bool imaRedova = false;
    double vrednost = 0, porez = 0;  // the rows' Ut_Iznos and Ut_Porez
    bool imaRobu = false;            // some row has a goods type
    bool razneStope = false;         // some row's rate differs from the first row's
    bool imaStopu = false;           // some row has a rate
    int porIdPrvog = 0;              // the first row's rate (0: none)
    int grupaTipova = 0;             // the groups by cost type (a group without one too)
    bool jedinaGrupaBezTipa = false;
    QString oznake;  // the marks of the cost-type groups that have one, ", "-less: "A,B"
    QString stope;   // the non-zero rates of the groups by rate: "20,10"

    // What the entry takes from them.
    int porId() const { return razneStope ? 0 : porIdPrvog; }
    bool bezTipa() const { return imaRobu || grupaTipova > 1 || jedinaGrupaBezTipa; }
    // Which of the entry's own buttons stay shown.
    bool dugmeStope() const { return !imaRobu && !razneStope; }
    bool dugmeTipa() const { return grupaTipova < 2; }
};

// Cost rows `r` (Por_Id, Por_Stopa, Tr_Id and the amounts `iznos`, `porez`) with their groups
// by cost type (Tur_Id, Tur_Oznaka) summed; imaRedova false (and nothing else) without rows.
ZbirTroskova SaberiRedove(RecordSet r, RecordSet grupe, const char* iznos, const char* porez);
// The entry's cost rows summed.
ZbirTroskova SaberiTroskove(int zurId);
// The sums into the entry (VAT flag, rate, cost type, value, tax) through its change; the
// entry's id, 0 when refused, -1 on an error.
int SnimiZbirTroskova(int zurId, const ZbirTroskova& z);

// "TR:" + the supplier's first bank account's number + ":" + its bank; empty without one.
QString TekuciRacunDobavljaca(int plId);
// The tax contained in a value with tax at that rate, to cents.
double PorezUVrednosti(double vrednost, double stopa);
// A duplicate ordinal: "Redni broj ve} postoji !", then the offer of the next ordinal. "Da"
// puts sledeci() into redBr and does not save, "Ne" saves (true), anything else does not save.
bool SnimitiSaZauzetimRednim(const QString& naslov, int& redBr,
                             const std::function<int()>& sledeci);

// Another entry of the active firm in the series with that ordinal, posted in that year.
bool RedniBrojZauzet(int zurId, int redBr, bool inostrani, int godina);
// 1 plus the largest ordinal of the firm's entries of the series posted this year, the entry
// itself left out.
int SledeciRedniBroj(int zurId, bool inostrani);
// Another entry of the active firm with that ordinal and filing number, dated in that year.
bool PostojiDelovodniBroj(int zurId, int redBr, const QString& delovodni, int godina);
// Another entry of the active firm of that supplier (legal person, else natural) with that
// document number, dated in that year.
bool PostojiBrojDobavljaca(int zurId, int plId, int flId, const QString& brDok, int godina);

}  // namespace zorel::unosKnjige
