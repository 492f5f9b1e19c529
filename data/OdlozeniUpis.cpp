/*
 * Holds at most one postponed write per connection, keyed by its driver, until upisi runs it, a
 * rollback drops it or zaboravi removes it by connection name.
 */
#include "data/OdlozeniUpis.h"

#include "data/Greska.h"
#include "data/Transakcija.h"

#include <QHash>
#include <QSqlDriver>
#include <utility>

namespace zorel::OdlozeniUpis {
namespace {

struct Zadrzano {
    QSqlDatabase db;
    std::function<void()> upis, odbaci;
};
// By the connection's driver: a statement knows its driver, not always its connection.
QHash<const QSqlDriver*, Zadrzano>& zadrzano() {
    static QHash<const QSqlDriver*, Zadrzano> z;
    return z;
}

}  // namespace

void zadrzi(const QSqlDatabase& db, std::function<void()> upis, std::function<void()> odbaci) {
    if (!Transakcija::uToku(db))
        throw Greska(QStringLiteral("Transakcija"), QStringLiteral("Transakcija nije u toku."));
    const QSqlDriver* veza = db.driver();
    const bool novo = !zadrzano().contains(veza);
    zadrzano().insert(veza, {db, std::move(upis), std::move(odbaci)});
    // A later write replaces the held one and is covered by the rollback callback already set,
    // which looks the entry up afresh.
    if (!novo) return;
    Transakcija::posleOdbacivanja(db, [veza] {
        auto it = zadrzano().find(veza);
        // upisi may have run the write before the rollback, and then nothing is left to drop.
        if (it == zadrzano().end()) return;
        const std::function<void()> odbaci = std::move(it->odbaci);
        zadrzano().erase(it);
        if (odbaci) odbaci();
    });
}

void upisi(const QSqlDriver* veza) {
    auto& z = zadrzano();
    if (z.isEmpty()) return;
    auto it = z.find(veza);
    if (it == z.end()) return;
    const Zadrzano d = std::move(*it);
    // Taken out before it runs: if the statements of upis lead back here, they find no entry and
    // the write doesn't start again.
    z.erase(it);
    try {
        d.upis();
    } catch (...) {
        // A held write that fails rolls back the transaction it belongs to, and the caller still
        // gets the error.
        Transakcija::Odbaci(d.db);
        throw;
    }
}

bool drzi(const QSqlDatabase& db) { return zadrzano().contains(db.driver()); }

void zaboravi(const QString& konekcija) {
    for (auto it = zadrzano().begin(); it != zadrzano().end();)
        if (it->db.connectionName() == konekcija) {
            const std::function<void()> odbaci = std::move(it->odbaci);
            it = zadrzano().erase(it);
            if (odbaci) odbaci();
        } else {
            ++it;
        }
}

}  // namespace zorel::OdlozeniUpis
