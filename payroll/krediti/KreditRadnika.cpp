/*
 * Ties each field of an employee loan to its parameter, column, kind and text width. izReda reads
 * a row by this table and clsKreditiRadnika builds the parameters of the add and the change from
 * it, so one entry serves both directions. The ids stand first here though they come last in the
 * struct, and names can differ between the two sides, as TrIdRadnik and Tr_Id_Radnika do.
 */
#include "payroll/krediti/KreditRadnika.h"

namespace zorel {
namespace {

using VrstaZapis = zapis::Vrsta;
using K = KreditRadnika;

// In the order of the add's parameters after the firm (the change's after the key).
constexpr KolonaKreditaRadnika kKoloneKreditaRadnika[] = {
    {"PlId", "Pl_Id", VrstaZapis::Id, 0, &K::lngPlId},
    {"FlId", "Fl_Id", VrstaZapis::Id, 0, &K::lngFlId},
    {"VkrId", "Vkr_Id", VrstaZapis::Id, 0, &K::lngVkrId},
    {"GkrId", "Gkr_Id", VrstaZapis::Id, 0, &K::lngGkrId},
    {"TrId", "Tr_Id", VrstaZapis::Id, 0, &K::lngTrId},
    {"TrIdRadnik", "Tr_Id_Radnika", VrstaZapis::Id, 0, &K::lngTrIdRadnika},
    {"NikId", "Nik_Id", VrstaZapis::Id, 0, &K::lngNikId},
    {"RedBr", "Kr_Red_Br", VrstaZapis::Broj, 0, &K::lngRedBr},
    {"Datum", "Kr_Datum", VrstaZapis::Datum, 0, &K::dtDatum},
    {"Partija", "Kr_Partija", VrstaZapis::Tekst, 50, &K::strPartija},
    {"UkupanDug", "Kr_Ukupan_Dug", VrstaZapis::Broj, 0, &K::dblUkupanDug},
    {"PreostaliDug", "Kr_Preostali_Dug", VrstaZapis::Broj, 0, &K::dblPreostaliDug},
    {"UkupnoMeseci", "Kr_Ukupno_Meseci", VrstaZapis::Broj, 0, &K::lngUkupnoMeseci},
    {"PreostaloMeseci", "Kr_Preostalo_Meseci", VrstaZapis::Broj, 0, &K::lngPreostaloMeseci},
    {"PrvaRata", "Kr_Prva_Rata", VrstaZapis::Broj, 0, &K::dblPrvaRata},
    {"OstaleRate", "Kr_Ostale_Rate", VrstaZapis::Broj, 0, &K::dblOstaleRate},
    {"VaziOd", "Kr_Vazi_Od", VrstaZapis::Datum, 0, &K::dtVaziOd},
    {"Aktivan", "Kr_Aktivan", VrstaZapis::Logicki, 0, &K::blnAktivan},
};

}  // namespace

// Code elsewhere reaches the array only through this span, which takes its length from it.
const std::span<const KolonaKreditaRadnika> kKreditRadnika(kKoloneKreditaRadnika);

// Reads the row the record set stands on and does not move it; the caller positions it first.
KreditRadnika KreditRadnika::izReda(const RecordSet& rs) {
    return zapis::izReda(rs, kKreditRadnika);
}

}  // namespace zorel
