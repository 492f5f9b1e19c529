// A document sent to the database of a business unit: the registered computer whose business
// unit has the ordinal of the document's stock location names the database; the exported file
// is imported there on a named connection (core/NaBazi.h) and the document posted there when
// the user says so. cnBaza and strKonekcija stay the firm's own on every path; the connection
// string is shown and logged only with its password masked.
#pragma once
#include <QString>
#include <functional>

namespace zorel::racunari {

struct PrenosDokumenta {
    int rbrLagera = 0;  // the ordinal of the document's stock location
    // The document exported: the file, "" when cancelled (then nothing else happens).
    std::function<QString()> izvezi;
    // The file imported into the database open now with the location's ordinal: the new id.
    std::function<int(const QString& fajl, int rbrLagera)> uvezi;
    // Posts the imported document there.
    std::function<bool(int id)> proknjizi;
    QString opis;        // for the log ("ulaznog racuna")
    QString pitanje;     // "Gotovo. @elite li odmah i proknji`iti ...?"
    QString proknjizen;  // the information after the posting
    QString nijePrenet;  // an import that gave no document
};

// False when nothing was transferred: no file, no computer for the ordinal (nothing said), a
// unit database that does not open, an import that failed or gave nothing (each reported,
// title "Prenos").
bool PrenesiNaPoslovnuJedinicu(const PrenosDokumenta& p);

}  // namespace zorel::racunari
