/*
 * Describes the invoice chooser as data plus two callbacks, which the general IzborOkvir frame
 * uses. Inputs arrive as properties of the frame; the list callback reads them and picks one of
 * two queries of clsZirKnjiga. After a choice, the second callback writes the invoice's dates and
 * buyer back to the same frame, where the caller finds them.
 */
#include "sales/knjiga/F_IR_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "sales/knjiga/clsZirKnjiga.h"

namespace zorel {

IzborOkvir::Opis F_IR_Izbor() {
    using V = IzborOkvir::Vrsta;
    using modStandardneFunkcije::DajTekstPolja;
    // QLatin1String does not copy its text, which is fine here because the arguments are literals
    // that live as long as the program.
    const auto s = [](const char* t) { return QLatin1String(t); };
    return {.ime = s("F_IR_Izbor"),
            .naslov = s(" Izbor izlaznih racuna"),
            .kolone = {{s("Zir_Red_Br"), s("Rbr"), 600},
                       {s("Zir_Br_Dok"), s("Br.dok."), 1100},
                       {s("Zir_Datum"), s("Datum"), 1000},
                       {s("Naziv"), s("Kupac"), 2500},
                       {s("Zir_Vrednost"), s("Vrednost"), 1200},
                       {s("Pisma"), s("Knji`na pisma"), 1200},
                       {s("Zir_Placeno"), s("Pla}eno"), 1200},
                       {s("Saldo"), s("Saldo"), 1200}},
            .velicina = {760, 420},
            .pretrage = {{"txtbr_dok", s("Zir_Br_Dok")}, {"txtNaziv", s("Naziv")}},
            .lista =
                [](IzborOkvir& f) {
                    // A property nobody has set reads as 0 or false, so a call without presets
                    // goes to the general list with no buyer.
                    const int pl = f.property("lngPlId").toInt();
                    const int fl = f.property("lngFlId").toInt();
                    clsZirKnjiga k;
                    // A given buyer outranks the interest flag: with lngPlId 15 and
                    // blnZaObracunKamata true, this list is still the one used. The interest list
                    // needs the flag and both buyer ids at 0.
                    if (pl != 0 || fl != 0 || !f.property("blnZaObracunKamata").toBool())
                        k.NapuniListuZaIzbor(pl, fl, f.property("blnIzbacitiZaloge").toBool());
                    else
                        k.NapuniListuZaObracunKamata(f.property("lngZokId").toInt(), 0, 0);
                    return k.rsLista;
                },
            .rezultati = {{"Zir_Id", V::Ceo},
                          {"Zir_Br_Dok"},
                          {"Zir_Vrednost", V::Broj},
                          {"Zir_Placeno", V::Broj},
                          {"Pl_Naziv", V::Tekst, "Naziv"}},
            // The buyer is an input and, after a choice, the chosen invoice's buyer.
            .ulazi = {{"lngPlId", V::Ceo, nullptr, false},
                      {"lngFlId", V::Ceo, nullptr, false},
                      {"blnIzbacitiZaloge", V::Logicko},
                      {"blnZaObracunKamata", V::Logicko},
                      {"lngZokId", V::Ceo}},
            .uzmi =
                [](IzborOkvir& f, const RecordSet& r) {
                    // The dates are passed on as variants, without a conversion to text, so the
                    // caller gets the field's own type.
                    f.setProperty("Zir_Datum", r.value(QStringLiteral("Zir_Datum")));
                    f.setProperty("Zir_Valuta", r.value(QStringLiteral("Zir_Valuta")));
                    // These overwrite the ids the list callback reads, so loading the list again
                    // on the same frame would narrow it to the chosen buyer.
                    f.setProperty("lngPlId", r.value(QStringLiteral("Pl_Id")).toInt());
                    f.setProperty("lngFlId", r.value(QStringLiteral("Fl_Id")).toInt());
                    f.setProperty("Pl_Naziv", DajTekstPolja(r.value(QStringLiteral("Naziv"))));
                },
            .naZadnji = true};
}

}  // namespace zorel
