// The accounting depreciation: the straight-line line of an asset case by case, the run of a
// calculation (ordinals, kind 1, chaining), whole or nothing for the run and the posting, and
// the register: the refused add, the header dialog's checks and month, the tax option, the
// views and the three prints.
#include "assets/obracun/F_ZOOS_Det.h"
#include "assets/obracun/F_ZOOS_Lista.h"
#include "assets/obracun/clsSOOS_BUS.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/clsOS_BUS.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/Registar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <optional>

using namespace zorel;

namespace {

// Shorthand for string literals in this test; it accepts nothing but a literal, and it is
// undefined again at the end of the namespace.
#define S QStringLiteral

QDate danZ(int g, int m, int d) { return QDate(g, m, d); }
// Dates are bound as the start of their day, so a stored value compares by day once linije() has
// cut the time off again.
QDateTime dtZ(const QDate& d) { return d.startOfDay(); }

// The fixture behind the tests below. SetUp inserts the lookup rows an asset refers to and keeps
// their ids in the fields; sredstvo(), aktivnost() and ranijaStavka() then build one asset's
// history with plain SQL, past the business classes, and linije() reads back what a calculation
// wrote.
class ObracunOSDb : public test::BazaTest {
  public:
    void SetUp() override {
        BazaTest::SetUp();
        // Today is fixed at 30 December 2026. The register's expected period, 1 January 2016 to 31
        // December 2026, and the year 2026 that the add test leaves to the dialog go with this
        // date; moving it means changing those expectations too.
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(10, 0)); });
        sesija().strVrstaDelatnosti.clear();
        oj =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '01', 'Uprava') RETURNING Oj_Id"));
        // The group's rate of 20 differs from the 12.5 an asset gets by default, so a result tells
        // which of the two rates was used.
        grupa =
            id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                 "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Racunari', 20) "
                 "RETURNING Amgr_Id"));
        konto =
            id(S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) "
                 "VALUES (1, '0230', 'Oprema') RETURNING Kon_Id"));
        porGrupa =
            id(S("INSERT INTO Amortizacione_Poreske_Grupe (Ampgr_Naziv, Ampgr_Stopa) "
                 "VALUES ('I', 10) RETURNING Ampgr_Id"));
        // The out-of-service status neither depreciates nor counts as active. Its id comes from
        // the insert, so tests reach it through this field; the in-service status is id 1, which
        // is not inserted here.
        van =
            id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv, Stos_Amortizacija, "
                 "Stos_Aktivno) VALUES ('2', 'Van funkcije', 0, 0) RETURNING Stos_Id"));
        // Neither of the first two types lowers the quantity; they matter for the change of status
        // that goes with them. The third takes pieces away.
        aktiviranje = tip(S("Aktiviranje"), 0, -1);
        gasenje = tip(S("Stavljanje van funkcije"), 0, -1);
        rashodDela = tip(S("Rashod dela"), -1, -1);
        // Activation leads from out of service to status 1 and the shutdown leads back. The cases
        // that start or stop depreciation in mid-year use these two pairs.
        promena(aktiviranje, van, 1);
        promena(gasenje, 1, van);
    }
    void TearDown() override {
        // An empty function replaces the fixed clock, so the date set in SetUp does not stay in
        // force for tests that run later in the same process.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Runs a statement and returns its first value as a number. The inserts passed here end in
    // RETURNING, which makes that value the new row's id; a result that does not convert gives 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // Flags are stored as -1 for true and 0 for false. The quantity decrease and the depreciation
    // flag vary; the remaining flags stay 0.
    int tip(const QString& naziv, int smanjuje, int amortizacija) {
        return id(S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                    "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
                    "Taos_Trenutna_Vrednost, Taos_Amortizacija, Taos_Poreski) "
                    "VALUES (:n, :s, 0, 0, 0, 0, :a, 0) RETURNING Taos_Id"),
                  {{S("n"), naziv}, {S("s"), smanjuje}, {S("a"), amortizacija}});
    }
    void promena(int taos, int izvor, int ponor) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Moguce_Promene_Statusa (Taos_Id, Stos_Id_Izvor, Stos_Id_Ponor) "
                      "VALUES (:t, :i, :p)"),
                    {{S("t"), taos}, {S("i"), izvor}, {S("p"), ponor}});
    }
    // An asset's properties with defaults that make the sums easy: 1000 at 12.5 % is 125 a year or
    // 62.5 for six months, and a purchase in 2024 puts the start of a 2026 calculation at the end
    // of 2025. Designated initializers must follow the order of these fields.
    struct NovoOS {
        int kolicina = 1;
        double nabavna = 1000, otpisana = 0, stopa = 12.5;
        QDate nabavka = QDate(2024, 1, 15);
        int stos = 1;
        bool poreska = false;
    };
    int sredstvo(const NovoOS& n) {
        // The counter is static, so it runs on across tests in one process. Inventory numbers and
        // names never repeat there, but a test cannot know which number its asset gets and has to
        // match names by pattern.
        static int broj = 0;
        ++broj;
        // The current value is derived here as purchase minus written-off value, which keeps the
        // three amounts consistent. Without the tax flag the tax group is bound as null, and the
        // asset then falls outside the register's tax views.
        return id(
            S("INSERT INTO Osnovna_Sredstva (Kom_Id, Amgr_Id, Ampgr_Id, Stos_Id, Oj_Id, Kon_Id, "
              "Os_Red_Br, Os_Inventarni_Broj, Os_Naziv, Os_Stopa_Amortizacije, Os_Kolicina, "
              "Os_Datum_Nabavke, Os_Nabavna_Vrednost, Os_Otpisana_Vrednost, "
              "Os_Trenutna_Vrednost) VALUES (1, :g, :pg, :st, :oj, :k, :rb, :inv, :naziv, :s, "
              ":kol, :d, :n, :o, :t) RETURNING Os_Id"),
            {{S("g"), grupa},
             {S("pg"), n.poreska ? QVariant(porGrupa) : QVariant()},
             {S("st"), n.stos},
             {S("oj"), oj},
             {S("k"), konto},
             {S("rb"), broj},
             {S("inv"), QString::number(1000 + broj)},
             {S("naziv"), S("Sredstvo %1").arg(broj)},
             {S("s"), n.stopa},
             {S("kol"), n.kolicina},
             {S("d"), dtZ(n.nabavka)},
             {S("n"), n.nabavna},
             {S("o"), n.otpisana},
             {S("t"), n.nabavna - n.otpisana}});
    }
    // Inserts the activity as it stands: the asset's own row is not touched, and the quantity may
    // carry either sign. By default the activity is posted; the write-offs being calculated are
    // passed as unposted.
    int aktivnost(int os, int taos, const QDate& d, int kolicina, bool proknjizeno = true) {
        return id(S("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Oj_Id, Aos_Datum, Aos_Kolicina, "
                    "Aos_Proknjizeno) VALUES (:t, :o, :oj, :d, :k, :p) RETURNING Aos_Id"),
                  {{S("t"), taos},
                   {S("o"), os},
                   {S("oj"), oj},
                   {S("d"), dtZ(d)},
                   {S("k"), kolicina},
                   {S("p"), proknjizeno ? -1 : 0}});
    }
    // A posted earlier line of the asset up to `doD`.
    void ranijaStavka(int os, const QDate& doD, double amortizacija) {
        // The header is posted, of kind 2 and for the accounting book, with its month and its date
        // both on the given day.
        const int z = id(S("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Vro_Id, Zoos_Rbr, "
                           "Zoos_Mesec, Zoos_Datum, Zoos_Knjigovodstveni, Zoos_Poreski, "
                           "Zoos_Proknjizeno) VALUES (1, 2, 90, :d, :d, -1, 0, -1) "
                           "RETURNING Zoos_Id"),
                         {{S("d"), dtZ(doD)}});
        // Start and end of the line are the same day, since what later calculations show of it is
        // its end date and its amount: with 62.5 up to 30 June 2026, the next line starts on 30
        // June and has 62.5 as written off.
        Sql::izvrsi(
            db(),
            S("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Oj_Id, Soos_Od, Soos_Do, "
              "Soos_Amortizacija) VALUES (:z, :o, :oj, :d, :d, :a)"),
            {{S("z"), z}, {S("o"), os}, {S("oj"), oj}, {S("d"), dtZ(doD)}, {S("a"), amortizacija}});
    }
    // Builds a header without touching the database; ordinal 7 gives the document number 7/26. The
    // 26 is fixed text, whatever year the month has. Being static, it can be called from lambdas
    // that do not capture the fixture.
    static ZaglavljeObracunaOS zaglavlje(int vro, const QDate& mesec, int rbr = 1) {
        return {.lngVroId = vro,
                .lngRbr = rbr,
                .strBrDok = S("%1/26").arg(rbr),
                .dtMesec = dtZ(mesec),
                .dtDatum = dtZ(mesec)};
    }
    // One stored calculation line: p is the purchase value, w what was written off before the
    // line, a the line's depreciation, and sadasnja what remains, p - w - a. Lines are built by
    // position, so the order of these fields must match linije() and the ln helper.
    struct Linija {
        int os = 0, rbr = 0, meseci = 0, kolicina = 0;
        QDate od, doD;
        double p = 0, w = 0, a = 0, stopa = 0, sadasnja = 0;
    };
    // Reads the lines of one calculation ordered by ordinal, so that tests can address them by
    // index. A header without lines gives an empty vector.
    std::vector<Linija> linije(int zoos) {
        std::vector<Linija> v;
        RecordSet r = Sql::upit(
            db(),
            S("SELECT Os_Id, Soos_Rbr, Soos_Broj_Meseci, Soos_Kolicina, Soos_Od, Soos_Do, "
              "Soos_Nabavna_Vrednost, Soos_Otpisana_Vrednost, Soos_Amortizacija, Soos_Stopa, "
              "Soos_Sadasnja_Vrednost, Oj_Id FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z "
              "ORDER BY Soos_Rbr"),
            {{S("z"), zoos}});
        // Values are taken by their position in the SELECT, which follows the field order of
        // Linija; a column added in the middle shifts all those after it.
        for (; !r.Eof(); r.MoveNext())
            v.push_back({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(),
                         r.value(3).toInt(), r.value(4).toDateTime().date(),
                         r.value(5).toDateTime().date(), r.value(6).toDouble(),
                         r.value(7).toDouble(), r.value(8).toDouble(), r.value(9).toDouble(),
                         r.value(10).toDouble()});
        return v;
    }
    // A fingerprint of the header and line tables, compared before and after a failed attempt.
    // Changes in other tables do not show in it.
    QString otisak() {
        return test::otisakTabela(db(), {S("Zaglavlja_Obracuna_OS"), S("Stavke_Obracuna_OS")});
    }
    // Ids of the rows inserted by SetUp.
    int oj = 0, grupa = 0, konto = 0, porGrupa = 0, van = 0;
    int aktiviranje = 0, gasenje = 0, rashodDela = 0;
};

// One asset's line, case by case: each asset calculated alone (kind 1) up to its date, the
// depreciation stored to the cent (1234.56 x 14.3 % x 9/12 = 132.40656 is 132.41).
TEST_F(ObracunOSDb, StavkaSredstvaPoSlucajevima) {
    // A case names the asset, the calculation date and the expected line. The preparation gets the
    // fixture and the asset's id as arguments, because it runs once the asset exists and before
    // the calculation.
    struct Slucaj {
        const char* opis;
        NovoOS os;
        QDate d;
        std::function<void(ObracunOSDb&, int)> pripremi;
        std::optional<Linija> ocekivano;  // none: no line
    };
    // Builds an expected line. The asset id stays 0, because the loop compares the stored id with
    // the real one; the ordinal is 1 as each asset is calculated alone, and the remaining value
    // follows from the other three amounts.
    const auto ln = [](QDate od, QDate doD, int m, double p, double w, double a, int q,
                       double stopa) {
        return Linija{0, 1, m, q, od, doD, p, w, a, stopa, p - w - a};
    };
    // The start is the purchase or activation date within the year, the end of a last line from
    // the same year, or else 31 December of the year before. Months are the difference of calendar
    // months: 15 March to 31 December is 12 - 3 = 9, so 1000 x 12.5 % x 9/12 = 93.75. Depreciation
    // stops at the remainder: 1000 - 950 leaves 50 instead of 125. Taking 4 of 10 pieces on 30
    // June gives 600 x 12.5 % = 75 for the six kept plus 400 x 12.5 % x 6/12 = 25 for the four,
    // together 100.
    const Slucaj slucajevi[] = {
        {"nabavljeno 15. marta, bez obracuna",
         {.nabavka = danZ(2026, 3, 15)},
         danZ(2026, 12, 31),
         {},
         ln(danZ(2026, 3, 15), danZ(2026, 12, 31), 9, 1000, 0, 93.75, 1, 12.5)},
        {"ranija godina, do 30. juna",
         {},
         danZ(2026, 6, 30),
         {},
         ln(danZ(2025, 12, 31), danZ(2026, 6, 30), 6, 1000, 0, 62.5, 1, 12.5)},
        {"zadnja stavka do 30. juna",
         {},
         danZ(2026, 12, 31),
         [](ObracunOSDb& t, int os) { t.ranijaStavka(os, danZ(2026, 6, 30), 62.5); },
         ln(danZ(2026, 6, 30), danZ(2026, 12, 31), 6, 1000, 62.5, 62.5, 1, 12.5)},
        {"zadnja stavka ranije godine",
         {},
         danZ(2026, 12, 31),
         [](ObracunOSDb& t, int os) { t.ranijaStavka(os, danZ(2025, 6, 30), 62.5); },
         ln(danZ(2025, 12, 31), danZ(2026, 12, 31), 12, 1000, 62.5, 125, 1, 12.5)},
        {"sopstvena stopa 0: stopa grupe",
         {.stopa = 0},
         danZ(2026, 12, 31),
         {},
         ln(danZ(2025, 12, 31), danZ(2026, 12, 31), 12, 1000, 0, 200, 1, 20)},
        {"ostatak manji od amortizacije",
         {.otpisana = 950},
         danZ(2026, 12, 31),
         {},
         ln(danZ(2025, 12, 31), danZ(2026, 12, 31), 12, 1000, 950, 50, 1, 12.5)},
        {"otpisano, aktivno: A 0",
         {.otpisana = 1000},
         danZ(2026, 12, 31),
         {},
         ln(danZ(2025, 12, 31), danZ(2026, 12, 31), 12, 1000, 1000, 0, 1, 12.5)},
        {"otpisano, van funkcije: bez stavke",
         {.otpisana = 1000, .stos = 0},
         danZ(2026, 12, 31),
         {},
         std::nullopt},
        {"van funkcije bez aktivnosti: bez stavke",
         {.stos = 0},
         danZ(2026, 12, 31),
         {},
         std::nullopt},
        {"aktiviranje u junu",
         {.stos = 0},
         danZ(2026, 12, 31),
         [](ObracunOSDb& t, int os) { t.aktivnost(os, t.aktiviranje, danZ(2026, 6, 15), 0); },
         ln(danZ(2026, 6, 15), danZ(2026, 12, 31), 6, 1000, 0, 62.5, 1, 12.5)},
        {"stavljanje van funkcije u septembru",
         {},
         danZ(2026, 12, 31),
         [](ObracunOSDb& t, int os) { t.aktivnost(os, t.gasenje, danZ(2026, 9, 15), 0); },
         ln(danZ(2025, 12, 31), danZ(2026, 9, 15), 9, 1000, 0, 93.75, 1, 12.5)},
        {"kolicina 10 umanjena za 4",
         {.kolicina = 10, .otpisana = 100},
         danZ(2026, 12, 31),
         [](ObracunOSDb& t, int os) { t.aktivnost(os, t.rashodDela, danZ(2026, 6, 30), 4, false); },
         ln(danZ(2025, 12, 31), danZ(2026, 12, 31), 12, 600, 60, 100, 6, 12.5)},
        {"datum pre nabavke", {.nabavka = danZ(2027, 2, 1)}, danZ(2026, 12, 31), {}, std::nullopt},
        {"datum pre kraja zadnje stavke",
         {},
         danZ(2026, 3, 31),
         [](ObracunOSDb& t, int os) { t.ranijaStavka(os, danZ(2026, 6, 30), 62.5); },
         std::nullopt},
        {"centi i razlomljena stopa",
         {.nabavna = 1234.56, .stopa = 14.3, .nabavka = danZ(2026, 3, 15)},
         danZ(2026, 12, 31),
         {},
         ln(danZ(2026, 3, 15), danZ(2026, 12, 31), 9, 1234.56, 0, 132.41, 1, 14.3)},
        {"3,333 x 99,99 na cent",
         {.nabavna = 333.27, .stopa = 14.3, .nabavka = danZ(2026, 3, 15)},
         danZ(2026, 12, 31),
         {},
         ln(danZ(2026, 3, 15), danZ(2026, 12, 31), 9, 333.27, 0, 35.74, 1, 14.3)},
    };
    // All cases share one database, so each header gets its own ordinal and each case its own
    // asset. The earlier headers stay unposted, which does not stop DodajObracun; the refusal
    // tested further down belongs to the register.
    int rbr = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        NovoOS n = s.os;
        // In the table a status of 0 stands for out of service, whose id comes from the database.
        if (n.stos == 0) n.stos = van;
        const int os = sredstvo(n);
        if (s.pripremi) s.pripremi(*this, os);
        clsZOOS_BUS z;
        const int zoos = z.DodajObracun(zaglavlje(1, s.d, ++rbr), os);
        // The header is expected even where the asset yields no line; the absence of a line is not
        // a failure.
        ASSERT_GT(zoos, 0);
        const std::vector<Linija> l = linije(zoos);
        if (!s.ocekivano) {
            EXPECT_TRUE(l.empty());
            continue;
        }
        ASSERT_EQ(l.size(), 1u);
        const Linija& e = *s.ocekivano;
        EXPECT_EQ(l[0].os, os);
        EXPECT_EQ(l[0].rbr, 1);
        EXPECT_EQ(l[0].od, e.od);
        EXPECT_EQ(l[0].doD, e.doD);
        EXPECT_EQ(l[0].meseci, e.meseci);
        EXPECT_EQ(l[0].kolicina, e.kolicina);
        // Amounts are already rounded to the cent, so the tolerance covers nothing but binary
        // representation; a result off by one cent fails.
        EXPECT_NEAR(l[0].p, e.p, 1e-9);
        EXPECT_NEAR(l[0].w, e.w, 1e-9);
        EXPECT_NEAR(l[0].a, e.a, 1e-9);
        EXPECT_NEAR(l[0].stopa, e.stopa, 1e-9);
        EXPECT_NEAR(l[0].sadasnja, e.sadasnja, 1e-9);
    }
}

// The share of one activity: |Aos_Kolicina| of the asset's quantity.
TEST_F(ObracunOSDb, UdeoJedneAktivnosti) {
    const int os = sredstvo({.kolicina = 10, .otpisana = 100});
    // The negative quantity counts by its size: 3 of 10 pieces carry 300 of the 1000 purchase
    // value and 30 of the 100 written off, and twelve months at 12.5 % on 300 give 37.5.
    const int aos = aktivnost(os, rashodDela, danZ(2026, 12, 31), -3, false);
    clsZOOS_BUS z;
    // Dodaj writes the header alone, with the accounting flag set and the tax flag not; the single
    // line is then formed by the direct call below.
    const int zoos = z.Dodaj(zaglavlje(1, danZ(2026, 12, 31)), true, false);
    clsOS_BUS o;
    // Vidi has to come first, because it fills the record that is handed on to
    // FormirajStavkuObracuna.
    ASSERT_TRUE(o.Vidi(os, QDateTime(), 0));
    ASSERT_TRUE(z.FormirajStavkuObracuna(o.rsJedno, zoos, dtZ(danZ(2026, 12, 31)), os, 1, aos));
    const auto l = linije(zoos);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].p, 300, 1e-9);
    EXPECT_NEAR(l[0].w, 30, 1e-9);
    EXPECT_EQ(l[0].kolicina, 3);
    EXPECT_NEAR(l[0].a, 37.5, 1e-9);
}

// An activity's line from the asset's calculation read (its unit's state today taken for the
// start when nothing posted moved it since) equals the line from the asset's view (the state
// read on the start day), whatever moved the asset before or after the start; the state alone
// equals the view's in each unit and on each day.
TEST_F(ObracunOSDb, LinijaIzStanjaDanasKaoIzPogleda) {
    const int oj2 =
        id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
             "VALUES (1, '02', 'Magacin') RETURNING Oj_Id"));
    // Inserts a posted move from the first unit to the second. The move carries its own purchase
    // and written-off amounts, so the caller has to pass the moved pieces' share.
    const auto premesti = [&](int os, const QDate& d, int kol, double nab, double otp) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Promene_Lokacija_OS (Kom_Id, Os_Id, Oj_Id_Izvor, Oj_Id_Ponor, "
                      "Plos_Datum, Plos_Kolicina, Plos_Proknjizeno, Plos_Nabavna_Vrednost, "
                      "Plos_Otpisana_Vrednost) VALUES (1, :o, :iz, :u, :d, :k, -1, :n, :w)"),
                    {{S("o"), os},
                     {S("iz"), oj},
                     {S("u"), oj2},
                     {S("d"), dtZ(d)},
                     {S("k"), kol},
                     {S("n"), nab},
                     {S("w"), otp}});
    };
    struct Slucaj {
        const char* naziv;
        NovoOS os;
        double ranija;                       // depreciation of the line ending 31 December 2025
        std::optional<QDate> premestanje;    // 2 pieces moved into the second unit
        std::optional<QDate> kasnijiRashod;  // a posted write-off of 1 piece after the start
        // Also fixes how often the start state may be read: not at all when true, exactly once
        // when false.
        bool izStanjaDanas;                  // the start's state is today's
    };
    // The start is 31 December 2025, where the earlier line ends. A move on 30 June 2025 is
    // already part of today's state, so no read is needed; a move in February or a write-off in
    // January 2026 makes the two states differ. The amounts are awkward fractions on purpose of
    // the exact comparisons below, where a different order of rounding would show.
    const Slucaj slucajevi[] = {
        {"cents", {.kolicina = 3, .nabavna = 1234.56, .otpisana = 333.33}, 99.99, {}, {}, true},
        {"333.27 (3.333 x 99.99)",
         {.kolicina = 3, .nabavna = 333.27, .otpisana = 99.99},
         0.01,
         {},
         {},
         true},
        {"moved before the start",
         {.kolicina = 5, .nabavna = 999.95, .otpisana = 0.05},
         12.34,
         danZ(2025, 6, 30),
         {},
         true},
        {"moved after the start",
         {.kolicina = 5, .nabavna = 999.95, .otpisana = 0.05},
         12.34,
         danZ(2026, 2, 15),
         {},
         false},
        {"write-off after the start",
         {.kolicina = 4, .nabavna = 1000.01, .otpisana = 0.03},
         7.77,
         {},
         danZ(2026, 1, 31),
         false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int os = sredstvo(c.os);
        ranijaStavka(os, danZ(2025, 12, 31), c.ranija);
        // The moved part takes its proportion of both values: 2 of 5 pieces of 999.95 and 0.05 are
        // 399.98 and 0.02.
        if (c.premestanje)
            premesti(os, *c.premestanje, 2, c.os.nabavna * 2 / c.os.kolicina,
                     c.os.otpisana * 2 / c.os.kolicina);
        if (c.kasnijiRashod) aktivnost(os, rashodDela, *c.kasnijiRashod, 1);
        // This is the activity being calculated: one piece, unposted, dated on the calculation's
        // last day.
        const int aos = aktivnost(os, rashodDela, danZ(2026, 3, 31), -1, false);
        clsZOOS_BUS z;
        clsOS_BUS pogled, obracun;
        ASSERT_TRUE(pogled.Vidi(os, QDateTime(), 0));
        ASSERT_TRUE(obracun.VidiZaObracun(os));
        // Compared without tolerance: both ways of reading the asset have to give the identical
        // double.
        EXPECT_EQ(obracun.rsJedno.value(S("Trenutna_Vrednost")).toDouble(),
                  pogled.rsJedno.value(S("Trenutna_Vrednost")).toDouble());
        // One header for each way of reading, otherwise alike, so the two lines can be compared
        // field by field.
        const int staro = z.Dodaj(zaglavlje(1, danZ(2026, 3, 31)), true, false);
        const int novo = z.Dodaj(zaglavlje(1, danZ(2026, 3, 31)), true, false);
        ASSERT_TRUE(
            z.FormirajStavkuObracuna(pogled.rsJedno, staro, dtZ(danZ(2026, 3, 31)), os, 1, aos));
        const auto a = linije(staro);
        // The first line is already copied into a. It is removed so that the second calculation
        // finds the same earlier lines as the first did, and not one ending on its own last day.
        Sql::izvrsi(db(), S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"),
                    {{S("z"), staro}});
        // The start state is read only when it may differ from today's.
        int procitano = 0;
        // Puts a counting wrapper in place of the stored procedure and keeps the previous one. The
        // original is captured while the arguments are evaluated, before the replacement takes
        // effect; looking it up inside the wrapper would find the wrapper itself.
        const Procedura pre = KatalogProcedura::zameni(
            S("s_OS_Vidi_Stanje"), [&procitano, p = KatalogProcedura::procedura(
                                                    S("s_OS_Vidi_Stanje"))](PozivProcedure& x) {
                ++procitano;
                p(x);
            });
        const bool ok =
            z.FormirajStavkuObracuna(obracun.rsJedno, novo, dtZ(danZ(2026, 3, 31)), os, 1, aos);
        // The procedure is put back before the result is asserted. A failing ASSERT leaves the
        // test at once, and the catalogue would keep a wrapper that refers to a local counter that
        // no longer exists.
        KatalogProcedura::zameni(S("s_OS_Vidi_Stanje"), pre);
        ASSERT_TRUE(ok);
        EXPECT_EQ(procitano, c.izStanjaDanas ? 0 : 1);
        const auto b = linije(novo);
        // Both sizes are checked before the first elements are read below.
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].od, a[0].od);
        EXPECT_EQ(b[0].doD, a[0].doD);
        EXPECT_EQ(b[0].meseci, a[0].meseci);
        EXPECT_EQ(b[0].kolicina, a[0].kolicina);
        EXPECT_EQ(b[0].p, a[0].p);
        EXPECT_EQ(b[0].w, a[0].w);
        EXPECT_EQ(b[0].a, a[0].a);
        EXPECT_EQ(b[0].sadasnja, a[0].sadasnja);
        // The days are the calculation's start, its end and today by the fixed clock, so movements
        // fall before, between and after them. The second unit is asked in the cases without a
        // move as well, where nothing was moved into it.
        for (const QDate& d : {danZ(2025, 12, 31), danZ(2026, 3, 31), danZ(2026, 12, 30)})
            for (const int j : {0, oj, oj2}) {
                ASSERT_TRUE(pogled.Vidi(os, dtZ(d), j));
                ASSERT_TRUE(obracun.VidiStanje(os, dtZ(d), j));
                for (const char* k :
                     {"Kolicina", "Nabavna_Vrednost", "Otpisana_Vrednost", "Trenutna_Vrednost"})
                    EXPECT_EQ(obracun.rsJedno.value(QLatin1String(k)),
                              pogled.rsJedno.value(QLatin1String(k)))
                        << k << " " << d.toString().toStdString() << " " << j;
            }
    }
}

// The run over every asset: ordinals count the rows, one without a line too; kind 1 without a
// chosen asset writes no line; a second run starts where the first ended.
TEST_F(ObracunOSDb, ObracunSvihRedniBrojeviINastavak) {
    // Bought after both calculation dates, it yields no line. It is inserted first so that it
    // takes ordinal 1 and the other two assets get 2 and 3.
    const int buduce = sredstvo({.nabavka = danZ(2027, 2, 1)});
    const int a = sredstvo({});
    const int b = sredstvo({.nabavna = 1234.56, .stopa = 14.3});
    clsZOOS_BUS z;
    // Kind 2 with asset 0 runs over all assets, unlike kind 1, which needs one to be named.
    const int jun = z.DodajObracun(zaglavlje(2, danZ(2026, 6, 30), 1), 0);
    auto l = linije(jun);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].os, a);
    EXPECT_EQ(l[0].rbr, 2);
    EXPECT_EQ(l[1].rbr, 3);
    EXPECT_NEAR(l[1].a, 88.27, 1e-9);  // 1234.56 x 14.3 % x 6/12 = 88.27104, to the cent
    // June is posted before December is calculated, so the second run meets a posted line, as in
    // the cases built with ranijaStavka().
    ASSERT_TRUE(z.ProknjiziObracun(jun));
    const int dec = z.DodajObracun(zaglavlje(2, danZ(2026, 12, 31), 2), 0);
    l = linije(dec);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].od, danZ(2026, 6, 30));
    EXPECT_EQ(l[0].meseci, 6);
    // The June line's 1000 x 12.5 % x 6/12 = 62.5 has become written-off value in December.
    EXPECT_NEAR(l[0].w, 62.5, 1e-9);
    EXPECT_NEAR(l[1].w, 88.27, 1e-9);  // the state's written-off value, to the cent
    EXPECT_EQ(l[1].os, b);
    Q_UNUSED(buduce);

    // The header is still created and its id returned; it simply has no lines.
    const int prazan = z.DodajObracun(zaglavlje(1, danZ(2026, 12, 31), 3), 0);
    ASSERT_GT(prazan, 0);
    EXPECT_TRUE(linije(prazan).empty());
}

// The run over a firm reads the states of a shared start at once, or takes the state today where
// nothing posted moved it since the start: each asset's line is the one its own calculation gives
// (in its unit, a moved part, the activities, the earlier line, a part moved or taken out after
// the start).
TEST_F(ObracunOSDb, ObracunSvihKaoPojedinacni) {
    const int oj2 =
        id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
             "VALUES (1, '02', 'Magacin') RETURNING Oj_Id"));
    std::vector<int> sredstva;
    // Quantities run from 1 to 4 and rates over 10, 12.5 and 15. Three assets get a start of their
    // own: number 11 is bought in April 2026, number 5 is activated in March and number 7 has a
    // line up to 30 June. Every third asset has an unposted write-off of one piece, which for
    // numbers 0 and 12 is their whole quantity; a line is expected for them too.
    for (int i = 0; i < 21; ++i) {
        const int os = sredstvo({.kolicina = 1 + i % 4,
                                 .nabavna = 1000 + i * 33.33,
                                 .otpisana = i * 11.11,
                                 .stopa = 10 + i % 3 * 2.5,
                                 .nabavka = i == 11 ? danZ(2026, 4, 1) : danZ(2024, 1, 15),
                                 .stos = i == 5 ? van : 1});
        sredstva.push_back(os);
        if (i % 3 == 0) aktivnost(os, rashodDela, danZ(2026, 8, 1), 1, false);
        if (i == 5) aktivnost(os, aktiviranje, danZ(2026, 3, 10), 0);
        if (i == 7) ranijaStavka(os, danZ(2026, 6, 30), 40);
        if (i == 20) aktivnost(os, rashodDela, danZ(2026, 2, 1), 1);
    }
    // Moves one piece with fixed amounts out of the first unit. The target may be that same unit,
    // which records a posted move without changing where the asset is.
    const auto premesti = [&](int os, int ponor, const QDate& dan) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Promene_Lokacija_OS (Kom_Id, Os_Id, Oj_Id_Izvor, Oj_Id_Ponor, "
                      "Plos_Datum, Plos_Kolicina, Plos_Nabavna_Vrednost, Plos_Otpisana_Vrednost, "
                      "Plos_Proknjizeno) VALUES (1, :o, :i, :p, :d, 1, 333.33, 22.22, -1)"),
                    {{S("o"), os}, {S("i"), oj}, {S("p"), ponor}, {S("d"), dtZ(dan)}});
    };
    // Moved before the start of 31 December 2025, so the state on that day and today's already
    // agree on it.
    premesti(sredstva[3], oj2, danZ(2025, 3, 1));
    // Eight moved after the start share the state read on it.
    for (size_t i = 12; i < 20; ++i) premesti(sredstva[i], i % 2 == 0 ? oj2 : oj, danZ(2026, 5, 1));
    // Called on the spot, this lambda gathers the ids of all assets whose lines differ, so one
    // failure message names them all instead of stopping at the first.
    const std::string poredjenje = [&] {
        clsZOOS_BUS z;
        const int svi = z.DodajObracun(zaglavlje(2, danZ(2026, 12, 31), 1), 0);
        const std::vector<Linija> l = linije(svi);
        EXPECT_EQ(l.size(), sredstva.size());
        // The run's lines were copied first and are now deleted; otherwise the single calculations
        // would find lines ending on their own date. For the same reason each single line is
        // deleted after it is read.
        Sql::izvrsi(db(), S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"), {{S("z"), svi}});
        std::string razlike;
        for (const Linija& x : l) {
            const int jedan = z.DodajObracun(zaglavlje(1, danZ(2026, 12, 31), 2), x.os);
            const std::vector<Linija> y = linije(jedan);
            Sql::izvrsi(db(), S("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"),
                        {{S("z"), jedan}});
            if (y.size() != 1 || y[0].od != x.od || y[0].doD != x.doD || y[0].meseci != x.meseci ||
                y[0].kolicina != x.kolicina || std::fabs(y[0].p - x.p) > 1e-9 ||
                std::fabs(y[0].w - x.w) > 1e-9 || std::fabs(y[0].a - x.a) > 1e-9)
                razlike += " " + std::to_string(x.os);
        }
        return razlike;
    }();
    EXPECT_EQ(poredjenje, "");
}

// Whole or nothing: a header with the lines of three assets, then its posting; at every
// failing data call the tables stay as they were.
TEST_F(ObracunOSDb, ObracunIKnjizenjeCeliIliNista) {
    test::TestRukovalac r;
    sredstvo({});
    sredstvo({.kolicina = 10, .otpisana = 100});
    // Out of service but activated in June, this asset adds a line that depends on an activity, so
    // the failing points include that path as well.
    const int c = sredstvo({.stos = van});
    aktivnost(c, aktiviranje, danZ(2026, 6, 15), 0);
    // Each attempt builds a new object, so nothing carries over from a failed one, and success is
    // an id above 0. The attempts end with one that goes through, which is why a header with three
    // lines can be read afterwards.
    const int tacaka = test::uSvakojTacki(
        [this] { return otisak(); },
        [] { return clsZOOS_BUS().DodajObracun(zaglavlje(2, danZ(2026, 12, 31)), 0) > 0; });
    // Guards the test itself: a handful of points would mean that the writing of headers and lines
    // was hardly interrupted.
    EXPECT_GT(tacaka, 6);
    // The lambda above returned only success or failure, so the new header is found as the one
    // with the highest id.
    RecordSet id = Sql::upit(db(), S("SELECT MAX(Zoos_Id) FROM Zaglavlja_Obracuna_OS"));
    const int zoos = id.value(0).toInt();
    EXPECT_EQ(linije(zoos).size(), 3u);
    // The posting needs the stored header, and the unposting further down needs the posted one, so
    // the three steps cannot change places.
    test::uSvakojTacki([this] { return otisak(); },
                       [zoos] { return clsZOOS_BUS().ProknjiziObracun(zoos); });
    EXPECT_EQ(Sql::skalar(db(),
                          S("SELECT Zoos_Proknjizeno FROM Zaglavlja_Obracuna_OS "
                            "WHERE Zoos_Id = :z"),
                          {{S("z"), zoos}})
                  .toInt(),
              -1);
    test::uSvakojTacki([this] { return otisak(); },
                       [zoos] { return clsZOOS_BUS().RasknjiziObracun(zoos); });
}

// The classes' lists: the book flags, the latest line's date, a kind outside 0..3 keeping the
// list, a header an activity names not deleted.
TEST_F(ObracunOSDb, KlaseListeIPretrage) {
    const int os = sredstvo({});
    clsZOOS_BUS z;
    const int zoos = z.DodajObracun(zaglavlje(2, danZ(2026, 6, 30)), 0);
    // A header of the tax book without lines. It repeats ordinal 1 of the accounting header, and
    // the two are told apart by their book flags.
    const int poreski = z.Dodaj(zaglavlje(2, danZ(2026, 12, 31), 1), false, true);
    // The accounting list leaves out the tax header and sums the lines of its own: one line of
    // 1000 x 12.5 % x 6/12 = 62.5.
    ASSERT_TRUE(z.IzlistajMRS());
    EXPECT_EQ(z.rsLista.RecordCount(), 1);
    EXPECT_EQ(z.rsLista.value(S("Broj_Stavki")).toInt(), 1);
    EXPECT_NEAR(z.rsLista.value(S("Amortizacija")).toDouble(), 62.5, 1e-9);
    ASSERT_TRUE(z.IzlistajPoreski());
    EXPECT_EQ(z.rsLista.value(S("Zoos_Id")).toInt(), poreski);
    ASSERT_TRUE(z.Izlistaj(true, true));
    EXPECT_EQ(z.rsLista.RecordCount(), 2);
    ASSERT_TRUE(z.IzlistajVrste());
    EXPECT_EQ(z.rsVrste.RecordCount(), 2);

    clsSOOS_DAL dal;
    // The date is found although the calculation has not been posted. For an id without lines the
    // answer is an invalid date, not an error.
    EXPECT_EQ(dal.DajDatumZadnjegObracuna(os).date(), danZ(2026, 6, 30));
    EXPECT_FALSE(dal.DajDatumZadnjegObracuna(os + 1000).isValid());
    clsSOOS_BUS s;
    EXPECT_GT(s.DajId(zoos, os), 0);
    ASSERT_TRUE(s.Izlistaj(zoos, 1));
    EXPECT_EQ(s.rsLista.value(S("Kon_Konto")).toString(), S("0230"));
    // The call returns true for this kind and the rows of the previous one are still there, so a
    // caller cannot tell from the result that no new list was read.
    ASSERT_TRUE(s.Izlistaj(zoos, 4));
    EXPECT_EQ(s.rsLista.value(S("Kon_Konto")).toString(), S("0230"));

    test::TestRukovalac r;
    const int aos = aktivnost(os, gasenje, danZ(2026, 7, 1), 0);
    // The link from the activity is what blocks the deletion: the header is unposted, and without
    // such a link an unposted header can be deleted, as the register test below does.
    Sql::izvrsi(db(), S("UPDATE Aktivnosti_OS SET Zoos_Id = :z WHERE Aos_Id = :a"),
                {{S("z"), zoos}, {S("a"), aos}});
    EXPECT_FALSE(z.Brisi(zoos));
    EXPECT_EQ(linije(zoos).size(), 1u);
}

// The register: the period, the last header current, the add refused while one is unposted
// (the list narrowed), the dialog's add with its lines and December stored as 31 December.
TEST_F(ObracunOSDb, RegistarDodavanje) {
    test::TestRukovalac r;
    test::OdgovoriIzbora izbori;
    sredstvo({});
    clsZOOS_BUS z;
    // Lies before the register's first day, 1 January 2016, so two rows are expected and not
    // three. It also stays unposted throughout, and still does not hold back the second add.
    const int stari = z.Dodaj(zaglavlje(2, danZ(2015, 12, 31), 1), true, false);
    const int prvi = z.DodajObracun(zaglavlje(2, danZ(2026, 6, 30), 2), 0);
    const int drugi = z.Dodaj(zaglavlje(2, danZ(2026, 7, 31), 3), true, false);
    Q_UNUSED(stari);
    ASSERT_TRUE(z.ProknjiziObracun(prvi));
    F_ZOOS_Lista f;
    f.Show();
    EXPECT_EQ(f.dtOd.date(), danZ(2016, 1, 1));
    EXPECT_EQ(f.dtDo.date(), danZ(2026, 12, 31));
    ASSERT_EQ(f.brojRedova(), 2);
    // The current row is the last header, not the first in the list.
    EXPECT_EQ(f.tekuciId(), drugi);

    f.Komanda(S("Dodaj"));
    // Message texts are compared in their stored form, where ~ stands in the place the printed
    // texts have č.
    ASSERT_EQ(r.poruke.size(), 1u);
    EXPECT_EQ(r.poruke[0].naslov, S("Obra~un "));
    EXPECT_EQ(r.poruke[0].tekst, S("Imate neproknji`enih obra~una"));
    EXPECT_EQ(f.brojRedova(), 1);
    // The refusal comes before the header dialog is opened, so the dialog is missing from those
    // shown.
    EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(), S("F_ZOOS_Det")), 0);

    // The posting goes through the class, behind the register's back. Selekcija() then reads the
    // list again and lifts the narrowing to unposted headers.
    ASSERT_TRUE(z.ProknjiziObracun(drugi));
    f.Selekcija();
    ASSERT_EQ(f.brojRedova(), 2);
    // The answers have to be in place before the command, since the dialogs run inside it. The
    // month is chosen by index, 11 being December; ordinal and year are left as the dialog filled
    // them.
    izbori.izbori[S("F_ZOOS_Det")] = {[](QObject* o) {
        auto* d = static_cast<F_ZOOS_Det*>(o);
        d->Ucitaj();
        d->findChild<QComboBox*>(S("cmbMesec"))->setCurrentIndex(11);
        d->findChild<QLineEdit*>(S("txtBrDok"))->setText(S("12/26"));
        d->findChild<QPushButton*>(S("cmdVro"))->click();
        d->cmdSnimi_Click();
    }};
    // Answers the dialog opened by the click on cmdVro inside the first answer. The choice travels
    // back through the properties set on it.
    izbori.izbori[S("F_Vro_Izbor")] = {[](QObject* o) {
        o->setProperty("Vro_Id", 2);
        o->setProperty("Vro_NAZIV", S("Obracun svih osnovnih sredstava"));
    }};
    f.Komanda(S("Dodaj"));
    ASSERT_EQ(f.brojRedova(), 3);
    // After the add the register stands on the new header, so the values read below belong to it.
    const int novi = f.tekuciId();
    EXPECT_GT(novi, drugi);
    EXPECT_EQ(Sql::skalar(db(),
                          S("SELECT Zoos_Mesec FROM Zaglavlja_Obracuna_OS "
                            "WHERE Zoos_Id = :z"),
                          {{S("z"), novi}})
                  .toDateTime()
                  .date(),
              danZ(2026, 12, 31));
    // The dialog proposed the next ordinal itself: 3 was the highest, so the new header has 4.
    EXPECT_EQ(f.vrednost(S("Zoos_Rbr")).toInt(), 4);
    EXPECT_EQ(f.vrednost(S("Broj_Stavki")).toInt(), 1);
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 1);
    f.close();
}

// The header dialog's checks in their order, each the first failure.
TEST_F(ObracunOSDb, DijalogProvere) {
    // Texts for the fields, whether a kind is chosen, and the message expected.
    struct Slucaj {
        const char* rbr;
        const char* brDok;
        bool vrsta;
        const char* godina;
        const char* poruka;
    };
    // Each of the first five rows fills in one thing more than the row before, so the message
    // moves on to the next check. A year that is not a number and the year 0 get the same text,
    // different from that of an empty year.
    const Slucaj slucajevi[] = {
        {"", "", false, "", "Redni broj niste uneli !"},
        {"1", "", false, "", "Broj dokumenta niste uneli !"},
        {"1", "1/26", false, "", "Vrstu niste uneli !"},
        {"1", "1/26", true, "", "Godinu niste uneli !"},
        {"1", "1/26", true, "20x6", "Godinu niste ispravno uneli !"},
        {"1", "1/26", true, "0", "Godinu niste ispravno uneli !"},
    };
    test::OdgovoriIzbora izbori;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        // Created anew for each case, so that exactly one message can be expected; the dialog
        // answers above the loop are shared.
        test::TestRukovalac r;
        F_ZOOS_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        d.findChild<QLineEdit*>(S("txtRbr"))->setText(QLatin1String(s.rbr));
        d.findChild<QLineEdit*>(S("txtBrDok"))->setText(QLatin1String(s.brDok));
        // The year is overwritten even with an empty text, because the dialog comes with one
        // already filled in.
        d.findChild<QLineEdit*>(S("txtGodina"))->setText(QLatin1String(s.godina));
        if (s.vrsta) {
            // The kind has no text field to write to; it can be set just through its selection
            // dialog, whose answer must be ready before the click.
            izbori.izbori[S("F_Vro_Izbor")] = {[](QObject* o) { o->setProperty("Vro_Id", 2); }};
            d.findChild<QPushButton*>(S("cmdVro"))->click();
        }
        d.cmdSnimi_Click();
        ASSERT_EQ(r.poruke.size(), 1u);
        EXPECT_EQ(r.poruke[0].naslov, S("Obra~un OS"));
        EXPECT_EQ(r.poruke[0].tekst, QLatin1String(s.poruka));
        // The id stays 0 after a failed check, and the count after the loop confirms that no case
        // wrote a header.
        EXPECT_EQ(d.Zoos_Id, 0);
    }
    EXPECT_EQ(Sql::skalar(db(), S("SELECT COUNT(*) FROM Zaglavlja_Obracuna_OS")).toInt(), 0);
}

// The tax option of the per-asset view, the summary views hiding it; posting and unposting with
// their warnings; a posted header not deleted, without a word.
TEST_F(ObracunOSDb, RegistarPregledIKnjizenje) {
    test::TestRukovalac r;
    // One asset with a tax group and one without, so each of the two tax options leaves one of the
    // two rows.
    sredstvo({.poreska = true});
    sredstvo({});
    clsZOOS_BUS z;
    const int zoos = z.DodajObracun(zaglavlje(2, danZ(2026, 12, 31)), 0);
    F_ZOOS_Lista f;
    f.Show();
    ASSERT_EQ(f.tekuciId(), zoos);
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 2);
    f.PostaviPoresku(1);
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 1);
    f.PostaviPoresku(2);
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 1);
    // Both assets are on account 0230, so the summary has a single row.
    f.PrikaziVrstu(1);
    EXPECT_TRUE(f.frmPoreska()->isHidden());
    EXPECT_EQ(f.gridStavki()->model()->rowCount(), 1);  // one account
    f.PrikaziVrstu(0);

    f.Rasknjizi();
    ASSERT_EQ(r.poruke.size(), 1u);
    EXPECT_EQ(r.poruke[0].tekst, S("Dokument nije proknji`en"));
    // Posting succeeds without a message, so the next warning is the second in the list and not
    // the third.
    f.Proknjizi();
    EXPECT_TRUE(f.vrednost(S("Zoos_Proknjizeno")).toBool());
    f.Proknjizi();
    ASSERT_EQ(r.poruke.size(), 2u);
    EXPECT_EQ(r.poruke[1].tekst, S("Obra~un je ve} proknji`en"));
    EXPECT_EQ(r.poruke[1].naslov, S("Obra~un"));
    // No answer is prepared here, and the message count stays at 2: for a posted header the
    // command ends before it asks anything.
    f.Komanda(S("Brisi"));
    EXPECT_EQ(r.poruke.size(), 2u);
    EXPECT_EQ(f.brojRedova(), 1);
    f.Rasknjizi();
    EXPECT_FALSE(f.vrednost(S("Zoos_Proknjizeno")).toBool());
    // An unposted header is deleted after a confirmation, and this is the answer to it. The lines
    // go together with the header.
    r.odgovori = {modOpsti::IzlazDa};
    f.Komanda(S("Brisi"));
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_TRUE(linije(zoos).empty());
    f.close();
}

// The prints: the list's title, totals and period line; one calculation's page with its
// texts and lines; the period by account and unit with its totals, nothing without rows.
TEST_F(ObracunOSDb, Stampe) {
    // The amounts are chosen for the checks below: 1234.56 x 14.3 % x 9/12 gives 132.41 and the
    // default asset a full year's 125.
    sredstvo({.nabavna = 1234.56, .stopa = 14.3, .nabavka = danZ(2026, 3, 15)});
    sredstvo({});
    clsZOOS_BUS z;
    const int zoos = z.DodajObracun(zaglavlje(2, danZ(2026, 12, 31), 7), 0);
    ASSERT_GT(zoos, 0);
    F_ZOOS_Lista f;
    f.Show();

    Registar::IzlazListe lista;
    // Takes the list's output in place of the print. The hook writes into a local variable, so the
    // previous hook is put back right after the command.
    const Registar::Kuka stara =
        Registar::postaviStampu([&](const Registar::IzlazListe& i) { lista = i; });
    f.Komanda(S("Stampa"));
    Registar::postaviStampu(stara);
    EXPECT_EQ(lista.naslov, S("Amortizacije"));
    EXPECT_EQ(lista.sume, S("Nabavna_Vrednost,Otpisana_Vrednost,Amortizacija,Sadasnja_Vrednost"));
    ASSERT_TRUE(lista.labele.IsOpen());
    lista.labele.MoveFirst();
    EXPECT_EQ(lista.labele.value(S("Labela")).toString(), S("Za razdoblje:"));
    EXPECT_EQ(lista.labele.value(S("Tekst")).toString(), S(" Od: 01.01.2016  Do: 31.12.2026"));

    // The settings are taken from the header the register stands on; the number 7/26 comes from
    // the ordinal given above.
    const assets::PostavkeObracuna p = f.PostavkeObracuna();
    EXPECT_EQ(p.tekstovi.at(S("txtBroj")), S("7/26"));
    EXPECT_EQ(p.tekstovi.at(S("txtDatum")), S("31.12.2026"));
    EXPECT_EQ(p.tekstovi.at(S("txtMesec")), S("Decembar 2026"));
    const auto model = assets::rptOSObracun(p).slozi(f.StavkeZaStampu());
    const QStringList t = test::tekstoviStrana(model);
    for (const char* natpis : {"Obračun amortizacije po MRS br.", "7/26",
                               "Mesec obračuna:", "Decembar 2026", "Odgovorno lice"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(natpis))) << natpis;
    // Names are matched by pattern because the number in them depends on how many assets were
    // created before in this process.
    EXPECT_EQ(t.filter(QRegularExpression(S("^Sredstvo \\d+$"))).size(), 2);
    test::StraneIzgleda strane(*model);
    // The lines are printed in the order of their ordinals, which here is the order in which the
    // assets were inserted.
    EXPECT_EQ(strane.Brojevi("fldSoos_Amortizacija"), (std::vector<double>{132.41, 125}));
    strane.BezPreklapanja();
    strane.BezOdsecanja();

    assets::PostavkeObracuna pp;
    // The period's texts are returned through the pointer, which may be null when the caller wants
    // just the rows, as in the last check. Both assets share account and unit, so they fall into
    // one row; the calculation is included although it is not posted.
    RecordSet rs = f.PeriodicniRedovi(dtZ(danZ(2026, 1, 1)), dtZ(danZ(2026, 12, 31)), &pp);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(pp.tekstovi.at(S("txtDatumNabavke")),
              S("Za razdoblje  od: 01.01.2026 do: 31.12.2026"));
    const auto per = assets::rptObracunAmortizacijePoKontimaIOJ(pp).slozi(rs);
    const QStringList tp = test::tekstoviStrana(per);
    for (const char* natpis : {"Periodični obračun amortizacije", "- grupisano po kontima i OJ -",
                               "Konto:", "Ukupno:", "0230", "Uprava"})
        EXPECT_TRUE(tp.contains(QString::fromUtf8(natpis))) << natpis;
    test::StraneIzgleda sp(*per);
    // The total of the two lines: 132.41 + 125 = 257.41.
    EXPECT_EQ(sp.Brojevi("fldUkupno_Amortizacija"), (std::vector<double>{257.41}));
    sp.BezPreklapanja();
    EXPECT_EQ(
        f.PeriodicniRedovi(dtZ(danZ(2025, 1, 1)), dtZ(danZ(2025, 12, 31)), nullptr).RecordCount(),
        0);
    f.close();
}

#undef S

}  // namespace
