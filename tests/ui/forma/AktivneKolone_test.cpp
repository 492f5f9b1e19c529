/*
 * Drives the column chooser of a register from opening to closing and checks both what the grid
 * then shows and what the database then holds. A register with fixed in-memory rows is shown, its
 * "Kolone" command opens F_Aktivne_Kolone as a modal form, and a queued ModalniOdgovori step
 * clicks in that form before it is closed. The step writes the chooser's rows into a list owned by
 * the test, which is compared afterwards with the visible grid columns and with counts from Klase,
 * Prikazi and Prikaz_Svojstva. The session's lngKomId must be set before a register is shown, and
 * the answering object must exist before the command runs.
 */
#include "ui/forma/F_Aktivne_Kolone.h"

#include "data/SqliteVeza.h"

#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/NaredbeSqlite.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/Registar.h"
#include "ui/klase/clsKlase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <array>

using namespace zorel;

namespace {

// A register whose rows come from memory, so the SQL seen in these tests is not for its data.
// Ko_Id and St_Id are in the record sets but not among the declared columns, which is why the
// lists of visible fields lack them.
class F_Kol_Lista : public Registar {
  public:
    explicit F_Kol_Lista(bool stavke = false)
        : Registar({.ime = QStringLiteral("F_Kol_Lista"),
                    .naslov = QStringLiteral("Kolone"),
                    .kolone = {{"Ko_Sifra", "[ifra", 900},
                               {"Ko_Naziv", "Naziv", 3000},
                               {"Ko_Iznos", "Iznos", 1500}},
                    .stavke = stavke,
                    .koloneStavki = {{"St_Rbr", "Rbr", 600}, {"St_Opis", "Opis", 3000}}}) {}

  protected:
    // Gives three rows with Ko_Id 1 to 3; the second is 2, 12, "Red 2", 5.0.
    RecordSet Lista() override {
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Ko_Id"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Ko_Sifra"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Ko_Naziv"), AdoTip::adVarWChar, 50},
                                           {QStringLiteral("Ko_Iznos"), AdoTip::adDouble, 8}});
        for (int i = 1; i <= 3; ++i)
            rs.dodajRed({i, 10 + i, QStringLiteral("Red %1").arg(i), i * 2.5});
        rs.zavrsiUcitavanje();
        return rs;
    }
    RecordSet Stavke() override {
        RecordSet rs = RecordSet::napravi({{QStringLiteral("St_Id"), AdoTip::adInteger, 4},
                                           {QStringLiteral("St_Rbr"), AdoTip::adInteger, 4},
                                           {QStringLiteral("St_Opis"), AdoTip::adVarWChar, 50}});
        // The item's St_Id is the Ko_Id of the current header row, so a test can tell from it
        // which header row the items were filled for.
        rs.dodajRed({vrednost(QStringLiteral("Ko_Id")), 1, QStringLiteral("Stavka")});
        rs.zavrsiUcitavanje();
        return rs;
    }
};

// Finds a column by its field name, not its caption, since captions are converted for display.
// Returns -1 when no column has the field.
int kolona(const QAbstractItemModel* m, const QString& polje) {
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() == polje)
            return k;
    return -1;
}

// The fields whose columns the grid shows, in model order.
QStringList vidljive(const QTableView* g) {
    QStringList r;
    for (int k = 0; k < g->model()->columnCount(); ++k)
        if (!g->isColumnHidden(k))
            r << g->model()->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
    return r;
}

// The chooser's rows as "field:active" ("field:-" outside the view).
QStringList redovi(const F_Aktivne_Kolone& f) {
    RecordSet rs = f.rsKolone();
    QStringList r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // Psv_Aktivno is -1 for a shown column and 0 for a hidden one. A null Psv_Id means the
        // property has no row in the view, so its active value is not printed.
        const QVariant a = rs.value(QStringLiteral("Psv_Aktivno"));
        r << rs.value(QStringLiteral("Svoj_Ime")).toString() + QLatin1Char(':') +
                 (rs.value(QStringLiteral("Psv_Id")).isNull() ? QStringLiteral("-")
                                                              : QString::number(a.toInt()));
    }
    return r;
}

// A step that records the chooser's rows and clicks "Aktivna" of the given fields.
test::ModalniOdgovori::Korak klikni(QStringList* videno, QStringList polja) {
    // The list is captured by pointer and filled while the form is up, so it must outlive the
    // step; the field names are captured by value. The cast relies on the chooser being the form
    // that is shown.
    return [videno, polja](QWidget& w) {
        auto& f = static_cast<F_Aktivne_Kolone&>(w);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Aktivne kolone"));
        auto* g = test::deo<QTableView>(w, QStringLiteral("grdZ"));
        // The missing grid has already failed the test in deo, and the caller's list stays empty.
        if (!g) return;
        const int ime = kolona(g->model(), QStringLiteral("Svoj_Ime"));
        const int aktivna = kolona(g->model(), QStringLiteral("Psv_Aktivno"));
        EXPECT_EQ(vidljive(g), QStringList({"Svoj_Naziv", "Psv_Aktivno"}));
        for (const QString& p : polja)
            for (int r = 0; r < g->model()->rowCount(); ++r)
                if (g->model()->index(r, ime).data().toString() == p) {
                    const QModelIndex i = g->model()->index(r, aktivna);
                    // visualRect gives viewport coordinates, so the click has to go to the
                    // viewport. It also needs a laid-out form, which holds because the form is
                    // shown before its step runs.
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                }
        *videno = redovi(f);
    };
}

class AktivneKoloneDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The session outlives a single test, so TearDown puts the value back to 0.
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // Classes, views and view columns of a class.
    std::array<int, 3> metapodaci(const char* klasa) {
        // The joins start from the class name, so an unregistered class gives {0, 0, 0}. Only the
        // view count is limited to Vp_Id 1; the last number counts the columns of all the class's
        // views.
        const Sql::Vezivanja v{{QStringLiteral("Ime"), QString::fromLatin1(klasa)}};
        return {
            Sql::skalar(db(), QStringLiteral("SELECT Count(*) FROM Klase WHERE Kls_Ime = :Ime"), v)
                .toInt(),
            Sql::skalar(
                db(),
                QStringLiteral("SELECT Count(*) FROM Prikazi p JOIN Klase k ON k.Kls_Id = p.Kls_Id "
                               "WHERE k.Kls_Ime = :Ime AND p.Vp_Id = 1"),
                v)
                .toInt(),
            Sql::skalar(
                db(),
                QStringLiteral("SELECT Count(*) FROM Prikaz_Svojstva ps JOIN Prikazi p ON p.Pri_Id "
                               "= ps.Pri_Id "
                               "JOIN Klase k ON k.Kls_Id = p.Kls_Id WHERE k.Kls_Ime = :Ime"),
                v)
                .toInt()};
    }
    test::TestRukovalac poruke;
};

TEST_F(AktivneKoloneDb, PrvoOtvaranjeIPrebacivanje) {
    F_Kol_Lista r;
    r.Show();
    // The first fill only reads: no class, no view, every column shows; the choice registers
    // them.
    EXPECT_EQ(metapodaci("F_Kol_Lista"), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(vidljive(r.grid()), QStringList({"Ko_Sifra", "Ko_Naziv", "Ko_Iznos"}));

    QStringList prvo, drugo;
    {
        // The inner block ends the answering object's life, and with it the installed handler,
        // before the next one is made.
        test::ModalniOdgovori m({klikni(&prvo, {QStringLiteral("Ko_Naziv")})});
        r.Komanda(QStringLiteral("Kolone"));
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_Aktivne_Kolone")});
    }
    EXPECT_EQ(prvo, QStringList({"Ko_Sifra:-1", "Ko_Naziv:0", "Ko_Iznos:-1"}));
    // Hiding a column keeps its row: all three are stored, Ko_Naziv with 0.
    EXPECT_EQ(metapodaci("F_Kol_Lista"), (std::array<int, 3>{1, 1, 3}));
    EXPECT_EQ(vidljive(r.grid()), QStringList({"Ko_Sifra", "Ko_Iznos"}));
    clsKlase k;
    k.IzlistajSvojstva(k.DajId(QStringLiteral("F_Kol_Lista")), 1, 0);
    k.rsSvojstva.MoveFirst();
    // The caption is declared as "[ifra" and stored converted.
    EXPECT_EQ(k.rsSvojstva.value(QStringLiteral("Svoj_Naziv")).toString(),
              QString::fromUtf8("Šifra"));

    // A new register takes the stored choice; switching back shows the column; nothing is
    // created the second time.
    F_Kol_Lista opet;
    opet.Show();
    EXPECT_EQ(vidljive(opet.grid()), QStringList({"Ko_Sifra", "Ko_Iznos"}));
    {
        test::ModalniOdgovori m({klikni(&drugo, {QStringLiteral("Ko_Naziv")})});
        opet.Komanda(QStringLiteral("Kolone"));
    }
    // The same click turns 0 back into -1, which shows that the new chooser started from the
    // stored value.
    EXPECT_EQ(drugo, QStringList({"Ko_Sifra:-1", "Ko_Naziv:-1", "Ko_Iznos:-1"}));
    EXPECT_EQ(metapodaci("F_Kol_Lista"), (std::array<int, 3>{1, 1, 3}));
    EXPECT_EQ(vidljive(opet.grid()), QStringList({"Ko_Sifra", "Ko_Naziv", "Ko_Iznos"}));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(AktivneKoloneDb, StavkeImajuSvojuKlasu) {
    // With items, "Kolone" carries a menu with one entry for each grid.
    F_Kol_Lista r(true);
    r.Show();
    auto* meni = r.findChild<QAction*>(QStringLiteral("Kolone"))->menu();
    ASSERT_TRUE(meni);
    QStringList stavke;
    for (const QAction* a : meni->actions())
        stavke << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(stavke,
              QStringList({"KoloneZaglavlja=Kolone zaglavlja", "KoloneStavki=Kolone stavki"}));

    QStringList videno;
    {
        test::ModalniOdgovori m({klikni(&videno, {QStringLiteral("St_Opis")})});
        // Index 1 is KoloneStavki, by the order checked above.
        meni->actions()[1]->trigger();
    }
    EXPECT_EQ(videno, QStringList({"St_Rbr:-1", "St_Opis:0"}));
    EXPECT_EQ(metapodaci("F_Kol_Lista_Stavke"), (std::array<int, 3>{1, 1, 2}));
    // The header grid's class: opening the register wrote none.
    EXPECT_EQ(metapodaci("F_Kol_Lista"), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(vidljive(r.gridStavki()), QStringList({"St_Rbr"}));
    EXPECT_EQ(vidljive(r.grid()), QStringList({"Ko_Sifra", "Ko_Naziv", "Ko_Iznos"}));
    // The items of the next row keep the choice.
    r.Sledeci();
    // Model column 0 is the hidden St_Id; 2 proves the items were filled again for the second
    // header row.
    EXPECT_EQ(r.gridStavki()->model()->index(0, 0).data().toInt(), 2);
    EXPECT_EQ(vidljive(r.gridStavki()), QStringList({"St_Rbr"}));
    EXPECT_TRUE(poruke.poruke.empty());
}

// A reload keeps the choice read when the register opened, without reading it again; the
// items of the reloaded list keep theirs too.
TEST_F(AktivneKoloneDb, PonovnoUcitavanjeNeCitaIzbor) {
    F_Kol_Lista r(true);
    r.Show();
    {
        QStringList videno;
        test::ModalniOdgovori m({klikni(&videno, {QStringLiteral("Ko_Naziv")})});
        // Even with the menu present, the plain command opens the header grid's chooser.
        r.Komanda(QStringLiteral("Kolone"));
    }
    {
        QStringList videno;
        test::ModalniOdgovori m({klikni(&videno, {QStringLiteral("St_Opis")})});
        r.findChild<QAction*>(QStringLiteral("Kolone"))->menu()->actions()[1]->trigger();
    }
    // Without both columns hidden beforehand, the checks after the reload would prove nothing.
    ASSERT_EQ(vidljive(r.grid()), QStringList({"Ko_Sifra", "Ko_Iznos"}));
    ASSERT_EQ(vidljive(r.gridStavki()), QStringList({"St_Rbr"}));
    // Lista and Stavke run no SQL, so a count above 0 would come from reading the choice again.
    // Sledeci is inside the count to cover refilling the items.
    const int naredbi = test::naredbiSqlite(db(), [&] {
        r.Ucitaj();
        r.Sledeci();
    });
    EXPECT_EQ(naredbi, 0);
    EXPECT_EQ(vidljive(r.grid()), QStringList({"Ko_Sifra", "Ko_Iznos"}));
    EXPECT_EQ(vidljive(r.gridStavki()), QStringList({"St_Rbr"}));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(AktivneKoloneDb, SvojstvaVanPrikaza) {
    // The class knows Ko_Naziv and Ko_Stari as properties outside its list view.
    clsKlase k;
    const int kls =
        k.Dodaj(0, QStringLiteral("F_Kol_Lista"), QStringLiteral("F_Kol_Lista"), QString(), 1);
    k.DodajPrikaz(kls, 1, QStringLiteral("Prikaz br. 1"), QString(), QString());
    k.DodajSvojstvo(kls, 0, QStringLiteral("Ko_Naziv"), QStringLiteral("Naziv"),
                    QStringLiteral("Ko_Naziv"));
    k.DodajSvojstvo(kls, 0, QStringLiteral("Ko_Stari"), QStringLiteral("Stari"),
                    QStringLiteral("Ko_Stari"));

    F_Kol_Lista r;
    r.Show();
    // Ko_Naziv is hidden because the class knows it but the view lacks it; Ko_Sifra and Ko_Iznos,
    // unknown to the class, stay shown.
    EXPECT_EQ(vidljive(r.grid()), QStringList({"Ko_Sifra", "Ko_Iznos"}));
    // The hidden column the class knows joins the view; a property without a grid column is
    // listed (no order: first), and a click on it stores nothing.
    QStringList videno;
    {
        test::ModalniOdgovori m({klikni(&videno, {QStringLiteral("Ko_Stari")})});
        r.Komanda(QStringLiteral("Kolone"));
    }
    EXPECT_EQ(videno, QStringList({"Ko_Stari:-", "Ko_Sifra:-1", "Ko_Naziv:-1", "Ko_Iznos:-1"}));
    // The three are the grid's own columns; a fourth would mean the click on Ko_Stari had stored
    // something. The class and view added above are reused, not doubled.
    EXPECT_EQ(metapodaci("F_Kol_Lista"), (std::array<int, 3>{1, 1, 3}));
    EXPECT_EQ(vidljive(r.grid()), QStringList({"Ko_Sifra", "Ko_Naziv", "Ko_Iznos"}));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
