// Stock value corrections entered at once on several workstations take their ordinal and
// number at save under the numbering lock: none is stored twice. A typed number another
// correction of the firm's year holds is refused, a proposal gives way to the next free one, and
// a repeat that comes another way is refused by the unique index; an upgrade keeps and marks old
// repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/ispravke/Ispravka.h"
#include "stock/ispravke/clsIspravka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <optional>

using namespace zorel;

namespace {

QString tIsp(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakIsp = "ZOREL_RADNE_STANICE_ISPR";

int jedanIsp(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danIsp(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// A correction as the header dialog makes it: the firm's proposals of this year, then the add.
int ispravkaKaoDijalog(clsIspravka& n, int zlg, const QDateTime& datum) {
    using modStandardneFunkcije::Uslov;
    const int rb = modStandardneFunkcije::DajSledeciBroj(tIsp("Zag_Ispravka"), tIsp("Zispr_Red_Br"),
                                                         {Uslov{tIsp("Kom_Id"), 1}});
    const QString br = modStandardneFunkcije::DajSledecuSifru(
        tIsp("Zag_Ispravka"), tIsp("Zispr_Br_Dok"), {Uslov{tIsp("Kom_Id"), 1}}, 6, QString(),
        modStandardneFunkcije::SufiksGodine(), tIsp("0"));
    n.strPredlozeniBrdok = br;
    return n.Dodaj(zlg, 0, rb, br, datum, QString(), QString(), 0);
}

TEST(RadneStaniceIspravka, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakIsp);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviIspravkaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanIsp(tIsp("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const QDateTime danas(Sat::danas(), QTime(0, 0));
    for (int i = 0; i < broj; ++i) {
        clsIspravka n;
        ASSERT_GT(ispravkaKaoDijalog(n, zlg, danas), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviIspravkaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        lager = jedanIsp(
            tIsp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
                 "VALUES (1, 1, 'Prodavnica', -1, -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int upisi(int redBr, const char* broj, int godina, int zlg = 0) {
        return jedanIsp(
            tIsp("INSERT INTO Zag_Ispravka (Kom_Id, Zlg_Id, Zispr_Red_Br, Zispr_Br_Dok, "
                 "Zispr_Datum) VALUES (1, :l, :r, :b, :d) RETURNING Zispr_Id"),
            {{tIsp("l"), zlg > 0 ? zlg : lager},
             {tIsp("r"), redBr},
             {tIsp("b"), tIsp(broj)},
             {tIsp("d"), danIsp(godina)}});
    }
    int lager = 0;
};

TEST_F(BrojeviIspravkaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceIspravka.Dete", kZadatakIsp, konString(), 200,
        tIsp(
            "SELECT COUNT(*), COUNT(DISTINCT Zispr_Red_Br), MIN(Zispr_Red_Br), MAX(Zispr_Red_Br), "
            "COUNT(DISTINCT Zispr_Br_Dok), MIN(CAST(SUBSTR(Zispr_Br_Dok, 1, 3) AS INTEGER)), "
            "MAX(CAST(SUBSTR(Zispr_Br_Dok, 1, 3) AS INTEGER)) FROM Zag_Ispravka WHERE Kom_Id = 1"));
}

// The add in order: a free proposal kept; a taken proposal (another workstation stored it
// meanwhile) and its taken ordinal replaced by the next free ones; a typed number that another
// correction of the year holds refused with nothing written; the same number in another year
// kept; a correction without a dialog (made for a document) gives way like a proposal.
TEST_F(BrojeviIspravkaDb, BrojPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        const char* predlog;  // nullptr: no dialog
        const char* uneto;
        int redBr, godina;
        const char* zauzmi;  // stored by "another workstation" first (ordinal redBr)
        bool sacuvan;
        const char* broj;
        int sacuvanRedBr;
    };
    const Slucaj slucajevi[] = {
        {"slobodan predlog", "001/26", "001/26", 1, 2026, nullptr, true, "001/26", 1},
        {"zauzet predlog", "002/26", "002/26", 2, 2026, "002/26", true, "003/26", 3},
        {"otkucan zauzet", "004/26", "001/26", 4, 2026, nullptr, false, nullptr, 0},
        {"otkucan, druga godina", "004/26", "001/26", 1, 2025, nullptr, true, "001/26", 1},
        {"bez dijaloga, zauzet", nullptr, "003/26", 3, 2026, nullptr, true, "004/26", 4},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        if (c.zauzmi) upisi(c.redBr, c.zauzmi, c.godina);
        const int pre = jedanIsp(tIsp("SELECT COUNT(*) FROM Zag_Ispravka"));
        clsIspravka n;
        if (c.predlog) n.strPredlozeniBrdok = tIsp(c.predlog);
        const int id =
            n.Dodaj(lager, 0, c.redBr, tIsp(c.uneto), danIsp(c.godina), QString(), QString(), 0);
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(n.blnOdbijenBroj);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(jedanIsp(tIsp("SELECT COUNT(*) FROM Zag_Ispravka")), pre);
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(n.strBrdok, tIsp(c.broj));
        EXPECT_EQ(n.lngRedBr, c.sacuvanRedBr);
        const RecordSet rs = Sql::upit(
            db(), tIsp("SELECT Zispr_Br_Dok, Zispr_Red_Br FROM Zag_Ispravka WHERE Zispr_Id = :z"),
            {{tIsp("z"), id}});
        EXPECT_EQ(rs.value(0).toString(), tIsp(c.broj));
        EXPECT_EQ(rs.value(1).toInt(), c.sacuvanRedBr);
    }
}

// A change: a number or ordinal kept as it stands stays, one changed to a taken one is refused
// with the row as it was; a copy takes the next ones.
TEST_F(BrojeviIspravkaDb, IzmenaIKopija) {
    test::TestRukovalac poruke;
    const int prva = upisi(1, "001/26", 2026);
    const int druga = upisi(2, "002/26", 2026);
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int godina;
        bool dozvoljeno;
        const char* poruka;
    } slucajevi[] = {
        {"nepromenjen", 2, "002/26", 2026, true, nullptr},
        {"zauzet broj", 2, "001/26", 2026, false, "Broj dokumenta ve} postoji !"},
        {"zauzet redni broj", 1, "002/26", 2026, false, "Redni broj ve} postoji !"},
        {"u drugu godinu", 1, "001/26", 2025, true, nullptr},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsIspravka n;
        EXPECT_EQ(n.Izmeni(druga, lager, 0, c.redBr, tIsp(c.broj), danIsp(c.godina), QString()),
                  c.dozvoljeno);
        EXPECT_EQ(n.blnOdbijenBroj, !c.dozvoljeno);
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tIsp(c.poruka));
            EXPECT_EQ(jedanIsp(tIsp("SELECT Zispr_Red_Br FROM Zag_Ispravka WHERE Zispr_Id = :z"),
                               {{tIsp("z"), druga}}),
                      2);
        }
    }
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    {
        // The copy's numbers, in its transaction: the next ordinal and number of its year.
        Transakcija t;
        int redBr = 0;
        QString broj;
        ASSERT_TRUE(clsIspravka().BrojeviKopije(prva, redBr, broj));
        EXPECT_EQ(redBr, 2);
        EXPECT_EQ(broj, tIsp("002/26"));
        t.Potvrdi();
    }
    // The same number of the same year and location through plain SQL: refused by the index.
    try {
        upisi(9, "001/26", 2026);
        ADD_FAILURE() << "ponovljen broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_THROW(upisi(1, "X", 2026), std::exception);  // the ordinal
}

TEST_F(BrojeviIspravkaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zag_Ispravka_Br_Dok", "DROP INDEX UX_Zag_Ispravka_Red_Br",
          "ALTER TABLE Zag_Ispravka DROP COLUMN Zispr_Br_Dok_Ponovljen",
          "ALTER TABLE Zag_Ispravka DROP COLUMN Zispr_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
          "'stock.ispravke'"})
        Sql::izvrsi(db(), tIsp(sql));
    Sql::zaboraviKatalog();
    const int drugi =
        jedanIsp(tIsp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 2, 'Drugi') "
                      "RETURNING Zlg_Id"));
    const struct {
        int redBr;
        const char* broj;
        int godina;
        bool drugiLager, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, "B", 2026, false, false, false}, {4, "B", 2026, false, true, true},
        {4, "B", 2026, false, true, true},   {4, "B", 2025, false, false, false},
        {0, "", 2026, false, false, false},  {0, "", 2026, false, false, false},
        {5, "B", 2026, true, false, true},  // another location: the same scope
        {6, "C", 2026, false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi)
        idovi.push_back(upisi(r.redBr, r.broj, r.godina, r.drugiLager ? drugi : 0));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tIsp(
                "SELECT Zispr_Red_Br, Zispr_Red_Br_Ponovljen, Zispr_Br_Dok, Zispr_Br_Dok_Ponovljen "
                "FROM Zag_Ispravka WHERE Zispr_Id = :z"),
            {{tIsp("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tIsp(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(upisi(4, "D", 2026), std::exception);         // the ordinal
    EXPECT_THROW(upisi(7, "C", 2026), std::exception);         // the number
    EXPECT_GT(upisi(0, "", 2026), 0);                          // neither: not numbered
    EXPECT_THROW(upisi(8, "C", 2026, drugi), std::exception);  // at another location too

    // The kept repeats are named to a user with the service right, once.
    test::TestRukovalac poruke;
    PonovljeniBrojevi::ObavestiJednom();
    bool recen = false;
    for (const auto& p : poruke.poruke) recen = recen || p.tekst.contains(tIsp("ISPR B"));
    EXPECT_TRUE(recen);
}

}  // namespace
