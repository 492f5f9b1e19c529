/*
 * Ties the members of an article record to their Roba columns in one table, with the kind and text
 * length that go with each. The rows are compile-time data, and kArtikal hands them out as a
 * read-only span, so code that walks the span handles every column alike. A new column needs both
 * a member in Artikal and a row here; without the row, nothing that works from the table sees it.
 */
#include "masterdata/artikli/Artikal.h"

namespace zorel {
namespace {

using VrstaZapis = zapis::Vrsta;
using A = Artikal;

// Each row gives a field name, the Roba column, the kind, the text length and a pointer to the
// member. The length is set for Tekst rows, such as 250 for Rob_NAZIV, and is 0 for the other
// kinds. The kind cannot be derived from the member's type: an int is Id for a key but Broj for
// lngPeriod.
constexpr KolonaArtikla kKolone[] = {
    {"TrId", "Tr_Id", VrstaZapis::Id, 0, &A::lngTrId},
    {"PorId", "Por_Id", VrstaZapis::Id, 0, &A::lngPorId},
    {"GrpId", "Grp_Id", VrstaZapis::Id, 0, &A::lngGrupId},
    {"GrpIdKategorija", "Grp_Id_Kategorija", VrstaZapis::Id, 0, &A::lngGrupIdKategorija},
    {"JmId", "Jm_Id", VrstaZapis::Id, 0, &A::lngJmId},
    {"KonId", "Kon_Id", VrstaZapis::Id, 0, &A::lngKonId},
    {"PlIdProizvodjac", "Pl_Id_Proizvodjac", VrstaZapis::Id, 0, &A::lngPlId},
    {"FlIdProizvodjac", "Fl_Id_Proizvodjac", VrstaZapis::Id, 0, &A::lngFlId},
    {"DrzIdPorekla", "Drz_Id_Porekla", VrstaZapis::Id, 0, &A::lngDrzIdPorekla},
    {"Sifra", "Rob_Sifra", VrstaZapis::Tekst, 20, &A::strSifra},
    {"StaraSifra", "Rob_Stara_Sifra", VrstaZapis::Tekst, 30, &A::strStaraSifra},
    {"SifraDob", "Rob_Sifra_Dob", VrstaZapis::Tekst, 30, &A::strSifraDob},
    {"Naziv", "Rob_NAZIV", VrstaZapis::Tekst, 250, &A::strNaziv},
    {"Cena", "Rob_Cena", VrstaZapis::Broj, 0, &A::dblCena},
    {"PlanskaCena", "Rob_Planska_Cena", VrstaZapis::Broj, 0, &A::dblPlanskaCena},
    {"CenaEur", "Rob_Cena_Eur", VrstaZapis::Broj, 0, &A::dblCenaEUR},
    {"MinimalnaCena", "Rob_Minimalna_Cena", VrstaZapis::Broj, 0, &A::dblMinimalnaCena},
    {"ImaPorez", "Rob_Ima_Porez", VrstaZapis::Logicki, 0, &A::blnImaPorez},
    {"PorezNaRuc", "Rob_Porez_Na_Ruc", VrstaZapis::Logicki, 0, &A::blnPorezNaRuc},
    {"Fiksan", "Rob_Fiksan", VrstaZapis::Logicki, 0, &A::blnFiksan},
    {"BarKod", "Rob_Bar_Kod", VrstaZapis::Tekst, 30, &A::strBarKod},
    {"JKLOznaka", "Rob_JKL_Oznaka", VrstaZapis::Tekst, 30, &A::strJKLOznaka},
    {"HemijskiNaziv", "Rob_Hemijski_Naziv", VrstaZapis::Tekst, 250, &A::strHemijskiNaziv},
    {"Sirina", "Rob_Sirina", VrstaZapis::Broj, 0, &A::dblSirina},
    {"Duzina", "Rob_Duzina", VrstaZapis::Broj, 0, &A::dblDuzina},
    {"Visina", "Rob_Visina", VrstaZapis::Broj, 0, &A::dblVisina},
    {"Masa", "Rob_Masa", VrstaZapis::Broj, 0, &A::dblMasa},
    {"BrojKesaUSetu", "Rob_Broj_Kesa_U_Setu", VrstaZapis::Broj, 0, &A::lngBrojKesaUSetu},
    {"Period", "Rob_Period", VrstaZapis::Broj, 0, &A::lngPeriod},
    {"Slika", "Rob_Slika", VrstaZapis::Tekst, 255, &A::strSlika},
    {"PrikazNaKasi", "Rob_Prikaz_Na_Kasi", VrstaZapis::Logicki, 0, &A::blnPrikazNaKasi},
    {"Aktivna", "Rob_Aktivna", VrstaZapis::Logicki, 0, &A::blnAktivna},
    {"EkoTaksa", "Rob_Eko_Taksa", VrstaZapis::Logicki, 0, &A::blnEkoTaksa},
    {"Rabat", "Rob_Rabat", VrstaZapis::Broj, 0, &A::dblRabat},
    {"CarinskaStopa", "Rob_Carinska_Stopa", VrstaZapis::Broj, 0, &A::dblCarinskaStopa},
    {"NapomenaOpo", "Rob_Napomena_OPO", VrstaZapis::Tekst, 500, &A::strNapomenaOpo},
    {"Lek", "Rob_Lek", VrstaZapis::Logicki, 0, &A::blnLek},
    {"PozitivnaLista", "Rob_Pozitivna_Lista", VrstaZapis::Logicki, 0, &A::blnPozitivnaLista},
};

}  // namespace

// The span does not own the rows; it stays valid because kKolone has static storage.
const std::span<const KolonaArtikla> kArtikal(kKolone);

}  // namespace zorel
