// The delivery note types (Tipovi_Otpremnica): one code-list declaration gives their five
// procedures.
#include "masterdata/sifarnici/Sifarnik.h"

#include "data/Tekst.h"

namespace zorel::sales::otpremnice {

// The declaration is a function-local static: it is built on the first call, once even when
// threads race for it, and each later call returns the same object.
const sifarnici::Sifarnik& TipoviOtpremnica() {
    static const sifarnici::Sifarnik d{
        .tabela = s("Tipovi_Otpremnica"),
        .kljuc = s("Tot_Id"),
        .parametarKljuca = s("@TotId"),
        .prefiks = s("s_Tipovi_Otpremnica"),
        .izvor = s("BUS.Tipovi_Otpremnica"),
        .polja = {{.kolona = s("Tot_Naziv"),
                   .natpis = s("Naziv:"),
                   .kontrola = s("txtNaziv"),
                   .parametar = s("@Naziv"),
                   .duzina = 50,
                   .vrsta = sifarnici::Vrsta::Naziv}},
        .redosled = s("Tot_Naziv, Tot_Id"),
    };
    return d;
}

// Passes on a reference to that static, which lives until the program ends.
void registrujTipoveOtpremnica() { sifarnici::registruj(TipoviOtpremnica()); }

}  // namespace zorel::sales::otpremnice
