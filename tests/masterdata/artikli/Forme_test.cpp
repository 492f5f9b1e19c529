/*
 * Drives the article card, the article chooser and the article filter as a user would, by filling
 * boxes and clicking buttons found by object name, against a test database. The dialogs under test
 * are not run modally: a test sets their public fields, calls Ucitaj and then works with the
 * widgets. Dialogs they open themselves go to a handler installed by the fixture, which notes the
 * name and lets the test's odgovor play the user. Message boxes are caught by poruke, whose
 * prepared answers are used in order. Results are checked in the widgets, in the public fields and
 * in the tables.
 */
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "masterdata/artikli/F_Rob_Det.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/F_Roba_Sel.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <set>
#include <vector>

using namespace zorel;

namespace {

QString tArtikliForme(const char* s) { return QString::fromUtf8(s); }

// Seeded rows: type 13 "ROBA" (ROB), type 1 "USLUGE" (USL); tax rate 2 (8 %); unit 750.
constexpr int kRoba = 13, kUsluge = 1, kPorez = 2, kJm = 750;

class FormeRobeDb : public test::BazaTest {
  protected:
    // The handler goes in before any dialog is made. Rights are reset at both ends, so that those
    // read in one test are not carried into the next.
    void SetUp() override {
        BazaTest::SetUp();
        test::dodajFirmu(db(), 2);
        PravaSesije::Ponisti();
        // The returned number is the modal dialog's result. Without an odgovor it is 0, so a
        // dialog the test did not prepare for behaves as cancelled.
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazane.push_back(f->objectName());
            return odgovor ? odgovor(f) : 0;
        });
        grupa =
            Sql::skalar(
                db(), tArtikliForme(
                          "INSERT INTO Grupe_Roba (Kom_Id, Grp_Tip, Tr_Id, Grp_Red_Br, Grp_Naziv) "
                          "VALUES (1, 0, 13, 1, 'Pice') RETURNING Grp_Id"))
                .toInt();
    }
    // The handler captures this, so it must be removed before the fixture goes away.
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        PravaSesije::Ponisti();
        BazaTest::TearDown();
    }

    // The defaults describe an ordinary article of firm 1. Tests fill this by position, so the
    // order of the fields matters: reaching komId takes three nullptr for the codes before it.
    struct Artikal {
        const char* sifra;
        const char* naziv;
        int trId = kRoba;
        QVariant porId = kPorez;
        const char* barKod = nullptr;
        const char* sifraDob = nullptr;
        const char* staraSifra = nullptr;
        int komId = 1;
    };
    // Returns the new Rob_Id. A few columns get fixed values that tests count on: price 12.5,
    // producer 1, pack size 6 and the cash-register flag -1. If the database refuses the row,
    // Greska is thrown, which the duplicate test uses.
    int artikal(const Artikal& a) {
        // A missing text becomes NULL and not an empty string; the barcode search tells articles
        // with a barcode from those without.
        const auto ili = [](const char* s) { return s ? QVariant(tArtikliForme(s)) : QVariant(); };
        return Sql::skalar(db(),
                           tArtikliForme(
                               "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Grp_Id, Jm_Id, "
                               "Pl_Id_Proizvodjac, Rob_Sifra, "
                               "Rob_NAZIV, Rob_Bar_Kod, Rob_Sifra_Dob, Rob_Stara_Sifra, Rob_Cena, "
                               "Rob_Aktivna, "
                               "Rob_Prikaz_Na_Kasi, Rob_Broj_Kesa_U_Setu) VALUES (:k, :tr, :p, :g, "
                               ":jm, 1, :s, :n, "
                               ":b, :d, :ss, 12.5, -1, -1, 6) RETURNING Rob_Id"),
                           {{tArtikliForme("k"), a.komId},
                            {tArtikliForme("tr"), a.trId},
                            {tArtikliForme("p"), a.porId},
                            {tArtikliForme("g"), a.trId == kRoba ? QVariant(grupa) : QVariant()},
                            {tArtikliForme("jm"), kJm},
                            {tArtikliForme("s"), tArtikliForme(a.sifra)},
                            {tArtikliForme("n"), tArtikliForme(a.naziv)},
                            {tArtikliForme("b"), ili(a.barKod)},
                            {tArtikliForme("d"), ili(a.sifraDob)},
                            {tArtikliForme("ss"), ili(a.staraSifra)}})
            .toInt();
    }
    int brojArtikala() {
        return Sql::skalar(db(), tArtikliForme("SELECT count(*) FROM Roba")).toInt();
    }
    // Reads one column afresh from the table. The column name becomes part of the SQL text, since
    // a name cannot be bound as a parameter; the id is bound.
    QVariant kolona(int robId, const char* k) {
        return Sql::skalar(db(),
                           tArtikliForme("SELECT ") + tArtikliForme(k) +
                               tArtikliForme(" FROM Roba WHERE Rob_Id = :id"),
                           {{tArtikliForme("id"), robId}});
    }

    // Finds a child by object name, at any depth. The default type is enough for checks such as
    // isEnabled or isHidden; others name the concrete widget. A missing one is reported with its
    // name.
    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
    static void klikni(QObject* f, const char* ime) { deo<QPushButton>(f, ime)->click(); }
    // The dialogs keep the chosen row's id in the label's Tag property, while the label's text
    // holds the name shown to the user.
    static QString tag(QObject* f, const char* ime) {
        return deo<QLabel>(f, ime)->property("Tag").toString();
    }
    // Stands in for a choice made through a chooser. The label's text is left as it was, so a test
    // may not expect a name there until the card is loaded again.
    static void postaviTag(QObject* f, const char* ime, const QString& v) {
        deo<QLabel>(f, ime)->setProperty("Tag", v);
    }
    // A new article's dialog with every required value given.
    static void popuni(F_Rob_Det& f, const QString& sifra) {
        deo<QLineEdit>(&f, "txtSifra")->setText(sifra);
        deo<QLineEdit>(&f, "txtNaziv")->setText(tArtikliForme("Čaj od nane"));
        postaviTag(&f, "lblTipRobe", QString::number(kRoba));
        postaviTag(&f, "lblPorez", QString::number(kPorez));
        postaviTag(&f, "lblJM", QString::number(kJm));
    }
    // The codes the chooser shows, in its order.
    static QStringList prikazaneSifre(const F_Roba_Izbor& f) {
        // Takes the rows from the grid and not from the database, so filter and sort order are
        // part of what is compared.
        RecordSet rs = modRs::PrikazaniRedovi(f.findChild<QTableView*>(tArtikliForme("Z_Grid")));
        QStringList s;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            s << rs.value(tArtikliForme("Rob_Sifra")).toString();
        return s;
    }

    // Id of the group "Pice", of type 13; articles of that type made by artikal belong to it.
    int grupa = 0;
    // Plays the user in a modal dialog: it may set properties or click in the dialog it is given,
    // and returns the dialog's result.
    std::function<int(QObject*)> odgovor;
    // Object names of the modal dialogs opened so far, in order. A test clears it before checking
    // that a click opens none.
    std::vector<QString> prikazane;
    test::TestRukovalac poruke;
};

// ---- F_Rob_Det

// The checks of "Snimi" run in their order; the first failing one speaks and nothing is saved.
TEST_F(FormeRobeDb, DetaljProvereRedom) {
    // Gives the code check something to collide with; it is also the one article that must be left
    // at the end.
    artikal({"00007", "Postojeci"});
    // pokvari spoils a card that popuni has filled correctly, so that the expected message can
    // come from nothing else.
    struct Slucaj {
        const char* opis;
        std::function<void(F_Rob_Det&)> pokvari;
        const char* poruka;
    };
    // Captures by value, because the returned function is called after both parameters are gone.
    const auto tekst = [](const char* ime, const char* v) {
        return [=](F_Rob_Det& f) { deo<QLineEdit>(&f, ime)->setText(tArtikliForme(v)); };
    };
    // Apart from the last, each case spoils a check together with one that comes later. The
    // expected message belongs to the earlier one, so swapping two checks in the dialog makes a
    // case fail.
    const std::vector<Slucaj> slucajevi = {
        {"naziv pre svega",
         [](F_Rob_Det& f) {
             // A name of blanks counts as no name.
             deo<QLineEdit>(&f, "txtNaziv")->setText(tArtikliForme("   "));
             postaviTag(&f, "lblTipRobe", tArtikliForme(""));
             deo<QLineEdit>(&f, "txtMasa")->setText(tArtikliForme("x"));
         },
         "Naziv niste uneli !"},
        {"tip pre poreza",
         [](F_Rob_Det& f) {
             // A Tag of 0 means the same as an empty one: no type chosen.
             postaviTag(&f, "lblTipRobe", tArtikliForme("0"));
             postaviTag(&f, "lblPorez", tArtikliForme(""));
         },
         "Tip robe niste uneli !"},
        {"porez pre jedinice",
         [](F_Rob_Det& f) {
             postaviTag(&f, "lblPorez", tArtikliForme(""));
             postaviTag(&f, "lblJM", tArtikliForme(""));
         },
         "Porez niste uneli !"},
        {"jedinica pre sifre",
         [](F_Rob_Det& f) {
             postaviTag(&f, "lblJM", tArtikliForme(""));
             deo<QLineEdit>(&f, "txtSifra")->setText(tArtikliForme("00007"));
         },
         "Jedinicu mere niste uneli !"},
        {"sifra pre brojeva",
         [](F_Rob_Det& f) {
             // The blanks around the code are there on purpose: the comparison must ignore them
             // and still find 00007.
             deo<QLineEdit>(&f, "txtSifra")->setText(tArtikliForme(" 00007 "));
             deo<QLineEdit>(&f, "txtMinimalnaCena")->setText(tArtikliForme("x"));
         },
         "[ifra ve} postoji !"},
        {"minimalna pre planske",
         [](F_Rob_Det& f) {
             deo<QLineEdit>(&f, "txtMinimalnaCena")->setText(tArtikliForme("x"));
             deo<QLineEdit>(&f, "txtPlanskaCena")->setText(tArtikliForme("y"));
         },
         "Minimalna cena nije dobro uneta !"},
        {"planska pre evra",
         [](F_Rob_Det& f) {
             deo<QLineEdit>(&f, "txtPlanskaCena")->setText(tArtikliForme("y"));
             deo<QLineEdit>(&f, "txtCenaEUR")->setText(tArtikliForme("z"));
         },
         "Planska cena nije dobro uneta !"},
        {"evro pre mase",
         [](F_Rob_Det& f) {
             deo<QLineEdit>(&f, "txtCenaEUR")->setText(tArtikliForme("z"));
             deo<QLineEdit>(&f, "txtMasa")->setText(tArtikliForme("m"));
         },
         "Cena u EVR nije dobro uneta !"},
        {"masa", tekst("txtMasa", "1kg"), "masa nije dobro uneta !"},
    };
    // Every case gets a new dialog, and EditMod is set before Ucitaj, as loading depends on it.
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        F_Rob_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        popuni(f, tArtikliForme("00020"));
        s.pokvari(f);
        klikni(&f, "cmdSnimi");
        ASSERT_FALSE(poruke.poruke.empty());
        // The first message is looked at, not the count, because a taken code is followed by a
        // question.
        EXPECT_EQ(poruke.poruke[0].tekst, tArtikliForme(s.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, tArtikliForme("Roba"));
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        // Rob_Id is 0 in a new card and takes the id of the row once saved, so 0 shows that
        // nothing was inserted.
        EXPECT_EQ(f.Rob_Id, 0);
        EXPECT_NE(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(brojArtikala(), 1);
}

// A code another article of the firm has is refused, and "Da" proposes the next one; the
// article being changed is not its own duplicate, but another row with its code is found.
TEST_F(FormeRobeDb, DuplikatSifre) {
    // Firm 1 has 00012 and 00099, so the proposal is 00100. The 00500 of firm 2 neither blocks
    // that code nor raises the proposal.
    const int prvi = artikal({"00012", "Prvi"});
    artikal({"00099", "Drugi"});
    artikal({"00500", "Druge firme", kRoba, kPorez, nullptr, nullptr, nullptr, 2});
    struct Slucaj {
        const char* opis;
        int editMod, robId;
        const char* sifra;
        int odgovor;        // to the question; 0: no question expected
        const char* posle;  // the code box afterwards
    };
    // The order of the cases matters: the last one saves 00500 in firm 1, after which the first
    // one could no longer expect 00100.
    const std::vector<Slucaj> slucajevi = {
        {"novi, Da", 2, 0, "00012", modOpsti::IzlazDa, "00100"},
        {"novi, Ne", 2, 0, "00099", modOpsti::IzlazNe, "00099"},
        {"izmena na tudju sifru", 1, prvi, "00099", modOpsti::IzlazNe, "00099"},
        {"izmena sa svojom sifrom", 1, prvi, "00012", 0, "00012"},
        {"sifra druge firme", 2, 0, "00500", 0, "00500"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        // Answers are taken in the order of the messages. In cases without a message they stay
        // unused.
        poruke.odgovori = {modOpsti::IzlazKlikni, s.odgovor};  // the error, then the question
        F_Rob_Det f;
        f.EditMod = s.editMod;
        f.Rob_Id = s.robId;
        // Ucitaj needs EditMod and Rob_Id beforehand: with 1 it loads that row, with 2 it prepares
        // an empty card.
        f.Ucitaj();
        // A changed article brings its values from the row, so it needs no filling; its code alone
        // is replaced below.
        if (s.editMod == 2) popuni(f, tArtikliForme(s.sifra));
        deo<QLineEdit>(&f, "txtSifra")->setText(tArtikliForme(s.sifra));
        klikni(&f, "cmdSnimi");
        // "Da" replaces the text with the proposal, "Ne" leaves what was typed. In both cases the
        // card stays open unsaved.
        EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), tArtikliForme(s.posle));
        if (s.odgovor) {
            ASSERT_EQ(poruke.poruke.size(), 2u);
            EXPECT_EQ(poruke.poruke[0].tekst, tArtikliForme("[ifra ve} postoji !"));
            EXPECT_EQ(poruke.poruke[1].tekst,
                      tArtikliForme("Ho}ete li da program izgeneri{e slede}u {ifru?"));
            EXPECT_EQ(poruke.poruke[1].tip, 3);
            EXPECT_NE(f.result(), QDialog::Accepted);
        } else {
            // Saving one's own code, or a code that another firm uses, raises no message and
            // closes the card as accepted.
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_GT(f.Rob_Id, 0);
        }
    }
    // Three from the start and the new 00500 of firm 1. The accepted change of the first article
    // adds no row.
    EXPECT_EQ(brojArtikala(), 4);

    // The database holds the code unique within the firm.
    EXPECT_THROW(artikal({"00012", "Dvojnik"}), Greska);
    EXPECT_EQ(brojArtikala(), 4);
}

// Another workstation saves the same code between the dialog's check and its insert: the
// database refuses the second, and the user hears it as a taken code with the offer of the next.
TEST_F(FormeRobeDb, SifraZauzetaUMedjuvremenu) {
    artikal({"00012", "Prvi"});
    artikal(
        {"00013", "Druge firme", kRoba, kPorez, nullptr, nullptr, nullptr, 2});  // does not count
    // When the card is loaded and filled, 00013 is still free in firm 1, so the dialog's own check
    // lets it pass.
    F_Rob_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    popuni(f, tArtikliForme("00013"));
    // The hook runs the insert at the named point inside the save, which is how one thread can
    // play two workstations.
    TestKuka::postaviRadnju("pocetak transakcije", [&] { artikal({"00013", "Sa druge stanice"}); });
    poruke.odgovori = {modOpsti::IzlazKlikni, modOpsti::IzlazDa};
    klikni(&f, "cmdSnimi");
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, tArtikliForme("[ifra ve} postoji !"));
    EXPECT_EQ(poruke.poruke[1].tekst,
              tArtikliForme("Ho}ete li da program izgeneri{e slede}u {ifru?"));
    // 00013 has just been taken by the other station, so the next code is 00014.
    EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), tArtikliForme("00014"));
    EXPECT_EQ(f.Rob_Id, 0);
    // The two from the start and the other station's article; the refused insert left no row.
    EXPECT_EQ(brojArtikala(), 3);

    poruke.poruke.clear();
    // The same card must be usable after the refusal: it saves with the proposed 00014. The hook
    // may not fire again here, since a second 00013 would be refused.
    klikni(&f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_GT(f.Rob_Id, 0);
}

// Another type clears the group, the same type keeps it; the group chooser gets the type.
TEST_F(FormeRobeDb, TipBriseGrupu) {
    const int robId = artikal({"00001", "Sok"});
    // What the type chooser gives back; 0 stands for a chooser closed without a choice.
    int vratiTip = 0;
    int trIdGrupe = -1;
    // The choosers hand over their result as properties, so setting these is enough to play a
    // choice. The result is 1 even for the cancelled case, which leaves Tr_Id 0 as the sign of it.
    odgovor = [&](QObject* o) {
        if (o->objectName() == tArtikliForme("F_Tip_Robe_Izbor")) {
            o->setProperty("Tr_Id", vratiTip);
            o->setProperty("Tr_NAZIV",
                           vratiTip == kUsluge ? tArtikliForme("USLUGE") : tArtikliForme("ROBA"));
        } else if (o->objectName() == tArtikliForme("F_Grp_Izbor")) {
            // Read before anything is set: it is the type the card passed to the group chooser.
            trIdGrupe = o->property("Tr_Id").toInt();
            o->setProperty("Grp_Id", grupa);
            o->setProperty("Grp_NAZIV", tArtikliForme("Pice"));
        }
        return 1;
    };
    F_Rob_Det f;
    f.EditMod = 1;
    f.Rob_Id = robId;
    f.Ucitaj();
    // The later checks mean something only if the card starts with a group.
    ASSERT_EQ(tag(&f, "lblGrupa"), QString::number(grupa));

    for (int tip : {0, kRoba}) {  // cancelled, the same type
        vratiTip = tip;
        klikni(&f, "cmdTipRobe");
        EXPECT_EQ(tag(&f, "lblTipRobe"), QString::number(kRoba)) << tip;
        EXPECT_EQ(tag(&f, "lblGrupa"), QString::number(grupa)) << tip;
    }
    vratiTip = kUsluge;
    klikni(&f, "cmdTipRobe");
    EXPECT_EQ(tag(&f, "lblTipRobe"), QString::number(kUsluge));
    EXPECT_EQ(deo<QLabel>(&f, "lblTipRobe")->text(), tArtikliForme("USLUGE"));
    // Both the id and the name shown must go, otherwise the user would see a group that is not
    // saved.
    EXPECT_TRUE(tag(&f, "lblGrupa").isEmpty());
    EXPECT_TRUE(deo<QLabel>(&f, "lblGrupa")->text().isEmpty());

    klikni(&f, "cmdGrupa");  // chooses, given the type
    EXPECT_EQ(trIdGrupe, kUsluge);
    EXPECT_EQ(tag(&f, "lblGrupa"), QString::number(grupa));
    // The button works as a switch: with no group it opens the chooser, with one it clears it.
    klikni(&f, "cmdGrupa");  // a set group is cleared
    EXPECT_TRUE(tag(&f, "lblGrupa").isEmpty());

    // Without a type the group button does nothing.
    postaviTag(&f, "lblTipRobe", tArtikliForme(""));
    // Emptied so that the next check sees the dialogs of this one click.
    prikazane.clear();
    klikni(&f, "cmdGrupa");
    EXPECT_TRUE(prikazane.empty());
    EXPECT_TRUE(tag(&f, "lblGrupa").isEmpty());
}

// What is saved: the add with its blanks and the cash-register flag by business kind; the
// change with a cleared producer and a new pack size, keeping what the dialog does not show.
TEST_F(FormeRobeDb, Snimanje) {
    for (const char* vrsta : {"AGENCIJA", "UGOSTITELJ"}) {
        SCOPED_TRACE(vrsta);
        // Set before the card is made, as the cash-register flag of a new article depends on it.
        sesija().strVrstaDelatnosti = tArtikliForme(vrsta);
        F_Rob_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        // The tabs with index 3 and 4 are hidden while the article has no row yet; index 3 is
        // visible again for the saved article below.
        EXPECT_FALSE(deo<QTabWidget>(&f, "SSTab1")->isTabVisible(3));
        EXPECT_FALSE(deo<QTabWidget>(&f, "SSTab1")->isTabVisible(4));
        EXPECT_EQ(deo<QLineEdit>(&f, "txtBrojKesaUSetu")->text(), tArtikliForme("1"));
        // Passes the box its own text, so the code proposed on loading is the one saved. The two
        // rounds thus get different codes.
        popuni(f, deo<QLineEdit>(&f, "txtSifra")->text());
        // An emptied number box is not an error: price and mass are saved as 0.
        deo<QLineEdit>(&f, "txtPlanskaCena")->clear();
        deo<QLineEdit>(&f, "txtMasa")->clear();
        deo<QLineEdit>(&f, "txtCena")->setText(tArtikliForme("150.5"));
        klikni(&f, "cmdSnimi");
        EXPECT_TRUE(poruke.poruke.empty());
        ASSERT_GT(f.Rob_Id, 0);
        EXPECT_EQ(kolona(f.Rob_Id, "Rob_NAZIV").toString(), tArtikliForme("Čaj od nane"));
        EXPECT_EQ(kolona(f.Rob_Id, "Rob_Planska_Cena").toDouble(), 0.0);
        EXPECT_EQ(kolona(f.Rob_Id, "Rob_Masa").toDouble(), 0.0);
        EXPECT_EQ(kolona(f.Rob_Id, "Rob_Cena").toDouble(), 150.5);
        // -1 is true in these flag columns. Of the two kinds of business, UGOSTITELJ alone gets
        // the new article onto the cash register.
        EXPECT_EQ(kolona(f.Rob_Id, "Rob_Prikaz_Na_Kasi").toInt(),
                  std::string(vrsta) == "UGOSTITELJ" ? -1 : 0);
        // The group is not required, and an unset one is stored as NULL.
        EXPECT_TRUE(kolona(f.Rob_Id, "Grp_Id").isNull());
    }

    // Back to the kind that gives a new article 0 on the cash register, so that the -1 expected
    // below proves the flag is kept.
    sesija().strVrstaDelatnosti = tArtikliForme("AGENCIJA");
    const int robId = artikal({"00050", "Menjani"});
    F_Rob_Det f;
    f.EditMod = 1;
    f.Rob_Id = robId;
    f.Ucitaj();
    EXPECT_TRUE(deo<QTabWidget>(&f, "SSTab1")->isTabVisible(3));
    // The producer's Tag carries a prefix before the id: producer 1 appears as PL1, unlike the
    // plain ids in the other labels.
    EXPECT_EQ(tag(&f, "lblPL"), tArtikliForme("PL1"));
    prikazane.clear();
    klikni(&f, "cmdPL");  // a set producer is cleared, no chooser
    EXPECT_TRUE(prikazane.empty());
    deo<QLineEdit>(&f, "txtBrojKesaUSetu")->setText(tArtikliForme("12"));
    deo<QLineEdit>(&f, "txtPlanskaCena")->clear();
    klikni(&f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(f.Rob_Id, robId);
    // The producer is held in two columns, Pl_Id and Fl_Id, and clearing it must empty both.
    EXPECT_TRUE(kolona(robId, "Pl_Id_Proizvodjac").isNull());
    EXPECT_TRUE(kolona(robId, "Fl_Id_Proizvodjac").isNull());
    EXPECT_EQ(kolona(robId, "Rob_Broj_Kesa_U_Setu").toInt(), 12);
    EXPECT_EQ(kolona(robId, "Rob_Planska_Cena").toDouble(), 0.0);
    // The inserted -1 survives a change, although a new article would get 0 under this kind of
    // business.
    EXPECT_EQ(kolona(robId, "Rob_Prikaz_Na_Kasi").toInt(), -1);
    EXPECT_EQ(kolona(robId, "Grp_Id").toInt(), grupa);
}

// Every field of the card is saved and shown again as it was given, under the program's locale
// (decimal comma, points between thousands); a second save of the unchanged card leaves the row
// as it is.
TEST_F(FormeRobeDb, SnimanjeIPonovnoCitanje) {
    // Puts the former default locale back when the test ends, also when an ASSERT leaves it early.
    // Without that, later tests in the same process would read and write numbers with a decimal
    // comma.
    struct Lokal {
        QLocale bio;
        Lokal() {
            QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
        }
        ~Lokal() { QLocale::setDefault(bio); }
    } lokal;
    const int drzava = Sql::skalar(db(), tArtikliForme("SELECT MIN(Drz_Id) FROM Drzave")).toInt();
    const std::vector<std::pair<const char*, const char*>> tekstovi = {
        {"txtSifra", "00077"},          {"txtNaziv", "Čaj od nane"}, {"txtStaraSifra", "ST-7"},
        {"txtSifraDob", "D-7"},         {"txtBarKod", "8600001"},    {"txtJKLOznaka", "J7"},
        {"txtHemijskiNaziv", "Mentha"},
    };
    const std::vector<std::pair<const char*, double>> brojevi = {
        {"txtCena", 150.5},       {"txtCenaEUR", 1.25}, {"txtPlanskaCena", 120},
        {"txtMinimalnaCena", 99}, {"txtRabat", 2.5},    {"txtCarinskaStopa", 10},
        {"txtBrojKesaUSetu", 12}, {"txtPeriod", 3},     {"txtMasa", 0.125},
    };
    const std::vector<std::pair<const char*, bool>> kvacice = {
        {"chkAktivna", false},       {"chkImaPorez", true}, {"chkFiksan", true},
        {"chkPorezNaRuc", true},     {"chkEkoTaksa", true}, {"chkLek", true},
        {"chkPozitivnaLista", true},
    };
    // Ids are given straight to the labels. Their names are not set, which lets the second card
    // prove that it looks them up by id.
    const std::vector<std::pair<const char*, QString>> tagovi = {
        {"lblTipRobe", QString::number(kRoba)}, {"lblGrupa", QString::number(grupa)},
        {"lblPorez", QString::number(kPorez)},  {"lblJM", QString::number(kJm)},
        {"lblPL", tArtikliForme("PL1")},        {"lblDrzavaPorekla", QString::number(drzava)},
    };
    const auto tekst = [](QObject* f, const char* ime) { return deo<QLineEdit>(f, ime)->text(); };

    F_Rob_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    for (const auto& [ime, v] : tekstovi) deo<QLineEdit>(&f, ime)->setText(tArtikliForme(v));
    // Numbers are typed the way a user of this locale would: 150.5 goes in as 150,5. Fifteen
    // significant digits keep the value exact enough for the comparison.
    for (const auto& [ime, v] : brojevi)
        deo<QLineEdit>(&f, ime)->setText(QLocale().toString(v, 'g', 15));
    for (const auto& [ime, v] : kvacice) deo<QCheckBox>(&f, ime)->setChecked(v);
    for (const auto& [ime, v] : tagovi) postaviTag(&f, ime, v);
    klikni(&f, "cmdSnimi");
    ASSERT_TRUE(poruke.poruke.empty());
    ASSERT_GT(f.Rob_Id, 0);
    // Takes the whole row, so columns the card does not show are compared as well. f is captured
    // by reference and has its Rob_Id by the time this is called.
    const auto red = [&] {
        return Sql::upit(db(), tArtikliForme("SELECT * FROM Roba WHERE Rob_Id = :id"),
                         {{tArtikliForme("id"), f.Rob_Id}});
    };
    const RecordSet prvi = red();

    // A second card is used, so the values must come from the row and not from what was typed into
    // the first.
    F_Rob_Det g;
    g.EditMod = 1;
    g.Rob_Id = f.Rob_Id;
    g.Ucitaj();
    for (const auto& [ime, v] : tekstovi) EXPECT_EQ(tekst(&g, ime), tArtikliForme(v)) << ime;
    // The text is turned back into a number before comparing, since the card may format it
    // differently from how it was typed.
    for (const auto& [ime, v] : brojevi)
        EXPECT_DOUBLE_EQ(modStandardneFunkcije::TekstUBroj(tekst(&g, ime)), v) << ime;
    for (const auto& [ime, v] : kvacice) EXPECT_EQ(deo<QCheckBox>(&g, ime)->isChecked(), v) << ime;
    for (const auto& [ime, v] : tagovi) EXPECT_EQ(tag(&g, ime), v) << ime;
    // These names were set nowhere in the test's first card; they come from the tables of types,
    // groups, partners and countries.
    EXPECT_EQ(deo<QLabel>(&g, "lblTipRobe")->text(), tArtikliForme("ROBA"));
    EXPECT_EQ(deo<QLabel>(&g, "lblGrupa")->text(), tArtikliForme("Pice"));
    EXPECT_EQ(deo<QLabel>(&g, "lblPL")->text(), tArtikliForme("Moja firma"));
    EXPECT_EQ(deo<QLabel>(&g, "lblDrzavaPorekla")->text(), tArtikliForme("Srbija"));

    klikni(&g, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    // Saving without a change must not alter anything, for instance by rounding a number on its
    // way through the text boxes.
    const RecordSet drugi = red();
    // Column by column, with the column's name in the failure message.
    for (int i = 0; i < prvi.FieldCount(); ++i)
        EXPECT_EQ(drugi.value(i), prvi.value(i)) << prvi.definicija(i).ime.toStdString();
}

// View mode: the basic data cannot be edited, only "Izlaz" is offered, and Esc closes.
TEST_F(FormeRobeDb, Pregled) {
    const int robId = artikal({"00001", "Sok"});
    F_Rob_Det f;
    f.EditMod = 0;
    f.Rob_Id = robId;
    f.Ucitaj();
    EXPECT_FALSE(deo(&f, "frmOsn")->isEnabled());
    // isHidden is asked because the dialog is not shown: isVisible would be false for every button
    // here.
    EXPECT_TRUE(deo(&f, "cmdSnimi")->isHidden());
    EXPECT_TRUE(deo(&f, "cmdOdustani")->isHidden());
    EXPECT_FALSE(deo(&f, "cmdIzlaz")->isHidden());
    EXPECT_EQ(deo<QLineEdit>(&f, "txtNaziv")->text(), tArtikliForme("Sok"));
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.Rob_Id, robId);
}

// Extra barcodes are written at once: added through the number dialog, changed in the grid,
// deleted without a question.
TEST_F(FormeRobeDb, BarKodovi) {
    const int robId = artikal({"00001", "Sok"});
    QString unos;
    // Plays the number dialog by typing unos and clicking its own button, so the text takes the
    // same path as a user's input. Any other dialog is cancelled.
    odgovor = [&](QObject* o) {
        if (o->objectName() != tArtikliForme("Izb_Broj")) return 0;
        EXPECT_EQ(o->findChild<QLabel*>(tArtikliForme("lblLabela"))->text(),
                  tArtikliForme("Bar-kod:"));
        EXPECT_TRUE(o->findChild<QLabel*>(tArtikliForme("lblPrimer"))->isHidden());
        o->findChild<QLineEdit*>(tArtikliForme("txtBroj"))->setText(unos);
        o->findChild<QPushButton*>(tArtikliForme("cmdOdaberi"))->click();
        return 1;
    };
    // Asks the table itself. The card's "Snimi" is not clicked in this test, so what is found was
    // written by the grid and the buttons.
    const auto kodovi = [&] {
        QStringList k;
        RecordSet rs = Sql::upit(
            db(), tArtikliForme("SELECT Bk_Kod FROM Bar_Kodovi WHERE Rob_Id = :r ORDER BY Bk_Kod"),
            {{tArtikliForme("r"), robId}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) k << rs.value(0).toString();
        return k;
    };
    F_Rob_Det f;
    f.EditMod = 1;
    f.Rob_Id = robId;
    f.Ucitaj();
    auto* grid = deo<QTableView>(&f, "grdBK");
    // With no row in the grid the click must pass without a message, which the last check of the
    // test confirms.
    klikni(&f, "cmdBrisiPJ");  // nothing to delete
    // The codes come in falling order, so the sorted grid differs from the order of entry. The
    // empty text must add no row.
    for (const char* k : {"860222", "860111", ""}) {
        unos = tArtikliForme(k);
        klikni(&f, "cmdDodajPL");
    }
    EXPECT_EQ(kodovi(), (QStringList{tArtikliForme("860111"), tArtikliForme("860222")}));
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 0);  // the new code, first by code
    const int kod = 1;                         // Bk_Kod, after Bk_Id
    // Row 1 holds 860222. Setting the cell through the model is what the grid's editor does; the
    // blanks are cut before the value is stored.
    EXPECT_TRUE(grid->model()->setData(grid->model()->index(1, kod), tArtikliForme(" 860333 ")));
    EXPECT_EQ(kodovi(), (QStringList{tArtikliForme("860111"), tArtikliForme("860333")}));
    // Deleting works on the current row, so it is chosen first.
    grid->setCurrentIndex(grid->model()->index(0, kod));
    klikni(&f, "cmdBrisiPJ");
    EXPECT_EQ(kodovi(), QStringList{tArtikliForme("860333")});
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// Serial numbers are listed by number, changed in the grid and deleted at once; adding takes the
// procurement kind from its chooser and numbers the serial number by the kind's mark.
TEST_F(FormeRobeDb, SerijskiBrojevi) {
    const int robId = artikal({"00001", "Sok"});
    // Inserted as B1 and then A2, so that A2 in the first row shows sorting by number.
    for (const char* broj : {"B1", "A2"})
        Sql::izvrsi(
            db(),
            tArtikliForme(
                "INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj, Sb_Broj_Certifikata) VALUES "
                "(:r, :b, 'C9')"),
            {{tArtikliForme("r"), robId}, {tArtikliForme("b"), tArtikliForme(broj)}});
    const auto brojevi = [&] {
        QStringList b;
        RecordSet rs = Sql::upit(
            db(),
            tArtikliForme(
                "SELECT Sb_Broj FROM Serijski_Brojevi WHERE Rob_Id = :r ORDER BY Sb_Broj"),
            {{tArtikliForme("r"), robId}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) b << rs.value(0).toString();
        return b;
    };
    F_Rob_Det f;
    f.EditMod = 1;
    f.Rob_Id = robId;
    f.Ucitaj();
    auto* grid = deo<QTableView>(&f, "grdSerijskiBrojevi");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    const int broj = 1;  // Sb_Broj, after Sb_Id
    EXPECT_EQ(grid->model()->index(0, broj).data().toString(), tArtikliForme("A2"));
    // A2 becomes A3 without the blanks. It stays before B1, so row 1 is still B1 when it is
    // deleted next.
    EXPECT_TRUE(grid->model()->setData(grid->model()->index(0, broj), tArtikliForme(" A3 ")));
    EXPECT_EQ(brojevi(), (QStringList{tArtikliForme("A3"), tArtikliForme("B1")}));
    grid->setCurrentIndex(grid->model()->index(1, broj));
    klikni(&f, "cmdBrisiSerBr");
    EXPECT_EQ(brojevi(), QStringList{tArtikliForme("A3")});
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_TRUE(poruke.poruke.empty());

    // Cancelled: nothing added.
    klikni(&f, "cmdDodajSerBr");
    // No odgovor is set yet, so the handler returns 0 and the chooser counts as cancelled.
    EXPECT_EQ(prikazane.back(), tArtikliForme("F_Vrste_Nabavki_Izbor"));
    EXPECT_EQ(brojevi(), QStringList{tArtikliForme("A3")});
    const int vn = Sql::skalar(db(), tArtikliForme("INSERT INTO Vrste_Nabavki (Vn_Naziv, "
                                                   "Vn_Oznaka) VALUES ('Uvoz', 'UV') RETURNING "
                                                   "Vn_Id"))
                       .toInt();
    // Gives the id and the mark of the kind just inserted, as the real chooser would for a chosen
    // row.
    odgovor = [&](QObject* o) {
        o->setProperty("Vn_Id", vn);
        o->setProperty("Vn_Oznaka", tArtikliForme("UV"));
        return 1;
    };
    klikni(&f, "cmdDodajSerBr");
    EXPECT_TRUE(poruke.poruke.empty());
    // The serial number made for mark UV is here the mark alone.
    EXPECT_EQ(brojevi(), (QStringList{tArtikliForme("A3"), tArtikliForme("UV")}));
    EXPECT_EQ(grid->model()->rowCount(), 2);
}

// ---- F_Roba_Izbor

// Each box looks for its text anywhere in its column, letter case ignored and an apostrophe
// taken as it stands; only the box typed in last counts; an emptied barcode box keeps the
// articles with a barcode, an emptied name box shows all.
TEST_F(FormeRobeDb, IzborPretraga) {
    artikal({"00012", "Alfa", kRoba, kPorez, "8601", "D-77", "S12"});
    artikal({"01200", "beta", kRoba, kPorez, nullptr, "D-12", nullptr});
    artikal({"00300", "O'Hara Gama", kUsluge, kPorez, "7712", nullptr, "120"});
    // Belongs to firm 2. Its code contains 12, so it would turn up in the first step if the firm
    // were not part of the condition.
    artikal({"00120", "Tuđa", kRoba, kPorez, nullptr, nullptr, nullptr, 2});
    using P = F_Roba_Izbor;
    struct Korak {
        P::Polje polje;
        const char* tekst;
        QStringList sifre;
    };
    // The full list goes by code, not by order of insertion, and leaves the other firm out.
    const QStringList sve = {tArtikliForme("00012"), tArtikliForme("00300"),
                             tArtikliForme("01200")};
    // All steps work on one dialog, so the texts of earlier steps stay in their boxes. "12" as an
    // old code finds S12 and 120; "77" finds the barcode 7712.
    const std::vector<Korak> koraci = {
        {P::Sifra, "12", {tArtikliForme("00012"), tArtikliForme("01200")}},
        {P::Naziv, "BET", {tArtikliForme("01200")}},  // the code box no longer counts
        {P::Naziv, "o'h", {tArtikliForme("00300")}},
        {P::Naziv, "", sve},
        {P::SifraDob, "d-", {tArtikliForme("00012"), tArtikliForme("01200")}},
        {P::StaraSifra, "12", {tArtikliForme("00012"), tArtikliForme("00300")}},
        {P::BarKod, "77", {tArtikliForme("00300")}},
        {P::BarKod, "", {tArtikliForme("00012"), tArtikliForme("00300")}},
        {P::Sifra, "x", {}},
        {P::Sifra, "", sve},
    };
    F_Roba_Izbor f;
    f.Ucitaj();
    EXPECT_EQ(prikazaneSifre(f), sve);
    for (const Korak& k : koraci) {
        // Changing the text is enough to start the search; no key or button follows.
        f.polje(k.polje)->setText(tArtikliForme(k.tekst));
        EXPECT_EQ(prikazaneSifre(f), k.sifre) << k.polje << " " << k.tekst;
        // Each search puts the cursor on the first row found, or gives -1 when there is none.
        EXPECT_EQ(f.tekuciRed(), k.sifre.isEmpty() ? -1 : 0);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// The caller's condition holds after a change through the article dialog; the choice gives
// the article's values, Enter on an empty list keeps the chooser open, Esc clears the result.
TEST_F(FormeRobeDb, IzborUslovIOdabir) {
    artikal({"00001", "Roba"});
    // The empty QVariant stores the tax rate as NULL, for the check of Por_Id below.
    const int usluga = artikal({"00002", "Usluga bez poreza", kUsluge, QVariant()});
    artikal({"00003", "Usluga", kUsluge});
    F_Roba_Izbor::Ulaz u;
    u.uslov.tipOznaka = tArtikliForme("USL");
    // Limits the list to services, so the goods article 00001 must not appear at any point.
    F_Roba_Izbor f(u);
    f.Ucitaj();
    EXPECT_EQ(prikazaneSifre(f), (QStringList{tArtikliForme("00002"), tArtikliForme("00003")}));
    odgovor = [](QObject* o) { return o->objectName() == tArtikliForme("F_Rob_Det") ? 0 : 1; };
    // The change button works on the current row and opens the article's card, which is answered
    // here as cancelled.
    klikni(&f, "Command2");
    EXPECT_EQ(prikazane, std::vector<QString>{tArtikliForme("F_Rob_Det")});
    EXPECT_EQ(prikazaneSifre(f), (QStringList{tArtikliForme("00002"), tArtikliForme("00003")}));
    EXPECT_EQ(f.tekuciRobId(), usluga);

    // Enter in a search box chooses the current row, with no need to go to the grid.
    QTest::keyClick(f.polje(F_Roba_Izbor::Naziv), Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.rez.Rob_Id, usluga);
    // The id is also offered as a property, the form in which the other choosers in these tests
    // hand over theirs.
    EXPECT_EQ(f.property("Rob_Id").toInt(), usluga);
    EXPECT_EQ(f.rez.Rob_NAZIV, tArtikliForme("Usluga bez poreza"));
    EXPECT_EQ(f.rez.Rob_Cena, 12.5);
    // -1 marks an article without a tax rate. It differs from the 0 that stands in the result when
    // nothing is chosen.
    EXPECT_EQ(f.rez.Por_Id, -1);
    EXPECT_EQ(f.rez.Por_Stopa, 0);
    EXPECT_EQ(f.rez.Jm_Oznaka, tArtikliForme("kom"));
    EXPECT_EQ(f.rez.strTrOznaka, tArtikliForme("USL"));

    F_Roba_Izbor g(u);
    g.Ucitaj();
    // The first Down moves from row 0 to row 1, the last of the two. Pressed in another box, Down
    // still moves the same list.
    QTest::keyClick(g.polje(F_Roba_Izbor::Naziv), Qt::Key_Down);
    QTest::keyClick(g.polje(F_Roba_Izbor::Sifra), Qt::Key_Down);  // not past the last row
    g.cmdOdaberi_Click();
    EXPECT_EQ(g.rez.Por_Id, kPorez);
    // Rate 2 is 8 %, so the percentage comes along with the id.
    EXPECT_EQ(g.rez.Por_Stopa, 8);
    // Pressed after a choice has already filled the result, so that clearing it can be seen.
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_EQ(g.rez.Rob_Id, 0);
    EXPECT_EQ(g.rez.Por_Id, 0);
    EXPECT_TRUE(g.rez.Rob_NAZIV.isEmpty());

    F_Roba_Izbor h(u);
    h.Ucitaj();
    h.polje(F_Roba_Izbor::Sifra)->setText(tArtikliForme("nema"));
    // With no row found there is nothing to choose, so neither the dialog's result nor rez may
    // change.
    QTest::keyClick(h.polje(F_Roba_Izbor::Sifra), Qt::Key_Return);
    EXPECT_NE(h.result(), QDialog::Accepted);
    EXPECT_EQ(h.rez.Rob_Id, 0);
}

// "Unos nove robe": the new article becomes the current row of the reloaded list; a cancelled
// dialog leaves the chooser open on the list.
TEST_F(FormeRobeDb, IzborUnosNoveRobe) {
    artikal({"00001", "Prvi"});
    artikal({"00002", "Drugi"});
    F_Roba_Izbor f;
    f.Ucitaj();
    // Lets a real article card run inside the handler: load, fill, save. The row therefore exists
    // by the time the chooser reloads its list.
    odgovor = [&](QObject* o) {
        auto* d = qobject_cast<F_Rob_Det*>(o);
        if (!d) return 0;
        EXPECT_EQ(d->EditMod, 2);
        // The handler takes the place of showing the dialog, so it has to load the card itself.
        d->Ucitaj();
        popuni(*d, tArtikliForme("00003"));
        d->findChild<QPushButton*>(tArtikliForme("cmdSnimi"))->click();
        return 1;
    };
    klikni(&f, "Command1");
    EXPECT_EQ(prikazaneSifre(f), (QStringList{tArtikliForme("00001"), tArtikliForme("00002"),
                                              tArtikliForme("00003")}));
    // Rows count from 0, so 2 is the third, the new 00003. Without the repositioning the cursor
    // would be expected on the first row.
    EXPECT_EQ(f.tekuciRed(), 2);
    // From here the card is answered as cancelled.
    odgovor = {};
    klikni(&f, "Command1");
    EXPECT_EQ(f.brojRedova(), 3);
    // Adding an article is not yet choosing it: the result stays empty until the user picks a row.
    EXPECT_EQ(f.rez.Rob_Id, 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The first search box by the parameters "IR BAR-KOD" and "PRETRAGA ROBE".
TEST_F(FormeRobeDb, IzborPrvoPolje) {
    struct Slucaj {
        bool barKod;
        const char* pretraga;
        const char* polje;
    };
    // A known search name wins over the barcode flag, as "NAZIV" with the flag set shows. An empty
    // or unknown name leaves it to the flag: txtBarKod when set, txtNaziv when not.
    const Slucaj slucajevi[] = {
        {false, "", "txtNaziv"},
        {true, "", "txtBarKod"},
        {true, "SIFRA", "txtSifra"},
        {false, "STARA SIFRA", "txtStaraSifra"},
        {false, "SIFRA DOBAVLJACA", "txtSifraDob"},
        {false, "BAR-KOD", "txtBarKod"},
        {true, "NAZIV", "txtNaziv"},
        {true, "nesto", "txtBarKod"},
    };
    for (const Slucaj& s : slucajevi) {
        // Both settings must be in the session before the chooser is made and loaded.
        sesija().blnIRBarKod = s.barKod;
        sesija().strPretragaRobe = tArtikliForme(s.pretraga);
        F_Roba_Izbor f;
        f.Ucitaj();
        ASSERT_TRUE(f.prvoPolje());
        EXPECT_EQ(f.prvoPolje()->objectName(), tArtikliForme(s.polje))
            << s.barKod << " " << s.pretraga;
    }
}

// Adding and changing follow the user's rights on the articles register.
TEST_F(FormeRobeDb, IzborPrava) {
    struct Slucaj {
        const char* opis;
        const char* izmena;  // SQL run first (empty: none)
        int korId;
        bool dodaj, izmeni;
    };
    // The changes are not undone between cases, and the updates touch every row of the table. That
    // is why the third case sets Pp_Dodaj back to -1 before it takes away Pp_Izmeni.
    const std::vector<Slucaj> slucajevi = {
        {"sva prava", "", 1, true, true},
        {"bez dodavanja", "UPDATE Prava_Pristupa SET Pp_Dodaj = 0", 1, false, true},
        {"bez izmene", "UPDATE Prava_Pristupa SET Pp_Dodaj = -1, Pp_Izmeni = 0", 1, true, false},
        {"korisnik bez procesa registra", "", 999, false, false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        if (*s.izmena) Sql::izvrsi(db(), tArtikliForme(s.izmena));
        // Comes after the update, so that the next dialog reads the changed rights and not those
        // kept from the previous case.
        PravaSesije::Ponisti();
        sesija().lngKorId = s.korId;
        F_Roba_Izbor f;
        f.Ucitaj();
        // The two rights are independent: each one governs its own button, and a user without an
        // entry for the register gets neither.
        EXPECT_EQ(deo(&f, "Command1")->isEnabled(), s.dodaj);
        EXPECT_EQ(deo(&f, "Command2")->isEnabled(), s.izmeni);
    }
}

// ---- F_Roba_Sel

// The filter dialog: a set type is cleared with its group; "Poništi uslov" keeps the producer
// and the option; "Selektuj" gives the labels back, "Izlaz" keeps the given values.
TEST_F(FormeRobeDb, Selekcija) {
    int vratiTip = kRoba;
    odgovor = [&](QObject* o) {
        if (o->objectName() == tArtikliForme("F_Tip_Robe_Izbor")) {
            o->setProperty("Tr_Id", vratiTip);
            o->setProperty("Tr_NAZIV", tArtikliForme("USLUGE"));
        }
        if (o->objectName() == tArtikliForme("F_PL_Izbor")) {
            o->setProperty("Pl_Id", 1);
            o->setProperty("Pl_Naziv", tArtikliForme("Moja firma"));
        }
        return 1;
    };
    F_Roba_Sel f;
    // The public fields are input and output in one: Ucitaj shows them in the labels, and
    // "Selektuj" writes the labels back.
    f.lngTrId = kRoba;
    f.lngGrpId = grupa;
    f.bytUgovori = 1;
    f.Ucitaj();
    EXPECT_EQ(deo<QLabel>(&f, "lblTip")->text(), tArtikliForme("ROBA"));
    EXPECT_EQ(deo<QLabel>(&f, "lblGrupa")->text(), tArtikliForme("Pice"));
    // The value 1 of bytUgovori corresponds to this option.
    EXPECT_TRUE(deo<QRadioButton>(&f, "optUgovoriNe")->isChecked());
    // The handler would offer a type at this point, so the empty Tag shows that the first click
    // clears and does not choose.
    klikni(&f, "cmdTip");  // a set type is cleared with its group
    EXPECT_TRUE(tag(&f, "lblTip").isEmpty());
    EXPECT_TRUE(tag(&f, "lblGrupa").isEmpty());
    vratiTip = kUsluge;
    klikni(&f, "cmdTip");
    EXPECT_EQ(tag(&f, "lblTip"), QString::number(kUsluge));
    klikni(&f, "cmdPL");
    EXPECT_EQ(tag(&f, "lblPL"), tArtikliForme("1"));
    // Clears the type chosen just before. The producer and the option are the two parts of the
    // filter that outlive it.
    klikni(&f, "cmdSve");
    EXPECT_TRUE(tag(&f, "lblTip").isEmpty());
    EXPECT_EQ(tag(&f, "lblPL"), tArtikliForme("1"));
    EXPECT_TRUE(deo<QRadioButton>(&f, "optUgovoriNe")->isChecked());

    F_Roba_Sel izlaz;
    izlaz.lngTrId = kRoba;
    izlaz.Ucitaj();
    // Empties the label, but lngTrId still holds the given type, since the fields are not touched
    // before "Selektuj".
    klikni(&izlaz, "cmdTip");
    klikni(&izlaz, "cmdIzlaz");
    EXPECT_FALSE(izlaz.blnSelektovati);
    EXPECT_EQ(izlaz.lngTrId, kRoba);

    klikni(&f, "cmdSelektuj");
    EXPECT_TRUE(f.blnSelektovati);
    // An empty Tag comes back as 0, which means no condition on the type.
    EXPECT_EQ(f.lngTrId, 0);
    EXPECT_EQ(f.lngGrpId, 0);
    EXPECT_EQ(f.lngPlId, 1);
    // The producer's name is returned with the id, taken from the label the chooser filled.
    EXPECT_EQ(f.strProizvodjac, tArtikliForme("Moja firma"));
    EXPECT_EQ(f.bytUgovori, 1);
}

}  // namespace
