// The views of goods bought and sold: every registered document kind, its value without and with
// the line's own tax to the cent, returns subtracting, every id a number, and the names the
// overview joins coming only from the partners, articles and business units.
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "reports/pregledi/UpitiNabavke.h"
#include "tests/support/BazaTest.h"

#include <QDateTime>
#include <functional>
#include <vector>

using namespace zorel;

namespace {

// Checks purchase and sales reporting against a small set of documents whose totals are worked out
// by hand. SetUp writes the master rows and keeps their ids in members, and fixture() then adds
// the documents through one helper per document kind, so a database test has to call it before it
// queries. Two tests read the views directly, row by row and as sums per partner. A third runs the
// statements built by UpitiNabavke and compares their rows as text. The last test needs no
// database and inspects only the SQL text.
QString tPrometRobe(const char* t) { return QString::fromUtf8(t); }
// Midnight matters for period bounds: a query ending at danPrometa(2, 28) covers that day only up
// to 00:00, which is enough because the fixture's rows are at midnight too.
QDateTime danPrometa(int mesec, int d) { return QDateTime(QDate(2026, mesec, d), QTime(0, 0)); }

// Holds the ids of the master rows and the helpers that write documents. Each document helper
// inserts a header first, takes its new key from RETURNING, and then inserts the single line that
// refers to it.
class PrometRobeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        test::dodajFirmu(db(), 2);
        // Has to come before the first roba() call, which binds por as the article's tax rate. The
        // 20 percent rate is behind every expected value with tax, such as 100.50 becoming 120.60.
        por = id("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20");
        a = id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('A', 'Alfa') RETURNING Pl_Id");
        // Both units belong to partner a, so a must already be inserted. Two units let the tests
        // tell a sum over the partner from a sum over one unit.
        pj1 = id(tPrometRobe("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv) VALUES (%1, "
                             "'Alfa Sever') RETURNING Pj_Id")
                     .arg(a));
        pj2 = id(tPrometRobe("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv) VALUES (%1, "
                             "'Alfa Jug') RETURNING Pj_Id")
                     .arg(a));
        f =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
               "RETURNING Fl_Id");
        // R1 and R2 go into g1 and R3 alone into g2, so filtering on g2 must leave just the R3
        // rows: 21.00 bought from Alfa and 10.00 sold to Peric.
        g1 = id("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv) VALUES (1, 'Prva') RETURNING Grp_Id");
        g2 = id("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv) VALUES (1, 'Druga') RETURNING Grp_Id");
        r1 = roba("R1", g1);
        r2 = roba("R2", g1);
        r3 = roba("R3", g2);
        // Used only by povrat(), whose header rows carry a Zlg_Id.
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
               "Zlg_Aktivan) VALUES (1, 1, 'Veleprodaja', 0, -1) RETURNING Zlg_Id");
    }
    // Works for a plain SELECT and for INSERT ... RETURNING alike, since both hand back the wanted
    // id as a single value.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql) { return id(tPrometRobe(sql)); }
    // The code also serves as the name, so one text identifies the article in either column. Unit
    // 750 is the one whose mark the row test expects to read as "kom".
    int roba(const char* sifra, int grp, int kom = 1) {
        return id(tPrometRobe("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, "
                              "Grp_Id, Jm_Id) VALUES (:k, :p, 1, :s, :n, :g, 750) RETURNING "
                              "Rob_Id"),
                  {{tPrometRobe("k"), kom},
                   {tPrometRobe("p"), por},
                   {tPrometRobe("s"), tPrometRobe(sifra)},
                   {tPrometRobe("n"), tPrometRobe(sifra)},
                   {tPrometRobe("g"), grp}});
    }
    // An incoming invoice of one line; the value stored rounded to the cent.
    void ulazni(int kom, int pl, int pj, QDateTime d, int rob, double kol, double cena,
                double vrednost) {
        // A pj of 0 is stored as NULL, not as 0. The views have to turn it back into 0, which
        // RedoviBezISaPorezom checks.
        const int z = id(tPrometRobe("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Pj_Id_Dobavljaca, "
                                     "Zur_Br_Dok, Zur_Datum) VALUES (:k, :pl, :pj, 'U-1', :d) "
                                     "RETURNING Zur_Id"),
                         {{tPrometRobe("k"), kom},
                          {tPrometRobe("pl"), pl},
                          {tPrometRobe("pj"), pj > 0 ? QVariant(pj) : QVariant()},
                          {tPrometRobe("d"), d}});
        // The caller supplies the rounded value: 3.333 x 99.99 is 333.26667, so fixture() passes
        // 333.27.
        Sql::izvrsi(db(),
                    tPrometRobe("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Kolicina, "
                                "Sur_Neto_Cen, Sur_Vrednost) VALUES (:z, :r, :p, :k, :c, :v)"),
                    {{tPrometRobe("z"), z},
                     {tPrometRobe("r"), rob},
                     {tPrometRobe("p"), por},
                     {tPrometRobe("k"), kol},
                     {tPrometRobe("c"), cena},
                     {tPrometRobe("v"), vrednost}});
    }
    // Exactly one of pl and fl is positive in the fixture's calls, and the other is stored as
    // NULL. The price is before discount and without tax, rabat is a percentage, and porez is the
    // tax amount of the whole line.
    void izlazni(int pl, int fl, int pj, QDateTime d, int rob, double kol, double cena,
                 double rabat, double porez) {
        const int z =
            id(tPrometRobe("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id, Pj_Id_Kupca, Zir_Br_Dok, "
                           "Zir_Datum) VALUES (1, :pl, :fl, :pj, 'I-1', :d) RETURNING Zir_Id"),
               {{tPrometRobe("pl"), pl > 0 ? QVariant(pl) : QVariant()},
                {tPrometRobe("fl"), fl > 0 ? QVariant(fl) : QVariant()},
                {tPrometRobe("pj"), pj > 0 ? QVariant(pj) : QVariant()},
                {tPrometRobe("d"), d}});
        // Sir_Vrednost is written as 0, so the expected value has to come from the other columns:
        // 1.5 x 120.00 less 10 percent is 162.00, and the tax of 32.40 brings it to 194.40.
        Sql::izvrsi(db(),
                    tPrometRobe("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Kolicina, "
                                "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost) VALUES (:z, :r, "
                                ":p, :k, :c, :rb, :pz, 0)"),
                    {{tPrometRobe("z"), z},
                     {tPrometRobe("r"), rob},
                     {tPrometRobe("p"), por},
                     {tPrometRobe("k"), kol},
                     {tPrometRobe("c"), cena},
                     {tPrometRobe("rb"), rabat},
                     {tPrometRobe("pz"), porez}});
    }
    // Unlike the other sales helper, vrednost here already includes tax: 12.00 at 20 percent is
    // 10.00 without it. An fl of 0 leaves the receipt without a buyer.
    void maloprodajni(int fl, QDateTime d, int rob, double kol, double vrednost, double porez) {
        const int z =
            id(tPrometRobe("INSERT INTO Zim_Rac (Kom_Id, Fl_Id, Zim_Br_Dok, Zim_Datum) "
                           "VALUES (1, :fl, 'M-1', :d) RETURNING Zim_Id"),
               {{tPrometRobe("fl"), fl > 0 ? QVariant(fl) : QVariant()}, {tPrometRobe("d"), d}});
        Sql::izvrsi(db(),
                    tPrometRobe("INSERT INTO Sim_Rac (Zim_Id, Rob_Id, Por_Id, Sim_Kolicina, "
                                "Sim_Vrednost, Sim_Porez) VALUES (:z, :r, :p, :k, :v, :pz)"),
                    {{tPrometRobe("z"), z},
                     {tPrometRobe("r"), rob},
                     {tPrometRobe("p"), por},
                     {tPrometRobe("k"), kol},
                     {tPrometRobe("v"), vrednost},
                     {tPrometRobe("pz"), porez}});
    }
    // A return of one line: to the supplier (Zu_Pov) or from the customer (Zi_Pov).
    void povrat(bool dobavljacu, int pl, int fl, QDateTime d, int rob, double kol, double cena) {
        // Table and column names cannot be bound as values, so they are put into the text. For a
        // supplier return the header goes to Zu_Pov with Zup_ columns and the line to Su_Pov with
        // Sup_ columns; the customer side uses Zi_Pov, Zip_, Si_Pov and Sip_.
        const QString z = dobavljacu ? tPrometRobe("Zu_Pov") : tPrometRobe("Zi_Pov");
        const QString p = dobavljacu ? tPrometRobe("Zup") : tPrometRobe("Zip");
        const QString st = dobavljacu ? tPrometRobe("Su_Pov") : tPrometRobe("Si_Pov");
        const QString sp = dobavljacu ? tPrometRobe("Sup") : tPrometRobe("Sip");
        const int zid = id(tPrometRobe("INSERT INTO %1 (Kom_Id, Zlg_Id, Pl_Id, Fl_Id, %2_Br_Dok, "
                                       "%2_Datum) VALUES (1, :l, :pl, :fl, 'P-1', :d) RETURNING "
                                       "%2_Id")
                               .arg(z, p),
                           {{tPrometRobe("l"), lager},
                            {tPrometRobe("pl"), pl > 0 ? QVariant(pl) : QVariant()},
                            {tPrometRobe("fl"), fl > 0 ? QVariant(fl) : QVariant()},
                            {tPrometRobe("d"), d}});
        // The quantity is stored positive and the views are expected to negate it. No rate, tax or
        // value is written either, so 0.333 x 99.99 has to come out as -33.30, and as -39.96 with
        // tax.
        Sql::izvrsi(db(),
                    tPrometRobe("INSERT INTO %1 (%2_Id, Rob_Id, %3_Kolicina, %3_Cena) VALUES "
                                "(:z, :r, :k, :c)")
                        .arg(st, p, sp),
                    {{tPrometRobe("z"), zid},
                     {tPrometRobe("r"), rob},
                     {tPrometRobe("k"), kol},
                     {tPrometRobe("c"), cena}});
    }
    // The counted documents have different dates and are added in date order, so ORDER BY Datum
    // gives one fixed sequence that the expected tables follow. Changing an amount or a date here
    // means recalculating the rows, the sums and the list cases below.
    void fixture() {
        ulazni(1, a, pj1, danPrometa(1, 15), r1, 3.333, 99.99, 333.27);
        izlazni(0, f, 0, danPrometa(1, 20), r2, 2, 50.25, 0, 20.10);
        // Sim_Porez as the program stores it, the rate times the value: the tax the value
        // holds (2.00) comes from the rate.
        maloprodajni(f, danPrometa(1, 25), r3, 1, 12.00, 2.40);
        maloprodajni(0, danPrometa(1, 26), r3, 5, 60.00, 10.00);  // no buyer: not counted
        izlazni(a, 0, pj2, danPrometa(2, 3), r1, 1.5, 120.00, 10, 32.40);
        ulazni(1, a, 0, danPrometa(2, 10), r3, 2, 10.50, 21.00);
        povrat(true, a, 0, danPrometa(2, 12), r1, 0.333, 99.99);
        povrat(false, 0, f, danPrometa(2, 25), r2, 0.4, 50.25);
        // Shares the partner, the code R1, the group and the period with the first firm's rows, so
        // only the Kom_Id condition keeps its 9.99 out of the results.
        ulazni(2, a, 0, danPrometa(2, 11), roba("R1", g1, 2), 9, 1.11, 9.99);  // another firm
    }
    // Filled by SetUp for each test. The document helpers read 0 in a partner, person or unit
    // argument as "none", so a real id must be positive.
    int por = 0, a = 0, pj1 = 0, pj2 = 0, f = 0, g1 = 0, g2 = 0, r1 = 0, r2 = 0, r3 = 0, lager = 0;
};

// One expected row. The id fields hold small codes, because the real ids are known only once SetUp
// has run. A return keeps its side and its positive price, while its quantity and value are
// negative.
struct Red {
    const char* dok;
    int pl, fl, pj, rob, grp;
    double ulaz, izlaz, cena, vrUlaza, vrIzlaza;
};

TEST_F(PrometRobeDb, RedoviBezISaPorezom) {
    fixture();
    // Ids stand for the fixture's: 1 = a / pj1 / r1 / g1, 2 = pj2 / r2 / g2, 3 = r3, -1 = f.
    const std::vector<Red> bez = {
        {"UR", 1, 0, 1, 1, 1, 3.333, 0, 99.99, 333.27, 0},
        {"IR", 0, -1, 0, 2, 1, 0, 2, 50.25, 0, 100.50},
        {"MPR", 0, -1, 0, 3, 2, 0, 1, 10.00, 0, 10.00},
        {"IR", 1, 0, 2, 1, 1, 0, 1.5, 108.00, 0, 162.00},
        {"UR", 1, 0, 0, 3, 2, 2, 0, 10.50, 21.00, 0},
        {"ULPOV", 1, 0, 0, 1, 1, -0.333, 0, 99.99, -33.30, 0},
        {"IPOV", 0, -1, 0, 2, 1, 0, -0.4, 50.25, 0, -20.10},
    };
    // The price with tax follows from the rounded values, not from the rate: 99.99 x 399.92 /
    // 333.27 is about 119.9868, whereas 99.99 x 1.2 would be 119.988. The tolerance of 1e-6 is
    // tight enough to tell them apart.
    const std::vector<Red> sa = {
        {"UR", 1, 0, 1, 1, 1, 3.333, 0, 99.99 * 399.92 / 333.27, 399.92, 0},
        {"IR", 0, -1, 0, 2, 1, 0, 2, 60.30, 0, 120.60},
        {"MPR", 0, -1, 0, 3, 2, 0, 1, 12.00, 0, 12.00},
        {"IR", 1, 0, 2, 1, 1, 0, 1.5, 129.60, 0, 194.40},
        {"UR", 1, 0, 0, 3, 2, 2, 0, 12.60, 25.20, 0},
        {"ULPOV", 1, 0, 0, 1, 1, -0.333, 0, 99.99 * 39.96 / 33.30, -39.96, 0},
        {"IPOV", 0, -1, 0, 2, 1, 0, -0.4, 60.30, 0, -24.12},
    };
    // Turns a code from the expected table into the id of this run; a code other than 1, 2 or 3
    // gives 0, meaning no such id.
    const auto prevedi = [&](int kod, int prvi, int drugi, int treci) {
        return kod == 1 ? prvi : kod == 2 ? drugi : kod == 3 ? treci : 0;
    };
    // Both views go through the same checks, so they must agree on everything but price and value.
    for (const auto& [pogled, ocekivano] :
         {std::pair{"Q_Nabavka_Bez_PDV", bez}, std::pair{"Q_Nabavka_Sa_PDV", sa}}) {
        SCOPED_TRACE(pogled);
        RecordSet rs =
            Sql::upit(db(), tPrometRobe("SELECT * FROM %1 WHERE Kom_Id = 1 ORDER BY Datum")
                                .arg(tPrometRobe(pogled)));
        // Stops here on a wrong count, before the loop could step past the last row. The receipt
        // without a buyer would show up as an eighth row.
        ASSERT_EQ(rs.RecordCount(), int(ocekivano.size()));
        rs.MoveFirst();
        for (const Red& o : ocekivano) {
            SCOPED_TRACE(o.dok);
            EXPECT_EQ(rs.value(tPrometRobe("Dok")).toString(), tPrometRobe(o.dok));
            EXPECT_EQ(rs.value(tPrometRobe("Pl_Id")).toInt(), o.pl == 1 ? a : 0);
            EXPECT_EQ(rs.value(tPrometRobe("Fl_Id")).toInt(), o.fl == -1 ? f : 0);
            EXPECT_EQ(rs.value(tPrometRobe("Pj_Id")).toInt(), prevedi(o.pj, pj1, pj2, 0));
            EXPECT_EQ(rs.value(tPrometRobe("Rob_Id")).toInt(), prevedi(o.rob, r1, r2, r3));
            EXPECT_EQ(rs.value(tPrometRobe("Grp_Id")).toInt(), prevedi(o.grp, g1, g2, 0));
            // Needed besides the comparisons above, because toInt() turns NULL into 0 as well and
            // would let a NULL id pass as "none".
            for (const char* k : {"Pl_Id", "Fl_Id", "Pj_Id"})
                EXPECT_FALSE(rs.value(tPrometRobe(k)).isNull()) << k;
            EXPECT_EQ(rs.value(tPrometRobe("Jm_Oznaka")).toString(), tPrometRobe("kom"));
            EXPECT_NEAR(rs.value(tPrometRobe("Ulaz")).toDouble(), o.ulaz, 1e-9);
            EXPECT_NEAR(rs.value(tPrometRobe("Izlaz")).toDouble(), o.izlaz, 1e-9);
            // The price may be a quotient and gets a wider tolerance than the values, which are
            // whole cents.
            EXPECT_NEAR(rs.value(tPrometRobe("Cena")).toDouble(), o.cena, 1e-6);
            EXPECT_NEAR(rs.value(tPrometRobe("Vrednost_Ulaza")).toDouble(), o.vrUlaza, 1e-9);
            EXPECT_NEAR(rs.value(tPrometRobe("Vrednost_Izlaza")).toDouble(), o.vrIzlaza, 1e-9);
            EXPECT_FALSE(rs.value(tPrometRobe("Dokument")).toString().isEmpty());
            rs.MoveNext();
        }
    }
}

// The overview joins the partners, articles and units and names their columns unqualified: the
// views must hold none of those names, and the sums of a partner subtract its returns.
TEST_F(PrometRobeDb, ZbiroviPartneraUzImena) {
    fixture();
    struct Zbir {
        const char* pogled;
        const char* naziv;
        double ulaz, izlaz;
    };
    // Sums of the fixture's lines. Alfa's purchases are 333.27 + 21.00 - 33.30 = 320.97 without
    // tax and 399.92 + 25.20 - 39.96 = 385.16 with it; Peric's are 100.50 + 10.00 - 20.10 = 90.40
    // and 120.60 + 12.00 - 24.12 = 108.48.
    const Zbir zbirovi[] = {
        {"Q_Nabavka_Bez_PDV", "Alfa", 320.97, 162.00},
        {"Q_Nabavka_Bez_PDV", "Peric Pera", 0, 90.40},
        {"Q_Nabavka_Sa_PDV", "Alfa", 385.16, 194.40},
        {"Q_Nabavka_Sa_PDV", "Peric Pera", 0, 108.48},
    };
    for (const Zbir& z : zbirovi) {
        SCOPED_TRACE(std::string(z.pogled) + " " + z.naziv);
        // Q_PLFL is joined on both ids, so each must be 0 rather than NULL where it does not
        // apply: NULL equals nothing in SQL and the row would drop out of the sum. The units need
        // a LEFT JOIN, as some documents have none.
        RecordSet rs = Sql::upit(
            db(),
            tPrometRobe("SELECT Naziv, MIN(Rob_Sifra) AS Sifra, MAX(Rob_Naziv) AS Ime, "
                        "MAX(Pj_Naziv) AS Jedinica, SUM(Vrednost_Ulaza) AS Ulaz, "
                        "SUM(Vrednost_Izlaza) AS Izlaz FROM %1 INNER JOIN Q_PLFL ON Q_PLFL.Pl_Id "
                        "= %1.Pl_Id AND Q_PLFL.Fl_Id = %1.Fl_Id INNER JOIN Roba ON Roba.Rob_Id = "
                        "%1.Rob_Id LEFT JOIN Poslovne_Jedinice ON Poslovne_Jedinice.Pj_Id = "
                        "%1.Pj_Id WHERE %1.Kom_Id = :k AND Datum >= :od AND Datum <= :do AND "
                        "Naziv = :n GROUP BY Naziv")
                .arg(tPrometRobe(z.pogled)),
            {{tPrometRobe("k"), 1},
             {tPrometRobe("od"), danPrometa(1, 1)},
             {tPrometRobe("do"), danPrometa(2, 28)},
             {tPrometRobe("n"), tPrometRobe(z.naziv)}});
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        EXPECT_NEAR(rs.value(tPrometRobe("Ulaz")).toDouble(), z.ulaz, 1e-9);
        EXPECT_NEAR(rs.value(tPrometRobe("Izlaz")).toDouble(), z.izlaz, 1e-9);
    }
    // Every legal and natural person once, the id that does not apply 0.
    EXPECT_EQ(Sql::skalar(db(), tPrometRobe("SELECT COUNT(*) FROM Q_PLFL WHERE Pl_Id IS NULL OR "
                                            "Fl_Id IS NULL OR (Pl_Id = 0) = (Fl_Id = 0)"))
                  .toInt(),
              0);
    // A legal person must carry 0 as its natural-person id. NULL would also read as 0 here; the
    // count above is what catches it.
    EXPECT_EQ(
        Sql::skalar(db(), tPrometRobe("SELECT Fl_Id FROM Q_PLFL WHERE Naziv = 'Alfa'")).toInt(), 0);
}

// The rows a statement gives, one text a row: names as they are, numbers with three decimals.
QStringList redovi(const QSqlDatabase& db, const UpitiNabavke::Upit& u, const QStringList& kolone) {
    RecordSet rs = Sql::upit(db, u.sql, u.vezivanja);
    QStringList r;
    // An empty result skips the loop and returns an empty list, which is what the cases without
    // rows expect.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    while (!rs.Eof()) {
        QStringList d;
        for (const QString& k : kolone) {
            const QVariant x = rs.value(k);
            d << (k == tPrometRobe("Naziv") || k.startsWith(tPrometRobe("Rob_")) ||
                          k == tPrometRobe("Dok")
                      ? x.toString()
                      : QString::number(x.toDouble(), 'f', 3));
        }
        r << d.join(QLatin1Char('|'));
        rs.MoveNext();
    }
    return r;
}

// The three lists in every case: who leads, the filters, the current rows of the list before.
TEST_F(PrometRobeDb, IzjaveListi) {
    fixture();
    using UpitiNabavke::Filteri;
    using UpitiNabavke::Partner;
    using UpitiNabavke::Upit;
    // The order of names in these lists is the order of the fields in the expected texts, so
    // "Alfa|320.970|162.000" reads name, incoming, outgoing.
    const QStringList par{tPrometRobe("Naziv"), tPrometRobe("Ulaz"), tPrometRobe("Izlaz")};
    const QStringList par4 =
        par + QStringList{tPrometRobe("Vrednost_Ulaza"), tPrometRobe("Vrednost_Izlaza")};
    const QStringList rob{tPrometRobe("Rob_Sifra"), tPrometRobe("Ulaz"), tPrometRobe("Izlaz"),
                          tPrometRobe("Vrednost_Ulaza"), tPrometRobe("Vrednost_Izlaza")};
    const QStringList kar{tPrometRobe("Dok"), tPrometRobe("Ulaz"), tPrometRobe("Izlaz"),
                          tPrometRobe("Vrednost_Ulaza"), tPrometRobe("Vrednost_Izlaza")};
    const Filteri osnovni{.komId = 1, .od = QDate(2026, 1, 1), .do_ = QDate(2026, 2, 28)};
    // Each variant is a copy of osnovni with one thing changed, so a differing result can be put
    // down to that one filter. The local f hides the fixture's person id of the same name.
    auto sa = [&](std::function<void(Filteri&)> izmena) {
        Filteri f = osnovni;
        izmena(f);
        return f;
    };
    const Filteri saPorezom = sa([](Filteri& x) { x.saPorezom = true; });
    const Filteri alfa = sa([&](Filteri& x) { x.plId = a; });
    // Drops the January documents and leaves returns larger than the trade: Alfa's incoming is
    // 21.00 - 33.30 = -12.30 and Peric's outgoing is -20.10. Such partners must still be listed.
    const Filteri februar = sa([](Filteri& x) { x.od = QDate(2026, 2, 1); });
    const Filteri druga = sa([&](Filteri& x) { x.grpId = g2; });
    const Filteri samoIR = sa([](Filteri& x) { x.dok = tPrometRobe("IR"); });
    const Filteri prazan = sa([](Filteri& x) {
        x.od = QDate(2025, 1, 1);
        x.do_ = QDate(2025, 12, 31);
    });
    // The fields are legal person, natural person and unit. With no partner in the filters, pa
    // covers all of Alfa's units: its card for R1 shows rows of pj1, of pj2 and of no unit.
    const Partner pa{a, 0, 0}, pSever{a, 0, pj1}, pJug{a, 0, pj2}, pf{0, f, 0};
    struct Slucaj {
        const char* ime;
        Upit upit;
        QStringList kolone;
        QStringList ocekivano;
    };
    auto l = [](std::initializer_list<const char*> r) {
        QStringList x;
        for (const char* s : r) x << tPrometRobe(s);
        return x;
    };
    // With false, partneri() follows the filters alone; with true it lists who traded the given
    // article, and no article gives no rows. For roba(), false needs a partner and true does not,
    // while kartica() needs both. A partner in the filters splits partneri() by unit: 333.27 for
    // Sever, 162.00 for Jug and -12.30 without a unit. For R1 the return is netted: 3.333 - 0.333
    // = 3.000 and 333.27 - 33.30 = 299.97.
    const Slucaj slucajevi[] = {
        {"partneri", UpitiNabavke::partneri(osnovni, false, {}), par,
         l({"Alfa|320.970|162.000", "Peric Pera|0.000|90.400"})},
        {"partneri sa porezom", UpitiNabavke::partneri(saPorezom, false, {}), par,
         l({"Alfa|385.160|194.400", "Peric Pera|0.000|108.480"})},
        {"jedinice partnera", UpitiNabavke::partneri(alfa, false, {}), par,
         l({"Alfa|-12.300|0.000", "Alfa Jug|0.000|162.000", "Alfa Sever|333.270|0.000"})},
        {"februar", UpitiNabavke::partneri(februar, false, {}), par,
         l({"Alfa|-12.300|162.000", "Peric Pera|0.000|-20.100"})},
        {"grupa", UpitiNabavke::partneri(druga, false, {}), par,
         l({"Alfa|21.000|0.000", "Peric Pera|0.000|10.000"})},
        {"dokument", UpitiNabavke::partneri(samoIR, false, {}), par,
         l({"Alfa|0.000|162.000", "Peric Pera|0.000|100.500"})},
        {"prazan period", UpitiNabavke::partneri(prazan, false, {}), par, {}},
        {"ko je trgovao artiklom", UpitiNabavke::partneri(osnovni, true, r1), par4,
         l({"Alfa|3.000|1.500|299.970|162.000"})},
        {"jedinice za artikal", UpitiNabavke::partneri(alfa, true, r1), par4,
         l({"Alfa|-0.333|0.000|-33.300|0.000", "Alfa Jug|0.000|1.500|0.000|162.000",
            "Alfa Sever|3.333|0.000|333.270|0.000"})},
        {"kupac artikla", UpitiNabavke::partneri(osnovni, true, r2), par4,
         l({"Peric Pera|0.000|1.600|0.000|80.400"})},
        {"bez robe", UpitiNabavke::partneri(osnovni, true, std::nullopt), par4, {}},
        {"roba partnera", UpitiNabavke::roba(osnovni, false, pa), rob,
         l({"R1|3.000|1.500|299.970|162.000", "R3|2.000|0.000|21.000|0.000"})},
        {"roba jedinice", UpitiNabavke::roba(alfa, false, pSever), rob,
         l({"R1|3.333|0.000|333.270|0.000"})},
        {"roba fizickog lica", UpitiNabavke::roba(osnovni, false, pf), rob,
         l({"R2|0.000|1.600|0.000|80.400", "R3|0.000|1.000|0.000|10.000"})},
        {"bez partnera", UpitiNabavke::roba(osnovni, false, std::nullopt), rob, {}},
        {"sva roba", UpitiNabavke::roba(osnovni, true, std::nullopt), rob,
         l({"R1|3.000|1.500|299.970|162.000", "R2|0.000|1.600|0.000|80.400",
            "R3|2.000|1.000|21.000|10.000"})},
        {"roba izabranog partnera", UpitiNabavke::roba(alfa, true, std::nullopt), rob,
         l({"R1|3.000|1.500|299.970|162.000", "R3|2.000|0.000|21.000|0.000"})},
        {"kartica", UpitiNabavke::kartica(osnovni, pa, r1), kar,
         l({"UR|3.333|0.000|333.270|0.000", "IR|0.000|1.500|0.000|162.000",
            "ULPOV|-0.333|0.000|-33.300|0.000"})},
        {"kartica sa porezom", UpitiNabavke::kartica(saPorezom, pa, r1), kar,
         l({"UR|3.333|0.000|399.920|0.000", "IR|0.000|1.500|0.000|194.400",
            "ULPOV|-0.333|0.000|-39.960|0.000"})},
        {"kartica jedinice", UpitiNabavke::kartica(alfa, pJug, r1), kar,
         l({"IR|0.000|1.500|0.000|162.000"})},
        {"kartica bez robe", UpitiNabavke::kartica(osnovni, pa, std::nullopt), kar, {}},
        {"kartica bez partnera", UpitiNabavke::kartica(osnovni, std::nullopt, r1), kar, {}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        // Whole lists are compared, so the order of the rows is checked as well: partners by name,
        // articles by code, card rows by date.
        EXPECT_EQ(redovi(db(), s.upit, s.kolone), s.ocekivano);
    }
}

// Typed values never reach the SQL text.
TEST(UpitiNabavke, VrednostiSuVezane) {
    using namespace UpitiNabavke;
    // The values are distinctive enough not to occur in the statements by chance, and the quote in
    // X'Y would break a literal if it were pasted into the text.
    const Filteri f{.komId = 7,
                    .od = QDate(2026, 1, 1),
                    .do_ = QDate(2026, 2, 28),
                    .plId = 12345,
                    .grpId = 678,
                    .dok = tPrometRobe("X'Y")};
    // Covers both modes of partneri() and roba() as well as kartica(), because each may put its
    // conditions together differently. The text 2026 stands for both dates.
    for (const Upit& u :
         {partneri(f, false, {}), partneri(f, true, 4321), roba(f, false, Partner{12345, 0, 999}),
          roba(f, true, {}), kartica(f, Partner{12345, 0, 999}, 4321)}) {
        for (const char* s : {"12345", "678", "X'Y", "4321", "999", "2026"})
            EXPECT_FALSE(u.sql.contains(tPrometRobe(s))) << s << " " << u.sql.toStdString();
    }
}

}  // namespace
