/*
 * Declares the payroll run and its minimum wages as tables of rows, each tying a database column
 * to a struct member and, where they exist, to a procedure parameter and a dialog control.
 * clsObracunPlata_DAL builds the parameters of the add and change procedures from kObracunPlata,
 * and opisObracunaPlata joins both tables into the description registered under "OP" at start-up.
 * The mesto of a row sets apart the firm, the key with the posted flag, and the columns only the
 * view supplies. A new stored field needs a member in ObracunPlata and a row at the place of its
 * parameter.
 */
#include "payroll/obracuni/ObracunPlata.h"

#include "payroll/obracuni/F_Obracuni_Plata_List.h"
#include "ui/forma/DokumentKolone.h"

namespace zorel {
namespace {

using dokument::Mesto;
using V = zapis::Vrsta;
using O = ObracunPlata;
using N = NajmanjaZarada;

// The add procedure's parameters in their order (the firm first), then the key, the posted flag
// and what the view adds.
constexpr dokument::Polje<ObracunPlata> kPoljaObracuna[] = {
    {.parametar = "KomId",
     .kolona = "Kom_Id",
     .vrsta = V::Id,
     .clan = &O::komId,
     .mesto = Mesto::Dodaj},
    {.parametar = "TopId",
     .kolona = "Top_Id",
     .vrsta = V::Id,
     .clan = &O::topId,
     .kontrola = "lblTip",
     .naziv = "Top_NAZIV",
     .izbor = "F_TOP_Izbor",
     .obavezno = "Tip niste uneli !",
     .nazivClan = &O::topNaziv},
    {.parametar = "RedBr",
     .kolona = "Op_Red_Br",
     .vrsta = V::Broj,
     .clan = &O::redBr,
     .kontrola = "txtRedBr"},
    {.parametar = "Mesec", .kolona = "Op_Mesec", .vrsta = V::Datum, .clan = &O::mesec},
    {.parametar = "Datum",
     .kolona = "Op_Datum",
     .vrsta = V::Datum,
     .clan = &O::datum,
     .kontrola = "dtDatum"},
    {.parametar = "DatumIsplate",
     .kolona = "Op_Datum_Isplate",
     .vrsta = V::Datum,
     .clan = &O::datumIsplate,
     .kontrola = "dtpDatumIsplate"},
    {.parametar = "VrednostBoda",
     .kolona = "Op_Vrednost_Boda",
     .vrsta = V::Broj,
     .clan = &O::vrednostBoda,
     .kontrola = "txtVrednostBoda"},
    {.parametar = "VrednostNetoBoda",
     .kolona = "Op_Vrednost_Neto_Boda",
     .vrsta = V::Broj,
     .clan = &O::vrednostNetoBoda,
     .kontrola = "txtVrednostNetoBoda"},
    {.parametar = "VrednostCasa",
     .kolona = "Op_Vrednost_Casa",
     .vrsta = V::Broj,
     .clan = &O::vrednostCasa,
     .kontrola = "txtVrednostCasa"},
    {.parametar = "NajmanjaPlata",
     .kolona = "Op_Najmanja_Plata",
     .vrsta = V::Broj,
     .clan = &O::najmanjaPlata,
     .kontrola = "txtNajmanjaPlata"},
    {.parametar = "ProsecnaPlataUPrivredi",
     .kolona = "Op_Prosecna_Plata_U_Privredi",
     .vrsta = V::Broj,
     .clan = &O::prosecnaPlataUPrivredi,
     .kontrola = "txtProsecnaPlataUPrivredi"},
    {.parametar = "ProsecnaPlataUkupna",
     .kolona = "Op_Prosecna_Plata_Ukupna",
     .vrsta = V::Broj,
     .clan = &O::prosecnaPlataUkupna,
     .kontrola = "txtProsecnaPlataUkupna"},
    {.parametar = "PFC",
     .kolona = "Op_PFC",
     .vrsta = V::Broj,
     .clan = &O::pfc,
     .kontrola = "txtPFC"},
    {.parametar = "RadnihDana",
     .kolona = "Op_Radnih_Dana",
     .vrsta = V::Broj,
     .clan = &O::radnihDana,
     .kontrola = "txtRadnihDana"},
    {.parametar = "Regres",
     .kolona = "Op_Regres",
     .vrsta = V::Broj,
     .clan = &O::regres,
     .kontrola = "txtRegres"},
    {.parametar = "TopliObrok",
     .kolona = "Op_Topli_Obrok",
     .vrsta = V::Broj,
     .clan = &O::topliObrok,
     .kontrola = "txtTopliObrok"},
    {.parametar = "TopliObrokUracunat",
     .kolona = "Op_Topli_Obrok_Uracunat",
     .vrsta = V::Logicki,
     .clan = &O::topliObrokUracunat,
     .kontrola = "chkTopliObrokUracunat"},
    {.parametar = "NeoporeziviIznos",
     .kolona = "Op_Neoporezivi_Iznos",
     .vrsta = V::Broj,
     .clan = &O::neoporeziviIznos,
     .kontrola = "txtNeoporeziviIznos"},
    {.parametar = "BezNeta",
     .kolona = "Op_Bez_Neta",
     .vrsta = V::Logicki,
     .clan = &O::bezNeta,
     .kontrola = "chkBezNeta"},
    {.parametar = "NetoOsnovica",
     .kolona = "Op_Neto_Osnovica",
     .vrsta = V::Broj,
     .clan = &O::netoOsnovica,
     .kontrola = "txtNetoOsnovica"},
    {.parametar = "OpId",
     .kolona = "Op_Id",
     .vrsta = V::Id,
     .clan = &O::id,
     .mesto = Mesto::Tabela},
    {.kolona = "Op_Proknjizen_Fin",
     .vrsta = V::Logicki,
     .clan = &O::proknjizenFin,
     .mesto = Mesto::Tabela},
    {.kolona = "Top_NAZIV", .clan = &O::topNaziv, .mesto = Mesto::Prikaz},
    {.kolona = "Top_Oznaka", .clan = &O::topOznaka, .mesto = Mesto::Prikaz},
    {.kolona = "Mesec", .vrsta = V::Datum, .clan = &O::mesecPrikaz, .mesto = Mesto::Prikaz},
    {.kolona = "Bruto", .vrsta = V::Broj, .clan = &O::bruto, .mesto = Mesto::Prikaz},
    {.kolona = "Neto", .vrsta = V::Broj, .clan = &O::neto, .mesto = Mesto::Prikaz},
    {.kolona = "Izdaci_Poslodavca",
     .vrsta = V::Broj,
     .clan = &O::izdaciPoslodavca,
     .mesto = Mesto::Prikaz},
};

// The grid of the dialog's "Minimalne osnovice": the degree's name and the amount.
constexpr dokument::Polje<NajmanjaZarada> kPoljaNajmanjihZarada[] = {
    {.parametar = "NzId",
     .kolona = "Nz_Id",
     .vrsta = V::Id,
     .clan = &N::id,
     .mesto = Mesto::Tabela},
    {.kolona = "Op_Id", .vrsta = V::Id, .clan = &N::opId, .mesto = Mesto::Tabela},
    {.kolona = "Sss_Id", .vrsta = V::Id, .clan = &N::sssId, .mesto = Mesto::Tabela},
    {.kolona = "Sss_Naziv",
     .sirina = 50,
     .clan = &N::sssNaziv,
     .mesto = Mesto::Prikaz,
     .naslov = "Stru~na sprema",
     .sirinaKolone = 3000},
    {.kolona = "Sss_Oznaka", .sirina = 10, .clan = &N::sssOznaka, .mesto = Mesto::Prikaz},
    {.parametar = "Iznos",
     .kolona = "Nz_Iznos",
     .vrsta = V::Broj,
     .clan = &N::iznos,
     .naslov = "Vrednost",
     .sirinaKolone = 1500,
     .format = "##,##0.00"},
};

}  // namespace

// The array itself is private to this file; other code reaches it through this span, which only
// points at it and copies nothing. A const at namespace scope would be local to the file by
// default, and the extern declaration in the header is what makes it visible elsewhere, so the
// include must stay. The order of the rows carries meaning: moving one changes the order in which
// the add procedure's parameters are declared.
const std::span<const dokument::Polje<ObracunPlata>> kObracunPlata{kPoljaObracuna};
// Two of these rows name a parameter, NzId and Iznos, the same two that IzmeniNajmanjuZarade
// sends. Two rows also carry a heading and a column width, the degree's name and the amount; the
// ids and the degree's mark have none. The degree's name and mark are view columns and don't
// belong to the table's own fields.
const std::span<const dokument::Polje<NajmanjaZarada>> kNajmanjaZarada{kPoljaNajmanjihZarada};
// Table, key column and the key's parameter name. The last two repeat the OpId row of
// kPoljaObracuna, so a renamed key has to be changed in both places. The table below follows the
// same pattern with the NzId row of kPoljaNajmanjihZarada.
const dokument::Tabela kTabelaObracuna{QStringLiteral("Obracuni_Plata"), QStringLiteral("Op_Id"),
                                       QStringLiteral("OpId")};
// Made with the run; only their amounts change, through s_Najmanje_Zarade_Izmeni.
const dokument::Tabela kTabelaNajmanjihZarada{
    QStringLiteral("Najmanje_Zarade"), QStringLiteral("Nz_Id"), QStringLiteral("NzId"), false};

// The header fields get the register's columns merged in by saKolonama, so a column changed in
// koloneZaglavljaRegistra also changes the declared run. The minimum wages come straight from
// their own table, which already holds headings and widths. The names here are plain strings that
// must agree with others: "OP" with the code given to dokumenti::registruj, and
// "F_Obracuni_Plata_Det" with the name under which the dialog is registered in modMetod. The
// compiler checks neither of them, so a rename has to be carried through by hand.
dokument::Opis opisObracunaPlata() {
    return {.kod = QStringLiteral("OP"),
            .dijalog = QStringLiteral("F_Obracuni_Plata_Det"),
            .registar = QStringLiteral("F_Obracuni_Plata_List"),
            .zaglavlje = kTabelaObracuna,
            .polja = forma::saKolonama(dokument::opisi(kObracunPlata),
                                       F_Obracuni_Plata_List::koloneZaglavljaRegistra()),
            .stavke = kTabelaNajmanjihZarada,
            .poljaStavki = dokument::opisi(kNajmanjaZarada)};
}

}  // namespace zorel
