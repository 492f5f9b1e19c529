/*
 * Describes the equipment table as data and leaves the work to cls_, which is built from that
 * description. The reads run on cls_ and then copy its result set into the public rsLista or
 * rsJedno, while the writes pass on values keyed by column name.
 */
#include "masterdata/organizacija/clsOprema.h"

namespace zorel {
namespace organizacija {

const sifarnici::Sifarnik& Oprema() {
    using sifarnici::Vrsta;
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference stays valid for whoever keeps it. Members not named in the initialiser keep their
    // defaults, as the kind of Opr_Oznaka does.
    static const sifarnici::Sifarnik s{
        .tabela = QStringLiteral("Oprema"),
        .kljuc = QStringLiteral("Opr_Id"),
        .parametarKljuca = QStringLiteral("@OprId"),
        .prefiks = QStringLiteral("s_Oprema"),
        .izvor = QStringLiteral("BUS.Oprema"),
        .polja = {{.kolona = QStringLiteral("Opr_NAZIV"),
                   .natpis = QStringLiteral("Naziv:"),
                   .kontrola = QStringLiteral("txtNaziv"),
                   .parametar = QStringLiteral("@Naziv"),
                   .duzina = 150,
                   .vrsta = Vrsta::Naziv,
                   .kolonaUSemi = QStringLiteral("Opr_Naziv")},
                  {.kolona = QStringLiteral("Opr_Oznaka"),
                   .natpis = QStringLiteral("Oznaka:"),
                   .kontrola = QStringLiteral("txtOznaka"),
                   .parametar = QStringLiteral("@Oznaka"),
                   .duzina = 5}},
        .izbor = {.ime = QStringLiteral("F_Oprema_Izbor"),
                  .naslov = QStringLiteral("  Izbor opreme"),
                  .id = QStringLiteral("Opr_Id"),
                  .naziv = QStringLiteral("Opr_NAZIV"),
                  .dodatno = {QStringLiteral("Opr_Oznaka")},
                  .kolone = {{QStringLiteral("Opr_NAZIV"), QStringLiteral("Naziv"), 300}},
                  .pretraga = QStringLiteral("Opr_NAZIV")},
        .sema = {.generisi = true},
    };
    return s;
}

}  // namespace organizacija

clsOprema::clsOprema() : cls_(organizacija::Oprema()) {}

bool clsOprema::Izlistaj() {
    cls_.Izlistaj();
    // cls_ fills its own set, so callers of this class see new rows only after this copy. The
    // answer is then taken from the copy, not from what cls_.Izlistaj returned.
    rsLista = cls_.rsLista;
    return rsLista.IsOpen();
}

bool clsOprema::Vidi(int lngOprId) {
    cls_.Vidi(lngOprId);
    rsJedno = cls_.rsJedno;
    return rsJedno.IsOpen();
}

int clsOprema::Dodaj(const QString& strNaziv, const QString& strOznaka) {
    // The keys are spelled as `kolona` in the declaration (Opr_NAZIV), not as `kolonaUSemi`
    // (Opr_Naziv); keep the two places in step when a column is renamed.
    return cls_.Dodaj(
        {{QStringLiteral("Opr_NAZIV"), strNaziv}, {QStringLiteral("Opr_Oznaka"), strOznaka}});
}

bool clsOprema::Izmeni(int lngOprId, const QString& strNaziv, const QString& strOznaka) {
    return cls_.Izmeni(lngOprId, {{QStringLiteral("Opr_NAZIV"), strNaziv},
                                  {QStringLiteral("Opr_Oznaka"), strOznaka}});
}

bool clsOprema::Brisi(int lngOprId) { return cls_.Brisi(lngOprId); }

}  // namespace zorel
