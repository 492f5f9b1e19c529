// Journal vouchers: numbering scopes, the header list and its filters, totals computed from
// the lines, deleting with the lines, link records, the voucher check and the voucher types.
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "ledger/nalozi/Numeracija.h"
#include "ledger/nalozi/clsFin.h"
#include "ledger/nalozi/clsSKN.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <set>
#include <tuple>
#include <vector>

using namespace zorel;

namespace {

// Hour and minute default to 0, so a bare date means the midnight at its start; a time is passed
// where a row has to fall late in its day.
QDateTime danNalozi(int g, int m, int d, int h = 0, int mi = 0) {
    return QDateTime(QDate(g, m, d), QTime(h, mi));
}

// Ground shared by the voucher tests: headers and lines are added through the classes under test,
// not by raw SQL. zkn and skn keep their results as members, so a later call that fills the same
// set replaces what an earlier one left there.
class NaloziDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Makes 2026 the current year for each test; the year scope of the numbering and the
        // voucher check both depend on it, and the fixed dates below would not match a running
        // clock.
        Sat::postavi([] { return danNalozi(2026, 1, 2, 9, 30); });
    }
    void TearDown() override {
        // The hook and the clock are set through static calls and would outlive the fixture, so
        // both are put back before the base class takes the database down.
        TestKuka::postavi(0);
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // A voucher of the active firm (or of another, through the guard).
    int nalog(int redBr, const QDateTime& datum, int dokId = 1, int tknId = 0,
              const QDateTime& knj = {}, int firma = 1) {
        // Runs for each voucher, firm 1 included, so it has to accept a firm that already exists.
        test::dodajFirmu(db(), firma);
        // Dodaj has no firm argument and takes the firm from the session. The guard puts the old
        // value back on return, so a voucher of firm 2 leaves the next calls on firm 1.
        ZadrziVrednost<int> k(sesija().lngKomId, firma);
        // Without a valid posting date the document date serves for both, so a voucher with no
        // date at all needs both passed as null.
        const int id = zkn.Dodaj(dokId, redBr, QStringLiteral("BR-%1").arg(redBr), datum,
                                 knj.isValid() ? knj : datum, QStringLiteral("opis"), 0, tknId);
        // EXPECT and not ASSERT, which returns without a value and so does not compile in a
        // function that returns an id.
        EXPECT_GT(id, 0);
        return id;
    }
    // Amounts go in as debit, then credit. An account left at 0 gives a line without an account,
    // which the synthetic view groups on its own.
    int stavka(int zknId, double d, double p, int konId = 0) {
        const int id = skn.Dodaj(zknId, konId, 0, 0, 0, d, p, QString(), QString(), 0, 0);
        EXPECT_GT(id, 0);
        return id;
    }
    // Starts from the first row wherever the set stands and leaves it at the end. The result keeps
    // neither order nor repeats; tests that need those count the rows or walk the set themselves.
    static std::set<int> idovi(RecordSet& rs, const char* kolona = "Zkn_Id") {
        std::set<int> s;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            s.insert(rs.value(QLatin1String(kolona)).toInt());
        return s;
    }
    // Counts the rows of all firms. A table name cannot be bound as a parameter, so it is joined
    // into the statement and callers pass literals.
    int broj(const QString& tabela) {
        return Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }

    // Collects the messages the code reports, so a test can tell a silent success from a reported
    // refusal.
    test::TestRukovalac poruke;
    clsZKN_BUS zkn;
    clsSKN skn;
};

// Last year's vouchers run to 900: a voucher of 2 January gets 1 by the year, 901 over all.
TEST_F(NaloziDb, NumeracijaPoOpsegu) {
    using NumeracijaNaloga::Opseg;
    nalog(1, danNalozi(2025, 1, 10));
    // One hour before the new year: it must still count as 2025, or the year scope below would
    // answer 901 instead of 1.
    nalog(900, danNalozi(2025, 12, 31, 23, 0));
    nalog(5000, danNalozi(2026, 1, 1), 1, 0, {}, 2);  // another firm counts for neither
    // Firm 1 has nothing dated 2026 yet, so its year starts at 1, while over all years 900 + 1
    // gives 901. Had firm 2's 5000 counted, both scopes would answer 5001.
    EXPECT_EQ(NumeracijaNaloga::SledeciRedniBroj(Opseg::TekucaGodina), 1);
    EXPECT_EQ(NumeracijaNaloga::SledeciRedniBroj(Opseg::SviNalozi), 901);

    nalog(NumeracijaNaloga::SledeciRedniBroj(Opseg::TekucaGodina), danNalozi(2026, 1, 2));
    EXPECT_EQ(NumeracijaNaloga::SledeciRedniBroj(Opseg::TekucaGodina), 2);
    EXPECT_EQ(NumeracijaNaloga::SledeciRedniBroj(Opseg::SviNalozi), 901);

    // Numbered in the statement that adds it (with the lock taken there or by the caller): the
    // year's next, every field as Dodaj writes it.
    for (const bool zakljucano : {false, true}) {
        SCOPED_TRACE(zakljucano);
        // Opened before the lock is taken, so that the lock and the insert belong to the same
        // transaction.
        Transakcija t;
        // The last argument of DodajSledeci says whether the caller already holds the lock, so it
        // has to agree with this condition.
        if (zakljucano) NumeracijaNaloga::Zakljucaj(Opseg::TekucaGodina);
        const int id =
            zkn.DodajSledeci(1, QStringLiteral("BR-S"), danNalozi(2026, 1, 3),
                             danNalozi(2026, 1, 4), QStringLiteral("opis"), 7, 0, zakljucano);
        ASSERT_GT(id, 0);
        // The second round relies on the first one's voucher being stored.
        t.Potvrdi();
        const RecordSet rs =
            Sql::upit(db(),
                      QStringLiteral("SELECT Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
                                     "Zkn_Dat_Knj, Zkn_Opis, Dok_Ident, Tkn_Id FROM Zag_Kn WHERE "
                                     "Zkn_Id = :id"),
                      {{QStringLiteral("id"), id}});
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.value(0).toInt(), 1);
        EXPECT_EQ(rs.value(1).toInt(), 1);
        // Only ordinal 1 is stored for 2026 before the loop, so the first round gets 2 and the
        // second 3.
        EXPECT_EQ(rs.value(2).toInt(), zakljucano ? 3 : 2);
        EXPECT_EQ(rs.value(3).toString(), QStringLiteral("BR-S"));
        EXPECT_EQ(rs.value(4).toDateTime(), danNalozi(2026, 1, 3));
        EXPECT_EQ(rs.value(5).toDateTime(), danNalozi(2026, 1, 4));
        EXPECT_EQ(rs.value(6).toString(), QStringLiteral("opis"));
        EXPECT_EQ(rs.value(7).toInt(), 7);
        // A voucher type of 0 means none and is stored as NULL.
        EXPECT_TRUE(rs.value(8).isNull());
    }
    EXPECT_EQ(NumeracijaNaloga::SledeciRedniBroj(Opseg::SviNalozi), 901);
}

// The filters of the list: an id of 1 or more wins over all of them; zero dates leave a bound
// open (rows without a date too); bounds cover whole days; 0 types mean every type.
TEST_F(NaloziDb, ListaIFilteri) {
    // An invalid date, used both as an open bound in the filters and as the missing date of
    // bezDatuma.
    const QDateTime nula;
    const int tip =
        clsFin().DodajTipKnjiznogNaloga(QStringLiteral("Izvodi"), QStringLiteral("IZV"));
    ASSERT_GT(tip, 0);
    const int a = nalog(1, danNalozi(2026, 3, 1), 1, 0, danNalozi(2026, 3, 5));
    const int b = nalog(2, danNalozi(2026, 3, 31, 18, 45), 2, 0, danNalozi(2026, 4, 2));
    // Dated 1901 so that an open lower bound which was really some early default date could lose
    // it. It shares its document kind with b and its type with bezDatuma, so those two filters
    // each return a pair.
    const int c = nalog(3, danNalozi(1901, 6, 1), 2, tip, danNalozi(1901, 6, 1));
    const int bezDatuma = nalog(4, nula, 1, tip, nula);
    nalog(5, danNalozi(2026, 3, 1), 1, 0, {}, 2);

    // One call of Izlistaj: its arguments in their order, then the ids it must return. The upper
    // bound is called doD because do is a C++ keyword.
    struct Slucaj {
        const char* ime;
        int zknId, dokId;
        QDateTime od, doD;
        int tknId;
        QDateTime odKnj, doKnj;
        std::set<int> ocekivano;
    };
    // In the first case each of the other filters would exclude b by itself (its kind is 2, its
    // dates lie in 2026, it has no type), so b comes back only if the id sets them aside. The
    // upper bound of 31 March is a midnight, yet b at 18:45 that day is expected. A row without a
    // date drops out as soon as either bound on that date is set.
    const std::vector<Slucaj> slucajevi{
        {"po idu, ostalo se ne gleda",
         b,
         1,
         danNalozi(2030, 1, 1),
         danNalozi(2030, 1, 2),
         9,
         danNalozi(2030, 1, 1),
         danNalozi(2030, 1, 2),
         {b}},
        {"sve nule", 0, 0, nula, nula, 0, nula, nula, {a, b, c, bezDatuma}},
        {"vrsta dokumenta", 0, 2, nula, nula, 0, nula, nula, {b, c}},
        {"tip naloga", 0, 0, nula, nula, tip, nula, nula, {c, bezDatuma}},
        {"ceo poslednji dan",
         0,
         0,
         danNalozi(2026, 3, 1),
         danNalozi(2026, 3, 31),
         0,
         nula,
         nula,
         {a, b}},
        {"samo pocetak", 0, 0, danNalozi(2026, 3, 2), nula, 0, nula, nula, {b}},
        {"datum knjizenja",
         0,
         0,
         nula,
         nula,
         0,
         danNalozi(2026, 4, 1),
         danNalozi(2026, 4, 30),
         {b}},
    };
    for (const Slucaj& s : slucajevi) {
        ASSERT_TRUE(zkn.Izlistaj(s.zknId, s.dokId, s.od, s.doD, s.tknId, s.odKnj, s.doKnj))
            << s.ime;
        EXPECT_EQ(idovi(zkn.rsLista), s.ocekivano) << s.ime;
    }
    ASSERT_TRUE(zkn.Izlistaj(a, 0, nula, nula, 0, nula, nula));
    EXPECT_FALSE(zkn.rsLista.value(QStringLiteral("Dok_Naziv")).toString().isEmpty());
    EXPECT_EQ(zkn.rsLista.value(QStringLiteral("Zkn_Br_Dok")).toString(), QStringLiteral("BR-1"));
    EXPECT_EQ(zkn.rsLista.value(QStringLiteral("Zkn_Proknjizeno")).toInt(), 0);
    const int datum = zkn.rsLista.indeksPolja(QStringLiteral("Zkn_Dat_Dok"));
    ASSERT_GE(datum, 0);
    // Checks the type of the raw value, because toDateTime would also convert a date held as text
    // and hide the difference.
    EXPECT_EQ(zkn.rsLista.value(datum).metaType().id(), QMetaType::QDateTime);
    EXPECT_EQ(zkn.rsLista.value(datum).toDateTime(), danNalozi(2026, 3, 1));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Header totals always agree with the lines: in the list and the view, after each change of a
// line, and 0 for a voucher without lines. Lines are numbered within their voucher.
TEST_F(NaloziDb, SumeIzStavki) {
    const int a = nalog(1, danNalozi(2026, 1, 2));
    const int prazan = nalog(2, danNalozi(2026, 1, 2));
    // These amounts and their sums are exact in binary, which lets the totals be compared with
    // EXPECT_EQ.
    const int s1 = stavka(a, 100.5, 0);
    stavka(a, 0, 40.25);
    // Counted for the first voucher by mistake, this line would raise its debit to 107.5.
    stavka(nalog(3, danNalozi(2026, 1, 2)), 7, 0);  // another voucher's line
    const int s3 = stavka(a, 0, 10);

    // Reads the header afresh on each call, so the totals follow the latest change of a line. The
    // balance is debit less credit: 100.5 - (40.25 + 10) = 50.25.
    const auto sume = [&](int id) {
        EXPECT_TRUE(zkn.Vidi(id));
        return std::tuple{zkn.rsJedan.value(QStringLiteral("Zkn_Duguje")).toDouble(),
                          zkn.rsJedan.value(QStringLiteral("Zkn_Potrazuje")).toDouble(),
                          zkn.rsJedan.value(QStringLiteral("Saldo")).toDouble()};
    };
    EXPECT_EQ(sume(a), std::tuple(100.5, 50.25, 50.25));
    EXPECT_EQ(sume(prazan), std::tuple(0.0, 0.0, 0.0));

    // The debit falls from 100.5 to 60, so the balance becomes 60 - 50.25 = 9.75. Deleting the
    // line of 10 then lowers the credit to 40.25 and the balance rises to 19.75.
    ASSERT_TRUE(skn.Izmeni(s1, 0, 0, 0, 0, 60, 0, QStringLiteral("n"), QStringLiteral("v"), 0));
    EXPECT_EQ(sume(a), std::tuple(60.0, 50.25, 9.75));
    ASSERT_TRUE(skn.Brisi(s3));
    EXPECT_EQ(sume(a), std::tuple(60.0, 40.25, 19.75));
    EXPECT_TRUE(skn.SaberiStavke(a));

    ASSERT_TRUE(zkn.Izlistaj(0, 0, {}, {}, 0, {}, {}));
    ASSERT_TRUE(zkn.rsLista.Find(QStringLiteral("Zkn_Id = ") + QString::number(a)));
    EXPECT_DOUBLE_EQ(zkn.rsLista.value(QStringLiteral("Zkn_Duguje")).toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(zkn.rsLista.value(QStringLiteral("Saldo")).toDouble(), 19.75);

    ASSERT_TRUE(skn.Izlistaj(a));
    std::vector<int> redBr;
    for (skn.rsLista.MoveFirst(); !skn.rsLista.Eof(); skn.rsLista.MoveNext())
        redBr.push_back(skn.rsLista.value(QStringLiteral("Skn_Red_Br")).toInt());
    EXPECT_EQ(redBr, (std::vector<int>{1, 2}));
    ASSERT_TRUE(skn.Vidi(s1));
    EXPECT_EQ(skn.rsJedan.value(QStringLiteral("Skn_Napomena")).toString(), QStringLiteral("n"));
    // The ids were passed to Izmeni as 0, which means none and reads back as NULL.
    EXPECT_TRUE(skn.rsJedan.value(QStringLiteral("Pl_Id")).isNull());
}

// Lines are joined to their account, partner and unit; the synthetic view sums per account.
TEST_F(NaloziDb, StavkeISintetika) {
    Sql::izvrsi(
        db(), QStringLiteral(
                  "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, '2040', 'Kupci')"));
    Sql::izvrsi(
        db(),
        QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera')"));
    const int kon =
        Sql::skalar(db(), QStringLiteral("SELECT Kon_Id FROM Konta WHERE Kon_Konto = '2040'"))
            .toInt();
    // Takes the largest id as the person just inserted, so no other person may be added between
    // the two statements.
    const int fl = Sql::skalar(db(), QStringLiteral("SELECT MAX(Fl_Id) FROM Fizicka_Lica")).toInt();
    const int a = nalog(1, danNalozi(2026, 1, 2));
    // Calls Dodaj directly because the helper has no argument for the person.
    const int s = skn.Dodaj(a, kon, 0, fl, 0, 10, 0, QString(), QString(), 0, 0);
    stavka(a, 5, 0, kon);
    stavka(a, 0, 15);

    ASSERT_TRUE(skn.Vidi(s));
    EXPECT_EQ(skn.rsJedan.value(QStringLiteral("Kon_Konto")).toString(), QStringLiteral("2040"));
    EXPECT_EQ(skn.rsJedan.value(QStringLiteral("Fl_Naziv")).toString(),
              QStringLiteral("Peric Pera"));
    ASSERT_TRUE(skn.IzlistajSinteticki(a));
    // Three lines make two groups: 10 + 5 = 15 on account 2040, and the line without an account by
    // itself.
    ASSERT_EQ(skn.rsLista.RecordCount(), 2);
    ASSERT_TRUE(skn.rsLista.Find(QStringLiteral("Kon_Konto = '2040'")));
    EXPECT_DOUBLE_EQ(skn.rsLista.value(QStringLiteral("Duguje")).toDouble(), 15.0);
    ASSERT_TRUE(skn.IzlistajRekapitulacijuPoKontimaIOJ(a));
    EXPECT_EQ(skn.rsRekapitulacija.RecordCount(), 2);
}

// Deleting a header takes its lines and their link records; a failure at any call leaves all.
TEST_F(NaloziDb, BrisanjeSaStavkama) {
    const int a = nalog(1, danNalozi(2026, 1, 2));
    const int b = nalog(2, danNalozi(2026, 1, 2));
    const int s = stavka(a, 1, 0);
    stavka(a, 0, 1);
    stavka(b, 3, 0);
    ASSERT_GT(skn.DodajPovez(s, 0, 0, 0, 0, danNalozi(2026, 1, 2), danNalozi(2026, 1, 2), 1, 0), 0);

    const QStringList tabele{QStringLiteral("Zag_Kn"), QStringLiteral("Stv_Kn"),
                             QStringLiteral("Povezi")};
    // Taken before the first attempt and compared after each failure; row counts alone would miss
    // a row that was changed but not removed.
    const QString pre = test::otisakTabela(db(), tabele);
    // The checkpoints of one delete, counted on a voucher that does not exist.
    TestKuka::resetuj();
    // Deleting voucher 0 succeeds and runs the whole course with nothing to remove, so the
    // checkpoints are counted while the tables stay as they were.
    ASSERT_TRUE(zkn.Brisi(0));
    const int tacaka = TestKuka::brojTacaka();
    ASSERT_GT(tacaka, 0);
    // Round n fails at checkpoint n. Each round deletes the same voucher again, so it has to
    // survive all the earlier ones.
    for (int n = 1; n <= tacaka; ++n) {
        TestKuka::postavi(n);
        EXPECT_FALSE(zkn.Brisi(a)) << n;
        // Disarmed before the tables are read, so that the reading cannot run into the armed
        // failure.
        TestKuka::postavi(0);
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << n;
    }
    EXPECT_FALSE(poruke.poruke.empty());  // each refusal was reported

    // The same voucher now goes completely, which also shows that the failed attempts left nothing
    // behind that blocks a later delete.
    ASSERT_TRUE(zkn.Brisi(a));
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z"),
                          {{QStringLiteral("z"), a}})
                  .toInt(),
              0);
    EXPECT_EQ(broj(QStringLiteral("Stv_Kn")), 1);
    EXPECT_EQ(broj(QStringLiteral("Povezi")), 0);
    EXPECT_EQ(broj(QStringLiteral("Zag_Kn")), 1);
}

// Link records: before 1950 nothing is written; the list, sums, change, move and delete.
TEST_F(NaloziDb, Povezi) {
    const int a = nalog(1, danNalozi(2026, 1, 2));
    const int b = nalog(2, danNalozi(2026, 1, 2));
    const int s = stavka(a, 100, 0);
    const int cilj = stavka(b, 0, 100);
    const int pl =
        Sql::skalar(
            db(),
            QStringLiteral("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('P1', 'Partner') "
                           "RETURNING Pl_Id"))
            .toInt();

    // The first of the two dates decides, since the second is valid here. The refusal is an id of
    // 0; 1 January 1950, used next, is the earliest day accepted.
    EXPECT_EQ(skn.DodajPovez(s, 0, 0, 0, 0, danNalozi(1949, 12, 31), danNalozi(2026, 1, 2), 1, 0),
              0);
    EXPECT_EQ(broj(QStringLiteral("Povezi")), 0);
    const int p1 =
        skn.DodajPovez(s, 0, 0, 0, pl, danNalozi(1950, 1, 1), danNalozi(2026, 1, 2), 30, 0);
    const int p2 =
        skn.DodajPovez(s, 0, 0, 0, pl, danNalozi(2026, 1, 2), danNalozi(2026, 1, 2), 20, 5);
    ASSERT_GT(p1, 0);
    ASSERT_GT(p2, p1);

    ASSERT_TRUE(skn.IzlistajPoveze(s));
    EXPECT_EQ(idovi(skn.rsPovezi, "Pov_Id"), (std::set<int>{p1, p2}));
    ASSERT_TRUE(skn.IzlistajSumePoveza(s));
    EXPECT_DOUBLE_EQ(skn.rsSumePoveza.value(QStringLiteral("Duguje")).toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(skn.rsSumePoveza.value(QStringLiteral("Potrazuje")).toDouble(), 5.0);
    ASSERT_TRUE(skn.IzlistajPovezeZaIzbor(pl));
    EXPECT_EQ(skn.rsLista.RecordCount(), 2);
    // Both links have a second date in January 2026, but the first date of p1 is in 1950. Only p2
    // is expected, so the range goes by the first date.
    ASSERT_TRUE(skn.IzlistajPovezePoStavkama(danNalozi(2026, 1, 1), danNalozi(2026, 1, 31)));
    EXPECT_EQ(idovi(skn.rsPovezi, "Pov_Id"), (std::set<int>{p2}));

    ASSERT_TRUE(
        skn.IzmeniPovez(p1, s, 0, 0, 0, pl, danNalozi(2026, 1, 2), danNalozi(2026, 1, 2), 35, 0));
    ASSERT_TRUE(skn.VidiPovez(p1));
    EXPECT_DOUBLE_EQ(skn.rsPovez.value(QStringLiteral("Pov_Duguje")).toDouble(), 35.0);

    EXPECT_FALSE(skn.PrenosStavkePoveza(p1, a, cilj));  // the target line is not on voucher a
    ASSERT_TRUE(skn.PrenosStavkePoveza(p1, b, cilj));
    ASSERT_TRUE(skn.IzlistajPoveze(cilj));
    EXPECT_EQ(idovi(skn.rsPovezi, "Pov_Id"), (std::set<int>{p1}));
    // Only p2 is still on the source line, as p1 was moved above; moving the rest of that line's
    // links brings both to the target.
    ASSERT_TRUE(skn.PrenosPoveza(s, b, cilj));
    ASSERT_TRUE(skn.IzlistajPoveze(cilj));
    EXPECT_EQ(skn.rsPovezi.RecordCount(), 2);
    ASSERT_TRUE(skn.BrisiPovez(p2));
    EXPECT_EQ(broj(QStringLiteral("Povezi")), 1);
}

// Not closed: debit and credit sums, each rounded to 2, differ; only this year's vouchers of
// the active firm count.
TEST_F(NaloziDb, KontrolaNaloga) {
    struct Slucaj {
        double d, p;
        QDateTime datum;
        int firma;
        bool nezatvoren;
    };
    // 10.001 and 10.004 both round to 10.00 and count as closed, while 0.005 rounds up to 0.01 and
    // does not. The two cases of 50 against 0 are open but belong to last year or to firm 2. The
    // last case also shows that the final minute of the year is still inside it.
    const std::vector<Slucaj> slucajevi{
        {100, 100, danNalozi(2026, 1, 2), 1, false},
        {100, 99.99, danNalozi(2026, 1, 2), 1, true},
        {10.001, 10.004, danNalozi(2026, 6, 30), 1, false},
        {0, 0, danNalozi(2026, 1, 2), 1, false},
        {50, 0, danNalozi(2025, 12, 31), 1, false},
        {50, 0, danNalozi(2026, 1, 2), 2, false},
        {0.005, 0, danNalozi(2026, 12, 31, 23, 59), 1, true},
    };
    std::set<int> ocekivano;
    int rb = 0;
    for (const Slucaj& s : slucajevi) {
        const int id = nalog(++rb, s.datum, 1, 0, {}, s.firma);
        // The case of 0 and 0 gets no lines at all, so a voucher without lines must count as
        // closed.
        if (s.d != 0 || s.p != 0) {
            // Debit and credit go on separate lines, so the check has to compare sums over the
            // voucher; line by line, even 100 against 100 would look open.
            stavka(id, s.d, 0);
            stavka(id, 0, s.p);
        }
        if (s.nezatvoren) ocekivano.insert(id);
    }
    ASSERT_TRUE(zkn.KontrolaNaloga());
    EXPECT_EQ(idovi(zkn.rsKontrola), ocekivano);
}

// Voucher types: add, change, view, list and delete.
TEST_F(NaloziDb, TipoviKnjiznihNaloga) {
    clsFin fin;
    const int a = fin.DodajTipKnjiznogNaloga(QStringLiteral("Izvodi"), QStringLiteral("IZV"));
    const int b = fin.DodajTipKnjiznogNaloga(QStringLiteral("Blagajna"), QStringLiteral("BLG"));
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a);
    ASSERT_TRUE(
        fin.IzmeniTipKnjiznogNaloga(a, QStringLiteral("Izvodi banke"), QStringLiteral("IZB")));
    ASSERT_TRUE(fin.VidiTipKnjiznogNaloga(a));
    EXPECT_EQ(fin.rsJedno.value(QStringLiteral("Tkn_NAZIV")).toString(),
              QStringLiteral("Izvodi banke"));
    EXPECT_EQ(fin.rsJedno.value(QStringLiteral("Tkn_Oznaka")).toString(), QStringLiteral("IZB"));
    ASSERT_TRUE(fin.IzlistajTipoveKnjiznihNaloga());
    // An exact match, so it also relies on a new database bringing no voucher types of its own.
    EXPECT_EQ(idovi(fin.rsLista, "Tkn_Id"), (std::set<int>{a, b}));

    const int z = nalog(1, danNalozi(2026, 1, 2), 1, b);
    ASSERT_TRUE(zkn.Vidi(z));
    EXPECT_EQ(zkn.rsJedan.value(QStringLiteral("Tkn_NAZIV")).toString(),
              QStringLiteral("Blagajna"));

    // Deletes the type no voucher uses; the other one is held by the voucher just added.
    ASSERT_TRUE(fin.BrisiTipKnjiznogNaloga(a));
    ASSERT_TRUE(fin.IzlistajTipoveKnjiznihNaloga());
    EXPECT_EQ(idovi(fin.rsLista, "Tkn_Id"), (std::set<int>{b}));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

namespace {

// A voucher entered by hand takes its ordinal in the transaction that adds it, with its scope
// locked on PostgreSQL; a second connection stands for the other workstation.
class NaloziDveStaniceDb : public NaloziDb {
  protected:
    // The second connection has to open the same data, so the database must live in a file and not
    // in the memory of one connection.
    bool uFajlu() const override { return true; }
    void TearDown() override {
        // The action holds references to locals of the test, so it is removed first; the second
        // connection is closed before the base class takes the database down.
        TestKuka::postaviRadnju("", {});
        modBaza::zatvori(QStringLiteral("druga_stanica"));
        NaloziDb::TearDown();
    }
};

TEST_F(NaloziDveStaniceDb, RucniUnosPodBravom) {
    using NumeracijaNaloga::Opseg;
    QSqlDatabase druga = modBaza::otvori(QStringLiteral("druga_stanica"), konString());
    // Asks from the other connection, because PostgreSQL grants a session a lock it already holds.
    // The try returns at once instead of waiting, and a lock it obtains is given back immediately,
    // or the probe itself would block the next add. Year 0 is the key of the scope over all years.
    auto zauzet = [&](int godina) {
        const Sql::Vezivanja k{{QStringLiteral("k"), NumeracijaNaloga::kljuc(1, godina)}};
        if (!Sql::skalar(druga, QStringLiteral("SELECT pg_try_advisory_lock(:k)"), k).toBool())
            return true;
        Sql::skalar(druga, QStringLiteral("SELECT pg_advisory_unlock(:k)"), k);
        return false;
    };
    struct Slucaj {
        Opseg opseg;
        int ocekivano;
        bool godina, sve;  // the locks held while the voucher is added
    };
    nalog(7, danNalozi(2025, 5, 1));
    // First round: the other station stores 1 for 2026, so the year's next is 2. Second round: it
    // stores 7, equal to the 2025 maximum, so the next over all is 8. The wider scope holds the
    // year's lock too.
    for (const Slucaj& s :
         {Slucaj{Opseg::TekucaGodina, 2, true, false}, Slucaj{Opseg::SviNalozi, 8, true, true}}) {
        // The other workstation's voucher comes in just before the transaction.
        TestKuka::postaviRadnju("pocetak transakcije", [&] {
            // Goes in through the second connection before the transaction starts, so an ordinal
            // read earlier would be stale: the first round would get 1 instead of 2.
            Sql::izvrsi(
                druga,
                QStringLiteral(
                    "INSERT INTO Zag_Kn (Kom_Id, Zkn_Red_Br, Zkn_Dat_Dok) VALUES (1, :r, :d)"),
                {{QStringLiteral("r"), s.ocekivano - 1},
                 {QStringLiteral("d"), danNalozi(2026, 1, 2)}});
        });
        int redBr = 0;
        // Dodaj chooses the ordinal inside its transaction and passes it to this callback, which
        // inserts the voucher and returns its id. The locks are probed here because they last only
        // as long as that transaction.
        const int id = NumeracijaNaloga::Dodaj(s.opseg, [&](int r) {
            redBr = r;
            if (jePostgres()) {
                EXPECT_EQ(zauzet(2026), s.godina);
                EXPECT_EQ(zauzet(0), s.sve);
            }
            return zkn.Dodaj(1, r, QStringLiteral("R"), danNalozi(2026, 1, 2),
                             danNalozi(2026, 1, 2), QString(), 0, 0);
        });
        EXPECT_GT(id, 0);
        EXPECT_EQ(redBr, s.ocekivano);
        if (jePostgres()) {
            EXPECT_FALSE(zauzet(2026));
        }
    }
    // A voucher that cannot be added leaves nothing.
    const int pre = broj(QStringLiteral("Zag_Kn"));
    // A callback result of 0 means the add failed, and Dodaj hands that 0 on to its caller.
    EXPECT_EQ(NumeracijaNaloga::Dodaj(Opseg::TekucaGodina, [](int) { return 0; }), 0);
    EXPECT_EQ(broj(QStringLiteral("Zag_Kn")), pre);
    // Lets go of this copy of the handle before TearDown closes the connection, as Qt expects no
    // copy to be in use when a connection is removed.
    druga = QSqlDatabase();
}

}  // namespace
