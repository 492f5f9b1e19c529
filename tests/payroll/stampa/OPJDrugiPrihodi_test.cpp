// The tax returns PP OPJ-6, OPJ-7 and OPJ-8 of a batch of payments to natural persons: each
// form's worked examples as tables of lines, the payment-order lookups as tables (the missing
// unemployed pension order an error only under a pension rate), the employment choice, the
// breakdown after the form, and the drawn pages (texts, totals, nothing cut or overlapping).
#include "tests/payroll/stampa/OPJIsplata.h"
#include "tests/reports/pregledi/NistaOdseceno.h"

#include <QRect>
#include <algorithm>
#include <utility>

using namespace zorel;

namespace {

using test::kNull;
using test::Linija;
using test::OPJIsplataDb;

const char* const kT0 = "840-60-00";  // tax, recipients not employed
const char* const kT1 = "840-61-11";  // tax, employed recipients
const char* const kT = "840-62-22";   // tax, any recipient
const char* const kPZ = "840-63-33";
const char* const kPN = "840-64-44";
const char* const kH = "840-65-55";

class OPJDrugiPrihodiDb : public OPJIsplataDb {
  protected:
    // Every order the forms look up, except those named in `bez`.
    void sviNalozi(int t, std::initializer_list<const char*> bez = {}) {
        const std::pair<const char*, const char*> nalozi[] = {
            {"Porez (VOI) - Nezaposleni", kT0},
            {"Porez (VOI) - Zaposleni", kT1},
            {"Porez (VOI)", kT},
            {"Doprinos za PIO (VOI) - Zaposleni", kPZ},
            {"Doprinos za PIO (VOI) - Nezaposleni", kPN},
            {"Doprinos za zdravstvo (VOI)", kH}};
        for (const auto& [vrsta, racun] : nalozi)
            if (std::none_of(bez.begin(), bez.end(), [&](const char* b) {
                    return QLatin1String(b) == QLatin1String(vrsta);
                }))
                sablon(t, vrsta, racun);
    }
    QStringList upozorenja(const char* naslov) const {
        QStringList l;
        for (const auto& p : poruke.poruke)
            if (p.tip == 2 && p.ikona == 2 && p.naslov == s(naslov)) l << p.tekst;
        return l;
    }
    // Every text of the pages fits its box and stands over no other; one portrait page.
    static void cistaStrana(report::StranicaModel& m) {
        EXPECT_EQ(m.brojStrana(), 1);
        EXPECT_LT(m.sirinaPapira(), m.visinaPapira());
        test::nistaOdseceno(m);
        const auto st = m.stranica(0);
        ASSERT_TRUE(st);
        std::vector<const report::Stavka*> t;
        for (const report::Stavka& x : st->stavke)
            if (x.vrsta == report::Stavka::Tekst && !m.tekst(x).isEmpty()) t.push_back(&x);
        for (std::size_t i = 0; i < t.size(); ++i)
            for (std::size_t j = i + 1; j < t.size(); ++j)
                EXPECT_FALSE(t[i]->mesto.intersects(t[j]->mesto))
                    << t[i]->objekat.toStdString() << " / " << t[j]->objekat.toStdString();
    }
    // The texts of the page in the order placed.
    static QStringList sviTekstovi(report::StranicaModel& m) {
        QStringList l;
        for (const report::Stavka& x : m.stranica(0)->stavke)
            if (x.vrsta == report::Stavka::Tekst) l << m.tekst(x);
        return l;
    }
};

// OPJ-6 with normalised costs 20 %, tax 20 %, PIO 22 %, health 10.3 %, coefficient 1.5 and
// 100,000 (in cents) for each kind of recipient: the others with health and the accounts
// of their orders, the employed without it; the texts with their rates.
TEST_F(OPJDrugiPrihodiDb, OPJ6Primer) {
    const int t = tip(6, 1, 1.5, 20, 20, 22, 10.3);
    sviNalozi(t);
    const int z = batch(t);
    stavka(z, t, 33333.33);
    stavka(z, t, 66666.67);
    stavka(z, t, 3.333 * 99.99, true);  // 333.27
    stavka(z, t, 99666.73, true);
    const struct {
        int zap;
        std::initializer_list<Linija> l;
    } slucajevi[] = {
        {0,
         {{"1.", 150000},
          {"2.", 30000},
          {"3.", 120000},
          {"4.", 24000, kT0},
          {"5.", 26400, kPN},
          {"6.", 12360, kH},
          {"7.", 87240},
          {"8.", kNull},
          {"9.", kNull}}},
        {1,
         {{"1.", 150000},
          {"2.", 30000},
          {"3.", 120000},
          {"4.", 24000, kT1},
          {"5.", 26400, kPZ},
          {"6.", kNull},
          {"7.", 99600},
          {"8.", kNull},
          {"9.", kNull}}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.zap);
        ASSERT_TRUE(cls.IzlistajOPJ6(z, c.zap));
        linije(cls.rsLista, c.l);
        EXPECT_TRUE(cls.porukeOPJ.isEmpty());
        EXPECT_TRUE(cls.upozorenjaOPJ.isEmpty());
    }
    const QStringList opisi = {
        s("Prihod (ugovorena naknada ili drugi prihodi)"),
        s("Normirani tro{kovi (1.x 20%)"),
        s("Oporezivi prihod (1.-2)"),
        s("Porez na dohodak gra|ana (3.x 20%)"),
        s("Doprinos za PIO na teret primaoca prihoda (3.x 22%)"),
        s("Doprinos za zdravstveno osiguranje na teret primaoca prihoda (3.x 10,3%)"),
        s("Iznos za isplatu (1.-4.-5.-6.)"),
        s("Doprinos za PIO na teret isplatioca prihoda"),
        s("Doprinos za zdravstveno osiguranje na teret isplatioca prihoda")};
    for (int i = 0; i < opisi.size(); ++i) EXPECT_EQ(opis(cls.rsLista, i), opisi[i]);
}

// OPJ-6 line 7 from the unrounded deductions: 1,004.99 at 10 % tax and 10 % PIO gives 1,005
// with 100.5 rounded to 100 twice, yet 804 to pay; no normalised costs (empty), no health
// rate and no health order: line 6 and its account empty, no message.
TEST_F(OPJDrugiPrihodiDb, OPJ6IsplataIzNezaokruzenih) {
    const int t = tip(6, 1, 1, 0, 10, 10, 0);
    isprazni(t, "Vifl_Procenat_Normiranja");
    sviNalozi(t, {"Doprinos za zdravstvo (VOI)"});
    const int z = batch(t);
    stavka(z, t, 3.333 * 99.99);
    stavka(z, t, 671.72);
    ASSERT_TRUE(cls.IzlistajOPJ6(z, 0));
    linije(cls.rsLista, {{"1.", 1005},
                         {"2.", kNull},
                         {"3.", 1005},
                         {"4.", 100, kT0},
                         {"5.", 100, kPN},
                         {"6.", kNull},
                         {"7.", 804},
                         {"8.", kNull},
                         {"9.", kNull}});
    EXPECT_EQ(opis(cls.rsLista, 1), s("Normirani tro{kovi (1.x %)"));
    EXPECT_TRUE(cls.porukeOPJ.isEmpty());
}

// The lookups of OPJ-6, each missing order once: the tax under three names (a warning "OPJ 6"),
// the pension orders by the selector, the unemployed one required under a pension rate above 0
// whatever the health rate, the health order under a health rate. The printed form shows the
// message and nothing else.
TEST_F(OPJDrugiPrihodiDb, OPJ6Nalozi) {
    const QString porez =
        s("Niste uneli virmane za porez. Treba 3 virmana: zaposleni, nezaposleni i svi!");
    const struct {
        const char* naziv;
        std::initializer_list<const char*> bez;
        int zap;
        double pio, zdr;
        const char* greska;    // nullptr: built
        const char* racunT;    // line 4's account when built
        const char* racunPio;  // line 5's
        bool upozorenje = false;
    } slucajevi[] = {
        {"bez poreza",
         {"Porez (VOI) - Nezaposleni", "Porez (VOI) - Zaposleni", "Porez (VOI)"},
         0,
         22,
         10.3,
         nullptr,
         nullptr,
         nullptr,
         true},
        {"porez za sve", {"Porez (VOI) - Nezaposleni"}, 0, 22, 10.3, nullptr, kT, kPN},
        {"porez za sve, zaposleni", {"Porez (VOI) - Zaposleni"}, 1, 22, 10.3, nullptr, kT, kPZ},
        {"bez PIO zaposlenih",
         {"Doprinos za PIO (VOI) - Zaposleni"},
         1,
         22,
         0,
         "Niste uneli virman za doprinosa za PIO za zaposlene!"},
        {"bez PIO nezaposlenih, bez zdravstva",
         {"Doprinos za PIO (VOI) - Nezaposleni"},
         0,
         22,
         0,
         "Niste uneli virman za doprinosa za PIO za nezaposlene!"},
        {"bez PIO nezaposlenih, stopa PIO 0",
         {"Doprinos za PIO (VOI) - Nezaposleni"},
         0,
         0,
         10.3,
         nullptr,
         kT0,
         ""},
        {"bez zdravstva",
         {"Doprinos za zdravstvo (VOI)"},
         1,
         22,
         10.3,
         "Niste uneli virman za doprinos za zdravstvo!"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        poruke.poruke.clear();
        predato.clear();
        const int t = tip(6, 1, 1.25, 0, 20, c.pio, c.zdr);
        sviNalozi(t, c.bez);
        const int z = batch(t);
        stavka(z, t, 999.99, c.zap == 1);
        const bool ok = cls.IzlistajOPJ6(z, c.zap);
        const bool gradi = !c.greska && !c.upozorenje;
        EXPECT_EQ(ok, gradi);
        EXPECT_EQ(cls.porukeOPJ, c.greska ? QStringList{s(c.greska)} : QStringList());
        EXPECT_EQ(cls.upozorenjaOPJ, c.upozorenje ? QStringList{porez} : QStringList());
        if (gradi) {
            cls.rsLista.MoveFirst();
            for (int i = 0; i < 3; ++i) cls.rsLista.MoveNext();
            EXPECT_EQ(cls.rsLista.value(s("Uplatni_Racun")).toString(), s(c.racunT));
            cls.rsLista.MoveNext();
            EXPECT_EQ(cls.rsLista.value(s("Uplatni_Racun")).toString(), s(c.racunPio));
            // B = R(1,249.99) = 1,250: the pension line whatever its account.
            EXPECT_DOUBLE_EQ(cls.rsLista.value(s("Iznos")).toDouble(), c.pio * 12.5);
            continue;
        }
        poruke.odgovori = {7};
        clsStampa().Odstampaj_OPJ_6(z);
        EXPECT_TRUE(predato.empty());
        EXPECT_EQ(greske(), c.greska ? QStringList{s(c.greska)} : QStringList());
        EXPECT_EQ(upozorenja("OPJ 6"), c.upozorenje ? QStringList{porez} : QStringList());
        for (const auto& p : poruke.poruke)
            if (p.tip == 4) {
                EXPECT_EQ(p.naslov, s("Gre{ka"));
                EXPECT_EQ(p.ikona, 4);
            }
    }
}

// The selector of the printed OPJ-6: a batch of both kinds asks, closing prints nothing, each
// choice prints that kind and its breakdown; a batch of employed only or of the others only
// asks nothing; a batch without items asks nothing and prints nothing. "Ne" ends after the form.
TEST_F(OPJDrugiPrihodiDb, OPJ6Izbor) {
    const int t = tip(6, 1, 1, 0, 10, 20, 10);
    sviNalozi(t);
    const int z = batch(t);
    stavka(z, t, 1000, true, 1, bg);
    stavka(z, t, 3.333 * 99.99, false, 1, ns);
    izbor = 0;
    clsStampa().Odstampaj_OPJ_6(z);
    EXPECT_EQ(pitanja, 1);
    EXPECT_EQ(opcija, s("Zaposleni/Nezaposleni/OPJ"));
    EXPECT_TRUE(predato.empty());
    EXPECT_TRUE(poruke.poruke.empty());

    const struct {
        int izbor;
        const char* zaIsplatu;  // line 7
        const char* opstina;    // the breakdown's row
        const char* porez;
    } izbori[] = {
        {1, "700,00", "Beograd", "100"},  // 1,000 less 10 % and 20 %
        {2, "200,00", "Novi Sad", "33"},  // R(333 - 133.2); 10 % of 333
    };
    for (const auto& c : izbori) {
        SCOPED_TRACE(c.izbor);
        izbor = c.izbor;
        predato.clear();
        poruke.poruke.clear();
        poruke.odgovori = {6};
        clsStampa().Odstampaj_OPJ_6(z);
        ASSERT_EQ(predato.size(), 2u);
        EXPECT_EQ(tekstovi(*predato[0], "fldIznos").value(6), s(c.zaIsplatu));
        EXPECT_EQ(tekst(*predato[1], "Text2"), s("PP OPJ- 6"));
        EXPECT_EQ(tekstovi(*predato[1], "fldNaziv"), QStringList{s(c.opstina)});
        EXPECT_EQ(tekst(*predato[1], "txtUkupno"), s(c.porez));
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Specifikacija"));
        EXPECT_EQ(poruke.poruke[0].tekst, s("Štampa specifikacije?"));
    }

    const int samo = batch(t);
    stavka(samo, t, 1000, true);
    const int ostali = batch(t);
    stavka(ostali, t, 1000);
    const struct {
        int z;
        const char* zdravstvo;  // line 6: empty for the employed
    } bezPitanja[] = {{samo, ""}, {ostali, "100,00"}};
    pitanja = 0;
    for (const auto& c : bezPitanja) {
        predato.clear();
        poruke.odgovori = {7};
        clsStampa().Odstampaj_OPJ_6(c.z);
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(tekstovi(*predato[0], "fldIznos").value(5), s(c.zdravstvo));
    }
    predato.clear();
    poruke.poruke.clear();
    clsStampa().Odstampaj_OPJ_6(batch(t));
    EXPECT_EQ(pitanja, 0);
    EXPECT_TRUE(predato.empty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// The drawn OPJ-6: the authority's header, the mark and titles, the insured-person box, the
// objects kept as designed, the payer and the payout text, the lines' amounts and accounts,
// the footer; nothing cut or over another.
TEST_F(OPJDrugiPrihodiDb, OPJ6Strana) {
    const int t = tip(6, 1, 1.5, 20, 20, 22, 10.3);
    sviNalozi(t);
    const int z = batch(t);
    stavka(z, t, 33333.33);
    stavka(z, t, 66666.67);
    poruke.odgovori = {7};
    clsStampa().Odstampaj_OPJ_6(z);
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    cistaStrana(m);
    EXPECT_EQ(tekstovi(m, "fldIznos"),
              (QStringList{s("150.000,00"), s("30.000,00"), s("120.000,00"), s("24.000,00"),
                           s("26.400,00"), s("12.360,00"), s("87.240,00"), QString(), QString()}));
    EXPECT_EQ(tekstovi(m, "fldUplatni_Racun"),
              (QStringList{QString(), QString(), QString(), s(kT0), s(kPN), s(kH), QString(),
                           QString(), QString()}));
    EXPECT_EQ(tekstovi(m, "fldOpis").value(3), s("Porez na dohodak građana (3.x 20%)"));
    EXPECT_EQ(tekst(m, "lblObrazac"), s("PP OPJ-6"));
    EXPECT_EQ(tekst(m, "lblNaslov1"),
              s("PORESKA PRIJAVA O OBRAČUNATOM I PLAĆENOM POREZU NA PRIHODE"));
    EXPECT_EQ(tekst(m, "lblNaslov2"), s("SPORTISTA I SPORTSKIH STRUČNJAKA I NA DRUGE PRIHODE"));
    EXPECT_TRUE(tekst(m, "lblPrihodi1").startsWith(s("(UGOVOR O DELU, DOPUNSKI RAD,")));
    EXPECT_TRUE(tekst(m, "lblPrihodi1").endsWith(s("SUDSKI TUMAČA I DR.)")));
    EXPECT_EQ(tekst(m, "txtIsplataIzvrsena"), s("Isplata izvršena: ___________________ "));
    EXPECT_EQ(tekst(m, "txtFirma"), s("Alfa d.o.o."));
    EXPECT_EQ(tekst(m, "txtPIB"), s("100200300"));
    EXPECT_EQ(tekst(m, "txtMaticniBroj"), s("07654321"));
    EXPECT_EQ(tekst(m, "txtSediste"), s("Zemun"));
    EXPECT_TRUE(tekst(m, "txtFL").startsWith(s("za mesec")));
    EXPECT_EQ(tekst(m, "txtJMBG"), QString());
    EXPECT_EQ(tekst(m, "txtVrsta"), s("Vrsta prihoda:________________________"));
    const QStringList sve = sviTekstovi(m);
    for (const char* natpis :
         {"REPUBLIKA SRBIJA",
          "MINISTARSTVO FINANSIJA",
          "-PORESKA UPRAVA-",
          "Organizaciona jedinica:",
          "Potvrda o prijemu",
          "Isplatilac:",
          "Sedište isplatioca:",
          "PIB:",
          "Matični broj:",
          "Šifra delatnosti isplatioca:",
          "Unose se celi brojevi, bez decimala",
          "Primalac prihoda je osiguranik na PIO:",
          "(zaokružiti samo jedan od ponuđenih rednih brojeva)",
          "1. zaposleni",
          "2. samostalna delatnost",
          "3. poljoprivrednik",
          "RED.BR.",
          "O P I S",
          "IZNOS",
          "UPLATNI RAČUN",
          "PORESKU PRIJAVU  POPUNIO",
          "ODGOVORNO LICE ISPLATIOCA",
          "U_______________________dana________godine.",
          "Da su iskazani podaci u ovoj poreskoj prijavi tačni, tvrdi i overava:",
          "Poresku prijavu u poreskoj upravi kontrolisali"})
        EXPECT_TRUE(sve.contains(QString::fromUtf8(natpis))) << natpis;
    EXPECT_EQ(m.stranica(0)->objekta(s("shpOsiguranik")).size(), 1u);
}

// OPJ-7 as tables: 50,000 at 1.25 and 50 %; a sum in cents giving a tax of 6,251 and its
// reduction and rest unrounded; without a coefficient and costs (empty) and a PIO rate of 0:
// the sum itself, line 2 and line 7 empty, line 7's account "". The rate texts with a blank.
TEST_F(OPJDrugiPrihodiDb, OPJ7Primeri) {
    const struct {
        const char* naziv;
        std::initializer_list<double> stavke;
        double koef, norm, pio;
        bool prazno;  // coefficient and costs emptied
        std::initializer_list<Linija> l;
        const char* normirani;
        const char* doprinos;
    } slucajevi[] = {
        {"primer",
         {20000, 30000},
         1.25,
         50,
         22,
         false,
         {{"1.", 62500},
          {"2.", 31250},
          {"3.", 31250},
          {"4.", 6250, kT},
          {"5.", 2500},
          {"6.", 3750, kT},
          {"7.", 6875, kPZ},
          {"8.", 50000},
          {"9.", kNull},
          {"10.", 3219, kH}},
         "Normirani tro{kovi (1.x  50 %)",
         "Doprinos za PIO na teret primaoca prihoda (3.x  22 %)"},
        {"porez 6.251",
         {3.333 * 99.99, 49674.72},  // 50,007.99: B = R(62,509.99) = 62,510
         1.25,
         50,
         22,
         false,
         {{"1.", 62510},
          {"2.", 31255},
          {"3.", 31255},
          {"4.", 6251, kT},
          {"5.", 2500.4},
          {"6.", 3750.6, kT},
          {"7.", 6876, kPZ},
          {"8.", 50008},
          {"9.", kNull},
          {"10.", 3219, kH}},
         "Normirani tro{kovi (1.x  50 %)",
         "Doprinos za PIO na teret primaoca prihoda (3.x  22 %)"},
        {"bez koeficijenta",
         {400.25, 600.25},  // 1,000.5: halves to even
         0,
         0,
         0,
         true,
         {{"1.", 1000},
          {"2.", kNull},
          {"3.", 1000},
          {"4.", 200, kT},
          {"5.", 80},
          {"6.", 120, kT},
          {"7.", kNull},
          {"8.", 1000},
          {"9.", kNull},
          {"10.", 103, kH}},
         "Normirani tro{kovi (1.x  0 %)",
         "Doprinos za PIO na teret primaoca prihoda (3.x  0 %)"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int t = tip(7, 1, c.koef, c.norm, 20, c.pio, 10.3);
        if (c.prazno)
            for (const char* k : {"Vifl_Bruto_Koeficijent", "Vifl_Procenat_Normiranja"})
                isprazni(t, k);
        sviNalozi(t);
        const int z = batch(t);
        bool prva = true;
        for (double iz : c.stavke) {
            stavka(z, t, iz, !prva);
            prva = false;
        }
        ASSERT_TRUE(cls.IzlistajOPJ7(z));
        linije(cls.rsLista, c.l);
        EXPECT_EQ(opis(cls.rsLista, 1), s(c.normirani));
        EXPECT_EQ(opis(cls.rsLista, 3), s("Porez na dohodak gra|ana (3.x  20 %)"));
        EXPECT_EQ(opis(cls.rsLista, 6), s(c.doprinos));
    }
    const QStringList opisi = {s("Prihod (ugovorena naknada)"),
                               s("Oporezivi prihod (1.-2)"),
                               s("Umanjenje poreza (4.x ___%)"),
                               s("Porez za uplatu (4.-5)"),
                               s("Iznos za isplatu (1.-6-7.)"),
                               s("Doprinos za PIO na teret isplatioca prihoda"),
                               s("Doprinos za zdravstveno osiguranje na teret isplatioca prihoda")};
    const int redovi[] = {0, 2, 4, 5, 7, 8, 9};
    for (int i = 0; i < opisi.size(); ++i) EXPECT_EQ(opis(cls.rsLista, redovi[i]), opisi[i]);
}

// The lookups of OPJ-7, each missing once: no template of the type, then the tax, both pension
// orders (the unemployed one too, used on no line) and the health order; each an error and no
// form, the print showing nothing.
TEST_F(OPJDrugiPrihodiDb, OPJ7Nalozi) {
    const struct {
        std::initializer_list<const char*> bez;
        const char* greska;
    } slucajevi[] = {
        {{"Porez (VOI) - Nezaposleni", "Porez (VOI) - Zaposleni", "Porez (VOI)",
          "Doprinos za PIO (VOI) - Zaposleni", "Doprinos za PIO (VOI) - Nezaposleni",
          "Doprinos za zdravstvo (VOI)"},
         "Niste uneli virmane!"},
        {{"Porez (VOI)"}, "Niste uneli virman za porez!"},
        {{"Doprinos za PIO (VOI) - Zaposleni"}, "Niste uneli virman za PIO za zaposlene!"},
        {{"Doprinos za PIO (VOI) - Nezaposleni"}, "Niste uneli virman za PIO za nezaposlene!"},
        {{"Doprinos za zdravstvo (VOI)"}, "Niste uneli virman za doprinos za zdravstvo!"},
    };
    // Templates of another type do not count.
    sviNalozi(tip(7, 1, 1, 0, 20, 22, 10.3));
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.greska);
        poruke.poruke.clear();
        const int t = tip(7, 1, 1.25, 50, 20, 22, 10.3);
        sviNalozi(t, c.bez);
        const int z = batch(t);
        stavka(z, t, 3.333 * 99.99);
        EXPECT_FALSE(cls.IzlistajOPJ7(z));
        EXPECT_EQ(cls.porukeOPJ, QStringList{s(c.greska)});
        clsStampa().Odstampaj_OPJ_7(z);
        EXPECT_TRUE(predato.empty());
        EXPECT_EQ(greske(), QStringList{s(c.greska)});
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Gre{ka"));
    }
    EXPECT_FALSE(cls.IzlistajOPJ7(batch(tip(7, 1, 1, 0, 20))));  // no items
    EXPECT_TRUE(cls.porukeOPJ.isEmpty());
}

// OPJ-8 as tables: three payments of 15,000 over 10,000 each; payments in cents, one under the
// non-taxable amount (not counted, free of tax), with empty normalised costs; an empty
// non-taxable amount (lines 2 and 9 empty, nothing free). No accounts, no template needed.
TEST_F(OPJDrugiPrihodiDb, OPJ8Primeri) {
    const struct {
        const char* naziv;
        std::initializer_list<double> stavke;
        double koef, norm, porez, granica;
        const char* prazno;  // a column emptied
        std::initializer_list<Linija> l;
    } slucajevi[] = {
        {"primer",
         {15000, 15000, 15000},
         1.25,
         0,
         20,
         10000,
         nullptr,
         {{"1.", 3},
          {"2.", 45000},
          {"3.", 30000},
          {"4.", 15000},
          {"5.", 18750},
          {"6.", 0},
          {"7.", 18750},
          {"8.", 3750},
          {"9.", 45000}}},
        {"ispod granice",
         {10000 + 3.333 * 99.99, 9999.99, 12000.5},  // taxed 333.27 + 2,000.5
         1.25,
         0,
         20,
         10000,
         "Vifl_Procenat_Normiranja",
         {{"1.", 2},
          {"2.", 22333.77},
          {"3.", 29999.99},
          {"4.", 2333.77},
          {"5.", 2917},  // R(2,917.21)
          {"6.", kNull},
          {"7.", 2917},
          {"8.", 583},  // R(583.4)
          {"9.", 22333.77}}},
        {"bez granice",
         {3.333 * 99.99, 666.73},
         0,
         20,
         10,
         0,
         "Vifl_Granica",
         {{"1.", 2},
          {"2.", kNull},
          {"3.", 0},
          {"4.", 1000},
          {"5.", 1000},
          {"6.", 200},
          {"7.", 800},
          {"8.", 80},
          {"9.", kNull}}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int t = tip(8, 1, c.koef, c.norm, c.porez, 0, 0, c.granica);
        if (c.prazno) isprazni(t, c.prazno);
        const int z = batch(t);
        for (double iz : c.stavke) stavka(z, t, iz);
        ASSERT_TRUE(cls.IzlistajOPJ8(z));
        linije(cls.rsLista, c.l);
        EXPECT_TRUE(cls.porukeOPJ.isEmpty());
    }
    const QStringList opisi = {
        s("Broj lica kojima se ispla}uju primanja iznad neoporezivog iznosa"),
        s("Iznos primanja koja se ispla}uju"),
        s("Neoporezivi iznos primanja"),
        s("Iznos primanja koje se oporezuje (2.-3)"),
        s("Iznos primanja koja se oporezuju sa sadr`anim porezom na dohodak gra|ana"),
        s("Normirani tro{kovi (5.x___%)"),
        s("Oporezivi iznos primanja (5.-6)"),
        s("Porez na dohodak gra|ana (7.x ___%)"),
        s("Iznos za isplatu (3.+5.-8)")};
    for (int i = 0; i < opisi.size(); ++i) EXPECT_EQ(opis(cls.rsLista, i), opisi[i]);
    EXPECT_FALSE(cls.IzlistajOPJ8(batch(tip(8, 1, 1, 0, 20))));  // no items
}

// The drawn OPJ-7 ("Ne" to the breakdown) and OPJ-8 ("Da": the breakdown of all recipients on
// the taxed parts, its total the form's tax): marks, titles, the lines' amounts, OPJ-8 without
// the account column; nothing cut or over another.
TEST_F(OPJDrugiPrihodiDb, OPJ7I8Strane) {
    const int t7 = tip(7, 1, 1.25, 50, 20, 22, 10.3);
    sviNalozi(t7);
    const int z7 = batch(t7);
    stavka(z7, t7, 20000);
    stavka(z7, t7, 30000, true);
    poruke.odgovori = {7};
    clsStampa().Odstampaj_OPJ_7(z7);
    ASSERT_EQ(predato.size(), 1u);
    {
        report::StranicaModel& m = *predato[0];
        cistaStrana(m);
        EXPECT_EQ(tekst(m, "lblObrazac"), s("PP OPJ-7"));
        EXPECT_EQ(tekst(m, "lblNaslov1"), s("PORESKA PRIJAVA"));
        EXPECT_EQ(tekst(m, "lblNaslov2"), s("O OBRAČUNATOM I PLAĆENOM POREZU NA DRUGE PRIHODE"));
        EXPECT_TRUE(tekst(m, "lblPrihodi1").startsWith(s("(PRIHODI ČLANOVA UČENIČKE ZADRUGE")));
        EXPECT_EQ(tekstovi(m, "fldIznos"),
                  (QStringList{s("62.500,00"), s("31.250,00"), s("31.250,00"), s("6.250,00"),
                               s("2.500,00"), s("3.750,00"), s("6.875,00"), s("50.000,00"),
                               QString(), s("3.219,00")}));
        EXPECT_EQ(tekstovi(m, "fldUplatni_Racun").value(9), s(kH));
        EXPECT_EQ(tekst(m, "txtIsplataIzvrsena"), s("Isplata izvršena: ___________________ "));
        EXPECT_EQ(tekst(m, "txtMaticniBroj"), s("07654321"));
        EXPECT_TRUE(m.stranica(0)->objekta(s("txtVrsta")).empty());
    }

    const int t8 = tip(8, 1, 1.25, 0, 20, 0, 0, 10000);
    const int z8 = batch(t8);
    stavka(z8, t8, 15000, false, 1, bg);
    stavka(z8, t8, 15000, true, 1, bg);
    stavka(z8, t8, 15000, false, 1, ns);
    predato.clear();
    poruke.poruke.clear();
    poruke.odgovori = {6};
    clsStampa().Odstampaj_OPJ_8(z8);
    ASSERT_EQ(predato.size(), 2u);
    report::StranicaModel& m = *predato[0];
    cistaStrana(m);
    EXPECT_EQ(tekst(m, "lblObrazac"), s("PP OPJ-8"));
    EXPECT_EQ(tekst(m, "lblNaslov2"), s("NA DRUGE PRIHODE - PRIMANJA IZNAD NEOPOREZIVOG IZNOSA"));
    EXPECT_EQ(tekst(m, "lblPrihodi1"), s("(STIPENDIJE I KREDITI UČENIKA I STUDENATA, HRANARINE"));
    EXPECT_EQ(tekst(m, "lblPrihodi2"),
              s("SPORTISTA AMATERA, POMOĆ ZA SLUČAJ SMRTI, PUTNI TROŠKOVI I DR.)"));
    EXPECT_EQ(
        tekstovi(m, "fldIznos"),
        (QStringList{s("3,00"), s("45.000,00"), s("30.000,00"), s("15.000,00"), s("18.750,00"),
                     s("0,00"), s("18.750,00"), s("3.750,00"), s("45.000,00")}));
    EXPECT_TRUE(m.stranica(0)->objekta(s("fldUplatni_Racun")).empty());
    EXPECT_FALSE(sviTekstovi(m).contains(s("UPLATNI RAČUN")));
    EXPECT_TRUE(poruke.poruke.size() == 1 && poruke.poruke[0].tekst == s("Štampa specifikacije?"));
    // Beograd 20 % of R(1.25 x 10,000), Novi Sad of R(1.25 x 5,000).
    report::StranicaModel& sp = *predato[1];
    EXPECT_EQ(tekst(sp, "Text2"), s("PP OPJ- 8"));
    EXPECT_EQ(tekstovi(sp, "fldNaziv"), (QStringList{s("Beograd"), s("Novi Sad")}));
    EXPECT_EQ(tekstovi(sp, "fldPorez"), (QStringList{s("2.500"), s("1.250")}));
    EXPECT_EQ(tekst(sp, "txtUkupno"), s("3.750"));
}

}  // namespace
