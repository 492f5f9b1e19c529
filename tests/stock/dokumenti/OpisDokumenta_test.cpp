// The document descriptor: one registration feeds every registry its slots name and nothing
// else, odjavi takes them all back, a code is registered once; the booking values answer typed
// (called directly) and through the catalogue procedure made from them, with cents kept and
// ids of 0 as Null; a failing source is reported as a failed procedure and rolls back.
#include "stock/dokumenti/OpisDokumenta.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/dokumenti/clsDokument.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

const QString kOpisKod = QStringLiteral("TOPD");

class OpisDokumentaDb : public test::BazaTest {
  protected:
    void TearDown() override {
        dokumenti::odjavi(kOpisKod);
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

dokumenti::OpisDokumenta pun() {
    return {.kod = kOpisKod,
            .knjizenje = Knjizenje::Klasa{.Proknjizi = [](int&) { return true; },
                                          .Rasknjizi = [](int&) { return true; }},
            .knjizneVrednosti =
                [](const QSqlDatabase&, int id) {
                    return dokumenti::VrednostiDokumenta{
                        {.element = QStringLiteral("ROBA"), .vrednost = 10.25 * id, .plId = 3},
                        {.element = QStringLiteral("PDV"), .vrednost = 2.05, .porId = 4}};
                },
            .kartica = IzvoriKartice::Izvor{.upit = QStringLiteral("SELECT 1")},
            .popravka = PopravkeNivelacija::Popravka{.dokument = QStringLiteral("SELECT 1")},
            .stavke = StavkeDokumenta::Izvor{.stavke = [](const QSqlDatabase&, int,
                                                          int) { return RecordSet(); }},
            .specifikacijaPDV = [](const QSqlDatabase&, int) { return RecordSet(); },
            .pdv = clsPorez::IzvorPDV{},
            .ciljUplate = CiljeviUplata::Cilj{.oznaka = QStringLiteral("Topd"),
                                              .tabela = QStringLiteral("Test_Opis")},
            .otvaranje = OtvaranjeDokumenta::Otvarac{.forma = QStringLiteral("F_Test_Opis")}};
}

// Which registries hold the code.
std::vector<bool> uRegistrima() {
    bool pdv = false;
    for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) pdv = pdv || kod == kOpisKod;
    return {Knjizenje::nadji(kOpisKod) != nullptr,
            dokumenti::imeProcedure(kOpisKod).isEmpty()
                ? false
                : KatalogProcedura::postoji(dokumenti::imeProcedure(kOpisKod)),
            IzvoriKartice::nadji(kOpisKod) != nullptr,
            PopravkeNivelacija::nadji(kOpisKod) != nullptr,
            StavkeDokumenta::nadji(kOpisKod) != nullptr,
            clsPorez::kodoviSpecifikacija().contains(kOpisKod),
            pdv,
            CiljeviUplata::cilj(QStringLiteral("Topd")) != nullptr,
            OtvaranjeDokumenta::nadji(kOpisKod) != nullptr};
}

TEST_F(OpisDokumentaDb, JednaRegistracijaSvimRegistrima) {
    dokumenti::registruj(pun());
    EXPECT_EQ(uRegistrima(), std::vector<bool>(9, true));
    ASSERT_TRUE(dokumenti::nadji(QStringLiteral(" TOPD ")));
    EXPECT_TRUE(dokumenti::kodovi().contains(kOpisKod));
    // Once per code; a Zamene guard replaces.
    EXPECT_THROW(dokumenti::registruj({.kod = kOpisKod}), DvostrukaRegistracija);
    {
        const Zamene z;
        dokumenti::registruj(pun());
    }
    dokumenti::odjavi(kOpisKod);
    EXPECT_FALSE(dokumenti::nadji(kOpisKod));
    // The catalogue keeps the procedure's name, answering an empty set.
    std::vector<bool> posle(9, false);
    posle[1] = true;
    EXPECT_EQ(uRegistrima(), posle);
    clsDokument d;
    ASSERT_TRUE(d.IzlistajVrednostiKnjiznihElemenata(kOpisKod, 1));
    EXPECT_TRUE(d.rsLista.Eof());

    // Only the slots given.
    dokumenti::registruj({.kod = kOpisKod, .kartica = IzvoriKartice::Izvor{}});
    EXPECT_EQ(uRegistrima(),
              (std::vector<bool>{false, true, true, false, false, false, false, false, false}));
    EXPECT_THROW(dokumenti::registruj({.kod = QStringLiteral("A B")}), Greska);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Typed, and by name as the set of booking values: cents kept, ids of 0 as Null.
TEST_F(OpisDokumentaDb, KnjizneVrednosti) {
    dokumenti::registruj(pun());
    const auto v = dokumenti::citajKnjizneVrednosti(kOpisKod, 3);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 2u);
    EXPECT_NEAR((*v)[0].vrednost, 30.75, 1e-9);
    EXPECT_EQ((*v)[0].plId, 3);
    EXPECT_EQ((*v)[1].porId, 4);

    clsDokument d;
    ASSERT_TRUE(d.IzlistajVrednostiKnjiznihElemenata(kOpisKod, 3));
    RecordSet& rs = d.rsLista;
    EXPECT_EQ(rs.FieldCount(), dokumenti::koloneVrednosti().size());
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.value(QStringLiteral("Element")).toString(), QStringLiteral("ROBA"));
    EXPECT_NEAR(rs.value(QStringLiteral("Vrednost")).toDouble(), 30.75, 1e-9);
    EXPECT_TRUE(rs.value(QStringLiteral("Por_Id")).isNull());
    // And back, as a fixture's set is read.
    const dokumenti::VrednostiDokumenta nazad = dokumenti::izSkupa(rs);
    ASSERT_EQ(nazad.size(), 2u);
    EXPECT_NEAR(nazad[1].vrednost, 2.05, 1e-9);
    EXPECT_EQ(nazad[1].porId, 4);
    EXPECT_EQ(nazad[1].plId, 0);

    // A code without booking values has none; no report.
    EXPECT_FALSE(dokumenti::citajKnjizneVrednosti(QStringLiteral("NEMA"), 1));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A source that fails is reported once as its procedure's call, and what it wrote is rolled
// back with it.
TEST_F(OpisDokumentaDb, NeuspehIzvoraPrijavljen) {
    Sql::izvrsi(db(), QStringLiteral("CREATE TABLE Test_Opis (Id INTEGER)"));
    dokumenti::registruj({.kod = kOpisKod, .knjizneVrednosti = [](const QSqlDatabase& db, int) {
                              Sql::izvrsi(db,
                                          QStringLiteral("INSERT INTO Test_Opis (Id) VALUES (1)"));
                              throw Greska(QStringLiteral("Test"), QStringLiteral("Izvor ne radi"));
                              return dokumenti::VrednostiDokumenta{};
                          }});
    EXPECT_FALSE(dokumenti::citajKnjizneVrednosti(kOpisKod, 1));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].prikaz.contains(dokumenti::imeProcedure(kOpisKod)))
        << poruke.poruke[0].prikaz.toStdString();
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Test_Opis")).toInt(), 0);
}

}  // namespace
