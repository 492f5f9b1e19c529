#include "purchasing/ulazne/GrupeTroskova.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

namespace zorel::GrupeTroskova {
namespace {

QString s(const char* t) { return QLatin1String(t); }

std::vector<Grupa> citaj(RecordSet rs) {
    using modStandardneFunkcije::DajBrojPolja;
    std::vector<Grupa> v;
    for (; !rs.Eof(); rs.MoveNext())
        v.push_back({rs.value(s("Por_Id")).toInt(), rs.value(s("Tr_Id")).toInt(),
                     rs.value(s("Odbija_PDV")).toInt() != 0,
                     modStandardneFunkcije::DajTekstPolja(rs.value(s("Tr_Oznaka"))),
                     DajBrojPolja(rs.value(s("Osnovica"))), DajBrojPolja(rs.value(s("Porez")))});
    return v;
}

}  // namespace

std::vector<Grupa> izStavki(const QSqlDatabase& db, int zurId, const std::optional<Jedna>& jedna) {
    QString sql =
        s("SELECT COALESCE(s.Por_Id, 0) AS Por_Id, COALESCE(r.Tr_Id, 0) AS Tr_Id, "
          "CASE WHEN s.Sur_Odbija_PDV <> 0 THEN 1 ELSE 0 END AS Odbija_PDV, t.Tr_Oznaka, "
          "SUM(s.Sur_Vrednost - s.Sur_Zav_Tr) AS Osnovica, "
          "SUM((s.Sur_Vrednost - s.Sur_Zav_Tr) * COALESCE(p.Por_Stopa, 0) / 100) AS Porez "
          "FROM Su_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE s.Zur_Id = :Zur");
    Sql::Vezivanja v{{s("Zur"), zurId}};
    if (jedna) {
        sql +=
            s(" AND COALESCE(s.Por_Id, 0) = :Por AND COALESCE(r.Tr_Id, 0) = :Tr AND "
              "(CASE WHEN s.Sur_Odbija_PDV <> 0 THEN 1 ELSE 0 END) = :Odb");
        v += {{s("Por"), qMax(0, jedna->porId)},
              {s("Tr"), qMax(0, jedna->trId)},
              {s("Odb"), jedna->odbijaPDV ? 1 : 0}};
    }
    sql +=
        s(" GROUP BY COALESCE(s.Por_Id, 0), COALESCE(r.Tr_Id, 0), CASE WHEN s.Sur_Odbija_PDV "
          "<> 0 THEN 1 ELSE 0 END, t.Tr_Oznaka ORDER BY 1, 2, 3");
    return citaj(Sql::upit(db, sql, v));
}

std::vector<Grupa> izPrijemnica(const QSqlDatabase& db, int zurId) {
    return citaj(Sql::upit(
        db,
        s("SELECT COALESCE(s.Por_Id, 0) AS Por_Id, COALESCE(r.Tr_Id, 0) AS Tr_Id, "
          "CASE WHEN s.Sup_Odbija_PDV <> 0 THEN 1 ELSE 0 END AS Odbija_PDV, t.Tr_Oznaka, "
          "SUM(s.Sup_Kolicina * s.Sup_Neto_Cen) AS Osnovica, "
          "SUM(s.Sup_Kolicina * s.Sup_Neto_Cen * COALESCE(p.Por_Stopa, 0) / 100 * "
          "CASE WHEN z.Zup_PDV <> 0 THEN 1 ELSE 0 END) AS Porez "
          "FROM Su_Pri s JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE z.Zur_Id = :Zur "
          "GROUP BY COALESCE(s.Por_Id, 0), COALESCE(r.Tr_Id, 0), CASE WHEN z.Zup_PDV <> 0 THEN 1 "
          "ELSE 0 END, CASE WHEN s.Sup_Odbija_PDV <> 0 THEN 1 ELSE 0 END, t.Tr_Oznaka "
          "ORDER BY 1, 2, 3"),
        {{s("Zur"), zurId}}));
}

Iznos iznos(const Grupa& g, bool pdv) {
    if (!pdv) return {ZaokruziNaParno(g.osnovica, 5), 0};
    return {ZaokruziNaParno(g.osnovica + g.porez, 5), ZaokruziNaParno(g.porez, 5)};
}

}  // namespace zorel::GrupeTroskova
