/*
 * Ties each firm field to its parameter name, column, kind and struct member, so that reading a
 * row and building parameters both run over one table.
 */
#include "core/firme/Komitent.h"

namespace zorel {
namespace {

using VrstaZapis = zapis::Vrsta;
using K = Komitent;

// The SQL lists in procedures.cpp are built from these rows, so a row added here also enters the
// INSERT and the UPDATE.
constexpr KolonaKomitenta kKolone[] = {
    {"PlId", "Pl_Id", VrstaZapis::Id, 0, &K::lngPlId},
    {"PjId", "Pj_Id", VrstaZapis::Id, 0, &K::lngPjId},
    {"Sifra", "Kom_Sifra", VrstaZapis::Tekst, 5, &K::strSifra},
    {"Naziv", "Kom_NAZIV", VrstaZapis::Tekst, 70, &K::strNaziv},
    {"Napomena", "Kom_Napomena", VrstaZapis::Tekst, 255, &K::strNapomena},
    {"MaticnaFirma", "Kom_Maticna_Firma", VrstaZapis::Logicki, 0, &K::blnMaticnaFirma},
    {"Logo", "Kom_Logo", VrstaZapis::Tekst, 250, &K::strLogo},
    {"Aktivan", "Kom_Aktivan", VrstaZapis::Logicki, 0, &K::blnAktivan},
    {"DatumPocetka", "Kom_Datum_Pocetka", VrstaZapis::Datum, 0, &K::dtDatumPocetka},
};

}  // namespace

const std::span<const KolonaKomitenta> kKomitent(kKolone);

Komitent Komitent::izReda(const RecordSet& rs) { return zapis::izReda(rs, kKomitent); }

}  // namespace zorel
