// Payments to natural persons in the assembled program: the procedures and screens by name, the
// menu's three entries opened as the menu opens them, the payment-order template's type
// chooser filling its field, and the register's order and MUN-K entries going on to their
// dialogs (silent on an empty register).
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/virmani/F_Virmani_Det.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_List.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/VezaPolje.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <memory>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Drives payments to natural persons through the same names the program uses to look up forms,
// procedures and print layouts, over a test database. Each test inserts the rows it needs, answers
// modal dialogs with a handler that records their names, triggers a command and compares the
// recorded names with the expected ones. The session's company is 1 and the inserted batches carry
// the same company. Message boxes are collected by the fixture, so a test can require silence or
// read the text that came.
class ProgramIsplateFLDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    // Runs one statement and returns its first value as a number. With INSERT ... RETURNING that
    // value is the new row's key, which later inserts bind as their foreign key.
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramIsplateFLDb, PoImenuIUKatalogu) {
    for (const char* p :
         {"s_Vrste_Isplata_Fizickim_Licima_Lista", "s_Vrste_Isplata_Fizickim_Licima_Izbor",
          "s_Vrste_Isplata_Fizickim_Licima_Dodaj", "s_Zag_Isplate_Fizickim_Licima_Izmeni",
          "s_Isplate_Fizickim_Licima_Kartica", "s_Isplate_Fizickim_Licima_Zbirno_Po_Razdoblju",
          "s_Isplate_Fizickim_Licima_Broj_Isplata_Po_Obracunu", "s_Isplate_Akviziterima_Lista"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    for (const char* ime :
         {"F_Isplate_FL_Vrste_List", "F_Isplate_FL_Vrste_Det", "F_Vrste_Isplata_Izbor",
          "F_Isplate_Fizickim_Licima_Det", "F_Isplate_Fizickim_Licima_Sel",
          "F_Isplate_Fizickim_Licima_Kartica", "F_Isplate_Fizickim_Licima_List"}) {
        SCOPED_TRACE(ime);
        // The name must be off the list of names still to come and, below, must also yield an
        // object carrying that same name.
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        // The caller owns the form made by name, so each pass destroys its own before the next one
        // is made.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
    }
}

// The template dialog's "..." opens the chooser by name; the chosen type fills its field.
TEST_F(ProgramIsplateFLDb, VirmanBiraVrstuIsplate) {
    const int id =
        broj(s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, Vifl_OPJ, "
               "Vifl_Red_Br) VALUES ('Autorski honorar', 3, 1) RETURNING Vifl_Id"));
    // A second type, marked as not for display, keeps the wanted row from being the only one in
    // the table. Its key is not needed.
    broj(
        s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, Vifl_OPJ, Vifl_Red_Br, "
          "Vifl_Za_Prikaz) VALUES ('Skrivena', 1, 2, 0) RETURNING Vifl_Id"));
    F_Virmani_Det d;
    // The dialog is never shown here, so its mode is set and its data loaded by hand before the
    // button is clicked.
    d.EditMod = 2;
    d.Ucitaj();
    // The answer must be in place before the click below, because it runs while the chooser is
    // open inside that click. The filter "honorar" is only part of "Autorski honorar", so the
    // chooser has to match inside the name.
    test::ModalniOdgovori m({[&](QWidget& izbor) {
        EXPECT_EQ(izbor.windowTitle(), s(" Izbor vrste isplate"));
        deo<QLineEdit>(izbor, s("txtNaziv"))->setText(s("honorar"));
        klikni(izbor, "cmdOdaberi");
    }});
    klikni(d, "cmdVifl");
    EXPECT_EQ(m.prikazane, std::vector<QString>{s("F_Vrste_Isplata_Izbor")});
    // The label is only the visible part; the key is held by the field around it. The cast gives
    // null if the parent is of another type, hence the assertion before the key is read.
    auto* v = qobject_cast<VezaPolje*>(deo<QLabel>(d, s("lblVifl"))->parentWidget());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->id(), id);
    EXPECT_EQ(deo<QLabel>(d, s("lblVifl"))->text(), s("Autorski honorar"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The MUN-K, OPJ-list and order procedures and the two layouts by name; the register's six
// order entries and "3. M-UN" say nothing on an empty register and open their dialogs on a batch.
TEST_F(ProgramIsplateFLDb, VirmaniIMUNKRegistra) {
    for (const char* p :
         {"s_Isplate_Fizickim_Licima_MUN_K", "s_Isplate_Fizickim_Licima_MUN_K_Po_Obracunu",
          "s_Isplate_Fizickim_Licima_OPJ_Po_Obracunu", "s_Opstine_Lista_Za_MUN_K",
          "s_Opstine_Lista_Za_MUN_K_Po_Obracunu", "s_Opstine_Lista_Za_OPJ",
          "s_Isplate_Fizickim_Licima_Virmani_Za_FL",
          "s_Isplate_Fizickim_Licima_Virmani_Za_Doprinose_I_Porez"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    for (const char* r : {"rptMUN_K", "rptMUN"}) EXPECT_NE(report::nadjiIzvestaj(s(r)), nullptr);
    std::vector<QString> prikazane;
    // No dialog is shown: its name is recorded and 0 is returned as its result. The handler holds
    // the local list by reference, so it has to be removed before the test ends.
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane.push_back(o->objectName());
        // The selection dialog is answered through a property, since the handler knows it only as
        // a QObject.
        if (o->objectName() == QLatin1String("F_Isplate_Fizickim_Licima_Sel"))
            o->setProperty("blnSelektovati", true);
        return 0;
    });
    // All seven commands run on the empty register; four of them run again below on a register
    // with a batch.
    const char* const komande[] = {"tlbMUNK",
                                   "tlbZarade",
                                   "tlbDoprinosi",
                                   "mnuFXZaIsplate",
                                   "mnuVirmaniZaDoprinose",
                                   "mnuHalkomZaIsplate",
                                   "mnuHalkomZaDoprinose"};
    {
        F_Isplate_Fizickim_Licima_List prazan;
        prazan.Show();
        // Without this check the silence expected below could be that of a register that has rows.
        ASSERT_EQ(prazan.brojRedova(), 0);
        // Cleared after Show, so that only dialogs opened by the commands are counted and none
        // from the opening itself.
        prikazane.clear();
        for (const char* k : komande) prazan.findChild<QAction*>(QLatin1String(k))->trigger();
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_TRUE(prikazane.empty());
        prazan.close();
    }
    const int vrsta =
        broj(s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, Vifl_Bruto_Koeficijent, "
               "Vifl_Doprinos, Vifl_OPJ) VALUES ('Ugovor', 1.25, 22, 2) RETURNING Vifl_Id"));
    const int fl =
        broj(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Ana') RETURNING "
               "Fl_Id"));
    broj(s("INSERT INTO Tekuci_Racuni (Fl_Id, Tr_Broj) VALUES (:f, '160-1-1') RETURNING Tr_Id"),
         {{s("f"), fl}});
    // The date is 2 January of the program clock's current year, so the batch stays in the current
    // year whenever the test runs; in 2026 it is 2 January 2026.
    const int z =
        broj(s("INSERT INTO Zag_Isplate_Fizickim_Licima (Kom_Id, Vifl_Id, Zifl_Red_Br, "
               "Zifl_Datum) VALUES (1, :v, 1, :d) RETURNING Zifl_Id"),
             {{s("v"), vrsta}, {s("d"), QDateTime(QDate(Sat::danas().year(), 1, 2), {})}});
    Sql::izvrsi(db(),
                s("INSERT INTO Isplate_Fizickim_Licima (Zifl_Id, Kom_Id, Vifl_Id, Fl_Id, "
                  "Ifl_Red_Br, Ifl_Iznos) VALUES (:z, 1, :v, :f, 1, 3333.27)"),
                {{s("z"), z}, {s("v"), vrsta}, {s("f"), fl}});
    F_Isplate_Fizickim_Licima_List f;
    f.Show();
    // The commands work on the current row, so it must be the new batch before any of them is
    // triggered.
    ASSERT_EQ(f.tekuciId(), z);
    // Each command with the dialogs it opens, in order. The orders ask for the account first and
    // then open the viewer or the order preparation; MUN-K goes straight to the viewer.
    const struct {
        const char* komanda;
        std::vector<const char*> dijalozi;
    } slucajevi[] = {
        {"tlbZarade", {"F_Tekuci_Racun_Izbor", "Izv_Opsti"}},
        {"mnuFXZaIsplate", {"F_Tekuci_Racun_Izbor", "Pre_Fx_Virmani"}},
        {"mnuVirmaniZaDoprinose", {"F_Tekuci_Racun_Izbor", "Pre_Fx_Virmani"}},
        {"tlbMUNK", {"Izv_Opsti"}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.komanda);
        prikazane.clear();
        poruke.poruke.clear();
        f.findChild<QAction*>(QLatin1String(c.komanda))->trigger();
        std::vector<QString> ocekivano;
        for (const char* d : c.dijalozi) ocekivano.push_back(s(d));
        // Comparing whole lists checks the order and the number of dialogs as well as their names.
        EXPECT_EQ(prikazane, ocekivano);
        // Other messages are allowed here; only the one for a menu entry with nothing behind it is
        // not.
        for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
    }
    f.close();
    // The handler refers to a list that dies with this test, so a dialog opened later would write
    // to freed memory.
    Modalno::postaviRukovaoca({});
}

// "4. OPJ" prints the form the batch's payment type names, 1 to 8, in the viewer and asks for
// the breakdown; the eight layouts and the breakdown's procedures by name.
TEST_F(ProgramIsplateFLDb, OPJRegistra) {
    for (const char* p :
         {"s_Isplate_Fizickim_Licima_OPJ_Spec_Po_Obracunu", "s_Isplate_Fizickim_Licima_OPJ_Spec"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    for (const char* r : {"rptOPJ_1", "rptOPJ_2", "rptOPJ_3", "rptOPJ_4", "rptOPJ_5", "rptOPJ_6",
                          "rptOPJ_7", "rptOPJ_8"})
        EXPECT_NE(report::nadjiIzvestaj(s(r)), nullptr) << r;
    std::vector<QString> prikazane;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane.push_back(o->objectName());
        if (o->objectName() == QLatin1String("F_Isplate_Fizickim_Licima_Sel"))
            o->setProperty("blnSelektovati", true);
        return 0;
    });
    const int fl =
        broj(s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Ana') RETURNING "
               "Fl_Id"));
    const int tr =
        broj(s("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('840-1-1') RETURNING Tr_Id"));
    for (int opj = 1; opj <= 8; ++opj) {
        SCOPED_TRACE(opj);
        // The payments go before the headers they refer to. The register then holds only this
        // pass's batch, while the types of earlier passes stay.
        Sql::izvrsi(db(), s("DELETE FROM Isplate_Fizickim_Licima"));
        Sql::izvrsi(db(), s("DELETE FROM Zag_Isplate_Fizickim_Licima"));
        // The pass number becomes the type's form number: pass 3 makes "Vrsta 3" with Vifl_OPJ 3,
        // and the print has to follow that value.
        const int vrsta = broj(
            s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, Vifl_Bruto_Koeficijent, "
              "Vifl_Porez, Vifl_Granica, Vifl_OPJ, Vifl_OPJ_Grupa) VALUES (:n, 1.25, 20, 100, :o, "
              "1) RETURNING Vifl_Id"),
            {{s("n"), s("Vrsta ") + QString::number(opj)}, {s("o"), opj}});
        // Each payment order kind is found by its name and tied to this type and account. A name
        // absent from Vrste_Virmana selects nothing, so its insert adds no row and raises no
        // error.
        for (const char* n :
             {"Porez (VOI)", "Porez (VOI) - Nezaposleni", "Doprinos za PIO (VOI) - Zaposleni",
              "Doprinos za PIO (VOI) - Nezaposleni", "Doprinos za zdravstvo (VOI)"})
            Sql::izvrsi(db(),
                        s("INSERT INTO Virmani (Vv_Id, Tr_Id, Vifl_Id) SELECT Vv_Id, :t, :v FROM "
                          "Vrste_Virmana WHERE Vv_NAZIV = :n"),
                        {{s("t"), tr}, {s("v"), vrsta}, {s("n"), s(n)}});
        const int z =
            broj(s("INSERT INTO Zag_Isplate_Fizickim_Licima (Kom_Id, Vifl_Id, Zifl_Red_Br, "
                   "Zifl_Datum) VALUES (1, :v, 1, :d) RETURNING Zifl_Id"),
                 {{s("v"), vrsta}, {s("d"), QDateTime(QDate(Sat::danas().year(), 1, 2), {})}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Isplate_Fizickim_Licima (Zifl_Id, Kom_Id, Vifl_Id, Fl_Id, "
                      "Ifl_Red_Br, Ifl_Kolicina, Ifl_Iznos, Ifl_Zaposlen) VALUES (:z, 1, :v, :f, "
                      "1, 1, 3333.27, 0)"),
                    {{s("z"), z}, {s("v"), vrsta}, {s("f"), fl}});
        // A new register in each pass reads the batch just inserted instead of keeping rows that
        // were deleted.
        F_Isplate_Fizickim_Licima_List f;
        f.Show();
        ASSERT_EQ(f.tekuciId(), z);
        prikazane.clear();
        poruke.poruke.clear();
        f.findChild<QAction*>(QLatin1String("tlbOPJSvi"))->trigger();
        EXPECT_EQ(prikazane, std::vector<QString>{s("Izv_Opsti")});
        // Exactly one question is expected, and the size is asserted first because the next line
        // reads element 0.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Štampa specifikacije?"));
        f.close();
    }
    Modalno::postaviRukovaoca({});
}

}  // namespace
