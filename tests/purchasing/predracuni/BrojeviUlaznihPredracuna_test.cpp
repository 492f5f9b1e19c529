// An incoming pre-invoice's ordinal is given at save under the numbering lock of its supplier's
// series and its year: none is stored twice when several workstations add at once. A taken
// ordinal becomes the next free one of the supplier's series, a change to a taken one is refused
// with nothing written, a repeat that comes another way is refused by the unique index, and an
// upgrade keeps and marks old repeats.
#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "data/Shema.h"
#include "purchasing/predracuni/F_UP_Knjiga_Det.h"
#include "purchasing/predracuni/clsUlazniPredracun.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"
#include "tests/support/RadneStanice.h"
#include "ui/forma/VezaPolje.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

using test::danPredracuna;

const char* const kZadatakBrUp = "ZOREL_RADNE_STANICE_UP";

int jedanBrUp(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// A domestic pre-invoice as the dialog makes it: the proposal of the series, then the add.
int predracunKaoDijalog(int plId) {
    clsUlazniPredracun p;
    if (!p.PostaviInicijalneVrednosti(false)) return -1;
    p.lngPlId = plId;
    p.strBrdok = s("P-1");
    return p.Dodaj();
}

TEST(RadneStaniceUlaznihPredracuna, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBrUp);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviUlaznihPredracunaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int pl = jedanBrUp(s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Naziv = 'Domaci'"));
    for (int i = 0; i < broj; ++i) ASSERT_GT(predracunKaoDijalog(pl), 0) << i;
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviUlaznihPredracunaDb : public test::PredracuniDb {
  protected:
    bool uFajlu() const override { return true; }
    int redBr(int zuprId) {
        return jedanBrUp(s("SELECT Zupr_Red_Br FROM Zu_Pred WHERE Zupr_Id = :i"),
                         {{s("i"), zuprId}});
    }
};

TEST_F(BrojeviUlaznihPredracunaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceUlaznihPredracuna.Dete", kZadatakBrUp, konString(), 200,
        s("SELECT COUNT(*), COUNT(DISTINCT Zupr_Red_Br), MIN(Zupr_Red_Br), MAX(Zupr_Red_Br) "
          "FROM Zu_Pred WHERE Kom_Id = 1"));
}

// The add, in order: a free ordinal kept; a taken one replaced by the next free one of the
// supplier's series and year, whichever series the dialog proposed in; the same ordinal in the
// other series or another year kept. Then the change of the first pre-invoice: kept as it
// stands, to a taken ordinal, into a year or a series where it is taken, to a free one.
TEST_F(BrojeviUlaznihPredracunaDb, PravilaSnimanja) {
    const struct {
        const char* opis;
        int* pl;
        int redBr, godina;
        int zauzmi;  // stored by "another workstation" first; 0: none
        int sacuvan;
    } dodavanja[] = {
        {"slobodan", &domaci, 1, 2027, 0, 1},
        {"zauzet", &domaci, 2, 2027, 2, 3},
        {"zauzet u seriji dobavljaca", &domaci, 1, 2027, 0, 4},
        {"inostrana serija", &inostrani, 1, 2027, 0, 1},
        {"bez mesta je domaci", &bezMesta, 1, 2027, 0, 5},
        {"druga godina", &domaci, 1, 2026, 0, 1},
    };
    for (const auto& c : dodavanja) {
        SCOPED_TRACE(c.opis);
        if (c.zauzmi) predracun(*c.pl, c.zauzmi, danPredracuna(c.godina, 1, 20));
        clsUlazniPredracun p;
        ASSERT_TRUE(p.PostaviInicijalneVrednosti(true));  // proposed in the foreign series
        p.lngPlId = *c.pl;
        p.lngRedBr = c.redBr;
        p.strBrdok = s("P-1");
        p.datDatum = danPredracuna(c.godina, 1, 21);
        const int id = p.Dodaj();
        ASSERT_GT(id, 0);
        EXPECT_EQ(p.lngRedBr, c.sacuvan);
        EXPECT_EQ(redBr(id), c.sacuvan);
    }
    EXPECT_TRUE(poruke.poruke.empty());
    const int prvi = jedanBrUp(s("SELECT MIN(Zupr_Id) FROM Zu_Pred"));
    const struct {
        const char* opis;
        int* pl;
        int redBr, godina;
        bool dozvoljeno;
    } izmene[] = {
        {"kako stoji", &domaci, 1, 2027, true},
        {"na zauzet", &domaci, 3, 2027, false},
        {"u godinu gde je zauzet", &domaci, 1, 2026, false},
        {"u seriju gde je zauzet", &inostrani, 1, 2027, false},
        {"na slobodan", &domaci, 9, 2027, true},
        {"u slobodnu seriju", &inostrani, 2, 2027, true},
    };
    int ocekivan = 1;
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsUlazniPredracun p;
        ASSERT_TRUE(p.PostaviSvojstva(prvi));
        p.lngPlId = *c.pl;
        p.lngRedBr = c.redBr;
        p.datDatum = danPredracuna(c.godina, 1, 21);
        EXPECT_EQ(p.Izmeni(prvi), c.dozvoljeno ? prvi : 0);
        if (c.dozvoljeno) {
            EXPECT_TRUE(poruke.poruke.empty());
            ocekivan = c.redBr;
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikata());
            EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni predra~un"));
        }
        EXPECT_EQ(redBr(prvi), ocekivan);
    }
    // A repeat through plain SQL is refused by the index, in the scope only; a pre-invoice
    // without an ordinal is outside the numbering.
    try {
        predracun(domaci, 3, danPredracuna(2027, 3, 1));
        ADD_FAILURE() << "ponovljen redni broj sacuvan";
    } catch (const std::exception& e) {
        EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
    }
    EXPECT_GT(predracun(inostrani, 3, danPredracuna(2027, 3, 1)), 0);
    EXPECT_GT(predracun(domaci, 0, danPredracuna(2027, 3, 1)), 0);
    EXPECT_GT(predracun(domaci, 0, danPredracuna(2027, 3, 1)), 0);
}

// The dialog proposes in the register's series; the save numbers in the supplier's. A proposal
// taken meanwhile is said once, as the stored ordinal; one still free is saved silently.
TEST_F(BrojeviUlaznihPredracunaDb, DijalogKazeZamenjenBroj) {
    const struct {
        const char* opis;
        bool inostraniRegistar;
        int* pl;
        bool zauzmi;  // "another workstation" stores the proposal of the supplier's series first
        int sacuvan;
    } slucajevi[] = {
        {"slobodan", false, &domaci, false, 1},
        {"zauzet u medjuvremenu", false, &domaci, true, 3},
        {"dobavljac druge serije", true, &domaci, false, 4},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        F_UP_Knjiga_Det d;
        d.EditMod = 2;
        d.blnInostrani = c.inostraniRegistar;
        d.Ucitaj();
        const QString predlog = d.findChild<QLineEdit*>(s("txtRbr"))->text();
        if (c.zauzmi) predracun(*c.pl, predlog.toInt(), danPredracuna(2027, 2, 1));
        d.findChild<VezaPolje*>()->postavi(*c.pl, s("Dobavljac"));
        d.findChild<QLineEdit*>(s("txtBrDok"))->setText(s("P-1"));
        d.findChild<QPushButton*>(s("cmdSnimi"))->click();
        ASSERT_GT(d.Zupr_Id, 0);
        EXPECT_EQ(redBr(d.Zupr_Id), c.sacuvan);
        if (QString::number(c.sacuvan) == predlog) {
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni predra~un"));
        EXPECT_EQ(poruke.poruke[0].tekst,
                  RedniBroj::PorukaZamenjenogBroja(predlog, QString::number(c.sacuvan)));
    }
}

TEST_F(BrojeviUlaznihPredracunaDb, NadogradnjaSaPonovljenim) {
    Sql::izvrsi(db(), s("DROP INDEX UX_Zu_Pred_Red_Br"));
    Sql::izvrsi(db(), s("ALTER TABLE Zu_Pred DROP COLUMN Zupr_Red_Br_Ponovljen"));
    Sql::izvrsi(db(), s("ALTER TABLE Zu_Pred DROP COLUMN Zupr_Ino"));
    Sql::izvrsi(db(),
                s("UPDATE Sema_Verzija SET Sv_Verzija = 4 WHERE Sv_Modul = 'purchasing.knjiga'"));
    Sql::zaboraviKatalog();
    const struct {
        int* pl;
        int redBr, godina;
        bool ponovljen, ino;
    } redovi[] = {
        {&domaci, 4, 2027, false, false},  {&bezMesta, 4, 2027, true, false},
        {&domaci, 4, 2026, false, false},  {&inostrani, 4, 2027, false, true},
        {&inostrani, 4, 2027, true, true}, {&domaci, 0, 2027, false, false},
        {&domaci, 0, 2027, false, false},
    };
    std::vector<int> id;
    for (const auto& r : redovi)
        id.push_back(
            Sql::skalar(
                db(),
                s("INSERT INTO Zu_Pred (Kom_Id, Pl_Id, Zupr_Red_Br, Zupr_Br_Dok, "
                  "Zupr_Datum) VALUES (1, :p, :r, 'P', :d) RETURNING Zupr_Id"),
                {{s("p"), *r.pl}, {s("r"), r.redBr}, {s("d"), danPredracuna(r.godina, 1, 5)}})
                .toInt());
    Shema::primeni(db());
    for (size_t i = 0; i < id.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      s("SELECT Zupr_Red_Br, Zupr_Red_Br_Ponovljen, Zupr_Ino FROM Zu_Pred "
                        "WHERE Zupr_Id = :i"),
                      {{s("i"), id[i]}});
        EXPECT_EQ(rs.value(s("Zupr_Red_Br")).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(s("Zupr_Red_Br_Ponovljen")).toInt(), redovi[i].ponovljen ? id[i] : 0);
        EXPECT_EQ(rs.value(s("Zupr_Ino")).toInt(), redovi[i].ino ? -1 : 0);
    }
    EXPECT_THROW(predracun(domaci, 4, danPredracuna(2027, 2, 1)), std::exception);
    // What the dialog adds takes the next free ordinal; the kept repeat, changed to a free
    // ordinal, is guarded by the index again.
    clsUlazniPredracun p;
    ASSERT_TRUE(p.PostaviInicijalneVrednosti(false));
    p.lngPlId = domaci;
    p.strBrdok = s("P-2");
    p.lngRedBr = 4;
    ASSERT_GT(p.Dodaj(), 0);
    EXPECT_EQ(p.lngRedBr, 5);
    ASSERT_TRUE(p.PostaviSvojstva(id[1]));
    p.lngRedBr = 7;
    EXPECT_EQ(p.Izmeni(id[1]), id[1]);
    EXPECT_EQ(jedanBrUp(s("SELECT Zupr_Red_Br_Ponovljen FROM Zu_Pred WHERE Zupr_Id = :i"),
                        {{s("i"), id[1]}}),
              0);
    EXPECT_THROW(predracun(domaci, 7, danPredracuna(2027, 2, 1)), std::exception);
}

}  // namespace
