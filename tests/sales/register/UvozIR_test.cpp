// The dBASE invoice import on small files written by the test: invoices with their lines,
// buyers found by PIB or old code or created with their places, articles found or created,
// each stop, a number repeated later in the same file and a header the invoice refuses.
#include "sales/register/UvozIR.h"
#include "core/DbfCitac.h"
#include "core/Modalno.h"
#include "ui/dijalozi/Izbori.h"

#include <QFile>
#include <limits>
#include "data/Tekst.h"
#include "tests/sales/register/Periferija.h"

using namespace zorel;

namespace {

// One invoice line of the file: number, PIB, buyer's old code, name, postal code, place,
// article code, name, quantity, price, discount, invoice date.
struct Red {
    const char *broj, *pib, *grupa, *naziv, *posta, *grad, *sifra, *artikal;
    double kol, cena, rabat;
    // The date comes last with a default, so a row may leave it out. It is dBASE date text, year,
    // month, day: "20260605" is 5 June 2026.
    const char* datum = "20260605";
};

// Builds the table as bytes in memory, so the rows go through the same reader as a file from disk.
// An empty list gives a table with columns and no records.
QByteArray fajl(const std::vector<Red>& redovi) {
    using P = DbfCitac::PoljeDbf;
    // The values below are matched to these columns by position, so a column added or moved here
    // must be added or moved there too.
    const QVector<P> polja{{"FA_BD", 'C', 8},      {"FA_DAT_ZA", 'D', 8}, {"FA_DAT_VA", 'D', 8},
                           {"FA_DAT_PR", 'D', 8},  {"FA_OTP", 'C', 6},    {"FA_KOPIB", 'C', 9},
                           {"FA_KOGRUPA", 'C', 2}, {"FA_KONAZ", 'C', 20}, {"FA_ADRE", 'C', 20},
                           {"FA_POSTA", 'C', 5},   {"FA_GRAD", 'C', 12},  {"FS_SIF", 'C', 4},
                           {"FS_SIFOLD", 'C', 4},  {"FS_NAZ", 'C', 20},   {"FS_KOL", 'N', 10, 3},
                           {"FS_VPC", 'N', 12, 2}, {"FS_RAB", 'N', 6, 2}};
    QVector<QStringList> rows;
    // One datum fills both FA_DAT_ZA and FA_DAT_PR, while FA_DAT_VA stays at 20260705.
    // QString::number writes six significant digits, so 1e12 goes into the file as "1e+12", and
    // nan and inf as those words.
    for (const Red& r : redovi)
        rows.push_back({s(r.broj), s(r.datum), s("20260705"), s(r.datum), s("O1"), s(r.pib),
                        s(r.grupa), s(r.naziv), s("Ulica 1"), s(r.posta), s(r.grad), s(r.sifra),
                        s("D1"), s(r.artikal), QString::number(r.kol), QString::number(r.cena),
                        QString::number(r.rabat)});
    return DbfCitac::Napravi(polja, rows);
}

class UvozIRDb : public test::PeriferijaDb {
  protected:
    // The base set-up runs first because the statements below need its database and its buyer
    // drugi.
    void SetUp() override {
        PeriferijaDb::SetUp();
        // Rows with an empty PIB and the old code G7 can then find this buyer, as the F2 rows of
        // kDva do.
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_Stara_Sifra = 'G7' WHERE Pl_Id = :p"),
                    {{s("p"), drugi}});
        // The import stops when there is no bank account, so each test starts with one for the
        // legal entity of Komitenti 1.
        Sql::izvrsi(db(), s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) SELECT Pl_Id, "
                            "'160-1' FROM Komitenti WHERE Kom_Id = 1"));
        postojeci = roba(s("A"), 4, 10);
        // File rows carrying S1 find this article by its old code, while other codes such as S2
        // lead to a new article.
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Stara_Sifra = 'S1' WHERE Rob_Id = :r"),
                    {{s("r"), postojeci}});
    }
    void TearDown() override {
        // The rate is a static setting that outlives the fixture. One case sets it to 17, and
        // without this reset the later cases and tests would stop on the missing rate.
        UvozIR::dblStopaPoreza = 18;
        PeriferijaDb::TearDown();
    }
    // Reads the built bytes and imports them into the location lager. EXPECT is used because a
    // googletest ASSERT cannot stand in a function that returns a value.
    UvozIR::Rezultat uvezi(const std::vector<Red>& redovi) {
        const DbfCitac::Rezultat t = DbfCitac::Procitaj(fajl(redovi));
        EXPECT_TRUE(t.ok()) << t.greska.toStdString();
        return UvozIR::Uvezi(t.redovi, lager);
    }
    int racuna() { return id("SELECT COUNT(*) FROM Zi_Rac"); }

    int postojeci = 0;
};

// Five rows make two invoices, the rows of each standing together. F1 finds its buyer by PIB, F2
// by old code, and S2 comes twice in F1 to show that an article is created once. Other tests pick
// rows by index, so changing the order changes them too.
const std::vector<Red> kDva{
    {"F1", "101", "", "Kupac", "21000", "Novi Sad", "S1", "Vijak", 3, 12.5, 5},
    {"F1", "101", "", "Kupac", "21000", "Novi Sad", "S2", "Matica", 2, 4, 0},
    {"F1", "101", "", "Kupac", "21000", "Novi Sad", "S2", "Matica", 1, 4, 0},
    {"F2", "", "G7", "Drugi", "21000", "Novi Sad", "S1", "Vijak", 6, 13, 0},
    {"F2", "", "G7", "Drugi", "21000", "Novi Sad", "S3", "Podloska", 1, 2, 0},
};

TEST_F(UvozIRDb, TwoInvoicesBuyersAndArticles) {
    const UvozIR::Rezultat r = uvezi(kDva);
    EXPECT_TRUE(r.doKraja);
    EXPECT_EQ(poslednja(), s("Podaci su preneti!"));
    // Sorting by the ordinal number lets the loop below walk the records and the expected list
    // side by side.
    RecordSet z = Sql::upit(db(), s("SELECT Zir_Id, Zir_Br_Dok, Zir_Red_Br, Pl_Id, Zir_Osnov, "
                                    "Zlg_Id FROM Zi_Rac ORDER BY Zir_Red_Br"));
    ASSERT_EQ(z.RecordCount(), 2);
    // Each entry holds the invoice number, ordinal number, buyer and count of lines. F1 expects 3
    // because its two S2 rows stay separate lines.
    const std::vector<std::tuple<QString, int, int, int>> ocekivano{{s("F1"), 1, kupac, 3},
                                                                    {s("F2"), 2, drugi, 2}};
    // Inside the loop broj is the invoice number and hides the fixture's query helper of that
    // name, which is used again after the loop.
    for (const auto& [broj, redBr, pl, linija] : ocekivano) {
        SCOPED_TRACE(broj.toStdString());
        EXPECT_EQ(z.value(s("Zir_Br_Dok")).toString(), broj);
        EXPECT_EQ(z.value(s("Zir_Red_Br")).toInt(), redBr);
        EXPECT_EQ(z.value(s("Pl_Id")).toInt(), pl);
        EXPECT_EQ(z.value(s("Zir_Osnov")).toString(), s("Otpremnica br. O1"));
        EXPECT_EQ(brojStavki(z.value(s("Zir_Id")).toInt()), linija);
        z.MoveNext();
    }
    // The found article keeps its price and rate; the line takes the file's price and 18 %.
    EXPECT_DOUBLE_EQ(broj(s("SELECT Rob_Cena FROM Roba WHERE Rob_Id = :r"), {{s("r"), postojeci}}),
                     10);
    // S1 is sold at 12.5 in F1 and at 13 in F2, so exactly one line matches this price.
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Si_Rac WHERE Rob_Id = :r AND Sir_Cena = 12.5 AND "
                   "Por_Id = 3"),
                 {{s("r"), postojeci}}),
              1);
    // New articles once each, numbered from "00001" with the old code kept.
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT Rob_Sifra FROM Roba WHERE Rob_Stara_Sifra = 'S2'")).toString(),
        s("00001"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Roba WHERE Rob_Stara_Sifra IN ('S2', 'S3')"), 2);
    // Both buyers were already in the database, one found by PIB and one by old code, so none is
    // counted as created.
    EXPECT_EQ(r.kupaca, 0);
    // The revenue lines are those a rebuild gives.
    const auto prihodi = [&] {
        // Turns each revenue line into text in a fixed order, with amounts at two decimals, so
        // that neither row order nor floating-point noise can make two equal states differ.
        QStringList v;
        for (RecordSet p = Sql::upit(db(), s("SELECT Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez "
                                             "FROM Ir_Prihodi ORDER BY Zir_Id, Tr_Id, Por_Id"));
             !p.Eof(); p.MoveNext())
            v << QStringList{p.value(0).toString(), p.value(1).toString(), p.value(2).toString(),
                             QString::number(p.value(3).toDouble(), 'f', 2),
                             QString::number(p.value(4).toDouble(), 'f', 2)}
                     .join(u';');
        return v;
    };
    const QStringList pre = prihodi();
    // Two empty lists would compare equal, so without this check the comparison after the rebuild
    // could pass with no revenue lines at all.
    EXPECT_FALSE(pre.isEmpty());
    for (RecordSet ids = Sql::upit(db(), s("SELECT Zir_Id FROM Zi_Rac")); !ids.Eof();
         ids.MoveNext())
        clsZir().IzracunajPrihode(ids.value(0).toInt());
    EXPECT_EQ(prihodi(), pre);
}

TEST_F(UvozIRDb, NewBuyerInANewPlace) {
    // Neither PIB 999 nor old code Z1 belongs to a buyer of the fixture, so both the buyer and the
    // place have to be created.
    const UvozIR::Rezultat r =
        uvezi({{"F9", "999", "Z1", "Novi kupac", "11000", "Beograd", "S1", "Vijak", 1, 10, 0}});
    EXPECT_EQ(r.kupaca, 1);
    EXPECT_EQ(r.mesta, 1);
    RecordSet pl = Sql::upit(db(), s("SELECT p.Pl_Naziv, p.Pl_Stara_Sifra, m.MES_NAZIV, "
                                     "m.Mes_Postanski_Broj FROM Pravna_Lica p JOIN Mesta m ON "
                                     "m.Mes_Id = p.Mes_Id WHERE p.Pl_PIB = '999'"));
    ASSERT_EQ(pl.RecordCount(), 1);
    EXPECT_EQ(pl.value(0).toString(), s("Novi kupac"));
    EXPECT_EQ(pl.value(1).toString(), s("Z1"));
    EXPECT_EQ(pl.value(2).toString(), s("Beograd"));
    EXPECT_EQ(pl.value(3).toString(), s("11000"));
    // The same place serves the next new buyer.
    uvezi({{"F8", "998", "Z2", "Treci", "11000", "Beograd", "S1", "Vijak", 1, 10, 0}});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Mesta WHERE Mes_Postanski_Broj = '11000'"), 1);
}

TEST_F(UvozIRDb, Stops) {
    // A case changes the database or the setting, imports its rows, then compares the last message
    // and the number of invoices left.
    struct Slucaj {
        const char* naziv;
        std::function<void()> pripremi;
        std::vector<Red> redovi;
        QString poruka;
        int racunaPosle;
    };
    // The first three cases stop before any invoice is written. The last two keep what came before
    // the stop: rows F1, F2, F1 leave two invoices, because the third row opens F1 anew and its
    // number is already taken.
    const std::vector<Slucaj> slucajevi{
        {"no unit kom",
         [&] {
             Sql::izvrsi(db(),
                         s("UPDATE Jedinice_Mere SET Jm_Oznaka = 'x' WHERE Jm_Oznaka = 'kom'"));
         },
         kDva, s("Trebalo bi da postoji jedinica mere 'komad' "), 0},
        {"no rate of the setting", [] { UvozIR::dblStopaPoreza = 17; }, kDva,
         s("Trebalo bi da postoji porez 18% !!! "), 0},
        {"no bank account", [&] { Sql::izvrsi(db(), s("DELETE FROM Tekuci_Racuni")); }, kDva,
         s("Teku}i ra~un niste uneli!"), 0},
        {"number of this year",
         [&] {
             // The existing invoice is renamed to F2, so the import writes F1 and stops at F2. The
             // old invoice and F1 make the expected 2.
             racun(kupac, 50);
             Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Br_Dok = 'F2'"));
         },
         kDva, s("Broj ra~una: F2 ve} postoji!!!"), 2},
        {"number repeated later in the file",
         [] {},
         {kDva[0], kDva[3], kDva[1]},
         s("Broj ra~una: F1 ve} postoji!!!"),
         2},
    };
    for (size_t i = 0; i < slucajevi.size(); ++i) {
        const Slucaj& c = slucajevi[i];
        SCOPED_TRACE(c.naziv);
        // A fresh database for each case.
        if (i > 0) {
            // TearDown also puts the tax rate back to 18. The first case uses the set-up
            // googletest has already made, and the last one is left for googletest to tear down.
            TearDown();
            SetUp();
        }
        // The preparation must follow the fresh set-up, which would otherwise wipe out its change.
        // The lambdas read the fixture's members when called, so they see the new database.
        c.pripremi();
        const UvozIR::Rezultat r = uvezi(c.redovi);
        EXPECT_FALSE(r.doKraja);
        EXPECT_EQ(poslednja(), c.poruka);
        EXPECT_EQ(poruke.poruke.back().naslov, s("Prenos IR"));
        EXPECT_EQ(racuna(), c.racunaPosle);
    }
}

// A header the invoice refuses (no date) gets no lines; the import reports it and stops.
TEST_F(UvozIRDb, RefusedHeaderStops) {
    // The blank date empties both date columns filled from datum, while the buyer and article of
    // this F2 row stay valid.
    Red bezDatuma = kDva[3];
    bezDatuma.datum = "";
    // The second F2 row has a good date. It must not be written either, so only F1 with its single
    // line remains.
    const UvozIR::Rezultat r = uvezi({kDva[0], bezDatuma, kDva[4]});
    EXPECT_FALSE(r.doKraja);
    EXPECT_EQ(r.racuna, 1);
    EXPECT_EQ(r.stavki, 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac"), 1);
    EXPECT_EQ(poslednja(), s("Ra~un broj: F2 nije prenet, prenos je prekinut!"));
}

TEST_F(UvozIRDb, EmptyFileEndsDone) {
    // A table without records is a completed import, with the same closing message as a full one.
    const UvozIR::Rezultat r = uvezi({});
    EXPECT_TRUE(r.doKraja);
    EXPECT_EQ(racuna(), 0);
    EXPECT_EQ(poslednja(), s("Podaci su preneti!"));
}

// A row whose quantity, price or discount is no finite number in its range, whose value or
// invoice total an amount cannot hold, or whose date is no date of the system refuses the whole
// file, naming the row: no invoice, line, buyer, place or article is written, also of the rows
// before it. Sound rows keep their cents and lose the control characters of their texts.
TEST_F(UvozIRDb, BadNumberWritesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Buyer 303, the place Kragujevac and article S4 are all new, so anything written for such a
    // row would show in the counts below.
    const auto red = [](double kol, double cena, double rabat, const char* datum = "20260605") {
        return Red{"F3", "303",  "",  "Novi", "34000", "Kragujevac",
                   "S4", "Novo", kol, cena,   rabat,   datum};
    };
    // The total case passes the check of a single value and fails only with tax: 9000 * 1e9 =
    // 9e12, and with 18 % it is 10620000000000. In the case before it, 1e9 * 1e9 = 1e18 is already
    // too large as a line value.
    const struct {
        const char* naziv;
        Red los;
        const char* poruka;
    } slucajevi[] = {
        {"quantity nan", red(nan, 2, 0), "Red 4: neispravan broj u polju koli~ina: nan"},
        {"price inf", red(1, inf, 0), "Red 4: neispravan broj u polju cena: inf"},
        {"negative quantity", red(-5, 2, 0),
         "Red 4: neispravan broj u polju koli~ina: -5 (ne sme biti negativan)"},
        {"negative price", red(1.5, -0.25, 0),
         "Red 4: neispravan broj u polju cena: -0.25 (ne sme biti negativan)"},
        {"discount over 100", red(1, 2, 150),
         "Red 4: neispravan broj u polju rabat: 150 (mora biti od 0 do 100)"},
        {"quantity out of range", red(1e12, 2, 0),
         "Red 4: neispravan broj u polju koli~ina: 1000000000000 (van dozvoljenog opsega)"},
        {"value out of range", red(1e9, 1e9, 0),
         "Red 4: neispravan iznos u polju vrednost: 1e+18 (van dozvoljenog opsega)"},
        {"invoice total out of range", red(9000, 1e9, 0),
         "Red 4: neispravan iznos u polju ukupno ra~una: 10620000000000 (van dozvoljenog "
         "opsega)"},
        {"date before 1900", red(1, 2, 0, "18991230"),
         "Red 4: neispravan datum u polju datum: 1899-12-30T00:00:00"},
    };
    // Counts taken before the loop serve all cases, since the database is not rebuilt between them
    // and a refused file must leave it unchanged.
    const int pl = id("SELECT COUNT(*) FROM Pravna_Lica"), rob = id("SELECT COUNT(*) FROM Roba"),
              mes = id("SELECT COUNT(*) FROM Mesta");
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        Red nov = red(2.5, 3.45, 5);  // a sound row with a new buyer and article
        // Its own number keeps this row out of invoice F3. Under F3 its value would be added to
        // the total that the expected message states.
        nov.broj = "F4";
        // The faulty row stands fourth, which is the "Red 4" of the messages. Good rows before and
        // after it show that the whole file is checked before anything is written.
        const UvozIR::Rezultat r = uvezi({kDva[0], kDva[1], nov, c.los, kDva[3]});
        EXPECT_FALSE(r.doKraja);
        EXPECT_EQ(poslednja(), s(c.poruka));
        EXPECT_EQ(poruke.poruke.back().naslov, s("Prenos IR"));
        EXPECT_EQ(racuna(), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Si_Rac"), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Pravna_Lica"), pl);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Roba"), rob);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Mesta"), mes);
    }
    // The tab becomes a space, while the other control characters vanish: "Kragu\x02jevac" is
    // stored as "Kragujevac". The article name is split into two literals because "ba" are hex
    // digits and would be read as part of the \x7f escape.
    const UvozIR::Rezultat r =
        uvezi({{"F5", "505", "", "Kupac\x01 sa\tznakom", "34000", "Kragu\x02jevac", "S5",
                "Ro\x7f"
                "ba",
                1.25, 12.35, 2.5}});
    ASSERT_TRUE(r.doKraja);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Pl_Naziv FROM Pravna_Lica WHERE Pl_PIB = '505'"))
                  .toString()
                  .trimmed(),
              s("Kupac sa znakom"));
    EXPECT_EQ(Sql::skalar(db(), s("SELECT MES_NAZIV FROM Mesta WHERE Mes_Postanski_Broj = "
                                  "'34000'"))
                  .toString()
                  .trimmed(),
              s("Kragujevac"));
    // The query has no filter: one record in all also confirms that the refused files above left
    // no lines behind.
    RecordSet st = Sql::upit(db(), s("SELECT r.Rob_NAZIV, s.Sir_Kolicina, s.Sir_Cena, "
                                     "s.Sir_Rabat FROM Si_Rac s JOIN Roba r ON r.Rob_Id = "
                                     "s.Rob_Id"));
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_EQ(st.value(0).toString(), s("Roba"));
    EXPECT_NEAR(st.value(1).toDouble(), 1.25, 1e-9);
    EXPECT_NEAR(st.value(2).toDouble(), 12.35, 1e-9);
    EXPECT_NEAR(st.value(3).toDouble(), 2.5, 1e-9);
}

}  // namespace

namespace {

// The whole command: the file, the stock location, the message before the work, the reader.
TEST_F(UvozIRDb, TheCommand) {
    const QString dobar = folder() + s("/racuni.dbf"), los = folder() + s("/los.dbf");
    {
        // The block ends the life of the QFile, which flushes and closes it before the command
        // opens the same path.
        QFile f(dobar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fajl(kDva));
    }
    {
        QFile f(los);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // In the standard dBASE III layout the header takes 32 + 17 * 32 + 1 = 577 bytes and a
        // record 163, so 700 bytes end inside the first record.
        f.write(fajl(kDva).left(700));
    }
    QString izabran;
    int zlg = 0;
    QStringList prikazane;
    // Answers the modal dialogs in place of a user. It captures izabran and zlg by reference, so
    // each case only sets these two before running the command.
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane << o->objectName();
        if (o->objectName() == QLatin1String("Izb_Fajla")) {
            // The file dialog hands over its choice through this shared object, and an empty path
            // counts as nothing chosen.
            izbori::fajla().Path = izabran;
            izbori::fajla().blnIzbor = !izabran.isEmpty();
        } else {
            o->setProperty("Zlg_Id", zlg);
        }
        return 1;
    });
    // The field osvezi is the expected return value of Pokreni, and poruke is the full list of
    // messages in order.
    struct Slucaj {
        const char* naziv;
        QString fajl;
        int lager;
        bool osvezi;
        QStringList poruke;
        int racuna;
    };
    // The cases share one database, so the sound file comes last and the earlier ones can expect 0
    // invoices. A cut file is reported only after the message that announces the work, while a
    // missing choice or a folder ends without any message.
    const std::vector<Slucaj> slucajevi{
        {"no file", QString(), lager, true, {}, 0},
        {"a folder is no file", folder(), lager, true, {}, 0},
        {"no stock location", dobar, 0, false, {}, 0},
        {"a file cut short",
         los,
         lager,
         true,
         {s("Program }e sada preneti podatke"),
          s("Fajl nije ispravna dBASE tabela (fajl je skra}en).")},
         0},
        {"a sound file",
         dobar,
         lager,
         true,
         {s("Program }e sada preneti podatke"), s("Podaci su preneti!")},
         2},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // The whole list is compared below, so messages of the previous case must be gone.
        poruke.poruke.clear();
        izabran = c.fajl;
        zlg = c.lager;
        EXPECT_EQ(UvozIR::Pokreni(), c.osvezi);
        QStringList tekstovi;
        for (const auto& p : poruke.poruke) tekstovi << p.tekst;
        EXPECT_EQ(tekstovi, c.poruke);
        EXPECT_EQ(racuna(), c.racuna);
    }
    EXPECT_EQ(izbori::fajla().strNastavak, s("*.dbf"));
    // The handler holds references to locals of this test, so it has to be removed before they go
    // out of scope.
    Modalno::postaviRukovaoca({});
}

}  // namespace
