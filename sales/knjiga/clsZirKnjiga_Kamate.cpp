// The invoices open at their due date, for interest calculations.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/knjiga/Kolone.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

using knjiga::ImaKolonu;

}  // namespace

// The balance is taken as it stood on each invoice's own due date, not today. With 1000 due on the
// 10th, 400 paid on the 5th and 600 on the 20th, the invoice is listed with a Saldo of 600
// although it has since been settled. With a NULL due date no date comparison holds, so nothing is
// taken off and the whole value counts as open.
void clsZirKnjiga::NapuniListuZaObracunKamata(int lngZokId, int lngPlId, int lngFlId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // A payment link is dated by its statement or its cash document, a posted set-off line
        // by its set-off.
        QString placeno =
            s("(SELECT COALESCE(SUM(u.Upl_Potrazuje), 0) FROM Uplate u "
              "LEFT JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id LEFT JOIN Zag_Izv zi ON zi.Ziz_Id = "
              "si.Ziz_Id LEFT JOIN Stv_Blag sb ON sb.Sblg_Id = u.Sblg_Id LEFT JOIN Zag_Blag zb "
              "ON zb.Zblg_Id = sb.Zblg_Id WHERE u.Zir_Id = r.Zir_Id AND COALESCE(zi.Ziz_Datum, "
              "zb.Zblg_Datum) <= r.Zir_Valuta)");
        // Set-offs are a second sum added to the payment links, which is why the finished
        // expression is put in parentheses before its alias. Only posted ones count, and one dated
        // on the due date itself still does.
        if (ImaKolonu(db, "Stv_Komp", "Zir_Id"))
            placeno +=
                s(" + (SELECT COALESCE(SUM(sk.Skp_Iznos), 0) FROM Stv_Komp sk JOIN "
                  "Zag_Komp k ON k.Zkp_Id = sk.Zkp_Id WHERE sk.Zir_Id = r.Zir_Id AND "
                  "k.Zkp_Proknjizeno <> 0 AND k.Zkp_Datum <= r.Zir_Valuta)");
        // The book letters belong to a later folder: without them nothing is taken off.
        const QString pisma =
            ImaKolonu(db, "Pisma_Ir", "Pir_Iznos") && ImaKolonu(db, "Pisma", "Pis_Datum")
                ? s("(SELECT COALESCE(SUM(pi.Pir_Iznos), 0) FROM Pisma_Ir pi JOIN Pisma pp ON "
                    "pp.Pis_Id = pi.Pis_Id WHERE pi.Zir_Id = r.Zir_Id AND pi.Pir_Iznos < 0 AND "
                    "pp.Pis_Datum <= r.Zir_Valuta)")
                : s("0");
        QString uslov;
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
        // With lngZokId 7, an invoice used by calculation 7 stays in the list while one used by
        // calculation 8 drops out. The placeholder and its value are added in the same branch so
        // that the query text and its bindings always match.
        if (ImaKolonu(db, "Zaglavlja_Obracuna_Kamata", "Zir_Id")) {
            uslov +=
                s(" AND NOT EXISTS (SELECT 1 FROM Zaglavlja_Obracuna_Kamata k WHERE "
                  "k.Zir_Id = r.Zir_Id AND k.Zok_Id <> :ZokId)");
            v.push_back({s("ZokId"), lngZokId});
        }
        knjiga::DodajKupca(uslov, v, lngPlId, lngFlId);
        // The balance test sits in the outer SELECT because Pisma and Zir_Placeno get their names
        // in the inner one. The limit of 0.005 drops remainders of floating-point arithmetic:
        // 0.004 counts as settled, 0.01 as open.
        rsLista = Sql::upit(
            db,
            s("SELECT x.*, x.Zir_Vrednost + x.Pisma - x.Zir_Placeno AS Saldo FROM (SELECT "
              "r.Zir_Id, r.Pl_Id, r.Fl_Id, r.Zir_Red_Br, r.Zir_Br_Dok, r.Zir_Datum, "
              "COALESCE(r.Zir_Vrednost, 0) AS Zir_Vrednost, r.Zir_Valuta, CASE WHEN "
              "COALESCE(r.Pl_Id, 0) = 0 THEN fl.Fl_Prezime || ' ' || fl.Fl_Ime ELSE pl.Pl_Naziv "
              "END AS Naziv, ") +
                pisma + s(" AS Pisma, (") + placeno +
                s(") AS Zir_Placeno FROM Zi_Rac r LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id "
                  "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = r.Fl_Id WHERE r.Kom_Id = :KomId") +
                uslov +
                s(") x WHERE x.Zir_Vrednost + x.Pisma - x.Zir_Placeno > 0.005 ORDER BY "
                  "x.Zir_Datum, x.Zir_Id"),
            v);
    } catch (const std::exception& e) {
        // rsLista is assigned only once the query has returned, so after this message it still
        // holds the previous list.
        modOpsti::PrikaziGresku(s("Knjiga izlaznih ra~una"), s("Gre{ka pri osve`avanju."),
                                QString::fromUtf8(e.what()));
    }
}

}  // namespace zorel
