// The Halkom e-banking statement files: a header file ("..._cov.txt", its first line) and an
// items file (one statement line per text line), fixed width, in code page 1250, read into a
// domestic statement of the active firm.
//
// Pairing works on the file's name alone (a "_cov" in a folder name is no header mark) and
// takes ".txt" in any letter case. A file that is missing or cannot be read, and an amount that
// is not a number (its line is refused), give a message; neither ends the program. A found
// statement that already has lines is appended to only after a question. "Potpuno odustati od
// uvoza" takes back only what this run added: its lines, and the header when the run made it.
#pragma once
#include <QDate>
#include <QString>

namespace zorel::izvodi {

struct ParFajlova {
    QString zaglavlje, stavke;
};
ParFajlova UpariFajlove(const QString& izabran);

struct ZaglavljeHalkom {
    QString racun;  // 18 characters as read
    QDate datum;    // invalid when the field is no date
    QString broj;   // 3 characters as read
};
ZaglavljeHalkom CitajZaglavlje(const QString& linija);

struct StavkaHalkom {
    QString racun;         // 18 characters as read; blank: no account
    bool isplata = false;  // direction "10"
    bool iznosIspravan = true;
    double iznos = 0;  // in units (the field holds hundredths)
    QString napomena;  // as read
    QString naziv;     // the counterpart's name
};
// A short line yields the part of each field that exists.
StavkaHalkom CitajStavku(const QString& linija);

// 3-13-2 with dashes.
QString FormatirajRacun(const QString& racun);

// The command "Halkom": the id of the statement filled (to be shown), 0 when the import did not
// run to the end of the items file.
int UvozHalkom();

}  // namespace zorel::izvodi
