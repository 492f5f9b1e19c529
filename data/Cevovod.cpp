#include "data/Cevovod.h"

#include "data/Greska.h"
#include "data/TehnickaGreska.h"
#include "data/Transakcija.h"

#include <libpq-fe.h>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorel::Cevovod {
namespace {

struct Naredba {
    Izvrsenje izvrsenje;
    std::optional<Ocekivano> ocekivano;
    std::shared_ptr<const void> drzi;  // the statement it names, kept prepared until sent
};

// Where the transaction's BEGIN is.
enum class Pocetak {
    Procitan,  // its answer is read
    Poslat,    // sent, its answer not read yet
    Neposlat,  // not sent yet: it goes first in the next exchange
};

// A connection's transaction in progress and the statements waiting on it.
struct Red {
    QSqlDatabase db;
    std::vector<Naredba> naredbe;
    Pocetak pocetak = Pocetak::Procitan;
    std::vector<Naredba> najavljena;  // reads announced, not sent yet
    // Reads sent with the last exchange, and their results, until anything else runs.
    std::vector<std::pair<Izvrsenje, Ishod>> procitana;
};

// By the connection's driver: a statement knows its driver, not always its connection.
std::unordered_map<const QSqlDriver*, Red>& redovi() {
    static std::unordered_map<const QSqlDriver*, Red> r;
    return r;
}

// The server's failure as the driver reports it: its message with the SQLSTATE, the state's
// digits as the number.
TehnickaGreska greskaServera(const PGresult* r, PGconn* c) {
    const char* stanje = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    QString tekst = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(c));
    if (stanje) tekst += QLatin1Char('(') + QLatin1String(stanje) + QLatin1Char(')');
    return TehnickaGreska(QStringLiteral("Baza"), QString(), tekst,
                          stanje ? QByteArray(stanje).toInt() : 0,
                          stanje && OdbijanjePravilom(QString::fromLatin1(stanje)));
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

// A read whose rows come one by one (the driver's single-row reading lasts into the pipeline's
// first statement), gathered into one result with all of them; its failure, if it failed.
Ishod sviRedovi(PGconn* c, Ishod prvi) {
    Ishod sve(PQcopyResult(prvi.get(), PG_COPYRES_ATTRS | PG_COPYRES_TUPLES));
    if (!sve) throw greskaServera(nullptr, c);
    const int polja = PQnfields(prvi.get());
    Ishod neuspeh;
    while (PGresult* r = PQgetResult(c)) {
        Ishod red(r);
        if (neuspeh) continue;
        if (!uredu(PQresultStatus(r))) {
            neuspeh = std::move(red);
            continue;
        }
        for (int i = 0; i < PQntuples(r); ++i) {
            const int n = PQntuples(sve.get());
            for (int k = 0; k < polja; ++k) {
                const bool prazno = PQgetisnull(r, i, k);
                if (!PQsetvalue(sve.get(), n, k, prazno ? nullptr : PQgetvalue(r, i, k),
                                prazno ? -1 : PQgetlength(r, i, k)))
                    throw greskaServera(nullptr, c);
            }
        }
    }
    return neuspeh ? std::move(neuspeh) : std::move(sve);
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

// One exchange: the waiting statements, then `poslednja` and after it the reads announced.
// The result of `poslednja`, whatever its status; the announced reads' results are kept. The
// first failure among the others raises, after the exchange is read to its end, and makes the
// transaction rollback-only. Results kept from the exchange before are dropped: they may no
// longer be what the server holds.
Ishod razmeni(const QSqlDriver* d, Red& red, const Izvrsenje& poslednja) {
    PGconn* c = veza(d);
    if (!c) throw Greska(QStringLiteral("Baza"), QStringLiteral("Veza sa bazom nije otvorena."));
    red.procitana.clear();
    // Nothing to send: the caller runs its statement itself, if any.
    if (red.naredbe.empty() && poslednja.prazno() && red.pocetak != Pocetak::Neposlat) return {};
    const std::vector<Naredba> naredbe = std::exchange(red.naredbe, {});
    // Announced reads go with a statement that is waited for, whose caller goes on with them.
    const std::vector<Naredba> najavljena =
        poslednja.prazno() ? std::vector<Naredba>() : std::exchange(red.najavljena, {});
    const QSqlDatabase db = red.db;
    // BEGIN's answer, unless the driver read it; results a forward-only read left unread are
    // dropped, as the driver drops them before each statement.
    const Pocetak pocetak = std::exchange(red.pocetak, Pocetak::Procitan);
    if (const Ishod neuspeh = ostatak(c); pocetak == Pocetak::Poslat && neuspeh)
        throw greskaServera(neuspeh.get(), c);
    if (!PQenterPipelineMode(c)) throw greskaServera(nullptr, c);
    // What each result answers: BEGIN, a waiting statement, `poslednja` (none of them) or an
    // announced read.
    struct Poslata {
        const Naredba* naredba = nullptr;
        const Naredba* najavljeno = nullptr;
        bool pocetak = false;
    };
    std::vector<Poslata> poslate;
    std::vector<const char*> vrednosti;
    const auto posalji = [&](const Izvrsenje& iz, Poslata p) {
        vrednosti.clear();
        for (const auto& v : iz.vrednosti) vrednosti.push_back(v ? v->constData() : nullptr);
        const int poslato = iz.ime.isEmpty()
                                ? PQsendQueryParams(c, iz.tekst.constData(), 0, nullptr, nullptr,
                                                    nullptr, nullptr, 0)
                                : PQsendQueryPrepared(c, iz.ime.constData(), int(vrednosti.size()),
                                                      vrednosti.data(), nullptr, nullptr, 0);
        if (!poslato) {
            const TehnickaGreska g = greskaServera(nullptr, c);
            PQexitPipelineMode(c);
            throw g;
        }
        poslate.push_back(p);
    };
    if (pocetak == Pocetak::Neposlat)
        posalji({{}, {}, QByteArrayLiteral("BEGIN")}, {nullptr, nullptr, true});
    for (const Naredba& n : naredbe) posalji(n.izvrsenje, {&n, nullptr});
    if (!poslednja.prazno()) posalji(poslednja, {});
    for (const Naredba& n : najavljena) posalji(n.izvrsenje, {nullptr, &n});
    if (!PQpipelineSync(c)) {
        Transakcija::Odbaci(db);
        throw greskaServera(nullptr, c);
    }

    std::exception_ptr prva;  // the first failure among the waiting ones
    Ishod ishod;
    for (size_t i = 0; i < poslate.size(); ++i) {
        PGresult* r = PQgetResult(c);
        if (!r) break;  // the connection was lost: no sync follows
        Ishod rez(r);
        // The pipeline's first statement keeps the single-row reading the driver asked for the
        // statement before it: its rows come one by one. A failure after them is its own.
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE)
            rez = sviRedovi(c, std::move(rez));
        else if (Ishod neuspeh = ostatak(c))
            rez = std::move(neuspeh);
        const Poslata& p = poslate[i];
        if (p.pocetak) {
            if (!uredu(PQresultStatus(rez.get())))
                prva = std::make_exception_ptr(greskaServera(rez.get(), c));
            continue;
        }
        if (!p.naredba && !p.najavljeno) {
            ishod = std::move(rez);
            continue;
        }
        const ExecStatusType s = PQresultStatus(rez.get());
        // An announced read is kept as the server answered it; after a failure it did not run.
        if (p.najavljeno) {
            if (uredu(s)) {
                red.procitana.emplace_back(p.najavljeno->izvrsenje, std::move(rez));
            } else if (!prva && s != PGRES_PIPELINE_ABORTED) {
                prva = std::make_exception_ptr(greskaServera(rez.get(), c));
            }
            continue;
        }
        if (prva) continue;
        if (s == PGRES_PIPELINE_ABORTED)
            prva = std::make_exception_ptr(TehnickaGreska(
                QStringLiteral("Baza"), QString(), QStringLiteral("Naredba nije izvrsena.")));
        else if (!uredu(s) && proveravaServer(p.naredba, rez.get()))
            prva = std::make_exception_ptr(
                Greska(p.naredba->ocekivano->modul, p.naredba->ocekivano->opis));
        else if (!uredu(s))
            prva = std::make_exception_ptr(greskaServera(rez.get(), c));
        else if (p.naredba->ocekivano && !procitano(rez.get(), *p.naredba->ocekivano))
            prva = std::make_exception_ptr(
                Greska(p.naredba->ocekivano->modul, p.naredba->ocekivano->opis));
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
        red.procitana.clear();
        Transakcija::Odbaci(db);
        std::rethrow_exception(prva);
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

bool zapocni(const QSqlDatabase& db, bool saPrvomNaredbom) {
    PGconn* c = veza(db.driver());
    if (!c) return false;
    while (PGresult* r = PQgetResult(c)) PQclear(r);
    // Sent now, statements after it go after it on the connection, whoever runs them; its
    // answer is read by the next one (the driver drops it unread).
    if (!saPrvomNaredbom && !PQsendQuery(c, "BEGIN"))
        throw TehnickaGreska(QStringLiteral("Transakcija"), QString(),
                             QString::fromUtf8(PQerrorMessage(c)));
    Red& r = redovi()[db.driver()];
    r = Red();
    r.db = db;
    r.pocetak = saPrvomNaredbom ? Pocetak::Neposlat : Pocetak::Poslat;
    return true;
}

void dodaj(const QSqlDriver* d, Izvrsenje i, std::optional<Ocekivano> o,
           std::shared_ptr<const void> drzi) {
    auto it = redovi().find(d);
    if (it == redovi().end() || !veza(d))
        throw Greska(QStringLiteral("Transakcija"), QStringLiteral("Transakcija nije u toku."));
    it->second.procitana.clear();
    it->second.naredbe.push_back({std::move(i), std::move(o), std::move(drzi)});
}

void najavi(const QSqlDriver* d, Izvrsenje i, std::shared_ptr<const void> drzi) {
    auto it = redovi().find(d);
    if (it == redovi().end() || !veza(d))
        throw Greska(QStringLiteral("Transakcija"), QStringLiteral("Transakcija nije u toku."));
    it->second.najavljena.push_back({std::move(i), std::nullopt, std::move(drzi)});
}

Ishod uzmi(const QSqlDriver* d, const Izvrsenje& citanje) {
    auto it = redovi().find(d);
    if (it == redovi().end()) return {};
    auto& p = it->second.procitana;
    for (auto i = p.begin(); i != p.end(); ++i)
        if (i->first == citanje) {
            Ishod r = std::move(i->second);
            p.erase(i);
            return r;
        }
    // Not sent yet: it is not sent a second time.
    auto& n = it->second.najavljena;
    n.erase(std::remove_if(n.begin(), n.end(),
                           [&](const Naredba& x) { return x.izvrsenje == citanje; }),
            n.end());
    return {};
}

bool uToku(const QSqlDriver* d) {
    auto& r = redovi();
    return !r.empty() && r.find(d) != r.end();
}

bool ceka(const QSqlDriver* d) {
    auto& r = redovi();
    if (r.empty()) return false;
    auto it = r.find(d);
    return it != r.end() &&
           (it->second.pocetak == Pocetak::Neposlat || !it->second.naredbe.empty() ||
            !it->second.najavljena.empty() || !it->second.procitana.empty());
}

Ishod posalji(const QSqlDriver* d, const Izvrsenje& i) {
    auto it = redovi().find(d);
    Red prazan;
    Ishod r = razmeni(d, it == redovi().end() ? prazan : it->second, i);
    if (!i.prazno() && r && !uspeo(r.get())) throw greskaServera(r.get(), veza(d));
    return r;
}

bool potvrdi(QSqlDatabase& db, QString* razlog) {
    auto it = redovi().find(db.driver());
    if (it != redovi().end()) {
        Red& r = it->second;
        // Reads announced and not taken are of no use to a transaction that ends.
        r.najavljena.clear();
        r.procitana.clear();
        // Nothing went to the server: there is no transaction there to end.
        if (r.pocetak == Pocetak::Neposlat && r.naredbe.empty()) {
            redovi().erase(it);
            return true;
        }
        // A value read other than the one expected is no failure on the server, which would
        // commit after it: such statements go first, and the commit after them, unless their
        // own text fails them.
        if (std::any_of(r.naredbe.cbegin(), r.naredbe.cend(), [](const Naredba& n) {
                return n.ocekivano.has_value() && !n.ocekivano->naServeru;
            }))
            razmeni(db.driver(), r, {});
        if (!r.naredbe.empty()) {
            // A waiting statement's failure raises (the transaction stays open for the rollback).
            const Ishod kraj = razmeni(db.driver(), r, {{}, {}, QByteArrayLiteral("COMMIT")});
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
    const auto it = redovi().find(db.driver());
    const bool poslato = it == redovi().end() || it->second.pocetak != Pocetak::Neposlat;
    if (it != redovi().end()) redovi().erase(it);
    if (poslato) db.rollback();
}

void zaboravi(const QString& konekcija) {
    for (auto it = redovi().begin(); it != redovi().end();)
        if (it->second.db.connectionName() == konekcija)
            it = redovi().erase(it);
        else
            ++it;
}

}  // namespace zorel::Cevovod
