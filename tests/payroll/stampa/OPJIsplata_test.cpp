// The tax returns PP OPJ-1 to OPJ-5 of a batch of payments to natural persons: each form's
// worked example as a table of lines, the groups, the templates found, missing and falling
// back, the employment choice, the drawn pages, and the municipality breakdown of a batch
// (rounding, negative rows, the form's tax on the last row) and of a form over a period.
#include "tests/payroll/stampa/OPJIsplata.h"

using namespace zorel;

namespace {

using test::danIsplate;
using test::kNull;
using test::Linija;
using test::OPJIsplataDb;

// OPJ-1: the threshold per unit times the quantity, an item at the threshold left out, a shown
// type without items, group 9 carrying the total tax, "Ostalo" and the total; the page texts.
TEST_F(OPJIsplataDb, OPJ1) {
    const int dnevnice = tip(1, 1, 1.25, 0, 0, 0, 0, 2000, "Dnevnice");
    tip(1, 9, 1, 0, 0, 0, 0, 0, "Porez ukupno");
    const int z = batch(dnevnice, danIsplate(2008, 3, 10));
    stavka(z, dnevnice, 5000, false, 2);
    stavka(z, dnevnice, 2000);     // at the threshold
    stavka(z, dnevnice, 3333.33);  // taxable 1,333.33 rounded
    RecordSet rs = cls.Izlistaj_OPJ_1(z);
    ASSERT_TRUE(rs.IsOpen());
    struct Red {
        int rbr;
        QVariant broj, ne, za, op, sp, pz;
    };
    // 5,000: taxable 1,000; 3,333.33: 1,333; gross 1.25 x 2,333 = 2,916.25 -> 2,916, tax 583.
    const Red ocekivano[] = {{1, 2, 6000.0, 8333.0, 2333.0, 2916.0, 583.0},
                             {2, {}, {}, {}, {}, {}, {}},  // the fixture's shown type
                             {8, {}, {}, {}, {}, {}, {}},
                             {9, {}, {}, {}, {}, {}, 583.0},
                             {9, 2, 6000.0, 8333.0, 2333.0, 2916.0, 583.0}};
    ASSERT_EQ(rs.RecordCount(), 5);
    const char* polja[] = {"Broj_Zaposlenih", "Neoporezivi_Iznos",          "Iznos_Za_Isplatu",
                           "Oporezivi_Iznos", "Oporezivi_Iznos_Sa_Porezom", "Porez"};
    rs.MoveFirst();
    for (const Red& r : ocekivano) {
        SCOPED_TRACE(r.rbr);
        EXPECT_EQ(rs.value(s("Rbr")).toInt(), r.rbr);
        const QVariant v[] = {r.broj, r.ne, r.za, r.op, r.sp, r.pz};
        for (int i = 0; i < 6; ++i) {
            const QVariant d = rs.value(s(polja[i]));
            if (v[i].isNull())
                EXPECT_TRUE(d.isNull()) << polja[i];
            else
                EXPECT_DOUBLE_EQ(d.toDouble(), v[i].toDouble()) << polja[i];
        }
        rs.MoveNext();
    }

    poruke.odgovori = {7};
    clsStampa().Odstampaj_OPJ_1(z);
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekst(m, "txtNaDan"), s("Za mesec Mart 2008 godine"));
    EXPECT_EQ(tekst(m, "txtUplataIzvrsena"), s("Uplata izvršena: _________. godine"));
    EXPECT_EQ(tekst(m, "txtFirma"), s("Alfa d.o.o."));
    EXPECT_EQ(tekstovi(m, "fldPorez").first(), s("583"));
    EXPECT_EQ(tekstovi(m, "fldOpis").last(), s("Ukupno obracunati i placeni porez"));
}

// OPJ-1 with a payout date, and the breakdown with the form's tax: its rows rounded, the
// difference to the form's tax on the last row, "PP OPJ- 1".
TEST_F(OPJIsplataDb, OPJ1Specifikacija) {
    const int t = tip(1, 1, 1.25, 0, 20, 0, 0, 1000);
    const int z = batch(t, danIsplate(2026, 6, 1), danIsplate(2026, 6, 5));
    stavka(z, t, 3333.33, false, 1, bg);
    stavka(z, t, 99.99, false, 1, ns);
    poruke.odgovori = {6};
    clsStampa().Odstampaj_OPJ_1(z);
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(tekst(*predato[0], "txtUplataIzvrsena"), s("Uplata izvršena: 05.06.2026. godine"));
    // T = R(1.25 x 2,333) - 2,333 = 583; by municipality 20 % of R(3,333.33 x 1.25) = 833.4
    // and of R(99.99 x 1.25) = 25: rows 833 + 25 = 858, the last row takes 583 - 858.
    report::StranicaModel& sp = *predato[1];
    EXPECT_EQ(tekst(sp, "Text2"), s("PP OPJ- 1"));
    EXPECT_EQ(tekst(sp, "txtPIB"), s("PIB ISPLATIOCA: 100200300"));
    EXPECT_EQ(tekstovi(sp, "fldNaziv"), (QStringList{s("Beograd"), s("Novi Sad")}));
    EXPECT_EQ(tekstovi(sp, "fldPorez"), (QStringList{s("833"), s("-250")}));
    EXPECT_EQ(tekst(sp, "txtUkupno"), s("583"));
}

// The batch breakdown: 1,000.4 and 2,000.5 rounded to 1,000 and 2,000 with the form tax
// 3,001 on the last row; a negative row counted, not printed; no tax: one empty row, which
// stays empty under a form tax that becomes the total.
TEST_F(OPJIsplataDb, SpecifikacijaObracuna) {
    const int t = tip(4, 1, 1, 0, 10);  // 10 % of 10,004 and of 20,005
    const int z = batch(t);
    stavka(z, t, 10004, false, 1, bg);
    stavka(z, t, 20005, false, 1, ns);
    clsStampa st;
    st.Odstampaj_OPJ_Specifikaciju_Po_Obracunu(z, 2, 0);
    st.Odstampaj_OPJ_Specifikaciju_Po_Obracunu(z, 2, 3001);
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(tekstovi(*predato[0], "fldPorez"), (QStringList{s("1.000"), s("2.000")}));
    EXPECT_EQ(tekst(*predato[0], "txtUkupno"), s("3.000"));
    EXPECT_EQ(tekstovi(*predato[1], "fldPorez"), (QStringList{s("1.000"), s("2.001")}));
    EXPECT_EQ(tekst(*predato[1], "txtUkupno"), s("3.001"));
    EXPECT_EQ(tekst(*predato[1], "Text2"), s("PP OPJ- 4"));

    const int z2 = batch(t);
    stavka(z2, t, 500, false, 1, bg);     // 50
    stavka(z2, t, -204.4, false, 1, ni);  // -20.4: counted as -20
    const int prazan = batch(t);
    stavka(prazan, t, 0, false, 1, bg);
    st.Odstampaj_OPJ_Specifikaciju_Po_Obracunu(z2, 2, 0);
    st.Odstampaj_OPJ_Specifikaciju_Po_Obracunu(prazan, 2, 0);
    st.Odstampaj_OPJ_Specifikaciju_Po_Obracunu(prazan, 2, 500);
    ASSERT_EQ(predato.size(), 5u);
    EXPECT_EQ(tekstovi(*predato[4], "fldPorez"), QStringList{QString()});
    EXPECT_EQ(tekst(*predato[4], "txtUkupno"), s("500"));
    EXPECT_EQ(tekstovi(*predato[2], "fldNaziv"), QStringList{s("Beograd")});
    EXPECT_EQ(tekst(*predato[2], "txtUkupno"), s("30"));
    EXPECT_EQ(tekstovi(*predato[3], "fldNaziv"), QStringList{QString()});
    EXPECT_EQ(tekst(*predato[3], "txtUkupno"), s("0"));
}

// The period breakdowns: one type as it comes ("PP OPJ-8"); every type of a form merged
// by municipality code.
TEST_F(OPJIsplataDb, SpecifikacijaRazdoblja) {
    const int a = tip(3, 2, 1, 0, 10), b = tip(3, 2, 1, 0, 20);
    stavka(batch(a), a, 1000, false, 1, bg);
    stavka(batch(b), b, 999.99, false, 1, bg);
    stavka(batch(b), b, 3.333 * 99.99, false, 1, ns);
    clsStampa st;
    st.Odstampaj_Specifikaciju_Uz_OPJ2(3, danIsplate(2026, 1, 1), danIsplate(2026, 12, 31));
    st.Odstampaj_Specifikaciju_Uz_OPJ(b, danIsplate(2026, 1, 1), danIsplate(2026, 12, 31));
    st.Odstampaj_Specifikaciju_Uz_OPJ2(7, danIsplate(2026, 1, 1), danIsplate(2026, 12, 31));
    ASSERT_EQ(predato.size(), 2u);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekst(m, "Text2"), s("PP OPJ- 3"));
    EXPECT_EQ(tekstovi(m, "fldNaziv"), (QStringList{s("Beograd"), s("Novi Sad")}));
    // Beograd 100 + 200 (R(999.99) = 1,000 at 20 %); Novi Sad 20 % of R(333.27) = 66.6.
    EXPECT_EQ(tekstovi(m, "fldPorez"), (QStringList{s("300"), s("67")}));
    EXPECT_EQ(tekst(m, "txtUkupno"), s("367"));
    EXPECT_EQ(tekst(*predato[1], "Text2"), s("PP OPJ-8"));
    EXPECT_EQ(tekst(*predato[1], "txtUkupno"), s("267"));
}

// OPJ-2 employed only: no normalised costs, pension rate 0 (no message without its order), the
// tax order by the class's name; the page without a question.
TEST_F(OPJIsplataDb, OPJ2Zaposleni) {
    const int t = tip(2, 1, 1.25, 0, 20, 0, 10.3);
    sablon(t, "Porez (VOI) - Zaposleni", "840-1-11");
    sablon(t, "Porez (VOI)", "840-9-99");
    sablon(t, "Doprinos za zdravstvo (VOI)", "840-3-33");
    const int z = batch(t, danIsplate(2026, 6, 1));
    stavka(z, t, 3333.33, true);
    stavka(z, t, 99.99, true);
    ASSERT_TRUE(cls.IzlistajOPJ2(z, 1));
    // N 3,433.32, B = R(4,291.65) = 4,292 = O.
    linije(cls.rsLista, {{"1", 4292},
                         {"2", kNull},
                         {nullptr, kNull},
                         {nullptr, kNull},
                         {"3", 4292},
                         {"4", 858.4, "840-1-11"},
                         {"5", kNull},
                         {"6", kNull},
                         {"7", 3433.32}});
    EXPECT_EQ(opis(cls.rsLista, 2), s("2.1. normirani tro{kovi (1x____%)"));
    EXPECT_EQ(opis(cls.rsLista, 4), s("Oporeziv prohod (1-2)"));
    EXPECT_EQ(opis(cls.rsLista, 6), s("Doprinos za PIO na teret primljenih prihoda (3x____%)"));
    EXPECT_EQ(opis(cls.rsLista, 7),
              s("Doprinos za zdravstveno osiguranje na teret primaoca prihoda (3x10,3%)"));
    EXPECT_TRUE(cls.porukeOPJ.isEmpty());

    poruke.odgovori = {7};
    clsStampa().Odstampaj_OPJ_2(z);
    EXPECT_EQ(pitanja, 0);
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekst(m, "txtFL"), s("Zaposleni: od 01.06.2026 do 01.06.2026"));
    EXPECT_EQ(tekst(m, "txtIsplataIzvrsena"), s("Isplata izvršena: ___________________ "));
    EXPECT_TRUE(tekst(m, "txtVrsta").startsWith(s("Vrsta isplate: Vrsta ")));
    EXPECT_EQ(tekstovi(m, "fldIznos").value(5), s("858,40"));
    EXPECT_EQ(tekstovi(m, "fldIznos").value(8), s("3.433,32"));
}

// OPJ-2 of a mixed batch: the question, cancel prints nothing; "Nezaposleni" with the rates,
// the fallback names, the missing pension order's message and the fixed health account.
TEST_F(OPJIsplataDb, OPJ2Mesovito) {
    const int t = tip(2, 1, 1, 20, 20, 22, 12.3);
    sablon(t, "Porez (VOI)", "840-9-99");
    const int z = batch(t);
    stavka(z, t, 10000);
    stavka(z, t, 500, true);
    izbor = 0;
    clsStampa().Odstampaj_OPJ_2(z);
    EXPECT_EQ(pitanja, 1);
    EXPECT_EQ(opcija, s("Zaposleni/Nezaposleni/OPJ"));
    EXPECT_TRUE(predato.empty());

    izbor = 2;
    poruke.odgovori = {7};
    clsStampa().Odstampaj_OPJ_2(z);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(tekst(*predato[0], "txtFL"), s("Ostali: od 01.06.2026 do 01.06.2026"));
    EXPECT_EQ(greske(), (QStringList{s("Niste uneli virman za doprinose!"),
                                     s("Niste uneli virman za zdravstvo!")}));
    for (const auto& p : poruke.poruke)
        if (p.tip == 4) {
            EXPECT_EQ(p.naslov, s("Gre{ka"));
        }
    ASSERT_TRUE(cls.IzlistajOPJ2(z, 0));
    // N 10,000, B 10,000, costs 2,000, O 8,000.
    linije(cls.rsLista, {{"1", 10000},
                         {"2", kNull},
                         {nullptr, 2000},
                         {nullptr, kNull},
                         {"3", 8000},
                         {"4", 1600, "840-9-99"},
                         {"5", 1760},
                         {"6", 984, "840-721324843-54"},
                         {"7", 10000}});
    EXPECT_EQ(opis(cls.rsLista, 2), s("2.1. normirani tro{kovi (1x20%)"));
}

// The new OPJ-2 layout: 10,000 at 20 % and 22 % for employed recipients and for the others.
TEST_F(OPJIsplataDb, OPJ2Nova) {
    const int t = tip(2, 1, 1, 0, 20, 22);
    const int z = batch(t);
    const int ifl = stavka(z, t, 10000, true);
    ASSERT_TRUE(cls.IzlistajOPJ2_NOVA(danIsplate(2026, 6, 1), danIsplate(2026, 6, 30), 1, ifl));
    linije(cls.rsLista, {{"1", 13368.33},
                         {"2", 5347.33},
                         {nullptr, 5347.33},
                         {nullptr, kNull},
                         {"3", 8021},
                         {"4", 1604.2, "840-711131843-95"},
                         {"5", 1764.62, "840-721117843-60"},
                         {"6", kNull},
                         {"7", 10000}});
    stavka(z, t, 3.333 * 99.99);
    ASSERT_TRUE(cls.IzlistajOPJ2_NOVA(danIsplate(2026, 6, 1), danIsplate(2026, 6, 30), 0, ifl));
    // N 333.27 / (1 - 54.3 x 0.006) = 494.32 -> 494, O = R(296.4) = 296.
    linije(cls.rsLista, {{"1", 493.33},
                         {"2", 197.33},
                         {nullptr, 197.33},
                         {nullptr, kNull},
                         {"3", 296},
                         {"4", 59.2, "840-711131843-95"},
                         {"5", 65.12, "840-721315843-88"},
                         {"6", 36.41, "840-721324843-54"},
                         {"7", 333.27}});
}

// OPJ-3: dividends at 1.25, an interest batch, the missing tax order, a mixed batch built for
// the other recipients with the first item's order; the rate text with two blanks.
TEST_F(OPJIsplataDb, OPJ3) {
    const int div = tip(3, 2, 1.25, 0, 20);
    sablon(div, "Porez (VOI) - Nezaposleni", "840-3-33");
    const int z = batch(div);
    stavka(z, div, 8000);
    ASSERT_TRUE(cls.IzlistajOPJ3(z, 0));
    const char* r = "840-3-33";
    linije(cls.rsLista,
           {{"I", kNull},      {"1.", kNull},   {"2.", kNull},   {"3.", kNull},   {"II", kNull},
            {"4.", kNull},     {"4.1.", 10000}, {"4.2.", 0},     {"4.3.", 10000}, {"4.4.", 10000},
            {"4.5.", 2000, r}, {"4.6.", 8000},  {"5.", kNull},   {"5.1", kNull},  {"5.2", kNull},
            {"5.3", kNull},    {"6.", kNull},   {"6.1.", kNull}, {"6.2.", kNull}, {"6.3.", kNull},
            {"7.", kNull},     {"7.1.", kNull}, {"7.2.", kNull}, {"7.3.", kNull}, {"7.4.", kNull},
            {"8.", 2000, r}});
    EXPECT_EQ(opis(cls.rsLista, 2), s("Porez na prihode od kapitala (1.x  20 %)"));

    const int kamata = tip(3, 1, 1.25, 0, 15);
    sablon(kamata, "Porez (VOI) - Zaposleni", "840-1-11");
    const int zk = batch(kamata);
    stavka(zk, kamata, 3333.33, true);
    stavka(zk, kamata, 99.99);
    // Mixed: the other recipients' sum 99.99 (B = R(124.99) = 125), the order of the first item.
    ASSERT_TRUE(cls.IzlistajOPJ3(zk, 0));
    RecordSet l = cls.rsLista;
    linije(l, {{"I", kNull},
               {"1.", 125},
               {"2.", 19, "840-1-11"},
               {"3.", 100},
               {"II", kNull},
               {"4.", kNull},
               {"4.1.", kNull},
               {"4.2.", 0},
               {"4.3.", kNull},
               {"4.4.", kNull},
               {"4.5.", kNull, "840-1-11"},
               {"4.6.", kNull},
               {"5.", kNull},
               {"5.1", kNull},
               {"5.2", kNull},
               {"5.3", kNull},
               {"6.", kNull},
               {"6.1.", kNull},
               {"6.2.", kNull},
               {"6.3.", kNull},
               {"7.", kNull},
               {"7.1.", kNull},
               {"7.2.", kNull},
               {"7.3.", kNull},
               {"7.4.", kNull},
               {"8.", kNull}});

    const int bez = tip(3, 2, 1, 0, 20);
    const int zb = batch(bez);
    stavka(zb, bez, 100);
    EXPECT_FALSE(cls.IzlistajOPJ3(zb, 0));
    EXPECT_EQ(cls.porukeOPJ, QStringList{s("Niste uneli virman za uplatu poreza!")});
    clsStampa().Odstampaj_OPJ_3(zb);
    EXPECT_TRUE(predato.empty());
    EXPECT_EQ(greske(), QStringList{s("Niste uneli virman za uplatu poreza!")});
    EXPECT_FALSE(cls.IzlistajOPJ3(batch(div), 0));  // no items
}

// OPJ-4: rent of 8,000 at 1.25, 20 % costs and 20 % tax in group 1 and in group 2 (line 5 the
// gross less the tax, line 10 the sum); the missing order stops the form.
TEST_F(OPJIsplataDb, OPJ4) {
    const char* r = "840-4-44";
    const struct {
        int grupa;
        std::initializer_list<Linija> l;
    } slucajevi[] = {
        {1,
         {{"I", kNull},
          {"1.", 10000},
          {"2.", kNull},
          {"2.1.", 2000},
          {"2.2.", kNull},
          {"3.", 8000},
          {"4.", 1600, "840-4-44"},
          {"5.", 8400},
          {"II", kNull},
          {"6.", kNull},
          {"7.", kNull},
          {"7.1.", kNull},
          {"7.2.", kNull},
          {"8.", kNull},
          {"9.", kNull},
          {"10.", kNull},
          {"III", kNull},
          {"11.", 1600}}},
        {2,
         {{"I", kNull},
          {"1.", kNull},
          {"2.", kNull},
          {"2.1.", kNull},
          {"2.2.", kNull},
          {"3.", kNull},
          {"4.", kNull},
          {"5.", kNull},
          {"II", kNull},
          {"6.", 10000},
          {"7.", kNull},
          {"7.1.", 2000},
          {"7.2.", kNull},
          {"8.", 8000},
          {"9.", 1600, "840-4-44"},
          {"10.", 8000},
          {"III", kNull},
          {"11.", 1600}}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.grupa);
        const int t = tip(4, c.grupa, 1.25, 20, 20);
        sablon(t, "Porez (VOI)", r);
        const int z = batch(t);
        stavka(z, t, 3000);
        stavka(z, t, 5000);
        ASSERT_TRUE(cls.IzlistajOPJ4(z));
        linije(cls.rsLista, c.l);
        EXPECT_EQ(opis(cls.rsLista, 3), s("Normirani (1.x20 %)"));
        EXPECT_EQ(opis(cls.rsLista, 11), s("Normirani (6.x20%)"));
    }
    const int t = tip(4, 1, 1, 0, 20);
    const int z = batch(t);
    stavka(z, t, 3.333 * 99.99);
    clsStampa().Odstampaj_OPJ_4(z);
    EXPECT_TRUE(predato.empty());
    EXPECT_EQ(greske(), QStringList{s("Niste uneli virman za porez!")});
}

// OPJ-5: winnings of 100,000.4 over 50,000 at 20 % with coefficient 0 (line 5 unrounded); an
// insurance batch; without a template the form prints with empty accounts after the message.
TEST_F(OPJIsplataDb, OPJ5) {
    const int dob = tip(5, 1, 0, 0, 20, 0, 0, 50000);
    sablon(dob, "Porez (VOI)", "840-5-55");
    const int z = batch(dob);
    stavka(z, dob, 60000);
    stavka(z, dob, 40000.4);
    ASSERT_TRUE(cls.IzlistajOPJ5(z));
    linije(cls.rsLista, {{"I", kNull},
                         {"1.", 100000},
                         {"2.", 50000},
                         {"3.", 50000},
                         {"4.", 20000, "840-5-55"},
                         {"5.", 100000.4},
                         {"II", kNull},
                         {"6.", kNull},
                         {"7.", kNull},
                         {"8.", kNull}});
    EXPECT_EQ(opis(cls.rsLista, 4), s("Porez na dohodak gra|ana (3.x  20%)"));

    const int osig = tip(5, 2, 1.25, 0, 10);
    const int zo = batch(osig);
    stavka(zo, osig, 3.333 * 99.99);
    poruke.odgovori = {7};
    clsStampa().Odstampaj_OPJ_5(zo);
    EXPECT_EQ(greske(), QStringList{s("Niste uneli virman za porez!")});
    ASSERT_EQ(predato.size(), 1u);
    report::StranicaModel& m = *predato[0];
    EXPECT_EQ(tekst(m, "txtIsplataIzvrsena"), s("Isplata izvršena: ___________________ "));
    EXPECT_EQ(tekst(m, "txtMaticniBroj"), s("07654321"));
    // B = R(416.59) = 417, tax 41.7, payout 333.27; the accounts empty.
    const QStringList iznosi = tekstovi(m, "fldIznos");
    ASSERT_EQ(iznosi.size(), 10);
    EXPECT_EQ(iznosi.mid(7), (QStringList{s("417,00"), s("41,70"), s("333,27")}));
    EXPECT_EQ(tekstovi(m, "fldUplatni_Racun").value(8), QString());
}

// The taxable amount of one payment's type over a period, as the older member gives it.
TEST_F(OPJIsplataDb, OporeziviIznosOPJ) {
    const int t = tip(2, 1, 1.25, 20, 20);
    const int z = batch(t);
    const int ifl = stavka(z, t, 3.333 * 99.99);
    stavka(z, t, 1000);
    const QDateTime od = danIsplate(2026, 1, 1), doDana = danIsplate(2026, 12, 31);
    // R(1,333.27 x 1.25) = 1,667; x 0.8 = 1,333.6 -> 1,334.
    EXPECT_DOUBLE_EQ(cls.DajOporeziviIznosOPJ(od, doDana, 2, ifl), 1334);
    EXPECT_DOUBLE_EQ(cls.DajOporeziviIznosOPJ(od, doDana, 2, ifl),
                     cls.DajOporeziviIznos(od, doDana, 2, ifl));
    EXPECT_DOUBLE_EQ(cls.IzracunajOporeziviIznosOPJ(2, 0, 0, 0, 0, 0, 1.25), 2);  // 2.5
    EXPECT_DOUBLE_EQ(cls.IzracunajOporeziviIznosOPJ(3.5, 0, 0, 0, 0, 0, 1), 4);
}

}  // namespace
