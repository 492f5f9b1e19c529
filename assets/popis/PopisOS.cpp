/*
 * Describes the stocktaking header and its lines as constant tables in which an entry ties a
 * database column to a class member and, where needed, to a parameter, a caption, a column width
 * and a dialog control. The forms pass the two spans to the common functions that fill objects
 * from rows and move values between objects and controls. opisPopisaOS packs the same entries into
 * the descriptor that is registered for the whole document. A renamed column or control therefore
 * has to be changed here, and in the row sets and dialogs that use the same name.
 */
#include "assets/popis/PopisOS.h"

namespace zorel {
namespace {

using dokument::Mesto;
using V = zapis::Vrsta;
using ZPos = clsZPopisOS;
using SPos = clsSPopisOS;

// Entries marked Mesto::Prikaz have no parameter: they show the unit and location that the header
// refers to by id. strOjNaziv is bound twice, once as the Oj_Naziv column of the register and once
// as the name beside Oj_Id in the dialog, so both show one member; strLosNaziv works the same way.
// The entries for Oj_Id and Los_Id have no caption, as the register shows their names and not the
// ids.
constexpr dokument::Polje<clsZPopisOS> kPoljaZPopisOS[] = {
    {.parametar = "ZposId",
     .kolona = "Zpos_Id",
     .vrsta = V::Id,
     .clan = &ZPos::lngZposId,
     .mesto = Mesto::Tabela},
    {.parametar = "RedBr",
     .kolona = "Zpos_Red_Br",
     .vrsta = V::Broj,
     .clan = &ZPos::lngRbr,
     .naslov = "Rbr",
     .sirinaKolone = 700,
     .kontrola = "txtRbr"},
    {.parametar = "Datum",
     .kolona = "Zpos_Datum",
     .vrsta = V::Datum,
     .clan = &ZPos::datDatum,
     .naslov = "Datum",
     .sirinaKolone = 1100,
     .format = "dd.mm.yyyy",
     .kontrola = "dtpDatum"},
    {.kolona = "Oj_Sifra",
     .vrsta = V::Tekst,
     .clan = &ZPos::strOjSifra,
     .mesto = Mesto::Prikaz,
     .naslov = "[ifra OJ",
     .sirinaKolone = 900},
    {.kolona = "Oj_Naziv",
     .vrsta = V::Tekst,
     .clan = &ZPos::strOjNaziv,
     .mesto = Mesto::Prikaz,
     .naslov = "Organizaciona jedinica",
     .sirinaKolone = 3000},
    {.kolona = "Los_Red_Br",
     .vrsta = V::Broj,
     .clan = &ZPos::lngLosRbr,
     .mesto = Mesto::Prikaz,
     .naslov = "Rbr lok.",
     .sirinaKolone = 800},
    {.kolona = "Los_Naziv",
     .vrsta = V::Tekst,
     .clan = &ZPos::strLosNaziv,
     .mesto = Mesto::Prikaz,
     .naslov = "Lokacija",
     .sirinaKolone = 3000},
    {.parametar = "OjId",
     .kolona = "Oj_Id",
     .vrsta = V::Id,
     .clan = &ZPos::lngOjId,
     .kontrola = "lblOJ",
     .izbor = "F_OJ_Izbor",
     .nazivClan = &ZPos::strOjNaziv},
    {.parametar = "LosId",
     .kolona = "Los_Id",
     .vrsta = V::Id,
     .clan = &ZPos::lngLosId,
     .kontrola = "lblLokacija",
     .izbor = "F_Lokacije_OS_Izbor",
     .nazivClan = &ZPos::strLosNaziv},
};

// The captions are those of F_SPopis_OS's grid.
constexpr dokument::Polje<clsSPopisOS> kPoljaSPopisOS[] = {
    {.parametar = "SposId",
     .kolona = "Spos_Id",
     .vrsta = V::Id,
     .clan = &SPos::lngSposId,
     .mesto = Mesto::Tabela},
    {.parametar = "ZposId", .kolona = "Zpos_Id", .vrsta = V::Id, .clan = &SPos::lngZposId},
    {.parametar = "OsId", .kolona = "Os_Id", .vrsta = V::Id, .clan = &SPos::lngOsId},
    {.parametar = "StanjeKnj",
     .kolona = "Spos_Stanje_Knj",
     .vrsta = V::Broj,
     .clan = &SPos::dblStanjeKnj,
     .naslov = "Knjigovodstveno stanje",
     .sirinaKolone = 1300,
     .format = "##,##0.###"},
    {.parametar = "StanjePopis",
     .kolona = "Spos_Stanje_Popis",
     .vrsta = V::Broj,
     .clan = &SPos::dblStanjePopis,
     .naslov = "Stanje po popisu",
     .sirinaKolone = 1300,
     .format = "##,##0.###"},
    {.parametar = "Vrednost",
     .kolona = "Spos_Vrednost",
     .vrsta = V::Broj,
     .clan = &SPos::dblVrednost},
    {.kolona = "Os_Red_Br",
     .vrsta = V::Broj,
     .clan = &SPos::lngOsRbr,
     .mesto = Mesto::Prikaz,
     .naslov = "Rbr",
     .sirinaKolone = 600},
    {.kolona = "Os_Inventarni_Broj",
     .vrsta = V::Tekst,
     .clan = &SPos::strInvBroj,
     .mesto = Mesto::Prikaz,
     .naslov = "Inv. broj",
     .sirinaKolone = 1200},
    {.kolona = "Os_Naziv",
     .vrsta = V::Tekst,
     .clan = &SPos::strOsNaziv,
     .mesto = Mesto::Prikaz,
     .naslov = "Naziv",
     .sirinaKolone = 3500},
    {.kolona = "Vrednost_Knj",
     .vrsta = V::Broj,
     .clan = &SPos::dblVrednostKnj,
     .mesto = Mesto::Prikaz,
     .naslov = "Knjigovodstvena vrednost",
     .sirinaKolone = 1500,
     .format = "##,##0.00"},
    {.kolona = "Vrednost_Popis",
     .vrsta = V::Broj,
     .clan = &SPos::dblVrednostPopis,
     .mesto = Mesto::Prikaz,
     .naslov = "Vrednost po popisu",
     .sirinaKolone = 1500,
     .format = "##,##0.00"},
};

}  // namespace

// A span owns nothing; it points to the array above, which lives as long as the program. The
// extern declaration in the header gives these constants external linkage, so that include must
// stay.
const std::span<const dokument::Polje<clsZPopisOS>> kZPopisOS(kPoljaZPopisOS);
// The account is not among these fields, so F_SPopis_OS reads Kon_Konto from the list by name.
const std::span<const dokument::Polje<clsSPopisOS>> kSPopisOS(kPoljaSPopisOS);
// The classes write their tables themselves.
const dokument::Tabela kTabelaZPopisOS{QStringLiteral("Zag_Popis_OS"), QStringLiteral("Zpos_Id"),
                                       QStringLiteral("ZposId"), false};
// The key column and its parameter repeat the first entry of kPoljaSPopisOS, as kTabelaZPopisOS
// does for the header; rename them together.
const dokument::Tabela kTabelaSPopisOS{QStringLiteral("Stv_Popis_OS"), QStringLiteral("Spos_Id"),
                                       QStringLiteral("SposId"), false};

// Copies the two table constants, so it should not be called from a static initialiser in another
// file, where they may not be built yet.
dokument::Opis opisPopisaOS() {
    // The lines have a screen of their own, not an items grid of the register.
    std::vector<dokument::OpisPolja> stavke = dokument::opisi(kSPopisOS);
    // Captions are cleared on a copy; kSPopisOS keeps them for the columns of the lines form.
    for (dokument::OpisPolja& f : stavke) f.naslov.clear();
    return {.kod = QStringLiteral("POP_OS"),
            .dijalog = QStringLiteral("F_ZPopis_OS_Det"),
            .registar = QStringLiteral("F_ZPopis_OS_List"),
            .zaglavlje = kTabelaZPopisOS,
            .polja = dokument::opisi(kZPopisOS),
            .stavke = kTabelaSPopisOS,
            .poljaStavki = std::move(stavke)};
}

}  // namespace zorel
