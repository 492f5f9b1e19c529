#include "payroll/obracuni/KnjizenjeObracuna.h"

#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <array>
#include <cmath>
#include <map>

namespace zorel::payroll {

ZbiroviObracuna ZaokruziZbiroveObracuna(const ZbiroviObracuna& z) {
    const auto cent = [](double x) { return ZaokruziNaParno(x, 2); };
    ZbiroviObracuna r{cent(z.bruto), cent(z.neto), cent(z.porez), cent(z.doprinosiZaposleni),
                      cent(z.doprinosiPoslodavac)};
    // The gap the unrounded figures leave stays; only the rounding's share moves.
    const double razlika = cent(r.bruto - r.neto - r.porez - r.doprinosiZaposleni -
                                cent(z.bruto - z.neto - z.porez - z.doprinosiZaposleni));
    if (std::fabs(razlika) >= 0.005) {
        std::array<double*, 3> delovi{&r.neto, &r.porez, &r.doprinosiZaposleni};
        double* najveci = delovi[0];
        for (double* d : delovi)
            if (std::fabs(*d) > std::fabs(*najveci)) najveci = d;
        *najveci = cent(*najveci + razlika);
    }
    return r;
}

dokumenti::VrednostiDokumenta KnjizneVrednostiObracuna(const QSqlDatabase& db, int opId) {
    dokumenti::VrednostiDokumenta v;
    RecordSet rs =
        Sql::upit(db,
                  s("SELECT sh.Sop_Element, SUM(COALESCE(sp.Splt_Dinara, 0)) FROM Plate p "
                    "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
                    "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
                    "WHERE p.Op_Id = :Id AND sh.Sop_Element IS NOT NULL AND sh.Sop_Element <> '' "
                    "GROUP BY sh.Sop_Element ORDER BY sh.Sop_Element"),
                  {{s("Id"), opId}});
    std::map<QString, double> zbir;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString kod = rs.value(0).toString().trimmed();
        zbir[kod] += rs.value(1).toDouble();
    }
    if (zbir.empty()) return v;
    for (const auto& [kod, iznos] : zbir)
        v.push_back({.element = kod, .vrednost = ZaokruziNaParno(iznos, 2)});
    const auto z = [&zbir](std::initializer_list<const char*> kodovi) {
        double d = 0;
        for (const char* k : kodovi) {
            const auto i = zbir.find(QLatin1String(k));
            if (i != zbir.end()) d += i->second;
        }
        return d;
    };
    const ZbiroviObracuna r = ZaokruziZbiroveObracuna(
        {z({"UKUPNA_BRUTO_ZARADA"}), z({"UKUPNA_NETO_ZARADA"}), z({"RADNIK_POREZ"}),
         z({"RADNIK_PIO", "RADNIK_ZDRAVSTVO", "RADNIK_NEZAPOSLENI"}),
         z({"POSLODAVAC_PIO", "POSLODAVAC_ZDRAVSTVO", "POSLODAVAC_NEZAPOSLENI"})});
    for (const auto& [ime, iznos] : {std::pair{"BRUTO", r.bruto},
                                     {"NETO", r.neto},
                                     {"POREZ", r.porez},
                                     {"DOPRINOSI - ZAPOSLENI", r.doprinosiZaposleni},
                                     {"DOPRINOSI - POSLODAVAC", r.doprinosiPoslodavac}})
        v.push_back({.element = QLatin1String(ime), .vrednost = iznos});
    return v;
}

}  // namespace zorel::payroll
