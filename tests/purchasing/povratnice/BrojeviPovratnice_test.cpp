// Returns to suppliers entered at once on several workstations: each takes the header dialog's
// steps (the proposals when it opens, then the add), and no ordinal or number is stored twice;
// the save's rules for a proposal, a typed number, a change and the copies; the dialog's word
// on a replaced proposal; an upgrade of a database that holds repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Det.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tZuPov(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakZuPov = "ZOREL_RADNE_STANICE_ULPOV";
constexpr int kPovratnicaDobavljacu = 200;  // per round, shared by its workstations

int jedanZuPov(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danZuPov(int godina, int mesec = 3) {
    return QDateTime(QDate(godina, mesec, 1), QTime(0, 0));
}

// One return as the header dialog makes it: the proposals of its opening, then the add.
int povratnicaKaoDijalogZuPov(clsPovratnicaDobavljacu& p, int zlg, int dobavljac,
                              const QDateTime& datum) {
    const int redBr = clsPovratnicaDobavljacu::SledeciRedniBroj();
    p.strPredlozeniBrdok = clsPovratnicaDobavljacu::SledeciBrojDokumenta();
    return p.Dodaj(dobavljac, 0, zlg, 0, 0, redBr, p.strPredlozeniBrdok, datum, QString(), false);
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceZuPov, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakZuPov);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPovratniceDobavljacuDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanZuPov(tZuPov("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const int dobavljac = jedanZuPov(tZuPov("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < broj; ++i) {
        clsPovratnicaDobavljacu p;
        ASSERT_GT(povratnicaKaoDijalogZuPov(p, zlg, dobavljac, Sat::danas().startOfDay()), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPovratniceDobavljacuDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        zlg =
            jedanZuPov(tZuPov("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                              "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"));
        dobavljac =
            jedanZuPov(tZuPov("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', "
                              "'Dobavljac') RETURNING Pl_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int povratnica() const { return jedanZuPov(tZuPov("SELECT COUNT(*) FROM Zu_Pov")); }
    QString broj(int zup) const {
        return Sql::skalar(db(), tZuPov("SELECT Zup_Br_Dok FROM Zu_Pov WHERE Zup_Id = :z"),
                           {{tZuPov("z"), zup}})
            .toString();
    }
    int redBr(int zup) const {
        return jedanZuPov(tZuPov("SELECT Zup_Red_Br FROM Zu_Pov WHERE Zup_Id = :z"),
                          {{tZuPov("z"), zup}});
    }
    int dodaj(clsPovratnicaDobavljacu& p, int rb, const QString& brDok, int godina) const {
        return p.Dodaj(dobavljac, 0, zlg, 0, 0, rb, brDok, danZuPov(godina), QString(), false);
    }
    int izmeni(int zup, int rb, const char* brDok, int godina) const {
        return clsPovratnicaDobavljacu().Izmeni(zup, dobavljac, 0, zlg, 0, 0, rb, tZuPov(brDok),
                                                danZuPov(godina), QString(), false);
    }
    void naDan2026() const {
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    }
    int zlg = 0, dobavljac = 0;
};

TEST_F(BrojeviPovratniceDobavljacuDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceZuPov.Dete", kZadatakZuPov, konString(), kPovratnicaDobavljacu,
        tZuPov("SELECT COUNT(*), COUNT(DISTINCT Zup_Red_Br), MIN(Zup_Red_Br), MAX(Zup_Red_Br), "
               "COUNT(DISTINCT Zup_Br_Dok), MIN(CAST(SUBSTR(Zup_Br_Dok, 1, 3) AS INTEGER)), "
               "MAX(CAST(SUBSTR(Zup_Br_Dok, 1, 3) AS INTEGER)) FROM Zu_Pov WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed number is kept while no other return
// of the firm and the year of its date has it, and refused when one has (nothing written); a
// taken ordinal, typed or proposed, becomes the next free one; the proposals of an instance
// that another workstation took give way; then changes, the copies and the plain writes.
TEST_F(BrojeviPovratniceDobavljacuDb, PravilaSnimanja) {
    naDan2026();
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina;
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: nullptr
    };
    const Slucaj slucajevi[] = {
        {"predlog", 0, nullptr, 2026, 1, "001/26"},
        {"otkucan slobodan", 7, "010/26", 2026, 7, "010/26"},
        {"predlog posle otkucanih", 0, nullptr, 2026, 8, "011/26"},
        {"otkucan zauzet broj", 20, "001/26", 2026, 0, nullptr},
        {"otkucan zauzet redni broj", 1, "050/26", 2026, 9, "050/26"},
        {"zauzeti u drugoj godini", 1, "001/26", 2025, 1, "001/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = povratnica();
        clsPovratnicaDobavljacu p;
        p.strPredlozeniBrdok = clsPovratnicaDobavljacu::SledeciBrojDokumenta();
        const int id = dodaj(p, c.redBr ? c.redBr : clsPovratnicaDobavljacu::SledeciRedniBroj(),
                             c.broj ? tZuPov(c.broj) : p.strPredlozeniBrdok, c.godina);
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(povratnica(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(poruke.poruke[0].naslov, tZuPov("Povratnica dobavljacu"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(p.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(p.strBrdok, tZuPov(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tZuPov(c.sacuvan));
    }

    // Two dialogs opened on the same proposals: the second save takes the next free ordinal and
    // number, and so does the next save of the same instance.
    clsPovratnicaDobavljacu prvi, drugi;
    const int rb = clsPovratnicaDobavljacu::SledeciRedniBroj();
    prvi.strPredlozeniBrdok = drugi.strPredlozeniBrdok =
        clsPovratnicaDobavljacu::SledeciBrojDokumenta();
    EXPECT_EQ(prvi.strPredlozeniBrdok, tZuPov("051/26"));
    ASSERT_GT(dodaj(prvi, rb, prvi.strPredlozeniBrdok, 2026), 0);
    ASSERT_GT(dodaj(drugi, rb, drugi.strPredlozeniBrdok, 2026), 0);
    EXPECT_EQ(prvi.strBrdok, tZuPov("051/26"));
    EXPECT_EQ(drugi.strBrdok, tZuPov("052/26"));
    EXPECT_EQ(drugi.lngRedBr, prvi.lngRedBr + 1);
    ASSERT_GT(dodaj(drugi, rb, tZuPov("052/26"), 2026), 0);
    EXPECT_EQ(drugi.strBrdok, tZuPov("053/26"));
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number is refused, the row as it was; a taken ordinal too; a number
    // kept as it stands is not asked; a free one is taken; one moved into a year that has it is
    // refused.
    const int menjana = jedanZuPov(tZuPov("SELECT Zup_Id FROM Zu_Pov WHERE Zup_Br_Dok = '010/26'"));
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int godina;
        const char* poruka;  // nullptr: changed
    } izmene[] = {
        {"zauzet broj", 7, "011/26", 2026, "Broj dokumenta ve} postoji !"},
        {"zauzet redni broj", 8, "010/26", 2026, "Redni broj ve} postoji !"},
        {"isti", 7, "010/26", 2026, nullptr},
        {"slobodan", 70, "070/26", 2026, nullptr},
        {"u godinu u kojoj je zauzet", 70, "001/26", 2025, "Broj dokumenta ve} postoji !"},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(menjana);
        const int rezultat = izmeni(menjana, c.redBr, c.broj, c.godina);
        if (c.poruka) {
            EXPECT_EQ(rezultat, 0);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tZuPov(c.poruka));
            EXPECT_EQ(broj(menjana), bio);
        } else {
            EXPECT_EQ(rezultat, menjana);
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(menjana), tZuPov(c.broj));
            EXPECT_EQ(redBr(menjana), c.redBr);
        }
    }

    // A storno keeps the number with the next ordinal of its year, a copy takes the next number;
    // the copy of a return of another year numbers in that year.
    poruke.poruke.clear();
    clsPovratnicaDobavljacu alati;
    const int storno = alati.Kopiraj(menjana, true);
    EXPECT_EQ(broj(storno), tZuPov("070/26"));
    EXPECT_EQ(redBr(storno), 71);
    const int kopija = alati.Kopiraj(menjana, false);
    EXPECT_EQ(broj(kopija), tZuPov("071/26"));
    EXPECT_EQ(redBr(kopija), 72);
    const int stara = jedanZuPov(tZuPov("SELECT Zup_Id FROM Zu_Pov WHERE Zup_Datum < :d"),
                                 {{tZuPov("d"), danZuPov(2026, 1)}});
    const int kopijaStare = alati.Kopiraj(stara, false);
    EXPECT_EQ(redBr(kopijaStare), 2);
    EXPECT_EQ(broj(kopijaStare), tZuPov("001/25"));
    EXPECT_TRUE(poruke.poruke.empty());

    // A repeat that comes another way is refused by the indexes; a storno outside the number's.
    for (const char* sql :
         {"INSERT INTO Zu_Pov (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum) VALUES (1, :l, "
          "99, '001/26', :d)",
          "INSERT INTO Zu_Pov (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum) VALUES (1, :l, "
          "1, '099/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tZuPov(sql), {{tZuPov("l"), zlg}, {tZuPov("d"), danZuPov(2026, 5)}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
    EXPECT_NO_THROW(Sql::izvrsi(db(),
                                tZuPov("INSERT INTO Zu_Pov (Kom_Id, Zlg_Id, Zup_Red_Br, "
                                       "Zup_Br_Dok, Zup_Datum, Zup_Storno) VALUES (1, :l, 98, "
                                       "'001/26', :d, -1)"),
                                {{tZuPov("l"), zlg}, {tZuPov("d"), danZuPov(2026, 5)}}));
}

// The dialog's save of a proposal another workstation took meanwhile: the stored values shown,
// and said once.
TEST_F(BrojeviPovratniceDobavljacuDb, DijalogKazeZamenjenBroj) {
    naDan2026();
    F_Povratnica_Dobavljacu_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    auto* txtRbr = f.findChild<QLineEdit*>(tZuPov("txtRbr"));
    auto* txtBrDok = f.findChild<QLineEdit*>(tZuPov("txtBrDok"));
    ASSERT_EQ(txtBrDok->text(), tZuPov("001/26"));
    f.findChild<QLabel*>(tZuPov("lblPL"))->setProperty("Tag", QString::number(dobavljac));
    f.findChild<QLabel*>(tZuPov("lblLag"))->setProperty("Tag", QString::number(zlg));
    clsPovratnicaDobavljacu drugi;
    ASSERT_GT(povratnicaKaoDijalogZuPov(drugi, zlg, dobavljac, danZuPov(2026)), 0);
    test::TestRukovalac poruke;
    f.findChild<QPushButton*>(tZuPov("cmdSnimi"))->click();
    ASSERT_GT(f.Zup_Id, 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              RedniBroj::PorukaZamenjenogBroja(tZuPov("001/26"), tZuPov("002/26")));
    EXPECT_EQ(txtBrDok->text(), tZuPov("002/26"));
    EXPECT_EQ(txtRbr->text(), tZuPov("2"));
    EXPECT_EQ(broj(f.Zup_Id), tZuPov("002/26"));
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every return with its ordinal and number, marks the repeats apart, and then the indexes
// refuse a new repeat; a user with the service right is told of the repeated numbers once.
TEST_F(BrojeviPovratniceDobavljacuDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zu_Pov_Br_Dok", "DROP INDEX UX_Zu_Pov_Red_Br",
                            "DROP INDEX IX_Zu_Pov_Partner_Datum", "DROP INDEX IX_Su_Pov_Rob",
                            "ALTER TABLE Zu_Pov DROP COLUMN Zup_Br_Dok_Ponovljen",
                            "ALTER TABLE Zu_Pov DROP COLUMN Zup_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                            "'purchasing.povratnice'"})
        Sql::izvrsi(db(), tZuPov(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok, bool storno) {
        return jedanZuPov(
            tZuPov("INSERT INTO Zu_Pov (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
                   "Zup_Storno) VALUES (1, :l, :r, :b, :d, :s) RETURNING Zup_Id"),
            {{tZuPov("l"), zlg},
             {tZuPov("r"), rb},
             {tZuPov("b"), brDok ? QVariant(tZuPov(brDok)) : QVariant()},
             {tZuPov("d"), danZuPov(godina, 5)},
             {tZuPov("s"), storno ? -1 : 0}});
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false, false},     {4, 2026, "B", false, true, true},
        {4, 2026, "B", false, true, true},       {4, 2025, "B", false, false, false},
        {5, 2026, "B", true, false, false},  // a storno keeps its return's number
        {0, 2026, nullptr, false, false, false}, {0, 2026, nullptr, false, false, false},
        {6, 2026, "C", false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj, r.storno));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tZuPov("SELECT Zup_Red_Br, Zup_Red_Br_Ponovljen, Zup_Br_Dok, Zup_Br_Dok_Ponovljen "
                   "FROM Zu_Pov WHERE Zup_Id = :z"),
            {{tZuPov("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), redovi[i].broj ? tZuPov(redovi[i].broj) : QString());
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D", false), std::exception);  // the ordinal
    EXPECT_THROW(unesi(8, 2026, "C", false), std::exception);  // the number
    EXPECT_GT(unesi(9, 2026, "C", true), 0);                   // a storno's number
    EXPECT_GT(unesi(0, 2026, nullptr, false), 0);              // no ordinal, no number

    // A user without the service right is not told; one who holds it is told once.
    test::TestRukovalac poruke;
    const int bezPrava = jedanZuPov(tZuPov(
        "INSERT INTO Korisnici (Kor_Korisnicko_Ime) VALUES ('magacioner') RETURNING Kor_Id"));
    const int admin = sesija().lngKorId;
    sesija().lngKorId = bezPrava;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().lngKorId = admin;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tZuPov("Dokumenti sa istim brojem: ULPOV B"));
    poruke.poruke.clear();
    PonovljeniBrojevi::ObavestiJednom();
    EXPECT_TRUE(poruke.poruke.empty());
    PravaSesije::Ponisti();
}

}  // namespace
