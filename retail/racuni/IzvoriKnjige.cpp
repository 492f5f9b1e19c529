// The trade book's sources over the retail invoices: the store's share of a posted invoice's
// payment by bank transfer (12), of the advances it closes (13) and of its payments by bank
// statement (22).
#include "ledger/knjige/IzvoriTK.h"
#include "retail/racuni/KupacRacuna.h"

namespace zorel {

namespace KupacRacuna {

const char* const kSpojevi =
    " LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = h.Pl_Id LEFT JOIN Mesta mp ON mp.Mes_Id = "
    "pl.Mes_Id LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = h.Fl_Id LEFT JOIN Mesta mf ON mf.Mes_Id = "
    "fl.Mes_Id";

QString opis() {
    const auto t = [](const char* izraz) { return IzvoriTK::tekst(QLatin1String(izraz)); };
    return QStringLiteral(
               "CASE WHEN COALESCE(h.Fl_Id, 0) = 0 THEN CASE WHEN pl.Pl_Id IS NOT NULL "
               "THEN ") +
           t("pl.Pl_Naziv") + QStringLiteral(" || ', ' || ") + t("pl.Pl_Adresa") +
           QStringLiteral(" || ', ' || ") + t("mp.MES_NAZIV") +
           QStringLiteral(" ELSE ' Virman ' END ELSE ") + t("fl.FL_PREZIME") +
           QStringLiteral(" || ' ' || ") + t("fl.FL_IME") + QStringLiteral(" || ', ' || ") +
           t("fl.Fl_Adresa") + QStringLiteral(" || ', ' || ") + t("mf.MES_NAZIV") +
           QStringLiteral(" END");
}

}  // namespace KupacRacuna

namespace retail::racuni {
namespace {

// The invoices of the firm and the book's year with lines of the store: their sum `izraz` over
// those lines as st.S.
QString racuniLagera(const char* izraz) {
    return QStringLiteral(" JOIN (SELECT Zim_Id, SUM(") + QLatin1String(izraz) +
           QStringLiteral(
               ") AS S FROM Sim_Rac WHERE Zlg_Id = :ZlgId GROUP BY Zim_Id) st ON st.Zim_Id = "
               "h.Zim_Id");
}
const char* const kGodinaRacuna =
    " h.Kom_Id = :KomId AND h.Zim_Datum >= :GodOd AND h.Zim_Datum < :GodDo";

}  // namespace

void registrujIzvoreTK() {
    // A posted invoice's payment by bank transfer discharges the store by its lines' share.
    IzvoriTK::registruj(12, [](const IzvoriTK::Opcije&) -> QString {
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, zp.Zrp_Id AS Id, h.Zim_Datum AS Datum, 'Ra~un br.' || ") +
               IzvoriTK::tekst(QStringLiteral("h.Zim_Br_Dok")) + QStringLiteral(" || '; ' || ") +
               KupacRacuna::opis() +
               QStringLiteral(
                   " AS Opis, 0 AS Zaduzenje, st.S * zp.Zrp_Iznos / NULLIF(h.Zim_Vrednost, 0) AS "
                   "Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, h.Zim_Datum AS "
                   "Datum_Sort FROM Zim_Rac h JOIN Zim_Rac_Placanja zp ON zp.Zim_Id = h.Zim_Id") +
               racuniLagera("COALESCE(Sim_Vrednost, 0)") + QLatin1String(KupacRacuna::kSpojevi) +
               QStringLiteral(" WHERE") + QLatin1String(kGodinaRacuna) +
               QStringLiteral(
                   " AND h.Zim_Proknjizeno <> 0 AND zp.Npl_Id = 1 AND COALESCE(zp.Zrp_Iznos, 0) "
                   "<> 0 AND st.S <> 0");
    });
    // An advance a posted invoice closes is money paid in for the store's share of it.
    IzvoriTK::registruj(13, [](const IzvoriTK::Opcije&) -> QString {
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, a.Zima_Id AS Id, h.Zim_Datum AS Datum, 'Avasni ra~un "
                   "br.' || ") +
               IzvoriTK::tekst(QStringLiteral("ia.Zia_Br_Dok")) + QStringLiteral(" || '; ' || ") +
               KupacRacuna::opis() +
               QStringLiteral(
                   " AS Opis, 0 AS Zaduzenje, 0 AS Razduzenje, ia.Zia_Datum AS Datum_Uplate, "
                   "st.S * a.Zima_Iznos / NULLIF(h.Zim_Vrednost, 0) AS Iznos_Uplate, h.Zim_Datum "
                   "AS Datum_Sort FROM Zim_Rac h JOIN Zim_Avansi a ON a.Zim_Id = h.Zim_Id JOIN "
                   "Zia_Rac ia ON ia.Zia_Id = a.Zia_Id") +
               racuniLagera("COALESCE(Sim_Vrednost, 0)") + QLatin1String(KupacRacuna::kSpojevi) +
               QStringLiteral(" WHERE") + QLatin1String(kGodinaRacuna) +
               QStringLiteral(" AND h.Zim_Proknjizeno <> 0 AND st.S <> 0");
    });
    // A payment by bank statement of an invoice with lines of the store, in their share; the
    // year is the invoice's.
    IzvoriTK::registruj(22, [](const IzvoriTK::Opcije&) -> QString {
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, u.Upl_Id AS Id, zi.Ziz_Datum AS Datum, 'Uplata po "
                   "ra~unu, izvod br. ' || ") +
               IzvoriTK::tekst(QStringLiteral("zi.Ziz_Br_Dok")) + QStringLiteral(" || ' ' || ") +
               IzvoriTK::tekst(QStringLiteral("si.Siz_Napomena")) +
               QStringLiteral(
                   " AS Opis, 0 AS Zaduzenje, 0 AS Razduzenje, zi.Ziz_Datum AS Datum_Uplate, "
                   "u.Upl_Potrazuje * st.S / NULLIF(h.Zim_Vrednost, 0) AS Iznos_Uplate, "
                   "zi.Ziz_Datum AS Datum_Sort FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = "
                   "u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id JOIN Zim_Rac h ON h.Zim_Id "
                   "= u.Zim_Id") +
               racuniLagera("COALESCE(Sim_Kolicina, 0) * COALESCE(Sim_Prod_Cen, 0)") +
               QStringLiteral(" WHERE") + QLatin1String(kGodinaRacuna);
    });
}

}  // namespace retail::racuni
}  // namespace zorel
