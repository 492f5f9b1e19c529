// Whether the database holds that column of that table: the lists of the book count what later
// folders keep (pledges, work items, interest calculations) only where they exist; the buyer
// condition of the invoice lists (Zi_Rac r); the joins and derived columns the book's loading,
// lists and list procedure share.
#pragma once
#include "data/Sql.h"

#include <QDateTime>
#include <QVariant>

namespace zorel::knjiga {

inline bool ImaKolonu(const QSqlDatabase& db, const char* tabela, const char* kolona) {
    return Sql::kolone(db, QLatin1String(tabela))
        .contains(QLatin1String(kolona), Qt::CaseInsensitive);
}

// " AND r.Pl_Id = :PlId" and " AND r.Fl_Id = :FlId" for the ids above 0, bound.
inline void DodajKupca(QString& uslov, Sql::Vezivanja& v, int plId, int flId) {
    if (plId > 0) {
        uslov += QStringLiteral(" AND r.Pl_Id = :PlId");
        v.push_back({QStringLiteral("PlId"), plId});
    }
    if (flId > 0) {
        uslov += QStringLiteral(" AND r.Fl_Id = :FlId");
        v.push_back({QStringLiteral("FlId"), flId});
    }
}

// Ids of 0 or less and zero dates are stored as NULL.
inline QVariant IdIliNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }
inline bool JeNultiDatum(const QDateTime& d) {
    return !d.isValid() || d.date() <= QDate(1899, 12, 30);
}
inline QVariant DatumIliNull(const QDateTime& d) {
    return JeNultiDatum(d) ? QVariant() : QVariant(d);
}

// Zi_Rac r with its buyer (pl, fl, the legal person's place me), status sr, unit oj, payment
// method np, bank account tr and its bank bk, rate p, currency v, issuing unit pj, location zl
// and type ti.
QString SpojeviKnjige();
// The select columns every book list carries beside r.*: Naziv, PIB, Pod_Id, the codes and
// names of the joined rows, Por_Stopa, Por_Pozicija, Zir_Placeno (all payment links),
// Zir_Placeno_Dev (foreign invoices: statement payments at the statement's rate, none or 0
// counting as 1), Broj_Prihoda, Zatvoreno (advance closings), Odobreno (the reducing book
// letters, as a positive amount), Deponent (where pledges are kept), Komision (0 on a
// consignment location, 1 on another, NULL without one), Inostrani.
QString IzvedeneKolone(const QSqlDatabase& db);

}  // namespace zorel::knjiga
