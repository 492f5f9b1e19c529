// The ledger posting engine behind clsDokument's posting members: one document's booking values
// walked through the active firm's scheme of its type into a journal voucher, and back.
//
// Whole or nothing: header, lines and the document's flag are written in one transaction on
// cnBaza; any failure rolls it back and the posting returns 0. The flag is written first and
// only when it differs, under the row's lock: a document posted (or unposted) by another
// workstation since the caller read it is refused with the usual message and nothing is
// written. The lines added to a given voucher carry the document, so that its unposting takes
// back exactly them. A document whose values hold no amount of a cent ("Dokument nema iznosa za
// knji`enje.") or refuse to be booked (KnjizneVrednosti::Odbijanje) is told so, before a missing
// scheme is: no voucher, and its flag stays unset. A voucher that does not balance after the
// posting is told at once, with its ordinal and both totals; the posting stands. When the
// program works on another database than the sign-in one, the voucher goes into the sign-in
// database and is committed there first, then the flag is set in the database in use; a flag that
// cannot be set deletes the voucher (or the lines added to a given voucher) again. Unposting
// mirrors it: the flag is cleared first, then the vouchers of the active firm are deleted from the
// sign-in database; a deletion that fails sets the flag back.
#pragma once
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include <QString>
#include <vector>

namespace zorel::ledger::knjizenje {

// How many of a document's partners have their related-party flags read ahead of the walk (on
// PostgreSQL, with the voucher's header); any other is read when its line needs it.
constexpr int kPartneraUnapred = 8;

// The members of FinansijskoKnjizenje::Motor: the offer to open the voucher, and the closing of
// an open voucher list after an unposting, go back to the caller in `odluka`.
int Proknjizi(const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka& odluka);
bool Rasknjizi(const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka& odluka);
bool ProknjiziStari(const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka& odluka);

// One booking value as the engine reads it (empty numbers are 0).
struct Vrednost {
    QString element;
    double iznos = 0;
    int plId = 0, flId = 0, ojId = 0;
    int turId = 0, trId = 0, porId = 0, zlgId = 0, tracId = 0, vbpId = 0, robId = 0;
    int konId = 0, konIdUpotreba = 0;
    bool lager = false;
};

// One scheme line as the engine reads it.
struct LinijaSheme {
    QString keNaziv;
    int konId = 0;
    bool dugovna = false, potrazna = false, pl = false, povezanoPL = false;
    QString predznak;
    int turId = 0, trId = 0, porId = 0, zlgId = 0, tracId = 0, vbpId = 0, robId = 0;
};

// Whether a value belongs to a scheme line: the element by name (letter case ignored, as a
// record-set filter compares), then every non-zero filter of the line by equality; Tur_Id only
// for "VREDNOST - TROSAK", Vbp_Id only for "VREDNOST PROMENE" of documents with code "B".
bool pripada(const LinijaSheme& l, const Vrednost& v, const QString& dokOznaka);

}  // namespace zorel::ledger::knjizenje
