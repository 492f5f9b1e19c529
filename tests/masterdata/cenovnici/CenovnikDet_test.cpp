/*
 * Drives the price list dialog through its own widgets against a test database, then checks the
 * message shown and the row stored. One loop runs three refused inputs and then one accepted
 * input, each on a fresh dialog. The refused ones must write nothing, because every pass expects
 * the same proposed number. The query after the loop reads back what the accepted pass stored.
 */
#include "core/Modalno.h"
#include "data/Sql.h"
#include "masterdata/cenovnici/F_Cenovnik_Det.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

QString tCenovnikDet(const char* s) { return QString::fromUtf8(s); }

class CenovnikDetDb : public test::BazaTest {
  protected:
    test::TestRukovalac poruke;
};

// The checks of "Snimi" in order; a list saved without location and partner.
TEST_F(CenovnikDetDb, ProvereISnimanje) {
    // Number 4 is seeded for firm 1, so the dialog has to propose 4 + 1 = 5.
    Sql::izvrsi(db(),
                tCenovnikDet("INSERT INTO Zag_Cenovnik (Kom_Id, Zc_Red_Br, Zc_Naziv) VALUES (1, 4, "
                             "'Stari')"));
    struct Slucaj {
        const char* rbr;
        const char* naziv;
        const char* poruka;  // nullptr: saved
    };
    // The saving case stays last: it adds number 6, while every pass expects 5 to be proposed.
    const Slucaj slucajevi[] = {{"", "A", "Redni broj je obavezan za unos!"},
                                {"1.5", "A", "Redni broj je neispravno une{en!"},
                                {"6", " ", "Naziv je obavezan za unos !"},
                                {"6", "Novi", nullptr}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.rbr);
        // Messages pile up across passes; without this the count of one would fail from the second
        // pass on.
        poruke.poruke.clear();
        F_Cenovnik_Det d;
        d.EditMod = 2;
        d.Ucitaj();
        // The firm's next number is proposed.
        EXPECT_EQ(d.findChild<QLineEdit*>(tCenovnikDet("txtRbr"))->text(), tCenovnikDet("5"));
        d.findChild<QLineEdit*>(tCenovnikDet("txtRbr"))->setText(tCenovnikDet(s.rbr));
        d.findChild<QLineEdit*>(tCenovnikDet("txtNaziv"))->setText(tCenovnikDet(s.naziv));
        d.findChild<QPushButton*>(tCenovnikDet("cmdSnimi"))->click();
        if (s.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, tCenovnikDet(s.poruka));
            EXPECT_EQ(d.Zc_Id, 0);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(d.Zc_Id, 0);
        }
    }
    RecordSet r =
        Sql::upit(db(), tCenovnikDet("SELECT Zlg_Id, Pl_Id, Zc_Red_Br FROM Zag_Cenovnik WHERE "
                                     "Zc_Naziv = 'Novi'"));
    ASSERT_EQ(r.RecordCount(), 1);
    // Both must be NULL in the table, not 0.
    EXPECT_TRUE(r.value(0).isNull() && r.value(1).isNull());
    EXPECT_EQ(r.value(2).toInt(), 6);
}

}  // namespace
