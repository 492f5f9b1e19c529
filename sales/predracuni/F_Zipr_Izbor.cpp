/*
 * Declares the chooser as data for IzborOkvir: the columns, one search field, the results handed
 * back and the input it takes. The list lambda reads the input lngPlId from the frame and picks
 * between two queries by it, so the caller must set the buyer before the list is filled. The
 * closing lambda adds the buyer's name and the currency from the taken row, which the results
 * table does not name.
 */
#include "sales/predracuni/F_Zipr_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "sales/predracuni/clsIzlazniPredracun.h"

namespace zorel {

IzborOkvir::Opis F_Zipr_Izbor() {
    using V = IzborOkvir::Vrsta;
    using modStandardneFunkcije::DajTekstPolja;
    const auto s = [](const char* t) { return QLatin1String(t); };
    return {.ime = s("F_Zipr_Izbor"),
            .naslov = s(" Izbor izlaznih predracuna"),
            .kolone = {{s("Zipr_Red_Br"), s("Rbr"), 600},
                       {s("Zipr_Br_Dok"), s("Br.dok."), 1100},
                       {s("Zipr_Datum"), s("Datum"), 1100},
                       {s("Pl_Naziv"), s("Kupac"), 2500},
                       {s("Zipr_Vrednost"), s("Vrednost"), 1200, s("##,##0.00")},
                       {s("Zipr_Placeno"), s("Pla}eno"), 1200, s("##,##0.00")}},
            .sort = s("Zipr_Datum"),
            .velicina = {640, 400},
            .pretrage = {{"txtbr_dok", s("Zipr_Br_Dok"), false, 0, 1, IzborOkvir::Nacin::Doslovno}},
            .lista =
                [](IzborOkvir& f) {
                    // A property that was not set converts to 0, so leaving the buyer out is
                    // enough to get the retail list.
                    const int pl = f.property("lngPlId").toInt();
                    clsIzlazniPredracun z;
                    if (pl != 0)
                        z.NapuniListuZaIzbor({.plId = pl, .otvorenZaRacun = true});
                    else
                        z.NapuniListu({.maloprodajni = true, .otvorenZaMaloprodajni = true});
                    return z.rsLista;
                },
            .rezultati = {{"Zipr_Id", V::Ceo},
                          {"Zipr_Br_Dok"},
                          {"Zipr_Vrednost", V::Broj, nullptr, false}},
            .ulazi = {{"lngPlId", V::Ceo, nullptr, false}},
            .uzmi =
                [](IzborOkvir& f, const RecordSet& r) {
                    // Pl_Naziv goes first; when it is empty, Fl_Naziv is handed over under the
                    // same property, so the caller reads one name for both kinds of buyer.
                    const QString pl = DajTekstPolja(r.value(QStringLiteral("Pl_Naziv")));
                    f.setProperty(
                        "Pl_Naziv",
                        pl.isEmpty() ? DajTekstPolja(r.value(QStringLiteral("Fl_Naziv"))) : pl);
                    f.setProperty("Zipr_Valuta", r.value(QStringLiteral("Zipr_Valuta")));
                }};
}

}  // namespace zorel
