// Consignment sign-offs entered at once on several workstations: each takes the dialog's steps
// (the proposal when it opens, then the add), and no ordinal or number is stored twice; the
// save's rules for a proposal, a typed number and a change; an upgrade of a database that holds
// repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Shema.h"
#include "purchasing/odjave/F_Zuk_Odjava_Det.h"
#include "tests/purchasing/odjave/OdjaveDb.h"
#include "tests/support/RadneStanice.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tBrojeviOdj(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakOdj = "ZOREL_RADNE_STANICE_ZUO";
constexpr int kOdjava = 200;  // per round, shared by its workstations

int jedanOdj(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceOdjava, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakOdj);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviOdjavaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int lager = jedanOdj(tBrojeviOdj("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const int pl = jedanOdj(tBrojeviOdj("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < broj; ++i) {
        clsZukOdjava o;
        ASSERT_TRUE(o.PostaviInicijalneVrednosti());
        o.lngZlgId = lager;
        o.lngPlId = pl;
        ASSERT_GT(o.Dodaj(), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviOdjavaDb : public test::OdjaveDb {
  protected:
    bool uFajlu() const override { return true; }
    int odjava() const { return jedanOdj(tBrojeviOdj("SELECT COUNT(*) FROM Zuk_Odjava")); }
    QString broj(int id) const {
        return Sql::skalar(db(), tBrojeviOdj("SELECT Zuo_Br_Dok FROM Zuk_Odjava WHERE Zuo_Id = :z"),
                           {{tBrojeviOdj("z"), id}})
            .toString();
    }
    int redBr(int id) const {
        return jedanOdj(tBrojeviOdj("SELECT Zuo_Red_Br FROM Zuk_Odjava WHERE Zuo_Id = :z"),
                        {{tBrojeviOdj("z"), id}});
    }
    // A new sign-off as the dialog opens it, dated in the year, of the location.
    clsZukOdjava predlog(int godina = 2026, int zlg = 0) const {
        clsZukOdjava z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti());
        z.lngZlgId = zlg > 0 ? zlg : lager;
        z.lngPlId = pl;
        z.datDatum = test::danOdjave(godina, 3, 1);
        return z;
    }
    int lagerFirme(int kom, const char* naziv) {
        return id(tBrojeviOdj("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (") +
                  QString::number(kom) + tBrojeviOdj(", 9, '") + tBrojeviOdj(naziv) +
                  tBrojeviOdj("') RETURNING Zlg_Id"));
    }
};

TEST_F(BrojeviOdjavaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceOdjava.Dete", kZadatakOdj, konString(), kOdjava,
        tBrojeviOdj("SELECT COUNT(*), COUNT(DISTINCT Zuo_Red_Br), MIN(Zuo_Red_Br), "
                    "MAX(Zuo_Red_Br), COUNT(DISTINCT Zuo_Br_Dok), MIN(CAST(SUBSTR(Zuo_Br_Dok, "
                    "1, 4) AS INTEGER)), MAX(CAST(SUBSTR(Zuo_Br_Dok, 1, 4) AS INTEGER)) FROM "
                    "Zuk_Odjava"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// other sign-off of the firm's locations dated in the year has it; a taken ordinal becomes the
// next free one, a taken typed number is refused (nothing written), also on another location
// of the firm. Then a proposal taken meanwhile, changes and a repeat that comes another way.
TEST_F(BrojeviOdjavaDb, PravilaSnimanja) {
    const int drugiLager = lagerFirme(1, "Drugi");
    test::dodajFirmu(db(), 2);
    const int lagerDruge = lagerFirme(2, "Druga firma");
    struct Slucaj {
        const char* opis;
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina, zlg, firma;
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: the message
    };
    const Slucaj slucajevi[] = {
        {"predlog", 0, nullptr, 2026, 0, 1, 1, "0001/26K"},
        {"otkucan slobodan", 7, "0010/26K", 2026, 0, 1, 7, "0010/26K"},
        {"predlog posle otkucanih", 0, nullptr, 2026, 0, 1, 8, "0011/26K"},
        {"otkucan zauzet broj", 20, "0001/26K", 2026, 0, 1, 0, "Broj dokumenta ve} postoji !"},
        {"zauzet broj na drugom lageru firme", 20, "0001/26K", 2026, drugiLager, 1, 0,
         "Broj dokumenta ve} postoji !"},
        {"otkucan zauzet redni broj", 1, "0050/26K", 2026, drugiLager, 1, 9, "0050/26K"},
        {"zauzeti u drugoj godini", 1, "0001/26K", 2025, 0, 1, 1, "0001/26K"},
        {"zauzeti u drugoj firmi", 1, "0001/26K", 2026, lagerDruge, 2, 1, "0001/26K"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().lngKomId = c.firma;
        poruke.poruke.clear();
        const int pre = odjava();
        clsZukOdjava z = predlog(c.godina, c.zlg);
        if (c.redBr) z.lngRedBr = c.redBr;
        if (c.broj) z.strBrdok = tBrojeviOdj(c.broj);
        const int id = z.Dodaj();
        sesija().lngKomId = 1;
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(odjava(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviOdj(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviOdj("Odjava"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.lngRedBr, c.sacuvanRedBr);
        EXPECT_EQ(z.strBrdok, tBrojeviOdj(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviOdj(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and
    // number; the class keeps both, so the dialog can tell it.
    clsZukOdjava z = predlog();
    EXPECT_EQ(z.strBrdok, tBrojeviOdj("0051/26K"));
    clsZukOdjava drugi = predlog();
    const int idDrugog = drugi.Dodaj();
    ASSERT_GT(idDrugog, 0);
    const int id = z.Dodaj();
    ASSERT_GT(id, 0);
    EXPECT_EQ(broj(idDrugog), tBrojeviOdj("0051/26K"));
    EXPECT_EQ(z.strBrdok, tBrojeviOdj("0052/26K"));
    EXPECT_EQ(broj(id), tBrojeviOdj("0052/26K"));
    EXPECT_EQ(z.lngRedBr, redBr(idDrugog) + 1);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal is refused, the row as it was; a number kept as it
    // stands is not asked; a free one is taken; an item's rewrite of the header keeps it.
    const int prvi =
        jedanOdj(tBrojeviOdj("SELECT Zuo_Id FROM Zuk_Odjava WHERE Zuo_Br_Dok = '0010/26K'"));
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        bool sacuvan;
    } izmene[] = {
        {"zauzet broj", 7, "0011/26K", false},
        {"zauzet redni broj", 8, "0010/26K", false},
        {"isti", 7, "0010/26K", true},
        {"slobodan", 70, "0070/26K", true},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(prvi);
        clsZukOdjava iz;
        ASSERT_TRUE(iz.PostaviSvojstva(prvi));
        iz.lngRedBr = c.redBr;
        iz.strBrdok = tBrojeviOdj(c.broj);
        EXPECT_EQ(iz.Izmeni(prvi), c.sacuvan ? prvi : 0);
        if (!c.sacuvan) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(broj(prvi), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(prvi), tBrojeviOdj(c.broj));
            EXPECT_EQ(redBr(prvi), c.redBr);
        }
    }
    EXPECT_GT(stavka(prvi, a, 2, 5), 0);
    EXPECT_EQ(broj(prvi), tBrojeviOdj("0070/26K"));

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql : {"INSERT INTO Zuk_Odjava (Zlg_Id, Zuo_Red_Br, Zuo_Br_Dok, Zuo_Dat_Dok) "
                            "VALUES (:l, 99, '0001/26K', :d)",
                            "INSERT INTO Zuk_Odjava (Zlg_Id, Zuo_Red_Br, Zuo_Br_Dok, Zuo_Dat_Dok) "
                            "VALUES (:l, 1, '0099/26K', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(
                db(), tBrojeviOdj(sql),
                {{tBrojeviOdj("l"), lager}, {tBrojeviOdj("d"), test::danOdjave(2026, 5, 5)}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// The dialog's proposal that another workstation took while it was open: saved under the next
// number, said once, and shown.
TEST_F(BrojeviOdjavaDb, DijalogZamenjenBroj) {
    F_Zuk_Odjava_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    auto* brDok = f.findChild<QLineEdit*>(tBrojeviOdj("txtBrDok"));
    EXPECT_EQ(brDok->text(), tBrojeviOdj("0001/26K"));
    clsZukOdjava drugi = predlog();
    ASSERT_GT(drugi.Dodaj(), 0);
    {
        test::ModalniOdgovori modalni({[&](QWidget& w) {
            w.setProperty("Zlg_Id", lager);
            w.setProperty("Zlg_Naziv", tBrojeviOdj("Prodavnica"));
            if (auto* d = qobject_cast<QDialog*>(&w)) d->accept();
        }});
        f.findChild<QPushButton*>(tBrojeviOdj("cmdZlg"))->click();
    }
    f.findChild<QLabel*>(tBrojeviOdj("lblPL"))
        ->setProperty("Tag", QString(tBrojeviOdj("PL") + QString::number(pl)));
    poruke.poruke.clear();
    f.findChild<QPushButton*>(tBrojeviOdj("cmdSnimi"))->click();
    ASSERT_GT(f.Zuo_Id, 0);
    EXPECT_EQ(broj(f.Zuo_Id), tBrojeviOdj("0002/26K"));
    EXPECT_EQ(redBr(f.Zuo_Id), 2);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              tBrojeviOdj("Broj 0001/26K je zauzet; dokument je sa~uvan pod brojem 0002/26K."));
    EXPECT_EQ(brDok->text(), tBrojeviOdj("0002/26K"));
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every sign-off with its ordinal and number, marks the repeats of a firm and year apart
// (also across the firm's locations), and then the indexes refuse a new repeat; a repeat changed
// to free values is guarded again; a user with the service right is told of the repeats.
TEST_F(BrojeviOdjavaDb, NadogradnjaSaPonovljenim) {
    const int drugiLager = lagerFirme(1, "Drugi");
    test::dodajFirmu(db(), 2);
    const int lagerDruge = lagerFirme(2, "Druga firma");
    for (const char* sql :
         {"DROP INDEX UX_Zuk_Odjava_Br_Dok", "DROP INDEX UX_Zuk_Odjava_Red_Br",
          "ALTER TABLE Zuk_Odjava DROP COLUMN Zuo_Br_Dok_Ponovljen",
          "ALTER TABLE Zuk_Odjava DROP COLUMN Zuo_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 1 WHERE Sv_Modul = 'purchasing.odjave'"})
        Sql::izvrsi(db(), tBrojeviOdj(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int zlg, int rb, int godina, const char* brDok) {
        return Sql::skalar(db(),
                           tBrojeviOdj("INSERT INTO Zuk_Odjava (Zlg_Id, Pl_Id, Zuo_Red_Br, "
                                       "Zuo_Br_Dok, Zuo_Dat_Dok) VALUES (:l, :p, :r, :b, :d) "
                                       "RETURNING Zuo_Id"),
                           {{tBrojeviOdj("l"), zlg},
                            {tBrojeviOdj("p"), pl},
                            {tBrojeviOdj("r"), rb},
                            {tBrojeviOdj("b"), tBrojeviOdj(brDok)},
                            {tBrojeviOdj("d"), test::danOdjave(godina, 5, 5)}})
            .toInt();
    };
    const struct {
        int zlg, redBr, godina;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {lager, 4, 2026, "B", false, false},      {lager, 4, 2026, "B", true, true},
        {drugiLager, 4, 2026, "B", true, true},   {lager, 4, 2025, "B", false, false},
        {lagerDruge, 4, 2026, "B", false, false}, {lager, 6, 2026, "", false, false},
        {lager, 7, 2026, "", false, false},       {lager, 8, 2026, "C", false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.zlg, r.redBr, r.godina, r.broj));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojeviOdj("SELECT Zuo_Red_Br, Zuo_Red_Br_Ponovljen, Zuo_Br_Dok, "
                                  "Zuo_Br_Dok_Ponovljen FROM Zuk_Odjava WHERE Zuo_Id = :z"),
                      {{tBrojeviOdj("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviOdj(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(lager, 4, 2026, "D"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(lager, 9, 2026, "C"), std::exception);  // the number
    EXPECT_GT(unesi(lager, 10, 2026, ""), 0);                  // no number: not numbered

    clsZukOdjava z;
    ASSERT_TRUE(z.PostaviSvojstva(idovi[1]));
    EXPECT_EQ(z.Izmeni(idovi[1]), idovi[1]);  // kept as it stands
    z.lngRedBr = 40;
    z.strBrdok = tBrojeviOdj("E");
    EXPECT_EQ(z.Izmeni(idovi[1]), idovi[1]);
    EXPECT_THROW(unesi(lager, 40, 2026, "F"), std::exception);
    EXPECT_THROW(unesi(lager, 41, 2026, "E"), std::exception);

    poruke.poruke.clear();
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviOdj("Dokumenti sa istim brojem: ODJ B"));
}

}  // namespace
