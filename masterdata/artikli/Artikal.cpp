#include "masterdata/artikli/Artikal.h"

namespace zorel {
namespace {

using zapis::Vrsta;
using A = Artikal;

constexpr KolonaArtikla kKolone[] = {
    {"TrId", "Tr_Id", Vrsta::Id, 0, &A::lngTrId},
    {"PorId", "Por_Id", Vrsta::Id, 0, &A::lngPorId},
    {"GrpId", "Grp_Id", Vrsta::Id, 0, &A::lngGrupId},
    {"GrpIdKategorija", "Grp_Id_Kategorija", Vrsta::Id, 0, &A::lngGrupIdKategorija},
    {"JmId", "Jm_Id", Vrsta::Id, 0, &A::lngJmId},
    {"KonId", "Kon_Id", Vrsta::Id, 0, &A::lngKonId},
    {"PlIdProizvodjac", "Pl_Id_Proizvodjac", Vrsta::Id, 0, &A::lngPlId},
    {"FlIdProizvodjac", "Fl_Id_Proizvodjac", Vrsta::Id, 0, &A::lngFlId},
    {"DrzIdPorekla", "Drz_Id_Porekla", Vrsta::Id, 0, &A::lngDrzIdPorekla},
    {"Sifra", "Rob_Sifra", Vrsta::Tekst, 20, &A::strSifra},
    {"StaraSifra", "Rob_Stara_Sifra", Vrsta::Tekst, 30, &A::strStaraSifra},
    {"SifraDob", "Rob_Sifra_Dob", Vrsta::Tekst, 30, &A::strSifraDob},
    {"Naziv", "Rob_NAZIV", Vrsta::Tekst, 250, &A::strNaziv},
    {"Cena", "Rob_Cena", Vrsta::Broj, 0, &A::dblCena},
    {"PlanskaCena", "Rob_Planska_Cena", Vrsta::Broj, 0, &A::dblPlanskaCena},
    {"CenaEur", "Rob_Cena_Eur", Vrsta::Broj, 0, &A::dblCenaEUR},
    {"MinimalnaCena", "Rob_Minimalna_Cena", Vrsta::Broj, 0, &A::dblMinimalnaCena},
    {"ImaPorez", "Rob_Ima_Porez", Vrsta::Logicki, 0, &A::blnImaPorez},
    {"PorezNaRuc", "Rob_Porez_Na_Ruc", Vrsta::Logicki, 0, &A::blnPorezNaRuc},
    {"Fiksan", "Rob_Fiksan", Vrsta::Logicki, 0, &A::blnFiksan},
    {"BarKod", "Rob_Bar_Kod", Vrsta::Tekst, 30, &A::strBarKod},
    {"JKLOznaka", "Rob_JKL_Oznaka", Vrsta::Tekst, 30, &A::strJKLOznaka},
    {"HemijskiNaziv", "Rob_Hemijski_Naziv", Vrsta::Tekst, 250, &A::strHemijskiNaziv},
    {"Sirina", "Rob_Sirina", Vrsta::Broj, 0, &A::dblSirina},
    {"Duzina", "Rob_Duzina", Vrsta::Broj, 0, &A::dblDuzina},
    {"Visina", "Rob_Visina", Vrsta::Broj, 0, &A::dblVisina},
    {"Masa", "Rob_Masa", Vrsta::Broj, 0, &A::dblMasa},
    {"BrojKesaUSetu", "Rob_Broj_Kesa_U_Setu", Vrsta::Broj, 0, &A::lngBrojKesaUSetu},
    {"Period", "Rob_Period", Vrsta::Broj, 0, &A::lngPeriod},
    {"Slika", "Rob_Slika", Vrsta::Tekst, 255, &A::strSlika},
    {"PrikazNaKasi", "Rob_Prikaz_Na_Kasi", Vrsta::Logicki, 0, &A::blnPrikazNaKasi},
    {"Aktivna", "Rob_Aktivna", Vrsta::Logicki, 0, &A::blnAktivna},
    {"EkoTaksa", "Rob_Eko_Taksa", Vrsta::Logicki, 0, &A::blnEkoTaksa},
    {"Rabat", "Rob_Rabat", Vrsta::Broj, 0, &A::dblRabat},
    {"CarinskaStopa", "Rob_Carinska_Stopa", Vrsta::Broj, 0, &A::dblCarinskaStopa},
    {"NapomenaOpo", "Rob_Napomena_OPO", Vrsta::Tekst, 500, &A::strNapomenaOpo},
    {"Lek", "Rob_Lek", Vrsta::Logicki, 0, &A::blnLek},
    {"PozitivnaLista", "Rob_Pozitivna_Lista", Vrsta::Logicki, 0, &A::blnPozitivnaLista},
};

}  // namespace

const std::span<const KolonaArtikla> kArtikal(kKolone);

}  // namespace zorel
