/*
 * Ties each field of a group loan to its parameter name, column, kind and text width in one table,
 * from which izReda fills the record out of a result row.
 */
#include "payroll/krediti/GrupniKredit.h"

namespace zorel {
namespace {

using VrstaGrupnog = zapis::Vrsta;
using G = GrupniKredit;

// In the order of the add's parameters after the firm.
constexpr KolonaGrupnogKredita kKoloneGrupnogKredita[] = {
    {"PlId", "Pl_Id", VrstaGrupnog::Id, 0, &G::lngPlId},
    {"RedBr", "Gkr_Red_Br", VrstaGrupnog::Broj, 0, &G::lngRedBr},
    {"Datum", "Gkr_Datum", VrstaGrupnog::Datum, 0, &G::dtDatum},
    {"Naziv", "Gkr_Naziv", VrstaGrupnog::Tekst, 150, &G::strNaziv},
    {"Napomena", "Gkr_Napomena", VrstaGrupnog::Tekst, 250, &G::strNapomena},
};

}  // namespace

// The span only points at the array above; its length follows the array, so an added column needs
// no count here.
const std::span<const KolonaGrupnogKredita> kGrupniKredit(kKoloneGrupnogKredita);

GrupniKredit GrupniKredit::izReda(const RecordSet& rs) { return zapis::izReda(rs, kGrupniKredit); }

}  // namespace zorel
