// The cash-register chooser over its code list and the waiter sign-in, offscreen.
#include "core/modMetod.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "retail/kasa/F_Kase_Izbor.h"
#include "retail/kasa/clsKase.h"
#include "retail/kasa/izb_PrijavaKonobara.h"
#include "stock/modLager.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace zorel;

namespace {

// Reads the literals as UTF-8.
QString tKp(const char* t) { return QString::fromUtf8(t); }

class KaseIPrijavaDb : public test::BazaTest {
  protected:
    // RETURNING hands back the id the database gave the new row, so the tests need not assume any
    // numbering.
    int kasa(const char* naziv) {
        return Sql::skalar(db(), tKp("INSERT INTO Kase (Kas_NAZIV) VALUES (:n) RETURNING Kas_Id"),
                           {{tKp("n"), tKp(naziv)}})
            .toInt();
    }
    test::TestRukovalac poruke;
};

// Part of a name anywhere shows every register holding it; cleared, every register; the chosen
// row's id and name; a failed list leaves the chooser empty, "Odaberi" doing nothing.
TEST_F(KaseIPrijavaDb, IzborKase) {
    const int k1 = kasa("Kasa sank"), k2 = kasa("Kasa basta"), k3 = kasa("Glavna");
    EXPECT_EQ(modLager::DajPodrazumevaniKasId(), 0);  // three registers: no default
    IzborOkvir f(F_Kase_Izbor());
    EXPECT_EQ(f.windowTitle(), tKp(" Izbor kase"));
    ASSERT_EQ(f.brojRedova(), 3);
    // The search ignores case: "AS" is found in "Kasa sank" and "Kasa basta" but not in "Glavna",
    // and "ast" only in "basta".
    f.pretraga()->setText(tKp("AS"));
    ASSERT_EQ(f.brojRedova(), 2);
    f.pretraga()->setText(tKp("ast"));
    ASSERT_EQ(f.brojRedova(), 1);
    f.cmdOdaberi_Click();
    EXPECT_EQ(f.property("Kas_Id").toInt(), k2);
    EXPECT_EQ(f.property("Kas_NAZIV").toString(), tKp("Kasa basta"));
    f.pretraga()->clear();
    EXPECT_EQ(f.brojRedova(), 3);
    // Closing without a choice also clears the id picked before, so a caller reading `Kas_Id` gets
    // 0 and not the earlier register.
    f.reject();
    EXPECT_EQ(f.property("Kas_Id").toInt(), 0);

    // With a single register left, that one becomes the default.
    Sql::izvrsi(db(), tKp("DELETE FROM Kase WHERE Kas_Id <> :k"), {{tKp("k"), k1}});
    EXPECT_EQ(modLager::DajPodrazumevaniKasId(), k1);
    EXPECT_NE(k3, k1);
    // Renaming the table makes the query fail. The list then still answers with an open record set
    // of no rows, so a caller may read its count without a check.
    Sql::izvrsi(db(), tKp("ALTER TABLE Kase RENAME TO Kase_Stare"));
    clsKase lista;
    lista.Izlistaj();
    EXPECT_TRUE(lista.rsLista.IsOpen());
    EXPECT_EQ(lista.rsLista.RecordCount(), 0);
    IzborOkvir prazan(F_Kase_Izbor());
    prazan.show();
    EXPECT_EQ(prazan.brojRedova(), 0);
    // With no row to take, the button neither closes the window nor sets an id; the window is left
    // only by cancelling.
    prazan.cmdOdaberi_Click();
    EXPECT_TRUE(prazan.isVisible());
    prazan.cmdOdustani_Click();
    EXPECT_EQ(prazan.property("Kas_Id").toInt(), 0);
    // The table gets its name back, so the database keeps the schema it had before the test.
    Sql::izvrsi(db(), tKp("ALTER TABLE Kase_Stare RENAME TO Kase"));
}

// "Admin" to start; a wrong password says so and empties only the barcode; a cancel after it
// answers user 0; the right password, or a card alone, signs the waiter in without touching
// the program's user.
TEST_F(KaseIPrijavaDb, PrijavaKonobara) {
    ASSERT_TRUE(modMetod::jeRegistrovana(tKp("izb_PrijavaKonobara")));
    clsKorisnik_BUS bus;
    const int konobar = bus.Dodaj(tKp("07"), tKp("Jovic"), tKp("Jova"), tKp("Jova"), tKp("tajna"),
                                  tKp("K-77"), true, 0);
    ASSERT_GT(konobar, 0);
    // Stands for the program's own user; it is compared again at the end, after both sign-ins.
    sesija().lngKorId = 1;

    izb_PrijavaKonobara f;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), tKp(" Prijava korisnika"));
    auto* korisnici = f.findChild<QComboBox*>(tKp("cmbKorisnici"));
    auto* lozinka = f.findChild<QLineEdit*>(tKp("txtPassword"));
    auto* barKod = f.findChild<QLineEdit*>(tKp("txtBarKod"));
    ASSERT_TRUE(korisnici && lozinka && barKod);
    EXPECT_EQ(korisnici->currentText(), tKp("Admin"));
    // findText answers -1 for an absent name, so 0 or more means the new waiter is in the list.
    EXPECT_GE(korisnici->findText(tKp("Jova")), 0);
    korisnici->setEditText(tKp("Jova"));
    lozinka->setText(tKp("pogresna"));
    barKod->setText(tKp("X-1"));
    // The buttons are clicked here and not called as methods, so the connection from button to
    // handler is checked too.
    f.findChild<QPushButton*>(tKp("cmdOK"))->click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, tKp("Prijava konobara."));
    EXPECT_EQ(poruke.poruke[0].tekst, tKp("Neuspe{na prijava!"));
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_TRUE(barKod->text().isEmpty());
    EXPECT_EQ(lozinka->text(), tKp("pogresna"));
    EXPECT_EQ(korisnici->currentText(), tKp("Jova"));
    EXPECT_FALSE(f.PrijavaUspesna);
    f.findChild<QPushButton*>(tKp("cmdCancel"))->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(f.lngKorId, 0);
    EXPECT_TRUE(f.strKorisnik.isEmpty());

    // Either way is enough alone: the name "jova" finds "Jova" whatever its case, and the card
    // K-77 needs neither name nor password.
    const struct {
        const char* opis;
        const char* ime;
        const char* lozinka;
        const char* kod;
    } uspesne[] = {{"name and password", "jova", "tajna", ""}, {"card", "", "", "K-77"}};
    for (const auto& c : uspesne) {
        SCOPED_TRACE(c.opis);
        izb_PrijavaKonobara g;
        g.Ucitaj();
        g.findChild<QComboBox*>(tKp("cmbKorisnici"))->setEditText(tKp(c.ime));
        g.findChild<QLineEdit*>(tKp("txtPassword"))->setText(tKp(c.lozinka));
        g.findChild<QLineEdit*>(tKp("txtBarKod"))->setText(tKp(c.kod));
        g.cmdOK_Click();
        EXPECT_EQ(g.result(), QDialog::Accepted);
        EXPECT_TRUE(g.PrijavaUspesna);
        EXPECT_EQ(g.lngKorId, konobar);
        EXPECT_EQ(g.strKorisnik.trimmed(), tKp("Jova"));
    }
    EXPECT_EQ(sesija().lngKorId, 1);
    // Still the one message from the wrong password, so a successful sign-in shows none.
    EXPECT_EQ(poruke.poruke.size(), 1u);
}

}  // namespace
