// The book dialog: its checks in order, the code check leaving out the book's own article, the
// new book's defaults and its article and book rows written together.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/knjige/F_Knjige_Det.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

using namespace zorel;

namespace {

QString tKnjigeDet(const char* s) { return QString::fromUtf8(s); }
// Type 13 matches the Tr_Id of the group inserted in SetUp, and tax 4 the Por_Id of the article
// that ProvereRedom inserts. Unit 750 is the one the dialog proposes by itself, which ProvereRedom
// checks before popuni writes it again.
constexpr int kTipKnjigeDet = 13, kPorez = 4, kJm = 750;

class KnjigeDetDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // With the clock fixed, anything dated through Sat comes out the same on whatever day the
        // tests run.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        sesija().lngKomId = 1;
        // The handler looks at odgovor when a form opens, not now, so a test can set or replace
        // its answer at any point. With no answer set, a form returns 0.
        Modalno::postaviRukovaoca([this](QObject* f) { return odgovor ? odgovor(f) : 0; });
        // RETURNING gives the new key back as the scalar result, so inserting the group and
        // learning its id take one statement.
        grupa =
            id("INSERT INTO Grupe_Roba (Kom_Id, Grp_Tip, Tr_Id, Grp_Red_Br, Grp_Naziv) "
               "VALUES (1, 0, 13, 1, 'Romani') RETURNING Grp_Id");
    }
    void TearDown() override {
        // The handler captures this fixture and Modalno keeps it beyond the test, so it has to go
        // before the fixture does.
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Runs a statement and takes its scalar as an int. A null value turns into 0, which the year
    // check in SnimanjeCeloIliNista has to allow for.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), tKnjigeDet(sql), v).toInt();
    }
    // Finds a child by object name and widget class together, so a widget of the right name but
    // another class counts as missing. The name is logged to show which lookup failed.
    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
    static void tekst(QObject* f, const char* ime, const char* v) {
        deo<QLineEdit>(f, ime)->setText(tKnjigeDet(v));
    }
    // The dialog keeps chosen ids as text in the "Tag" property of its labels. An id of 750
    // becomes "750", while 0 or less becomes an empty string, meaning nothing is chosen.
    static void tag(QObject* f, const char* ime, int v) {
        deo<QLabel>(f, ime)->setProperty("Tag", v > 0 ? QString::number(v) : QString());
    }
    static QString tagOf(QObject* f, const char* ime) {
        return deo<QLabel>(f, ime)->property("Tag").toString();
    }
    // Supplies a valid name, tax, unit and type, so that a case can then spoil just the fields it
    // is about. Call it after Ucitaj, which puts in defaults of its own.
    static void popuni(F_Knjige_Det& f) {
        tekst(&f, "txtNaziv", "Na Drini ćuprija");
        tag(&f, "lblPorez", kPorez);
        tag(&f, "lblJM", kJm);
        tag(&f, "lblTipRobe", kTipKnjigeDet);
    }
    // Text of the newest message, or an empty string when there was none, since back() on an empty
    // container is undefined. Failed assertions print it to show why a save was refused.
    QString poslednja() const {
        return poruke.poruke.empty() ? QString() : poruke.poruke.back().tekst;
    }

    // lngTip records the type handed to the group chooser; the handler in TipBriseGrupu fills it.
    int grupa = 0, lngTip = 0;
    std::function<int(QObject*)> odgovor;
    test::TestRukovalac poruke;
};

// A new book: "kom" proposed, the old code the proposed code; the checks speak in order and
// the first failing one stops the save.
TEST_F(KnjigeDetDb, ProvereRedom) {
    // Takes code 00007, which the duplicate cases and the offer of the next free code below depend
    // on.
    id("INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_NAZIV, Por_Id) VALUES (1, '00007', 'Drugo', 4) "
       "RETURNING Rob_Id");
    struct Slucaj {
        std::function<void(F_Knjige_Det&)> izmena;
        const char* poruka;
    };
    // Every case but the first and the last spoils a later field as well, and expects the message
    // of the earlier one; that is what pins the order. The tax case, for example, also clears the
    // type, yet the tax message must come first. The last case shows that spaces around 00007 do
    // not hide the duplicate.
    const Slucaj slucajevi[] = {
        {[](F_Knjige_Det& f) { tekst(&f, "txtNaziv", "  "); }, "Naziv niste uneli !"},
        {[](F_Knjige_Det& f) {
             tag(&f, "lblPorez", 0);
             tag(&f, "lblTipRobe", 0);
         },
         "Porez niste uneli !"},
        {[](F_Knjige_Det& f) {
             tag(&f, "lblJM", 0);
             tag(&f, "lblTipRobe", 0);
         },
         "Jedinicu mere niste uneli !"},
        {[](F_Knjige_Det& f) {
             tag(&f, "lblTipRobe", 0);
             tekst(&f, "txtGodina", "x");
         },
         "Tip robe niste uneli !"},
        {[](F_Knjige_Det& f) {
             tekst(&f, "txtGodina", "dve");
             tekst(&f, "txtBrojStrana", "x");
         },
         "Godinu niste dobro uneli !"},
        {[](F_Knjige_Det& f) {
             tekst(&f, "txtBrojStrana", "1,5");
             tekst(&f, "txtDimenzija", "x");
         },
         "Broj strana niste dobro uneli !"},
        {[](F_Knjige_Det& f) {
             tekst(&f, "txtDimenzija", "x");
             tekst(&f, "txtSifra", "00007");
         },
         "Dimenziju niste dobro uneli !"},
        {[](F_Knjige_Det& f) { tekst(&f, "txtSifra", " 00007 "); }, "[ifra ve} postoji !"},
    };
    for (const Slucaj& s : slucajevi) {
        F_Knjige_Det f;
        // Mode 2 adds a book and mode 1 changes the one named by Rob_Id. The mode is set before
        // Ucitaj, which prepares the form.
        f.EditMod = 2;
        f.Ucitaj();
        // The defaults are checked before popuni, which would otherwise set the unit itself and
        // hide a missing proposal.
        EXPECT_EQ(tagOf(&f, "lblJM"), QString::number(kJm));
        EXPECT_EQ(deo<QLineEdit>(&f, "txtStaraSifra")->text(),
                  deo<QLineEdit>(&f, "txtSifra")->text());
        EXPECT_FALSE(deo<QTabWidget>(&f, "SSTab1")->isTabEnabled(2));
        popuni(f);
        s.izmena(f);
        const int pre = id("SELECT COUNT(*) FROM Roba");
        // Emptying the list makes front() the first message of this save and not one left from an
        // earlier case.
        poruke.poruke.clear();
        deo<QPushButton>(&f, "cmdSnimi")->click();
        ASSERT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(poruke.poruke.front().tekst, tKnjigeDet(s.poruka));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Roba"), pre);
        EXPECT_EQ(f.Rob_Id, 0);
    }
    // "Da" offers the next free code; nothing is saved until "Snimi" again.
    odgovor = [](QObject*) { return 0; };
    poruke.odgovori = {5, modOpsti::IzlazDa};  // the error, then the offer
    F_Knjige_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    popuni(f);
    tekst(&f, "txtSifra", "00007");
    deo<QPushButton>(&f, "cmdSnimi")->click();
    // The code after 00007 keeps its leading zeros and five digits. It only fills the field, so
    // the book table is still empty.
    EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), tKnjigeDet("00008"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Knjige"), 0);
}

// A new book writes its article and book row; a change keeps its own code and writes both; a
// failing book row leaves no article behind.
TEST_F(KnjigeDetDb, SnimanjeCeloIliNista) {
    F_Knjige_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    popuni(f);
    const std::string autor(200, 'a');
    deo<QLineEdit>(&f, "txtAutor")->setText(QString::fromStdString(autor));
    tekst(&f, "txtGodina", "");
    tekst(&f, "txtRabat", "25");
    deo<QPushButton>(&f, "cmdSnimi")->click();
    // The rest of the test uses this id as a key, so going on without it would make no sense.
    ASSERT_GT(f.Rob_Id, 0) << poslednja().toStdString();
    const int robId = f.Rob_Id;
    // The book row has no id of its own: Knj_Id equals the article's Rob_Id.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Knjige WHERE Knj_Id = :i", {{tKnjigeDet("i"), robId}}), 1);
    EXPECT_EQ(Sql::skalar(db(), tKnjigeDet("SELECT Knj_Naziv FROM Knjige")).toString(),
              tKnjigeDet("Na Drini ćuprija"));
    // The blank year may be stored as Null or as 0; COALESCE accepts both.
    EXPECT_EQ(id("SELECT COALESCE(Knj_Godina, 0) FROM Knjige"), 0);
    // Of the 200 characters typed, the first 150 are stored.
    EXPECT_EQ(Sql::skalar(db(), tKnjigeDet("SELECT Knj_Autor FROM Knjige")).toString().size(), 150);

    // A change: the own code passes, both rows change.
    F_Knjige_Det g;
    g.EditMod = 1;
    // Rob_Id tells Ucitaj which book to load, so it is set first.
    g.Rob_Id = robId;
    g.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(&g, "txtRabat")->text(), tKnjigeDet("25"));
    EXPECT_TRUE(deo<QTabWidget>(&g, "SSTab1")->isTabVisible(3));
    tekst(&g, "txtNaziv", "Prokleta avlija");
    tekst(&g, "txtRabat", "30");
    deo<QPushButton>(&g, "cmdSnimi")->click();
    EXPECT_EQ(g.result(), int(QDialog::Accepted)) << poslednja().toStdString();
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), tKnjigeDet("SELECT Knj_Rabat FROM Knjige")).toDouble(), 30);
    EXPECT_EQ(Sql::skalar(db(), tKnjigeDet("SELECT Rob_NAZIV FROM Roba WHERE Rob_Id = :i"),
                          {{tKnjigeDet("i"), robId}})
                  .toString(),
              tKnjigeDet("Prokleta avlija"));

    // A change the article class refuses (no code) writes no book row either.
    F_Knjige_Det o;
    o.EditMod = 1;
    o.Rob_Id = robId;
    o.Ucitaj();
    tekst(&o, "txtSifra", "");
    // The new discount is a marker: had the book row been written in spite of the refusal, the
    // last check would find 40 in place of 30.
    tekst(&o, "txtRabat", "40");
    poruke.poruke.clear();
    deo<QPushButton>(&o, "cmdSnimi")->click();
    EXPECT_EQ(poslednja(), tKnjigeDet("[ifra robe je obavezna za unos!"));
    EXPECT_NE(o.result(), int(QDialog::Accepted));
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), tKnjigeDet("SELECT Knj_Rabat FROM Knjige")).toDouble(), 30);

    // The book row cannot be written (a script that does not exist): no article is left.
    const int pre = id("SELECT COUNT(*) FROM Roba");
    F_Knjige_Det h;
    h.EditMod = 2;
    h.Ucitaj();
    popuni(h);
    // The article alone would be valid, so an unchanged count of articles means that it was undone
    // together with the failed book row.
    tag(&h, "lblPismo", 999);
    deo<QPushButton>(&h, "cmdSnimi")->click();
    EXPECT_EQ(h.Rob_Id, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Roba"), pre);
    // The one book left is the one saved at the start of this test.
    EXPECT_EQ(id("SELECT COUNT(*) FROM Knjige"), 1);
}

// A new type clears group and category; the group buttons do nothing without a type.
TEST_F(KnjigeDetDb, TipBriseGrupu) {
    // Stands in for both choosers, telling them apart by object name and leaving the choice in the
    // form's properties. The dialog takes the choice from there, as the handler returns 0 even
    // when something was chosen.
    odgovor = [this](QObject* f) {
        if (f->objectName() == tKnjigeDet("F_Tip_Robe_Izbor")) {
            f->setProperty("Tr_Id", 1);
            f->setProperty("Tr_NAZIV", tKnjigeDet("Usluge"));
        }
        if (f->objectName() == tKnjigeDet("F_Grp_Izbor")) {
            lngTip = f->property("lngTip").toInt();
            f->setProperty("Grp_Id", grupa);
            f->setProperty("Grp_NAZIV", tKnjigeDet("Romani"));
        }
        return 0;
    };
    F_Knjige_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    tag(&f, "lblTipRobe", 0);
    f.cmdGrupa_Click();
    f.cmdKategorija_Click();
    // An empty tag and "0" both mean that no group is chosen.
    EXPECT_TRUE(tagOf(&f, "lblGrupa").isEmpty() || tagOf(&f, "lblGrupa") == tKnjigeDet("0"));
    tag(&f, "lblTipRobe", kTipKnjigeDet);
    tag(&f, "lblGrupa", 0);
    f.cmdGrupa_Click();
    f.cmdKategorija_Click();
    EXPECT_EQ(tagOf(&f, "lblGrupa"), QString::number(grupa));
    EXPECT_EQ(tagOf(&f, "lblKategorija"), QString::number(grupa));
    // The value comes from the last chooser opened, the one for the category, and is not the
    // article type 13.
    EXPECT_EQ(lngTip, 1);
    f.cmdTipRobe_Click();  // clears the type with both
    EXPECT_TRUE(tagOf(&f, "lblTipRobe").isEmpty());
    EXPECT_TRUE(tagOf(&f, "lblGrupa").isEmpty());
    EXPECT_TRUE(tagOf(&f, "lblKategorija").isEmpty());
    // The type is empty now, so the same button opens the chooser, and the handler answers with
    // type 1.
    f.cmdTipRobe_Click();  // chooses one
    EXPECT_EQ(tagOf(&f, "lblTipRobe"), tKnjigeDet("1"));
}

}  // namespace
