// The ordinal of an opening stock is its number, unique within the firm over every year: taken
// at save under the numbering lock, so that workstations adding at once never store one twice.
// A taken one gives way to the next free one (the dialog says so), a change to a taken one is
// refused, a repeat that comes another way is refused by the unique index, and an upgrade keeps
// and marks old repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "stock/pocetno/F_ZPS_Det.h"
#include "stock/pocetno/clsZPS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tBrPs(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakBrPs = "ZOREL_RADNE_STANICE_PS";

int jedanBrPs(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danBrPs(int godina) { return QDateTime(QDate(godina, 1, 1), QTime(0, 0)); }

TEST(RadneStanicePocetnogStanja, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrPs);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPocetnogStanjaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanBrPs(tBrPs("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    for (int i = 0; i < broj; ++i) {
        // As the header dialog: the proposal, then the add.
        clsZPS ps;
        ASSERT_TRUE(ps.PostaviInicSvojstva());
        ps.lngZlgId = zlg;
        ps.lngMagId = 0;
        ASSERT_GT(ps.Dodaj(), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPocetnogStanjaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        lager =
            jedanBrPs(tBrPs("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                            "VALUES (1, 1, 'Prodavnica', -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int upisi(const QVariant& redBr, int godina) {
        return jedanBrPs(tBrPs("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Red_Br, Zps_Datum) VALUES "
                               "(1, :l, :r, :d) RETURNING Zps_Id"),
                         {{tBrPs("l"), lager}, {tBrPs("r"), redBr}, {tBrPs("d"), danBrPs(godina)}});
    }
    int redBr(int id) {
        return jedanBrPs(tBrPs("SELECT Zps_Red_Br FROM Zag_Ps WHERE Zps_Id = :z"),
                         {{tBrPs("z"), id}});
    }
    int lager = 0;
};

TEST_F(BrojeviPocetnogStanjaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePocetnogStanja.Dete", kZadatakBrPs, konString(), 200,
        tBrPs("SELECT COUNT(*), COUNT(DISTINCT Zps_Red_Br), MIN(Zps_Red_Br), MAX(Zps_Red_Br) FROM "
              "Zag_Ps WHERE Kom_Id = 1"));
}

// The add and the change in order: a free ordinal kept; one another opening stock holds (of
// another year too: the ordinals run on across years) replaced by the next free one; a change
// kept as it stands stays, one to a taken ordinal is refused with the row as it was; the
// year's opening stock made from the card takes the next one.
TEST_F(BrojeviPocetnogStanjaDb, PravilaSnimanja) {
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        int uneto, godina;
        int zauzmi;  // stored first by "another workstation" (year 2025); 0: none
        int sacuvan;
    } slucajevi[] = {
        {"slobodan", 1, 2026, 0, 1},
        {"zauzet u drugoj godini", 2, 2026, 2, 3},
        {"zauzet iz druge godine", 1, 2025, 0, 4},
    };
    std::vector<int> idovi;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        if (c.zauzmi) upisi(c.zauzmi, 2025);
        clsZPS ps;
        ps.lngZlgId = lager;
        ps.lngRbr = c.uneto;
        ps.datDatum = danBrPs(c.godina);
        const int id = ps.Dodaj();
        ASSERT_GT(id, 0);
        EXPECT_EQ(ps.lngRbr, c.sacuvan);
        EXPECT_EQ(redBr(id), c.sacuvan);
        idovi.push_back(id);
    }
    EXPECT_TRUE(poruke.poruke.empty());
    const struct {
        int redBr;
        int rezultat;  // the row's id, 0 refused
    } izmene[] = {{1, idovi[0]}, {3, 0}, {9, idovi[0]}};
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.redBr);
        poruke.poruke.clear();
        clsZPS ps;
        ASSERT_TRUE(ps.PostaviSvojstva(idovi[0]));
        ps.lngRbr = c.redBr;
        EXPECT_EQ(ps.Izmeni(idovi[0]), c.rezultat);
        if (c.rezultat == 0) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_EQ(redBr(idovi[0]), 1);
        }
    }
    const int pre = jedanBrPs(tBrPs("SELECT MAX(Zps_Red_Br) FROM Zag_Ps"));
    ASSERT_TRUE(clsZPS().NapraviPocetnoStanje(lager, 2027));
    EXPECT_EQ(jedanBrPs(tBrPs("SELECT MAX(Zps_Red_Br) FROM Zag_Ps")), pre + 1);
    // The same ordinal through plain SQL: refused by the index; an empty one is no number.
    try {
        upisi(3, 2030);
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_GT(upisi(QVariant(), 2026), 0);
    EXPECT_GT(upisi(QVariant(), 2026), 0);
}

// The dialog: an ordinal another workstation took meanwhile is saved under the next one and
// said once.
TEST_F(BrojeviPocetnogStanjaDb, DijalogKazeZamenu) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    F_ZPS_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* rbr = d.findChild<QLineEdit*>(tBrPs("txtRbr"));
    ASSERT_TRUE(rbr);
    EXPECT_EQ(rbr->text(), tBrPs("1"));
    upisi(1, 2025);
    d.findChild<QPushButton*>(tBrPs("cmdSnimi"))->click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrPs("Broj 1 je zauzet; dokument je sa~uvan pod brojem 2."));
    EXPECT_EQ(rbr->text(), tBrPs("2"));
    EXPECT_EQ(jedanBrPs(tBrPs("SELECT COUNT(*) FROM Zag_Ps WHERE Zps_Red_Br = 2")), 1);
}

TEST_F(BrojeviPocetnogStanjaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zag_Ps_Red_Br", "ALTER TABLE Zag_Ps DROP COLUMN Zps_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
          "'stock.pocetno'"})
        Sql::izvrsi(db(), tBrPs(sql));
    Sql::zaboraviKatalog();
    const struct {
        int redBr, godina;
        bool ponovljen;
    } redovi[] = {{4, 2025, false}, {4, 2026, true},  {4, 2026, true},
                  {0, 2026, false}, {0, 2026, false}, {5, 2026, false}};
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(upisi(r.redBr, r.godina));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(redBr(idovi[i]), redovi[i].redBr);
        EXPECT_EQ(jedanBrPs(tBrPs("SELECT Zps_Red_Br_Ponovljen FROM Zag_Ps WHERE Zps_Id = :z"),
                            {{tBrPs("z"), idovi[i]}}),
                  redovi[i].ponovljen ? idovi[i] : 0);
    }
    EXPECT_THROW(upisi(4, 2027), std::exception);
    EXPECT_THROW(upisi(5, 2024), std::exception);
    EXPECT_GT(upisi(0, 2026), 0);

    test::TestRukovalac poruke;
    PonovljeniBrojevi::ObavestiJednom();
    bool recen = false;
    for (const auto& p : poruke.poruke) recen = recen || p.tekst.contains(tBrPs("PS 4"));
    EXPECT_TRUE(recen);
}

}  // namespace
