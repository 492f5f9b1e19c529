/*
 * Drives the forms that maintain classes, their properties, views and parameters against a test
 * database, and checks the widgets, the messages and the stored rows together. Modal windows are
 * not run: the fixture's handler passes each one to odgovor, which loads it, fills it and clicks
 * its buttons as a user would. Test data is mostly prepared through clsKlase, then the form under
 * test is opened and the result is read back with plain SQL. Several tests create a class of the
 * same name, so they count on BazaTest to keep their data apart.
 */
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Upisnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/klase/F_Klase_Det.h"
#include "ui/klase/F_Klase_Izbor.h"
#include "ui/klase/F_Klase_List.h"
#include "ui/klase/F_Prikazi_Det.h"
#include "ui/klase/F_Svojstva_Izbor.h"
#include "ui/klase/F_Tipovi_Svojstava_Izbor.h"
#include "ui/klase/clsKlase.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>

namespace zorel::ui::klase {
// Declared here so that NovaKlasa can register the procedures again after replacing one of them.
void registrujProcedure();
}

using namespace zorel;

namespace {

// Holds the database, the modal handler and the message recorder together. A test that opens modal
// windows sets odgovor first; prikazane then lists the object names of the windows in the order
// they were opened.
class KlaseFormeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Firm 1 is the current one in these tests; ParametriIPregled stores a parameter that
        // belongs to it.
        sesija().lngKomId = 1;
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazane.push_back(f->objectName());
            // Without an answer a modal window returns 0 at once, so a test that opens one by
            // mistake does not hang.
            return odgovor ? odgovor(f) : 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        // A failed ASSERT leaves the test early, so a database failure switched on by the test is
        // switched off here as well.
        TestKuka::postavi(0);
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    QString tekst(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toString();
    }

    // Looks at any depth below f. With the default type a test can check what all widgets share,
    // such as isHidden or isEnabled, without naming the widget's class.
    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
    static void klikni(QObject* f, const char* ime) { deo<QPushButton>(f, ime)->click(); }
    static void upisi(QObject* f, const char* ime, const QString& t) {
        deo<QLineEdit>(f, ime)->setText(t);
    }

    // The model column of a field, and the row whose field holds the text.
    static int kolona(QTableView* g, const char* polje) {
        // Columns are found by the name of their field, so the tests do not depend on captions or
        // on the order of columns.
        for (int k = 0; k < g->model()->columnCount(); ++k)
            if (g->model()->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
                QLatin1String(polje))
                return k;
        ADD_FAILURE() << polje;
        return 0;
    }
    // Compares the edit value, not the displayed text, and returns the first match. When nothing
    // matches it records a failure and returns -1, which gives an invalid index.
    static int red(QTableView* g, const char* polje, const QString& vrednost) {
        const int k = kolona(g, polje);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, k).data(Qt::EditRole).toString() == vrednost) return r;
        ADD_FAILURE() << polje << " " << vrednost.toStdString();
        return -1;
    }
    // Making the row current, not merely selecting it, is what the detail fields and the dependent
    // grids of the forms follow.
    static void izaberi(QTableView* g, int r) { g->setCurrentIndex(g->model()->index(r, 0)); }

    // A class opened for a change.
    std::unique_ptr<F_Klase_Det> otvori(int kls, int editMod = 1) {
        auto f = std::make_unique<F_Klase_Det>();
        // The mode and the id must be set before Ucitaj, which fills the form from them. Mode 2
        // adds, 1 changes and 0 shows without saving; a new class is opened with id 0.
        f->EditMod = editMod;
        f->Kls_Id = kls;
        f->Ucitaj();
        return f;
    }

    std::function<int(QObject*)> odgovor;
    std::vector<QString> prikazane;
    test::TestRukovalac poruke;
    clsKlase k;
};

// Takes one class through the register's keys: F5 adds, F6 changes, F8 shows and F7 deletes. The
// modal detail form is answered by one function that acts on the mode it was opened in.
TEST_F(KlaseFormeDb, RegistarDodajIzmeniBrisi) {
    std::vector<std::pair<int, int>> otvaranja;  // EditMod, Kls_Id
    odgovor = [&](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Klase_Det"));
        // The handler stands in for running the dialog, so the form has to be loaded here before
        // its fields are filled.
        QMetaObject::invokeMethod(o, "Ucitaj");
        const int mod = o->property("EditMod").toInt();
        otvaranja.emplace_back(mod, o->property("Kls_Id").toInt());
        if (mod == 2) {
            // The spaces around the name are there on purpose: the register must show "F_Proba"
            // without them.
            upisi(o, "txtIme", QStringLiteral("  F_Proba "));
            upisi(o, "txtTabela", QStringLiteral("Proba"));
        }
        // The text is changed in view mode too, but there nothing is saved.
        upisi(o, "txtOpis", mod == 2 ? QStringLiteral("Proba") : QStringLiteral("Proba 2"));
        if (mod > 0) klikni(o, "cmdSnimi");
        return 1;
    };
    // The table already holds classes, so the checks use the difference from this count.
    const int pre = broj(QStringLiteral("SELECT Count(*) FROM Klase"));
    F_Klase_List f;
    f.Show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Klase"));
    ASSERT_EQ(f.brojRedova(), pre);

    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(f.brojRedova(), pre + 1);
    // Read without selecting a row, so after adding, the register must stand on the new class.
    const int id = f.vrednost(QStringLiteral("Kls_Id")).toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(f.vrednost(QStringLiteral("Kls_Ime")).toString(), QStringLiteral("F_Proba"));
    EXPECT_EQ(f.vrednost(QStringLiteral("Kls_Naziv")).toString(), QStringLiteral("Proba"));
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(f.vrednost(QStringLiteral("Kls_Naziv")).toString(), QStringLiteral("Proba 2"));
    EXPECT_EQ(f.vrednost(QStringLiteral("Kls_Tabela")).toString(), QStringLiteral("Proba"));
    QTest::keyClick(&f, Qt::Key_F8);
    // Adding opens the form without an id, while changing and showing pass the id of the current
    // row.
    EXPECT_EQ(otvaranja, (std::vector<std::pair<int, int>>{{2, 0}, {1, id}, {0, id}}));
    EXPECT_EQ(f.brojRedova(), pre + 1);

    // "Ne"; a delete that fails in the database; "Da".
    poruke.odgovori = {modOpsti::IzlazNe};
    QTest::keyClick(&f, Qt::Key_F7);
    // Makes the next delete fail in the database, although the question is answered with yes.
    TestKuka::postavi(1);
    poruke.odgovori = {modOpsti::IzlazDa};
    QTest::keyClick(&f, Qt::Key_F7);
    TestKuka::postavi(0);
    // The failed call reports itself; the register then says the class is still there.
    ASSERT_EQ(poruke.poruke.size(), 4u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].tip, 3);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Klase"));
    EXPECT_TRUE(poruke.poruke[2].obavestenje);
    // The sign { stands for š in the coded spelling of the program's texts.
    EXPECT_EQ(poruke.poruke[3].tekst, QStringLiteral("Neuspe{no brisanje"));
    EXPECT_EQ(poruke.poruke[3].tip, 4);
    EXPECT_EQ(f.brojRedova(), pre + 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_EQ(f.brojRedova(), pre);
    EXPECT_EQ(broj(QStringLiteral("SELECT Count(*) FROM Klase")), pre);
}

// Each case tries to add a class and is stopped at a different point: by the form itself, by
// clsKlase, or not at all. A class counts as saved when the dialog is accepted and Kls_Id is above
// 0, and the two must agree.
TEST_F(KlaseFormeDb, NovaKlasa) {
    struct Slucaj {
        const char* opis;
        QString ime, naziv;
        QString poruka;  // the form's own message
        bool prijava;    // clsKlase reported the failure
        bool snimljena;
    };
    // The second case and the last use the same name. Existing names are refused, so the last one
    // can succeed only if the second stored nothing.
    const Slucaj slucajevi[] = {
        {"bez imena",
         {},
         QStringLiteral("Opis"),
         QStringLiteral("Ime niste uneli !"),
         false,
         false},
        {"bez opisa",
         QStringLiteral("F_Nova"),
         {},
         QStringLiteral("Naziv niste uneli !"),
         false,
         false},
        {"postojece ime", QStringLiteral("Klase"), QStringLiteral("Opis"), {}, true, false},
        {"snima", QStringLiteral("F_Nova"), QStringLiteral("Nova"), {}, false, true},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        auto f = otvori(0, 2);
        auto* tabovi = deo<QTabWidget>(f.get(), "SSTab1");
        // A class that is not stored yet offers just its first tab.
        EXPECT_TRUE(tabovi->isTabVisible(0));
        EXPECT_FALSE(tabovi->isTabVisible(1));
        EXPECT_FALSE(tabovi->isTabVisible(2));
        upisi(f.get(), "txtIme", s.ime);
        upisi(f.get(), "txtOpis", s.naziv);
        upisi(f.get(), "txtTip", QStringLiteral("3"));
        klikni(f.get(), "cmdSnimi");
        if (!s.poruka.isEmpty()) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Klase"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
        } else {
            // A refused name has no message from the form, just the notice that clsKlase raised; a
            // successful save is silent.
            ASSERT_EQ(poruke.poruke.size(), s.prijava ? 1u : 0u);
            if (s.prijava) {
                EXPECT_TRUE(poruke.poruke[0].obavestenje);
            }
        }
        EXPECT_EQ(f->result() == QDialog::Accepted, s.snimljena);
        EXPECT_EQ(f->Kls_Id > 0, s.snimljena);
    }
    EXPECT_EQ(broj(QStringLiteral("SELECT Kls_Tip FROM Klase WHERE Kls_Ime = 'F_Nova'")), 3);

    // A procedure that gives no id: "Greska pri unosu", the form stays.
    struct Vrati {
        ~Vrati() {
            Zamene zamene;
            { ui::klase::registrujProcedure(); }
        }
    } vrati;
    // The replacement does nothing, so the call succeeds but no id comes back. The form must treat
    // that as a failure and stay open with Kls_Id at 0.
    KatalogProcedura::zameni(QStringLiteral("s_Klase_Dodaj"), [](PozivProcedure&) {});
    poruke.poruke.clear();
    auto f = otvori(0, 2);
    upisi(f.get(), "txtIme", QStringLiteral("F_Treca"));
    upisi(f.get(), "txtOpis", QStringLiteral("Treca"));
    klikni(f.get(), "cmdSnimi");
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Greska pri unosu"));
    EXPECT_EQ(f->Kls_Id, 0);
    EXPECT_NE(f->result(), QDialog::Accepted);
}

// Saves one property in three states: with no view to put it in, with a view, and after it is
// switched off. The property and its column in a view are separate rows, so the first save can
// store one without the other.
TEST_F(KlaseFormeDb, SnimanjeSvojstva) {
    const int kls = k.Dodaj(0, QStringLiteral("clsProba"), QStringLiteral("Proba"), QString(), 2);
    const int a =
        k.DodajSvojstvo(kls, 0, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"));
    // Two different windows open in this test, told apart by their object name. The type chooser
    // just hands back a result, while the view form is filled and saved for real.
    odgovor = [](QObject* o) {
        if (o->objectName() == QLatin1String("F_Tipovi_Svojstava_Izbor")) {
            o->setProperty("Ts_Id", 2);
            o->setProperty("Ts_Opis", QStringLiteral("Broj"));
        } else {
            EXPECT_EQ(o->objectName(), QStringLiteral("F_Prikazi_Det"));
            QMetaObject::invokeMethod(o, "Ucitaj");
            upisi(o, "txtNaziv", QStringLiteral("Lista"));
            upisi(o, "txtOpis", QStringLiteral("Kolone"));
            klikni(o, "cmdSnimi");
        }
        return 1;
    };
    auto f = otvori(kls);
    auto* grid = deo<QTableView>(f.get(), "grdSvojstva");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(deo<QLineEdit>(f.get(), "txtSvojIme")->text(), QStringLiteral("A"));
    // Fills the fields that describe the property's column in the view; they are stored in
    // Prikaz_Svojstva, not in Svojstva.
    const auto popuni = [&](const QString& labela) {
        deo<QCheckBox>(f.get(), "chkAktivno")->setChecked(true);
        deo<QCheckBox>(f.get(), "chkZbirno")->setChecked(true);
        upisi(f.get(), "txtRbr", QStringLiteral("2"));
        upisi(f.get(), "txtLabela", labela);
        upisi(f.get(), "txtSirina", QStringLiteral("30"));
    };
    const QString brojKolona =
        QStringLiteral("SELECT Count(*) FROM Prikaz_Svojstva WHERE Svoj_Id = :s");

    // The kind has no view: the property is saved, the view column is not.
    upisi(f.get(), "txtSvojIme", QStringLiteral("A2"));
    klikni(f.get(), "cmdTip");
    EXPECT_EQ(deo<QLabel>(f.get(), "lblTip")->text(), QStringLiteral("Broj"));
    popuni(QStringLiteral("Kolona A"));
    klikni(f.get(), "cmdSnimiSvojstvo");
    // The warning concerns the view column alone. The checks below show that the new name and type
    // were stored anyway and that the grid shows them.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Treba uneti prikaz!"));
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Prikaz svojstva"));
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_EQ(poruke.poruke[0].ikona, 2);
    EXPECT_EQ(tekst(QStringLiteral("SELECT Svoj_Ime FROM Svojstva WHERE Svoj_Id = :s"), {{"s", a}}),
              QStringLiteral("A2"));
    EXPECT_EQ(broj(QStringLiteral("SELECT Ts_Id FROM Svojstva WHERE Svoj_Id = :s"), {{"s", a}}), 2);
    EXPECT_EQ(broj(brojKolona, {{"s", a}}), 0);
    EXPECT_EQ(grid->model()->index(0, kolona(grid, "Svoj_Ime")).data().toString(),
              QStringLiteral("A2"));
    EXPECT_EQ(grid->model()->index(0, kolona(grid, "Ts_Opis")).data().toString(),
              QStringLiteral("Broj"));
    klikni(f.get(), "cmdTip");  // a shown type is cleared without the chooser
    EXPECT_EQ(deo<QLabel>(f.get(), "lblTip")->text(), QString());
    // The button was clicked twice but the chooser opened once, which shows that the second click
    // only cleared the type.
    EXPECT_EQ(prikazane, std::vector<QString>{QStringLiteral("F_Tipovi_Svojstava_Izbor")});

    // With a view: the column is added with what the fields hold.
    klikni(f.get(), "cmdDodajPrikaz");
    ASSERT_EQ(deo<QTableView>(f.get(), "grdPrikazi")->model()->rowCount(), 1);
    EXPECT_EQ(deo<QLineEdit>(f.get(), "txtSvojIme")->text(), QStringLiteral("A2"));
    // Filled again so that the save does not depend on what adding the view left in the fields.
    popuni(QStringLiteral("Kolona A"));
    poruke.poruke.clear();
    klikni(f.get(), "cmdSnimiSvojstvo");
    EXPECT_TRUE(poruke.poruke.empty());
    const RecordSet ps = Sql::upit(db(),
                                   QStringLiteral("SELECT Psv_Labela, Psv_Red_Br, Psv_Sirina, "
                                                  "Psv_Aktivno, Psv_Zbirno FROM Prikaz_Svojstva "
                                                  "WHERE Svoj_Id = :s"),
                                   {{"s", a}});
    ASSERT_EQ(ps.RecordCount(), 1);
    EXPECT_EQ(ps.value(0).toString(), QStringLiteral("Kolona A"));
    EXPECT_EQ(ps.value(1).toInt(), 2);
    EXPECT_EQ(ps.value(2).toInt(), 30);
    // Yes is stored as -1, so a check against 1 would fail here.
    EXPECT_EQ(ps.value(3).toInt(), -1);
    EXPECT_EQ(ps.value(4).toInt(), -1);

    // Not active any more: the column stays, switched off, and the fields are cleared.
    deo<QCheckBox>(f.get(), "chkAktivno")->setChecked(false);
    klikni(f.get(), "cmdSnimiSvojstvo");
    EXPECT_EQ(broj(QStringLiteral("SELECT Psv_Aktivno FROM Prikaz_Svojstva WHERE Svoj_Id = :s"),
                   {{"s", a}}),
              0);
    EXPECT_EQ(deo<QLineEdit>(f.get(), "txtLabela")->text(), QString());
    EXPECT_FALSE(deo<QCheckBox>(f.get(), "chkZbirno")->isChecked());
}

// Edits the property grid in place. The three properties differ in their column: A has one with a
// label, B has one without a label and C has none, and the same kind of edit has a different
// effect on each.
TEST_F(KlaseFormeDb, CelijeIVezanaSvojstva) {
    const int kls = k.Dodaj(0, QStringLiteral("clsProba"), QStringLiteral("Proba"), QString(), 2);
    const int pri = k.DodajPrikaz(kls, 1, QStringLiteral("Lista"), QString(), QString());
    const int a =
        k.DodajSvojstvo(kls, 0, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"));
    const int b =
        k.DodajSvojstvo(kls, 0, QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B"));
    k.DodajSvojstvo(kls, 0, QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C"));
    k.DodajPrikazSvojstva(a, 1, pri, 1, QStringLiteral("Kolona A"), 30, false);
    k.DodajPrikazSvojstva(b, 1, pri, 2, QString(), 20, false);
    const int druga = k.Dodaj(0, QStringLiteral("clsDruga"), QStringLiteral("Druga"), QString(), 3);
    const int x =
        k.DodajSvojstvo(druga, 0, QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X"));
    // The chooser returns a property of the other class, so the link made below crosses from one
    // class to another.
    odgovor = [x](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Svojstva_Izbor"));
        o->setProperty("Svoj_Id", x);
        return 1;
    };
    auto f = otvori(kls);
    auto* grid = deo<QTableView>(f.get(), "grdSvojstva");
    QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->rowCount(), 3);
    const QString kolonaUPrikazu =
        QStringLiteral("SELECT Psv_Red_Br FROM Prikaz_Svojstva WHERE Svoj_Id = :s");

    // A cell of a property with a label rewrites its column; without a label the column goes.
    const int rbr = kolona(grid, "Psv_Red_Br");
    EXPECT_TRUE(
        m->setData(m->index(red(grid, "Svoj_Ime", QStringLiteral("A")), rbr), QStringLiteral("7")));
    EXPECT_EQ(broj(kolonaUPrikazu, {{"s", a}}), 7);
    // The row is kept because B is renamed next and could no longer be found by its old name.
    const int redB = red(grid, "Svoj_Ime", QStringLiteral("B"));
    EXPECT_TRUE(m->setData(m->index(redB, kolona(grid, "Svoj_Ime")), QStringLiteral(" B2 ")));
    // Any saved cell rewrites the whole property. B has no label, so its column is removed
    // although only the name was edited, and the grid's Psv_Id becomes Null.
    EXPECT_TRUE(Sql::skalar(db(), kolonaUPrikazu, {{"s", b}}).isNull());
    EXPECT_EQ(
        broj(QStringLiteral("SELECT Count(*) FROM Prikaz_Svojstva WHERE Svoj_Id = :s"), {{"s", b}}),
        0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT Svoj_Ime FROM Svojstva WHERE Svoj_Id = :s"), {{"s", b}}),
              QStringLiteral("B2"));
    EXPECT_TRUE(m->index(redB, kolona(grid, "Psv_Id")).data(Qt::EditRole).isNull());

    // The "Akt" cell toggles a property that stands in the view; one outside it has no flag.
    const int akt = kolona(grid, "Psv_Aktivno");
    const QModelIndex aktA = m->index(red(grid, "Svoj_Ime", QStringLiteral("A")), akt);
    EXPECT_EQ(aktA.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(m->setData(aktA, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(broj(QStringLiteral("SELECT Psv_Aktivno FROM Prikaz_Svojstva WHERE Svoj_Id = :s"),
                   {{"s", a}}),
              0);
    // Switching the flag must leave the rest of the column as it was, including the order 7 set
    // earlier.
    EXPECT_EQ(broj(kolonaUPrikazu, {{"s", a}}), 7);
    const QModelIndex aktC = m->index(red(grid, "Svoj_Ime", QStringLiteral("C")), akt);
    // C has no column in the view, so there is no flag to store: the cell offers no check box and
    // refuses the change.
    EXPECT_FALSE(m->flags(aktC) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m->setData(aktC, Qt::Checked, Qt::CheckStateRole));

    // A linked property of another class, then removed.
    izaberi(grid, red(grid, "Svoj_Ime", QStringLiteral("A")));
    auto* vezana = deo<QTableView>(f.get(), "grdVezana");
    klikni(f.get(), "cmdDodajVezano");
    ASSERT_EQ(vezana->model()->rowCount(), 1);
    EXPECT_EQ(vezana->model()->index(0, kolona(vezana, "Kls_Ime")).data().toString(),
              QStringLiteral("clsDruga"));
    // The link is directed: the current property is stored on the left and the chosen one on the
    // right.
    EXPECT_EQ(
        broj(QStringLiteral("SELECT Svoj_Id_Levo FROM Svojstvo_Svojstvo WHERE Svoj_Id_Desno = :x"),
             {{"x", x}}),
        a);
    // The linked grid must follow the current property: C has no links, and going back to A brings
    // its link up again.
    izaberi(grid, red(grid, "Svoj_Ime", QStringLiteral("C")));
    EXPECT_EQ(vezana->model()->rowCount(), 0);
    izaberi(grid, red(grid, "Svoj_Ime", QStringLiteral("A")));
    ASSERT_EQ(vezana->model()->rowCount(), 1);
    klikni(f.get(), "cmdBrisiVezano");
    EXPECT_EQ(vezana->model()->rowCount(), 0);
    EXPECT_EQ(broj(QStringLiteral("SELECT Count(*) FROM Svojstvo_Svojstvo")), 0);

    // Add and delete a property without a question.
    klikni(f.get(), "cmdDodajSvojstvo");
    // The new property becomes the current one with a placeholder name, so the delete that follows
    // removes it and leaves the original three.
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(deo<QLineEdit>(f.get(), "txtSvojIme")->text(), QStringLiteral("<ime>"));
    klikni(f.get(), "cmdBrisiSvojstvo");
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Covers the SQL text kept for each kind of view, the properties made from its fields, and the
// views themselves. The texts and the views belong to the current kind, so the choice of row in
// the middle of the test decides what the buttons act on.
TEST_F(KlaseFormeDb, SqlTekstoviIPrikazi) {
    const int kls =
        k.Dodaj(0, QStringLiteral("clsBaza"), QStringLiteral("Baza"), QStringLiteral("Klase"), 3);
    const QString lista = QStringLiteral("SELECT Kls_Id, Kls_Ime FROM Klase WHERE Kls_Id > 0");
    // Stored before the form opens, so the text must already be shown for the kind that is current
    // after loading.
    ASSERT_TRUE(k.AzurirajSQL(kls, 1, lista));
    odgovor = [](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Prikazi_Det"));
        QMetaObject::invokeMethod(o, "Ucitaj");
        auto* naziv = deo<QLineEdit>(o, "txtNaziv");
        // One answer serves both adding and changing: an empty name becomes "Jedan", and a loaded
        // one gets " 2" added. "Jedan 2" therefore proves that the change started from the stored
        // view.
        naziv->setText(naziv->text().isEmpty() ? QStringLiteral("Jedan")
                                               : naziv->text() + QStringLiteral(" 2"));
        upisi(o, "txtOpis", QStringLiteral("Opis"));
        klikni(o, "cmdSnimi");
        return 1;
    };
    auto f = otvori(kls);
    auto* sql = deo<QPlainTextEdit>(f.get(), "txtSQL");
    EXPECT_EQ(sql->toPlainText(), lista);

    // Every field of the kind's text becomes a property, again on each run.
    klikni(f.get(), "cmdNapraviSvojstva");
    klikni(f.get(), "cmdNapraviSvojstva");
    const QString svojstva =
        QStringLiteral("SELECT Count(*) FROM Svojstva WHERE Kls_Id = :k AND Svoj_Ime = :i");
    // Two fields and two runs give 2 + 2 = 4 properties; a repeated run does not look for those
    // already made.
    EXPECT_EQ(broj(svojstva, {{"k", kls}, {"i", QStringLiteral("Kls_Id")}}), 2);
    EXPECT_EQ(broj(svojstva, {{"k", kls}, {"i", QStringLiteral("Kls_Ime")}}), 2);
    EXPECT_EQ(deo<QTableView>(f.get(), "grdSvojstva")->model()->rowCount(), 4);

    // The kinds of both tabs share the current row; the one-object kind has no text yet.
    auto* vrste = deo<QTableView>(f.get(), "grdVrstePrikaza");
    auto* vrste2 = deo<QTableView>(f.get(), "grdVrstePrikaza2");
    izaberi(vrste2, red(vrste2, "Vp_Naziv", QStringLiteral("Objekat")));
    // Selecting in one grid moves the other one too, since both tabs work on the same kind.
    EXPECT_EQ(vrste->currentIndex().row(), vrste2->currentIndex().row());
    EXPECT_EQ(sql->toPlainText(), QString());
    klikni(f.get(), "cmdNapraviSvojstva");  // no text: nothing to run
    EXPECT_EQ(broj(QStringLiteral("SELECT Count(*) FROM Svojstva WHERE Kls_Id = :k"), {{"k", kls}}),
              4);
    sql->setPlainText(QStringLiteral("SELECT Kls_Id, Kls_Ime FROM Klase"));
    klikni(f.get(), "cmdSnimiSQL");
    // The text must be stored under kind 2, the one selected above, and not over the text of kind
    // 1.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT Szp_SQL FROM SQL_Za_Prikaz WHERE Kls_Id = :k AND Vp_Id = 2"),
              {{"k", kls}}),
        QStringLiteral("SELECT Kls_Id, Kls_Ime FROM Klase"));

    // Views of the kind: add, change, delete after a question.
    auto* prikazi = deo<QTableView>(f.get(), "grdPrikazi2");
    klikni(f.get(), "cmdIzmeniPrikaz");  // none yet: nothing opens
    EXPECT_TRUE(prikazane.empty());
    klikni(f.get(), "cmdDodajPrikaz");
    ASSERT_EQ(prikazi->model()->rowCount(), 1);
    klikni(f.get(), "cmdIzmeniPrikaz");
    const QString naziv =
        QStringLiteral("SELECT Pri_NAZIV FROM Prikazi WHERE Kls_Id = :k AND Vp_Id = 2");
    EXPECT_EQ(tekst(naziv, {{"k", kls}}), QStringLiteral("Jedan 2"));
    EXPECT_EQ(prikazi->model()->index(0, kolona(prikazi, "Pri_Naziv")).data().toString(),
              QStringLiteral("Jedan 2"));
    // The answers are taken in order, one for each click: the first click keeps the view and the
    // second deletes it.
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    klikni(f.get(), "cmdBrisiPrikaz");
    EXPECT_EQ(prikazi->model()->rowCount(), 1);
    klikni(f.get(), "cmdBrisiPrikaz");
    EXPECT_EQ(prikazi->model()->rowCount(), 0);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Prikazi"));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(broj(QStringLiteral("SELECT Count(*) FROM Prikazi WHERE Kls_Id = :k"), {{"k", kls}}),
              0);
}

// Opens a class in view mode. The main fields are locked, but its parameters can still be edited
// and saved.
TEST_F(KlaseFormeDb, ParametriIPregled) {
    const int kls =
        k.Dodaj(0, QStringLiteral("clsZir"), QStringLiteral("Ziro"), QStringLiteral("Zir"), 2);
    // One parameter has no firm and counts as general; the other belongs to firm 1, the current
    // one.
    Sql::izvrsi(db(),
                QStringLiteral(
                    "INSERT INTO Parametri_Klasa (Kls_Id, Kom_Id, Pkl_Naziv, Pkl_Sadrzaj) VALUES "
                    "(:k, NULL, 'NASLOV', 'opsti'), (:k, 1, 'OPIS', 'firma')"),
                {{"k", kls}});
    auto f = otvori(kls, 0);
    EXPECT_FALSE(deo(f.get(), "frmOsn")->isEnabled());
    // isHidden is used because the form is never shown: isVisible would be false for every button,
    // the exit button too.
    EXPECT_TRUE(deo(f.get(), "cmdSnimi")->isHidden());
    EXPECT_TRUE(deo(f.get(), "cmdOdustani")->isHidden());
    EXPECT_FALSE(deo(f.get(), "cmdIzlaz")->isHidden());
    EXPECT_EQ(deo<QLineEdit>(f.get(), "txtOpis")->text(), QStringLiteral("Ziro"));
    EXPECT_EQ(deo<QLineEdit>(f.get(), "txtTip")->text(), QStringLiteral("2"));

    auto* grid = deo<QTableView>(f.get(), "grdParametri");
    auto* sadrzaj = deo<QPlainTextEdit>(f.get(), "txtSadrzaj");
    auto* opsti = deo<QCheckBox>(f.get(), "chkOpsti");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    // The first parameter fills the fields without being selected by the test.
    EXPECT_EQ(sadrzaj->toPlainText(), QStringLiteral("opsti"));
    EXPECT_TRUE(opsti->isChecked());  // no firm: general
    izaberi(grid, 1);
    EXPECT_EQ(sadrzaj->toPlainText(), QStringLiteral("firma"));
    EXPECT_FALSE(opsti->isChecked());

    sadrzaj->setPlainText(QStringLiteral("novo"));
    opsti->setChecked(true);
    klikni(f.get(), "cmdSnimiParametar");
    const RecordSet rs = Sql::upit(
        db(),
        QStringLiteral("SELECT Kom_Id, Pkl_Sadrzaj FROM Parametri_Klasa WHERE Pkl_Naziv = 'OPIS'"));
    // Checking the general box must replace firm 1 with Null in the stored row.
    EXPECT_TRUE(rs.value(0).isNull());
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("novo"));
    // Going to the other row and back makes the form load the fields again, so the check reads the
    // grid's updated data and not what was typed.
    izaberi(grid, 0);
    izaberi(grid, 1);
    EXPECT_EQ(sadrzaj->toPlainText(), QStringLiteral("novo"));
    EXPECT_TRUE(opsti->isChecked());
}

// A view needs a name but not a mark: without a name it is refused, and without a mark the form
// complains and saves all the same. This is why the second case expects both a message and a
// stored view.
TEST_F(KlaseFormeDb, Prikaz) {
    const int kls = k.Dodaj(0, QStringLiteral("clsProba"), QStringLiteral("Proba"), QString(), 2);
    struct Slucaj {
        const char* opis;
        QString naziv, oznaka;
        QString poruka;
        bool snimljen;
    };
    const Slucaj slucajevi[] = {
        {"bez naziva", {}, QStringLiteral("Opis"), QStringLiteral("Naziv niste uneli !"), false},
        {"bez oznake", QStringLiteral("Lista"), {}, QStringLiteral("Oznaku niste uneli !"), true},
        {"potpun", QStringLiteral("Lista 2"), QStringLiteral("Opis"), {}, true},
    };
    int poslednji = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        // A new form for each case, so neither the id nor the dialog's result carries over from
        // the previous one.
        F_Prikazi_Det d;
        d.Kls_Id = kls;
        d.Vp_Id = 1;
        d.EditMod = 2;
        d.Ucitaj();
        upisi(&d, "txtNaziv", s.naziv);
        upisi(&d, "txtOpis", s.oznaka);
        klikni(&d, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), s.poruka.isEmpty() ? 0u : 1u);
        if (!s.poruka.isEmpty()) {
            EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Prikaz"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
        }
        EXPECT_EQ(d.Pri_Id > 0, s.snimljen);
        EXPECT_EQ(d.result() == QDialog::Accepted, s.snimljen);
        if (s.snimljen) poslednji = d.Pri_Id;
    }
    // Three attempts leave two views, since the one without a name must not be stored.
    EXPECT_EQ(broj(QStringLiteral("SELECT Count(*) FROM Prikazi WHERE Kls_Id = :k"), {{"k", kls}}),
              2);

    F_Prikazi_Det v;
    // In view mode the id of the view is enough to load it; the class and the kind are not set.
    v.Pri_Id = poslednji;
    v.EditMod = 0;
    v.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(&v, "txtNaziv")->text(), QStringLiteral("Lista 2"));
    EXPECT_FALSE(deo(&v, "frmOsn")->isEnabled());
    EXPECT_TRUE(deo(&v, "cmdSnimi")->isHidden());
    EXPECT_FALSE(deo(&v, "cmdIzlaz")->isHidden());
}

// Tests the chooser's filter and the two ways to accept a row, the Return key and the button. The
// result is read from dynamic properties of the frame.
TEST_F(KlaseFormeDb, IzborKlase) {
    const int alfa =
        k.Dodaj(0, QStringLiteral("clsAlfa"), QStringLiteral("Alfa obračun"), QString(), 2);
    const int beta = k.Dodaj(0, QStringLiteral("clsBeta"), QStringLiteral("Beta"), QString(), 2);
    // Includes the classes that were there before the test, so the unfiltered list is checked
    // against the table itself.
    const int sve = broj(QStringLiteral("SELECT Count(*) FROM Klase"));
    IzborOkvir f(F_Klase_Izbor());
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Izbor klase"));
    ASSERT_EQ(f.brojRedova(), sve);
    auto* pretraga = deo<QLineEdit>(&f, "txtNaziv");
    pretraga->setText(QStringLiteral("FA OBR"));  // anywhere in the description, any letter case
    EXPECT_EQ(f.brojRedova(), 1);
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.property("Kls_Id").toInt(), alfa);
    EXPECT_EQ(f.property("Kls_NAZIV").toString(), QStringLiteral("Alfa obračun"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Clearing the filter must bring back every row, even after a choice was made.
    pretraga->clear();
    EXPECT_EQ(f.brojRedova(), sve);

    IzborOkvir g(F_Klase_Izbor());
    g.Ucitaj();
    deo<QLineEdit>(&g, "txtNaziv")->setText(QStringLiteral("beta"));
    klikni(&g, "cmdOdaberi");
    EXPECT_EQ(g.property("Kls_Id").toInt(), beta);
    // Escape after a choice must also erase it, so that the caller finds id 0 and an empty name.
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.property("Kls_Id").toInt(), 0);
    EXPECT_EQ(g.property("Kls_NAZIV").toString(), QString());
}

// Tests the chooser of property types, with rows and without, and then the chooser of properties,
// which has two filters.
TEST_F(KlaseFormeDb, IzborTipaISvojstva) {
    IzborOkvir t(F_Tipovi_Svojstava_Izbor());
    t.Ucitaj();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("  Izbor tipova svojstava"));
    deo<QLineEdit>(&t, "txtOpis")->setText(QStringLiteral("atu"));
    ASSERT_EQ(t.brojRedova(), 1);
    klikni(&t, "cmdOdaberi");
    EXPECT_EQ(t.property("Ts_Opis").toString(), QStringLiteral("Datum"));
    EXPECT_EQ(t.property("Ts_Id").toInt(),
              broj(QStringLiteral("SELECT Ts_Id FROM Tipovi_Svojstava WHERE Ts_Opis = 'Datum'")));

    // An empty list: "Odaberi" does nothing and the chooser stays open.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Svojstva SET Ts_Id = NULL"));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Tipovi_Svojstava"));
    IzborOkvir prazan(F_Tipovi_Svojstava_Izbor());
    // Shown for real, because staying open is checked through isVisible.
    prazan.show();
    klikni(&prazan, "cmdOdaberi");
    QTest::keyClick(&prazan, Qt::Key_Return);
    EXPECT_TRUE(prazan.isVisible());
    EXPECT_EQ(prazan.property("Ts_Id").toInt(), 0);

    // Properties of every class, narrowed by property and by class.
    const int druga = k.Dodaj(0, QStringLiteral("clsDruga"), QStringLiteral("Druga"), QString(), 3);
    const int x = k.DodajSvojstvo(druga, 0, QStringLiteral("Iznos"), QStringLiteral("X"),
                                  QStringLiteral("X"));
    k.DodajSvojstvo(druga, 0, QStringLiteral("Datum"), QStringLiteral("D"), QStringLiteral("D"));
    F_Svojstva_Izbor s;
    s.Ucitaj();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("  Izbor svojstva"));
    const int sva = broj(QStringLiteral("SELECT Count(*) FROM Svojstva"));
    // More than the two properties added here must exist, otherwise the filter by class could pass
    // without leaving anything out.
    EXPECT_GT(sva, 2);
    EXPECT_EQ(s.brojRedova(), sva);
    // Filter 1 looks at the class and filter 0 at the property, and both apply together: "DRUGA"
    // leaves Iznos and Datum, then "zno" leaves Iznos. Letter case does not matter.
    s.txtFilter(1)->setText(QStringLiteral("DRUGA"));
    EXPECT_EQ(s.brojRedova(), 2);
    s.txtFilter(0)->setText(QStringLiteral("zno"));
    ASSERT_EQ(s.brojRedova(), 1);
    QTest::keyClick(&s, Qt::Key_Return);
    // This chooser gives its result in its own fields; they must hold the id and the name of the
    // one row left.
    EXPECT_EQ(s.Svoj_Id, x);
    EXPECT_EQ(s.Svoj_Ime, QStringLiteral("Iznos"));
    s.txtFilter(0)->clear();
    s.txtFilter(1)->clear();
    EXPECT_EQ(s.brojRedova(), sva);
}

}  // namespace
