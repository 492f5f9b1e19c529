/*
 * Ties each member of the document type to its procedure parameter, table column, width and dialog
 * control, and hands the table out as a span.
 */
#include "stock/dokumenti/VrstaDokumenta.h"

namespace zorel {
namespace {

using dokument::Mesto;
using dokument::Prikaz;
using VrstaPolja = zapis::Vrsta;
using V = VrstaDokumenta;

// The widths equal the parameter sizes in clsDokument's Dodaj and Izmeni, so they change together.
// The id has no dialog control.
constexpr dokument::Polje<VrstaDokumenta> kPoljaVrsteDokumenta[] = {
    {.parametar = "DokId",
     .kolona = "Dok_Id",
     .vrsta = VrstaPolja::Id,
     .clan = &V::id,
     .mesto = Mesto::Tabela},
    {.parametar = "Sifra",
     .kolona = "Dok_Sifra",
     .sirina = 2,
     .clan = &V::sifra,
     .kontrola = "txtSifra"},
    {.parametar = "Naziv",
     .kolona = "Dok_Naziv",
     .sirina = 50,
     .clan = &V::naziv,
     .kontrola = "txtNaziv",
     .prikaz = Prikaz::Unicode},
    {.parametar = "Opis",
     .kolona = "Dok_Opis",
     .sirina = 255,
     .clan = &V::opis,
     .kontrola = "txtOpis",
     .prikaz = Prikaz::Unicode},
    {.parametar = "Oznaka",
     .kolona = "Dok_Oznaka",
     .sirina = 5,
     .clan = &V::oznaka,
     .kontrola = "txtOznaka",
     .prikaz = Prikaz::Unicode},
    {.parametar = "ISOOznaka",
     .kolona = "Dok_ISO_Oznaka",
     .sirina = 50,
     .clan = &V::isoOznaka,
     .kontrola = "txtISOOznaka",
     .prikaz = Prikaz::Unicode},
};

}  // namespace

// The span only points at the array, whose static lifetime keeps it valid; the header's extern
// gives this const its external linkage.
const std::span<const dokument::Polje<VrstaDokumenta>> kVrstaDokumenta(kPoljaVrsteDokumenta);

}  // namespace zorel
