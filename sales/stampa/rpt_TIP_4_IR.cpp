/*
 * Builds an invoice layout that splits base and VAT by rate and by goods and advance rows, then
 * fits it to the logo and the invoice type. A row with Kolicina 0 is an advance; the formulas in
 * napravi sort rows by that test and the totals table picks the formulas up by name. napravi
 * places the header as if a logo is printed, and Slozi moves, hides and fills objects before the
 * layout runs. Slozi expects a newly built layout, since it adds to some widths and does not show
 * the firm lines again once hidden.
 */
#include "sales/stampa/rpt_TIP_4_IR.h"

#include "sales/stampa/FormuleStampe.h"
#include "sales/stampa/IzgledStampe.h"
#include "ui/report/StranicaModel.h"

#include <QFontMetrics>
#include <cmath>
#include "data/Tekst.h"

namespace zorel::rpt_TIP_4_IR {
namespace {

using namespace report;
using namespace stampaIR::formule;

constexpr int kSirinaRptTIP4IR = kA4Sirina - 956;
const QString kIznosRptTIP4IR = QStringLiteral("##,##0.00");
// Left edge of the firm lines with and without a logo; 2565 leaves 165 beside the 2400 wide
// picture.
constexpr int kSaLogomRptTIP4IR = 2565, kBezLoga = 465;
constexpr int kKolonaFirme = 8000;  // "Mati~ni broj:" and the other registration data

// The columns join without gaps and end at 9450 + 1400 = 10850. Rbr and CenaSaPDV are made in
// napravi, the rest are fields of the line table.
const Kolona kKoloneRptTIP4IR[] = {
    {"R.br.", "fldRbr", "Rbr", 0, 450, "0"},
    {"Opis", "fldOpis", "Opis", 450, 2850, ""},
    {"Koli~ina", "fldKolicina", "Kolicina", 3300, 850, kFormatKolicine},
    {"Jm", "fldJm", "Jm", 4150, 450, ""},
    {"Cena", "fldCena", "Cena", 4600, 900, "##,##0.00"},
    {"Rabat %", "fldRabat", "Rabat", 5500, 600, "##,##0.00"},
    {"Osnovica", "fldOsnovica", "Osnovica", 6100, 1000, "##,##0.00"},
    {"PDV %", "fldStopa", "Stopa", 7100, 500, "0"},
    {"PDV", "fldPorez", "Porez", 7600, 850, "##,##0.00"},
    {"Cena  sa PDV", "fldCenaSaPDV", "CenaSaPDV", 8450, 1000, "##,##0.00"},
    {"Iznos", "fldVrednost", "Vrednost", 9450, 1400, "##,##0.00"},
};

// The totals: label, sum, bold; "18%" and "8%" become the slots' rates.
struct SumaRptTIP4IR {
    const char* natpis;
    const char* izvor;
};
// izvor must match a formula from napravi or, like Vrednost, a field of the line table. Object
// names are built from it, Porez18 giving lblPorez18 and fldPorez18, and napravi picks each row's
// print condition by comparing it.
const SumaRptTIP4IR kSumeRptTIP4IR[] = {
    {"Ukupno bez PDV-a", "Sirovo"},
    {"Ukupan rabat", "IznRab"},
    {"Poreska osnovica 18%", "Osnovica18"},
    {"Poreska osnovica 8%", "Osnovica8"},
    {"Ukupan PDV 18%", "UkupanPorez18"},
    {"Ukupan PDV 8%", "UkupanPorez8"},
    {"Ukupno sa PDV-om", "VrednostSaPDV"},
    {"PDV iz avansa 18%", "AvansPorez18"},
    {"PDV iz avansa 8%", "AvansPorez8"},
    {"Osnovica za uplatu", "OsnovicaZaUplatu"},
    {"Iznos PDV-a za uplatu 18%", "Porez18"},
    {"Iznos PDV-a za uplatu 8%", "Porez8"},
    {"Za uplatu:", "Vrednost"},
};
constexpr int kKorakRptTIP4IR = 250;

// Firm lines, hidden for "TIP 5".
const char* const kFirmaRptTIP4IR[] = {"txtFirma", "txtAdresaFirme", "txtTelefoni",
                                       "lblEmail", "txtEmail",       "lblTekRac",
                                       "txtTR",    "txtTR2",         "txtDOO"};

}  // namespace

Izvestaj napravi(const report::Stope& st) {
    Izvestaj r;
    r.poljaUYu = true;  // the line table holds print texts (7-bit), as the layout's own
    // Copied by value, as the formulas run at layout time, when st may be gone.
    const double p = st.prva, d = st.druga;
    const auto f = [&r](const char* ime, std::function<double(const Kontekst&)> fn) {
        dodaj(r, ime, std::move(fn));
    };
    const auto roba = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    f("Sirovo", [](const Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    f("IznRab", [](const Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
    // The suffix names the slot, not the rate: with rates 20 and 10 a row at 20 still counts in
    // Osnovica18. A row at neither rate gives 0 in all of these formulas.
    for (const auto& [sufiks, stopa] : {std::pair{"18", p}, std::pair{"8", d}}) {
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const double x = stopa;
        dodaj(r, (s("Osnovica") + s(sufiks)).toLatin1().constData(), [=](const Kontekst& k) {
            return roba(k) && naStopi(k, x) ? broj(k, "Osnovica") : 0.0;
        });
        dodaj(r, (s("UkupanPorez") + s(sufiks)).toLatin1().constData(),
              [=](const Kontekst& k) { return roba(k) && naStopi(k, x) ? broj(k, "Porez") : 0.0; });
        dodaj(r, (s("AvansPorez") + s(sufiks)).toLatin1().constData(), [=](const Kontekst& k) {
            return !roba(k) && naStopi(k, x) ? std::fabs(broj(k, "Porez")) : 0.0;
        });
        // Takes goods and advances together, with their sign: goods VAT of 180 and an advance's
        // -54 make UkupanPorez18 180, AvansPorez18 54 and Porez18 126, the VAT still due.
        dodaj(r, (s("Porez") + s(sufiks)).toLatin1().constData(),
              [=](const Kontekst& k) { return naStopi(k, x) ? broj(k, "Porez") : 0.0; });
    }
    f("VrednostSaPDV", [=](const Kontekst& k) { return roba(k) ? broj(k, "Vrednost") : 0.0; });
    // Porez18 and Porez8 are the formulas above, not table fields. A goods row of 1180 with VAT
    // 180 gives 1000 and an advance of -354 with VAT -54 gives -300, so the base due is 700. A row
    // at neither rate counts with its whole value.
    f("OsnovicaZaUplatu", [](const Kontekst& k) {
        return broj(k, "Vrednost") - broj(k, "Porez18") - broj(k, "Porez8");
    });
    // Price before discount: 200 at rate 8 shows 216. Rows whose VAT is zero or negative show the
    // bare price.
    f("CenaSaPDV", [](const Kontekst& k) {
        const double c = broj(k, "Cena");
        return broj(k, "Porez") > 0 ? c * (100 + broj(k, "Stopa")) / 100 : c;
    });
    // The running number of the goods rows; advance rows (Kolicina 0) come last and have none.
    r.zbir(s("Rbr"), s("Jedan"), Operacija::Suma);
    // Every row adds 1, an advance too, and only the condition Slozi puts on fldRbr blanks its
    // number. Goods, advance, goods would print 1 and 3, so the numbering relies on the advances
    // coming last.
    f("Jedan", [](const Kontekst&) { return 1.0; });

    Sekcija& z = r.dodajSekciju(s("Section1"), Oblast::ZaglavljeIzvestaja, 4000);
    z.slika(s("Picture1"), QString(), 0, 0, 2400, 1300);
    z.tekst(s("txtFirma"), kSaLogomRptTIP4IR, 0, 5000, 500, QString(), font(22, true));
    z.tekst(s("txtAdresaFirme"), kSaLogomRptTIP4IR, 520, 5000, 250, QString(), font(9));
    z.tekst(s("txtTelefoni"), kSaLogomRptTIP4IR, 770, 5000, 250, QString(), font(9));
    z.tekst(s("lblEmail"), kSaLogomRptTIP4IR, 1020, 700, 250, s("E-mail:"), font(9));
    z.tekst(s("txtEmail"), kSaLogomRptTIP4IR + 700, 1020, 4300, 250, QString(), font(9));
    z.tekst(s("lblTekRac"), kSaLogomRptTIP4IR, 1270, 1300, 250, s("Tek. ra~. br.:"), font(9));
    // 1350 is the label's 1300 and a gap of 50, the same rule Slozi applies when it moves the
    // accounts.
    z.tekst(s("txtTR"), kSaLogomRptTIP4IR + 1350, 1270, 4000, 250, QString(), font(9));
    z.tekst(s("txtTR2"), kSaLogomRptTIP4IR + 1350, 1520, 4000, 250, QString(), font(9));
    parovi(z, "lblFirma",
           {{"Mati~ni broj:", "txtMaticniBroj"},
            {"Reg. broj:", "txtRegistarskiBroj"},
            {"[ifra delatnosti:", "txtSifraDelatnosti"},
            {"PIB:", "txtPoreskiBroj"},
            {"PDV broj:", "txtPDV"}},
           {kKolonaFirme, 0, 250, 1350, 1450, 240, 8});
    z.okvir(s("boxKupac"), 5600, 1850, 5250, 1500);
    z.tekst(s("txtNaziv"), 5700, 1900, 5050, 300, QString(), font(11, true)).mozeRasti = true;
    z.tekst(s("txtAdresa"), 5700, 2250, 5050, 250, QString(), font(10));
    z.tekst(s("txtMesto"), 5700, 2510, 5050, 250, QString(), font(10));
    z.tekst(s("txtPIB"), 5700, 2770, 5050, 250, QString(), font(10));
    z.tekst(s("txtOsoba"), 5700, 3030, 5050, 250, QString(), font(9));
    z.tekst(s("lblRacun"), 0, 1900, 3600, 360, s("RA^UN BR:"), font(14, true));
    z.tekst(s("txtBrDok"), 3600, 1900, 1900, 360, QString(), font(14, true));
    parovi(z, "lblRacun",
           {{"Datum:", "txtDatum"},
            {"Valuta:", "txtValuta"},
            {"Datum prometa:", "txtDatumPrometa"},
            {"Mesto prometa:", "txtMestoRacuna"},
            {"Mesto izdavanja:", "txtMestoIzdavanja"}},
           {0, 2400, 260, 1600, 3800, 250, 9});

    Sekcija& ph = r.dodajSekciju(s("Section2"), Oblast::ZaglavljeStrane, 330);
    ph.linija(s("linNaslovi1"), 0, 10, kSirinaRptTIP4IR, 10);
    ph.linija(s("linNaslovi2"), 0, 320, kSirinaRptTIP4IR, 320);
    Sekcija& det = r.dodajSekciju(s("Section3"), Oblast::Detalji, 260);
    kolone(ph, det, kKoloneRptTIP4IR);

    // Follows the table: 60 + 13 * 250 + 40 = 3350.
    Sekcija& u = r.dodajSekciju(s("secUkupno"), Oblast::PodnozjeIzvestaja,
                                60 + int(std::size(kSumeRptTIP4IR)) * kKorakRptTIP4IR + 40);
    u.linija(s("linUkupno"), 5600, 20, kSirinaRptTIP4IR, 20);
    int y = 60;
    for (const SumaRptTIP4IR& x : kSumeRptTIP4IR) {
        const QString izvor = s(x.izvor), zbir = s("Suma") + izvor;
        const bool zadnji = izvor == s("Vrednost");
        // The label and the value come back as a pair and get the same condition below, so a row
        // prints whole or not at all.
        const auto [pl, po] = zbirRed(r, u, s("lbl") + izvor, s("fld") + izvor, izvor, s(x.natpis),
                                      st, y, {5600, 3300, 8950, 1900, 240}, zadnji);
        Objekat &l = *pl, &o = *po;
        // Hidden when zero; the VAT due at a rate also when it equals the rate's total VAT.
        Uslov uslov;
        // SumaUkupan and Porez18 join to SumaUkupanPorez18, the total of another row of the table.
        // Without advances both are, say, 180 and this row would only repeat it; with an advance
        // of -54 the difference is not zero and 126 prints.
        if (izvor == s("Porez18") || izvor == s("Porez8")) {
            const QString ukupan = s("SumaUkupan") + izvor;
            uslov = [zbir, ukupan](const Kontekst& k) {
                return !nula(broj(k, zbir)) && !nula(broj(k, zbir) - broj(k, ukupan));
            };
        } else if (izvor != s("Sirovo") && izvor != s("VrednostSaPDV") &&
                   izvor != s("OsnovicaZaUplatu") && !zadnji) {
            // The four rows that reach neither branch keep an empty uslov, so no zero test is put
            // on them. The name is captured by copy, since the test runs after this loop has
            // ended.
            uslov = [zbir](const Kontekst& k) { return !nula(broj(k, zbir)); };
        }
        l.uslov = o.uslov = uslov;
        y += kKorakRptTIP4IR;
    }

    Sekcija& n = r.dodajSekciju(s("secNapomena"), Oblast::PodnozjeIzvestaja, 2900);
    n.tekst(s("lblSlovima"), 0, 20, 900, 250, s("Slovima:"), font(9));
    n.tekst(s("txtSlovima"), 950, 20, kSirinaRptTIP4IR - 950, 250, QString(), font(9, true))
        .mozeRasti = true;
    n.tekst(s("lblNapomena"), 0, 300, 1100, 250, s("Napomena:"), font(8));
    n.tekst(s("txtNapomena"), 1150, 300, kSirinaRptTIP4IR - 1150, 250, QString(), font(8))
        .mozeRasti = true;
    n.tekst(s("txtNapomenaOPO"), 0, 570, kSirinaRptTIP4IR, 250, QString(), font(8)).mozeRasti =
        true;
    n.tekst(s("txtKassa"), 0, 840, kSirinaRptTIP4IR, 250, QString(), font(8)).mozeRasti = true;
    n.tekst(s("lblUValuti"), 0, 1100, 1500, 250, s("U valuti:"), font(8));
    n.tekst(s("txtUValuti"), 1550, 1100, 2000, 250, QString(), font(8, true));
    const char* redovi[] = {"txtMestoIsporuke",
                            "txtNacinIsporuke",
                            "txtOsnov",
                            "txtProdavac",
                            "txtPorudzbenica",
                            "txtNacinPlacanja",
                            "txtNeblagovremenoPlacanje"};
    for (int i = 0; i < 7; ++i)
        n.tekst(s(redovi[i]), 0, 1370 + i * 200, kSirinaRptTIP4IR, 200, QString(), font(7))
            .mozeRasti = true;
    n.tekst(s("txtRacunJePunovazan"), 0, 2800 - 240, kSirinaRptTIP4IR, 220,
            s("Ra~un je punova`an bez pe~ata i potpisa."), font(7));

    Sekcija& doo = r.dodajSekciju(s("secDOO"), Oblast::PodnozjeIzvestaja, 260);
    doo.tekst(s("txtDOO"), 0, 0, kSirinaRptTIP4IR, 240, QString(), font(7));
    // Three signature places, each 3200 wide, at 0, 4000 and 7650. The middle one has no line, and
    // Slozi shows it for one invoice type only.
    Sekcija& pot = r.dodajSekciju(s("secPotpis"), Oblast::PodnozjeIzvestaja, 1100);
    pot.tekst(s("txtFirma2"), 0, 20, 4000, 240, QString(), font(8, true));
    pot.tekst(s("txtBrDok1"), 0, 270, 4000, 240, QString(), font(8));
    pot.tekst(s("txtOdgovornoLice"), 0, 520, 6000, 240, QString(), font(8));
    pot.linija(s("linFakturisao"), 0, 900, 3200, 900);
    pot.tekst(s("lblFakturisao"), 0, 920, 3200, 200, s("Fakturisao"), font(8)).poravnanje =
        Poravnanje::Centar;
    pot.linija(s("linPreuzeo"), 7650, 900, kSirinaRptTIP4IR, 900);
    pot.tekst(s("txtRobuPreuzeo"), 7650, 920, 3200, 200, s("Robu preuzeo"), font(8)).poravnanje =
        Poravnanje::Centar;
    pot.tekst(s("lblRacunPrimio"), 4000, 920, 3200, 200, s("Ra~un primio"), font(8)).poravnanje =
        Poravnanje::Centar;
    return r;
}

std::shared_ptr<StranicaModel> Slozi(Izvestaj& r, const RecordSet& linije,
                                     const rptIR_Dorazo::Okruzenje& o) {
    // An empty path means no logo: the picture hides and the firm lines start at 465.
    Objekat* logo = r.objekat(s("Picture1"));
    logo->putanja = rptIR_Dorazo::Logo(o, "Logo.bmp", "Logo.jpg");
    logo->vidljiv = !logo->putanja.isEmpty();
    const int levo = logo->vidljiv ? kSaLogomRptTIP4IR : kBezLoga;
    for (const char* ime : {"txtFirma", "txtAdresaFirme", "txtTelefoni", "lblEmail", "lblTekRac"})
        r.objekat(s(ime))->levo = levo;
    // With a logo the address follows its label directly, 2565 + 700 = 3265; without one it stands
    // at 700 + 500 = 1200, 35 past the label's end.
    Objekat* lblEmail = r.objekat(s("lblEmail"));
    r.objekat(s("txtEmail"))->levo =
        logo->vidljiv ? levo + lblEmail->sirina : lblEmail->sirina + 500;
    if (!logo->vidljiv) {
        // Wider, up to the column of the firm's registration data.
        r.objekat(s("txtFirma"))->sirina = kKolonaFirme - 50 - kBezLoga;
        // The address then ends at 465 + 7000 = 7465 and the accounts, once moved below, at 1815 +
        // 6000 = 7815, both left of the column at 8000. The width is added to, so a second run
        // would widen them again.
        for (const char* ime : {"txtAdresaFirme", "txtTR", "txtTR2"})
            r.objekat(s(ime))->sirina += 2000;
    }
    // Reads the label's new left edge, so it has to follow the loop that moves it: 2565 + 1300 +
    // 50 = 3915, or 1815 without a logo.
    const Objekat* lbl = r.objekat(s("lblTekRac"));
    for (const char* ime : {"txtTR", "txtTR2"})
        r.objekat(s(ime))->levo = lbl->levo + lbl->sirina + 50;

    // Upper-cased, so the type matches in any letter case. The firm's logo and registration data
    // are not in the list hidden for "TIP 5" and are left as they are.
    const QString tip = o.tipIR.toUpper();
    if (tip == s("TIP 5"))
        for (const char* ime : kFirmaRptTIP4IR) r.objekat(s(ime))->vidljiv = false;
    r.objekat(s("lblRacunPrimio"))->vidljiv = tip == s("BRENVIK");
    r.objekat(s("fldRbr"))->uslov = [](const Kontekst& k) { return !nula(broj(k, "Kolicina")); };
    // Taken from the line table here, so a text set earlier by the caller is replaced.
    r.objekat(s("txtSlovima"))->tekst = SlovimaIzTabele(linije);
    return r.slozi(linije);
}

RecordSet Primer() { return stampaIR::izgled::PrimerSaAvansom(s(", Datum: 02.06.2026")); }

}  // namespace zorel::rpt_TIP_4_IR
