// An incoming advance invoice's ordinal is given at save under the numbering lock of the firm's
// year: none is stored twice when several workstations add at once. A taken ordinal becomes the
// next free one of its year, a change to a taken one is refused with nothing written, and a
// repeat the user chose to keep (the dialog's "Ne") is stored as it is, on add and on change.
#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"
#include "tests/support/RadneStanice.h"

using namespace zorel;

namespace {

using test::danPredracuna;

const char* const kZadatakBrUa = "ZOREL_RADNE_STANICE_UA";

int jedanBrUa(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// An advance as the dialog makes it: the proposal, then the add.
int avansKaoDijalog(int plId) {
    clsZurAvansi a;
    if (!a.PostaviInicijalneVrednosti()) return -1;
    a.lngPlId = plId;
    a.strBrdok = s("A-1");
    return a.Dodaj();
}

TEST(RadneStaniceUlaznihAvansa, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrUa);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviUlaznihAvansaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int pl = jedanBrUa(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = 'Domaci'"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(avansKaoDijalog(pl), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviUlaznihAvansaDb : public test::PredracuniDb {
  protected:
    bool uFajlu() const override { return true; }
    int avans(int redBr, int godina) {
        return id(
            "INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum) VALUES "
            "(1, :p, :r, 'A', :d) RETURNING Zua_Id",
            {{s("p"), domaci}, {s("r"), redBr}, {s("d"), danPredracuna(godina, 1, 20)}});
    }
    int redBr(int zuaId) {
        return jedanBrUa(s("SELECT Zua_Red_Br FROM Zua_Rac WHERE Zua_Id = :i"), {{s("i"), zuaId}});
    }
};

TEST_F(BrojeviUlaznihAvansaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceUlaznihAvansa.Dete", kZadatakBrUa, konString(), 200,
        s("SELECT COUNT(*), COUNT(DISTINCT Zua_Red_Br), MIN(Zua_Red_Br), MAX(Zua_Red_Br) "
          "FROM Zua_Rac WHERE Kom_Id = 1"));
}

// The add, in order: a free ordinal kept; a taken one replaced by the next free one of its
// year; a taken one kept when the user chose to; the same ordinal in another year kept. Then the
// change of the first advance: kept as it stands (a repeat), to a taken ordinal, into a year
// where it is taken, to a taken one the user chose to keep, to a free one.
TEST_F(BrojeviUlaznihAvansaDb, PravilaSnimanja) {
    const struct {
        const char* opis;
        int redBr, godina;
        bool ponovljen;
        int zauzmi;  // stored by "another workstation" first; 0: none
        int sacuvan;
    } dodavanja[] = {
        {"slobodan", 1, 2027, false, 0, 1},
        {"zauzet", 2, 2027, false, 2, 3},
        {"zauzet a zadrzan", 1, 2027, true, 0, 1},
        {"druga godina", 3, 2026, false, 0, 3},
    };
    for (const auto& c : dodavanja) {
        SCOPED_TRACE(c.opis);
        if (c.zauzmi) avans(c.zauzmi, c.godina);
        clsZurAvansi a;
        ASSERT_TRUE(a.PostaviInicijalneVrednosti());
        a.lngPlId = domaci;
        a.lngRedBr = c.redBr;
        a.strBrdok = s("A-1");
        a.datDatum = danPredracuna(c.godina, 1, 21);
        a.blnPonovljenRedniBroj = c.ponovljen;
        const int id = a.Dodaj();
        ASSERT_GT(id, 0);
        EXPECT_EQ(a.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(id), c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());
    const int prvi = jedanBrUa(s("SELECT MIN(Zua_Id) FROM Zua_Rac"));
    const struct {
        const char* opis;
        int redBr, godina;
        bool ponovljen, dozvoljeno;
    } izmene[] = {
        {"kako stoji", 1, 2027, false, true},
        {"na zauzet", 3, 2027, false, false},
        {"u godinu gde je zauzet", 3, 2026, false, false},
        {"na zauzet a zadrzan", 2, 2027, true, true},
        {"na slobodan", 9, 2027, false, true},
    };
    int ocekivan = 1;
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsZurAvansi a;
        ASSERT_TRUE(a.PostaviSvojstva(prvi));
        a.lngRedBr = c.redBr;
        a.datDatum = danPredracuna(c.godina, 1, 21);
        a.blnPonovljenRedniBroj = c.ponovljen;
        EXPECT_EQ(a.Izmeni(prvi), c.dozvoljeno ? prvi : 0);
        if (c.dozvoljeno) {
            EXPECT_TRUE(poruke.poruke.empty());
            ocekivan = c.redBr;
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni avansni ra~un"));
        }
        EXPECT_EQ(redBr(prvi), ocekivan);
    }
}

}  // namespace
