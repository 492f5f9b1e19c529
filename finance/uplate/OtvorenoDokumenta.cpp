/*
 * Reads how much of one document is still open and refuses an amount that would close more than
 * that. Proveri works out the open side from the two sums that Zakljucaj returns and raises Greska
 * before its caller writes anything. Zakljucaj finds the document's table through the registered
 * link targets, locks the row on PostgreSQL and then sums its open item. The lock lasts only as
 * long as the caller's transaction, so the check and the write that follows it belong in the same
 * one. The text of the summing query is kept per thread and rebuilt when the catalogue generation
 * changes.
 */
#include "finance/uplate/OtvorenoDokumenta.h"

#include "data/Dijalekt.h"
#include "data/GeneracijaKataloga.h"
#include "data/Greska.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/kartice/OtvoreneStavke.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "ui/forma/modRs.h"

#include <QHash>

namespace zorel::OtvorenoDokumenta {
namespace {

// Compares key columns without regard to case; null when no registered target has this one, which
// Zakljucaj turns into "not bounded".
const CiljeviUplata::Cilj* cilj(const QString& kljuc) {
    for (const QString& o : CiljeviUplata::registrovani())
        if (const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(o);
            c && c->kljuc.compare(kljuc, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

QString iznosOtvorenoDokumenta(double x) { return modRs::Formatiraj(x, s("##,##0.00")); }

}  // namespace

std::optional<Stanje> Zakljucaj(const QSqlDatabase& db, const QString& kljuc, int id) {
    const CiljeviUplata::Cilj* c = cilj(kljuc);
    if (!c || id <= 0 || Sql::kolone(db, c->tabela).isEmpty()) return std::nullopt;
    const QString k = Dijalekt::navedi(c->kljuc);
    // The lock comes before the sums are read: taken afterwards, two workstations could both read
    // the same open amount and both close it.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        Sql::upit(db,
                  s("SELECT ") + k + s(" FROM ") + Dijalekt::navedi(c->tabela) + s(" WHERE ") + k +
                      s(" = :id FOR UPDATE"),
                  {{s("id"), id}});
    // Both sides' lists of the document's kind (a kind is on one of them, a special closing on
    // the side it names), built once for the connection while its catalogue stays.
    struct Upit {
        quint64 generacija;
        QString sql;
    };
    thread_local QHash<QString, Upit> upiti;
    // The text depends on the connection, the engine and the kind, so all three make up the key;
    // the id stays a bound value and one text serves every document of a kind.
    const QString kljucUpita = db.connectionName() + QLatin1Char('\x1f') +
                               QString::number(int(Dijalekt::motor(db))) + c->kljuc.toLower();
    auto it = upiti.find(kljucUpita);
    if (it == upiti.end() || it->generacija != Sql::generacijaKataloga()) {
        QStringList grane;
        for (const bool kupac : {true, false})
            grane << OtvoreneStavke::sql(
                db, {.kupac = kupac, .uslov = s("Id = :id"), .popusti = false, .kljuc = c->kljuc});
        it = upiti.insert(
            kljucUpita,
            {Sql::generacijaKataloga(),
             s("SELECT COUNT(*), SUM(i.Duguje), SUM(i.Potrazuje), MAX(CASE WHEN i.Val_Id IS NULL "
               "THEN 0 ELSE 1 END) FROM (") +
                 grane.join(s(" UNION ALL ")) + s(") i WHERE i.") + k + s(" = :id")});
    }
    // A keyed read over a wide union: planned once on PostgreSQL.
    const RecordSet rs = Sql::upitOpstimPlanom(db, it->sql, {{s("id"), id}});
    // An aggregate without GROUP BY gives a row even when nothing matched, so the count tells
    // whether the item exists; column 3 is 1 as soon as one line carries a currency.
    if (rs.Eof() || rs.value(0).toInt() == 0 || rs.value(3).toInt() != 0) return std::nullopt;
    return Stanje{rs.value(1).toDouble(), rs.value(2).toDouble()};
}

void Proveri(const QSqlDatabase& db, const Dokument& d, double duguje, double potrazuje,
             const QString& izvor) {
    if (d.kljuc.isEmpty() || (duguje <= 0 && potrazuje <= 0)) return;
    const std::optional<Stanje> st = Zakljucaj(db, d.kljuc, d.id);
    if (!st) return;
    // The side a closing raises may reach the other one, no further.
    const double otvoreno = duguje > 0 ? st->potrazuje - st->duguje : st->duguje - st->potrazuje;
    const double zatvara = duguje > 0 ? duguje : potrazuje;
    // With 100.00 open, closing 100.00 passes because it is below 100.005, while 100.01 raises;
    // the half cent absorbs the rounding of sums held as double.
    if (zatvara < otvoreno + 0.005) return;
    throw Greska(izvor, s("Iznos ") + iznosOtvorenoDokumenta(zatvara) +
                            s(" je ve}i od otvorenog iznosa dokumenta (otvoreno: ") +
                            iznosOtvorenoDokumenta(std::max(otvoreno, 0.0)) + s(")."));
}

}  // namespace zorel::OtvorenoDokumenta
