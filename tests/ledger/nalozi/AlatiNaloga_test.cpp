// Voucher work beyond single rows: linked lines, the locks of posted vouchers and the delete
// questions, the copy, the opening-balance lines, the ordinals by date and the opening balance
// carried into books and statements, each whole or nothing.
#include "ledger/nalozi/AlatiNaloga.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/nalozi/PravilaNaloga.h"
#include "ledger/nalozi/StavkeNaloga.h"
#include "ledger/nalozi/clsSKN.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "tests/ledger/konta/KontaTest.h"

#include <map>

using namespace zorel;

namespace {

// Runs the voucher tools against a test database and compares the stored rows with worked figures.
// Headers go in through direct SQL, so a test sets document type, date, ordinal and posted flag
// itself; lines come from the code under test or through clsSKN, and are read back by voucher id.
// Operations that must be atomic are run once to count their data calls, then again with a failure
// forced at each call in turn, comparing a fingerprint of the tables. The failure hook is state
// shared across tests, so it has to be off again before other work touches the data. The lock and
// question rules are checked from tables of cases without a database.
class AlatiNalogaDb : public test::KontaTest {
  protected:
    // Disarms the failure hook before the base class cleans up: an ASSERT that ends a test early
    // can leave it set, and the cleanup's own data calls or the next test would then fail.
    void TearDown() override {
        TestKuka::postavi(0);
        KontaTest::TearDown();
    }
    // Document and posting date are both set from `datum`, and the number is 'B' for each voucher,
    // so tests tell vouchers apart by the returned id. The posted flag is stored as -1 for true,
    // which is why readers compare it with 0 and not with 1.
    int zag(int dokId, const QDate& datum, int redBr, int ident = 0, bool proknjizen = false) {
        return Sql::skalar(db(),
                           QStringLiteral("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, "
                                          "Zkn_Br_Dok, Zkn_Dat_Dok, Zkn_Dat_Knj, Dok_Ident, "
                                          "Zkn_Proknjizeno) VALUES (1, :d, :r, 'B', :dd, :dd, "
                                          ":i, :p) RETURNING Zkn_Id"),
                           {{QStringLiteral("d"), dokId},
                            {QStringLiteral("r"), redBr},
                            {QStringLiteral("dd"), datum.startOfDay()},
                            {QStringLiteral("i"), ident},
                            {QStringLiteral("p"), proknjizen ? -1 : 0}})
            .toInt();
    }
    // Lines of a voucher: Skn_Id -> "konto pl dug/pot vezan" ("-" for none).
    struct Linija {
        // A NULL id reads back as 0, so 0 in `pl` or `vezan` means no partner or no linked line.
        int kon, pl;
        double d, p;
        int vezan;
        int red;
    };
    // Keyed by Skn_Id, so walking the map gives id order, not the order of Skn_Red_Br; a test that
    // cares about line order has to use `red`. The fields are filled by column position and must
    // follow the SELECT list.
    std::map<int, Linija> linije(int zknId) {
        RecordSet rs =
            Sql::upit(db(),
                      QStringLiteral("SELECT Skn_Id, Kon_Id, Pl_Id, Skn_Duguje, Skn_Potrazuje, "
                                     "Skn_Id_Vezan, Skn_Red_Br FROM Stv_Kn WHERE Zkn_Id = :z"),
                      {{QStringLiteral("z"), zknId}});
        std::map<int, Linija> m;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            m[rs.value(0).toInt()] = {rs.value(1).toInt(),    rs.value(2).toInt(),
                                      rs.value(3).toDouble(), rs.value(4).toDouble(),
                                      rs.value(5).toInt(),    rs.value(6).toInt()};
        return m;
    }
    int redniBroj(int zknId) {
        return Sql::skalar(db(), QStringLiteral("SELECT Zkn_Red_Br FROM Zag_Kn WHERE Zkn_Id = :z"),
                           {{QStringLiteral("z"), zknId}})
            .toInt();
    }
    // Runs `f` with the N-th data call failing for every N it reaches, checking each time that
    // the tables are as before; `pocisti` undoes a run that succeeded.
    template <class F, class P>
    void celoIliNista(const QStringList& tabele, F&& f, P&& pocisti) {
        // `f` must return true on success and false on failure, and must be repeatable. If a good
        // run passes 5 data calls, `f` runs six times: once freely, then with call 1, 2, 3, 4 and
        // 5 failing.
        const QString pre = test::otisakTabela(db(), tabele);
        TestKuka::resetuj();
        ASSERT_TRUE(f());
        // Read before `pocisti` runs, so that the data calls of the cleanup cannot add to the
        // count.
        const int tacaka = TestKuka::brojTacaka();
        pocisti();
        // The cleanup has to restore the tables exactly; if it left anything behind, each
        // comparison in the loop would fail for the wrong reason.
        ASSERT_EQ(test::otisakTabela(db(), tabele), pre);
        for (int n = 1; n <= tacaka; ++n) {
            TestKuka::postavi(n);
            EXPECT_FALSE(f()) << n;
            // Switched off before the fingerprint is taken, because that reads the same database.
            TestKuka::postavi(0);
            EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << n;
        }
    }
    clsSKN skn;
    clsZKN_BUS zkn;
};

// An account with two linked accounts gives three lines; 100 in the main line's debit goes
// into the debit of the same-side line and the credit of the opposite one; a line whose account
// was unlinked stays as it was.
TEST_F(AlatiNalogaDb, VezaneStavke) {
    // The last argument of `konto` marks an account that takes partners: 2020 and 2021 do, 6000
    // does not. That is why the linked line on 6000 is later expected without one.
    const int glavni = konto("2020", "Kupci", false, true);
    const int isti = konto("2021", "Kupci - analitika", false, true);
    const int suprotni = konto("6000", "Prihodi");
    clsKonta k;
    ASSERT_GT(k.DodajVezaniKonto(glavni, isti, true), 0);
    // The id of the link is kept so that the link can be removed further down while the line it
    // produced stays in the voucher.
    const int vkSuprotni = k.DodajVezaniKonto(glavni, suprotni, false);
    ASSERT_GT(vkSuprotni, 0);
    const int pl = partner("Kupac");
    const int z = zag(2, QDate(2026, 3, 1), 1);

    // The main line's id comes first, then the linked lines in the order their links were added;
    // the index checks below depend on this.
    const std::vector<int> ids = StavkeNaloga::DodajSaVezanim(z, glavni, pl, 0);
    ASSERT_EQ(ids.size(), 3u);
    auto l = linije(z);
    EXPECT_EQ(l[ids[0]].kon, glavni);
    EXPECT_EQ(l[ids[0]].vezan, 0);
    EXPECT_EQ(l[ids[1]].kon, isti);
    EXPECT_EQ(l[ids[1]].pl, pl);  // takes partners
    EXPECT_EQ(l[ids[2]].kon, suprotni);
    EXPECT_EQ(l[ids[2]].pl, 0);  // takes none
    EXPECT_EQ(l[ids[1]].vezan, ids[0]);
    EXPECT_EQ(l[ids[2]].vezan, ids[0]);

    // Changing the main line does not by itself carry amounts over; PrenesiIznose does that as a
    // second step and returns the number of linked lines it updated, here 2.
    ASSERT_TRUE(skn.Izmeni(ids[0], glavni, pl, 0, 0, 100, 0, QString(), QString(), 0));
    EXPECT_EQ(StavkeNaloga::PrenesiIznose(z, ids[0]), 2);
    l = linije(z);
    EXPECT_DOUBLE_EQ(l[ids[1]].d, 100);
    EXPECT_DOUBLE_EQ(l[ids[1]].p, 0);
    EXPECT_DOUBLE_EQ(l[ids[2]].d, 0);
    EXPECT_DOUBLE_EQ(l[ids[2]].p, 100);

    ASSERT_TRUE(k.BrisiVezanKonto(vkSuprotni));
    // The main line now has 40 in credit instead of 100 in debit. Had the link to 6000 still been
    // followed, its line would hold 40 in debit and 0 in credit; the 100 still in credit shows it
    // was passed over.
    ASSERT_TRUE(skn.Izmeni(ids[0], glavni, pl, 0, 0, 0, 40, QString(), QString(), 0));
    EXPECT_EQ(StavkeNaloga::PrenesiIznose(z, ids[0]), 1);
    l = linije(z);
    EXPECT_DOUBLE_EQ(l[ids[1]].p, 40);
    EXPECT_DOUBLE_EQ(l[ids[2]].p, 100);  // unlinked: unchanged
}

TEST(PravilaNaloga, ZakljucavanjeIPitanja) {
    struct Slucaj {
        bool proknjizen, prisutan, potpuno, zaglavlje, stavke;
    };
    // An unposted voucher is open whatever the other flags say, and so is a posted one with both
    // flags off. Once posted, `prisutan` closes header and lines, while `potpuno` alone closes
    // just the header.
    for (const Slucaj& s : std::vector<Slucaj>{{false, false, false, true, true},
                                               {false, true, true, true, true},
                                               {true, false, false, true, true},
                                               {true, true, false, false, false},
                                               {true, false, true, false, true},
                                               {true, true, true, false, false}}) {
        const PravilaNaloga::Stanje st{s.proknjizen, s.prisutan, s.potpuno};
        EXPECT_EQ(PravilaNaloga::IzmenaZaglavlja(st), s.zaglavlje)
            << s.proknjizen << s.prisutan << s.potpuno;
        EXPECT_EQ(PravilaNaloga::IzmenaStavki(st), s.stavke)
            << s.proknjizen << s.prisutan << s.potpuno;
    }
    const QString sema = QStringLiteral(
        "Nalog je nastao na osnovu {eme knji`enja. Jeste li sigurni da `elite da ga obri{ete?");
    const QString ceo = QStringLiteral("CEO nalog }e biti obrisan!!! Jeste li sigurni!?");
    const QString sve = QStringLiteral("Sve stavke }e biti obrisane!!! Jeste li sigurni!?");
    struct Pitanja {
        int ident, dokId;
        bool stavke;
        QStringList tekstovi;
    };
    // A nonzero ident puts the scheme question first, the whole-voucher question is asked in each
    // case, and the one about all lines comes last, for document type 1 with lines present. The
    // case 7, 1, true gives all three and so fixes their order.
    for (const Pitanja& p : std::vector<Pitanja>{{7, 2, true, {sema, ceo}},
                                                 {0, 1, true, {ceo, sve}},
                                                 {0, 1, false, {ceo}},
                                                 {0, 2, true, {ceo}},
                                                 {7, 1, true, {sema, ceo, sve}}}) {
        QStringList t;
        for (const auto& q : PravilaNaloga::PitanjaBrisanja(p.ident, p.dokId, p.stavke))
            t << q.tekst;
        EXPECT_EQ(t, p.tekstovi) << p.ident << p.dokId << p.stavke;
    }
}

// The copy takes the next ordinal over every year, numbers its lines, keeps the posted flag,
// drops the document ident and the lines' document, and points linked lines at the copied main
// line; a reference outside the voucher stays. Whole or nothing.
TEST_F(AlatiNalogaDb, Kopija) {
    const int kon = konto("2020", "Kupci");
    // The 2024 ordinal 900 is above those of 2026, so the copy must get 901; counting within 2026
    // alone would give 5.
    zag(2, QDate(2024, 5, 1), 900);
    const int z = zag(2, QDate(2026, 3, 1), 3, 77, true);
    const int strana = zag(2, QDate(2026, 3, 2), 4);
    const int tudja = skn.Dodaj(strana, kon, 0, 0, 0, 1, 0, QString(), QString(), 0, 0);
    const int glavna = skn.Dodaj(z, kon, 0, 0, 0, 100, 0, QString(), QString(), 0, 0);
    const int vezana = skn.Dodaj(z, kon, 0, 0, 0, 0, 100, QString(), QString(), glavna, 0);
    const int spolja = skn.Dodaj(z, kon, 0, 0, 0, 5, 0, QString(), QString(), tudja, 0);
    // Has no WHERE on purpose: the source lines need a document reference, or the later check for
    // NULL in the copy would pass without proving anything.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Stv_Kn SET Skn_Dok_Id = 2, Skn_Dok_Ident = 77"));

    const int kopija = zkn.Kopiraj(z);
    ASSERT_GT(kopija, 0);
    RecordSet h = Sql::upit(db(),
                            QStringLiteral("SELECT Zkn_Red_Br, Dok_Ident, Zkn_Proknjizeno FROM "
                                           "Zag_Kn WHERE Zkn_Id = :z"),
                            {{QStringLiteral("z"), kopija}});
    EXPECT_EQ(h.value(0).toInt(), 901);
    EXPECT_EQ(h.value(1).toInt(), 0);
    EXPECT_NE(h.value(2).toInt(), 0);
    const auto l = linije(kopija);
    ASSERT_EQ(l.size(), 3u);
    // The copied lines have new ids, so they are found by ordinal. The size check also proves that
    // no two lines share one.
    std::map<int, int> poRedu;  // Skn_Red_Br -> Skn_Id
    for (const auto& [id, x] : l) poRedu[x.red] = id;
    ASSERT_EQ(poRedu.size(), 3u);
    EXPECT_EQ(poRedu.begin()->first, 1);
    EXPECT_EQ(l.at(poRedu[2]).vezan, poRedu[1]);
    EXPECT_NE(poRedu[1], glavna);
    EXPECT_EQ(l.at(poRedu[3]).vezan, tudja);
    EXPECT_EQ(Sql::skalar(db(),
                          QStringLiteral("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z AND "
                                         "Skn_Dok_Id IS NULL AND Skn_Dok_Ident IS NULL"),
                          {{QStringLiteral("z"), kopija}})
                  .toInt(),
              3);
    (void)vezana;
    (void)spolja;

    // Remembers the id of the newest copy for the cleanup, which must remove its lines and its
    // header because both tables are in the fingerprint.
    int poslednja = 0;
    celoIliNista(
        {QStringLiteral("Zag_Kn"), QStringLiteral("Stv_Kn")},
        [&] { return (poslednja = zkn.Kopiraj(z)) > 0; },
        [&] {
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM Stv_Kn WHERE Zkn_Id = :z"),
                        {{QStringLiteral("z"), poslednja}});
            Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Kn WHERE Zkn_Id = :z"),
                        {{QStringLiteral("z"), poslednja}});
        });
}

// Last year's balance per partner, each side rounded to 2 decimals; equal sides give no line; the
// lines add to those there; a failure at any call keeps none.
TEST_F(AlatiNalogaDb, StavkePocetnogStanja) {
    const int kupci = konto("2020", "Kupci", false, true);
    const int dobavljaci = konto("4350", "Dobavljaci", false, true);
    konto("5000", "Bez prometa");
    const int p1 = partner("P1"), p2 = partner("P2");
    // For p1 on 2020, 100.456 rounds to 100.46, and less 40 leaves 60.46 in debit. For p2, 10
    // against 10 leaves nothing, and p1 on 4350 keeps 25.5 in credit: two lines in all.
    nalog(2, QDate(2025, 3, 1),
          {{kupci, 100.456, 40, p1}, {kupci, 10, 10, p2}, {dobavljaci, 0, 25.5, p1}});
    nalog(2, QDate(2026, 2, 1), {{kupci, 999, 0, p1}});  // this year: not counted
    const int ps = zag(1, QDate(2026, 1, 1), 1);

    ASSERT_EQ(AlatiNaloga::StavkePocetnogStanja(ps), 2);
    std::multimap<int, std::tuple<int, double, double>> m;
    for (const auto& [id, x] : linije(ps)) m.insert({x.kon, {x.pl, x.d, x.p}});
    ASSERT_EQ(m.size(), 2u);
    // Tuples compare doubles exactly, without the tolerance of EXPECT_DOUBLE_EQ, so the amount
    // read back must be the same double as 60.46.
    EXPECT_EQ(m.find(kupci)->second, std::make_tuple(p1, 60.46, 0.0));
    EXPECT_EQ(m.find(dobavljaci)->second, std::make_tuple(p1, 0.0, 25.5));
    // A second run does not replace or merge the first one's lines, so the voucher ends with four.
    ASSERT_EQ(AlatiNaloga::StavkePocetnogStanja(ps), 2);
    EXPECT_EQ(linije(ps).size(), 4u);
    EXPECT_TRUE(AlatiNaloga::JePocetnoStanje(ps));
    // This voucher is also dated 1 January but has document type 2, so the date alone does not
    // make an opening balance.
    EXPECT_FALSE(AlatiNaloga::JePocetnoStanje(zag(2, QDate(2026, 1, 1), 2)));

    celoIliNista(
        {QStringLiteral("Stv_Kn")}, [&] { return AlatiNaloga::StavkePocetnogStanja(ps) == 2; },
        [&] {
            // The four earlier lines belong to the baseline. The cleanup relies on a new run
            // numbering its two lines after them, as 5 and 6.
            Sql::izvrsi(db(),
                        QStringLiteral("DELETE FROM Stv_Kn WHERE Zkn_Id = :z AND Skn_Red_Br > 4"),
                        {{QStringLiteral("z"), ps}});
        });
}

// 5 March, 1 January, 2 February give 3, 1, 2; a voucher outside the list keeps its ordinal.
TEST_F(AlatiNalogaDb, SlaganjePoDatumu) {
    // `van` shares its date with `b`, so it would be renumbered if vouchers were picked by date
    // instead of by the list.
    const int a = zag(2, QDate(2026, 3, 5), 10), b = zag(2, QDate(2026, 1, 1), 11),
              c = zag(2, QDate(2026, 2, 2), 12), van = zag(2, QDate(2026, 1, 1), 13);
    const std::vector<std::pair<int, QDateTime>> lista{{a, QDate(2026, 3, 5).startOfDay()},
                                                       {b, QDate(2026, 1, 1).startOfDay()},
                                                       {c, QDate(2026, 2, 2).startOfDay()}};
    TestKuka::postavi(1);
    EXPECT_FALSE(AlatiNaloga::SlaganjePoDatumu(lista));
    TestKuka::postavi(0);
    EXPECT_EQ(redniBroj(a), 10);
    ASSERT_TRUE(AlatiNaloga::SlaganjePoDatumu(lista));
    // Numbering starts from 1, not from the lowest old ordinal, 10.
    EXPECT_EQ(std::vector<int>({redniBroj(a), redniBroj(b), redniBroj(c), redniBroj(van)}),
              std::vector<int>({3, 1, 2, 13}));
}

// Only the lines of the chosen account that name a person; a refused entry is skipped; books
// take the debit or the credit, a statement one side with its own ordinals; a failure raised
// half-way keeps nothing.
TEST_F(AlatiNalogaDb, PrenosULikvidaturu) {
    const int kupci = konto("2020", "Kupci", false, true);
    const int drugi = konto("2030", "Drugi", false, true);
    const int p1 = partner("P1"), p2 = partner("P2"), p3 = partner("P3");
    const int ps = zag(1, QDate(2026, 1, 1), 1);
    skn.Dodaj(ps, kupci, p1, 0, 0, 60, 0, QString(), QString(), 0, 0);
    skn.Dodaj(ps, kupci, 0, 0, 0, 70, 0, QString(), QString(), 0, 0);  // no person
    skn.Dodaj(ps, drugi, p2, 0, 0, 80, 0, QString(), QString(), 0, 0);
    skn.Dodaj(ps, kupci, p3, 0, 0, 0, 30, QString(), QString(), 0, 0);
    // Of the four lines, the one without a partner and the one on 2030 drop out, leaving p1 with
    // 60 in debit and p3 with 30 in credit.
    const auto stavke = AlatiNaloga::StavkeKonta(ps, kupci);
    ASSERT_EQ(stavke.size(), 2u);
    AlatiNaloga::Nalog n;
    ASSERT_TRUE(AlatiNaloga::Procitaj(ps, n));
    EXPECT_EQ(AlatiNaloga::KrajPrethodneGodine(n), QDate(2025, 12, 31));

    std::vector<std::pair<int, double>> upisano;
    // The callback's return value decides the count: 0 means the entry was refused and is skipped
    // without undoing the others.
    const auto knjiga = [&](const PrenosPocetnogStanja::Stavka& s, const QDate& dan, double v) {
        EXPECT_EQ(dan, QDate(2025, 12, 31));
        if (s.plId == p3) return 0;  // refused
        upisano.push_back({s.plId, v});
        return 1;
    };
    EXPECT_EQ(AlatiNaloga::UKnjigu(stavke, QDate(2025, 12, 31), true, knjiga), 1);
    EXPECT_EQ(upisano, (std::vector<std::pair<int, double>>{{p1, 60}}));

    std::vector<std::tuple<int, int, double, double>> izvod;
    PrenosPocetnogStanja::Izvod iz;
    iz.stavka = [&](int ziz, int rb, const PrenosPocetnogStanja::Stavka& s, double d, double p) {
        EXPECT_EQ(ziz, 9);
        izvod.emplace_back(rb, s.plId, d, p);
        return 1;
    };
    EXPECT_EQ(AlatiNaloga::UIzvod(stavke, 9, false, iz), 2);
    // With the credit side chosen, p1's debit of 60 is written as 0, not moved across, and the
    // line still takes ordinal 1.
    EXPECT_EQ(izvod,
              (std::vector<std::tuple<int, int, double, double>>{{1, p1, 0, 0}, {2, p3, 0, 30}}));

    // A book that writes and then fails: nothing of it stays.
    const QString pre = test::otisakTabela(db(), {QStringLiteral("Tipovi_Knjiznih_Naloga")});
    // The first call inserts a row and the second throws, so there is something to roll back.
    // Reaching the second call needs p1's line passed on even though its credit is 0.
    int poziv = 0;
    const auto pada = [&](const PrenosPocetnogStanja::Stavka&, const QDate&, double) {
        if (++poziv == 2) throw Greska(QStringLiteral("Test"), QStringLiteral("pad"));
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Tipovi_Knjiznih_Naloga (Tkn_NAZIV) "
                                         "VALUES ('x')"));
        return 1;
    };
    // The exception does not escape: UKnjigu turns it into -1, distinct from 0 for nothing
    // entered.
    EXPECT_EQ(AlatiNaloga::UKnjigu(stavke, QDate(2025, 12, 31), false, pada), -1);
    EXPECT_EQ(test::otisakTabela(db(), {QStringLiteral("Tipovi_Knjiznih_Naloga")}), pre);
}

}  // namespace
