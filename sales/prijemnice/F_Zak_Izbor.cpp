/*
 * Describes the receipt chooser as data for IzborOkvir: columns, search boxes, results, inputs and
 * a callback that fetches the rows. The callback reads the presets as properties of the frame,
 * turns them into an UslovZak and returns what clsZak::NapuniListu finds; the constructor only
 * passes this description on.
 */
#include "sales/prijemnice/F_Zak_Izbor.h"

#include "data/Tekst.h"
#include "sales/prijemnice/clsZak.h"

namespace zorel {

IzborOkvir::Opis F_Zak_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = s("F_Zak_Izbor"),
            .naslov = s(" Izbor prijemnice"),
            .kolone = {{s("Zup_Red_Br"), s("Rbr"), 600},
                       {s("Zup_Br_Dok"), s("Br.dok."), 1200},
                       {s("Zup_Datum"), s("Datum"), 1100, s("dd.mm.yyyy")},
                       {s("Dobavljac"), s("Dobavlja~"), 2600},
                       {s("Vrednost"), s("Vrednost"), 1400, s("##,##0.00")}},
            .velicina = {640, 420},
            .pretrage = {{.ime = "txtNaziv", .polje = s("Fl_Naziv"), .udeo = 2},
                         {.ime = "txtBrDok", .polje = s("Zup_Br_Dok")}},
            .lista =
                [](IzborOkvir& f) {
                    UslovZak u;
                    // A value above 0 becomes a condition. An unset property reads as 0 and, like
                    // a negative value, gives nullopt: 7 narrows the list, 0 leaves that condition
                    // empty.
                    const auto preset = [&f](const char* ime) {
                        const int id = f.property(ime).toInt();
                        return id > 0 ? std::optional<int>(id) : std::nullopt;
                    };
                    u.zlgId = preset("Zlg_Id");
                    u.plId = preset("Pl_Id");
                    u.flId = preset("Fl_Id");
                    clsZak z;
                    z.NapuniListu(u);
                    return z.rsLista;
                },
            .rezultati = {{"Zup_Id", V::Ceo},
                          {"Br_Dok", V::Tekst, "Zup_Br_Dok"},
                          {"Fl_Naziv", V::Tekst, "Dobavljac"},
                          {"Vrednost", V::Broj}},
            .ulazi = {{"Zlg_Id", V::Ceo}, {"Pl_Id", V::Ceo}, {"Fl_Id", V::Ceo}}};
}

F_Zak_Izbor::F_Zak_Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {}

}  // namespace zorel
