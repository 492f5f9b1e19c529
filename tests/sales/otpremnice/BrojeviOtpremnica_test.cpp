// Delivery notes entered at once on several workstations store no ordinal or number twice; at
// save a taken ordinal, or a number left as proposed, gives way to the next free one, a typed
// number that is taken is refused with the dialog's words, a storno copy keeps its note's
// number, and a repeat that comes another way is refused by the unique indexes; an older
// database keeps its repeats, marked.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/otpremnice/PredlogOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <vector>

using namespace zorel;
namespace otp = zorel::sales::otpremnice;

namespace {

QString tBrojeviOtp(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakOtpremnica = "ZOREL_RADNE_STANICE_OTP";
constexpr int kNota = 200;  // per round, shared by its workstations

int jedanOtp(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// A new ordinary note as the header dialog makes it: the proposal, the location and buyer.
Otpremnica otpremnicaKaoDijalog(const otp::PredlogOtpremnice& p) {
    Otpremnica z;
    z.zlgId = jedanOtp(tBrojeviOtp("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    z.plId = jedanOtp(tBrojeviOtp("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    z.redBr = p.redBr;
    z.brDok = p.brDok;
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    return z;
}

TEST(RadneStaniceOtpremnica, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakOtpremnica);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviOtpremnicaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    for (int i = 0, n = z->dodatak.toInt(); i < n; ++i) {
        const otp::PredlogOtpremnice p = otp::PredloziOtpremnicu();
        Otpremnica o = otpremnicaKaoDijalog(p);
        ASSERT_GT(clsOtpremnica().Dodaj(o, p), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviOtpremnicaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), tBrojeviOtp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1)"));
        Sql::izvrsi(db(), tBrojeviOtp("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) "
                                      "VALUES ('K1', 'Kupac', '101')"));
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    QString brDok(int zoId) {
        return Sql::skalar(db(), tBrojeviOtp("SELECT Zo_Br_Dok FROM Zi_Otp WHERE Zo_Id = :z"),
                           {{tBrojeviOtp("z"), zoId}})
            .toString();
    }
    int redBr(int zoId) {
        return jedanOtp(tBrojeviOtp("SELECT Zo_Red_Br FROM Zi_Otp WHERE Zo_Id = :z"),
                        {{tBrojeviOtp("z"), zoId}});
    }
    int broj() { return jedanOtp(tBrojeviOtp("SELECT COUNT(*) FROM Zi_Otp")); }
    // A plain row: ordinal, number, year, the note a storno copy reverses (0: none).
    int unesi(int rb, const char* br, int godina, int storniran = 0) {
        return jedanOtp(
            tBrojeviOtp("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Zo_Red_Br, Zo_Br_Dok, Zo_Datum, "
                        "Zo_Id_Storniran) VALUES (1, :l, :r, :b, :d, :s) RETURNING Zo_Id"),
            {{tBrojeviOtp("l"),
              jedanOtp(tBrojeviOtp("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"))},
             {tBrojeviOtp("r"), rb},
             {tBrojeviOtp("b"), tBrojeviOtp(br)},
             {tBrojeviOtp("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))},
             {tBrojeviOtp("s"), storniran > 0 ? QVariant(storniran) : QVariant()}});
    }
};

TEST_F(BrojeviOtpremnicaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceOtpremnica.Dete", kZadatakOtpremnica, konString(), kNota,
        tBrojeviOtp("SELECT COUNT(*), COUNT(DISTINCT Zo_Red_Br), MIN(Zo_Red_Br), MAX(Zo_Red_Br), "
                    "COUNT(DISTINCT Zo_Br_Dok), MIN(CAST(SUBSTR(Zo_Br_Dok, 1, 4) AS INTEGER)), "
                    "MAX(CAST(SUBSTR(Zo_Br_Dok, 1, 4) AS INTEGER)) FROM Zi_Otp WHERE Kom_Id = 1"));
}

// The add in order: what it stores, or a refusal with "Broj dokumenta ve} postoji !" and
// nothing written.
TEST_F(BrojeviOtpremnicaDb, BrojeviPriSnimanju) {
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina;
        int sacuvanRedBr;  // 0: refused
        const char* sacuvan;
    };
    const Slucaj slucajevi[] = {
        {"predlog", 0, nullptr, 2026, 1, "0001/26"},
        {"otkucan slobodan broj", 0, "0010/26", 2026, 2, "0010/26"},
        {"predlog posle otkucanog", 0, nullptr, 2026, 3, "0011/26"},
        {"otkucan zauzet broj", 0, "0010/26", 2026, 0, nullptr},
        {"otkucan zauzet redni broj: sledeci", 1, nullptr, 2026, 4, "0012/26"},
        {"otkucan zauzet broj, druga godina", 1, "0010/26", 2025, 1, "0010/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = broj();
        const otp::PredlogOtpremnice p = otp::PredloziOtpremnicu();
        Otpremnica z = otpremnicaKaoDijalog(p);
        if (c.redBr > 0) z.redBr = c.redBr;
        if (c.broj) z.brDok = tBrojeviOtp(c.broj);
        z.datum = QDateTime(QDate(c.godina, 3, 1), QTime(0, 0));
        clsOtpremnica cls;
        const int id = cls.Dodaj(z, p);
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_TRUE(cls.blnOdbijenBroj);
            EXPECT_EQ(broj(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviOtp("Broj dokumenta ve} postoji !"));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviOtp("Otpremnica"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.redBr, c.sacuvanRedBr);
        EXPECT_EQ(z.brDok, tBrojeviOtp(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(brDok(id), tBrojeviOtp(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free numbers, which
    // the note carries back for the dialog to say.
    const otp::PredlogOtpremnice p = otp::PredloziOtpremnicu();
    Otpremnica z = otpremnicaKaoDijalog(p);
    EXPECT_EQ(z.brDok, tBrojeviOtp("0013/26"));
    {
        Otpremnica drugi = otpremnicaKaoDijalog(otp::PredloziOtpremnicu());
        ASSERT_GT(clsOtpremnica().Dodaj(drugi, otp::PredloziOtpremnicu()), 0);
    }
    const int zo = clsOtpremnica().Dodaj(z, p);
    ASSERT_GT(zo, 0);
    EXPECT_EQ(z.redBr, 6);
    EXPECT_EQ(z.brDok, tBrojeviOtp("0014/26"));
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal is refused, the row as it was; kept as they stand
    // they are not asked.
    const struct {
        int redBr;
        const char* broj;
        const char* poruka;  // nullptr: saved
    } izmene[] = {
        {6, "0001/26", "Broj dokumenta ve} postoji !"},
        {1, "0014/26", "Redni broj ve} postoji !"},
        {6, "0014/26", nullptr},
        {7, "0015/26", nullptr},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.broj);
        poruke.poruke.clear();
        Otpremnica m = z;
        m.redBr = c.redBr;
        m.brDok = tBrojeviOtp(c.broj);
        clsOtpremnica cls;
        EXPECT_EQ(cls.Izmeni(zo, m), c.poruka == nullptr);
        EXPECT_EQ(cls.blnOdbijenBroj, c.poruka != nullptr);
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviOtp(c.poruka));
        }
        EXPECT_EQ(brDok(zo), tBrojeviOtp(c.poruka ? "0014/26" : c.broj));
    }

    // A storno copy keeps its note's number and takes the next ordinal.
    const int storno = clsOtpremnica().Storniraj(zo);
    ASSERT_GT(storno, 0);
    EXPECT_EQ(brDok(storno), tBrojeviOtp("0015/26"));
    EXPECT_EQ(redBr(storno), 8);

    // A repeat that comes another way is refused by the indexes themselves.
    for (const auto& [rb, br] : {std::pair{99, "0001/26"}, std::pair{1, "X-1"}}) {
        try {
            unesi(rb, br, 2026);
            ADD_FAILURE() << "ponovljen broj sacuvan: " << br;
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every note with its numbers, marks the repeats apart (a storno copy's number is none),
// and then the indexes refuse a new repeat; a user with the service right is told once.
TEST_F(BrojeviOtpremnicaDb, NadogradnjaSaPonovljenim) {
    for (const char* ddl :
         {"DROP INDEX UX_Zi_Otp_Br_Dok", "ALTER TABLE Zi_Otp DROP COLUMN Zo_Br_Dok_Ponovljen",
          "DROP INDEX UX_Zi_Otp_Red_Br", "ALTER TABLE Zi_Otp DROP COLUMN Zo_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 5 WHERE Sv_Modul = 'sales.otpremnice'"})
        Sql::izvrsi(db(), tBrojeviOtp(ddl));
    Sql::zaboraviKatalog();
    const int prva = unesi(1, "A", 2026);
    // The ordinal, number, year and storno source of each, and whether its ordinal and its
    // number are marked as repeats.
    const struct {
        int redBr;
        const char* broj;
        int godina;
        bool storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {1, "A", 2026, false, true, true},   {2, "A", 2026, true, false, false},
        {1, "A", 2025, false, false, false}, {3, "B", 2026, false, false, false},
        {3, "B", 2026, false, true, true},   {4, "", 2026, false, false, false},
        {5, "", 2026, false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi)
        idovi.push_back(unesi(r.redBr, r.broj, r.godina, r.storno ? prva : 0));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tBrojeviOtp("SELECT Zo_Red_Br, Zo_Red_Br_Ponovljen, Zo_Br_Dok, Zo_Br_Dok_Ponovljen "
                        "FROM Zi_Otp WHERE Zo_Id = :z"),
            {{tBrojeviOtp("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviOtp(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(1, "C", 2026), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, "B", 2026), std::exception);  // the number
    EXPECT_GT(unesi(9, "A", 2026, idovi[3]), 0);        // a storno copy's number

    test::TestRukovalac poruke;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(tBrojeviOtp("OTP A, OTP B")))
        << poruke.poruke[0].tekst.toStdString();
    PravaSesije::Ponisti();
}

}  // namespace
