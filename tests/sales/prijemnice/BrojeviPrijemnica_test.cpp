// Goods receipts entered at once on several workstations store no ordinal twice; at save a
// proposal that was taken meanwhile gives way to the next free ordinal, a typed one that is
// taken is refused with the entry form's words, and a repeat that comes another way is refused
// by the unique index; an older database keeps its repeats, marked.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/prijemnice/clsZak.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <vector>

using namespace zorel;

namespace {

QString tBrojeviPri(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakPrijemnica = "ZOREL_RADNE_STANICE_PRI";
constexpr int kPrijemnica = 200;  // per round, shared by its workstations

int jedanPri(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

int lagerPri() { return jedanPri(tBrojeviPri("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1")); }

// A new domestic receipt as the entry form makes it: the proposal kept, then the add.
clsZak kaoDijalog() {
    clsZak z;
    bool ino = false;
    EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
    z.lngPredlozeniRedBr = z.lngRedBr;
    z.lngZlgId = lagerPri();
    z.strBrdok = tBrojeviPri("D-1");
    return z;
}

TEST(RadneStanicePrijemnica, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakPrijemnica);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPrijemnicaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    for (int i = 0, n = z->dodatak.toInt(); i < n; ++i) {
        clsZak p = kaoDijalog();
        ASSERT_GT(p.Dodaj(), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPrijemnicaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), tBrojeviPri("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1)"));
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int redBr(int zupId) {
        return jedanPri(tBrojeviPri("SELECT Zup_Red_Br FROM Zu_Pri WHERE Zup_Id = :z"),
                        {{tBrojeviPri("z"), zupId}});
    }
    int broj() { return jedanPri(tBrojeviPri("SELECT COUNT(*) FROM Zu_Pri")); }
    // A plain row: ordinal, year, series.
    int unesi(int rb, int godina, int ino) {
        return jedanPri(tBrojeviPri("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Datum, "
                                    "Zup_Inostrana) VALUES (1, :l, :r, :d, :i) RETURNING Zup_Id"),
                        {{tBrojeviPri("l"), lagerPri()},
                         {tBrojeviPri("r"), rb},
                         {tBrojeviPri("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))},
                         {tBrojeviPri("i"), ino}});
    }
};

TEST_F(BrojeviPrijemnicaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePrijemnica.Dete", kZadatakPrijemnica, konString(), kPrijemnica,
        tBrojeviPri("SELECT COUNT(*), COUNT(DISTINCT Zup_Red_Br), MIN(Zup_Red_Br), "
                    "MAX(Zup_Red_Br) FROM Zu_Pri WHERE Kom_Id = 1 AND Zup_Inostrana = 0"));
}

// The add in order: what it stores, or 0 for a refusal with "Redni broj ve} postoji !" and
// nothing written.
TEST_F(BrojeviPrijemnicaDb, RedniBrojPriSnimanju) {
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int redBr;  // -1: the proposal, left as proposed
        int godina;
        bool ino;
        bool bezDijaloga;  // the caller's ordinal (a copy's): no proposal kept
        int sacuvan;       // -1: refused
    };
    const Slucaj slucajevi[] = {
        {"predlog", -1, 2026, false, false, 1},
        {"otkucan slobodan", 10, 2026, false, false, 10},
        {"predlog posle otkucanog", -1, 2026, false, false, 11},
        {"otkucan zauzet", 10, 2026, false, false, -1},
        {"otkucan zauzet, druga serija", 10, 2026, true, false, 10},
        {"otkucan zauzet, druga godina", 10, 2025, false, false, 10},
        {"pozivaocev zauzet: sledeci", 10, 2026, false, true, 12},
        {"pozivaocev slobodan", 5, 2026, false, true, 5},
        {"bez rednog broja", 0, 2026, false, false, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = broj();
        clsZak z = kaoDijalog();
        if (c.ino) {
            bool ino = true;
            ASSERT_TRUE(z.PostaviInicijalneVrednosti(ino));
            z.lngZlgId = lagerPri();
            z.lngPredlozeniRedBr = z.lngRedBr;
        }
        if (c.bezDijaloga) z.lngPredlozeniRedBr = 0;
        z.datDatum = QDateTime(QDate(c.godina, 3, 1), QTime(0, 0));
        if (c.redBr >= 0) z.lngRedBr = c.redBr;
        const int id = z.Dodaj();
        if (c.sacuvan < 0) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(broj(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPri("Redni broj ve} postoji !"));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviPri("Prijemnica"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(id), c.sacuvan);
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal, which
    // the class reports for the form to say.
    clsZak z = kaoDijalog();
    EXPECT_EQ(z.lngRedBr, 13);
    ASSERT_GT(kaoDijalog().Dodaj(), 0);
    ASSERT_GT(z.Dodaj(), 0);
    EXPECT_EQ(z.lngRedBr, 14);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken ordinal is refused, the row as it was; a date moved into another
    // year takes the ordinal along where it is free; an ordinal kept as it stands is not asked.
    const int deseti = unesi(10, 2024, 0);
    const int ponovljen = unesi(20, 2024, 0);
    Sql::izvrsi(db(),
                tBrojeviPri("UPDATE Zu_Pri SET Zup_Red_Br = 10, Zup_Red_Br_Ponovljen = "
                            "Zup_Id WHERE Zup_Id = :z"),
                {{tBrojeviPri("z"), ponovljen}});
    clsZak m;
    ASSERT_TRUE(m.PostaviSvojstva(z.lngZupId));
    m.lngRedBr = 11;
    EXPECT_EQ(m.Izmeni(z.lngZupId), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPri("Redni broj ve} postoji !"));
    EXPECT_EQ(redBr(z.lngZupId), 14);
    poruke.poruke.clear();
    m.lngRedBr = 14;
    m.datDatum = QDateTime(QDate(2024, 7, 1), QTime(0, 0));
    EXPECT_EQ(m.Izmeni(z.lngZupId), z.lngZupId);
    m.lngRedBr = 10;
    EXPECT_EQ(m.Izmeni(z.lngZupId), 0);
    ASSERT_TRUE(m.PostaviSvojstva(ponovljen));
    m.strNapomena = tBrojeviPri("ostaje");
    EXPECT_EQ(m.Izmeni(ponovljen), ponovljen);
    EXPECT_EQ(redBr(ponovljen), 10);
    EXPECT_EQ(redBr(deseti), 10);

    // A repeat that comes another way is refused by the index itself.
    try {
        unesi(14, 2024, 0);
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
}

// The register's renumbering: the listed receipts may swap their ordinals; one that a receipt
// left out has is refused whole, said with the form's words.
TEST_F(BrojeviPrijemnicaDb, Renumeracija) {
    test::TestRukovalac poruke;
    const int a = unesi(1, 2026, 0), b = unesi(2, 2026, 0), c = unesi(3, 2026, 0);
    ASSERT_TRUE(clsZak::Renumerisi({b, a}));
    EXPECT_EQ(std::vector<int>({redBr(a), redBr(b), redBr(c)}), std::vector<int>({2, 1, 3}));
    ASSERT_TRUE(clsZak::Renumerisi({c, b, a}));
    EXPECT_EQ(std::vector<int>({redBr(c), redBr(b), redBr(a)}), std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_FALSE(clsZak::Renumerisi({a, b}));  // c keeps 1
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPri("Redni broj ve} postoji !"));
    EXPECT_EQ(std::vector<int>({redBr(c), redBr(b), redBr(a)}), std::vector<int>({1, 2, 3}));
}

// A database of the version before the index, with repeated ordinals: the upgrade keeps every
// receipt with its ordinal, marks the repeats apart, and then the index refuses a new repeat;
// a user with the service right is told of them once.
TEST_F(BrojeviPrijemnicaDb, NadogradnjaSaPonovljenim) {
    Sql::izvrsi(db(), tBrojeviPri("DROP INDEX UX_Zu_Pri_Red_Br"));
    Sql::izvrsi(db(), tBrojeviPri("ALTER TABLE Zu_Pri DROP COLUMN Zup_Red_Br_Ponovljen"));
    Sql::izvrsi(db(), tBrojeviPri("UPDATE Sema_Verzija SET Sv_Verzija = 3 WHERE Sv_Modul = "
                                  "'sales.prijemnice'"));
    Sql::zaboraviKatalog();
    // The ordinal, year and series of each, and whether it is marked as a repeat.
    const struct {
        int redBr, godina, ino;
        bool ponovljen;
    } redovi[] = {
        {4, 2026, 0, false}, {4, 2026, 0, true},  {4, 2026, -1, false}, {4, 2026, 1, true},
        {4, 2025, 0, false}, {0, 2026, 0, false}, {0, 2026, 0, false},  {5, 2026, 0, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.ino));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(redBr(idovi[i]), redovi[i].redBr);
        EXPECT_EQ(jedanPri(tBrojeviPri("SELECT Zup_Red_Br_Ponovljen FROM Zu_Pri WHERE Zup_Id = :z"),
                           {{tBrojeviPri("z"), idovi[i]}}),
                  redovi[i].ponovljen ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, 0), std::exception);
    EXPECT_THROW(unesi(4, 2026, -1), std::exception);
    EXPECT_GT(unesi(0, 2026, 0), 0);  // no ordinal: not numbered
    EXPECT_GT(unesi(6, 2026, 0), 0);

    test::TestRukovalac poruke;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(tBrojeviPri("PRI 4")))
        << poruke.poruke[0].tekst.toStdString();
    PravaSesije::Ponisti();
}

}  // namespace
