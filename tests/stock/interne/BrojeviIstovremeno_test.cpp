// Internal receipts entered at once on several workstations take their ordinal and number at
// save under the numbering lock: none is stored twice. The numbers count the firm's receipts
// outside its own location ("Nas lager"); a typed number another receipt of that scope holds is
// refused, a proposal gives way to the next free one, a repeat that comes another way is refused
// by the unique index, and an upgrade keeps and marks old repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tIp(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakIp = "ZOREL_RADNE_STANICE_INPRI";

int jedanIp(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danIp(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// A receipt as the header dialog makes it: the firm's proposals of this year, then the add.
int prijemnicaKaoDijalog(clsInternaPrijemnica& o, int zlg, const QDateTime& datum) {
    using modStandardneFunkcije::Uslov;
    const int rb = modStandardneFunkcije::DajSledeciBroj(tIp("Zint_Pri"), tIp("Zip_Red_Br"),
                                                         {Uslov{tIp("Kom_Id"), 1}});
    const QString br = modStandardneFunkcije::DajSledecuSifru(
        tIp("Zint_Pri"), tIp("Zip_Br_Dok"), {Uslov{tIp("Kom_Id"), 1}}, 7, QString(),
        modStandardneFunkcije::SufiksGodine(), tIp("0"));
    o.strPredlozeniBrdok = br;
    return o.Dodaj(zlg, 0, 0, 0, rb, br, datum, QString(), 0);
}

TEST(RadneStaniceInternihPrijemnica, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakIp);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviInternihPrijemnicaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanIp(tIp("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const QDateTime danas(Sat::danas(), QTime(0, 0));
    for (int i = 0; i < broj; ++i) {
        clsInternaPrijemnica o;
        ASSERT_GT(prijemnicaKaoDijalog(o, zlg, danas), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviInternihPrijemnicaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        lager =
            jedanIp(tIp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                        "VALUES (1, 1, 'Prodavnica', -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        sesija().lngZlgIdNasLager = 0;
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int upisi(int redBr, const char* broj, int godina, int zlg = 0, int storno = 0) {
        return jedanIp(tIp("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, "
                           "Zip_Datum, Zip_Storno) VALUES (1, :l, :r, :b, :d, :s) RETURNING "
                           "Zip_Id"),
                       {{tIp("l"), zlg > 0 ? zlg : lager},
                        {tIp("r"), redBr},
                        {tIp("b"), tIp(broj)},
                        {tIp("d"), danIp(godina)},
                        {tIp("s"), storno}});
    }
    int drugiLager(const char* naziv) {
        return jedanIp(tIp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                           "VALUES (1, 2, :n, -1) RETURNING Zlg_Id"),
                       {{tIp("n"), tIp(naziv)}});
    }
    int lager = 0;
};

TEST_F(BrojeviInternihPrijemnicaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceInternihPrijemnica.Dete", kZadatakIp, konString(), 200,
        tIp("SELECT COUNT(*), COUNT(DISTINCT Zip_Red_Br), MIN(Zip_Red_Br), MAX(Zip_Red_Br), "
            "COUNT(DISTINCT Zip_Br_Dok), MIN(CAST(SUBSTR(Zip_Br_Dok, 1, 4) AS INTEGER)), "
            "MAX(CAST(SUBSTR(Zip_Br_Dok, 1, 4) AS INTEGER)) FROM Zint_Pri WHERE Kom_Id = 1"));
}

// The add in order: a free proposal kept; a taken proposal (another workstation stored it
// meanwhile) and its taken ordinal replaced by the next free ones; a typed number that another
// receipt of the year holds refused with nothing written; the same number in another year
// kept; a receipt without a dialog gives way like a proposal; the firm's own location's
// numbers are not counted for another location, while its own receipt counts every one.
TEST_F(BrojeviInternihPrijemnicaDb, BrojPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    const int nas = drugiLager("Nas lager");
    sesija().lngZlgIdNasLager = nas;
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        const char* predlog;  // nullptr: no dialog
        const char* uneto;
        int redBr, godina;
        bool naNasem;        // the receipt is of the firm's own location
        const char* zauzmi;  // stored by "another workstation" first (ordinal redBr)
        bool zauzmiNaNasem;
        bool sacuvan;
        const char* broj;
        int sacuvanRedBr;
    };
    const Slucaj slucajevi[] = {
        {"slobodan predlog", "0001/26", "0001/26", 1, 2026, false, nullptr, false, true, "0001/26",
         1},
        {"zauzet predlog", "0002/26", "0002/26", 2, 2026, false, "0002/26", false, true, "0003/26",
         3},
        {"otkucan zauzet", "0004/26", "0001/26", 4, 2026, false, nullptr, false, false, nullptr, 0},
        {"otkucan, druga godina", "0004/26", "0001/26", 1, 2025, false, nullptr, false, true,
         "0001/26", 1},
        {"bez dijaloga, zauzet", nullptr, "0003/26", 3, 2026, false, nullptr, false, true,
         "0004/26", 4},
        {"broj naseg lagera se ne broji", "0005/26", "0009/26", 9, 2026, false, "0009/26", true,
         true, "0009/26", 9},
        {"nas lager broji sve", "0010/26", "0001/26", 10, 2026, true, nullptr, false, false,
         nullptr, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        if (c.zauzmi) upisi(c.redBr, c.zauzmi, c.godina, c.zauzmiNaNasem ? nas : 0);
        const int pre = jedanIp(tIp("SELECT COUNT(*) FROM Zint_Pri"));
        clsInternaPrijemnica o;
        if (c.predlog) o.strPredlozeniBrdok = tIp(c.predlog);
        const int id = o.Dodaj(c.naNasem ? nas : lager, 0, 0, 0, c.redBr, tIp(c.uneto),
                               danIp(c.godina), QString(), 0);
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(o.blnOdbijenBroj);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(jedanIp(tIp("SELECT COUNT(*) FROM Zint_Pri")), pre);
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(o.strBrdok, tIp(c.broj));
        EXPECT_EQ(o.lngRedBr, c.sacuvanRedBr);
        const RecordSet rs =
            Sql::upit(db(), tIp("SELECT Zip_Br_Dok, Zip_Red_Br FROM Zint_Pri WHERE Zip_Id = :z"),
                      {{tIp("z"), id}});
        EXPECT_EQ(rs.value(0).toString(), tIp(c.broj));
        EXPECT_EQ(rs.value(1).toInt(), c.sacuvanRedBr);
    }
}

// The dialog: a proposal another workstation took meanwhile is saved under the next number and
// said once; a number typed over the proposal that is taken is refused and the dialog stays.
TEST_F(BrojeviInternihPrijemnicaDb, DijalogKazeZamenu) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        const char* uneto;  // nullptr: the proposal as it is
        const char* poruka;
        int sacuvano;  // receipts after the save
    } slucajevi[] = {
        {"zauzet predlog", nullptr,
         "Broj 0001/26 je zauzet; dokument je sa~uvan pod brojem 0002/26.", 2},
        {"otkucan zauzet", "0001/26", "Broj dokumenta ve} postoji !", 2},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_Interna_Prijemnica_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        auto* br = d.findChild<QLineEdit*>(tIp("txtBrDok"));
        ASSERT_TRUE(br);
        // Another workstation stores the proposal first (the first case only).
        if (!c.uneto) upisi(1, "0001/26", 2026);
        if (c.uneto) br->setText(tIp(c.uneto));
        d.findChild<QPushButton*>(tIp("cmdSnimi"))->click();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tIp(c.poruka));
        EXPECT_EQ(jedanIp(tIp("SELECT COUNT(*) FROM Zint_Pri")), c.sacuvano);
        if (!c.uneto) EXPECT_EQ(br->text(), tIp("0002/26"));
    }
}

// A change: a number or ordinal kept as it stands stays, one changed to a taken one is refused
// with the row as it was; a copy takes the next ones, a reversal keeps the number; the unique
// index refuses a repeat written another way, but not on a reversal.
TEST_F(BrojeviInternihPrijemnicaDb, IzmenaIKopija) {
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
        clsInternaPrijemnica o;
        EXPECT_EQ(
            o.Izmeni(druga, lager, 0, 0, 0, c.redBr, tIp(c.broj), danIp(c.godina), QString(), 0),
            c.dozvoljeno);
        EXPECT_EQ(o.blnOdbijenBroj, !c.dozvoljeno);
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tIp(c.poruka));
            EXPECT_EQ(jedanIp(tIp("SELECT Zip_Red_Br FROM Zint_Pri WHERE Zip_Id = :z"),
                              {{tIp("z"), druga}}),
                      2);
        }
    }
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    for (const bool storno : {false, true}) {
        SCOPED_TRACE(storno ? "storno" : "kopija");
        Transakcija t;
        int redBr = 0;
        QString broj;
        ASSERT_TRUE(clsInternaPrijemnica().BrojeviKopije(prva, storno, redBr, broj));
        EXPECT_EQ(redBr, 2);
        EXPECT_EQ(broj, tIp(storno ? "0001/26" : "0002/26"));
        t.Potvrdi();
    }
    try {
        upisi(9, "0001/26", 2026);
        ADD_FAILURE() << "ponovljen broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_GT(upisi(9, "0001/26", 2026, 0, -1), 0);     // a reversal keeps the number
    EXPECT_THROW(upisi(1, "X", 2026), std::exception);  // the ordinal
}

TEST_F(BrojeviInternihPrijemnicaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zint_Pri_Br_Dok", "DROP INDEX UX_Zint_Pri_Red_Br",
                            "ALTER TABLE Zint_Pri DROP COLUMN Zip_Br_Dok_Ponovljen",
                            "ALTER TABLE Zint_Pri DROP COLUMN Zip_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                            "'stock.interne'"})
        Sql::izvrsi(db(), tIp(sql));
    Sql::zaboraviKatalog();
    const int drugi = drugiLager("Drugi");
    const struct {
        int redBr;
        const char* broj;
        int godina;
        bool drugiLager, storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, "B", 2026, false, false, false, false}, {4, "B", 2026, false, false, true, true},
        {4, "B", 2026, false, false, true, true},   {4, "B", 2025, false, false, false, false},
        {0, "", 2026, false, false, false, false},  {0, "", 2026, false, false, false, false},
        {5, "B", 2026, true, false, false, false},  // another location
        {6, "B", 2026, false, true, false, false},  // a reversal
        {7, "C", 2026, false, false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi)
        idovi.push_back(
            upisi(r.redBr, r.broj, r.godina, r.drugiLager ? drugi : 0, r.storno ? -1 : 0));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tIp("SELECT Zip_Red_Br, Zip_Red_Br_Ponovljen, Zip_Br_Dok, Zip_Br_Dok_Ponovljen "
                "FROM Zint_Pri WHERE Zip_Id = :z"),
            {{tIp("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tIp(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(upisi(4, "D", 2026), std::exception);  // the ordinal
    EXPECT_THROW(upisi(8, "C", 2026), std::exception);  // the number
    EXPECT_GT(upisi(0, "", 2026), 0);                   // neither: not numbered
    EXPECT_GT(upisi(9, "C", 2026, drugi), 0);           // the number at another location

    // The kept repeats are named to a user with the service right, once.
    test::TestRukovalac poruke;
    PonovljeniBrojevi::ObavestiJednom();
    bool recen = false;
    for (const auto& p : poruke.poruke) recen = recen || p.tekst.contains(tIp("INPRI B"));
    EXPECT_TRUE(recen);
}

}  // namespace
