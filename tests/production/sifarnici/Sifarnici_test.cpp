// Operations, machines and phases: code proposals up to the column's width, the registers'
// add, change and delete through the frame (a refused delete keeps its row), the operation
// dialog's phases tab after the first save, and the chooser's phase filter.
#include "production/sifarnici/Sifarnici.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"
#include "production/sifarnici/F_Operacije_Det.h"
#include "production/sifarnici/F_Operacije_Izbor.h"
#include "production/sifarnici/F_Operacije_List.h"
#include "production/sifarnici/clsMasina.h"
#include "production/sifarnici/clsOperacije.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "tests/ui/forma/KukeRegistra.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Runs the forms against a test database: rows are seeded through the classes or plain SQL, a
// command or button is triggered, and the result is read back from both the form and the tables. A
// modal dialog blocks the call that opens it, so its steps are handed to test::ModalniOdgovori as
// a lambda before that call. Messages gather in poruke for the whole test, and poruke.odgovori is
// filled before a delete. The firm lives in the shared session, so a test that changes it affects
// what follows.
QString tSifarnici(const char* s) { return QString::fromUtf8(s); }

class ProizvodnjaSifarniciDb : public test::LagerDb {
  protected:
    // The code proposal test leaves the session on firm 2. The firm is set back to 1 before the
    // base class tears down, so neither that step nor a later test sees the wrong one.
    void TearDown() override {
        sesija().lngKomId = 1;
        LagerDb::TearDown();
    }
    // Returns the id given by Dodaj, which the tests use for links and bill lines. The 750 is the
    // unit of measure, the same id the chooser test puts on lblJm.
    int operacija(const QString& sifra, const QString& naziv = tSifarnici("Op")) {
        return op.Dodaj(750, sifra, naziv, 10, QString(), false, 0);
    }
    // The table name is joined into the text because SQL cannot bind an identifier, so pass only
    // literals. The count covers the whole table, with no filter by firm.
    int brojRedova(const char* tabela) {
        return Sql::skalar(db(), tSifarnici("SELECT COUNT(*) FROM ") + QLatin1String(tabela))
            .toInt();
    }
    // The texts shown for errors, in order.
    QStringList greske() const {
        // Copies every recorded text since the test began and clears nothing. Checks made after
        // other messages therefore use last() or contains() instead of comparing the whole list.
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        return l;
    }
    clsOperacije op;
    test::TestRukovalac poruke;
};

TEST_F(ProizvodnjaSifarniciDb, PredloziSifriDoSirineKolone) {
    using production::sifarnici::sledecaSifra;
    const auto predlog = [](const char* tabela, const char* kolona, int duzina) {
        return sledecaSifra(QLatin1String(tabela), QLatin1String(kolona), duzina,
                            tSifarnici("Naslov"));
    };
    // On empty tables the proposal starts at 1 and is padded with zeros to the column's width: 001
    // for three characters, 01 for two.
    EXPECT_EQ(predlog("Operacije", "Op_Sifra", 3), tSifarnici("001"));
    EXPECT_EQ(predlog("Masine", "Mas_Sifra", 2), tSifarnici("01"));
    operacija(tSifarnici("001"));
    operacija(tSifarnici("7"));  // typed without zeros: counted by its number
    clsMasina m;
    ASSERT_GT(m.Dodaj(tSifarnici("41"), tSifarnici("Strug"), QString()), 0);
    // The codes are 001 and 7, so the highest number is 7 and the next is 8, padded to 008.
    // Compared as text the result would be the same here, but the padding shows that the width
    // comes from the argument and not from the last code typed.
    EXPECT_EQ(predlog("Operacije", "Op_Sifra", 3), tSifarnici("008"));
    EXPECT_EQ(predlog("Masine", "Mas_Sifra", 2), tSifarnici("42"));
    // Another firm's machines do not count.
    test::dodajFirmu(db(), 2);
    // The proposal takes the firm from the session: the call that gave 42 for firm 1 starts again
    // at 01 here.
    sesija().lngKomId = 2;
    EXPECT_EQ(predlog("Masine", "Mas_Sifra", 2), tSifarnici("01"));
    ASSERT_GT(m.Dodaj(tSifarnici("99"), tSifarnici("Presa"), QString()), 0);
    // No message so far, so the two expected at the end come from the two refused proposals alone.
    EXPECT_TRUE(poruke.poruke.empty());
    // Past the widest code: refused with a message, no code longer than the column.
    EXPECT_EQ(predlog("Masine", "Mas_Sifra", 2), QString());
    // After 999 the next number would be 1000, four characters for a column of three, just as 99
    // leads to 100 in a column of two.
    operacija(tSifarnici("999"));
    EXPECT_EQ(predlog("Operacije", "Op_Sifra", 3), QString());
    // QStringList(2, text) is the same text twice, one for each refused call.
    EXPECT_EQ(greske(), QStringList(2, tSifarnici("Sve {ifre su zauzete !")));
}

// The operation's links go with it; one a bill names stays, and the register keeps its row.
TEST_F(ProizvodnjaSifarniciDb, RegistarOperacija) {
    const int p = roba(tSifarnici("P"));
    const int a = operacija(tSifarnici("001"), tSifarnici("Sečenje"));
    const int b = operacija(tSifarnici("002"), tSifarnici("Bojenje"));
    clsFaze fz;
    const int faza = fz.Dodaj(1, tSifarnici("Priprema"));
    ASSERT_GT(op.DodajFazu(a, faza), 0);
    const int zs = Sql::skalar(db(),
                               tSifarnici("INSERT INTO Zag_Sast (Kom_Id, Rob_Id, Zs_Red_Br, "
                                          "Zs_Kolicina) VALUES (1, :p, 1, 1) RETURNING Zs_Id"),
                               {{tSifarnici("p"), p}})
                       .toInt();
    // This bill line names operation b, and that reference is what makes its delete fail below.
    // Operation a has only a phase link, which does not hold it back.
    Sql::izvrsi(db(),
                tSifarnici("INSERT INTO Stv_Sast (Zs_Id, Op_Id, Ss_Red_Br) VALUES (:z, :o, 1)"),
                {{tSifarnici("z"), zs}, {tSifarnici("o"), b}});

    F_Operacije_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    // Change: the dialog saves and the row shows the stored values.
    {
        test::ModalniOdgovori m({[](QWidget& d) {
            deo<QLineEdit>(d, tSifarnici("txtNaziv"))->setText(tSifarnici("Rezanje"));
            // The price is typed with a decimal comma; 12,5 must be stored as 12.5, as the check
            // on Op_Cena shows.
            deo<QLineEdit>(d, tSifarnici("txtCena"))->setText(tSifarnici("12,5"));
            klikni(d, "cmdSnimi");
        }});
        f.PostaviRed(0);
        f.Komanda(tSifarnici("Izmeni"));
    }
    EXPECT_EQ(greske(), QStringList());
    EXPECT_EQ(f.vrednost(tSifarnici("Op_Naziv")).toString(), tSifarnici("Rezanje"));
    EXPECT_DOUBLE_EQ(f.vrednost(tSifarnici("Op_Cena")).toDouble(), 12.5);

    struct Slucaj {
        int red;
        bool obrisan;
    };
    // The refused row comes first on purpose: row 1 is b and stays, so row 0 is still a. In the
    // opposite order, deleting row 0 would move b up and leave no row 1 to select.
    for (const Slucaj c : {Slucaj{1, false}, Slucaj{0, true}}) {
        // The answer must be queued before Brisi asks for it; each pass sets it afresh. With 6 the
        // delete goes ahead.
        poruke.odgovori = {6};
        f.PostaviRed(c.red);
        // Read before the command, because after a successful delete the current row belongs to
        // another operation.
        const int id = f.vrednost(tSifarnici("Op_Id")).toInt();
        f.Komanda(tSifarnici("Brisi"));
        EXPECT_EQ(Sql::skalar(db(), tSifarnici("SELECT COUNT(*) FROM Operacije WHERE Op_Id = :o"),
                              {{tSifarnici("o"), id}})
                      .toInt(),
                  c.obrisan ? 0 : 1);
    }
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(tSifarnici("Op_Id")).toInt(), b);
    EXPECT_TRUE(greske().contains(tSifarnici("Neuspe{no brisanje")));
    // The only link was the one of a, so an empty table shows that deleting the operation took it
    // along.
    EXPECT_EQ(brojRedova("Operacije_Faze"), 0);
}

// The first save proposes 001, stays open in change mode on the phases tab and links phases.
TEST_F(ProizvodnjaSifarniciDb, NovaOperacijaIFaze) {
    clsFaze fz;
    const int f1 = fz.Dodaj(1, tSifarnici("Priprema"));
    fz.Dodaj(2, tSifarnici("Završna"));
    F_Operacije_Det d;
    // EditMod 2 opens the dialog for a new operation; the first successful save turns it into 1,
    // checked below.
    d.EditMod = 2;
    d.Ucitaj();
    auto* tab = deo<QTabWidget>(d, tSifarnici("tabOperacija"));
    EXPECT_FALSE(tab->isTabVisible(1));
    EXPECT_EQ(deo<QLineEdit>(d, tSifarnici("txtSifra"))->text(), tSifarnici("001"));
    deo<QLineEdit>(d, tSifarnici("txtNaziv"))->setText(tSifarnici("Brušenje"));
    klikni(d, "cmdSnimi");
    // The name is filled but no unit is chosen, so the save stops with this one message.
    EXPECT_EQ(greske(), QStringList{tSifarnici("Jedinicu mere niste uneli !")});
    {
        test::ModalniOdgovori m({[](QWidget& izbor) {
            deo<QLineEdit>(izbor, tSifarnici("txtNaziv"))->setText(tSifarnici("kilo"));
            // The chooser's command is called by name through Qt's meta-object, so the test needs
            // no button or header for it.
            QMetaObject::invokeMethod(&izbor, "cmdOdaberi_Click");
        }});
        klikni(d, "cmdJm");
    }
    // The label shows the unit, while its id travels in the Tag property, as text.
    EXPECT_EQ(deo<QLabel>(d, tSifarnici("lblJm"))->property("Tag").toString(), tSifarnici("751"));
    deo<QLineEdit>(d, tSifarnici("txtNorma"))->setText(tSifarnici("abc"));
    klikni(d, "cmdSnimi");
    EXPECT_EQ(greske().last(), tSifarnici("Norma nije dobro une{ena !"));
    // Neither refused save, the one without a unit nor the one with a bad norm, may leave a row
    // behind.
    EXPECT_EQ(brojRedova("Operacije"), 0);
    // An empty norm is accepted, unlike text that is not a number.
    deo<QLineEdit>(d, tSifarnici("txtNorma"))->clear();
    klikni(d, "cmdSnimi");
    ASSERT_GT(d.Op_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    // The dialog has saved but not finished: it stays usable so that phases can be linked to the
    // id it has just received.
    EXPECT_TRUE(d.result() != QDialog::Accepted);
    EXPECT_TRUE(tab->isTabVisible(1));
    EXPECT_EQ(tab->currentIndex(), 1);
    {
        test::ModalniOdgovori m({[](QWidget& izbor) {
            deo<QLineEdit>(izbor, tSifarnici("txtNaziv"))->setText(tSifarnici("Prip"));
            QMetaObject::invokeMethod(&izbor, "cmdOdaberi_Click");
        }});
        klikni(d, "cmdDodajFazu");
    }
    auto* grid = deo<QTableView>(d, tSifarnici("grdFaze"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    clsOperacije c;
    // Reads the link from the other side: listing by phase f1 must find the operation just saved.
    c.Izlistaj(f1);
    EXPECT_EQ(c.rsLista.RecordCount(), 1);
    EXPECT_EQ(c.rsLista.value(tSifarnici("Op_NAZIV")).toString(), tSifarnici("Brušenje"));
    // The link to remove is the grid's current row, so one is selected before the button is
    // pressed.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    klikni(d, "cmdBrisiFazu");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(brojRedova("Operacije_Faze"), 0);
}

// Phase 0 means no filter and lists both operations; the real phase lists only the one linked to
// it. A new operation is then entered from inside an unfiltered chooser.
TEST_F(ProizvodnjaSifarniciDb, IzborPoFaziIUnosNove) {
    clsFaze fz;
    const int faza = fz.Dodaj(1, tSifarnici("Priprema"));
    const int a = operacija(tSifarnici("001"), tSifarnici("Sečenje"));
    operacija(tSifarnici("002"), tSifarnici("Bojenje"));
    op.DodajFazu(a, faza);
    struct Slucaj {
        int fzId;
        int redova;
    };
    for (const Slucaj c : {Slucaj{0, 2}, Slucaj{faza, 1}}) {
        IzborOkvir izbor(F_Operacije_Izbor());
        // The phase must be set before Ucitaj, which reads the rows.
        izbor.setProperty("Fz_Id", c.fzId);
        izbor.Ucitaj();
        EXPECT_EQ(izbor.brojRedova(), c.redova) << c.fzId;
    }
    IzborOkvir izbor(F_Operacije_Izbor());
    izbor.Ucitaj();
    {
        test::ModalniOdgovori m({[](QWidget& d) {
            // Sets the unit's id straight into the Tag, which spares the test a second modal
            // dialog for choosing the unit.
            deo<QLabel>(d, tSifarnici("lblJm"))->setProperty("Tag", tSifarnici("750"));
            deo<QLineEdit>(d, tSifarnici("txtNaziv"))->setText(tSifarnici("Pakovanje"));
            klikni(d, "cmdSnimi");
        }});
        klikni(izbor, "cmdNova");
    }
    // Two seeded operations and the new one: the chooser reloads after the dialog closes.
    EXPECT_EQ(izbor.brojRedova(), 3);
    izbor.reject();
    // Leaving the chooser without a choice returns 0, even though an operation was added from it.
    EXPECT_EQ(izbor.property("Op_Id").toInt(), 0);
}

// Machines and phases through the declared registers: the checks, the add, and a refused
// delete keeping the row.
TEST_F(ProizvodnjaSifarniciDb, RegistriMasinaIFaza) {
    test::KukeRegistra kuke;
    F_Sifarnik_Lista masine(production::sifarnici::Masine());
    masine.Show();
    {
        // One open dialog takes three saves: a name of spaces only, then an empty code, then valid
        // values. The refused ones must leave it open for the next try.
        test::ModalniOdgovori m({[](QWidget& d) {
            EXPECT_EQ(deo<QLineEdit>(d, tSifarnici("txtSifra"))->text(), tSifarnici("01"));
            deo<QLineEdit>(d, tSifarnici("txtNaziv"))->setText(tSifarnici("   "));
            klikni(d, "cmdSnimi");
            deo<QLineEdit>(d, tSifarnici("txtSifra"))->clear();
            klikni(d, "cmdSnimi");
            deo<QLineEdit>(d, tSifarnici("txtSifra"))->setText(tSifarnici("01"));
            deo<QLineEdit>(d, tSifarnici("txtNaziv"))->setText(tSifarnici("Strug"));
            klikni(d, "cmdSnimi");
        }});
        masine.Komanda(tSifarnici("Dodaj"));
    }
    // At the second save the name is still blank as well, yet only the code is reported, so the
    // code is checked first and one message is shown at a time.
    EXPECT_EQ(greske(), (QStringList{tSifarnici("Obavezan naziv"), tSifarnici("Obavezna {ifra")}));
    ASSERT_EQ(masine.brojRedova(), 1);
    EXPECT_EQ(masine.vrednost(tSifarnici("Mas_Sifra")).toString(), tSifarnici("01"));
    // The print keeps the 7-bit title, the export has its own.
    QStringList naslovi;
    Registar::postaviStampu([&](const Registar::IzlazListe& l) { naslovi << l.naslov; });
    Registar::postaviExcel([&](const Registar::IzlazListe& l) { naslovi << l.naslov; });
    for (const char* meni : {"mnuStampa", "mnuExcel"})
        masine.findChild<QAction*>(QLatin1String(meni))->trigger();
    // The hooks are static and hold a reference to the local naslovi, so they are emptied before
    // it goes out of scope.
    Registar::postaviStampu({});
    Registar::postaviExcel({});
    EXPECT_EQ(naslovi, (QStringList{tSifarnici("Ma{ine"), tSifarnici("Masine")}));

    clsFaze fz;
    const int faza = fz.Dodaj(1, tSifarnici("Priprema"));
    // This link is what makes the delete of the first phase fail later on.
    op.DodajFazu(operacija(tSifarnici("001")), faza);
    F_Sifarnik_Lista faze(production::sifarnici::Faze());
    faze.Show();
    {
        test::ModalniOdgovori m({[](QWidget& d) {
            EXPECT_EQ(deo<QLineEdit>(d, tSifarnici("txtRedBr"))->text(), tSifarnici("2"));
            // The ordinal must be a whole number, so 2,5 is refused here although a price may
            // carry a decimal comma.
            deo<QLineEdit>(d, tSifarnici("txtRedBr"))->setText(tSifarnici("2,5"));
            deo<QLineEdit>(d, tSifarnici("txtNaziv"))->setText(tSifarnici("Završna"));
            klikni(d, "cmdSnimi");
            deo<QLineEdit>(d, tSifarnici("txtRedBr"))->setText(tSifarnici("2"));
            klikni(d, "cmdSnimi");
        }});
        faze.Komanda(tSifarnici("Dodaj"));
    }
    EXPECT_EQ(greske().last(), tSifarnici("Redni broj niste dobro uneli !"));
    ASSERT_EQ(faze.brojRedova(), 2);
    // The linked phase stays, the other goes.
    for (int red : {0, 1}) {
        // Row 0 is the linked phase; its refused delete leaves both rows in place, so index 1
        // still points at the other phase in the second pass.
        poruke.odgovori = {6};
        faze.PostaviRed(red);
        faze.Komanda(tSifarnici("Brisi"));
    }
    ASSERT_EQ(faze.brojRedova(), 1);
    EXPECT_EQ(faze.vrednost(tSifarnici("Fz_Id")).toInt(), faza);
    EXPECT_TRUE(greske().contains(tSifarnici("Neuspe{no brisanje")));
}

}  // namespace
