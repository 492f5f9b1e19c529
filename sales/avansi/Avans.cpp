/*
 * Describes the fields of an advance's header and of its line as constant tables, each row tying a
 * column to a struct member and a control. A dialog hands such a table to the forma functions to
 * clear, show and read its fields, or names a column such as "Sia_Cena" to reach a single one. The
 * tables stay private to this unit and are reached from outside through the spans at the end.
 */
#include "sales/avansi/Avans.h"

#include "sales/avansi/RobniAvansi.h"

namespace zorel {
namespace {

using VrstaAvansa = zapis::Vrsta;
using ZA = ZaglavljeAvansa;
using St = StavkaAvansa;

constexpr dokument::Polje<ZaglavljeAvansa> kPoljaAvansa[] = {
    {.kolona = "Zia_Red_Br", .vrsta = VrstaAvansa::Broj, .clan = &ZA::redBr, .kontrola = "txtRbr"},
    {.kolona = "Zia_Br_Dok",
     .vrsta = VrstaAvansa::Tekst,
     .sirina = 15,
     .clan = &ZA::brDok,
     .kontrola = "txtBrDok"},
    {.kolona = "Zia_Datum",
     .vrsta = VrstaAvansa::Datum,
     .clan = &ZA::datum,
     .kontrola = "dtpDatum"},
    {.kolona = "Zia_Vrednost",
     .vrsta = VrstaAvansa::Broj,
     .clan = &ZA::vrednost,
     .kontrola = "txtVrednost",
     .uBroj = robniAvansi::Broj},
    {.kolona = "Zia_Porez",
     .vrsta = VrstaAvansa::Broj,
     .clan = &ZA::porez,
     .kontrola = "txtPorez",
     .uBroj = robniAvansi::Broj},
    {.kolona = "Zia_Ima_Porez",
     .vrsta = VrstaAvansa::Logicki,
     .clan = &ZA::imaPorez,
     .kontrola = "chkImaPorez"},
    {.kolona = "Zia_NAPOMENA",
     .vrsta = VrstaAvansa::Tekst,
     .clan = &ZA::napomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
};

// The goods advance's note, kept as typed (its dialog binds the other fields of kPoljaAvansa but
// the tax box, which it has not: its lines carry the tax).
constexpr dokument::Polje<ZaglavljeAvansa> kPoljaNapomeneRobnogAvansa[] = {
    {.kolona = "Zia_NAPOMENA",
     .vrsta = VrstaAvansa::Tekst,
     .clan = &ZA::napomena,
     .kontrola = "txtNapomena"},
};

// Pl_Id and Fl_Id share one label and one chooser, so only the prefix in oznakaTaga tells whose id
// the label holds. Each has its own members for the id and the name. The rate needs no prefix,
// having lblPorez to itself.
constexpr dokument::Polje<ZaglavljeAvansa> kPoljaKupcaIStope[] = {
    {.kolona = "Pl_Id",
     .vrsta = VrstaAvansa::Id,
     .clan = &ZA::plId,
     .kontrola = "lblPL",
     .izbor = "F_PLFL_Izbor",
     .nazivClan = &ZA::kupacPl,
     .oznakaTaga = "PL"},
    {.kolona = "Fl_Id",
     .vrsta = VrstaAvansa::Id,
     .clan = &ZA::flId,
     .kontrola = "lblPL",
     .izbor = "F_PLFL_Izbor",
     .nazivClan = &ZA::kupacFl,
     .oznakaTaga = "FL"},
    {.kolona = "Por_Id",
     .vrsta = VrstaAvansa::Id,
     .clan = &ZA::porId,
     .kontrola = "lblPorez",
     .izbor = "F_Porez_Izbor",
     .nazivClan = &ZA::stopa},
};

// The article and the rate fill two members each: .clan takes the id and .nazivClan the text shown
// beside it. The amounts are converted by robniAvansi::Broj, while the ordinal number names no
// converter.
constexpr dokument::Polje<StavkaAvansa> kPoljaStavkeAvansa[] = {
    {.kolona = "Sia_Red_Br",
     .vrsta = VrstaAvansa::Broj,
     .clan = &St::redBr,
     .kontrola = "txtRedBr"},
    {.kolona = "Rob_Id",
     .vrsta = VrstaAvansa::Id,
     .clan = &St::robId,
     .kontrola = "lblRoba",
     .izbor = "F_Roba_Izbor",
     .nazivClan = &St::robNaziv},
    {.kolona = "Sia_Opis", .vrsta = VrstaAvansa::Tekst, .clan = &St::opis, .kontrola = "txtOpis"},
    {.kolona = "Sia_Kolicina",
     .vrsta = VrstaAvansa::Broj,
     .clan = &St::kolicina,
     .kontrola = "txtKolicina",
     .uBroj = robniAvansi::Broj},
    {.kolona = "Sia_Cena",
     .vrsta = VrstaAvansa::Broj,
     .clan = &St::cena,
     .kontrola = "txtCena",
     .uBroj = robniAvansi::Broj},
    {.kolona = "Sia_Rabat",
     .vrsta = VrstaAvansa::Broj,
     .clan = &St::rabat,
     .kontrola = "txtRabat",
     .uBroj = robniAvansi::Broj},
    {.kolona = "Por_Id",
     .vrsta = VrstaAvansa::Id,
     .clan = &St::porId,
     .kontrola = "lblStopa",
     .izbor = "F_Porez_Izbor",
     .nazivClan = &St::stopa},
};

}  // namespace

// A span holds only a pointer and a length, and stays valid because the arrays above live as long
// as the program. A const at namespace scope is normally local to its unit; the extern
// declarations in Avans.h make these four visible to others, so that include must stay.
const std::span<const dokument::Polje<ZaglavljeAvansa>> kAvans(kPoljaAvansa);
const std::span<const dokument::Polje<ZaglavljeAvansa>> kNapomenaRobnogAvansa(
    kPoljaNapomeneRobnogAvansa);
const std::span<const dokument::Polje<StavkaAvansa>> kStavkaAvansa(kPoljaStavkeAvansa);
const std::span<const dokument::Polje<ZaglavljeAvansa>> kKupacIStopaAvansa(kPoljaKupcaIStope);

}  // namespace zorel
