// The clients' domestic invoice prints: descriptions by the settings, the layouts' own advance
// rows, titles, price decimals, the EUR line and the Cyrillic print of TORNAL, the letterhead
// space of ZEMBA, KOLMAR's payment period and advance text, TISEN's supply dates, and a print
// from the foreign register in home currency.
#include "data/modFont.h"
#include "sales/stampa/RutineKlijenata.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "tests/sales/stampa/StampaIRDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace zorel {
namespace {

using stampaIR::Red;

// Expected texts are typed with ~, ^ and } standing in for letters. What a report prints has
// already been through modFont::ZaPrikaz, so expected printed texts go through this helper. Values
// read straight from a line table still carry the raw signs and are compared through s() alone.
QString yuStampaIRKlijenti(const char* t) { return modFont::ZaPrikaz(s(t)); }

// The layouts' own advance rows from an advance of 1200 at 20 % and the odd cases.
TEST(StampaKlijenata, AvansniRedovi) {
    // Builds the row as the layout functions expect to receive it: the rate set and vrednost
    // holding the advance with its tax included, negated because it is deducted. Base and tax are
    // left for the function under test to split out.
    const auto avans = [](double iznos, double stopa) {
        Red r;
        r.opis = stampaIR::kAvansniRacun + s("1/26");
        r.stopa = stopa;
        r.vrednost = -iznos;
        return r;
    };
    Red b = avans(1200, 20);
    stampaIR::AvansBrodan(b);
    // The tax is taken out of the amount, not added to it: 1200 / 1.2 leaves a base of 1000 and a
    // tax of 200, and all three figures keep the minus sign.
    EXPECT_DOUBLE_EQ(b.osnovica, -1000);
    EXPECT_DOUBLE_EQ(b.porez, -200);
    EXPECT_DOUBLE_EQ(b.vrednost, -1200);
    EXPECT_TRUE(b.bezKolicine);
    // An advance without VAT: the whole amount is the base.
    Red bez = avans(120, 20);
    stampaIR::AvansBrodan(bez, false);
    EXPECT_DOUBLE_EQ(bez.osnovica, -120);
    EXPECT_DOUBLE_EQ(bez.porez, 0);

    // ziaVrednost and ziaPorez describe the whole advance, zira the part of it used on this
    // invoice. KOLMAR scales the advance's own figures by s = zira / ziaVrednost instead of
    // working from the rate.
    struct Slucaj {
        double ziaVrednost, ziaPorez, zira;
        double osnovica, porez, vrednost;
    };
    // In the second case s = 300 / 600 = 0.5, so the tax is 100 * 0.5 = 50 and the base (600 -
    // 100) * 0.5 = 250. The last case shows that the value follows zira alone: it is -50 although
    // base and tax stay 0.
    const Slucaj kolmar[] = {
        {1200, 200, 1200, -1000, -200, -1200},
        {600, 100, 300, -250, -50, -300},  // s = 0.5
        {0, 0, 0, 0, 0, 0},                // an amount of 0 scales by 1
        {0, 0, 50, 0, 0, -50},
    };
    for (const Slucaj& c : kolmar) {
        Red k = avans(c.zira, 20);
        stampaIR::AvansKolmar(k, c.ziaVrednost, c.ziaPorez, c.zira);
        EXPECT_DOUBLE_EQ(k.osnovica, c.osnovica) << c.ziaVrednost;
        EXPECT_DOUBLE_EQ(k.porez, c.porez) << c.ziaVrednost;
        EXPECT_DOUBLE_EQ(k.vrednost, c.vrednost) << c.ziaVrednost;
        EXPECT_EQ(k.cena.toDouble(), 0);
        // With an advance of 0 the scale would be 0 / 0, which is NaN in floating point and would
        // spread into every figure computed from it.
        EXPECT_FALSE(std::isnan(k.osnovica));
    }
    // KRESIN appends the rate to the description. A whole rate prints without decimals, a broken
    // one with a decimal comma, and the blank at the end belongs to the text.
    for (const auto& [stopa, opis] : {std::pair{20.0, "Avansni ra~un br. 1/26, PDV  20 % "},
                                      std::pair{10.5, "Avansni ra~un br. 1/26, PDV  10,5 % "}}) {
        Red k = avans(100, stopa);
        stampaIR::AvansKresin(k);
        EXPECT_EQ(k.opis, s(opis));
    }
}

TEST(StampaKlijenata, RokPlacanja) {
    const QDateTime d(QDate(2026, 6, 10), QTime(0, 0));
    // The first character is the place of the sign, so 30 days give " 30 dana" with a leading
    // blank while -2 gives "-2 dana". A count ending in 1 takes "dan", the others here "dana".
    const std::pair<int, const char*> slucajevi[] = {
        {1, " 1 dan"},    {11, " 11 dan"}, {21, " 21 dan"}, {30, " 30 dana"},
        {12, " 12 dana"}, {0, " 0 dana"},  {-2, "-2 dana"}};
    for (const auto& [dana, tekst] : slucajevi)
        EXPECT_EQ(stampaIR::RokPlacanja(d, d.addDays(dana)), s(tekst)) << dana;
    // Without a due date the period stays empty.
    EXPECT_EQ(stampaIR::RokPlacanja(d, QDateTime()), QString());
    EXPECT_EQ(stampaIR::BrojTekst(-1.5), s("-1,5"));
}

// BRODAN's advance rows leave Kolicina empty; rpt_IR_Norvo still takes their tax as tax paid in
// advance.
TEST(StampaKlijenata, BrodanovAvansUNorvu) {
    stampaIR::TabelaStampe t;
    t.Dodaj(stampaIR::PrimerRobe());
    // A value of -120 at 20 % splits into a base of -100 and a tax of -20. The report is expected
    // to show that tax without its sign, as 20,00.
    Red a;
    a.stopa = 20;
    a.vrednost = -120;
    stampaIR::AvansBrodan(a);
    t.Dodaj(a);
    RecordSet& linije = t.skup();
    // The advance was added after the sample goods row, so it is the last record.
    linije.MoveLast();
    EXPECT_TRUE(linije.value(s("Kolicina")).isNull());
    report::Izvestaj r = rpt_IR_Norvo::napravi();
    const auto model = rpt_IR_Norvo::Slozi(r, linije, {});
    const report::Stavka* x = model->stranica(0)->prva(s("fldPorezAvansi"));
    // prva returns a null pointer when the object is not on the page, so the test has to stop here
    // before the pointer is dereferenced.
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(model->tekst(*x), s("20,00"));
}

// Adds advances and single-invoice updates to the invoice print fixture. Tests here change the
// picture folder and the letterhead height in the session, so both are put back afterwards and
// cannot leak into the next test.
class StampaKlijenataDb : public StampaIRDb {
  protected:
    // Records an advance in two steps: first the advance invoice, whose returned Zia_Id the second
    // insert needs, then the link to invoice zirId. Both rows get the same amount, so the advance
    // is used up in full by that one invoice.
    void avans(int zirId, const char* broj, double iznos) {
        const int zia = id(s("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
                             "Zia_Vrednost) VALUES (1, :p, 4, 1, :b, :v) RETURNING Zia_Id"),
                           {{s("p"), kupac}, {s("b"), s(broj)}, {s("v"), iznos}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                      ":z, 4, :v)"),
                    {{s("a"), zia}, {s("z"), zirId}, {s("v"), iznos}});
    }
    // Runs an update on one invoice. The statement has to name its invoice as :z, the one value
    // bound here.
    void izmeni(const char* sql, int zirId) { Sql::izvrsi(db(), s(sql), {{s("z"), zirId}}); }
    // The base class prepares the session first; only then is the picture folder read, so slike
    // holds the value the test really starts with.
    void SetUp() override {
        StampaIRDb::SetUp();
        slike = sesija().strSlikePath;
    }
    void TearDown() override {
        sesija().lngVisinaZaglavlja = 0;
        sesija().strSlikePath = slike;
        StampaIRDb::TearDown();
    }
    QString slike;
};

// Descriptions by the settings (A1, old code 77, bar code 123, supplier code S9).
TEST_F(StampaKlijenataDb, Opisi) {
    const int rob = artikal("A1", "Vijak");
    Sql::izvrsi(db(),
                s("UPDATE Roba SET Rob_Stara_Sifra = '77', Rob_Bar_Kod = '123', "
                  "Rob_Sifra_Dob = 'S9' WHERE Rob_Id = :r"),
                {{s("r"), rob}});
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    // The four flags are the settings that put the code, old code, bar code and supplier code into
    // the description; tornal and zemba are the texts expected from the same settings.
    struct Slucaj {
        bool sifra, stara, bar, dob;
        const char *tornal, *zemba;
    };
    // TORNAL writes the old code after the name as :77:, but moves it in front as "77 : " when the
    // article code is off. ZEMBA keeps it behind the name in brackets either way. The bar code
    // shows up for ZEMBA only, which the third and fourth cases tell apart.
    const Slucaj slucajevi[] = {
        {true, true, false, false, "A1 Vijak :77:", "A1 Vijak (77)"},
        {false, true, false, false, "77 : Vijak", "Vijak (77)"},
        {true, true, true, true, "A1 Vijak :77: (S9)", "A1 123:Vijak (77) (S9)"},
        {true, true, false, true, "A1 Vijak :77: (S9)", "A1 Vijak (77) (S9)"},
        {false, false, false, false, "Vijak", "Vijak"},
    };
    // Takes the lines by value so that the table owning the record set stays alive until the text
    // has been copied out of it. A reference to the set of a temporary would dangle.
    const auto prvi = [](stampaIR::LinijeRacuna l) {
        RecordSet& t = l.tabela.skup();
        t.MoveFirst();
        return t.value(s("Opis")).toString();
    };
    for (const Slucaj& c : slucajevi) {
        Sesija& se = sesija();
        se.blnIRSifra = c.sifra;
        se.blnIRStaraSifra = c.stara;
        se.blnIRBarKod = c.bar;
        se.blnIRSifraDob = c.dob;
        EXPECT_EQ(prvi(stampaIR::LinijeTornal(z, false)), s(c.tornal)) << c.tornal;
        EXPECT_EQ(prvi(stampaIR::LinijeZemba(z)), s(c.zemba)) << c.zemba;
    }
    // The line's own text takes the place of the name.
    Sql::izvrsi(db(), s("UPDATE Si_Rac SET Sir_Opis = 'Zavrtanj' WHERE Zir_Id = :z"),
                {{s("z"), z}});
    // The loop ended with all four settings off, so TORNAL's description is the line's own text
    // with no code around it.
    EXPECT_EQ(prvi(stampaIR::LinijeTornal(z, false)), s("Zavrtanj"));
    sesija().blnIRSifra = true;
    // With only the article code switched on, QZ still begins with code and name. Its text runs
    // over several lines, so just the part before the first carriage return is compared.
    EXPECT_EQ(prvi(stampaIR::LinijeQZ(z)).section(u'\r', 0, 0), s("A1 Vijak"));
    // KOLMAR and SALTENA put the old code in front of the name even though its setting is off
    // here, and they keep the article name although the line has its own text.
    EXPECT_EQ(prvi(stampaIR::LinijeKolmar(z)), s("77 Vijak"));
    EXPECT_EQ(prvi(stampaIR::LinijeSaltena(z)), s("77 Vijak"));
    // SALTENA's base column keeps the rate added (the layout computes its own).
    stampaIR::LinijeRacuna saltena = stampaIR::LinijeSaltena(z);
    saltena.tabela.skup().MoveFirst();
    EXPECT_DOUBLE_EQ(saltena.tabela.skup().value(s("Osnovica")).toDouble(), 120);
}

// Two advances of 1200 and 600 at 20 %, as each layout writes them; the heading where it
// stands; BRODAN's rows without a quantity.
TEST_F(StampaKlijenataDb, Avansi) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 2, 100);
    // A second invoice with the same goods line but no advances shows what each layout leaves
    // behind when there is nothing to deduct.
    const int bez = racun(kupac);
    stavka(bez, rob, 2, 100);
    avans(z, "1/26", 1200);
    avans(z, "2/26", 600);
    // naslovBezAvansa says whether the heading is written even for an invoice without advances,
    // kolicina whether the advance rows carry a quantity. dodatak is the end of an advance's
    // description; an empty one matches any text.
    struct Slucaj {
        const char* ime;
        stampaIR::LinijeRacuna (*linije)(int);
        const char* naslov;  // the end of the last line's text; "" a row of its own
        bool naslovBezAvansa, kolicina;
        const char* dodatak;
    };
    // LinijeTornal takes a second argument, so this lambda adapts it to the one-argument
    // signature. It captures nothing, which is what lets the unary plus in the table turn it into
    // a plain function pointer.
    const auto tornal = [](int id) { return stampaIR::LinijeTornal(id, false); };
    const Slucaj slucajevi[] = {
        {"TORNAL", +tornal, "", true, true, ""},
        {"ZEMBA", &stampaIR::LinijeZemba, "\r\n\r\nAvansno pla}eno:\r\n", false, true, ""},
        {"QZ", &stampaIR::LinijeQZ, "\r\n\r\nAvansno pla}eno:\r\n\r\n", true, true, ""},
        {"BRODAN", &stampaIR::LinijeBrodan, "\r\n\r\nAvansno pla}eno:\r\n\r\n", true, false, ""},
        {"KRESIN", &stampaIR::LinijeKresin, "\r\n\r\nAvansno pla}eno:\r\n\r\n", true, true,
         ", PDV  20 % "},
        {"KOLMAR", &stampaIR::LinijeKolmar, "\r\n\r\nAvansno pla}eno:\r\n\r\n", false, true, ""},
    };
    for (const Slucaj& c : slucajevi) {
        stampaIR::LinijeRacuna l = c.linije(z);
        RecordSet& t = l.tabela.skup();
        const bool red = !*c.naslov;
        // One goods line and two advances make three records; TORNAL's heading is a record of its
        // own and makes a fourth. The other layouts append the heading to the description of the
        // goods line.
        ASSERT_EQ(t.RecordCount(), red ? 4 : 3) << c.ime;
        t.MoveFirst();
        const QString prvi = t.value(s("Opis")).toString();
        if (red) {
            // Steps onto the heading record. Both branches must leave the cursor just before the
            // first advance, because the loop below starts each round with MoveNext.
            t.MoveNext();
            EXPECT_EQ(t.value(s("Opis")).toString(), s("\r\n\r\nAvansno pla}eno:\r\n\r\n"));
            EXPECT_TRUE(t.value(s("Red_Br")).isNull());
        } else {
            EXPECT_TRUE(prvi.endsWith(s(c.naslov))) << c.ime;
        }
        // Value, tax and base of the two advances in the order they were recorded: 1200 holds 200
        // of tax at 20 %, 600 holds 100.
        const double iznosi[][3] = {{-1200, -200, -1000}, {-600, -100, -500}};
        for (const auto& [vrednost, porez, osnovica] : iznosi) {
            t.MoveNext();
            EXPECT_TRUE(t.value(s("Opis")).toString().startsWith(s("Avansni ra~un br. "))) << c.ime;
            EXPECT_TRUE(t.value(s("Opis")).toString().endsWith(s(c.dodatak))) << c.ime;
            EXPECT_NEAR(t.value(s("Vrednost")).toDouble(), vrednost, 1e-9) << c.ime;
            EXPECT_NEAR(t.value(s("Porez")).toDouble(), porez, 1e-9) << c.ime;
            EXPECT_NEAR(t.value(s("Osnovica")).toDouble(), osnovica, 1e-9) << c.ime;
            EXPECT_EQ(t.value(s("Kolicina")).isNull(), !c.kolicina) << c.ime;
            EXPECT_TRUE(t.value(s("Red_Br")).isNull()) << c.ime;
        }
        // Without advances.
        stampaIR::LinijeRacuna b = c.linije(bez);
        RecordSet& bt = b.tabela.skup();
        // TORNAL keeps its heading record without advances, hence two records instead of one. That
        // heading is not in the goods line's text, which is why the check on the first description
        // excludes it.
        EXPECT_EQ(bt.RecordCount(), red ? 2 : 1) << c.ime;
        bt.MoveFirst();
        EXPECT_EQ(bt.value(s("Opis")).toString().contains(s("Avansno")), c.naslovBezAvansa && !red)
            << c.ime;
    }
}

// QZ, SELVAR, KAMBOR and MORIK: titles by the delivery notes, the value or the question, the
// final invoice over advances; the most price decimals.
TEST_F(StampaKlijenataDb, NasloviQZ) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Br_Dok = '7/26' WHERE Zir_Id = :z"), {{s("z"), z}});
    for (const double cena : {10.5, 3.0, 2.125}) stavka(z, rob, 1, cena);
    // 2.125 needs three decimals, the most of the three prices, and the count applies to the whole
    // print: 10.5 appears as 10,500 below.
    EXPECT_EQ(stampaIR::LinijeQZ(z).decimaleCene, 3);
    // otp is the number of delivery notes handed to the routine and opcija the answer to its
    // question. primio tells whether the goods receipt signature is printed; looking up an object
    // that was not printed gives "-".
    struct Slucaj {
        const char* tip;
        int otp, opcija;
        const char* naslov;
        bool primio;
        const char* brojLK;  // "-" not printed
    };
    // QZ and SELVAR go by the delivery notes: with none, the invoice doubles as one and takes the
    // longer title. KAMBOR, given here in small letters, keeps the plain title even with none.
    // MORIK follows the answer instead, so three delivery notes still give the longer title when
    // opcija is 0.
    const Slucaj slucajevi[] = {
        {"QZ", 1, 0, "RA^UN br. 7/26", false, "-"},
        {"QZ", 0, 0, "RA^UN-OTPREMNICA br. 7/26", true, "Broj li~ne karte:"},
        {"SELVAR", 2, 0, "RA^UN br. 7/26", false, "Kontrolisao:"},
        {"SELVAR", 0, 0, "RA^UN-OTPREMNICA br. 7/26", true, "Broj li~ne karte:"},
        {"kambor", 0, 0, "RA^UN br. 7/26", false, "-"},
        {"MORIK", 0, 1, "RA^UN br. 7/26", false, "Kontrolisao:"},
        {"MORIK", 3, 0, "RA^UN-OTPREMNICA br. 7/26", true, "Broj li~ne karte:"},
    };
    for (const Slucaj& c : slucajevi) {
        sesija().strTipIR = s(c.tip);
        opcija = c.opcija;
        stampaIR::Poziv p = poziv(z);
        p.otp = c.otp;
        const bool morik = s(c.tip) == s("MORIK");
        ASSERT_TRUE(morik ? stampaIR::StampajIR_Morik(p) : stampaIR::StampajIR_QZ(p));
        const Predato& d = predato.back();
        EXPECT_EQ(d["lblRacun"], yuStampaIRKlijenti(c.naslov)) << c.tip << c.otp;
        EXPECT_EQ(d["txtRobuPrimio"] != s("-"), c.primio) << c.tip << c.otp;
        EXPECT_EQ(d["txtBrojLK"], *c.brojLK == '-' ? s("-") : yuStampaIRKlijenti(c.brojLK))
            << c.tip << c.otp;
        EXPECT_EQ(d["fldCena"], s("10,500"));
    }
    // The advance is added only after the loop because it changes the title: KAMBOR printed a
    // plain RA^UN above and now prints KONA^NI RA^UN.
    avans(z, "1/26", 10);
    sesija().strTipIR = s("KAMBOR");
    ASSERT_TRUE(stampaIR::StampajIR_QZ(poziv(z)));
    EXPECT_EQ(predato.back()["lblRacun"], yuStampaIRKlijenti("KONA^NI RA^UN br. 7/26"));
}

// TORNAL: the EUR line only above a rate of 1; "ZALMO" drops the leading zeros and may print in
// Cyrillic, the addresses and the texts set after the translation staying Latin; the value
// exactly "TORNAL" prints no letterhead and the payment method.
TEST_F(StampaKlijenataDb, Tornal) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 1175);
    // The value is chosen to divide evenly by the rate entered further down: 1175 / 117.5 = 10,00
    // EUR.
    vrednost(z, 1175);
    Sql::izvrsi(db(),
                s("UPDATE Zi_Rac SET Zir_Br_Dok = '00123/11', Npl_Id = (SELECT Npl_Id FROM "
                  "Nacin_Placanja WHERE Npl_Oznaka = 'V') WHERE Zir_Id = :z"),
                {{s("z"), z}});
    // The spelling matters. "Tornal" still prints the letterhead and leaves out the payment
    // method, while "TORNAL" below does the opposite.
    sesija().strTipIR = s("Tornal");
    ASSERT_TRUE(stampaIR::StampajIR_Tornal(poziv(z)));
    EXPECT_FALSE(predato.back()["txtIznosUEvrima"].contains(s("EUR")));  // no rate: 1
    EXPECT_EQ(stampaIR::BrojTornal(s("00123/11")), s("00123/11"));
    EXPECT_NE(predato.back()["txtEmail1"], s("-"));  // the tall letterhead
    EXPECT_EQ(predato.back()["txtNacinPlacanja"], s("-"));

    const int eur = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
    Sql::izvrsi(
        db(),
        s("INSERT INTO Kursna_Lista (Val_Id, Kurs_Datum, Kurs_Srednji) VALUES (:v, :d, 117.5)"),
        {{s("v"), eur}, {s("d"), dan(2026, 6, 10)}});
    sesija().strTipIR = s("TORNAL");
    ASSERT_TRUE(stampaIR::StampajIR_Tornal(poziv(z)));
    EXPECT_EQ(
        predato.back()["txtIznosUEvrima"],
        yuStampaIRKlijenti("VREDNOST FAKTURE: 10,00 EUR prera~unato po srednjem kursu NBS 1 EUR = "
                           "117,5000 RSD."));
    EXPECT_EQ(predato.back()["txtEmail1"], s("-"));
    EXPECT_EQ(predato.back()["txtNacinPlacanja"], yuStampaIRKlijenti("Na~in pla}anja: Virmanski"));

    sesija().strVrstaDelatnosti = s("ZALMO");
    // Answer 2 asks for the Cyrillic print, answer 1 further down for the Latin one.
    opcija = 2;
    ASSERT_TRUE(stampaIR::StampajIR_Tornal(poziv(z)));
    const Predato& d = predato.back();
    // BrojTornal now shortens 00123/11 to 123/11, yet the title checked below still ends in the
    // number as stored.
    EXPECT_EQ(stampaIR::BrojTornal(s("00123/11")), s("123/11"));
    EXPECT_EQ(d["fldOpis"], QString::fromUtf8("Вијак"));
    EXPECT_TRUE(d["lblRacun"].endsWith(s("00123/11"))) << d["lblRacun"].toStdString();
    EXPECT_TRUE(d["lblRacun"].startsWith(QString::fromUtf8("РАЧУН")))
        << d["lblRacun"].toStdString();
    EXPECT_TRUE(d["txtIznosUEvrima"].startsWith(s("VREDNOST FAKTURE")));
    opcija = 1;
    ASSERT_TRUE(stampaIR::StampajIR_Tornal(poziv(z)));
    EXPECT_EQ(predato.back()["fldOpis"], s("Vijak"));

    // The page footer only with its picture in the pictures folder.
    QTemporaryDir folder;
    sesija().strSlikePath = folder.path();
    // Prints again and reports whether the footer picture is on the first page, so the same check
    // can run before and after the file exists.
    const auto futer = [&] {
        EXPECT_TRUE(stampaIR::StampajIR_Tornal(poziv(z)));
        return predato.back().model->stranica(0)->prva(s("pctFuter")) != nullptr;
    };
    EXPECT_FALSE(futer());
    // An empty file is enough: the footer depends on the file being there, not on its content.
    QFile f(folder.filePath(s("Futer.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(futer());
}

// TORNAL classes its lines as goods or services by their goods type; services alone drop the
// complaints line and the goods signatures, whatever the title choice.
TEST_F(StampaKlijenataDb, TornalRobaIUsluge) {
    const int usluga = artikal("U1", "Prevoz"), roba = artikal("R1", "Vijak");
    // The type is joined into the statement as text, so trId has to be a number written as a
    // string; only the article is bound.
    const auto tip = [&](int rob, const char* trId) {
        Sql::izvrsi(db(), s("UPDATE Roba SET Tr_Id = ") + s(trId) + s(" WHERE Rob_Id = :r"),
                    {{s("r"), rob}});
    };
    struct Slucaj {
        const char *trUsluge, *trRobe;
        bool obe;
        const char* lblDPO;
        bool reklamacije;
    };
    // Type 1 counts as a service and type 13 as goods, whatever the article is called: in the last
    // case Prevoz has type 13 too, and the label speaks of goods alone.
    const Slucaj slucajevi[] = {
        {"1", "13", false, "Datum prometa usluga:", false},
        {"1", "13", true, "Datum prometa dobara i usluga:", true},
        {"13", "13", true, "Datum prometa dobara:", true},
    };
    opcija = 2;
    for (const Slucaj& c : slucajevi) {
        tip(usluga, c.trUsluge);
        tip(roba, c.trRobe);
        // Each case gets a new invoice, since lines added for an earlier case would otherwise mix
        // into its classification.
        const int z = racun(kupac);
        stavka(z, usluga, 1, 100);
        if (c.obe) stavka(z, roba, 1, 100);
        ASSERT_TRUE(stampaIR::StampajIR_Tornal(poziv(z)));
        const Predato& d = predato.back();
        EXPECT_EQ(d["lblDPO"], yuStampaIRKlijenti(c.lblDPO)) << c.lblDPO;
        EXPECT_EQ(d["lblReklamacije"] != s("-"), c.reklamacije) << c.lblDPO;
        EXPECT_EQ(d["txtRobuPrimio"] != s("-"), c.reklamacije) << c.lblDPO;
    }
}

// ZEMBA keeps the letterhead's height free and prints no letterhead; its conditions close "bez
// PDV-a" and leave the period out without a due date.
TEST_F(StampaKlijenataDb, Zemba) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    std::vector<int> vrh;
    for (const int visina : {500, 2000}) {
        sesija().lngVisinaZaglavlja = visina;
        ASSERT_TRUE(stampaIR::StampajIR_Zemba(poziv(z)));
        const report::Stavka* x = predato.back().model->stranica(0)->prva(s("lblRacun"));
        ASSERT_NE(x, nullptr);
        vrh.push_back(x->mesto.top());
        EXPECT_EQ(predato.back()["txtEmail1"], s("-"));
        EXPECT_TRUE(
            predato.back()["lblRacun"].startsWith(yuStampaIRKlijenti("RA^UN-OTPREMNICA br. ")));
    }
    // The title moves down by exactly the added height, 2000 - 500 = 1500, so the setting and the
    // page positions share one unit.
    EXPECT_EQ(vrh[1] - vrh[0], 1500);

    // The text about conditions needs a row here: 3 percent within 10 days. The 30 days "bez
    // boniteta" come from the invoice's due date, so clearing Zir_Valuta below removes that part.
    Sql::izvrsi(db(),
                s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, Ksk_Rok_Do, "
                  "Ksk_Procenat) VALUES (1, :z, 0, 10, 3)"),
                {{s("z"), z}});
    ASSERT_TRUE(stampaIR::StampajIR_Zemba(poziv(z)));
    QString kasa = predato.back()["txtKassa"];
    EXPECT_TRUE(kasa.contains(s("do 30 dana bez boniteta"))) << kasa.toStdString();
    EXPECT_TRUE(kasa.endsWith(yuStampaIRKlijenti("obra~unava na prodajnu vrednost bez PDV-a")))
        << kasa.toStdString();
    izmeni("UPDATE Zi_Rac SET Zir_Valuta = NULL WHERE Zir_Id = :z", z);
    ASSERT_TRUE(stampaIR::StampajIR_Zemba(poziv(z)));
    kasa = predato.back()["txtKassa"];
    EXPECT_FALSE(kasa.contains(s("bez boniteta"))) << kasa.toStdString();
}

// KOLMAR and SEVRA: the payment period, "Nije bilo avansnih uplata." only without advances, the
// title moving the number.
TEST_F(StampaKlijenataDb, Kolmar) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PDV_Broj = '135792468' WHERE Pl_Id = 1"));
    ASSERT_TRUE(stampaIR::StampajIR_Kolmar(poziv(z)));
    // The firm's VAT number beside its caption.
    EXPECT_EQ(predato.back()["txtPDVbroj"], s("135792468"));
    EXPECT_EQ(predato.back()["txtRokPlacanja"], s(" 30 dana"));
    EXPECT_EQ(predato.back()["txtNijeBiloAvansa"], s("Nije bilo avansnih uplata."));
    EXPECT_EQ(predato.back()["lblBroj"], yuStampaIRKlijenti("Ra~un-otpremnica br."));
    const report::Stavka* broj = predato.back().model->stranica(0)->prva(s("txtBroj"));
    ASSERT_NE(broj, nullptr);
    // Kept as the position under the longer title, to be compared with the SEVRA print below.
    const int levo = broj->mesto.left();

    avans(z, "1/26", 120);
    stampaIR::Poziv p = poziv(z);
    p.otp = 1;
    // SEVRA is reached through the routine table instead of a direct call, so this also checks
    // that its entry leads to a registered routine.
    const auto* sevra = stampaIR::nadjiRutinu(stampaIR::RutinaRacuna(s("SEVRA"))->rutina);
    ASSERT_NE(sevra, nullptr);
    ASSERT_TRUE((*sevra)(p));
    EXPECT_EQ(predato.back()["txtNijeBiloAvansa"], s("-"));
    EXPECT_EQ(predato.back()["lblBroj"], yuStampaIRKlijenti("Ra~un br. "));
    EXPECT_EQ(predato.back()["txtPrimioRobu"], s("-"));
    // "Ra~un br. " is shorter than "Ra~un-otpremnica br.", so the number moves 1500 to the left to
    // stay next to it.
    EXPECT_EQ(predato.back().model->stranica(0)->prva(s("txtBroj"))->mesto.left(), levo - 1500);

    izmeni("UPDATE Zi_Rac SET Zir_Valuta = NULL WHERE Zir_Id = :z", z);
    ASSERT_TRUE(stampaIR::StampajIR_Kolmar(poziv(z)));
    // An empty string means the object was printed without text; "-" would mean it was not printed
    // at all.
    EXPECT_EQ(predato.back()["txtValuta"], QString());
    EXPECT_NE(predato.back()["txtRokPlacanja"], s(" dana"));
}

// TISEN: the supply dates of the delivery notes, the title by them, the preview question and the
// grid reloaded; a header row without a legal-person buyer keeps the design's buyer texts.
TEST_F(StampaKlijenataDb, Tisen) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 1, 100);
    avans(z, "1/26", 120);
    // dpo is the supply date stored on the invoice, otpremnice the dates of its delivery notes,
    // and odgovor the reply to the preview question.
    struct Slucaj {
        const char* dpo;  // "" none
        std::vector<QDateTime> otpremnice;
        int odgovor;
        const char* datum;
        const char* naslov;
    };
    // With neither source the date prints as a single blank. Delivery notes print as a range from
    // earliest to latest, so 8, 1 and 3 June, deliberately out of order, give 01.06.2026 -
    // 08.06.2026.
    const Slucaj slucajevi[] = {
        {"", {}, modOpsti::IzlazDa, " ", "RA^UN OTPREMNICA BR:"},
        {"2026-06-05", {}, modOpsti::IzlazNe, "05.06.2026", "RA^UN OTPREMNICA BR:"},
        {"",
         {dan(2026, 6, 8), dan(2026, 6, 1), dan(2026, 6, 3)},
         modOpsti::IzlazDa,
         "01.06.2026 - 08.06.2026",
         "RA^UN BR:"},
    };
    for (const Slucaj& c : slucajevi) {
        // The invoice is shared by all cases, so delivery notes left from the previous one have to
        // go before the next dates are entered.
        Sql::izvrsi(db(), s("DELETE FROM Zi_Otp"));
        Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_DPO = :d WHERE Zir_Id = :z"),
                    {{s("d"), *c.dpo ? QVariant(s(c.dpo)) : QVariant()}, {s("z"), z}});
        for (const QDateTime& d : c.otpremnice)
            Sql::izvrsi(db(), s("INSERT INTO Zi_Otp (Kom_Id, Zir_Id, Zo_Datum) VALUES (1, :z, :d)"),
                        {{s("z"), z}, {s("d"), d}});
        poruke.odgovori = {c.odgovor};
        int stavke = 0;
        stampaIR::Poziv p = poziv(z);
        p.plId = kupac;
        // The count passed in must agree with the rows just inserted: the title and the goods
        // receipt signature are checked against the same set of delivery notes.
        p.otp = int(c.otpremnice.size());
        p.prikaziStavke = [&] { ++stavke; };
        ASSERT_TRUE(stampaIR::StampajIR_Tisen(p));
        const Predato& d = predato.back();
        EXPECT_EQ(stavke, 1);
        EXPECT_EQ(d.pregled, c.odgovor == modOpsti::IzlazDa);
        EXPECT_EQ(d["txtDatumPrometa"], s(c.datum)) << c.datum;
        EXPECT_EQ(d["lblRacun"], yuStampaIRKlijenti(c.naslov));
        EXPECT_EQ(d["txtRobuPreuzeo"] != s("-"), c.otpremnice.empty());
        EXPECT_EQ(d["txtNaziv"], s("Kupac"));
        // The invoice does have an advance of 120, but this layout prints only the goods line.
        EXPECT_EQ(d.sve("fldOpis").size(), 1u);  // no advance rows
    }
    stampaIR::Poziv p = poziv(z);
    p.plId = 0;
    ASSERT_TRUE(stampaIR::StampajIR_Tisen(p));
    EXPECT_NE(predato.back()["txtNaziv"], s("Kupac"));
}

// SALTENA, KRESIN and BRODAN: titles by the delivery notes, missing dates printed empty, the
// single print's buyer as stored.
TEST_F(StampaKlijenataDb, NasloviKlijenata) {
    const int rob = artikal("A1", "Vijak");
    const int z = racun(kupac);
    stavka(z, rob, 2, 100);
    izmeni("UPDATE Zi_Rac SET Zir_Valuta = NULL, Zir_DPO = NULL WHERE Zir_Id = :z", z);
    using Rutina = bool (*)(const stampaIR::Poziv&);
    struct Slucaj {
        Rutina rutina;
        int otp, opcija;
        const char* objekat;
        const char* naslov;
    };
    // SALTENA, KRESIN and BRODAN's single print choose the title by the delivery notes. BRODAN's
    // other routine goes by the answer: with no delivery notes both times, 2 gives the longer
    // title and 0 the plain one.
    const Slucaj slucajevi[] = {
        {&stampaIR::StampajIR_Saltena, 1, 0, "lblBroj", "Ra~un br. "},
        {&stampaIR::StampajIR_Saltena, 0, 0, "lblBroj", "Ra~un-opremnica br. "},
        {&stampaIR::StampajIR_Kresin, 0, 0, "lblRacun", "RA^UN-OTPREMNICA br. "},
        {&stampaIR::StampajIR_Kresin, 2, 0, "lblRacun", "RA^UN br. "},
        {&stampaIR::StampajIR_Brodan, 0, 2, "lblBroj", "Ra~un-otpremnica br. "},
        {&stampaIR::StampajIR_Brodan, 0, 0, "lblBroj", "Ra~un br. "},
        {&stampaIR::StampajIR_BrodanPojedinacno, 0, 0, "lblBroj", "Ra~un-otpremnica br. "},
        {&stampaIR::StampajIR_BrodanPojedinacno, 1, 0, "lblBroj", "Ra~un br. "},
    };
    for (const Slucaj& c : slucajevi) {
        stampaIR::Poziv p = poziv(z);
        p.otp = c.otp;
        opcija = c.opcija;
        ASSERT_TRUE(c.rutina(p));
        const Predato& d = predato.back();
        EXPECT_TRUE(d[c.objekat].startsWith(yuStampaIRKlijenti(c.naslov))) << c.naslov << c.otp;
        EXPECT_EQ(d["txtValuta"], QString()) << c.naslov;
        EXPECT_EQ(d["fldKolicina"], s("2,00")) << c.naslov;
    }
    // Buyers other than legal persons print nothing.
    const int fl = racun(0, fizicko);
    stavka(fl, rob, 1, 100);
    // Earlier prints are dropped so that the final check sees only what these calls hand over. The
    // routines still return true, so the return value does not tell a caller whether anything was
    // printed.
    predato.clear();
    for (const Rutina r :
         {Rutina(&stampaIR::StampajIR_Brodan), Rutina(&stampaIR::StampajIR_BrodanPojedinacno),
          Rutina(&stampaIR::StampajIR_Saltena), Rutina(&stampaIR::StampajIR_Kresin),
          Rutina(&stampaIR::StampajIR_Kolmar)})
        EXPECT_TRUE(r(poziv(fl)));
    EXPECT_TRUE(predato.empty());
}

}  // namespace
}  // namespace zorel
