/*
 * Tests the dialogs and registers for users, roles and tables as a user works them: filling boxes,
 * clicking cells and pressing keys, with the result checked in the database. Where a register
 * opens a dialog, a handler fills it in and returns its result, so nothing waits for input. The
 * user dialog stays open after its first save because memberships need a stored user, whereas the
 * role dialog closes. The table register has no dialog and writes each change at once.
 */
#include "core/modOpsti.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/core/firme/FirmeFormeTest.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/RecordSetModel.h"
#include "ui/admin/korisnici/F_Korisnici_Det.h"
#include "ui/admin/korisnici/F_Korisnici_Lista.h"
#include "ui/admin/korisnici/F_Tabele_Lista.h"
#include "ui/admin/korisnici/F_Uloge_Det.h"
#include "ui/admin/korisnici/F_Uloge_List.h"
#include "ui/forma/modRs.h"
#include "ui/report/Registracija.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

class KorisniciFormeDb : public test::FirmeFormeTest {
  protected:
    // The id is bound in every call, also for queries that don't mention :id.
    int broj(const char* sql, int id = 0) {
        return Sql::skalar(db(), QLatin1String(sql), {{QStringLiteral("id"), id}}).toInt();
    }
    // Adds a user below the forms, through the business class, and returns the new id.
    int noviKorisnik() {
        return clsKorisnik_BUS().Dodaj(QStringLiteral("05"), QStringLiteral("Peri\u0107"),
                                       QStringLiteral("Pera"), QStringLiteral("pera"),
                                       QStringLiteral("tajna"), QString(), true, 0);
    }
    // Sets only the boxes named and leaves the rest as they are, so a later step can change one
    // box and save again.
    static void popuni(QObject* f, const std::vector<std::pair<const char*, QString>>& polja) {
        for (const auto& [ime, tekst] : polja) deo<QLineEdit>(f, ime)->setText(tekst);
    }
    // The grid's row whose field holds the text, -1 when none.
    static int red(QTableView* g, const QString& polje, const QString& tekst) {
        const auto* m = modRs::ModelGrida(g);
        // The column is found by its field name, so the tests don't depend on the order of the
        // columns.
        const int k = m->recordSet().indeksPolja(polje);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, k).data(Qt::EditRole).toString() == tekst) return r;
        return -1;
    }
    // A click on a cell, as the user gives it.
    static void klikniCeliju(QTableView* g, int r, const QString& polje) {
        const QModelIndex i =
            g->model()->index(r, modRs::ModelGrida(g)->recordSet().indeksPolja(polje));
        // Item views take mouse events on their viewport. The cell must be laid out and visible,
        // or its rectangle is empty and the click misses.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
};

TEST_F(KorisniciFormeDb, NoviKorisnikProvereIPrvoSnimanje) {
    // With no code in the table the numbering starts over, so the new user is offered "01".
    Sql::izvrsi(db(), QStringLiteral("UPDATE Korisnici SET Kor_Sifra = NULL"));
    F_Korisnici_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), QStringLiteral("01"));
    EXPECT_TRUE(deo<QCheckBox>(&f, "chkAktivan")->isChecked());
    auto* tabovi = deo<QTabWidget>(&f, "SSTab1");
    // The membership tabs stay closed until the user is stored, since a membership needs the
    // user's id.
    for (int t = 1; t <= 3; ++t) EXPECT_FALSE(tabovi->isTabEnabled(t)) << t;

    struct Slucaj {
        QString sifra, prezime, ime, korisnickoIme;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {{},
         QStringLiteral("Peri\u0107"),
         QStringLiteral("Pera"),
         QStringLiteral("pera"),
         "Prezime niste uneli !"},
        {QStringLiteral("01"),
         {},
         QStringLiteral("Pera"),
         QStringLiteral("pera"),
         "Prezime niste uneli !"},
        {QStringLiteral("01"), QStringLiteral("Peri\u0107"), {}, {}, "Ime niste uneli !"},
        {QStringLiteral("01"), QStringLiteral("Peri\u0107"), QStringLiteral("Pera"),
         QStringLiteral(" "), "Korisni~ko ime niste uneli !"},
    };
    // The checks stop at the first one that fails: with both the name and the user name missing,
    // only the name is reported. A user name of one space counts as missing.
    for (const Slucaj& s : slucajevi) {
        poruke.poruke.clear();
        popuni(&f, {{"txtSifra", s.sifra},
                    {"txtPrezime", s.prezime},
                    {"txtIme", s.ime},
                    {"txtKorisnickoIme", s.korisnickoIme}});
        klikni(&f, "cmdSnimi");
        ASSERT_EQ(poruke.poruke.size(), 1u) << s.poruka;
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Korisnici"));
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(poruke.poruke[0].ikona, 4);
    }
    // None of the refused saves left a row; only the user present from the start is there.
    EXPECT_EQ(broj("SELECT count(*) FROM Korisnici"), 1);

    // The first save stays open, in change mode, with the memberships usable.
    poruke.poruke.clear();
    // Only two boxes are set: the code, surname and name are still there from the last refused
    // case.
    popuni(&f,
           {{"txtKorisnickoIme", QStringLiteral("pera")}, {"txtLozinka", QStringLiteral("tajna")}});
    klikni(&f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    // Id 1 belongs to the user who was there before.
    ASSERT_GT(f.Kor_Id, 1);
    // The mode went from 2 to 1, so the next save changes this user and doesn't insert a second
    // one.
    EXPECT_EQ(f.EditMod, 1);
    // The result is still 0, so the dialog hasn't been closed by the save.
    EXPECT_EQ(f.result(), 0);
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(tabovi->isTabEnabled(t)) << t;
    EXPECT_EQ(deo<QLineEdit>(&f, "txtLozinka")->text(), QString());  // never read back
    EXPECT_EQ(deo<QLineEdit>(&f, "txtPrezime")->text(), QStringLiteral("Peri\u0107"));
    // The second save closes; the empty password box kept the password.
    popuni(&f, {{"txtIme", QStringLiteral("Petar")}});
    klikni(&f, "cmdSnimi");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT Kor_Ime FROM Korisnici WHERE Kor_Id = :id"),
                          {{QStringLiteral("id"), f.Kor_Id}})
                  .toString(),
              QStringLiteral("Petar"));
    // The second save was made with an empty password box, and the stored password must still be
    // there.
    EXPECT_EQ(broj("SELECT count(*) FROM Korisnici WHERE Kor_Id = :id AND Kor_Lozinka IS NOT NULL",
                   f.Kor_Id),
              1);

    // A fresh dialog offers the next code after the "01" just saved.
    F_Korisnici_Det drugi;
    drugi.EditMod = 2;
    drugi.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(&drugi, "txtSifra")->text(), QStringLiteral("02"));
}

// A membership ticked in view mode is stored at once; unticking removes it.
// Past 99 users the code takes a third digit: the box and the column hold it on both engines.
TEST_F(KorisniciFormeDb, SifraPreko99) {
    Sql::izvrsi(db(), QStringLiteral("UPDATE Korisnici SET Kor_Sifra = '99'"));
    F_Korisnici_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    // The next code is worked out as a number: 99 gives 100.
    EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), QStringLiteral("100"));
    popuni(&f, {{"txtPrezime", QStringLiteral("Novi")},
                {"txtIme", QStringLiteral("Novi")},
                {"txtKorisnickoIme", QStringLiteral("novi")},
                {"txtLozinka", QStringLiteral("tajna")}});
    klikni(&f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(broj("SELECT count(*) FROM Korisnici WHERE Kor_Sifra = '100'"), 1);
}

// In view mode the user's own data is locked, but the membership grids still work and write on
// each click.
TEST_F(KorisniciFormeDb, ClanstvaUPregledu) {
    const int kor = noviKorisnik();
    ASSERT_GT(kor, 1);
    // One membership grid: its tab, the row to click, and the query that counts the link for the
    // user.
    struct Slucaj {
        int tab;
        const char* grid;
        const char* polje;
        QString naziv;
        const char* upit;
    };
    const Slucaj slucajevi[] = {
        {2, "grdUloge", "Ulo_Naziv", QStringLiteral("Administratori"),
         "SELECT count(*) FROM Korisnici_Uloge WHERE Kor_Id = :id AND Ulo_Id = 1"},
        {3, "grdKom", "Kom_Naziv", QStringLiteral("Moja firma"),
         "SELECT count(*) FROM Komitenti_Korisnici WHERE Kor_Id = :id AND Kom_Id = 1"},
    };
    F_Korisnici_Det f;
    f.EditMod = 0;
    f.Kor_Id = kor;
    f.show();
    // The frame with the user's data is disabled by mode 0, while the tabs with the grids are not.
    EXPECT_FALSE(deo(&f, "frmOsn")->isEnabled());
    EXPECT_EQ(deo<QLineEdit>(&f, "txtLozinka")->text(), QString());
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.grid);
        // The tab is brought to the front before clicking, since the cells of a hidden page can't
        // be hit.
        deo<QTabWidget>(&f, "SSTab1")->setCurrentIndex(s.tab);
        auto* g = deo<QTableView>(&f, s.grid);
        const int r = red(g, QLatin1String(s.polje), s.naziv);
        ASSERT_GE(r, 0);
        // The first click ticks and the second unticks, so each case ends as it began. Both the
        // database and the box in column 2 have to follow at once.
        for (int ocekivano : {1, 0}) {
            klikniCeliju(g, r, QStringLiteral("Pripada"));
            EXPECT_EQ(broj(s.upit, kor), ocekivano);
            EXPECT_EQ(g->model()->index(r, 2).data(Qt::CheckStateRole).toInt(),
                      ocekivano ? Qt::Checked : Qt::Unchecked);
        }
        klikniCeliju(g, r, QLatin1String(s.polje));  // the name is no button
        EXPECT_EQ(broj(s.upit, kor), 0);
    }
    f.reject();  // "Izlaz" undoes nothing
    EXPECT_EQ(broj("SELECT count(*) FROM Korisnici WHERE Kor_Id = :id", kor), 1);
}

TEST_F(KorisniciFormeDb, RegistarKorisnikaBrisanje) {
    const int kor = noviKorisnik();
    F_Korisnici_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    // The new user comes last in the register, after the one who was there from the start.
    f.Zadnji();
    EXPECT_EQ(f.vrednost(QStringLiteral("Kor_Korisnicko_Ime")).toString(), QStringLiteral("pera"));
    // The refusal comes first, as an accepted deletion would leave no row to ask about. The loop
    // variable hides the fixture's handler of the same name.
    for (int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        poruke.odgovori = {odgovor};
        QTest::keyClick(&f, Qt::Key_F7);
        EXPECT_EQ(f.brojRedova(), odgovor == modOpsti::IzlazNe ? 2 : 1);
        // The comparison gives 1 after "no" and 0 after "yes", which is the expected count of
        // rows.
        EXPECT_EQ(broj("SELECT count(*) FROM Korisnici WHERE Kor_Id = :id", kor),
                  odgovor == modOpsti::IzlazNe);
    }
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Korisnik"));
    EXPECT_EQ(poruke.poruke[0].tip, 3);
}

// The register adds the user the dialog saved, though the dialog stayed open after its first save.
TEST_F(KorisniciFormeDb, RegistarKorisnikaDodaje) {
    // Stands in for the user while the dialog would be open. It gets a plain QObject, so Ucitaj is
    // called by name and the boxes are found by theirs.
    odgovor = [](QObject* f) {
        QMetaObject::invokeMethod(f, "Ucitaj");
        popuni(f, {{"txtPrezime", QStringLiteral("Markovi\u0107")},
                   {"txtIme", QStringLiteral("Marko")},
                   {"txtKorisnickoIme", QStringLiteral("marko")}});
        klikni(f, "cmdSnimi");
        // The first save leaves the dialog open, so it is then closed with cancel and 0 is
        // returned. The register must still notice that a user was stored and show the new row.
        klikni(f, "cmdOdustani");
        return 0;
    };
    F_Korisnici_Lista f;
    f.Show();
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(QStringLiteral("Kor_Prezime")).toString(),
              QStringLiteral("Markovi\u0107"));
    // The handler never set a code, so this is the one the dialog offered.
    EXPECT_EQ(f.vrednost(QStringLiteral("Kor_Sifra")).toString(), QStringLiteral("02"));
}

TEST_F(KorisniciFormeDb, UlogaProvereIZatvaranjePosleDodavanja) {
    // The links of users to roles go before the roles they point to.
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Korisnici_Uloge"));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Uloge"));
    struct Slucaj {
        QString sifra, naziv;
        const char* poruka;  // nullptr: saved and closed
    };
    const Slucaj slucajevi[] = {
        {{}, {}, "Naziv niste uneli !"},  // the name first
        {{}, QStringLiteral("Blagajnici"), "[ifru niste uneli !"},
        {QStringLiteral("01"), QStringLiteral("Blagajnici"), nullptr},
    };
    F_Uloge_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    // With the roles deleted the numbering starts from "01" again. The first two cases below then
    // overwrite this offer with an empty code.
    EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), QStringLiteral("01"));
    for (const Slucaj& s : slucajevi) {
        poruke.poruke.clear();
        popuni(&f, {{"txtSifra", s.sifra}, {"txtNaziv", s.naziv}});
        klikni(&f, "cmdSnimi");
        // The saved case skips the message checks. Messages were emptied at its start, so the
        // check after the loop shows that it gave none.
        if (!s.poruka) continue;
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Uloge"));
        EXPECT_EQ(f.result(), 0);
    }
    EXPECT_TRUE(poruke.poruke.empty());
    // Unlike the user dialog, this one closes on its first save.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(broj("SELECT count(*) FROM Uloge WHERE Ulo_Id = :id AND Ulo_Sifra = '01'", f.Ulo_Id),
              1);
}

TEST_F(KorisniciFormeDb, RegistarUlogaDodajIzmeniBrisi) {
    // Serves both F5 and F6 and tells them apart by the mode: 2 stores "Prodavci", a change
    // renames it to "Kasiri". Mode 0 leaves everything alone and counts as cancelled.
    odgovor = [](QObject* f) {
        QMetaObject::invokeMethod(f, "Ucitaj");
        const int mod = f->property("EditMod").toInt();
        if (mod == 0) return 0;
        deo<QLineEdit>(f, "txtNaziv")
            ->setText(mod == 2 ? QStringLiteral("Prodavci") : QStringLiteral("Kasiri"));
        klikni(f, "cmdSnimi");
        return 1;
    };
    F_Uloge_List f;
    f.Show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Uloge korisnika u sistemu"));
    ASSERT_EQ(f.brojRedova(), 1);
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(f.brojRedova(), 2);
    // The code offered after the one role already there.
    EXPECT_EQ(f.vrednost(QStringLiteral("Ulo_Sifra")).toString(), QStringLiteral("02"));
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(f.vrednost(QStringLiteral("Ulo_Naziv")).toString(), QStringLiteral("Kasiri"));
    // Kept before the deletion, because the row is gone from the register afterwards.
    const int id = f.vrednost(QStringLiteral("Ulo_Id")).toInt();
    for (int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        // Each F7 asks once and takes the answer queued here: after "no" the role stays, after
        // "yes" it is gone.
        poruke.odgovori = {odgovor};
        QTest::keyClick(&f, Qt::Key_F7);
        EXPECT_EQ(broj("SELECT count(*) FROM Uloge WHERE Ulo_Id = :id", id),
                  odgovor == modOpsti::IzlazNe);
    }
    EXPECT_EQ(f.brojRedova(), 1);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Uloge"));
    // On an empty list change, view and delete do nothing.
    f.UkloniRed();
    prikazane.clear();
    poruke.poruke.clear();
    for (Qt::Key t : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) QTest::keyClick(&f, t);
    EXPECT_TRUE(prikazane.empty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// Edited in place: a flag click or a new description writes the row at once; the name is not
// editable.
TEST_F(KorisniciFormeDb, TabeleUpisujuRedOdmah) {
    // Gives the row a known start: no description and Tab_Dodaj set to -1. The expected states
    // below also rely on its other three flags being 0.
    Sql::izvrsi(db(),
                QStringLiteral(
                    "UPDATE Tabele SET Tab_Opis = NULL, Tab_Dodaj = -1 WHERE Tab_Naziv = 'Roba'"));
    F_Tabele_Lista f;
    f.Show();
    // The register offers none of these actions, because its rows are edited in place.
    for (const char* kljuc : {"Dodaj", "Izmeni", "Brisi", "Vidi"})
        EXPECT_EQ(f.findChild<QAction*>(QLatin1String(kljuc)), nullptr) << kljuc;
    QTableView* g = f.grid();
    const int r = red(g, QStringLiteral("Tab_Naziv"), QStringLiteral("Roba"));
    ASSERT_GE(r, 0);
    // Reads the row from the database and not from the grid, as the description followed by the
    // four flags. An empty description leaves the text starting with a space, as in " -1 0 -1 0".
    const auto stanje = [&] {
        const RecordSet rs =
            Sql::upit(db(), QStringLiteral("SELECT Tab_Opis, Tab_Dodaj, Tab_Izmeni, Tab_Brisi, "
                                           "Tab_Proknjizi FROM Tabele WHERE Tab_Naziv = 'Roba'"));
        QString t = rs.value(0).toString();
        for (int i = 1; i <= 4; ++i) t += QLatin1Char(' ') + QString::number(rs.value(i).toInt());
        return t;
    };
    struct Korak {
        const char* polje;
        const char* posle;
    };
    // A click flips one flag between 0 and -1, and the steps add up. From "-1 0 0 0" Tab_Brisi
    // gives "-1 0 -1 0", Tab_Dodaj then gives "0 0 -1 0", and Tab_Brisi again "0 0 0 0".
    const Korak koraci[] = {
        {"Tab_Brisi", " -1 0 -1 0"},
        {"Tab_Dodaj", " 0 0 -1 0"},
        {"Tab_Brisi", " 0 0 0 0"},
        {"Tab_Opis", " 0 0 0 0"},  // a click on the description flips nothing
    };
    for (const Korak& k : koraci) {
        klikniCeliju(g, r, QLatin1String(k.polje));
        EXPECT_EQ(stanje(), QLatin1String(k.posle)) << k.polje;
    }
    RecordSetModel* m = modRs::ModelGrida(g);
    const int opis = m->recordSet().indeksPolja(QStringLiteral("Tab_Opis"));
    const int naziv = m->recordSet().indeksPolja(QStringLiteral("Tab_Naziv"));
    // Writes through the grid's model, as an editor does on closing, and the database must have
    // the text straight away.
    EXPECT_TRUE(g->model()->setData(g->model()->index(r, opis), QStringLiteral("Artikli")));
    EXPECT_EQ(stanje(), QStringLiteral("Artikli 0 0 0 0"));
    EXPECT_FALSE(g->model()->flags(g->model()->index(r, naziv)) & Qt::ItemIsEditable);
    // The model itself refuses the name, so it can't be changed even by a call that ignores the
    // cell's flags.
    EXPECT_FALSE(g->model()->setData(g->model()->index(r, naziv), QStringLiteral("Drugo")));
    EXPECT_EQ(broj("SELECT count(*) FROM Tabele WHERE Tab_Naziv = 'Roba'"), 1);
}

TEST_F(KorisniciFormeDb, TabeleStampaIVracaNaPrvi) {
    test::KukeRegistra kuke;
    std::vector<Registar::IzlazListe> primljeno;
    // The print hook belongs to the class and not to one register. It only collects what would be
    // printed, into a vector that lives as long as this test.
    Registar::postaviStampu([&](const Registar::IzlazListe& l) { primljeno.push_back(l); });
    F_Tabele_Lista f;
    f.Show();
    // Leaves the first row, so that the return to it after printing can be seen in the status
    // line.
    f.Zadnji();
    f.findChild<QAction*>(QStringLiteral("Stampa"))->trigger();
    ui::report::Registruj();
    ASSERT_EQ(primljeno.size(), 1u);
    EXPECT_EQ(primljeno[0].naslov, QStringLiteral("Tabele"));
    // The labels arrive as an open record set without records, not as a closed one.
    EXPECT_TRUE(primljeno[0].labele.IsOpen());
    EXPECT_EQ(primljeno[0].labele.RecordCount(), 0);
    EXPECT_EQ(f.tekstStatusa().left(2), QStringLiteral("1-"));
}

}  // namespace
