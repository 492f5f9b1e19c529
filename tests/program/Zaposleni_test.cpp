// The assembled program and the employees' code lists: the procedures of the lists, the
// workplaces and the employments are in the catalogue, the registers, dialogs and choosers are
// made by name, the seeded degrees and statuses are there, and a workplace is added through
// the menu's register with its degree chosen through the generic chooser of its class; the
// payroll runs' procedures, dialog and choosers are there by name.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/ElementiSeme.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/Registar.h"
#include "ui/forma/VezaPolje.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Shared start of the tests below: a database from BazaTest, a shortcut for one-number queries and
// a collector for the messages the program shows. Tests that end by checking the collector is
// empty also fail when a screen reported something along the way.
class ProgramZaposleniDb : public test::BazaTest {
  protected:
    // Serves both counts and INSERT ... RETURNING, whose new key is the scalar read. The value
    // goes through toInt, so NULL or text that is no number comes back as 0.
    int broj(const char* sql) { return Sql::skalar(db(), QLatin1String(sql)).toInt(); }
    test::TestRukovalac poruke;
};

TEST_F(ProgramZaposleniDb, PoImenuIUKatalogu) {
    // Two tables by five actions give ten names, for example s_Radna_Mesta_Brisi.
    for (const char* tabela : {"Skolske_Spreme", "Radna_Mesta"})
        for (const char* radnja : {"Lista", "Vidi", "Dodaj", "Izmeni", "Brisi"})
            EXPECT_TRUE(KatalogProcedura::postoji(s("s_%1_%2").arg(s(tabela), s(radnja))))
                << tabela << radnja;
    for (const char* p : {"s_Status_Radnika_Lista", "s_Radi_Lista", "s_Radi_Vidi", "s_Radi_Dodaj",
                          "s_Radi_Izmeni", "s_Radi_Brisi", "s_Radi_Daj_Staz"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    for (const char* p :
         {"s_Sheme_LD_Lista", "s_Sheme_LD_Vidi", "s_Sheme_LD_Dodaj", "s_Sheme_LD_Izmeni",
          "s_Sheme_LD_Brisi", "s_Sheme_LD_Daj_Id_Po_Elementu",
          "s_Mesecni_Parametri_Obracuna_Zarada_Lista", "s_Mesecni_Parametri_Obracuna_Zarada_Dodaj",
          "s_Mesecni_Parametri_Obracuna_Zarada_Izmeni",
          "s_Mesecni_Parametri_Obracuna_Zarada_Postoji_Procenat",
          "s_Mesecni_Parametri_Obracuna_Zarada_Vidi_Po_Datumu"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    for (const char* ime :
         {"F_Skolska_Sprema_List", "F_Skolska_Sprema_Det", "F_Radna_Mesta_List",
          "F_Radna_Mesta_Det", "F_Sheme_LD_List", "F_Mesecni_Parametri_Obracuna_Zarada",
          "F_Radnici_List", "F_Radnici_Det", "F_Radnici_Izbor"}) {
        SCOPED_TRACE(ime);
        // A name that is still on the announced list fails here, even if the form can be made.
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        // The caller owns the made form, so the unique_ptr deletes it at the end of each pass;
        // none of these forms is shown.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
    }
    for (const char* ime :
         {"F_Skolska_Sprema_Izbor", "F_Status_Radnika_Izbor", "F_Radna_Mesta_Izbor"}) {
        SCOPED_TRACE(ime);
        // These choosers are made by the code lists' own factory, not by modMetod.
        std::unique_ptr<QObject> f = sifarnici::napraviIzbor(s(ime));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
    }
    // The eight degrees by their marks, the statuses, and the two classes of the generic
    // chooser with their texts.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Stepen_Skolske_Spreme WHERE Sss_Oznaka IN ('I', 'II', "
                   "'III', 'IV', 'V', 'VI', 'VII', 'VIII')"),
              8);
    EXPECT_GT(broj("SELECT COUNT(*) FROM Status_Radnika"), 0);
    // The six rows are counted for both classes together, so a row moved from one class to the
    // other would not show here.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM SQL_Za_Prikaz z JOIN Klase k ON k.Kls_Id = z.Kls_Id "
                   "WHERE k.Kls_Ime IN ('clsStepeniSkolskihSprema', 'clsBeneficiraniRadniStaz')"),
              6);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The payee accounts and the public-revenue references read the seeded scheme's codes.
TEST_F(ProgramZaposleniDb, KodoviSheme) {
    // The code is turned into item ids and then, through the hook, back into the code, so both
    // directions must agree on the same scheme.
    const QList<int> pio = ElementiSeme::stavke(db(), s("RADNIK_PIO"));
    // Must stop the test on failure: front() below needs a list that is not empty.
    ASSERT_EQ(pio.size(), 1);
    ASSERT_TRUE(bool(UslugePozivaNaBroj::elementSheme()));
    EXPECT_EQ(UslugePozivaNaBroj::elementSheme()(pio.front()), s("RADNIK_PIO"));
    EXPECT_TRUE(ElementiSeme::stavke(db(), s("NEMA_GA")).isEmpty());
}

// Typed with the program's decimal comma.
TEST_F(ProgramZaposleniDb, RadnoMestoKrozRegistar) {
    // Makes "1,375" below read as 1.375. Declared before the register, it is still in force when
    // the register is destroyed.
    test::SrpskiLokalUTestu lokal;
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Radna_Mesta_List")));
    auto* r = qobject_cast<Registar*>(o.get());
    ASSERT_TRUE(r);
    r->Show();
    EXPECT_EQ(r->brojRedova(), 0);
    // The steps answer the modal windows in the order they open. The click on cmdSSS in the first
    // step opens the chooser, the second step answers it, and only then does the first go on to
    // cmdSnimi.
    test::ModalniOdgovori m({[](QWidget& d) {
                                 EXPECT_EQ(d.windowTitle(), s(" Radno mesto"));
                                 // With no workplaces stored yet, the card itself proposes 001;
                                 // the test types no code.
                                 EXPECT_EQ(deo<QLineEdit>(d, s("txtSifra"))->text(), s("001"));
                                 deo<QLineEdit>(d, s("txtNaziv"))->setText(s("Vozač"));
                                 deo<QLineEdit>(d, s("txtKS"))->setText(s("1,375"));
                                 klikni(d, "cmdSSS");
                                 klikni(d, "cmdSnimi");
                             },
                             [](QWidget& izbor) { klikni(izbor, "cmdOdaberi"); }});
    r->Komanda(s("Dodaj"));
    // The degree chooser is recorded under the generic chooser's object name, not under
    // F_Skolska_Sprema_Izbor.
    EXPECT_EQ(m.prikazane, (std::vector<QString>{s("F_Radna_Mesta_Det"), s("F__Izbor")}));
    ASSERT_EQ(r->brojRedova(), 1);
    EXPECT_EQ(r->vrednost(s("Rm_Sifra")).toString(), s("001"));
    // The chooser step confirmed without selecting a row, so this is the degree the chooser stood
    // on when it opened.
    EXPECT_EQ(r->vrednost(s("Sss_Naziv")).toString(), s("Nekvalifikovani radnik"));
    EXPECT_DOUBLE_EQ(r->vrednost(s("Rm_Koeficijent_Slozenosti")).toDouble(), 1.375);
    EXPECT_TRUE(poruke.poruke.empty());
}

// An employee added through the register's card: the card stays open on the children after the
// first save and the register shows the new row, its seniority left empty; a person of the
// persons register is made an employee through the same card by name, which then closes.
TEST_F(ProgramZaposleniDb, RadnikKrozKarticu) {
    const int mesto = broj("INSERT INTO Mesta (MES_NAZIV) VALUES ('Niš') RETURNING Mes_Id");
    const int opstina = broj("INSERT INTO Opstine (Ops_NAZIV) VALUES ('Niš') RETURNING Ops_Id");
    const int rm = broj(
        "INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv) VALUES (1, '001', 'Vozač') "
        "RETURNING Rm_Id");
    // Any seeded degree will do, so the lowest id is read instead of assuming a fixed key.
    const int sss = broj("SELECT MIN(Sss_Id) FROM Stepen_Skolske_Spreme");
    // Sets a link field directly, without its chooser: the label's parent is the field, and it
    // gets the id with a dummy text that is not checked. A failed ASSERT leaves only this lambda,
    // so the calling step still goes on.
    const auto izaberi = [](QWidget& d, const char* natpis, int id) {
        auto* v = qobject_cast<VezaPolje*>(deo<QLabel>(d, s(natpis))->parentWidget());
        ASSERT_TRUE(v) << natpis;
        v->postavi(id, s("x"));
    };
    // The part both ways of employing share: workplace, degree, save. What the card does after the
    // save differs, so each caller checks that itself.
    const auto zaposli = [&](QWidget& d) {
        izaberi(d, "lblRadnoMesto", rm);
        izaberi(d, "lblSSS", sss);
        klikni(d, "cmdSnimi");
    };

    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Radnici_List")));
    auto* r = qobject_cast<Registar*>(o.get());
    ASSERT_TRUE(r);
    r->Show();
    test::ModalniOdgovori m({[&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), s(" Fizicko lice - radnik"));
        deo<QLineEdit>(d, s("txtPrezime"))->setText(s("Perić"));
        deo<QLineEdit>(d, s("txtIme"))->setText(s("Pera"));
        deo<QLineEdit>(d, s("txtMaticniBroj"))->setText(s("0101990710001"));
        izaberi(d, "lblMesto", mesto);
        izaberi(d, "lblOpstina", opstina);
        zaposli(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(deo<QTabWidget>(d, s("SSTab1"))->currentIndex(), 3);
        // The card stayed open after the save, so the step has to close it or Komanda would not
        // return. The row is already stored and cancelling does not take it back, as the counts
        // below show.
        klikni(d, "cmdOdustani");
    }});
    r->Komanda(s("Dodaj"));
    EXPECT_EQ(m.prikazane, std::vector<QString>{s("F_Radnici_Det")});
    ASSERT_EQ(r->brojRedova(), 1);
    EXPECT_EQ(r->vrednost(s("Fl_Prezime")).toString(), s("Perić"));
    EXPECT_TRUE(r->vrednost(s("Staz")).isNull());
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Radi"), 1);

    // Written straight to the persons table with no row in Radi, so the employment counted at the
    // end can only come from the card.
    const int fl =
        Sql::skalar(db(),
                    s("INSERT INTO Fizicka_Lica (FL_Sifra, FL_PREZIME, FL_IME, Mes_Id, Ops_Id, "
                      "Fl_JMBG) VALUES ('00009', 'Babić', 'Ana', :m, :o, '0202990710002') "
                      "RETURNING Fl_Id"),
                    {{s("m"), mesto}, {s("o"), opstina}})
            .toInt();
    std::unique_ptr<QObject> osobe(modMetod::NapraviFormu(s("F_FL_List")));
    auto* lista = qobject_cast<Registar*>(osobe.get());
    ASSERT_TRUE(lista);
    lista->Show();
    // Moves the current row to the inserted person, since the menu action works on the current
    // row. If nothing matches, the loop ends on the last row, which is why the id is checked again
    // after it.
    for (int i = 0; i < lista->brojRedova(); ++i) {
        lista->PostaviRed(i);
        if (lista->vrednost(s("Fl_Id")).toInt() == fl) break;
    }
    ASSERT_EQ(lista->vrednost(s("Fl_Id")).toInt(), fl);
    // The same handler gets a new step for the second card. Here the person's data must already be
    // filled in, and the save closes the card, unlike in the first case.
    m.koraci = {[&](QWidget& d) {
        EXPECT_EQ(deo<QLineEdit>(d, s("txtPrezime"))->text(), s("Babić"));
        zaposli(d);
        EXPECT_FALSE(d.isVisible());
    }};
    auto* a = lista->findChild<QAction*>(s("mnuPrebacivanjeUZaposlene"));
    ASSERT_TRUE(a);
    a->trigger();
    // Counted for this person alone, because Radi also holds the first employee's row and a plain
    // count would give 2.
    EXPECT_EQ(
        Sql::skalar(db(), s("SELECT COUNT(*) FROM Radi WHERE Fl_Id = :f"), {{s("f"), fl}}).toInt(),
        1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The payroll runs: their procedures in the catalogue, the dialog and the choosers by name; the
// dialog's "..." takes the type the chooser gives and keeps it when the chooser is cancelled.
TEST_F(ProgramZaposleniDb, ObracuniPoImenu) {
    for (const char* p :
         {"s_Obracuni_Plata_Lista", "s_Obracuni_Plata_Vidi", "s_Obracuni_Plata_Vidi_Najnoviju",
          "s_Obracuni_Plata_Dodaj", "s_Obracuni_Plata_Izmeni", "s_Obracuni_Plata_Brisi",
          "s_TOP_Lista", "s_Najmanje_Zarade_Lista", "s_Najmanje_Zarade_Izmeni"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    // The titles are compared exactly, including their leading space.
    const std::pair<const char*, QString> forme[] = {
        {"F_Obracuni_Plata_Det", s(" Obracun plate")},
        {"F_Obracun_Plata_Izbor", s(" Izbor obracuna plata")},
        {"F_TOP_Izbor", QString::fromUtf8(" Izbor tipa obračuna plata")}};
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
        EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), naslov);
    }
    std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Obracuni_Plata_Det")));
    auto* d = qobject_cast<QWidget*>(o.get());
    // Set through the property because the dialog is known here only by name, and before show() so
    // that it opens in that mode.
    o->setProperty("EditMod", 2);
    d->show();
    // The first opening finds "Druga polovina" by its typed beginning and takes it; the second is
    // cancelled.
    test::ModalniOdgovori m({[](QWidget& izbor) {
                                 deo<QLineEdit>(izbor, s("txtNaziv"))->setText(s("Druga pol"));
                                 klikni(izbor, "cmdOdaberi");
                             },
                             [](QWidget& izbor) { klikni(izbor, "cmdOdustani"); }});
    // Both passes expect the same text for different reasons: in the first it was just chosen, in
    // the second it must survive the cancel.
    for (int i = 0; i < 2; ++i) {
        klikni(*d, "cmdTip");
        EXPECT_EQ(deo<QLabel>(*d, s("lblTip"))->text(), s("Druga polovina"));
    }
    // Shows that the second click really opened the chooser; otherwise an unchanged label would
    // prove nothing.
    EXPECT_EQ(m.prikazane, (std::vector<QString>{s("F_TOP_Izbor"), s("F_TOP_Izbor")}));
    d->close();
}

}  // namespace
