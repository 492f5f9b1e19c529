// A price list's ordinal is given at save under the numbering lock of the firm, whatever the
// year: none is stored twice when several workstations add at once. A taken ordinal becomes the
// firm's next free one and the dialog says so, a change to a taken one is refused with nothing
// written, a copy takes the next of the year where the firm has it free, a repeat that comes
// another way is refused by the unique index, and an upgrade keeps and marks old repeats.
#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/cenovnici/F_Cenovnik_Det.h"
#include "masterdata/cenovnici/clsCenovnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tBrCen(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakBrCen = "ZOREL_RADNE_STANICE_CEN";

int jedanBrCen(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QDateTime danBrCen(int godina) { return QDateTime(QDate(godina, 6, 2), QTime(0, 0)); }

// A list as the header dialog adds it: the firm's proposal, then the add.
int cenovnikKaoDijalog() {
    clsCenovnik c;
    return c.Dodaj(0, 0, clsCenovnik::SledeciRedniBroj(), QDateTime(Sat::danas(), QTime(0, 0)),
                   tBrCen("Lista"), false);
}

TEST(RadneStaniceCenovnika, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrCen);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviCenovnikaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    for (int i = 0; i < broj; ++i) ASSERT_GT(cenovnikKaoDijalog(), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviCenovnikaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // A list through plain SQL; a redBr below 0 stores none.
    int upisi(int redBr, int godina, int komId = 1) {
        return jedanBrCen(
            tBrCen("INSERT INTO Zag_Cenovnik (Kom_Id, Zc_Red_Br, Zc_Datum, Zc_Naziv) VALUES (:k, "
                   ":r, :d, 'Lista') RETURNING Zc_Id"),
            {{tBrCen("k"), komId},
             {tBrCen("r"), redBr < 0 ? QVariant() : QVariant(redBr)},
             {tBrCen("d"), danBrCen(godina)}});
    }
    int drugaFirma() {
        const int pl = jedanBrCen(
            tBrCen("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Druga') RETURNING Pl_Id"));
        return jedanBrCen(tBrCen("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, "
                                 "'2', 'Druga') RETURNING Kom_Id"),
                          {{tBrCen("p"), pl}});
    }
    int redBr(int zcId) {
        return jedanBrCen(tBrCen("SELECT Zc_Red_Br FROM Zag_Cenovnik WHERE Zc_Id = :i"),
                          {{tBrCen("i"), zcId}});
    }
    static QLineEdit* polje(F_Cenovnik_Det& d, const char* ime) {
        return d.findChild<QLineEdit*>(tBrCen(ime));
    }
    static void snimi(F_Cenovnik_Det& d) { d.findChild<QPushButton*>(tBrCen("cmdSnimi"))->click(); }
};

TEST_F(BrojeviCenovnikaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceCenovnika.Dete", kZadatakBrCen, konString(), 200,
        tBrCen("SELECT COUNT(*), COUNT(DISTINCT Zc_Red_Br), MIN(Zc_Red_Br), MAX(Zc_Red_Br) FROM "
               "Zag_Cenovnik WHERE Kom_Id = 1"));
}

// The dialog's add, in order, each case on the lists the earlier ones left: the proposal kept;
// the proposal taken by another workstation after the dialog opened; a typed ordinal of a list
// of another year refused (the numbering is the firm's, not the year's); a typed free one; the
// proposal held only by another firm; 0 (no ordinal) twice.
TEST_F(BrojeviCenovnikaDb, PravilaDodavanja) {
    test::TestRukovalac poruke;
    const int druga = drugaFirma();
    upisi(1, 2025);
    const struct {
        const char* opis;
        const char* otkucan;  // nullptr: the proposal kept
        int zauzmi;           // stored by another workstation once the dialog is open; 0: none
        int firmaZauzete;     // the firm of that list
        int predlog, sacuvan;
    } slucajevi[] = {
        {"slobodan predlog", nullptr, 0, 1, 2, 2},
        {"zauzet predlog", nullptr, 3, 1, 3, 4},
        {"otkucan broj druge godine", "1", 0, 1, 5, -1},
        {"otkucan slobodan broj", "5", 0, 1, 5, 5},
        {"predlog druge firme", nullptr, 6, druga, 6, 6},
        {"bez broja", "0", 0, 1, 7, 0},
        {"bez broja opet", "0", 0, 1, 7, 0},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_Cenovnik_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        ASSERT_EQ(polje(d, "txtRbr")->text(), QString::number(c.predlog));
        if (c.zauzmi) upisi(c.zauzmi, 2026, c.firmaZauzete);
        if (c.otkucan) polje(d, "txtRbr")->setText(tBrCen(c.otkucan));
        const QString uneto = polje(d, "txtRbr")->text();
        polje(d, "txtNaziv")->setText(tBrCen("Nova"));
        const int pre = jedanBrCen(tBrCen("SELECT COUNT(*) FROM Zag_Cenovnik"));
        snimi(d);
        if (c.sacuvan < 0) {
            // A typed taken ordinal: refused with nothing written, the dialog left open.
            EXPECT_LE(d.Zc_Id, 0);
            EXPECT_EQ(jedanBrCen(tBrCen("SELECT COUNT(*) FROM Zag_Cenovnik")), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            continue;
        }
        ASSERT_GT(d.Zc_Id, 0);
        EXPECT_EQ(redBr(d.Zc_Id), c.sacuvan);
        EXPECT_EQ(polje(d, "txtRbr")->text(), QString::number(c.sacuvan));
        if (uneto == QString::number(c.sacuvan)) {
            EXPECT_TRUE(poruke.poruke.empty());
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst,
                      RedniBroj::PorukaZamenjenogBroja(uneto, QString::number(c.sacuvan)));
        }
    }
    EXPECT_EQ(jedanBrCen(tBrCen("SELECT COUNT(*) FROM Zag_Cenovnik WHERE Kom_Id = 1 AND "
                                "Zc_Red_Br = 1")),
              1);
}

// The dialog's change of one list (ordinal 2 of 2026): kept as it stands; to the ordinal of
// another list of the year, or of another year, refused with the list as it was and the dialog
// left open; to a free one saved. Then a repeat through plain SQL is refused by the index, in
// the firm only; lists without an ordinal may repeat.
TEST_F(BrojeviCenovnikaDb, PravilaIzmene) {
    test::TestRukovalac poruke;
    const int druga = drugaFirma();
    upisi(1, 2025);
    const int lista = upisi(2, 2026);
    upisi(3, 2026);
    const struct {
        const char* rbr;
        bool dozvoljeno;
        int sacuvan;
    } izmene[] = {{"2", true, 2}, {"3", false, 2}, {"1", false, 2}, {"8", true, 8}};
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.rbr);
        poruke.poruke.clear();
        F_Cenovnik_Det d;
        d.EditMod = 1;
        d.Zc_Id = lista;
        d.Ucitaj();
        polje(d, "txtRbr")->setText(tBrCen(c.rbr));
        polje(d, "txtNaziv")->setText(tBrCen(c.rbr));
        snimi(d);
        const QString naziv =
            Sql::skalar(db(), tBrCen("SELECT Zc_Naziv FROM Zag_Cenovnik WHERE Zc_Id = :i"),
                        {{tBrCen("i"), lista}})
                .toString();
        EXPECT_EQ(redBr(lista), c.sacuvan);
        if (c.dozvoljeno) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(naziv, tBrCen(c.rbr));
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, tBrCen("Cenovnik"));
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_NE(naziv, tBrCen(c.rbr));  // nothing written
        }
    }
    for (const int godina : {2026, 2024}) {
        SCOPED_TRACE(godina);
        try {
            upisi(8, godina);
            ADD_FAILURE() << "ponovljen redni broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
    EXPECT_GT(upisi(8, 2026, druga), 0);
    EXPECT_GT(upisi(-1, 2026), 0);
    EXPECT_GT(upisi(-1, 2026), 0);
}

// The copy: the next ordinal of the current year while the firm has it free, else the firm's
// next free one; a copy of a kept repeat is no repeat itself.
TEST_F(BrojeviCenovnikaDb, Kopiranje) {
    const int ovaGodina = upisi(2, 2026);
    const struct {
        const char* opis;
        int drugaGodina;  // stored in 2025 first; 0: none
        int sacuvan;
    } slucajevi[] = {{"sledeci ove godine", 0, 3}, {"zauzet u drugoj godini", 4, 5}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        if (c.drugaGodina) upisi(c.drugaGodina, 2025);
        clsCenovnik k;
        const int novi = k.Kopiraj(ovaGodina);
        ASSERT_GT(novi, 0);
        EXPECT_EQ(k.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(novi), c.sacuvan);
    }
    // A repeat an upgrade kept, copied.
    Sql::izvrsi(db(),
                tBrCen("UPDATE Zag_Cenovnik SET Zc_Red_Br_Ponovljen = Zc_Id WHERE Zc_Id = "
                       ":i"),
                {{tBrCen("i"), ovaGodina}});
    clsCenovnik k;
    const int novi = k.Kopiraj(ovaGodina);
    ASSERT_GT(novi, 0);
    EXPECT_EQ(jedanBrCen(tBrCen("SELECT Zc_Red_Br_Ponovljen FROM Zag_Cenovnik WHERE Zc_Id = :i"),
                         {{tBrCen("i"), novi}}),
              0);
}

TEST_F(BrojeviCenovnikaDb, NadogradnjaSaPonovljenim) {
    Sql::izvrsi(db(), tBrCen("DROP INDEX UX_Zag_Cenovnik_Red_Br"));
    Sql::izvrsi(db(), tBrCen("ALTER TABLE Zag_Cenovnik DROP COLUMN Zc_Red_Br_Ponovljen"));
    Sql::izvrsi(db(), tBrCen("UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = "
                             "'masterdata.cenovnici'"));
    Sql::zaboraviKatalog();
    const int druga = drugaFirma();
    const struct {
        int redBr, godina;
        bool drugaFirma, ponovljen;
    } redovi[] = {
        {4, 2026, false, false}, {4, 2026, false, true},   {4, 2025, false, true},
        {4, 2026, true, false},  {-1, 2026, false, false}, {-1, 2026, false, false},
        {0, 2026, false, false}, {0, 2026, false, false},
    };
    std::vector<int> id;
    for (const auto& r : redovi) id.push_back(upisi(r.redBr, r.godina, r.drugaFirma ? druga : 1));
    Shema::primeni(db());
    for (size_t i = 0; i < id.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            jedanBrCen(tBrCen("SELECT Zc_Red_Br_Ponovljen FROM Zag_Cenovnik WHERE Zc_Id = :i"),
                       {{tBrCen("i"), id[i]}}),
            redovi[i].ponovljen ? id[i] : 0);
    }
    EXPECT_THROW(upisi(4, 2027), std::exception);
    // What the dialog adds takes the next free ordinal.
    clsCenovnik c;
    ASSERT_GT(c.Dodaj(0, 0, 4, danBrCen(2026), tBrCen("Nova"), false), 0);
    EXPECT_EQ(c.lngRedBr, 5);
    // A kept repeat changed as it stands keeps its mark; moved to a free ordinal it is guarded
    // by the index again.
    ASSERT_TRUE(c.Izmeni(id[1], 0, 0, 4, danBrCen(2026), tBrCen("Ista"), false));
    EXPECT_EQ(redBr(id[1]), 4);
    ASSERT_TRUE(c.Izmeni(id[1], 0, 0, 9, danBrCen(2026), tBrCen("Pomerena"), false));
    EXPECT_EQ(jedanBrCen(tBrCen("SELECT Zc_Red_Br_Ponovljen FROM Zag_Cenovnik WHERE Zc_Id = :i"),
                         {{tBrCen("i"), id[1]}}),
              0);
    EXPECT_THROW(upisi(9, 2026), std::exception);
}

}  // namespace
