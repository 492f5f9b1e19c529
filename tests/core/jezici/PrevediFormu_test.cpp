/*
 * Checks how modMultiKulti::PrevediFormu changes a form's texts and fonts according to the
 * language in the session. TestForma supplies the controls, and the helpers tekst, savet and
 * porodica read a text, tip or font back by object name. One test expects Serbian to leave the
 * form as it was; the other compares English with a table and then tries a language that has a
 * single phrase. The session's language name and id must be set before PrevediFormu runs, and a
 * new form is built for each language because translation overwrites the captions.
 */
#include "core/jezici/clsJezici.h"
#include "core/jezici/modMultiKulti.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "ui/RecordSetModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

using namespace zorel;

namespace {

// A form with one control of every kind, each named by its caption's role.
class TestForma : public QWidget {
  public:
    // The word "Korisnik" is repeated on controls of many kinds. A difference after translation
    // therefore comes from the kind of control and not from a phrase missing in the dictionary.
    TestForma() {
        setObjectName(QStringLiteral("F_Test_Prevod"));
        setWindowTitle(QStringLiteral(" Prijava korisnika"));
        const auto ime = [](QObject* o, const char* n) {
            o->setObjectName(QString::fromLatin1(n));
        };
        ime(new QLabel(QStringLiteral("Korisnik"), this), "lblKorisnik");
        // A label with a picture and no text. Setting a text on a QLabel drops its pixmap, so the
        // translation must leave this one alone.
        auto* slika = new QLabel(this);
        ime(slika, "imgSlika");
        QPixmap p(8, 8);
        p.fill(Qt::red);
        slika->setPixmap(p);
        ime(new QPushButton(QStringLiteral("Snimi"), this), "cmdSnimi");
        ime(new QCheckBox(QStringLiteral("Aktivan"), this), "chkAktivan");
        ime(new QRadioButton(QStringLiteral("Da"), this), "optDa");
        ime(new QLabel(QStringLiteral("Nepoznata labela"), this), "lblNepoznata");
        auto* okvir = new QGroupBox(QStringLiteral("Korisnici"), this);
        ime(okvir, "frmOkvir");
        // Lies inside the group box and not directly on the form, so the search for controls has
        // to go down into containers.
        ime(new QLabel(QStringLiteral("Firma"), okvir), "lblFirma");
        ime(new QLineEdit(QStringLiteral("Korisnik"), this), "txtKorisnik");
        auto* kombo = new QComboBox(this);
        kombo->addItem(QStringLiteral("Korisnik"));
        ime(kombo, "cboKorisnik");
        auto* tabovi = new QTabWidget(this);
        tabovi->addTab(new QWidget, QStringLiteral("Korisnik"));
        ime(tabovi, "tabKorisnik");
        auto* status = new QStatusBar(this);
        ime(status, "StatusBar1");
        // A label like any other, but on the status bar, where it must keep its text.
        auto* panel = new QLabel(QStringLiteral("Korisnik"), status);
        ime(panel, "Panel1");
        status->addWidget(panel);

        // A menu whose entry the toolbar shares.
        auto* traka = new QMenuBar(this);
        QMenu* servis = traka->addMenu(QStringLiteral("..Servis.."));
        ime(servis, "mnuServis");
        ime(servis->addAction(QStringLiteral("Bekap baze")), "mnuBekap");
        QMenu* aktivnosti = servis->addMenu(QStringLiteral("Aktivnosti korisnika"));
        ime(aktivnosti, "mnuAktivnosti");
        ime(aktivnosti->addAction(QStringLiteral("Definicija")), "mnuDefinicija");
        // A context menu that hangs on no menu bar or button; it can be found only as a child of
        // the form.
        auto* popup = new QMenu(this);
        ime(popup->addAction(QStringLiteral("Dodaj precicu")), "mnuDodajPrecicu");
        // One action shown in both the menu and the toolbar, so a walk over the two meets it
        // twice.
        QAction* dodaj = servis->addAction(QStringLiteral("Dodaj"));
        ime(dodaj, "Dodaj");
        dodaj->setToolTip(QStringLiteral("Dodaj <F5>"));

        auto* t = new QToolBar(this);
        ime(t, "Toolbar1");
        t->addAction(dodaj);
        t->addSeparator();
        QAction* office = t->addAction(QStringLiteral("Pregledi"));
        ime(office, "Pregledi");
        auto* m = new QMenu(this);
        ime(m->addAction(QStringLiteral("1. Excel dokumenti")), "tlbExcel");
        ime(m->addAction(QStringLiteral("2. Word obrasci")), "tlbWord");
        // This menu is attached to the tool button, the next one to the action itself. They are
        // two separate places in which to look for drop-down entries.
        qobject_cast<QToolButton*>(t->widgetForAction(office))->setMenu(m);
        auto* meniAkcije = new QMenu(this);
        ime(meniAkcije->addAction(QStringLiteral("3. Word dokumenti")), "tlbDokumenti");
        QAction* padajuca = t->addAction(QStringLiteral("Kontrola"));
        ime(padajuca, "Upozorenja");
        padajuca->setMenu(meniAkcije);

        // Column 0 gets no caption of its own and so shows its field name "Naziv"; the other two
        // are given captions below, the last one with no translation.
        RecordSet rs = RecordSet::napravi(
            {{QStringLiteral("Naziv")}, {QStringLiteral("Sifra")}, {QStringLiteral("X")}});
        model = new RecordSetModel(rs, this);
        model->setNaslov(1, QStringLiteral("Šifra"));
        model->setNaslov(2, QStringLiteral("Nepoznato"));
        // The grid sees the captions through a proxy, so the translation has to get to the source
        // model behind it.
        auto* proksi = new QSortFilterProxyModel(this);
        proksi->setSourceModel(model);
        grid = new QTableView(this);
        ime(grid, "Z_Grid");
        grid->setModel(proksi);
    }
    RecordSetModel* model = nullptr;
    QTableView* grid = nullptr;
};

class PrevodFormeDb : public test::BazaTest {
  protected:
    void TearDown() override {
        // Translations kept from this test's database must not answer look-ups in the next one, so
        // they are dropped before the base class cleans up.
        modMultiKulti::PonistiPrevode();
        BazaTest::TearDown();
    }
};

// Reads the caption by the control's kind; combo boxes and tabs give their first entry. For a
// missing name the check fails, the casts of null all give null, and an empty string comes back
// without a crash.
QString tekst(QObject* f, const char* ime) {
    QObject* o = f->findChild<QObject*>(QString::fromLatin1(ime));
    EXPECT_NE(o, nullptr) << ime;
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->itemText(0);
    if (auto* t = qobject_cast<QTabWidget*>(o)) return t->tabText(0);
    return QString();
}

// Dereferences the result at once, so the name must belong to an existing action.
QString savet(QObject* f, const char* ime) {
    return f->findChild<QAction*>(QString::fromLatin1(ime))->toolTip();
}

QString porodica(QObject* f, const char* ime) {
    return f->findChild<QWidget*>(QString::fromLatin1(ime))->font().family();
}

const char* const kKontrole[] = {
    "lblKorisnik", "cmdSnimi",      "chkAktivan",    "optDa",           "lblNepoznata", "frmOkvir",
    "lblFirma",    "txtKorisnik",   "cboKorisnik",   "tabKorisnik",     "Panel1",       "mnuServis",
    "mnuBekap",    "mnuAktivnosti", "mnuDefinicija", "mnuDodajPrecicu", "Dodaj",        "Pregledi",
    "tlbExcel",    "tlbWord",       "Upozorenja",    "tlbDokumenti"};

// Serbian in either script: the form stays as designed and nothing is looked up (the
// interface language's id is English's, so a look-up would show).
TEST_F(PrevodFormeDb, SrpskiOstajeKakoJe) {
    for (const char* jezik : {"Srpski_Latinica", "Srpski", "Srpski_Cirilica"}) {
        sesija().strJezik = QString::fromLatin1(jezik);
        sesija().lngJzId = 3;
        TestForma f;
        QStringList pre;
        // The texts are taken from the form itself before the call, so the comparison needs no
        // second list of Serbian captions.
        for (const char* k : kKontrole) pre << tekst(&f, k);
        const QString font = porodica(&f, "lblKorisnik");
        modMultiKulti::PrevediFormu(&f);
        QStringList posle;
        for (const char* k : kKontrole) posle << tekst(&f, k);
        EXPECT_EQ(posle, pre) << jezik;
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" Prijava korisnika"));
        EXPECT_EQ(savet(&f, "Dodaj"), QStringLiteral("Dodaj <F5>"));
        EXPECT_EQ(f.model->naslov(0), QStringLiteral("Naziv"));
        EXPECT_EQ(porodica(&f, "lblKorisnik"), font);
    }
}

// Another language: labels, buttons, menus, toolbar texts, tips and drop-down entries and grid
// captions are translated, each once; frames, text boxes, combo boxes, tabs and status bars
// are not; a phrase without a translation keeps its text.
TEST_F(PrevodFormeDb, DrugiJezikPrevodiKontrole) {
    // Were an entry translated twice, "Add" would become this.
    clsJezici().DodajLabelu(QStringLiteral("Add"), 3, QStringLiteral("Dvaput"));
    // The new language gets one phrase only, so that "Korisnik" can later show what happens to a
    // phrase without a translation.
    const int nemacki = clsJezici().Dodaj(QStringLiteral("Nemacki"), QStringLiteral("DE"));
    clsJezici().DodajLabelu(QStringLiteral("Snimi"), nemacki, QStringLiteral("Speichern"));
    struct Ocekivano {
        const char* kontrola;
        const char* engleski;
    };
    // The frame keeps "Korisnici" while the label inside it becomes "Firm": leaving a container's
    // title alone does not exclude its contents. Dots and numbers around a phrase survive, as in
    // "..Service.." and "1. Excel documents".
    const Ocekivano ocekivano[] = {
        {"lblKorisnik", "User"},
        {"cmdSnimi", "Save"},
        {"chkAktivan", "Active"},
        {"optDa", "Yes"},
        {"lblNepoznata", "Nepoznata labela"},
        {"frmOkvir", "Korisnici"},
        {"lblFirma", "Firm"},
        {"txtKorisnik", "Korisnik"},
        {"cboKorisnik", "Korisnik"},
        {"tabKorisnik", "Korisnik"},
        {"Panel1", "Korisnik"},
        {"mnuServis", "..Service.."},
        {"mnuBekap", "Database backup"},
        {"mnuAktivnosti", "User activities"},
        {"mnuDefinicija", "Definition"},
        {"mnuDodajPrecicu", "Add shortcut"},
        {"Dodaj", "Add"},
        {"Pregledi", "Overviews"},
        {"tlbExcel", "1. Excel documents"},
        {"tlbWord", "2. Word templates"},
        {"Upozorenja", "Control"},
        {"tlbDokumenti", "3. Word documents"},
    };
    sesija().strJezik = QStringLiteral("Engleski");
    sesija().lngJzId = 3;
    TestForma f;
    modMultiKulti::PrevediFormu(&f);
    for (const Ocekivano& o : ocekivano)
        EXPECT_EQ(tekst(&f, o.kontrola), QString::fromUtf8(o.engleski)) << o.kontrola;
    // The leading blank of the title is gone after translation, but it stays when the phrase has
    // no translation, as the second form below shows.
    EXPECT_EQ(f.windowTitle(), QStringLiteral("User sign-in"));
    // The key name in angle brackets stays while the words before it are translated.
    EXPECT_EQ(savet(&f, "Dodaj"), QStringLiteral("Add <F5>"));
    // No tip was set for this action, and Qt then derives the tip from the text, so it follows the
    // translated caption.
    EXPECT_EQ(savet(&f, "Pregledi"), QStringLiteral("Overviews"));
    EXPECT_EQ(
        (QStringList{f.model->naslov(0), f.model->naslov(1), f.model->naslov(2)}),
        (QStringList{QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Nepoznato")}));
    // Reads the caption as the grid does, through the proxy.
    EXPECT_EQ(f.grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("imgSlika"))->pixmap().isNull());
    for (const char* k : {"lblKorisnik", "cmdSnimi", "chkAktivan", "optDa", "lblFirma", "Z_Grid"})
        EXPECT_EQ(porodica(&f, k), QStringLiteral("Arial")) << k;
    EXPECT_EQ(f.grid->horizontalHeader()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.font().family(), QStringLiteral("Arial"));

    // Only English sets the form's own font; the controls get Arial in every language.
    sesija().strJezik = QStringLiteral("Nemacki");
    sesija().lngJzId = nemacki;
    // A new form, since the captions of the first are already English and would no longer match
    // the Serbian phrases.
    TestForma n;
    modMultiKulti::PrevediFormu(&n);
    EXPECT_EQ(tekst(&n, "cmdSnimi"), QStringLiteral("Speichern"));
    EXPECT_EQ(tekst(&n, "lblKorisnik"), QStringLiteral("Korisnik"));
    EXPECT_EQ(n.windowTitle(), QStringLiteral(" Prijava korisnika"));
    EXPECT_EQ(porodica(&n, "cmdSnimi"), QStringLiteral("Arial"));
    EXPECT_NE(n.font().family(), QStringLiteral("Arial"));
    // Checked here and not on the English form: a text box inherits its parent's font, so there it
    // would be Arial without being set itself.
    EXPECT_NE(porodica(&n, "txtKorisnik"), QStringLiteral("Arial"));
}

}  // namespace
