// A book entry's ordinal is given at save under the lock the incoming invoices take, in the
// same scope (the firm's series and year): entries and goods invoices added at once from
// several workstations never share one. A taken ordinal becomes the next free one, a change to
// a taken one is refused with nothing written, and a repeat the user chose to keep (the
// dialog's "Ne") is stored as it is; an opening balance's entry keeps ordinal 0.
#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "data/Poruke.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Det.h"
#include "purchasing/knjiga/clsZurKnjiga.h"
#include "purchasing/ulazne/clsZur.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"
#include "tests/support/RadneStanice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

using test::danPredracuna;

const char* const kZadatakBrUk = "ZOREL_RADNE_STANICE_UK";

int jedanBrUk(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// A domestic entry as the book's dialog makes it, or (`ulazni`) a goods invoice as its own
// dialog does: the proposal of the series, then the add.
int unosKaoDijalog(bool ulazni, int plId, int zlgId) {
    if (ulazni) {
        clsZur z;
        bool ino = false;
        if (!z.PostaviInicijalneVrednosti(ino)) return -1;
        z.lngPlId = plId;
        z.lngZlgId = zlgId;
        z.strBrdok = s("R-1");
        return z.Dodaj();
    }
    clsZurKnjiga k;
    if (!k.PostaviInicijalneVrednosti(false)) return -1;
    k.lngPlId = plId;
    k.strBrDok = s("R-1");
    return k.Dodaj();
}

TEST(RadneStaniceKnjigeUR, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrUk);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviKnjigeURDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int pl = jedanBrUk(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = 'Domaci'"));
    const int zlg = jedanBrUk(s("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    // Every other workstation enters goods invoices: both writers share the lock.
    for (int i = 0; i < broj; ++i) ASSERT_GT(unosKaoDijalog(z->deo % 2 == 1, pl, zlg), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviKnjigeURDb : public test::PredracuniDb {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        PredracuniDb::SetUp();
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 1, 'Magacin') "
           "RETURNING Zlg_Id");
    }
    int redBr(int zurId) {
        return jedanBrUk(s("SELECT Zur_Red_Br FROM Zu_Rac WHERE Zur_Id = :i"), {{s("i"), zurId}});
    }
};

TEST_F(BrojeviKnjigeURDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceKnjigeUR.Dete", kZadatakBrUk, konString(), 200,
        s("SELECT COUNT(*), COUNT(DISTINCT Zur_Red_Br), MIN(Zur_Red_Br), MAX(Zur_Red_Br) "
          "FROM Zu_Rac WHERE Kom_Id = 1"));
}

// The add, in order: a free ordinal kept; one a goods invoice took replaced by the next free one
// of the series and year; a taken one kept when the user chose to; the same ordinal in the other
// series or another year kept; an opening balance's 0 kept beside another. Then the change of the
// first entry: kept as it stands (a repeat), to a taken ordinal, into a year or the series where
// it is taken, to a taken one the user chose to keep, to a free one.
TEST_F(BrojeviKnjigeURDb, PravilaSnimanja) {
    const struct {
        const char* opis;
        int redBr, godina;
        bool ino, ponovljen, ulazni;  // ulazni: "another workstation" enters a goods invoice first
        int sacuvan;
    } dodavanja[] = {
        {"slobodan", 1, 2027, false, false, false, 1},
        {"uzeo ulazni racun", 2, 2027, false, false, true, 3},
        {"zauzet a zadrzan", 1, 2027, false, true, false, 1},
        {"inostrana serija", 1, 2027, true, false, false, 1},
        {"druga godina", 3, 2026, false, false, false, 3},
        {"pocetno stanje", 0, 2027, false, false, false, 0},
        {"pocetno stanje opet", 0, 2027, false, false, false, 0},
    };
    const int zlg = jedanBrUk(s("SELECT MIN(Zlg_Id) FROM Zag_Lag"));
    for (const auto& c : dodavanja) {
        SCOPED_TRACE(c.opis);
        const QDateTime dan = danPredracuna(c.godina, 1, 21);
        if (c.ulazni) {
            clsZur z;
            bool ino = c.ino;
            ASSERT_TRUE(z.PostaviInicijalneVrednosti(ino));
            z.lngPlId = domaci;
            z.lngZlgId = zlg;
            z.lngRedBr = c.redBr;
            z.datDatum = z.datDatumKnjizenja = dan;
            ASSERT_GT(z.Dodaj(), 0);
            ASSERT_EQ(z.lngRedBr, c.redBr);
        }
        clsZurKnjiga k;
        ASSERT_TRUE(k.PostaviInicijalneVrednosti(c.ino));
        k.lngPlId = domaci;
        k.lngRedBr = c.redBr;
        k.strBrDok = s("R-1");
        k.datDatum = k.datDatumKnjizenja = dan;
        k.blnPonovljenRedniBroj = c.ponovljen;
        const int id = k.Dodaj();
        ASSERT_GT(id, 0);
        EXPECT_EQ(k.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(id), c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());
    const int prvi = jedanBrUk(s("SELECT MIN(Zur_Id) FROM Zu_Rac"));
    const struct {
        const char* opis;
        int redBr, godina;
        bool ino, ponovljen, dozvoljeno;
    } izmene[] = {
        {"kako stoji", 1, 2027, false, false, true},
        {"na zauzet", 3, 2027, false, false, false},
        {"u godinu gde je zauzet", 3, 2026, false, false, false},
        {"u seriju gde je zauzet", 1, 2027, true, false, false},
        {"na zauzet a zadrzan", 2, 2027, false, true, true},
        {"na slobodan", 9, 2027, false, false, true},
    };
    int ocekivan = 1;
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsZurKnjiga k;
        ASSERT_TRUE(k.PostaviSvojstva(prvi));
        k.lngRedBr = c.redBr;
        k.datDatum = k.datDatumKnjizenja = danPredracuna(c.godina, 1, 21);
        k.blnInostrani = c.ino;
        k.blnPonovljenRedniBroj = c.ponovljen;
        EXPECT_EQ(k.Izmeni(prvi), c.dozvoljeno ? prvi : 0);
        if (c.dozvoljeno) {
            EXPECT_TRUE(poruke.poruke.empty());
            ocekivan = c.redBr;
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni ra~un"));
        }
        EXPECT_EQ(redBr(prvi), ocekivan);
    }
    // A goods invoice counts the entries of its scope.
    clsZur z;
    bool ino = false;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti(ino));
    z.lngPlId = domaci;
    z.lngZlgId = zlg;
    z.lngRedBr = 9;
    z.datDatum = z.datDatumKnjizenja = danPredracuna(2027, 1, 22);
    ASSERT_GT(z.Dodaj(), 0);
    EXPECT_EQ(z.lngRedBr, 10);
}

}  // namespace

namespace {

// The dialog's answer to a taken ordinal reaches the save: "Ne" stores the repeat as typed,
// "Da" takes the next free one into the box and saves nothing.
TEST_F(BrojeviKnjigeURDb, DijalogOdgovorNaZauzetRedniBroj) {
    const struct {
        int odgovor;
        int redova;          // entries with ordinal 1 afterwards
        const char* txtRbr;  // the box afterwards
    } slucajevi[] = {{Poruke::IzlazNe, 2, "1"}, {Poruke::IzlazDa, 2, "2"}};
    clsZurKnjiga prvi;
    ASSERT_TRUE(prvi.PostaviInicijalneVrednosti(false));
    prvi.lngPlId = domaci;
    prvi.strBrDok = s("R-0");
    ASSERT_GT(prvi.Dodaj(), 0);
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.odgovor);
        poruke.poruke.clear();
        F_Ur_Knjiga_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        d.findChild<QLabel*>(s("lblPL"))
            ->setProperty("Tag", QString(s("PL") + QString::number(domaci)));
        d.findChild<QLineEdit*>(s("txtBrDok"))->setText(s("R-%1").arg(c.odgovor));
        d.findChild<QLineEdit*>(s("txtRbr"))->setText(s("1"));
        poruke.odgovori = {Poruke::IzlazKlikni, c.odgovor};
        d.findChild<QPushButton*>(s("cmdSnimi"))->click();
        EXPECT_EQ(jedanBrUk(s("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Red_Br = 1")), c.redova);
        EXPECT_EQ(d.findChild<QLineEdit*>(s("txtRbr"))->text(), s(c.txtRbr));
        // The question only: no replacement is said.
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
    }
}

}  // namespace
