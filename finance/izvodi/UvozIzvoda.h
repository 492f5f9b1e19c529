// The Halkom e-banking statement files: a header file ("..._cov.txt", its first line) and an
// items file (one statement line per text line), fixed width, in code page 1250, read into a
// domestic statement of the active firm.
//
// Pairing works on the file's name alone (a "_cov" in a folder name is no header mark) and
// takes ".txt" in any letter case. A file that is missing or cannot be read gives a message and
// ends nothing else. Every line's amount is checked before anything is asked or written: one
// that is no number or is negative, or sides that an amount cannot hold, refuse the file naming
// the line; the header's date must be a date of the system. The run is one transaction: a line
// that cannot be written takes back everything the run wrote (accounts included) and names the
// line; so does "Potpuno odustati od uvoza", while "Prekinuti uvoz izvoda" keeps what
// was read. A posted statement takes no lines; one that already has lines is appended to only
// after a question. Control characters of the note are dropped.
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
    QString napomena;  // as read, without control characters
    QString naziv;     // the counterpart's name, the same
};
// A short line yields the part of each field that exists.
StavkaHalkom CitajStavku(const QString& linija);

// 3-13-2 with dashes.
QString FormatirajRacun(const QString& racun);

// The command "Halkom": the id of the statement filled (to be shown), 0 when the import did not
// run to the end of the items file.
int UvozHalkom();

}  // namespace zorel::izvodi
