/*
 * Builds the query for the discount run and the values bound to it; a parameter renamed in one
 * function must be renamed in the other. The query first sums the payments per invoice, and the
 * inner join on those sums drops invoices without a payment. Invoice totals repeat on each revenue
 * line: an invoice with two lines and 500 paid gives two rows with Ukupno_Placeno 500, so that
 * column must not be added up over rows. Iznos_Kasse is null when the invoice has no period.
 */
#include "sales/pisma/KandidatiKasse.h"

#include "data/Tekst.h"
#include "sales/izlazne/IznosiKasse.h"

namespace zorel::sales::pisma {
namespace {

// The sums per invoice and rate are joined by key, so that each engine can hash them.
const char* const kKandidatiKasse =
    "WITH placanja AS (SELECT u.Zir_Id, MAX(COALESCE(zi.Ziz_Datum, zb.Zblg_Datum)) AS "
    "Datum_Zadnje_Uplate, SUM(COALESCE(u.Upl_Potrazuje, 0)) AS Ukupno_Placeno, SUM(CASE WHEN "
    "COALESCE(zi.Ziz_Datum, zb.Zblg_Datum) <= r.Zir_Valuta THEN COALESCE(u.Upl_Potrazuje, 0) "
    "ELSE 0 END) AS Placeno_U_Valuti FROM Uplate u JOIN Zi_Rac r ON r.Zir_Id = u.Zir_Id LEFT "
    "JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id LEFT JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id "
    "LEFT JOIN Stv_Blag sb ON sb.Sblg_Id = u.Sblg_Id LEFT JOIN Zag_Blag zb ON zb.Zblg_Id = "
    "sb.Zblg_Id WHERE r.Kom_Id = :KomId AND (u.Siz_Id IS NOT NULL OR u.Sblg_Id IS NOT NULL) "
    "GROUP BY u.Zir_Id), periodi_kasse AS (SELECT x.Zir_Id, MAX(x.Iznos) AS Iznos_Kasse FROM "
    "(%1) x GROUP BY x.Zir_Id), prihodi_stopa AS (SELECT Zir_Id, COALESCE(Por_Id, 0) AS "
    "Por_Id, SUM(COALESCE(Ip_Iznos, 0)) AS Iznos FROM Ir_Prihodi WHERE Zir_Id IN (SELECT Zir_Id "
    "FROM placanja) GROUP BY Zir_Id, COALESCE(Por_Id, 0)), prihodi_racuna AS (SELECT Zir_Id, "
    "SUM(Iznos) AS Iznos FROM prihodi_stopa GROUP BY Zir_Id) SELECT r.Zir_Id, r.Pl_Id, "
    "r.Zir_Datum, r.Zir_Valuta, r.Zir_Vrednost, r.Zir_Porez, u.Datum_Zadnje_Uplate, "
    "u.Ukupno_Placeno, u.Placeno_U_Valuti, k.Iznos_Kasse, ip.Ip_Id, ip.Tr_Id, ip.Por_Id, "
    "po.Por_Stopa, ip.Ip_Iznos, ip.Ip_Porez, pr.Iznos AS Prihodi_Racuna, ps.Iznos AS "
    "Prihodi_Stope FROM Zi_Rac r JOIN placanja u ON u.Zir_Id = r.Zir_Id JOIN Ir_Prihodi ip ON "
    "ip.Zir_Id = r.Zir_Id LEFT JOIN Porezi po ON po.Por_Id = ip.Por_Id LEFT JOIN periodi_kasse "
    "k ON k.Zir_Id = r.Zir_Id LEFT JOIN prihodi_racuna pr ON pr.Zir_Id = r.Zir_Id LEFT JOIN "
    "prihodi_stopa ps ON ps.Zir_Id = ip.Zir_Id AND ps.Por_Id = COALESCE(ip.Por_Id, 0) WHERE "
    "r.Kom_Id = :KomR AND r.Pl_Id IS NOT NULL AND (:SviKupci <> 0 OR r.Pl_Id = :PlId) AND "
    "(r.Zir_Proknjizeno <> 0 OR r.Zir_Proknjizeno_Fin <> 0) AND NOT EXISTS (SELECT 1 FROM "
    "Pisma_Ir pi JOIN Pisma p ON p.Pis_Id = pi.Pis_Id JOIN Vrste_Knjiznih_Pisama v ON "
    "v.Vkp_Id = p.Vkp_Id WHERE pi.Zir_Id = r.Zir_Id AND v.Vkp_Oznaka = 'KSK') ORDER BY "
    "r.Pl_Id, r.Zir_Id, ip.Ip_Id";

}  // namespace

// The subquery put in place of %1 is limited to the paid invoices; it can name placanja because
// that WITH part stands before it.
QString UpitKandidataKasse() {
    return QString::fromLatin1(kKandidatiKasse)
        .arg(izlazne::IznosiKasse(s("k.Zir_Id IN (SELECT Zir_Id FROM placanja)")));
}

// KomId and KomR both carry the firm, one for the payments and one for the invoices. SvePoreze and
// PorId do not occur in the text above; they serve the inserted subquery.
Sql::Vezivanja VezivanjaKandidataKasse(int komId, int plId) {
    // Zero or less means all buyers: -1 becomes 0 and sets SviKupci to 1, while 57 gives SviKupci
    // 0 and PlId 57.
    plId = qMax(0, plId);
    return {{s("KomId"), komId},
            {s("KomR"), komId},
            {s("SvePoreze"), 1},
            {s("PorId"), 0},
            {s("SviKupci"), plId == 0 ? 1 : 0},
            {s("PlId"), plId}};
}

}  // namespace zorel::sales::pisma
