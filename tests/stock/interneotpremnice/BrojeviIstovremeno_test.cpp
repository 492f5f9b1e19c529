// Internal dispatches entered at once on several workstations take their ordinal and number at
// save under the numbering lock: none is stored twice. The numbers count the firm's dispatches
// outside its own location ("Nas lager"); a typed number another dispatch of that scope holds is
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
#include "stock/interneotpremnice/F_Interna_Otpremnica_Det.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tIo(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakIo = "ZOREL_RADNE_STANICE_INOTP";

int jedanIo(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danIo(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// A dispatch as the header dialog makes it: the firm's proposals of this year, then the add.
int otpremnicaKaoDijalog(clsInternaOtpremnica& o, int zlg, const QDateTime& datum) {
    using modStandardneFunkcije::Uslov;
    const int rb = modStandardneFunkcije::DajSledeciBroj(tIo("Zint_Otp"), tIo("Zio_Red_Br"),
                                                         {Uslov{tIo("Kom_Id"), 1}});
    const QString br = modStandardneFunkcije::DajSledecuSifru(
        tIo("Zint_Otp"), tIo("Zio_Br_Dok"), {Uslov{tIo("Kom_Id"), 1}}, 7, QString(),
        modStandardneFunkcije::SufiksGodine(), tIo("0"));
    o.strPredlozeniBrdok = br;
    return o.Dodaj(zlg, 0, 0, 0, 0, rb, br, datum, datum, QString());
}

TEST(RadneStaniceInterneOtpremnice, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakIo);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviInterneOtpremniceDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanIo(tIo("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const QDateTime danas(Sat::danas(), QTime(0, 0));
    for (int i = 0; i < broj; ++i) {
        clsInternaOtpremnica o;
        ASSERT_GT(otpremnicaKaoDijalog(o, zlg, danas), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviInterneOtpremniceDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        lager =
            jedanIo(tIo("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                        "VALUES (1, 1, 'Prodavnica', -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        sesija().lngZlgIdNasLager = 0;
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int upisi(int redBr, const char* broj, int godina, int zlg = 0, int storno = 0) {
        return jedanIo(tIo("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zio_Red_Br, Zio_Br_Dok, "
                           "Zio_Datum, Zio_Storno) VALUES (1, :l, :r, :b, :d, :s) RETURNING "
                           "Zio_Id"),
                       {{tIo("l"), zlg > 0 ? zlg : lager},
                        {tIo("r"), redBr},
                        {tIo("b"), tIo(broj)},
                        {tIo("d"), danIo(godina)},
                        {tIo("s"), storno}});
    }
    int drugiLager(const char* naziv) {
        return jedanIo(tIo("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                           "VALUES (1, 2, :n, -1) RETURNING Zlg_Id"),
                       {{tIo("n"), tIo(naziv)}});
    }
    int lager = 0;
};

TEST_F(BrojeviInterneOtpremniceDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceInterneOtpremnice.Dete", kZadatakIo, konString(), 200,
        tIo("SELECT COUNT(*), COUNT(DISTINCT Zio_Red_Br), MIN(Zio_Red_Br), MAX(Zio_Red_Br), "
            "COUNT(DISTINCT Zio_Br_Dok), MIN(CAST(SUBSTR(Zio_Br_Dok, 1, 4) AS INTEGER)), "
            "MAX(CAST(SUBSTR(Zio_Br_Dok, 1, 4) AS INTEGER)) FROM Zint_Otp WHERE Kom_Id = 1"));
}

// The add in order: a free proposal kept; a taken proposal (another workstation stored it
// meanwhile) and its taken ordinal replaced by the next free ones; a typed number that another
// dispatch of the year holds refused with nothing written; the same number in another year
// kept; a dispatch without a dialog gives way like a proposal; the firm's own location's
// numbers are not counted for another location, while its own dispatch counts every one.
TEST_F(BrojeviInterneOtpremniceDb, BrojPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    const int nas = drugiLager("Nas lager");
    sesija().lngZlgIdNasLager = nas;
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        const char* predlog;  // nullptr: no dialog
        const char* uneto;
        int redBr, godina;
        bool naNasem;        // the dispatch is of the firm's own location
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
        const int pre = jedanIo(tIo("SELECT COUNT(*) FROM Zint_Otp"));
        clsInternaOtpremnica o;
        if (c.predlog) o.strPredlozeniBrdok = tIo(c.predlog);
        const int id = o.Dodaj(c.naNasem ? nas : lager, 0, 0, 0, 0, c.redBr, tIo(c.uneto),
                               danIo(c.godina), danIo(c.godina), QString());
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(o.blnOdbijenBroj);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(jedanIo(tIo("SELECT COUNT(*) FROM Zint_Otp")), pre);
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(o.strBrdok, tIo(c.broj));
        EXPECT_EQ(o.lngRedBr, c.sacuvanRedBr);
        const RecordSet rs =
            Sql::upit(db(), tIo("SELECT Zio_Br_Dok, Zio_Red_Br FROM Zint_Otp WHERE Zio_Id = :z"),
                      {{tIo("z"), id}});
        EXPECT_EQ(rs.value(0).toString(), tIo(c.broj));
        EXPECT_EQ(rs.value(1).toInt(), c.sacuvanRedBr);
    }
}

// The dialog: a proposal another workstation took meanwhile is saved under the next number and
// said once; a number typed over the proposal that is taken is refused and the dialog stays.
TEST_F(BrojeviInterneOtpremniceDb, DijalogKazeZamenu) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const struct {
        const char* opis;
        const char* uneto;  // nullptr: the proposal as it is
        const char* poruka;
        int sacuvano;  // dispatches after the save
    } slucajevi[] = {
        {"zauzet predlog", nullptr,
         "Broj 0001/26 je zauzet; dokument je sa~uvan pod brojem 0002/26.", 2},
        {"otkucan zauzet", "0001/26", "Broj dokumenta ve} postoji !", 2},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_Interna_Otpremnica_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        auto* br = d.findChild<QLineEdit*>(tIo("txtBrDok"));
        ASSERT_TRUE(br);
        // Another workstation stores the proposal first (the first case only).
        if (!c.uneto) upisi(1, "0001/26", 2026);
        if (c.uneto) br->setText(tIo(c.uneto));
        d.findChild<QPushButton*>(tIo("cmdSnimi"))->click();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, tIo(c.poruka));
        EXPECT_EQ(jedanIo(tIo("SELECT COUNT(*) FROM Zint_Otp")), c.sacuvano);
        if (!c.uneto) EXPECT_EQ(br->text(), tIo("0002/26"));
    }
}

// A change: a number or ordinal kept as it stands stays, one changed to a taken one is refused
// with the row as it was; a copy takes the next ones, a reversal keeps the number; the unique
// index refuses a repeat written another way, but not on a reversal.
TEST_F(BrojeviInterneOtpremniceDb, IzmenaIKopija) {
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
        clsInternaOtpremnica o;
        EXPECT_EQ(o.Izmeni(druga, lager, 0, 0, 0, 0, c.redBr, tIo(c.broj), danIo(c.godina),
                           danIo(c.godina), QString()),
                  c.dozvoljeno);
        EXPECT_EQ(o.blnOdbijenBroj, !c.dozvoljeno);
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tIo(c.poruka));
            EXPECT_EQ(jedanIo(tIo("SELECT Zio_Red_Br FROM Zint_Otp WHERE Zio_Id = :z"),
                              {{tIo("z"), druga}}),
                      2);
        }
    }
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    for (const bool storno : {false, true}) {
        SCOPED_TRACE(storno ? "storno" : "kopija");
        Transakcija t;
        int redBr = 0;
        QString broj;
        ASSERT_TRUE(clsInternaOtpremnica().BrojeviKopije(prva, storno, redBr, broj));
        EXPECT_EQ(redBr, 2);
        EXPECT_EQ(broj, tIo(storno ? "0001/26" : "0002/26"));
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

TEST_F(BrojeviInterneOtpremniceDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zint_Otp_Br_Dok", "DROP INDEX UX_Zint_Otp_Red_Br",
                            "ALTER TABLE Zint_Otp DROP COLUMN Zio_Br_Dok_Ponovljen",
                            "ALTER TABLE Zint_Otp DROP COLUMN Zio_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                            "'stock.interneotpremnice'"})
        Sql::izvrsi(db(), tIo(sql));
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
            tIo("SELECT Zio_Red_Br, Zio_Red_Br_Ponovljen, Zio_Br_Dok, Zio_Br_Dok_Ponovljen "
                "FROM Zint_Otp WHERE Zio_Id = :z"),
            {{tIo("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tIo(redovi[i].broj));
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
    for (const auto& p : poruke.poruke) recen = recen || p.tekst.contains(tIo("INOTP B"));
    EXPECT_TRUE(recen);
}

}  // namespace
