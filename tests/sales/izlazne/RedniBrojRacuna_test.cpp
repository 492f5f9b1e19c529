// Outgoing invoices entered at once on several workstations: each takes the dialog's steps
// (the proposal, the ordinal check, the add) or makes its invoices of pre-invoices, and no
// ordinal or number is stored twice; a repeated ordinal or number that reaches the table
// another way is refused with the dialog's words.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsZir.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <functional>

using namespace zorel;

namespace {

QString tRedniBrojRacuna(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatak = "ZOREL_RADNE_STANICE_IR";
const char* const kZadatakPredracuna = "ZOREL_RADNE_STANICE_ZIPR";
constexpr int kRacuna = 200;  // per round, shared by its workstations

int jedan(const QString& sql) { return Sql::skalar(modBaza::cnBaza(), sql).toInt(); }

// One invoice as the entry dialog makes it; the id.
int racunKaoDijalog(int zlg, int kupac) {
    clsZir z;
    if (!z.PostaviInicijalneVrednosti(false)) return -1;
    z.lngZlgId = zlg;
    z.lngPlId = kupac;
    // The check's "Da": a taken proposal gives way to the next free one.
    if (clsZir::RedniBrojPostoji(z.lngRedBr, z.datDatum, false, 0))
        z.lngRedBr = modStandardneFunkcije::DajSledeciBroj(tRedniBrojRacuna("Zi_Rac"),
                                                           tRedniBrojRacuna("Zir_Red_Br"),
                                                           {{tRedniBrojRacuna("Zir_Ino"), 0}});
    return z.Dodaj();
}

// A workstation: its share of a round, each document made by `napravi` (location, buyer) and
// its id above 0; nothing said.
void radnaStanica(const char* zadatak, const std::function<int(int, int)>& napravi) {
    const auto z = test::RadneStanice::zadatak(zadatak);
    if (!z) GTEST_SKIP() << "runs only as a child of RedniBrojRacunaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedan(tRedniBrojRacuna("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const int kupac = jedan(tRedniBrojRacuna("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(napravi(zlg, kupac), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

TEST(RadneStaniceRacuna, Dete) { radnaStanica(kZadatak, racunKaoDijalog); }

// A workstation making invoices of pre-invoices, each of one line of 3 x 100 at 20 %: the
// conversion holds its transaction from the invoice's number to the commit.
TEST(RadneStanicePredracuna, Dete) {
    radnaStanica(kZadatakPredracuna, [](int zlg, int kupac) {
        clsIzlazniPredracun p;
        if (!p.PostaviInicijalneVrednosti(false)) return -1;
        p.lngPlId = kupac;
        p.lngZlgId = zlg;
        const int ziprId = p.Dodaj();
        if (ziprId <= 0) return -1;
        clsIzlazniPredracunStavke st;
        if (!st.PostaviInicijalneVrednosti(ziprId)) return -1;
        st.lngZiprId = ziprId;
        st.lngRobId = jedan(tRedniBrojRacuna("SELECT MIN(Rob_Id) FROM Roba"));
        st.lngPorId = 4;  // 20 %
        st.dblKolicina = 3;
        st.dblCena = 100;
        if (st.Dodaj(ziprId) <= 0) return -1;
        return p.NapraviRacun(ziprId);
    });
}

// Every invoice of the domestic series so far with its own ordinal and its own number (the
// number's leading five digits), each 1 to their count.
const char* const kRazliciti =
    "SELECT COUNT(*), COUNT(DISTINCT Zir_Red_Br), MIN(Zir_Red_Br), MAX(Zir_Red_Br), "
    "COUNT(DISTINCT Zir_Br_Dok), MIN(CAST(SUBSTR(Zir_Br_Dok, 1, 5) AS INTEGER)), "
    "MAX(CAST(SUBSTR(Zir_Br_Dok, 1, 5) AS INTEGER)) FROM Zi_Rac WHERE Kom_Id = 1 AND Zir_Ino = 0";

class RedniBrojRacunaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        Sql::izvrsi(db(), tRedniBrojRacuna(
                              "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                              "VALUES (1, 1, 'Magacin', -1)"));
        Sql::izvrsi(db(), tRedniBrojRacuna(
                              "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', "
                              "'Kupac', '101')"));
    }
};

TEST_F(RedniBrojRacunaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(db(), "RadneStaniceRacuna.Dete", kZadatak,
                                              konString(), kRacuna, tRedniBrojRacuna(kRazliciti));
}

TEST_F(RedniBrojRacunaDb, RadneStanicePraveRacuneOdPredracuna) {
    Sql::izvrsi(db(), tRedniBrojRacuna("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                                       "VALUES (1, 13, 'A', 'Artikal')"));
    test::RadneStanice::KrugoviBezPonavljanja(db(), "RadneStanicePredracuna.Dete",
                                              kZadatakPredracuna, konString(), kRacuna,
                                              tRedniBrojRacuna(kRazliciti));
    // Each invoice carries its pre-invoice's line: 3 x 100 and its 20 %.
    EXPECT_EQ(jedan(tRedniBrojRacuna("SELECT COUNT(*) FROM Zi_Rac WHERE Zipr_Id IS NOT NULL AND "
                                     "Zir_Vrednost BETWEEN 359.995 AND 360.005")),
              2 * kRacuna);
}

// The add keeps a free ordinal as typed and gives a taken one the next of its firm, year and
// series; the unique index refuses a repeat that comes another way, and the change that would
// make one is told "Redni broj ve} postoji !".
TEST_F(RedniBrojRacunaDb, TaknutBrojIJedinstveniIndeks) {
    const int zlg = jedan(tRedniBrojRacuna("SELECT MIN(Zlg_Id) FROM Zag_Lag"));
    const int kupac = jedan(tRedniBrojRacuna("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    test::TestRukovalac poruke;
    const auto dodaj = [&](int redBr, int godina, bool ino, double vrednost = 0) {
        clsZir z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngZlgId = zlg;
        z.lngPlId = kupac;
        z.datDatum = QDateTime(QDate(godina, 3, 1), QTime(0, 0));
        z.lngRedBr = redBr;
        z.dblVrednost = vrednost;
        const int id = z.Dodaj();
        EXPECT_GT(id, 0);
        return std::pair{id, z.lngRedBr};
    };
    struct Slucaj {
        const char* opis;
        int redBr, godina;
        bool ino;
        int sacuvan;
    };
    const Slucaj slucajevi[] = {
        {"slobodan, kako je unet", 7, 2026, false, 7},
        {"zauzet: sledeci iste godine i serije", 7, 2026, false, 8},
        {"zauzet opet", 7, 2026, false, 9},
        {"ista godina, druga serija", 7, 2026, true, 7},
        {"druga godina", 7, 2025, false, 7},
        {"zauzet u drugoj godini", 7, 2025, false, 8},
        {"slobodan ispod najveceg", 3, 2026, false, 3},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const auto [id, redBr] = dodaj(c.redBr, c.godina, c.ino, 12.35);
        EXPECT_EQ(redBr, c.sacuvan);
        EXPECT_EQ(
            jedan(tRedniBrojRacuna("SELECT Zir_Red_Br FROM Zi_Rac WHERE Zir_Id = %1").arg(id)),
            c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken ordinal: refused with the check's words, the row as it was.
    clsZir z;
    const int treci = jedan(tRedniBrojRacuna("SELECT Zir_Id FROM Zi_Rac WHERE Zir_Red_Br = 3"));
    ASSERT_TRUE(z.PostaviSvojstva(treci));
    z.lngRedBr = 8;
    EXPECT_EQ(z.Izmeni(treci), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
    EXPECT_EQ(jedan(tRedniBrojRacuna("SELECT Zir_Red_Br FROM Zi_Rac WHERE Zir_Id = %1").arg(treci)),
              3);
    // The same ordinal through plain SQL is refused by the index itself.
    EXPECT_THROW(
        Sql::izvrsi(db(),
                    tRedniBrojRacuna("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, "
                                     "Zir_Br_Dok, Zir_Datum) VALUES (1, %1, %2, 8, 'X', :d)")
                        .arg(zlg)
                        .arg(kupac),
                    {{tRedniBrojRacuna("d"), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}}),
        std::exception);
    try {
        Sql::izvrsi(
            db(),
            tRedniBrojRacuna("UPDATE Zi_Rac SET Zir_Red_Br = 9 WHERE Zir_Id = %1").arg(treci));
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
}

// The number at save, in order: a proposal is kept while free; a typed number is kept while no
// other invoice of the firm, series and year of its date has it, and refused with "Broj
// dokumenta ve} postoji !" (nothing written) when one has; an entry without an ordinal keeps a
// repeated number; a proposal, which carries this year's suffix, is free whatever the date.
TEST_F(RedniBrojRacunaDb, BrojPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    const int zlg = jedan(tRedniBrojRacuna("SELECT MIN(Zlg_Id) FROM Zag_Lag"));
    const int kupac = jedan(tRedniBrojRacuna("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    test::TestRukovalac poruke;
    const auto racuna = [] { return jedan(tRedniBrojRacuna("SELECT COUNT(*) FROM Zi_Rac")); };
    struct Slucaj {
        const char* opis;
        const char* broj;  // nullptr: the proposal
        int godina;
        bool ino;
        int redBr;            // -1: the proposal's
        const char* sacuvan;  // nullptr: refused
    };
    const Slucaj slucajevi[] = {
        {"predlog", nullptr, 2026, false, -1, "00001/26"},
        {"otkucan slobodan", "00010/26", 2026, false, -1, "00010/26"},
        {"predlog posle otkucanog", nullptr, 2026, false, -1, "00011/26"},
        {"otkucan zauzet", "00001/26", 2026, false, -1, nullptr},
        {"otkucan zauzet, druga serija", "00001/26", 2026, true, -1, "00001/26"},
        {"otkucan zauzet, druga godina", "00001/26", 2025, false, -1, "00001/26"},
        {"bez rednog broja", "PS", 2026, false, 0, "PS"},
        {"bez rednog broja opet", "PS", 2026, false, 0, "PS"},
        {"predlog prethodne godine", nullptr, 2025, false, -1, "00012/26"},
        {"predlog prethodne godine, zauzet u njoj", nullptr, 2025, false, -1, "00013/26"},
        {"predlog posle njih", nullptr, 2026, false, -1, "00014/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = racuna();
        clsZir z;
        ASSERT_TRUE(z.PostaviInicijalneVrednosti(c.ino));
        z.lngZlgId = zlg;
        z.lngPlId = kupac;
        z.datDatum = QDateTime(QDate(c.godina, 3, 1), QTime(0, 0));
        if (c.redBr >= 0) z.lngRedBr = c.redBr;
        if (c.broj) z.strBrdok = tRedniBrojRacuna(c.broj);
        const int id = z.Dodaj();
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(racuna(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(poruke.poruke[0].naslov, tRedniBrojRacuna("Izlazni ra~un"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.strBrdok, tRedniBrojRacuna(c.sacuvan));
        EXPECT_EQ(Sql::skalar(db(),
                              tRedniBrojRacuna("SELECT Zir_Br_Dok FROM Zi_Rac WHERE "
                                               "Zir_Id = :z"),
                              {{tRedniBrojRacuna("z"), id}})
                      .toString(),
                  tRedniBrojRacuna(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free number, and so
    // does the next one the same instance saves.
    clsZir z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(false));
    z.lngZlgId = zlg;
    z.lngPlId = kupac;
    EXPECT_EQ(z.strBrdok, tRedniBrojRacuna("00015/26"));
    {
        clsZir drugi;
        ASSERT_TRUE(drugi.PostaviInicijalneVrednosti(false));
        drugi.lngZlgId = zlg;
        drugi.lngPlId = kupac;
        ASSERT_GT(drugi.Dodaj(), 0);
        EXPECT_EQ(drugi.strBrdok, tRedniBrojRacuna("00015/26"));
    }
    poruke.poruke.clear();
    ASSERT_GT(z.Dodaj(), 0);
    EXPECT_EQ(z.strBrdok, tRedniBrojRacuna("00016/26"));
    ASSERT_GT(z.Dodaj(), 0);
    EXPECT_EQ(z.strBrdok, tRedniBrojRacuna("00017/26"));
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number is refused, the row as it was; a date moved into another year
    // takes the number along when it is free there; a number kept as it stands is not asked.
    const int prvi = jedan(tRedniBrojRacuna(
        "SELECT Zir_Id FROM Zi_Rac WHERE Zir_Br_Dok = '00010/26' AND Zir_Ino = 0"));
    clsZir menjan;
    ASSERT_TRUE(menjan.PostaviSvojstva(prvi));
    menjan.strBrdok = tRedniBrojRacuna("00011/26");
    EXPECT_EQ(menjan.Izmeni(prvi), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
    EXPECT_EQ(
        Sql::skalar(db(),
                    tRedniBrojRacuna("SELECT Zir_Br_Dok FROM Zi_Rac WHERE Zir_Id = %1").arg(prvi))
            .toString(),
        tRedniBrojRacuna("00010/26"));
    poruke.poruke.clear();
    ASSERT_TRUE(menjan.PostaviSvojstva(prvi));
    menjan.datDatum = QDateTime(QDate(2025, 4, 1), QTime(0, 0));
    EXPECT_EQ(menjan.Izmeni(prvi), prvi);
    menjan.strBrdok = tRedniBrojRacuna("00012/26");  // the 2025 proposal's
    EXPECT_EQ(menjan.Izmeni(prvi), 0);
    EXPECT_EQ(poruke.poruke.size(), 1u);

    // A repeat that comes another way is refused by the index itself.
    try {
        Sql::izvrsi(db(),
                    tRedniBrojRacuna("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, "
                                     "Zir_Br_Dok, Zir_Datum) VALUES (1, %1, %2, 99, '00001/26', "
                                     ":d)")
                        .arg(zlg)
                        .arg(kupac),
                    {{tRedniBrojRacuna("d"), QDateTime(QDate(2026, 5, 5), QTime(0, 0))}});
        ADD_FAILURE() << "ponovljen broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    Sat::postavi({});
}

// An advance's ordinal: free, kept; taken in the firm and year of its date, the next one,
// unless the user chose to keep the repeat ("Ne" to the check).
TEST_F(RedniBrojRacunaDb, AvansTaknutBroj) {
    const int kupac = jedan(tRedniBrojRacuna("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int redBr, godina;
        bool ponovljen;
        int sacuvan;
    };
    const Slucaj slucajevi[] = {
        {"slobodan", 4, 2026, false, 4},         {"zauzet", 4, 2026, false, 5},
        {"zadrzan ponovljen", 4, 2026, true, 4}, {"druga godina", 4, 2025, false, 4},
        {"zauzet opet", 5, 2026, false, 6},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        clsZirAvansi a;
        a.lngPlId = kupac;
        a.strBrdok = tRedniBrojRacuna("A-1");
        a.datDatum = QDateTime(QDate(c.godina, 2, 3), QTime(0, 0));
        a.dblVrednost = 100.25;
        a.lngRedBr = c.redBr;
        a.blnPonovljenRedniBroj = c.ponovljen;
        const int id = a.Dodaj();
        ASSERT_GT(id, 0);
        EXPECT_EQ(
            jedan(tRedniBrojRacuna("SELECT Zia_Red_Br FROM Zia_Rac WHERE Zia_Id = %1").arg(id)),
            c.sacuvan);
        EXPECT_EQ(a.lngRedBr, c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every invoice with its ordinal and number, marks the repeats apart, and then the
// indexes refuse a new repeat.
TEST_F(RedniBrojRacunaDb, NadogradnjaSaPonovljenim) {
    Sql::izvrsi(db(), tRedniBrojRacuna("DROP INDEX UX_Zi_Rac_Br_Dok"));
    Sql::izvrsi(db(), tRedniBrojRacuna("ALTER TABLE Zi_Rac DROP COLUMN Zir_Br_Dok_Ponovljen"));
    Sql::izvrsi(db(), tRedniBrojRacuna("DROP INDEX UX_Zi_Rac_Red_Br"));
    Sql::izvrsi(db(), tRedniBrojRacuna("DROP INDEX IX_Zi_Rac_Zipr"));
    Sql::izvrsi(db(), tRedniBrojRacuna("DROP INDEX IX_Zi_Rac_Partner_Datum"));
    Sql::izvrsi(db(), tRedniBrojRacuna("DROP INDEX IX_Zi_Rac_Serija_Godina_Red_Br"));
    Sql::izvrsi(db(), tRedniBrojRacuna("ALTER TABLE Zi_Rac DROP COLUMN Zir_Red_Br_Ponovljen"));
    Sql::izvrsi(db(),
                tRedniBrojRacuna(
                    "UPDATE Sema_Verzija SET Sv_Verzija = 4 WHERE Sv_Modul = 'sales.izlazne'"));
    Sql::zaboraviKatalog();
    const int zlg = jedan(tRedniBrojRacuna("SELECT MIN(Zlg_Id) FROM Zag_Lag"));
    const int drugi = jedan(tRedniBrojRacuna(
        "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 2, 'Drugi') RETURNING "
        "Zlg_Id"));
    const auto unesi = [&](int redBr, int godina, int ino, const char* broj, bool drugiLager,
                           bool storno) {
        return Sql::skalar(
                   db(),
                   tRedniBrojRacuna(
                       "INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                       "Zir_Ino, Zir_Storno) VALUES (1, :l, :r, :b, :d, :i, :s) RETURNING Zir_Id"),
                   {{tRedniBrojRacuna("l"), drugiLager ? drugi : zlg},
                    {tRedniBrojRacuna("r"), redBr},
                    {tRedniBrojRacuna("b"), tRedniBrojRacuna(broj)},
                    {tRedniBrojRacuna("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))},
                    {tRedniBrojRacuna("i"), ino},
                    {tRedniBrojRacuna("s"), storno ? -1 : 0}})
            .toInt();
    };
    // The ordinal, year, series, number, location and storno flag of each, and whether its
    // ordinal and its number are marked as repeats.
    const struct {
        int redBr, godina, ino;
        const char* broj;
        bool drugiLager, storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, 0, "B", false, false, false, false},
        {4, 2026, 0, "B", false, false, true, true},
        {4, 2026, 0, "B", false, false, true, true},
        {4, 2026, -1, "B", false, false, false, false},
        {4, 2025, 0, "B", false, false, false, false},
        {0, 2026, 0, "PS", false, false, false, false},
        {0, 2026, 0, "PS", false, false, false, false},
        {5, 2026, 0, "B", true, false, false, false},  // another location
        {6, 2026, 0, "B", false, true, false, false},  // a storno keeps its invoice's number
        {7, 2026, 0, "C", false, false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi)
        idovi.push_back(unesi(r.redBr, r.godina, r.ino, r.broj, r.drugiLager, r.storno));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tRedniBrojRacuna("SELECT Zir_Red_Br, Zir_Red_Br_Ponovljen, Zir_Br_Dok, "
                                       "Zir_Br_Dok_Ponovljen FROM Zi_Rac WHERE Zir_Id = :z"),
                      {{tRedniBrojRacuna("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tRedniBrojRacuna(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, 0, "D", false, false), std::exception);  // the ordinal
    EXPECT_THROW(unesi(8, 2026, 0, "C", false, false), std::exception);  // the number
    EXPECT_GT(unesi(0, 2026, 0, "PS", false, false), 0);                 // no ordinal: not numbered
    EXPECT_GT(unesi(9, 2026, 0, "C", true, false), 0);  // the number at another location

    // A user without the service right is not told; one who holds it is told once.
    test::TestRukovalac poruke;
    const int bezPrava = jedan(tRedniBrojRacuna(
        "INSERT INTO Korisnici (Kor_Korisnicko_Ime) VALUES ('blagajnik') RETURNING Kor_Id"));
    const int admin = sesija().lngKorId;
    sesija().lngKorId = bezPrava;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().lngKorId = admin;
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tRedniBrojRacuna("Dokumenti sa istim brojem: IR B"));
    poruke.poruke.clear();
    PonovljeniBrojevi::ObavestiJednom();
    EXPECT_TRUE(poruke.poruke.empty());
    PravaSesije::Ponisti();
}

}  // namespace
