/*
 * Describes the stock value correction and its lines as constant tables, one row per field, tying
 * a record member to its column, procedure parameter, grid column and input control. The header
 * exposes the tables as spans; clsIspravka turns rows into records and records into parameters
 * with them, so a changed row alters loading and saving together. The two table descriptions add
 * the table, key column and key parameter. opisIspravke bundles all of it with the form names, for
 * registration under the code ISPR.
 */
#include "stock/ispravke/Ispravka.h"

namespace zorel {
namespace {

using dokument::Mesto;
using VrstaIspravke = zapis::Vrsta;
using Z = Ispravka;
using S = StavkaIspravke;

// Day first, without the time that the QDateTime member can hold: 5 March 2024 at 14:30 shows as
// 05.03.2024.
constexpr const char* kDatumIspravke = "dd.mm.yyyy";
// Display only, with two decimals. Purchase values worked out at posting are rounded to ten
// places, so a stored 0.004 shows as 0.00 and still counts in full.
constexpr const char* kIznosIspravke = "##,##0.00";

// In the order the dialog checks its rules.
constexpr dokument::Polje<Ispravka> kPoljaIspravke[] = {
    {.parametar = "ZisprId", .kolona = "Zispr_Id", .vrsta = VrstaIspravke::Id, .clan = &Z::id,
     .mesto = Mesto::Tabela},
    {.parametar = "RedBr", .kolona = "Zispr_Red_Br", .vrsta = VrstaIspravke::Broj,
     .clan = &Z::redBr, .naslov = "Red br", .sirinaKolone = 700, .kontrola = "txtRbr",
     .obavezno = "Redni broj je obavezan za unos!"},
    {.parametar = "BrDok", .kolona = "Zispr_Br_Dok", .vrsta = VrstaIspravke::Tekst, .sirina = 20,
     .clan = &Z::brDok, .naslov = "Broj- oznaka", .sirinaKolone = 1300, .kontrola = "txtBrDok",
     .prikaz = dokument::Prikaz::Unicode, .obavezno = "Broj dokumenta je obavezan za unos!"},
    {.parametar = "ZlgId", .kolona = "Zlg_Id", .vrsta = VrstaIspravke::Id, .clan = &Z::zlgId,
     .kontrola = "lblLag", .naziv = "Zlg_Naziv", .izbor = "F_Zlg_Izbor",
     .obavezno = "Lager je obavezan za unos !"},
    {.parametar = "MagId", .kolona = "Mag_Id", .vrsta = VrstaIspravke::Id, .clan = &Z::magId,
     .kontrola = "lblMagacin", .naziv = "Mag_NAZIV", .izbor = "F_Magacin_Izbor",
     .obavezno = "Obavezno je uneti magacin!"},
    {.parametar = "Datum", .kolona = "Zispr_Datum", .vrsta = VrstaIspravke::Datum,
     .clan = &Z::datum, .naslov = "Datum", .sirinaKolone = 1100, .format = kDatumIspravke,
     .kontrola = "dtpDatum"},
    {.kolona = "Zlg_Naziv", .vrsta = VrstaIspravke::Tekst, .clan = &Z::zlgNaziv,
     .mesto = Mesto::Prikaz, .naslov = "Lager", .sirinaKolone = 2000},
    {.kolona = "Mag_Naziv", .vrsta = VrstaIspravke::Tekst, .clan = &Z::magNaziv,
     .mesto = Mesto::Prikaz, .naslov = "Magacin", .sirinaKolone = 1600},
    {.kolona = "Vred_Ul", .vrsta = VrstaIspravke::Broj, .clan = &Z::vredUl,
     .mesto = Mesto::Prikaz, .naslov = "Nab. vred. ulaza", .sirinaKolone = 1400,
     .format = kIznosIspravke},
    {.kolona = "Vred_Izl", .vrsta = VrstaIspravke::Broj, .clan = &Z::vredIzl,
     .mesto = Mesto::Prikaz, .naslov = "Nab. vred. izlaza", .sirinaKolone = 1400,
     .format = kIznosIspravke},
    {.kolona = "Prod_Vred_Ul", .vrsta = VrstaIspravke::Broj, .clan = &Z::prodVredUl,
     .mesto = Mesto::Prikaz, .naslov = "Prod. vred. ulaza", .sirinaKolone = 1400,
     .format = kIznosIspravke},
    {.kolona = "Prod_Vred_Izl", .vrsta = VrstaIspravke::Broj, .clan = &Z::prodVredIzl,
     .mesto = Mesto::Prikaz, .naslov = "Prod. vred. izlaza", .sirinaKolone = 1400,
     .format = kIznosIspravke},
    {.kolona = "Zispr_Proknjizeno", .vrsta = VrstaIspravke::Logicki, .clan = &Z::proknjizeno,
     .mesto = Mesto::Tabela, .naslov = "Knj. rob.", .sirinaKolone = 700},
    {.parametar = "Napomena", .kolona = "Zispr_Napomena", .vrsta = VrstaIspravke::Tekst,
     .sirina = 250, .clan = &Z::napomena, .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
};

// The amounts' format of the lines grid depends on the firm's trade (the register sets it).
constexpr dokument::Polje<StavkaIspravke> kPoljaStavkeIspravke[] = {
    {.parametar = "SisprId", .kolona = "Sispr_Id", .vrsta = VrstaIspravke::Id, .clan = &S::id,
     .mesto = Mesto::Tabela},
    {.parametar = "ZisprId", .kolona = "Zispr_Id", .vrsta = VrstaIspravke::Broj,
     .clan = &S::zisprId, .mesto = Mesto::Dodaj},
    {.parametar = "RobId", .kolona = "Rob_Id", .vrsta = VrstaIspravke::Broj, .clan = &S::robId},
    {.parametar = "RedBr", .kolona = "Sispr_Red_Br", .vrsta = VrstaIspravke::Broj,
     .clan = &S::redBr, .naslov = "Rbr", .sirinaKolone = 500},
    {.kolona = "Rob_Sifra", .vrsta = VrstaIspravke::Tekst, .clan = &S::robSifra,
     .mesto = Mesto::Prikaz, .naslov = "[ifra", .sirinaKolone = 800},
    {.kolona = "Rob_Stara_Sifra", .vrsta = VrstaIspravke::Tekst, .clan = &S::robStaraSifra,
     .mesto = Mesto::Prikaz},
    {.kolona = "Rob_Naziv", .vrsta = VrstaIspravke::Tekst, .clan = &S::robNaziv,
     .mesto = Mesto::Prikaz, .naslov = "Roba", .sirinaKolone = 3000},
    {.kolona = "Jm_Oznaka", .vrsta = VrstaIspravke::Tekst, .clan = &S::jmOznaka,
     .mesto = Mesto::Prikaz, .naslov = "Jm", .sirinaKolone = 500},
    {.parametar = "KolUl", .kolona = "Sispr_Kol_Ul", .vrsta = VrstaIspravke::Broj,
     .clan = &S::kolUl, .naslov = "Koli~ina ulaza", .format = kIznosIspravke},
    {.parametar = "KolIzl", .kolona = "Sispr_Kol_Izl", .vrsta = VrstaIspravke::Broj,
     .clan = &S::kolIzl, .naslov = "Koli~ina izlaza", .format = kIznosIspravke},
    {.parametar = "ProsCena", .kolona = "Sispr_Pros_Cena", .vrsta = VrstaIspravke::Broj,
     .clan = &S::prosCena, .naslov = "Prose~na cena", .format = kIznosIspravke},
    {.parametar = "VredUl", .kolona = "Sispr_Vred_Ul", .vrsta = VrstaIspravke::Broj,
     .clan = &S::vredUl, .naslov = "Nab. vred. ulaza", .sirinaKolone = 1300,
     .format = kIznosIspravke},
    {.parametar = "VredIzl", .kolona = "Sispr_Vred_Izl", .vrsta = VrstaIspravke::Broj,
     .clan = &S::vredIzl, .naslov = "Nab. vred. izlaza", .sirinaKolone = 1300,
     .format = kIznosIspravke},
    {.parametar = "ProdVredUl", .kolona = "Sispr_Prod_Vred_Ul", .vrsta = VrstaIspravke::Broj,
     .clan = &S::prodVredUl, .naslov = "Prod. vred. ulaza", .sirinaKolone = 1300},
    {.parametar = "ProdVredIzl", .kolona = "Sispr_Prod_Vred_Izl", .vrsta = VrstaIspravke::Broj,
     .clan = &S::prodVredIzl, .naslov = "Prod. vred. izlaza", .sirinaKolone = 1300},
};

}  // namespace

// The extern declaration in the included header gives this const external linkage; without it the
// name would stay private to this file. The names, the sums and the posted flag carry no
// parametar, since they come from the view or from posting and are not entered by the user. A new
// row also needs its member in Ispravka and its column in the procedures that return the header.
const std::span<const dokument::Polje<Ispravka>> kIspravka(kPoljaIspravke);
// The line's ZisprId is marked Mesto::Dodaj, so it belongs to adding alone. The IzmeniStavku
// overload with separate values relies on this: it fills zisprId with 0, and a line edited with
// that value as its header would be cut off from its correction.
const std::span<const dokument::Polje<StavkaIspravke>> kStavkaIspravke(kPoljaStavkeIspravke);
// The parameter name stands here without the @ that the direct calls in clsIspravka write. The
// same table and key names are also spelled out in the numbering scopes and the posting
// description, so a rename has to reach those too.
const dokument::Tabela kTabelaIspravke{QStringLiteral("Zag_Ispravka"),
                                       QStringLiteral("Zispr_Id"), QStringLiteral("ZisprId")};
// Like kTabelaIspravke, built when the program starts, in the order of definition in this file.
// Code that runs during another file's static initialisation could find both still empty.
const dokument::Tabela kTabelaStavkiIspravke{
    QStringLiteral("Stv_Ispravka"), QStringLiteral("Sispr_Id"), QStringLiteral("SisprId")};

// Builds a fresh description on each call. The two form names must match those registered with
// modMetod, and the code must match the one used for posting, the article card and the journal
// rows.
dokument::Opis opisIspravke() {
    // Designated initialisers must follow the order in which the members are declared, here as in
    // the field rows above; one put out of order does not compile.
    return {.kod = QStringLiteral("ISPR"),
            .dijalog = QStringLiteral("F_Ispravka_Det"),
            .registar = QStringLiteral("F_Ispravka_Lista"),
            .zaglavlje = kTabelaIspravke,
            .polja = dokument::opisi(kIspravka),
            .stavke = kTabelaStavkiIspravke,
            .poljaStavki = dokument::opisi(kStavkaIspravke)};
}

}  // namespace zorel
