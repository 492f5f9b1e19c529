/*
 * Describes the receipt picker as data and leaves its running to IzborOkvir: opis() gives the
 * columns, the two search boxes, the query and what happens to the chosen row, and the constructor
 * hands that to the base. The results are dynamic properties, read by name after the dialog
 * closes.
 */
#include "stock/interne/F_Interna_Prijemnica_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "stock/interne/clsInternaPrijemnica.h"

namespace zorel {

IzborOkvir::Opis F_Interna_Prijemnica_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    using N = IzborOkvir::Nacin;
    return {
        .ime = s("F_Interna_Prijemnica_Izbor"),
        .naslov = s(" Izbor internih prijemnica"),
        .kolone = {{s("Zip_Red_Br"), s("Rbr"), 600},
                   {s("Zip_Br_Dok"), s("Broj"), 1200},
                   {s("Zip_Datum"), s("Datum"), 1100, s("dd.mm.yyyy")},
                   {s("Zlg_Naziv"), s("Lager"), 2600},
                   {s("Vrednost"), s("Vrednost"), 1400, s("##,##0.00")}},
        .velicina = {640, 420},
        .pretrage = {{.ime = "txtbr_dok", .polje = s("Zip_Br_Dok"), .nacin = N::Doslovno},
                     {.ime = "txtNaziv", .polje = s("Zlg_Naziv"), .udeo = 2, .nacin = N::Doslovno}},
        .lista =
            [](IzborOkvir&) {
                clsInternaPrijemnica c;
                // Null dates and a zero set no limit, so receipts of every period are offered.
                c.Izlistaj(QDateTime(), QDateTime(), 0);
                return c.rsZlista;
            },
        .rezultati = {{"Zip_Id", V::Ceo}},
        .uzmi =
            [](IzborOkvir& f, const RecordSet& r) {
                // The property names must match those set in the constructor, since callers look
                // them up as text.
                f.setProperty(
                    "Zip_Br_Dok",
                    modStandardneFunkcije::DajTekstPolja(r.value(s("Zip_Br_Dok"))).trimmed());
                f.setProperty("Zip_Datum", r.value(s("Zip_Datum")));
            }};
}

F_Interna_Prijemnica_Izbor::F_Interna_Prijemnica_Izbor(QWidget* parent)
    : IzborOkvir(opis(), parent) {
    // Set before anything is chosen, so a cancelled picker still answers with empty values.
    setProperty("Zip_Br_Dok", QString());
    setProperty("Zip_Datum", QVariant());
    setProperty("Zlg_Naziv", QString());
}

}  // namespace zorel
