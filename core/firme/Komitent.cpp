#include "core/firme/Komitent.h"

namespace zorel {
namespace {

using zapis::Vrsta;
using K = Komitent;

constexpr KolonaKomitenta kKolone[] = {
    {"PlId", "Pl_Id", Vrsta::Id, 0, &K::lngPlId},
    {"PjId", "Pj_Id", Vrsta::Id, 0, &K::lngPjId},
    {"Sifra", "Kom_Sifra", Vrsta::Tekst, 5, &K::strSifra},
    {"Naziv", "Kom_NAZIV", Vrsta::Tekst, 70, &K::strNaziv},
    {"Napomena", "Kom_Napomena", Vrsta::Tekst, 255, &K::strNapomena},
    {"MaticnaFirma", "Kom_Maticna_Firma", Vrsta::Logicki, 0, &K::blnMaticnaFirma},
    {"Logo", "Kom_Logo", Vrsta::Tekst, 250, &K::strLogo},
    {"Aktivan", "Kom_Aktivan", Vrsta::Logicki, 0, &K::blnAktivan},
    {"DatumPocetka", "Kom_Datum_Pocetka", Vrsta::Datum, 0, &K::dtDatumPocetka},
};

}  // namespace

const std::span<const KolonaKomitenta> kKomitent(kKolone);

Komitent Komitent::izReda(const RecordSet& rs) { return zapis::izReda(rs, kKomitent); }

}  // namespace zorel
