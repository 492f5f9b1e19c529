// Transfers and summary transfers numbered at save: several workstations adding at once never
// store an ordinal or a number twice; a proposal another transfer took gives way to the next
// free one, a typed taken number is refused with nothing written, a change is checked the same
// way, the copy takes a number of its own while a storno keeps the one it cancels, and a repeat
// that comes another way is refused by the unique index. An upgrade keeps and marks the repeats
// an older database holds.
#include "core/Modalno.h"
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/prenosnice/F_Prenosnica_Det.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/clsZbirnaPrenosnica.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <functional>

using namespace zorel;

namespace {

QString tBrojPren(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakPrenosnice = "ZOREL_RADNE_STANICE_PREN";
const char* const kZadatakZbirne = "ZOREL_RADNE_STANICE_ZP";
constexpr int kPoKrugu = 200;  // documents per round, shared by its workstations

int jedanPren(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}
QString tekstPren(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toString();
}
QDateTime danPren(int godina, int mesec = 3) {
    return QDateTime(QDate(godina, mesec, 1), QTime(0, 0));
}

// The two locations of the firm, source and destination.
std::pair<int, int> lokacijePren() {
    return {jedanPren(tBrojPren("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1")),
            jedanPren(tBrojPren("SELECT MAX(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"))};
}

// A transfer as the header dialog makes it: the proposal, the locations, the add.
int prenosnicaKaoDijalog() {
    const auto [izvor, ponor] = lokacijePren();
    Prenosnica z = clsPrenosnica::Nova();
    z.zlgIdIzvor = izvor;
    z.zlgIdPonor = ponor;
    return clsPrenosnica().Dodaj(z);
}

// A summary as the retail posting makes it: the proposal, its day and pair, the add.
int zbirnaKaoKnjizenje() {
    const auto [izvor, ponor] = lokacijePren();
    clsZbirnaPrenosnica zp;
    if (!zp.PostaviInicijalneVrednosti()) return -1;
    zp.lngZlgIdIzvor = izvor;
    zp.lngZlgIdPonor = ponor;
    return zp.Dodaj();
}

void radnaStanicaPren(const char* zadatak, const std::function<int()>& napravi) {
    const auto z = test::RadneStanice::zadatak(zadatak);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviPrenosnicaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) ASSERT_GT(napravi(), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

TEST(RadneStanicePrenosnica, Dete) { radnaStanicaPren(kZadatakPrenosnice, prenosnicaKaoDijalog); }
TEST(RadneStaniceZbirnePrenosnice, Dete) { radnaStanicaPren(kZadatakZbirne, zbirnaKaoKnjizenje); }

class BrojeviPrenosnicaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        for (const char* naziv : {"Veleprodaja", "Prodavnica"})
            Sql::izvrsi(
                db(),
                tBrojPren("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                          "VALUES (1, (SELECT COUNT(*) + 1 FROM Zag_Lag), :n, -1)"),
                {{tBrojPren("n"), tBrojPren(naziv)}});
    }
    // A transfer written by plain SQL (another way in); the id.
    int unesi(int redBr, const char* broj, const QDateTime& datum, bool storno = false) {
        const auto [izvor, ponor] = lokacijePren();
        return jedanPren(
            tBrojPren("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
                      "Zpren_Br_Dok, Zpren_Datum, Zpren_Storno) VALUES (1, :i, :p, :r, :b, :d, "
                      ":s) RETURNING Zpren_Id"),
            {{tBrojPren("i"), izvor},
             {tBrojPren("p"), ponor},
             {tBrojPren("r"), redBr},
             {tBrojPren("b"), broj ? QVariant(tBrojPren(broj)) : QVariant()},
             {tBrojPren("d"), datum},
             {tBrojPren("s"), storno ? -1 : 0}});
    }
    int prenosnica() const { return jedanPren(tBrojPren("SELECT COUNT(*) FROM Zag_Pren")); }
    QString brojeviPrenosnice(int id) const {
        return tekstPren(tBrojPren("SELECT CAST(Zpren_Red_Br AS VARCHAR(10)) || '|' || "
                                   "Zpren_Br_Dok FROM Zag_Pren WHERE Zpren_Id = :z"),
                         {{tBrojPren("z"), id}});
    }
};

// Every transfer so far with its own ordinal and its own number (its leading four digits), each
// 1 to their count.
TEST_F(BrojeviPrenosnicaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStanicePrenosnica.Dete", kZadatakPrenosnice, konString(), kPoKrugu,
        tBrojPren("SELECT COUNT(*), COUNT(DISTINCT Zpren_Red_Br), MIN(Zpren_Red_Br), "
                  "MAX(Zpren_Red_Br), COUNT(DISTINCT Zpren_Br_Dok), "
                  "MIN(CAST(SUBSTR(Zpren_Br_Dok, 1, 4) AS INTEGER)), "
                  "MAX(CAST(SUBSTR(Zpren_Br_Dok, 1, 4) AS INTEGER)) FROM Zag_Pren"));
}

TEST_F(BrojeviPrenosnicaDb, RadneStaniceZbirnihIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceZbirnePrenosnice.Dete", kZadatakZbirne, konString(), kPoKrugu,
        tBrojPren("SELECT COUNT(*), COUNT(DISTINCT Zp_Red_Br), MIN(Zp_Red_Br), MAX(Zp_Red_Br), "
                  "COUNT(DISTINCT Zp_Br_Dok), MIN(CAST(SUBSTR(Zp_Br_Dok, 1, 3) AS INTEGER)), "
                  "MAX(CAST(SUBSTR(Zp_Br_Dok, 1, 3) AS INTEGER)) FROM Zbirna_Prenosnica"));
}

// The add, in order: the proposal kept while free, a proposal another transfer took meanwhile
// replaced by the next free ordinal and number of the firm's year of its date, a typed taken
// number refused with nothing written, a typed taken ordinal replaced; then the changes and a
// repeat by plain SQL.
TEST_F(BrojeviPrenosnicaDb, BrojPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const auto [izvor, ponor] = lokacijePren();
    struct Slucaj {
        const char* opis;
        const char*
            ranije;        // stored by another workstation after the dialog opened (nullptr: none)
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina;
        const char* sacuvan;  // "ordinal|number"; nullptr: refused
    };
    const Slucaj slucajevi[] = {
        {"predlog slobodan", nullptr, 0, nullptr, 2026, "1|0001/26"},
        {"predlog zauzet u medjuvremenu", "0002/26", 0, nullptr, 2026, "3|0003/26"},
        {"otkucan slobodan", nullptr, 0, "0010/26", 2026, "4|0010/26"},
        {"otkucan zauzet", nullptr, 0, "0003/26", 2026, nullptr},
        {"otkucan zauzet u drugoj godini", nullptr, 0, "0003/26", 2025, "5|0003/26"},
        {"otkucan zauzet redni broj", nullptr, 4, "0020/26", 2026, "5|0020/26"},
        {"predlog prethodne godine, zauzet u njoj", nullptr, 0, nullptr, 2025, "6|0021/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        Prenosnica z = clsPrenosnica::Nova();
        z.zlgIdIzvor = izvor;
        z.zlgIdPonor = ponor;
        z.datum = danPren(c.godina);
        if (c.redBr > 0) z.redBr = c.redBr;
        if (c.broj) z.brDok = tBrojPren(c.broj);
        // The proposal's ordinal is taken along with its number.
        if (c.ranije) unesi(z.redBr, c.ranije, danPren(2026, 4));
        const Prenosnica uneta = z;
        const int pre = prenosnica();
        const int id = clsPrenosnica().Dodaj(z);
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(prenosnica(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojPren("Prenosnica"));
            EXPECT_EQ(z.brDok, uneta.brDok);  // the dialog keeps what was typed
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(QString(QString::number(z.redBr) + tBrojPren("|") + z.brDok),
                  tBrojPren(c.sacuvan));
        EXPECT_EQ(brojeviPrenosnice(id), tBrojPren(c.sacuvan));
    }

    // The numbers code passes stand as proposals: the retail posting's repeat gives way.
    poruke.poruke.clear();
    const int kodom = clsPrenosnica().Dodaj(izvor, 0, ponor, 0, 1, tBrojPren("0001/26"),
                                            danPren(2026), QString(), 0);
    ASSERT_GT(kodom, 0);
    EXPECT_EQ(brojeviPrenosnice(kodom), tBrojPren("6|0021/26"));

    // A change: to a taken number or ordinal refused with the row as it was; a number moved into
    // a year where it is free, and a repeat an old database holds kept as it stands, pass.
    const int prvi = jedanPren(tBrojPren("SELECT Zpren_Id FROM Zag_Pren WHERE Zpren_Red_Br = 1"));
    const auto izmena = [&](int redBr, const char* broj, int godina) {
        clsPrenosnica p;
        p.VidiElementarno(prvi);
        p.rsZJedno.MoveFirst();
        Prenosnica z = p.Zaglavlje();
        z.id = prvi;
        z.redBr = redBr;
        z.brDok = tBrojPren(broj);
        z.datum = danPren(godina);
        poruke.poruke.clear();
        return clsPrenosnica().IzmeniZaglavlje(z);
    };
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        int godina;
        const QString poruka;  // empty: saved
    } izmene[] = {
        {"zauzet broj", 1, "0010/26", 2026, RedniBroj::PorukaDuplikataBroja()},
        {"zauzet redni broj", 4, "0001/26", 2026, RedniBroj::PorukaDuplikata()},
        {"isti brojevi", 1, "0001/26", 2026, QString()},
        {"u drugu godinu, zauzet tamo", 1, "0003/26", 2025, RedniBroj::PorukaDuplikataBroja()},
        {"u drugu godinu, slobodan tamo", 1, "0001/26", 2025, QString()},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        const QString bio = brojeviPrenosnice(prvi);
        const int r = izmena(c.redBr, c.broj, c.godina);
        if (c.poruka.isEmpty()) {
            EXPECT_EQ(r, prvi);
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        EXPECT_EQ(r, 0);
        EXPECT_EQ(brojeviPrenosnice(prvi), bio);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
    }

    // A repeat by plain SQL is refused by the index; a storno keeps the number it cancels.
    for (const auto& [redBr, broj] : {std::pair{99, "0010/26"}, std::pair{4, "X-1"}}) {
        try {
            unesi(redBr, broj, danPren(2026, 5));
            ADD_FAILURE() << "ponovljen broj sacuvan: " << broj;
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
    EXPECT_GT(unesi(98, "0010/26", danPren(2026, 5), true), 0);
    Sat::postavi({});
}

// The register's copy takes the next ordinal of the current year (the next free one of its own
// year when that is taken) and the next free number of its year, under the lock; a storno
// keeps the number it cancels.
TEST_F(BrojeviPrenosnicaDb, KopijaIStorno) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const int prva = unesi(1, "0001/26", danPren(2026));
    unesi(2, "0002/26", danPren(2026));
    const int stara = unesi(3, "0001/25", danPren(2025));
    const struct {
        const char* opis;
        int id;
        bool storno;
        const char* sacuvan;  // "ordinal|number"; no number: a storno's, kept
    } slucajevi[] = {
        {"kopija", prva, false, "3|0003/26"},
        {"storno", prva, true, "3|"},
        {"kopija prosle godine", stara, false, "4|0001/26"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Transakcija t;
        const clsPrenosnica::BrojeviKopije b = clsPrenosnica::UzmiBrojeveKopije(c.id, c.storno);
        EXPECT_EQ(QString(QString::number(b.redBr) + tBrojPren("|") + b.brDok.value_or(QString())),
                  tBrojPren(c.sacuvan));
        EXPECT_EQ(b.brDok.has_value(), !c.storno);
    }

    // The register stores the copy so, and opens the change dialog on it.
    int dijalog = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* d = qobject_cast<F_Prenosnica_Det*>(o)) dijalog = d->Zpren_Id;
        return 0;
    });
    {
        F_Prenosnica_Lista f;
        f.lngId = prva;
        f.Show();
        f.Kopiraj();
    }
    Modalno::postaviRukovaoca({});
    const int kopija = jedanPren(tBrojPren("SELECT MAX(Zpren_Id) FROM Zag_Pren"));
    EXPECT_EQ(dijalog, kopija);
    EXPECT_EQ(brojeviPrenosnice(kopija), tBrojPren("3|0003/26"));
    EXPECT_TRUE(poruke.poruke.empty());
    Sat::postavi({});
}

// The summary: a proposal another summary took meanwhile gives way to the next free ordinal and
// number; a typed taken number is refused with nothing written and the properties as they were.
TEST_F(BrojeviPrenosnicaDb, ZbirnaPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    const auto [izvor, ponor] = lokacijePren();
    const auto nova = [&] {
        clsZbirnaPrenosnica zp;
        EXPECT_TRUE(zp.PostaviInicijalneVrednosti());
        zp.lngZlgIdIzvor = izvor;
        zp.lngZlgIdPonor = ponor;
        return zp;
    };
    const auto brojevi = [](const clsZbirnaPrenosnica& zp) -> QString {
        return QString::number(zp.lngRbr) + tBrojPren("|") + zp.strBrdok;
    };
    clsZbirnaPrenosnica prva = nova(), druga = nova();
    EXPECT_EQ(brojevi(druga), tBrojPren("1|001/26"));
    EXPECT_GT(prva.Dodaj(), 0);
    EXPECT_EQ(brojevi(prva), tBrojPren("1|001/26"));
    EXPECT_GT(druga.Dodaj(), 0);
    EXPECT_EQ(brojevi(druga), tBrojPren("2|002/26"));
    EXPECT_TRUE(poruke.poruke.empty());
    clsZbirnaPrenosnica otkucana = nova();
    otkucana.strBrdok = tBrojPren("002/26");
    EXPECT_EQ(otkucana.Dodaj(), 0);
    EXPECT_EQ(brojevi(otkucana), tBrojPren("3|002/26"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
    EXPECT_EQ(jedanPren(tBrojPren("SELECT COUNT(*) FROM Zbirna_Prenosnica")), 2);
    Sat::postavi({});
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every transfer and summary with its numbers, marks the repeats apart, and then the
// indexes refuse a new repeat; a user with the service right is told the repeated numbers once.
TEST_F(BrojeviPrenosnicaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zbirna_Prenosnica_Br_Dok", "DROP INDEX UX_Zbirna_Prenosnica_Red_Br",
          "ALTER TABLE Zbirna_Prenosnica DROP COLUMN Zp_Br_Dok_Ponovljen",
          "ALTER TABLE Zbirna_Prenosnica DROP COLUMN Zp_Red_Br_Ponovljen",
          "DROP INDEX UX_Zag_Pren_Br_Dok", "DROP INDEX UX_Zag_Pren_Red_Br",
          "ALTER TABLE Zag_Pren DROP COLUMN Zpren_Br_Dok_Ponovljen",
          "ALTER TABLE Zag_Pren DROP COLUMN Zpren_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 3 WHERE Sv_Modul = 'stock.prenosnice'"})
        Sql::izvrsi(db(), tBrojPren(sql));
    Sql::zaboraviKatalog();
    const auto [izvor, ponor] = lokacijePren();
    // The ordinal, year, number and storno flag of each, and whether its ordinal and its number
    // are marked as repeats.
    const struct {
        int redBr, godina;
        const char* broj;
        bool storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "0004/26", false, false, false}, {4, 2026, "0004/26", false, true, true},
        {4, 2026, "0005/26", false, true, false},  {4, 2025, "0004/26", false, false, false},
        {6, 2026, "0004/26", true, false, false},  {7, 2026, nullptr, false, false, false},
        {8, 2026, nullptr, false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi)
        idovi.push_back(unesi(r.redBr, r.broj, danPren(r.godina), r.storno));
    const auto zbirna = [&](int redBr, const char* broj) {
        return jedanPren(
            tBrojPren("INSERT INTO Zbirna_Prenosnica (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, "
                      "Zp_Red_Br, Zp_Br_Dok, Zp_Datum) VALUES (1, :i, :p, :r, :b, :d) RETURNING "
                      "Zp_Id"),
            {{tBrojPren("i"), izvor},
             {tBrojPren("p"), ponor},
             {tBrojPren("r"), redBr},
             {tBrojPren("b"), tBrojPren(broj)},
             {tBrojPren("d"), danPren(2026)}});
    };
    zbirna(1, "001/26");
    const int ponovljenaZbirna = zbirna(1, "001/26");
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojPren("SELECT Zpren_Red_Br, Zpren_Red_Br_Ponovljen, Zpren_Br_Dok, "
                                "Zpren_Br_Dok_Ponovljen FROM Zag_Pren WHERE Zpren_Id = :z"),
                      {{tBrojPren("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), redovi[i].broj ? tBrojPren(redovi[i].broj) : QString());
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_EQ(jedanPren(tBrojPren("SELECT Zp_Red_Br_Ponovljen + Zp_Br_Dok_Ponovljen FROM "
                                  "Zbirna_Prenosnica WHERE Zp_Id = :z"),
                        {{tBrojPren("z"), ponovljenaZbirna}}),
              2 * ponovljenaZbirna);
    EXPECT_THROW(unesi(4, "0009/26", danPren(2026, 5)), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, "0004/26", danPren(2026, 5)), std::exception);  // the number
    EXPECT_THROW(zbirna(1, "009/26"), std::exception);
    EXPECT_GT(unesi(10, nullptr, danPren(2026, 5)), 0);   // no number: not numbered
    EXPECT_GT(unesi(4, "0004/26", danPren(2024, 5)), 0);  // another year

    test::TestRukovalac poruke;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(tBrojPren("PREN 0004/26")))
        << poruke.poruke[0].tekst.toStdString();
    EXPECT_TRUE(poruke.poruke[0].tekst.contains(tBrojPren("ZP 001/26")))
        << poruke.poruke[0].tekst.toStdString();
    poruke.poruke.clear();
    PonovljeniBrojevi::ObavestiJednom();
    EXPECT_TRUE(poruke.poruke.empty());
    PravaSesije::Ponisti();
}

}  // namespace
