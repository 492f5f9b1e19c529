// Work orders entered at once on several workstations: each takes the short order dialog's
// steps (the proposal when it opens, then the add), and no ordinal or number is stored twice;
// the save's rules over every family of orders, the copies; an upgrade of a database that holds
// repeats.
#include "core/PonovljeniBrojevi.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "production/nalozi/KratkiNalozi.h"
#include "production/nalozi/clsRadniNalog.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "tests/support/BazaTest.h"
#include "tests/support/RadneStanice.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString tBrojeviRn(const char* s) { return QString::fromUtf8(s); }

const char* const kZadatakRn = "ZOREL_RADNE_STANICE_RN";
constexpr int kNaloga = 200;  // per round, shared by its workstations

int jedanRn(const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(modBaza::cnBaza(), sql, v).toInt();
}

// The short order dialog's add: its proposal, or the typed values; the id.
int kratki(clsRadniNalogKratki& rn, int zlg, int rob, int redBr, const char* broj,
           const QDateTime& datum) {
    using namespace modStandardneFunkcije;
    const std::vector<Uslov> firma{Uslov{tBrojeviRn("Kom_Id"), sesija().lngKomId}};
    rn.strPredlozeniBrDok = DajSledecuSifru(tBrojeviRn("Zag_Nal"), tBrojeviRn("Znl_Br_Dok"), firma,
                                            7, QString(), SufiksGodine(), tBrojeviRn("0"));
    const int predlog = DajSledeciBroj(tBrojeviRn("Zag_Nal"), tBrojeviRn("Znl_Red_Br"), firma);
    return rn.Dodaj(zlg, rob, redBr ? redBr : predlog,
                    broj ? tBrojeviRn(broj) : rn.strPredlozeniBrDok, datum, 1, 0, 0);
}

// A workstation: its share of a round; nothing said.
TEST(RadneStaniceRadnihNaloga, Dete) {
    const auto z = test::RadneStanice::zadatak(kZadatakRn);
    if (!z) GTEST_SKIP() << "runs only as a child of BrojeviNalogaDb";
    test::TestRukovalac poruke;
    test::RadneStanice::otvoriIPocekaj(*z);
    const int broj = z->dodatak.toInt();
    const int zlg = jedanRn(tBrojeviRn("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = 1"));
    const int rob = jedanRn(tBrojeviRn("SELECT MIN(Rob_Id) FROM Roba"));
    for (int i = 0; i < broj; ++i) {
        clsRadniNalogKratki rn;
        ASSERT_GT(kratki(rn, zlg, rob, 0, nullptr, QDateTime(Sat::danas(), QTime(0, 0))), 0) << i;
    }
    EXPECT_TRUE(poruke.poruke.empty());
    modBaza::zatvori(QLatin1String(modBaza::kCnBaza));
}

class BrojeviNalogaDb : public test::BazaTest {
  protected:
    bool uFajlu() const override { return true; }
    void SetUp() override {
        BazaTest::SetUp();
        zlg = jedanRn(
            tBrojeviRn("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                       "(1, 1, 'Proizvodnja', -1) RETURNING Zlg_Id"));
        rob =
            jedanRn(tBrojeviRn("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                               "(1, 13, 'P', 'Proizvod') RETURNING Rob_Id"));
    }
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int naloga() const { return jedanRn(tBrojeviRn("SELECT COUNT(*) FROM Zag_Nal")); }
    QString broj(int id) const {
        return Sql::skalar(db(), tBrojeviRn("SELECT Znl_Br_Dok FROM Zag_Nal WHERE Znl_Id = :z"),
                           {{tBrojeviRn("z"), id}})
            .toString();
    }
    int redBr(int id) const {
        return jedanRn(tBrojeviRn("SELECT Znl_Red_Br FROM Zag_Nal WHERE Znl_Id = :z"),
                       {{tBrojeviRn("z"), id}});
    }
    static QDateTime dan(int godina) { return QDateTime(QDate(godina, 3, 1), QTime(0, 0)); }
    int zlg = 0, rob = 0;
};

TEST_F(BrojeviNalogaDb, RadneStaniceIstovremeno) {
    test::RadneStanice::KrugoviBezPonavljanja(
        db(), "RadneStaniceRadnihNaloga.Dete", kZadatakRn, konString(), kNaloga,
        tBrojeviRn("SELECT COUNT(*), COUNT(DISTINCT Znl_Red_Br), MIN(Znl_Red_Br), "
                   "MAX(Znl_Red_Br), COUNT(DISTINCT Znl_Br_Dok), MIN(CAST(SUBSTR(Znl_Br_Dok, 1, "
                   "4) AS INTEGER)), MAX(CAST(SUBSTR(Znl_Br_Dok, 1, 4) AS INTEGER)) FROM Zag_Nal "
                   "WHERE Kom_Id = 1"));
}

// The add, in order: a proposal is kept while free; a typed ordinal or number is kept while no
// order of any family of the firm and the year of its date has it; a taken ordinal becomes the
// next free one, a taken typed number is refused (nothing written). Then a proposal taken
// meanwhile, changes, the copies and a repeat that comes another way.
TEST_F(BrojeviNalogaDb, PravilaSnimanja) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
    test::TestRukovalac poruke;
    struct Slucaj {
        const char* opis;
        bool klasican;     // a classic order, else a short one
        int redBr;         // 0: the proposal's
        const char* broj;  // nullptr: the proposal's
        int godina;
        int sacuvanRedBr;     // 0: refused
        const char* sacuvan;  // refused: the message
    };
    const Slucaj slucajevi[] = {
        {"predlog", false, 0, nullptr, 2026, 1, "0001/26"},
        {"otkucan slobodan", false, 7, "0010/26", 2026, 7, "0010/26"},
        {"predlog posle otkucanih", false, 0, nullptr, 2026, 8, "0011/26"},
        {"otkucan zauzet broj", false, 20, "0001/26", 2026, 0, "Broj dokumenta ve} postoji !"},
        {"klasican, zauzet broj", true, 30, "0010/26", 2026, 0, "Broj dokumenta ve} postoji !"},
        {"klasican, zauzet redni broj", true, 1, "050/26", 2026, 9, "050/26"},
        {"zauzeti u drugoj godini", false, 1, "0001/26", 2025, 1, "0001/26"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const int pre = naloga();
        int id = 0, rb = 0;
        QString br;
        if (c.klasican) {
            clsRadniNalog rn;
            id = rn.Dodaj(c.redBr, tBrojeviRn(c.broj), dan(c.godina), QString(), 0, 0);
            rb = rn.lngRedBr;
            br = rn.strBrDok;
        } else {
            clsRadniNalogKratki rn;
            id = kratki(rn, zlg, rob, c.redBr, c.broj, dan(c.godina));
            rb = rn.lngRedBr;
            br = rn.strBrDok;
        }
        if (!c.sacuvanRedBr) {
            EXPECT_EQ(id, 0);
            EXPECT_EQ(naloga(), pre);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviRn(c.sacuvan));
            EXPECT_EQ(poruke.poruke[0].naslov, tBrojeviRn("Radni nalog"));
            continue;
        }
        ASSERT_GT(id, 0);
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(rb, c.sacuvanRedBr);
        EXPECT_EQ(br, tBrojeviRn(c.sacuvan));
        EXPECT_EQ(redBr(id), c.sacuvanRedBr);
        EXPECT_EQ(broj(id), tBrojeviRn(c.sacuvan));
    }

    // A proposal another workstation stored meanwhile gives way to the next free ordinal and to
    // the number after the highest of every family, compared as numbers.
    clsRadniNalogKratki prvi, drugi;
    const int idDrugog = kratki(drugi, zlg, rob, 0, nullptr, dan(2026));
    ASSERT_GT(idDrugog, 0);
    const QString zauzet = broj(idDrugog);
    prvi.strPredlozeniBrDok = zauzet;
    const int id = prvi.Dodaj(zlg, rob, redBr(idDrugog), zauzet, dan(2026), 1, 0, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(prvi.strBrDok,
              QStringLiteral("%1/26").arg(zauzet.left(4).toInt() + 1, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(prvi.lngRedBr, redBr(idDrugog) + 1);
    EXPECT_TRUE(poruke.poruke.empty());

    // A change to a taken number or ordinal is refused, the row as it was; a number kept as it
    // stands is not asked; a free one is taken.
    const int menjan =
        jedanRn(tBrojeviRn("SELECT Znl_Id FROM Zag_Nal WHERE Znl_Br_Dok = '0010/26'"));
    const struct {
        const char* opis;
        int redBr;
        const char* broj;
        bool izmenjen;
    } izmene[] = {
        {"zauzet broj", 7, "0011/26", false},
        {"zauzet redni broj", 8, "0010/26", false},
        {"isti", 7, "0010/26", true},
        {"slobodan", 70, "0070/26", true},
    };
    for (const auto& c : izmene) {
        SCOPED_TRACE(c.opis);
        poruke.poruke.clear();
        const QString bio = broj(menjan);
        clsRadniNalogKratki rn;
        EXPECT_EQ(
            rn.Izmeni(menjan, zlg, rob, c.redBr, tBrojeviRn(c.broj), dan(2026), 1, 0, 0, QString()),
            c.izmenjen);
        EXPECT_EQ(rn.blnOdbijeno, !c.izmenjen);
        if (!c.izmenjen) {
            EXPECT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(broj(menjan), bio);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(broj(menjan), tBrojeviRn(c.broj));
            EXPECT_EQ(redBr(menjan), c.redBr);
        }
    }

    // A copy takes the next ordinal of the year of its date and the next number; a storno keeps
    // the number; a copy of an order of another year numbers in that year.
    const int kopija = production::nalozi::KopirajNalog(menjan);
    EXPECT_EQ(redBr(kopija), 71);
    EXPECT_EQ(broj(kopija), tBrojeviRn("0071/26"));
    Sql::izvrsi(db(), tBrojeviRn("UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = -1 WHERE Znl_Id = :z"),
                {{tBrojeviRn("z"), menjan}});
    const int storno = production::nalozi::StornirajNalog(menjan);
    EXPECT_EQ(redBr(storno), 72);
    EXPECT_EQ(broj(storno), tBrojeviRn("0070/26"));
    const int stara = jedanRn(tBrojeviRn("SELECT Znl_Id FROM Zag_Nal WHERE Znl_Datum < :d"),
                              {{tBrojeviRn("d"), dan(2026)}});
    EXPECT_EQ(redBr(production::nalozi::KopirajNalog(stara)), 2);

    // A repeat that comes another way is refused by the indexes.
    for (const char* sql : {"INSERT INTO Zag_Nal (Kom_Id, Znl_Red_Br, Znl_Br_Dok, Znl_Datum) "
                            "VALUES (1, 99, '0001/26', :d)",
                            "INSERT INTO Zag_Nal (Kom_Id, Znl_Red_Br, Znl_Br_Dok, Znl_Datum) "
                            "VALUES (1, 1, '0099/26', :d)"}) {
        SCOPED_TRACE(sql);
        try {
            Sql::izvrsi(db(), tBrojeviRn(sql), {{tBrojeviRn("d"), dan(2026)}});
            ADD_FAILURE() << "ponovljen broj sacuvan";
        } catch (const std::exception& e) {
            EXPECT_TRUE(RedniBroj::JeDuplikat(e)) << e.what();
        }
    }
}

// A database of the version before the indexes, with repeated ordinals and numbers: the upgrade
// keeps every order with its ordinal and number, marks the repeats apart, and then the indexes
// refuse a new repeat; a repeat changed to free values is guarded again; a user with the service
// right is told of the repeated numbers.
TEST_F(BrojeviNalogaDb, NadogradnjaSaPonovljenim) {
    for (const char* sql : {"DROP INDEX UX_Zag_Nal_Br_Dok", "DROP INDEX UX_Zag_Nal_Red_Br",
                            "ALTER TABLE Zag_Nal DROP COLUMN Znl_Br_Dok_Ponovljen",
                            "ALTER TABLE Zag_Nal DROP COLUMN Znl_Red_Br_Ponovljen",
                            "UPDATE Sema_Verzija SET Sv_Verzija = 4 WHERE Sv_Modul = "
                            "'production.nalozi'"})
        Sql::izvrsi(db(), tBrojeviRn(sql));
    Sql::zaboraviKatalog();
    const auto unesi = [&](int rb, int godina, const char* brDok, bool storno) {
        return Sql::skalar(db(),
                           tBrojeviRn("INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Zlg_Id, Rob_Id, "
                                      "Znl_Red_Br, Znl_Br_Dok, Znl_Datum, Znl_Storno) VALUES (1, "
                                      "1, :l, :p, :r, :b, :d, :s) RETURNING Znl_Id"),
                           {{tBrojeviRn("l"), zlg},
                            {tBrojeviRn("p"), rob},
                            {tBrojeviRn("r"), rb},
                            {tBrojeviRn("b"), tBrojeviRn(brDok)},
                            {tBrojeviRn("d"), dan(godina)},
                            {tBrojeviRn("s"), storno ? -1 : 0}})
            .toInt();
    };
    const struct {
        int redBr, godina;
        const char* broj;
        bool storno, ponovljen, ponovljenBroj;
    } redovi[] = {
        {4, 2026, "B", false, false, false},    {4, 2026, "B", false, true, true},
        {4, 2026, "B", false, true, true},      {4, 2025, "B", false, false, false},
        {5, 2026, "B", true, false, false},     {6, 2026, "broj", false, false, false},
        {7, 2026, "broj", false, false, false}, {8, 2026, "C", false, false, false},
    };
    std::vector<int> idovi;
    for (const auto& r : redovi) idovi.push_back(unesi(r.redBr, r.godina, r.broj, r.storno));
    Shema::primeni(db());
    for (size_t i = 0; i < idovi.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordSet rs =
            Sql::upit(db(),
                      tBrojeviRn("SELECT Znl_Red_Br, Znl_Red_Br_Ponovljen, Znl_Br_Dok, "
                                 "Znl_Br_Dok_Ponovljen FROM Zag_Nal WHERE Znl_Id = :z"),
                      {{tBrojeviRn("z"), idovi[i]}});
        EXPECT_EQ(rs.value(0).toInt(), redovi[i].redBr);
        EXPECT_EQ(rs.value(1).toInt(), redovi[i].ponovljen ? idovi[i] : 0);
        EXPECT_EQ(rs.value(2).toString(), tBrojeviRn(redovi[i].broj));
        EXPECT_EQ(rs.value(3).toInt(), redovi[i].ponovljenBroj ? idovi[i] : 0);
    }
    EXPECT_THROW(unesi(4, 2026, "D", false), std::exception);  // the ordinal
    EXPECT_THROW(unesi(9, 2026, "C", false), std::exception);  // the number
    EXPECT_GT(unesi(10, 2026, "C", true), 0);                  // a storno

    test::TestRukovalac poruke;
    const auto izmeniUpisan = [&](int rb, const char* br) {
        return clsRadniNalogKratki().Izmeni(idovi[1], zlg, rob, rb, tBrojeviRn(br), dan(2026), 1, 0,
                                            0, QString());
    };
    EXPECT_TRUE(izmeniUpisan(4, "B"));  // kept as it stands
    EXPECT_TRUE(izmeniUpisan(40, "E"));
    EXPECT_THROW(unesi(40, 2026, "F", false), std::exception);
    EXPECT_THROW(unesi(41, 2026, "E", false), std::exception);

    PravaSesije::Ponisti();
    PonovljeniBrojevi::ObavestiJednom();
    PravaSesije::Ponisti();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, tBrojeviRn("Dokumenti sa istim brojem: RN B"));
}

}  // namespace
