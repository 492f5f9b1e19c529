/*
 * Answers three questions about receipts: whether payments match the value, which receipts of a
 * period do not match, and whether a line comes from a consignment location. Payments are read
 * from Zim_Rac_Placanja by SQL, while the consignment check walks the items it is given and looks
 * up their locations. Both payment checks use the same measure, 2 decimals and a tolerance of
 * 0.005, so a change to one belongs in the other. Nothing here writes to the database.
 */
#include "retail/register/KomandeMLP.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/lokacije/clsZLG.h"

#include <QHash>
#include <cmath>

namespace zorel::MlpKomande {

using namespace modStandardneFunkcije;

double ZbirPlacanja(int zimId) {
    // SUM over no rows gives NULL, which DajBrojPolja turns into 0.
    return DajBrojPolja(Sql::skalar(modBaza::cnBaza(),
                                    s("SELECT SUM(Zrp_Iznos) FROM Zim_Rac_Placanja WHERE "
                                      "Zim_Id = :Id"),
                                    {{s("Id"), zimId}}));
}

bool PlacanjaSlazu(double vrednost, double placeno) {
    // After rounding, real differences are at least 0.01, so 0.005 only absorbs binary noise:
    // 100.10 against 100.11 fails.
    return std::abs(ZaokruziNaParno(placeno, 2) - ZaokruziNaParno(vrednost, 2)) < 0.005;
}

RecordSet KontrolaPlacanja(const QDateTime& od, const QDateTime& doDatuma) {
    // The inner join drops receipts without any payment row.
    QString sql =
        s("SELECT z.Zim_Id, z.Zim_Br_Dok, z.Zim_Datum, z.Zim_Red_Br, z.Zim_Vrednost, "
          "SUM(p.Zrp_Iznos) AS Placeno FROM Zim_Rac z JOIN Zim_Rac_Placanja p ON "
          "p.Zim_Id = z.Zim_Id WHERE z.Kom_Id = :KomId");
    Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
    // The condition and its value are added together, so no parameter stays unbound.
    if (od.isValid()) {
        sql += s(" AND z.Zim_Datum >= :Od");
        v.push_back({s("Od"), od});
    }
    if (doDatuma.isValid()) {
        sql += s(" AND z.Zim_Datum <= :Do");
        v.push_back({s("Do"), doDatuma});
    }
    sql +=
        s(" GROUP BY z.Zim_Id, z.Zim_Br_Dok, z.Zim_Datum, z.Zim_Red_Br, z.Zim_Vrednost "
          "ORDER BY z.Zim_Datum, z.Zim_Red_Br, z.Zim_Id");
    RecordSet lista = Sql::upit(modBaza::cnBaza(), sql, v);
    RecordSet rs = RecordSet::napravi(
        {{s("Naziv"), AdoTip::adVarWChar, 120}, {s("Razlika"), AdoTip::adDouble, 8}});
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        // Positive when too little was paid: a value of 500 with 480 paid gives 20, while 520 paid
        // gives -20.
        const double razlika = ZaokruziNaParno(
            DajBrojPolja(lista.value(s("Zim_Vrednost"))) - DajBrojPolja(lista.value(s("Placeno"))),
            2);
        if (std::abs(razlika) < 0.005) continue;
        rs.AddNew();
        rs.setValue(0,
                    QString(DajTekstPolja(lista.value(s("Zim_Br_Dok"))) + s(" ") +
                            DajDatumPolja(lista.value(s("Zim_Datum"))).toString(s("dd.MM.yyyy"))));
        rs.setValue(1, razlika);
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

bool ImaKomisionuStavku(const RecordSet& stavke) {
    if (!stavke.IsOpen()) return false;
    RecordSet rs = stavke;
    // Remembers the answer per location, so that each is loaded once however many lines use it.
    QHash<int, bool> komision;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const int zlgId = int(DajBrojPolja(rs.value(s("Zlg_Id"))));
        // Lines without a location cannot be consignment.
        if (zlgId < 1) continue;
        auto it = komision.find(zlgId);
        if (it == komision.end()) {
            clsZLG zlg;
            // A location that fails to load counts as not consignment.
            it = komision.insert(zlgId, zlg.PostaviSvojstva(zlgId) && zlg.blnKomision);
        }
        if (*it) return true;
    }
    return false;
}

}  // namespace zorel::MlpKomande
