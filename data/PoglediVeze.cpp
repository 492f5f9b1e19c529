#include "data/PoglediVeze.h"

#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"
#include "data/Transakcija.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <exception>

namespace zorel::PoglediVeze {
namespace {

const QString kPrefiks = QStringLiteral("zv_");

// The group's part of a schema name: its letters and digits, lower case.
QString oznakaGrupe(const QString& grupa) {
    QString r;
    for (const QChar c : grupa.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) r += c;
    return kPrefiks + r + u'_';
}

QStringList putanja(const QSqlDatabase& db) {
    QStringList r;
    for (const QString& d : Sql::skalar(db, QStringLiteral("SELECT current_setting('search_path')"))
                                .toString()
                                .split(u',', Qt::SkipEmptyParts))
        r << d.trimmed();
    return r;
}

void postaviPutanju(const QSqlDatabase& db, const QStringList& p) {
    Sql::skalar(db, QStringLiteral("SELECT set_config('search_path', :p, false)"),
                {{QStringLiteral("p"), p.join(QStringLiteral(", "))}});
}

bool postoji(const QSqlDatabase& db, const QString& sema) {
    return Sql::skalar(db, QStringLiteral("SELECT COUNT(*) FROM pg_namespace WHERE nspname = :s"),
                       {{QStringLiteral("s"), sema}})
               .toInt() > 0;
}

// The schemas each server session made (by connection and backend): one it replaces with another
// was made for a composition of sources only it had, and goes with it.
QString sesijaServera(const QSqlDatabase& db) {
    return db.connectionName() + u'|' +
           Sql::skalar(db, QStringLiteral("SELECT pg_backend_pid()")).toString();
}
QMutex& mutexNapravljenih() {
    static QMutex m;
    return m;
}
QHash<QString, QSet<QString>>& napravljene() {
    static QHash<QString, QSet<QString>> n;
    return n;
}

void privremeni(const QSqlDatabase& db, const Pogledi& pogledi) {
    const QString p = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL
                          ? QStringLiteral("pg_temp.")
                          : QStringLiteral("temp.");
    for (auto it = pogledi.rbegin(); it != pogledi.rend(); ++it)
        Sql::izvrsi(db, QStringLiteral("DROP VIEW IF EXISTS ") + p + Dijalekt::navedi(it->first));
    for (const auto& [ime, telo] : pogledi)
        Sql::izvrsi(db, QStringLiteral("CREATE TEMP VIEW ") + Dijalekt::navedi(ime) +
                            QStringLiteral(" AS ") + telo);
}

// SQLite: each view's text carries its group's mark, so that the views are found by group.
QString oznakaSqlite(const QString& grupa) {
    return QStringLiteral("/*") + oznakaGrupe(grupa) + QStringLiteral("*/ ");
}

QHash<QString, QString> sacuvaniSqlite(const QSqlDatabase& db, const QString& znak) {
    QHash<QString, QString> r;
    for (RecordSet rs = Sql::upit(db,
                                  QStringLiteral("SELECT name, sql FROM main.sqlite_master "
                                                 "WHERE type = 'view' AND instr(sql, :z) > 0"),
                                  {{QStringLiteral("z"), znak}});
         !rs.Eof(); rs.MoveNext())
        r.insert(rs.value(0).toString(), rs.value(1).toString());
    return r;
}

void ukloniPrivremeneSqlite(const QSqlDatabase& db, const Pogledi& pogledi) {
    if (Sql::skalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master")).toInt() == 0)
        return;
    for (auto it = pogledi.rbegin(); it != pogledi.rend(); ++it)
        Sql::izvrsi(db, QStringLiteral("DROP VIEW IF EXISTS temp.") + Dijalekt::navedi(it->first));
}

// SQLite: the views are kept in the database file, each with its group's mark; a connection that
// finds them with its own texts has nothing to do. A read-only file gets the connection's
// temporary views.
void sqlite(const QSqlDatabase& db, const QString& grupa, const Pogledi& pogledi) {
    if (sqliteSamoCitanje(sqliteVeza(db))) return privremeni(db, pogledi);
    const QString znak = oznakaSqlite(grupa);
    QHash<QString, QString> ocekivani;
    for (const auto& [ime, telo] : pogledi)
        ocekivani.insert(ime, QStringLiteral("CREATE VIEW ") + Dijalekt::navedi(ime) +
                                  QStringLiteral(" AS ") + znak + telo);
    if (sacuvaniSqlite(db, znak) != ocekivani) {
        Transakcija t(db);
        const QHash<QString, QString> sacuvani = sacuvaniSqlite(db, znak);
        if (sacuvani != ocekivani) {
            for (auto it = sacuvani.cbegin(); it != sacuvani.cend(); ++it)
                Sql::izvrsi(db, QStringLiteral("DROP VIEW main.") + Dijalekt::navedi(it.key()));
            for (const auto& [ime, telo] : pogledi) {
                Sql::izvrsi(db,
                            QStringLiteral("DROP VIEW IF EXISTS main.") + Dijalekt::navedi(ime));
                Sql::izvrsi(db, ocekivani.value(ime));
            }
        }
        t.Potvrdi();
    }
    // Temporary views of an earlier build on this connection would hide the kept ones.
    ukloniPrivremeneSqlite(db, pogledi);
}

}  // namespace

void napravi(const QSqlDatabase& db, const QString& grupa, const Pogledi& pogledi) {
    if (Transakcija::uToku(db)) return privremeni(db, pogledi);
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) return sqlite(db, grupa, pogledi);
    const QString oznaka = oznakaGrupe(grupa);
    // The path without this group's schema.
    QStringList p;
    QString ranija;
    for (const QString& d : putanja(db))
        if (!d.startsWith(oznaka))
            p << d;
        else
            ranija = d;
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(Shema::otisak());
    for (const auto& [ime, telo] : pogledi) h.addData((ime + u'\n' + telo + u'\n').toUtf8());
    const QString sema = oznaka + QString::fromLatin1(h.result().toHex().left(16));
    try {
        if (!postoji(db, sema)) {
            Transakcija t(db);
            // Two connections that find no schema make it once.
            Sql::skalar(db, QStringLiteral("SELECT pg_advisory_xact_lock(7310003)"));
            if (!postoji(db, sema)) {
                Sql::izvrsi(db, QStringLiteral("CREATE SCHEMA ") + Dijalekt::navedi(sema));
                const QString sesija = sesijaServera(db);
                {
                    QMutexLocker l(&mutexNapravljenih());
                    napravljene()[sesija].insert(sema);
                }
                // The views read their own group's by plain name, and no other group's: a view
                // bound to another group's schema would outlive a change of that group.
                QStringList bezGrupa{sema};
                for (const QString& d : p)
                    if (!d.startsWith(kPrefiks)) bezGrupa << d;
                Sql::skalar(db, QStringLiteral("SELECT set_config('search_path', :p, true)"),
                            {{QStringLiteral("p"), bezGrupa.join(u',')}});
                for (const auto& [ime, telo] : pogledi)
                    Sql::izvrsi(db, QStringLiteral("CREATE VIEW ") + Dijalekt::navedi(sema) + u'.' +
                                        Dijalekt::navedi(ime) + QStringLiteral(" AS ") + telo);
            }
            t.Potvrdi();
        }
    } catch (const std::exception&) {
        // No right to make a schema here: the connection's own views, as before.
        postaviPutanju(db, p);
        return privremeni(db, pogledi);
    }
    // Temporary views of an earlier build on this connection would hide the schema's.
    if (Sql::skalar(db, QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relnamespace = "
                                       "pg_my_temp_schema()"))
            .toInt() > 0)
        for (auto it = pogledi.rbegin(); it != pogledi.rend(); ++it)
            Sql::izvrsi(
                db, QStringLiteral("DROP VIEW IF EXISTS pg_temp.") + Dijalekt::navedi(it->first));
    postaviPutanju(db, p << sema);
    if (!ranija.isEmpty() && ranija != sema) {
        const QString sesija = sesijaServera(db);
        bool svoja = false;
        {
            QMutexLocker l(&mutexNapravljenih());
            svoja = napravljene()[sesija].remove(ranija);
        }
        if (svoja)
            Sql::izvrsi(db, QStringLiteral("DROP SCHEMA IF EXISTS ") + Dijalekt::navedi(ranija) +
                                QStringLiteral(" CASCADE"));
    }
}

void ukloni(const QSqlDatabase& db) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) {
        QStringList pogledi;
        for (RecordSet rs = Sql::upit(db,
                                      QStringLiteral("SELECT name FROM main.sqlite_master "
                                                     "WHERE type = 'view' AND instr(sql, :z) > 0"),
                                      {{QStringLiteral("z"), QStringLiteral("/*") + kPrefiks}});
             !rs.Eof(); rs.MoveNext())
            pogledi << rs.value(0).toString();
        for (const QString& v : pogledi)
            Sql::izvrsi(db, QStringLiteral("DROP VIEW main.") + Dijalekt::navedi(v));
        return;
    }
    QStringList seme;
    for (RecordSet rs = Sql::upit(
             db, QStringLiteral("SELECT n.nspname FROM pg_namespace n WHERE n.nspname LIKE "
                                "'zv\\_%' AND pg_has_role(n.nspowner, 'USAGE')"));
         !rs.Eof(); rs.MoveNext())
        seme << rs.value(0).toString();
    for (const QString& s : seme)
        Sql::izvrsi(
            db, QStringLiteral("DROP SCHEMA ") + Dijalekt::navedi(s) + QStringLiteral(" CASCADE"));
    QStringList p;
    for (const QString& d : putanja(db))
        if (!d.startsWith(kPrefiks)) p << d;
    postaviPutanju(db, p);
}

QString sema(const QSqlDatabase& db, const QString& grupa) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) return {};
    const QString oznaka = oznakaGrupe(grupa);
    for (const QString& d : putanja(db))
        if (d.startsWith(oznaka)) return d;
    return {};
}

}  // namespace zorel::PoglediVeze
