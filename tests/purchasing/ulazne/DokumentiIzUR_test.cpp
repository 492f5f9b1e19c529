// Documents made from an incoming invoice: goods receipts skipped the second time and asked for
// an invoice posted to stock, the bookshop's new prices, the outgoing invoice's lines, and the
// transfer to a business unit's database restoring the firm's connection on every path.
#include "purchasing/ulazne/DokumentiIzUR.h"
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/RazmenaUR.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/ZameniKuku.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// The discount comes off first, then tax is added, then the price is rounded: 1000 less 25 % is
// 750, and with 10 % it is 825. 999 gives 989.01 and ends at 989, while 101.3 ends at 101.5, the
// nearest half in both cases.
TEST(DokumentiIzUR, CenaKnjige) {
    struct {
        double cena, popust, stopa, nova;
    } const slucajevi[] = {
        {1000, 25, 10, 825}, {999, 10, 10, 989}, {100, 0, 20, 120}, {101.3, 0, 0, 101.5}};
    for (const auto& c : slucajevi)
        EXPECT_DOUBLE_EQ(dokumentiIzUR::NovaCenaKnjige(c.cena, c.popust, c.stopa), c.nova)
            << c.cena << ' ' << c.popust << ' ' << c.stopa;
}

// Adds to the stock fixture a supplier, an article priced at 1000 and helpers that write incoming
// invoices straight into the tables, so the tests start from known rows.
class DokumentiIzURDb : public test::LagerDb {
  public:
    test::TestRukovalac poruke;
    int dobavljac = 0, artikal = 0;

    void SetUp() override {
        // The base goes first; the inserts below need its database.
        LagerDb::SetUp();
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', 'Dobavljac') RETURNING "
               "Pl_Id");
        // Rate id 2 and price 1000 are what the later price and tax checks are worked out from.
        artikal = roba(s("A1"), 2, 1000);
    }
    // The program's exchange is back after a test's stand-in.
    test::ZameniKuku<RazmenaUR::Usluge> razmena_{&RazmenaUR::postavi};
    // Makes an invoice with one item: ordinal 3, quantity 4, net price 500. The ordinal is not 1
    // on purpose, so tests can tell a number carried over from one given anew. The posted flag is
    // stored as -1, not 1.
    int racun(int redBr, bool proknjizen = false) {
        const int z = id(s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, "
                           "Zur_Datum, Zur_Datum_Knjizenja, Zur_Proknjizeno) VALUES (1, :p, :z, "
                           ":r, 'R', :d, :d, :k) RETURNING Zur_Id"),
                         {{s("p"), dobavljac},
                          {s("z"), lager},
                          {s("r"), redBr},
                          {s("d"), QDate(2026, 6, 1).startOfDay()},
                          {s("k"), proknjizen ? -1 : 0}});
        // The item's selling price is 0, so any selling price seen in a result must come from the
        // article or from stock.
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                      "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) VALUES (:z, :r, 2, 3, 4, 500, 500, "
                      "0)"),
                    {{s("z"), z}, {s("r"), artikal}});
        return z;
    }
    int broj(const char* sql) { return Sql::skalar(db(), s(sql)).toInt(); }
    // Adds a further item to an existing invoice. The net price fills both the purchase and the
    // net column, so the two cannot differ here.
    void stavka(int zurId, int robId, int porId, int redBr, double kol, double neto, double prod) {
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                      "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) VALUES (:z, :r, :p, :b, :k, :n, "
                      ":n, :c)"),
                    {{s("z"), zurId},
                     {s("r"), robId},
                     {s("p"), porId},
                     {s("b"), redBr},
                     {s("k"), kol},
                     {s("n"), neto},
                     {s("c"), prod}});
    }
};

// The result is the number of receipts made in this call, not the number that exist. Invoices that
// already have one are passed over without a message, so a repeated call returns 0 and the table
// stays at 3.
TEST_F(DokumentiIzURDb, PrijemniceSamoJednom) {
    const std::vector<int> sve{racun(1), racun(2), racun(3)};
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice(sve), 3);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zu_Pri"), 3);
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice(sve), 0);
    // The skipping goes by the single invoice and not by the whole selection.
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice({sve[1]}), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zu_Pri"), 3);
    EXPECT_TRUE(poruke.poruke.empty());

    // A posted invoice asks first: "Ne" makes none, "Da" one.
    const int knj = racun(4, true);
    // 7 is the answer "No", and the 6 further down is "Yes".
    poruke.odgovori = {7};
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice({knj}), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(s("dva puta")));
    poruke.odgovori = {6};
    // The refusal left no receipt behind, so the same invoice can still get one when the user
    // agrees.
    EXPECT_EQ(dokumentiIzUR::NapraviPrijemnice({knj}), 1);
}

// Three runs over the same posted invoice: one book, then two, then one whose price needs no
// change. They show where the quantity, the old price and the new price of a line come from.
TEST_F(DokumentiIzURDb, NivelacijaKnjizare) {
    const int z = racun(1, true);
    // Comes back before any document is made; 0 is the result for an invoice that is not posted.
    EXPECT_EQ(dokumentiIzUR::NivelacijaKnjizare(racun(2)), 0);  // not posted: nothing
    // A book shares its id with the article and adds the discount the new price is worked out
    // from.
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id, Knj_Popust) VALUES (:a, 25)"),
                {{s("a"), artikal}});
    // Stock differs from the invoice on purpose: 6 pieces at a selling price of 700 against 4
    // pieces invoiced. The line must show 6 and 700, since it is the stock that gets the new
    // price.
    pozicija(artikal, 6, 500, 700);
    // Rate 2 is 8 %: 1000 less 25 % with VAT is 810.
    const int niv = dokumentiIzUR::NivelacijaKnjizare(z);
    ASSERT_GT(niv, 0);
    RecordSet st = Sql::upit(db(),
                             s("SELECT Sniv_Red_Br, Sniv_Kolicina, Sniv_Stara_Cena, "
                               "Sniv_Nova_Cena FROM Stv_Niv WHERE Zniv_Id = :n"),
                             {{s("n"), niv}});
    ASSERT_FALSE(st.Eof());
    // Lines are numbered from 1 within the new document; the invoice item's ordinal 3 is not
    // carried over.
    EXPECT_EQ(st.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(st.value(1).toDouble(), 6);
    EXPECT_DOUBLE_EQ(st.value(2).toDouble(), 700);
    EXPECT_DOUBLE_EQ(st.value(3).toDouble(), 810);
    EXPECT_TRUE(
        Sql::skalar(db(), s("SELECT Zniv_Br_Dok FROM Zag_Niv WHERE Zniv_Id = :n"), {{s("n"), niv}})
            .toString()
            .endsWith(s("/26")));
    // Stock of 2.34567 levelled as 2.3457; 999.99 less 12.5 % with 8 % VAT is 944.99055,
    // brought to 945.
    const int knjiga = roba(s("A9"), 2, 999.99);
    // The second book has ordinal 4 and quantity 1.5 on the invoice, neither of which may turn up
    // in the line checked below.
    stavka(z, knjiga, 2, 4, 1.5, 480.10, 0);
    Sql::izvrsi(db(), s("INSERT INTO Knjige (Knj_Id, Knj_Popust) VALUES (:a, 12.5)"),
                {{s("a"), knjiga}});
    pozicija(knjiga, 2.34567, 480.1234, 700.55);
    // The first book gets a line again, because making the earlier document did not itself change
    // its stock price of 700. That is why the second book is expected at ordinal 2.
    const int centi = dokumentiIzUR::NivelacijaKnjizare(z);
    ASSERT_GT(centi, 0);
    RecordSet c = Sql::upit(db(),
                            s("SELECT Sniv_Red_Br, Sniv_Kolicina, Sniv_Stara_Cena, Sniv_Nova_Cena, "
                              "Sniv_Nab_Cena FROM Stv_Niv WHERE Zniv_Id = :n AND Rob_Id = :r"),
                            {{s("n"), centi}, {s("r"), knjiga}});
    ASSERT_FALSE(c.Eof());
    EXPECT_EQ(c.value(0).toInt(), 2);
    EXPECT_NEAR(c.value(1).toDouble(), 2.3457, 1e-9);
    EXPECT_NEAR(c.value(2).toDouble(), 700.55, 1e-9);
    EXPECT_NEAR(c.value(3).toDouble(), 945, 1e-9);
    // The purchase price keeps its four decimals, as it stands in stock.
    EXPECT_NEAR(c.value(4).toDouble(), 480.1234, 1e-9);
    // Prices already at the new one (the first book alone): a header without lines.
    Sql::izvrsi(db(), s("DELETE FROM Su_Rac WHERE Rob_Id = :r"), {{s("r"), knjiga}});
    // Sets the stock price by hand to the result already worked out, so old and new are equal and
    // there is nothing to level.
    Sql::izvrsi(db(), s("UPDATE Stv_Lag SET Slg_Prod_Cen = 810"));
    const int prazna = dokumentiIzUR::NivelacijaKnjizare(z);
    // A positive result therefore says that a document exists, not that it has lines; a caller who
    // needs lines has to look for them.
    ASSERT_GT(prazna, 0);
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT COUNT(*) FROM Stv_Niv WHERE Zniv_Id = :n"), {{s("n"), prazna}})
            .toInt(),
        0);
}

// Copies items onto an outgoing invoice whose header already exists. The item's own selling price
// is used when it has one; the first item has 0 and gets the article's 1000.
TEST_F(DokumentiIzURDb, StavkeIzlaznogRacuna) {
    const int z = racun(1);
    const int zir = id(s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Red_Br, Zir_Datum) VALUES (1, "
                         ":z, 1, :d) RETURNING Zir_Id"),
                       {{s("z"), lager}, {s("d"), QDate(2026, 6, 2).startOfDay()}});
    // Items with cents keep them: their selling prices; the base and tax each to the cent.
    stavka(z, roba(s("A5"), 4, 10), 4, 5, 7.5, 10, 12.40);
    // 3.333 at 99.99 is 333.26667, so the base becomes 333.27 and the tax of 66.654 becomes 66.65,
    // together 399.92.
    stavka(z, roba(s("A6"), 4, 10), 4, 6, 3.333, 90, 99.99);
    // The article's current rate (4: 20 %), not the item's (2: 8 %), and its price.
    Sql::izvrsi(db(), s("UPDATE Roba SET Por_Id = 4"));
    // The result is the number of lines written.
    EXPECT_EQ(dokumentiIzUR::StavkeIzlaznogRacuna(z, zir), 3);
    RecordSet l = Sql::upit(db(),
                            s("SELECT Sir_Red_Br, Sir_Kolicina, Sir_Cena, Por_Id, Sir_Porez, "
                              "Sir_Vrednost FROM Si_Rac WHERE Zir_Id = :z ORDER BY Sir_Red_Br"),
                            {{s("z"), zir}});
    // The ordinals 3, 5 and 6 are the incoming items' own, gaps included. First line: 4 at 1000 is
    // 4000, with 800 of tax 4800.
    struct {
        int redBr;
        double kolicina, cena, porez, vrednost;
    } const ocekivano[] = {
        {3, 4, 1000, 800, 4800}, {5, 7.5, 12.40, 18.60, 111.60}, {6, 3.333, 99.99, 66.65, 399.92}};
    for (const auto& o : ocekivano) {
        ASSERT_FALSE(l.Eof());
        EXPECT_EQ(l.value(0).toInt(), o.redBr);
        EXPECT_NEAR(l.value(1).toDouble(), o.kolicina, 1e-9);
        EXPECT_NEAR(l.value(2).toDouble(), o.cena, 1e-9);
        EXPECT_EQ(l.value(3).toInt(), 4);
        EXPECT_NEAR(l.value(4).toDouble(), o.porez, 1e-9) << o.redBr;
        EXPECT_NEAR(l.value(5).toDouble(), o.vrednost, 1e-9) << o.redBr;
        l.MoveNext();
    }
}

// The transfer header dialog stands in by name: it saves a transfer to the destination unless
// the test says otherwise, and keeps what it was preset with.
class PrenosnicaIzURDb : public DokumentiIzURDb {
  public:
    int ponor = 0, drugi = 0, zprenId = 0;
    // The first decides whether the dialog saves a header at all, the second whether that header
    // is already posted.
    bool sacuvaj = true, proknjizena = false;
    // Taken from the dialog's source label while it is "open", to prove that the command filled it
    // in beforehand.
    QVariant tagIzvora;
    QString nazivIzvora;

    void SetUp() override {
        DokumentiIzURDb::SetUp();
        // A second active stock of the same firm, used as the destination.
        ponor =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 2, "
               "'Magacin', -1) RETURNING Zlg_Id");
        drugi = roba(s("A2"), 3, 50);
        // Runs where the dialog would wait for the user and receives the dialog object itself. It
        // changes members of this fixture through this, so it must not outlive it.
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (QObject* l = o->findChild<QObject*>(s("lblLagIzl"))) {
                tagIzvora = l->property("Tag");
                nazivIzvora = l->property("text").toString();
            }
            // Leaving without a Zpren_Id on the object is how a dialog closed without saving looks
            // to the command.
            if (!sacuvaj) return 0;
            zprenId =
                id(s("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
                     "Zpren_Datum, Zpren_Proknjizeno_Rob) VALUES (1, :i, :p, 1, :d, :k) "
                     "RETURNING Zpren_Id"),
                   {{s("i"), lager},
                    {s("p"), ponor},
                    {s("d"), QDate(2026, 6, 2).startOfDay()},
                    {s("k"), proknjizena ? -1 : 0}});
            // The new header's id travels back as a property on the dialog object; the command
            // adds its lines to the transfer with that id.
            o->setProperty("Zpren_Id", zprenId);
            return 0;
        });
    }
    void TearDown() override {
        // Cleared before the base is torn down: a handler left in place would work on a fixture
        // that no longer exists.
        Modalno::postaviRukovaoca({});
        DokumentiIzURDb::TearDown();
    }
    // The transfer dialog as a stand-in; the program's is back afterwards.
    test::ZameniKuku<modMetod::Tvorac> dijalog_{&modMetod::zameni,
                                                s("F_Prenosnica_Det"),
                                                {[] {
                                                     // A bare object is enough, as the command reaches
                                                     // the dialog by object names and properties. The
                                                     // label is its child and is deleted with it.
                                                     auto* o = new QObject;
                                                     o->setObjectName(s("F_Prenosnica_Det"));
                                                     auto* l = new QObject(o);
                                                     l->setObjectName(s("lblLagIzl"));
                                                     return o;
                                                 },
                                                 {}}};
    int linije() { return Sql::skalar(db(), s("SELECT COUNT(*) FROM Stv_Pren")).toInt(); }
};

// The lines take quantity and net price from the invoice, but the selling price from the
// destination stock, where the goods will be sold.
TEST_F(PrenosnicaIzURDb, StavkePoCenamaOdredista) {
    const int z = racun(1, true);
    // This article has no row in the destination stock, so its selling price is expected to be 0;
    // the article's own 50 is not used instead.
    stavka(z, drugi, 3, 7, 2, 38, 0);
    const int treci = roba(s("A3"), 4, 20);
    stavka(z, treci, 4, 8, 3.333, 97.49025, 0);
    pozicija(artikal, 1, 480, 900);  // the source's price is not taken
    // The same article stands at 900 in the source and 700 here, so the line shows which stock was
    // asked.
    pozicija(artikal, 5, 450, 700, ponor);
    pozicija(treci, 1.25, 95.1234, 139.99, ponor);
    // Answers "No" to the question whether to open the new transfer, which comes after the lines
    // are written.
    poruke.odgovori = {7};
    EXPECT_EQ(dokumentiIzUR::Prenosnica(z, lager, s("Prodavnica")), 3);
    EXPECT_EQ(tagIzvora.toInt(), lager);
    EXPECT_EQ(nazivIzvora, s("Prodavnica"));
    ASSERT_GT(zprenId, 0);
    RecordSet l = Sql::upit(db(),
                            s("SELECT Spren_Red_Br, Rob_Id, Por_Id, Spren_Kolicina, "
                              "Spren_Pros_Cena, Spren_Prod_Cena, Spren_Prod_Cena_VP FROM Stv_Pren "
                              "WHERE Zpren_Id = :z ORDER BY Spren_Red_Br"),
                            {{s("z"), zprenId}});
    // The invoice ordinals 3, 7 and 8 become 1, 2 and 3, unlike on the outgoing invoice, where
    // they are kept. The net price 97.49025 and the quantity 3.333 pass through unrounded.
    struct {
        int redBr, robId, porId;
        double kolicina, pros, prod;
    } const ocekivano[] = {{1, artikal, 2, 4, 500, 700},
                           {2, drugi, 3, 2, 38, 0},
                           {3, treci, 4, 3.333, 97.49025, 139.99}};
    for (const auto& o : ocekivano) {
        ASSERT_FALSE(l.Eof());
        EXPECT_EQ(l.value(0).toInt(), o.redBr);
        EXPECT_EQ(l.value(1).toInt(), o.robId);
        EXPECT_EQ(l.value(2).toInt(), o.porId);
        EXPECT_DOUBLE_EQ(l.value(3).toDouble(), o.kolicina);
        EXPECT_DOUBLE_EQ(l.value(4).toDouble(), o.pros);
        EXPECT_DOUBLE_EQ(l.value(5).toDouble(), o.prod) << o.redBr;
        EXPECT_DOUBLE_EQ(l.value(6).toDouble(), 0);
        l.MoveNext();
    }
    // No line beyond the three, which agrees with the returned count.
    EXPECT_TRUE(l.Eof());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li otvoriti novu prenosnicu ?"));
    // The header as the class reads it.
    clsPrenosnica pren;
    // Reads the same header through the class the screens use, so the names and totals it derives
    // are checked too.
    pren.Vidi(zprenId);
    ASSERT_TRUE(pren.rsZJedno.IsOpen() && !pren.rsZJedno.Eof());
    EXPECT_EQ(pren.rsZJedno.value(s("Zlg_Id_Ponor")).toInt(), ponor);
    EXPECT_EQ(pren.rsZJedno.value(s("LagerPonor")).toString(), s("Magacin"));
    // 4 at 700 is 2800, the article without a price adds 0, and the third adds 3.333 at 139.99.
    // The sum is not rounded to the cent.
    EXPECT_NEAR(pren.rsZJedno.value(s("Prodajna_Vrednost")).toDouble(), 2800 + 3.333 * 139.99,
                1e-9);
}

// Tells the results apart: 0 when there is no header to fill, -1 when the header exists but its
// lines are refused.
TEST_F(PrenosnicaIzURDb, NistaBezSacuvaneIliNaProknjizenoj) {
    const int z = racun(1, true);
    sacuvaj = false;
    // Closing the dialog without saving is the user's choice, so nothing is reported.
    EXPECT_EQ(dokumentiIzUR::Prenosnica(z, lager, s("Prodavnica")), 0);
    EXPECT_TRUE(poruke.poruke.empty());

    // A posted transfer takes no line: refused, and the command says "Gre{ka".
    sacuvaj = proknjizena = true;
    EXPECT_EQ(dokumentiIzUR::Prenosnica(z, lager, s("Prodavnica")), -1);
    // The first refused item must leave no lines behind.
    EXPECT_EQ(linije(), 0);
    ASSERT_FALSE(poruke.poruke.empty());
    // The command's own message is the last one; the refusal of the line may have put another
    // before it.
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gre{ka"));
    poruke.poruke.clear();
    // The same refusal straight from the class: 0 instead of a line id, together with a message.
    EXPECT_EQ(clsPrenosnica().DodajStavku(zprenId, artikal, 2, 1, 1, 10, 20, 0), 0);
    EXPECT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(linije(), 0);
    // Nothing but the posted flag changes, and the identical call then succeeds, so the flag alone
    // was the reason for the refusal.
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zpren_Proknjizeno_Rob = 0"));
    EXPECT_GT(clsPrenosnica().DodajStavku(zprenId, artikal, 2, 1, 1, 10, 20, 0), 0);
    EXPECT_EQ(linije(), 1);

    // Without the dialog: "Meni nije definisan".
    modMetod::odjavi(s("F_Prenosnica_Det"));
    poruke.poruke.clear();
    // No dialog means no header and so no lines; the command reports it once and returns 0.
    EXPECT_EQ(dokumentiIzUR::Prenosnica(z, lager, s("Prodavnica")), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Meni nije definisan"));
}

// While the file is imported, the program's main connection points at the unit's database.
// Whatever happens there, the firm's own connection must be back afterwards, or later work would
// be written to the wrong database.
TEST_F(DokumentiIzURDb, PrenosVracaVezu) {
    // Holds the unit's database file and removes it when the test ends.
    QTemporaryDir dir;
    const QString jedinica = s("Provider=SQLite;Data Source=") + dir.filePath(s("jedinica.db"));
    // Opened and closed once ahead of time under a connection name of its own, so the file is
    // ready and the program's main connection is not touched.
    modBaza::otvori(s("pripremaJedinice"), jedinica, true);
    modBaza::zatvori(s("pripremaJedinice"));
    const int pj =
        id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES ((SELECT "
           "Pl_Id FROM Komitenti WHERE Kom_Id = 1), 1, 'Radnja') RETURNING Pj_Id");
    // Leaves exactly one computer for the unit, with the given connection text; the transfer takes
    // the unit's database from that row.
    const auto racunar = [&](const QString& kon) {
        Sql::izvrsi(db(), s("DELETE FROM Racunari"));
        Sql::izvrsi(db(),
                    s("INSERT INTO Racunari (Rac_NAZIV, Rac_ConnectionString, Pl_Id, Pj_Id) "
                      "VALUES ('R', :k, (SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1), :pj)"),
                    {{s("k"), kon}, {s("pj"), pj}});
    };
    // Noted before any transfer, because these are the values that have to come back.
    const QString pre = sesija().strKonekcija;
    const QString bazaPre = modBaza::cnBaza().databaseName();
    QStringList uvozi;
    bool baciti = false;
    // The export just returns a file name, and no such file is needed. The import records the
    // file, the database connected at that moment and the ordinal, which is the one way to see
    // from outside that the switch took place.
    RazmenaUR::postavi({.izveziUlazniRacun = [](int) { return s("ulazni.mdb"); },
                        .uveziUlazniRacun = [&](const QString& fajl, int rbr) -> int {
                            uvozi << fajl + u'@' + modBaza::cnBaza().databaseName() + u'#' +
                                         QString::number(rbr);
                            // Fails while the unit's database is connected, the point where a
                            // skipped restore would do the most harm.
                            if (baciti) throw Greska(s("Uvoz"), s("Uvoz nije uspeo."));
                            return 0;
                        }});
    const int z = racun(1);
    // Looks at the session's text, at the open connection and at a real query. The one invoice
    // exists in the firm's database alone, so a count of 1 shows which database answers.
    const auto vraceno = [&] {
        EXPECT_EQ(sesija().strKonekcija, pre);
        EXPECT_EQ(modBaza::cnBaza().databaseName(), bazaPre);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zu_Rac"), 1);  // the firm's own database answers
    };

    // No computer of the location's ordinal: the file written, nothing transferred.
    EXPECT_FALSE(dokumentiIzUR::PrenosNaPoslovnuJedinicu(z));
    EXPECT_TRUE(uvozi.isEmpty());

    // A failed import there, and a unit whose database cannot be opened.
    racunar(jedinica);
    baciti = true;
    // The error thrown by the import comes back as false and does not leave the function as an
    // exception.
    EXPECT_FALSE(dokumentiIzUR::PrenosNaPoslovnuJedinicu(z));
    ASSERT_EQ(uvozi.size(), 1);
    EXPECT_TRUE(uvozi[0].startsWith(s("ulazni.mdb@"))) << uvozi[0].toStdString();
    // The import ran against the unit's file, not the firm's database.
    EXPECT_TRUE(uvozi[0].endsWith(s("jedinica.db#1"))) << uvozi[0].toStdString();
    vraceno();
    // Nothing is expected to listen on this port, so opening fails and the switch breaks off half
    // way, before any import.
    racunar(
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=nema;User ID=u;"
          "Password=tajna123"));
    poruke.poruke.clear();
    EXPECT_FALSE(dokumentiIzUR::PrenosNaPoslovnuJedinicu(z));
    vraceno();
    ASSERT_FALSE(poruke.poruke.empty());
    // The connection text holds a password, and the driver's or the program's error may quote that
    // text. The message shown must carry asterisks in its place.
    EXPECT_FALSE(poruke.poruke.back().tekst.contains(s("tajna123")));
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(s("********")));
}

}  // namespace
