/*
 * Describes the script code list as one constant record: table, key, procedure prefix, two text
 * fields and the chooser's layout. The procedure registration and clsKnjizevnaPisma both take this
 * record, so a column renamed here must also be renamed in the field names clsKnjizevnaPisma
 * passes.
 */
#include "masterdata/knjige/Pisma.h"

namespace zorel::masterdata::knjige {

const ::zorel::sifarnici::Sifarnik& KnjizevnaPisma() {
    using ::zorel::sifarnici::Vrsta;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const ::zorel::sifarnici::Sifarnik s{
        .tabela = QStringLiteral("Knjizevna_Pisma"),
        .kljuc = QStringLiteral("Kpis_Id"),
        .parametarKljuca = QStringLiteral("@KpisId"),
        .prefiks = QStringLiteral("s_Knjizevna_Pisma"),
        .izvor = QStringLiteral("BUS.Knjizevna_Pisma"),
        .polja = {{.kolona = QStringLiteral("Kpis_Naziv"),
                   .parametar = QStringLiteral("@Naziv"),
                   .duzina = 150,
                   .vrsta = Vrsta::Naziv},
                  {.kolona = QStringLiteral("Kpis_Oznaka"),
                   .parametar = QStringLiteral("@Oznaka"),
                   .duzina = 5}},
        .izbor = {.ime = QStringLiteral("F_Knjizevna_Pisma_Izbor"),
                  .naslov = QStringLiteral(" Izbor pisma"),
                  .id = QStringLiteral("Kpis_Id"),
                  .naziv = QStringLiteral("Kpis_Naziv"),
                  .kolone = {{QStringLiteral("Kpis_Naziv"), QStringLiteral("Naziv"), 300}},
                  .pretraga = QStringLiteral("Kpis_Naziv")},
        .sema = {.generisi = true},
    };
    return s;
}

}  // namespace zorel::masterdata::knjige
