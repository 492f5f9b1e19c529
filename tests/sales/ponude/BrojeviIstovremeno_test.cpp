// Offers entered at once on several workstations: each takes the dialog's steps (the proposal
// when it opens, then the add), and no ordinal or number is stored twice; the save's rules for
// a proposal, a typed number, a change and a copy; an upgrade of a database that holds repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/ponude/Ponuda.h"
#include "sales/ponude/clsPonuda.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrojeviPon(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakPon = "ZOREL_RADNE_STANICE_PON";
constexpr int kPonuda = 200;  // per round, shared by its workstations

int jedanPon(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// A workstation: its share of a round; nothing said.
TEST(RadneStanicePonuda, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakPon);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPonudaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int kupac = jedanPon(tBrojeviPon("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < broj; ++i) {
        Ponuda p = clsPonuda::Predlog();
        p.plId = kupac;
        ASSERT_GT(clsPonuda().Dodaj(p), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPonudaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        kupac =
            jedanPon(tBrojeviPon("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', "
                                 "'Kupac') RETURNING Pl_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int ponuda() const { return jedanPon(tBrojeviPon("SELECT COUNT(*) FROM Zi_Pon")); }
    QString broj(int id) const {
        return Sql::skalar(db(), tBrojeviPon("SELECT Zipn_Br_Dok FROM Zi_Pon WHERE Zipn_Id = :z"),
                           {{tBrojeviPon("z"), id}})
            .toString();
    }
    int redBr(int id) const {
        return jedanPon(tBrojeviPon("SELECT Zipn_Red_Br FROM Zi_Pon WHERE Zipn_Id = :z"),
                        {{tBrojeviPon("z"), id}});
    }
    Ponuda predlog(int godina = 2026) const {
        Ponuda z = clsPonuda::Predlog();
        z.plId = kupac;
        z.datum = QDateTime(QDate(godina, 3, 1), QTime(0, 0));
        return z;
    }
    int kupac = 0;
};

TEST_F(BrojeviPonudaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePonuda.Dete", kZadatakPon, konString(), kPonuda,
        tBrojeviPon("SELECT COUNT(*), COUNT(DISTINCT Zipn_Red_Br), MIN(Zipn_Red_Br), "
                    "MAX(Zipn_Red_Br), COUNT(DISTINCT Zipn_Br_Dok), MIN(CAST(SUBSTR(Zipn_Br_Dok, "
                    "1, 3) AS INTEGER)), MAX(CAST(SUBSTR(Zipn_Br_Dok, 1, 3) AS INTEGER)) FROM "
                    "Zi_Pon WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// other offer of the firm and the year of its date has it; a taken ordinal becomes the next
// free one, a taken typed number is refused (nothing written). Then a proposal taken meanwhile,
// changes, the copy and a repeat that comes another way.
TEST_F(BrojeviPonudaDb, PravilaSnimanja) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina;
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: the message
    };
    const Slucaj slucajevi[] = {
        {"predlog", 0, nullptr, 2026, 1, "001/26"},
        {"otkucan slobodan", 7, "010/26", 2026, 7, "010/26"},
        {"predlog posle otkucanih", 0, nullptr, 2026, 8, "011/26"},
        {"otkucan zauzet broj", 20, "001/26", 2026, 0, "Broj dokumenta ve} postoji !"},
        {"otkucan zauzet redni broj", 1, "050/26", 2026, 9, "050/26"},
        {"zauzeti u drugoj godini", 1, "001/26", 2025, 1, "001/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = ponuda();
        Ponuda z = predlog(c.godina);
        if (c.redBr) z.redBr = c.redBr;
        if (c.broj) z.brDok = tBrojeviPon(c.broj);
        const int id = clsPonuda().Dodaj(z);
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(ponuda(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPon(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviPon("Ponuda"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.redBr, c.sacuvanRedBr);
        EXPECT_EQ(z.brDok, tBrojeviPon(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviPon(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and
    // number, which the dialog then tells.
    Ponuda z = predlog();
    EXPECT_EQ(z.brDok, tBrojeviPon("051/26"));
    Ponuda drugi = predlog();
    const int idDrugog = clsPonuda().Dodaj(drugi);
    ASSERT_GT(idDrugog, 0);
    const int id = clsPonuda().Dodaj(z);
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviPon("051/26"));
    EXPECT_EQ(z.brDok, tBrojeviPon("052/26"));
    EXPECT_EQ(broj(id), tBrojeviPon("052/26"));
    EXPECT_EQ(z.redBr, redBr(idDrugog) + 1);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal is refused, the row as it was; a number kept as it
    // stands is not asked; a free one is taken.
    const int prvi =
        jedanPon(tBrojeviPon("SELECT Zipn_Id FROM Zi_Pon WHERE Zipn_Br_Dok = '010/26'"));
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int ocekivano;
    } izmene[] = {
        {"zauzet broj", 7, "011/26", clsPonuda::kOdbijeno},
        {"zauzet redni broj", 8, "010/26", clsPonuda::kOdbijeno},
        {"isti", 7, "010/26", 1},
        {"slobodan", 70, "070/26", 1},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(prvi);
        Ponuda iz = predlog();
        iz.id = prvi;
        iz.redBr = c.redBr;
        iz.brDok = tBrojeviPon(c.broj);
        EXPECT_EQ(clsPonuda().Izmeni(iz), c.ocekivano);
        if (c.ocekivano == clsPonuda::kOdbijeno) {
            EXPECT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(broj(prvi), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(prvi), tBrojeviPon(c.broj));
            EXPECT_EQ(redBr(prvi), c.redBr);
        }
    }

    // A copy takes the next ordinal of the year of its date and the next number.
    const int kopija = clsPonuda::Kopiraj(prvi);
    EXPECT_EQ(broj(kopija), tBrojeviPon("071/26"));
    EXPECT_EQ(redBr(kopija), 71);
    const int stara = jedanPon(tBrojeviPon("SELECT Zipn_Id FROM Zi_Pon WHERE Zipn_Datum < :d"),
                               {{tBrojeviPon("d"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
    EXPECT_EQ(redBr(clsPonuda::Kopiraj(stara)), 2);

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql : {"INSERT INTO Zi_Pon (Kom_Id, Zipn_Red_Br, Zipn_Br_Dok, Zipn_Datum) "
                            "VALUES (1, 99, '001/26', :d)",
                            "INSERT INTO Zi_Pon (Kom_Id, Zipn_Red_Br, Zipn_Br_Dok, Zipn_Datum) "
                            "VALUES (1, 1, '099/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviPon(sql),
                        {{tBrojeviPon("d"), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every offer with its ordinal and number, marks the repeats apart, and then the indexes
// refuse a new repeat; a repeat changed to free values is guarded again; a user with the service
// right is told of the repeated numbers.
TEST_F(BrojeviPonudaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zi_Pon_Br_Dok", "DROP INDEX UX_Zi_Pon_Red_Br",
          "ALTER TABLE Zi_Pon DROP COLUMN Zipn_Br_Dok_Ponovljen",
          "ALTER TABLE Zi_Pon DROP COLUMN Zipn_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = 'sales.ponude'"})
        Sql::izvrsi(db(), tBrojeviPon(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok) {
        return Sql::skalar(db(),
                           tBrojeviPon("INSERT INTO Zi_Pon (Kom_Id, Pl_Id, Zipn_Red_Br, "
                                       "Zipn_Br_Dok, Zipn_Datum) VALUES (1, :p, :r, :b, :d) "
                                       "RETURNING Zipn_Id"),
                           {{tBrojeviPon("p"), kupac},
                            {tBrojeviPon("r"), rb},
                            {tBrojeviPon("b"), tBrojeviPon(brDok)},
                            {tBrojeviPon("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false}, {4, 2026, "B", true, true},  {4, 2026, "B", true, true},
        {4, 2025, "B", false, false}, {6, 2026, "", false, false}, {7, 2026, "", false, false},
        {8, 2026, "C", false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojeviPon("SELECT Zipn_Red_Br, Zipn_Red_Br_Ponovljen, Zipn_Br_Dok, "
                                  "Zipn_Br_Dok_Ponovljen FROM Zi_Pon WHERE Zipn_Id = :z"),
                      {{tBrojeviPon("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviPon(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, 2026, "C"), std::exception);  // the number
    EXPECT_GT(unesi(10, 2026, ""), 0);                  // no number: not numbered

    test::TestRukovalac poruke;
    Ponuda z{.id = idovi[1],
             .plId = kupac,
             .redBr = 4,
             .brDok = tBrojeviPon("B"),
             .datum = QDateTime(QDate(2026, 5, 5), QTime(0, 0))};
    EXPECT_EQ(clsPonuda().Izmeni(z), 1);  // kept as it stands
    z.redBr = 40;
    z.brDok = tBrojeviPon("E");
    EXPECT_EQ(clsPonuda().Izmeni(z), 1);
    EXPECT_THROW(unesi(40, 2026, "F"), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E"), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPon("Dokumenti sa istim brojem: PON B"));
}

}  // namespace
