// The chamber contributions' register: nothing asked on an empty grid; "Dodaj" under the next
// ordinal with the name opened; a committed cell and the "Aktivan" button write the row at once;
// a refused cell says "Gre{ka"; "Bri{i" asks, a failed delete keeps the row.
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Upisnik.h"
#include "payroll/obracuni/F_Komore.h"
#include "tests/payroll/plate/Plate.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

using namespace zorel;

namespace zorel::payroll {
// Declared here so that the tests can register the real procedures again after one has been
// replaced.
void registrujProcedureVirmanaObracuna();
}

namespace {

#define S QStringLiteral

// Fixture for the form over the payroll database, with helpers to find a grid column and to read
// the stored rows past the form.
class KomoreDb : public test::PlateDb {
  protected:
    // A replaced procedure stays in the catalogue after its test, so the real ones are registered
    // again here. TearDown also runs when an ASSERT has ended the test early.
    void TearDown() override {
        {
            Zamene zamene;
            payroll::registrujProcedureVirmanaObracuna();
        }  // a test may have replaced one
        PlateDb::TearDown();
    }
    // Finds a column by its field name, so the test doesn't depend on the order of the columns.
    static int kolona(const RecordSetModel* m, const char* polje) {
        return m->recordSet().indeksPolja(QLatin1String(polje));
    }
    // Reads firm 1's rows straight from the database, which shows that a change was written and
    // not just displayed.
    RecordSet sacuvani() {
        return Sql::upit(db(),
                         S("SELECT Dop_Red_Br, Dop_Naziv, Dop_Tekuci_Racun, Dop_Procenat, "
                           "Dop_Aktivan FROM Doprinosi WHERE Kom_Id = 1 ORDER BY Dop_Red_Br"));
    }
};

TEST_F(KomoreDb, DodajIzmeniBrisi) {
    // The other firm's row with ordinal 7 must neither appear in the grid nor push the next
    // ordinal to 8, and it must outlive the deletes at the end.
    test::dodajFirmu(db(), 2);
    Sql::izvrsi(db(), S("INSERT INTO Doprinosi (Kom_Id, Dop_Red_Br, Dop_Naziv) VALUES (2, 7, "
                        "'Druga firma')"));
    F_Komore f;
    f.Show();
    EXPECT_EQ(f.windowTitle().trimmed(), S("Komore"));
    EXPECT_EQ(f.brojRedova(), 0);
    f.Komanda(S("Brisi"));
    EXPECT_TRUE(poruke.poruke.empty());

    f.Komanda(S("Dodaj"));
    f.Komanda(S("Dodaj"));
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(S("Dop_Red_Br")).toInt(), 2);
    EXPECT_EQ(f.vrednost(S("Dop_Naziv")).toString(), S("<naziv doprinosa>"));
    EXPECT_DOUBLE_EQ(f.vrednost(S("Dop_Procenat")).toDouble(), 0);
    EXPECT_TRUE(f.vrednost(S("Dop_Aktivan")).toBool());
    const QModelIndex tekuci = f.grid()->currentIndex();
    EXPECT_EQ(tekuci.row(), 1);
    EXPECT_EQ(
        f.grid()->model()->headerData(tekuci.column(), Qt::Horizontal, RecordSetModel::UlogaPolja),
        S("Dop_Naziv"));
    // An open cell editor is a child of the grid's viewport, so finding it proves that the name is
    // being edited. The focus then goes back to the grid before the model is changed directly.
    auto* urednik = f.grid()->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(urednik);
    EXPECT_EQ(urednik->text(), S("<naziv doprinosa>"));
    f.grid()->setFocus();

    RecordSetModel* m = f.model();
    ASSERT_TRUE(m->setData(m->index(0, kolona(m, "Dop_Naziv")), S("  Privredna komora ")));
    ASSERT_TRUE(m->setData(m->index(0, kolona(m, "Dop_Tekuci_Racun")), S("205-1-1")));
    ASSERT_TRUE(m->setData(m->index(0, kolona(m, "Dop_Procenat")), 0.125));
    // Switches off the second row alone; the first has to stay active.
    ASSERT_TRUE(m->prebaci(m->index(1, kolona(m, "Dop_Aktivan"))));
    RecordSet rs = sacuvani();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value(S("Dop_Naziv")).toString(), S("Privredna komora"));
    EXPECT_EQ(rs.value(S("Dop_Tekuci_Racun")).toString(), S("205-1-1"));
    EXPECT_DOUBLE_EQ(rs.value(S("Dop_Procenat")).toDouble(), 0.125);
    EXPECT_NE(rs.value(S("Dop_Aktivan")).toInt(), 0);
    rs.MoveNext();
    EXPECT_EQ(rs.value(S("Dop_Aktivan")).toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());

    auto* u = qobject_cast<UrednikCelija*>(f.grid()->itemDelegate());
    ASSERT_TRUE(u);
    // The signal is sent by hand, as if the editor had refused a value.
    Q_EMIT u->odbijeno(f.grid()->model()->index(0, 0));
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Gre{ka"));
    EXPECT_EQ(poruke.poruke[0].naslov, S("Komore"));

    // Makes the delete fail in the database. The old messages are cleared so that the question is
    // at index 0; the failure is looked for at the end.
    KatalogProcedura::zameni(S("s_Doprinosi_Brisi"),
                             [](PozivProcedure&) { throw Greska(S("Baza"), S("odbijeno")); });
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(S("Brisi"));
    EXPECT_EQ(f.brojRedova(), 2);
    ASSERT_GE(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].naslov, S("Komore"));
    EXPECT_EQ(poruke.poruke.back().tekst, S("Neuspe{no brisanje"));
    EXPECT_EQ(poruke.poruke.back().naslov, S("Komore"));
    {
        // The real delete is needed again for the steps below.
        Zamene zamene;
        payroll::registrujProcedureVirmanaObracuna();
    }
    poruke.odgovori = {modOpsti::IzlazNe};
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &del);
    EXPECT_EQ(f.brojRedova(), 2);
    // Each round answers yes and deletes one row. The single row left in the table is the other
    // firm's.
    for (int i = 0; i < 2; ++i) {
        poruke.odgovori = {modOpsti::IzlazDa};
        f.Komanda(S("Brisi"));
    }
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(sacuvani().RecordCount(), 0);
    EXPECT_EQ(vrednost("SELECT COUNT(*) FROM Doprinosi").toInt(), 1);
}

}  // namespace
