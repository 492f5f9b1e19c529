/*
 * Ties the members of AktivnostOS to procedure parameters, columns, value kinds and dialog
 * controls in one table. The dialog shows and reads its boxes through that table and the register
 * turns a row into a record with it, so a new member takes part only once it has an entry here.
 * Entries with a parameter come first; after them stand the stored columns without one, marked
 * Tabela, and the view's names, marked Prikaz. opisAktivnostiOS joins these fields with the
 * register's columns into the document "AOS".
 */
#include "assets/aktivnosti/AktivnostOS.h"

#include "assets/aktivnosti/F_Aktivnosti_OS_Lista.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel {
namespace {

using dokument::Mesto;
using V = zapis::Vrsta;
using A = AktivnostOS;

// In the order of the add procedure's parameters; the names as the view gives them.
constexpr dokument::Polje<AktivnostOS> kPoljaAktivnostiOS[] = {
    {.parametar = "AosId",
     .kolona = "Aos_Id",
     .vrsta = V::Id,
     .clan = &A::aosId,
     .mesto = Mesto::Tabela},
    {.parametar = "TaosId",
     .kolona = "Taos_Id",
     .vrsta = V::Id,
     .clan = &A::lngTaosId,
     .kontrola = "lblTipAktivnosti",
     .naziv = "Taos_Naziv",
     .izbor = "F_Aktivnosti_OS_Tip_Izbor",
     .obavezno = "Tip aktivnosti niste uneli !"},
    {.parametar = "OsId",
     .kolona = "Os_Id",
     .vrsta = V::Id,
     .clan = &A::lngOsId,
     .kontrola = "lblOS",
     .naziv = "Os_Naziv",
     .izbor = "F_OS_Izbor",
     .obavezno = "Osnovno sredstvo niste uneli !"},
    {.parametar = "OjId",
     .kolona = "Oj_Id",
     .vrsta = V::Id,
     .clan = &A::lngOjId,
     .kontrola = "lblOJ",
     .naziv = "Oj_Opis",
     .izbor = "F_OJ_Izbor"},
    {.parametar = "ZurId",
     .kolona = "Zur_Id",
     .vrsta = V::Id,
     .clan = &A::lngZurId,
     .kontrola = "lblUR",
     .naziv = "Zur_Red_Br",
     .izbor = "F_UR_Izbor"},
    {.parametar = "ZirId",
     .kolona = "Zir_Id",
     .vrsta = V::Id,
     .clan = &A::lngZirId,
     .kontrola = "lblIR",
     .naziv = "Zir_Br_Dok",
     .izbor = "F_IR_Izbor"},
    {.parametar = "RedBr",
     .kolona = "Aos_Red_Br",
     .vrsta = V::Broj,
     .clan = &A::lngRedBr,
     .kontrola = "txtRedniBroj"},
    {.parametar = "Datum",
     .kolona = "Aos_Datum",
     .vrsta = V::Datum,
     .clan = &A::dtDatum,
     .kontrola = "dtDatum"},
    {.parametar = "Kolicina",
     .kolona = "Aos_Kolicina",
     .vrsta = V::Broj,
     .clan = &A::lngKolicina,
     .kontrola = "txtKolicina"},
    {.parametar = "Vrednost",
     .kolona = "Aos_Vrednost",
     .vrsta = V::Broj,
     .clan = &A::dblVrednost,
     .kontrola = "txtVrednost"},
    {.parametar = "InventarniBroj",
     .kolona = "Aos_Inventarni_Broj",
     .vrsta = V::Tekst,
     .sirina = 20,
     .clan = &A::strInventarniBroj,
     .kontrola = "txtInventarniBroj"},
    {.parametar = "InventarniBrojDo",
     .kolona = "Aos_Inventarni_Broj_Do",
     .vrsta = V::Tekst,
     .sirina = 20,
     .clan = &A::strInventarniBrojDo,
     .kontrola = "txtInventarniBrojDo"},
    {.parametar = "Napomena",
     .kolona = "Aos_Napomena",
     .vrsta = V::Tekst,
     .sirina = 250,
     .clan = &A::strNapomena,
     .kontrola = "txtNapomena"},
    {.kolona = "Aos_Proknjizeno",
     .vrsta = V::Logicki,
     .clan = &A::proknjizeno,
     .mesto = Mesto::Tabela},
    {.kolona = "Aos_Nabavna_Vrednost",
     .vrsta = V::Broj,
     .clan = &A::nabavnaVrednost,
     .mesto = Mesto::Tabela},
    {.kolona = "Aos_Otpisana_Vrednost",
     .vrsta = V::Broj,
     .clan = &A::otpisanaVrednost,
     .mesto = Mesto::Tabela},
    {.kolona = "Zoos_Id", .vrsta = V::Id, .clan = &A::zoosId, .mesto = Mesto::Tabela},
    {.kolona = "Taos_Naziv", .vrsta = V::Tekst, .clan = &A::taosNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Os_Naziv", .vrsta = V::Tekst, .clan = &A::osNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Oj_Sifra", .vrsta = V::Tekst, .clan = &A::ojSifra, .mesto = Mesto::Prikaz},
};

}  // namespace

// The span only points at the array above, which has static storage and so stays valid for the
// whole run. A const at namespace scope is private to its file by default; the extern declaration
// in the included header is what lets the dialog and the register use it.
const std::span<const dokument::Polje<AktivnostOS>> kAktivnostOS(kPoljaAktivnostiOS);
// Table, key column and key parameter; the last two must agree with the first entry of the field
// table, Aos_Id and AosId.
const dokument::Tabela kTabelaAktivnostiOS{QStringLiteral("Aktivnosti_OS"),
                                           QStringLiteral("Aos_Id"), QStringLiteral("AosId")};

// Builds a new Opis at each call, so a caller may alter its copy without touching another's.
dokument::Opis opisAktivnostiOS() {
    dokument::Opis o{.kod = QStringLiteral("AOS"),
                     .dijalog = QStringLiteral("F_Aktivnosti_OS_Det"),
                     .registar = QStringLiteral("F_Aktivnosti_OS_Lista"),
                     .zaglavlje = kTabelaAktivnostiOS};
    // The columns come from a static function, so no register window has to exist. Computed
    // columns such as Inventarni_Broj and Trenutna_Vrednost come in only through that list, as the
    // field table has no entries for them.
    o.polja = forma::saKolonama(dokument::opisi(kAktivnostOS),
                                F_Aktivnosti_OS_Lista::koloneZaglavljaRegistra());
    return o;
}

}  // namespace zorel
