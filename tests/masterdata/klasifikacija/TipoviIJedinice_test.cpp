/*
 * Tests article types and units of measure against a test database, through the classes clsTipRobe
 * and clsJM, the type dialog and the choosers built from the register descriptions. Many checks
 * rest on seeded rows with fixed ids, such as unit 750 and type 13. One test replaces catalog
 * procedures to make the calls fail, so both registers are registered again after a test.
 */
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/klasifikacija/F_Tip_Robe_Det.h"
#include "masterdata/klasifikacija/Sifarnici.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

class TipoviIJediniceDb : public test::BazaTest {
  protected:
    void TearDown() override {
        {
            // The catalog outlives the test, and the procedures made to throw would otherwise fail
            // the tests that follow. Both sets are restored before the base class takes down its
            // part.
            Zamene zamene;
            sifarnici::registrujProcedure(klasifikacija::TipoviRoba());
        }
        {
            Zamene zamene;
            sifarnici::registrujProcedure(klasifikacija::JediniceMere());
        }
        BazaTest::TearDown();
    }
    int brojJedinica(const QString& naziv) {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT COUNT(*) FROM Jedinice_Mere WHERE Jm_Naziv = :n"),
                           {{QStringLiteral("n"), naziv}})
            .toInt();
    }
    test::TestRukovalac poruke;
};

// Found without regard to capitals; a missing unit (an apostrophe in its name included) is
// created once and found afterwards.
TEST_F(TipoviIJediniceDb, JedinicaPoNazivu) {
    // The second argument is the mark for a unit that has to be created; a unit found by name
    // keeps its own, as the last check shows with "kom".
    clsJM jm;
    EXPECT_EQ(jm.NadjiPoNazivu(QStringLiteral("KOMAD"), QStringLiteral("x")), 750);
    EXPECT_EQ(jm.NadjiPoNazivu(QStringLiteral("Kilogram"), QStringLiteral("x")), 751);
    for (const QString& naziv :
         {QStringLiteral("pak' od 6"), QStringLiteral("Šaka"), QStringLiteral("%")}) {
        SCOPED_TRACE(naziv.toStdString());
        const int id = jm.NadjiPoNazivu(naziv, QStringLiteral("pk"));
        // An id above 753 shows that a new row was made. As a pattern "%" would have matched a
        // seeded unit instead.
        EXPECT_GT(id, 753);
        EXPECT_EQ(jm.NadjiPoNazivu(naziv, QStringLiteral("pk")), id);
        EXPECT_EQ(jm.NadjiPoNazivu(naziv.toUpper(), QStringLiteral("pk")), id);
        // Three lookups, one of them in capitals, must leave a single row.
        EXPECT_EQ(brojJedinica(naziv), 1);
    }
    jm.Vidi(750);
    ASSERT_EQ(jm.rsJedan.RecordCount(), 1);
    EXPECT_EQ(jm.rsJedan.value(QStringLiteral("Jm_Oznaka")).toString(), QStringLiteral("kom"));
}

TEST_F(TipoviIJediniceDb, OznakeTipova) {
    clsTipRobe t;
    EXPECT_EQ(t.DajId(QStringLiteral("USL")), 1);
    EXPECT_EQ(t.DajId(QStringLiteral("ROB")), 13);
    EXPECT_EQ(t.DajId(QStringLiteral("PRO")), 2);
    EXPECT_EQ(t.DajId(QStringLiteral("INV")), 3);
    // An unknown mark gives -1, not 0.
    EXPECT_EQ(t.DajId(QStringLiteral("NEMA")), -1);
}

TEST_F(TipoviIJediniceDb, PredlogSifreTipa) {
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Tipovi_Roba"));
    EXPECT_EQ(F_Tip_Robe_Det::SledecaSifra(), QStringLiteral("01"));
    clsTipRobe t;
    // Fills codes 01 to 12, padded to two digits, so the next proposal is 13.
    for (int i = 1; i <= 12; ++i)
        t.Dodaj(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Tip"),
                QStringLiteral("T"));
    F_Tip_Robe_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtSifra"))->text(), QStringLiteral("13"));
    // A type without a mark is not saved.
    deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->setText(QStringLiteral("Ambalaza"));
    // The refused save leaves the dialog open for use: the mark is filled in and the same dialog
    // saves.
    klikni(f, "cmdSnimi");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Oznaku niste uneli !"));
    deo<QLineEdit>(f, QStringLiteral("txtOznaka"))->setText(QStringLiteral("AMB"));
    klikni(f, "cmdSnimi");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(t.DajId(QStringLiteral("AMB")), f.Id());
}

// Change and delete give the procedure's own result.
TEST_F(TipoviIJediniceDb, IzmenaIBrisanjeVracajuIshod) {
    clsTipRobe t;
    clsJM jm;
    // The calls succeed first with the real procedures, so the later false can come only from the
    // replaced ones.
    EXPECT_TRUE(t.Izmeni(13, QStringLiteral("13"), QStringLiteral("ROBA"), QStringLiteral("ROB")));
    EXPECT_TRUE(jm.Izmeni(753, QStringLiteral("metar"), QStringLiteral("m")));
    // The classes must catch this exception and return false; let through, it would end the test.
    const auto pada = [](PozivProcedure&) {
        throw Greska(QStringLiteral("test"), QStringLiteral("odbijeno"));
    };
    for (const char* ime :
         {"s_Tipovi_Roba_Izmeni", "s_Tipovi_Roba_Brisi", "s_JM_Izmeni", "s_JM_Brisi"})
        KatalogProcedura::zameni(QLatin1String(ime), pada);
    EXPECT_FALSE(t.Izmeni(13, QStringLiteral("13"), QStringLiteral("ROBA"), QStringLiteral("ROB")));
    EXPECT_FALSE(t.Brisi(13));
    EXPECT_FALSE(jm.Izmeni(753, QStringLiteral("metar"), QStringLiteral("m")));
    EXPECT_FALSE(jm.Brisi(753));
    EXPECT_EQ(brojJedinica(QStringLiteral("metar")), 1);
}

// The type chooser lists by code and searches typed text as it stands.
TEST_F(TipoviIJediniceDb, BiracTipova) {
    clsTipRobe().Dodaj(QStringLiteral("04"), QStringLiteral("O'Brien"), QStringLiteral("OB"));
    F_Sifarnik_Izbor f(klasifikacija::TipoviRoba());
    f.Ucitaj();
    // The four seeded types and the one just added.
    EXPECT_EQ(f.brojRedova(), 5);
    // Setting the text narrows the list at once, with no button. The apostrophe is searched as
    // typed, and "o'b" finds "O'Brien" whatever the capitals.
    deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->setText(QStringLiteral("o'b"));
    EXPECT_EQ(f.brojRedova(), 1);
    f.cmdOdaberi_Click();
    EXPECT_GT(f.property("Tr_Id").toInt(), 0);
    EXPECT_EQ(f.property("Tr_Oznaka").toString(), QStringLiteral("OB"));
}

// At their default size the type and unit choosers show the name's caption and every value
// in full: each shown column is as wide as its caption and its data need.
TEST_F(TipoviIJediniceDb, BiraciBezSkracivanja) {
    // A long name makes the data, not the caption, decide the width of the name column.
    clsTipRobe().Dodaj(QStringLiteral("05"), QStringLiteral("Poluproizvod za doradu"),
                       QStringLiteral("PD"));
    for (const sifarnici::Sifarnik& opis :
         {klasifikacija::TipoviRoba(), klasifikacija::JediniceMere()}) {
        SCOPED_TRACE(opis.izbor.ime.toStdString());
        F_Sifarnik_Izbor f(opis);
        f.show();
        auto* grid = deo<QTableView>(f, QStringLiteral("Z_Grid"));
        ASSERT_GT(grid->model()->rowCount(), 0);
        EXPECT_FALSE(grid->wordWrap());
        int prikazane = 0;
        for (int k = 0; k < grid->model()->columnCount(); ++k) {
            if (grid->isColumnHidden(k)) continue;
            ++prikazane;
            const int sirina = grid->columnWidth(k);
            // A column narrower than its header's size hint would cut the caption short.
            EXPECT_GE(sirina, grid->horizontalHeader()->sectionSizeHint(k)) << k;
            // QTableView makes sizeHintForColumn protected, while it is public in
            // QAbstractItemView, so the call goes through the base class.
            EXPECT_GE(sirina, static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(k))
                << k;
        }
        // Hidden columns are skipped above, so this also catches an extra column coming into view.
        EXPECT_EQ(prikazane, 2);
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Naziv"));
    }
}

}  // namespace
