// A database class over a small table of documents, described through clsKlase: its list,
// one-object and chooser SQL texts; each test adds the views and view columns it needs.
#pragma once
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/klase/clsKlase.h"

#include <gtest/gtest.h>

namespace zorel::test {

// The tests share nothing through this class: the table, the rows and the class description are
// set up anew for each one. Views are left out on purpose, since several tests check what happens
// without them.
class MetaKlasa : public BazaTest {
  protected:
    void SetUp() override {
        // The base comes first because everything below needs the database.
        BazaTest::SetUp();
        // Fixes today's date, on which the default period ends, so the expected dates do not move.
        Sat::postavi([] { return QDateTime(QDate(2024, 5, 17), QTime(10, 0)); });
        sesija().lngKomId = 1;
        Shema::izvrsiDdl(
            db(), QStringLiteral(
                      "CREATE TABLE Test_Dok (Td_Id @ID@, Td_Broj VARCHAR(20), Td_Datum DATETIME, "
                      "Td_Valuta DATETIME, Td_Iznos DOUBLE PRECISION, Td_Kom INTEGER, "
                      "Td_Opis VARCHAR(50))"));
        // Td_Valuta falls a month after Td_Datum, so a period on one field selects other rows than
        // on the other. D-3 even crosses the year: 31 December 2023 against 31 January 2024.
        dokument("D-1", {2024, 1, 10}, {2024, 2, 10}, 10.5, 1, "prvi");
        dokument("D-2", {2024, 3, 5}, {2024, 4, 5}, 20, 2, "drugi");
        dokument("D-3", {2023, 12, 31}, {2024, 1, 31}, 30, 1, "stari");
        dokument("D-4", {2024, 6, 1}, {2024, 7, 1}, 40, 2, "kasni");
        // The trailing space is deliberate: the overview's title is expected without it.
        kls = k.Dodaj(0, QStringLiteral("clsTestDok"), QStringLiteral("Test dokumenti "),
                      QStringLiteral("Test_Dok"), 3);
        // A fatal failure in SetUp makes gtest skip the test body, so tests may rely on both ids
        // being above 0.
        ASSERT_GT(kls, 0);
        // Ends in WHERE 1 = 1 because the period condition is appended as text that begins with "
        // And ".
        ASSERT_TRUE(k.AzurirajSQL(
            kls, 1,
            QStringLiteral("SELECT Td_Id, Td_Broj, Td_Datum, Td_Valuta, Td_Iznos, Td_Kom, "
                           "Td_Opis FROM Test_Dok WHERE 1 = 1")));
        ASSERT_TRUE(
            k.AzurirajSQL(kls, 2, QStringLiteral("SELECT Td_Id, Td_Broj, Td_Opis FROM Test_Dok")));
        ASSERT_TRUE(
            k.AzurirajSQL(kls, 8,
                          QStringLiteral("SELECT Td_Id, Td_Broj, Td_Opis, Td_Iznos FROM Test_Dok "
                                         "WHERE 1 = 1")));
        // Uses the class if it is already registered and adds it only otherwise.
        bus = k.DajId(QStringLiteral("clsKlase"));
        if (bus < 1)
            bus = k.Dodaj(0, QStringLiteral("clsKlase"), QStringLiteral("clsKlase"), QString(), 2);
        ASSERT_GT(bus, 0);
    }
    void TearDown() override {
        // The clock and the session outlive the fixture, so both are reset for the tests that
        // follow.
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    int dokument(const char* broj, QDate datum, QDate valuta, double iznos, int kom,
                 const char* opis) {
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Test_Dok (Td_Broj, Td_Datum, Td_Valuta, Td_Iznos, Td_Kom, Td_Opis) "
                "VALUES (:b, :d, :v, :i, :k, :o)"),
            {{QStringLiteral("b"), QString::fromLatin1(broj)},
             {QStringLiteral("d"), QDateTime(datum, QTime(0, 0))},
             {QStringLiteral("v"), QDateTime(valuta, QTime(0, 0))},
             {QStringLiteral("i"), iznos},
             {QStringLiteral("k"), kom},
             {QStringLiteral("o"), QString::fromLatin1(opis)}});
        // Gives the key of the row just inserted, which holds as long as keys rise and nobody else
        // writes to the table.
        return Sql::skalar(db(), QStringLiteral("SELECT Max(Td_Id) FROM Test_Dok")).toInt();
    }
    int svojstvo(const char* ime) {
        const QString i = QString::fromLatin1(ime);
        return k.DodajSvojstvo(kls, 0, i, i, i);
    }
    // The tests use kind 1 for the list's columns, 4 for periods, 5 for filter boxes and 8 for the
    // chooser.
    int prikaz(int vp) {
        return k.DodajPrikaz(kls, vp, QStringLiteral("Prikaz br. 1"), QString(), QString());
    }
    // A property's column in a view (shown and not summed unless asked).
    int kolona(int svoj, int vp, int pri, int rbr, const QString& labela, int sirina,
               bool zbirno = false, bool aktivno = true) {
        const int psv = k.DodajPrikazSvojstva(svoj, vp, pri, rbr, labela, sirina, false);
        if (zbirno || !aktivno)
            k.IzmeniPrikazSvojstva(psv, rbr, labela, sirina, zbirno, false, aktivno);
        return psv;
    }
    // Counts this class's views only, to show that opening a form stores none.
    int brojPrikaza() {
        return Sql::skalar(db(), QStringLiteral("SELECT Count(*) FROM Prikazi WHERE Kls_Id = :k"),
                           {{QStringLiteral("k"), kls}})
            .toInt();
    }

    // Gathers the messages raised during a test, so a test can require that there were none.
    TestRukovalac poruke;
    clsKlase k;
    int kls = 0;
    int bus = 0;
};

}  // namespace zorel::test
