// The records of the transfer database, declared once: a sent document's header with its
// posting-element values, goods rows, income and expense rows and named additional data. The
// class passes them to the procedures and reads them back; the procedures write their columns
// from the same tables. Ids are numbers stored as they come (an id of 0 is stored as 0).
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>

namespace zorel::prenos {

// One header row. A member reaches the database only through its entry in kPoljaZaglavlja, so a
// new member needs an entry there as well. Of these, 16 go to the add as parameters and 14 to the
// change, after its key; agnId and nplId make the difference.
struct ZaglavljePrenosa {
    // Has no parameter: the add does not take it, and the row structures below refer to the header
    // by this value in their own zprnId.
    int zprnId = 0;
    // Passed to the add only, so a later change cannot move the record to another agency.
    int agnId = 0;
    // Together with the next field, a parameter of the add and of the change alike, unlike agnId.
    int plIdKomitenta = 0;
    int pjIdKomitenta = 0;
    // The document type's id as the transfer database knows it, looked up there by code; it is not
    // the id of the local document.
    int dokId = 0;
    // The partner's id on the transfer database, not the local one; the two databases number their
    // partners separately.
    int plId = 0;
    int nplId = 0;
    // Stored in Zprn_Red_Br, apart from dokRedBr, which goes to Zprn_Dok_Red_Br; mixing them up
    // compiles and is not noticed.
    int redBr = 0;
    // Its entry does not ask for a time, so the hour belongs in vreme, whose entry sets the time
    // flag. Both are filled on writing, not when the local document is read.
    QDateTime datum;  // day of sending
    QDateTime vreme;  // time of sending
    int dokRedBr = 0;
    // The column is 30 characters wide. A writer sends the number trimmed unless the packet sets
    // brojKakoJeste.
    QString dokBrDok;
    // This and the two dates after it start as invalid QDateTime values, not as today, until a
    // writer sets them.
    QDateTime dokDatum;
    QDateTime dokDatumKnjizenja;
    QDateTime dokDatumValute;
    // The column is 150 characters wide.
    QString napomena;
    bool imaPorez = false;
    // A table column without a parameter: neither the add nor the change carries it, so setting it
    // here and saving the header does not alter the stored mark. The same holds for agnIdent and
    // proknjizeno.
    bool preneto = false;
    int agnIdent = 0;
    bool proknjizeno = false;
    // This and the next two are for display: they are declared without a parameter, so a value
    // assigned here is not passed to the add or the change.
    QString dokOznaka;
    QString dokNaziv;
    QString partner;
};

// One posting-element value of a sent document. The ids it carries have to be those of the
// transfer database, since the row is stored and read there.
struct VrednostPrenosa {
    int sprnId = 0;
    // Unlike in the other row structures, this is a parameter of the change too, so a changed row
    // must carry its header's id; left at 0 it would be stored as 0.
    int zprnId = 0;
    // Found on the transfer database by the element's code and name together, as the code alone is
    // not the key of the look-up.
    int keId = 0;
    int turId = 0;
    int trId = 0;
    int zlgId = 0;
    int porId = 0;
    int plId = 0;
    int tracId = 0;
    // Travels in Sprn_Vrednost. The separate Vrednost column of the field table has no member
    // behind it.
    double vrednost = 0;
    QString keNaziv;
    QString keOpis;
    QString element;
    QString zlgNaziv;
    // Like robId, a column of the table that the procedures do not take as a parameter; a value
    // set here is not sent with the row.
    int vbpId = 0;
    int robId = 0;
};

// One goods row. It names the article by its code in text and holds no article id, so a receiver
// has to find the article by sifra.
struct RobaPrenosa {
    int stvrId = 0;
    int zprnId = 0;
    // At most 20 characters wide in the table and passed to the add only: a change can correct
    // quantities and prices, not the article.
    QString sifra;
    // Quantities in and out are two columns, not one signed number, so a writer has to choose the
    // side.
    double kolUl = 0;
    double kolIzl = 0;
    double prosCena = 0;
    double prodCena = 0;
    // Fixed at the add, like the article code.
    int lager = 0;
};

// One income or expense row. Its amounts are stored as given; nothing in this structure derives
// one from another or checks that they agree.
struct PrihodRashodPrenosa {
    int prId = 0;
    int zprnId = 0;
    int turId = 0;
    int trId = 0;
    int porId = 0;
    int plId = 0;
    double nabavnaVrednost = 0;
    double iznos = 0;
    double porez = 0;
    // This and the next three are stored beside iznos and porez, not computed from them, so a
    // writer has to fill both sets.
    double dugujeIznos = 0;
    double dugujePorez = 0;
    double potrazujeIznos = 0;
    double potrazujePorez = 0;
    // Has no parameter, so the add and the change leave this column alone.
    int ojId = 0;
};

// A named text for data that has no column of its own in the header. Writer and receiver are tied
// together by the name alone, so a name changed on one side has to be changed on the other.
struct DodatniPodatak {
    int dpId = 0;
    int zprnId = 0;
    // At most 50 characters wide in the table.
    QString polje;
    // Text of up to 250 characters, numbers included. A paid amount must be read back with
    // iznosIzTeksta: "300.5" is 300.50, while "300.05" is 300 and five hundredths.
    QString vrednost;
};

namespace detalji {
using dokument::Mesto;
using V = zapis::Vrsta;
using Z = ZaglavljePrenosa;
using S = VrednostPrenosa;
using R = RobaPrenosa;
using P = PrihodRashodPrenosa;
using D = DodatniPodatak;
}  // namespace detalji

// The procedures' parameters in their order: the add takes the Upis and Dodaj fields, the change
// its key and the Upis fields.
inline constexpr dokument::Polje<ZaglavljePrenosa> kPoljaZaglavlja[] = {
    {.kolona = "Zprn_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::zprnId,
     .mesto = detalji::Mesto::Tabela},
    {.parametar = "AgnId",
     .kolona = "Agn_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::agnId,
     .mesto = detalji::Mesto::Dodaj},
    {.parametar = "PlIdKomitenta",
     .kolona = "Pl_Id_Komitenta",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::plIdKomitenta},
    {.parametar = "PjIdKomitenta",
     .kolona = "Pj_Id_Komitenta",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::pjIdKomitenta},
    {.parametar = "DokId",
     .kolona = "Dok_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::dokId},
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = detalji::V::Broj, .clan = &detalji::Z::plId},
    {.parametar = "NplId",
     .kolona = "Npl_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::nplId,
     .mesto = detalji::Mesto::Dodaj},
    {.parametar = "RedBr",
     .kolona = "Zprn_Red_Br",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::redBr},
    {.parametar = "Datum",
     .kolona = "Zprn_Datum_Prenosa",
     .vrsta = detalji::V::Datum,
     .clan = &detalji::Z::datum},
    {.parametar = "Vreme",
     .kolona = "Zprn_Vreme_Prenosa",
     .vrsta = detalji::V::Datum,
     .clan = &detalji::Z::vreme,
     .vreme = true},
    {.parametar = "DokRedBr",
     .kolona = "Zprn_Dok_Red_Br",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::dokRedBr},
    {.parametar = "DokBrDok",
     .kolona = "Zprn_Dok_Br_Dok",
     .sirina = 30,
     .clan = &detalji::Z::dokBrDok},
    {.parametar = "DokDatum",
     .kolona = "Zprn_Dok_Datum",
     .vrsta = detalji::V::Datum,
     .clan = &detalji::Z::dokDatum},
    {.parametar = "DokDatumKnjizenja",
     .kolona = "Zprn_Dok_Datum_Knjizenja",
     .vrsta = detalji::V::Datum,
     .clan = &detalji::Z::dokDatumKnjizenja},
    {.parametar = "DokDatumValute",
     .kolona = "Zprn_Dok_Datum_Valute",
     .vrsta = detalji::V::Datum,
     .clan = &detalji::Z::dokDatumValute},
    {.parametar = "Napomena",
     .kolona = "Zprn_Napomena",
     .sirina = 150,
     .clan = &detalji::Z::napomena},
    {.parametar = "ImaPorez",
     .kolona = "Zprn_Ima_Porez",
     .vrsta = detalji::V::Logicki,
     .clan = &detalji::Z::imaPorez},
    {.kolona = "Zprn_Preneto",
     .vrsta = detalji::V::Logicki,
     .clan = &detalji::Z::preneto,
     .mesto = detalji::Mesto::Tabela},
    {.kolona = "Zprn_Agn_Ident",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::Z::agnIdent,
     .mesto = detalji::Mesto::Tabela},
    {.kolona = "Zprn_Proknjizeno",
     .vrsta = detalji::V::Logicki,
     .clan = &detalji::Z::proknjizeno,
     .mesto = detalji::Mesto::Tabela},
    {.kolona = "Dok_Oznaka", .clan = &detalji::Z::dokOznaka, .mesto = detalji::Mesto::Prikaz},
    {.kolona = "Dok_Naziv", .clan = &detalji::Z::dokNaziv, .mesto = detalji::Mesto::Prikaz},
    {.kolona = "Partner", .clan = &detalji::Z::partner, .mesto = detalji::Mesto::Prikaz},
};

// The order of the entries is the order of the procedure's parameters, so moving one shifts the
// values after it. The add takes nine, ZprnId to Vrednost; the change takes the key and the same
// nine.
inline constexpr dokument::Polje<VrednostPrenosa> kPoljaVrednosti[] = {
    {.kolona = "Sprn_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::sprnId,
     .mesto = detalji::Mesto::Tabela},
    {.parametar = "ZprnId",
     .kolona = "Zprn_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::zprnId},
    {.parametar = "KeId", .kolona = "Ke_Id", .vrsta = detalji::V::Broj, .clan = &detalji::S::keId},
    {.parametar = "TurId",
     .kolona = "Tur_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::turId},
    {.parametar = "TrId", .kolona = "Tr_Id", .vrsta = detalji::V::Broj, .clan = &detalji::S::trId},
    {.parametar = "ZlgId",
     .kolona = "Zlg_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::zlgId},
    {.parametar = "PorId",
     .kolona = "Por_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::porId},
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = detalji::V::Broj, .clan = &detalji::S::plId},
    {.parametar = "TracId",
     .kolona = "Trac_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::tracId},
    {.parametar = "Vrednost",
     .kolona = "Sprn_Vrednost",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::vrednost},
    {.kolona = "Ke_Naziv", .clan = &detalji::S::keNaziv, .mesto = detalji::Mesto::Prikaz},
    {.kolona = "Ke_Opis", .clan = &detalji::S::keOpis, .mesto = detalji::Mesto::Prikaz},
    {.kolona = "Element", .clan = &detalji::S::element, .mesto = detalji::Mesto::Prikaz},
    {.kolona = "Vrednost", .vrsta = detalji::V::Broj, .mesto = detalji::Mesto::Lista},
    {.kolona = "Zlg_Naziv", .clan = &detalji::S::zlgNaziv, .mesto = detalji::Mesto::Prikaz},
    {.kolona = "Vbp_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::vbpId,
     .mesto = detalji::Mesto::Tabela},
    {.kolona = "Rob_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::S::robId,
     .mesto = detalji::Mesto::Tabela},
};

// The add takes seven parameters; the change takes the key and four, the two quantities and the
// two prices. ZprnId, Sifra and Lager are marked Dodaj and stay as first written.
inline constexpr dokument::Polje<RobaPrenosa> kPoljaRobe[] = {
    {.kolona = "Stvr_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::R::stvrId,
     .mesto = detalji::Mesto::Tabela},
    {.parametar = "ZprnId",
     .kolona = "Zprn_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::R::zprnId,
     .mesto = detalji::Mesto::Dodaj},
    {.parametar = "Sifra",
     .kolona = "Stvr_Sifra",
     .sirina = 20,
     .clan = &detalji::R::sifra,
     .mesto = detalji::Mesto::Dodaj},
    {.parametar = "KolUl",
     .kolona = "Stvr_Kol_Ul",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::R::kolUl},
    {.parametar = "KolIzl",
     .kolona = "Stvr_Kol_Izl",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::R::kolIzl},
    {.parametar = "ProsCena",
     .kolona = "Stvr_Pros_Cena",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::R::prosCena},
    {.parametar = "ProdCena",
     .kolona = "Stvr_Prod_Cena",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::R::prodCena},
    {.parametar = "Lager",
     .kolona = "Stvr_Lager",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::R::lager,
     .mesto = detalji::Mesto::Dodaj},
};

// The add takes twelve parameters; the change takes the key and eleven, all but ZprnId, so a row
// stays with its header.
inline constexpr dokument::Polje<PrihodRashodPrenosa> kPoljaPrihoda[] = {
    {.kolona = "Pr_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::prId,
     .mesto = detalji::Mesto::Tabela},
    {.parametar = "ZprnId",
     .kolona = "Zprn_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::zprnId,
     .mesto = detalji::Mesto::Dodaj},
    {.parametar = "TurId",
     .kolona = "Tur_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::turId},
    {.parametar = "TrId", .kolona = "Tr_Id", .vrsta = detalji::V::Broj, .clan = &detalji::P::trId},
    {.parametar = "PorId",
     .kolona = "Por_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::porId},
    {.parametar = "PlId", .kolona = "Pl_Id", .vrsta = detalji::V::Broj, .clan = &detalji::P::plId},
    {.parametar = "NabavnaVrednost",
     .kolona = "Pr_Nabavna_Vrednost",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::nabavnaVrednost},
    {.parametar = "Iznos",
     .kolona = "Pr_Iznos",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::iznos},
    {.parametar = "Porez",
     .kolona = "Pr_Porez",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::porez},
    {.parametar = "DugujeIznos",
     .kolona = "Pr_Duguje_Iznos",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::dugujeIznos},
    {.parametar = "DugujePorez",
     .kolona = "Pr_Duguje_Porez",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::dugujePorez},
    {.parametar = "PotrazujeIznos",
     .kolona = "Pr_Potrazuje_Iznos",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::potrazujeIznos},
    {.parametar = "PotrazujePorez",
     .kolona = "Pr_Potrazuje_Porez",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::potrazujePorez},
    {.kolona = "Oj_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::P::ojId,
     .mesto = detalji::Mesto::Tabela},
};

// The add takes three parameters; the change takes the key, Polje and Vrednost, so a datum can be
// renamed but not moved to another header.
inline constexpr dokument::Polje<DodatniPodatak> kPoljaDodatnih[] = {
    {.kolona = "Dp_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::D::dpId,
     .mesto = detalji::Mesto::Tabela},
    {.parametar = "ZprnId",
     .kolona = "Zprn_Id",
     .vrsta = detalji::V::Broj,
     .clan = &detalji::D::zprnId,
     .mesto = detalji::Mesto::Dodaj},
    {.parametar = "Polje", .kolona = "Dp_Polje", .sirina = 50, .clan = &detalji::D::polje},
    {.parametar = "Vrednost",
     .kolona = "Dp_Vrednost",
     .sirina = 250,
     .clan = &detalji::D::vrednost},
};

}  // namespace zorel::prenos
