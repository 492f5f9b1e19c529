/*
 * Ties each stored value of a fixed asset to its parameter name, column, kind, text length and
 * struct member. Code that walks the table reaches the values through the member pointers, so a
 * new value needs both a member in the struct and a row here.
 */
#include "assets/os/OsnovnoSredstvo.h"

namespace zorel {
namespace {

using V = zapis::Vrsta;
using O = OsnovnoSredstvo;

// Rows keep the order of the struct's members, so a new one goes in at the matching place. The
// number is the text length, for example 100 for the name, and is 0 for kinds other than text.
constexpr KolonaOS kKolone[] = {
    {"AmgrId", "Amgr_Id", V::Id, 0, &O::lngAmgrId},
    {"AmpgrId", "Ampgr_Id", V::Id, 0, &O::lngAmpgrId},
    {"VaId", "Va_Id", V::Id, 0, &O::lngVaId},
    {"StosId", "Stos_Id", V::Id, 0, &O::lngStosId},
    {"KaosId", "Kaos_Id", V::Id, 0, &O::lngKaosId},
    {"OjId", "Oj_Id", V::Id, 0, &O::lngOjId},
    {"KonId", "Kon_Id", V::Id, 0, &O::lngKonId},
    {"LosId", "Los_Id", V::Id, 0, &O::lngLosId},
    {"JmId", "Jm_Id", V::Id, 0, &O::lngJmId},
    {"FlId", "Fl_Id", V::Id, 0, &O::lngFlId},
    {"PlId", "Pl_Id", V::Id, 0, &O::lngPlId},
    {"RedBr", "Os_Red_Br", V::Broj, 0, &O::lngRedBr},
    {"InventarniBroj", "Os_Inventarni_Broj", V::Tekst, 20, &O::strInventarniBroj},
    {"InventarniBrojDo", "Os_Inventarni_Broj_Do", V::Tekst, 20, &O::strInventarniBrojDo},
    {"Naziv", "Os_Naziv", V::Tekst, 100, &O::strNaziv},
    {"StopaAmortizacije", "Os_Stopa_Amortizacije", V::Broj, 0, &O::dblStopaAmortizacije},
    {"VekTrajanja", "Os_Vek_Trajanja", V::Broj, 0, &O::lngVekTrajanja},
    {"DegresivniKoeficijent", "Os_Degresivni_Koeficijent", V::Broj, 0,
     &O::dblDegresivniKoeficijent},
    {"Kolicina", "Os_Kolicina", V::Broj, 0, &O::lngKolicina},
    {"DatumNabavke", "Os_Datum_Nabavke", V::Datum, 0, &O::dtDatumNabavke},
    {"BrojRacuna", "Os_Broj_Racuna", V::Tekst, 30, &O::strBrojRacuna},
    {"FakturnaVrednost", "Os_Fakturna_Vrednost", V::Broj, 0, &O::dblFakturnaVrednost},
    {"NabavnaVrednost", "Os_Nabavna_Vrednost", V::Broj, 0, &O::dblNabavnaVrednost},
    {"TrenutnaVrednost", "Os_Trenutna_Vrednost", V::Broj, 0, &O::dblTrenutnaVrednost},
    {"OtpisanaVrednost", "Os_Otpisana_Vrednost", V::Broj, 0, &O::dblOtpisanaVrednost},
};

}  // namespace

// The span owns nothing and points at kKolone, which has static storage and so stays valid for the
// whole run.
const std::span<const KolonaOS> kOsnovnoSredstvo{kKolone};

}  // namespace zorel
