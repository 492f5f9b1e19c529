#include "purchasing/ulazne/GrupeTroskova.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

#include <algorithm>
#include "data/Tekst.h"

namespace zorel::GrupeTroskova {
namespace {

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

std::vector<Grupa> izPrijemnica(const QSqlDatabase& db, int zurId, int prebacena) {
    const QString uslov = prebacena > 0
                              ? s("(z.Zur_Id = :Zur AND z.Zup_Id <> :Zup) OR (z.Zup_Id = :Zup2 AND "
                                  "COALESCE(z.Zur_Id, 0) <> :Zur2)")
                              : s("z.Zur_Id = :Zur");
    Sql::Vezivanja v{{s("Zur"), zurId}};
    if (prebacena > 0) v += {{s("Zup"), prebacena}, {s("Zup2"), prebacena}, {s("Zur2"), zurId}};
    return citaj(Sql::upit(
        db,
        s("SELECT COALESCE(s.Por_Id, 0) AS Por_Id, COALESCE(r.Tr_Id, 0) AS Tr_Id, "
          "CASE WHEN s.Sup_Odbija_PDV <> 0 THEN 1 ELSE 0 END AS Odbija_PDV, t.Tr_Oznaka, "
          "SUM(s.Sup_Kolicina * s.Sup_Neto_Cen) AS Osnovica, "
          "SUM(s.Sup_Kolicina * s.Sup_Neto_Cen * COALESCE(p.Por_Stopa, 0) / 100 * "
          "CASE WHEN z.Zup_PDV <> 0 THEN 1 ELSE 0 END) AS Porez "
          "FROM Su_Pri s JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE ") +
            uslov +
            s(" GROUP BY COALESCE(s.Por_Id, 0), COALESCE(r.Tr_Id, 0), CASE WHEN z.Zup_PDV <> 0 "
              "THEN 1 ELSE 0 END, CASE WHEN s.Sup_Odbija_PDV <> 0 THEN 1 ELSE 0 END, t.Tr_Oznaka "
              "ORDER BY 1, 2, 3"),
        v));
}

Iznos iznos(const Grupa& g, bool pdv) {
    const double osnovica = ZaokruziNaParno(g.osnovica, 2);
    if (!pdv) return {osnovica, 0};
    const double porez = ZaokruziNaParno(g.porez, 2);
    return {ZaokruziNaParno(osnovica + porez, 2), porez};
}

std::vector<Grupa> nepokrivene(const QSqlDatabase& db, int zurId) {
    std::vector<Grupa> grupe = izStavki(db, zurId);
    if (grupe.empty()) grupe = izPrijemnica(db, zurId);
    std::erase_if(grupe, [](const Grupa& g) { return g.odbijaPDV; });
    if (grupe.empty()) return grupe;
    struct Red {
        int porId;
        QString oznaka;
        bool iskoriscen = false;
    };
    std::vector<Red> redovi;
    for (RecordSet rs = Sql::upit(
             db,
             s("SELECT COALESCE(t.Por_Id, 0) AS Por_Id, tu.Tur_Neodbitni_Tr_Oznaka AS Oznaka FROM "
               "UR_Troskovi t JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id WHERE "
               "t.Zur_Id = :Zur AND COALESCE(t.Tr_Id, 0) = 0 AND tu.Tur_Odbija_PDV = 0 ORDER BY "
               "t.Ut_Id"),
             {{s("Zur"), zurId}});
         !rs.Eof(); rs.MoveNext())
        redovi.push_back({rs.value(s("Por_Id")).toInt(),
                          modStandardneFunkcije::DajTekstPolja(rs.value(s("Oznaka"))).trimmed()});
    std::vector<Grupa> r;
    for (const Grupa& g : grupe) {
        const auto drzi = [&](const Red& red) {
            return !red.iskoriscen && red.porId == g.porId &&
                   (red.oznaka.isEmpty() ||
                    red.oznaka.compare(g.trOznaka.trimmed(), Qt::CaseInsensitive) == 0);
        };
        const auto i = std::find_if(redovi.begin(), redovi.end(), drzi);
        if (i == redovi.end())
            r.push_back(g);
        else
            i->iskoriscen = true;
    }
    return r;
}

Iznos nepokriveniIznos(const QSqlDatabase& db, int zurId) {
    const bool pdv =
        modStandardneFunkcije::DajBrojPolja(Sql::skalar(
            db, s("SELECT Zur_PDV FROM Zu_Rac WHERE Zur_Id = :Zur"), {{s("Zur"), zurId}})) != 0;
    Iznos ukupno;
    for (const Grupa& g : nepokrivene(db, zurId)) {
        const Iznos i = iznos(g, pdv);
        ukupno.iznos += i.iznos;
        ukupno.porez += i.porez;
    }
    return ukupno;
}

}  // namespace zorel::GrupeTroskova
