/*
 * Describes the header of a cash document as a table of fields, in which an entry ties a column to
 * a member of Blagajna and, where it is shown or typed, to a dialog control. F_Blagajna_Det moves
 * values between its controls and the record through the exported span, so a control name here
 * must equal the object name set there.
 */
#include "finance/blagajna/Blagajna.h"

namespace zorel {
namespace {

using dokument::Mesto;
using zapis::Vrsta;
using B = Blagajna;

// A partner entry names its label, the column with the name to show and the chooser form: PlId
// goes with lblPL, Pl_Naziv and F_PL_Izbor.
constexpr dokument::Polje<Blagajna> kPoljaBlagajne[] = {
    {.parametar = "ZblgId",
     .kolona = "Zblg_Id",
     .vrsta = Vrsta::Id,
     .clan = &B::id,
     .mesto = Mesto::Tabela},
    {.parametar = "PlId",
     .kolona = "Pl_Id",
     .vrsta = Vrsta::Id,
     .clan = &B::plId,
     .kontrola = "lblPL",
     .naziv = "Pl_Naziv",
     .izbor = "F_PL_Izbor"},
    {.parametar = "FlId",
     .kolona = "Fl_Id",
     .vrsta = Vrsta::Id,
     .clan = &B::flId,
     .kontrola = "lblFL",
     .naziv = "Fl_Naziv",
     .izbor = "F_FL_Izbor"},
    {.parametar = "RedBr",
     .kolona = "Zblg_Red_Br",
     .vrsta = Vrsta::Broj,
     .clan = &B::redBr,
     .kontrola = "txtRbr"},
    {.parametar = "BrDok",
     .kolona = "Zblg_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 20,
     .clan = &B::brDok,
     .kontrola = "txtBrDok"},
    {.parametar = "Datum",
     .kolona = "Zblg_Datum",
     .vrsta = Vrsta::Datum,
     .clan = &B::datum,
     .kontrola = "dtpDatum"},
    {.parametar = "Vreme",
     .kolona = "Zblg_Vreme",
     .vrsta = Vrsta::Datum,
     .clan = &B::vreme,
     .kontrola = "dtpVreme",
     .vreme = true},
    {.parametar = "Opis",
     .kolona = "Zblg_Opis",
     .vrsta = Vrsta::Tekst,
     .sirina = 200,
     .clan = &B::opis,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Zblg_Proknjizeno_Fin",
     .vrsta = Vrsta::Logicki,
     .clan = &B::proknjizenoFin,
     .mesto = Mesto::Tabela},
    {.kolona = "Pl_Naziv", .vrsta = Vrsta::Tekst, .clan = &B::plNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Fl_Naziv", .vrsta = Vrsta::Tekst, .clan = &B::flNaziv, .mesto = Mesto::Prikaz},
    // The lines' totals, shown.
    {.kolona = "Zblg_Uplata",
     .vrsta = Vrsta::Broj,
     .clan = &B::uplata,
     .mesto = Mesto::Prikaz,
     .kontrola = "lblUplata",
     .formatKontrole = "##,##0.00"},
    {.kolona = "Zblg_Isplata",
     .vrsta = Vrsta::Broj,
     .clan = &B::isplata,
     .mesto = Mesto::Prikaz,
     .kontrola = "lblIsplata",
     .formatKontrole = "##,##0.00"},
};

}  // namespace

// The header's extern declaration gives this const external linkage; without it the span would
// stay private to this file. It only views the array, which lives for the whole run.
const std::span<const dokument::Polje<Blagajna>> kBlagajna(kPoljaBlagajne);

}  // namespace zorel
