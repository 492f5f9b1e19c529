/*
 * Ties each column of the advance header to its struct member and its dialog control, so that the
 * dialog can move values by walking one table. References also name the chooser form that picks
 * them and the member that holds the text shown, while the id itself stays in the clan member. The
 * two amounts share one parser and one display format. The order of the entries matters, because
 * it is the order of the dialog.
 */
#include "purchasing/avansi/UlazniAvans.h"

#include "sales/avansi/RobniAvansi.h"

namespace zorel {
namespace {

using VrstaUlaznogAvansa = zapis::Vrsta;
using U = UlazniAvans;

// In the dialog's order; amounts shown as "##,##0.00", read as typed (what is no number as 0).
constexpr dokument::Polje<UlazniAvans> kPoljaUlaznogAvansa[] = {
    {.kolona = "Pl_Id",
     .vrsta = VrstaUlaznogAvansa::Id,
     .clan = &U::plId,
     .kontrola = "lblPL",
     .izbor = "F_PL_Izbor",
     .nazivClan = &U::plNaziv},
    {.kolona = "Zua_Red_Br",
     .vrsta = VrstaUlaznogAvansa::Broj,
     .clan = &U::redBr,
     .kontrola = "txtRbr"},
    {.kolona = "Zua_Br_Dok",
     .vrsta = VrstaUlaznogAvansa::Tekst,
     .sirina = 30,
     .clan = &U::brDok,
     .kontrola = "txtBrDok",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Zua_Datum",
     .vrsta = VrstaUlaznogAvansa::Datum,
     .clan = &U::datum,
     .kontrola = "dtpDatum"},
    {.kolona = "Ugo_Id",
     .vrsta = VrstaUlaznogAvansa::Id,
     .clan = &U::ugoId,
     .kontrola = "lblUgovor",
     .izbor = "F_Ugovori_Izbor",
     .nazivClan = &U::ugovor},
    {.kolona = "Zua_PDV",
     .vrsta = VrstaUlaznogAvansa::Logicki,
     .clan = &U::pdv,
     .kontrola = "chkPDV"},
    {.kolona = "Tur_Id",
     .vrsta = VrstaUlaznogAvansa::Id,
     .clan = &U::turId,
     .kontrola = "lblTur",
     .izbor = "F_Ur_Tip_Izbor",
     .nazivClan = &U::turNaziv},
    {.kolona = "Zua_Vrednost",
     .vrsta = VrstaUlaznogAvansa::Broj,
     .clan = &U::vrednost,
     .kontrola = "txtVrednost",
     .uBroj = robniAvansi::Broj,
     .formatKontrole = "##,##0.00"},
    {.kolona = "Por_Id",
     .vrsta = VrstaUlaznogAvansa::Id,
     .clan = &U::porId,
     .kontrola = "lblPorez",
     .izbor = "F_Porez_Izbor",
     .nazivClan = &U::stopa},
    {.kolona = "Zua_Porez",
     .vrsta = VrstaUlaznogAvansa::Broj,
     .clan = &U::porez,
     .kontrola = "txtPorez",
     .uBroj = robniAvansi::Broj,
     .formatKontrole = "##,##0.00"},
    {.kolona = "Zua_Napomena",
     .vrsta = VrstaUlaznogAvansa::Tekst,
     .sirina = 250,
     .clan = &U::napomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
};

}  // namespace

// The span only points at the array, which is constexpr with static storage and so outlives every
// use. The extern declaration in the included header gives this const external linkage; without it
// the name would be local to this source.
const std::span<const dokument::Polje<UlazniAvans>> kUlazniAvans(kPoljaUlaznogAvansa);

}  // namespace zorel
