// PostgreSQL: statements prepared once on a libpq connection and sent through its pipeline,
// a group of them waited for once: the benchmarks' anchor of what writes cost unwaited.
#pragma once
#include "data/Greska.h"

#include <libpq-fe.h>
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

namespace zorel::bench {

class CevovodLibpq {
  public:
    explicit CevovodLibpq(PGconn* c) : c_(c) {}
    ~CevovodLibpq() {
        for (const std::string& ime : imena_) PQclear(PQexec(c_, ("DEALLOCATE " + ime).c_str()));
    }
    CevovodLibpq(const CevovodLibpq&) = delete;
    CevovodLibpq& operator=(const CevovodLibpq&) = delete;

    // `sql`'s `?` places as $1, $2, ...
    static QByteArray dolari(const char* sql) {
        QByteArray r;
        int n = 0;
        for (const char* c = sql; *c; ++c)
            if (*c == '?')
                r += '$' + QByteArray::number(++n);
            else
                r += *c;
        return r;
    }
    // Prepares `sql` ($1, $2, ... places) under `ime`, deallocated with this object.
    void pripremi(const char* ime, const char* sql) {
        PGresult* r = PQprepare(c_, ime, sql, 0, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) throw greska();
        imena_.emplace_back(ime);
    }
    // A statement run outside the pipeline, waited for.
    void izvrsi(const char* sql) {
        PGresult* r = PQexec(c_, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) throw greska();
    }
    // Opens a group: what is sent until cekaj goes together.
    void pocni() {
        if (!PQenterPipelineMode(c_)) throw greska();
    }
    // A prepared statement by its name with its values as text (empty: Null), or `tekst`.
    void posalji(const char* ime, std::initializer_list<QByteArray> v,
                 const char* tekst = nullptr) {
        posalji(ime, std::vector<QByteArray>(v), tekst);
    }
    void posalji(const char* ime, const std::vector<QByteArray>& v, const char* tekst = nullptr) {
        std::vector<const char*> p;
        for (const QByteArray& x : v) p.push_back(x.isEmpty() ? nullptr : x.constData());
        const int ok =
            ime ? PQsendQueryPrepared(c_, ime, int(p.size()), p.data(), nullptr, nullptr, 0)
                : PQsendQueryParams(c_, tekst, 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (!ok) throw greska();
    }
    // Sends the group and reads its results once; the first failure raises Greska. `redovi`,
    // when given, gets the rows the group's reads returned, every value as text (Null: empty).
    void cekaj(std::vector<std::vector<QByteArray>>* redovi = nullptr) {
        if (!PQpipelineSync(c_)) throw greska();
        QString poruka;
        for (bool gotovo = false; !gotovo;) {
            PGresult* r = PQgetResult(c_);
            if (!r) continue;  // the end of one statement's results
            const ExecStatusType st = PQresultStatus(r);
            gotovo = st == PGRES_PIPELINE_SYNC;
            if (redovi && st == PGRES_TUPLES_OK)
                for (int i = 0; i < PQntuples(r); ++i) {
                    std::vector<QByteArray>& red = redovi->emplace_back();
                    for (int k = 0; k < PQnfields(r); ++k)
                        red.emplace_back(PQgetisnull(r, i, k) ? QByteArray()
                                                              : QByteArray(PQgetvalue(r, i, k),
                                                                           PQgetlength(r, i, k)));
                }
            if (poruka.isEmpty() && st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK &&
                st != PGRES_PIPELINE_SYNC)
                poruka = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
        }
        PQexitPipelineMode(c_);
        if (!poruka.isEmpty()) throw Greska(QStringLiteral("Bench"), poruka);
    }

  private:
    Greska greska() const {
        return Greska(QStringLiteral("Bench"), QString::fromUtf8(PQerrorMessage(c_)));
    }
    PGconn* c_;
    std::vector<std::string> imena_;
};

}  // namespace zorel::bench
