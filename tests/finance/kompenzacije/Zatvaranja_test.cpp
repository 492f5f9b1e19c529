// Special closings on screen: the dialog's checks in their order and the register's selection.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "finance/kompenzacije/F_Zatvaranja_Det.h"
#include "finance/kompenzacije/F_Zatvaranja_Lista.h"
#include "finance/kompenzacije/clsZatvaranje.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <gtest/gtest.h>

using namespace zorel;

namespace {

// The dialog's static Provera is tested on plain strings, and the register form on closings stored
// through clsZatvaranje. The database fixture fixes the clock, the modal handler and the company
// before the form is created, and TearDown resets them. The register test narrows and widens one
// list by setting the form's public filter fields and calling Ucitaj, then deletes a row from the
// widest list.
QString tZatvaranja(const char* x) { return QString::fromUtf8(x); }
QDateTime danZatvaranja(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

TEST(ZatvaranjaDet, RedProvera) {
    // The amounts stay "x" until the first four checks pass, which shows that those are reported
    // first. An empty amount is accepted, and "12,5" is read with its comma. Amounts of 10 and 5
    // together are refused, while 0 and 0 pass, so the rule forbids two filled sides but does not
    // demand one.
    const struct {
        const char *rbr, *brDok, *partner, *duguje, *potrazuje, *poruka;
    } kSlucajevi[] = {
        {" ", "", "", "x", "x", "Redni broj niste uneli !"},
        {"1.5", "", "", "x", "x", "Redni broj niste ispravno uneli !"},
        {"1", "", "", "x", "x", "Broj niste uneli !"},
        {"1", "Z-1", "", "x", "x", "Poslovnog partnera niste uneli !"},
        {"1", "Z-1", "Firma", "x", "x", "Iznos duguje niste dobro uneli !"},
        {"1", "Z-1", "Firma", "", "x", "Iznos potra`uje niste dobro uneli !"},
        {"1", "Z-1", "Firma", "10", "5", "Ili duguje ili potra`uje !"},
        {"1", "Z-1", "Firma", "0", "0", ""},
        {"1", "Z-1", "Firma", "", "12,5", ""},
    };
    for (const auto& c : kSlucajevi)
        EXPECT_EQ(F_Zatvaranja_Det::Provera(tZatvaranja(c.rbr), tZatvaranja(c.brDok),
                                            tZatvaranja(c.partner), tZatvaranja(c.duguje),
                                            tZatvaranja(c.potrazuje)),
                  tZatvaranja(c.poruka))
            << c.poruka;
}

class ZatvaranjaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The register's first selection depends on this year: 2026 takes in Z-1 and Z-2 and
        // leaves out Z-0 from December 2025.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(9, 0)); });
        Modalno::postaviRukovaoca([](QObject*) { return 0; });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Adds a new row on each call and returns its id, which the closings and the partner filter
    // need.
    int partner(const char* n) {
        return Sql::skalar(db(),
                           tZatvaranja("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING "
                                       "Pl_Id"),
                           {{tZatvaranja("n"), tZatvaranja(n)}})
            .toInt();
    }
    test::TestRukovalac poruke;
};

TEST_F(ZatvaranjaDb, RegistarPoSelekciji) {
    const int a = partner("A"), b = partner("B");
    clsZatvaranje z;
    z.Dodaj(1, a, 0, 0, 1, tZatvaranja("Z-1"), danZatvaranja(2026, 2, 1), danZatvaranja(2026, 2, 1),
            10, 0, false, true, {});
    z.Dodaj(1, b, 0, 0, 2, tZatvaranja("Z-2"), danZatvaranja(2026, 3, 1), danZatvaranja(2026, 3, 1),
            0, 20, true, false, {});
    z.Dodaj(1, a, 0, 0, 1, tZatvaranja("Z-0"), danZatvaranja(2025, 12, 1),
            danZatvaranja(2025, 12, 1), 5, 0, false, true, {});
    F_Zatvaranja_Lista f;
    f.Show();
    // This year only at first.
    EXPECT_EQ(f.brojRedova(), 2);
    f.lngPlId = a;
    // Null dates lift the period limit, so partner a now gives Z-1 and Z-0: again 2 rows, but not
    // the same two.
    f.dtOd = QDateTime();
    f.dtDo = QDateTime();
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 2);
    // Partner 0 means no partner filter, which brings Z-2 back and makes 3.
    f.lngPlId = 0;
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 3);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Prvi();
    // The id is read before the delete, while the row is still current; the test need not know
    // which closing comes first.
    const int id = f.tekuciId();
    f.Komanda(tZatvaranja("Brisi"));
    EXPECT_EQ(f.brojRedova(), 2);
    // The shorter list alone could come from a filter; this count shows that the row itself is
    // gone from the table.
    EXPECT_EQ(Sql::skalar(db(), tZatvaranja("SELECT COUNT(*) FROM Zatvaranja WHERE Zatv_Id = :z"),
                          {{tZatvaranja("z"), id}})
                  .toInt(),
              0);
}

}  // namespace
