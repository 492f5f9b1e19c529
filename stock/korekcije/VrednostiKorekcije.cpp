// The booking values from each line's posted prices, the lines' values summed whole and each
// total rounded to the cent once, as the stock positions take the lines (so the goods account
// moves by what the stock moves):
//   "ROBA - NABAVNA VREDNOST" quantity x purchase price (every kind);
//   "ROBA - PRODAJNA VREDNOST" quantity x selling price ("MANJ", "VIS");
//   "PDV" per tax rate, the tax the selling value holds at the article's rate ("MANJ", "RASH").
// Every row carries the document's location.
#include "stock/korekcije/VrednostiKorekcije.h"

#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <map>

namespace zorel::stock::korekcije {

dokumenti::VrednostiDokumenta vrednostiKorekcije(KodKorekcije k, const QSqlDatabase& db, int id) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    RecordSet rs = Sql::upit(
        db,
        sqlKorekcije(v, s("SELECT z.Zlg_Id, s.{P}_Kolicina AS Kolicina, s.{P}_Cena AS Cena, "
                          "s.{P}_Prod_Cena AS Prod_Cena, r.Por_Id, COALESCE(po.Por_Stopa, 0) AS "
                          "Stopa FROM {H} z LEFT JOIN {S} s ON s.{Z}_Id = z.{Z}_Id LEFT JOIN Roba "
                          "r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi po ON po.Por_Id = r.Por_Id "
                          "WHERE z.{Z}_Id = :Id ORDER BY s.{P}_Red_Br, s.{P}_Id")),
        {{s("Id"), id}});
    dokumenti::VrednostiDokumenta out;
    if (rs.Eof()) return out;
    const int zlgId = rs.value(s("Zlg_Id")).toInt();
    double nabavna = 0, prodajna = 0;
    std::map<int, double> porez;  // by tax rate (Por_Id)
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.value(s("Kolicina")).isNull()) continue;
        const double q = rs.value(s("Kolicina")).toDouble();
        const double prod = q * rs.value(s("Prod_Cena")).toDouble();
        const double stopa = rs.value(s("Stopa")).toDouble();
        nabavna += q * rs.value(s("Cena")).toDouble();
        prodajna += prod;
        porez[rs.value(s("Por_Id")).toInt()] += prod * stopa / (100 + stopa);
    }
    out.push_back({.element = s("ROBA - NABAVNA VREDNOST"),
                   .vrednost = ZaokruziNaParno(nabavna, 2),
                   .zlgId = zlgId});
    if (!v.stavkeRashoda)
        out.push_back({.element = s("ROBA - PRODAJNA VREDNOST"),
                       .vrednost = ZaokruziNaParno(prodajna, 2),
                       .zlgId = zlgId});
    if (v.kir)
        for (const auto& [porId, iznos] : porez)
            out.push_back({.element = s("PDV"),
                           .vrednost = ZaokruziNaParno(iznos, 2),
                           .porId = porId,
                           .zlgId = zlgId});
    return out;
}

}  // namespace zorel::stock::korekcije
