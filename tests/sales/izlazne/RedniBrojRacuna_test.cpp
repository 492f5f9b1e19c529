// Outgoing invoices entered at once on several workstations: each takes the dialog's steps
// (the proposal, the ordinal check, the add), and no ordinal is stored twice; a repeated
// ordinal that reaches the table another way is refused with the dialog's words.
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/izlazne/clsZir.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tRedniBrojRacuna(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatak = "ZOREL_RADNE_STANICE_IR";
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

// A workstation: its share of a round.
TEST(RadneStaniceRacuna, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatak);
    if (!z) GTEST_SKIP() << "runs only as a child of RedniBrojRacunaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedan(tRedniBrojRacuna("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const int kupac = jedan(tRedniBrojRacuna("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(racunKaoDijalog(zlg, kupac), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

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
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceRacuna.Dete", kZadatak, konString(), kRacuna,
        tRedniBrojRacuna(
            "SELECT COUNT(*), COUNT(DISTINCT Zir_Red_Br), MIN(Zir_Red_Br), MAX(Zir_Red_Br) FROM "
            "Zi_Rac WHERE Kom_Id = 1 AND Zir_Ino = 0"));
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

// A database of the version before the index, with repeated ordinals: the upgrade keeps every
// invoice and its ordinal, marks the repeats apart, and then the index refuses a new repeat.
TEST_F(RedniBrojRacunaDb, NadogradnjaSaPonovljenim) {
    Sql::izvrsi(db(), tRedniBrojRacuna("DROP INDEX UX_Zi_Rac_Red_Br"));
    Sql::izvrsi(db(), tRedniBrojRacuna("DROP INDEX IX_Zi_Rac_Zipr"));
    Sql::izvrsi(db(), tRedniBrojRacuna("ALTER TABLE Zi_Rac DROP COLUMN Zir_Red_Br_Ponovljen"));
    Sql::izvrsi(db(),
                tRedniBrojRacuna(
                    "UPDATE Sema_Verzija SET Sv_Verzija = 4 WHERE Sv_Modul = 'sales.izlazne'"));
    Sql::zaboraviKatalog();
    const int zlg = jedan(tRedniBrojRacuna("SELECT MIN(Zlg_Id) FROM Zag_Lag"));
    const auto unesi = [&](int redBr, int godina, int ino) {
        return Sql::skalar(
                   db(),
                   tRedniBrojRacuna(
                       "INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                       "Zir_Ino) VALUES (1, :l, :r, 'B', :d, :i) RETURNING Zir_Id"),
                   {{tRedniBrojRacuna("l"), zlg},
                    {tRedniBrojRacuna("r"), redBr},
                    {tRedniBrojRacuna("d"), QDateTime(QDate(godina, 5, 5), QTime(0, 0))},
                    {tRedniBrojRacuna("i"), ino}})
            .toInt();
    };
    // The ordinal, year and series of each, and whether it is marked as a repeat.
    const struct {
        int redBr, godina, ino;
        bool ponovljen;
    } redovi[] = {{4, 2026, 0, false},  {4, 2026, 0, true},  {4, 2026, 0, true},
                  {4, 2026, -1, false}, {4, 2025, 0, false}, {0, 2026, 0, false},
                  {0, 2026, 0, false}};
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.ino));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tRedniBrojRacuna(
                          "SELECT Zir_Red_Br, Zir_Red_Br_Ponovljen FROM Zi_Rac WHERE Zir_Id = :z"),
                      {{tRedniBrojRacuna("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, 0), std::exception);
    EXPECT_GT(unesi(0, 2026, 0), 0);  // no ordinal: not numbered
}

}  // namespace
