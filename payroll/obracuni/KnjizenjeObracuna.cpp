/*
 * Turns the salaries of a run into the rows booked for it. One query sums each salary's lines per
 * element code; the loop over the salaries then feeds two totals side by side, zbir per code and
 * ukupno for the summary rows, the latter through ZaokruziZbiroveObracuna. Amounts are rounded per
 * salary before they are added, so a total can differ by some cents from the rounded sum of the
 * raw figures.
 */
#include "payroll/obracuni/KnjizenjeObracuna.h"

#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <cmath>
#include <map>
#include <utility>

namespace zorel::payroll {

// With gross 100, net 70.004, tax 12.004 and contributions 17.992 the cents are 100.00, 70.00,
// 12.00 and 17.99, which leaves 0.01; the contributions are the larger part and become 18.00. If
// both parts are equally large, the tax takes the difference. The employer's figure is rounded and
// takes no part in this.
ZbiroviObracuna ZaokruziZbiroveObracuna(const ZbiroviObracuna& z) {
    const auto cent = [](double x) { return ZaokruziNaParno(x, 2); };
    ZbiroviObracuna r{cent(z.bruto), cent(z.neto), cent(z.porez), cent(z.doprinosiZaposleni),
                      cent(z.doprinosiPoslodavac)};
    // The gap the unrounded figures leave stays; only the rounding's share moves, never into the
    // net: that is what the worker is paid.
    const double razlika = cent(r.bruto - r.neto - r.porez - r.doprinosiZaposleni -
                                cent(z.bruto - z.neto - z.porez - z.doprinosiZaposleni));
    // razlika is already in whole cents, so half a cent tells zero from one cent without an exact
    // comparison of doubles.
    if (std::fabs(razlika) >= 0.005) {
        double* najveci =
            std::fabs(r.doprinosiZaposleni) > std::fabs(r.porez) ? &r.doprinosiZaposleni : &r.porez;
        *najveci = cent(*najveci + razlika);
    }
    return r;
}

dokumenti::VrednostiDokumenta KnjizneVrednostiObracuna(const QSqlDatabase& db, int opId) {
    dokumenti::VrednostiDokumenta v;
    RecordSet rs = Sql::upit(
        db,
        s("SELECT p.Plt_Id, sh.Sop_Element, SUM(COALESCE(sp.Splt_Dinara, 0)) FROM Plate p "
          "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
          "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id "
          "WHERE p.Op_Id = :Id AND sh.Sop_Element IS NOT NULL AND sh.Sop_Element <> '' "
          "GROUP BY p.Plt_Id, sh.Sop_Element ORDER BY p.Plt_Id, sh.Sop_Element"),
        {{s("Id"), opId}});
    // Per salary its element values, unrounded.
    std::map<int, std::map<QString, double>> plate;
    for (; !rs.Eof(); rs.MoveNext())
        plate[rs.value(0).toInt()][rs.value(1).toString().trimmed()] += rs.value(2).toDouble();
    // A run without salary lines gives no rows at all, not even summary rows of 0.
    if (plate.empty()) return v;
    // Each code's total as the salaries show it, each to the cent; the summary rows each
    // salary's rounded as above, added up.
    std::map<QString, double> zbir;
    ZbiroviObracuna ukupno;
    for (const auto& [plt, vrednosti] : plate) {
        for (const auto& [kod, iznos] : vrednosti) zbir[kod] += ZaokruziNaParno(iznos, 2);
        const auto z = [&vrednosti](std::initializer_list<const char*> kodovi) {
            double d = 0;
            for (const char* k : kodovi) {
                const auto i = vrednosti.find(QLatin1String(k));
                if (i != vrednosti.end()) d += i->second;
            }
            return d;
        };
        // The employer's part goes in as 0 because its three are rounded one by one below: three
        // times 1.004 gives 3.00, while rounding their sum would give 3.01.
        ZbiroviObracuna r = ZaokruziZbiroveObracuna(
            {z({"UKUPNA_BRUTO_ZARADA"}), z({"UKUPNA_NETO_ZARADA"}), z({"RADNIK_POREZ"}),
             z({"RADNIK_PIO", "RADNIK_ZDRAVSTVO", "RADNIK_NEZAPOSLENI"}), 0});
        // The employer's three as the salary shows each, to the cent.
        for (const char* k : {"POSLODAVAC_PIO", "POSLODAVAC_ZDRAVSTVO", "POSLODAVAC_NEZAPOSLENI"})
            r.doprinosiPoslodavac += ZaokruziNaParno(z({k}), 2);
        ukupno.bruto += r.bruto;
        ukupno.neto += r.neto;
        ukupno.porez += r.porez;
        ukupno.doprinosiZaposleni += r.doprinosiZaposleni;
        ukupno.doprinosiPoslodavac += r.doprinosiPoslodavac;
    }
    // Rounding again only clears the binary residue of adding up cents.
    for (const auto& [kod, iznos] : zbir)
        v.push_back({.element = kod, .vrednost = ZaokruziNaParno(iznos, 2)});
    for (const auto& [ime, iznos] : {std::pair{"BRUTO", ukupno.bruto},
                                     {"NETO", ukupno.neto},
                                     {"POREZ", ukupno.porez},
                                     {"DOPRINOSI - ZAPOSLENI", ukupno.doprinosiZaposleni},
                                     {"DOPRINOSI - POSLODAVAC", ukupno.doprinosiPoslodavac}})
        v.push_back({.element = QLatin1String(ime), .vrednost = ZaokruziNaParno(iznos, 2)});
    return v;
}

}  // namespace zorel::payroll
