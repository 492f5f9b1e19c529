/*
 * Builds the layout of the purchase receipt given to a farmer and registers it with a sample
 * record set. The header holds three blocks of labels with empty, named value objects, made by one
 * helper; the lines go into a table spread over the page header, the detail section and a total
 * section; a last section carries the farmer's statement and the signatures. Lines have the same
 * fields as the consignment sheet, and the value with tax, which is not among them, comes from a
 * formula that the table uses like a field.
 */
#include "sales/prijemnice/rptOtkupniList.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/prijemnice/rptEviList.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/TabelaIzvestaja.h"

#include <utility>

namespace zorel::rptOtkupniList {
namespace {

using namespace report;

Font fOtkupni(double v, bool b = false) { return fontTabele(v, b); }

// Labels at the left with their value objects beside them, one per line from `vrh`.
void blokOtkupni(Sekcija& z, int levo, int vrh, const char* naslov,
                 std::initializer_list<std::pair<const char*, const char*>> redovi) {
    // The heading's name is built from its position, as the helper runs several times on one
    // section: the blocks at 0/900 and 5500/900 give lbl0_900 and lbl5500_900. Two blocks at the
    // same position would get the same name.
    z.tekst(s("lbl") + QString::number(levo) + u'_' + QString::number(vrh), levo, vrh, 5000, 260,
            s(naslov), fOtkupni(9, true));
    // Rows start 300 below the heading and step by 250. The firm's block at 900 has seven rows,
    // the last at 2700 and ending at 2940, so it clears the next block at 3200; an eighth row
    // would end at 3190, and a ninth would run into that block.
    int y = vrh + 300;
    for (const auto& [oznaka, ime] : redovi) {
        z.tekst(s("lbl") + s(ime), levo, y, 2600, 240, s(oznaka), fOtkupni(8));
        // The value object takes the name from the list as it stands, and its label gets the same
        // name with lbl in front, such as lbltxtFirmaPIB. A print that fills the object has to use
        // the exact name.
        z.tekst(s(ime), levo + 2650, y, 2700, 240, QString(), fOtkupni(8, true)).mozeRasti = true;
        y += 250;
    }
}

// A row without commission, so the tax is counted on the purchase value alone: 8% of 333.27 is
// 26.66, and together they give 359.93. The formula NabVredSaPDV yields the same sum for this row.
RecordSet primerOtkupnog() {
    RecordSet rs = RecordSet::napravi(rptEviList::PoljaLinije());
    rs.dodajRed({1, s("00012"), s("Jabuke I klasa"), s("kg"), 3.333, 99.99, 333.27, 0.0, 8.0, 26.66,
                 107.99, 359.93});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

Izvestaj napravi() {
    Izvestaj r;
    r.poljaUYu = true;  // the lines hold print texts (7-bit)
    const int sirina = 10800;
    // Worked out from the line being printed. The last column of the table refers to this name, so
    // the two must be changed together.
    r.formula(s("NabVredSaPDV"), [](const Kontekst& k) {
        return QVariant(modStandardneFunkcije::DajBrojPolja(k.vrednost(s("NABAVNA_VREDNOST"))) +
                        modStandardneFunkcije::DajBrojPolja(k.vrednost(s("POREZ"))));
    });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 6400);
    // Right-aligned in a box that ends at 6900, just before the number's box at 6950, so the title
    // and the number read as one line.
    z.tekst(s("lblNaslov"), 0, 0, 6900, 380, s("OTKUPNI LIST - PRIZNANICA broj "),
            fOtkupni(14, true))
        .poravnanje = Poravnanje::Desno;
    z.tekst(s("txtBroj"), 6950, 0, 3000, 380, QString(), fOtkupni(14, true));
    z.tekst(s("lblPodnaslov"), 0, 420, sirina, 260,
            s("za otkupljene poljoprivredne proizvode i proizvode {umarstva"), fOtkupni(9))
        .poravnanje = Poravnanje::Centar;
    blokOtkupni(z, 0, 900, "Otkup izvr{io:",
                {{"Naziv firme:", "txtFirmaNaziv"},
                 {"Mesto:", "txtFirmaMesto"},
                 {"Adresa:", "txtFirmaAdresa"},
                 {"PIB:", "txtFirmaPIB"},
                 {"PDV reg. br.", "txtFirmaPDVBroj"},
                 {"Teku}i ra~un:", "txtFirmaTekuciRacun"},
                 {"Telefon/faks:", "txtFirmaTelefoni"}});
    blokOtkupni(z, 0, 3200, "Podaci o odgovornom licu otkupljiva~a:",
                {{"Ime i prezime:", "txtOLImePrezime"},
                 {"Mesto i adresa:", "txtOLAdresa"},
                 {"Telefon:", "txtOLTelefoni"},
                 {"E-po{ta:", "txtOLEmail"}});
    blokOtkupni(z, 5500, 900, "Otkup od poljoprivrednog proizvo|a~a:",
                {{"Ime i prezime:", "txtSeljakImePrezime"},
                 {"Mesto:", "txtSeljakMesto"},
                 {"Adresa:", "txtSeljakAdresa"},
                 {"JMBG:", "txtSeljakJMBG"},
                 {"Broj LK:", "txtSeljakBrojLK"},
                 {"[ifra i reg.br.:", "txtSeljakRegBr"},
                 {" Broj poljoprivrednog gazdinstva:", "txtSeljakBrojGazdinstva"},
                 {"Teku}i ra~un:", "txtSeljakTekuciRacun"},
                 {"Telefon:", "txtSeljakTelefon"}});

    // The three sections are made first and handed to DodajTabelu together: column headings repeat
    // with the page header, a detail is printed per line, and the totals come once, at the end of
    // the report. The references ph and d are used after further sections are added, so Izvestaj
    // has to keep its sections at fixed addresses.
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 980);
    Sekcija& d = r.dodajSekciju(s("Section3"), Oblast::Detalji, 240);
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, 380);
    u.linija(s("linUkupno"), 0, 20, sirina, 20);
    u.tekst(s("lblUkupno"), 400, 60, 3000, 260, s("U K U P N O :"), fOtkupni(9, true));
    // Each column starts where the one before it ends: 0 + 450 = 450, 450 + 3300 = 3750, and so on
    // to 9350 + 1450 = 10800, the whole of sirina. Widening one column means shifting all those
    // after it and taking the space from another.
    DodajTabelu(r, ph, d, &u,
                {{{"Rbr", "", ""}, "RED_BR", 0, 450},
                 {{"Naziv  robe / klasa", "", ""}, "ROB_NAZIV", 450, 3300, false, true},
                 {{"Jm", "", ""}, "JM_OZNAKA", 3750, 500, false, true},
                 {{"Koli~ina", "", ""}, "KOLICINA", 4250, 950},
                 {{"Cena", "bez PDV", ""}, "PROS_CEN", 5200, 1050},
                 {{"Vrednost", "bez PDV", ""}, "NABAVNA_VREDNOST", 6250, 1200, true},
                 {{"Poreska", "stopa", ""}, "POR_STOPA", 7450, 750},
                 {{"Obra~unat PDV", "", ""}, "POREZ", 8200, 1150, true},
                 {{"Vrednost", "sa PDV", ""}, "NabVredSaPDV", 9350, 1450, true}});

    // A report footer of its own, apart from the one with the totals, so its objects are
    // positioned from its own top. The lowest label ends at 3540 of the 3600 given, so another row
    // needs a taller section.
    Sekcija& p = r.dodajSekciju(s("Section5"), Oblast::PodnozjeIzvestaja, 3600);
    // The statement is split by hand into four labels, named by their height from lblIzjava200 to
    // lblIzjava920. The last ends at 1160, above the signature captions at 1400, which leaves room
    // for no fifth line of the same height.
    int y = 200;
    for (const char* red : {"Izjavljujem da sam obveznik poreza na dohodak gra|ana",
                            "na prihode od poljoprivrede i {umarstva na osnovu",
                            "katastarskog prihoda i da mi je otkupljena koli~ina dobara",
                            "u potpunosti ispla}ena zajedno sa PDV nadoknadom"}) {
        p.tekst(s("lblIzjava") + QString::number(y), 0, y, 6000, 240, s(red), fOtkupni(8));
        y += 240;
    }
    p.tekst(s("lblProizvodjac"), 0, 1400, 4000, 240, s("Poljoprivredni proizvo|a~:"), fOtkupni(9));
    p.linija(s("linProizvodjac"), 0, 1950, 4000, 1950);
    p.tekst(s("lblPotpisProizvodjaca"), 0, 1970, 4000, 220, s("(potpis)"), fOtkupni(7)).poravnanje =
        Poravnanje::Centar;
    p.tekst(s("lblOtkupljivac"), 6500, 1400, 4000, 240, s("Ovla{}eni otkupljiva~:"), fOtkupni(9));
    p.linija(s("linOtkupljivac"), 6500, 1950, 10500, 1950);
    p.tekst(s("lblPotpisOtkupljivaca"), 6500, 1970, 4000, 220, s("(potpis)"), fOtkupni(7))
        .poravnanje = Poravnanje::Centar;
    p.tekst(s("lblDatumOtkupa"), 0, 2400, 1700, 240, s("Datum otkupa:"), fOtkupni(9));
    p.tekst(s("txtDatumPrijema"), 1750, 2400, 1500, 240, QString(), fOtkupni(9, true));
    p.tekst(s("lblGodine"), 3300, 2400, 800, 240, s("godine"), fOtkupni(9));
    // From here down the captions have no value object beside them, unlike the purchase date
    // above, so a print has no named place to put these data.
    p.tekst(s("lblDatumIsplate"), 0, 2700, 1700, 240, s("Datum isplate:"), fOtkupni(9));
    p.tekst(s("lblMestoOtkupa"), 0, 3000, 1700, 240, s("Mesto otkupa:"), fOtkupni(9));
    p.tekst(s("lblPrevoznik"), 0, 3300, 2500, 240, s("Podaci o prevozniku:"), fOtkupni(9));
    r.dodajSekciju(s("Section6"), Oblast::PodnozjeStrane, 0);
    return r;
}

// Prints find the layout by this name, so it has to stay the same as the one they ask for.
void registruj() { registrujIzvestaj({s("rptOtkupniList"), napravi, primerOtkupnog}); }

}  // namespace zorel::rptOtkupniList
