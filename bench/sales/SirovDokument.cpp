/*
 * Runs a fixed list of statements by index inside transactions, in one of two ways chosen once
 * from the connection's engine. On PostgreSQL writes are queued in a pipeline and waited for only
 * at a read or at the commit; on other engines each statement runs at once. Callers go pocni, then
 * izvrsi and citaj in any order, then potvrdi.
 */
#include "bench/sales/SirovDokument.h"

#include "bench/CevovodLibpq.h"
#include "bench/ledger/Priprema.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"

#include <QDateTime>

namespace zorel::bench {
namespace {

// `?` places as $1, $2, ...
QByteArray uDolar(const QString& sql) {
    // Numbers follow the order of the places: "SET a = ? WHERE b = ?" becomes "SET a = $1 WHERE b
    // = $2". Quotes are not parsed, so a question mark inside a literal would be numbered too.
    QByteArray r;
    int n = 0;
    for (const char c : sql.toUtf8())
        if (c == '?')
            r += '$' + QByteArray::number(++n);
        else
            r += c;
    return r;
}

// A value as libpq's text (empty: Null).
QByteArray tekst(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Double:
            // 17 significant digits bring a double back exactly from its text.
            return QByteArray::number(v.toDouble(), 'g', 17);
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate).toLatin1();
        default:
            return v.toString().toUtf8();
    }
}

std::vector<QByteArray> tekstovi(const std::vector<QVariant>& v) {
    std::vector<QByteArray> r;
    r.reserve(v.size());
    for (const QVariant& x : v) r.push_back(tekst(x));
    return r;
}

}  // namespace

SirovDokument::SirovDokument(const QSqlDatabase& db, const std::vector<QString>& naredbe)
    : db_(db) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) {
        for (const QString& n : naredbe) lite_.push_back(std::make_unique<SirovaNaredba>(db, n));
        return;
    }
    pg_ = std::make_unique<CevovodLibpq>(Cevovod::veza(db.driver()));
    for (const QString& n : naredbe) {
        // Names are numbered from 0, so imena_[i] belongs to the same statement as index i in the
        // caller's list.
        imena_.push_back("bench_dok" + QByteArray::number(qulonglong(imena_.size())));
        pg_->pripremi(imena_.back().constData(), uDolar(n).constData());
    }
}

SirovDokument::~SirovDokument() = default;

void SirovDokument::pocni() {
    if (!pg_) {
        t_ = std::make_unique<SirovaTransakcija>(db_);
        return;
    }
    // Nothing is sent yet; BEGIN travels with the first group, which saves a wait of its own.
    begin_ = true;
}

// Opens a group unless one is open, putting a pending BEGIN ahead of its first statement.
void SirovDokument::grupa() {
    if (uGrupi_) return;
    pg_->pocni();
    uGrupi_ = true;
    if (begin_) pg_->posalji(nullptr, std::vector<QByteArray>{}, "BEGIN");
    begin_ = false;
}

void SirovDokument::izvrsi(size_t i, const std::vector<QVariant>& v) {
    if (!pg_) return lite_[i]->izvrsi(v);
    grupa();
    pg_->posalji(imena_[i].constData(), tekstovi(v));
}

std::vector<std::vector<QVariant>> SirovDokument::citaj(size_t i, const std::vector<QVariant>& v,
                                                        int kolona) {
    std::vector<std::vector<QVariant>> r;
    if (!pg_) {
        SirovaNaredba& n = *lite_[i];
        n.izvrsi(v);
        while (n.sledeci()) {
            std::vector<QVariant>& red = r.emplace_back();
            for (int k = 0; k < kolona; ++k) red.push_back(n.vrednost(k));
        }
        return r;
    }
    // The read joins the writes already queued, so it runs after them and one wait covers them
    // all.
    grupa();
    pg_->posalji(imena_[i].constData(), tekstovi(v));
    std::vector<std::vector<QByteArray>> redovi;
    // Cleared before the wait, so the next call opens a new group.
    uGrupi_ = false;
    pg_->cekaj(&redovi);
    for (const auto& red : redovi) {
        std::vector<QVariant>& x = r.emplace_back();
        // Values arrive here as strings whatever the column's type, and kolona is not used on this
        // path.
        for (const QByteArray& b : red) x.push_back(QString::fromUtf8(b));
    }
    return r;
}

void SirovDokument::potvrdi() {
    if (!pg_) {
        t_->Potvrdi();
        t_.reset();
        return;
    }
    // Needed when a read has just closed the group, or when nothing ran since pocni and BEGIN is
    // still pending.
    grupa();
    pg_->posalji(nullptr, std::vector<QByteArray>{}, "COMMIT");
    uGrupi_ = false;
    pg_->cekaj();
}

}  // namespace zorel::bench
