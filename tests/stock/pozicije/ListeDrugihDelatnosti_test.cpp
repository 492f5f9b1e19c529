// The position lists over other folders' documents: the pharmacy's, the older retail and
// bookshop lists per goods-receipt line and a customer's sign-off list.
#include "data/Sesija.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/pozicije/UmanjenjaStavki.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/stock/nivelacije/Lager.h"

#include <map>
#include <tuple>
#include <vector>

using namespace zorel;

namespace {

// Fills the lists of clsSLG from small hand-made stock and compares the rows with expected
// balances, reservations and prices. Documents are inserted by plain SQL, while reservations and
// deductions come from two scratch tables that the fixture registers as sources with Rezervacije
// and UmanjenjaStavki. Those registrations and the session are shared state, so SetUp and TearDown
// have to mirror each other. In a test the articles and positions come first, then the documents
// that refer to them, then one call that fills rsLista, which redovi and polje read.
QString tListeDrugihDelatnosti(const char* s) { return QString::fromUtf8(s); }
// The hour lets a test place a document late on a day, where a comparison with midnight would lose
// it.
QDateTime danListeDrugihDelatnosti(int m, int d, int h = 0) {
    return QDateTime(QDate(2026, m, d), QTime(h, 0));
}

using URez = Rezervacije::Vrsta;
using UStav = UmanjenjaStavki::Vrsta;

// Adds the sources, a customer, a wholesale and a consignment location to the stock fixture, and
// takes its registrations and tables away again after each test.
class ListeDrugihDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        // The whole session is copied before anything in it is changed, so that TearDown can put
        // back every field at once.
        staro_ = sesija();
        sesija().lngKomId = 1;
        // One table serves all kinds of a source: the Vrsta column tells them apart.
        Shema::izvrsiDdl(db(), tListeDrugihDelatnosti(
                                   "CREATE TABLE Test_Rez (Vrsta INTEGER, Zlg_Id INTEGER, Rob_Id "
                                   "INTEGER, Kolicina DOUBLE PRECISION);\n"
                                   "CREATE TABLE Test_Uzeto (Vrsta INTEGER, Stavka_Id INTEGER, "
                                   "Kolicina DOUBLE PRECISION);\n"));
        // Called after the tables are made and again after they are dropped, since both change the
        // schema.
        Sql::zaboraviKatalog();
        // The kind's number is appended to the query, so each source sees only its own rows. The
        // two dates are typed Nulls: these reservations have neither a date nor an expiry.
        for (URez v : kRez)
            Rezervacije::registruj(
                {v, tListeDrugihDelatnosti("test"),
                 tListeDrugihDelatnosti("SELECT Zlg_Id, Rob_Id, CAST(NULL AS TIMESTAMP) AS Datum, "
                                        "CAST(NULL AS TIMESTAMP) AS Vazi_Do, "
                                        "Kolicina FROM Test_Rez WHERE Vrsta = ") +
                     QString::number(int(v))});
        // A deduction source returns pairs of line id and quantity; what the id refers to depends
        // on the kind.
        for (UStav v : kStav)
            UmanjenjaStavki::izvori().registruj(
                {v, tListeDrugihDelatnosti("test"),
                 tListeDrugihDelatnosti(
                     "SELECT Stavka_Id, Kolicina FROM Test_Uzeto WHERE Vrsta = ") +
                     QString::number(int(v))});
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
        // A local location without the selling-price flag, the sort that the lists called without
        // a location keep.
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Lokalni, Zlg_Aktivan) "
               "VALUES (1, 2, 'Veleprodaja', -1, -1) RETURNING Zlg_Id");
        // Zlg_Komision makes the older lists give a row per goods-receipt line here instead of one
        // balance.
        komision =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, Zlg_Aktivan) "
               "VALUES (1, 3, 'Komision', -1, -1) RETURNING Zlg_Id");
    }
    void TearDown() override {
        // The sources go before their tables, so that no registered query is left naming a dropped
        // table.
        for (URez v : kRez) Rezervacije::odjavi(v, tListeDrugihDelatnosti("test"));
        for (UStav v : kStav) UmanjenjaStavki::izvori().odjavi(v, tListeDrugihDelatnosti("test"));
        Sql::izvrsi(db(), tListeDrugihDelatnosti("DROP TABLE Test_Rez"));
        Sql::izvrsi(db(), tListeDrugihDelatnosti("DROP TABLE Test_Uzeto"));
        Sql::zaboraviKatalog();
        // Put back before the base teardown, in the reverse order of SetUp.
        sesija() = staro_;
        LagerDb::TearDown();
    }

    // Unlike the base fixture's roba, this sets Rob_Aktivna. The firm is added first because the
    // article refers to it, and the code serves as the name too, with a price of 10.
    int aktivna(const char* sifra, int firma = 1) {
        test::dodajFirmu(db(), firma);
        return id(
            tListeDrugihDelatnosti(
                "INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, Rob_Aktivna) "
                "VALUES (:f, 13, :s, :s2, 10, -1) RETURNING Rob_Id"),
            {{tListeDrugihDelatnosti("f"), firma},
             {tListeDrugihDelatnosti("s"), tListeDrugihDelatnosti(sifra)},
             {tListeDrugihDelatnosti("s2"), tListeDrugihDelatnosti(sifra)}});
    }
    // Zlg_Id stays Null, so the reservation belongs to the article and not to one location.
    void rez(URez v, int rob, double kol) {
        Sql::izvrsi(db(), tListeDrugihDelatnosti("INSERT INTO Test_Rez VALUES (:v, NULL, :r, :k)"),
                    {{tListeDrugihDelatnosti("v"), int(v)},
                     {tListeDrugihDelatnosti("r"), rob},
                     {tListeDrugihDelatnosti("k"), kol}});
    }
    // stavka is an invoice line's id for OdjaveKupca and a goods-receipt line's id for the other
    // two kinds.
    void uzeto(UStav v, int stavka, double kol) {
        Sql::izvrsi(db(), tListeDrugihDelatnosti("INSERT INTO Test_Uzeto VALUES (:v, :s, :k)"),
                    {{tListeDrugihDelatnosti("v"), int(v)},
                     {tListeDrugihDelatnosti("s"), stavka},
                     {tListeDrugihDelatnosti("k"), kol}});
    }
    // With pl at 0 the customer is stored as Null. The counter gives every invoice of a test its
    // own ordinal, and posted is stored as -1.
    int racun(int zlg, const QDateTime& d, bool proknjizen, int pl = 0) {
        return id(tListeDrugihDelatnosti(
                      "INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Datum, "
                      "Zir_Proknjizeno) VALUES (1, :z, :p, :b, :d, :k) RETURNING Zir_Id"),
                  {{tListeDrugihDelatnosti("z"), zlg},
                   {tListeDrugihDelatnosti("p"), pl > 0 ? QVariant(pl) : QVariant()},
                   {tListeDrugihDelatnosti("b"), ++brojac_},
                   {tListeDrugihDelatnosti("d"), d},
                   {tListeDrugihDelatnosti("k"), proknjizen ? -1 : 0}});
    }
    // redBr is given by the caller, so a test can enter lines out of their order. The rebate is a
    // percentage: 25 on a price of 200 leaves 150.
    int stavkaRacuna(int zir, int rob, int redBr, double kol, double cena = 0, double rabat = 0) {
        return id(tListeDrugihDelatnosti(
                      "INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Red_Br, Sir_Kolicina, Sir_Cena, "
                      "Sir_Rabat, Sir_Pros_Cen) VALUES (:z, :r, :b, :k, :c, :rb, 3) RETURNING "
                      "Sir_Id"),
                  {{tListeDrugihDelatnosti("z"), zir},
                   {tListeDrugihDelatnosti("r"), rob},
                   {tListeDrugihDelatnosti("b"), redBr},
                   {tListeDrugihDelatnosti("k"), kol},
                   {tListeDrugihDelatnosti("c"), cena},
                   {tListeDrugihDelatnosti("rb"), rabat}});
    }
    // Writes a note with a single line, always from the wholesale location; the posted flag sits
    // on the header.
    void otpremnica(int rob, const QDateTime& d, bool proknjizena, double kol) {
        const int zo = id(tListeDrugihDelatnosti(
                              "INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Zo_Datum, Zo_Proknjizeno_Rob) "
                              "VALUES (1, :z, :d, :k) RETURNING Zo_Id"),
                          {{tListeDrugihDelatnosti("z"), veleprodaja},
                           {tListeDrugihDelatnosti("d"), d},
                           {tListeDrugihDelatnosti("k"), proknjizena ? -1 : 0}});
        Sql::izvrsi(db(),
                    tListeDrugihDelatnosti(
                        "INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Kolicina) VALUES (:z, :r, :k)"),
                    {{tListeDrugihDelatnosti("z"), zo},
                     {tListeDrugihDelatnosti("r"), rob},
                     {tListeDrugihDelatnosti("k"), kol}});
    }
    // The number matters beyond the document itself: the older retail list shows it after the
    // location's name.
    int prijemnica(int zlg, const char* broj, const QDateTime& d, bool proknjizena = true) {
        return id(tListeDrugihDelatnosti(
                      "INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Br_Dok, Zup_Datum, Zup_Proknjizeno) "
                      "VALUES (1, :z, :b, :d, :k) RETURNING Zup_Id"),
                  {{tListeDrugihDelatnosti("z"), zlg},
                   {tListeDrugihDelatnosti("b"), tListeDrugihDelatnosti(broj)},
                   {tListeDrugihDelatnosti("d"), d},
                   {tListeDrugihDelatnosti("k"), proknjizena ? -1 : 0}});
    }
    // Returns the line's id, which the deductions for retail sales and returns are recorded
    // against.
    int stavkaPrijemnice(int zup, int rob, double kol, double nab = 0, double rabat = 0) {
        return id(tListeDrugihDelatnosti(
                      "INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Kolicina, Sup_Nab_Cen, Sup_Rabat) "
                      "VALUES (:z, :r, :k, :n, :rb) RETURNING Sup_Id"),
                  {{tListeDrugihDelatnosti("z"), zup},
                   {tListeDrugihDelatnosti("r"), rob},
                   {tListeDrugihDelatnosti("k"), kol},
                   {tListeDrugihDelatnosti("n"), nab},
                   {tListeDrugihDelatnosti("rb"), rabat}});
    }
    // The rows as (Rob_Id, Zlg_Id, Stanje).
    static std::vector<std::tuple<int, int, double>> redovi(RecordSet rs) {
        // A vector keeps the order of the rows, so comparing it checks the sorting as well as the
        // content.
        std::vector<std::tuple<int, int, double>> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r.emplace_back(rs.value(tListeDrugihDelatnosti("Rob_Id")).toInt(),
                           rs.value(tListeDrugihDelatnosti("Zlg_Id")).toInt(),
                           rs.value(tListeDrugihDelatnosti("Stanje")).toDouble());
        return r;
    }
    // red counts from 0 and must be below the number of rows. The walk starts with MoveFirst, so
    // it does not depend on where an earlier read stopped.
    static QVariant polje(RecordSet rs, int red, const char* kolona) {
        rs.MoveFirst();
        for (int i = 0; i < red; ++i) rs.MoveNext();
        return rs.value(tListeDrugihDelatnosti(kolona));
    }

    // SetUp and TearDown go through the same arrays, so a kind added here is both registered and
    // removed. Unposted invoices are not among them because they reserve through a source of their
    // own.
    static inline const URez kRez[] = {URez::Porudzbine, URez::NeproknjizeneOtpremnice};
    static inline const UStav kStav[] = {UStav::OdjaveKupca, UStav::MaloprodajaPrijemnice,
                                         UStav::PovratiPrijemnice};
    Sesija staro_;
    int kupac = 0, veleprodaja = 0, komision = 0, brojac_ = 0;
};

// With a location: its positions and the articles with none anywhere (of any firm), less the
// three reservations; without: the firm's positions in local wholesale locations only.
TEST_F(ListeDrugihDb, IzborFarm) {
    const int a = aktivna("A");
    const int b = aktivna("B");       // only in another location
    const int bez = aktivna("C", 2);  // no position anywhere, another firm
    // It has a position in the chosen location, so being inactive is the only thing that can keep
    // it off the list.
    const int neaktivna = roba(tListeDrugihDelatnosti("D"), 3);  // inactive
    // Only one of the two article flags is set, so the checks can tell whether Rob_Lek and
    // Rob_Pozitivna_Lista are mixed up.
    Sql::izvrsi(db(), tListeDrugihDelatnosti("UPDATE Roba SET Rob_Lek = -1 WHERE Rob_Id = :a"),
                {{tListeDrugihDelatnosti("a"), a}});
    pozicija(a, 50, 1, 2, veleprodaja);
    // B is neither in the chosen location nor without any position, so it falls between the two
    // groups and must not appear.
    pozicija(b, 7, 1, 2, lager);
    pozicija(neaktivna, 1, 1, 1, veleprodaja);
    rez(URez::Porudzbine, a, 4);
    rez(URez::NeproknjizeneOtpremnice, a, 3);
    // An unposted invoice without a delivery note reserves through the invoices' own source.
    stavkaRacuna(racun(lager, danListeDrugihDelatnosti(3, 1), false), a, 1, 2);

    clsSLG slg;
    slg.NapuniListuZaIzbor_FARM(veleprodaja);
    EXPECT_EQ(redovi(slg.rsLista),
              (std::vector<std::tuple<int, int, double>>{{a, veleprodaja, 50}, {bez, 0, 0}}));
    // 4 from the orders, 3 from the delivery notes and 2 from the unposted invoice. That invoice
    // is in another location and still counts.
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 0, "Rezervisano").toDouble(), 9);
    // Available is the balance less all reservations: 50 - 9 = 41.
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 0, "Raspolozivo").toDouble(), 41);
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 0, "Slg_Prod_Cen").toDouble(), 2);
    EXPECT_TRUE(polje(slg.rsLista, 0, "Rob_Lek").toBool());
    EXPECT_FALSE(polje(slg.rsLista, 0, "Rob_Pozitivna_Lista").toBool());
    // The article without a position has no position id, and the value comes back invalid rather
    // than 0.
    EXPECT_FALSE(polje(slg.rsLista, 1, "Slg_Id").isValid());

    // Without a location: the retail one and positionless articles are left out.
    slg.NapuniListuZaIzbor_FARM(0);
    // Here C drops out as it has no position, and B as its only one is in the retail location.
    EXPECT_EQ(redovi(slg.rsLista),
              (std::vector<std::tuple<int, int, double>>{{a, veleprodaja, 50}}));
}

// The lines of an invoice to return against, each with every position of its article, in
// line order, the line's quantity as balance and its price as the selling price.
TEST_F(ListeDrugihDb, PovratniceFarm) {
    const int a = aktivna("A");
    const int b = aktivna("B");
    // The positions carry a price of 99 and balances unlike the quantities on the lines, so a
    // value taken from the wrong side shows at once.
    pozicija(a, 50, 1, 99, veleprodaja);
    pozicija(a, 5, 1, 99, lager);
    pozicija(b, 1, 1, 99, veleprodaja);
    const int zir = racun(veleprodaja, danListeDrugihDelatnosti(3, 1), true);
    // B is entered first but has ordinal 2, so order of entry and line order differ.
    stavkaRacuna(zir, b, 2, 4, 20);
    stavkaRacuna(zir, a, 1, 6, 30);
    stavkaRacuna(racun(veleprodaja, danListeDrugihDelatnosti(3, 1), true), a, 1, 100,
                 1);  // another invoice
    // The supplier's invoice repeats the articles, ordinals and quantities of the customer's, so
    // one expected result serves both lists.
    const int zur = id("INSERT INTO Zu_Rac (Kom_Id, Zur_Red_Br) VALUES (1, 1) RETURNING Zur_Id");
    Sql::izvrsi(db(),
                tListeDrugihDelatnosti(
                    "INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Red_Br, Sur_Kolicina, Sur_Nab_Cen, "
                    "Sur_Neto_Cen, Sur_Prod_Cen) VALUES (:z, :b, 2, 4, 8, 7, 20), (:z2, :a, 1, 6, "
                    "9, 8, 30)"),
                {{tListeDrugihDelatnosti("z"), zur},
                 {tListeDrugihDelatnosti("b"), b},
                 {tListeDrugihDelatnosti("z2"), zur},
                 {tListeDrugihDelatnosti("a"), a}});
    // A's line has ordinal 1 and two positions, which gives two rows, each with the full 6 of the
    // line and not the balances 5 and 50. B follows with 4.
    const std::vector<std::tuple<int, int, double>> ocekivano{
        {a, lager, 6}, {a, veleprodaja, 6}, {b, veleprodaja, 4}};
    clsSLG slg;
    slg.NapuniListuZaIzborZaPovratnicuKupca_FARM(zir);
    EXPECT_EQ(redovi(slg.rsLista), ocekivano);
    // Row 2 is B: 20 is the price on its line, while its position has 99.
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 2, "Slg_Prod_Cen").toDouble(), 20);
    // Nothing is reserved in this list, so available equals the line's quantity and Rezervisano
    // has no value.
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 0, "Raspolozivo").toDouble(), 6);
    EXPECT_FALSE(polje(slg.rsLista, 0, "Rezervisano").isValid());
    slg.NapuniListuZaIzborZaPovratnicuDobavljacu_FARM(zur);
    EXPECT_EQ(redovi(slg.rsLista), ocekivano);
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 2, "Slg_Prod_Cen").toDouble(), 20);
    // The supplier's list also brings the net price of the line, 8 for A.
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 0, "Sur_Neto_Cen").toDouble(), 8);
}

// Sold: posted invoices and posted delivery notes dated in the period, both days whole.
TEST_F(ListeDrugihDb, NarucivanjeFarm) {
    const int a = aktivna("A");
    pozicija(a, 50, 1, 2, veleprodaja);
    pozicija(a, 9, 1, 2, lager);  // retail: not listed
    // The sales are in the retail location while the listed row is the wholesale one: what was
    // sold is added up per article. Midnight on the first day already counts.
    stavkaRacuna(racun(lager, danListeDrugihDelatnosti(3, 1), true), a, 1, 1);
    stavkaRacuna(racun(lager, danListeDrugihDelatnosti(3, 31, 17), true), a, 1,
                 2);  // the last day, late
    stavkaRacuna(racun(lager, danListeDrugihDelatnosti(4, 1), true), a, 1,
                 100);  // after the period
    stavkaRacuna(racun(lager, danListeDrugihDelatnosti(3, 5), false), a, 1,
                 200);  // unposted: reserved
    // Only this note is both posted and in the period. The odd amounts on the others make it plain
    // from a wrong sum which document slipped in.
    otpremnica(a, danListeDrugihDelatnosti(3, 10), true, 4);
    otpremnica(a, danListeDrugihDelatnosti(3, 10), false, 300);
    otpremnica(a, danListeDrugihDelatnosti(2, 28), true, 400);
    rez(URez::Porudzbine, a, 8);
    rez(URez::NeproknjizeneOtpremnice, a, 1000);  // not among this list's reservations

    clsSLG slg;
    // Both limits are passed as midnight, yet the invoice of 31 March at 17 hours must be included
    // and the one of 1 April at midnight must not.
    slg.NapuniListuZaNarucivanje_FARM(danListeDrugihDelatnosti(3, 1),
                                      danListeDrugihDelatnosti(3, 31));
    EXPECT_EQ(redovi(slg.rsLista),
              (std::vector<std::tuple<int, int, double>>{{a, veleprodaja, 50}}));
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 0, "Prodato").toDouble(), 1 + 2 + 4);
    // The unposted invoice reserves 200 and the orders 8. The 1000 from delivery notes would make
    // it 1208.
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 0, "Rezervisano").toDouble(), 200 + 8);
}

// A consignment location gives a row per goods-receipt line with what is left of it; other
// locations their balance; the bookshop variant only books, with author and publisher.
TEST_F(ListeDrugihDb, StareListePoPrijemnicama) {
    const int a = aktivna("A");
    const int k = aktivna("K");
    // An article with neither a position nor a receipt, which the retail list must still offer,
    // with no location and its own price.
    const int usluga =
        id("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena) "
           "VALUES (1, 1, 'U', 'U', 15) RETURNING Rob_Id");
    // The balance of 30 differs from what is left on the receipts, 13 + 10 = 23, so the expected
    // rows can only come from the receipt lines.
    pozicija(a, 30, 1, 2, komision);
    pozicija(a, 6, 1, 2, lager);
    pozicija(k, 3, 1, 2, komision);
    // The receipt's header is made first, as its id is an argument of the line; the line's id is
    // kept for the deductions below.
    const int p1 =
        stavkaPrijemnice(prijemnica(komision, "7", danListeDrugihDelatnosti(1, 5)), a, 20);
    const int p2 =
        stavkaPrijemnice(prijemnica(komision, "9", danListeDrugihDelatnosti(2, 5)), a, 15);
    stavkaPrijemnice(prijemnica(lager, "8", danListeDrugihDelatnosti(2, 5)), a,
                     99);  // not a consignment
    // Two entries of one kind and one of another on the same line: all three must be taken off, 20
    // - 4 - 1 - 2 = 13.
    uzeto(UStav::MaloprodajaPrijemnice, p1, 4);
    uzeto(UStav::MaloprodajaPrijemnice, p1, 1);
    uzeto(UStav::PovratiPrijemnice, p1, 2);
    uzeto(UStav::PovratiPrijemnice, p2, 5);
    uzeto(UStav::OdjaveKupca, p2, 100);  // another kind of line
    const int izdavac =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('I', "
           "'Izdavac') RETURNING Pl_Id");
    // Knj_Id is the article's own id, which makes K a book; A has no such row and stays off the
    // bookshop list.
    Sql::izvrsi(
        db(),
        tListeDrugihDelatnosti(
            "INSERT INTO Knjige (Knj_Id, Knj_Autor, Pl_Id_Izdavac) VALUES (:k, 'Pisac', :i)"),
        {{tListeDrugihDelatnosti("k"), k}, {tListeDrugihDelatnosti("i"), izdavac}});

    clsSLG slg;
    slg.NapuniListuZaMaloprodajuStara();
    // The consignment position of K has no receipt line: no row.
    EXPECT_EQ(
        redovi(slg.rsLista),
        (std::vector<std::tuple<int, int, double>>{
            {a, lager, 6}, {a, komision, 20 - 4 - 1 - 2}, {a, komision, 15 - 5}, {usluga, 0, 0}}));
    // The row for an ordinary location shows the plain name and has no receipt line.
    EXPECT_EQ(polje(slg.rsLista, 0, "Zlg_Naziv").toString(), tListeDrugihDelatnosti("Prodavnica"));
    EXPECT_FALSE(polje(slg.rsLista, 0, "Sup_Id").isValid());
    // For a consignment the receipt's number follows the location's name, so two rows of the same
    // article can be told apart.
    EXPECT_EQ(polje(slg.rsLista, 1, "Zlg_Naziv").toString(),
              tListeDrugihDelatnosti("Komision, Pri. 7"));
    EXPECT_EQ(polje(slg.rsLista, 2, "Sup_Id").toInt(), p2);
    // The last row has no position to take a price from, so it shows the article's Rob_Cena.
    EXPECT_DOUBLE_EQ(polje(slg.rsLista, 3, "Prod_Cen").toDouble(), 15);

    // With a receipt line K now qualifies; until here its consignment position alone gave no row.
    const int p3 =
        stavkaPrijemnice(prijemnica(komision, "11", danListeDrugihDelatnosti(3, 1)), k, 3);
    slg.NapuniListuZaKnjizaruStara();
    // Nothing was taken from this line, so the whole 3 is left.
    EXPECT_EQ(redovi(slg.rsLista), (std::vector<std::tuple<int, int, double>>{{k, komision, 3}}));
    EXPECT_EQ(polje(slg.rsLista, 0, "Sup_Id").toInt(), p3);
    // The author is read from Knjige, and the publisher's name through Pl_Id_Izdavac from
    // Pravna_Lica.
    EXPECT_EQ(polje(slg.rsLista, 0, "Knj_Autor").toString(), tListeDrugihDelatnosti("Pisac"));
    EXPECT_EQ(polje(slg.rsLista, 0, "Pl_Naziv").toString(), tListeDrugihDelatnosti("Izdavac"));
}

// A customer's invoice lines of the location, less what sign-offs took of each line.
TEST_F(ListeDrugihDb, OdjavaKupca) {
    const int a = aktivna("A");
    const int drugi =
        id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K2', 'Drugi') "
           "RETURNING Pl_Id");
    const int zir = racun(komision, danListeDrugihDelatnosti(3, 1), true, kupac);
    const int s1 = stavkaRacuna(zir, a, 1, 10, 200, 25);
    // The same article a second time on one invoice: the lines have to stay separate rows, each
    // with its own remainder.
    const int s2 = stavkaRacuna(zir, a, 2, 5, 100);
    stavkaRacuna(racun(komision, danListeDrugihDelatnosti(3, 1), true, drugi), a, 1,
                 7);  // another customer
    stavkaRacuna(racun(lager, danListeDrugihDelatnosti(3, 1), true, kupac), a, 1,
                 8);  // another location
    // Two sign-offs against one line add up: 10 - 3 - 1 = 6.
    uzeto(UStav::OdjaveKupca, s1, 3);
    uzeto(UStav::OdjaveKupca, s1, 1);
    // Line ids of invoices and of receipts come from different tables and may be equal, so the
    // kind has to be part of the match. Here the 100 must leave the 5 untouched.
    uzeto(UStav::MaloprodajaPrijemnice, s2, 100);  // another kind of line

    clsSLG slg;
    slg.NapuniListuZaOdjavuKupca(komision, kupac);
    // Keyed by the invoice line's id, so the check does not depend on the order of the rows. A
    // line of another customer or location would show as an extra key.
    std::map<int, double> stanja;
    RecordSet rs = slg.rsLista;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        stanja[rs.value(tListeDrugihDelatnosti("Sir_Id")).toInt()] =
            rs.value(tListeDrugihDelatnosti("Stanje")).toDouble();
        EXPECT_EQ(rs.value(tListeDrugihDelatnosti("Rob_Id")).toInt(), a);
        // The price is after the rebate: 200 less 25 percent is 150.
        if (rs.value(tListeDrugihDelatnosti("Sir_Id")).toInt() == s1) {
            EXPECT_DOUBLE_EQ(rs.value(tListeDrugihDelatnosti("Prod_Cena")).toDouble(), 150);
        }
    }
    EXPECT_EQ(stanja, (std::map<int, double>{{s1, 6}, {s2, 5}}));
}

}  // namespace
