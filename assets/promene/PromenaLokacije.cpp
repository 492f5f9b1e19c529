/*
 * Declares once how the members of a location change correspond to table columns, add parameters
 * and dialog controls. The record mapping in UbacivanjeNiza reads the field table through
 * kPromenaLokacije, and opisPromeneLokacije joins the same table with the register's columns into
 * the document's description. A new stored field therefore needs a struct member and an entry
 * here, plus a grid column if the register should show it.
 */
#include "assets/promene/PromenaLokacije.h"

#include "assets/promene/F_Promene_Lokacija_OS_Lista.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel {
namespace {

using dokument::Mesto;
using V = zapis::Vrsta;
using PL = PromenaLokacije;

// In the order of the add procedure's parameters; the names as the view gives them. A location
// of id 0 counts as chosen (Null reads as none).
constexpr dokument::Polje<PromenaLokacije> kPoljaPromeneLokacije[] = {
    {.parametar = "PlosId",
     .kolona = "Plos_Id",
     .vrsta = V::Id,
     .clan = &PL::plosId,
     .mesto = Mesto::Tabela},
    {.parametar = "OsId",
     .kolona = "Os_Id",
     .vrsta = V::Id,
     .clan = &PL::lngOsId,
     .kontrola = "lblOS",
     .naziv = "Os_Naziv",
     .izbor = "F_OS_Izbor",
     .obavezno = "Osnovno sredstvo niste uneli !"},
    {.parametar = "OjIdIzvor",
     .kolona = "Oj_Id_Izvor",
     .vrsta = V::Id,
     .clan = &PL::lngOjIdIzvor,
     .kontrola = "lblOjIzvor",
     .naziv = "Oj_Izvor",
     .izbor = "F_OJ_Izbor"},
    {.parametar = "LosIdIzvor",
     .kolona = "Los_Id_Izvor",
     .vrsta = V::Id,
     .clan = &PL::lngLosIdIzvor,
     .kontrola = "lblIzvornaLokacija",
     .naziv = "Lok_Izvor",
     .izbor = "F_Lokacije_OS_Izbor",
     .nulaId = -1,
     .nulaIzabrana = true},
    {.parametar = "OjIdPonor",
     .kolona = "Oj_Id_Ponor",
     .vrsta = V::Id,
     .clan = &PL::lngOjIdPonor,
     .kontrola = "lblOjPonor",
     .naziv = "Oj_Ponor",
     .izbor = "F_OJ_Izbor"},
    {.parametar = "LosIdPonor",
     .kolona = "Los_Id_Ponor",
     .vrsta = V::Id,
     .clan = &PL::lngLosIdPonor,
     .kontrola = "lblOdredisnaLokacija",
     .naziv = "Lok_Ponor",
     .izbor = "F_Lokacije_OS_Izbor",
     .nulaId = -1,
     .nulaIzabrana = true},
    {.parametar = "RedBr",
     .kolona = "Plos_Red_Br",
     .vrsta = V::Broj,
     .clan = &PL::lngRedBr,
     .kontrola = "txtRedniBroj"},
    {.parametar = "BrDok",
     .kolona = "Plos_Br_Dok",
     .vrsta = V::Tekst,
     .sirina = 30,
     .clan = &PL::strBrDok,
     .kontrola = "txtBrDok"},
    {.parametar = "Datum",
     .kolona = "Plos_Datum",
     .vrsta = V::Datum,
     .clan = &PL::dtDatum,
     .kontrola = "dtDatum"},
    {.parametar = "Kolicina",
     .kolona = "Plos_Kolicina",
     .vrsta = V::Broj,
     .clan = &PL::lngKolicina,
     .kontrola = "txtKolicina"},
    {.parametar = "Napomena",
     .kolona = "Plos_Napomena",
     .vrsta = V::Tekst,
     .sirina = 250,
     .clan = &PL::strNapomena,
     .kontrola = "txtNapomena"},
    {.kolona = "Plos_Proknjizeno",
     .vrsta = V::Logicki,
     .clan = &PL::proknjizeno,
     .mesto = Mesto::Tabela},
    {.kolona = "Plos_Nabavna_Vrednost",
     .vrsta = V::Broj,
     .clan = &PL::nabavnaVrednost,
     .mesto = Mesto::Tabela},
    {.kolona = "Plos_Otpisana_Vrednost",
     .vrsta = V::Broj,
     .clan = &PL::otpisanaVrednost,
     .mesto = Mesto::Tabela},
    {.kolona = "Os_Inventarni_Broj",
     .vrsta = V::Tekst,
     .clan = &PL::osInventarniBroj,
     .mesto = Mesto::Prikaz},
    {.kolona = "Os_Naziv", .vrsta = V::Tekst, .clan = &PL::osNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Oj_Izvor", .vrsta = V::Tekst, .clan = &PL::ojIzvor, .mesto = Mesto::Prikaz},
    {.kolona = "Oj_Ponor", .vrsta = V::Tekst, .clan = &PL::ojPonor, .mesto = Mesto::Prikaz},
    {.kolona = "Lok_Izvor", .vrsta = V::Tekst, .clan = &PL::lokIzvor, .mesto = Mesto::Prikaz},
    {.kolona = "Lok_Ponor", .vrsta = V::Tekst, .clan = &PL::lokPonor, .mesto = Mesto::Prikaz},
};

}  // namespace

// A view over the array above, which lives as long as the program, so the span stays valid.
// Entries from Plos_Proknjizeno on name no parameter: the values marked Tabela belong to the
// change's own table, those marked Prikaz are display names and the inventory number. The two
// locations set nulaId to -1 so that 0 can be a real choice; the units have no such setting.
const std::span<const dokument::Polje<PromenaLokacije>> kPromenaLokacije(kPoljaPromeneLokacije);
// Holds strings built at start-up, so another file's static initialiser must not rely on it, nor
// call opisPromeneLokacije, which copies it.
const dokument::Tabela kTabelaPromenaLokacije{QStringLiteral("Promene_Lokacija_OS"),
                                              QStringLiteral("Plos_Id"), QStringLiteral("PlosId")};

// Builds a new description on each call; the dialog and register are given by class name, not by
// type.
dokument::Opis opisPromeneLokacije() {
    dokument::Opis o{.kod = QStringLiteral("PLOS"),
                     .dijalog = QStringLiteral("F_Promene_Lokacija_OS_Det"),
                     .registar = QStringLiteral("F_Promene_Lokacija_OS_Lista"),
                     .zaglavlje = kTabelaPromenaLokacije};
    // Both lists use the column names of the view, such as Plos_Datum. Trenutna_Vrednost comes
    // from the register's columns alone, as it is calculated there and has no entry in the field
    // table.
    o.polja = forma::saKolonama(dokument::opisi(kPromenaLokacije),
                                F_Promene_Lokacija_OS_Lista::koloneZaglavljaRegistra());
    return o;
}

}  // namespace zorel
