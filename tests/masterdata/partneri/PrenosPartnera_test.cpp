/*
 * Checks how partners and their business units are carried between the main database and a second,
 * transfer database, in both directions, and how single records are found by key. A partner is
 * matched by tax number and created on the target side when missing; a unit first needs its
 * partner mapped. The mapping calls return a positive id, 0 when nothing could be mapped, or -1
 * when the mapping is stopped. Failures are produced by replacing a procedure in the catalogue,
 * and the fixture registers the real ones again after each test.
 */
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <functional>
#include <map>
#include <string>

namespace zorel::masterdata::partneri {
// Declared by hand for the fixture, which calls it to undo what pokvari() replaced.
void registrujProcedurePrenosa();
}

using namespace zorel;

namespace {

QString tPrenosPartnera(const char* s) { return QString::fromUtf8(s); }

// The main database and a transfer database (SQLite, whole schema).
class PrenosPartneraDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        const QString prenos = tPrenosPartnera("Provider=SQLite;Data Source=") + folder() +
                               tPrenosPartnera("/prenos.db");
        // The mapping calls take no database argument, so the session's connection string is what
        // tells them where the transfer database is. It must be set before the first call.
        sesija().strKonekcijaZaPrenos = prenos;
        prenos_ = modBaza::otvori(tPrenosPartnera("ZaPrenos"), prenos, true);
    }
    void TearDown() override {
        {
            // The catalogue is reached through static calls, so a replaced procedure would outlast
            // the test that replaced it. The inner block ends the life of the Zamene object as
            // soon as the registration is done.
            Zamene zamene;
            masterdata::partneri::registrujProcedurePrenosa();
        }
        // Releases the handle before the base class cleans up. Qt expects no QSqlDatabase copy to
        // be in use when its connection is removed, and this member would otherwise live until the
        // fixture is destroyed.
        prenos_ = QSqlDatabase();
        BazaTest::TearDown();
    }
    // The statement has to end in RETURNING, since the scalar it yields is taken as the new key.
    // Passing the database in lets the same helpers fill either side.
    static int dodaj(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v) {
        return Sql::skalar(db, tPrenosPartnera(sql), v).toInt();
    }
    static int mesto(const QSqlDatabase& db, const char* naziv, const char* postBroj) {
        // A null postBroj is stored as NULL, while "" is stored as an empty text. The mapping test
        // uses both forms of a missing postal code.
        return dodaj(
            db,
            "INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES (:n, :b) RETURNING Mes_Id",
            {{tPrenosPartnera("n"), tPrenosPartnera(naziv)},
             {tPrenosPartnera("b"), postBroj ? QVariant(tPrenosPartnera(postBroj)) : QVariant()}});
    }
    // Without a code the partner has none (codes are unique).
    static int partner(const QSqlDatabase& db, const char* naziv, const char* pib, int mesId,
                       const char* sifra = nullptr) {
        // A mesId of 0 is stored as no place. The fixed -1, -1 and 'nap' give the copy checks
        // known values to look for: on the transfer side they must arrive unchanged.
        return dodaj(
            db,
            "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Mes_Id, Pl_PDV, Pl_Povezano_PL, "
            "Pl_Napomena) VALUES (:s, :n, :p, :m, -1, -1, 'nap') RETURNING Pl_Id",
            {{tPrenosPartnera("s"), sifra ? QVariant(tPrenosPartnera(sifra)) : QVariant()},
             {tPrenosPartnera("n"), tPrenosPartnera(naziv)},
             {tPrenosPartnera("p"), tPrenosPartnera(pib)},
             {tPrenosPartnera("m"), mesId > 0 ? QVariant(mesId) : QVariant()}});
    }
    static int jedinica(const QSqlDatabase& db, int plId, int mesId, int redBr, const char* naziv) {
        // The pair of partner and Pj_Red_Br is what a unit is looked up by, so tests choose redBr
        // deliberately.
        return dodaj(
            db,
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Mes_Id, Pj_Red_Br, Pj_Naziv, Pj_Adresa) "
            "VALUES (:p, :m, :r, :n, 'Ulica 1') RETURNING Pj_Id",
            {{tPrenosPartnera("p"), plId},
             {tPrenosPartnera("m"), mesId > 0 ? QVariant(mesId) : QVariant()},
             {tPrenosPartnera("r"), redBr},
             {tPrenosPartnera("n"), tPrenosPartnera(naziv)}});
    }
    static int broj(const QSqlDatabase& db, const char* tabela) {
        // A table name cannot be bound as a parameter, so it is joined into the text.
        return Sql::skalar(db, tPrenosPartnera("SELECT count(*) FROM ") + tPrenosPartnera(tabela))
            .toInt();
    }
    static void pokvari(const char* ime) {
        // From here on the named procedure throws, as if the connection had dropped. This lasts
        // until registrujProcedurePrenosa() runs again.
        KatalogProcedura::zameni(tPrenosPartnera(ime), [](PozivProcedure&) {
            throw Greska(tPrenosPartnera("Baza"), tPrenosPartnera("veza prekinuta"));
        });
    }

    // Empty again after TearDown, so it must not be used past that point.
    QSqlDatabase prenos_;
    test::TestRukovalac poruke;
};

// The last two both write to the main database. They part when the unit's place cannot be mapped:
// PjKodProdavca gives 0 and adds no unit, PjUAgenciju adds it without a place.
enum class Smer { PlNaServer, PlUAgenciju, PjNaServer, PjUAgenciju, PjKodProdavca };
// Novi means a positive id and one more row, Postojeci a known id and no new row, Nula a result of
// 0 and Minus a result of -1, both without a new row.
enum class Ishod { Novi, Postojeci, Nula, Minus };

// One mapping: the source id (by name of the fixture), what comes back, whether a row was added
// on the target side, and the text of a message shown (nullptr: none).
struct Preslikavanje {
    const char* opis;
    Smer smer;
    // A null name stands for source id 0, the case of no partner.
    const char* izvor;
    Ishod ishod;
    // A name ending in ">" means the row an earlier entry of the table created, not one of the
    // fixture.
    const char* postojeci;  // Ishod::Postojeci: the target row's name in the fixture
    const char* poruka;
};

TEST_F(PrenosPartneraDb, PreslikavanjaPartneraIJedinica) {
    std::map<std::string, int> id;
    const int bg = mesto(db(), "Beograd", "11000");
    const int selo = mesto(db(), "Selo", nullptr);
    const int nsPrenos = mesto(prenos_, "Novi Sad", "21000");
    // Empty text here and NULL for Selo above: both must be treated as a missing postal code.
    const int zaseokPrenos = mesto(prenos_, "Zaseok", "");
    // The same place exists on both sides under separate keys, so a copied partner has to get the
    // key that belongs to this postal code here.
    mesto(prenos_, "Beograd", "11000");
    id["alfa"] = partner(db(), "Alfa", "100", bg, "00002");
    id["beta"] = partner(db(), "Beta", "200", bg);
    id["bezPib"] = partner(db(), "Bez PIB-a", "", bg);
    id["seljak"] = partner(db(), "Seljak", "400", selo);
    // Beta is on both sides with tax number 200 and has no place here. Being found by tax number
    // must not depend on the place.
    id["betaS"] = partner(prenos_, "Beta", "200", 0);
    id["gamaS"] = partner(prenos_, "Gama", "300", nsPrenos);
    id["deltaS"] = partner(prenos_, "Delta", "500", zaseokPrenos);
    id["bezPibS"] = partner(prenos_, "Prazan", "", nsPrenos);
    id["pjAlfa"] = jedinica(db(), id["alfa"], bg, 1, "Alfa radnja");
    id["pjGamaS"] = jedinica(prenos_, id["gamaS"], nsPrenos, 3, "Gama magacin");
    id["pjDeltaS"] = jedinica(prenos_, id["deltaS"], zaseokPrenos, 1, "Delta kiosk");
    id["pjBezPibS"] = jedinica(prenos_, id["bezPibS"], nsPrenos, 1, "Prazna");

    // The order of the entries matters. "found again" and "mapped twice" expect the row that an
    // entry above them created, and the last entry needs Delta to have been added to the main
    // database already.
    const Preslikavanje kTabela[] = {
        {"no partner", Smer::PlNaServer, nullptr, Ishod::Nula, nullptr, nullptr},
        {"no tax number", Smer::PlNaServer, "bezPib", Ishod::Nula, nullptr,
         "Bez PIB-a nema PIB!!! "},
        {"found by tax number", Smer::PlNaServer, "beta", Ishod::Postojeci, "betaS", nullptr},
        {"created on the transfer database", Smer::PlNaServer, "alfa", Ishod::Novi, nullptr,
         nullptr},
        {"found again", Smer::PlNaServer, "alfa", Ishod::Postojeci, "alfa>", nullptr},
        {"place without postal code", Smer::PlNaServer, "seljak", Ishod::Minus, nullptr,
         "Mesto Selo bez po{tanskog broja!!!"},
        {"no tax number there", Smer::PlUAgenciju, "bezPibS", Ishod::Nula, nullptr,
         "Prazan nema PIB!!! "},
        {"found here", Smer::PlUAgenciju, "betaS", Ishod::Postojeci, "beta", nullptr},
        {"created here", Smer::PlUAgenciju, "gamaS", Ishod::Novi, nullptr, nullptr},
        {"created here without place", Smer::PlUAgenciju, "deltaS", Ishod::Novi, nullptr,
         "Mesto Zaseok nema po{tanski broj!!!"},
        {"unit to the transfer database", Smer::PjNaServer, "pjAlfa", Ishod::Novi, nullptr,
         nullptr},
        {"unit mapped twice", Smer::PjNaServer, "pjAlfa", Ishod::Postojeci, "pjAlfa>", nullptr},
        {"unit here", Smer::PjUAgenciju, "pjGamaS", Ishod::Novi, nullptr, nullptr},
        {"unit here mapped twice", Smer::PjUAgenciju, "pjGamaS", Ishod::Postojeci, "pjGamaS>",
         nullptr},
        {"unit whose partner has no tax number", Smer::PjUAgenciju, "pjBezPibS", Ishod::Nula,
         nullptr, "Prazan nema PIB!!! "},
        {"seller: unit whose place cannot be mapped", Smer::PjKodProdavca, "pjDeltaS", Ishod::Nula,
         nullptr, "Mesto Zaseok nema po{tanski broj!!!"},
        {"agency: the same unit, without place", Smer::PjUAgenciju, "pjDeltaS", Ishod::Novi,
         nullptr, "Mesto Zaseok nema po{tanski broj!!!"},
    };

    std::map<std::string, int> mapirano;  // "name>": what the first mapping gave
    for (const Preslikavanje& p : kTabela) {
        SCOPED_TRACE(p.opis);
        // Without this, a message from the previous entry would satisfy or spoil the checks below.
        poruke.poruke.clear();
        const bool naServer = p.smer == Smer::PlNaServer || p.smer == Smer::PjNaServer;
        const bool jedinice = p.smer == Smer::PjNaServer || p.smer == Smer::PjUAgenciju ||
                              p.smer == Smer::PjKodProdavca;
        // The side where a new row would appear, and so the one whose rows are counted.
        const QSqlDatabase cilj = naServer ? prenos_ : db();
        // Just this table is counted; a partner added along with a unit would not show in the
        // count.
        const char* tabela = jedinice ? "Poslovne_Jedinice" : "Pravna_Lica";
        const int pre = broj(cilj, tabela);
        // The map yields 0 for a name it does not hold, which is also the "no partner" id, so
        // izvor must be spelt exactly as above.
        const int izvor = p.izvor ? id[p.izvor] : 0;
        // A new object for each entry, so that nothing kept in it can carry over from the previous
        // mapping.
        clsPravnaLica_BUS pl;
        int r = 0;
        switch (p.smer) {
            case Smer::PlNaServer:
                r = pl.NadjiPlIdNaServeruZaPrenos(izvor);
                break;
            case Smer::PlUAgenciju:
                r = pl.NadjiPlIdUAgenciji(izvor);
                break;
            case Smer::PjNaServer:
                r = pl.NadjiPjIdNaServeru(izvor);
                break;
            case Smer::PjUAgenciju:
                r = pl.NadjiPjIdUAgenciji(izvor);
                break;
            case Smer::PjKodProdavca:
                r = pl.NadjiPjIdKodProdavca(izvor);
                break;
        }
        switch (p.ishod) {
            case Ishod::Novi:
                EXPECT_GT(r, 0);
                EXPECT_EQ(broj(cilj, tabela), pre + 1);
                // Mapping "alfa" stores its result as "alfa>", which the next entry then expects
                // to get back.
                mapirano[std::string(p.izvor) + ">"] = r;
                break;
            case Ishod::Postojeci:
                // Created rows are tried first: "alfa>" is found in mapirano, while "betaS" is not
                // and is taken from the fixture's ids.
                EXPECT_EQ(r, mapirano.count(p.postojeci) ? mapirano[p.postojeci] : id[p.postojeci]);
                EXPECT_EQ(broj(cilj, tabela), pre);
                break;
            case Ishod::Nula:
                EXPECT_EQ(r, 0);
                break;
            case Ishod::Minus:
                EXPECT_EQ(r, -1);
                break;
        }
        // A mapping that gives up must not leave a half-made row behind.
        if (p.ishod == Ishod::Nula || p.ishod == Ishod::Minus) {
            EXPECT_EQ(broj(cilj, tabela), pre);
        }
        if (p.poruka) {
            // Must stop the test here, because back() on an empty vector is undefined.
            ASSERT_FALSE(poruke.poruke.empty());
            // The last message is compared exactly, with the "{" that the table's texts contain.
            EXPECT_EQ(poruke.poruke.back().tekst, tPrenosPartnera(p.poruka));
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }

    // What the copies carry: the partner's values and mapped place (not its code); a new local
    // code back here; the place that cannot be matched left empty.
    RecordSet s =
        Sql::upit(prenos_,
                  tPrenosPartnera(
                      "SELECT Pl_Sifra, Pl_Naziv, Pl_PIB, Pl_PDV, Pl_Povezano_PL, Pl_Napomena, "
                      "m.Mes_Postanski_Broj FROM Pravna_Lica p JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
                      "WHERE Pl_Id = :id"),
                  {{tPrenosPartnera("id"), mapirano["alfa>"]}});
    // The query uses an inner join to Mesta, so a copy without a place would give 0 rows here.
    ASSERT_EQ(s.RecordCount(), 1);
    // no code: the senders' codes would meet under one unique index there
    EXPECT_TRUE(s.value(0).isNull());
    EXPECT_EQ(s.value(2).toString(), tPrenosPartnera("100"));
    EXPECT_EQ(s.value(3).toInt(), -1);
    EXPECT_EQ(s.value(4).toInt(), -1);
    EXPECT_EQ(s.value(5).toString(), tPrenosPartnera("nap"));
    EXPECT_EQ(s.value(6).toString(), tPrenosPartnera("11000"));
    RecordSet a = Sql::upit(
        db(),
        tPrenosPartnera("SELECT p.Pl_Sifra, p.Pl_Povezano_PL, p.Mes_Id, m.Mes_Postanski_Broj FROM "
                        "Pravna_Lica p "
                        "LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id WHERE p.Pl_PIB IN ('300', '500') "
                        "ORDER BY p.Pl_PIB"));
    // Sorted by tax number: Gama (300) comes first, Delta (500) second. The left join keeps Delta,
    // which has no place.
    ASSERT_EQ(a.RecordCount(), 2);
    // Gama had no code on the transfer side, so these five characters were assigned on arrival.
    EXPECT_EQ(a.value(0).toString().size(), 5);
    // The source row holds -1. Unlike the copy sent to the transfer database, the one created here
    // does not take this flag over.
    EXPECT_EQ(a.value(1).toInt(), 0);
    EXPECT_EQ(a.value(3).toString(), tPrenosPartnera("21000"));
    a.MoveNext();
    EXPECT_TRUE(a.value(2).isNull());
    RecordSet j = Sql::upit(
        db(),
        tPrenosPartnera(
            "SELECT Pj_Red_Br, Pj_Naziv, Pj_Adresa FROM Poslovne_Jedinice WHERE Pj_Id = :id"),
        {{tPrenosPartnera("id"), mapirano["pjGamaS>"]}});
    ASSERT_EQ(j.RecordCount(), 1);
    // The unit keeps its number 3 although it is the partner's first unit here; numbering it anew
    // would break finding it again by number.
    EXPECT_EQ(j.value(0).toInt(), 3);
    EXPECT_EQ(j.value(1).toString(), tPrenosPartnera("Gama magacin"));
}

// A failed look-up is not "not found": the mapping stops with -1 and nothing is created.
TEST_F(PrenosPartneraDb, GreskaZaustavljaPreslikavanje) {
    const int bg = mesto(db(), "Beograd", "11000");
    mesto(prenos_, "Beograd", "11000");
    const int alfa = partner(db(), "Alfa", "100", bg);
    const int pj = jedinica(db(), alfa, bg, 1, "Radnja");
    // Neither partner exists on the opposite side. If the failed look-up were taken for "not
    // found", rows would be created and the table fingerprints below would differ.
    const int gamaS = partner(prenos_, "Gama", "300", 0);
    const int pjS = jedinica(prenos_, gamaS, 0, 2, "Magacin");
    // Broken once the rows are in place. The unit mappings fail on it too, since they have to find
    // the unit's partner by tax number.
    pokvari("s_PL_Daj_ID_Po_PIBu");
    const struct {
        const char* opis;
        std::function<int(clsPravnaLica_BUS&)> poziv;
    } kSlucajevi[] = {
        {"partner to the transfer database",
         [&](clsPravnaLica_BUS& b) { return b.NadjiPlIdNaServeruZaPrenos(alfa); }},
        {"partner here", [&](clsPravnaLica_BUS& b) { return b.NadjiPlIdUAgenciji(gamaS); }},
        {"unit to the transfer database",
         [&](clsPravnaLica_BUS& b) { return b.NadjiPjIdNaServeru(pj); }},
        {"unit here", [&](clsPravnaLica_BUS& b) { return b.NadjiPjIdUAgenciji(pjS); }},
    };
    const QStringList tabele{tPrenosPartnera("Pravna_Lica"), tPrenosPartnera("Poslovne_Jedinice")};
    // Both sides are recorded, because two of the calls would write here and two to the transfer
    // database.
    const QString mojePre = test::otisakTabela(db(), tabele);
    const QString prenosPre = test::otisakTabela(prenos_, tabele);
    for (const auto& s : kSlucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        clsPravnaLica_BUS b;
        EXPECT_EQ(s.poziv(b), -1);
        // One failure gives one message, also where a unit's mapping passes on the failure of its
        // partner's.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_TRUE(poruke.poruke[0].tekst.contains(tPrenosPartnera("PravnoLice")));
    }
    EXPECT_EQ(test::otisakTabela(db(), tabele), mojePre);
    EXPECT_EQ(test::otisakTabela(prenos_, tabele), prenosPre);

    // A failed unit look-up stops the unit's mapping as well.
    {
        // Brings the tax number look-up back, so that the next mapping gets past the partner and
        // the unit look-up is what fails.
        Zamene zamene;
        masterdata::partneri::registrujProcedurePrenosa();
    }
    pokvari("s_Poslovne_Jedinice_Daj_ID_Po_Red_Br");
    poruke.poruke.clear();
    clsPravnaLica_BUS b;
    EXPECT_EQ(b.NadjiPjIdUAgenciji(pjS), -1);
    // The 1 is "Radnja" from the start of the test. Partners are not compared here, since Gama may
    // be added before the unit is looked up.
    EXPECT_EQ(broj(db(), "Poslovne_Jedinice"), 1);
}

// The look-ups by key: first match, none, an empty key, the bank by its three-digit code.
TEST_F(PrenosPartneraDb, PoKljucu) {
    // Vpl_Banka = -1 marks the kind as a bank; the bank look-up is expected to return a partner of
    // this kind.
    const int banka =
        Sql::skalar(
            db(), tPrenosPartnera(
                      "INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV, Vpl_Banka) VALUES ('Banke', -1) "
                      "RETURNING Vpl_Id"))
            .toInt();
    const int obicna = partner(db(), "Kupac", "100", 0);
    // The customer and the bank share the old code 160 on purpose. The plain look-up is expected
    // to give the customer, added first, and the bank look-up has to skip it.
    Sql::izvrsi(db(),
                tPrenosPartnera("UPDATE Pravna_Lica SET Pl_Stara_Sifra = '160' WHERE Pl_Id = :id"),
                {{tPrenosPartnera("id"), obicna}});
    const int b = partner(db(), "Banka", "200", 0);
    Sql::izvrsi(db(),
                tPrenosPartnera(
                    "UPDATE Pravna_Lica SET Pl_Stara_Sifra = '160', Vpl_Id = :v WHERE Pl_Id = :id"),
                {{tPrenosPartnera("v"), banka}, {tPrenosPartnera("id"), b}});
    const int pj = jedinica(db(), b, 0, 4, "Filijala");
    const int naPrenosu = partner(prenos_, "Kupac", "100", 0);
    clsPravnaLica_BUS pl;
    EXPECT_EQ(pl.DajIDPoPIBu(tPrenosPartnera("100")), obicna);
    // The second argument sends the look-up to the transfer database.
    EXPECT_EQ(pl.DajIDPoPIBu(tPrenosPartnera("100"), true), naPrenosu);
    EXPECT_EQ(pl.DajIDPoPIBu(tPrenosPartnera("999")), 0);
    // An empty tax number finds nobody instead of matching some partner without one.
    EXPECT_EQ(pl.DajIDPoPIBu(QString()), 0);
    EXPECT_EQ(pl.DajIdPoStarojSifri(tPrenosPartnera("160")), obicna);
    // left(3) cuts "160" from the account number, since the look-up takes the bank's code alone.
    EXPECT_EQ(pl.DajIdBankePoStarojSifri(tPrenosPartnera("160-0000000012345-67").left(3)), b);
    EXPECT_EQ(pl.DajIdBankePoStarojSifri(tPrenosPartnera("170")), 0);
    // Both the partner and the number must match: the bank has a unit 4, while 5 gives 0.
    EXPECT_EQ(pl.DajPjIdPoRednomBroju(b, 4), pj);
    EXPECT_EQ(pl.DajPjIdPoRednomBroju(b, 5), 0);
    // Finding nothing is a normal answer here and shows no message, unlike a look-up that fails.
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
