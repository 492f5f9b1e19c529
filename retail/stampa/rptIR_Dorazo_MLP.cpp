/*
 * Builds and lays out a retail invoice that totals goods rows and deducted advances apart, for
 * each of two tax rates. napravi registers the row formulas and then adds the sections from
 * letterhead to page footer; the formulas and visibility conditions stay in the report and are
 * evaluated when Slozi lays it out over the line table. Objects and sections are found again by
 * name, so a name given while building has to match the one used in Slozi. Texts such as the
 * remark and the instalments are created empty and have to be filled between the two calls.
 */
#include "retail/stampa/rptIR_Dorazo_MLP.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "ui/report/StranicaModel.h"

#include <cmath>

namespace zorel::rptIR_Dorazo_MLP {
namespace {

using namespace report;
using namespace stampaIR::formule;
using stampaIR::izgled::kSirina;
using stampaIR::izgled::TekstObjekta;

// Each left edge is the previous left plus the previous width, e.g. 450 + 3700 = 4150, and the
// last column ends at 9650 + 1300 = 10950. Changing one width means moving every column after it.
// Signs such as ~ and } in the headings are letters of the 7-bit print text, not typing errors.
const Kolona kKoloneRptIRDorazoMLP[] = {
    {"Br.", "fldRbr", "Red_Br", 0, 450, "0"},
    {"Opis", "fldOpis", "Opis", 450, 3700, ""},
    {"Koli~ina", "fldKolicina", "Kolicina", 4150, 900, "##,##0.000"},
    {"", "fldJm", "JM", 5050, 450, ""},
    {"Cena", "fldCena", "Cena", 5500, 1100, "##,##0.00"},
    {"Iznos", "fldIznos", "SirovaVrednost", 6600, 1200, "##,##0.00"},
    {"Stopa", "fldStopa", "Stopa", 7800, 600, "0"},
    {"Poreska osnovica", "fldOsnovica", "Osnovica", 8400, 1250, "##,##0.00"},
    {"Iznos poreza", "fldPorez", "Porez", 9650, 1300, "##,##0.00"},
};

// A row with a quantity other than 0 is goods, a row with quantity 0 is an advance. The lambdas
// copy the rates they need, so the report may outlive st.
void formuleRptIRDorazoMLP(Izvestaj& r, const report::Stope& st) {
    const double p = st.prva, d = st.druga;
    const auto roba = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    // Goods are multiplied out, 3 at 120.00 giving 360.00; with quantity 0 or less the row's own
    // Vrednost is taken, since the product would lose an advance's amount.
    dodaj(r, "SirovaVrednost", [](const Kontekst& k) {
        const double q = broj(k, "Kolicina");
        return q > 0 ? q * broj(k, "Cena") : broj(k, "Vrednost");
    });
    dodaj(r, "Sirovina", [](const Kontekst& k) {
        const double v = broj(k, "SirovaVrednost");
        return v > 0 ? v : 0.0;
    });
    // Rabat is a percentage: 2 at 500.00 with Rabat 10 gives 100.00.
    dodaj(r, "RabatIznos", [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
    // Unlike SirovaVrednost this gives 0 for an advance, so the "Ukupno:" total is the goods
    // before advances are deducted.
    dodaj(r, "UkupnaVrednost", [](const Kontekst& k) {
        const double q = broj(k, "Kolicina");
        return q > 0 ? q * broj(k, "Cena") : 0.0;
    });
    stampaIR::izgled::OsnovneFormule(r, st);
    // The suffixes 18 and 8 are fixed slot names, while the comparison uses the rates from st.
    // With rates 20 and 10 the formula Osnovica18 would collect the rows at 20. The totals below
    // look the formulas up under these names, so the suffixes must not follow the rates.
    for (const auto& [sufiks, stopa] : {std::pair{"18", p}, std::pair{"8", d}}) {
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const double x = stopa;
        const QString n = s(sufiks);
        r.formula(s("Osnovica") + n, [=](const Kontekst& k) {
            return roba(k) && naStopi(k, x) ? broj(k, "Osnovica") : 0.0;
        });
        r.formula(s("UkupanPorez") + n, [=](const Kontekst& k) {
            return roba(k) && naStopi(k, x) ? broj(k, "Porez") : 0.0;
        });
        // The absolute value makes a deducted advance print as a positive amount: a base of
        // -1000.00 counts as 1000.00.
        r.formula(s("OsnovicaAvans") + n, [=](const Kontekst& k) {
            return !roba(k) && naStopi(k, x) ? std::fabs(broj(k, "Osnovica")) : 0.0;
        });
        r.formula(s("AvansniPorez") + n, [=](const Kontekst& k) {
            return !roba(k) && naStopi(k, x) ? std::fabs(broj(k, "Porez")) : 0.0;
        });
    }
}

void zaglavljeRptIRDorazoMLP(Izvestaj& r) {
    rptIR_Dorazo::Memorandum(r);
    // Works on the objects Memorandum has just added, so it has to come after it.
    stampaIR::izgled::Preimenuj(r, {{"txtNazivMaticneFirme", "txtNazivFirme1"}});
    // The text has a section to itself and may grow, which keeps a long one apart from the fixed
    // coordinates of Section7.
    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::ZaglavljeIzvestaja, 300);
    TekstObjekta(doo, "txtDOO", 0, 20, kSirina, "", 7).mozeRasti = true;

    Sekcija& z = r.dodajSekciju(s("Section7"), Oblast::ZaglavljeIzvestaja, 2900);
    // The picture has no path yet; Slozi sets it. The texts that follow use coordinates inside its
    // 2850 height.
    z.slika(s("Picture3"), QString(), 0, 0, kSirina, 2850);
    z.tekst(s("lblRacun"), 100, 80, 5300, 350, QString(), font(13, true));
    TekstObjekta(z, "txtBrDok", 100, 80, 0);  // the number stands in lblRacun's text
    z.objekat(s("txtBrDok"))->vidljiv = false;
    parovi(z, "lblPodaci",
           {{"Mesto izdavanja ra~una:", "txtMestoRacuna"},
            {"Datum izdavanja ra~una:", "txtDatum"},
            {"Valuta pla}anja:", "txtValuta"},
            {"Datum prometa dobara:", "txtDPO"},
            {"Mesto prometa dobara:", "txtMestoPrometa"}},
           {100, 600, 260, 2300, 2850, 240, 8});
    TekstObjekta(z, "txtBrojMestaCena", 100, 2000, 500, "", 7).vidljiv = false;
    TekstObjekta(z, "lblKupac", 5700, 80, 1000, "Kupac:", 8);
    z.tekst(s("txtNaziv"), 5800, 380, kSirina - 5900, 300, QString(), font(10, true));
    // Six buyer lines at a step of 260: the first at 700, the last at 700 + 5 * 260 = 2000, well
    // inside the section's 2900.
    int y = 700;
    for (const char* ime :
         {"txtMesto", "txtAdresa", "txtOsoba", "txtPIB", "txtTelefonKupca", "txtPJKupca"}) {
        TekstObjekta(z, ime, 5800, y, kSirina - 5900, "", 8);
        y += 260;
    }
}

void ukupnoRptIRDorazoMLP(Izvestaj& r, const report::Stope& st) {
    const RedZbira m{5600, 3300, 8950, 2000, 240};
    // Gives each total a section of its own, so that a hidden total can be dropped as a whole
    // section. The label's name comes from the field's: fldZaUplatu without its first three
    // letters gives lblZaUplatu.
    const auto sekcija = [&](const char* ime, const char* natpis, const char* fld,
                             const char* izvor, bool podebljan) -> Sekcija& {
        Sekcija& x = r.dodajSekciju(s(ime), Oblast::PodnozjeIzvestaja, 270);
        zbirRed(r, x, s("lbl") + s(fld).mid(3), s(fld), s(izvor), s(natpis), st, 15, m, podebljan);
        return x;
    };
    sekcija("Section4", "Ukupno:", "fldUkupnaVrednost", "UkupnaVrednost", true)
        .linija(s("linUkupno"), 5600, 5, kSirina, 5);
    // izvor is the formula that is totalled; skriva, when given, names another formula whose total
    // decides whether the section shows.
    struct Red {
        const char *sek, *natpis, *fld, *izvor, *skriva;
    };
    const Red redovi[] = {
        {"secUkupnaOsnovica18", "Poreska osnovica 18%:", "fldUkupnaOsnovica18", "Osnovica18", ""},
        {"secUkupnaOsnovica8", "Poreska osnovica 8%:", "fldUkupnaOsnovica8", "Osnovica8", ""},
        {"secUkupanPorez18", "PDV 18%:", "fldUkupanPorez18", "UkupanPorez18", ""},
        {"secUkupanPorez8", "PDV 8%:", "fldUkupanPorez8", "UkupanPorez8", ""},
        {"secOsnovicaAvans18", "Poreska osnovica avansa 18%:", "fldAvansnaOsnovica18",
         "OsnovicaAvans18", ""},
        {"secOsnovicaAvans8", "Poreska osnovica avansa 8%:", "fldAvansnaOsnovica8",
         "OsnovicaAvans8", ""},
        {"secAvansniPorez18", "PDV  iz avansa od 18%:", "fldAvansniPorez18", "AvansniPorez18", ""},
        {"secAvansniPorez8", "PDV  iz avansa od 8%:", "fldAvansniPorez8", "AvansniPorez8", ""},
        {"secRazlikaPoreza18", "Razlika PDV za uplatu od 18%:", "fldRazlikaPoreza18", "Porez18",
         "AvansniPorez18"},
        {"secRazlikaPoreza8", "Razlika PDV za uplatu od 8%:", "fldRazlikaPoreza8", "Porez8",
         "AvansniPorez8"},
    };
    for (const Red& x : redovi) {
        Sekcija& sek = sekcija(x.sek, x.natpis, x.fld, x.izvor, false);
        // A total at 0 hides its section; the VAT difference shows only with advances' VAT.
        const QString zbir = s("Suma") + s(*x.skriva ? x.skriva : x.izvor);
        // mid(4) takes "Suma" off again, so SumaAvansniPorez18 is the sum of AvansniPorez18. The
        // sum is registered here because the condition reads it by name, and for the difference
        // rows it is not the sum being printed.
        stampaIR::izgled::Zbir(r, zbir, zbir.mid(4));
        // zbir is captured by value, as the condition is evaluated long after this loop has ended.
        sek.uslov = [zbir](const Kontekst& k) { return !nula(broj(k, zbir)); };
    }
    // Vrednost is summed over goods and advances alike: goods of 360.00 and an advance row of
    // -100.00 give 260.00 to pay, while "Ukupno:" stays at 360.00.
    Sekcija& u = sekcija("Section9", "Za uplatu :", "fldZaUplatu", "Vrednost", true);
    // The 270 set by the lambda is too low for the words placed at 330.
    u.visina = 900;
    TekstObjekta(u, "lblSlovima", 0, 330, 900, "Slovima:");
    TekstObjekta(u, "txtSlovima", 950, 330, kSirina - 950, "", 9, true).mozeRasti = true;

    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 600);
    TekstObjekta(n, "lblNapomenaOPO", 0, 20, kSirina, "Napomena o poreskom oslobo|enju:", 8);
    TekstObjekta(n, "lblNapomena", 0, 300, 1100, "Napomena:", 8);
    TekstObjekta(n, "txtNapomena", 1150, 300, kSirina - 1150, "", 8).mozeRasti = true;
    // A separate section from the remark, so Slozi can hide either one without the other.
    Sekcija& rate = r.dodajSekciju(s("secRate"), Oblast::PodnozjeIzvestaja, 300);
    TekstObjekta(rate, "txtRate", 0, 20, 6000, "", 8).mozeRasti = true;

    Sekcija& p = r.dodajSekciju(s("Section6"), Oblast::PodnozjeIzvestaja, 2200);
    stampaIR::izgled::Tekstovi(
        p, {{"lblPoziv", 0, 60, 2300, "U poziv na broj upisati:", 8},
            {"txtBroj1", 2350, 60, 3000, "", 8, true},
            {"txtBrFiskIsecka", 0, 320, 5500, "", 8},
            {"txtNacinPlacanja", 0, 580, 5500, "", 8},
            {"txtFirma", 0, 1000, 4000, "", 8, true},
            {"lblRobuPrimio", 6000, 1000, 1500, "Robu primio:", 8},
            {"lblBrojLK", 6000, 1300, 1500, "Broj li~ne karte:", 8},
            {"lblKamata", 0, 1650, kSirina,
             "Za neblagovremeno pla}anje zara~unava se zakonska zatezna kamata.", 7},
            {"lblReklamacije", 0, 1930, 5400,
             "Reklamacije se primaju u roku od 8 dana od prijema robe.", 7},
            {"lblNadlezniSud", 5450, 1930, kSirina - 5450,
             "U slu~aju spora nadle`an je Trgovinski sud prema sedi{tu izdavaoca.", 7}});
    p.linija(s("linRobuPrimio"), 7550, 1230, kSirina, 1230);
    p.linija(s("linBrojLK"), 7550, 1530, kSirina, 1530);
}

}  // namespace

Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit)
    formuleRptIRDorazoMLP(r, st);
    zaglavljeRptIRDorazoMLP(r);
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 560);
    ph.linija(s("linNaslovi1"), 0, 10, kSirina, 10);
    ph.linija(s("linNaslovi2"), 0, 540, kSirina, 540);
    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    kolone(ph, det, kKoloneRptIRDorazoMLP);
    // Has to follow kolone, which adds the headings to ph. The type test leaves the two rules
    // alone; 480 lets a heading such as "Poreska osnovica" wrap.
    for (Objekat& o : ph.objekti)
        if (o.vrsta == VrstaObjekta::Tekst) o.visina = 480, o.mozeRasti = true;
    // An advance row has quantity 0, so its quantity and unit stay blank instead of printing
    // 0.000.
    const report::Uslov roba = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    for (const char* ime : {"fldKolicina", "fldJm"}) det.objekat(s(ime))->uslov = roba;
    ukupnoRptIRDorazoMLP(r, st);
    r.dodajSekciju(s("Section5"), Oblast::PodnozjeStrane, 0);
    return r;
}

// r has to come from napravi, since the objects are fetched by name and used directly. The remark
// and instalment texts must already be set, because their length decides what is hidden.
std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o) {
    rptIR_Dorazo::PripremiMemorandum(r, o);
    r.objekat(s("Picture3"))->putanja =
        stampaIR::izgled::Slika(o.slike, {"Kvadrat.bmp", "Kvadrat.jpg"});
    // The words are taken from the same table that is laid out and replace any text set earlier.
    r.objekat(s("txtSlovima"))->tekst = SlovimaIzTabele(linije);
    stampaIR::izgled::SakrijKratko(r, "txtNapomena", 6, {"lblNapomena", "secNapomena"});
    stampaIR::izgled::SakrijKratko(r, "txtRate", 1, {"secRate"});
    return r.slozi(linije);
}

}  // namespace zorel::rptIR_Dorazo_MLP
