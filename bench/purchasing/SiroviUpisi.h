// The raw side of a posting's transaction: on SQLite BEGIN IMMEDIATE, every statement stepped on
// the library's interface, COMMIT; on PostgreSQL the transaction begun on libpq, its reads
// waited for one by one, its writes sent through libpq's pipeline (statements prepared once) and
// waited for once, together with the COMMIT. A read after writes follows sacekaj.
#pragma once
#include "bench/CevovodLibpq.h"
#include "bench/ledger/Priprema.h"
#include "data/Cevovod.h"

#include <QDateTime>
#include <QSqlDriver>

#include <memory>
#include <optional>
#include <vector>

namespace zorel::bench {

class SiroviUpisi {
  public:
    explicit SiroviUpisi(const QSqlDatabase& db) : db_(db) {
        if (pg_conn* c = Cevovod::veza(db.driver())) pg_.emplace(c);
    }
    SiroviUpisi(const SiroviUpisi&) = delete;
    SiroviUpisi& operator=(const SiroviUpisi&) = delete;

    // A write with `?` places; its number for upisi.
    int naredba(const QString& sql) {
        const int n = int(naredbe_.size());
        if (pg_) {
            imena_.push_back("bench_su" + QByteArray::number(n));
            QByteArray tekst;
            int k = 0;
            for (const QChar c : sql)
                tekst +=
                    c == QLatin1Char('?') ? '$' + QByteArray::number(++k) : QString(c).toUtf8();
            pg_->pripremi(imena_.back().constData(), tekst.constData());
            naredbe_.push_back(nullptr);
        } else {
            naredbe_.push_back(std::make_unique<SirovaNaredba>(db_, sql));
        }
        return n;
    }

    void pocni() {
        if (!pg_) {
            t_ = std::make_unique<SirovaTransakcija>(db_);
            return;
        }
        pg_->izvrsi("BEGIN");
        uCevovodu_ = false;
    }

    void upisi(int naredba, const std::vector<QVariant>& v) {
        if (!pg_) return naredbe_[size_t(naredba)]->izvrsi(v);
        if (!uCevovodu_) zapocniCevovod();
        uCevovodu_ = true;
        std::vector<QByteArray> tekst;
        tekst.reserve(v.size());
        for (const QVariant& x : v) tekst.push_back(uTekst(x));
        pg_->posalji(imena_[size_t(naredba)].constData(), tekst);
    }

    // PostgreSQL: the writes sent so far waited for, so that a read may follow in the same
    // transaction.
    void sacekaj() {
        if (!pg_ || !uCevovodu_) return;
        pg_->cekaj();
        uCevovodu_ = false;
    }

    // Rolled back (on PostgreSQL after what was sent is waited for).
    void odbaci() {
        if (!pg_) return t_.reset();
        sacekaj();
        pg_->izvrsi("ROLLBACK");
    }

    void potvrdi() {
        if (!pg_) return t_->Potvrdi();
        if (!uCevovodu_) zapocniCevovod();
        pg_->posalji(nullptr, {}, "COMMIT");
        pg_->cekaj();
        uCevovodu_ = false;
    }

  private:
    // The reads' last results taken first (a forward-only read leaves its end unread): the
    // pipeline begins on an idle connection.
    void zapocniCevovod() {
        pg_conn* c = Cevovod::veza(db_.driver());
        while (PGresult* r = PQgetResult(c)) PQclear(r);
        pg_->pocni();
    }
    static QByteArray uTekst(const QVariant& x) {
        if (x.isNull()) return {};
        if (x.typeId() == QMetaType::Double) return QByteArray::number(x.toDouble(), 'g', 17);
        if (x.typeId() == QMetaType::QDateTime)
            return x.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        return x.toString().toUtf8();
    }
    QSqlDatabase db_;
    std::optional<CevovodLibpq> pg_;
    std::vector<std::unique_ptr<SirovaNaredba>> naredbe_;
    std::vector<QByteArray> imena_;
    std::unique_ptr<SirovaTransakcija> t_;
    bool uCevovodu_ = false;
};

}  // namespace zorel::bench
