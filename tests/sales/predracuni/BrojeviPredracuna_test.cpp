// Pre-invoice numbers given at save under the numbering lock: workstations entering at once store
// no ordinal or number twice; a free proposal is kept, a taken one gives way to the next (the
// dialog says so once), a typed taken number and a change to a taken one are refused with
// nothing written, a repeat that comes another way is refused by the unique index; a copy takes
// the next numbers of its year and kind; and the upgrade keeps and marks the repeats it finds.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "sales/predracuni/F_Zipr_Det.h"
#include "sales/predracuni/KopijaPredracuna.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBp(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakBp = "ZOREL_RADNE_STANICE_ZIPR_BROJ";
constexpr int kPredracunaBp = 200;  // per round, shared by its workstations

int jedanBp(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

QString tekstBp(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toString();
}

QDateTime danBp(int godina) { return QDateTime(QDate(godina, 3, 1), QTime(0, 0)); }

// A workstation: its share of the round, each pre-invoice as the dialog makes it (the proposal,
// then the add), nothing said.
TEST(RadneStaniceBrojaPredracuna, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakBp);
    if (!z) GTEST_SKIP() << "runs only as a child of RadneStanicePredracunaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int zlg = jedanBp(tBp("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const int kupac = jedanBp(tBp("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    for (int i = 0; i < z->dodatak.toInt(); ++i) {
        clsIzlazniPredracun p;
        ASSERT_TRUE(p.PostaviInicijalneVrednosti(false));
        p.lngPlId = kupac;
        p.lngZlgId = zlg;
        ASSERT_GT(p.Dodaj(), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviPredracunaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        kupac = jedanBp(
            tBp("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') RETURNING "
                "Pl_Id"));
        lager = jedanBp(
            tBp("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 1, "
                "'Magacin', -1) RETURNING Zlg_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // A pre-invoice as the dialog makes it: the proposal of its kind, dated in the year.
    clsIzlazniPredracun nov(bool mlp, int godina) const {
        clsIzlazniPredracun p;
        EXPECT_TRUE(p.PostaviInicijalneVrednosti(mlp));
        p.lngPlId = kupac;
        p.lngZlgId = mlp ? 0 : lager;
        p.datDatum = danBp(godina);
        return p;
    }
    int predracuna() const { return jedanBp(tBp("SELECT COUNT(*) FROM Zi_Pred")); }
    // A plain INSERT, past the class.
    void unesi(int redBr, const char* broj, int godina = 2026) {
        Sql::izvrsi(db(),
                    tBp("INSERT INTO Zi_Pred (Kom_Id, Zlg_Id, Pl_Id, Zipr_Red_Br, Zipr_Br_Dok, "
                        "Zipr_Datum) VALUES (1, :l, :p, :r, :b, :d)"),
                    {{tBp("l"), lager},
                     {tBp("p"), kupac},
                     {tBp("r"), redBr},
                     {tBp("b"), tBp(broj)},
                     {tBp("d"), danBp(godina)}});
    }

    int kupac = 0, lager = 0;
};

class RadneStanicePredracunaDb : public BrojeviPredracunaDb {
  protected:
    bool uFajlu() const override { return true; }
};

TEST_F(RadneStanicePredracunaDb, Istovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceBrojaPredracuna.Dete", kZadatakBp, konString(), kPredracunaBp,
        tBp("SELECT COUNT(*), COUNT(DISTINCT Zipr_Red_Br), MIN(Zipr_Red_Br), MAX(Zipr_Red_Br), "
            "COUNT(DISTINCT Zipr_Br_Dok), MIN(CAST(SUBSTR(Zipr_Br_Dok, 1, 4) AS INTEGER)), "
            "MAX(CAST(SUBSTR(Zipr_Br_Dok, 1, 4) AS INTEGER)) FROM Zi_Pred WHERE Kom_Id = 1 AND "
            "Zlg_Id > 0"));
}

// The add, in order on one database: what is kept, what gives way to the next free value of the
// firm, the year of the date and the kind, and what is refused.
TEST_F(BrojeviPredracunaDb, BrojeviPriSnimanju) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        bool mlp;
        int godina;
        const char* broj;     // nullptr: the proposal
        int redBr;            // 0: the proposal's
        bool drugiPre;        // another workstation saves its proposal first
        const char* sacuvan;  // nullptr: refused
        int sacuvanRedBr;
    };
    const Slucaj slucajevi[] = {
        {"predlog slobodan", false, 2026, nullptr, 0, false, "0001/26", 1},
        {"predlog zauzet u medjuvremenu", false, 2026, nullptr, 0, true, "0003/26", 3},
        {"otkucan slobodan", false, 2026, "0010/26", 0, false, "0010/26", 4},
        {"otkucan zauzet", false, 2026, "0001/26", 0, false, nullptr, 0},
        {"otkucan zauzet, druga vrsta", true, 2026, "0001/26", 0, false, "0001/26", 1},
        // The proposal's ordinal (this year's next) is free in the year of the date.
        {"otkucan zauzet, druga godina", false, 2025, "0001/26", 0, false, "0001/26", 5},
        {"redni broj zauzet: sledeci", false, 2026, nullptr, 2, false, "0011/26", 5},
        {"predlog u prethodnoj godini", false, 2025, nullptr, 0, false, "0012/26", 6},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        clsIzlazniPredracun p = nov(c.mlp, c.godina);
        const QString predlog = p.strBrdok;
        if (c.broj) p.strBrdok = tBp(c.broj);
        if (c.redBr > 0) p.lngRedBr = c.redBr;
        if (c.drugiPre) {
            ASSERT_GT(nov(c.mlp, c.godina).Dodaj(), 0);
        }
        const int pre = predracuna();
        const int id = p.Dodaj();
        if (!c.sacuvan) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(predracuna(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, RedniBroj::PorukaDuplikataBroja());
            EXPECT_EQ(poruke.poruke[0].naslov, tBp("Predra~un"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(p.strBrdok, tBp(c.sacuvan));
        EXPECT_EQ(p.lngRedBr, c.sacuvanRedBr);
        // A replaced proposal is what the dialog tells; the class keeps it as the new proposal.
        if (!c.broj) {
            EXPECT_EQ(p.strBrdok != predlog, c.drugiPre);
            EXPECT_EQ(p.strPredlozeniBrdok, p.strBrdok);
        }
        const Sql::Vezivanja v{{tBp("z"), id}};
        EXPECT_EQ(tekstBp(tBp("SELECT Zipr_Br_Dok FROM Zi_Pred WHERE Zipr_Id = :z"), v),
                  tBp(c.sacuvan));
        EXPECT_EQ(jedanBp(tBp("SELECT Zipr_Red_Br FROM Zi_Pred WHERE Zipr_Id = :z"), v),
                  c.sacuvanRedBr);
    }

    // Changes of the 2026 pre-invoice "0010/26" (ordinal 4): a taken value is refused with the
    // row as it was; one moved into another year must be free there.
    const int deseti = jedanBp(tBp("SELECT Zipr_Id FROM Zi_Pred WHERE Zipr_Br_Dok = '0010/26'"));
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
        const QString bio = test::otisakTabela(db(), {tBp("Zi_Pred")});
        clsIzlazniPredracun p;
        ASSERT_TRUE(p.PostaviSvojstva(deseti));
        p.strBrdok = tBp(c.broj);
        p.lngRedBr = c.redBr;
        p.datDatum = danBp(c.godina);
        const int id = p.Izmeni(deseti);
        if (c.poruka.isEmpty()) {
            EXPECT_EQ(id, deseti);
            EXPECT_TRUE(poruke.poruke.empty());
            continue;
        }
        EXPECT_EQ(id, 0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
        EXPECT_EQ(test::otisakTabela(db(), {tBp("Zi_Pred")}), bio);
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

// A copy keeps the date, buyer and items of the copied pre-invoice and takes the next ordinal
// and number of its year and kind; a repeat the copied one holds is not carried over.
TEST_F(BrojeviPredracunaDb, KopijaUzimaSledeceBrojeve) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    const int roba = jedanBp(
        tBp("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 'A', 'A') "
            "RETURNING Rob_Id"));
    unesi(7, "0007/26");
    unesi(3, "0003/26", 2025);
    struct Slucaj {
        int godina;
        const char* broj;
        int redBr;
    };
    // The copied ones take the proposals of this year: 8 and 0008/26, then 10 and 0010/26 in
    // 2025.
    for (const Slucaj& c : {Slucaj{2026, "0009/26", 9}, Slucaj{2025, "0011/26", 11}}) {
        SCOPED_TRACE(c.godina);
        clsIzlazniPredracun p = nov(false, c.godina);
        const int izvor = p.Dodaj();
        ASSERT_GT(izvor, 0);
        clsIzlazniPredracunStavke st;
        ASSERT_TRUE(st.PostaviInicijalneVrednosti(izvor));
        st.lngZiprId = izvor;
        st.lngRobId = roba;
        st.dblKolicina = 2;
        st.dblCena = 10;
        ASSERT_GT(st.Dodaj(izvor), 0);
        const int kopija = kopijaPredracuna::Kopiraj(izvor);
        ASSERT_GT(kopija, 0);
        const Sql::Vezivanja v{{tBp("z"), kopija}};
        EXPECT_EQ(tekstBp(tBp("SELECT Zipr_Br_Dok FROM Zi_Pred WHERE Zipr_Id = :z"), v),
                  tBp(c.broj));
        EXPECT_EQ(jedanBp(tBp("SELECT Zipr_Red_Br FROM Zi_Pred WHERE Zipr_Id = :z"), v), c.redBr);
        EXPECT_EQ(Sql::skalar(db(), tBp("SELECT Zipr_Datum FROM Zi_Pred WHERE Zipr_Id = :z"), v)
                      .toDateTime()
                      .date()
                      .year(),
                  c.godina);
        EXPECT_EQ(jedanBp(tBp("SELECT COUNT(*) FROM Si_Pred WHERE Zipr_Id = :z"), v), 1);
    }
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every pre-invoice with its values, marks the repeats apart, and the indexes then refuse
// a new repeat; a marked one changed with its number as it stands is saved.
TEST_F(BrojeviPredracunaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql :
         {"DROP INDEX UX_Zi_Pred_Br_Dok", "ALTER TABLE Zi_Pred DROP COLUMN Zipr_Br_Dok_Ponovljen",
          "DROP INDEX UX_Zi_Pred_Red_Br", "ALTER TABLE Zi_Pred DROP COLUMN Zipr_Red_Br_Ponovljen",
          "UPDATE Sema_Verzija SET Sv_Verzija = 2 WHERE Sv_Modul = 'sales.predracuni'"})
        Sql::izvrsi(db(), tBp(sql));
    Sql::zaboraviKatalog();
    const auto unesiVrste = [&](int redBr, int godina, bool mlp, const char* broj) {
        return jedanBp(tBp("INSERT INTO Zi_Pred (Kom_Id, Zlg_Id, Pl_Id, Zipr_Red_Br, Zipr_Br_Dok, "
                           "Zipr_Datum) VALUES (1, :l, :p, :r, :b, :d) RETURNING Zipr_Id"),
                       {{tBp("l"), mlp ? QVariant() : QVariant(lager)},
                        {tBp("p"), kupac},
                        {tBp("r"), redBr},
                        {tBp("b"), tBp(broj)},
                        {tBp("d"), danBp(godina)}});
    };
    const struct {
        int redBr, godina;
        bool mlp;
        const char* broj;
        bool ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, false, "B", false, false}, {4, 2026, false, "B", true, true},
        {4, 2026, true, "B", false, false},   // the other kind
        {4, 2025, false, "B", false, false},  // another year
        {5, 2026, false, "B", false, true},  {0, 2026, false, "C", false, false},
        {0, 2026, false, "D", false, false},  // no ordinal: outside the ordinals
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesiVrste(r.redBr, r.godina, r.mlp, r.broj));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs = Sql::upit(
            db(),
            tBp("SELECT Zipr_Red_Br, Zipr_Red_Br_Ponovljen, Zipr_Br_Dok, Zipr_Br_Dok_Ponovljen "
                "FROM Zi_Pred WHERE Zipr_Id = :z"),
            {{tBp("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBp(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesiVrste(4, 2026, false, "E"), std::exception);  // the ordinal
    EXPECT_THROW(unesiVrste(9, 2026, false, "B"), std::exception);  // the number
    EXPECT_GT(unesiVrste(0, 2026, false, "F"), 0);

    test::TestRukovalac poruke;
    clsIzlazniPredracun p;
    ASSERT_TRUE(p.PostaviSvojstva(idovi[1]));
    p.strNapomena = tBp("izmenjen");
    EXPECT_EQ(p.Izmeni(idovi[1]), idovi[1]);
    EXPECT_TRUE(poruke.poruke.empty());

    // A user with the service right is told of the repeats once.
    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, PonovljeniBrojevi::Poruka({tBp("ZIPR B")}));
    PravaSesije::Ponisti();
}

// The dialog: a proposal another workstation took meanwhile is saved under the next number and
// said once, the stored number shown; a typed taken number is refused and the dialog stays in
// add mode with nothing written.
class BrojPredracunaDijalogDb : public test::DijaloziRacunaDb {};

TEST_F(BrojPredracunaDijalogDb, ZauzetBroj) {
    const auto drugi = [&] {
        clsIzlazniPredracun p;
        ASSERT_TRUE(p.PostaviInicijalneVrednosti(false));
        p.lngPlId = kupac;
        p.lngZlgId = lager;
        ASSERT_GT(p.Dodaj(), 0);
    };
    struct Slucaj {
        const char* opis;
        const char* otkucan;  // nullptr: the proposal left
        QString poruka;
        const char* prikazan;
    };
    const Slucaj slucajevi[] = {
        {"predlog zauzet", nullptr,
         RedniBroj::PorukaZamenjenogBroja(tBp("0001/26"), tBp("0002/26")), "0002/26"},
        {"otkucan zauzet", "0001/26", RedniBroj::PorukaDuplikataBroja(), "0001/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        F_Zipr_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        veza(f, "lblPL", kupac);
        veza(f, "lblTR", racun);
        if (c.otkucan)
            upisi(f, "txtBrDok", tBp(c.otkucan));
        else
            drugi();
        const int pre = id("SELECT COUNT(*) FROM Zi_Pred");
        poruke.poruke.clear();
        klik(f, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
        EXPECT_EQ(tekst(f, "txtBrDok"), tBp(c.prikazan));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Pred"), c.otkucan ? pre : pre + 1);
        EXPECT_EQ(f.EditMod, c.otkucan ? 2 : 1);
    }
}

}  // namespace
