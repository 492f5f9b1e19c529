/*
 * Drives the process tree form, its detail dialog and the ordinal-stripping helper against a test
 * database. Before a database test the fixture empties the process tables and builds a five-node
 * tree, and it routes modal forms to a callback, so a command that opens a dialog gets it filled
 * in and saved by code. Message boxes are answered and recorded through a test handler. The tests
 * act through commands, clicks and widget names, then compare tree, grids and messages with the
 * stored rows. Session, modal handler and procedure catalogue are shared state, so what a test
 * changes there has to be put back.
 */
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/procesi/clsProcesi.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/RecordSetModel.h"
#include "ui/admin/procesi/F_Procesi_Det.h"
#include "ui/admin/procesi/F_Procesi_List.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <functional>

namespace zorel::core::procesi {
// Called by the guard in DodavanjeSledeciBrisanje to register the procedures again after that test
// has replaced one.
void registrujProcedure();
}

using namespace zorel;

namespace {

// The table pins the rule: after optional blanks the text must begin with a digit, and then
// digits, dots and blanks go together up to the first other character. So "  2 . 1 Nivo 3" loses "
// 2 . 1 " but keeps the 3 at its end. Text with no leading digit comes back untouched, with its
// blanks ("  Nivo") or its dot (".5 Tacka").
TEST(SkidanjeRednihBrojeva, Tabela) {
    const struct {
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {
        {"1. Osnovni podaci", "Osnovni podaci"},
        {"12.3 Knjige", "Knjige"},
        {"  2 . 1 Nivo 3", "Nivo 3"},
        {"1.a", "a"},
        {"7-Izvestaji", "-Izvestaji"},
        {"Nivo 2", "Nivo 2"},
        {"  Nivo", "  Nivo"},
        {".5 Tacka", ".5 Tacka"},
        {"", ""},
        {"3.", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(BezRednogBroja(QString::fromUtf8(s.ulaz)), QString::fromUtf8(s.izlaz)) << s.ulaz;
}

// A small tree of its own:  A (A2 (A2a), A1)  and  B, hidden in the menu.
class ProcesiFormeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The unit inserted below and the shortcut query in PrecicaKorisnika use the same ids, 1
        // and 1.
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        // Shortcuts and rights refer to a process by Proc_Id, so they are deleted before the
        // processes.
        for (const char* t :
             {"DELETE FROM Precice", "DELETE FROM Prava_Pristupa", "DELETE FROM Procesi"})
            Sql::izvrsi(db(), QLatin1String(t));
        // Siblings are created against their menu order: A1 gets the lower id but ordinal 2, A2
        // ordinal 1. A tree sorted by id instead of ordinal would therefore fail the tests.
        a = dodaj("A", 0, 1);
        a1 = dodaj("A1", a, 2);
        a2 = dodaj("A2", a, 1);
        a2a = dodaj("A2a", a2, 1);
        b = dodaj("B", 0, 2, false);
        Sql::izvrsi(
            db(), QStringLiteral("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                                 "VALUES (1, '1', 'Magacin')"));
        Sql::izvrsi(db(),
                    QStringLiteral(
                        "INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('02', 'Knjigovodje')"));
        // The lambda reads odgovor when a form opens, not now, so a test can set it after SetUp.
        // With none set, a modal form returns 0.
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
    }
    void TearDown() override {
        // The handler holds this fixture's pointer, so it must be gone before the fixture is
        // destroyed.
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        sesija().lngKorId = 0;
        sesija().strVrstaDelatnosti.clear();
        sesija().blnServisniRezim = false;
        BazaTest::TearDown();
    }

    // Goes through clsProcesi rather than raw SQL and returns the new id. A parent of 0 makes a
    // root.
    int dodaj(const char* naziv, int roditelj, int rbr, bool vidljiv = true) {
        PodaciProcesa p;
        p.naziv = QLatin1String(naziv);
        p.metod = QStringLiteral("Show");
        p.rbrMeni = rbr;
        p.roditeljId = roditelj;
        p.vidljivUMeniju = vidljiv;
        return procesi.Dodaj(p);
    }
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }

    // Finds a child by object name. EXPECT is used because gtest's ASSERT needs a function
    // returning void; a missing widget is reported by name and null is returned.
    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
    static void upisi(QObject* f, const char* ime, const QString& t) {
        deo<QLineEdit>(f, ime)->setText(t);
    }

    // The node texts under a node (nullptr: the roots), in tree order.
    static QStringList deca(QTreeWidget* t, QTreeWidgetItem* c) {
        QStringList r;
        const int n = c ? c->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n; ++i) r << (c ? c->child(i) : t->topLevelItem(i))->text(0);
        return r;
    }

    // A click on a flag cell, and the ten flags of a grid row ("1" on) in the procedure's order.
    static void klikni(QTableView* g, int red, const char* polje) {
        // The cast is unchecked, so the grid's model has to be a RecordSetModel.
        auto* m = static_cast<RecordSetModel*>(g->model());
        // The column is looked up by field name, so the grid's column order may change freely. The
        // signal is emitted directly, without a mouse event, and the return leaves ADD_FAILURE for
        // a field the grid lacks.
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->imePolja(k) == QLatin1String(polje)) return Q_EMIT g->clicked(m->index(red, k));
        ADD_FAILURE() << polje;
    }
    static QString uGridu(QTableView* g, int red) {
        auto* m = static_cast<RecordSetModel*>(g->model());
        QString r;
        // The outer loop follows kPolja, so a position in the result means the same flag whatever
        // the column order. A field missing from the grid adds no character, and the shorter
        // string then fails the comparison.
        for (const char* z : kPolja)
            for (int k = 0; k < m->columnCount(); ++k)
                if (m->imePolja(k) == QLatin1String(z))
                    r += m->index(red, k).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'1'
                                                                                          : u'0';
        return r;
    }
    QString uBazi(int procId, const char* strana, int id) {
        QString r;
        // One query for each flag. Column names cannot be bound as parameters, so they are spliced
        // in from constants, while the ids are bound. CASE turns any non-zero value into 1, so -1
        // counts as on too.
        for (const char* z : kPolja)
            r += broj(QStringLiteral(
                          "SELECT CASE WHEN %1 <> 0 THEN 1 ELSE 0 END FROM Prava_Pristupa "
                          "WHERE Proc_Id = :p AND %2 = :id")
                          .arg(QLatin1String(z), QLatin1String(strana)),
                      {{QStringLiteral("p"), procId}, {QStringLiteral("id"), id}}) != 0
                     ? u'1'
                     : u'0';
        return r;
    }
    // This order is the key to the ten-character strings in the tests: "0000100000" is Pp_Vidi
    // alone and "1111111011" is all but Pp_Sel. Reordering the list means rewriting those strings.
    static constexpr const char* kPolja[] = {"Pp_Lista",  "Pp_Dodaj",  "Pp_Izmeni", "Pp_Brisi",
                                             "Pp_Vidi",   "Pp_Stampa", "Pp_Sort",   "Pp_Sel",
                                             "Pp_Filter", "Pp_Trazi"};

    // Gives a new form on each call, so a test that changes the session opens another one to see
    // the effect.
    std::unique_ptr<F_Procesi_List> otvori() {
        auto f = std::make_unique<F_Procesi_List>();
        f->Show();
        return f;
    }

    // Stands in for the user in front of a modal form and returns the form's result. gtest builds
    // a new fixture for each test, so it starts empty.
    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
    clsProcesi procesi;
    int a = 0, a1 = 0, a2 = 0, a2a = 0, b = 0;
};

// B, the one node hidden in the menu, is left out in a single case: activity TALVE without service
// mode. The children of A must come by ordinal, A2 before A1.
TEST_F(ProcesiFormeDb, StabloPoRedosleduIDelatnosti) {
    const struct {
        const char* vrsta;
        bool servis;
        QStringList koreni;
    } slucajevi[] = {
        {"", false, {"A", "B"}},
        {"TALVE", false, {"A"}},
        {"TALVE", true, {"A", "B"}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.vrsta) + (s.servis ? " servis" : ""));
        // The session must be set before otvori(), because the tree is examined as Show() left it.
        sesija().strVrstaDelatnosti = QLatin1String(s.vrsta);
        sesija().blnServisniRezim = s.servis;
        auto f = otvori();
        auto* t = deo<QTreeWidget>(f.get(), "TreeView1");
        EXPECT_EQ(deca(t, nullptr), s.koreni);
        EXPECT_EQ(deca(t, f->cvor(a)), (QStringList{"A2", "A1"}));
        EXPECT_EQ(deca(t, f->cvor(a2)), QStringList{"A2a"});
        // A node carries its process id as a text key, "K" followed by the id.
        EXPECT_EQ(f->cvor(a2a)->data(0, Qt::UserRole).toString(), QStringLiteral("K%1").arg(a2a));
        // Opening selects the first root; the rights and add tests rely on this and start on A
        // without selecting it.
        EXPECT_EQ(f->izabraniProces(), a);
        // The menu's action is asked because a QMenu itself is visible only while popped up.
        EXPECT_EQ(deo<QMenu>(f.get(), "mnuAlati")->menuAction()->isVisible(), s.servis);
    }
}

TEST_F(ProcesiFormeDb, PravaJednimKlikom) {
    const int knjigovodje =
        broj(QStringLiteral("SELECT Ulo_Id FROM Uloge WHERE Ulo_Naziv = 'Knjigovodje'"));
    const int magacin =
        broj(QStringLiteral("SELECT Oj_Id FROM Organizacione_Jedinice WHERE Oj_Naziv = 'Magacin'"));
    auto f = otvori();
    auto* oj = deo<QTableView>(f.get(), "grdOJ");
    auto* uloge = deo<QTableView>(f.get(), "grdUloge");
    ASSERT_EQ(oj->model()->rowCount(), 1);
    ASSERT_EQ(uloge->model()->rowCount(), 2);
    auto* mu = static_cast<RecordSetModel*>(uloge->model());
    // The role grid has two rows, so the wanted one is found by name. If it is absent, red stays
    // -1 and the ASSERT below stops the test before a bad index is used.
    int red = -1;
    for (int r = 0; r < mu->rowCount(); ++r)
        for (int k = 0; k < mu->columnCount(); ++k)
            if (mu->imePolja(k) == QLatin1String("Ulo_Naziv") &&
                mu->index(r, k).data().toString() == QLatin1String("Knjigovodje"))
                red = r;
    ASSERT_GE(red, 0);

    // Steps: grid, clicked field, then the ten flags of the grid row and of the database.
    const struct {
        // The steps build on each other, so their order matters. In the role row, Pp_Lista is off
        // after step 1, so clicking it turns all ten on; after step 3 it is on, so the next click
        // turns all ten off, Pp_Sel included. The unit row starts empty, and there Pp_Lista
        // changes only itself.
        bool ulogu;
        const char* polje;
        const char* posle;
    } koraci[] = {
        {true, "Pp_Dodaj", "0100000000"},  // a first click creates the row with one right on
        {true, "Pp_Lista", "1111111111"},  // "Lista" switches all ten of a role
        {true, "Pp_Sel", "1111111011"},    // "Sort" shows and switches Pp_Sel alone
        {true, "Pp_Lista", "0000000000"},
        {false, "Pp_Vidi", "0000100000"},  // units: each right alone
        {false, "Pp_Dodaj", "0100100000"},
        {false, "Pp_Lista", "1100100000"},
        {false, "Pp_Vidi", "1100000000"},
    };
    for (const auto& k : koraci) {
        SCOPED_TRACE(std::string(k.ulogu ? "uloga " : "jedinica ") + k.polje);
        klikni(k.ulogu ? uloge : oj, k.ulogu ? red : 0, k.polje);
        EXPECT_EQ(uGridu(k.ulogu ? uloge : oj, k.ulogu ? red : 0), QString::fromLatin1(k.posle));
        // The database is read after each click, which proves that a click stores at once, with no
        // separate save.
        EXPECT_EQ(k.ulogu ? uBazi(a, "Ulo_Id", knjigovodje) : uBazi(a, "Oj_Id", magacin),
                  QString::fromLatin1(k.posle));
    }
    // Eight clicks leave two rows, one for the role and one for the unit: later clicks update the
    // row, and the role's row stays even with all its flags off.
    EXPECT_EQ(broj(QStringLiteral("SELECT Count(*) FROM Prava_Pristupa")), 2);

    // Another node shows its own (no) rows; coming back shows what is stored.
    f->izaberi(a1);
    EXPECT_EQ(uGridu(oj, 0), QStringLiteral("0000000000"));
    f->izaberi(a);
    EXPECT_EQ(uGridu(oj, 0), QStringLiteral("1100000000"));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ProcesiFormeDb, DodavanjeSledeciBrisanje) {
    QString naziv;
    std::vector<int> roditelji, predlozi;
    // Plays the user in the detail dialog: notes the parent and the suggested ordinal, types the
    // name and saves. It captures naziv by reference, so each command below uses the name set just
    // before it.
    odgovor = [&](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Procesi_Det"));
        // Invoked by name because the handler gets a plain QObject. It must run before the reads
        // below, which look at what the dialog holds once loaded.
        QMetaObject::invokeMethod(o, "Ucitaj");
        roditelji.push_back(o->property("Proc_Id_Roditelj").toInt());
        predlozi.push_back(deo<QLineEdit>(o, "txtRbrMeni")->text().toInt());
        upisi(o, "txtNaziv", naziv);
        deo<QPushButton>(o, "cmdSnimi")->click();
        // 1 is the value of QDialog::Accepted.
        return 1;
    };
    auto f = otvori();
    auto* t = deo<QTreeWidget>(f.get(), "TreeView1");

    // The same level of a root is the top level; the new node comes last, unsorted.
    naziv = QStringLiteral("Koren");
    f->Komanda(QStringLiteral("IstiNivo"));
    EXPECT_EQ(deca(t, nullptr), (QStringList{"A", "B", "Koren"}));
    f->izaberi(a2);
    naziv = QStringLiteral("Novi");
    f->Komanda(QStringLiteral("IstiNivo"));
    EXPECT_EQ(deca(t, f->cvor(a)), (QStringList{"A2", "A1", "Novi"}));
    f->izaberi(a1);
    naziv = QStringLiteral("Dete");
    f->Komanda(QStringLiteral("NiziNivo"));
    EXPECT_EQ(deca(t, f->cvor(a1)), QStringList{"Dete"});
    EXPECT_EQ(roditelji, (std::vector<int>{0, a, a1}));
    // The suggestion is one past the existing siblings: the roots A and B hold 1 and 2, so 3; A2
    // and A1 under A also give 3; A1 has no children yet, so 1.
    EXPECT_EQ(predlozi, (std::vector<int>{3, 3, 1}));

    // "Sledeci": the first child; a leaf stays.
    f->izaberi(a);
    f->Komanda(QStringLiteral("Sledeci"));
    EXPECT_EQ(f->izabraniProces(), a2);
    f->izaberi(b);
    f->Komanda(QStringLiteral("Sledeci"));
    EXPECT_EQ(f->izabraniProces(), b);

    // Deleting A2 with its child: "Ne"; refused by the procedure; a procedure that takes the
    // branch.
    struct Vrati {
        // A destructor also runs when the test leaves early. Without it the replaced
        // s_Procesi_Brisi would stay in the shared catalogue for the tests that follow.
        ~Vrati() {
            Zamene zamene;
            { core::procesi::registrujProcedure(); }
        }
    } vrati;
    // The replacing case must be last: the replacement stays in force until the guard runs, and
    // that case removes the nodes the other two still need.
    const struct {
        int odgovor;
        bool grana;
        bool ostaje;
        const char* poruka;
    } slucajevi[] = {
        {modOpsti::IzlazNe, false, true, nullptr},
        {modOpsti::IzlazDa, false, true, "Neuspe{no brisanje"},
        {modOpsti::IzlazDa, true, false, nullptr},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.odgovor);
        if (s.grana)
            KatalogProcedura::zameni(QStringLiteral("s_Procesi_Brisi"), [](PozivProcedure& p) {
                // Removes the node and its direct children in one statement. That is one level
                // deep, enough for A2 with its only child A2a.
                const Sql::Vezivanja v = {{QStringLiteral("p"), p.pInt(QStringLiteral("@ProcID"))}};
                p.izvrsi(QStringLiteral(
                             "DELETE FROM Procesi WHERE Proc_Id_Roditelj = :p OR Proc_Id = :p"),
                         v);
            });
        // Cleared so that front() and back() below see this case's messages alone.
        poruke.poruke.clear();
        poruke.odgovori = {s.odgovor};
        f->izaberi(a2);
        f->Komanda(QStringLiteral("Brisi"));
        EXPECT_EQ(poruke.poruke.front().tekst, QStringLiteral("Jeste li sigurni?"));
        EXPECT_EQ(poruke.poruke.front().naslov, QStringLiteral("Proces"));
        // Where no error is expected, the question is the last message as well as the first.
        EXPECT_EQ(poruke.poruke.back().tekst,
                  QString::fromLatin1(s.poruka ? s.poruka : "Jeste li sigurni?"));
        // A deleted process must no longer have a node, and its child must go with it.
        EXPECT_EQ(f->cvor(a2) != nullptr, s.ostaje);
        EXPECT_EQ(f->cvor(a2a) != nullptr, s.ostaje);
    }
    EXPECT_EQ(deca(t, f->cvor(a)), (QStringList{"A1", "Novi"}));
}

TEST_F(ProcesiFormeDb, ProvereDetalja) {
    const struct {
        // Each failing case breaks one field and leaves the others valid, so exactly one message
        // is due. "1a" shows that a number followed by other characters is refused.
        const char *naziv, *meni, *toolbar, *poruka;
    } slucajevi[] = {
        {"", "1", "1", "Naziv niste uneli !"},
        {"Novi", "1a", "1", "Redni broj u meniju niste uneli !"},
        {"Novi", "1", "x", "Redni broj u toolbar-u niste uneli !"},
        {"Novi", "", "", nullptr},  // blank ordinals are 0
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv + std::string("|") + s.meni + "|" + s.toolbar);
        const int pre = broj(QStringLiteral("SELECT Count(*) FROM Procesi"));
        poruke.poruke.clear();
        F_Procesi_Det d;
        // With 2, saving inserts a row under Proc_Id_Roditelj; PrecicaKorisnika uses 1 together
        // with Proc_Id to change an existing row. These fields are set before Ucitaj().
        d.EditMod = 2;
        d.Proc_Id_Roditelj = a;
        d.Ucitaj();
        upisi(&d, "txtNaziv", QLatin1String(s.naziv));
        upisi(&d, "txtRbrMeni", QLatin1String(s.meni));
        upisi(&d, "txtRbrToolbar", QLatin1String(s.toolbar));
        deo<QPushButton>(&d, "cmdSnimi")->click();
        if (s.poruka) {
            // ASSERT, because the lines below index the first message.
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, QString::fromLatin1(s.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Procesi"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_NE(d.result(), QDialog::Accepted);
            // An unchanged count shows that the refused input was not written.
            EXPECT_EQ(broj(QStringLiteral("SELECT Count(*) FROM Procesi")), pre);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            // The 1 added in SQL tells two stored zeros from NULL: 0 + 0 + 1 gives 1, while a NULL
            // ordinal makes the sum NULL, which broj() reads as 0. Proc_Id holds the new row's id
            // after saving.
            EXPECT_EQ(
                broj(QStringLiteral("SELECT Proc_Meni_Rbr + Proc_ToolBar_Rbr + 1 FROM Procesi "
                                    "WHERE Proc_Id = :id AND Proc_Id_Roditelj = :r"),
                     {{QStringLiteral("id"), d.Proc_Id}, {QStringLiteral("r"), a}}),
                1);
        }
    }
}

TEST_F(ProcesiFormeDb, PrecicaKorisnika) {
    const struct {
        int pre;  // the user's shortcut before (0: none)
        const char* unos;
        int posle;
    } slucajevi[] = {{0, "5", 5}, {3, "", 0}, {3, "0", 0}, {3, "7", 7}, {0, "", 0}};
    // A blank and a 0 both mean no shortcut: either one removes a stored 3.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.pre) + "|" + s.unos);
        // All cases use the same node, so the previous case's shortcut is removed first.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Precice"));
        if (s.pre > 0) procesi.DodajPrecicu(a1, s.pre);
        F_Procesi_Det d;
        d.EditMod = 1;
        d.Proc_Id = a1;
        d.Ucitaj();
        EXPECT_EQ(deo<QLineEdit>(&d, "txtNaziv")->text(), QStringLiteral("A1"));
        // With no shortcut stored the box is blank, not "0".
        EXPECT_EQ(deo<QLineEdit>(&d, "txtPrecica")->text(),
                  s.pre > 0 ? QString::number(s.pre) : QString());
        upisi(&d, "txtPrecica", QLatin1String(s.unos));
        deo<QPushButton>(&d, "cmdSnimi")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Counting rows shows that changing 3 to 7 replaces the shortcut instead of adding a
        // second one.
        EXPECT_EQ(
            broj(QStringLiteral("SELECT Count(*) FROM Precice WHERE Proc_Id = :p AND Kor_Id = 1"),
                 {{QStringLiteral("p"), a1}}),
            s.posle > 0 ? 1 : 0);
        if (s.posle > 0) {
            EXPECT_EQ(broj(QStringLiteral("SELECT Prc_Red_Br FROM Precice WHERE Proc_Id = :p"),
                           {{QStringLiteral("p"), a1}}),
                      s.posle);
        }
        // The parent stays as stored.
        EXPECT_EQ(broj(QStringLiteral("SELECT Proc_Id_Roditelj FROM Procesi WHERE Proc_Id = :p"),
                       {{QStringLiteral("p"), a1}}),
                  a);
    }
}

TEST_F(ProcesiFormeDb, SkidanjeUpisujeSamoNaziv) {
    // Icon, flag and toolbar ordinal get values of their own, so a save that rewrote the row with
    // blanks would show up below.
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Procesi SET Proc_Naziv = '2. A2', Proc_Ikona = 'i.png', "
                               "Proc_CSharp = -1, Proc_ToolBar_Rbr = 4 WHERE Proc_Id = :p"),
                {{QStringLiteral("p"), a2}});
    // Stripping "12" would leave an empty name, just as "3." becomes empty in the table test at
    // the top.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Procesi SET Proc_Naziv = '12' WHERE Proc_Id = :p"),
                {{QStringLiteral("p"), b}});
    sesija().blnServisniRezim = true;
    auto f = otvori();
    f->Komanda(QStringLiteral("Skidanje"));
    EXPECT_EQ(f->cvor(a2)->text(0), QStringLiteral("A2"));
    procesi.Vidi(a2);
    // A reference to the record set that Vidi() has just filled, so the checks below need no other
    // Vidi() in between.
    const RecordSet& r = procesi.rsJedan;
    EXPECT_EQ(r.value(QStringLiteral("Proc_Naziv")).toString(), QStringLiteral("A2"));
    EXPECT_EQ(r.value(QStringLiteral("Proc_Ikona")).toString(), QStringLiteral("i.png"));
    // Set as Proc_CSharp in the table but read back as "Proc_C#". Any non-zero value counts as on,
    // so the stored -1 is not compared exactly.
    EXPECT_NE(r.value(QStringLiteral("Proc_C#")).toInt(), 0);
    EXPECT_EQ(r.value(QStringLiteral("Proc_ToolBar_Rbr")).toInt(), 4);
    EXPECT_EQ(r.value(QStringLiteral("Proc_Id_Roditelj")).toInt(), a);
    // A name that is nothing but an ordinal is kept.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Proc_Naziv FROM Procesi WHERE Proc_Id = :p"),
                          {{QStringLiteral("p"), b}})
                  .toString(),
              QStringLiteral("12"));
}

}  // namespace
