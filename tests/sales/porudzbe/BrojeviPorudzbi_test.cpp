// Customer order numbers given at save under the numbering lock: workstations entering at once
// store no ordinal or number twice; a free proposal is kept, a taken one gives way to the next
// (the dialog says so once), a typed taken number and a change to a taken one are refused with
// nothing written, a repeat that comes another way is refused by the unique index; a copy takes
// the next numbers of its year; and the upgrade keeps and marks the repeats it finds.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Det.h"
#include "sales/porudzbe/KopijaPorudzbe.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using namespace zorel;

namespace {

QString tBpor(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakBpor = "ZOREL_RADNE_STANICE_IPOR_BROJ";
constexpr int kPorudzbiBpor = 200;  // per round, shared by its workstations

int jedanBpor(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QString tekstBpor(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toString();
}

QDateTime danBpor(int godina) { return QDateTime(QDate(godina, 3, 1), QTime(0, 0)); }

// A workstation: its share of the round, each order as the dialog makes it (the proposal, then
// the add), nothing said.
TEST(RadneStaniceBrojaPorudzbi, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBpor);
    if (!z) GTEST_SKIP() << "runs only as a child of RadneStanicePorudzbiDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int kupac = jedanBpor(tBpor("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    clsPorudzbaKupca p;
    for (int i = 0; i < z->dodatak.toInt(); ++i) {
        ZaglavljePorudzbe zag;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(zag);
        zag.plId = kupac;
        ASSERT_GT(p.Dodaj(zag), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPorudzbiDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        kupac = jedanBpor(
            tBpor("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') RETURNING "
                  "Pl_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // An order as the dialog makes it: the proposal, dated in the year.
    ZaglavljePorudzbe nova(int godina) const {
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        z.plId = kupac;
        z.datum = danBpor(godina);
        return z;
    }
    int porudzbi() const { return jedanBpor(tBpor("SELECT COUNT(*) FROM Zi_Por")); }
    // A plain INSERT, past the class.
    int unesi(int redBr, const char* broj, int godina = 2026) {
        return jedanBpor(tBpor("INSERT INTO Zi_Por (Kom_Id, Pl_Id, Zipor_Red_Br, Zipor_Br_Dok, "
                               "Zipor_Datum) VALUES (1, :p, :r, :b, :d) RETURNING Zipor_Id"),
                         {{tBpor("p"), kupac},
                          {tBpor("r"), redBr},
                          {tBpor("b"), tBpor(broj)},
                          {tBpor("d"), danBpor(godina)}});
    }

    clsPorudzbaKupca cls;
    int kupac = 0;
};

class RadneStanicePorudzbiDb : public BrojeviPorudzbiDb {
  protected:
    bool uFajlu() const override { return true; }
};

TEST_F(RadneStanicePorudzbiDb, Istovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceBrojaPorudzbi.Dete", kZadatakBpor, konString(), kPorudzbiBpor,
        tBpor("SELECT COUNT(*), COUNT(DISTINCT Zipor_Red_Br), MIN(Zipor_Red_Br), "
              "MAX(Zipor_Red_Br), COUNT(DISTINCT Zipor_Br_Dok), MIN(CAST(SUBSTR(Zipor_Br_Dok, 1, "
              "4) AS INTEGER)), MAX(CAST(SUBSTR(Zipor_Br_Dok, 1, 4) AS INTEGER)) FROM Zi_Por "
              "WHERE Kom_Id = 1"));
}

// The add, in order on one database: what is kept, what gives way to the next free value of the
// firm and the year of the date, and what is refused.
TEST_F(BrojeviPorudzbiDb, BrojeviPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        int godina;
        const char* broj;     // nullptr: the proposal
        int redBr;            // 0: the proposal's
        bool drugaPre;        // another workstation saves its proposal first
        const char* sacuvan;  // nullptr: refused
        int sacuvanRedBr;
    };
    const Slucaj slucajevi[] = {
        {"predlog slobodan", 2026, nullptr, 0, false, "0001/26", 1},
        {"predlog zauzet u medjuvremenu", 2026, nullptr, 0, true, "0003/26", 3},
        {"otkucan slobodan", 2026, "0010/26", 0, false, "0010/26", 4},
        {"otkucan zauzet", 2026, "0001/26", 0, false, nullptr, 0},
        // The proposal's ordinal (this year's next) is free in the year of the date.
        {"otkucan zauzet, druga godina", 2025, "0001/26", 0, false, "0001/26", 5},
        {"redni broj zauzet: sledeci", 2026, nullptr, 2, false, "0011/26", 5},
        {"predlog u prethodnoj godini", 2025, nullptr, 0, false, "0012/26", 6},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        ZaglavljePorudzbe z = nova(c.godina);
        const QString predlog = z.brDok;
        if (c.broj) z.brDok = tBpor(c.broj);
        if (c.redBr > 0) z.redBr = c.redBr;
        if (c.drugaPre) {
            ZaglavljePorudzbe druga = nova(c.godina);
            ASSERT_GT(cls.Dodaj(druga), 0);
        }
        const int pre = porudzbi();
        const int id = cls.Dodaj(z);
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(porudzbi(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(poruke.poruke[0].naslov, tBpor("Porud`ba"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(z.brDok, tBpor(c.sacuvan));
        EXPECT_EQ(z.redBr, c.sacuvanRedBr);
        // A replaced proposal is what the dialog tells; it stays the proposal for the next save.
        if (!c.broj) {
            EXPECT_EQ(z.brDok != predlog, c.drugaPre);
            EXPECT_EQ(z.predlozeniBrDok, z.brDok);
        }
        const Sql::Vezivanja v{{tBpor("z"), id}};
        EXPECT_EQ(tekstBpor(tBpor("SELECT Zipor_Br_Dok FROM Zi_Por WHERE Zipor_Id = :z"), v),
                  tBpor(c.sacuvan));
        EXPECT_EQ(jedanBpor(tBpor("SELECT Zipor_Red_Br FROM Zi_Por WHERE Zipor_Id = :z"), v),
                  c.sacuvanRedBr);
    }

    // Changes of the 2026 order "0010/26" (ordinal 4): a taken value is refused with the row as
    // it was; one moved into another year must be free there.
    const int deseta =
        jedanBpor(tBpor("SELECT Zipor_Id FROM Zi_Por WHERE Zipor_Br_Dok = '0010/26'"));
    struct Izmena {
        const char* opis;
        const char* broj;
        int redBr, godina;
        QString poruka;  // empty: changed
    };
    const Izmena izmene[] = {
        {"broj zauzet", "0001/26", 4, 2026, RedniBroj::PorukaDuplikataBroja()},
        {"redni broj zauzet", "0010/26", 1, 2026, RedniBroj::PorukaDuplikata()},
        {"u drugu godinu, slobodan", "0010/26", 4, 2025, {}},
        {"u drugoj godini na zauzet", "0012/26", 4, 2025, RedniBroj::PorukaDuplikataBroja()},
        {"nazad, kako stoji", "0010/26", 4, 2026, {}},
    };
    for (const Izmena& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = test::otisakTabela(db(), {tBpor("Zi_Por")});
        ZaglavljePorudzbe z = nova(c.godina);
        z.brDok = tBpor(c.broj);
        z.redBr = c.redBr;
        const bool izmenjena = cls.Izmeni(deseta, z);
        if (c.poruka.isEmpty()) {
            EXPECT_TRUE(izmenjena);
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        EXPECT_FALSE(izmenjena);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
        EXPECT_EQ(test::otisakTabela(db(), {tBpor("Zi_Por")}), bio);
    }

    // A repeat that comes another way is refused by the indexes themselves.
    for (const auto& [redBr, broj] : {std::pair{99, "0001/26"}, std::pair{1, "0099/26"}}) {
        SCOPED_TRACE(broj);
        try {
            unesi(redBr, broj);
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// A copy keeps the date, buyer and lines of the copied order, is neither realised nor printed,
// and takes the next ordinal and number of its year.
TEST_F(BrojeviPorudzbiDb, KopijaUzimaSledeceBrojeve) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    unesi(3, "0003/26", 2025);
    struct Slucaj {
        int godina;
        const char* broj;
        int redBr;
    };
    for (const Slucaj& c : {Slucaj{2026, "0002/26", 2}, Slucaj{2025, "0004/26", 4}}) {
        SCOPED_TRACE(c.godina);
        const int izvor = unesi(1, "0001/26", c.godina);
        Sql::izvrsi(db(),
                    tBpor("UPDATE Zi_Por SET Zipor_Realizovana = -1, Zipor_Odstampano = -1 WHERE "
                          "Zipor_Id = :z"),
                    {{tBpor("z"), izvor}});
        Sql::izvrsi(db(),
                    tBpor("INSERT INTO Si_Por (Zipor_Id, Sipor_Red_Br, Sipor_Kolicina) VALUES (:z, "
                          "1, 2)"),
                    {{tBpor("z"), izvor}});
        const int kopija = kopijaPorudzbe::Kopiraj(izvor);
        ASSERT_GT(kopija, 0);
        const RecordSet rs =
            Sql::upit(db(),
                      tBpor("SELECT Zipor_Br_Dok, Zipor_Red_Br, Zipor_Datum, Zipor_Realizovana, "
                            "Zipor_Odstampano, (SELECT COUNT(*) FROM Si_Por s WHERE s.Zipor_Id = "
                            "z.Zipor_Id) FROM Zi_Por z WHERE Zipor_Id = :z"),
                      {{tBpor("z"), kopija}});
        EXPECT_EQ(rs.value(0).toString(), tBpor(c.broj));
        EXPECT_EQ(rs.value(1).toInt(), c.redBr);
        EXPECT_EQ(rs.value(2).toDateTime().date().year(), c.godina);
        EXPECT_EQ(rs.value(3).toInt(), 0);
        EXPECT_EQ(rs.value(4).toInt(), 0);
        EXPECT_EQ(rs.value(5).toInt(), 1);
    }
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every order with its values, marks the repeats apart, and the indexes then refuse a new
// repeat; a marked one changed with its number as it stands is saved.
TEST_F(BrojeviPorudzbiDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zi_Por_Br_Dok", "ALTER TABLE Zi_Por DROP COLUMN Zipor_Br_Dok_Ponovljen",
          "DROP INDEX UX_Zi_Por_Red_Br", "ALTER TABLE Zi_Por DROP COLUMN Zipor_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 3 WHERE Sv_Modul = 'sales.porudzbe'"})
        Sql::izvrsi(db(), tBpor(sql));
    Sql::zaboraviKatalog();
    const struct {
        int redBr, godina;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false}, {4, 2026, "B", true, true},
        {4, 2025, "B", false, false},  // another year
        {5, 2026, "B", false, true},  {0, 2026, "C", false, false},
        {0, 2026, "D", false, false},  // no ordinal: outside the ordinals
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.broj, r.godina));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBpor("SELECT Zipor_Red_Br, Zipor_Red_Br_Ponovljen, Zipor_Br_Dok, "
                            "Zipor_Br_Dok_Ponovljen FROM Zi_Por WHERE Zipor_Id = :z"),
                      {{tBpor("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBpor(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, "E"), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, "B"), std::exception);  // the number
    EXPECT_GT(unesi(0, "F"), 0);

    test::TestRukovalac poruke;
    ZaglavljePorudzbe z = nova(2026);
    z.redBr = 4;
    z.brDok = tBpor("B");
    z.napomena = tBpor("izmenjena");
    EXPECT_TRUE(cls.Izmeni(idovi[1], z));
    EXPECT_TRUE(poruke.poruke.empty());

    // A user with the service right is told of the repeats once.
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, PonovljeniBrojevi::Poruka({tBpor("IPOR B")}));
    PravaSesije::Ponisti();
}

// The dialog: a proposal another workstation took meanwhile is saved under the next number,
// said once and shown; a typed taken number is refused and the dialog stays open.
TEST_F(BrojeviPorudzbiDb, DijalogZauzetBroj) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        const char* otkucan;  // nullptr: the proposal left
        QString poruka;
        const char* prikazan;
    };
    const Slucaj slucajevi[] = {
        {"predlog zauzet", nullptr,
         RedniBroj::PorukaZamenjenogBroja(tBpor("0001/26"), tBpor("0002/26")), "0002/26"},
        {"otkucan zauzet", "0001/26", RedniBroj::PorukaDuplikataBroja(), "0001/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        F_Porudzba_Kupca_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        f.findChild<QLabel*>(tBpor("lblPL"))->setProperty("Tag", QString::number(kupac));
        if (c.otkucan) {
            f.findChild<QLineEdit*>(tBpor("txtBrDok"))->setText(tBpor(c.otkucan));
        } else {
            ZaglavljePorudzbe druga = nova(2026);
            ASSERT_GT(cls.Dodaj(druga), 0);
        }
        const int pre = porudzbi();
        poruke.poruke.clear();
        f.findChild<QAbstractButton*>(tBpor("cmdSnimi"))->click();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
        EXPECT_EQ(f.findChild<QLineEdit*>(tBpor("txtBrDok"))->text(), tBpor(c.prikazan));
        EXPECT_EQ(porudzbi(), c.otkucan ? pre : pre + 1);
        EXPECT_EQ(f.property("Zipor_Id").toInt() > 0, !c.otkucan);
    }
}

}  // namespace
