/*
 * Supplies the chooser as one description of columns, results, input, button and callbacks;
 * IzborOkvir does the showing. The list callback reads blnIstorija from the frame at each call,
 * and uzmi fills three of the results from the row handed to it.
 */
#include "payroll/zaposleni/F_Radnici_Izbor.h"

#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "payroll/zaposleni/clsRadi.h"

namespace zorel {

IzborOkvir::Opis F_Radnici_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    // The clsRadi lives only for this call: its list is returned by value before the destructor
    // runs ZatvoriRs on the member.
    const auto lista = [](IzborOkvir& f) {
        clsRadi r;
        r.Izlistaj(f.property("blnIstorija").toBool());
        return r.rsLista;
    };
    return {.ime = QStringLiteral("F_Radnici_Izbor"),
            .naslov = QStringLiteral(" Izbor radnika"),
            .kolone = {{QStringLiteral("FL_PREZIME"), QStringLiteral("Prezime"), 2400},
                       {QStringLiteral("FL_IME"), QStringLiteral("Ime"), 2000}},
            .poljePretrage = QStringLiteral("FL_PREZIME"),
            .velicina = {480, 400},
            .lista = lista,
            .rezultati = {{"Fl_Id", V::Ceo},
                          {"Rad_Id", V::Ceo},
                          {"Rad_Red_Br", V::Ceo},
                          {"FL_PREZIME"},
                          {"FL_IME"},
                          {"Start", V::Ceo, "Rad_Startni_Osnov"},
                          {"Zvanje", V::Ceo, "Rad_Dodatak_Na_Zvanje"},
                          {"Uslovi", V::Ceo, "Rad_Dodatak_Za_Uslove"}},
            .ulazi = {{"blnIstorija", V::Logicko}},
            .dugmad = {{"Command1", QStringLiteral("Unos novog FL-a"),
                        [](IzborOkvir& f) {
                            IzborOkvir::prikaziKarticu(QStringLiteral("F_FL_Det"), "Fl_Id", 2, 0);
                            f.ProcitajNa(true);
                        }}},
            // The start base and the allowances rounded to whole numbers.
            .uzmi = [](IzborOkvir& f, const RecordSet& red) {
                // Rounding comes before int(), which alone would cut the fraction: 1250.7 gives
                // 1251, not 1250.
                const auto ceo = [&red](const char* polje) {
                    return int(ZaokruziNaParno(
                        modStandardneFunkcije::DajBrojPolja(red.value(QLatin1String(polje))), 0));
                };
                // These property names have to match the entries in rezultati, which tie the same
                // three names to the columns read here.
                f.setProperty("Start", ceo("Rad_Startni_Osnov"));
                f.setProperty("Zvanje", ceo("Rad_Dodatak_Na_Zvanje"));
                f.setProperty("Uslovi", ceo("Rad_Dodatak_Za_Uslove"));
            }};
}

}  // namespace zorel
