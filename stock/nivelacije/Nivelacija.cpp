/*
 * Describes the levelling's header and item as data: each entry ties a table column to a procedure
 * parameter, a member of the struct and, where it has one, a dialog control. Registracija.cpp
 * hands the two lists and the two table descriptions on in the document's declaration. A new field
 * therefore needs its member in the struct and its entry here, with the column and parameter names
 * spelled as the database has them, since the compiler checks only the member.
 */
#include "stock/nivelacije/Nivelacija.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaNivelacije = zapis::Vrsta;
using Niv = Nivelacija;
using StavkaNiv = StavkaNivelacije;

// Designated initialisers must follow the order in which dokument::Polje declares its members, so
// sirina stands before clan, and mesto or kontrola after it. Fields without a kontrola, such as
// the basis code and its id, have no control named here. The two posted flags have no parameter
// either: they are columns to be read, and it is the posting that concerns them, not the saving of
// a header.
constexpr dokument::Polje<Nivelacija> kPoljaNivelacije[] = {
    {.parametar = "ZnivId",
     .kolona = "Zniv_Id",
     .vrsta = VrstaNivelacije::Id,
     .clan = &Niv::id,
     .mesto = Mesto::Tabela},
    {.parametar = "KomId",
     .kolona = "Kom_Id",
     .vrsta = VrstaNivelacije::Id,
     .clan = &Niv::komId,
     .mesto = Mesto::Dodaj},
    {.parametar = "ZlgId",
     .kolona = "Zlg_Id",
     .vrsta = VrstaNivelacije::Id,
     .clan = &Niv::zlgId,
     .kontrola = "lblLag",
     .naziv = "Zlg_Naziv",
     .izbor = "F_Zlg_Izbor"},
    {.parametar = "RedBr",
     .kolona = "Zniv_Red_Br",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &Niv::redBr,
     .kontrola = "txtRbr"},
    {.parametar = "BrDok",
     .kolona = "Zniv_Br_Dok",
     .vrsta = VrstaNivelacije::Tekst,
     .sirina = 20,
     .clan = &Niv::brDok,
     .kontrola = "txtBrDok",
     .prikaz = dokument::Prikaz::Unicode},
    {.parametar = "Datum",
     .kolona = "Zniv_Datum",
     .vrsta = VrstaNivelacije::Datum,
     .clan = &Niv::datum,
     .kontrola = "dtpDatum"},
    {.parametar = "DatumKnjizenja",
     .kolona = "Zniv_Datum_Knjizenja",
     .vrsta = VrstaNivelacije::Datum,
     .clan = &Niv::datumKnjizenja,
     .kontrola = "dtpDatumKnjizenja"},
    {.parametar = "DokOsnov",
     .kolona = "Zniv_Dok_Osnov",
     .vrsta = VrstaNivelacije::Tekst,
     .sirina = 10,
     .clan = &Niv::dokOsnov},
    {.parametar = "Ident",
     .kolona = "Zniv_Ident",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &Niv::ident},
    {.kolona = "Zniv_Proknjizeno_Rob",
     .vrsta = VrstaNivelacije::Logicki,
     .clan = &Niv::proknjizenoRob,
     .mesto = Mesto::Tabela},
    {.kolona = "Zniv_Proknjizeno_Fin",
     .vrsta = VrstaNivelacije::Logicki,
     .clan = &Niv::proknjizenoFin,
     .mesto = Mesto::Tabela},
};

// No entry names a control, as the items are typed in the register's grid. The item's levelling is
// given when it is added and is not among the fields a change writes, so a change cannot move an
// item to another levelling.
constexpr dokument::Polje<StavkaNivelacije> kPoljaStavkeNivelacije[] = {
    {.parametar = "SnivId",
     .kolona = "Sniv_Id",
     .vrsta = VrstaNivelacije::Id,
     .clan = &StavkaNiv::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZnivId",
     .kolona = "Zniv_Id",
     .vrsta = VrstaNivelacije::Id,
     .clan = &StavkaNiv::znivId,
     .mesto = Mesto::Dodaj},
    {.parametar = "RobId",
     .kolona = "Rob_Id",
     .vrsta = VrstaNivelacije::Id,
     .clan = &StavkaNiv::robId},
    {.parametar = "RedBr",
     .kolona = "Sniv_Red_Br",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &StavkaNiv::redBr},
    {.parametar = "Kolicina",
     .kolona = "Sniv_Kolicina",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &StavkaNiv::kolicina},
    {.parametar = "StaraCena",
     .kolona = "Sniv_Stara_Cena",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &StavkaNiv::staraCena},
    {.parametar = "NovaCena",
     .kolona = "Sniv_Nova_Cena",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &StavkaNiv::novaCena},
    // The add takes it from the new price; only the change writes it.
    {.parametar = "NovaCenaBezPDV",
     .kolona = "Sniv_Nova_Cena_Bez_PDV",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &StavkaNiv::novaCenaBezPDV,
     .mesto = Mesto::Izmeni},
    {.parametar = "NabCena",
     .kolona = "Sniv_Nab_Cena",
     .vrsta = VrstaNivelacije::Broj,
     .clan = &StavkaNiv::nabCena},
};

}  // namespace

// The spans only point at the arrays above, which works because those have static storage. The
// header must stay included here: its extern declarations give these const objects external
// linkage, which they would otherwise lack.
const std::span<const dokument::Polje<Nivelacija>> kNivelacija(kPoljaNivelacije);
const std::span<const dokument::Polje<StavkaNivelacije>> kStavkaNivelacije(kPoljaStavkeNivelacije);
// Holds the table name, its key column and the key's parameter. The members are strings that may
// be set up at program start, so another file's static initialiser must not count on them; read
// them from functions that run later.
const dokument::Tabela kTabelaNivelacije{QStringLiteral("Zag_Niv"), QStringLiteral("Zniv_Id"),
                                         QStringLiteral("ZnivId")};
const dokument::Tabela kTabelaStavkiNivelacije{QStringLiteral("Stv_Niv"), QStringLiteral("Sniv_Id"),
                                               QStringLiteral("SnivId")};

}  // namespace zorel
