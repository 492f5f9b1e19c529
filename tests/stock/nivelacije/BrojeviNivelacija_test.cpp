// Price levellings entered at once on several workstations take their ordinal and number at
// save under the numbering lock: none is stored twice. A typed number another levelling of the
// firm's year holds is refused, a proposal gives way to the next free one, and a repeat that
// comes another way is refused by the unique index; an upgrade keeps and marks old repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/nivelacije/F_Nivelacije_Det.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

using namespace zorel;

namespace {

QString tNiv(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakNiv = "ZOREL_RADNE_STANICE_NIV";

int jedanNiv(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danNiv(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// A levelling as the header dialog makes it: the firm's proposals of this year, then the add.
int nivelacijaKaoDijalog(clsNivelacija& n, int zlg, const QDateTime& datum) {
    using modStandardneFunkcije::Uslov;
    const int rb = modStandardneFunkcije::DajSledeciBroj(tNiv("Zag_Niv"), tNiv("Zniv_Red_Br"),
                                                         {Uslov{tNiv("Kom_Id"), 1}});
    const QString br = modStandardneFunkcije::DajSledecuSifru(
        tNiv("Zag_Niv"), tNiv("Zniv_Br_Dok"), {Uslov{tNiv("Kom_Id"), 1}}, 7, QString(),
        modStandardneFunkcije::SufiksGodine(), tNiv("0"));
    n.strPredlozeniBrdok = br;
    return n.Dodaj(zlg, rb, br, datum, datum, QString(), 0);
}

TEST(RadneStaniceNivelacija, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakNiv);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviNivelacijaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanNiv(tNiv("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const QDateTime danas(Sat::danas(), QTime(0, 0));
    for (int i = 0; i < broj; ++i) {
        clsNivelacija n;
        ASSERT_GT(nivelacijaKaoDijalog(n, zlg, danas), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviNivelacijaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        lager = jedanNiv(
            tNiv("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
                 "VALUES (1, 1, 'Prodavnica', -1, -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int upisi(int redBr, const char* broj, int godina, int zlg = 0) {
        return jedanNiv(tNiv("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, "
                             "Zniv_Datum) VALUES (1, :l, :r, :b, :d) RETURNING Zniv_Id"),
                        {{tNiv("l"), zlg > 0 ? zlg : lager},
                         {tNiv("r"), redBr},
                         {tNiv("b"), tNiv(broj)},
                         {tNiv("d"), danNiv(godina)}});
    }
    int lager = 0;
};

TEST_F(BrojeviNivelacijaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceNivelacija.Dete", kZadatakNiv, konString(), 200,
        tNiv("SELECT COUNT(*), COUNT(DISTINCT Zniv_Red_Br), MIN(Zniv_Red_Br), MAX(Zniv_Red_Br), "
             "COUNT(DISTINCT Zniv_Br_Dok), MIN(CAST(SUBSTR(Zniv_Br_Dok, 1, 4) AS INTEGER)), "
             "MAX(CAST(SUBSTR(Zniv_Br_Dok, 1, 4) AS INTEGER)) FROM Zag_Niv WHERE Kom_Id = 1"));
}

// The add in order: a free proposal kept; a taken proposal (another workstation stored it
// meanwhile) and its taken ordinal replaced by the next free ones; a typed number that another
// levelling of the year holds refused with nothing written; the same number in another year
// kept; a levelling without a dialog (made for a document) gives way like a proposal.
TEST_F(BrojeviNivelacijaDb, BrojPriSnimanju) {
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
        {"slobodan predlog", "0001/26", "0001/26", 1, 2026, nullptr, true, "0001/26", 1},
        {"zauzet predlog", "0002/26", "0002/26", 2, 2026, "0002/26", true, "0003/26", 3},
        {"otkucan zauzet", "0004/26", "0001/26", 4, 2026, nullptr, false, nullptr, 0},
        {"otkucan, druga godina", "0004/26", "0001/26", 1, 2025, nullptr, true, "0001/26", 1},
        {"bez dijaloga, zauzet", nullptr, "0003/26", 3, 2026, nullptr, true, "0004/26", 4},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        if (c.zauzmi) upisi(c.redBr, c.zauzmi, c.godina);
        const int pre = jedanNiv(tNiv("SELECT COUNT(*) FROM Zag_Niv"));
        clsNivelacija n;
        if (c.predlog) n.strPredlozeniBrdok = tNiv(c.predlog);
        const int id = n.Dodaj(lager, c.redBr, tNiv(c.uneto), danNiv(c.godina), danNiv(c.godina),
                               QString(), 0);
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(n.blnOdbijenBroj);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(jedanNiv(tNiv("SELECT COUNT(*) FROM Zag_Niv")), pre);
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(n.strBrdok, tNiv(c.broj));
        EXPECT_EQ(n.lngRedBr, c.sacuvanRedBr);
        const RecordSet rs =
            Sql::upit(db(), tNiv("SELECT Zniv_Br_Dok, Zniv_Red_Br FROM Zag_Niv WHERE Zniv_Id = :z"),
                      {{tNiv("z"), id}});
        EXPECT_EQ(rs.value(0).toString(), tNiv(c.broj));
        EXPECT_EQ(rs.value(1).toInt(), c.sacuvanRedBr);
    }
}

// The dialog: a proposal another workstation took meanwhile is saved under the next number and
// said once; a number typed over the proposal that is taken is refused and the dialog stays.
TEST_F(BrojeviNivelacijaDb, DijalogKazeZamenu) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        const char* uneto;  // nullptr: the proposal as it is
        const char* poruka;
        int sacuvano;  // levellings after the save
    } slucajevi[] = {
        {"zauzet predlog", nullptr,
         "Broj 0001/26 je zauzet; dokument je sa~uvan pod brojem 0002/26.", 2},
        {"otkucan zauzet", "0001/26", "Broj dokumenta ve} postoji !", 2},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_Nivelacije_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        auto* br = d.findChild<QLineEdit*>(tNiv("txtBrDok"));
        ASSERT_TRUE(br);
        // Another workstation stores the proposal first (the first case only).
        if (!c.uneto) upisi(1, "0001/26", 2026);
        if (c.uneto) br->setText(tNiv(c.uneto));
        d.findChild<QPushButton*>(tNiv("cmdSnimi"))->click();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tNiv(c.poruka));
        EXPECT_EQ(jedanNiv(tNiv("SELECT COUNT(*) FROM Zag_Niv")), c.sacuvano);
        if (!c.uneto) EXPECT_EQ(br->text(), tNiv("0002/26"));
    }
}

// A change: a number or ordinal kept as it stands stays, one changed to a taken one is refused
// with the row as it was; a copy takes the next ones.
TEST_F(BrojeviNivelacijaDb, IzmenaIKopija) {
    test::TestRukovalac poruke;
    const int prva = upisi(1, "0001/26", 2026);
    const int druga = upisi(2, "0002/26", 2026);
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int godina;
        bool dozvoljeno;
        const char* poruka;
    } slucajevi[] = {
        {"nepromenjen", 2, "0002/26", 2026, true, nullptr},
        {"zauzet broj", 2, "0001/26", 2026, false, "Broj dokumenta ve} postoji !"},
        {"zauzet redni broj", 1, "0002/26", 2026, false, "Redni broj ve} postoji !"},
        {"u drugu godinu", 1, "0001/26", 2025, true, nullptr},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsNivelacija n;
        EXPECT_EQ(n.Izmeni(druga, lager, c.redBr, tNiv(c.broj), danNiv(c.godina), danNiv(c.godina),
                           QString(), 0),
                  c.dozvoljeno);
        EXPECT_EQ(n.blnOdbijenBroj, !c.dozvoljeno);
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tNiv(c.poruka));
            EXPECT_EQ(jedanNiv(tNiv("SELECT Zniv_Red_Br FROM Zag_Niv WHERE Zniv_Id = :z"),
                               {{tNiv("z"), druga}}),
                      2);
        }
    }
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    {
        // The copy's numbers, in its transaction: the next ordinal and number of its year.
        Transakcija t;
        int redBr = 0;
        QString broj;
        ASSERT_TRUE(clsNivelacija().BrojeviKopije(prva, redBr, broj));
        EXPECT_EQ(redBr, 2);
        EXPECT_EQ(broj, tNiv("0002/26"));
        t.Potvrdi();
    }
    // The same number of the same year and location through plain SQL: refused by the index.
    try {
        upisi(9, "0001/26", 2026);
        ADD_FAILURE() << "ponovljen broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_THROW(upisi(1, "X", 2026), std::exception);  // the ordinal
}

TEST_F(BrojeviNivelacijaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zag_Niv_Br_Dok", "DROP INDEX UX_Zag_Niv_Red_Br",
                            "ALTER TABLE Zag_Niv DROP COLUMN Zniv_Br_Dok_Ponovljen",
                            "ALTER TABLE Zag_Niv DROP COLUMN Zniv_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                            "'stock.nivelacije'"})
        Sql::izvrsi(db(), tNiv(sql));
    Sql::zaboraviKatalog();
    const int drugi =
        jedanNiv(tNiv("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 2, 'Drugi') "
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
        {5, "B", 2026, true, false, false},  // another location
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
            tNiv("SELECT Zniv_Red_Br, Zniv_Red_Br_Ponovljen, Zniv_Br_Dok, Zniv_Br_Dok_Ponovljen "
                 "FROM Zag_Niv WHERE Zniv_Id = :z"),
            {{tNiv("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tNiv(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(upisi(4, "D", 2026), std::exception);  // the ordinal
    EXPECT_THROW(upisi(7, "C", 2026), std::exception);  // the number
    EXPECT_GT(upisi(0, "", 2026), 0);                   // neither: not numbered
    EXPECT_GT(upisi(8, "C", 2026, drugi), 0);           // the number at another location

    // The kept repeats are named to a user with the service right, once.
    test::TestRukovalac poruke;
    PonovljeniBrojevi::ObavestiJednom();
    bool recen = false;
    for (const auto& p : poruke.poruke) recen = recen || p.tekst.contains(tNiv("NIV B"));
    EXPECT_TRUE(recen);
}

}  // namespace
