/*
 * Describes the asset chooser to IzborOkvir and turns the picked row into the result properties.
 * The description supplies the columns, the two searches, the list reader and the button for a new
 * asset. On a choice the asset is read again through clsOS_BUS for the row's unit, so the results
 * hold more than the list shows. Callers read the properties after the modal window ends, and an
 * Os_Id of 0 tells them that nothing was chosen.
 */
#include "assets/os/F_OS_Izbor.h"

#include "assets/os/clsOS_BUS.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {

#define S QStringLiteral

using namespace modStandardneFunkcije;

IzborOkvir::Opis F_OS_Izbor::opis() {
    return {.ime = S("F_OS_Izbor"),
            .naslov = S(" Izbor OS-a"),
            .kolone = {{S("Os_Inventarni_Broj"), S("Inventarni broj"), 1500},
                       {S("Os_Naziv"), S("Naziv"), 3600},
                       {S("Oj_Sifra"), S("OJ"), 700},
                       {S("Kolicina"), S("Koli~ina"), 900}},
            .velicina = {640, 420},
            .pretrage = {{.ime = "txtNaziv", .polje = S("Os_NAZIV"), .udeo = 2},
                         {.ime = "txtInvBroj", .polje = S("Os_Inventarni_Broj")}},
            .lista =
                [](IzborOkvir&) {
                    clsOS_BUS os;
                    os.IzlistajZaIzbor();
                    return os.rsLista;
                },
            .dugmad = {{"Command1", S("Unos novog OS-a"), [](IzborOkvir& f) {
                            // EditMod 2 with id 0 opens the card for a new asset; the list is read
                            // again whether or not one was saved.
                            IzborOkvir::prikaziKarticu(S("F_OS_Det"), "Os_Id", 2, 0);
                            f.Osvezi();
                        }}}};
}

F_OS_Izbor::F_OS_Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {}

// The asset today in the row's unit.
void F_OS_Izbor::Uzmi(RecordSet& red) {
    const int osId = int(DajBrojPolja0(red.value(S("Os_Id"))));
    const int ojId = int(DajBrojPolja0(red.value(S("Oj_Id_Sa_Stanjem"))));
    clsOS_BUS os;
    os.Vidi(osId, QDateTime(), ojId);
    RecordSet& r = os.rsJedno;
    const bool ima = r.IsOpen() && !r.Eof();
    // When the read finds no row, v gives a null value for each field, while Os_Id, Oj_Id and
    // Oj_Naziv still come from the list row.
    const auto v = [&](const char* polje) {
        return ima ? r.value(QLatin1String(polje)) : QVariant();
    };
    Os_Id = osId;
    Os_Naziv = DajTekstPolja(v("Os_Naziv"));
    // Rounded to 0 decimals before the cast, because int() alone would cut 2.7 to 2 instead of
    // giving 3.
    Os_Kolicina = int(ZaokruziNaParno(DajBrojPolja(v("Kolicina")), 0));
    Os_Inventarni_Broj = DajTekstPolja(v("Os_Inventarni_Broj"));
    Os_Inventarni_Broj_Do = DajTekstPolja(v("Os_Inventarni_Broj_Do"));
    Os_Nabavna_Vrednost = qint64(ZaokruziNaParno(DajBrojPolja(v("Os_Nabavna_Vrednost")), 0));
    Os_Trenutna_Vrednost = qint64(ZaokruziNaParno(DajBrojPolja(v("Trenutna_Vrednost")), 0));
    Los_Id = int(DajBrojPolja0(v("Los_Id")));
    Los_NAZIV = DajTekstPolja(v("Los_NAZIV"));
    Oj_Id = ojId;
    Oj_Naziv = DajTekstPolja(red.value(S("Oj_Naziv")));
}

void F_OS_Izbor::Ponisti() {
    Os_Id = 0;
    Os_Naziv.clear();
    Os_Kolicina = 0;
    Os_Inventarni_Broj.clear();
    Os_Inventarni_Broj_Do.clear();
    Os_Nabavna_Vrednost = Os_Trenutna_Vrednost = 0;
    Los_Id = 0;
    Los_NAZIV.clear();
    Oj_Id = 0;
    Oj_Naziv.clear();
}

#undef S

}  // namespace zorel
