// The allocation of a money line over open items: the lists, the caps, the button, typed
// amounts and the save, whole or nothing.
#include "finance/kartice/RaspodelaUplate.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "finance/kartice/F_IOS_Izbor.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "tests/support/BazaTest.h"
#include "tests/support/KucanjeUCeliju.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/modRs.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <atomic>
#include <cmath>
#include <thread>
#include <tuple>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime danRaspodelaUplate(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class RaspodelaUplateDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().blnKassaBezPDV = false;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(9, 0)); });
        IzvoriPlKartice::obnovi(db());
        banka_ = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
        racun_ =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') RETURNING Tr_Id",
               {{s("b"), banka_}});
        eur_ = id("SELECT MIN(Val_Id) FROM Valute WHERE Val_Oznaka = 'EUR'");
        pl_ = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id");
    }
    void TearDown() override {
        TestKuka::resetuj();
        Sat::postavi({});
        sesija().blnKassaBezPDV = false;
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toInt();
    }
    double broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QLatin1String(sql), v).toDouble();
    }
    int izlazni(double vrednost, double porez = 0,
                const QDateTime& valuta = danRaspodelaUplate(2026, 6, 10), int redBr = 7) {
        return id(
            "INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Valuta, "
            "Zir_Vrednost, Zir_Porez, Zir_Br_Dok_Ponovljen) VALUES (1, :p, :r, 'R', :d, :v, :i, "
            ":po, :r) RETURNING Zir_Id",
            {{s("p"), pl_},
             {s("r"), redBr},
             {s("d"), danRaspodelaUplate(2026, 5, 1)},
             {s("v"), valuta},
             {s("i"), vrednost},
             {s("po"), porez}});
    }
    int ulazni(double vrednost, const QVariant& valId = {}, double kurs = 0) {
        return id(
            "INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, Zur_Vrednost, "
            "Val_Id, Zur_Kurs) VALUES (1, :p, 3, 'U-3', :d, :v, :val, :k) RETURNING Zur_Id",
            {{s("p"), pl_},
             {s("d"), danRaspodelaUplate(2026, 5, 2)},
             {s("v"), vrednost},
             {s("val"), valId},
             {s("k"), kurs}});
    }
    int izvod(double duguje, double potrazuje, const QDateTime& d = danRaspodelaUplate(2026, 6, 9),
              bool devizni = false, double kurs = 0) {
        const int z =
            id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Val_Id, Ziz_Red_Br, Ziz_Red_Br_Ponovljen, "
               "Ziz_Datum, "
               "Ziz_Kurs, Ziz_Devizni) VALUES (1, :t, :val, 1, (SELECT COALESCE(MAX(Ziz_Id), 0) + "
               "1 FROM Zag_Izv), :d, :k, :dv) "
               "RETURNING Ziz_Id",
               {{s("t"), racun_},
                {s("val"), devizni ? QVariant(eur_) : QVariant()},
                {s("d"), d},
                {s("k"), kurs},
                {s("dv"), devizni ? -1 : 0}});
        return id(
            "INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, Siz_Potrazuje) VALUES "
            "(:z, :p, 1, :d, :po) RETURNING Siz_Id",
            {{s("z"), z}, {s("p"), pl_}, {s("d"), duguje}, {s("po"), potrazuje}});
    }
    int veza(int sizId, const char* kolona, int dokId, double duguje, double potrazuje) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Uplate (Siz_Id, %1, Upl_Duguje, "
                                  "Upl_Potrazuje) VALUES (:s, :d, :du, :p) RETURNING "
                                  "Upl_Id")
                       .arg(QLatin1String(kolona)),
                   {{s("s"), sizId}, {s("d"), dokId}, {s("du"), duguje}, {s("p"), potrazuje}})
            .toInt();
    }
    // Money received on a statement line of the customer.
    RaspodelaUplate::Ulaz primljeno(int sizId, double iznos, double upl = 0,
                                    const QDateTime& d = danRaspodelaUplate(2026, 6, 9),
                                    double kurs = 1) {
        RaspodelaUplate::Ulaz u;
        u.lngPlId = pl_;
        u.lngSizId = sizId;
        u.strBrojIzvoda = s("1");
        u.dtDatumIzvoda = d;
        u.dblPotrazuje = iznos;
        u.dblUplPotrazuje = upl;
        u.dblKurs = kurs;
        return u;
    }
    static bool naDok(RaspodelaUplate& r, const char* kolona, int dokId) {
        for (r.rsZ.MoveFirst(); !r.rsZ.Eof(); r.rsZ.MoveNext())
            if (r.rsZ.value(QLatin1String(kolona)).toInt() == dokId) {
                r.Zapamti();
                return true;
            }
        return false;
    }
    static double v(const RaspodelaUplate& r, const char* polje) {
        return r.rsZ.value(QLatin1String(polje)).toDouble();
    }
    QString uplate() {
        RecordSet rs = Sql::upit(
            db(), s("SELECT Upl_Id, Siz_Id, Zir_Id, Zur_Id, Upl_Duguje, Upl_Potrazuje FROM Uplate "
                    "ORDER BY Upl_Id"));
        QStringList r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList red;
            for (int i = 0; i < rs.FieldCount(); ++i) red << rs.value(i).toString();
            r << red.join(s("/"));
        }
        return r.join(s(";")) + s("|") +
               Sql::skalar(db(), s("SELECT MAX(Zur_Datum_PDV) FROM Zu_Rac")).toString();
    }

    test::TestRukovalac poruke;
    int banka_ = 0, racun_ = 0, eur_ = 0, pl_ = 0;
};

TEST(RaspodelaUplate, Smer) {
    using Smer = RaspodelaUplate::Smer;
    struct Slucaj {
        double d, p;
        const char* tup;
        Smer smer;
    } const slucajevi[] = {
        {100, 0, "", Smer::Dobavljaci},
        {0, 100, "", Smer::Kupci},
        {50, 50, "", Smer::Nema},
        {0, 100, "POVDOB", Smer::Dobavljaci},
        {100, 0, "POVKUP", Smer::Kupci},
        {0, 0, "POVKUP", Smer::Kupci},
        {100, 0, "POVDOB", Smer::Dobavljaci},
        {0, 100, "XYZ", Smer::Kupci},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(RaspodelaUplate::Odredi(c.d, c.p, s(c.tup)), c.smer) << c.d << " " << c.tup;
}

// Open receivables and the items this line pays are offered; items settled by others are not,
// and amounts include every link, this line's too.
TEST_F(RaspodelaUplateDb, ZadrzaniRedovi) {
    const int otvoren = izlazni(1000, 0, danRaspodelaUplate(2026, 6, 10), 1);
    const int placen = izlazni(500, 0, danRaspodelaUplate(2026, 6, 10), 2);
    const int delom = izlazni(300, 0, danRaspodelaUplate(2026, 6, 10), 3);
    const int drugi = izvod(0, 700);
    veza(drugi, "Zir_Id", placen, 0, 500);
    veza(drugi, "Zir_Id", delom, 0, 200);
    const int ovaj = izvod(0, 400);
    veza(ovaj, "Zir_Id", delom, 0, 100);

    RaspodelaUplate r(primljeno(ovaj, 400, 100));
    ASSERT_TRUE(r.Ucitaj());
    EXPECT_EQ(r.rsZ.RecordCount(), 2);
    EXPECT_FALSE(naDok(r, "Zir_Id", placen));
    ASSERT_TRUE(naDok(r, "Zir_Id", delom));
    EXPECT_DOUBLE_EQ(v(r, "Potrazuje"), 300);
    EXPECT_DOUBLE_EQ(v(r, "Uplaceno"), 100);
    EXPECT_GT(v(r, "Upl_Id"), 0);
    ASSERT_TRUE(naDok(r, "Zir_Id", otvoren));
    EXPECT_DOUBLE_EQ(v(r, "Saldo"), 1000);
    EXPECT_EQ(r.rsZ.value(s("Dok")).toString(), s("IR"));
    EXPECT_DOUBLE_EQ(r.U, 400);
    EXPECT_DOUBLE_EQ(r.N, 300);

    // Money paid out to this partner offers its payables: none here.
    RaspodelaUplate::Ulaz u = primljeno(izvod(100, 0), 0);
    u.dblDuguje = 100;
    RaspodelaUplate isplata(u);
    ASSERT_TRUE(isplata.Ucitaj());
    EXPECT_EQ(isplata.rsZ.RecordCount(), 0);
    // Equal amounts without a refund mark: no list.
    RaspodelaUplate nula(primljeno(izvod(0, 0), 0));
    EXPECT_FALSE(nula.Ucitaj());
}

// The cap with a 2 % cash discount until the due date, in both discount modes, and the button
// that allocates it; a second invoice's rules stay its own.
TEST_F(RaspodelaUplateDb, GranicaSaKasom) {
    struct Slucaj {
        bool bezPdv;
        QDateTime datum;
        double granica, granicaDrugog;
    } const slucajevi[] = {
        {false, danRaspodelaUplate(2026, 6, 9), 980, 450},
        {false, danRaspodelaUplate(2026, 6, 10), 980, 450},
        {false, danRaspodelaUplate(2026, 6, 11), 1000, 500},
        {true, danRaspodelaUplate(2026, 6, 9), 984, 455},
        {true, danRaspodelaUplate(2026, 6, 10), 984, 455},
        {true, danRaspodelaUplate(2026, 6, 11), 1000, 500},
    };
    const int zir = izlazni(1000, 200);
    const int drugi = izlazni(500, 50, danRaspodelaUplate(2026, 6, 10), 8);
    // The highest rule until the due date counts; a rule without it never does.
    for (const auto& [dok, zaValutu, procenat] :
         {std::tuple{zir, -1, 2}, {zir, -1, 1}, {zir, 0, 5}, {drugi, -1, 10}})
        Sql::izvrsi(db(),
                    s("INSERT INTO Kassas_Konto (Kom_Id, Zir_Id, Ksk_Za_Valutu, Ksk_Procenat) "
                      "VALUES (1, :z, :v, :p)"),
                    {{s("z"), dok}, {s("v"), zaValutu}, {s("p"), procenat}});
    const int siz = izvod(0, 5000);
    for (const Slucaj& c : slucajevi) {
        sesija().blnKassaBezPDV = c.bezPdv;
        RaspodelaUplate r(primljeno(siz, 5000, 0, c.datum));
        ASSERT_TRUE(r.Ucitaj());
        ASSERT_TRUE(naDok(r, "Zir_Id", zir));
        EXPECT_NEAR(r.Granica(), c.granica, 1e-9) << c.bezPdv << c.datum.toString().toStdString();
        r.Dugme();
        EXPECT_NEAR(v(r, "Uplaceno"), c.granica, 1e-9);
        EXPECT_NEAR(r.N, 5000 - c.granica, 1e-9);
        ASSERT_TRUE(naDok(r, "Zir_Id", drugi));
        EXPECT_NEAR(r.Granica(), c.granicaDrugog, 1e-9);
    }
}

// The button toggles, typed amounts within the cap and the rest are taken, others refused
// with the previous amount back.
TEST_F(RaspodelaUplateDb, DugmeIUnos) {
    const int zir = izlazni(1000, 0, {});
    const int siz = izvod(0, 600);
    RaspodelaUplate r(primljeno(siz, 600));
    ASSERT_TRUE(r.Ucitaj());
    ASSERT_TRUE(naDok(r, "Zir_Id", zir));
    r.Dugme();
    EXPECT_DOUBLE_EQ(v(r, "Uplaceno"), 600);
    EXPECT_DOUBLE_EQ(v(r, "Potrazuje"), 600);
    EXPECT_DOUBLE_EQ(r.N, 0);
    r.Dugme();
    EXPECT_DOUBLE_EQ(v(r, "Uplaceno"), 0);
    EXPECT_DOUBLE_EQ(v(r, "Potrazuje"), 0);
    EXPECT_DOUBLE_EQ(r.R, 0);

    struct Unos {
        double iznos;
        bool prima;
        double uplaceno;
    } const unosi[] = {
        {250, true, 250}, {600, true, 600}, {600.01, false, 600},
        {-5, false, 600}, {0, true, 0},     {599.999, true, 599.999},
    };
    for (const Unos& c : unosi) {
        r.rsZ.setValue(s("Uplaceno"), c.iznos);
        r.rsZ.Update();
        EXPECT_EQ(r.Unesi(c.iznos), c.prima) << c.iznos;
        EXPECT_DOUBLE_EQ(v(r, "Uplaceno"), c.uplaceno) << c.iznos;
        EXPECT_NEAR(v(r, "Potrazuje"), c.uplaceno, 1e-9);
        EXPECT_NEAR(r.R + r.N, 600, 1e-9);
    }
    // With the line fully allocated elsewhere the button takes nothing.
    RaspodelaUplate pun(primljeno(siz, 600, 600));
    ASSERT_TRUE(pun.Ucitaj());
    ASSERT_TRUE(naDok(pun, "Zir_Id", zir));
    pun.Dugme();
    EXPECT_DOUBLE_EQ(v(pun, "Uplaceno"), 0);
}

// The 19 parameters of a new link of a statement line paying an outgoing invoice.
modOpsti::ListaParametara vezaRacuna(int sizId, int zirId, double potrazuje) {
    using parametri::ceo;
    modOpsti::ListaParametara l{ceo("@SizId", sizId), ceo("@SblgId", 0)};
    for (const char* k : {"@ZurId", "@ZirId", "@PisId", "@ZuprId", "@ZiprId", "@PazId", "@ZuaId",
                          "@ZiaId", "@ZimId", "@RataId", "@KreId", "@ZokId", "@ZatvId"})
        l.push_back(ceo(k, QLatin1String(k) == QLatin1String("@ZirId") ? zirId : 0));
    l.push_back(parametri::broj("@Duguje", 0));
    l.push_back(parametri::broj("@Potrazuje", potrazuje));
    l.push_back(parametri::logicki("@Glavnica", false));
    l.push_back(parametri::logicki("@Kamata", false));
    return l;
}

// Two lines of 1,000 allocated at once to one invoice of 1,000.50 (both dialogs loaded before
// either saves): the second save is refused whole; the 0.50 left then takes; a cent more, by a
// new link or by a link that grows, is refused; the same for a supplier's invoice paid out.
TEST_F(RaspodelaUplateDb, VezeNePrelazeOtvoreno) {
    const int zir = izlazni(1000.5, 0, {});
    const int prva = izvod(0, 1000), druga = izvod(0, 1000);
    RaspodelaUplate a(primljeno(prva, 1000)), b(primljeno(druga, 1000));
    for (RaspodelaUplate* r : {&a, &b}) {
        ASSERT_TRUE(r->Ucitaj());
        ASSERT_TRUE(naDok(*r, "Zir_Id", zir));
        r->Dugme();
        EXPECT_DOUBLE_EQ(v(*r, "Uplaceno"), 1000);
    }
    ASSERT_TRUE(a.Snimi());
    poruke.poruke.clear();
    EXPECT_FALSE(b.Snimi());
    bool razlog = false;
    for (const auto& p : poruke.poruke)
        razlog =
            razlog || p.tekst.contains(s("otvoreno: ") + modRs::Formatiraj(0.5, s("##,##0.00")));
    EXPECT_TRUE(razlog);
    EXPECT_NEAR(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate"), 1000, 0.005);
    {
        RaspodelaUplate c(primljeno(druga, 1000));
        ASSERT_TRUE(c.Ucitaj());
        ASSERT_TRUE(naDok(c, "Zir_Id", zir));
        c.Dugme();
        EXPECT_NEAR(v(c, "Uplaceno"), 0.5, 1e-9);
        ASSERT_TRUE(c.Snimi());
    }
    EXPECT_NEAR(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate"), 1000.5, 0.005);
    clsUplate u;
    DokumentUplate d;
    d.zirId = zir;
    EXPECT_EQ(u.Dodaj(druga, 0, d, 0, 0.01, false, false), 0);
    const int upl = id("SELECT MIN(Upl_Id) FROM Uplate");
    u.Izmeni(upl, 0, 1000.01);
    EXPECT_NEAR(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate"), 1000.5, 0.005);
    EXPECT_TRUE(u.Izmeni(upl, 0, 999.99));
    EXPECT_NEAR(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate"), 1000.49, 0.005);

    const int zur = ulazni(500.25);
    const int isplata = izvod(600, 0);
    DokumentUplate dd;
    dd.zurId = zur;
    EXPECT_GT(u.Dodaj(isplata, 0, dd, 500.25, 0, false, false), 0);
    EXPECT_EQ(u.Dodaj(isplata, 0, dd, 0.01, 0, false, false), 0);
    EXPECT_NEAR(broj("SELECT SUM(Upl_Duguje) FROM Uplate WHERE Zur_Id = :z", {{s("z"), zur}}),
                500.25, 0.005);
}

// An outgoing and an incoming invoice of one partner with the same id, each with cents: a link
// is held to what its own document has open, the other's amounts never counted; the list shows
// a due date with a time of day at its midnight.
TEST_F(RaspodelaUplateDb, OtvorenoPoVrstiDokumenta) {
    Sql::izvrsi(db(),
                s("INSERT INTO Zi_Rac (Zir_Id, Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                  "Zir_Valuta, Zir_Vrednost) VALUES (41, 1, :p, 9, 'R-9', :d, :v, 1234.56)"),
                {{s("p"), pl_},
                 {s("d"), danRaspodelaUplate(2026, 5, 1)},
                 {s("v"), QDateTime(QDate(2026, 6, 10), QTime(15, 30))}});
    Sql::izvrsi(db(),
                s("INSERT INTO Zu_Rac (Zur_Id, Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
                  "Zur_Vrednost) VALUES (41, 1, :p, 4, 'U-4', :d, 777.77)"),
                {{s("p"), pl_}, {s("d"), danRaspodelaUplate(2026, 5, 2)}});
    const int prijem = izvod(0, 2000), isplata = izvod(1000, 0);
    clsUplate u;
    DokumentUplate ir, ur;
    ir.zirId = 41;
    ur.zurId = 41;
    struct Slucaj {
        int siz;
        const DokumentUplate* dok;
        double duguje, potrazuje;
        bool prima;
    };
    const Slucaj slucajevi[] = {
        {prijem, &ir, 0, 1234.57, false}, {prijem, &ir, 0, 1234.56, true},
        {isplata, &ur, 777.78, 0, false}, {isplata, &ur, 777.77, 0, true},
        {isplata, &ur, 0.01, 0, false},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(u.Dodaj(c.siz, 0, *c.dok, c.duguje, c.potrazuje, false, false) > 0, c.prima)
            << c.duguje << " / " << c.potrazuje;
    const int naUr = id("SELECT Upl_Id FROM Uplate WHERE Zur_Id = 41");
    EXPECT_TRUE(u.Izmeni(naUr, 777.76, 0));
    u.Izmeni(naUr, 777.78, 0);
    EXPECT_NEAR(broj("SELECT SUM(Upl_Duguje) FROM Uplate WHERE Zur_Id = 41"), 777.76, 1e-9);
    EXPECT_NEAR(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate WHERE Zir_Id = 41"), 1234.56, 1e-9);

    RaspodelaUplate r(primljeno(prijem, 2000, 1234.56));
    ASSERT_TRUE(r.Ucitaj());
    ASSERT_TRUE(naDok(r, "Zir_Id", 41));
    EXPECT_NEAR(v(r, "Uplaceno"), 1234.56, 1e-9);
    EXPECT_NEAR(v(r, "Saldo"), 0, 1e-9);
    EXPECT_EQ(r.rsZ.value(s("Valuta")).toDateTime(), danRaspodelaUplate(2026, 6, 10));
}

// Two workstations, each its own connection, on a database in a file.
class DveStaniceUplateDb : public RaspodelaUplateDb {
  protected:
    bool uFajlu() const override { return true; }
};

// The other workstation links 1,000 of its line to the invoice after this one loaded its
// dialog and before its save's transaction begins: the save reads what is open inside its own
// transaction and is refused; exactly the other one's link stays.
TEST_F(DveStaniceUplateDb, DrugaStanicaPreSnimanja) {
    const int zir = izlazni(1000.5, 0, {});
    const int ovde = izvod(0, 1000), tamo = izvod(0, 1000);
    RaspodelaUplate r(primljeno(ovde, 1000));
    ASSERT_TRUE(r.Ucitaj());
    ASSERT_TRUE(naDok(r, "Zir_Id", zir));
    r.Dugme();
    int drugaVeza = 0;
    std::function<void()> druga = [&] {
        if (Transakcija::uToku(db())) {
            TestKuka::postaviRadnju("pocetak transakcije", druga);
            return;
        }
        const QString ime = s("druga_stanica");
        {
            QSqlDatabase d = modBaza::otvori(ime, konString(), false);
            const modOpsti::ListaParametara l = vezaRacuna(tamo, zir, 1000);
            PozivProcedure p(d, l);
            KatalogProcedura::pozovi(s("s_Uplate_Dodaj"), p);
            drugaVeza = p.izlaz().toInt();
        }
        modBaza::zatvori(ime);
    };
    TestKuka::postaviRadnju("pocetak transakcije", druga);
    EXPECT_FALSE(r.Snimi());
    TestKuka::resetuj();
    ASSERT_GT(drugaVeza, 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate"), 1);
    EXPECT_NEAR(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate WHERE Siz_Id = :s", {{s("s"), tamo}}),
                1000, 0.005);
}

// PostgreSQL: while the other workstation's transaction holds the invoice's row with its link
// of 1,000 not yet committed, this one's link waits for the lock, then reads the committed link
// and is refused.
TEST_F(DveStaniceUplateDb, VezaCekaZakljucanRacun) {
    if (!jePostgres()) GTEST_SKIP() << "samo na PostgreSQL";
    const int zir = izlazni(1000.5, 0, {});
    const int ovde = izvod(0, 1000), tamo = izvod(0, 1000);
    std::atomic<bool> drzi{false}, gotovo{false}, cekao{false};
    std::thread drugi([&] {
        {
            QSqlDatabase d =
                QSqlDatabase::cloneDatabase(QLatin1String(modBaza::kCnBaza), s("druga_stanica"));
            if (d.open() && d.transaction()) {
                QSqlQuery q(d);
                if (q.exec(s("SELECT Zir_Id FROM Zi_Rac WHERE Zir_Id = %1 FOR UPDATE").arg(zir)) &&
                    q.exec(s("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Duguje, Upl_Potrazuje) "
                             "VALUES (%1, %2, 0, 1000)")
                               .arg(tamo)
                               .arg(zir))) {
                    drzi = true;
                    // Bounded, no clock: until this workstation waits on the row.
                    for (int i = 0; i < 200000 && !cekao; ++i)
                        cekao = q.exec(s("SELECT COUNT(*) FROM pg_locks WHERE NOT granted")) &&
                                q.next() && q.value(0).toInt() > 0;
                }
                d.commit();
            }
            d.close();
        }
        QSqlDatabase::removeDatabase(s("druga_stanica"));
        gotovo = true;
    });
    for (int i = 0; i < 2000000 && !drzi && !gotovo; ++i) std::this_thread::yield();
    clsUplate u;
    DokumentUplate d;
    d.zirId = zir;
    const int upl = drzi ? u.Dodaj(ovde, 0, d, 0, 1000, false, false) : -1;
    drugi.join();
    EXPECT_TRUE(cekao) << "the link did not wait for the invoice's lock";
    EXPECT_EQ(upl, 0);
    EXPECT_NEAR(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate"), 1000, 0.005);
}

// Links hold the rate times the allocated amount in dinars, rounded to cents; a link left as
// it was is not rewritten, one set to 0 is deleted.
TEST_F(RaspodelaUplateDb, SnimanjeSaKursom) {
    const int zir = izlazni(100000, 0, {});
    const int siz = izvod(0, 1000);
    {
        RaspodelaUplate r(primljeno(siz, 10, 0, danRaspodelaUplate(2026, 6, 9), 100));
        ASSERT_TRUE(r.Ucitaj());
        ASSERT_TRUE(naDok(r, "Zir_Id", zir));
        r.rsZ.setValue(s("Uplaceno"), 5.0);
        r.rsZ.Update();
        ASSERT_TRUE(r.Unesi(5));
        ASSERT_TRUE(r.Snimi());
        EXPECT_TRUE(r.blnBiloIzmena);
    }
    EXPECT_DOUBLE_EQ(broj("SELECT Upl_Potrazuje FROM Uplate"), 500);
    EXPECT_DOUBLE_EQ(broj("SELECT COALESCE(Upl_Duguje, 0) FROM Uplate"), 0);
    {
        RaspodelaUplate r(primljeno(siz, 10, 5, danRaspodelaUplate(2026, 6, 9), 100));
        ASSERT_TRUE(r.Ucitaj());
        ASSERT_TRUE(naDok(r, "Zir_Id", zir));
        EXPECT_DOUBLE_EQ(v(r, "Uplaceno"), 5);
    }
    Sql::izvrsi(db(), s("UPDATE Uplate SET Upl_Potrazuje = 500"));
    for (int i = 0; i < 2; ++i) {
        RaspodelaUplate r(
            primljeno(siz, 1000 / 117.5, 500 / 117.5, danRaspodelaUplate(2026, 6, 9), 117.5));
        ASSERT_TRUE(r.Ucitaj());
        ASSERT_TRUE(r.Snimi());
    }
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Upl_Potrazuje FROM Uplate")).toDouble(), 500.0);
    {
        RaspodelaUplate r(primljeno(siz, 1000, 500));
        ASSERT_TRUE(r.Ucitaj());
        ASSERT_TRUE(naDok(r, "Zir_Id", zir));
        r.Dugme();  // frees the whole allocation
        ASSERT_TRUE(r.Snimi());
    }
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate"), 0);
}

// A save that deletes, changes and adds links fails at every one of its calls in turn: each
// time nothing is written, the failure is reported and no change is claimed.
TEST_F(RaspodelaUplateDb, SnimanjeCeloIliNista) {
    const int a = izlazni(1000, 0, {}, 1), b = izlazni(500, 0, {}, 2), c = izlazni(300, 0, {}, 3);
    const int siz = izvod(0, 900);
    veza(siz, "Zir_Id", a, 0, 100);
    veza(siz, "Zir_Id", b, 0, 200);
    const QString pre = uplate();
    const auto radi = [&](RaspodelaUplate& r) {
        naDok(r, "Zir_Id", a);
        r.Dugme();  // frees 100
        naDok(r, "Zir_Id", b);
        r.rsZ.setValue(s("Uplaceno"), 250.0);
        r.rsZ.Update();
        r.Unesi(250);
        naDok(r, "Zir_Id", c);
        r.Dugme();  // 300
        return r.Snimi();
    };
    int n = 1;
    for (;; ++n) {
        RaspodelaUplate r(primljeno(siz, 900, 300));
        ASSERT_TRUE(r.Ucitaj());
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const bool ok = radi(r);
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_TRUE(ok);
            break;
        }
        EXPECT_FALSE(ok) << n;
        EXPECT_FALSE(r.blnBiloIzmena) << n;
        EXPECT_EQ(uplate(), pre) << n;
        ASSERT_LT(n, 50);
    }
    EXPECT_GT(n, 3);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate"), 2);
    EXPECT_DOUBLE_EQ(broj("SELECT SUM(Upl_Potrazuje) FROM Uplate"), 550);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Uplate WHERE Zir_Id = :a", {{s("a"), a}}), 0);
}

// A foreign supplier invoice paid in full from a foreign-currency line: worked in its
// currency, the VAT question once, "Da" dates it; a list with a rate-0 item fails.
TEST_F(RaspodelaUplateDb, DevizniDobavljac) {
    const int zur = ulazni(11750, eur_, 117.5);  // 100 EUR
    const int siz = izvod(11750, 0, danRaspodelaUplate(2026, 6, 9), true, 117.5);
    RaspodelaUplate::Ulaz u = primljeno(siz, 0, 0, danRaspodelaUplate(2026, 6, 9), 117.5);
    u.dblDuguje = 100;
    u.blnDevizni = true;
    RaspodelaUplate r(u);
    ASSERT_TRUE(r.Ucitaj());
    ASSERT_TRUE(naDok(r, "Zur_Id", zur));
    EXPECT_NEAR(v(r, "Potrazuje"), 100, 1e-9);
    r.Dugme();
    EXPECT_NEAR(v(r, "Uplaceno"), 100, 1e-9);
    poruke.odgovori = {6};
    ASSERT_TRUE(r.Snimi());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ra~un br. 3 je pla}en i treba da u|e u PDV evidenciju."));
    EXPECT_DOUBLE_EQ(broj("SELECT Upl_Duguje FROM Uplate"), 11750);
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zur_Datum_PDV FROM Zu_Rac")).toDateTime().date(),
              QDate(2026, 6, 9));

    // Changing the existing link does not ask.
    poruke.poruke.clear();
    RaspodelaUplate ponovo(u);
    ASSERT_TRUE(ponovo.Ucitaj());
    ASSERT_TRUE(naDok(ponovo, "Zur_Id", zur));
    ponovo.rsZ.setValue(s("Uplaceno"), 50.0);
    ponovo.rsZ.Update();
    ASSERT_TRUE(ponovo.Unesi(50));
    ASSERT_TRUE(ponovo.Snimi());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_DOUBLE_EQ(broj("SELECT Upl_Duguje FROM Uplate"), 5875);

    ulazni(100, eur_, 0);
    RaspodelaUplate nula(u);
    EXPECT_FALSE(nula.Ucitaj());
}

// The dialog: no list shows the rate-0 error and closes unsaved.
TEST_F(RaspodelaUplateDb, F_IOS_Izbor) {
    F_IOS_Izbor f;
    f.lngPlId = pl_;
    f.lngSizId = izvod(0, 0);
    EXPECT_FALSE(f.Ucitaj());
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Gre{ka. Verovatno imate ra~un sa kursom 0!"));
    EXPECT_FALSE(f.blnBiloIzmena);

    const int zir = izlazni(1000, 0, {});
    F_IOS_Izbor g;
    g.lngPlId = pl_;
    g.lngSizId = izvod(0, 400);
    g.dblPotrazuje = 400;
    g.dtDatumIzvoda = danRaspodelaUplate(2026, 6, 9);
    ASSERT_TRUE(g.Ucitaj());
    ASSERT_EQ(g.brojRedova(), 1);
    g.Dugme(0);
    EXPECT_DOUBLE_EQ(g.vrednost(0, s("Uplaceno")).toDouble(), 400);
    g.Upisi(0, 900);  // over the line: refused
    EXPECT_DOUBLE_EQ(g.vrednost(0, s("Uplaceno")).toDouble(), 400);
    g.cmdOdaberi_Click();
    EXPECT_TRUE(g.blnBiloIzmena);
    EXPECT_DOUBLE_EQ(broj("SELECT Upl_Potrazuje FROM Uplate WHERE Zir_Id = :z", {{s("z"), zir}}),
                     400);
}

// The grid column of the amount paid.
int kolonaUplacenoIzbor(F_IOS_Izbor& f) { return f.raspodela()->rsZ.indeksPolja(s("Uplaceno")); }

// The allocation of the partner's statement line paying that amount, shown; its grid.
QTableView* prikaziIzbor(F_IOS_Izbor& f, int pl, int siz, double potrazuje) {
    f.lngPlId = pl;
    f.lngSizId = siz;
    f.dblPotrazuje = potrazuje;
    f.strBrojIzvoda = s("1");
    f.dtDatumIzvoda = danRaspodelaUplate(2026, 6, 9);
    f.show();
    return f.findChild<QTableView*>(s("Z_Grid"));
}

// Leaving the dialog with an allocation not yet saved asks, by every way out and answer; an
// allocation back as it was stored asks nothing.
TEST_F(RaspodelaUplateDb, F_IOS_IzborPitaPreOdustajanja) {
    const struct {
        const char* opis;
        int izmena;   // 0 none, 1 400 typed, 2 then 0 typed (as stored)
        int odgovor;  // 0: no question expected
        bool otvoren;
        double snimljeno;
    } slucajevi[] = {
        {"bez izmene", 0, 0, false, 0},
        {"vra}eno", 2, 0, false, 0},
        {"Da", 1, Poruke::IzlazDa, false, 400},
        {"Ne", 1, Poruke::IzlazNe, false, 0},
        {"Odustajem", 1, Poruke::IzlazOdustajem, true, 0},
    };
    const int zir = izlazni(1000, 0, {});
    for (const int izlaz : {0, 1, 2})  // "Odustani", Esc, the close box
        for (const auto& c : slucajevi) {
            SCOPED_TRACE(testing::Message() << c.opis << " / " << izlaz);
            Sql::izvrsi(db(), s("DELETE FROM Uplate"));
            poruke.poruke.clear();
            if (c.odgovor) poruke.odgovori = {c.odgovor};
            F_IOS_Izbor f;
            QTableView* grid = prikaziIzbor(f, pl_, izvod(0, 400), 400);
            ASSERT_EQ(grid->model()->rowCount(), 1);
            // The amount typed into the row's cell, as its editor commits it.
            const auto upisi = [&](const char* iznos) {
                const QModelIndex i = grid->model()->index(0, kolonaUplacenoIzbor(f));
                grid->setCurrentIndex(i);
                EXPECT_TRUE(grid->model()->setData(i, s(iznos), Qt::EditRole));
            };
            if (c.izmena > 0) upisi("400");
            if (c.izmena > 1) upisi("0");
            EXPECT_NEAR(f.vrednost(0, s("Uplaceno")).toDouble(), c.izmena == 1 ? 400 : 0, 0.005);
            if (izlaz == 0)
                f.findChild<QPushButton*>(s("cmdOdustani"))->click();
            else if (izlaz == 1)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.close();
            ASSERT_EQ(poruke.poruke.size(), c.odgovor ? 1u : 0u);
            if (c.odgovor) {
                EXPECT_EQ(poruke.poruke[0].tip, 5);
                EXPECT_EQ(poruke.poruke[0].ikona, 3);
                EXPECT_EQ(poruke.poruke[0].naslov, s("Izbor otvorenih stavki"));
                EXPECT_EQ(poruke.poruke[0].tekst, s("Sa~uvati izmene?"));
            }
            EXPECT_EQ(f.isVisible(), c.otvoren);
            EXPECT_EQ(f.blnBiloIzmena, c.snimljeno > 0);
            EXPECT_NEAR(broj("SELECT COALESCE(SUM(Upl_Potrazuje), 0) FROM Uplate WHERE Zir_Id = :z",
                             {{s("z"), zir}}),
                        c.snimljeno, 0.005);
        }
}

// An amount typed into the cell and Enter: the cell takes it (cents and a thousands point as
// typed), the dialog stays open and nothing is saved until "Snimi".
TEST_F(RaspodelaUplateDb, F_IOS_IzborEnterUCelijiNeSnima) {
    const test::SrpskiLokalUTestu srpski;
    const int zir = izlazni(2000, 0, {});
    F_IOS_Izbor f;
    QTableView* grid = prikaziIzbor(f, pl_, izvod(0, 1500), 1500);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    ASSERT_TRUE(
        test::KucajUCeliju(grid, grid->model()->index(0, kolonaUplacenoIzbor(f)), s("1.234,56")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_NEAR(f.vrednost(0, s("Uplaceno")).toDouble(), 1234.56, 0.005);
    EXPECT_NEAR(broj("SELECT COUNT(*) FROM Uplate WHERE Zir_Id = :z", {{s("z"), zir}}), 0, 0.005);
    poruke.odgovori = {Poruke::IzlazNe};
    f.findChild<QPushButton*>(s("cmdOdustani"))->click();
}

}  // namespace
