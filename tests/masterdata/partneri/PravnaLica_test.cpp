/*
 * Exercises the partner object, the UslugeFirme calls and the unit list against a test database in
 * which partner 1, "Moja firma", already exists. Each test adds its own rows with plain SQL, calls
 * the class under test and reads the result back through that object's record sets. Calls that
 * open a form are answered by a handler given to Modalno, which plays the user.
 */
#include "core/Modalno.h"
#include "core/firme/UslugeFirme.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/organizacija/clsOJ.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

class PravnaLicaDb : public test::BazaTest {
  protected:
    void TearDown() override {
        // The handler set in UslugeFirme captures that test's locals by reference. Clearing it
        // here keeps a later form from calling into a test body that has ended.
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    void izvrsi(const char* sql) { Sql::izvrsi(db(), QLatin1String(sql)); }
    // Meant for INSERT ... RETURNING, whose single scalar is the new key.
    int id(const char* sql) { return Sql::skalar(db(), QLatin1String(sql)).toInt(); }
    int broj(const char* tabela) {
        return Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM ") + QLatin1String(tabela))
            .toInt();
    }
    test::TestRukovalac poruke;
};

// What the firm header of the printouts reads.
TEST_F(PravnaLicaDb, VidiIVlasnici) {
    clsPravnaLica_BUS pl;
    ASSERT_TRUE(pl.Vidi(1));
    ASSERT_EQ(pl.rsJedno.RecordCount(), 1);
    for (const char* kolona :
         {"Pl_Naziv", "Pl_Adresa", "Mes_Postanski_Broj", "MES_NAZIV", "Pl_Osnivacki_Ulog", "Vpr_Id",
          "Pl_Datum_Registracije", "Pl_Broj_Registracije", "Pl_PIB", "Pl_PDV"})
        EXPECT_GE(pl.rsJedno.indeksPolja(QLatin1String(kolona)), 0) << kolona;
    EXPECT_EQ(pl.rsJedno.value(QStringLiteral("Pl_Naziv")).toString(),
              QStringLiteral("Moja firma"));
    // The column has to be present even though the value is null, which is why presence is checked
    // by index above.
    EXPECT_TRUE(pl.rsJedno.Fields(QStringLiteral("Pl_Datum_Registracije")).isNull());

    izvrsi("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugo')");
    izvrsi("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Vlasnik', 'Prvi')");
    // MAX(Fl_Id) picks up the person inserted just before, so the test needs no key.
    izvrsi(
        "INSERT INTO Vlasnici (Pl_Id, Fl_Id, Vl_Red_Br) SELECT 1, MAX(Fl_Id), 1 FROM Fizicka_Lica");
    // An owner row without a person still counts: partner 1 is expected to list 2 owners, where an
    // inner join to the persons would give 1. Partner 2 has none, and its listing succeeds with an
    // empty set.
    izvrsi("INSERT INTO Vlasnici (Pl_Id, Fl_Id, Vl_Red_Br) VALUES (1, NULL, 2)");
    for (const auto& [plId, vlasnika] : std::vector<std::pair<int, int>>{{1, 2}, {2, 0}}) {
        ASSERT_TRUE(pl.IzlistajVlasnike(plId));
        EXPECT_EQ(pl.rsVlasnici.RecordCount(), vlasnika) << plId;
    }
}

// The calls the firms and the sign-in make into this folder.
TEST_F(PravnaLicaDb, UslugeFirme) {
    izvrsi("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Beta')");
    std::vector<QString> prikazane;
    Modalno::postaviRukovaoca([&](QObject* f) {
        // Records form name, EditMod and Pl_Id. A property the form lacks reads as 0 through
        // toInt().
        prikazane.push_back(QStringLiteral("%1 %2 %3")
                                .arg(f->objectName())
                                .arg(f->property("EditMod").toInt())
                                .arg(f->property("Pl_Id").toInt()));
        if (f->objectName() == QLatin1String("F_PL_Izbor")) {
            QMetaObject::invokeMethod(f, "Ucitaj");
            // The filter boxes share one object name and differ by their Index property.
            for (QLineEdit* e : f->findChildren<QLineEdit*>(QStringLiteral("txtFilter")))
                if (e->property("Index").toInt() == 2)
                    e->setText(QStringLiteral("bet"));  // the name
            QMetaObject::invokeMethod(f, "cmdOdaberi_Click");
        }
        return 1;
    });
    UslugeFirme::PrikaziPravnoLice(1, 1);
    const UslugeFirme::Izbor izbor = UslugeFirme::IzaberiPravnoLice();
    EXPECT_EQ(izbor.id, 2);
    EXPECT_EQ(izbor.naziv, QStringLiteral("Beta"));
    // The handler picks nothing in this chooser, so the id comes back as 0.
    EXPECT_EQ(UslugeFirme::IzaberiPoslovnuJedinicu(2).id, 0);
    EXPECT_EQ(prikazane, (std::vector<QString>{QStringLiteral("F_PL_Det 1 1"),
                                               QStringLiteral("F_PL_Izbor 0 0"),
                                               QStringLiteral("F_PL_Izbor_PJ 0 2")}));
    EXPECT_FALSE(UslugeFirme::PostojeSerijskiBrojevi(1));
    UslugeFirme::NapuniRbrAkoTreba();
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(PravnaLicaDb, OrganizacioneJedinice) {
    test::dodajFirmu(db(), 2);
    izvrsi(
        "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) VALUES (1, '1', "
        "'Uprava')");
    izvrsi(
        "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) VALUES (2, '1', 'Druga "
        "firma')");
    const int prodaja =
        id("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) VALUES (1, '2', "
           "'Prodaja') RETURNING Oj_Id");
    const int korisnik =
        id("INSERT INTO Korisnici (Kor_Prezime, Kor_Korisnicko_Ime) VALUES ('Pera', 'pera') "
           "RETURNING Kor_Id");
    Sql::izvrsi(db(), QStringLiteral("INSERT INTO Korisnici_OJ (Kor_Id, Oj_Id) VALUES (:k, :o)"),
                {{QStringLiteral("k"), korisnik}, {QStringLiteral("o"), prodaja}});
    clsOJ oj;
    // Izlistaj() takes no argument. The firm comes from the session, so this must be set first;
    // the unit of firm 2 is then left out and 2 of the 3 rows remain.
    sesija().lngKomId = 1;
    ASSERT_TRUE(oj.Izlistaj());
    EXPECT_EQ(oj.rsLista.RecordCount(), 2);
    EXPECT_EQ(oj.rsLista.value(QStringLiteral("Oj_Naziv")).toString(), QStringLiteral("Uprava"));
    ASSERT_TRUE(oj.IzlistajPoKorisniku(korisnik));
    ASSERT_EQ(oj.rsListaPoKorisniku.RecordCount(), 1);
    EXPECT_EQ(oj.rsListaPoKorisniku.value(QStringLiteral("Oj_Id")).toInt(), prodaja);
    // A user without units is an empty list, not a failure.
    ASSERT_TRUE(oj.IzlistajPoKorisniku(korisnik + 1));
    EXPECT_EQ(oj.rsListaPoKorisniku.RecordCount(), 0);
}

}  // namespace
