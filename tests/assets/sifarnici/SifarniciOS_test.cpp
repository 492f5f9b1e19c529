// The fixed-asset code lists: the proposed codes and ordinals, each dialog's checks in order,
// flags and accounts as a dialog loads them, fractional rates, the activity type dialog with
// its status changes, deletes refused while an entry is in use, and the finds and adds on the
// transfer database.
#include "assets/sifarnici/F_Aktivnosti_OS_Tip_Det.h"
#include "assets/sifarnici/Sifarnici.h"
#include "assets/sifarnici/clsAmortizacioneGrupe.h"
#include "assets/sifarnici/clsTipAktivnostiOS.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/Registar.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <map>
#include <memory>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

// Takes string literals alone; a const char* held in a case table goes through QLatin1String
// instead. The name is undefined again at the end of the namespace.
#define S QStringLiteral

// The tests count on rows the database already holds: Status_OS starts with one status, id 1, so
// the expected counts of that table are one higher than what a test inserts.
class SifarniciOSDb : public test::BazaTest {
  protected:
    // One test switches the session to company 2. Going back to company 1 here keeps that choice
    // from leaking into tests that insert their rows for company 1.
    void TearDown() override {
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }
    // Also runs an INSERT with RETURNING and hands back the new key. A null result becomes 0, and
    // a text of digits loses its leading zeros, so "0239" reads as 239.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // A table name cannot be bound as a parameter, so it is joined into the text; pass table names
    // written in the tests.
    int broj(const QString& tabela) { return id(S("SELECT COUNT(*) FROM ") + tabela); }
    // Sets code and name and leaves the flag columns out, which gives OznakeStatusa a status with
    // no flags stored.
    int status(const QString& sifra, const QString& naziv) {
        return id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv) VALUES (:s, :n) "
                    "RETURNING Stos_Id"),
                  {{S("s"), sifra}, {S("n"), naziv}});
    }
    int konto(const QString& broj, const QString& naziv) {
        return id(S("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :k, :n) "
                    "RETURNING Kon_Id"),
                  {{S("k"), broj}, {S("n"), naziv}});
    }
    // The caller owns the form. A null result passes through qobject_cast as null, so the
    // ASSERT_TRUE after each cast catches both an unknown name and a wrong type.
    std::unique_ptr<QObject> forma(const QString& ime) {
        return std::unique_ptr<QObject>(modMetod::NapraviFormu(ime));
    }
    // Keeps the order in which the messages appeared. Comparing the whole list therefore also
    // fails on an extra message, and an empty list proves that nothing was reported or asked.
    QStringList tekstovi() const {
        QStringList l;
        for (const auto& p : poruke.poruke) l << p.tekst;
        return l;
    }
    // Collects messages for the whole test, so a loop that checks them case by case has to clear
    // them first. It also supplies the answers to questions.
    test::TestRukovalac poruke;
};

// Asks the field itself for its proposal, without opening a dialog. The column must exist in the
// code list, as the returned field is used unchecked.
QString predlog(const sifarnici::Sifarnik& s, const char* kolona) {
    return s.polje(QLatin1String(kolona))->predlog();
}

// The cases share one database and build on each other, so their order matters: the category code
// goes from 01 on an empty table to 10 after 09, and to nothing after 99, where two digits run
// out.
TEST_F(SifarniciOSDb, PredloziSifriIRednihBrojeva) {
    using assets::kAmortizacionePoreskeGrupe;
    using assets::kKategorijeOS;
    using assets::kLokacijeOS;
    const auto sql = [this](const char* t) { Sql::izvrsi(db(), QLatin1String(t)); };
    struct Slucaj {
        const char* opis;
        // Empty when a case needs no preparation; the loop tests it first because calling an empty
        // std::function throws.
        std::function<void()> priprema;
        // A reference, so the code list must outlive the table of cases.
        const sifarnici::Sifarnik& s;
        const char* kolona;
        QString ocekivano;
    };
    const std::vector<Slucaj> slucajevi{
        {"prva kategorija", {}, kKategorijeOS, "Kaos_Sifra", S("01")},
        {"posle 09",
         [&] { sql("INSERT INTO Kategorije_OS (Kaos_Sifra, Kaos_Naziv) VALUES ('09', 'Zgrade')"); },
         kKategorijeOS, "Kaos_Sifra", S("10")},
        {"posle 99",
         [&] { sql("INSERT INTO Kategorije_OS (Kaos_Sifra, Kaos_Naziv) VALUES ('99', 'Ostalo')"); },
         kKategorijeOS, "Kaos_Sifra", QString()},
        {"prva poreska grupa", {}, kAmortizacionePoreskeGrupe, "Ampgr_Red_Br", S("1")},
        {"najveca obrisana",
         [&] {
             // The proposal is one above the highest ordinal still stored. With 1, 2 and 3 entered
             // and 3 deleted, the highest is 2 and 3 is offered again.
             sql("INSERT INTO Amortizacione_Poreske_Grupe (Ampgr_Red_Br, Ampgr_Naziv) "
                 "VALUES (1, 'I'), (2, 'II'), (3, 'III')");
             sql("DELETE FROM Amortizacione_Poreske_Grupe WHERE Ampgr_Red_Br = 3");
         },
         kAmortizacionePoreskeGrupe, "Ampgr_Red_Br", S("3")},
        {"prva lokacija firme 1", {}, kLokacijeOS, "Los_Red_Br", S("1")},
        {"posle lokacije 4 firme 1",
         [&] {
             // Numbering goes on from the highest ordinal: after 4 comes 5, although 1 to 3 are
             // free.
             sql("INSERT INTO Lokacije_OS (Kom_Id, Los_Red_Br, Los_NAZIV) VALUES (1, 4, 'Hala')");
         },
         kLokacijeOS, "Los_Red_Br", S("5")},
        {"prva lokacija firme 2",
         [&] {
             // Locations are numbered per company, so company 2 starts at 1 despite location 4 of
             // company 1. The session stays on company 2 from here, which is why this case comes
             // last.
             test::dodajFirmu(db(), 2);
             sesija().lngKomId = 2;
         },
         kLokacijeOS, "Los_Red_Br", S("1")},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        if (c.priprema) c.priprema();
        EXPECT_EQ(predlog(c.s, c.kolona), c.ocekivano);
    }
    // One message for all eight cases: the category code after 99. The other proposals, the empty
    // tables included, must stay silent.
    EXPECT_EQ(tekstovi(), QStringList{S("Sve {ifre su zauzete !")});
}

// Each dialog refuses in its order; nothing is saved.
TEST_F(SifarniciOSDb, ProvereDijalogaRedom) {
    test::SrpskiLokalUTestu lokal;
    struct Slucaj {
        const char* dijalog;
        const char* tabela;
        // Keys are ordered by pointer address and not by text, so the fields are filled in no
        // fixed order. A case must not depend on which one is set first.
        std::map<const char*, const char*> unos;
        const char* poruka;
    };
    // Later faults are left in on purpose to prove the order. With code "G1", an empty name and
    // rate "x" the message is about the name; only once the name is filled is the rate reported.
    // Locations check the name before the ordinal, so a case with both missing reports the name.
    const std::vector<Slucaj> slucajevi{
        {"F_Kategorije_OS_Det",
         "Kategorije_OS",
         {{"txtSifra", ""}, {"txtNaziv", ""}},
         "[ifru niste uneli !"},
        {"F_Kategorije_OS_Det",
         "Kategorije_OS",
         {{"txtSifra", "05"}, {"txtNaziv", " "}},
         "Naziv niste uneli !"},
        {"F_Status_OS_Det",
         "Status_OS",
         {{"txtSifra", ""}, {"txtNaziv", ""}},
         "[ifru niste uneli !"},
        {"F_Status_OS_Det",
         "Status_OS",
         {{"txtSifra", "2"}, {"txtNaziv", ""}},
         "Naziv niste uneli !"},
        {"F_Lokacije_OS_Det",
         "Lokacije_OS",
         {{"txtRbr", ""}, {"txtNaziv", "  "}},
         "Obavezan naziv"},
        {"F_Lokacije_OS_Det",
         "Lokacije_OS",
         {{"txtRbr", " "}, {"txtNaziv", "Hala"}},
         "Obavezan redni broj"},
        {"F_Lokacije_OS_Det",
         "Lokacije_OS",
         {{"txtRbr", "2,5"}, {"txtNaziv", "Hala"}},
         "Neispravan redni broj"},
        {"F_Lokacije_OS_Det",
         "Lokacije_OS",
         {{"txtRbr", "12a"}, {"txtNaziv", "Hala"}},
         "Neispravan redni broj"},
        {"F_Amortizacione_Grupe_Det",
         "Amortizacione_Grupe",
         {{"txtSifra", ""}, {"txtNaziv", ""}, {"txtStopa", "x"}},
         "[ifru niste uneli !"},
        {"F_Amortizacione_Grupe_Det",
         "Amortizacione_Grupe",
         {{"txtSifra", "G1"}, {"txtNaziv", ""}, {"txtStopa", "x"}},
         "Naziv niste uneli !"},
        {"F_Amortizacione_Grupe_Det",
         "Amortizacione_Grupe",
         {{"txtSifra", "G1"}, {"txtNaziv", "Oprema"}, {"txtStopa", "14,3 %"}},
         "Stopu niste dobro uneli !"},
        {"F_Amortizacione_Poreske_Grupe_Det",
         "Amortizacione_Poreske_Grupe",
         {{"txtRedBr", ""}, {"txtNaziv", ""}, {"txtStopa", "x"}},
         "Redni broj niste uneli !"},
        {"F_Amortizacione_Poreske_Grupe_Det",
         "Amortizacione_Poreske_Grupe",
         {{"txtRedBr", "1,5"}, {"txtNaziv", ""}},
         "Redni broj niste dobro uneli !"},
        {"F_Amortizacione_Poreske_Grupe_Det",
         "Amortizacione_Poreske_Grupe",
         {{"txtRedBr", "2"}, {"txtNaziv", ""}, {"txtStopa", "x"}},
         "Naziv niste uneli !"},
        {"F_Amortizacione_Poreske_Grupe_Det",
         "Amortizacione_Poreske_Grupe",
         {{"txtRedBr", "2"}, {"txtNaziv", "II grupa"}, {"txtStopa", "x"}},
         "Stopu niste dobro uneli !"},
        {"F_Aktivnosti_OS_Tip_Det",
         "Tipovi_Aktivnosti_OS",
         {{"txtNaziv", " "}},
         "Naziv niste uneli !"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.dijalog) + " " + c.poruka);
        // The recorder belongs to the fixture and would still hold the previous case's message.
        poruke.poruke.clear();
        std::unique_ptr<QObject> o = forma(QLatin1String(c.dijalog));
        auto* d = qobject_cast<Detalj*>(o.get());
        ASSERT_TRUE(d);
        // Mode 2 is a new entry and 1 a stored one. It has to be set before Ucitaj, which fills
        // the fields according to it.
        d->EditMod = 2;
        d->Ucitaj();
        // Done after Ucitaj because that puts proposals into the fields; an empty text in a case
        // must replace the proposed code. Fields a case does not name keep what Ucitaj gave them.
        for (const auto& [kontrola, tekst] : c.unos)
            deo<QLineEdit>(*d, QLatin1String(kontrola))->setText(QString::fromUtf8(tekst));
        klikni(*d, "cmdSnimi");
        // Exactly one message: the save has to stop at the first failed check and not go on to the
        // next.
        EXPECT_EQ(tekstovi(), QStringList{QLatin1String(c.poruka)});
        // Status_OS keeps its one initial row; the other tables start empty and must stay so.
        EXPECT_EQ(broj(QLatin1String(c.tabela)), QLatin1String(c.tabela) == S("Status_OS") ? 1 : 0);
    }
}

// A new status proposes the next one-character code with only "Amortizacija:" ticked; one
// stored with Null flags opens with every box clear.
TEST_F(SifarniciOSDb, OznakeStatusa) {
    // Code "7" is the highest, so the new status in the first case is offered "8".
    const int s = status(S("7"), S("Rashodovano"));
    struct Slucaj {
        int editMod;
        int id;
        QString sifra;
        bool amortizacija;
    };
    // The first case is a new entry, which has no id yet; the second opens the status stored
    // above.
    for (const Slucaj c : {Slucaj{2, 0, S("8"), true}, Slucaj{1, s, S("7"), false}}) {
        SCOPED_TRACE(c.editMod);
        std::unique_ptr<QObject> o = forma(S("F_Status_OS_Det"));
        auto* d = qobject_cast<F_Sifarnik_Det*>(o.get());
        ASSERT_TRUE(d);
        d->EditMod = c.editMod;
        // The id must be known before Ucitaj, which reads the stored row by it.
        d->postaviId(c.id);
        d->Ucitaj();
        EXPECT_EQ(deo<QLineEdit>(*d, S("txtSifra"))->text(), c.sifra);
        // Two characters may be typed, even though the proposal has one.
        EXPECT_EQ(deo<QLineEdit>(*d, S("txtSifra"))->maxLength(), 2);
        EXPECT_EQ(deo<QCheckBox>(*d, S("chkAmortizacija"))->isChecked(), c.amortizacija);
        // These three are clear in both cases; the depreciation box is the one that tells them
        // apart.
        for (const char* chk : {"chkRevalorizacija", "chkAktivno", "chkPopis"})
            EXPECT_FALSE(deo<QCheckBox>(*d, QLatin1String(chk))->isChecked()) << chk;
    }
}

// A loaded account reads number, blank and name; a click clears it, the next one chooses.
TEST_F(SifarniciOSDb, KontaGrupe) {
    // Gives the decimal comma the rate texts below are written with.
    test::SrpskiLokalUTestu lokal;
    const int oprema = konto(S("0230"), S("Oprema"));
    konto(S("0239"), S("Ispravka opreme"));
    // The two groups complement each other: this one has a depreciation method and no account, the
    // next an account and no method. A missing link must leave its label empty and not keep the
    // group from loading.
    const int bez =
        id(S("INSERT INTO Amortizacione_Grupe (Amgr_Sifra, Amgr_Naziv, "
             "Amgr_Stopa_Amortizacije, Va_Id) VALUES ('G0', 'Bez konta', 10, 1) "
             "RETURNING Amgr_Id"));
    const int sa = id(S("INSERT INTO Amortizacione_Grupe (Amgr_Sifra, Amgr_Naziv, Kon_Id, "
                        "Amgr_Stopa_Amortizacije) VALUES ('G1', 'Oprema', :k, 14.3) "
                        "RETURNING Amgr_Id"),
                      {{S("k"), oprema}});
    struct Slucaj {
        int id;
        QString konto, vrsta, stopa;
    };
    // Rates are shown with two decimals, so the stored 14.3 appears as "14,30".
    for (const Slucaj c : {Slucaj{bez, QString(), S("Proporcionalni"), S("10,00")},
                           Slucaj{sa, S("0230 Oprema"), QString(), S("14,30")}}) {
        std::unique_ptr<QObject> o = forma(S("F_Amortizacione_Grupe_Det"));
        auto* d = qobject_cast<F_Sifarnik_Det*>(o.get());
        ASSERT_TRUE(d);
        d->EditMod = 1;
        d->postaviId(c.id);
        d->Ucitaj();
        EXPECT_EQ(deo<QLabel>(*d, S("lblKonto"))->text(), c.konto);
        EXPECT_EQ(deo<QLabel>(*d, S("lblIspravka"))->text(), QString());
        EXPECT_EQ(deo<QLabel>(*d, S("lblVrsta"))->text(), c.vrsta);
        EXPECT_EQ(deo<QLineEdit>(*d, S("txtStopa"))->text(), c.stopa);
        // The clicks below need a group that starts with an account.
        if (c.id != sa) continue;
        // The step waits for a modal form to open, so it is set up before the clicks. It chooses
        // account 0239 in place of the loaded 0230.
        test::ModalniOdgovori m({[](QWidget& izbor) {
            deo<QLineEdit>(izbor, S("txtKonto"))->setText(S("0239"));
            klikni(izbor, "cmdOdaberi");
        }});
        // With an account present the click just empties the label. No chooser opens, so the
        // prepared step is still unused for the next click.
        klikni(*d, "cmdKonto");
        EXPECT_TRUE(m.prikazane.empty());
        EXPECT_EQ(deo<QLabel>(*d, S("lblKonto"))->text(), QString());
        klikni(*d, "cmdKonto");
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F_Konta_Izbor")});
        // A freshly chosen account is joined with a colon, unlike the blank used when a stored one
        // is loaded.
        EXPECT_EQ(deo<QLabel>(*d, S("lblKonto"))->text(), S("0239:Ispravka opreme"));
        klikni(*d, "cmdSnimi");
        // Follows the saved key to the account itself, so a save that changed the label alone
        // would fail. The number is 239 because the helper turns "0239" into an integer.
        EXPECT_EQ(id(S("SELECT k.Kon_Konto FROM Amortizacione_Grupe g JOIN Konta k ON "
                       "k.Kon_Id = g.Kon_Id WHERE g.Amgr_Id = :g"),
                     {{S("g"), sa}}),
                  239);
        // Saving reads the rate back from the text "14,30". It must come out as 14.3 again, so
        // that opening and saving a group does not alter its rate.
        EXPECT_DOUBLE_EQ(Sql::skalar(db(),
                                     S("SELECT Amgr_Stopa_Amortizacije FROM Amortizacione_Grupe "
                                       "WHERE Amgr_Id = :g"),
                                     {{S("g"), sa}})
                             .toDouble(),
                         14.3);
    }
    EXPECT_EQ(tekstovi(), QStringList());
}

// A rate typed with a comma or a point is stored and chosen as 14.3.
TEST_F(SifarniciOSDb, RazlomljenaStopa) {
    test::SrpskiLokalUTestu lokal;
    int i = 0;
    for (const QString& stopa : {S("14,3"), S("14.3")}) {
        SCOPED_TRACE(stopa.toStdString());
        // G1 on the first pass and G2 on the second, so the code read from the chooser shows that
        // it returned this pass's group.
        const QString sifra = S("G%1").arg(++i);
        // Leaves the new group as the one row in the chooser, where the step below confirms
        // without selecting a row.
        Sql::izvrsi(db(), S("DELETE FROM Amortizacione_Grupe"));
        std::unique_ptr<QObject> o = forma(S("F_Amortizacione_Grupe_Det"));
        auto* d = qobject_cast<F_Sifarnik_Det*>(o.get());
        ASSERT_TRUE(d);
        d->EditMod = 2;
        d->Ucitaj();
        deo<QLineEdit>(*d, S("txtSifra"))->setText(sifra);
        deo<QLineEdit>(*d, S("txtNaziv"))->setText(S("Računari"));
        deo<QLineEdit>(*d, S("txtStopa"))->setText(stopa);
        klikni(*d, "cmdSnimi");
        // A successful save gives the dialog the new key; without one the comparison with the
        // chooser below would mean nothing.
        ASSERT_GT(d->Id(), 0);
        std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(S("F_Amortizacione_Grupe_Izbor"));
        ASSERT_TRUE(izbor);
        // Must exist before PrikaziModalno, since the chooser has to be answered while it is open.
        // The chosen values are read afterwards as properties of the chooser.
        test::ModalniOdgovori m({[](QWidget& f) { klikni(f, "cmdOdaberi"); }});
        Modalno::PrikaziModalno(izbor.get());
        EXPECT_EQ(izbor->property("Amgr_Id").toInt(), d->Id());
        // Both spellings have to give 14.3; a point taken for a thousands separator would give
        // 143.
        EXPECT_DOUBLE_EQ(izbor->property("Amgr_Stopa").toDouble(), 14.3);
        EXPECT_EQ(izbor->property("Amgr_Sifra").toString(), sifra);
    }
    EXPECT_EQ(tekstovi(), QStringList());
}

// The first save of a type stays open in change mode on the changes tab; a change needs a
// source and then a target status, and is deleted without a question.
TEST_F(SifarniciOSDb, TipAktivnostiIPromeneStatusa) {
    const int rashod = status(S("2"), S("Rashodovano"));
    F_Aktivnosti_OS_Tip_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* tab = deo<QTabWidget>(d, S("SSTab1"));
    // Status changes are stored under the key of the type, and an unsaved type has none, so their
    // tab stays hidden until the first save.
    EXPECT_FALSE(tab->isTabVisible(1));
    deo<QLineEdit>(d, S("txtNaziv"))->setText(S("Rashod"));
    deo<QCheckBox>(d, S("chkSmanjujeKolicinu"))->setChecked(true);
    deo<QCheckBox>(d, S("chkPoreski"))->setChecked(true);
    klikni(d, "cmdSnimi");
    ASSERT_GT(d.Taos_Id, 0);
    EXPECT_EQ(d.EditMod, 1);
    // The dialog has not been accepted, which is what lets the following steps go on working with
    // the same object.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(tab->isTabVisible(1));
    EXPECT_EQ(tab->currentIndex(), 1);
    auto* grid = deo<QTableView>(d, S("grdRacuni"));
    EXPECT_EQ(grid->model()->rowCount(), 0);

    // Builds a step that picks the given row of a chooser. The row is captured by value because
    // the step runs after this call has returned. Row 0 is the status with id 1, row 1 the one
    // added above.
    const auto odaberi = [](int red) {
        return [red](QWidget& izbor) {
            auto* g = deo<QTableView>(izbor, S("Z_Grid"));
            g->setCurrentIndex(g->model()->index(red, 0));
            klikni(izbor, "cmdOdaberi");
        };
    };
    const auto odustani = [](QWidget& izbor) { klikni(izbor, "cmdOdustani"); };
    struct Slucaj {
        const char* opis;
        std::deque<test::ModalniOdgovori::Korak> koraci;
        // Choosers expected to open: one if the source is cancelled, two once a source has been
        // picked.
        size_t izbora;
        // Rows in the grid after the case, counted over all cases so far because they share one
        // type.
        int promena;
    };
    std::vector<Slucaj> slucajevi;
    // Cancelling either chooser must add nothing, so the count stays 0 through the first two cases
    // and then goes to 1 and 2.
    slucajevi.push_back({"bez izvora", {odustani}, 1, 0});
    slucajevi.push_back({"bez ponora", {odaberi(0), odustani}, 2, 0});
    slucajevi.push_back({"u funkciji u rashod", {odaberi(0), odaberi(1)}, 2, 1});
    slucajevi.push_back({"rashod u funkciji", {odaberi(1), odaberi(0)}, 2, 2});
    // Not const, because the steps are moved out of the case; each case can be run once.
    for (Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        test::ModalniOdgovori m(std::move(c.koraci));
        klikni(d, "cmdDodaj");
        EXPECT_EQ(m.prikazane.size(), c.izbora);
        EXPECT_EQ(grid->model()->rowCount(), c.promena);
    }
    // A separate object reads the changes from the database, so the grid is not checked against
    // itself.
    clsTipAktivnostiOS t;
    t.IzlistajMogucePromeneStatusa(d.Taos_Id);
    ASSERT_EQ(t.rsLista.RecordCount(), 2);
    t.rsLista.MoveFirst();
    // The first pair runs from status 1 to the added one, which shows that the first chooser gives
    // the source and the second the target.
    EXPECT_EQ(t.rsLista.value(S("Stos_Id_Izvor")).toInt(), 1);
    EXPECT_EQ(t.rsLista.value(S("Stos_Id_Ponor")).toInt(), rashod);
    EXPECT_EQ(t.rsLista.value(S("Naziv_Ponora")).toString(), S("Rashodovano"));
    // Deleting works on the current row, so one is selected first. The table is counted as well as
    // the grid, to show that the row is gone from the database too.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    klikni(d, "cmdBrisi");
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(broj(S("Moguce_Promene_Statusa")), 1);
    // A confirmation question would have been recorded here.
    EXPECT_EQ(tekstovi(), QStringList());
    // The second save changes the type and closes.
    deo<QLineEdit>(d, S("txtNaziv"))->setText(S("Rashod osnovnog sredstva"));
    klikni(d, "cmdSnimi");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The lowest key is that of the type saved first, so finding the new name there shows that the
    // second save changed that row and did not add another.
    t.Vidi(id(S("SELECT MIN(Taos_Id) FROM Tipovi_Aktivnosti_OS")));
    EXPECT_EQ(t.rsJedno.value(S("Taos_Naziv")).toString(), S("Rashod osnovnog sredstva"));
    // The flag ticked before the first save has to survive the second one, and the one never
    // ticked has to stay false.
    EXPECT_TRUE(t.rsJedno.value(S("Taos_Poreski")).toBool());
    EXPECT_FALSE(t.rsJedno.value(S("Taos_Amortizacija")).toBool());
}

// An entry a status change or an asset refers to stays, with the register's message; an unused
// one goes.
TEST_F(SifarniciOSDb, BrisanjeUUpotrebi) {
    // Each status has its part: the first is the target of a status change, the second is used by
    // nothing, the third belongs to an asset.
    const int rashod = status(S("2"), S("Rashodovano"));
    const int prodato = status(S("3"), S("Prodato"));
    const int uPopravci = status(S("4"), S("U popravci"));
    clsTipAktivnostiOS t;
    const int tip = t.Dodaj(S("Rashod"), {});
    ASSERT_GT(t.DodajMogucuPromenuStatusa(tip, 1, rashod), 0);
    Sql::izvrsi(db(),
                S("INSERT INTO Osnovna_Sredstva (Kom_Id, Stos_Id, Os_Red_Br, Os_Naziv) VALUES (1, "
                  ":s, 1, 'Viljuškar')"),
                {{S("s"), uPopravci}});
    struct Slucaj {
        const char* registar;
        const char* kljuc;
        int id;
        bool obrisan;
    };
    // The three refused deletes come first and the allowed one last, so the status register has
    // four rows until its final case removes one.
    for (const Slucaj c : {Slucaj{"F_Status_OS_List", "Stos_Id", rashod, false},
                           Slucaj{"F_Aktivnosti_OS_Tip_List", "Taos_Id", tip, false},
                           Slucaj{"F_Status_OS_List", "Stos_Id", uPopravci, false},
                           Slucaj{"F_Status_OS_List", "Stos_Id", prodato, true}}) {
        SCOPED_TRACE(c.id);
        poruke.poruke.clear();
        // Confirms the question asked before a delete; with this answer the unused status is
        // really removed.
        poruke.odgovori = {6};
        std::unique_ptr<QObject> o = forma(QLatin1String(c.registar));
        auto* r = qobject_cast<Registar*>(o.get());
        ASSERT_TRUE(r);
        r->Show();
        const int redova = r->brojRedova();
        // Looks the entry up by key, as its position depends on how the register sorts.
        for (int i = 0; i < redova; ++i) {
            r->PostaviRed(i);
            if (r->vrednost(QLatin1String(c.kljuc)).toInt() == c.id) break;
        }
        // If no row matched, the loop ends on the last one. Stopping here prevents the delete from
        // being tried on the wrong entry.
        ASSERT_EQ(r->vrednost(QLatin1String(c.kljuc)).toInt(), c.id);
        r->Komanda(S("Brisi"));
        EXPECT_EQ(r->brojRedova(), c.obrisan ? redova - 1 : redova);
        // The refusal has to appear exactly when the row stays.
        EXPECT_EQ(tekstovi().contains(S("Neuspe{no brisanje")), !c.obrisan);
        // The question comes first even for an entry in use; the refusal follows after the user
        // has confirmed.
        EXPECT_EQ(tekstovi().first(), S("Jeste li sigurni?"));
    }
    // One initial status and three added make four, less the one deleted.
    EXPECT_EQ(broj(S("Status_OS")), 3);
}

// A type added from the register reads the whole list again; the category register appends
// the new row alone.
TEST_F(SifarniciOSDb, DodavanjeURegistrima) {
    Sql::izvrsi(db(), S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv) VALUES ('Nabavka')"));
    std::unique_ptr<QObject> o = forma(S("F_Aktivnosti_OS_Tip_List"));
    auto* r = qobject_cast<Registar*>(o.get());
    ASSERT_TRUE(r);
    r->Show();
    ASSERT_EQ(r->brojRedova(), 1);
    {
        // The first save of a type leaves the dialog open, so the step has to cancel as well, or
        // the modal form would never close.
        test::ModalniOdgovori m({[](QWidget& d) {
            deo<QLineEdit>(d, S("txtNaziv"))->setText(S("Prodaja"));
            klikni(d, "cmdSnimi");
            klikni(d, "cmdOdustani");
        }});
        r->Komanda(S("Dodaj"));
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F_Aktivnosti_OS_Tip_Det")});
    }
    // The dialog ended with a cancel although the type had been saved. The register must still
    // show it, which is why it reads the list again.
    EXPECT_EQ(r->brojRedova(), 2);

    std::unique_ptr<QObject> k = forma(S("F_Kategorije_OS_List"));
    auto* kr = qobject_cast<Registar*>(k.get());
    ASSERT_TRUE(kr);
    kr->Show();
    // No cancel is needed here: a category dialog closes on its first save.
    test::ModalniOdgovori m({[](QWidget& d) {
        // Checked before saving, while the field still holds the proposal for an empty table.
        EXPECT_EQ(deo<QLineEdit>(d, S("txtSifra"))->text(), S("01"));
        deo<QLineEdit>(d, S("txtNaziv"))->setText(S("Građevinski objekti"));
        deo<QCheckBox>(d, S("chkAmortizacija"))->setChecked(true);
        klikni(d, "cmdSnimi");
    }});
    kr->Komanda(S("Dodaj"));
    ASSERT_EQ(kr->brojRedova(), 1);
    // Reads the appended row in the register, so its values have to match what was saved without a
    // reload.
    EXPECT_EQ(kr->vrednost(S("Kaos_Sifra")).toString(), S("01"));
    EXPECT_TRUE(kr->vrednost(S("Kaos_Amortizacija")).toBool());
    EXPECT_EQ(tekstovi(), QStringList());
}

// Every chooser cancelled returns id 0 and an empty name, though a row was current.
TEST_F(SifarniciOSDb, IzboriOdustani) {
    // Each chooser needs a row to pick. Statuses and depreciation methods already have one, so the
    // inserts cover the other four lists.
    Sql::izvrsi(db(), S("INSERT INTO Kategorije_OS (Kaos_Sifra, Kaos_Naziv) VALUES ('01', 'K')"));
    Sql::izvrsi(db(),
                S("INSERT INTO Lokacije_OS (Kom_Id, Los_Red_Br, Los_NAZIV) VALUES (1, 1, 'L')"));
    Sql::izvrsi(db(), S("INSERT INTO Amortizacione_Grupe (Amgr_Sifra, Amgr_Naziv, "
                        "Amgr_Stopa_Amortizacije) VALUES ('G', 'G', 10)"));
    Sql::izvrsi(db(), S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv) VALUES ('T')"));
    struct Slucaj {
        const char* izbor;
        const char* id;
        const char* naziv;
    };
    for (const Slucaj c : {Slucaj{"F_Kategorije_OS_Izbor", "Kaos_Id", "Kaos_Naziv"},
                           Slucaj{"F_Status_OS_Izbor", "Stos_Id", "Stos_Naziv"},
                           Slucaj{"F_Lokacije_OS_Izbor", "Los_Id", "Los_NAZIV"},
                           Slucaj{"F_Amortizacione_Grupe_Izbor", "Amgr_Id", "Amgr_Naziv"},
                           Slucaj{"F_Vrste_Amortizacija_Izbor", "Va_Id", "Va_Naziv"},
                           Slucaj{"F_Aktivnosti_OS_Tip_Izbor", "Taos_Id", "Taos_Naziv"}}) {
        SCOPED_TRACE(c.izbor);
        std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QLatin1String(c.izbor));
        ASSERT_TRUE(izbor);
        {
            // The first round really chooses, so the object holds an id and a name. Without that,
            // the empty result after the cancel would prove nothing.
            test::ModalniOdgovori m({[](QWidget& f) { klikni(f, "cmdOdaberi"); }});
            Modalno::PrikaziModalno(izbor.get());
        }
        EXPECT_GT(izbor->property(c.id).toInt(), 0);
        EXPECT_FALSE(izbor->property(c.naziv).toString().isEmpty());
        {
            // The same object is shown again with row 0 made current. Cancelling has to clear both
            // the earlier choice and the current row.
            test::ModalniOdgovori m({[](QWidget& f) {
                auto* g = deo<QTableView>(f, S("Z_Grid"));
                g->setCurrentIndex(g->model()->index(0, 0));
                klikni(f, "cmdOdustani");
            }});
            Modalno::PrikaziModalno(izbor.get());
        }
        EXPECT_EQ(izbor->property(c.id).toInt(), 0);
        EXPECT_EQ(izbor->property(c.naziv).toString(), QString());
    }
}

// An added type's name is cut to 50 characters, a changed one's to 70.
TEST_F(SifarniciOSDb, SirinaNazivaTipa) {
    // The phrase has 25 characters, so four copies make 100, longer than both limits. The first 50
    // are two whole copies ending in a blank, so the test also requires that the blank survives
    // the cut.
    const QString dug = QString(S("Rashod zbog dotrajalosti ")).repeated(4);
    clsTipAktivnostiOS t;
    const int tip = t.Dodaj(dug, {});
    ASSERT_GT(tip, 0);
    struct Slucaj {
        const char* opis;
        // The change works on the row added above, and the first case just reads that row, so it
        // must run before the change.
        std::function<void()> radnja;
        qsizetype duzina;
    };
    // ASSERT_TRUE in the second case leaves the lambda and not the test; the check of the name
    // still runs.
    for (const Slucaj& c : {Slucaj{"dodat", [] {}, 50},
                            Slucaj{"izmenjen", [&] { ASSERT_TRUE(t.Izmeni(tip, dug, {})); }, 70}}) {
        SCOPED_TRACE(c.opis);
        c.radnja();
        // Reads the name back from the database, so the cut is seen as stored.
        t.Vidi(tip);
        EXPECT_EQ(t.rsJedno.value(S("Taos_Naziv")).toString(), dug.left(c.duzina));
    }
}

// The menu's "Dodaj" stores the codes from the current row on without their blanks first; the
// key adds at once.
TEST_F(SifarniciOSDb, MeniDodajCistiSifreGrupa) {
    // Listed by code: " A1", " C3 ", "B2 " (or without regard to blanks A1, B2, C3); from the
    // second row on both of the others are trimmed.
    Sql::izvrsi(db(), S("INSERT INTO Amortizacione_Grupe (Amgr_Sifra, Amgr_Naziv) VALUES "
                        "(' A1', 'Prva'), ('B2 ', 'Druga'), (' C3 ', 'Treca')"));
    struct Slucaj {
        const char* opis;
        bool meni;
        QStringList sifre;
    };
    // The key comes first because it must leave the codes alone; the menu then starts from the
    // same three rows. Reversed, the first case would already have trimmed two of them.
    for (const Slucaj& c : {Slucaj{"taster", false, {S(" A1"), S("B2 "), S(" C3 ")}},
                            Slucaj{"meni od drugog reda", true, {S(" A1"), S("B2"), S("C3")}}}) {
        SCOPED_TRACE(c.opis);
        std::unique_ptr<QObject> o = forma(S("F_Amortizacione_Grupe_List"));
        auto* r = qobject_cast<Registar*>(o.get());
        ASSERT_TRUE(r);
        r->Show();
        ASSERT_EQ(r->brojRedova(), 3);
        // Index 1 is the second row, so " A1" above it keeps its blank while the two from there on
        // are trimmed.
        r->PostaviRed(1);
        // The new group is cancelled, so the trimmed codes do not depend on an entry being saved.
        test::ModalniOdgovori m({[](QWidget& d) { klikni(d, "cmdOdustani"); }});
        if (c.meni)
            r->findChild<QAction*>(S("mnuDodaj"))->trigger();
        else
            r->Komanda(S("Dodaj"));
        EXPECT_EQ(m.prikazane, std::vector<QString>{S("F_Amortizacione_Grupe_Det")});
        QStringList sifre;
        // Ordered by key, which is the order of insertion, so the expected list holds however the
        // register sorts codes with blanks.
        RecordSet rs = Sql::upit(db(), S("SELECT Amgr_Sifra FROM Amortizacione_Grupe "
                                         "ORDER BY Amgr_Id"));
        for (; !rs.Eof(); rs.MoveNext()) sifre << rs.value(0).toString();
        EXPECT_EQ(sifre, c.sifre);
    }
    EXPECT_EQ(tekstovi(), QStringList());
}

// On the transfer database a group is found by its code and a status added there.
TEST_F(SifarniciOSDb, NaBaziZaPrenos) {
    // A second database file in the test's own folder stands beside the working one.
    const QString konString = S("Provider=SQLite;Data Source=") + folder() + S("/jedinica.db");
    QSqlDatabase jedinica = modBaza::otvori(S("jedinica"), konString, true);
    Sql::izvrsi(jedinica, S("INSERT INTO Amortizacione_Grupe (Amgr_Sifra, Amgr_Naziv) "
                            "VALUES ('G9', 'Vozila')"));
    // The classes below reach the transfer database through this session setting, so it must be
    // set before they are called.
    sesija().strKonekcijaZaPrenos = konString;
    clsAmortizacioneGrupe g;
    // The last argument selects the database: true finds the group in the transfer file, false
    // looks in the working one, where it does not exist and the result is below 1.
    EXPECT_GT(g.NadjiPoSifri(S("G9"), true), 0);
    EXPECT_LT(g.NadjiPoSifri(S("G9"), false), 1);
    EXPECT_GT(g.Dodaj(1, 0, 0, S("G8"), S("Alati"), 20, true), 0);
    clsStatus_OS st;
    const int novi = st.Dodaj(S("5"), S("Na popravci"), true, false, true, false, true);
    EXPECT_GT(novi, 0);
    st.IzlistajNaUdaljenomServeru();
    // The transfer database starts with one status of its own, so the added one makes two.
    EXPECT_EQ(st.rsLista.RecordCount(), 2);
    EXPECT_EQ(Sql::skalar(jedinica, S("SELECT Stos_Naziv FROM Status_OS WHERE Stos_Id = :s"),
                          {{S("s"), novi}})
                  .toString(),
              S("Na popravci"));
    // Nothing may reach the working database: it keeps its single status and has no groups.
    EXPECT_EQ(broj(S("Status_OS")), 1);
    EXPECT_EQ(broj(S("Amortizacione_Grupe")), 0);
    // The setting goes first, so that no later call is directed to a database about to be closed.
    sesija().strKonekcijaZaPrenos.clear();
    // Qt expects no live QSqlDatabase copy when a connection is removed, so this handle is emptied
    // before the connection is closed.
    jedinica = QSqlDatabase();
    modBaza::zatvori(S("jedinica"));
    EXPECT_EQ(tekstovi(), QStringList());
}

#undef S

}  // namespace
