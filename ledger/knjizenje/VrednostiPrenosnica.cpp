// The booking values of the stock transfers: a transfer note ("PREN") and a summary transfer
// ("ZP", the lines of all its transfers). The purchase value is the sum of quantity x average
// price (Spren_Pros_Cena), the selling value the sum of quantity x selling price at the
// destination (Spren_Prod_Cena), each rounded to the cent and booked to the destination
// location; a transfer note adds "RAZLIKA U CENI", the selling value less the purchase value, so
// a scheme that books the goods at selling value against purchase value and margin balances by
// construction.
#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"

#include "data/Tekst.h"

namespace zorel::ledger::knjizenje {
namespace {

RecordSet vrednostiPrenosa(const QSqlDatabase& db, const QString& sql, int id, bool razlika) {
    RecordSet v = KnjizneVrednosti::prazanSkup();
    RecordSet rs = Sql::upit(db, sql, {{s("Id"), id}});
    if (rs.Eof() || rs.value(0).isNull()) return v;
    const int zlgId = rs.value(0).toInt();
    const double nabavna = ZaokruziNaParno(rs.value(1).toDouble(), 2);
    const double prodajna = ZaokruziNaParno(rs.value(2).toDouble(), 2);
    KnjizneVrednosti::dodaj(
        v, {.element = s("ROBA - NABAVNA VREDNOST"), .vrednost = nabavna, .zlgId = zlgId});
    KnjizneVrednosti::dodaj(
        v, {.element = s("ROBA - PRODAJNA VREDNOST"), .vrednost = prodajna, .zlgId = zlgId});
    if (razlika)
        KnjizneVrednosti::dodaj(v, {.element = s("RAZLIKA U CENI"),
                                    .vrednost = ZaokruziNaParno(prodajna - nabavna, 2),
                                    .zlgId = zlgId});
    return v;
}

}  // namespace

void registrujVrednostiPrenosnica() {
    KnjizneVrednosti::registruj(s("PREN"), [](const QSqlDatabase& db, int id) {
        return vrednostiPrenosa(
            db,
            s("SELECT z.Zlg_Id_Ponor, COALESCE(SUM(s.Spren_Kolicina * s.Spren_Pros_Cena), 0), "
              "COALESCE(SUM(s.Spren_Kolicina * s.Spren_Prod_Cena), 0) FROM Zag_Pren z LEFT JOIN "
              "Stv_Pren s ON s.Zpren_Id = z.Zpren_Id WHERE z.Zpren_Id = :Id GROUP BY "
              "z.Zlg_Id_Ponor"),
            id, true);
    });
    KnjizneVrednosti::registruj(s("ZP"), [](const QSqlDatabase& db, int id) {
        return vrednostiPrenosa(
            db,
            s("SELECT p.Zlg_Id_Ponor, COALESCE(SUM(s.Spren_Kolicina * s.Spren_Pros_Cena), 0), "
              "COALESCE(SUM(s.Spren_Kolicina * s.Spren_Prod_Cena), 0) FROM Zbirna_Prenosnica p "
              "LEFT JOIN Zag_Pren z ON z.Zp_Id = p.Zp_Id LEFT JOIN Stv_Pren s ON s.Zpren_Id = "
              "z.Zpren_Id WHERE p.Zp_Id = :Id GROUP BY p.Zlg_Id_Ponor"),
            id, false);
    });
}

}  // namespace zorel::ledger::knjizenje
