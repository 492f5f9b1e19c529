#include "ui/parametri/F_Parametri.h"
#include "core/parametri/UcitavanjeParametara.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

class F_ParametriDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        stari_ = core::parametri::nalazacNasegLagera();
        core::parametri::postaviNalazacNasegLagera({});
    }
    void TearDown() override {
        core::parametri::postaviNalazacNasegLagera(stari_);
        BazaTest::TearDown();
    }
    QString uBazi(const QString& naziv) {
        return Sql::skalar(
                   db(), QStringLiteral("SELECT Par_Vrednost FROM Parametri WHERE Par_Naziv = :n"),
                   {{QStringLiteral("n"), naziv}})
            .toString();
    }
    // The cell of a column in the row of a key.
    static QModelIndex celija(QTableView* grid, const QString& naziv, const QString& kolona) {
        QAbstractItemModel* m = grid->model();
        int k = -1, kNaziv = -1;
        for (int i = 0; i < m->columnCount(); ++i) {
            const QString ime = m->headerData(i, Qt::Horizontal).toString();
            if (ime.compare(kolona, Qt::CaseInsensitive) == 0) k = i;
            if (ime.compare(QLatin1String("Par_Naziv"), Qt::CaseInsensitive) == 0) kNaziv = i;
        }
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, kNaziv).data().toString() == naziv) return m->index(r, k);
        return {};
    }
    // Types into the cell as a user does and leaves it with Enter.
    static void otkucaj(QTableView* grid, const QModelIndex& i, const QString& tekst) {
        grid->setCurrentIndex(i);
        grid->edit(i);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, tekst);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits through a queued call and deletes the editor later.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    core::parametri::NalazacNasegLagera stari_;
    test::TestRukovalac poruke;
};

// Every row of the table in the grid; an edited cell is in the table and in the settings at
// once, with a note under the grid, and closing the form reloads them again.
TEST_F(F_ParametriDb, IzmenaCelijeSeUpisujeAZatvaranjeUcitava) {
    F_Parametri f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Parametri"));
    EXPECT_FALSE(f.windowIcon().isNull());  // the standard look of the form set-up
    auto* grid = f.findChild<QTableView*>(QStringLiteral("Z_Grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(),
              Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Parametri")).toInt());
    EXPECT_FALSE(
        grid->model()->flags(celija(grid, QStringLiteral("PRENOS"), QStringLiteral("Par_Id"))) &
        Qt::ItemIsEditable);

    auto* napomena = f.findChild<QLabel*>(QStringLiteral("lblNapomena"));
    ASSERT_NE(napomena, nullptr);
    EXPECT_FALSE(napomena->isVisible());
    otkucaj(grid, celija(grid, QStringLiteral("PRENOS"), QStringLiteral("Par_Vrednost")),
            QStringLiteral("KOMITENT"));
    EXPECT_EQ(uBazi(QStringLiteral("PRENOS")), QStringLiteral("KOMITENT"));
    EXPECT_EQ(sesija().strPrenos, QStringLiteral("KOMITENT"));
    EXPECT_TRUE(napomena->isVisible());
    EXPECT_TRUE(
        napomena->text().startsWith(QStringLiteral("Izmena je sa\u010duvana i va\u017ei odmah")))
        << napomena->text().toStdString();
    sesija().strPrenos.clear();  // the close reads the table again

    otkucaj(grid, celija(grid, QStringLiteral("KONTROLA NALOGA"), QStringLiteral("Par_Vrednost")),
            QStringLiteral("1"));
    EXPECT_EQ(uBazi(QStringLiteral("KONTROLA NALOGA")), QStringLiteral("1"));

    f.close();
    EXPECT_EQ(sesija().strPrenos, QStringLiteral("KOMITENT"));
    EXPECT_TRUE(sesija().blnKontrolaNaloga);
    EXPECT_TRUE(poruke.poruke.empty());
}

// A write that fails is reported and leaves both the table and the grid as they were.
TEST_F(F_ParametriDb, NeuspeliUpisSePrijavljuje) {
    F_Parametri f;
    f.show();
    auto* grid = f.findChild<QTableView*>(QStringLiteral("Z_Grid"));
    ASSERT_NE(grid, nullptr);
    const QModelIndex i = celija(grid, QStringLiteral("Tip IR"), QStringLiteral("Par_Vrednost"));
    TestKuka::postavi(1);
    otkucaj(grid, i, QStringLiteral("FIDRA"));
    TestKuka::postavi(0);
    // A new database prints in the standard layout; the failed write leaves it.
    EXPECT_EQ(uBazi(QStringLiteral("Tip IR")), QStringLiteral("TIP 1"));
    EXPECT_EQ(i.data().toString(), QStringLiteral("TIP 1"));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].obavestenje);

    otkucaj(grid, i, QStringLiteral("FIDRA"));
    EXPECT_EQ(uBazi(QStringLiteral("Tip IR")), QStringLiteral("FIDRA"));
    f.close();
    EXPECT_EQ(sesija().strTipIR, QStringLiteral("FIDRA"));
}

// Esc closes the editor (and reloads the settings); Esc inside a cell's editor only leaves the
// cell.
TEST_F(F_ParametriDb, EscZatvara) {
    F_Parametri f;
    f.show();
    auto* grid = f.findChild<QTableView*>(QStringLiteral("Z_Grid"));
    ASSERT_NE(grid, nullptr);
    const QModelIndex i = celija(grid, QStringLiteral("PRENOS"), QStringLiteral("Par_Vrednost"));
    grid->setCurrentIndex(i);
    grid->edit(i);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("X"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(uBazi(QStringLiteral("PRENOS")), QString());
    Sql::izvrsi(db(), QStringLiteral("UPDATE Parametri SET Par_Vrednost = 'KOMITENT' WHERE "
                                     "Par_Naziv = 'PRENOS'"));
    sesija().strPrenos.clear();
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(sesija().strPrenos, QStringLiteral("KOMITENT"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
