/*
 * Builds the column lists of the levelling's two grids, each column naming the field it shows, its
 * title, width, format and visibility. The lists are made anew on every call, and the one for the
 * items also looks at the session's business kind.
 */
#include "stock/nivelacije/KoloneNivelacija.h"

#include "data/Sesija.h"

namespace zorel::KoloneNivelacija {
namespace {

// The texts are read as Latin-1, byte by byte, so a title typed with UTF-8 letters would come out
// as wrong characters.
modRs::KolonaGrida k(const char* polje, const char* naslov, int sirina, const char* format = "",
                     bool vidljiva = true) {
    return {QLatin1String(polje),     QLatin1String(naslov), sirina, vidljiva,
            modRs::Poravnanje::Opste, QLatin1String(format)};
}

}  // namespace

// Zlg_Naziv, Porez_18, Porez_8, Osnov and the two value fields are not among the fields of
// kNivelacija, so the record set shown must bring them itself.
modRs::KoloneGrida Zaglavlje() {
    const char* iznos = "##,##0.00";
    return {k("Zniv_Red_Br", "Red br", 700),
            k("Zniv_Br_Dok", "Broj- oznaka", 1300),
            k("Zniv_Datum", "Datum", 1100, "dd.mm.yyyy"),
            k("Zniv_Datum_Knjizenja", "Datum knji`enja", 1100, "dd.mm.yyyy"),
            k("Zlg_Naziv", "Lager", 2000),
            k("Zniv_Vrednost_18", "Vrednost (18%)", 1300, iznos),
            k("Porez_18", "Porez (18%)", 1300, iznos),
            k("Zniv_Vrednost_8", "Vrednost (8%)", 1300, iznos),
            k("Porez_8", "Porez (8%)", 1300, iznos),
            k("Zniv_Proknjizeno_Rob", "Knj. rob.", 700),
            k("Zniv_Proknjizeno_Fin", "Knj. fin.", 700),
            k("Osnov", "Osnov", 1500)};
}

// The old price shows four decimals and the new one two: 12.3456 stays readable as an old price.
// The srp column is hidden rather than left out, so the columns after it keep their positions for
// every business kind.
modRs::KoloneGrida Stavke() {
    const char* iznos = "##,##0.00";
    return {k("Sniv_Red_Br", "Rbr", 500),
            k("Rob_Sifra", "[ifra", 800),
            k("Rob_Naziv", "Roba", 3000),
            k("Sniv_Kolicina", "Koli~ina", 1000, iznos),
            k("Jm_Oznaka", "Jm", 500),
            k("Sniv_Stara_Cena", "Stara cena", 1100, "##,##0.0000"),
            k("srp", "Nova cena bez PDV", 1100, iznos,
              sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA")),
            k("Sniv_Nova_Cena", "Nova cena", 1100, iznos),
            k("Vrednost", "Vrednost", 1200, iznos),
            k("Por_Stopa", "Stopa", 700, iznos),
            k("Porez", "Porez", 1100, iznos)};
}

}  // namespace zorel::KoloneNivelacija
