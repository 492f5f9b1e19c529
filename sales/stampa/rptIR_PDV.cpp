/*
 * Builds the five kinds of the compact VAT invoice from shared building functions and one record
 * of differences per kind, then lays the result out. napravi picks the record, registers the
 * formulas and adds the sections from the letterhead down to the signatures. Slozi looks up the
 * named objects, sets the picture, visibility and positions for the kind and runs the layout. The
 * texts have to be filled in between the two, because Slozi measures the bank name. Both calls
 * need the same Vrsta, since some objects exist only in some kinds, and Slozi changes the report
 * in place, so each layout starts from a newly built one.
 */
#include "sales/stampa/rptIR_PDV.h"

#include "core/modBroj.h"
#include "sales/stampa/IzgledStampe.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zorel::rptIR_PDV {
namespace {

using namespace report;
using namespace stampaIR::formule;
using stampaIR::izgled::kSirina;

// Left edge of the firm's lines beside the picture and without it. The picture is 2400 wide, so
// 2565 leaves a gap of 165.
constexpr int kSaLogom = 2565, kBezLoga = 465;
// The buyer and invoice block of Fiskal starts here; it prints on page 1 only.
constexpr int kVrhKupca = 1400;

// When a total's row prints.
enum class Prikaz { Uvek, SaRabatom, NijeNula, PdvZaUplatu };
// One row of the totals. izvor names a field or formula of a line, and the sum and both objects
// take their names from it (Osnovica gives SumaOsnovica, lblOsnovica, fldOsnovica), so a source
// may stand only once in a kind's list. natpis is a 7-bit print text: signs such as { and ~ in it
// are letters, not slips.
struct SumaRptIRPDV {
    const char* natpis;
    const char* izvor;
    Prikaz prikaz;
};

// What sets one kind apart from the others. The records below are filled by position, and with
// seven bools in a row a swapped or newly inserted one still compiles, so a change of the members
// means going through all five records.
struct VarijantaRptIRPDV {
    bool redBr, rabat, cenaTekst, cenaSaPDV;
    bool prodavnica;     // Marvok's shop label
    bool logoKaoTip4;    // logo places and "TIP 5" without the firm lines
    bool kupacNaPrvoj;   // the buyer and invoice block as a page header of page 1
    const char* tekuci;  // the account object
    std::vector<SumaRptIRPDV> sume;
};

// The closing rows shared by Fiskal, Marvok and Tisen. Velmarta has its own list because its
// discount row stands between the VAT and the amount due.
const std::vector<SumaRptIRPDV> kFiskal = {
    {"Poreska osnovica", "Osnovica", Prikaz::Uvek},
    {"Iznos PDV-a po op{toj stopi 18%", "Porez18", Prikaz::Uvek},
    {"Iznos PDV-a po posebnoj stopi 8%", "Porez8", Prikaz::Uvek},
    {"Za uplatu :", "Vrednost", Prikaz::Uvek},
};
// Puts a kind's own rows before the shared ones. The list is taken by value, so the caller's rows
// are extended and handed back without touching kFiskal; Marvok's two rows become six.
std::vector<SumaRptIRPDV> saPocetkom(std::vector<SumaRptIRPDV> pocetak) {
    pocetak.insert(pocetak.end(), kFiskal.begin(), kFiskal.end());
    return pocetak;
}

// The records are built on the first call and live until the program ends, so napravi and Slozi
// may keep the reference.
const VarijantaRptIRPDV& varijantaRptIRPDV(Vrsta v) {
    // The only kind that totals goods apart from advances: the base, the VAT and the amount with
    // VAT count goods rows, while "Za uplatu :" sums Vrednost over all rows and so takes the
    // advances in.
    static const VarijantaRptIRPDV pdv{
        true,
        true,
        true,
        false,
        false,
        false,
        false,
        "txtTekuci",
        {{"Poreska osnovica", "UkupnaOsnovica", Prikaz::Uvek},
         {"Ukupan iznos PDV-a od 18%", "UkupanPDV18", Prikaz::NijeNula},
         {"Ukupan iznos PDV-a od 8%", "UkupanPDV8", Prikaz::NijeNula},
         {"PDV sadr`an u avansu", "AvansniPDV", Prikaz::NijeNula},
         {"PDV za uplatu po stopi od 18%", "Porez18", Prikaz::PdvZaUplatu},
         {"PDV za uplatu po stopi od 8%", "Porez8", Prikaz::PdvZaUplatu},
         {"Ukupan iznos sa PDV-om", "UkupnoSaPDV", Prikaz::Uvek},
         {"Za uplatu :", "Vrednost", Prikaz::Uvek}}};
    // The shortest form: no ordinal, no discount column and just the four shared totals, with the
    // buyer moved to a header of page 1.
    static const VarijantaRptIRPDV fiskal{false, false, false,   false,  false,
                                          false, true,  "txtTR", kFiskal};
    // "Ukupno" and "Rabat" share one condition here, so they appear or vanish together.
    static const VarijantaRptIRPDV marvok{true,
                                          true,
                                          true,
                                          false,
                                          true,
                                          false,
                                          false,
                                          "txtTR",
                                          saPocetkom({{"Ukupno", "Sirovo", Prikaz::SaRabatom},
                                                      {"Rabat", "IznRab", Prikaz::SaRabatom}})};
    // Unlike Marvok, "Ukupno" prints even without a discount; only the discount row depends on
    // one.
    static const VarijantaRptIRPDV tisen{
        false,
        true,
        false,
        false,
        false,
        false,
        false,
        "txtTR",
        saPocetkom(
            {{"Ukupno", "Sirovo", Prikaz::Uvek}, {"Ukupan rabat", "IznRab", Prikaz::SaRabatom}})};
    // The only kind with the price including VAT as a column and with the letterhead that moves
    // when there is no picture.
    static const VarijantaRptIRPDV velmarta{
        false,
        true,
        false,
        true,
        false,
        true,
        false,
        "txtTR",
        {{"Poreska osnovica", "Osnovica", Prikaz::Uvek},
         {"Iznos PDV-a po op{toj stopi 18%", "Porez18", Prikaz::Uvek},
         {"Iznos PDV-a po posebnoj stopi 8%", "Porez8", Prikaz::Uvek},
         {"Ukupan rabat", "IznRab", Prikaz::SaRabatom},
         {"Za uplatu:", "Vrednost", Prikaz::Uvek}}};
    switch (v) {
        case Vrsta::PDV:
            return pdv;
        case Vrsta::Fiskal:
            return fiskal;
        case Vrsta::Marvok:
            return marvok;
        case Vrsta::Tisen:
            return tisen;
        // Velmarta leaves through the return after the switch, which gives the function a value on
        // every path.
        case Vrsta::Velmarta:
            break;
    }
    return velmarta;
}

// The columns in their order; Naziv takes the width the others leave.
std::vector<Kolona> koloneVrste(const VarijantaRptIRPDV& v) {
    struct K {
        Kolona k;
        bool ima;
    };
    // Not static, because the entries depend on v: a static table would keep the price source and
    // the columns of whichever kind was built first.
    const K sve[] = {
        {{"R.br.", "fldRbr", "Red_Br", 0, 450, "0"}, v.redBr},
        {{"Naziv", "fldOpis", "Opis", 0, 0, ""}, true},
        {{"Koli~ina", "fldKolicina", "Kolicina", 0, 850, kFormatKolicine}, true},
        {{"Jm", "fldJm", "Jm", 0, 450, ""}, true},
        {{"Cena", "fldCena", v.cenaTekst ? "CenaTekst" : "Cena", 0, 950,
          v.cenaTekst ? "" : "##,##0.00"},
         true},
        {{"Rabat %", "fldRabat", "Rabat", 0, 650, "##,##0.00"}, v.rabat},
        {{"Osnovica", "fldOsnovica", "Osnovica", 0, 1100, "##,##0.00"}, true},
        {{"PDV %", "fldStopa", "Stopa", 0, 550, "0"}, true},
        {{"PDV", "fldPorez", "Porez", 0, 900, "##,##0.00"}, true},
        {{"Cena sa PDV", "fldCenaSaPDV", "CenaSaPDV", 0, 950, "##,##0.00"}, v.cenaSaPDV},
        {{"Iznos", "fldVrednost", "Vrednost", 0, 1300, "##,##0.00"}, true},
    };
    std::vector<Kolona> k;
    for (const K& x : sve)
        if (x.ima) k.push_back(x.k);
    return stampaIR::izgled::Rasporedi(k);
}

// Registers the formulas the columns and totals read. The 18 and 8 in the names mark the first and
// second slot, not a fixed rate: with st.prva = 20, UkupanPDV18 gathers the goods rows at 20%. The
// rates are copied into p and d because the formulas run during the layout, when st, possibly a
// default argument, no longer exists.
void formuleVrsteRptIRPDV(Izvestaj& r, const report::Stope& st) {
    const double p = st.prva, d = st.druga;
    const auto f = [&r](const char* ime, std::function<double(const Kontekst&)> fn) {
        dodaj(r, ime, std::move(fn));
    };
    // A row counts as goods when its quantity is not zero. Advance rows carry none, and this is
    // the only thing that tells the two apart here.
    const auto roba = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    stampaIR::izgled::OsnovneFormule(r, st);
    f("UkupnaOsnovica", [=](const Kontekst& k) { return roba(k) ? broj(k, "Osnovica") : 0.0; });
    f("UkupnoSaPDV", [=](const Kontekst& k) { return roba(k) ? broj(k, "Vrednost") : 0.0; });
    f("UkupanPDV18",
      [=](const Kontekst& k) { return roba(k) && naStopi(k, p) ? broj(k, "Porez") : 0.0; });
    f("UkupanPDV8",
      [=](const Kontekst& k) { return roba(k) && naStopi(k, d) ? broj(k, "Porez") : 0.0; });
    // The tax of an advance row as a positive amount: a Porez of -20 adds 20 to the sum, a goods
    // row adds 0.
    f("AvansniPDV", [=](const Kontekst& k) { return roba(k) ? 0.0 : std::fabs(broj(k, "Porez")); });
    // Worked out from the row's own rate: a Cena of 100 at a Stopa of 20 gives 100 * 120 / 100 =
    // 120.
    f("CenaSaPDV",
      [](const Kontekst& k) { return broj(k, "Cena") * (100 + broj(k, "Stopa")) / 100; });
    // The price with two decimals and one more for each further digit it has, five at most.
    r.formula(s("CenaTekst"), [](const Kontekst& k) -> QVariant {
        const QVariant v = k.vrednost(s("Cena"));
        // A row without a price prints an empty cell instead of 0.00.
        if (v.isNull()) return QString();
        const double cena = broj(k, "Cena");
        const QString cifre = modBroj::DajDecimale(cena, 0);
        // The answer "x" is not a list of digits and means the plain two decimals. Otherwise the
        // count of digits decides: one digit still gives 2 decimals, four give "#,##0.0000", nine
        // are cut to 7.
        const int dec = cifre == u'x' ? 2 : std::clamp(int(cifre.size()), 2, 7);
        return formatirajBroj(cena, s("#,##0.") + QString(dec, u'0'));
    });
}

// Adds the letterhead, registration data, buyer and invoice block. Most texts start empty and are
// addressed by name later, so renaming an object here also means changing Slozi and whoever fills
// it.
void zaglavljeRptIRPDV(Izvestaj& r, const VarijantaRptIRPDV& v) {
    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 3600);
    z.slika(s("Picture1"), QString(), 0, 0, 2400, 1100);
    z.tekst(s("txtFirma"), kSaLogom, 0, 5000, 400, QString(), font(16, true));
    z.tekst(s("txtAdresaFirme"), kSaLogom, 420, 5000, 240, QString(), font(9));
    z.tekst(s("txtTelefoni"), kSaLogom, 660, 5000, 240, QString(), font(9));
    z.tekst(s("lblEmail"), kSaLogom, 900, 700, 240, s("E-mail:"), font(9));
    z.tekst(s("txtEmail"), kSaLogom + 700, 900, 4300, 240, QString(), font(9));
    if (v.prodavnica)
        z.tekst(s("lblProdavnica"), kSaLogom, 1140, 5000, 240, s("Prodavnica"), font(9));
    z.tekst(s("lblTekRac"), 7000, 0, 1000, 240, s("Teku}i ra~un:"), font(8));
    // The account object has a name that depends on the kind (txtTekuci or txtTR), so code that
    // touches it has to go through v.tekuci.
    z.tekst(s(v.tekuci), 8050, 0, 2800, 240, QString(), font(8, true));
    z.tekst(s("txtBanka"), 8050, 240, 2800, 240, QString(), font(8));
    z.tekst(s("txtTR2"), 8050, 480, 2800, 240, QString(), font(8, true));
    z.tekst(s("txtBanka2"), 8050, 720, 2800, 240, QString(), font(8));
    parovi(z, "lblFirma",
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Reg. broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"PIB:", "txtPoreskiBroj"}},
           {0, 1450, 240, 1500, 2500, 230, 8});
    z.tekst(s("lblPrimalac"), 5600, 1450, 1500, 240, s("Primalac:"), font(8));
    z.okvir(s("boxKupac"), 5600, 1700, 5250, 1250);
    z.tekst(s("txtNaziv"), 5700, 1750, 5050, 300, QString(), font(11, true)).mozeRasti = true;
    z.tekst(s("txtMesto"), 5700, 2080, 5050, 240, QString(), font(9));
    z.tekst(s("txtAdresa"), 5700, 2320, 5050, 240, QString(), font(9));
    z.tekst(s("txtOsoba"), 5700, 2560, 2500, 240, QString(), font(9));
    z.tekst(s("txtPIB"), 8250, 2560, 2500, 240, QString(), font(9));
    z.tekst(s("lblOsnov"), 0, 2500, 1200, 240, s("Na osnovu:"), font(8));
    z.tekst(s("txtOsnov"), 1250, 2500, 4200, 240, QString(), font(8)).mozeRasti = true;
    z.tekst(s("lblRacun"), 0, 3000, 3600, 330, s("RA^UN BR:"), font(13, true));
    z.tekst(s("txtBrDok"), 3600, 3000, 1900, 330, QString(), font(13, true));
    parovi(z, "lblPodaci",
           {{"Mesto:", "txtMestoRacuna"},
            {"Datum:", "txtDatum"},
            {"Pla}anje:", "txtValuta"},
            {"Datum prometa:", "txtDatumPrometa"}},
           {5600, 3000, 150, 1300, 1200, 150, 7});
    // The other kinds are finished here, with everything in the one report header.
    if (!v.kupacNaPrvoj) return;
    // The registration data stay with the firm; the buyer and the invoice repeat on no page
    // after the first.
    Sekcija& k =
        r.dodajSekciju(s("PageHeaderSection1"), Oblast::ZaglavljeStrane, z.visina - kVrhKupca);
    // The section is a page header, so without this condition it would come up on every page.
    k.uslov = [](const Kontekst& x) { return x.strana() == 1; };
    for (auto it = z.objekti.begin(); it != z.objekti.end();) {
        const bool registracija =
            it->ime.startsWith(s("lblFirma")) || it->ime == s("txtMaticniBroj") ||
            it->ime == s("txtRegistarskiBroj") || it->ime == s("txtSifraDelatnosti") ||
            it->ime == s("txtPoreskiBroj");
        // Stays in the report header: whatever lies above the buyer block, and the registration
        // data, which start at 1450 and have to be told by name.
        if (it->vrh < kVrhKupca || registracija) {
            ++it;
            continue;
        }
        // Copied before the erase, which destroys the original. The top is counted from the new
        // section's edge, so lblPrimalac goes from 1450 to 50. erase returns the next object,
        // hence no ++it on this path.
        Objekat o = *it;
        o.vrh -= kVrhKupca;
        k.objekti.push_back(std::move(o));
        it = z.objekti.erase(it);
    }
    // The registration block moves up beside the firm.
    for (Objekat& o : z.objekti)
        if (o.vrh >= kVrhKupca) o.vrh -= 1450 - 1150;
    z.visina = kVrhKupca + 100;
}

// Adds the totals at the right and the amount in words at the left. The height follows the list:
// PDV's eight rows need 60 + 8 * 260 + 40 = 2180.
void ukupnoRptIRPDV(Izvestaj& r, const VarijantaRptIRPDV& v, const report::Stope& st) {
    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja,
                                60 + int(v.sume.size()) * 260 + 40);
    u.linija(s("linUkupno"), 5600, 20, kSirina, 20);
    int y = 60;
    for (const SumaRptIRPDV& x : v.sume) {
        const QString izvor = s(x.izvor), zbir = s("Suma") + izvor;
        // The amount due is recognised by its source, not by its place in the list.
        const bool zadnji = izvor == s("Vrednost");
        const auto [pl, po] = zbirRed(r, u, s("lbl") + izvor, s("fld") + izvor, izvor, s(x.natpis),
                                      st, y, {5600, 3300, 8950, 1900, 240}, zadnji);
        Uslov uslov;
        switch (x.prikaz) {
            case Prikaz::Uvek:
                break;
            case Prikaz::SaRabatom:
                // The limit is half of a hundredth, so a sum of 0.004, which would print as 0.00,
                // counts as no discount. The sum tested is SumaIznRab even for the "Ukupno" row.
                uslov = [](const Kontekst& k) { return broj(k, "SumaIznRab") > 0.005; };
                break;
            case Prikaz::NijeNula:
                // The name is captured by value: the condition runs during the layout, long after
                // this pass of the loop has ended.
                uslov = [zbir](const Kontekst& k) { return !nula(broj(k, zbir)); };
                break;
            case Prikaz::PdvZaUplatu: {
                // Gets the slot from the source's name: "Porez18" without its first five
                // characters is "18", which gives SumaUkupanPDV18, and that without "Suma" is the
                // formula UkupanPDV18. A source for this case must therefore be called Porez
                // followed by the slot.
                const QString ukupan = s("SumaUkupanPDV") + izvor.mid(5);
                stampaIR::izgled::Zbir(r, ukupan, ukupan.mid(4));
                stampaIR::izgled::Zbir(r, s("SumaAvansniPDV"), s("AvansniPDV"));
                // Prints only if the slot has tax on goods and the invoice has tax on an advance.
                // The advance sum covers both rates together.
                uslov = [ukupan](const Kontekst& k) {
                    return !nula(broj(k, ukupan)) && !nula(broj(k, "SumaAvansniPDV"));
                };
                break;
            }
        }
        // The caption and the amount get the same condition, so neither is left standing alone.
        // For Uvek it stays empty.
        pl->uslov = po->uslov = uslov;
        y += 260;
    }
    // Added for every kind, because the SaRabatom conditions read this sum even where no row shows
    // it. They are evaluated only at layout time, so adding it after the loop is early enough.
    stampaIR::izgled::Zbir(r, s("SumaIznRab"), s("IznRab"));
    u.tekst(s("lblSlovima"), 0, 60, 900, 240, s("Slovima:"), font(9));
    u.tekst(s("txtSlovima"), 0, 320, 5400, 480, QString(), font(9, true)).mozeRasti = true;
}

// Adds the note, the firm's small print and the signatures as three sections, so that a note that
// grows has a section of its own.
void podnozjeRptIRPDV(Izvestaj& r) {
    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 1100);
    n.tekst(s("lblNapomena"), 0, 20, 1100, 240, s("Napomena:"), font(8));
    n.tekst(s("txtNapomena"), 1150, 20, kSirina - 1150, 240, QString(), font(8)).mozeRasti = true;
    n.tekst(s("txtNapomenaOPO"), 0, 290, kSirina, 240, QString(), font(8)).mozeRasti = true;
    n.tekst(s("txtMestoIsporuke"), 0, 560, kSirina, 240, QString(), font(8));
    n.tekst(s("lblDuzeva"), 0, 830, kSirina, 240, QString(), font(8));
    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::PodnozjeIzvestaja, 260);
    doo.tekst(s("txtDOO"), 0, 0, kSirina, 240, QString(), font(7));
    Sekcija& pot = r.dodajSekciju(s("secPotpis"), Oblast::PodnozjeIzvestaja, 900);
    pot.tekst(s("txtFirma2"), 0, 20, 4000, 240, QString(), font(8, true));
    pot.tekst(s("txtBrDok1"), 0, 270, 4000, 240, QString(), font(8));
    pot.linija(s("linFakturisao"), 0, 700, 3200, 700);
    pot.tekst(s("lblFakturisao"), 0, 720, 3200, 200, s("Fakturisao"), font(8)).poravnanje =
        Poravnanje::Centar;
    pot.linija(s("linPrimio"), 7650, 700, kSirina, 700);
    pot.tekst(s("lblPrimio"), 7650, 720, 3200, 200, s("Primio"), font(8)).poravnanje =
        Poravnanje::Centar;
}

// Firm lines that "TIP 5" leaves to the pre-printed paper.
const char* const kFirma[] = {"txtFirma", "txtAdresaFirme", "txtTelefoni", "lblEmail",
                              "txtEmail", "lblTekRac",      "txtTR",       "txtBanka",
                              "txtTR2",   "txtBanka2",      "txtDOO"};

}  // namespace

// Puts the report together. Sections are added in the order they are to print, so Fiskal's buyer
// block comes before the column headings of Section2.
Izvestaj napravi(Vrsta vrsta, const report::Stope& st) {
    const VarijantaRptIRPDV& v = varijantaRptIRPDV(vrsta);
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit), as the layout's own
    formuleVrsteRptIRPDV(r, st);
    zaglavljeRptIRPDV(r, v);
    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 330);
    ph.linija(s("linNaslovi1"), 0, 10, kSirina, 10);
    ph.linija(s("linNaslovi2"), 0, 320, kSirina, 320);
    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    kolone(ph, det, koloneVrste(v));
    // CenaTekst delivers a ready text and its column has no number format, so the alignment of the
    // other amounts is set by hand.
    if (v.cenaTekst) det.objekat(s("fldCena"))->poravnanje = Poravnanje::Desno;
    ukupnoRptIRPDV(r, v, st);
    podnozjeRptIRPDV(r);
    // Comes last because the entries name sections that must already exist. "Robu preuzeo" spans
    // 4000 to 7400, between the two signature lines that end at 3200 and start at 7650.
    if (vrsta == Vrsta::Tisen)
        stampaIR::izgled::Dodaj(r,
                                {{"Section1", "txtPDV", 0, 2750, 5400},
                                 {"secNapomena", "txtNacinPlacanja", 0, 830, 5300},
                                 {"secNapomena", "txtNacinIsporuke", 5400, 830, kSirina - 5400},
                                 {"secPotpis", "txtRobuPreuzeo", 4000, 720, 3400, "Robu preuzeo"},
                                 {"secPotpis", "txtBrojLK", 4000, 470, 3400, "Broj li~ne karte:"}});
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Vrsta vrsta, Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o, bool jedinicaFirme) {
    const VarijantaRptIRPDV& v = varijantaRptIRPDV(vrsta);
    Objekat* logo = r.objekat(s("Picture1"));
    const QString tip = o.tipIR.toUpper();
    switch (vrsta) {
        case Vrsta::PDV:
            // This kind takes only the configured picture; if the file does not exist the path is
            // empty and no Logo file is looked for.
            logo->putanja = QFileInfo(o.komLogo).isFile() ? o.komLogo : QString();
            break;
        case Vrsta::Marvok: {
            // Works on a copy with komLogo emptied, so that the configured picture plays no part
            // in Marvok's choice while the caller's settings stay as they were.
            rptIR_Dorazo::Okruzenje slike = o;
            slike.komLogo.clear();
            logo->putanja = rptIR_Dorazo::Logo(slike, "Logo.jpg", "Logo.bmp");
            // Marvok's layout also serves other values of tipIR, which keep these lines, so the
            // type is compared and not the kind. It was put in upper case above, so "Marvok"
            // matches too.
            if (tip == s("MARVOK"))
                for (const char* ime : {"txtAdresaFirme", "txtTelefoni", "lblEmail", "txtEmail"})
                    r.objekat(s(ime))->vidljiv = false;
            r.objekat(s("lblProdavnica"))->vidljiv = !jedinicaFirme;
            break;
        }
        default:
            logo->putanja = rptIR_Dorazo::Logo(o, "Logo.bmp", "Logo.jpg");
    }
    // Runs after the picture is chosen, since its path decides the places. With a picture the
    // lines start at 2565 and the e-mail at 2565 + 700 = 3265; without one they start at 465 and
    // the e-mail at 700 + 500 = 1200.
    if (v.logoKaoTip4) {
        logo->vidljiv = !logo->putanja.isEmpty();
        const int levo = logo->vidljiv ? kSaLogom : kBezLoga;
        for (const char* ime : {"txtFirma", "txtAdresaFirme", "txtTelefoni", "lblEmail"})
            r.objekat(s(ime))->levo = levo;
        const int email = r.objekat(s("lblEmail"))->sirina;
        r.objekat(s("txtEmail"))->levo = logo->vidljiv ? levo + email : email + 500;
        if (tip == s("TIP 5"))
            for (const char* ime : kFirma) r.objekat(s(ime))->vidljiv = false;
    }
    // A name of 29 characters or more moves the label from 7000 to 6450 and the bank from 8050 to
    // 7500. PDV's account number moves along; in the other kinds it stays at 8050.
    if (r.objekat(s("txtBanka"))->tekst.trimmed().size() > 28) {
        r.objekat(s("lblTekRac"))->levo -= 550;
        r.objekat(s("txtBanka"))->levo -= 550;
        if (vrsta == Vrsta::PDV) r.objekat(s(v.tekuci))->levo -= 550;
    }
    // The firm's name ends before the account label.
    Objekat* firma = r.objekat(s("txtFirma"));
    // Has to follow both moves above, as it uses the final left edges. From 2565 the name may be
    // 7000 - 50 - 2565 = 4385 wide, or 3835 after a long bank name; from 465 there is room for
    // 6485, so it keeps its 5000.
    firma->sirina = std::min(firma->sirina, r.objekat(s("lblTekRac"))->levo - 50 - firma->levo);
    r.objekat(s("txtSlovima"))->tekst = SlovimaIzTabele(linije);
    return r.slozi(linije);
}

RecordSet Primer() { return stampaIR::izgled::PrimerSaAvansom(); }

}  // namespace zorel::rptIR_PDV
