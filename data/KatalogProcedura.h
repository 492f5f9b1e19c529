// The procedure catalogue: the stored procedures s_<Table>_<Action> as C++ functions
// registered by name. DBAccess looks a name up and runs it with the parameter list; an unknown
// name fails like a missing procedure. Each folder registers its own in procedures.cpp.
#pragma once
#include "data/Parametar.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

#include <QSqlDatabase>
#include <functional>

namespace zorel {

// One call of a procedure: the connection, the input parameters, the output and the rows.
class PozivProcedure {
  public:
    PozivProcedure(const QSqlDatabase& db, const ListaParametara& parametri)
        : db_(db), parametri_(parametri) {}
    // The call keeps a reference to its parameters: a temporary list would dangle.
    PozivProcedure(const QSqlDatabase& db, ListaParametara&& parametri) = delete;

    const QSqlDatabase& db() const { return db_; }
    const ListaParametara& parametri() const { return parametri_; }

    // A parameter by name ("@KomId" or "KomId", letter case ignored); Null when missing.
    QVariant p(const QString& ime) const { return p(QStringView(ime)); }
    QVariant p(QStringView ime) const;
    QVariant p(QLatin1StringView ime) const;
    template <typename S>
    int pInt(const S& ime) const {
        return p(ime).toInt();
    }
    template <typename S>
    double pDouble(const S& ime) const {
        return p(ime).toDouble();
    }
    template <typename S>
    QString pText(const S& ime) const {
        return p(ime).toString();
    }
    template <typename S>
    QDateTime pDatum(const S& ime) const {
        return p(ime).toDateTime();
    }
    // The value as stored by the conventions: ids of 0 or less, empty texts and empty dates
    // become Null.
    QVariant pNull(const QString& ime) const;

    // "@Output"
    void postaviIzlaz(const QVariant& v) { izlaz_ = v; }
    const QVariant& izlaz() const { return izlaz_; }

    // The rows the procedure returns.
    void vratiSkup(RecordSet rs) { skup_ = std::move(rs); }
    RecordSet& skup() { return skup_; }

    // Helpers on the call's connection.
    RecordSet upit(const QString& sql, const Sql::Vezivanja& v = {}) const {
        return Sql::upit(db_, sql, v);
    }
    int izvrsi(const QString& sql, const Sql::Vezivanja& v = {}) const {
        return Sql::izvrsi(db_, sql, v);
    }
    QVariant skalar(const QString& sql, const Sql::Vezivanja& v = {}) const {
        return Sql::skalar(db_, sql, v);
    }

  private:
    QSqlDatabase db_;
    const ListaParametara& parametri_;
    QVariant izlaz_;
    RecordSet skup_;
};

using Procedura = std::function<void(PozivProcedure&)>;

namespace KatalogProcedura {

// A name registered twice throws DvostrukaRegistracija (letter case ignored).
void registruj(const QString& ime, Procedura p);
// The same for a procedure that makes one read and nothing else: called outside a transaction
// it runs without one of its own (on PostgreSQL one exchange instead of three). A stand-in put
// in its place (zameni) runs guarded.
void registrujCitanje(const QString& ime, Procedura p);
// Registers or replaces (tests' stand-ins); an empty one removes the name. The one it replaces,
// empty when none.
Procedura zameni(const QString& ime, Procedura p);
bool postoji(const QString& ime);
// Every registered name, letter case folded, in order.
QStringList imena();
// The procedure of that name; empty when none (a test that puts its stand-in back).
Procedura procedura(const QString& ime);
// Runs the procedure inside a transaction guard on its connection (joining an open one), so a
// failing procedure leaves nothing half done; a read registered as such outside a transaction
// alone. Unknown name or failure: Greska.
void pozovi(const QString& ime, PozivProcedure& poziv);

}  // namespace KatalogProcedura
}  // namespace zorel
