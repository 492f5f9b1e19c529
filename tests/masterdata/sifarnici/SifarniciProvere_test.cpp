/*
 * Exercises code lists through their own screens against a test database: the detail form is
 * filled by control name, its save button is clicked, and the outcome is read from the form's id,
 * the caught messages and plain SQL. One test walks a table of refused and accepted entries, one
 * follows typed values into the columns and back into the register, and one looks a country up by
 * its mark. Each entry sets the mode first, then calls Ucitaj, then fills the boxes, then saves.
 */
#include "data/Sql.h"
#include "masterdata/mesta/SifarniciMesta.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "masterdata/sifarnici/Sifarnici.h"
#include "masterdata/sifarnici/clsDrzave.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QAction>
#include <QLineEdit>
#include <map>

using namespace zorel;
using namespace zorel::sifarnici;
using test::deo;
using test::klikni;

namespace {

#define S QStringLiteral

class SifarniciDb : public test::BazaTest {
  protected:
    // Collects the messages raised while a test runs. The list keeps growing until it is cleared,
    // so a test with several cases has to empty it between them.
    test::TestRukovalac poruke;
};

// The save checks of every declared list, in their order: the first failing one is shown as an
// error under the list's check title and nothing is written; a passing entry is saved.
TEST_F(SifarniciDb, ProvereSnimanja) {
    using masterdata::mesta::kMesta;
    struct Slucaj {
        const Sifarnik* s;
        std::map<QString, QString> tekstovi;  // control -> text
        QString poruka;                       // empty: saved
        QString naslov;
    };
    // Messages are compared character for character, so the backtick in "Dr`ava" and the bracket
    // in "[ifra" belong to the expected text. A name made of blanks is refused for kPodrucja but
    // accepted for kStatusiPravnihLica: the lists do not share one idea of an empty value.
    const std::vector<Slucaj> slucajevi = {
        {&kDrzave, {}, S("Naziv niste uneli !"), S("Drzave")},
        {&kDrzave, {{S("txtNaziv"), S("Hrvatska")}}, {}, {}},  // mark and code are free
        {&kPodrucja, {{S("txtNaziv"), S("   ")}}, S("Obavezan naziv"), S("Podrucja")},
        {&kPodrucja, {{S("txtNaziv"), S("Banat")}}, S("Obavezna dr`ava"), S("Podrucja")},
        {&kStatusiPravnihLica,
         {{S("txtOznaka"), S("AD")}},
         S("Naziv niste uneli !"),
         S("Status pravnog lica")},
        {&kStatusiPravnihLica,
         {{S("txtNaziv"), S("Akcionarsko")}},
         S("Oznaku niste uneli !"),
         S("Status pravnog lica")},
        {&kStatusiPravnihLica,
         {{S("txtNaziv"), S("  ")}, {S("txtOznaka"), S("X")}},
         {},
         {}},  // blanks pass
        {&kDelatnosti,
         {{S("txtNaziv"), S("Uzgoj")}},
         S("[ifra je obavezna za unos!"),
         S("Delatnosti")},
        {&kDelatnosti,
         {{S("txtSifra"), S("01.11")}},
         S("Naziv je obavezan za unos !"),
         S("Delatnosti")},
        {&kMesta, {}, S("Naziv niste uneli !"), S("Mesta")},
        {&kMesta, {{S("txtNaziv"), S("Novi Sad")}}, S("Dr`avu niste uneli !"), S("Mesta")},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(QString(c.s->tabela + QLatin1Char(' ') + c.poruka).toStdString());
        // Without this the message of an earlier refused case would still be counted, and both the
        // empty check and the size of 1 below would fail.
        poruke.poruke.clear();
        const auto redova = [&] {
            return Sql::skalar(db(), S("SELECT count(*) FROM ") + c.s->tabela).toInt();
        };
        // Some lists may already hold seeded rows, so a save is judged by the change in the count
        // and not by its absolute value.
        const int pre = redova();
        F_Sifarnik_Det f(*c.s);
        // In mode 2 a save inserts a row, which is what the count of pre + 1 below relies on.
        f.EditMod = 2;
        f.Ucitaj();
        for (const auto& [kontrola, tekst] : c.tekstovi)
            deo<QLineEdit>(f, kontrola)->setText(tekst);
        klikni(f, "cmdSnimi");
        if (c.poruka.isEmpty()) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(f.Id(), 0);
            EXPECT_EQ(redova(), pre + 1);
        } else {
            // A fatal check, because the lines after it index the first message.
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(poruke.poruke[0].ikona, 4);
            EXPECT_EQ(poruke.poruke[0].naslov, c.naslov);
            EXPECT_EQ(poruke.poruke[0].tekst, c.poruka);
            EXPECT_EQ(redova(), pre);
        }
    }
}

// What the lists store: an activity code exactly as typed, an area with its country; the
// register of areas shows the country's name.
TEST_F(SifarniciDb, SnimljeneVrednosti) {
    const int srbija =
        Sql::skalar(db(), S("SELECT Drz_Id FROM Drzave WHERE Drz_Maticna = 1")).toInt();
    ASSERT_GT(srbija, 0);
    {
        F_Sifarnik_Det f(kDelatnosti);
        f.EditMod = 2;
        f.Ucitaj();
        // The leading, doubled and trailing blanks are there to show that the save neither trims
        // nor collapses the text.
        deo<QLineEdit>(f, S("txtSifra"))->setText(S(" 01.11 a.b.  c "));
        deo<QLineEdit>(f, S("txtNaziv"))->setText(S("Gajenje žita"));
        klikni(f, "cmdSnimi");
        ASSERT_GT(f.Id(), 0);
    }
    RecordSet d = Sql::upit(db(), S("SELECT Del_Sifra, Del_Naziv FROM Delatnosti"));
    EXPECT_EQ(d.value(0).toString(), S(" 01.11 a.b.  c "));
    EXPECT_EQ(d.value(1).toString(), S("Gajenje žita"));
    {
        // The answer has to be in place before cmdDrzava is clicked. It confirms the picker
        // without moving in it, so the stored Drz_Id equals srbija only if the home country is the
        // row the picker opens on.
        test::ModalniOdgovori m({[](QWidget& izbor) {
            EXPECT_EQ(izbor.objectName(), S("F_Drzave_Izbor"));
            klikni(izbor, "cmdOdaberi");
        }});
        F_Sifarnik_Det f(kPodrucja);
        f.EditMod = 2;
        f.Ucitaj();
        deo<QLineEdit>(f, S("txtNaziv"))->setText(S("Bačka"));
        deo<QLineEdit>(f, S("txtOznaka"))->setText(S("Bč"));
        klikni(f, "cmdDrzava");
        klikni(f, "cmdSnimi");
        ASSERT_GT(f.Id(), 0);
    }
    RecordSet p = Sql::upit(db(), S("SELECT Drz_Id, Pod_Naziv, Pod_Oznaka FROM Podrucja"));
    EXPECT_EQ(p.value(0).toInt(), srbija);
    EXPECT_EQ(p.value(1).toString(), S("Bačka"));
    EXPECT_EQ(p.value(2).toString(), S("Bč"));
    // The register of areas shows the country's name.
    F_Sifarnik_Lista r(kPodrucja);
    r.Show();
    ASSERT_EQ(r.brojRedova(), 1);
    EXPECT_FALSE(r.vrednost(S("Drz_Naziv")).toString().isEmpty());
    EXPECT_TRUE(r.findChild<QAction*>(S("Stavke")));
    EXPECT_EQ(r.windowTitle(), S(" Podrucja"));
}

TEST_F(SifarniciDb, DrzavaPoOznaci) {
    Sql::izvrsi(db(), S("INSERT INTO Drzave (Drz_NAZIV, Drz_Oznaka) VALUES ('Hrvatska', 'HR')"));
    const int hr =
        Sql::skalar(db(), S("SELECT Drz_Id FROM Drzave WHERE Drz_Oznaka = 'HR'")).toInt();
    clsDrzave c;
    EXPECT_EQ(c.NadjiPoOznaci(S("HR")), hr);
    // An unknown mark and a null one both give 0, so a caller cannot tell them apart by the
    // result.
    EXPECT_EQ(c.NadjiPoOznaci(S("XX")), 0);
    EXPECT_EQ(c.NadjiPoOznaci(QString()), 0);
    // The home country is the seeded one, listed with its flag.
    c.Izlistaj();
    ASSERT_TRUE(c.rsLista.IsOpen());
    int maticnih = 0;
    // Each comparison adds 1 or 0, so the sum is the number of home countries, and it must be
    // exactly one.
    for (c.rsLista.MoveFirst(); !c.rsLista.Eof(); c.rsLista.MoveNext())
        maticnih += c.rsLista.value(S("Drz_Maticna")).toInt() == 1;
    EXPECT_EQ(maticnih, 1);
}

}  // namespace

#undef S
