#include "data/Cevovod.h"

#include "data/Greska.h"
#include "data/TehnickaGreska.h"
#include "data/Transakcija.h"

#include <libpq-fe.h>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace zorel::Cevovod {
namespace {

struct Naredba {
    QByteArray tekst;
    std::optional<Ocekivano> ocekivano;
};

// A connection's transaction in progress and the statements waiting on it.
struct Red {
    QSqlDatabase db;
    std::vector<Naredba> naredbe;
    bool pocetak = false;  // BEGIN's answer is not read yet
};

// By the connection's driver: a statement knows its driver, not always its connection.
QHash<const QSqlDriver*, Red>& redovi() {
    static QHash<const QSqlDriver*, Red> r;
    return r;
}

// The server's failure as the driver reports it: its message with the SQLSTATE, the state's
// digits as the number.
TehnickaGreska greskaServera(const PGresult* r, PGconn* c) {
    const char* stanje = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    QString tekst = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(c));
    if (stanje) tekst += QLatin1Char('(') + QLatin1String(stanje) + QLatin1Char(')');
    return TehnickaGreska(QStringLiteral("Baza"), QString(), tekst,
                          stanje ? QByteArray(stanje).toInt() : 0);
}

bool procitano(const PGresult* r, const Ocekivano& o) {
    const ExecStatusType s = PQresultStatus(r);
    if ((s != PGRES_TUPLES_OK && s != PGRES_SINGLE_TUPLE) || PQntuples(r) < 1 || PQnfields(r) < 1 ||
        PQgetisnull(r, 0, 0))
        return false;
    bool ok = false;
    const qlonglong v = QByteArray(PQgetvalue(r, 0, 0)).toLongLong(&ok);
    return ok && v == o.vrednost;
}

// Whether a statement that failed is one whose text fails it when its value is not expected.
bool proveravaServer(const Naredba* n, const PGresult* r) {
    const char* stanje = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return n && n->ocekivano && n->ocekivano->naServeru && stanje && qstrcmp(stanje, "22P02") == 0;
}

bool uredu(ExecStatusType s) {
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_SINGLE_TUPLE;
}

// Reads the rest of a statement's results (rows of a single-row read, its end); the first one
// that failed, if any.
Ishod ostatak(PGconn* c) {
    Ishod neuspeh;
    while (PGresult* r = PQgetResult(c)) {
        if (!neuspeh && !uredu(PQresultStatus(r)))
            neuspeh.reset(r);
        else
            PQclear(r);
    }
    return neuspeh;
}

// One exchange: the waiting statements, then `poslednja`. The result of
// `poslednja`, whatever its status; the first failure among the waiting ones raises, after the
// exchange is read to its end, and makes the transaction rollback-only.
Ishod razmeni(const QSqlDriver* d, Red& red, const QByteArray& poslednja) {
    PGconn* c = veza(d);
    if (!c) throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom nije otvorena."));
    const std::vector<Naredba> naredbe = std::exchange(red.naredbe, {});
    const QSqlDatabase db = red.db;
    // BEGIN's answer, unless the driver read it; results a forward-only read left unread are
    // dropped, as the driver drops them before each statement.
    const bool pocetak = std::exchange(red.pocetak, false);
    if (const Ishod neuspeh = ostatak(c); pocetak && neuspeh) throw greskaServera(neuspeh.get(), c);
    if (!PQenterPipelineMode(c)) throw greskaServera(nullptr, c);
    std::vector<const Naredba*> poslate;  // nullptr: `poslednja`
    const auto posalji = [&](const char* t, const Naredba* n) {
        if (!PQsendQueryParams(c, t, 0, nullptr, nullptr, nullptr, nullptr, 0)) {
            const TehnickaGreska g = greskaServera(nullptr, c);
            PQexitPipelineMode(c);
            throw g;
        }
        poslate.push_back(n);
    };
    for (const Naredba& n : naredbe) posalji(n.tekst.constData(), &n);
    if (!poslednja.isEmpty()) posalji(poslednja.constData(), nullptr);
    if (!PQpipelineSync(c)) {
        Transakcija::Odbaci(db);
        throw greskaServera(nullptr, c);
    }

    std::optional<Greska> prva;  // the first failure among the waiting ones
    Ishod ishod;
    for (size_t i = 0; i < poslate.size(); ++i) {
        PGresult* r = PQgetResult(c);
        if (!r) break;  // the connection was lost: no sync follows
        Ishod rez(r);
        // The pipeline's first statement keeps the single-row reading the driver asked for the
        // statement before it: its rows come one by one. A failure after them is its own.
        if (Ishod neuspeh = ostatak(c)) rez = std::move(neuspeh);
        if (!poslednja.isEmpty() && i + 1 == poslate.size()) {
            ishod = std::move(rez);
            break;
        }
        if (prva) continue;
        const ExecStatusType s = PQresultStatus(rez.get());
        if (s == PGRES_PIPELINE_ABORTED)
            prva = TehnickaGreska(QStringLiteral("Baza"), QString(),
                                  QStringLiteral("Naredba nije izvrsena."));
        else if (!uredu(s) && proveravaServer(poslate[i], rez.get()))
            prva = Greska(poslate[i]->ocekivano->modul, poslate[i]->ocekivano->opis);
        else if (!uredu(s))
            prva = greskaServera(rez.get(), c);
        else if (poslate[i] && poslate[i]->ocekivano &&
                 !procitano(rez.get(), *poslate[i]->ocekivano))
            prva = Greska(poslate[i]->ocekivano->modul, poslate[i]->ocekivano->opis);
    }
    bool sinhronizovano = false;
    while (PGresult* r = PQgetResult(c)) {
        sinhronizovano = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sinhronizovano) break;
    }
    PQexitPipelineMode(c);
    if (!sinhronizovano) {
        Transakcija::Odbaci(db);
        throw greskaServera(nullptr, c);
    }
    if (prva) {
        Transakcija::Odbaci(db);
        if (const auto* t = dynamic_cast<const TehnickaGreska*>(&*prva)) throw *t;
        throw *prva;
    }
    return ishod;
}

bool uspeo(const PGresult* r) { return r && uredu(PQresultStatus(r)); }

}  // namespace

void Brisac::operator()(pg_result* r) const { PQclear(r); }

PGconn* veza(const QSqlDriver* d) {
    if (!d || d->dbmsType() != QSqlDriver::PostgreSQL) return nullptr;
    const QVariant h = d->handle();
    if (h.isValid() &&
        (qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0))
        return *static_cast<PGconn* const*>(h.constData());
    return nullptr;
}

bool zapocni(const QSqlDatabase& db) {
    PGconn* c = veza(db.driver());
    if (!c) return false;
    // Statements after it go after it on the connection, whoever runs them; its answer is read
    // by the next one (the driver drops it unread), so the client does not wait for it alone.
    while (PGresult* r = PQgetResult(c)) PQclear(r);
    if (!PQsendQuery(c, "BEGIN"))
        throw TehnickaGreska(QStringLiteral("Transakcija"), QString(),
                             QString::fromUtf8(PQerrorMessage(c)));
    Red& r = redovi()[db.driver()];
    r = Red();
    r.db = db;
    r.pocetak = true;
    return true;
}

void dodaj(const QSqlDriver* d, QByteArray tekst, std::optional<Ocekivano> o) {
    auto it = redovi().find(d);
    if (it == redovi().end() || !veza(d))
        throw Greska(QStringLiteral("Transakcija"), QStringLiteral("Transakcija nije u toku."));
    it->naredbe.push_back({std::move(tekst), std::move(o)});
}

bool ceka(const QSqlDriver* d) {
    auto& r = redovi();
    if (r.isEmpty()) return false;
    auto it = r.constFind(d);
    return it != r.constEnd() && !it->naredbe.empty();
}

Ishod posalji(const QSqlDriver* d, const QByteArray& tekst) {
    auto it = redovi().find(d);
    Red prazan;
    Ishod r = razmeni(d, it == redovi().end() ? prazan : *it, tekst);
    if (!tekst.isEmpty() && !uspeo(r.get())) throw greskaServera(r.get(), veza(d));
    return r;
}

bool potvrdi(QSqlDatabase& db, QString* razlog) {
    auto it = redovi().find(db.driver());
    if (it != redovi().end()) {
        Red& r = *it;
        // A value read other than the one expected is no failure on the server, which would
        // commit after it: such statements go first, and the commit after them, unless their
        // own text fails them.
        if (std::any_of(r.naredbe.cbegin(), r.naredbe.cend(), [](const Naredba& n) {
                return n.ocekivano.has_value() && !n.ocekivano->naServeru;
            }))
            razmeni(db.driver(), r, {});
        if (!r.naredbe.empty()) {
            // A waiting statement's failure raises (the transaction stays open for the rollback).
            const Ishod kraj = razmeni(db.driver(), r, QByteArrayLiteral("COMMIT"));
            redovi().erase(it);
            if (!uspeo(kraj.get())) {
                *razlog = greskaServera(kraj.get(), veza(db.driver())).opis();
                return false;
            }
            // A transaction that failed on the server ends rolled back.
            if (qstrcmp(PQcmdStatus(kraj.get()), "ROLLBACK") == 0) {
                *razlog = QStringLiteral("Could not commit transaction");
                return false;
            }
            return true;
        }
        redovi().erase(it);
    }
    if (db.commit()) return true;
    *razlog = db.lastError().text();
    return false;
}

void odbaci(QSqlDatabase& db) {
    redovi().remove(db.driver());
    db.rollback();
}

void zaboravi(const QString& konekcija) {
    for (auto it = redovi().begin(); it != redovi().end();)
        if (it->db.connectionName() == konekcija)
            it = redovi().erase(it);
        else
            ++it;
}

}  // namespace zorel::Cevovod
