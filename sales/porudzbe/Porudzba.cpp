/*
 * Ties the fields of the order header and of the order line to the parameters and columns they are
 * stored in, through two constant tables of member pointers. The tables leave this file as the
 * spans kZipor and kSipor, from which dokument::parametri and dokument::parametriIzmene build the
 * arguments of the add and change procedures. A field added to one of the structs therefore
 * reaches those procedures once a row here names it. The header's predlozeniBrDok has no row: it
 * serves the numbering in memory and is not passed on.
 */
#include "sales/porudzbe/Porudzba.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaZipor = zapis::Vrsta;
using Zpor = ZaglavljePorudzbe;
using Spor = StavkaPorudzbe;

// Ids of 0 or less are stored as Null.
constexpr dokument::Polje<ZaglavljePorudzbe> kPoljaZipor[] = {
    {.parametar = "ZiporId",
     .kolona = "Zipor_Id",
     .vrsta = VrstaZipor::Id,
     .clan = &Zpor::ziporId,
     .mesto = Mesto::Tabela},
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = VrstaZipor::Id, .clan = &Zpor::plId},
    {.parametar = "PjId", .kolona = "Pj_Id", .vrsta = VrstaZipor::Id, .clan = &Zpor::pjId},
    {.parametar = "FlId", .kolona = "Fl_Id", .vrsta = VrstaZipor::Id, .clan = &Zpor::flId},
    {.parametar = "FlIdProdavac",
     .kolona = "Fl_Id_Prodavac",
     .vrsta = VrstaZipor::Id,
     .clan = &Zpor::flIdProdavac},
    {.parametar = "StolId", .kolona = "Stol_Id", .vrsta = VrstaZipor::Id, .clan = &Zpor::stolId},
    {.parametar = "KorId", .kolona = "Kor_Id", .vrsta = VrstaZipor::Id, .clan = &Zpor::korId},
    {.parametar = "MesIdIstovara",
     .kolona = "Mes_Id_Istovara",
     .vrsta = VrstaZipor::Id,
     .clan = &Zpor::mesIdIstovara},
    {.parametar = "FlIdVozaca",
     .kolona = "Fl_Id_Vozaca",
     .vrsta = VrstaZipor::Id,
     .clan = &Zpor::flIdVozaca},
    {.parametar = "ValId", .kolona = "Val_Id", .vrsta = VrstaZipor::Id, .clan = &Zpor::valId},
    {.parametar = "RedBr",
     .kolona = "Zipor_Red_Br",
     .vrsta = VrstaZipor::Broj,
     .clan = &Zpor::redBr},
    {.parametar = "BrDok",
     .kolona = "Zipor_Br_Dok",
     .vrsta = VrstaZipor::Tekst,
     .sirina = 20,
     .clan = &Zpor::brDok},
    {.parametar = "Datum",
     .kolona = "Zipor_Datum",
     .vrsta = VrstaZipor::Datum,
     .clan = &Zpor::datum},
    {.parametar = "Valuta",
     .kolona = "Zipor_Valuta",
     .vrsta = VrstaZipor::Datum,
     .clan = &Zpor::valuta},
    {.parametar = "OznakaVozila",
     .kolona = "Zipor_Oznaka_Vozila",
     .vrsta = VrstaZipor::Tekst,
     .sirina = 50,
     .clan = &Zpor::oznakaVozila},
    {.parametar = "Napomena",
     .kolona = "Zipor_Napomena",
     .vrsta = VrstaZipor::Tekst,
     .sirina = 250,
     .clan = &Zpor::napomena},
    {.parametar = "Aktivna",
     .kolona = "Zipor_Aktivna",
     .vrsta = VrstaZipor::Logicki,
     .clan = &Zpor::aktivna},
    {.parametar = "Realizovana",
     .kolona = "Zipor_Realizovana",
     .vrsta = VrstaZipor::Logicki,
     .clan = &Zpor::realizovana},
    {.parametar = "RezervisatiRobu",
     .kolona = "Zipor_Rezervisati_Robu",
     .vrsta = VrstaZipor::Logicki,
     .clan = &Zpor::rezervisatiRobu},
    {.parametar = "Kurs", .kolona = "Zipor_Kurs", .vrsta = VrstaZipor::Broj, .clan = &Zpor::kurs},
};

// A line keeps its order: only the add writes Zipor_Id.
constexpr dokument::Polje<StavkaPorudzbe> kPoljaSipor[] = {
    {.parametar = "SiporId",
     .kolona = "Sipor_Id",
     .vrsta = VrstaZipor::Id,
     .clan = &Spor::siporId,
     .mesto = Mesto::Tabela},
    {.parametar = "ZiporId",
     .kolona = "Zipor_Id",
     .vrsta = VrstaZipor::Id,
     .clan = &Spor::ziporId,
     .mesto = Mesto::Dodaj},
    {.parametar = "RobId", .kolona = "Rob_Id", .vrsta = VrstaZipor::Id, .clan = &Spor::robId},
    {.parametar = "PorId", .kolona = "Por_Id", .vrsta = VrstaZipor::Id, .clan = &Spor::porId},
    {.parametar = "PjIdKupac",
     .kolona = "Pj_Id_Kupac",
     .vrsta = VrstaZipor::Id,
     .clan = &Spor::pjIdKupac},
    {.parametar = "SbId", .kolona = "Sb_Id", .vrsta = VrstaZipor::Id, .clan = &Spor::sbId},
    {.parametar = "RedBr",
     .kolona = "Sipor_Red_Br",
     .vrsta = VrstaZipor::Broj,
     .clan = &Spor::redBr},
    {.parametar = "Kolicina",
     .kolona = "Sipor_Kolicina",
     .vrsta = VrstaZipor::Broj,
     .clan = &Spor::kolicina},
    {.parametar = "Cena", .kolona = "Sipor_Cena", .vrsta = VrstaZipor::Broj, .clan = &Spor::cena},
    {.parametar = "Rabat",
     .kolona = "Sipor_Rabat",
     .vrsta = VrstaZipor::Broj,
     .clan = &Spor::rabat},
};

}  // namespace

// The span does not own its rows: it looks into the constexpr array above, which lives as long as
// the program, so copies of the span stay valid. A const object at namespace scope has internal
// linkage unless declared otherwise, so the extern declaration in the included header is what lets
// other files link to it.
const std::span<const dokument::Polje<ZaglavljePorudzbe>> kZipor(kPoljaZipor);
// Table, key column and key parameter, in that order. The last two repeat the strings of the first
// row of kPoljaZipor, so a rename has to be made in both places.
const dokument::Tabela kTabelaZipor{QStringLiteral("Zi_Por"), QStringLiteral("Zipor_Id"),
                                    QStringLiteral("ZiporId")};
// Serves the add of a line, to the own and to the transfer database, and the change of a line.
// IzmeniRabateStavki goes round it with its own UPDATE of Sipor_Rabat, so a renamed rebate column
// must be changed there too.
const std::span<const dokument::Polje<StavkaPorudzbe>> kSipor(kPoljaSipor);
// The key strings repeat the first row of kPoljaSipor, as with the header's table.
const dokument::Tabela kTabelaSipor{QStringLiteral("Si_Por"), QStringLiteral("Sipor_Id"),
                                    QStringLiteral("SiporId")};

}  // namespace zorel
