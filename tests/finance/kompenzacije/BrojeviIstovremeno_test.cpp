// Set-offs entered at once on several workstations: each takes the dialog's steps (the
// proposal when it opens, then the add), and no ordinal or number is stored twice; the save's
// rules for a proposal, a typed number and a change; an upgrade of a database that holds
// repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/kompenzacije/clsKompenzacija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrojeviKomp(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakKomp = "ZOREL_RADNE_STANICE_KOMP";
constexpr int kKompenzacija = 200;  // per round, shared by its workstations

int jedanKomp(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// The dialog's add: the proposal, or the typed values; the id.
int kompenzacija(clsKompenzacija& k, int redBr, const QString& broj, const QDateTime& datum) {
    return k.Dodaj(0, 0, redBr, broj, datum, QString());
}

// The dialog's proposals, kept in the class as the dialog keeps them.
int predlog(clsKompenzacija& k) {
    k.strPredlozeniBrDok = clsKompenzacija::SledeciBroj();
    return clsKompenzacija::SledeciRedniBroj();
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceKompenzacija, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakKomp);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviKompenzacijaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) {
        clsKompenzacija k;
        const int redBr = predlog(k);
        ASSERT_GT(
            kompenzacija(k, redBr, k.strPredlozeniBrDok, QDateTime(Sat::danas(), QTime(0, 0))), 0)
            << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviKompenzacijaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override { BazaTest::SetUp(); }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int dokumenata() const { return jedanKomp(tBrojeviKomp("SELECT COUNT(*) FROM Zag_Komp")); }
    QString broj(int id) const {
        return Sql::skalar(db(), tBrojeviKomp("SELECT Zkp_Br_Dok FROM Zag_Komp WHERE Zkp_Id = :z"),
                           {{tBrojeviKomp("z"), id}})
            .toString();
    }
    int redBr(int id) const {
        return jedanKomp(tBrojeviKomp("SELECT Zkp_Red_Br FROM Zag_Komp WHERE Zkp_Id = :z"),
                         {{tBrojeviKomp("z"), id}});
    }
    bool izmeni(clsKompenzacija& k, int id, int rb, const char* br) {
        return k.Izmeni(id, 0, 0, rb, tBrojeviKomp(br), QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                        QString());
    }
};

TEST_F(BrojeviKompenzacijaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceKompenzacija.Dete", kZadatakKomp, konString(), kKompenzacija,
        tBrojeviKomp(
            "SELECT COUNT(*), COUNT(DISTINCT Zkp_Red_Br), MIN(Zkp_Red_Br), "
            "MAX(Zkp_Red_Br), COUNT(DISTINCT Zkp_Br_Dok), MIN(CAST(SUBSTR(Zkp_Br_Dok, 1, "
            "4) AS INTEGER)), MAX(CAST(SUBSTR(Zkp_Br_Dok, 1, 4) AS INTEGER)) FROM Zag_Komp "
            "WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// other document of the firm and the year of its date has it; a taken ordinal becomes the next
// free one, a taken typed number is refused (nothing written). Then a proposal taken meanwhile,
// changes and a repeat that comes another way.
TEST_F(BrojeviKompenzacijaDb, PravilaSnimanja) {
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
        {"predlog", 0, nullptr, 2026, 1, "0001/26"},
        {"otkucan slobodan", 7, "0010/26", 2026, 7, "0010/26"},
        {"predlog posle otkucanih", 0, nullptr, 2026, 8, "0011/26"},
        {"otkucan zauzet broj", 20, "0001/26", 2026, 0, "Broj dokumenta ve} postoji !"},
        {"otkucan zauzet redni broj", 1, "0050/26", 2026, 9, "0050/26"},
        {"zauzeti u drugoj godini", 1, "0001/26", 2025, 1, "0001/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = dokumenata();
        clsKompenzacija k;
        const int predlozen = predlog(k);
        const int id = kompenzacija(k, c.redBr ? c.redBr : predlozen,
                                    c.broj ? tBrojeviKomp(c.broj) : k.strPredlozeniBrDok,
                                    QDateTime(QDate(c.godina, 3, 1), QTime(0, 0)));
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(dokumenata(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviKomp(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviKomp("Kompenzacija"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(k.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(k.strBrDok, tBrojeviKomp(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviKomp(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and
    // number, which the dialog then tells.
    const QDateTime danas(QDate(2026, 6, 1), QTime(0, 0));
    clsKompenzacija prvi, drugi;
    const int rbPrvog = predlog(prvi), rbDrugog = predlog(drugi);
    EXPECT_EQ(prvi.strPredlozeniBrDok, tBrojeviKomp("0051/26"));
    const int idDrugog = kompenzacija(drugi, rbDrugog, drugi.strPredlozeniBrDok, danas);
    ASSERT_GT(idDrugog, 0);
    const int id = kompenzacija(prvi, rbPrvog, prvi.strPredlozeniBrDok, danas);
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviKomp("0051/26"));
    EXPECT_EQ(prvi.strBrDok, tBrojeviKomp("0052/26"));
    EXPECT_EQ(broj(id), tBrojeviKomp("0052/26"));
    EXPECT_EQ(prvi.lngRedBr, redBr(idDrugog) + 1);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal is refused, the row as it was; a number kept as it
    // stands is not asked; a free one is taken.
    const int menjan =
        jedanKomp(tBrojeviKomp("SELECT Zkp_Id FROM Zag_Komp WHERE Zkp_Br_Dok = '0010/26'"));
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        bool izmenjen;
    } izmene[] = {
        {"zauzet broj", 7, "0011/26", false},
        {"zauzet redni broj", 8, "0010/26", false},
        {"isti", 7, "0010/26", true},
        {"slobodan", 70, "0070/26", true},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(menjan);
        clsKompenzacija k;
        EXPECT_EQ(izmeni(k, menjan, c.redBr, c.broj), c.izmenjen);
        EXPECT_EQ(k.blnOdbijeno, !c.izmenjen);
        if (!c.izmenjen) {
            EXPECT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(broj(menjan), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(menjan), tBrojeviKomp(c.broj));
            EXPECT_EQ(redBr(menjan), c.redBr);
        }
    }

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql :
         {"INSERT INTO Zag_Komp (Kom_Id, Zkp_Red_Br, Zkp_Br_Dok, Zkp_Datum) VALUES "
          "(1, 99, '0001/26', :d)",
          "INSERT INTO Zag_Komp (Kom_Id, Zkp_Red_Br, Zkp_Br_Dok, Zkp_Datum) VALUES "
          "(1, 1, '0099/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviKomp(sql),
                        {{tBrojeviKomp("d"), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}});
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
TEST_F(BrojeviKompenzacijaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zag_Komp_Br_Dok", "DROP INDEX UX_Zag_Komp_Red_Br",
                            "ALTER TABLE Zag_Komp DROP COLUMN Zkp_Br_Dok_Ponovljen",
                            "ALTER TABLE Zag_Komp DROP COLUMN Zkp_Red_Br_Ponovljen",
                            "DROP INDEX UX_Zatvaranja_Red_Br",
                            "ALTER TABLE Zatvaranja DROP COLUMN Zatv_Red_Br_Ponovljen",
                            "DROP INDEX UX_Zag_Obracuni_Kursnih_Razlika_Br_Dok",
                            "DROP INDEX UX_Zag_Obracuni_Kursnih_Razlika_Red_Br",
                            "ALTER TABLE Zag_Obracuni_Kursnih_Razlika DROP COLUMN "
                            "Zokr_Br_Dok_Ponovljen",
                            "ALTER TABLE Zag_Obracuni_Kursnih_Razlika DROP COLUMN "
                            "Zokr_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                            "'finance.kompenzacije'"})
        Sql::izvrsi(db(), tBrojeviKomp(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok) {
        return Sql::skalar(db(),
                           tBrojeviKomp("INSERT INTO Zag_Komp (Kom_Id, Zkp_Red_Br, Zkp_Br_Dok, "
                                        "Zkp_Datum) VALUES (1, :r, :b, :d) RETURNING Zkp_Id"),
                           {{tBrojeviKomp("r"), rb},
                            {tBrojeviKomp("b"), tBrojeviKomp(brDok)},
                            {tBrojeviKomp("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))}})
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
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojeviKomp("SELECT Zkp_Red_Br, Zkp_Red_Br_Ponovljen, Zkp_Br_Dok, "
                                   "Zkp_Br_Dok_Ponovljen FROM Zag_Komp WHERE Zkp_Id = :z"),
                      {{tBrojeviKomp("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviKomp(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, 2026, "C"), std::exception);  // the number

    test::TestRukovalac poruke;
    const auto izmeniUpisan = [&](int rb, const char* br) {
        return clsKompenzacija().Izmeni(idovi[1], 0, 0, rb, tBrojeviKomp(br),
                                        QDateTime(QDate(2026, 5, 5), QTime(0, 0)), QString());
    };
    EXPECT_TRUE(izmeniUpisan(4, "B"));  // kept as it stands
    EXPECT_TRUE(izmeniUpisan(40, "E"));
    EXPECT_THROW(unesi(40, 2026, "F"), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E"), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviKomp("Dokumenti sa istim brojem: KOMP B"));
}

}  // namespace
