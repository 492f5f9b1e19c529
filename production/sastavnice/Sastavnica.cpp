/*
 * Ties each member of the bill's header to its column, its procedure parameter and its dialog
 * control in one constant table. Other code reaches the table only through the span kSastavnica,
 * so a new header field needs a member in the struct and an entry here.
 */
#include "production/sastavnice/Sastavnica.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaSastavnice = zapis::Vrsta;
using ZS = Sastavnica;

// Entries without a parameter are Mesto::Prikaz: their columns come from the joined article and
// unit. The widths 100 and 250 are repeated in clsSastavnica.cpp and procedures.cpp, so change
// them together.
constexpr dokument::Polje<Sastavnica> kPoljaSastavnice[] = {
    {.parametar = "ZsId",
     .kolona = "Zs_Id",
     .vrsta = VrstaSastavnice::Id,
     .clan = &ZS::id,
     .mesto = Mesto::Tabela},
    {.parametar = "RobId",
     .kolona = "Rob_Id",
     .vrsta = VrstaSastavnice::Id,
     .clan = &ZS::robId,
     .kontrola = "lblRoba",
     .naziv = "Rob_NAZIV"},
    {.parametar = "RedBr",
     .kolona = "Zs_Red_Br",
     .vrsta = VrstaSastavnice::Broj,
     .clan = &ZS::redBr,
     .kontrola = "txtRbr"},
    {.parametar = "Kolicina",
     .kolona = "Zs_Kolicina",
     .vrsta = VrstaSastavnice::Broj,
     .clan = &ZS::kolicina,
     .kontrola = "txtKolicina"},
    {.parametar = "Naziv",
     .kolona = "Zs_Naziv",
     .vrsta = VrstaSastavnice::Tekst,
     .sirina = 100,
     .clan = &ZS::naziv,
     .kontrola = "txtNaziv",
     .prikaz = dokument::Prikaz::Unicode},
    {.parametar = "Napomena",
     .kolona = "Zs_Napomena",
     .vrsta = VrstaSastavnice::Tekst,
     .sirina = 250,
     .clan = &ZS::napomena,
     .kontrola = "txtNapomena"},
    {.parametar = "PoslovnaTajna",
     .kolona = "Zs_Poslovna_Tajna",
     .vrsta = VrstaSastavnice::Logicki,
     .clan = &ZS::poslovnaTajna,
     .kontrola = "chkPoslovnaTajna"},
    {.kolona = "Rob_NAZIV",
     .vrsta = VrstaSastavnice::Tekst,
     .clan = &ZS::robNaziv,
     .mesto = Mesto::Prikaz},
    {.kolona = "Jm_Oznaka",
     .vrsta = VrstaSastavnice::Tekst,
     .clan = &ZS::jmOznaka,
     .mesto = Mesto::Prikaz},
};

}  // namespace

// The span only points at the static array above. The extern declaration in the header gives this
// const object external linkage.
const std::span<const dokument::Polje<Sastavnica>> kSastavnica(kPoljaSastavnice);

}  // namespace zorel
