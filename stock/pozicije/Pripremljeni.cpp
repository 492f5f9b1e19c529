#include "stock/pozicije/Pripremljeni.h"

#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/TehnickaGreska.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <memory>

namespace zorel::stock::pozicije {
namespace {

struct Pripremljen {
    QPointer<QSqlDriver> drajver;  // the statement belongs to this driver while it lives
    std::shared_ptr<QSqlQuery> upit;
};

// Per connection, per text: the key is not built anew for every line.
QHash<QString, QHash<QString, Pripremljen>>& kes() {
    static QHash<QString, QHash<QString, Pripremljen>> k;
    return k;
}

TehnickaGreska greska(const QSqlError& e) {
    return TehnickaGreska(QStringLiteral("Baza"), QString(),
                          e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                          e.nativeErrorCode().toInt());
}

QSqlQuery& pripremi(Pripremljen& p, const QSqlDatabase& db, const QString& sql) {
    auto q = std::make_shared<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        q->setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q->prepare(sql)) throw greska(q->lastError());
    p.drajver = db.driver();
    p.upit = std::move(q);
    return *p.upit;
}

bool pokreni(QSqlQuery& q, Dijalekt::Motor m, std::initializer_list<QVariant> vrednosti) {
    int i = 0;
    for (const QVariant& v : vrednosti) q.bindValue(i++, Dijalekt::zaVezivanje(m, v));
    return q.exec();
}

}  // namespace

QSqlQuery& izvrsiPripremljen(const QSqlDatabase& db, const QString& sql,
                             std::initializer_list<QVariant> vrednosti) {
    Pripremljen& p = kes()[db.connectionName()][sql];
    const auto m = Dijalekt::motor(db);
    // A connection closed and opened again has a new driver: the old statement is gone with it.
    const bool svez = !p.upit || p.drajver.isNull() || p.drajver != db.driver();
    QSqlQuery& q = svez ? pripremi(p, db, sql) : *p.upit;
    if (pokreni(q, m, vrednosti)) return q;
    if (svez) throw greska(q.lastError());
    // The kept statement may have been finalised by a reopen on the same driver: once more,
    // freshly prepared; the first error is the one reported when that fails too.
    const Greska prva = greska(q.lastError());
    QSqlQuery& nov = pripremi(p, db, sql);
    if (!pokreni(nov, m, vrednosti)) throw prva;
    return nov;
}

RecordSet procitaj(QSqlQuery& q, const QString& sql) {
    RecordSet rs = Sql::uSkup(q, sql);
    q.finish();
    return rs;
}

}  // namespace zorel::stock::pozicije
