// Every register obeys the rights of the process that opened it: buttons, keys and menu entries.
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/Registar.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace zorel;

namespace {

QString tRegistarPrava(const char* s) { return QString::fromLatin1(s); }

class F_Prava_Lista : public Registar {
  public:
    explicit F_Prava_Lista(QStringList dugmad = {})
        : Registar({.ime = tRegistarPrava("F_Prava_Lista"),
                    .naslov = tRegistarPrava("Prava"),
                    .kolone = {{"Pr_Naziv", "Naziv", 2000}},
                    .dugmad = std::move(dugmad)}) {
        QMenu* m = meniRegistra("mnuPrava", "Prava..");
        krajMenija(m);
    }

    QStringList komande;

  protected:
    RecordSet Lista() override {
        RecordSet rs = RecordSet::napravi({{tRegistarPrava("Pr_Naziv"), AdoTip::adVarWChar, 20}});
        rs.dodajRed({tRegistarPrava("Red")});
        rs.zavrsiUcitavanje();
        return rs;
    }
    void Dodaj() override { komande << tRegistarPrava("Dodaj"); }
    void Izmeni() override { komande << tRegistarPrava("Izmeni"); }
    void Brisi() override { komande << tRegistarPrava("Brisi"); }
    void Vidi() override { komande << tRegistarPrava("Vidi"); }
    void Stampaj() override { komande << tRegistarPrava("Stampa"); }
};

// A document register: its own menus (a posting, a report, a print), lines with their buttons
// and a header cell edited in place.
class F_Prava_Dokumenti : public Registar {
  public:
    F_Prava_Dokumenti()
        : Registar({.ime = tRegistarPrava("F_Prava_Dokumenti"),
                    .naslov = tRegistarPrava("Dokumenti"),
                    .kolone = {{"Pr_Naziv", "Naziv", 2000}},
                    .stavke = true,
                    .izmenljiva = {tRegistarPrava("Pr_Naziv")}}) {
        QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
        stavkaMenija(knj, "mnuKnjizenje", "Knjizenje",
                     [this] { komande << tRegistarPrava("Knjizenje"); });
        QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
        stavkaMenija(izv, "mnuKartica", "Kartica",
                     [this] { komande << tRegistarPrava("Kartica"); });
        QMenu* st = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
        stavkaMenija(st, "tlbLista", "Lista", [this] { komande << tRegistarPrava("Lista"); });
        napraviDugmadStavki({{},
                             [this] { komande << tRegistarPrava("DodajStavku"); },
                             [this] { komande << tRegistarPrava("BrisiStavku"); },
                             [] {}});
    }

    QStringList komande;

  protected:
    RecordSet Lista() override {
        RecordSet rs = RecordSet::napravi({{tRegistarPrava("Pr_Naziv"), AdoTip::adVarWChar, 20}});
        rs.dodajRed({tRegistarPrava("Red")});
        rs.zavrsiUcitavanje();
        return rs;
    }
};

class RegistarPravaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        PravaSesije::Ponisti();
        PodaciProcesa p;
        p.naziv = p.sistemskoIme = tRegistarPrava("Prava");
        p.metod = tRegistarPrava("Show");
        p.rbrMeni = 1;
        proces = clsProcesi().Dodaj(p);
        ppId = k.Dodaj(proces, 1, 0);  // the role of the signed-in Admin
        ASSERT_GT(ppId, 0);
        sesija().lngProcId = proces;
    }
    void TearDown() override {
        PravaSesije::Ponisti();
        sesija().lngProcId = 0;
        BazaTest::TearDown();
    }
    QAction* akcija(QWidget& w, const char* ime) {
        QAction* a = w.findChild<QAction*>(tRegistarPrava(ime));
        if (!a) ADD_FAILURE() << ime;
        return a;
    }

    int proces = 0, ppId = 0;
    clsPravaPristupa k;
    test::TestRukovalac poruke;
};

// Keys, toolbar buttons and menu entries each reach only what the rights allow.
TEST_F(RegistarPravaDb, KomandePoPravima) {
    struct Slucaj {
        bool dodaj, izmeni, brisi, vidi, stampa;
    };
    const Slucaj slucajevi[] = {{false, true, false, true, false},
                                {true, false, true, false, true},
                                {true, true, true, true, true},
                                {false, false, false, false, false}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(testing::Message() << s.dodaj << s.izmeni << s.brisi << s.vidi << s.stampa);
        PravaProcesa p;
        p.lista = true;
        p.dodaj = s.dodaj;
        p.izmeni = s.izmeni;
        p.brisi = s.brisi;
        p.vidi = s.vidi;
        p.stampa = s.stampa;
        ASSERT_TRUE(k.Izmeni(ppId, p));
        PravaSesije::Ponisti();

        F_Prava_Lista r;
        r.Show();
        QStringList dozvoljene;
        const std::pair<const char*, bool> komande[] = {{"Dodaj", s.dodaj},
                                                        {"Izmeni", s.izmeni},
                                                        {"Brisi", s.brisi},
                                                        {"Vidi", s.vidi},
                                                        {"Stampa", s.stampa}};
        for (const auto& [ime, da] : komande) {
            EXPECT_EQ(akcija(r, ime)->isEnabled(), da) << ime;
            if (da) dozvoljene << tRegistarPrava(ime);
        }
        for (const char* meni : {"mnuDodaj", "mnuIzmeni", "mnuBrisi", "mnuStampa"})
            EXPECT_EQ(akcija(r, meni)->isEnabled(), std::string(meni) == "mnuDodaj"    ? s.dodaj
                                                    : std::string(meni) == "mnuIzmeni" ? s.izmeni
                                                    : std::string(meni) == "mnuBrisi"  ? s.brisi
                                                                                       : s.stampa)
                << meni;

        // The keys, and the commands reached through Komanda as menu entries reach them; each
        // refused one says so.
        poruke.poruke.clear();
        for (Qt::Key taster : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
            QTest::keyClick(&r, taster);
        r.Komanda(tRegistarPrava("Stampa"));
        EXPECT_EQ(r.komande, dozvoljene);
        ASSERT_EQ(poruke.poruke.size(), size_t(5 - dozvoljene.size()));
        for (const auto& m : poruke.poruke)
            EXPECT_EQ(m.tekst, tRegistarPrava("Nemate pravo na ovu opciju!"));
        // Buttons that carry other commands keep what the register gave them.
        EXPECT_TRUE(akcija(r, "Filter")->isEnabled());
        EXPECT_TRUE(akcija(r, "Prvi")->isEnabled());
    }
}

// A register whose toolbar lacks some of the commands: nothing else is disabled in their place.
TEST_F(RegistarPravaDb, DrugaDugmadOstaju) {
    ASSERT_TRUE(k.Izmeni(ppId, PravaProcesa{.lista = true}));
    F_Prava_Lista r({tRegistarPrava("Selekcija"), tRegistarPrava("Filter"),
                     tRegistarPrava("Stampa"), tRegistarPrava("Prvi"), tRegistarPrava("Brisi")});
    r.Show();
    for (const char* ime : {"Selekcija", "Filter", "Prvi"})
        EXPECT_TRUE(akcija(r, ime)->isEnabled()) << ime;
    for (const char* ime : {"Stampa", "Brisi"}) EXPECT_FALSE(akcija(r, ime)->isEnabled()) << ime;
    QTest::keyClick(&r, Qt::Key_F5);  // no button: the right still holds
    EXPECT_TRUE(r.komande.isEmpty());

    // None of the four by name, a way out at the front: the buttons keep their keys' rights and
    // the way out stays open, whatever their places.
    F_Prava_Lista p({tRegistarPrava("Selekcija"), tRegistarPrava("Filter"),
                     tRegistarPrava("Stampa"), tRegistarPrava("Prvi")});
    auto* traka = p.findChild<QToolBar*>(tRegistarPrava("Toolbar1"));
    ASSERT_TRUE(traka);
    auto* izlaz = new QAction(tRegistarPrava("Izlaz.."), &p);
    izlaz->setObjectName(tRegistarPrava("mnuIzlazForme"));
    traka->insertAction(traka->actions().value(0), izlaz);
    p.Show();
    for (const char* ime : {"mnuIzlazForme", "Selekcija", "Filter", "Prvi"})
        EXPECT_TRUE(akcija(p, ime)->isEnabled()) << ime;
    EXPECT_FALSE(akcija(p, "Stampa")->isEnabled());
}

// A menu button of the toolbar opens its menu on one click.
TEST_F(RegistarPravaDb, MeniSeOtvaraJednimKlikom) {
    F_Prava_Lista r;
    r.Show();
    auto* traka = r.findChild<QToolBar*>(tRegistarPrava("Toolbar1"));
    ASSERT_TRUE(traka);
    auto* dugme = qobject_cast<QToolButton*>(
        traka->widgetForAction(r.findChild<QAction*>(tRegistarPrava("mnuPrava"))));
    ASSERT_TRUE(dugme);
    EXPECT_EQ(dugme->popupMode(), QToolButton::InstantPopup);
}

// A register's own commands need their rights too: postings and the lines' buttons the change
// right, reports the view right, prints the print right. Closed, they stay closed whatever the
// register enables, are refused with the rights message when run anyway and open again once the
// rights allow them; without the change right no cell is edited in place.
TEST_F(RegistarPravaDb, SopstveneKomande) {
    const QString nemaPrava = tRegistarPrava("Nemate pravo na ovu opciju!");
    F_Prava_Dokumenti r;
    for (const bool sve : {false, true, false}) {
        SCOPED_TRACE(sve ? "all rights" : "list and view");
        ASSERT_TRUE(k.Izmeni(ppId, PravaProcesa{.lista = true,
                                                .dodaj = sve,
                                                .izmeni = sve,
                                                .brisi = sve,
                                                .vidi = true,
                                                .stampa = sve}));
        PravaSesije::Ponisti();
        r.Show();  // the same register shown again takes the rights anew
        r.komande.clear();
        poruke.poruke.clear();

        QAction* knjizenje = akcija(r, "mnuKnjizenje");
        auto* dodaj = r.findChild<QPushButton*>(tRegistarPrava("cmdDodajStavku"));
        ASSERT_TRUE(knjizenje && dodaj);
        EXPECT_EQ(knjizenje->isEnabled(), sve);
        EXPECT_EQ(dodaj->isEnabled(), sve);
        EXPECT_EQ(akcija(r, "tlbLista")->isEnabled(), sve);
        EXPECT_TRUE(akcija(r, "mnuKartica")->isEnabled());
        // What the register enables itself stays closed without the right.
        knjizenje->setEnabled(true);
        dodaj->setEnabled(true);
        EXPECT_EQ(knjizenje->isEnabled(), sve);
        EXPECT_EQ(dodaj->isEnabled(), sve);

        // Run anyway: the entry, the line button, the Insert key; the report runs always.
        for (QObject* o : std::initializer_list<QObject*>{knjizenje, dodaj})
            EXPECT_EQ(r.Pokreni(o), sve) << o->objectName().toStdString();
        QTest::keyClick(&r, Qt::Key_Insert);
        EXPECT_TRUE(r.Pokreni(akcija(r, "mnuKartica")));
        EXPECT_EQ(r.komande,
                  sve ? QStringList({tRegistarPrava("Knjizenje"), tRegistarPrava("DodajStavku"),
                                     tRegistarPrava("DodajStavku"), tRegistarPrava("Kartica")})
                      : QStringList({tRegistarPrava("Kartica")}));
        EXPECT_EQ(poruke.poruke.size(), sve ? 0u : 3u);
        for (const auto& m : poruke.poruke) EXPECT_EQ(m.tekst, nemaPrava);

        // The header cell typed into.
        QAbstractItemModel* m = r.grid()->model();
        const QModelIndex celija = m->index(0, 0);
        EXPECT_EQ(bool(m->flags(celija) & Qt::ItemIsEditable), sve);
        EXPECT_EQ(m->setData(celija, tRegistarPrava("Novi")), sve);
        EXPECT_EQ(r.vrednost(tRegistarPrava("Pr_Naziv")).toString(),
                  sve ? tRegistarPrava("Novi") : tRegistarPrava("Red"));
        if (sve) m->setData(celija, tRegistarPrava("Red"));
    }
}

}  // namespace
