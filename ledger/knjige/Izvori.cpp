// The trade-book sources over this folder's and the stock folder's tables: the manual rows
// (1), the summary transfers received (3), the transfers in no summary transfer received (4) and
// sent (5), the internal receipts (6), the posted stock value corrections (7), the price
// levellings (8), the internal dispatches (14), the write-offs (17), the shortages (18) and the
// surpluses (19).
#include "ledger/knjige/IzvoriTK.h"

namespace zorel::ledger::knjige {

// Registers, under each source number, a function that takes Opcije and returns one SELECT. Every
// SELECT yields the same nine columns in the same order, Tk_Id to Datum_Sort, for the store :ZlgId
// and for dates from :GodOd up to but not including :GodDo; a new source has to keep to that. Only
// source 1 returns a real Tk_Id and reads the payment columns; the others give 0 and NULL there.
void registrujIzvore() {
    IzvoriTK::registruj(1, [](const IzvoriTK::Opcije&) -> QString {
        // Manual rows are taken as they stand, one result row per TK row, without a join or a sum.
        // The amounts have no COALESCE here, so a NULL debit or credit stays NULL in the result.
        return QStringLiteral(
            "SELECT t.Tk_Id, t.Tk_Id AS Id, t.Tk_Datum AS Datum, t.Tk_Opis AS Opis, "
            "t.Tk_Zaduzenje AS Zaduzenje, t.Tk_Razduzenje AS Razduzenje, t.Tk_Datum_Uplate AS "
            "Datum_Uplate, t.Tk_Iznos_Uplate AS Iznos_Uplate, t.Tk_Datum AS Datum_Sort FROM TK t "
            "WHERE t.Zlg_Id = :ZlgId AND t.Tk_Datum >= :GodOd AND t.Tk_Datum < :GodDo");
    });
    // An opening stock charges the store with its selling value.
    IzvoriTK::registruj(2, [](const IzvoriTK::Opcije&) -> QString {
        // One row per opening stock, the sum of quantity times selling price over its lines.
        // COALESCE makes a missing factor 0, so lines of 10 x 120 and NULL x 50 give 1200 rather
        // than losing the second line to NULL by accident. The inner join means that a header
        // without lines gives no row.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zps_Id AS Id, z.Zps_Datum AS Datum, 'Pocetno stanje br. ' "
                   "|| ") +
               IzvoriTK::tekst(QStringLiteral("z.Zps_Red_Br")) +
               QStringLiteral(
                   " AS Opis, SUM(COALESCE(s.Sps_Kolicina, 0) * COALESCE(s.Sps_Prod_Cen, 0)) AS "
                   "Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                   "z.Zps_Datum AS Datum_Sort FROM Zag_Ps z JOIN Stv_Ps s ON s.Zps_Id = z.Zps_Id "
                   "WHERE z.Zlg_Id = :ZlgId AND z.Zps_Datum >= :GodOd AND z.Zps_Datum < :GodDo "
                   "GROUP BY z.Zps_Id, z.Zps_Datum, z.Zps_Red_Br");
    });
    // A summary transfer charges its destination with the selling value of all its transfers.
    IzvoriTK::registruj(3, [](const IzvoriTK::Opcije& o) -> QString {
        // Lines of all transfers under one Zp_Id fall into a single row: 5 x 100 in one transfer
        // and 2 x 300 in another give 1100. The sending store is joined with LEFT JOIN so that a
        // missing store does not drop the amount, and its name goes through MAX because it is not
        // in the GROUP BY. This is the one source that reads Opcije: kratakDatum needs the engine
        // to write the date.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, p.Zp_Id AS Id, p.Zp_Datum AS Datum, 'Zbirna prenosnica br. "
                   "' || ") +
               IzvoriTK::tekst(QStringLiteral("p.Zp_Br_Dok")) + QStringLiteral(" || '; (' || ") +
               IzvoriTK::tekst(QStringLiteral("MAX(l.Zlg_Naziv)")) +
               QStringLiteral(" || '): ' || ") +
               IzvoriTK::kratakDatum(o.motor, QStringLiteral("p.Zp_Datum")) +
               QStringLiteral(
                   " AS Opis, SUM(COALESCE(s.Spren_Kolicina, 0) * COALESCE(s.Spren_Prod_Cena, 0)) "
                   "AS Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                   "p.Zp_Datum AS Datum_Sort FROM Zbirna_Prenosnica p JOIN Zag_Pren z ON z.Zp_Id "
                   "= p.Zp_Id JOIN Stv_Pren s ON s.Zpren_Id = z.Zpren_Id LEFT JOIN Zag_Lag l ON "
                   "l.Zlg_Id = p.Zlg_Id_Izvor WHERE p.Zlg_Id_Ponor = :ZlgId AND p.Zp_Datum >= "
                   ":GodOd AND p.Zp_Datum < :GodDo GROUP BY p.Zp_Id, p.Zp_Datum, p.Zp_Br_Dok");
    });
    // A transfer charges its destination at the selling prices there and takes its selling
    // value off the store that sends it.
    IzvoriTK::registruj(4, [](const IzvoriTK::Opcije&) -> QString {
        // The test on Zp_Id keeps out transfers that belong to a summary transfer, with NULL and 0
        // both meaning none. Source 3 already charges those to the destination, so without the
        // test their value would be counted twice.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zpren_Id AS Id, z.Zpren_Datum AS Datum, 'Kalkulacija br. "
                   "' || ") +
               IzvoriTK::tekst(QStringLiteral("z.Zpren_Rbr_Kalk")) +
               QStringLiteral(" || ' (Prenosnica br. ' || ") +
               IzvoriTK::tekst(QStringLiteral("z.Zpren_Br_Dok")) +
               QStringLiteral(
                   " || ')' AS Opis, SUM(COALESCE(s.Spren_Kolicina, 0) * "
                   "COALESCE(s.Spren_Prod_Cena, 0)) AS Zaduzenje, 0 AS Razduzenje, NULL AS "
                   "Datum_Uplate, NULL AS Iznos_Uplate, z.Zpren_Datum AS Datum_Sort FROM Zag_Pren "
                   "z JOIN Stv_Pren s ON s.Zpren_Id = z.Zpren_Id WHERE z.Zlg_Id_Ponor = :ZlgId "
                   "AND COALESCE(z.Zp_Id, 0) = 0 AND z.Zpren_Datum >= :GodOd AND z.Zpren_Datum < "
                   ":GodDo GROUP BY z.Zpren_Id, z.Zpren_Datum, z.Zpren_Rbr_Kalk, z.Zpren_Br_Dok");
    });
    IzvoriTK::registruj(5, [](const IzvoriTK::Opcije&) -> QString {
        // The value leaves the store as a negative charge, not as a credit: 4 x 250 gives
        // Zaduzenje -1000 and Razduzenje 0. The price is Spren_Prod_Cena_VP, where source 4 uses
        // Spren_Prod_Cena, so the two ends of one transfer can differ in value.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zpren_Id AS Id, z.Zpren_Datum AS Datum, 'Prenosnica br. "
                   "' || ") +
               IzvoriTK::tekst(QStringLiteral("z.Zpren_Br_Dok")) +
               QStringLiteral(
                   " AS Opis, -SUM(COALESCE(s.Spren_Kolicina, 0) * "
                   "COALESCE(s.Spren_Prod_Cena_VP, 0)) AS Zaduzenje, 0 AS Razduzenje, NULL AS "
                   "Datum_Uplate, NULL AS Iznos_Uplate, z.Zpren_Datum AS Datum_Sort FROM Zag_Pren "
                   "z JOIN Stv_Pren s ON s.Zpren_Id = z.Zpren_Id WHERE z.Zlg_Id_Izvor = :ZlgId "
                   "AND COALESCE(z.Zp_Id, 0) = 0 AND z.Zpren_Datum >= :GodOd AND z.Zpren_Datum < "
                   ":GodDo GROUP BY z.Zpren_Id, z.Zpren_Datum, z.Zpren_Br_Dok");
    });
    IzvoriTK::registruj(7, [](const IzvoriTK::Opcije&) -> QString {
        // Apart from the manual rows, this is the only source that fills Razduzenje. A correction
        // with Zispr_Proknjizeno 0 or NULL is left out. Lines with no selling value on either side
        // are dropped before grouping, so a correction made up only of such lines gives no row
        // instead of one with two zeros.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zispr_Id AS Id, z.Zispr_Datum AS Datum, 'Ispravka br. ' "
                   "|| ") +
               IzvoriTK::tekst(QStringLiteral("z.Zispr_Br_Dok")) +
               QStringLiteral(
                   " AS Opis, SUM(COALESCE(s.Sispr_Prod_Vred_Ul, 0)) AS Zaduzenje, "
                   "SUM(COALESCE(s.Sispr_Prod_Vred_Izl, 0)) AS Razduzenje, NULL AS Datum_Uplate, "
                   "NULL AS Iznos_Uplate, z.Zispr_Datum AS Datum_Sort FROM Zag_Ispravka z JOIN "
                   "Stv_Ispravka s ON s.Zispr_Id = z.Zispr_Id WHERE z.Zlg_Id = :ZlgId AND "
                   "z.Zispr_Datum >= :GodOd AND z.Zispr_Datum < :GodDo AND z.Zispr_Proknjizeno "
                   "<> 0 AND (COALESCE(s.Sispr_Prod_Vred_Ul, 0) <> 0 OR "
                   "COALESCE(s.Sispr_Prod_Vred_Izl, 0) <> 0) GROUP BY z.Zispr_Id, z.Zispr_Datum, "
                   "z.Zispr_Br_Dok");
    });
    // Levellings made for a source document (Zniv_Ident set) only when every levelling is shown.
    IzvoriTK::registruj(8, [](const IzvoriTK::Opcije&) -> QString {
        // The charge is quantity times the change in price: 10 pieces from 100 to 110 give 100,
        // and from 100 to 90 give -100. A NULL old price counts as 0, so the whole new value is
        // then charged. Zniv_Ident NULL and 0 both mean no source document. :SveNivelacije occurs
        // only in this source and has to be bound whenever it is used.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zniv_Id AS Id, z.Zniv_Datum AS Datum, 'Nivelacija br. ' "
                   "|| ") +
               IzvoriTK::tekst(QStringLiteral("z.Zniv_Br_Dok")) +
               QStringLiteral(
                   " AS Opis, SUM(COALESCE(s.Sniv_Kolicina, 0) * (COALESCE(s.Sniv_Nova_Cena, 0) - "
                   "COALESCE(s.Sniv_Stara_Cena, 0))) AS Zaduzenje, 0 AS Razduzenje, NULL AS "
                   "Datum_Uplate, NULL AS Iznos_Uplate, z.Zniv_Datum AS Datum_Sort FROM Zag_Niv z "
                   "JOIN Stv_Niv s ON s.Zniv_Id = z.Zniv_Id WHERE z.Zlg_Id = :ZlgId AND "
                   "z.Zniv_Datum >= :GodOd AND z.Zniv_Datum < :GodDo AND (:SveNivelacije <> 0 OR "
                   "COALESCE(z.Zniv_Ident, 0) = 0) GROUP BY z.Zniv_Id, z.Zniv_Datum, "
                   "z.Zniv_Br_Dok");
    });
    // An internal receipt charges the store with the selling value of its lines.
    IzvoriTK::registruj(6, [](const IzvoriTK::Opcije&) -> QString {
        // The price is the one stored on each receipt line, so a later levelling does not change
        // this row; source 8 brings that difference in separately.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zip_Id AS Id, z.Zip_Datum AS Datum, 'Interna "
                   "prijemnica br. ' || ") +
               IzvoriTK::tekst(QStringLiteral("z.Zip_Br_Dok")) +
               QStringLiteral(
                   " AS Opis, SUM(COALESCE(s.Sip_Kolicina, 0) * COALESCE(s.Sip_Prod_Cena, 0)) "
                   "AS Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                   "z.Zip_Datum AS Datum_Sort FROM Zint_Pri z JOIN Sint_Pri s ON s.Zip_Id = "
                   "z.Zip_Id WHERE z.Zlg_Id = :ZlgId AND z.Zip_Datum >= :GodOd AND z.Zip_Datum < "
                   ":GodDo GROUP BY z.Zip_Id, z.Zip_Datum, z.Zip_Br_Dok");
    });
    // An internal dispatch takes the selling value of its lines off the store, on its booking
    // date.
    IzvoriTK::registruj(14, [](const IzvoriTK::Opcije&) -> QString {
        // Zio_Datum_Knjizenja serves as the shown date, the sort date and the period filter alike.
        // A dispatch whose booking date is NULL fails both comparisons and does not appear.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zio_Id AS Id, z.Zio_Datum_Knjizenja AS Datum, 'Interna "
                   "otpremnica br. ' || ") +
               IzvoriTK::tekst(QStringLiteral("z.Zio_Br_Dok")) +
               QStringLiteral(
                   " AS Opis, -SUM(COALESCE(s.Sio_Kolicina, 0) * COALESCE(s.Sio_Prod_Cena, 0)) "
                   "AS Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                   "z.Zio_Datum_Knjizenja AS Datum_Sort FROM Zint_Otp z JOIN Sint_Otp s ON "
                   "s.Zio_Id = z.Zio_Id WHERE z.Zlg_Id = :ZlgId AND z.Zio_Datum_Knjizenja >= "
                   ":GodOd AND z.Zio_Datum_Knjizenja < :GodDo GROUP BY z.Zio_Id, "
                   "z.Zio_Datum_Knjizenja, z.Zio_Br_Dok");
    });
    // A write-off takes its selling value off the store.
    IzvoriTK::registruj(17, [](const IzvoriTK::Opcije&) -> QString {
        // As with the transfers sent, the value is a negative charge with a zero credit: 3 x 80
        // written off gives Zaduzenje -240.
        return QStringLiteral(
                   "SELECT 0 AS Tk_Id, z.Zrh_Id AS Id, z.Zrh_Datum AS Datum, 'Rashod br. ' || ") +
               IzvoriTK::tekst(QStringLiteral("z.Zrh_Br_Dok")) +
               QStringLiteral(
                   " AS Opis, -SUM(COALESCE(s.Srh_Kolicina, 0) * COALESCE(s.Srh_Prod_Cena, 0)) "
                   "AS Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                   "z.Zrh_Datum AS Datum_Sort FROM Zag_Rash z JOIN Stv_Rash s ON s.Zrh_Id = "
                   "z.Zrh_Id WHERE z.Zlg_Id = :ZlgId AND z.Zrh_Datum >= :GodOd AND z.Zrh_Datum < "
                   ":GodDo GROUP BY z.Zrh_Id, z.Zrh_Datum, z.Zrh_Br_Dok");
    });
    // A shortage takes off, a surplus charges, the selling value of its goods and products.
    const auto popis = [](const char* zag, const char* stv, const char* z, const char* s,
                          const char* opis, const char* znak) -> IzvoriTK::Upit {
        // Wraps the const char* arguments so that they can be joined to QString. The parameter z
        // is a column prefix, while the "z." in the literals is the SQL alias of the header table:
        // "Zma" gives Zma_Id, z.Zma_Datum and z.Zma_Br_Dok.
        const auto l = [](const char* t) { return QLatin1String(t); };
        const QString zId = l(z) + QStringLiteral("_Id");
        const QString datum = QStringLiteral("z.") + l(z) + QStringLiteral("_Datum");
        const QString brDok = QStringLiteral("z.") + l(z) + QStringLiteral("_Br_Dok");
        // The arguments become part of the SQL text unchanged, so they must be plain identifiers,
        // and opis may hold no single apostrophe. The joins to Roba and Tipovi_Roba limit the sum
        // to lines of type PRO or ROB; a document with only other types gives no row. Both tables
        // must follow the naming by prefix, with _Kolicina and _Prod_Cena on the lines.
        const QString sql =
            QStringLiteral("SELECT 0 AS Tk_Id, z.") + zId + QStringLiteral(" AS Id, ") + datum +
            QStringLiteral(" AS Datum, '") + l(opis) + QStringLiteral("' || ") +
            IzvoriTK::tekst(brDok) + QStringLiteral(" AS Opis, ") + l(znak) +
            QStringLiteral("SUM(COALESCE(s.") + l(s) +
            QStringLiteral("_Kolicina, 0) * COALESCE(s.") + l(s) +
            QStringLiteral(
                "_Prod_Cena, 0)) AS Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS "
                "Iznos_Uplate, ") +
            datum + QStringLiteral(" AS Datum_Sort FROM ") + l(zag) + QStringLiteral(" z JOIN ") +
            l(stv) + QStringLiteral(" s ON s.") + zId + QStringLiteral(" = z.") + zId +
            QStringLiteral(
                " JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
                "WHERE t.Tr_Oznaka IN ('PRO', 'ROB') AND z.Zlg_Id = :ZlgId AND ") +
            datum + QStringLiteral(" >= :GodOd AND ") + datum +
            QStringLiteral(" < :GodDo GROUP BY z.") + zId + QStringLiteral(", ") + datum +
            QStringLiteral(", ") + brDok;
        // The text is built once, at registration, and captured by value, because the local sql is
        // gone by the time the function is called.
        return [sql](const IzvoriTK::Opcije&) { return sql; };
    };
    // The last argument is the sign put before SUM: 2 x 500 short gives Zaduzenje -1000, while the
    // empty sign of the surplus below gives 1000 for the same goods.
    IzvoriTK::registruj(18, popis("Zag_Manjak", "Stv_Manjak", "Zma", "Sma", "Manjak br. ", "-"));
    IzvoriTK::registruj(19, popis("Zag_Visak", "Stv_Visak", "Zvi", "Svi", "Vi{ak br. ", ""));
}

}  // namespace zorel::ledger::knjige
