// Cash-desk documents entered at once on several workstations: each takes the dialog's steps
// (the proposal when it opens, then the add), and no ordinal is stored twice in a cash desk's
// year; the save's rules for a proposal, a typed ordinal, a change and a copy; the dialog's word
// on a replaced proposal; an upgrade of a database that holds repeats.
#include "core/Modalno.h"
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/blagajna/F_Blagajna_Det.h"
#include "finance/blagajna/clsBlagajna.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLineEdit>

using namespace zorel;

namespace {

QString tBrojeviBlag(const char* s) { return QString::fromUtf8(s); }
QDateTime danBlag(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

const char* const kZadatakBlag = "ZOREL_RADNE_STANICE_BLAG";
constexpr int kDokumenataBlag = 200;  // per round, shared by its workstations

// The dialog's add of a header with the ordinal it holds.
int dodajBlag(clsBlagajna& b, int redBr, const QDateTime& datum, bool bonova = false) {
    return b.Dodaj(0, 0, redBr, QString(), datum, QDateTime(QDate(1899, 12, 30), QTime(10, 0)),
                   QString(), bonova);
}

// A workstation: its share of a round, each document with the dialog's proposal; nothing said.
TEST(RadneStaniceBlagajne, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBlag);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviBlagajneDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) {
        clsBlagajna b;
        const int predlog = clsBlagajna::SledeciRedniBroj(false);
        ASSERT_GT(dodajBlag(b, predlog, QDateTime(Sat::danas(), QTime(0, 0))), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviBlagajneDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int jedan(const char* sql, const Sql::Vezivanja& v = {}) const {
        return Sql::skalar(db(), tBrojeviBlag(sql), v).toInt();
    }
    int dokumenata() const { return jedan("SELECT COUNT(*) FROM Zag_Blag"); }
    int redBr(int id) const {
        return jedan("SELECT Zblg_Red_Br FROM Zag_Blag WHERE Zblg_Id = :z",
                     {{tBrojeviBlag("z"), id}});
    }
    int oznaka(int id) const {
        return jedan("SELECT Zblg_Red_Br_Ponovljen FROM Zag_Blag WHERE Zblg_Id = :z",
                     {{tBrojeviBlag("z"), id}});
    }
    // A header written past the class.
    int unesi(int rb, const QVariant& datum, bool bonova = false) const {
        return jedan(
            "INSERT INTO Zag_Blag (Kom_Id, Zblg_Blagajna_Bonova, Zblg_Red_Br, "
            "Zblg_Datum) VALUES (1, :b, :r, :d) RETURNING Zblg_Id",
            {{tBrojeviBlag("b"), bonova ? -1 : 0},
             {tBrojeviBlag("r"), rb},
             {tBrojeviBlag("d"), datum}});
    }
    bool izmeni(clsBlagajna& b, int id, int rb, const QDateTime& datum) const {
        return b.Izmeni(id, 0, 0, rb, QString(), datum, QDateTime(), QString());
    }
};

TEST_F(BrojeviBlagajneDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceBlagajne.Dete", kZadatakBlag, konString(), kDokumenataBlag,
        tBrojeviBlag("SELECT COUNT(*), COUNT(DISTINCT Zblg_Red_Br), MIN(Zblg_Red_Br), "
                     "MAX(Zblg_Red_Br) FROM Zag_Blag WHERE Kom_Id = 1"));
}

// The add, in order: a proposal or a typed ordinal is kept while no other document of the
// firm's cash desk in the year of its date has it; a taken one becomes the next free one (the
// class leaves it for the dialog to tell). Then a proposal taken meanwhile, changes, and a
// repeat that comes another way.
TEST_F(BrojeviBlagajneDb, PravilaSnimanja) {
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int redBr;  // 0: the dialog's proposal
        bool bonova;
        int godina;
        int sacuvan;
    };
    const Slucaj slucajevi[] = {
        {"predlog", 0, false, 2026, 1},
        {"otkucan slobodan", 7, false, 2026, 7},
        {"predlog posle otkucanog", 0, false, 2026, 8},
        {"otkucan zauzet", 7, false, 2026, 9},
        {"zauzet predlog", 1, false, 2026, 10},
        {"druga blagajna", 7, true, 2026, 7},
        {"druga godina", 7, false, 2025, 7},
        {"bez rednog broja", -3, false, 2026, -3},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsBlagajna b;
        const int rb = c.redBr ? c.redBr : clsBlagajna::SledeciRedniBroj(c.bonova);
        const int id = dodajBlag(b, rb, danBlag(c.godina, 3, 1), c.bonova);
        ASSERT_GT(id, 0);
        EXPECT_TRUE(b.strOdbijeno.isEmpty());
        EXPECT_EQ(b.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(id), c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // Two dialogs opened at once propose the same ordinal: the second to save gets the next.
    clsBlagajna prvi, drugi;
    const int predlog = clsBlagajna::SledeciRedniBroj(false);
    ASSERT_EQ(predlog, clsBlagajna::SledeciRedniBroj(false));
    ASSERT_GT(dodajBlag(drugi, predlog, danBlag(2026, 6, 1)), 0);
    ASSERT_GT(dodajBlag(prvi, predlog, danBlag(2026, 6, 1)), 0);
    EXPECT_EQ(drugi.lngRedBr, predlog);
    EXPECT_EQ(prvi.lngRedBr, predlog + 1);

    // A change to an ordinal taken in the cash desk's year (or moved into a year where it is
    // taken) is refused with nothing written; one kept as it stands, or free, is taken.
    const int menjan = jedan(
        "SELECT Zblg_Id FROM Zag_Blag WHERE Zblg_Red_Br = 7 AND Zblg_Blagajna_Bonova = 0 AND "
        "Zblg_Datum = :d",
        {{tBrojeviBlag("d"), danBlag(2026, 3, 1)}});
    const struct {
        const char* opis;
        int redBr;
        int godina;
        bool izmenjen;
    } izmene[] = {
        {"zauzet", 8, 2026, false},
        {"u godinu gde je zauzet", 7, 2025, false},
        {"isti", 7, 2026, true},
        {"slobodan", 70, 2026, true},
        {"u godinu gde je slobodan", 70, 2024, true},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        const QDateTime bio = Sql::skalar(db(),
                                          tBrojeviBlag("SELECT Zblg_Datum FROM Zag_Blag WHERE "
                                                       "Zblg_Id = :z"),
                                          {{tBrojeviBlag("z"), menjan}})
                                  .toDateTime();
        const int bioRb = redBr(menjan);
        clsBlagajna b;
        EXPECT_EQ(izmeni(b, menjan, c.redBr, danBlag(c.godina, 3, 1)), c.izmenjen);
        if (!c.izmenjen) {
            EXPECT_EQ(b.strOdbijeno, tBrojeviBlag("Redni broj ve} postoji !"));
            EXPECT_EQ(redBr(menjan), bioRb);
            EXPECT_EQ(Sql::skalar(
                          db(), tBrojeviBlag("SELECT Zblg_Datum FROM Zag_Blag WHERE Zblg_Id = :z"),
                          {{tBrojeviBlag("z"), menjan}})
                          .toDateTime(),
                      bio);
        } else {
            EXPECT_TRUE(b.strOdbijeno.isEmpty());
            EXPECT_EQ(redBr(menjan), c.redBr);
        }
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // A repeat that comes another way is refused by the index; a header without a date is
    // outside the numbering.
    const struct {
        const char* opis;
        int redBr;
        QVariant datum;
        bool odbijen;
    } upisi[] = {
        {"ponovljen", 1, danBlag(2026, 5, 5), true},
        {"bez datuma", 1, QVariant(QMetaType::fromType<QDateTime>()), false},
    };
    for (const auto& c : upisi) {
        SCOPED_TRACE(c.opis);
        try {
            unesi(c.redBr, c.datum);
            EXPECT_FALSE(c.odbijen) << "ponovljen redni broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(c.odbijen) << e.what();
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// A copy keeps the date and is numbered after the highest ordinal of both cash desks of that
// year, in its own cash desk.
TEST_F(BrojeviBlagajneDb, Kopija) {
    const int prosle = unesi(3, danBlag(2025, 4, 1), true);
    unesi(12, danBlag(2025, 4, 2), false);
    unesi(40, danBlag(2026, 4, 2), true);
    const struct {
        const char* opis;
        int izvor;
        int sacuvan;
    } kopije[] = {{"iz prosle godine", prosle, 13}, {"ponovo", prosle, 14}};
    for (const auto& c : kopije) {
        SCOPED_TRACE(c.opis);
        clsBlagajna b;
        const int novi = b.Kopiraj(c.izvor);
        ASSERT_GT(novi, 0);
        EXPECT_EQ(b.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(novi), c.sacuvan);
        EXPECT_EQ(jedan("SELECT Zblg_Blagajna_Bonova FROM Zag_Blag WHERE Zblg_Id = :z",
                        {{tBrojeviBlag("z"), novi}}),
                  -1);
    }
}

// The dialog tells once that a proposal another workstation took meanwhile was saved under the
// next ordinal, and shows the stored one.
TEST_F(BrojeviBlagajneDb, DijalogKazeZamenu) {
    test::TestRukovalac poruke;
    const int pl = jedan("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id");
    Modalno::postaviRukovaoca([pl](QObject* o) {
        if (auto* izbor = qobject_cast<F_PL_Izbor*>(o)) {
            izbor->rez.Pl_Id = pl;
            izbor->rez.Pl_Naziv = tBrojeviBlag("Kupac");
        }
        return 1;
    });
    const struct {
        const char* opis;
        bool zauzet;
        int sacuvan;
        const char* poruka;  // nullptr: none
    } slucajevi[] = {
        {"slobodan", false, 1, nullptr},
        {"zauzet u medjuvremenu", true, 3, "Broj 2 je zauzet; dokument je sa~uvan pod brojem 3."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_Blagajna_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        auto* rbr = test::deo<QLineEdit>(d, tBrojeviBlag("txtRbr"));
        const int predlog = rbr->text().toInt();
        if (c.zauzet) unesi(predlog, danBlag(2026, 1, 5));
        test::klikni(d, "cmdPL");
        test::klikni(d, "cmdSnimi");
        ASSERT_GT(d.Zblg_Id, 0);
        EXPECT_EQ(redBr(d.Zblg_Id), c.sacuvan);
        EXPECT_EQ(rbr->text(), QString::number(c.sacuvan));
        if (!c.poruka) {
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviBlag(c.poruka));
    }
}

// A database of the version before the index, with repeated ordinals: the upgrade keeps every
// document with its ordinal and marks the repeats apart, then the index refuses a new repeat;
// a repeat changed to a free ordinal is guarded again, a copy of one is no repeat; a user with
// the service right is told of the repeated ordinals.
TEST_F(BrojeviBlagajneDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zag_Blag_Red_Br", "ALTER TABLE Zag_Blag DROP COLUMN Zblg_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 3 WHERE Sv_Modul = "
          "'finance.blagajna'"})
        Sql::izvrsi(db(), tBrojeviBlag(sql));
    Sql::zaboraviKatalog();
    const QVariant bezDatuma(QMetaType::fromType<QDateTime>());
    const struct {
        int redBr;
        QVariant datum;
        bool bonova, ponovljen;
    } redovi[] = {
        {4, danBlag(2026, 5, 5), false, false}, {4, danBlag(2026, 7, 5), false, true},
        {4, danBlag(2026, 8, 5), false, true},  {4, danBlag(2026, 5, 5), true, false},
        {4, danBlag(2025, 5, 5), false, false}, {4, bezDatuma, false, false},
        {4, bezDatuma, false, false},           {8, danBlag(2026, 5, 5), false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.datum, r.bonova));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(redBr(idovi[i]), redovi[i].redBr);
        EXPECT_EQ(oznaka(idovi[i]), redovi[i].ponovljen ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, danBlag(2026, 9, 9)), std::exception);

    test::TestRukovalac poruke;
    clsBlagajna b;
    EXPECT_TRUE(izmeni(b, idovi[1], 4, danBlag(2026, 7, 6)));  // kept as it stands
    EXPECT_EQ(oznaka(idovi[1]), idovi[1]);
    const int kopija = b.Kopiraj(idovi[2]);
    EXPECT_EQ(redBr(kopija), 9);
    EXPECT_EQ(oznaka(kopija), 0);
    EXPECT_TRUE(izmeni(b, idovi[1], 40, danBlag(2026, 7, 6)));
    EXPECT_EQ(oznaka(idovi[1]), 0);
    EXPECT_THROW(unesi(40, danBlag(2026, 9, 9)), std::exception);
    EXPECT_TRUE(poruke.poruke.empty());

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviBlag("Dokumenti sa istim brojem: B 4"));
}

}  // namespace
