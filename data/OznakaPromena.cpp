/*
 * Keeps one random value per group in Oznake_Promena and has database triggers replace it when a
 * table of the group changes. napravi counts the group's triggers by their name prefix and returns
 * early when the count is right; otherwise it counts again inside a transaction, then writes the
 * row and the triggers. The names from imeOkidaca therefore serve both to create the triggers and
 * to find them again, so their pattern and the count must change together. procitaj reads the
 * value, which can only be compared for equality: being random, it carries no order.
 */
#include "data/OznakaPromena.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

namespace zorel::OznakaPromena {
namespace {

using Dijalekt::Motor;

// A fresh 52-bit random value (PostgreSQL's random() carries that many bits).
QString novaOznaka(Motor m) {
    // The PostgreSQL factor is 2^52, so the result is a whole number from 0 to 2^52 - 1; SQLite's
    // random() is a signed 64-bit integer and can be negative.
    return m == Motor::PostgreSQL
               ? QStringLiteral("CAST(floor(random() * 4503599627370496) AS BIGINT)")
               : QStringLiteral("random()");
}

// Lower case because PostgreSQL folds an unquoted name that way, and brojOkidaca compares with the
// stored name. Group "Roba", table "Artikli" and "_i" give "opr_roba_artikli_i"; an empty table
// leaves the prefix "opr_roba_".
QString imeOkidaca(const QString& grupa, const QString& tabela, const char* dogadjaj = "") {
    return (QStringLiteral("Opr_") + grupa + u'_' + tabela + QLatin1String(dogadjaj)).toLower();
}

int brojOkidaca(const QSqlDatabase& db, Motor m, const QString& grupa) {
    // Escaped because a bare underscore in LIKE matches any one character.
    const QString uzorak = Dijalekt::escapeLike(imeOkidaca(grupa, {})) + u'%';
    return Sql::skalar(db,
                       m == Motor::PostgreSQL
                           ? QStringLiteral("SELECT COUNT(*) FROM pg_trigger WHERE tgname LIKE "
                                            ":u ESCAPE '\\' AND NOT tgisinternal")
                           : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                            "'trigger' AND lower(name) LIKE :u ESCAPE '\\'"),
                       {{QStringLiteral("u"), uzorak}})
        .toInt();
}

}  // namespace

void napravi(const QSqlDatabase& db, const QString& grupa, const QStringList& tabele) {
    if (!Dijalekt::jeIme(grupa))
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Neispravno ime grupe: ") + grupa);
    const Motor m = Dijalekt::motor(db);
    const bool pg = m == Motor::PostgreSQL;
    // PostgreSQL takes one trigger for all events of a table, SQLite one for each of three events:
    // two tables need 2 or 6.
    const int svih = int(tabele.size()) * (pg ? 1 : 3);
    if (brojOkidaca(db, m, grupa) == svih) return;
    Transakcija t(db);
    // Two workstations connecting at once make them once.
    if (pg) Sql::skalar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7310001)"));
    // Counted again under the lock, since another connection may have finished the work between
    // the first count and the lock.
    if (brojOkidaca(db, m, grupa) != svih) {
        Sql::izvrsi(
            db,
            QStringLiteral("INSERT INTO Oznake_Promena (Opr_Grupa, Opr_Oznaka) SELECT :g, ") +
                novaOznaka(m) +
                QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM Oznake_Promena WHERE "
                               "Opr_Grupa = :g2)"),
            {{QStringLiteral("g"), grupa}, {QStringLiteral("g2"), grupa}});
        // Left open after the equals sign: PostgreSQL's shared function completes it with its
        // trigger argument, each SQLite trigger with the group's quoted name.
        const QString nova = QStringLiteral("UPDATE Oznake_Promena SET Opr_Oznaka = ") +
                             novaOznaka(m) + QStringLiteral(" WHERE Opr_Grupa = ");
        // Once a transaction: every update of one row within a transaction leaves a version
        // the next one walks past, so that a stamp renewed by each of many statements would
        // cost more the more there were. A reader in the transaction reads the list itself.
        if (pg)
            Sql::izvrsi(
                db, QStringLiteral("CREATE OR REPLACE FUNCTION opr_nova_oznaka() RETURNS trigger "
                                   "LANGUAGE plpgsql AS $$ BEGIN IF current_setting('zorel.opr_' "
                                   "|| TG_ARGV[0], true) IS DISTINCT FROM 'da' THEN PERFORM "
                                   "set_config('zorel.opr_' || TG_ARGV[0], 'da', true); ") +
                        nova + QStringLiteral("TG_ARGV[0]; END IF; RETURN NULL; END $$"));
        for (const QString& tabela : tabele) {
            const QString t = Dijalekt::navedi(tabela);
            if (pg) {
                const QString ime = imeOkidaca(grupa, tabela);
                // PostgreSQL refuses to create a trigger that exists, so a partly present set is
                // dropped and remade table by table.
                Sql::izvrsi(db, QStringLiteral("DROP TRIGGER IF EXISTS ") + ime +
                                    QStringLiteral(" ON ") + t);
                Sql::izvrsi(db, QStringLiteral("CREATE TRIGGER ") + ime +
                                    QStringLiteral(" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE "
                                                   "ON ") +
                                    t +
                                    QStringLiteral(" FOR EACH STATEMENT EXECUTE FUNCTION "
                                                   "opr_nova_oznaka('") +
                                    grupa + QStringLiteral("')"));
                continue;
            }
            // IF NOT EXISTS keeps the triggers already there, so only the missing ones of the
            // three are added.
            for (const auto& [dogadjaj, oznaka] :
                 {std::pair{"INSERT", "_i"}, {"UPDATE", "_u"}, {"DELETE", "_d"}})
                Sql::izvrsi(db, QStringLiteral("CREATE TRIGGER IF NOT EXISTS ") +
                                    imeOkidaca(grupa, tabela, oznaka) + QStringLiteral(" AFTER ") +
                                    QLatin1String(dogadjaj) + QStringLiteral(" ON ") + t +
                                    QStringLiteral(" BEGIN ") + nova + u'\'' + grupa +
                                    QStringLiteral("'; END"));
        }
    }
    t.Potvrdi();
    Sql::zaboraviKatalog();
}

QVariant procitaj(const QSqlDatabase& db, const QString& grupa) {
    const QVariant v = Sql::skalar(
        db, QStringLiteral("SELECT Opr_Oznaka FROM Oznake_Promena WHERE Opr_Grupa = :g"),
        {{QStringLiteral("g"), grupa}});
    // Turns a typed Null into an invalid QVariant, so callers have one form of "no stamp" to test.
    return v.isNull() ? QVariant() : v;
}

}  // namespace zorel::OznakaPromena
