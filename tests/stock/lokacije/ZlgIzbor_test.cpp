/*
 * Drives the location chooser F_Zlg_Izbor without showing it: a test inserts locations, sets the
 * form's presets, calls Ucitaj and then calls the button handlers directly. Presets are assigned
 * before Ucitaj, which loads the rows they narrow. Outcomes are read from the row count, the
 * result members and the recordset behind the grid.
 */
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QTableView>
#include <memory>
#include <set>

using namespace zorel;

namespace {

class ZlgIzborDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().blnPrisutan = false;
        sesija().lngZlgIdNasLager = 0;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Each name in the comma-separated zastavice becomes one more column set to -1.
    // "Zlg_Maloprodaja,Zlg_Prod_Cen" adds both names to the column list and ", -1, -1" to the
    // values. The names go into the statement as text, so they must be real columns of Zag_Lag.
    int lager(int redBr, const char* naziv, const char* zastavice = "", int aktivan = -1,
              int firma = 1) {
        QString kolone, vrednosti;
        // Skipping empty parts lets the default "" add no column; an empty name would break the
        // INSERT.
        for (const QString& z : QString::fromLatin1(zastavice).split(u',', Qt::SkipEmptyParts)) {
            kolone += QStringLiteral(", ") + z;
            vrednosti += QStringLiteral(", -1");
        }
        // Runs on every call, so several locations of one firm rely on it accepting a firm that
        // was already added.
        test::dodajFirmu(db(), firma);
        return Sql::skalar(db(),
                           QStringLiteral(
                               "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan%1) "
                               "VALUES (:k, :r, :n, :a%2) RETURNING Zlg_Id")
                               .arg(kolone, vrednosti),
                           {{QStringLiteral("k"), firma},
                            {QStringLiteral("r"), redBr},
                            {QStringLiteral("n"), QLatin1String(naziv)},
                            {QStringLiteral("a"), aktivan}})
            .toInt();
    }
    test::TestRukovalac porukeZlgIzbor;
};

// The chooser lists the firm's active locations narrowed by its presets; choosing gives the row's
// id, name and flags; cancelling afterwards gives 0 and nothing.
TEST_F(ZlgIzborDb, BiraIOdustaje) {
    // Only the first two are both active and of firm 1, so the list without presets has 2 rows.
    lager(1, "Veleprodaja", "Zlg_Veleprodaja");
    const int mp = lager(2, "Prodavnica", "Zlg_Maloprodaja,Zlg_Prod_Cen");
    lager(3, "Stari", "", 0);
    lager(1, "Tudji", "", -1, 2);

    struct Slucaj {
        bool maloprodaja;
        QVector<UslovZLG::Deo> uslov;
        int redova;
    };
    // The last case shows that conditions are joined with AND: each of the two locations fails one
    // of them, giving 0. Joined with OR, both would pass.
    const Slucaj slucajevi[] = {
        {false, {}, 2},
        {true, {}, 1},
        {false, {UslovZLG::jeste(UslovZLG::Kolona::Veleprodaja)}, 1},
        {false,
         {UslovZLG::nije(UslovZLG::Kolona::Veleprodaja),
          UslovZLG::nije(UslovZLG::Kolona::Maloprodaja)},
         0},
    };
    for (const Slucaj& s : slucajevi) {
        // A new form for each case, so no preset carries over to the next.
        F_Zlg_Izbor f;
        f.blnMaloprodaja = s.maloprodaja;
        f.strWhere = s.uslov;
        f.Ucitaj();
        EXPECT_EQ(f.brojRedova(), s.redova);
    }

    // The form is created by its name and comes back as a plain QObject owned by o; f only borrows
    // it, and the cast gives null if another type was made.
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
    auto* f = qobject_cast<F_Zlg_Izbor*>(o.get());
    ASSERT_TRUE(f);
    f->Ucitaj();
    // The text filters regardless of case: "prodav" is in "Prodavnica" but not in "Veleprodaja".
    // One row must remain so that the choice below is certain.
    f->findChild<QLineEdit*>(QStringLiteral("txtNaziv"))->setText(QStringLiteral("prodav"));
    ASSERT_EQ(f->brojRedova(), 1);
    f->cmdOdaberi_Click();
    // Results are read by property name, the way code that holds the form only as a QObject can
    // reach them.
    EXPECT_TRUE(f->property("blnIzbor").toBool());
    EXPECT_EQ(f->property("Zlg_Id").toInt(), mp);
    EXPECT_EQ(f->property("Zlg_Naziv").toString(), "Prodavnica");
    EXPECT_TRUE(f->property("blnProdCen").toBool());
    EXPECT_FALSE(f->property("Zlg_Veleprodaja").toBool());

    // Cancelling comes after a successful choice, so the values set by that choice must be
    // cleared.
    f->reject();
    EXPECT_FALSE(f->blnIzbor);
    EXPECT_EQ(f->Zlg_Id, 0);
    EXPECT_TRUE(f->Zlg_Naziv.isEmpty());
    EXPECT_FALSE(f->blnProdCen);
}

}  // namespace

namespace {

// Multiple mode: every row marked at opening, "Sve / ništa" once unmarks all, a click inverts
// one row, and after "Odaberi" the marked rows are read from rsZ; single mode hides the column.
TEST_F(ZlgIzborDb, VisestrukiIzbor) {
    const int a = lager(1, "Prvi");
    const int b = lager(2, "Drugi");
    lager(3, "Treci");
    const auto oznaceni = [](F_Zlg_Izbor& f) {
        std::set<int> r;
        // Moves through a clone instead of the form's own recordset, and collects ids in a set so
        // that row order does not matter.
        RecordSet rs = f.rsZ().Clone();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.value(QStringLiteral("Izbor")).toBool())
                r.insert(rs.value(QStringLiteral("Zlg_Id")).toInt());
        return r;
    };
    const auto kolonaIzbor = [](F_Zlg_Izbor& f) {
        auto* g = f.findChild<QTableView*>(QStringLiteral("Z_Grid"));
        // The column is found by its header text, not by a fixed position; a missing column counts
        // as hidden.
        for (int i = 0; i < g->model()->columnCount(); ++i)
            if (g->model()->headerData(i, Qt::Horizontal).toString() == QStringLiteral("Izbor"))
                return !g->isColumnHidden(i);
        return false;
    };

    F_Zlg_Izbor jedan;
    jedan.Ucitaj();
    EXPECT_FALSE(kolonaIzbor(jedan));
    // isHidden is used because the form is never shown: isVisible would be false for every child,
    // hidden on purpose or not.
    EXPECT_TRUE(jedan.findChild<QWidget*>(QStringLiteral("cmdSveNista"))->isHidden());

    F_Zlg_Izbor f;
    f.blnVisestrukIzbor = true;
    f.Ucitaj();
    EXPECT_TRUE(kolonaIzbor(f));
    EXPECT_EQ(oznaceni(f).size(), 3u);
    f.cmdSveNista_Click();
    EXPECT_TRUE(oznaceni(f).empty());
    auto* g = f.findChild<QTableView*>(QStringLiteral("Z_Grid"));
    // Emitting clicked stands in for the mouse. All rows are unmarked at this point, so inverting
    // "Prvi" and "Drugi" marks exactly those two.
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (g->model()->index(r, 0).data().toString() != QStringLiteral("Treci"))
            Q_EMIT g->clicked(g->model()->index(r, 0));
    EXPECT_EQ(oznaceni(f), (std::set<int>{a, b}));
    f.cmdOdaberi_Click();
    EXPECT_TRUE(f.blnIzbor);
    // The marks must survive the confirmation, since the caller reads them afterwards.
    EXPECT_EQ(oznaceni(f), (std::set<int>{a, b}));
}

// The retail chooser's condition of the register's location and the ones supplying it.
TEST_F(ZlgIzborDb, LagerIliDiskont) {
    const int kasa = lager(1, "Kasa", "Zlg_Maloprodaja");
    const int dob = lager(2, "Dobavljac");
    lager(3, "Ostali");
    // The link needs both generated ids, so it is set once the two locations exist.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Zag_Lag SET Zlg_Id_Diskont = :k WHERE Zlg_Id = :d"),
                {{QStringLiteral("k"), kasa}, {QStringLiteral("d"), dob}});
    F_Zlg_Izbor f;
    f.strWhere = {UslovZLG::lagerIliDiskont(kasa)};
    f.Ucitaj();
    // "Kasa" matches by its own id and "Dobavljac" through Zlg_Id_Diskont; "Ostali" matches
    // neither.
    EXPECT_EQ(f.brojRedova(), 2);
}

}  // namespace
