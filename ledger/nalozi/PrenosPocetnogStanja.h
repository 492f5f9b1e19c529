// Where the opening balance of partner accounts goes ("likvidatura"): the incoming and outgoing
// invoice books and the bank statements belong to later areas, which register their entry
// points here at start-up. Until one is registered its tool says "Meni nije definisan".
#pragma once
#include "data/Upisnik.h"

#include <QDate>
#include <QString>
#include <functional>

namespace zorel::PrenosPocetnogStanja {

// An opening-balance line that names a legal or a natural person.
struct Stavka {
    int plId = 0;
    int flId = 0;
    int konId = 0;
    double duguje = 0;
    double potrazuje = 0;
};

// A value-only invoice of a book for the line's person: every date `dan`, ordinal 0, number
// "PS" and the value. Its id; 0 when the book refuses it (the tool goes on); a database
// failure raises (the tool keeps nothing).
using UnosKnjige = std::function<int(const Stavka& s, const QDate& dan, double vrednost)>;

struct Izvod {
    // The statement header dialog adding a statement with the ordinal "0", the number "PS" and
    // the date filled in; the saved statement's id, 0 when none was saved.
    std::function<int(const QDate& dan)> zaglavlje;
    // A statement line of the line's person and account with the ordinal and amounts; its id, 0
    // when refused; a database failure raises.
    std::function<int(int zizId, int redBr, const Stavka& s, double duguje, double potrazuje)>
        stavka;
    // The statements screen standing on the statement.
    std::function<void(int zizId)> otvori;
};

// "clsZirKnjiga" (outgoing invoices) and "clsZurKnjiga" (incoming invoices).
Upisnik<QString, UnosKnjige>& knjige();
// "F_Izvod_Det".
Upisnik<QString, Izvod>& izvodi();

inline const QString kIzlazne = QStringLiteral("clsZirKnjiga");
inline const QString kUlazne = QStringLiteral("clsZurKnjiga");
inline const QString kIzvod = QStringLiteral("F_Izvod_Det");

}  // namespace zorel::PrenosPocetnogStanja
