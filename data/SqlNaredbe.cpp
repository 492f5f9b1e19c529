#include "data/SqlNaredbe.h"

#include "data/TehnickaGreska.h"

#include "data/Cevovod.h"
#include "data/Greska.h"
#include "data/Imena.h"
#include "data/RecordSet.h"
#include "data/SqliteVeza.h"
#include "data/Transakcija.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <utility>

namespace zorel::SqlNaredbe {
namespace {

const QString kIzvorSqlNaredbe = QStringLiteral("SQL");

Greska greska(const QString& opis) { return Greska(kIzvorSqlNaredbe, opis); }

TehnickaGreska greskaBazeSqlNaredbe(const QSqlError& e) {
    return TehnickaGreska(QStringLiteral("Baza"), QString(),
                          e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                          e.nativeErrorCode().toInt(), OdbijanjePravilom(e.nativeErrorCode()));
}

bool pocetakImena(QChar c) { return c.isLetter() || c == u'_'; }
bool deoImena(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The end (one past) of a quoted text that opens at `i` with `q`; a doubled quote stands for
// one, and with `kosa` a backslash escapes the next character. -1 when it is not closed.
qsizetype krajNavoda(const QString& s, qsizetype i, QChar q, bool kosa) {
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (kosa && s[j] == u'\\') {
            ++j;
            continue;
        }
        if (s[j] != q) continue;
        if (j + 1 < s.size() && s[j + 1] == q) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return -1;
}

// A dollar quote's tag at `i` ("$$" or "$tag$"), or an empty text when there is none there.
QString oznakaDolara(const QString& s, qsizetype i) {
    qsizetype j = i + 1;
    if (j < s.size() && s[j] != u'$') {
        if (!pocetakImena(s[j])) return QString();
        while (j < s.size() && deoImena(s[j])) ++j;
    }
    if (j >= s.size() || s[j] != u'$') return QString();
    return s.mid(i, j - i + 1);
}

// Whether the text holds nothing but blanks and comments.
bool samoKomentari(const QString& s) {
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i].isSpace()) {
            ++i;
        } else if (s.mid(i, 2) == u"--") {
            const qsizetype k = s.indexOf(u'\n', i);
            i = k < 0 ? s.size() : k + 1;
        } else if (s.mid(i, 2) == u"/*") {
            const qsizetype k = s.indexOf(u"*/", i + 2);
            if (k < 0) return true;
            i = k + 2;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// Walks the text as the engine's lexer does and calls `kod` for every stretch of it that stands
// outside quotes, quoted names and comments. Greska when a quote or a comment is left open.
// `ime` is called for every double-quoted name (its quotes included).
template <class F, class G = void (*)(qsizetype, qsizetype)>
void prodji(
    const QString& skript, bool pg, F&& kod, G&& ime = [](qsizetype, qsizetype) {}) {
    const qsizetype n = skript.size();
    qsizetype i = 0, pocetakKoda = 0;
    const auto preskoci = [&](qsizetype od, qsizetype doKraja) {
        if (od > pocetakKoda) kod(pocetakKoda, od);
        i = pocetakKoda = doKraja;
    };
    while (i < n) {
        const QChar c = skript[i];
        if (c == u'\'' || c == u'"' || (!pg && c == u'`')) {
            // E'...' (PostgreSQL) takes backslash escapes; the letter stands alone before it.
            const bool kosa = pg && c == u'\'' && i > 0 &&
                              (skript[i - 1] == u'E' || skript[i - 1] == u'e') &&
                              (i < 2 || !deoImena(skript[i - 2]));
            const qsizetype k = krajNavoda(skript, i, c, kosa);
            if (k < 0) throw greska(QStringLiteral("Nezatvoren navodnik u SQL tekstu."));
            if (c == u'"') ime(i, k);
            preskoci(i, k);
        } else if (!pg && c == u'[') {
            const qsizetype k = skript.indexOf(u']', i + 1);
            if (k < 0) throw greska(QStringLiteral("Nezatvoren navodnik u SQL tekstu."));
            preskoci(i, k + 1);
        } else if (c == u'-' && i + 1 < n && skript[i + 1] == u'-') {
            const qsizetype k = skript.indexOf(u'\n', i);
            preskoci(i, k < 0 ? n : k + 1);
        } else if (c == u'/' && i + 1 < n && skript[i + 1] == u'*') {
            // PostgreSQL nests block comments, SQLite does not.
            int dubina = 1;
            qsizetype j = i + 2;
            while (j < n && dubina > 0) {
                if (skript[j] == u'*' && j + 1 < n && skript[j + 1] == u'/') {
                    --dubina;
                    j += 2;
                } else if (pg && skript[j] == u'/' && j + 1 < n && skript[j + 1] == u'*') {
                    ++dubina;
                    j += 2;
                } else {
                    ++j;
                }
            }
            if (dubina > 0) throw greska(QStringLiteral("Nezatvoren komentar u SQL tekstu."));
            preskoci(i, j);
        } else if (pg && c == u'$' &&
                   (i == 0 || !(deoImena(skript[i - 1]) || skript[i - 1] == u'$'))) {
            const QString oznaka = oznakaDolara(skript, i);
            if (oznaka.isEmpty()) {
                ++i;
                continue;
            }
            const qsizetype k = skript.indexOf(oznaka, i + oznaka.size());
            if (k < 0) throw greska(QStringLiteral("Nezatvoren navodnik u SQL tekstu."));
            preskoci(i, k + oznaka.size());
        } else {
            ++i;
        }
    }
    if (n > pocetakKoda) kod(pocetakKoda, n);
}

}  // namespace

QStringList podeli(const QString& skript, Dijalekt::Motor motor) {
    QStringList naredbe;
    qsizetype pocetak = 0;
    const auto zavrsi = [&](qsizetype kraj) {
        const QString n = skript.mid(pocetak, kraj - pocetak).trimmed();
        if (!samoKomentari(n)) naredbe << n;
    };
    prodji(skript, motor == Dijalekt::Motor::PostgreSQL, [&](qsizetype od, qsizetype doKraja) {
        for (qsizetype i = od; i < doKraja; ++i)
            if (skript[i] == u';') {
                zavrsi(i);
                pocetak = i + 1;
            }
    });
    zavrsi(skript.size());
    return naredbe;
}

QString jedna(const QString& sql, Dijalekt::Motor motor) {
    const QStringList n = podeli(sql, motor);
    if (n.isEmpty()) throw greska(QStringLiteral("SQL tekst nema naredbu."));
    if (n.size() > 1) throw greska(QStringLiteral("SQL tekst sme da ima samo jednu naredbu."));
    return n.front();
}

namespace {

// Calls `nadjen(od, do)` for every named parameter (":Ime") outside quotes and comments.
template <class F>
void zaParametre(const QString& sql, bool pg, F&& nadjen) {
    prodji(sql, pg, [&](qsizetype od, qsizetype doKraja) {
        for (qsizetype i = od; i + 1 < doKraja; ++i) {
            if (sql[i] != u':' || !pocetakImena(sql[i + 1]) || (i > 0 && sql[i - 1] == u':'))
                continue;
            qsizetype j = i + 1;
            while (j < doKraja && deoImena(sql[j])) ++j;
            nadjen(i, j);
            i = j - 1;
        }
    });
}

// The text as the server parses it once the driver has put its own markers in place of the
// named parameters: each one outside quotes and comments becomes NULL.
QString bezParametara(const QString& sql) {
    QString r;
    qsizetype posle = 0;
    zaParametre(sql, true, [&](qsizetype od, qsizetype doKraja) {
        r += QStringView(sql).mid(posle, od - posle);
        r += QLatin1String("NULL");
        posle = doKraja;
    });
    r += QStringView(sql).mid(posle);
    return r;
}

// The server's own parser judges the text: the protocol's unnamed statement takes exactly one
// statement and refuses a second one, whatever quoting hides it. Nothing is run. With
// `saRedovima` the statement must also be one that returns rows (no transaction control).
void proveriPostgres(PGconn* c, const QString& sql, bool saRedovima) {
    const QByteArray u = sql.toUtf8();
    PGresult* r = PQprepare(c, "", u.constData(), 0, nullptr);
    bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    QString opis = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (ok && saRedovima) {
        r = PQdescribePrepared(c, "");
        ok = PQresultStatus(r) == PGRES_COMMAND_OK && PQnfields(r) > 0;
        opis = QStringLiteral("Naredba nije samo za citanje.");
        PQclear(r);
    }
    if (!ok) throw TehnickaGreska(QStringLiteral("Baza"), QString(), opis);
}

}  // namespace

void izvrsiJednu(QSqlQuery& q, const QString& sql, const Sql::Vezivanja& v) {
    if (PGconn* c = Cevovod::veza(q.driver()))
        proveriPostgres(c, v.isEmpty() ? sql : bezParametara(sql), false);
    // SQLite prepares one statement and refuses a tail.
    Sql::izvrsiUpit(q, sql, v);
    // DDL changes what the catalogue knows.
    static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(sql).hasMatch()) {
        Imena::registrujIzDdl(sql);
        Sql::zaboraviKatalog();
    }
}

QStringList parametri(const QString& sql, Dijalekt::Motor motor) {
    QStringList imena;
    zaParametre(sql, motor == Dijalekt::Motor::PostgreSQL, [&](qsizetype od, qsizetype doKraja) {
        const QString ime = sql.mid(od + 1, doKraja - od - 1);
        if (!imena.contains(ime)) imena << ime;
    });
    return imena;
}

namespace {

// SQLite: prepares the text on the raw handle and says whether it is one statement that reads
// (the engine's own judgement) and returns columns (so no ATTACH, no transaction control).
void proveriSqlite(sqlite3* h, const QString& sql) {
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* rep = nullptr;
    if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &st, &rep) != SQLITE_OK) {
        const QString opis = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
        throw TehnickaGreska(QStringLiteral("Baza"), QString(), opis);
    }
    const bool citanje = st && sqlite3_stmt_readonly(st) && sqlite3_column_count(st) > 0;
    sqlite3_finalize(st);
    if (!st) throw greska(QStringLiteral("SQL tekst nema naredbu."));
    // Whatever stands after the first statement must prepare to nothing.
    sqlite3_stmt* sledeca = nullptr;
    const char* kraj = u.constData() + u.size();
    if (rep && rep < kraj &&
        sqlite3_prepare_v2(h, rep, int(kraj - rep), &sledeca, nullptr) == SQLITE_OK && !sledeca) {
        rep = nullptr;
    }
    sqlite3_finalize(sledeca);
    if (rep && rep < kraj) throw greska(QStringLiteral("SQL tekst sme da ima samo jednu naredbu."));
    if (!citanje) throw greska(QStringLiteral("Naredba nije samo za citanje."));
}

int vremeCitanja_ = kVremeCitanjaMs;

// SQLite: what the statement being prepared may touch. Reading the users' secrets, pragmas,
// attaching a file and loading an extension are refused while the text is prepared.
int ovlascenjeCitanja(void*, int radnja, const char* a, const char* b, const char*, const char*) {
    const auto jednako = [](const char* x, const char* y) {
        return x && sqlite3_stricmp(x, y) == 0;
    };
    switch (radnja) {
        case SQLITE_READ:
            if (jednako(a, "Korisnici_Kljuc")) return SQLITE_DENY;
            if (jednako(a, "Korisnici") && (jednako(b, "Kor_Lozinka") || jednako(b, "Kor_Bar_Kod")))
                return SQLITE_DENY;
            return SQLITE_OK;
        case SQLITE_FUNCTION:
            return jednako(b, "load_extension") ? SQLITE_DENY : SQLITE_OK;
        case SQLITE_PRAGMA:
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
            return SQLITE_DENY;
        default:
            return SQLITE_OK;
    }
}

// SQLite: a non-zero answer interrupts the running statement.
int prekidCitanja(void* rok) { return static_cast<QDeadlineTimer*>(rok)->hasExpired() ? 1 : 0; }

RecordSet uSkupJedne(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v) {
    QSqlQuery q(db);
    izvrsiJednu(q, sql, v);
    return Sql::uSkup(q, sql);
}

// PostgreSQL names a stored read may not use. Functions: acting on other sessions, advisory
// locks, files and large objects, other servers, SQL given as text (which would bypass this
// check), settings and server administration. Tables: the users and their keys.
bool vanCitanja(const QString& ime) {
    static const char* const tacno[] = {"pg_terminate_backend",
                                        "pg_cancel_backend",
                                        "pg_reload_conf",
                                        "pg_rotate_logfile",
                                        "pg_promote",
                                        "pg_switch_wal",
                                        "pg_stat_file",
                                        "set_config",
                                        "pg_notify",
                                        "pg_log_backend_memory_contexts",
                                        "pg_import_system_collations",
                                        "ts_stat",
                                        "ts_rewrite",
                                        "pg_export_snapshot",
                                        "korisnici",
                                        "korisnici_kljuc",
                                        "kor_lozinka",
                                        "kor_bar_kod",
                                        "kk_kljuc"};
    static const char* const pocetak[] = {"pg_advisory",   "pg_try_advisory", "dblink",
                                          "pg_read_",      "pg_ls_",          "pg_file",
                                          "lo_",           "pg_create_",      "pg_drop_",
                                          "pg_logical_",   "pg_replication_", "pg_backup_",
                                          "pg_start_",     "pg_stop_",        "pg_wal_",
                                          "pg_stat_reset", "query_to_xml",    "cursor_to_xml",
                                          "table_to_xml",  "schema_to_xml",   "database_to_xml"};
    const QString m = ime.toLower();
    for (const char* t : tacno)
        if (m == QLatin1String(t)) return true;
    for (const char* p : pocetak)
        if (m.startsWith(QLatin1String(p))) return true;
    return false;
}

}  // namespace

QStringList naziviVanCitanja(const QString& sql) {
    QStringList r;
    const auto dodaj = [&](const QString& ime, bool uvek) {
        if ((uvek || vanCitanja(ime)) && !r.contains(ime)) r << ime;
    };
    prodji(
        sql, true,
        [&](qsizetype od, qsizetype doKraja) {
            for (qsizetype i = od; i < doKraja;) {
                if (!pocetakImena(sql[i]) ||
                    (i > od && (deoImena(sql[i - 1]) || sql[i - 1] == u'$'))) {
                    ++i;
                    continue;
                }
                qsizetype j = i + 1;
                while (j < doKraja && (deoImena(sql[j]) || sql[j] == u'$')) ++j;
                dodaj(sql.mid(i, j - i).toLower(), false);
                i = j;
            }
        },
        [&](qsizetype od, qsizetype doKraja) {
            // A quoted name keeps its letters, a doubled quote standing for one; one written
            // with U& escapes is refused as it stands.
            const bool unicode = od >= 2 && sql[od - 1] == u'&' &&
                                 (sql[od - 2] == u'U' || sql[od - 2] == u'u') &&
                                 (od < 3 || !deoImena(sql[od - 3]));
            dodaj(sql.mid(od + 1, doKraja - od - 2)
                      .replace(QStringLiteral("\"\""), QStringLiteral("\"")),
                  unicode);
        });
    return r;
}

int postaviVremeCitanja(int ms) { return std::exchange(vremeCitanja_, ms); }

RecordSet citaj(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v) {
    if (!db.isOpen())
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom nije otvorena."));
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) {
        // What waits to be sent goes first, not in the read-only savepoint.
        if (Cevovod::ceka(db.driver())) Cevovod::posalji(db.driver());
        // Inside an open transaction a savepoint carries the read-only mode and the time-out, and
        // rolling back to it gives the transaction back as it was.
        const bool uTransakciji = Transakcija::uToku(db);
        const auto komanda = [&](const QString& t) {
            QSqlQuery q(db);
            if (!q.exec(t)) throw greskaBazeSqlNaredbe(q.lastError());
        };
        if (uTransakciji) {
            komanda(QStringLiteral("SAVEPOINT zorel_citanje"));
            komanda(QStringLiteral("SET LOCAL transaction_read_only = on"));
        } else {
            komanda(QStringLiteral("BEGIN READ ONLY"));
        }
        auto kraj = qScopeGuard([&] {
            QSqlQuery q(db);
            if (uTransakciji) {
                q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT zorel_citanje"));
                q.exec(QStringLiteral("RELEASE SAVEPOINT zorel_citanje"));
            } else {
                q.exec(QStringLiteral("ROLLBACK"));
            }
        });
        {
            QSqlQuery q(db);
            if (PGconn* c = Cevovod::veza(q.driver()))
                proveriPostgres(c, v.isEmpty() ? sql : bezParametara(sql), true);
        }
        const QStringList zabranjeno = naziviVanCitanja(sql);
        if (!zabranjeno.isEmpty())
            throw greska(QStringLiteral("Citanje ne sme da koristi: ") +
                         zabranjeno.join(QStringLiteral(", ")));
        komanda(QStringLiteral("SET LOCAL statement_timeout = %1").arg(vremeCitanja_));
        komanda(QStringLiteral("SET LOCAL lock_timeout = %1").arg(vremeCitanja_));
        return uSkupJedne(db, sql, v);
    }
    sqlite3* h = sqliteVeza(db);
    if (!h) throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom nije otvorena."));
    // The check above is the engine's; query_only keeps even a statement it misjudged from
    // writing.
    sqlite3_exec(h, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    QDeadlineTimer rok(vremeCitanja_);
    sqlite3_set_authorizer(h, ovlascenjeCitanja, nullptr);
    sqlite3_progress_handler(h, 1000, prekidCitanja, &rok);
    auto kraj = qScopeGuard([&] {
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
        sqlite3_set_authorizer(h, nullptr, nullptr);
        sqlite3_exec(h, "PRAGMA query_only = 0", nullptr, nullptr, nullptr);
    });
    proveriSqlite(h, sql);
    return uSkupJedne(db, sql, v);
}

}  // namespace zorel::SqlNaredbe
