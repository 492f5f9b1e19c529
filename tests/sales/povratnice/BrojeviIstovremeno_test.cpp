// Customer returns entered at once on several workstations: each takes the dialog's steps (the
// proposal when it opens, then the add), and no ordinal or number is stored twice; the save's
// rules for a proposal, a typed number, a change and the copies; an upgrade of a database that
// holds repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrojeviPov(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakPov = "ZOREL_RADNE_STANICE_IPOV";
constexpr int kPovratnica = 200;  // per round, shared by its workstations

int jedanPov(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

int povratnicaKaoDijalog(int zlg, int kupac) {
    PovratnicaKupca z = clsPovratnicaKupca::Predlog();
    z.plId = kupac;
    z.zlgId = zlg;
    return clsPovratnicaKupca().Dodaj(z);
}

// A workstation: its share of a round; nothing said.
TEST(RadneStanicePovratnica, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakPov);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPovratnicaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanPov(tBrojeviPov("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const int kupac = jedanPov(tBrojeviPov("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(povratnicaKaoDijalog(zlg, kupac), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPovratnicaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        zlg = jedanPov(
            tBrojeviPov("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                        "(1, 1, 'Magacin', -1) RETURNING Zlg_Id"));
        kupac =
            jedanPov(tBrojeviPov("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', "
                                 "'Kupac') RETURNING Pl_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int povratnica() const { return jedanPov(tBrojeviPov("SELECT COUNT(*) FROM Zi_Pov")); }
    QString broj(int zip) const {
        return Sql::skalar(db(), tBrojeviPov("SELECT Zip_Br_Dok FROM Zi_Pov WHERE Zip_Id = :z"),
                           {{tBrojeviPov("z"), zip}})
            .toString();
    }
    int redBr(int zip) const {
        return jedanPov(tBrojeviPov("SELECT Zip_Red_Br FROM Zi_Pov WHERE Zip_Id = :z"),
                        {{tBrojeviPov("z"), zip}});
    }
    PovratnicaKupca predlog(int godina = 2026) const {
        PovratnicaKupca z = clsPovratnicaKupca::Predlog();
        z.plId = kupac;
        z.zlgId = zlg;
        z.datum = QDateTime(QDate(godina, 3, 1), QTime(0, 0));
        return z;
    }
    int zlg = 0, kupac = 0;
};

TEST_F(BrojeviPovratnicaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePovratnica.Dete", kZadatakPov, konString(), kPovratnica,
        tBrojeviPov("SELECT COUNT(*), COUNT(DISTINCT Zip_Red_Br), MIN(Zip_Red_Br), "
                    "MAX(Zip_Red_Br), COUNT(DISTINCT Zip_Br_Dok), MIN(CAST(SUBSTR(Zip_Br_Dok, 1, "
                    "3) AS INTEGER)), MAX(CAST(SUBSTR(Zip_Br_Dok, 1, 3) AS INTEGER)) FROM Zi_Pov "
                    "WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// other return of the firm and the year of its date has it; a taken ordinal becomes the next
// free one, a taken typed number is refused (nothing written).
TEST_F(BrojeviPovratnicaDb, PravilaSnimanja) {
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
        const int pre = povratnica();
        PovratnicaKupca z = predlog(c.godina);
        if (c.redBr) z.redBr = c.redBr;
        if (c.broj) z.brDok = tBrojeviPov(c.broj);
        const int id = clsPovratnicaKupca().Dodaj(z);
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(povratnica(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPov(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviPov("Povratnica kupca"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.redBr, c.sacuvanRedBr);
        EXPECT_EQ(z.brDok, tBrojeviPov(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviPov(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and
    // number, which the dialog then tells.
    PovratnicaKupca z = predlog();
    EXPECT_EQ(z.brDok, tBrojeviPov("051/26"));
    PovratnicaKupca drugi = predlog();
    const int idDrugog = clsPovratnicaKupca().Dodaj(drugi);
    ASSERT_GT(idDrugog, 0);
    const int id = clsPovratnicaKupca().Dodaj(z);
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviPov("051/26"));
    EXPECT_EQ(z.brDok, tBrojeviPov("052/26"));
    EXPECT_EQ(broj(id), tBrojeviPov("052/26"));
    EXPECT_EQ(redBr(id), redBr(idDrugog) + 1);
    EXPECT_EQ(z.redBr, redBr(id));
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal is refused, the row as it was; a number kept as it
    // stands is not asked; a free one is taken.
    const int prvi = jedanPov(tBrojeviPov("SELECT Zip_Id FROM Zi_Pov WHERE Zip_Br_Dok = '010/26'"));
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int ocekivano;
    } izmene[] = {
        {"zauzet broj", 7, "011/26", clsPovratnicaKupca::kOdbijeno},
        {"zauzet redni broj", 8, "010/26", clsPovratnicaKupca::kOdbijeno},
        {"isti", 7, "010/26", -1},
        {"slobodan", 70, "070/26", -1},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(prvi);
        PovratnicaKupca iz = predlog();
        iz.redBr = c.redBr;
        iz.brDok = tBrojeviPov(c.broj);
        EXPECT_EQ(clsPovratnicaKupca().Izmeni(prvi, iz), c.ocekivano);
        if (c.ocekivano == clsPovratnicaKupca::kOdbijeno) {
            EXPECT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(broj(prvi), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(prvi), tBrojeviPov(c.broj));
            EXPECT_EQ(redBr(prvi), c.redBr);
        }
    }

    // A storno keeps the number with the next ordinal of its year; a copy takes the next number.
    const int storno = clsPovratnicaKupca::Kopiraj(prvi, true);
    EXPECT_EQ(broj(storno), tBrojeviPov("070/26"));
    EXPECT_EQ(redBr(storno), 71);
    const int kopija = clsPovratnicaKupca::Kopiraj(prvi, false);
    EXPECT_EQ(broj(kopija), tBrojeviPov("071/26"));
    EXPECT_EQ(redBr(kopija), 72);
    // The copy of a return dated in another year takes the next ordinal of that year.
    const int stara = jedanPov(tBrojeviPov("SELECT Zip_Id FROM Zi_Pov WHERE Zip_Datum < :d"),
                               {{tBrojeviPov("d"), QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
    EXPECT_EQ(redBr(clsPovratnicaKupca::Kopiraj(stara, false)), 2);

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql :
         {"INSERT INTO Zi_Pov (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) VALUES (1, :l, "
          "99, '001/26', :d)",
          "INSERT INTO Zi_Pov (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum) VALUES (1, :l, "
          "1, '099/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviPov(sql),
                        {{tBrojeviPov("l"), zlg},
                         {tBrojeviPov("d"), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every return with its ordinal and number, marks the repeats apart, and then the indexes
// refuse a new repeat; a user with the service right is told of the repeated numbers.
TEST_F(BrojeviPovratnicaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zi_Pov_Br_Dok", "DROP INDEX UX_Zi_Pov_Red_Br",
                            "DROP INDEX IX_Zi_Pov_Partner_Datum", "DROP INDEX IX_Si_Pov_Rob",
                            "ALTER TABLE Zi_Pov DROP COLUMN Zip_Br_Dok_Ponovljen",
                            "ALTER TABLE Zi_Pov DROP COLUMN Zip_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                            "'sales.povratnice'"})
        Sql::izvrsi(db(), tBrojeviPov(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok, bool storno) {
        return Sql::skalar(
                   db(),
                   tBrojeviPov("INSERT INTO Zi_Pov (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, "
                               "Zip_Datum, Zip_Storno) VALUES (1, :l, :r, :b, :d, :s) RETURNING "
                               "Zip_Id"),
                   {{tBrojeviPov("l"), zlg},
                    {tBrojeviPov("r"), rb},
                    {tBrojeviPov("b"), tBrojeviPov(brDok)},
                    {tBrojeviPov("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))},
                    {tBrojeviPov("s"), storno ? -1 : 0}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false, false}, {4, 2026, "B", false, true, true},
        {4, 2026, "B", false, true, true},   {4, 2025, "B", false, false, false},
        {5, 2026, "B", true, false, false},  // a storno keeps its return's number
        {6, 2026, "C", false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj, r.storno));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojeviPov("SELECT Zip_Red_Br, Zip_Red_Br_Ponovljen, Zip_Br_Dok, "
                                  "Zip_Br_Dok_Ponovljen FROM Zi_Pov WHERE Zip_Id = :z"),
                      {{tBrojeviPov("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviPov(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D", false), std::exception);  // the ordinal
    EXPECT_THROW(unesi(8, 2026, "C", false), std::exception);  // the number
    EXPECT_GT(unesi(9, 2026, "C", true), 0);                   // a storno

    // A repeat kept as it stands changes; moved to a free number it is guarded again.
    test::TestRukovalac poruke;
    PovratnicaKupca z{.plId = kupac,
                      .zlgId = zlg,
                      .redBr = 4,
                      .brDok = tBrojeviPov("B"),
                      .datum = QDateTime(QDate(2026, 5, 5), QTime(0, 0)),
                      .napomena = tBrojeviPov("n")};
    EXPECT_EQ(clsPovratnicaKupca().Izmeni(idovi[1], z), -1);
    z.redBr = 40;
    z.brDok = tBrojeviPov("E");
    EXPECT_EQ(clsPovratnicaKupca().Izmeni(idovi[1], z), -1);
    EXPECT_THROW(unesi(40, 2026, "F", false), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E", false), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviPov("Dokumenti sa istim brojem: IPOV B"));
}

}  // namespace
