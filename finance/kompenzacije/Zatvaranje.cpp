/*
 * Maps a special closing to its columns, procedure parameters and dialog controls. The partner and
 * the two invoices are id rows with a picker form; naziv gives the column whose text stands for
 * the id, and these three columns return at the end as display rows that fill the record's name
 * and number members. Debit and credit share one pair of converters. The two side flags go to the
 * procedure but name no control.
 */
#include "finance/kompenzacije/Zatvaranje.h"

#include "core/Unos.h"

namespace zorel {
namespace {

using dokument::Mesto;
using zapis::Vrsta;
using Z = Zatvaranje;

// An amount as typed: a decimal comma or point, an empty box 0; shown as it is stored.
double iznosIzTeksta(const QString& t) { return unos::Broj(t).value_or(0); }
QString tekstIznosa(double d) { return QString::number(d); }

// The kind in vrsta has to fit the member behind clan: Id goes with int, Broj with int or double,
// Datum with QDateTime, Logicki with bool and Tekst with QString. Valuta is a date here, unlike
// the currency id that lblValuta stands for in the exchange-difference calculation. When a display
// column is renamed, both its own row and the naziv of the id row that refers to it have to
// follow.
constexpr dokument::Polje<Zatvaranje> kPoljaZatvaranja[] = {
    {.parametar = "ZatvId",
     .kolona = "Zatv_Id",
     .vrsta = Vrsta::Id,
     .clan = &Z::id,
     .mesto = Mesto::Tabela},
    {.parametar = "PlId",
     .kolona = "Pl_Id",
     .vrsta = Vrsta::Id,
     .clan = &Z::plId,
     .kontrola = "lblPL",
     .naziv = "Pl_Naziv",
     .izbor = "F_PL_Izbor"},
    {.parametar = "ZurId",
     .kolona = "Zur_Id",
     .vrsta = Vrsta::Id,
     .clan = &Z::zurId,
     .kontrola = "lblUR",
     .naziv = "Zur_Br_Dok",
     .izbor = "F_UR_Izbor"},
    {.parametar = "ZirId",
     .kolona = "Zir_Id",
     .vrsta = Vrsta::Id,
     .clan = &Z::zirId,
     .kontrola = "lblIR",
     .naziv = "Zir_Br_Dok",
     .izbor = "F_IR_Izbor"},
    {.parametar = "RedBr",
     .kolona = "Zatv_Red_Br",
     .vrsta = Vrsta::Broj,
     .clan = &Z::redBr,
     .kontrola = "txtRbr"},
    {.parametar = "BrDok",
     .kolona = "Zatv_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 15,
     .clan = &Z::brDok,
     .kontrola = "txtBrDok"},
    {.parametar = "Datum",
     .kolona = "Zatv_Datum",
     .vrsta = Vrsta::Datum,
     .clan = &Z::datum,
     .kontrola = "dtpDatum"},
    {.parametar = "Valuta",
     .kolona = "Zatv_Valuta",
     .vrsta = Vrsta::Datum,
     .clan = &Z::valuta,
     .kontrola = "dtpValuta"},
    {.parametar = "Duguje",
     .kolona = "Zatv_Duguje",
     .vrsta = Vrsta::Broj,
     .clan = &Z::duguje,
     .kontrola = "txtDuguje",
     .uBroj = iznosIzTeksta,
     .uTekst = tekstIznosa},
    {.parametar = "Potrazuje",
     .kolona = "Zatv_Potrazuje",
     .vrsta = Vrsta::Broj,
     .clan = &Z::potrazuje,
     .kontrola = "txtPotrazuje",
     .uBroj = iznosIzTeksta,
     .uTekst = tekstIznosa},
    // Which side the closing is of: the dialog's pair of options, one of them always chosen.
    {.parametar = "Dobavljac",
     .kolona = "Zatv_Dobavljac",
     .vrsta = Vrsta::Logicki,
     .clan = &Z::dobavljac},
    {.parametar = "Kupac", .kolona = "Zatv_Kupac", .vrsta = Vrsta::Logicki, .clan = &Z::kupac},
    {.parametar = "Napomena",
     .kolona = "Zatv_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 250,
     .clan = &Z::napomena,
     .kontrola = "txtNapomena"},
    {.kolona = "Pl_Naziv", .vrsta = Vrsta::Tekst, .clan = &Z::plNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Zur_Br_Dok", .vrsta = Vrsta::Tekst, .clan = &Z::zurBrDok, .mesto = Mesto::Prikaz},
    {.kolona = "Zir_Br_Dok", .vrsta = Vrsta::Tekst, .clan = &Z::zirBrDok, .mesto = Mesto::Prikaz},
};

}  // namespace

// Gives the rows to other code as a read-only view; the array itself stays private to this file.
const std::span<const dokument::Polje<Zatvaranje>> kZatvaranje(kPoljaZatvaranja);

}  // namespace zorel
