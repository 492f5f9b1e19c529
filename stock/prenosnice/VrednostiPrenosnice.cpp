// The booking values of the stock transfers: a transfer note ("PREN") and a summary transfer
// ("ZP", the lines of all its transfers). The purchase value is the sum of quantity x average
// price (Spren_Pros_Cena), the selling value the sum of quantity x selling price at the
// destination (Spren_Prod_Cena), each rounded to the cent and booked to the destination
// location; a transfer note adds "RAZLIKA U CENI", the selling value less the purchase value, so
// a scheme that books the goods at selling value against purchase value and margin balances by
// construction. The value corrections made for the transfers (goods coming back at another
// price than the destination's average) move the goods row, with their counter side.
#include "stock/prenosnice/VrednostiPrenosnice.h"
#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "stock/nivelacije/PromeneZaDokument.h"

#include "data/Tekst.h"

namespace zorel::stock::prenosnice {
namespace {

dokumenti::VrednostiDokumenta vrednostiPrenosa(const QSqlDatabase& db, const QString& sql, int id,
                                               bool razlika) {
    dokumenti::VrednostiDokumenta v;
    RecordSet rs = Sql::upit(db, sql, {{s("Id"), id}});
    if (rs.Eof() || rs.value(0).isNull()) return v;
    const int zlgId = rs.value(0).toInt();
    const double nabavna = ZaokruziNaParno(rs.value(1).toDouble(), 2);
    const double prodajna = ZaokruziNaParno(rs.value(2).toDouble(), 2);
    v.push_back({.element = s("ROBA - NABAVNA VREDNOST"), .vrednost = nabavna, .zlgId = zlgId});
    v.push_back({.element = s("ROBA - PRODAJNA VREDNOST"), .vrednost = prodajna, .zlgId = zlgId});
    if (razlika)
        v.push_back({.element = s("RAZLIKA U CENI"),
                     .vrednost = ZaokruziNaParno(prodajna - nabavna, 2),
                     .zlgId = zlgId});
    return v;
}

}  // namespace

dokumenti::VrednostiDokumenta vrednostiPrenosnice(const QSqlDatabase& db, int id) {
    dokumenti::VrednostiDokumenta v = vrednostiPrenosa(
        db,
        s("SELECT z.Zlg_Id_Ponor, COALESCE(SUM(s.Spren_Kolicina * s.Spren_Pros_Cena), 0), "
          "COALESCE(SUM(s.Spren_Kolicina * s.Spren_Prod_Cena), 0) FROM Zag_Pren z LEFT JOIN "
          "Stv_Pren s ON s.Zpren_Id = z.Zpren_Id WHERE z.Zpren_Id = :Id GROUP BY "
          "z.Zlg_Id_Ponor"),
        id, true);
    if (!v.empty()) PromeneZaDokument::dodajIspravke(v, db, s("PREN"), id);
    return v;
}

dokumenti::VrednostiDokumenta vrednostiZbirnePrenosnice(const QSqlDatabase& db, int id) {
    dokumenti::VrednostiDokumenta v = vrednostiPrenosa(
        db,
        s("SELECT p.Zlg_Id_Ponor, COALESCE(SUM(s.Spren_Kolicina * s.Spren_Pros_Cena), 0), "
          "COALESCE(SUM(s.Spren_Kolicina * s.Spren_Prod_Cena), 0) FROM Zbirna_Prenosnica p "
          "LEFT JOIN Zag_Pren z ON z.Zp_Id = p.Zp_Id LEFT JOIN Stv_Pren s ON s.Zpren_Id = "
          "z.Zpren_Id WHERE p.Zp_Id = :Id GROUP BY p.Zlg_Id_Ponor"),
        id, false);
    if (v.empty()) return v;
    for (RecordSet rs = Sql::upit(db,
                                  s("SELECT Zpren_Id FROM Zag_Pren WHERE Zp_Id = :Id ORDER BY "
                                    "Zpren_Id"),
                                  {{s("Id"), id}});
         !rs.Eof(); rs.MoveNext())
        PromeneZaDokument::dodajIspravke(v, db, s("PREN"), rs.value(0).toInt());
    return v;
}

}  // namespace zorel::stock::prenosnice
