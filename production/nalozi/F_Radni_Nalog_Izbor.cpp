/*
 * Describes the work order chooser as data for IzborOkvir: columns, search boxes, results and a
 * function that supplies the rows. The caller's partner id travels as a property of the frame and
 * is read each time the rows are asked for.
 */
#include "production/nalozi/F_Radni_Nalog_Izbor.h"

#include "production/Redovi.h"
#include "production/nalozi/clsRadniNalog.h"

namespace zorel {

IzborOkvir::Opis F_Radni_Nalog_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Radni_Nalog_Izbor"),
            .naslov = QStringLiteral(" Izbor radnih naloga"),
            .kolone = {{QStringLiteral("Znl_Br_Dok"), QStringLiteral("Broj"), 1200},
                       {QStringLiteral("Znl_Datum"), QStringLiteral("Datum"), 1200},
                       {QStringLiteral("Opis"), QStringLiteral("Opis"), 4500}},
            .velicina = {560, 380},
            .pretrage = {{.ime = "txtNaziv", .polje = QStringLiteral("Opis"), .udeo = 3},
                         {.ime = "txtBrDok", .polje = QStringLiteral("Znl_Br_Dok")}},
            .lista =
                [](IzborOkvir& f) {
                    // The list object lives only for this call; the recordset is returned by
                    // value.
                    clsRadniNalog c;
                    c.Izlistaj();
                    const int plId = f.property("Pl_Id").toInt();
                    // Without a partner, or with a list that did not open, the set goes back
                    // unfiltered.
                    if (plId <= 0 || !c.rsZlista.IsOpen()) return c.rsZlista;
                    // The filtered set keeps the field definitions of the full list, so the
                    // columns and results work the same for both. With Pl_Id 7 only rows whose
                    // Pl_Id is 7 are copied.
                    return production::prepisi(
                        c.rsZlista.definicije(), c.rsZlista, [plId](const RecordSet& r) {
                            return r.value(QStringLiteral("Pl_Id")).toInt() == plId;
                        });
                },
            .rezultati = {{"Znl_Id", V::Ceo}, {"Znl_Br_Dok"}, {"Znl_Naslov"}},
            .ulazi = {{"Pl_Id", V::Ceo}},
            .naZadnji = true};
}

}  // namespace zorel
