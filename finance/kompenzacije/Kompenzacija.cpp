/*
 * Maps the fields of a set-off header to database columns, procedure parameters and dialog
 * controls. Each row ties a struct member to a column and a value kind, and the optional entries
 * add a parameter, a text width, a control or a picker form. The posting flags and the partners'
 * names have no parameter, so they stand last, and the names are marked for display while the
 * flags belong to the table. A new member of the struct takes part in this binding when it gets a
 * row here.
 */
#include "finance/kompenzacije/Kompenzacija.h"

namespace zorel {
namespace {

using dokument::Mesto;
using zapis::Vrsta;
using K = Kompenzacija;

// In the order of the add procedure's parameters.
constexpr dokument::Polje<Kompenzacija> kPoljaKompenzacije[] = {
    {.parametar = "ZkpId",
     .kolona = "Zkp_Id",
     .vrsta = Vrsta::Id,
     .clan = &K::id,
     .mesto = Mesto::Tabela},
    {.parametar = "PlIdDobavljac",
     .kolona = "Pl_Id_Dobavljac",
     .vrsta = Vrsta::Id,
     .clan = &K::plIdDobavljac,
     .kontrola = "lblDobavljac",
     .naziv = "Dobavljac",
     .izbor = "F_PL_Izbor"},
    {.parametar = "PlIdKupac",
     .kolona = "Pl_Id_Kupac",
     .vrsta = Vrsta::Id,
     .clan = &K::plIdKupac,
     .kontrola = "lblKupac",
     .naziv = "Kupac",
     .izbor = "F_PL_Izbor"},
    {.parametar = "RedBr",
     .kolona = "Zkp_Red_Br",
     .vrsta = Vrsta::Broj,
     .clan = &K::redBr,
     .kontrola = "txtRbr"},
    {.parametar = "BrDok",
     .kolona = "Zkp_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 20,
     .clan = &K::brDok,
     .kontrola = "txtBrDok"},
    {.parametar = "Datum",
     .kolona = "Zkp_Datum",
     .vrsta = Vrsta::Datum,
     .clan = &K::datum,
     .kontrola = "dtpDatum"},
    {.parametar = "Napomena",
     .kolona = "Zkp_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 250,
     .clan = &K::napomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Zkp_Proknjizeno",
     .vrsta = Vrsta::Logicki,
     .clan = &K::proknjizeno,
     .mesto = Mesto::Tabela},
    {.kolona = "Zkp_Proknjizeno_Fin",
     .vrsta = Vrsta::Logicki,
     .clan = &K::proknjizenoFin,
     .mesto = Mesto::Tabela},
    {.kolona = "Dobavljac", .vrsta = Vrsta::Tekst, .clan = &K::dobavljac, .mesto = Mesto::Prikaz},
    {.kolona = "Kupac", .vrsta = Vrsta::Tekst, .clan = &K::kupac, .mesto = Mesto::Prikaz},
};

}  // namespace

// The span views the array without copying it. The array has static storage, so the view stays
// valid for the whole run.
const std::span<const dokument::Polje<Kompenzacija>> kKompenzacija(kPoljaKompenzacije);

}  // namespace zorel
