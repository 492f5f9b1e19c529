// The raw side of a document's writes: statements prepared once (`?` places) and run in
// transactions begun and confirmed here. On SQLite on the library's own interface (SirovaNaredba
// in a SirovaTransakcija); on PostgreSQL sent through libpq's pipeline, BEGIN with the first and
// COMMIT with the last, each read waited for with what was sent before it, as the program's
// lines go. A transaction not confirmed is rolled back; a failure throws Greska.
#pragma once
#include "bench/CevovodLibpq.h"
#include "bench/ledger/Priprema.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"

#include <QSqlDatabase>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorel::bench {

class SiroviUpisi {
  public:
    SiroviUpisi(const QSqlDatabase& db, std::initializer_list<QByteArray> naredbe)
        : SiroviUpisi(db, std::vector<QByteArray>(naredbe)) {}
    SiroviUpisi(const QSqlDatabase& db, const std::vector<QString>& naredbe)
        : SiroviUpisi(db, utf8(naredbe)) {}
    SiroviUpisi(const QSqlDatabase& db, const std::vector<QByteArray>& naredbe)
        : db_(db), pg_(Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) {
        if (pg_) c_.emplace(Cevovod::veza(db.driver()));
        for (const QByteArray& sql : naredbe) naredba(sql);
    }
    explicit SiroviUpisi(const QSqlDatabase& db) : SiroviUpisi(db, std::vector<QByteArray>{}) {}
    // One more statement, outside a transaction; its number.
    size_t naredba(const QByteArray& sql) {
        if (pg_) {
            static int redni = 0;
            imena_.push_back("bench_su" + std::to_string(++redni));
            c_->pripremi(imena_.back().c_str(), CevovodLibpq::dolari(sql.constData()).constData());
            return imena_.size() - 1;
        }
        lite_.push_back(std::make_unique<SirovaNaredba>(db_, QString::fromUtf8(sql)));
        return lite_.size() - 1;
    }
    size_t naredba(const QString& sql) { return naredba(sql.toUtf8()); }
    ~SiroviUpisi() {
        if (!otvorena_ || !pg_) return;
        try {
            if (uGrupi_) c_->cekaj();
        } catch (const std::exception&) {
        }
        try {
            c_->izvrsi("ROLLBACK");
        } catch (const std::exception&) {
        }
    }
    SiroviUpisi(const SiroviUpisi&) = delete;
    SiroviUpisi& operator=(const SiroviUpisi&) = delete;

    void zapocni() {
        otvorena_ = true;
        if (!pg_) {
            t_.emplace(db_);
            return;
        }
        grupa();
        c_->posalji(nullptr, std::vector<QByteArray>{}, "BEGIN");
    }
    // The statement `n` run once.
    void upisi(size_t n, const std::vector<QVariant>& v) {
        if (!pg_) return lite_[n]->izvrsi(v);
        grupa();
        c_->posalji(imena_[n].c_str(), tekstovi(v));
        // A long run of writes is waited for in groups, so that neither side's buffers fill.
        if (++uGrupi_ > kGrupa) {
            c_->cekaj();
            uGrupi_ = 0;
        }
    }
    // The read `n` run once, waited for: its rows, `kolona` values each.
    std::vector<std::vector<QVariant>> citaj(size_t n, const std::vector<QVariant>& v, int kolona) {
        std::vector<std::vector<QVariant>> r;
        if (!pg_) {
            SirovaNaredba& q = *lite_[n];
            q.izvrsi(v);
            while (q.sledeci()) {
                std::vector<QVariant>& red = r.emplace_back();
                for (int k = 0; k < kolona; ++k) red.push_back(q.vrednost(k));
            }
            return r;
        }
        grupa();
        c_->posalji(imena_[n].c_str(), tekstovi(v));
        std::vector<std::vector<QByteArray>> tekst;
        uGrupi_ = 0;
        c_->cekaj(&tekst);
        for (const std::vector<QByteArray>& t : tekst) {
            std::vector<QVariant>& red = r.emplace_back();
            for (int k = 0; k < kolona && k < int(t.size()); ++k)
                red.push_back(t[size_t(k)].isNull() ? QVariant()
                                                    : QVariant(QString::fromUtf8(t[size_t(k)])));
        }
        return r;
    }
    // The first value of the first row the statement `n` returns (an INSERT's RETURNING).
    QVariant vrednost(size_t n, const std::vector<QVariant>& v) {
        const auto r = citaj(n, v, 1);
        return r.empty() ? QVariant() : r[0][0];
    }
    // PostgreSQL: what was sent waited for, so that a read of the program's own interface may
    // follow in the transaction.
    void sacekaj() {
        if (!pg_ || uGrupi_ == 0) return;
        uGrupi_ = 0;
        c_->cekaj();
    }
    // Rolled back (on PostgreSQL after what was sent is waited for).
    void odbaci() {
        otvorena_ = false;
        if (!pg_) return t_.reset();
        sacekaj();
        c_->izvrsi("ROLLBACK");
    }
    void potvrdi() {
        otvorena_ = false;
        if (!pg_) {
            t_->Potvrdi();
            return t_.reset();
        }
        grupa();
        c_->posalji(nullptr, std::vector<QByteArray>{}, "COMMIT");
        uGrupi_ = 0;
        c_->cekaj();
    }

  private:
    static std::vector<QByteArray> utf8(const std::vector<QString>& v) {
        std::vector<QByteArray> r;
        for (const QString& x : v) r.push_back(x.toUtf8());
        return r;
    }
    void grupa() {
        if (uGrupi_ == 0) {
            // A read left its last result unread: the pipeline begins on an idle connection.
            pg_conn* c = Cevovod::veza(db_.driver());
            while (PGresult* r = PQgetResult(c)) PQclear(r);
            c_->pocni();
        }
        uGrupi_ = std::max(uGrupi_, 1);
    }
    std::vector<QByteArray> tekstovi(const std::vector<QVariant>& v) const {
        std::vector<QByteArray> r;
        for (const QVariant& x : v) {
            const QVariant y = Dijalekt::zaVezivanje(Dijalekt::Motor::PostgreSQL, x);
            r.push_back(y.isNull() ? QByteArray()
                        : y.typeId() == QMetaType::Double
                            ? QByteArray::number(y.toDouble(), 'g', 17)
                            : y.toString().toUtf8());
        }
        return r;
    }

    QSqlDatabase db_;
    bool pg_;
    static constexpr int kGrupa = 1000;
    bool otvorena_ = false;
    int uGrupi_ = 0;  // statements sent and not yet waited for (PostgreSQL), 0 outside a group
    std::optional<CevovodLibpq> c_;
    std::vector<std::string> imena_;
    std::vector<std::unique_ptr<SirovaNaredba>> lite_;
    std::optional<SirovaTransakcija> t_;
};

}  // namespace zorel::bench
