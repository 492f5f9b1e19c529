// The ordinal and number a new delivery note is proposed, over the active firm's notes of the
// current year (the clock's), and the test of a number already used.
#pragma once
#include <QDateTime>
#include <QString>

namespace zorel::sales::otpremnice {

// The notes a proposal counts over: an ordinary note's outside the firm's own location (its
// number over one location's where zlgId > 0), the SELVAR layout's over the location zlgId's,
// a consignment note's over all.
enum class VrstaPredloga { Obicna, PoLageru, Komisiona };

struct PredlogOtpremnice {
    int redBr = 1;
    QString brDok;
    VrstaPredloga vrsta = VrstaPredloga::Obicna;
    int zlgId = 0;
};

// An ordinary note: the ordinal over the notes outside the firm's own location ("Nas lager"),
// the number over the same notes, only those of the location when zlgIdBroja > 0 (numbered per
// location), zero-padded to 7 with "/" and the year's two digits.
PredlogOtpremnice PredloziOtpremnicu(int zlgIdBroja = 0);
// The SELVAR layout: the ordinal over the notes of the location, the number that ordinal with
// "/" and the year's two digits.
PredlogOtpremnice PredloziOtpremnicuPoLageru(int zlgId);
// A consignment note: both over all the notes.
PredlogOtpremnice PredloziKomisionuOtpremnicu();
// The proposal of the same kind again, at the location zlgId where the kind counts per
// location.
PredlogOtpremnice PredloziIsto(const PredlogOtpremnice& vrsta, int zlgId);

// What the header dialogs have before saving; ids of 0 mean none.
struct UnosZaglavlja {
    QString redBr, brDok;
    int zlgId = 0, magId = 0, zlgIdKomision = 0, plId = 0, flId = 0;
    bool magacinObavezan = false;  // the warehouse button shown
};
// The first failing check's text, in the dialogs' order; empty when all hold. An ordinary
// note takes a legal or a natural person, never both; a consignment note a consignment
// location and a legal person.
QString ProveriZaglavlje(const UnosZaglavlja& u, bool komisiona);

// Whether another note of the active firm (zoId left out) has the number in the year of the
// date; false on an error.
bool BrojOtpremnicePostoji(const QString& brDok, const QDateTime& datum, int zoId);

}  // namespace zorel::sales::otpremnice
