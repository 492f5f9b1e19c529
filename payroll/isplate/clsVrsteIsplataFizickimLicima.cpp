/*
 * Wraps the stored procedures for one code list: its methods add, change, delete and read payment
 * types through the private DBAccess. The add and the change build their parameters with one
 * shared helper, so both send the same values. The reading methods return nothing and leave their
 * rows in the public sets rsLista and rsJedno, which the caller reads afterwards and the
 * destructor closes.
 */
#include "payroll/isplate/clsVrsteIsplataFizickimLicima.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "payroll/isplate/VrsteIsplata.h"

namespace zorel {
namespace {

// Passed with the method's name to Tiho and Prijavljeno as the source of an error.
const QString kIzvorVrstaIsplataFL = QStringLiteral("BUS.VrsteIsplataFizickimLicima");

// The parameters of the add and the change, typed by the code list.
modOpsti::ListaParametara snimanjeVrsteFL(const VrstaIsplateFL& v) {
    // Holds no identifier, since an add has none yet; the change puts its own in front. A new
    // column must be entered here under its Vifl_ name to reach both procedures.
    return sifarnici::parametriSnimanja(payroll::VrsteIsplataFL(),
                                        {{s("Vifl_NAZIV"), v.strNaziv},
                                         {s("Vifl_Porez"), v.dblPorez},
                                         {s("Vifl_Doprinos"), v.dblDoprinos},
                                         {s("Vifl_Doprinos_Zdravstvo"), v.dblDoprinosZdravstvo},
                                         {s("Vifl_Granica"), v.dblGranica},
                                         {s("Vifl_Bruto_Koeficijent"), v.dblBrutoKoeficijent},
                                         {s("Vifl_Procenat_Normiranja"), v.dblProcenatNormiranja},
                                         {s("Vifl_OPJ"), v.bytOPJ},
                                         {s("Vifl_OPJ_Grupa"), v.bytOPJGrupa},
                                         {s("Vifl_Red_Br"), v.lngRedBr},
                                         {s("Vifl_Aktivna"), v.blnAktivna},
                                         {s("Vifl_Vazi_Od"), v.dtVaziOd}});
}

}  // namespace

clsVrsteIsplataFizickimLicima::~clsVrsteIsplataFizickimLicima() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsVrsteIsplataFizickimLicima::Brisi(int lngViflId) {
    return modOpsti::Tiho(kIzvorVrstaIsplataFL, "Brisi", false, [&] {
        return dba_.RunSP(s("s_Vrste_Isplata_Fizickim_Licima_Brisi"),
                          {parametri::ceo("@ViflId", lngViflId)});
    });
}

int clsVrsteIsplataFizickimLicima::Dodaj(const VrstaIsplateFL& v) {
    // The third argument is the result after an error, so 0 has to stay reserved for that case.
    return modOpsti::Prijavljeno(kIzvorVrstaIsplataFL, "Dodaj", 0, [&] {
        const int id =
            dba_.RunSPReturnInteger(s("s_Vrste_Isplata_Fizickim_Licima_Dodaj"), snimanjeVrsteFL(v));
        // A procedure that ran but gave 0 or less becomes -1, so the caller can tell it from the 0
        // of a reported error: 17 stays 17, 0 turns into -1.
        return id > 0 ? id : -1;
    });
}

bool clsVrsteIsplataFizickimLicima::Izmeni(int lngViflId, const VrstaIsplateFL& v) {
    return modOpsti::Prijavljeno(kIzvorVrstaIsplataFL, "Izmeni", false, [&] {
        modOpsti::ListaParametara l = snimanjeVrsteFL(v);
        // The identifier goes first, ahead of the values shared with the add.
        l.prepend(parametri::ceo("@ViflId", lngViflId));
        return dba_.RunSP(s("s_Vrste_Isplata_Fizickim_Licima_Izmeni"), l);
    });
}

void clsVrsteIsplataFizickimLicima::Izlistaj() {
    modOpsti::Tiho(kIzvorVrstaIsplataFL, "Izlistaj", 0, [&] {
        // Both list methods fill rsLista, so a later call of either replaces the rows of the
        // earlier one.
        rsLista = dba_.RunSPReturnRS(s("s_Vrste_Isplata_Fizickim_Licima_Lista"));
        // Only gives Tiho a value to hand back; the result is the set.
        return 0;
    });
}

void clsVrsteIsplataFizickimLicima::IzlistajZaIzbor() {
    modOpsti::Tiho(kIzvorVrstaIsplataFL, "IzlistajZaIzbor", 0, [&] {
        rsLista = dba_.RunSPReturnRS(s("s_Vrste_Isplata_Fizickim_Licima_Izbor"));
        return 0;
    });
}

void clsVrsteIsplataFizickimLicima::Vidi(int lngViflId) {
    modOpsti::Tiho(kIzvorVrstaIsplataFL, "Vidi", 0, [&] {
        // Goes to rsJedno, so a list already read into rsLista stays usable.
        rsJedno = dba_.RunSPReturnRS(s("s_Vrste_Isplata_Fizickim_Licima_Vidi"),
                                     {parametri::ceo("@ViflId", lngViflId)});
        return 0;
    });
}

}  // namespace zorel
