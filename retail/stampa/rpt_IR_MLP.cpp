/*
 * Builds and lays out two related invoices from one set of functions: the retail one with tax
 * columns and tax totals, and a shorter consignment one. The Vrsta given to napravi picks the
 * columns, the header texts and the totals, so some objects exist in one variant and not in the
 * other. Slozi takes no Vrsta; it places the issuer's texts according to whether a logo is found
 * and tests for the one object it moves that may be absent.
 */
#include "retail/stampa/rpt_IR_MLP.h"

#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "ui/report/StranicaModel.h"

namespace zorel::rpt_IR_MLP {
namespace {

using namespace report;
using namespace stampaIR::formule;
using stampaIR::izgled::kSirina;
using stampaIR::izgled::TekstObjekta;

// Left edge of the issuer's texts with and without a logo. The picture is 3300 wide, so 3465
// leaves a gap of 165 beside it.
constexpr int kSaLogomRptIRMLP = 3465, kBezLogaRptIRMLP = 500;

// Left edges are running sums of the widths, e.g. 450 + 3150 = 3600, ending at 9750 + 1200 =
// 10950. A changed width shifts all columns after it.
const Kolona kKoloneRptIRMLP[] = {
    {"Rbr", "fldRbr", "Red_Br", 0, 450, "0"},
    {"Naziv", "fldOpis", "Opis", 450, 3150, ""},
    {"Koli~ina", "fldKolicina", "Kolicina", 3600, 900, "##,##0.000"},
    {"JM", "fldJm", "JM", 4500, 450, ""},
    {"Cena sa PDV", "fldCena", "Cena", 4950, 1100, "##,##0.00"},
    {"Cena bez PDV", "fldCenaBezPDV", "CenaBezPDV", 6050, 1100, "##,##0.00"},
    {"PDV stopa", "fldStopa", "Stopa", 7150, 600, "0"},
    {"Poreska osnovica", "fldOsnovica", "Osnovica", 7750, 1100, "##,##0.00"},
    {"Iznos PDV", "fldPorez", "Porez", 8850, 900, "##,##0.00"},
    {"Vrednost sa PDV", "fldVrednost", "Vrednost", 9750, 1200, "##,##0.00"},
};
// The consignment variant has no tax columns; the freed width goes mostly to the name and the
// amounts, and the table still ends at 8950 + 2000 = 10950.
const Kolona kKoloneRptIRKomision[] = {
    {"Rbr", "fldRbr", "Red_Br", 0, 450, "0"},
    {"Naziv", "fldOpis", "Opis", 450, 5000, ""},
    {"Koli~ina", "fldKolicina", "Kolicina", 5450, 1200, "##,##0.000"},
    {"JM", "fldJm", "JM", 6650, 600, ""},
    {"Cena", "fldCena", "Cena", 7250, 1700, "##,##0.00"},
    {"Vrednost", "fldVrednost", "Vrednost", 8950, 2000, "##,##0.00"},
};

void formuleRptIRMLP(Izvestaj& r, const report::Stope& st) {
    stampaIR::izgled::OsnovneFormule(r, st);
    // An advance row, quantity 0, adds nothing here, so "Ukupno:" covers the goods while "Za
    // uplatu:" sums Vrednost over all rows.
    dodaj(r, "UkupnaVrednost",
          [](const Kontekst& k) { return nula(broj(k, "Kolicina")) ? 0.0 : broj(k, "Vrednost"); });
    // Cena includes the tax, so it is taken out by division: 118.00 at rate 18 gives 118 * 100 /
    // 118 = 100.00. A row without tax keeps its price even if it carries a rate, since there is
    // nothing to take out.
    dodaj(r, "CenaBezPDV", [](const Kontekst& k) {
        const double cena = broj(k, "Cena");
        return nula(broj(k, "Porez")) ? cena : cena * 100 / (100 + broj(k, "Stopa"));
    });
}

// The issuer's texts are placed for the case with a logo; Slozi moves them when there is none. A
// new text in that column has to be added to the list there too.
void zaglavljeRptIRMLP(Izvestaj& r, Vrsta v) {
    const bool mlp = v == Vrsta::MLP;
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3450);
    z.slika(s("Picture1"), QString(), 0, 0, 3300, 1300);
    z.tekst(s("txtNaziv"), kSaLogomRptIRMLP, 0, 4300, 400, QString(), font(14, true));
    TekstObjekta(z, "txtAdresaFirme", kSaLogomRptIRMLP, 420, 4300);
    TekstObjekta(z, "txtTelefonFirme", kSaLogomRptIRMLP, 670, 4300);
    TekstObjekta(z, "lblTr", kSaLogomRptIRMLP, 920, 1250, "Teku}i ra~un: ");
    TekstObjekta(z, "txtTR", kSaLogomRptIRMLP + 1300, 920, 3000, "", 9, true);
    // Exists for the retail variant alone, so it must be looked up with objekatAkoPostoji.
    if (mlp) TekstObjekta(z, "txtTR2", kSaLogomRptIRMLP + 1300, 1170, 3000, "", 9, true);
    parovi(z, "lblFirma",
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Registarski broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"PIB:", "txtPIB"},
            {"PDV:", "txtPDV"}},
           {7900, 0, 250, 1300, 1700, 240, 8});
    z.tekst(s("lblBroj"), 0, 1500, 2850, 330,
            mlp ? s("Maloprodajni ra~un broj:") : s("Komisioni ra~un broj:"), font(12, true));
    z.tekst(s("txtBroj"), 2850, 1500, 2600, 330, QString(), font(12, true));
    if (mlp)
        parovi(z, "lblRacun",
               {{"Datum izdavanja ra~una:", "txtDatum"},
                {"Datum prometa dobara:", "txtDatumPrometa"},
                {"Datum pla}anja:", "txtDatumPlacanja"},
                {"Mesto izdavanja ra~una:", "txtMestoRacuna"},
                {"Mesto prometa dobara:", "txtMestoPrometa"}},
               {0, 1950, 260, 2200, 2950, 240, 8});
    else
        parovi(z, "lblRacun",
               {{"Datum ra~una:", "txtDatum"}, {"Datum prometa:", "txtDatumPrometa"}},
               {0, 1950, 260, 2200, 2950, 240, 8});
    TekstObjekta(z, "lblKupac", 5600, 1500, 1500, "Kupac:", 8);
    z.okvir(s("boxKupac"), 5600, 1750, kSirina - 5600, 1600);
    z.tekst(s("txtPlNaziv"), 5700, 1800, kSirina - 5800, 300, QString(), font(10, true));
    if (!mlp) TekstObjekta(z, "lblMesto", 5700, 2120, 700, "Mesto:");
    // The consignment variant puts "Mesto:" in front, so the town starts 750 further right and is
    // 750 narrower, which keeps the right edge the same.
    TekstObjekta(z, "txtMesto", mlp ? 5700 : 6450, 2120, mlp ? kSirina - 5800 : kSirina - 6550);
    TekstObjekta(z, "txtAdresa", 5700, 2370, kSirina - 5800);
    TekstObjekta(z, "txtPIBKupca", 5700, 2620, kSirina - 5800);
    // Stands at 2870 inside the buyer's frame, which runs from 1750 to 3350.
    if (mlp) TekstObjekta(z, "txtPJKupca", 5700, 2870, kSirina - 5800, "", 8).mozeRasti = true;

    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 300);
    TekstObjekta(doo, "txtDOO", 0, 20, kSirina, "", 7).mozeRasti = true;
}

void linijeRptIRMLP(Izvestaj& r, Vrsta v) {
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 600);
    ph.linija(s("linNaslovi1"), 0, 10, kSirina, 10);
    ph.linija(s("linNaslovi2"), 0, 580, kSirina, 580);
    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    if (v == Vrsta::MLP)
        kolone(ph, det, kKoloneRptIRMLP);
    else
        kolone(ph, det, kKoloneRptIRKomision);
    // Runs after kolone so the headings are already in ph. The rules are not texts and keep their
    // size; 500 gives a heading such as "Vrednost sa PDV" room for a second line.
    for (Objekat& o : ph.objekti)
        if (o.vrsta == VrstaObjekta::Tekst) {
            o.visina = 500;
            o.mozeRasti = true;
        }
    // An advance row (quantity 0) prints no quantity or unit.
    const report::Uslov roba = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    for (const char* ime : {"fldKolicina", "fldJm"}) det.objekat(s(ime))->uslov = roba;
}

// y runs down the section and each block moves it on. In the retail variant "Za uplatu:" lands at
// 60 + 4 * 260 = 1100, the words at 1440 and the remark at 2050; in the consignment one they land
// at 60, 400 and 740. The two section heights follow from this and have to grow with any added
// row.
void ukupnoRptIRMLP(Izvestaj& r, Vrsta v, const report::Stope& st) {
    const bool mlp = v == Vrsta::MLP;
    Sekcija& u = r.dodajSekciju(s("Section4"), Oblast::PodnozjeIzvestaja, mlp ? 2650 : 1450);
    u.linija(s("linUkupno"), 5600, 20, kSirina, 20);
    const RedZbira m{5600, 3300, 8950, 2000, 240};
    int y = 60;
    if (mlp) {
        zbirRed(r, u, s("lblPoreskaOsnovica"), s("fldPoreskaOsnovica"), s("Osnovica"),
                s("Poreska osnovica:"), st, y, m, false);
        // y is raised inside the call; no other argument reads it, so the order in which arguments
        // are evaluated does not matter.
        const auto [l18, f18] = zbirRed(r, u, s("lbl18"), s("fldPorez18"), s("Porez18"),
                                        s("Iznos poreza 18%:"), st, y += 260, m, false);
        const auto [l8, f8] = zbirRed(r, u, s("lbl8"), s("fldPorez8"), s("Porez8"),
                                      s("Iznos poreza 8%:"), st, y += 260, m, false);
        // Label and amount share one condition, so neither prints without the other. They sit in a
        // common section at fixed positions, so a hidden rate leaves its line blank and the rows
        // below do not move up.
        l18->uslov = f18->uslov = stampaIR::izgled::Pozitivan(s("SumaPorez18"));
        l8->uslov = f8->uslov = stampaIR::izgled::Pozitivan(s("SumaPorez8"));
        zbirRed(r, u, s("lblUkupno"), s("txtUkupnaVrednost"), s("UkupnaVrednost"), s("Ukupno:"), st,
                y += 260, m, false);
        y += 260;
    }
    zbirRed(r, u, s("lblZaUplatu"), s("fldZaUplatu"), s("Vrednost"), s("Za uplatu:"), st, y, m,
            true);
    y += 340;
    TekstObjekta(u, "lblSlovima", 0, y, 900, "Slovima:");
    TekstObjekta(u, "txtSlovima", 950, y, kSirina - 950, "", 9, true).mozeRasti = true;
    y += 340;
    if (mlp) {
        TekstObjekta(u, "lblNapomenaOPO", 0, y, kSirina, "Napomena o poreskom oslobo|enju:", 8);
        y += 270;
    }
    TekstObjekta(u, "lblNapomena", 0, y, 1100, "Napomena:", 8);
    TekstObjekta(u, "txtNapomena", 1150, y, kSirina - 1150, "", 8).mozeRasti = true;

    // The section's name depends on the variant, so code that looks it up by name has to know
    // which one was built.
    Sekcija& p = r.dodajSekciju(s(mlp ? "Section6" : "Section4a"), Oblast::PodnozjeIzvestaja, 1900);
    stampaIR::izgled::Tekstovi(
        p, {{"lblPoziv", 0, 60, 2300, "U poziv na broj upisati:", 8},
            {"lblBrojPoziva", 2350, 60, 600, "Broj", 8},
            {"txtBroj1", 2950, 60, 2600, "", 8, true},
            {"txtNaziv2", 0, 1000, 4000, "", 8, true},
            {"lblReklamacije", 0, 1350, kSirina,
             "Reklamacije se primaju u roku od 2 dana od prijema robe.", 7},
            {"lblNadlezniSud", 0, 1600, kSirina,
             "U slu~aju spora nadle`an je Trgovinski sud prema sedi{tu izdavaoca ra~una.", 7}});
    // These fill the space between 60 and 1000, which stays empty on the consignment invoice.
    if (mlp)
        stampaIR::izgled::Tekstovi(p, {{"txtBrFiskIsecka", 0, 320, 5500, "", 8},
                                       {"txtNacinPlacanja", 0, 580, 5500, "", 8}});
    stampaIR::izgled::Potpis(p, "lblRobuPrimio", 7650, 1000, "Robu primio");
}

}  // namespace

Izvestaj napravi(Vrsta v, const report::Stope& st) {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit)
    // The formulas are registered for both variants, though CenaBezPDV and UkupnaVrednost are used
    // by the retail one alone.
    formuleRptIRMLP(r, st);
    zaglavljeRptIRMLP(r, v);
    linijeRptIRMLP(r, v);
    ukupnoRptIRMLP(r, v, st);
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

// txtSlovima is not filled here, so the amount in words has to be set before this call. Positions
// are assigned rather than shifted, so laying out again gives the same places.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije, const QString& slike) {
    const QString logo = stampaIR::izgled::Slika(slike, {"Logo.jpg"});
    stampaIR::izgled::UcitajSliku(r, "Picture1", logo, true);
    // An empty path means no logo was found, and the texts then move left into the picture's
    // space.
    const int levo = logo.isEmpty() ? kBezLogaRptIRMLP : kSaLogomRptIRMLP;
    for (const char* ime : {"txtNaziv", "txtAdresaFirme", "txtTelefonFirme", "lblTr"})
        r.objekat(s(ime))->levo = levo;
    const Objekat* lbl = r.objekat(s("lblTr"));
    Objekat* tr = r.objekat(s("txtTR"));
    // Computed after the loop because it depends on the label's new place: 3465 + 1250 + 50 = 4765
    // with a logo, 500 + 1250 + 50 = 1800 without. The first equals the position set while
    // building.
    tr->levo = lbl->levo + lbl->sirina + 50;
    if (Objekat* tr2 = r.objekatAkoPostoji(s("txtTR2"))) tr2->levo = tr->levo;
    return r.slozi(linije);
}

}  // namespace zorel::rpt_IR_MLP
