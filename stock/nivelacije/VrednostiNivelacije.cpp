// The booking values from the lines' values (new - old) x quantity, each sum rounded to the
// cent (as the stock book's selling value moved is):
//   "VREDNOST NIVELACIJE" the sum of the lines' values, the change of the selling value;
//   "PDV" per tax rate, the tax the rate's value holds in a retail lager (a lager whose
//   selling prices hold no VAT carries none);
//   "RAZLIKA U CENI" the value less those taxes.
// So "VREDNOST NIVELACIJE" = "RAZLIKA U CENI" + the "PDV" rows, to the cent. Every row carries the
// levelling's lager.
#include "stock/nivelacije/VrednostiNivelacije.h"

#include "core/Zaokruzi.h"
#include "data/Sql.h"
#include "data/Tekst.h"

#include <map>

namespace zorel::stock::nivelacije {

dokumenti::VrednostiDokumenta vrednostiNivelacije(const QSqlDatabase& db, int id) {
    RecordSet rs = Sql::upit(
        db,
        s("SELECT z.Zlg_Id, zl.Zlg_Maloprodaja, s.Sniv_Kolicina AS Kolicina, s.Sniv_Stara_Cena "
          "AS Stara, s.Sniv_Nova_Cena AS Nova, r.Por_Id, COALESCE(po.Por_Stopa, 0) AS Stopa "
          "FROM Zag_Niv z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN Stv_Niv s ON "
          "s.Zniv_Id = z.Zniv_Id LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi po ON "
          "po.Por_Id = r.Por_Id WHERE z.Zniv_Id = :Id ORDER BY s.Sniv_Red_Br, s.Sniv_Id"),
        {{s("Id"), id}});
    dokumenti::VrednostiDokumenta out;
    if (rs.Eof()) return out;
    const int zlgId = rs.value(s("Zlg_Id")).toInt();
    const bool maloprodaja = rs.value(s("Zlg_Maloprodaja")).toInt() != 0;
    double vrednost = 0;
    std::map<int, double> porez;  // by tax rate (Por_Id), unrounded
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.value(s("Kolicina")).isNull()) continue;
        const double v = rs.value(s("Kolicina")).toDouble() *
                         (rs.value(s("Nova")).toDouble() - rs.value(s("Stara")).toDouble());
        vrednost += v;
        const double stopa = rs.value(s("Stopa")).toDouble();
        if (maloprodaja && stopa > 0)
            porez[rs.value(s("Por_Id")).toInt()] += v * stopa / (100 + stopa);
    }
    vrednost = ZaokruziNaParno(vrednost, 2);
    double porezi = 0;
    for (auto& [porId, iznos] : porez) porezi += iznos = ZaokruziNaParno(iznos, 2);
    out.push_back({.element = s("VREDNOST NIVELACIJE"), .vrednost = vrednost, .zlgId = zlgId});
    out.push_back({.element = s("RAZLIKA U CENI"),
                   .vrednost = ZaokruziNaParno(vrednost - porezi, 2),
                   .zlgId = zlgId});
    for (const auto& [porId, iznos] : porez)
        out.push_back({.element = s("PDV"), .vrednost = iznos, .porId = porId, .zlgId = zlgId});
    return out;
}

}  // namespace zorel::stock::nivelacije
