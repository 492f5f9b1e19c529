// The salaries of a run: which employments the making takes (and never twice), their account,
// start points and allowances, the average hour value renewed on every salary; the posting's
// refusal of a remainder below 0 or empty; the summed element columns of the list and the view;
// the average hour values over the posted months before the run; the delete of a salary with
// its rows as a whole.
#include "tests/payroll/plate/Plate.h"
#include "core/Parametri.h"
#include "data/DBAccess.h"
#include "data/TestKuka.h"
#include "data/Zaokruzi.h"
#include "payroll/plate/clsPlata_BUS.h"

#include <QDate>

using namespace zorel;

namespace {

// Wraps a string literal only, because QStringLiteral builds its data at compile time; names held
// in a const char* go through QLatin1String or QString::fromUtf8 instead.
#define S QStringLiteral

// Adds nothing to the fixture: it gives this suite its own name, while firm 1, the row helpers and
// the message collector poruke come from PlateDb.
class PlataDb : public test::PlateDb {};

// The month's employments: started by its last day, not ended before its first, of the firm.
TEST_F(PlataDb, FormirajUzimaTekuceZaposleneJednom) {
    // March 2026, so the limits that the cases below probe are 1 and 31 March.
    const int op = obracun(QDate(2026, 3, 1));
    struct Slucaj {
        const char* prezime;
        QDate od, doDana;
        int komId;
        bool ima;
    };
    // The dates sit on both sides of each limit. A start on 31 March is taken and one on 1 April
    // is not; an end on 1 March is taken and one on 28 February is not. An employment without a
    // start date is left out, as is one of firm 2.
    const Slucaj slucajevi[] = {
        {"Stalni", QDate(2020, 1, 15), {}, 1, true},
        {"Poslednjeg", QDate(2026, 3, 31), {}, 1, true},
        {"Sledeceg", QDate(2026, 4, 1), {}, 1, false},
        {"Otisao", QDate(2020, 1, 1), QDate(2026, 2, 28), 1, false},
        {"Prvog", QDate(2020, 1, 1), QDate(2026, 3, 1), 1, true},
        {"Bez pocetka", {}, {}, 1, false},
        {"Druga firma", QDate(2020, 1, 1), {}, 2, false},
    };
    // Runs parallel to slucajevi: rad[i] is the employment of slucajevi[i], so the two must keep
    // the same order. The making should take rad[0], rad[1] and rad[4].
    QList<int> rad;
    for (const Slucaj& c : slucajevi) rad << radnik(c.prezime, c.od, c.doDana, c.komId);
    // The employment's own account marked for pay; one it names itself wins.
    const int zaPlatu =
        id("INSERT INTO Tekuci_Racuni (Rad_Id, Tr_Broj, Tr_Za_Platu) VALUES "
           "(:r, '160-1', -1) RETURNING Tr_Id",
           {{S("r"), rad[0]}});
    // A second account of the same employment, not marked for pay. It makes the choice real: the
    // salary must carry zaPlatu and not this one.
    id("INSERT INTO Tekuci_Racuni (Rad_Id, Tr_Broj, Tr_Za_Platu) VALUES (:r, '160-2', 0) "
       "RETURNING Tr_Id",
       {{S("r"), rad[0]}});
    // This account has no Rad_Id, so the link from Radi.Tr_Id set below is the one way to reach it
    // from the employment.
    const int naveden = id("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('205-9') RETURNING Tr_Id");
    Sql::izvrsi(db(), S("UPDATE Radi SET Tr_Id = :t WHERE Rad_Id = :r"),
                {{S("t"), naveden}, {S("r"), rad[1]}});

    clsPlata_BUS b;
    // The second round meets the salaries made by the first. The count must stay 1 and not become
    // 2, and the call must still report success with -1.
    for (int krug = 0; krug < 2; ++krug) {
        SCOPED_TRACE(krug);
        EXPECT_EQ(b.Formiraj(op), -1);
        for (int i = 0; i < int(std::size(slucajevi)); ++i) {
            SCOPED_TRACE(slucajevi[i].prezime);
            EXPECT_EQ(id("SELECT COUNT(*) FROM Plate WHERE Rad_Id = :r", {{S("r"), rad[i]}}),
                      slucajevi[i].ima ? 1 : 0);
        }
    }
    ASSERT_EQ(b.Izlistaj(op), -1);
    // Stalni, Poslednjeg and Prvog. The checks below read them in the order they were inserted,
    // not by surname, which would put Stalni last.
    ASSERT_EQ(b.rsLista.RecordCount(), 3);
    b.rsLista.MoveFirst();
    EXPECT_EQ(b.rsLista.value(S("Rad_Id")).toInt(), rad[0]);
    EXPECT_EQ(b.rsLista.value(S("Tr_Id")).toInt(), zaPlatu);
    // 3.333, 1200.5 and 300.25 are what radnik() writes into Radi, so these three checks show the
    // values copied from the employment to the salary.
    EXPECT_DOUBLE_EQ(b.rsLista.value(S("Plt_Start")).toDouble(), 3.333);
    EXPECT_DOUBLE_EQ(b.rsLista.value(S("Plt_Zvanje")).toDouble(), 1200.5);
    EXPECT_DOUBLE_EQ(b.rsLista.value(S("Plt_Uslovi")).toDouble(), 300.25);
    EXPECT_DOUBLE_EQ(b.rsLista.value(S("Plt_Bruto_Osnovica")).toDouble(), 0);
    // No earlier posted salary exists here, and -1 stands for "no average", which keeps it apart
    // from a real value of 0.
    EXPECT_DOUBLE_EQ(b.rsLista.value(S("Plt_Prosecna_Vrednost_Casa")).toDouble(), -1);
    b.rsLista.MoveNext();
    EXPECT_EQ(b.rsLista.value(S("Tr_Id")).toInt(), naveden);
    b.rsLista.MoveNext();
    // Prvog has no account at all; toInt() also reads a Null as 0.
    EXPECT_EQ(b.rsLista.value(S("Tr_Id")).toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The making renews the average hour value of every salary, a posted one too, and nothing else.
TEST_F(PlataDb, FormirajObnavljaProsecnuVrednostCasa) {
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    // Posted, because the average leaves out salaries that are not.
    const int ranije = plata(obracun(QDate(2026, 2, 1)), rad, true);
    element(ranije, "UKUPNA_BRUTO_ZARADA", 100000.01);
    element(ranije, "UKUPNI_CASOVI", QVariant(), 160.5);
    const int op = obracun(QDate(2026, 3, 1));
    // The salary already exists and is posted before the making runs, so the making has nothing to
    // add for this employment and can only renew.
    const int plt = plata(op, rad, true);
    // The 5 is a value no calculation here gives, so it must disappear: 100000.01 / 160.5 is about
    // 623.0530. The base of 99999.99 must survive.
    Sql::izvrsi(db(),
                S("UPDATE Plate SET Plt_Prosecna_Vrednost_Casa = 5, Plt_Bruto_Osnovica = "
                  "99999.99, Plt_Start = 3.333 WHERE Plt_Id = :p"),
                {{S("p"), plt}});
    EXPECT_EQ(clsPlata_BUS().Formiraj(op), -1);
    EXPECT_NEAR(
        vrednost("SELECT Plt_Prosecna_Vrednost_Casa FROM Plate WHERE Plt_Id = :p", {{S("p"), plt}})
            .toDouble(),
        100000.01 / 160.5, 1e-9);
    EXPECT_DOUBLE_EQ(
        vrednost("SELECT Plt_Bruto_Osnovica FROM Plate WHERE Plt_Id = :p", {{S("p"), plt}})
            .toDouble(),
        99999.99);
    EXPECT_EQ(id("SELECT Plt_Proknjizeno FROM Plate WHERE Plt_Id = :p", {{S("p"), plt}}), -1);
    // February's and March's salary; a third would mean that the making had added one beside the
    // posted one.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Plate"), 2);
}

// Below 0 or empty: the warning, titled "Plata", before anything is written; 0 posts.
TEST_F(PlataDb, ProknjiziOdbijaNegativanIliPrazanOstatak) {
    const int op = obracun(QDate(2026, 3, 1));
    // rezultat is used twice, as the expected return value and as the expected Plt_Proknjizeno: -1
    // for posted, 0 for refused.
    struct Slucaj {
        const char* naziv;
        QVariant ostatak;
        bool saRedom;
        int rezultat;
    };
    // The last two cases differ in the data: "prazan" has an OSTATAK row whose amount is Null,
    // "bez reda" has no such row. Both must be refused, so a missing remainder may not pass as 0.
    const Slucaj slucajevi[] = {{"-0.01", -0.01, true, 0},
                                {"0", 0.0, true, -1},
                                {"0.01", 0.01, true, -1},
                                {"prazan", QVariant(), true, 0},
                                {"bez reda", QVariant(), false, 0}};
    int i = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // A new employment for each case, since a run takes one salary per employment; i++ gives
        // them start dates from 1 to 5 January.
        const int plt = plata(op, radnik("Radnik", QDate(2020, 1, 1 + i++)));
        if (c.saRedom) element(plt, "OSTATAK", c.ostatak);
        // The collector lives as long as the test, so a warning from an earlier case would
        // otherwise spoil the count below.
        poruke.poruke.clear();
        EXPECT_EQ(clsPlata_BUS().Proknjizi(plt), c.rezultat);
        EXPECT_EQ(id("SELECT Plt_Proknjizeno FROM Plate WHERE Plt_Id = :p", {{S("p"), plt}}),
                  c.rezultat);
        if (c.rezultat == 0) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 2);
            EXPECT_EQ(poruke.poruke[0].ikona, 2);
            EXPECT_EQ(poruke.poruke[0].naslov, S("Plata"));
            EXPECT_EQ(poruke.poruke[0].tekst,
                      S("Ostatak za isplatu dobija negativnu vrednost. Verovatno treba smanjiti "
                        "ratu kredita."));
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            // Unposting must bring the flag back to 0, which also shows that the -1 above came
            // from the posting and can be reversed.
            EXPECT_EQ(clsPlata_BUS().Rasknjizi(plt), -1);
            EXPECT_EQ(id("SELECT Plt_Proknjizeno FROM Plate WHERE Plt_Id = :p", {{S("p"), plt}}),
                      0);
        }
    }
}

TEST_F(PlataDb, DajIdPlateRadnika) {
    const int op = obracun(QDate(2026, 3, 1));
    int ima = radnik("Ima", QDate(2020, 1, 1));
    int nema = radnik("Nema", QDate(2020, 1, 1));
    const int plt = plata(op, ima);
    // The employment without a salary in March does have one in February, so a search by
    // employment that ignored the run would wrongly find it.
    plata(obracun(QDate(2026, 2, 1)), nema);
    clsPlata_BUS b;
    EXPECT_EQ(b.DajIdPlateRadnika(op, ima), plt);
    // Anything below 1 means "none"; the exact value is left open.
    EXPECT_LT(b.DajIdPlateRadnika(op, nema), 1);
}

// Add and change write every column but the run and the posted flag; an account of 0 is none.
TEST_F(PlataDb, DodajIzmeniVidi) {
    const int op = obracun(QDate(2026, 3, 1));
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    const int drugi = radnik("Jovanović", QDate(2020, 1, 1));
    const int tr =
        id("INSERT INTO Tekuci_Racuni (Rad_Id, Tr_Broj, Tr_Za_Platu) VALUES (:r, "
           "'160-123', -1) RETURNING Tr_Id",
           {{S("r"), rad}});
    clsPlata_BUS b;
    const int plt = b.Dodaj(op, rad, tr, 3.333, 1200.5, 300.25, 99999.99, 1, 586.5102);
    ASSERT_GT(plt, 0);
    ASSERT_EQ(b.Vidi(plt), -1);
    ASSERT_EQ(b.rsJedno.RecordCount(), 1);
    EXPECT_EQ(b.rsJedno.value(S("Op_Id")).toInt(), op);
    EXPECT_EQ(b.rsJedno.value(S("Tr_Broj")).toString(), S("160-123"));
    EXPECT_EQ(b.rsJedno.value(S("FL_PREZIME")).toString(), S("Perić"));
    EXPECT_DOUBLE_EQ(b.rsJedno.value(S("Plt_Bruto_Osnovica")).toDouble(), 99999.99);
    EXPECT_DOUBLE_EQ(b.rsJedno.value(S("Plt_Prosecna_Vrednost_Casa")).toDouble(), 586.5102);
    // Set directly in the table, which holds one salary here. The change that follows must leave
    // the flag at -1.
    Sql::izvrsi(db(), S("UPDATE Plate SET Plt_Proknjizeno = -1"));
    EXPECT_EQ(b.Izmeni(plt, drugi, 0, 1.5, 2.25, 3.75, 1234.56, 0, -1), -1);
    ASSERT_EQ(b.Vidi(plt), -1);
    EXPECT_EQ(b.rsJedno.value(S("Rad_Id")).toInt(), drugi);
    EXPECT_EQ(b.rsJedno.value(S("Tr_Id")).toInt(), 0);
    // Reads the column itself, because toInt() above gives 0 for a Null as well as for a stored 0.
    EXPECT_TRUE(vrednost("SELECT Tr_Id FROM Plate").isNull());
    EXPECT_DOUBLE_EQ(b.rsJedno.value(S("Plt_Start")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(b.rsJedno.value(S("Plt_Bruto_Osnovica")).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(b.rsJedno.value(S("Plt_Bruto_Sa_MR")).toDouble(), 0);
    EXPECT_EQ(b.rsJedno.value(S("Op_Id")).toInt(), op);
    EXPECT_EQ(b.rsJedno.value(S("Plt_Proknjizeno")).toInt(), -1);
    // A second salary of the same employment in the run is refused by the table.
    EXPECT_LT(b.Dodaj(op, drugi, 0, 0, 0, 0, 0, 0, -1), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Plate"), 1);
}

// Each column sums its own element; a salary without rows shows zeros.
TEST_F(PlataDb, ListaSabiraElementePoKodu) {
    const int op = obracun(QDate(2026, 3, 1));
    const int a = plata(op, radnik("Prvi", QDate(2020, 1, 1)));
    const int bez = plata(op, radnik("Drugi", QDate(2020, 1, 1)));
    // A salary in another run, which must not show up in the list: two records are expected, not
    // three.
    plata(obracun(QDate(2026, 2, 1)), radnik("Drugi mesec", QDate(2020, 1, 1)));
    struct Kolona {
        const char *kolona, *kod;
        double dinara, casova;
    };
    // A positive casova marks a column that shows hours. Its row also gets 7.77 dinars, so summing
    // the wrong field would show 7.77 instead of 167.5. The other amounts differ from one element
    // to the next, so swapped codes are noticed.
    const Kolona kolone[] = {
        {"Broj_Casova", "UKUPNI_CASOVI", 7.77, 167.5},
        {"Bruto", "UKUPNA_BRUTO_ZARADA", 99999.99, 0},
        {"Radnik_PIO", "RADNIK_PIO", 13999.99, 0},
        {"Radnik_Zdravstvo", "RADNIK_ZDRAVSTVO", 5150.01, 0},
        {"Radnik_Nezaposleni", "RADNIK_NEZAPOSLENI", 750.03, 0},
        {"Porez", "RADNIK_POREZ", 8123.45, 0},
        {"Neto", "UKUPNA_NETO_ZARADA", 71976.51, 0},
        {"Ostatak", "OSTATAK", 61976.49, 0},
        {"Za_Isplatu", "OSTATAK", 61976.49, 0},
        {"Poslodavac_PIO", "POSLODAVAC_PIO", 10999.98, 0},
        {"Poslodavac_Zdravstvo", "POSLODAVAC_ZDRAVSTVO", 5150.02, 0},
        {"Poslodavac_Nezaposleni", "POSLODAVAC_NEZAPOSLENI", 0.01, 0},
    };
    // Ostatak and Za_Isplatu show the same element. Writing it for both would give the salary two
    // OSTATAK rows, and a sum of 123952.98 instead of 61976.49.
    for (const Kolona& k : kolone)
        if (S("Za_Isplatu") != QLatin1String(k.kolona)) element(a, k.kod, k.dinara, k.casova);
    // An element that none of the checked columns shows; its amount and its hour must not leak
    // into any of them.
    element(a, "KREDITI", 10000.02, 1);
    clsPlata_BUS b;
    ASSERT_EQ(b.Izlistaj(op), -1);
    ASSERT_EQ(b.rsLista.RecordCount(), 2);
    for (const int plt : {a, bez}) {
        ASSERT_TRUE(b.rsLista.Find(S("Plt_Id = %1").arg(plt))) << plt;
        // The list and the single view are loaded side by side, since both must give the same
        // sums.
        ASSERT_EQ(b.Vidi(plt), -1);
        for (const Kolona& k : kolone) {
            SCOPED_TRACE(k.kolona);
            const double ocekivano = plt == bez ? 0 : k.casova > 0 ? k.casova : k.dinara;
            EXPECT_DOUBLE_EQ(b.rsLista.value(QLatin1String(k.kolona)).toDouble(), ocekivano);
            EXPECT_DOUBLE_EQ(b.rsJedno.value(QLatin1String(k.kolona)).toDouble(), ocekivano);
        }
        // Back to the first row, so that the next Find does not depend on where this one stopped.
        b.rsLista.MoveFirst();
    }
}

// Posted salaries of the three (twelve) months before the run's month: gross over hours.
TEST_F(PlataDb, ProsecnaVrednostCasa) {
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    // A run in May: the three months are February to April, and the twelve reach back to May 2025.
    const int op = obracun(QDate(2026, 5, 1));
    const auto ime = S("s_Obracuni_Plata_Prosecna_Vrednost_Casa");
    const auto drzava = S("s_Obracuni_Plata_Prosecna_Vrednost_Casa_Za_Drzavu");
    const auto prosek = [&](const QString& proc, int opId) {
        return DBAccess().RunSPReturnDouble(
            proc, {parametri::ceo("@OpId", opId), parametri::ceo("@RadId", rad)});
    };
    EXPECT_DOUBLE_EQ(prosek(ime, op), -1);
    EXPECT_DOUBLE_EQ(prosek(drzava, op), -1);
    // Each call makes a run of its own, so April can hold a posted and an unposted salary of the
    // same employment.
    const auto mesec = [&](int m, double bruto, double casova, bool proknjizeno) {
        const int plt = plata(obracun(QDate(2026, m, 1)), rad, proknjizeno);
        element(plt, "UKUPNA_BRUTO_ZARADA", bruto);
        element(plt, "UKUPNI_CASOVI", QVariant(), casova);
    };
    mesec(4, 98765.43, 168, true);
    mesec(3, 101234.57, 176, true);
    mesec(2, 99999.99, 167.5, true);
    mesec(4, 55555.55, 100, false);  // not posted
    mesec(1, 11111.11, 11, true);    // four months before
    mesec(5, 77777.77, 77, true);    // the run's own month
    // The sums are divided, not the monthly averages averaged: 299999.99 / 511.5 gives 586.5102,
    // while the mean of the three monthly values would be about 586.7003.
    EXPECT_DOUBLE_EQ(ZaokruziNaParno(prosek(ime, op), 4), 586.5102);
    EXPECT_NEAR(prosek(ime, op), 299999.99 / 511.5, 1e-9);
    // The twelve months take in January too: 299999.99 + 11111.11 = 311111.10 over 511.5 + 11 =
    // 522.5 hours.
    EXPECT_NEAR(prosek(drzava, op), 311111.10 / 522.5, 1e-9);
    // No such run, or no other employment's hours.
    EXPECT_DOUBLE_EQ(prosek(ime, op + 1000), -1);
    const int drugi = radnik("Drugi", QDate(2020, 1, 1));
    EXPECT_DOUBLE_EQ(DBAccess().RunSPReturnDouble(
                         ime, {parametri::ceo("@OpId", op), parametri::ceo("@RadId", drugi)}),
                     -1);
}

// The salary and its rows go together: a failure at any step leaves both as they were.
TEST_F(PlataDb, BrisiSaStavkamaCeloIliNista) {
    const int op = obracun(QDate(2026, 3, 1));
    const int plt = plata(op, radnik("Perić", QDate(2020, 1, 1)));
    // Shares the run with the deleted salary, so a delete by run instead of by salary would be
    // caught at the end.
    const int ostaje = plata(op, radnik("Ostaje", QDate(2020, 1, 1)));
    for (const int p : {plt, ostaje}) {
        element(p, "UKUPNA_BRUTO_ZARADA", 99999.99);
        element(p, "OSTATAK", 0.01);
    }
    const QStringList tabele{S("Plate"), S("Stavke_Plata")};
    const QString pre = test::otisakTabela(db(), tabele);
    int n = 1;
    // Each round sets the hook one point further. A round that passes fewer than n points was not
    // interrupted, so its delete must have succeeded and the loop ends; 20 only keeps the loop
    // finite.
    for (; n < 20; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const int r = clsPlata_BUS().Brisi(plt);
        // Must be read before the hook is reset, and the reset must come before the tables are
        // read again below.
        const bool palo = TestKuka::brojTacaka() >= n;
        TestKuka::resetuj();
        if (!palo) {
            EXPECT_EQ(r, -1);
            break;
        }
        EXPECT_EQ(r, 0) << "tacka " << n;
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << "tacka " << n;
    }
    // At least one round must have failed on purpose; with n still 1 the rollback would never have
    // been tried.
    EXPECT_GT(n, 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Plate"), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = :p", {{S("p"), plt}}), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = :p", {{S("p"), ostaje}}), 2);
}

}  // namespace
