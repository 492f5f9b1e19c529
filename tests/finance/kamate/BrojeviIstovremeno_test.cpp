// Interest calculations entered at once on several workstations: each takes the dialog's steps (the
// proposal when it opens, then the add), and no ordinal or number is stored twice; the save's
// rules for a proposal, a typed number and a change; an upgrade of a database that holds
// repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/kamate/clsObracunKamata.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrojeviKam(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakKam = "ZOREL_RADNE_STANICE_KAM";
constexpr int kObracuna = 200;  // per round, shared by its workstations

int jedanKam(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// The dialog's add: the proposal, or the typed values; the id.
// A service calculation (the family of these tests) of 1000.
int obracun(clsObracunKamata& k, int redBr, const QString& broj, const QDateTime& datum) {
    return k.Dodaj(0, 0, 0, 0, redBr, broj, datum, datum, datum, datum, 1000, 0, 1000, QString(),
                   false, 1, 2);
}

// The dialog's proposals, kept in the class as the dialog keeps them.
int predlogKamata(clsObracunKamata& k) {
    using namespace modStandardneFunkcije;
    k.strPredlozeniBrDok = clsObracunKamata::PredlogBroja(false);
    return DajSledeciBroj(tBrojeviKam("Zaglavlja_Obracuna_Kamata"), tBrojeviKam("Zok_Red_Br"),
                          {{tBrojeviKam("Zok_Interni"), 0}});
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceObracunaKamata, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakKam);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviObracunaKamataDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) {
        clsObracunKamata k;
        const int redBr = predlogKamata(k);
        ASSERT_GT(obracun(k, redBr, k.strPredlozeniBrDok, QDateTime(Sat::danas(), QTime(0, 0))), 0)
            << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviObracunaKamataDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override { BazaTest::SetUp(); }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int dokumenata() const {
        return jedanKam(tBrojeviKam("SELECT COUNT(*) FROM Zaglavlja_Obracuna_Kamata"));
    }
    QString broj(int id) const {
        return Sql::skalar(
                   db(),
                   tBrojeviKam(
                       "SELECT Zok_Br_Dok FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Id = :z"),
                   {{tBrojeviKam("z"), id}})
            .toString();
    }
    int redBr(int id) const {
        return jedanKam(
            tBrojeviKam("SELECT Zok_Red_Br FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Id = :z"),
            {{tBrojeviKam("z"), id}});
    }
    bool izmeni(clsObracunKamata& k, int id, int rb, const char* br) {
        const QDateTime d(QDate(2026, 3, 1), QTime(0, 0));
        return k.Izmeni(id, 0, 0, 0, 0, rb, tBrojeviKam(br), d, d, d, d, 1000, 0, 1000, QString(),
                        false, 1, 2);
    }
};

TEST_F(BrojeviObracunaKamataDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceObracunaKamata.Dete", kZadatakKam, konString(), kObracuna,
        tBrojeviKam("SELECT COUNT(*), COUNT(DISTINCT Zok_Red_Br), MIN(Zok_Red_Br), "
                    "MAX(Zok_Red_Br), COUNT(DISTINCT Zok_Br_Dok), MIN(CAST(SUBSTR(Zok_Br_Dok, 1, "
                    "3) AS INTEGER)), MAX(CAST(SUBSTR(Zok_Br_Dok, 1, 3) AS INTEGER)) FROM "
                    "Zaglavlja_Obracuna_Kamata "
                    "WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// other document of the firm and the year of its date has it; a taken ordinal becomes the next
// free one, a taken typed number is refused (nothing written). Then a proposal taken meanwhile,
// changes and a repeat that comes another way.
TEST_F(BrojeviObracunaKamataDb, PravilaSnimanja) {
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
        const int pre = dokumenata();
        clsObracunKamata k;
        const int predlozen = predlogKamata(k);
        const int id = obracun(k, c.redBr ? c.redBr : predlozen,
                               c.broj ? tBrojeviKam(c.broj) : k.strPredlozeniBrDok,
                               QDateTime(QDate(c.godina, 3, 1), QTime(0, 0)));
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(dokumenata(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviKam(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviKam("Obracun kamata"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(k.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(k.strBrDok, tBrojeviKam(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviKam(c.sacuvan));
    }

    // The other family numbers apart: the service's 1 and "001/26" are free for an internal one.
    {
        clsObracunKamata k;
        const QDateTime d(QDate(2026, 3, 1), QTime(0, 0));
        EXPECT_GT(k.Dodaj(0, 0, 0, 0, 1, tBrojeviKam("001/26"), d, d, d, d, 1000, 0, 1000,
                          QString(), true, 1, 2),
                  0);
        EXPECT_EQ(k.lngRedBr, 1);
        EXPECT_EQ(k.strBrDok, tBrojeviKam("001/26"));
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and
    // number, which the dialog then tells.
    const QDateTime danas(QDate(2026, 6, 1), QTime(0, 0));
    clsObracunKamata prvi, drugi;
    const int rbPrvog = predlogKamata(prvi), rbDrugog = predlogKamata(drugi);
    EXPECT_EQ(prvi.strPredlozeniBrDok, tBrojeviKam("051/26"));
    const int idDrugog = obracun(drugi, rbDrugog, drugi.strPredlozeniBrDok, danas);
    ASSERT_GT(idDrugog, 0);
    const int id = obracun(prvi, rbPrvog, prvi.strPredlozeniBrDok, danas);
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviKam("051/26"));
    EXPECT_EQ(prvi.strBrDok, tBrojeviKam("052/26"));
    EXPECT_EQ(broj(id), tBrojeviKam("052/26"));
    EXPECT_EQ(prvi.lngRedBr, redBr(idDrugog) + 1);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal is refused, the row as it was; a number kept as it
    // stands is not asked; a free one is taken.
    const int menjan = jedanKam(
        tBrojeviKam("SELECT Zok_Id FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Br_Dok = '010/26'"));
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        bool izmenjen;
    } izmene[] = {
        {"zauzet broj", 7, "011/26", false},
        {"zauzet redni broj", 8, "010/26", false},
        {"isti", 7, "010/26", true},
        {"slobodan", 70, "070/26", true},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(menjan);
        clsObracunKamata k;
        EXPECT_EQ(izmeni(k, menjan, c.redBr, c.broj), c.izmenjen);
        EXPECT_EQ(k.blnOdbijeno, !c.izmenjen);
        if (!c.izmenjen) {
            EXPECT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(broj(menjan), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(menjan), tBrojeviKam(c.broj));
            EXPECT_EQ(redBr(menjan), c.redBr);
        }
    }

    // A repeat that comes another way is refused by the indexes.
    for (
        const char* sql :
        {"INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Zok_Red_Br, Zok_Br_Dok, Zok_Datum) VALUES "
         "(1, 99, '001/26', :d)",
         "INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Zok_Red_Br, Zok_Br_Dok, Zok_Datum) VALUES "
         "(1, 1, '099/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviKam(sql),
                        {{tBrojeviKam("d"), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every document with its ordinal and number, marks the repeats apart, and then the
// indexes refuse a new repeat; a repeat changed to free values is guarded again; a user with the
// service right is told of the repeated numbers.
TEST_F(BrojeviObracunaKamataDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zaglavlja_Obracuna_Kamata_Br_Dok",
          "DROP INDEX UX_Zaglavlja_Obracuna_Kamata_Red_Br",
          "ALTER TABLE Zaglavlja_Obracuna_Kamata DROP COLUMN Zok_Br_Dok_Ponovljen",
          "ALTER TABLE Zaglavlja_Obracuna_Kamata DROP COLUMN Zok_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
          "'finance.kamate'"})
        Sql::izvrsi(db(), tBrojeviKam(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok) {
        return Sql::skalar(
                   db(),
                   tBrojeviKam(
                       "INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Zok_Red_Br, Zok_Br_Dok, "
                       "Zok_Datum) VALUES (1, :r, :b, :d) RETURNING Zok_Id"),
                   {{tBrojeviKam("r"), rb},
                    {tBrojeviKam("b"), tBrojeviKam(brDok)},
                    {tBrojeviKam("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false}, {4, 2026, "B", true, true},   {4, 2026, "B", true, true},
        {4, 2025, "B", false, false}, {8, 2026, "C", false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tBrojeviKam("SELECT Zok_Red_Br, Zok_Red_Br_Ponovljen, Zok_Br_Dok, "
                        "Zok_Br_Dok_Ponovljen FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Id = :z"),
            {{tBrojeviKam("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviKam(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, 2026, "C"), std::exception);  // the number

    test::TestRukovalac poruke;
    const auto izmeniUpisan = [&](int rb, const char* br) {
        const QDateTime d(QDate(2026, 5, 5), QTime(0, 0));
        return clsObracunKamata().Izmeni(idovi[1], 0, 0, 0, 0, rb, tBrojeviKam(br), d, d, d, d,
                                         1000, 0, 1000, QString(), false, 1, 2);
    };
    EXPECT_TRUE(izmeniUpisan(4, "B"));  // kept as it stands
    EXPECT_TRUE(izmeniUpisan(40, "E"));
    EXPECT_THROW(unesi(40, 2026, "F"), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E"), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviKam("Dokumenti sa istim brojem: KAM B"));
}

}  // namespace
