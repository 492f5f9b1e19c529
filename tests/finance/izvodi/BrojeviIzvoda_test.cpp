// A bank statement's ordinal is given at save under the numbering lock of its kind and year:
// none is stored twice when several workstations add at once. A taken ordinal becomes the next
// free one, a change to a taken one is refused with nothing written, a repeat that comes another
// way is refused by the unique index, and an upgrade keeps and marks old repeats. The statement's
// number is the bank's and may repeat.
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrIzv(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakBrIzv = "ZOREL_RADNE_STANICE_IZV";

int jedanBrIzv(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danBrIzv(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// A domestic statement as the header dialog makes it: the proposal of the kind, then the add.
int izvodBrKaoDijalog(int trId) {
    clsZaglavljeIzvoda z;
    if (!z.PostaviInicijalneVrednosti(false, false)) return -1;
    z.lngTrId = trId;
    z.lngValId = 0;
    z.dblKurs = 0;
    z.strBrdok = tBrIzv("1");  // the bank's number, the same on every statement
    z.blnDevizni = z.blnGradjevinski = false;
    return z.Dodaj();
}

TEST(RadneStaniceIzvoda, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrIzv);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviIzvodaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int tr = jedanBrIzv(tBrIzv("SELECT MIN(Tr_Id) FROM Tekuci_Racuni"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(izvodBrKaoDijalog(tr), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviIzvodaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        const int banka = jedanBrIzv(
            tBrIzv("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"));
        racun = jedanBrIzv(
            tBrIzv("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') RETURNING "
                   "Tr_Id"),
            {{tBrIzv("b"), banka}});
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // A header through plain SQL.
    int upisi(int redBr, int godina, bool devizni = false, bool gradjevinski = false) {
        return jedanBrIzv(
            tBrIzv("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Br_Dok, Ziz_Datum, "
                   "Ziz_Devizni, Ziz_Gradjevinski) VALUES (1, :t, :r, '1', :d, :v, :g) RETURNING "
                   "Ziz_Id"),
            {{tBrIzv("t"), racun},
             {tBrIzv("r"), redBr},
             {tBrIzv("d"), danBrIzv(godina)},
             {tBrIzv("v"), devizni ? -1 : 0},
             {tBrIzv("g"), gradjevinski ? -1 : 0}});
    }
    int racun = 0;
};

TEST_F(BrojeviIzvodaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceIzvoda.Dete", kZadatakBrIzv, konString(), 200,
        tBrIzv("SELECT COUNT(*), COUNT(DISTINCT Ziz_Red_Br), MIN(Ziz_Red_Br), MAX(Ziz_Red_Br) "
               "FROM Zag_Izv WHERE Kom_Id = 1"));
}

// The add, in order: a free ordinal kept; a taken one replaced by the next free one of its kind
// and year; the same ordinal in another kind or year kept; 0 (the opening balance's) kept beside
// another 0. Then the change of the first statement: kept as it stands, to a taken ordinal, into
// a year where it is taken.
TEST_F(BrojeviIzvodaDb, PravilaSnimanja) {
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        int redBr, godina;
        bool devizni, gradjevinski;
        int zauzmi;  // stored by "another workstation" first; 0: none
        int sacuvan;
    } dodavanja[] = {
        {"slobodan", 1, 2026, false, false, 0, 1},
        {"zauzet", 2, 2026, false, false, 2, 3},
        {"druga serija", 1, 2026, false, true, 0, 1},
        {"devizni", 1, 2026, true, false, 0, 1},
        {"druga godina", 1, 2025, false, false, 0, 1},
        {"pocetno stanje", 0, 2026, false, false, 0, 0},
        {"pocetno stanje opet", 0, 2026, false, false, 0, 0},
    };
    for (const auto& c : dodavanja) {
        SCOPED_TRACE(c.opis);
        if (c.zauzmi) upisi(c.zauzmi, c.godina, c.devizni, c.gradjevinski);
        clsZaglavljeIzvoda z;
        z.lngTrId = racun;
        z.lngRedBr = c.redBr;
        z.strBrdok = tBrIzv("1");
        z.datDatum = danBrIzv(c.godina);
        z.blnDevizni = c.devizni;
        z.blnGradjevinski = c.gradjevinski;
        ASSERT_GT(z.Dodaj(), 0);
        EXPECT_EQ(z.lngRedBr, c.sacuvan);
        EXPECT_EQ(jedanBrIzv(tBrIzv("SELECT Ziz_Red_Br FROM Zag_Izv WHERE Ziz_Id = (SELECT "
                                    "MAX(Ziz_Id) FROM Zag_Izv)")),
                  c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());
    const int prvi = jedanBrIzv(tBrIzv("SELECT MIN(Ziz_Id) FROM Zag_Izv WHERE Ziz_Red_Br = 1"));
    const struct {
        int redBr, godina;
        bool dozvoljeno;
    } izmene[] = {{1, 2026, true}, {3, 2026, false}, {1, 2025, false}, {4, 2026, true}};
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.redBr);
        poruke.poruke.clear();
        clsZaglavljeIzvoda z;
        ASSERT_TRUE(z.PostaviSvojstva(prvi));
        z.lngRedBr = c.redBr;
        z.datDatum = danBrIzv(c.godina);
        EXPECT_EQ(z.Izmeni(prvi), c.dozvoljeno ? prvi : 0);
        const int stored = jedanBrIzv(tBrIzv("SELECT Ziz_Red_Br FROM Zag_Izv WHERE Ziz_Id = :i"),
                                      {{tBrIzv("i"), prvi}});
        if (c.dozvoljeno) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(stored, c.redBr);
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_EQ(stored, 1);
        }
    }
    // A repeat through plain SQL is refused by the index, in the scope only.
    try {
        upisi(3, 2026);
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_GT(upisi(3, 2026, true, true), 0);
}

TEST_F(BrojeviIzvodaDb, NadogradnjaSaPonovljenim) {
    Sql::izvrsi(db(), tBrIzv("DROP INDEX UX_Zag_Izv_Red_Br"));
    Sql::izvrsi(db(), tBrIzv("ALTER TABLE Zag_Izv DROP COLUMN Ziz_Red_Br_Ponovljen"));
    Sql::izvrsi(db(), tBrIzv("UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                             "'finance.izvodi'"));
    Sql::zaboraviKatalog();
    const struct {
        int redBr, godina;
        bool devizni, ponovljen;
    } redovi[] = {
        {4, 2026, false, false}, {4, 2026, false, true},  {4, 2025, false, false},
        {4, 2026, true, false},  {0, 2026, false, false}, {0, 2026, false, false},
    };
    std::vector<int> id;
    for (const auto& r : redovi) id.push_back(upisi(r.redBr, r.godina, r.devizni));
    Shema::primeni(db());
    for (size_t i = 0; i < id.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(jedanBrIzv(tBrIzv("SELECT Ziz_Red_Br_Ponovljen FROM Zag_Izv WHERE Ziz_Id = :i"),
                             {{tBrIzv("i"), id[i]}}),
                  redovi[i].ponovljen ? id[i] : 0);
    }
    EXPECT_THROW(upisi(4, 2026), std::exception);
    // What the dialog adds takes the next free ordinal.
    clsZaglavljeIzvoda z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(false, false));
    z.lngTrId = racun;
    z.datDatum = danBrIzv(2026);
    z.lngRedBr = 4;
    ASSERT_GT(z.Dodaj(), 0);
    EXPECT_EQ(z.lngRedBr, 5);
}

}  // namespace
