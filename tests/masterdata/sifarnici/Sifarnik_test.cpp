/*
 * Runs the list-driven entry dialog and chooser against a test database, with lists declared here
 * as plain data instead of the program's own. The fixtures create the tables and register what the
 * declarations describe, so a dialog's Save reaches a stored procedure by the names in the
 * declaration. Tests then find the boxes and buttons by object name, click them, and read the rows
 * back with SQL. Dialogs opened from another dialog are answered by steps queued beforehand, and
 * messages are collected in the fixture's handler. Some tests replace a procedure or alter a copy
 * of a declaration to reach a failure or an option.
 */
#include "masterdata/sifarnici/Sifarnik.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zorel;
using namespace zorel::sifarnici;
using test::deo;
using test::klikni;

namespace {

// Two small lists of the tests' own: lands, and regions that refer to a land.
const Sifarnik kZemlje{
    .tabela = QStringLiteral("Test_Zemlje"),
    .kljuc = QStringLiteral("Tz_Id"),
    .parametarKljuca = QStringLiteral("@TzId"),
    .prefiks = QStringLiteral("s_Test_Zemlje"),
    .izvor = QStringLiteral("BUS.TestZemlje"),
    .polja = {{.kolona = QStringLiteral("Tz_Naziv"),
               .natpis = QStringLiteral("Naziv:"),
               .kontrola = QStringLiteral("txtNaziv"),
               .parametar = QStringLiteral("@Naziv"),
               .duzina = 70,
               .vrsta = Vrsta::Naziv}},
    .provere = {{QStringLiteral("Tz_Naziv"), QStringLiteral("Naziv niste uneli !")}},
    .detalj = {.ime = QStringLiteral("F_TestZemlje_Det"),
               .naslov = QStringLiteral(" Zemlja"),
               .naslovProvere = QStringLiteral("Zemlje"),
               .naslovSnimanja = QStringLiteral("Zemlja")},
    .izbor = {.ime = QStringLiteral("F_TestZemlje_Izbor"),
              .naslov = QStringLiteral(" Izbor zemlje"),
              .id = QStringLiteral("Tz_Id"),
              .naziv = QStringLiteral("Tz_NAZIV"),
              .kolone = {{QStringLiteral("Tz_Naziv"), QStringLiteral("Naziv"), 200}},
              .pretraga = QStringLiteral("Tz_NAZIV"),
              .dodaj = QStringLiteral("Unos nove zemlje"),
              .naNovi = true},
};

// The order of the fields matters to the tests: polja[1] is the land reference, which
// DugmeReference alters by index. The reference opens the chooser by the name F_TestZemlje_Izbor,
// the same text as kZemlje.izbor.ime, so the lands must be registered as well for the button to
// work. redParametara puts the land before the name, unlike polja.
const Sifarnik kOblasti{
    .tabela = QStringLiteral("Test_Oblasti"),
    .kljuc = QStringLiteral("Tob_Id"),
    .parametarKljuca = QStringLiteral("@TobId"),
    .prefiks = QStringLiteral("s_Test_Oblasti"),
    .izvor = QStringLiteral("BUS.TestOblasti"),
    .polja = {{.kolona = QStringLiteral("Tob_Naziv"),
               .natpis = QStringLiteral("Naziv:"),
               .kontrola = QStringLiteral("txtNaziv"),
               .parametar = QStringLiteral("@Naziv"),
               .duzina = 100,
               .vrsta = Vrsta::Naziv},
              {.kolona = QStringLiteral("Tz_Id"),
               .natpis = QStringLiteral("Zemlja:"),
               .kontrola = QStringLiteral("Zemlja"),
               .parametar = QStringLiteral("@TzId"),
               .vrsta = Vrsta::Veza,
               .veza = {.tabela = QStringLiteral("Test_Zemlje"),
                        .kolonaNaziva = QStringLiteral("Tz_Naziv"),
                        .izbor = QStringLiteral("F_TestZemlje_Izbor"),
                        .izborId = QStringLiteral("Tz_Id"),
                        .izborNaziv = QStringLiteral("Tz_NAZIV")}},
              {.kolona = QStringLiteral("Tob_Oznaka"),
               .natpis = QStringLiteral("Oznaka:"),
               .kontrola = QStringLiteral("txtOznaka"),
               .parametar = QStringLiteral("@Opis"),
               .duzina = 10},
              {.kolona = QStringLiteral("Tob_Povrsina"),
               .natpis = QStringLiteral("Povr{ina:"),
               .kontrola = QStringLiteral("txtPovrsina"),
               .parametar = QStringLiteral("@Povrsina"),
               .vrsta = Vrsta::Broj}},
    .provere = {{QStringLiteral("Tob_Naziv"), QStringLiteral("Obavezan naziv")},
                {QStringLiteral("Tz_Id"), QStringLiteral("Obavezna zemlja")},
                {QStringLiteral("Tob_Povrsina"), QStringLiteral("Povr{ina nije broj"), true}},
    .redParametara = {QStringLiteral("Tz_Id"), QStringLiteral("Tob_Naziv"),
                      QStringLiteral("Tob_Oznaka"), QStringLiteral("Tob_Povrsina")},
    .detalj = {.ime = QStringLiteral("F_TestOblasti_Det"),
               .naslov = QStringLiteral(" Oblast"),
               .naslovProvere = QStringLiteral("Oblasti"),
               .naslovSnimanja = QStringLiteral("Oblast")},
    .izbor = {.ime = QStringLiteral("F_TestOblasti_Izbor"),
              .naslov = QStringLiteral(" Izbor oblasti"),
              .id = QStringLiteral("Tob_Id"),
              .naziv = QStringLiteral("Tob_NAZIV"),
              .dodatno = {QStringLiteral("Tob_Oznaka")},
              .kolone = {{QStringLiteral("Tob_Naziv"), QStringLiteral("Naziv"), 200}},
              .pretraga = QStringLiteral("Tob_NAZIV")},
};

// Base for the tests that use lands and regions. A derived fixture can add rows in its own SetUp
// after calling this one, and inherits the removal of the registered names.
class SifarnikDb : public test::BazaTest {
  protected:
    // The tables are created before the lists are registered. Test_Oblasti.Tz_Id is a plain
    // INTEGER with no foreign key, so a test may store a region with land 1 without inserting that
    // land first.
    void SetUp() override {
        BazaTest::SetUp();
        const auto m = Dijalekt::motor(db());
        Sql::izvrsi(db(), Dijalekt::ddl(m, QStringLiteral("CREATE TABLE Test_Zemlje (Tz_Id @ID@, "
                                                          "Tz_Naziv VARCHAR(70))")));
        Sql::izvrsi(db(),
                    Dijalekt::ddl(
                        m, QStringLiteral("CREATE TABLE Test_Oblasti (Tob_Id @ID@, Tz_Id INTEGER, "
                                          "Tob_Naziv VARCHAR(100), Tob_Oznaka VARCHAR(10), "
                                          "Tob_Povrsina DOUBLE PRECISION)")));
        {
            // Registration runs while a Zamene is alive, and the braces end it before the test
            // body starts. The failure test uses the same pattern when it puts procedures back.
            Zamene zamene;
            for (const Sifarnik* s : {&kZemlje, &kOblasti}) registruj(*s);
        }
    }
    // Takes both dialog names of each list out of modMetod before the base fixture is torn down. A
    // list added to the loop in SetUp has to be added here too, or its names stay registered after
    // the test.
    void TearDown() override {
        for (const Sifarnik* s : {&kZemlje, &kOblasti}) {
            modMetod::odjavi(s->detalj.ime);
            modMetod::odjavi(s->izbor.ime);
        }
        BazaTest::TearDown();
    }
    // Inserts a land and returns its new id through RETURNING. A null QString is stored as SQL
    // NULL, while an empty but non-null one would be stored as text; the chooser fixture relies on
    // this for its nameless row.
    int zemlja(const QString& naziv) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Test_Zemlje (Tz_Naziv) VALUES (:n) RETURNING Tz_Id"),
                   {{QStringLiteral("n"), naziv.isNull() ? QVariant() : QVariant(naziv)}})
            .toInt();
    }
    // Rows come in order of id, so row 0 is the earliest insert. The tests read the columns by
    // position (0 land, 1 name, 2 mark, 3 area), so a change to the SELECT list must be carried
    // into them.
    RecordSet oblasti() {
        return Sql::upit(db(), QStringLiteral("SELECT Tz_Id, Tob_Naziv, Tob_Oznaka, Tob_Povrsina "
                                              "FROM Test_Oblasti ORDER BY Tob_Id"));
    }
    // The tests' stand-in for a procedure (a failing add or change).
    static void zameni(const QString& ime, Procedura p) {
        KatalogProcedura::zameni(ime, std::move(p));
    }

    // Built with the fixture, before SetUp runs. Tests that loop over cases clear its list at the
    // start of a round, so a count refers to that case alone.
    test::TestRukovalac poruke;
};

// The land chooser, answered by choosing the first row.
test::ModalniOdgovori::Korak izaberiPrvu() {
    // No row is selected here because the chooser opens with its first row current. The name check
    // proves that the button opened the chooser named in the reference and not some other dialog.
    return [](QWidget& f) {
        EXPECT_EQ(f.objectName(), QStringLiteral("F_TestZemlje_Izbor"));
        klikni(f, "cmdOdaberi");
    };
}

// The three refused cases each break one check and satisfy those before it, so the message shows
// which check fired. Only the last case saves.
TEST_F(SifarnikDb, DodavanjeProvereIVrednosti) {
    const int srbija = zemlja(QStringLiteral("Srbija"));
    struct Slucaj {
        const char* opis;
        QString naziv;
        bool zemlja;
        QString povrsina;
        QString poruka;  // empty: saved
    };
    const std::vector<Slucaj> slucajevi = {
        {"naziv od razmaka", QStringLiteral("   "), true, {}, QStringLiteral("Obavezan naziv")},
        {"bez zemlje", QStringLiteral("Banat"), false, {}, QStringLiteral("Obavezna zemlja")},
        {"povrsina nije broj", QStringLiteral("Banat"), true, QStringLiteral("veliko"),
         QStringLiteral("Povr{ina nije broj")},
        {"prazna povrsina je 0", QStringLiteral("Šumadija"), true, {}, {}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        test::ModalniOdgovori m;
        // A step is queued only when the case will press the land button. It must be in place
        // before the click, since the chooser is answered while the click is still being handled.
        if (s.zemlja) m.koraci.push_back(izaberiPrvu());
        F_Sifarnik_Det f(kOblasti);
        // Mode 2 is an add, 1 a change and 0 a view. The mode, and for a change the id, is set
        // before Ucitaj, which fills the boxes accordingly.
        f.EditMod = 2;
        f.Ucitaj();
        deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->setText(s.naziv);
        deo<QLineEdit>(f, QStringLiteral("txtPovrsina"))->setText(s.povrsina);
        if (s.zemlja) klikni(f, "cmdZemlja");
        klikni(f, "cmdSnimi");
        if (s.poruka.isEmpty()) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(f.Id(), 0);
            EXPECT_EQ(f.result(), QDialog::Accepted);
        } else {
            // A failed check is titled with naslovProvere ("Oblasti"), whereas a failed save uses
            // naslovSnimanja ("Oblast"). The assertion on the count stops the test before
            // poruke[0] is read from an empty list.
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(poruke.poruke[0].ikona, 4);
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Oblasti"));
            EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
            EXPECT_EQ(f.Id(), 0);
        }
    }
    RecordSet rs = oblasti();
    // One row after four cases means that the three refused ones wrote nothing.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(0).toInt(), srbija);
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("Šumadija"));
    EXPECT_TRUE(rs.Fields(2).isNull());  // an empty mark is stored as Null
    // An empty number box passes the number check and is stored as 0, not as Null like the empty
    // text box above.
    EXPECT_EQ(rs.value(3).toDouble(), 0.0);
}

// Follows one region through a change and then a view, so the view must show what the change
// stored.
TEST_F(SifarnikDb, IzmenaIPregled) {
    const int srbija = zemlja(QStringLiteral("Srbija"));
    zemlja(QStringLiteral("Austrija"));
    Sql::izvrsi(
        db(),
        QStringLiteral("INSERT INTO Test_Oblasti (Tz_Id, Tob_Naziv, Tob_Oznaka, Tob_Povrsina) "
                       "VALUES (:z, 'Srem', 'SR', 3486)"),
        {{QStringLiteral("z"), srbija}});
    const int id =
        Sql::skalar(db(), QStringLiteral("SELECT Max(Tob_Id) FROM Test_Oblasti")).toInt();

    // Change: the entry as stored; the land chooser cancelled keeps the land.
    {
        test::ModalniOdgovori m({[](QWidget& f) { klikni(f, "cmdOdustani"); }});
        F_Sifarnik_Det f(kOblasti);
        f.EditMod = 1;
        f.postaviId(id);
        f.Ucitaj();
        EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->text(), QStringLiteral("Srem"));
        EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtPovrsina"))->text(), QStringLiteral("3486"));
        auto* lbl = deo<QLabel>(f, QStringLiteral("lblZemlja"));
        EXPECT_EQ(lbl->text(), QStringLiteral("Srbija"));
        klikni(f, "cmdZemlja");
        // The label shows the land's name, and its Tag property holds the land's id as text. The
        // Tag is what a save depends on, so it is compared with the id and not with the name.
        EXPECT_EQ(lbl->property("Tag").toString(), QString::number(srbija));
        // Proves that the chooser was really opened; without it, a button that did nothing would
        // also leave the Tag unchanged.
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("F_TestZemlje_Izbor")});
        deo<QLineEdit>(f, QStringLiteral("txtOznaka"))->setText(QStringLiteral("SRM"));
        deo<QLineEdit>(f, QStringLiteral("txtPovrsina"))->setText(QStringLiteral("3486.5"));
        klikni(f, "cmdSnimi");
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.Id(), id);
    }
    RecordSet rs = oblasti();
    EXPECT_EQ(rs.value(2).toString(), QStringLiteral("SRM"));
    EXPECT_DOUBLE_EQ(rs.value(3).toDouble(), 3486.5);

    // View: nothing to edit or save; Esc closes.
    F_Sifarnik_Det v(kOblasti);
    v.EditMod = 0;
    v.postaviId(id);
    // There is no Ucitaj call here: with mode and id set, the boxes are filled by the time the
    // dialog has been shown.
    v.show();
    EXPECT_EQ(deo<QLineEdit>(v, QStringLiteral("txtOznaka"))->text(), QStringLiteral("SRM"));
    EXPECT_FALSE(deo<QWidget>(v, QStringLiteral("frmOsn"))->isEnabled());
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents, so
    // it does not depend on the window being on screen.
    EXPECT_TRUE(deo<QWidget>(v, QStringLiteral("cmdSnimi"))->isHidden());
    EXPECT_TRUE(deo<QWidget>(v, QStringLiteral("cmdOdustani"))->isHidden());
    EXPECT_FALSE(deo<QWidget>(v, QStringLiteral("cmdIzlaz"))->isHidden());
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    // Closing a view counts as Rejected, yet the id given to the dialog stays, in contrast to a
    // cancelled add, which yields 0.
    EXPECT_EQ(v.result(), QDialog::Rejected);
    EXPECT_EQ(v.Id(), id);
}

// The save's failures: no id, an error the class reported, a refused change.
TEST_F(SifarnikDb, NeuspesnoSnimanje) {
    // Gives the chooser a row to pick in the add cases, where a land is required before the save
    // reaches the procedure.
    zemlja(QStringLiteral("Srbija"));
    // Returns normally without setting any output, so the dialog gets no new id although nothing
    // was thrown.
    const auto bezId = [](PozivProcedure&) {};
    // Throws as a failing database call would, which takes the error path of the class instead of
    // the missing-id path.
    const auto pada = [](PozivProcedure&) {
        throw Greska(QStringLiteral("test"), QStringLiteral("odbijeno"));
    };
    struct Slucaj {
        const char* opis;
        int editMod;
        Procedura procedura;
        bool zatvoriPosleDodavanja;
        bool greskaPriUnosu;  // "Greska pri unosu" is the last message
        // Means that result() is Accepted, not that a row was saved: in the fourth case the dialog
        // closes as accepted while Id() is still 0.
        bool zatvoren;
    };
    // With a missing id the closing option changes nothing: the dialog stays open and reports
    // "Greska pri unosu" either way. With a thrown error on an add, the option alone decides
    // whether it closes, and that text is not the last message. A refused change stays open and
    // does report it.
    const std::vector<Slucaj> slucajevi = {
        {"dodavanje bez id", 2, bezId, false, true, false},
        {"dodavanje bez id, lista zatvara", 2, bezId, true, true, false},
        {"greska klase pri dodavanju", 2, pada, false, false, false},
        {"greska klase, lista zatvara", 2, pada, true, false, true},
        {"odbijena izmena", 1, pada, false, true, false},
    };
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO Test_Oblasti (Tz_Id, Tob_Naziv) VALUES (1, 'Srem')"));
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        {
            // Puts the declared procedures back before replacing one, so a replacement from the
            // previous round cannot affect this one. The last case, for example, needs only Izmeni
            // to fail.
            Zamene zamene;
            registrujProcedure(kOblasti);
        }
        zameni(kOblasti.procedura(s.editMod == 2 ? "Dodaj" : "Izmeni"), s.procedura);
        poruke.poruke.clear();
        // The option is set on a copy, since kOblasti is const and shared by the tests. The copy
        // is declared before the dialog and so is destroyed after it.
        Sifarnik decl = kOblasti;
        decl.detalj.zatvoriPosleDodavanja = s.zatvoriPosleDodavanja;
        // The change case never presses the land button, so its step stays unused there.
        test::ModalniOdgovori m({izaberiPrvu()});
        F_Sifarnik_Det f(decl);
        f.EditMod = s.editMod;
        // An add starts from id 0. A change opens region 1, the row inserted above into a fresh
        // table; its stored land 1 satisfies the land check without the chooser.
        f.postaviId(s.editMod == 2 ? 0 : 1);
        f.Ucitaj();
        deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->setText(QStringLiteral("Banat"));
        if (s.editMod == 2) klikni(f, "cmdZemlja");
        klikni(f, "cmdSnimi");
        EXPECT_EQ(f.result() == QDialog::Accepted, s.zatvoren);
        // The test for an empty list comes first because back() on an empty vector is undefined.
        EXPECT_EQ(!poruke.poruke.empty() &&
                      poruke.poruke.back().tekst == QStringLiteral("Greska pri unosu"),
                  s.greskaPriUnosu);
        if (s.greskaPriUnosu) {
            EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Oblast"));
        }
        // A failed save leaves the id as it was: 0 for an add, 1 for the change.
        EXPECT_EQ(f.Id(), s.editMod == 2 ? 0 : 1);
    }
    {
        // The replacements sit in KatalogProcedura, not in the fixture, and TearDown does not undo
        // them. Without this block they would still be in force for a later user of these
        // procedures.
        Zamene zamene;
        registrujProcedure(kOblasti);
    }
    // "Banat" was typed in every case, so a single row still named "Srem" shows that neither an
    // add nor a change got through.
    EXPECT_EQ(oblasti().RecordCount(), 1);
    EXPECT_EQ(oblasti().value(1).toString(), QStringLiteral("Srem"));
}

// Covers both ways out of an add, the button and Esc, after a name has been typed, so there is
// something that could wrongly be saved.
TEST_F(SifarnikDb, OdustajanjeOdDodavanja) {
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        test::ModalniOdgovori m({[esc](QWidget& f) {
            deo<QLineEdit>(f, QStringLiteral("txtNaziv"))->setText(QStringLiteral("Hrvatska"));
            if (esc)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                klikni(f, "cmdOdustani");
        }});
        // The arguments are the mode (2, an add) and the id (0, none yet). The call returns only
        // once the queued step has closed the dialog, and the result 0 means that no entry was
        // made.
        EXPECT_EQ(F_Sifarnik_Det::Prikazi(kZemlje, 2, 0), 0);
    }
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Test_Zemlje")).toInt(), 0);
}

// A reference button of a list that clears a set reference, and a tag "0" counting as none.
TEST_F(SifarnikDb, DugmeReference) {
    zemlja(QStringLiteral("Srbija"));
    struct Slucaj {
        const char* opis;
        bool brisi;
        QString tag;
        bool chooserShown;
        QString tagPosle;  // after the chooser is cancelled
    };
    // With the option off, tag "0" opens the chooser and ends empty after the cancel, while tag
    // "1" opens it and survives. With the option on, tag "1" is cleared at once without a chooser,
    // and an empty tag opens it. The option therefore matters only for a reference that is already
    // set.
    const std::vector<Slucaj> slucajevi = {
        {"nula je prazno", false, QStringLiteral("0"), true, QString()},
        {"postavljena ostaje", false, QStringLiteral("1"), true, QStringLiteral("1")},
        {"postavljena se brise", true, QStringLiteral("1"), false, QString()},
        {"prazna bira", true, QString(), true, QString()},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        Sifarnik decl = kOblasti;
        // Index 1 is the Tz_Id field of kOblasti; moving that field in the declaration would make
        // this alter another one.
        decl.polja[1].veza.brisiKadJePostavljena = s.brisi;
        test::ModalniOdgovori m({[](QWidget& f) { klikni(f, "cmdOdustani"); }});
        F_Sifarnik_Det f(decl);
        f.EditMod = 2;
        f.Ucitaj();
        auto* lbl = deo<QLabel>(f, QStringLiteral("lblZemlja"));
        // Sets the reference directly, as if a land had been chosen earlier, so that the chooser
        // is not needed to reach the starting state.
        lbl->setProperty("Tag", s.tag);
        lbl->setText(QStringLiteral("Srbija"));
        klikni(f, "cmdZemlja");
        EXPECT_EQ(m.prikazane.size(), s.chooserShown ? 1u : 0u);
        EXPECT_EQ(lbl->property("Tag").toString(), s.tagPosle);
    }
}

// Adds a fixed set of lands for the chooser tests. The unsorted chooser lists them in the order of
// insertion, and tests rely on that: row 0 is Srbija and row 2 is Austrija.
class SifarnikIzborDb : public SifarnikDb {
  protected:
    void SetUp() override {
        SifarnikDb::SetUp();
        for (const char* n : {"Srbija", "Slovenija", "Austrija"}) zemlja(QLatin1String(n));
        // A land whose name is NULL. It counts towards the four rows, but none of the searches
        // below finds it.
        zemlja(QString());
    }
    // Reads the first column through the view's own model, so the result is what the grid shows
    // after filtering and sorting, in that order.
    static QStringList redovi(F_Sifarnik_Izbor& f) {
        auto* g = deo<QTableView>(f, QStringLiteral("Z_Grid"));
        QStringList r;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, 0).data().toString();
        return r;
    }
};

TEST_F(SifarnikIzborDb, PretragaISortiranje) {
    struct Slucaj {
        QString tekst;
        QStringList redovi;
    };
    // The search ignores case and matches anywhere in the name: "IJA" finds three lands. A star
    // stands for any run of characters, so "s*ija" also finds Austrija, from its inner "s" to the
    // end. A lone apostrophe must give an empty list and not break the filter.
    const std::vector<Slucaj> slucajevi = {
        {QStringLiteral("slo"), {QStringLiteral("Slovenija")}},
        {QStringLiteral("IJA"),
         {QStringLiteral("Srbija"), QStringLiteral("Slovenija"), QStringLiteral("Austrija")}},
        {QStringLiteral("s*ija"),
         {QStringLiteral("Srbija"), QStringLiteral("Slovenija"), QStringLiteral("Austrija")}},
        {QStringLiteral("'"), {}},
        {QStringLiteral("x"), {}},
    };
    F_Sifarnik_Izbor f(kZemlje);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Izbor zemlje"));
    EXPECT_EQ(f.brojRedova(), 4);
    auto* txt = deo<QLineEdit>(f, QStringLiteral("txtNaziv"));
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tekst.toStdString());
        txt->setText(s.tekst);
        EXPECT_EQ(redovi(f), s.redovi);
    }
    // Removes the last filter, which left no rows; the sorting checks need both names in the list.
    txt->clear();
    auto* h = deo<QTableView>(f, QStringLiteral("Z_Grid"))->horizontalHeader();
    // Descending first, then ascending.
    Q_EMIT h->sectionClicked(0);
    // Only the relative order of two names is compared, so the place of the nameless row is left
    // open.
    EXPECT_LT(redovi(f).indexOf(QStringLiteral("Srbija")),
              redovi(f).indexOf(QStringLiteral("Austrija")));
    Q_EMIT h->sectionClicked(0);
    EXPECT_GT(redovi(f).indexOf(QStringLiteral("Srbija")),
              redovi(f).indexOf(QStringLiteral("Austrija")));
}

TEST_F(SifarnikIzborDb, OdabirIOdustajanje) {
    F_Sifarnik_Izbor f(kZemlje);
    f.show();
    auto* txt = deo<QLineEdit>(f, QStringLiteral("txtNaziv"));
    auto* g = deo<QTableView>(f, QStringLiteral("Z_Grid"));
    // Down moves, never past the end.
    for (int i = 0; i < 5; ++i) QTest::keyClick(txt, Qt::Key_Down);
    QTest::keyClick(txt, Qt::Key_Up);
    // From row 0 of four, five presses stop at row 3 and one Up gives row 2, Austrija. Were the
    // move to wrap around, the result would be row 0. The keys go to the search box, so the list
    // can be moved through while typing.
    EXPECT_EQ(g->currentIndex().row(), 2);
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Naziv(), QStringLiteral("Austrija"));
    EXPECT_EQ(f.Id(),
              Sql::skalar(
                  db(), QStringLiteral("SELECT Tz_Id FROM Test_Zemlje WHERE Tz_Naziv = 'Austrija'"))
                  .toInt());

    // A double click chooses the current row, as Enter does.
    F_Sifarnik_Izbor d(kZemlje);
    d.show();
    auto* dg = deo<QTableView>(d, QStringLiteral("Z_Grid"));
    // Emitting the signal does not move the current row as a real mouse press would, but row 0 is
    // already current after opening.
    Q_EMIT dg->doubleClicked(dg->model()->index(0, 0));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_GT(d.Id(), 0);

    // The close box after a choice: id 0, the name of the earlier choice.
    F_Sifarnik_Izbor z(kZemlje);
    // Naziv() is kept in a property named by izbor.naziv, so setting it before show() stands for
    // an earlier choice. Qt property names are case-sensitive: it is Tz_NAZIV here, although the
    // column is written Tz_Naziv.
    z.setProperty("Tz_NAZIV", QStringLiteral("Austrija"));
    z.show();
    EXPECT_EQ(z.Id(), 0);
    z.close();
    EXPECT_EQ(z.Id(), 0);
    EXPECT_EQ(z.Naziv(), QStringLiteral("Austrija"));

    // Enter on a filtered-out list does nothing; Esc clears the choice.
    F_Sifarnik_Izbor p(kZemlje);
    p.setProperty("Tz_NAZIV", QStringLiteral("Austrija"));
    p.show();
    deo<QLineEdit>(p, QStringLiteral("txtNaziv"))->setText(QStringLiteral("nema"));
    // The filter "nema" matches no land, so there is no row to choose and the dialog must stay
    // open.
    QTest::keyClick(&p, Qt::Key_Return);
    EXPECT_TRUE(p.isVisible());
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.Id(), 0);
    EXPECT_EQ(p.Naziv(), QString());
}

// Adding from the chooser: the list is read again and the new entry is current; cancelling the
// dialog leaves the first row current.
TEST_F(SifarnikIzborDb, DodavanjeIzIzbora) {
    struct Slucaj {
        const char* opis;
        bool snimi;
        int redova;
        QString tekuci;
    };
    // The order of the cases matters, as they share the table: the first adds a fifth land, and
    // the second expects five because cancelling adds none to those. Run alone, the second would
    // find four.
    const std::vector<Slucaj> slucajevi = {
        {"snimljena", true, 5, QStringLiteral("Hrvatska")},
        {"odustao", false, 5, QStringLiteral("Srbija")},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        test::ModalniOdgovori m({[&s](QWidget& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("F_TestZemlje_Det"));
            deo<QLineEdit>(d, QStringLiteral("txtNaziv"))->setText(QStringLiteral("Hrvatska"));
            klikni(d, s.snimi ? "cmdSnimi" : "cmdOdustani");
        }});
        F_Sifarnik_Izbor f(kZemlje);
        f.show();
        auto* g = deo<QTableView>(f, QStringLiteral("Z_Grid"));
        // Moves off the first row before adding, so that a cancelled add ending on Srbija shows
        // the list was positioned anew and not just left alone.
        g->setCurrentIndex(g->model()->index(2, 0));
        klikni(f, "Command1");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.brojRedova(), s.redova);
        EXPECT_EQ(g->model()->index(g->currentIndex().row(), 0).data().toString(), s.tekuci);
        // Choosing right after the add checks that the current row is also the one returned, not
        // only the one highlighted.
        klikni(f, "cmdOdaberi");
        EXPECT_EQ(f.Naziv(), s.tekuci);
    }
    // A list that does not offer it has no button; its chooser returns the further values.
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Test_Oblasti (Tz_Id, Tob_Naziv, Tob_Oznaka) VALUES (1, 'Srem', 'SR')"));
    F_Sifarnik_Izbor o(kOblasti);
    o.show();
    // kOblasti sets no izbor.dodaj text, and the button exists only for a list that does.
    EXPECT_FALSE(o.findChild<QPushButton*>(QStringLiteral("Command1")));
    klikni(o, "cmdOdaberi");
    EXPECT_EQ(o.Id(), 1);
    EXPECT_EQ(o.Naziv(), QStringLiteral("Srem"));
    // Columns named in izbor.dodatno are returned as properties of the chooser under their own
    // names.
    EXPECT_EQ(o.property("Tob_Oznaka").toString(), QStringLiteral("SR"));
}

// A list of the tests' own with a checkbox, a hidden number and proposed values on an add.
const Sifarnik kZnakovi{
    .tabela = QStringLiteral("Test_Znakovi"),
    .kljuc = QStringLiteral("Tzn_Id"),
    .parametarKljuca = QStringLiteral("@TznId"),
    .prefiks = QStringLiteral("s_Test_Znakovi"),
    .izvor = QStringLiteral("BUS.TestZnakovi"),
    .polja = {{.kolona = QStringLiteral("Tzn_Sifra"),
               .natpis = QStringLiteral("[ifra:"),
               .kontrola = QStringLiteral("txtSifra"),
               .parametar = QStringLiteral("@Sifra"),
               .duzina = 5,
               .predlog = [] { return QStringLiteral("A7"); }},
              {.kolona = QStringLiteral("Tzn_Tezina"),
               .parametar = QStringLiteral("@Tezina"),
               .vrsta = Vrsta::Broj,
               .skriven = true},
              {.kolona = QStringLiteral("Tzn_Aktivan"),
               .natpis = QStringLiteral("Aktivan:"),
               .kontrola = QStringLiteral("chkAktivan"),
               .parametar = QStringLiteral("@Aktivan"),
               .vrsta = Vrsta::Potvrda,
               .predlog = [] { return QStringLiteral("1"); }}},
    .tihoSnimanje = true,
};

// Registers only the procedures, because kZnakovi gives no dialog or chooser names; nothing has to
// be taken out of modMetod, so there is no TearDown. Tests build the dialog directly from the
// declaration.
class SifarnikPoljaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // UNIQUE on Tzn_Sifra is what makes the second add of the same value fail at the end of
        // the test.
        Sql::izvrsi(db(), Dijalekt::ddl(Dijalekt::motor(db()),
                                        QStringLiteral("CREATE TABLE Test_Znakovi (Tzn_Id @ID@, "
                                                       "Tzn_Sifra VARCHAR(5) UNIQUE, Tzn_Tezina "
                                                       "DOUBLE PRECISION, Tzn_Aktivan LOGICKI)")));
        Zamene zamene;
        registrujProcedure(kZnakovi);
    }
    RecordSet red(int id) {
        return Sql::upit(db(),
                         QStringLiteral("SELECT Tzn_Sifra, Tzn_Tezina, Tzn_Aktivan FROM "
                                        "Test_Znakovi WHERE Tzn_Id = :id"),
                         {{QStringLiteral("id"), id}});
    }
    test::TestRukovalac poruke;
};

// An add shows the proposals and no hidden box; a change shows the stored truth value and saves
// the hidden value back as read; a failed save of a quiet list is only "Greska pri unosu".
TEST_F(SifarnikPoljaDb, PotvrdaSkrivenoIPredlog) {
    // Carries the id of the added row out of the first block to the changes below.
    int id = 0;
    {
        F_Sifarnik_Det f(kZnakovi);
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(deo<QLineEdit>(f, QStringLiteral("txtSifra"))->text(), QStringLiteral("A7"));
        EXPECT_TRUE(deo<QCheckBox>(f, QStringLiteral("chkAktivan"))->isChecked());
        // The one line edit is txtSifra; the hidden number gets no box of its own.
        EXPECT_EQ(f.findChildren<QLineEdit*>().size(), 1);
        klikni(f, "cmdSnimi");
        ASSERT_EQ(f.result(), QDialog::Accepted);
        id = f.Id();
    }
    RecordSet rs = red(id);
    ASSERT_FALSE(rs.Eof());
    // The hidden number had neither a box nor a proposal on the add, and is stored as 0.
    EXPECT_EQ(rs.value(1).toDouble(), 0.0);
    // The truth value is read through DajLogickoPolja because the column type LOGICKI is
    // translated for the engine in use.
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(rs.value(2)));

    // Written past the dialog, and different from the 0 an add stores, so finding 2.5 after a save
    // proves that the value was read and sent back.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Test_Znakovi SET Tzn_Tezina = 2.5 WHERE Tzn_Id = :id"),
                {{QStringLiteral("id"), id}});
    // Each round starts from what the one before stored. The add left the box checked, so the
    // first round expects it checked and saves false; the second expects it unchecked and saves
    // true.
    for (bool aktivan : {false, true}) {
        SCOPED_TRACE(aktivan);
        F_Sifarnik_Det f(kZnakovi);
        f.EditMod = 1;
        f.postaviId(id);
        f.Ucitaj();
        auto* chk = deo<QCheckBox>(f, QStringLiteral("chkAktivan"));
        EXPECT_EQ(chk->isChecked(), !aktivan);
        chk->setChecked(aktivan);
        klikni(f, "cmdSnimi");
        EXPECT_EQ(f.result(), QDialog::Accepted);
        rs = red(id);
        EXPECT_EQ(rs.value(0).toString(), QStringLiteral("A7"));
        EXPECT_EQ(rs.value(1).toDouble(), 2.5);
        EXPECT_EQ(modStandardneFunkcije::DajLogickoPolja(rs.value(2)), aktivan);
    }

    poruke.poruke.clear();
    // Proposes "A7" again, which the first add already stored, so saving without touching a box
    // violates the unique column.
    F_Sifarnik_Det dupla(kZnakovi);
    dupla.EditMod = 2;
    dupla.Ucitaj();
    klikni(dupla, "cmdSnimi");
    EXPECT_NE(dupla.result(), QDialog::Accepted);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Greska pri unosu"));
}

}  // namespace
