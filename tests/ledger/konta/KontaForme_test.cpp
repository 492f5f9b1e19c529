// The chart screens: the account dialog's checks and its tabs, the chooser's searches and
// results, the chart's delete and copy, and the position corrections edited in place.
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Upisnik.h"
#include "ledger/konta/F_Konta_Det.h"
#include "ledger/konta/F_Konta_Ispravke_Pozicija.h"
#include "ledger/konta/F_Konta_Izbor.h"
#include "ledger/konta/F_Konta_List.h"
#include "ledger/konta/clsAOPi.h"
#include "tests/ledger/konta/KontaTest.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Fixture for the screen tests. They fill and click child widgets found by object name or call a
// form's handlers directly, then compare three places: the form itself, the tables, and the
// messages collected in the inherited `poruke`. Because `poruke` keeps growing during a test, a
// check on its size needs a clear before the step it is meant to cover.
class KontaFormeDb : public test::KontaTest {
  protected:
    // The text is set only when a line edit of that name is found, and no assertion is made here.
    // setText emits textChanged but not textEdited, so a search driven through this helper has to
    // react to the former.
    static void upisi(QWidget& f, const char* ime, const QString& tekst) {
        if (auto* e = deo<QLineEdit>(f, QLatin1String(ime))) e->setText(tekst);
    }
    // Column 0 of the shown rows, in the order of the rows, so comparing the result checks the
    // sorting as well as the filter.
    static QStringList prikazani(const IzborOkvir& z) {
        QStringList r;
        for (int i = 0; i < z.brojRedova(); ++i) r << z.tekst(i, 0);
        return r;
    }
    // Turns a field name into a column for m->index, which relies on the model's columns having
    // the same order as the fields of its record set.
    static int kolona(const RecordSetModel* m, const char* polje) {
        return m->recordSet().indeksPolja(QLatin1String(polje));
    }
    std::vector<QString> tekstovi() const {
        std::vector<QString> t;
        for (const auto& p : poruke.poruke) t.push_back(p.tekst);
        return t;
    }
};

// The checks in their order, each with its message titled "Konta"; the account's own number
// passes in change mode.
TEST_F(KontaFormeDb, DijalogProvereRedom) {
    // This is the account that the two change cases open; 2021 is there to be the number somebody
    // else already holds.
    const int kupci = konto("2020", "Kupci");
    konto("2021", "Drugi");
    struct Slucaj {
        const char* opis;
        // 2 opens the dialog for adding and 1 for changing an existing account.
        int editMod;
        // True opens the dialog on `kupci`, false passes the id 0 of an account not yet saved.
        bool svoj;
        const char* broj;
        const char* naziv;
        const char* poruka;  // nullptr: saved
    };
    // The first case has both boxes empty and expects just the number's message, which proves that
    // the number is checked first and ends the save. The last two differ in whose number is typed:
    // 2021 belongs to another account and is refused, 2020 is the edited account's own and passes.
    const std::vector<Slucaj> slucajevi = {
        {"prazno sve", 2, false, "", "", "Konto niste uneli !"},
        {"prazan naziv", 2, false, "3000", "", "Naziv niste uneli !"},
        {"zauzet broj", 2, false, "2020", "Novi", "Konto ve} postoji !"},
        {"tudji broj u izmeni", 1, true, "2021", "Kupci", "Konto ve} postoji !"},
        {"svoj broj u izmeni", 1, true, "2020", "Kupci 2", nullptr},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Without this the size check below would also count the messages of the cases before.
        poruke.poruke.clear();
        F_Konta_Det f;
        // Mode and id are set before Ucitaj, and the boxes are filled after it, so loading cannot
        // overwrite what the case types.
        f.EditMod = s.editMod;
        f.Kon_Id = s.svoj ? kupci : 0;
        f.Ucitaj();
        upisi(f, "txtKonto", QLatin1String(s.broj));
        upisi(f, "txtNaziv", QLatin1String(s.naziv));
        klikni(f, "cmdSnimi");
        if (s.poruka) {
            // Fatal on purpose: the checks that follow index the first message.
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(s.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Konta"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            // A fresh QDialog has the result Rejected, so this shows that the refused save did not
            // accept the dialog.
            EXPECT_NE(f.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
    }
    // The three refused adds inserted nothing and the two change cases work on an existing row, so
    // the two accounts made at the start are still the whole table.
    EXPECT_EQ(broj(QStringLiteral("Konta")), 2);
    clsKonta k;
    k.Vidi(kupci);
    // Read through a new clsKonta, so the name comes from the database and not from the dialog's
    // box.
    EXPECT_EQ(k.rsJedno.value(QStringLiteral("Kon_Naziv")).toString(), QStringLiteral("Kupci 2"));
}

// The first save of an add turns the dialog into change mode on "Vezana konta"; links and AOP
// numbers are written at once.
TEST_F(KontaFormeDb, DodavanjePrelaziUIzmenuNaVezanaKonta) {
    // The account to be linked later. It is created first, so the chooser can find it.
    const int prihodi = konto("6010", "Prihodi");
    F_Konta_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    auto* tab = deo<QTabWidget>(f, QStringLiteral("SSTab1"));
    ASSERT_TRUE(tab);
    // Links and AOP numbers are stored under an account's id, and before the first save there is
    // none, so both tabs are closed.
    EXPECT_FALSE(tab->isTabEnabled(1));
    EXPECT_FALSE(tab->isTabEnabled(2));
    upisi(f, "txtKonto", QStringLiteral("2020"));
    upisi(f, "txtNaziv", QStringLiteral("Kupci"));
    klikni(f, "cmdSnimi");
    clsKonta k;
    // Fatal because the rest of the test stores links and AOP numbers under this id.
    ASSERT_GT(f.Kon_Id, 0);
    EXPECT_EQ(f.Kon_Id, k.DajId(QStringLiteral("2020")));
    EXPECT_EQ(f.EditMod, 1);
    EXPECT_EQ(tab->currentIndex(), 1);
    EXPECT_TRUE(tab->isTabEnabled(1));
    EXPECT_TRUE(tab->isTabEnabled(2));
    // The first save must leave the dialog unaccepted, since the user goes on to the links; the
    // save at the end of the test is the one that accepts it.
    EXPECT_NE(f.result(), QDialog::Accepted);

    // The handler plays the user inside the modal chooser, so it has to be in place before the
    // click that opens it. Of 2020 and 6010 only the latter begins with 601, so "cmdOdaberi" takes
    // it without a row being picked.
    test::ModalniOdgovori modalno({[](QWidget& z) {
        upisi(z, "txtKonto", QStringLiteral("601"));
        klikni(z, "cmdOdaberi");
    }});
    f.cmdDodajVezani_Click();
    EXPECT_EQ(modalno.prikazane, std::vector<QString>{QStringLiteral("F_Konta_Izbor")});
    RecordSet v = f.vezana();
    ASSERT_EQ(v.RecordCount(), 1);
    EXPECT_EQ(v.value(QStringLiteral("Kon_Id_Vezan")).toInt(), prihodi);
    EXPECT_EQ(v.value(QStringLiteral("Vk_Ista_Strana")).toInt(), 0);  // the opposite side
    // Row 0 is toggled twice, 0 to -1 and back to 0. The list is read again through `k` after each
    // click, which shows that the flag reaches the table without "cmdSnimi".
    f.IstaStrana_Click(0);
    k.IzlistajVezanaKonta(f.Kon_Id);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Vk_Ista_Strana")).toInt(), -1);
    f.IstaStrana_Click(0);
    k.IzlistajVezanaKonta(f.Kon_Id);
    EXPECT_EQ(k.rsLista.value(QStringLiteral("Vk_Ista_Strana")).toInt(), 0);

    // A new AOP row starts with the text "xxx", which the user then overwrites in the grid.
    f.cmdDodajAOP_Click();
    RecordSet a = f.aopi();
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.value(QStringLiteral("Aop_Broj")).toString(), QStringLiteral("xxx"));
    auto* grid = deo<QTableView>(f, QStringLiteral("grdAOP"));
    // qobject_cast gives null for another kind of model, hence the fatal check before the model is
    // used.
    auto* m = qobject_cast<RecordSetModel*>(grid->model());
    ASSERT_TRUE(m);
    const QModelIndex celija = m->index(0, kolona(m, "Aop_Broj"));
    // The cell takes a four-digit number and more, and it is stored as typed.
    std::unique_ptr<QWidget> editor(
        grid->itemDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), celija));
    // The editor comes from the grid's own delegate, so the length limit tested is the one the
    // user meets. The unique_ptr is declared after the dialog and so frees the editor before its
    // parent viewport goes, which avoids a double delete.
    auto* e = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->maxLength(), 8);
    // setData stands for finishing the edit. The separate clsAOPi object below then finds the new
    // number in the table.
    ASSERT_TRUE(m->setData(celija, QStringLiteral("1234")));
    clsAOPi aop;
    aop.Izlistaj(f.Kon_Id);
    EXPECT_EQ(aop.rsLista.value(QStringLiteral("Aop_Broj")).toString(), QStringLiteral("1234"));
    // Neither command is given a row: both work on the one row their list has.
    f.cmdBrisiAOP_Click();
    f.cmdBrisiVezani_Click();
    EXPECT_EQ(broj(QStringLiteral("AOPi")), 0);
    EXPECT_EQ(broj(QStringLiteral("Konta_Vezana")), 0);

    // The dialog is in change mode by now, so this save closes it as accepted instead of moving to
    // a tab.
    klikni(f, "cmdSnimi");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The messages are not cleared anywhere in this test, so this covers the adds, the edits and
    // both deletes too.
    EXPECT_TRUE(poruke.poruke.empty());
}

// The number box finds numbers that begin with the text, the name box names that contain it;
// each replaces the other's search.
TEST_F(KontaFormeDb, IzborPretragaIOdustajanje) {
    // The last argument sets the PL/FL flag, which the chooser must hand back as
    // `blnPLFLAnalitika`.
    konto("2020", "Kupci u zemlji", false, true);
    konto("2021", "Kupci ino");
    // Tells the two searches apart: 1202 has "20" inside the number but not at its start, and it
    // is the only name that contains "20".
    konto("1202", "Oprema 20");
    konto("4350", "Dobavljaci");
    IzborOkvir z(F_Konta_Izbor());
    z.Ucitaj();
    EXPECT_EQ(z.brojRedova(), 4);
    upisi(z, "txtKonto", QStringLiteral("20"));
    EXPECT_EQ(prikazani(z), QStringList({"2020", "2021"}));
    // If the number search were still active, both conditions together would leave no row, because
    // the names of 2020 and 2021 do not contain "20". Getting 1202 proves that the old search is
    // dropped.
    upisi(z, "txtNaziv", QStringLiteral("20"));
    EXPECT_EQ(prikazani(z), QStringList({"1202"}));
    // Upper case on purpose: the stored names are written "Kupci", so the search must ignore case.
    upisi(z, "txtNaziv", QStringLiteral("KUPCI"));
    EXPECT_EQ(prikazani(z), QStringList({"2020", "2021"}));
    // No row is selected by the test, so the expected 2020 also shows that a search leaves its
    // first row current.
    klikni(z, "cmdOdaberi");
    EXPECT_EQ(z.property("Kon_Konto").toString(), QStringLiteral("2020"));
    EXPECT_EQ(z.property("Kon_Naziv").toString(), QStringLiteral("Kupci u zemlji"));
    EXPECT_TRUE(z.property("blnPLFLAnalitika").toBool());
    EXPECT_EQ(z.result(), QDialog::Accepted);

    // Cancelling clears everything, though a row is current.
    IzborOkvir o(F_Konta_Izbor());
    // The results are filled with values beforehand; otherwise empty ones after cancelling would
    // prove nothing.
    o.setProperty("Kon_Id", 5);
    o.setProperty("Kon_Konto", QStringLiteral("x"));
    o.setProperty("Kon_Naziv", QStringLiteral("y"));
    o.setProperty("blnPLFLAnalitika", true);
    o.Ucitaj();
    EXPECT_EQ(o.tekuciRed(), 0);
    klikni(o, "cmdOdustani");
    EXPECT_EQ(o.property("Kon_Id").toInt(), 0);
    EXPECT_TRUE(o.property("Kon_Konto").toString().isEmpty());
    EXPECT_TRUE(o.property("Kon_Naziv").toString().isEmpty());
    EXPECT_FALSE(o.property("blnPLFLAnalitika").toBool());
}

// An account added from the chooser is current afterwards, so "Odaberi" takes it.
TEST_F(KontaFormeDb, IzborNoviKontoJeTekuci) {
    konto("2020", "Kupci");
    konto("4350", "Dobavljaci");
    IzborOkvir z(F_Konta_Izbor());
    z.Ucitaj();
    // The search is left at "43" while 3000 is added. That number does not match it, so the new
    // account can become current only if the add gets past this search.
    upisi(z, "txtKonto", QStringLiteral("43"));
    test::ModalniOdgovori modalno({[](QWidget& d) {
        upisi(d, "txtKonto", QStringLiteral("3000"));
        upisi(d, "txtNaziv", QStringLiteral("Novi"));
        klikni(d, "cmdSnimi");  // saved; the dialog stays open in change mode and is closed
    }});
    // The add dialog runs inside this click, so the handler above has finished by the next line.
    klikni(z, "cmdDodaj");
    EXPECT_EQ(modalno.prikazane, std::vector<QString>{QStringLiteral("F_Konta_Det")});
    klikni(z, "cmdOdaberi");
    clsKonta k;
    EXPECT_EQ(z.property("Kon_Id").toInt(), k.DajId(QStringLiteral("3000")));
    EXPECT_EQ(z.property("Kon_Konto").toString(), QStringLiteral("3000"));
    EXPECT_EQ(z.property("Kon_Naziv").toString(), QStringLiteral("Novi"));
}

// A delete the database refuses keeps the row and says so; copying needs an empty chart.
TEST_F(KontaFormeDb, ListaBrisanjeIKopiranje) {
    const int koriscen = konto("2020", "Kupci");
    konto("4350", "Dobavljaci");
    // This voucher line is what makes the database refuse to delete 2020; 4350 has no such line.
    nalog(2, QDate(2025, 3, 1), {{koriscen, 10, 0}});
    F_Konta_List l;
    l.Ucitaj();
    ASSERT_EQ(l.brojRedova(), 2);
    l.PostaviRed(0);
    // Confirms that the rows are sorted by number, so that the deletes below hit the intended
    // accounts.
    ASSERT_EQ(l.vrednost(QStringLiteral("Kon_Id")).toInt(), koriscen);
    // The answer to the confirmation has to be queued before the command, since the question is
    // asked inside it. Each delete gets its own.
    poruke.odgovori = {modOpsti::IzlazDa};
    l.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(l.brojRedova(), 2);
    ASSERT_FALSE(poruke.poruke.empty());
    // The last message is read, so it does not matter whether the confirmation was recorded before
    // it.
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Neuspe{no brisanje"));
    EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Konto"));
    l.PostaviRed(1);
    poruke.odgovori = {modOpsti::IzlazDa};
    l.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(l.brojRedova(), 1);
    EXPECT_EQ(broj(QStringLiteral("Konta")), 1);

    // One handler covers both copies. The first is refused before the chooser opens and leaves the
    // handler unused; the second, on the empty chart, uses it.
    test::ModalniOdgovori modalno({[](QWidget& izbor) { klikni(izbor, "cmdOdaberi"); }});
    poruke.poruke.clear();
    l.mnuKopiranjeKontnogPlana_Click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              QStringLiteral("Kopiranje nije mogu}e ako postoji bar jedan konto!!!"));
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Kontni plan"));
    EXPECT_EQ(poruke.poruke[0].tip, 2);
    EXPECT_TRUE(modalno.prikazane.empty());

    // An empty chart takes the chart of the firm chosen (firm 1, the first of the chooser).
    test::dodajFirmu(db(), 3);
    // Makes firm 3 the active one until the end of the test, so the form below loads and fills
    // that firm's chart.
    ZadrziVrednost<int> prazna(sesija().lngKomId, 3);
    F_Konta_List p;
    p.Ucitaj();
    EXPECT_EQ(p.brojRedova(), 0);
    poruke.poruke.clear();
    p.mnuKarticaKonta_Click();  // nothing on an empty chart
    EXPECT_TRUE(poruke.poruke.empty());
    p.mnuKopiranjeKontnogPlana_Click();
    EXPECT_EQ(modalno.prikazane, std::vector<QString>{QStringLiteral("F_Komitenti_Izbor")});
    // Firm 1 has just 2020 left after the delete above, so the copy brings one row.
    ASSERT_EQ(p.brojRedova(), 1);
    EXPECT_EQ(p.vrednost(QStringLiteral("Kon_Konto")).toString(), QStringLiteral("2020"));
    EXPECT_TRUE(poruke.poruke.empty());
    p.mnuKarticaKonta_Click();  // the account card opens without a message
    EXPECT_TRUE(poruke.poruke.empty());
}

// "Dodaj" gives this year, "" and 0; a finished cell edit writes the row (a 4-digit AOP number
// kept); a failed delete keeps the row.
TEST_F(KontaFormeDb, IspravkePozicija) {
    // A fixed clock makes the expected year independent of the day the test runs; TearDown gives
    // the clock back.
    Sat::postavi([] { return QDateTime(QDate(2031, 5, 5), QTime(9, 0)); });
    F_Konta_Ispravke_Pozicija f;
    f.Ucitaj();
    EXPECT_EQ(f.brojRedova(), 0);
    f.Komanda(QStringLiteral("Dodaj"));
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(f.vrednost(QStringLiteral("Ip_Godina")).toInt(), 2031);
    // Qt treats null and empty strings as equal, so this passes for either.
    EXPECT_EQ(f.vrednost(QStringLiteral("Ip_AOP")).toString(), QString());
    EXPECT_EQ(f.vrednost(QStringLiteral("Ip_Ispravka")).toDouble(), 0.0);
    EXPECT_FALSE(f.vrednost(QStringLiteral("Ip_Tekuca_Godina")).toBool());

    RecordSetModel* m = f.model();
    // Three edits of one row, with no save command after them. The last one flips the flag from
    // false to true, which the table holds as -1.
    ASSERT_TRUE(m->setData(m->index(0, kolona(m, "Ip_AOP")), QStringLiteral("1234")));
    ASSERT_TRUE(m->setData(m->index(0, kolona(m, "Ip_Ispravka")), 15.5));
    ASSERT_TRUE(m->prebaci(m->index(0, kolona(m, "Ip_Tekuca_Godina"))));
    // Plain SQL goes round the form and its model, so the values compared are those really stored.
    // No condition is needed, as this is the table's one row.
    const RecordSet rs =
        Sql::upit(db(), QStringLiteral("SELECT Ip_Godina, Ip_AOP, Ip_Ispravka, Ip_Tekuca_Godina "
                                       "FROM Ispravke_Pozicija"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Ip_Godina")).toInt(), 2031);
    EXPECT_EQ(rs.value(QStringLiteral("Ip_AOP")).toString(), QStringLiteral("1234"));
    EXPECT_EQ(rs.value(QStringLiteral("Ip_Ispravka")).toDouble(), 15.5);
    EXPECT_EQ(rs.value(QStringLiteral("Ip_Tekuca_Godina")).toInt(), -1);
    // The form's own row must agree with the table after the edits.
    EXPECT_EQ(f.vrednost(QStringLiteral("Ip_AOP")).toString(), QStringLiteral("1234"));

    // Makes the delete fail on demand, without needing data that would block it. The replacement
    // stays in force until the procedures are registered again below.
    KatalogProcedura::zameni(QStringLiteral("s_Ispravke_Pozicija_Brisi"), [](PozivProcedure&) {
        throw Greska(QStringLiteral("Baza"), QStringLiteral("odbijeno"));
    });
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(f.brojRedova(), 1);
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, QStringLiteral("Neuspe{no brisanje"));
    EXPECT_EQ(poruke.poruke.back().naslov, QStringLiteral("Ispravka pozicije"));
    {
        // The same steps as in TearDown: registering inside a Zamene scope puts the real procedure
        // back in place of the failing one.
        Zamene zamene;
        ledger::konta::registrujProcedure();
    }
    poruke.odgovori = {modOpsti::IzlazDa};
    // The same command on the same form now succeeds, so the failure before did not leave the form
    // unusable.
    f.Komanda(QStringLiteral("Brisi"));
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(broj(QStringLiteral("Ispravke_Pozicija")), 0);
}

}  // namespace
