// The buyer's unpaid invoices, for the invoicing limit asked before a print.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <exception>

namespace zorel {

// Loads into rsLista the active firm's invoices that one buyer still owes on, oldest first, and
// gives back 0 on success or -1 on failure; the second argument is ignored. A buyer id of 0 picks
// the invoices that name no Pl_Id. With a total of 100.00, payments of 99.99 keep the invoice
// listed, while 99.996 drops it.
int clsZirKnjiga::DajNeplaceneRacune(int& lngPlId, const QString&) {
    try {
        // Paid within half a para counts as paid.
        rsLista = Sql::upit(
            modBaza::cnBaza(),
            QStringLiteral(
                "SELECT r.Zir_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, "
                "COALESCE(r.Zir_Vrednost, 0) AS Zir_Vrednost, COALESCE(SUM(u.Upl_Potrazuje), 0) "
                "AS Placeno FROM Zi_Rac r LEFT JOIN Uplate u ON u.Zir_Id = r.Zir_Id "
                "WHERE r.Kom_Id = :KomId AND COALESCE(r.Pl_Id, 0) = :PlId "
                "GROUP BY r.Zir_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, r.Zir_Vrednost "
                "HAVING COALESCE(r.Zir_Vrednost, 0) > COALESCE(SUM(u.Upl_Potrazuje), 0) + 0.005 "
                "ORDER BY r.Zir_Datum, r.Zir_Id"),
            {{QStringLiteral("KomId"), sesija().lngKomId}, {QStringLiteral("PlId"), lngPlId}});
        return 0;
    } catch (const std::exception& e) {
        // A fresh set replaces whatever an earlier load left, so old rows are not taken for this
        // buyer's.
        rsLista = RecordSet();
        modOpsti::PrikaziGresku(QStringLiteral("Knjiga izlaznih ra~una"),
                                QStringLiteral("Gre{ka pri osve`avanju."),
                                QString::fromUtf8(e.what()));
        return -1;
    }
}

}  // namespace zorel
