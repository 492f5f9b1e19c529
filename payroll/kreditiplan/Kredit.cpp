/*
 * Declares how a loan and its instalments map to the database and to the dialog, as tables of data
 * instead of code. Each entry ties a member of the structure to a column and, where it is written,
 * to a procedure parameter; entries of the loan may also name a control, a chooser and the message
 * for a missing value. The tables stay private to this file and leave it through two spans, and
 * opisKredita combines them with the register's columns into one description of the document. A
 * new field is therefore added as a table entry, together with its member.
 */
#include "payroll/kreditiplan/Kredit.h"

#include "payroll/kreditiplan/F_Krediti_List.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel {
namespace {

using dokument::Mesto;
using V = zapis::Vrsta;
using KP = Kredit;
using RK = RataKredita;

// In the order of the add procedure's parameters; the ids' names as the view gives them.
constexpr dokument::Polje<Kredit> kPoljaKreditaPlana[] = {
    {.parametar = "KreId",
     .kolona = "Kre_Id",
     .vrsta = V::Id,
     .clan = &KP::kreId,
     .mesto = Mesto::Tabela},
    {.parametar = "VkrId",
     .kolona = "Vkr_Id",
     .vrsta = V::Id,
     .clan = &KP::lngVkrId,
     .kontrola = "lblVrsta",
     .naziv = "Vkr_Naziv",
     .izbor = "F_Krediti_Vrste_Izbor",
     .obavezno = "Vrstu kredita niste uneli !"},
    {.parametar = "PlIdKreditor",
     .kolona = "Pl_Id_Kreditor",
     .vrsta = V::Id,
     .clan = &KP::lngPlIdKreditor,
     .kontrola = "lblKreditor",
     .naziv = "Kreditor",
     .izbor = "F_PL_Izbor",
     .obavezno = "Kreditora niste uneli !"},
    {.parametar = "PlIdKorisnik",
     .kolona = "Pl_Id_Korisnik",
     .vrsta = V::Id,
     .clan = &KP::lngPlIdKorisnik,
     .kontrola = "lblPlKorisnik",
     .naziv = "Pl_Korisnik",
     .izbor = "F_PL_Izbor"},
    {.parametar = "FlIdKorisnik",
     .kolona = "Fl_Id_Korisnik",
     .vrsta = V::Id,
     .clan = &KP::lngFlIdKorisnik,
     .kontrola = "lblFlKorisnik",
     .naziv = "FL_Korisnik",
     .izbor = "F_FL_Izbor"},
    {.parametar = "ValId",
     .kolona = "Val_Id",
     .vrsta = V::Id,
     .clan = &KP::lngValId,
     .kontrola = "lblValuta",
     .naziv = "Val_NAZIV",
     .izbor = "F_Valute_Izbor",
     .obavezno = "Valutu niste uneli !"},
    // Shown and kept; the dialog cannot set it.
    {.parametar = "KrprId", .kolona = "Krpr_Id", .vrsta = V::Id, .clan = &KP::lngKrprId},
    {.parametar = "TrId", .kolona = "Tr_Id", .vrsta = V::Id, .clan = &KP::lngTrId},
    {.parametar = "RedBr",
     .kolona = "Kre_Red_Br",
     .vrsta = V::Broj,
     .clan = &KP::lngRedBr,
     .kontrola = "txtRedBr"},
    {.parametar = "Datum",
     .kolona = "Kre_Datum",
     .vrsta = V::Datum,
     .clan = &KP::dtDatum,
     .kontrola = "dtDatum"},
    {.parametar = "Partija",
     .kolona = "Kre_Partija",
     .vrsta = V::Tekst,
     .sirina = 50,
     .clan = &KP::strPartija,
     .kontrola = "txtPartija"},
    {.parametar = "Vrednost",
     .kolona = "Kre_Vrednost",
     .vrsta = V::Broj,
     .clan = &KP::dblVrednost,
     .kontrola = "txtVrednost",
     .formatKontrole = "##,##0.0000"},
    {.parametar = "Kurs",
     .kolona = "Kre_Kurs",
     .vrsta = V::Broj,
     .clan = &KP::dblKurs,
     .kontrola = "txtKurs",
     .formatKontrole = "##,##0.00000000"},
    {.parametar = "VrednostUDevizi",
     .kolona = "Kre_Vrednost_U_Devizi",
     .vrsta = V::Broj,
     .clan = &KP::dblVrednostUDevizi,
     .kontrola = "txtVrednostUDevizi",
     .formatKontrole = "##,##0.0000"},
    {.parametar = "GrejsPeriod",
     .kolona = "Kre_Grejs_Period",
     .vrsta = V::Broj,
     .clan = &KP::dblGrejsPeriod,
     .kontrola = "txtGrejsPeriod",
     .formatKontrole = "##,##0.00"},
    {.parametar = "PeriodRate",
     .kolona = "Kre_Period_Rate",
     .vrsta = V::Broj,
     .clan = &KP::dblPeriodRate,
     .kontrola = "txtPeriodRate",
     .formatKontrole = "##,##0.00"},
    {.parametar = "KamatnaStopa",
     .kolona = "Kre_Kamatna_Stopa",
     .vrsta = V::Broj,
     .clan = &KP::dblKamatnaStopa,
     .kontrola = "txtKamatnaStopa",
     .formatKontrole = "##,##0.00"},
    {.parametar = "InterkalarnaKamatnaStopa",
     .kolona = "Kre_Interkalarna_Kamatna_Stopa",
     .vrsta = V::Broj,
     .clan = &KP::dblInterkalarnaKamatnaStopa,
     .kontrola = "txtInterkalarnaKamatnaStopa",
     .formatKontrole = "##,##0.00"},
    {.kolona = "Kre_Proknjizeno_Fin",
     .vrsta = V::Logicki,
     .clan = &KP::proknjizeno,
     .mesto = Mesto::Tabela},
    {.kolona = "Kreditor", .vrsta = V::Tekst, .clan = &KP::kreditor, .mesto = Mesto::Prikaz},
    {.kolona = "Pl_Korisnik", .vrsta = V::Tekst, .clan = &KP::plKorisnik, .mesto = Mesto::Prikaz},
    {.kolona = "FL_Korisnik", .vrsta = V::Tekst, .clan = &KP::flKorisnik, .mesto = Mesto::Prikaz},
    {.kolona = "Vkr_Naziv", .vrsta = V::Tekst, .clan = &KP::vkrNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Val_NAZIV", .vrsta = V::Tekst, .clan = &KP::valNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Val_Oznaka", .vrsta = V::Tekst, .clan = &KP::valOznaka, .mesto = Mesto::Prikaz},
    {.kolona = "Krpr_Red_Br", .vrsta = V::Broj, .clan = &KP::krprRedBr, .mesto = Mesto::Prikaz},
    {.kolona = "Placeno", .vrsta = V::Broj, .clan = &KP::placeno, .mesto = Mesto::Prikaz},
    {.kolona = "Placeno_Dev", .vrsta = V::Broj, .clan = &KP::placenoDev, .mesto = Mesto::Prikaz},
};

// Written one at a time through clsRata.
constexpr dokument::Polje<RataKredita> kPoljaRate[] = {
    {.parametar = "RataId",
     .kolona = "Rata_Id",
     .vrsta = V::Id,
     .clan = &RK::rataId,
     .mesto = Mesto::Tabela},
    {.parametar = "KreId",
     .kolona = "Kre_Id",
     .vrsta = V::Id,
     .clan = &RK::kreId,
     .mesto = Mesto::Dodaj},
    {.parametar = "RedBr", .kolona = "Rata_Red_Br", .vrsta = V::Broj, .clan = &RK::redBr},
    {.parametar = "Datum", .kolona = "Rata_Datum", .vrsta = V::Datum, .clan = &RK::datum},
    {.parametar = "Iznos", .kolona = "Rata_Iznos", .vrsta = V::Broj, .clan = &RK::iznos},
    {.parametar = "IznosUDevizi",
     .kolona = "Rata_Iznos_U_Devizi",
     .vrsta = V::Broj,
     .clan = &RK::iznosUDevizi},
    {.parametar = "Kamata", .kolona = "Rata_Kamata", .vrsta = V::Broj, .clan = &RK::kamata},
    {.parametar = "KamataUDevizi",
     .kolona = "Rata_Kamata_U_Devizi",
     .vrsta = V::Broj,
     .clan = &RK::kamataUDevizi},
    {.parametar = "Napomena",
     .kolona = "Rata_Napomena",
     .vrsta = V::Tekst,
     .sirina = 150,
     .clan = &RK::napomena},
    {.kolona = "Placeno", .vrsta = V::Broj, .clan = &RK::placeno, .mesto = Mesto::Prikaz},
    {.kolona = "Placeno_Dev", .vrsta = V::Broj, .clan = &RK::placenoDev, .mesto = Mesto::Prikaz},
};

}  // namespace

// A view of the table, not a copy; the table is a constant that lives as long as the program, so
// the span stays valid. Loan type, creditor and currency carry a message for a missing value,
// while neither of the two user ids does. The posting flag has no parameter name. The entries
// marked Prikaz, such as names and paid amounts, have none either: they are read for display and
// are not among the values passed to the procedures.
const std::span<const dokument::Polje<Kredit>> kKredit(kPoljaKreditaPlana);
// The same kind of view for an instalment. Principal and interest each have a dinar and a currency
// field, stored separately, so neither is worked out from the other here. The loan's id is marked
// for adding only, which ties an instalment to its loan when it is created. The two paid amounts
// are display values without a parameter.
const std::span<const dokument::Polje<RataKredita>> kRataKredita(kPoljaRate);

// Puts together the document's description under the code "KRE", the same code that F_Krediti_List
// gives the posting engine, so the two must change together. The dialog and the register are given
// by name, and a renamed class needs its new name here. The result is built anew on each call and
// returned by value.
dokument::Opis opisKredita() {
    // Header and lines each name their table, key column and key parameter. The last two repeat
    // the first entry of the matching field table, "Kre_Id" with "KreId" and "Rata_Id" with
    // "RataId", and have to stay equal to it.
    dokument::Opis o{
        .kod = QStringLiteral("KRE"),
        .dijalog = QStringLiteral("F_Krediti_Det"),
        .registar = QStringLiteral("F_Krediti_List"),
        .zaglavlje = {QStringLiteral("Krediti"), QStringLiteral("Kre_Id"), QStringLiteral("KreId")},
        .stavke = {QStringLiteral("Rate"), QStringLiteral("Rata_Id"), QStringLiteral("RataId")}};
    // The register's own column list is used here, so captions, widths and formats are kept in one
    // place; the function is static, so no register has to be open. Some of those columns are
    // worked out in the register and have no entry in the loan's table: Korisnik, Vrednost_Dev,
    // Razlika and Razlika_Devize.
    o.polja =
        forma::saKolonama(dokument::opisi(kKredit), F_Krediti_List::koloneZaglavljaRegistra());
    // The instalments get their fields without grid columns, as the register's list describes
    // loans only.
    o.poljaStavki = dokument::opisi(kRataKredita);
    return o;
}

}  // namespace zorel
