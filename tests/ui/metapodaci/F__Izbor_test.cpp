/*
 * Shows the modal chooser over a small table of documents and checks what it displays and what it
 * leaves in its fields after closing. The tests write the view and column rows first, because the
 * chooser reads them when it is shown, and then pass prikazi a callback that acts on the open
 * window. Results of a choice are read after the modal call returns: lngId, blnIzabrano and rsDet.
 * One test nests a detail form inside the chooser and therefore scripts three windows itself.
 */
#include "ui/metapodaci/F__Izbor.h"

#include "core/Modalno.h"
#include "data/Sql.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "tests/ui/metapodaci/MetaKlasa.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

using test::deo;
using test::klikni;
using test::ModalniOdgovori;

class F__IzborDb : public test::MetaKlasa {
  protected:
    // Shows the chooser of the fixture class; `korak` acts on the open window.
    void prikazi(F__Izbor& f, ModalniOdgovori::Korak korak) {
        // Both names are set on every call because the chooser empties them once it has been
        // shown, so a second showing of the same object would start without a class.
        f.strImeKlase = QStringLiteral("clsTestDok");
        f.strPK = QStringLiteral("Td_Id");
        // The answers must be in place before PrikaziModalno, which returns only when the window
        // has closed.
        ModalniOdgovori m({std::move(korak)});
        Modalno::PrikaziModalno(&f);
        // Proves that the callback ran. Without this check a window that was not shown would let
        // all the expectations inside the callback pass unnoticed.
        EXPECT_EQ(m.prikazane.size(), 1u);
    }
    // Finds a row by its Td_Broj, or gives -1. It looks the column up by field name and reads the
    // edit value, so neither column order nor display format matters.
    static int red(F__Izbor& f, const char* broj) {
        const QAbstractItemModel* m = f.grid()->model();
        const int k = modRs::DajIndeksKolone(f.grid(), QStringLiteral("Td_Broj"));
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, k).data(Qt::EditRole).toString() == QLatin1String(broj)) return r;
        return -1;
    }
};

TEST_F(F__IzborDb, SirineKolonaPoUdelu) {
    const int pri = prikaz(8);
    const int broj = kolona(svojstvo("Td_Broj"), 1, pri, 1, QStringLiteral("Broj"), 1);
    const int opis = kolona(svojstvo("Td_Opis"), 1, pri, 2, QStringLiteral("Opis"), 3);
    svojstvo("Td_Iznos");  // not in the chooser view: hidden
    // Shares from the view become width ratios: 1 and 3 must give 3.0, 2 and 2 must give 1.0. Two
    // zero shares have no ratio, so 0.0 marks the case that is checked separately.
    const struct {
        int broj, opis;
        double odnos;  // Td_Opis : Td_Broj; 0: both 0 wide
    } slucajevi[] = {{1, 3, 3.0}, {2, 2, 1.0}, {0, 0, 0.0}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.broj);
        k.IzmeniPrikazSvojstva(broj, 1, QStringLiteral("Broj"), c.broj, false, false, true);
        k.IzmeniPrikazSvojstva(opis, 2, QStringLiteral("Opis"), c.opis, false, false, true);
        // The loop rewrites the same two column rows, so each case needs a new chooser to read
        // them.
        F__Izbor f;
        // A wide window keeps pixel rounding small against the 0.05 allowed on the ratio.
        f.resize(800, 500);
        prikazi(f, [&](QWidget&) {
            QTableView* g = f.grid();
            const auto sirina = [&](const char* polje) {
                return g->columnWidth(modRs::DajIndeksKolone(g, QString::fromLatin1(polje)));
            };
            QStringList vidljive;
            for (const modRs::KolonaGrida& kol : modRs::Kolone(g))
                if (kol.vidljiva) vidljive << kol.polje + u'=' + kol.naslov;
            // Holds for the zero shares too: such a column is 0 pixels wide yet still counts as
            // visible, while Td_Id and Td_Iznos, which are outside the view, drop out of the list.
            EXPECT_EQ(vidljive, (QStringList{"Td_Broj=Broj", "Td_Opis=Opis"}));
            if (c.odnos == 0) {
                EXPECT_EQ(sirina("Td_Broj"), 0);
                EXPECT_EQ(sirina("Td_Opis"), 0);
            } else {
                // Guards the division below. A failed ASSERT leaves only the callback, not the
                // test.
                ASSERT_GT(sirina("Td_Broj"), 0);
                EXPECT_NEAR(double(sirina("Td_Opis")) / sirina("Td_Broj"), c.odnos, 0.05);
                // Together they fill the grid less the record selectors and the scroll bar.
                EXPECT_NEAR(sirina("Td_Broj") + sirina("Td_Opis"),
                            g->width() - modRs::uPiksele(650), 2);
            }
        });
    }
    // Still the one view made above: showing the chooser three times added none.
    EXPECT_EQ(brojPrikaza(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(F__IzborDb, BezPrikazaSveKoloneSkriveneINistaNeNastaje) {
    F__Izbor f;
    prikazi(f, [&](QWidget&) {
        // The rows are read even though no column is there to show them.
        EXPECT_EQ(f.brojRedova(), 4);
        for (const modRs::KolonaGrida& kol : modRs::Kolone(f.grid()))
            EXPECT_FALSE(kol.vidljiva) << kol.polje.toStdString();
        EXPECT_EQ(f.brojFiltera(), 1);  // box 0, bound to nothing
        EXPECT_FALSE(f.txtFilter(0)->isVisible());
    });
    EXPECT_EQ(brojPrikaza(), 0);
}

TEST_F(F__IzborDb, TriFilteraTriPolja) {
    const int pri = prikaz(8);
    const int filt = prikaz(5);
    // The order differs from the SQL text, where Td_Broj comes before Td_Opis, so box 0 being
    // bound to Td_Opis shows that the boxes follow the ordinal in the view.
    const int polja[] = {svojstvo("Td_Opis"), svojstvo("Td_Broj"), svojstvo("Td_Iznos")};
    for (int i = 0; i < 3; ++i) {
        kolona(polja[i], 1, pri, i + 1, QStringLiteral("K%1").arg(i), 1);
        kolona(polja[i], 5, filt, i + 1, QStringLiteral("F%1").arg(i), 1);
    }
    F__Izbor f;
    prikazi(f, [&](QWidget&) {
        ASSERT_EQ(f.brojFiltera(), 3);
        EXPECT_EQ(f.txtFilter(0)->property("DataField").toString(), QStringLiteral("Td_Opis"));
        EXPECT_TRUE(f.txtFilter(0)->isVisible());
        // Each box stands over its column.
        QTableView* g = f.grid();
        const int opis = modRs::DajIndeksKolone(g, QStringLiteral("Td_Opis"));
        // The box and the grid's viewport have different parents, so both positions are mapped to
        // the window before they are compared.
        EXPECT_NEAR(f.txtFilter(0)->mapTo(&f, QPoint(0, 0)).x(),
                    g->viewport()->mapTo(&f, QPoint(g->columnViewportPosition(opis), 0)).x(), 3);

        f.txtFilter(0)->setText(QStringLiteral("i"));  // prvi, drugi, stari, kasni
        // The first box alone keeps all four rows, so the single row left is the work of this one.
        // It matches "D-2" although typed in lower case.
        f.txtFilter(1)->setText(QStringLiteral("d-2*"));
        EXPECT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.tekstStatusa(), QStringLiteral("1-i od 1"));
        f.txtFilter(1)->clear();
        f.txtFilter(0)->clear();
        EXPECT_EQ(f.brojRedova(), 4);  // empty boxes: no filter
        f.Osvezi();                    // a reload keeps the boxes
        EXPECT_EQ(f.brojFiltera(), 3);
    });
}

// Cells as a list shows them: a date as its day.
TEST_F(F__IzborDb, DatumKaoDan) {
    // The fixture's chooser SQL does not select Td_Datum, so it is replaced before the chooser
    // reads it.
    ASSERT_TRUE(k.AzurirajSQL(
        kls, 8, QStringLiteral("SELECT Td_Id, Td_Broj, Td_Datum FROM Test_Dok WHERE 1 = 1")));
    const int pri = prikaz(8);
    kolona(svojstvo("Td_Broj"), 1, pri, 1, QStringLiteral("Broj"), 1);
    kolona(svojstvo("Td_Datum"), 1, pri, 2, QStringLiteral("Datum"), 1);
    F__Izbor f;
    prikazi(f, [&](QWidget&) {
        QTableView* g = f.grid();
        const int datum = modRs::DajIndeksKolone(g, QStringLiteral("Td_Datum"));
        // The display value is asked for here. The stored one is a date with time, 10 January 2024
        // at midnight, and the time must not show.
        EXPECT_EQ(g->model()->index(red(f, "D-1"), datum).data().toString(),
                  QStringLiteral("10.01.2024"));
    });
}

TEST_F(F__IzborDb, OdaberiPaOdustani) {
    const int pri = prikaz(8);
    kolona(svojstvo("Td_Broj"), 1, pri, 1, QStringLiteral("Broj"), 1);
    F__Izbor f;
    int izabran = 0;
    prikazi(f, [&](QWidget& w) {
        const int r = red(f, "D-2");
        ASSERT_GE(r, 0);
        f.grid()->setCurrentIndex(f.grid()->model()->index(
            r, modRs::DajIndeksKolone(f.grid(), QStringLiteral("Td_Broj"))));
        // Takes the key from the Td_Id cell of the current row, to compare it later with what the
        // chooser reports.
        izabran = f.grid()
                      ->currentIndex()
                      .siblingAtColumn(modRs::DajIndeksKolone(f.grid(), QStringLiteral("Td_Id")))
                      .data(Qt::EditRole)
                      .toInt();
        klikni(w, "cmdOdaberi");
    });
    // Stays 0 if the row was not found, since the ASSERT in the callback does not end the test.
    ASSERT_GT(izabran, 0);
    EXPECT_EQ(f.lngId, izabran);
    EXPECT_TRUE(f.blnIzabrano);
    ASSERT_TRUE(f.rsDet.IsOpen());
    EXPECT_EQ(f.rsDet.value(QStringLiteral("Td_Opis")).toString(), QStringLiteral("drugi"));
    EXPECT_TRUE(f.strImeKlase.isEmpty());
    EXPECT_TRUE(f.strPK.isEmpty());

    prikazi(f, [&](QWidget& w) {
        EXPECT_EQ(f.lngId, 0);  // every showing starts unchosen
        klikni(w, "cmdOdustani");
    });
    EXPECT_EQ(f.lngId, 0);
    EXPECT_FALSE(f.blnIzabrano);
    // A cancel leaves the recordset of the earlier choice, D-2, in place. Only lngId and
    // blnIzabrano tell whether the last showing ended in a choice.
    EXPECT_EQ(f.rsDet.value(QStringLiteral("Td_Opis")).toString(), QStringLiteral("drugi"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// "Unos" opens the caller's detail form for a new row and stands on the row it made; "Izmena"
// opens it on the current row's key and stands on that row in the list read again.
TEST_F(F__IzborDb, UnosIIzmenaKrozDetalj) {
    const int pri = prikaz(8);
    kolona(svojstvo("Td_Broj"), 1, pri, 1, QStringLiteral("Broj"), 1);
    F__Izbor f;
    QDialog det;
    det.setObjectName(QStringLiteral("frmDet"));
    f.frmDet = &det;
    f.strImeKlase = QStringLiteral("clsTestDok");
    f.strPK = QStringLiteral("Td_Id");
    int nov = 0;
    const auto tekuciBroj = [&] { return f.tekuci().value(QStringLiteral("Td_Broj")).toString(); };
    // The steps are used in the order the windows appear: the chooser, the detail form for the new
    // row, the detail form for the change. The last two run inside the clicks of the first, and
    // nov carries the new key between them.
    ModalniOdgovori m(
        {[&](QWidget& w) {
             // The rights are another test's: both buttons enabled here.
             for (const char* b : {"cmdDodaj", "cmdIzmeni"})
                 deo<QPushButton>(w, QString::fromLatin1(b))->setEnabled(true);
             klikni(w, "cmdDodaj");
             // The click returns after the detail form has closed and the list has been read
             // again, hence 4 + 1 rows.
             EXPECT_EQ(f.brojRedova(), 5);
             EXPECT_EQ(tekuciBroj(), QStringLiteral("D-5"));
             klikni(w, "cmdIzmeni");
             EXPECT_EQ(tekuciBroj(), QStringLiteral("D-5x"));
             EXPECT_EQ(f.tekstStatusa(), QStringLiteral("5-i od 5"));
         },
         [&](QWidget& d) {
             // A new row is asked for with EditMod 2 and key 0, a change with EditMod 1 and the
             // row's key.
             EXPECT_EQ(d.property("EditMod").toInt(), 2);
             EXPECT_EQ(d.property("lngId").toInt(), 0);
             nov = dokument("D-5", {2024, 8, 1}, {2024, 9, 1}, 50, 1, "novi");
             // The detail form hands the new key back through this property, which lets the
             // chooser find the row to stand on.
             d.setProperty("lngId", nov);
         },
         [&](QWidget& d) {
             EXPECT_EQ(d.property("EditMod").toInt(), 1);
             EXPECT_EQ(d.property("lngId").toInt(), nov);
             // Changes the row only in the database, so "D-5x" can reach the grid only by a fresh
             // read.
             Sql::izvrsi(db(),
                         QStringLiteral("UPDATE Test_Dok SET Td_Broj = 'D-5x' WHERE Td_Id = :id"),
                         {{QStringLiteral("id"), nov}});
         }});
    // Called directly because prikazi expects exactly one window and three appear here.
    Modalno::PrikaziModalno(&f);
    EXPECT_EQ(m.prikazane,
              (std::vector<QString>{QStringLiteral("F__Izbor"), QStringLiteral("frmDet"),
                                    QStringLiteral("frmDet")}));
    EXPECT_EQ(f.lngId, 0);  // closed without a choice
}

TEST_F(F__IzborDb, BezProcesaNemaUnosaNiIzmene) {
    F__Izbor f;
    prikazi(f, [&](QWidget& w) {
        // Shows the state the chooser itself gives the buttons; the previous test had to enable
        // both by hand before clicking. Choosing a row stays possible without them.
        EXPECT_FALSE(deo<QPushButton>(w, "cmdDodaj")->isEnabled());
        EXPECT_FALSE(deo<QPushButton>(w, "cmdIzmeni")->isEnabled());
        EXPECT_TRUE(deo<QPushButton>(w, "cmdOdaberi")->isEnabled());
    });
}

}  // namespace
