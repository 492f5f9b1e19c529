/*
 * Drives the chooser dialogs for partner kinds, subkinds, types and business units against a test
 * database. Inputs such as the owning kind or partner are set as properties before the dialog is
 * shown. Callbacks given to test::ModalniOdgovori then act as the user while
 * Modalno::PrikaziModalno runs. The choice comes back in properties of the same dialog, so it is
 * read only after that call returns. Dialogs are also reached by registered name, which the tests
 * check and, for the partner card, replace.
 */
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor_PodVrste.h"
#include "masterdata/partneri/F_PL_Izbor_Vrste.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/Sifarnici.h"
#include "tests/support/BazaTest.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"

#include <QLineEdit>
#include <QTableView>
#include <functional>
#include <memory>

namespace zorel::masterdata::partneri {
// Declared here so that the last test can run the registration of the choosers again.
void registrujIzbore();
}

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

QString tMaliIzbori(const char* s) { return QString::fromUtf8(s); }

class MaliIzboriDb : public test::BazaTest {
  protected:
    // The inserts passed in end with RETURNING, so the single value read is the key of the new
    // row.
    int dodaj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), tMaliIzbori(sql), v).toInt();
    }
};

// Returns the displayed texts from top to bottom. If the grid is not found the list is empty, so
// the caller's comparison fails instead of the test crashing.
QStringList kolona(QWidget& f, int k) {
    QStringList r;
    auto* g = deo<QTableView>(f, tMaliIzbori("Z_Grid"));
    for (int i = 0; g && i < g->model()->rowCount(); ++i)
        r << g->model()->index(i, k).data().toString();
    return r;
}

// Kinds, subkinds of one kind, types: the list, the search, the choice and a cancel after it.
TEST_F(MaliIzboriDb, VrstePodvrsteTipovi) {
    Sql::izvrsi(db(), tMaliIzbori("DELETE FROM Vrste_Pravnih_Lica"));  // the seeded kinds make way
    // The kinds are inserted as Kupci, Banke, Dobavljači, which is not alphabetical, so the
    // expected list shows that the chooser sorts by name.
    const int kupci =
        dodaj("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Kupci') RETURNING Vpl_Id");
    dodaj("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Banke') RETURNING Vpl_Id");
    const int druga =
        dodaj("INSERT INTO Vrste_Pravnih_Lica (Vpl_NAZIV) VALUES ('Dobavljači') RETURNING Vpl_Id");
    const int dd = dodaj(
        "INSERT INTO Podvrste_Pravnih_Lica (Vpl_Id, Vpr_NAZIV) VALUES (:v, 'D.o.o.') RETURNING "
        "Vpr_Id",
        {{tMaliIzbori("v"), kupci}});
    dodaj(
        "INSERT INTO Podvrste_Pravnih_Lica (Vpl_Id, Vpr_NAZIV) VALUES (:v, 'A.D.') RETURNING "
        "Vpr_Id",
        {{tMaliIzbori("v"), kupci}});
    // Belongs to another kind and must not appear when the chooser is opened for kupci.
    dodaj(
        "INSERT INTO Podvrste_Pravnih_Lica (Vpl_Id, Vpr_NAZIV) VALUES (:v, 'Preduzetnik') "
        "RETURNING Vpr_Id",
        {{tMaliIzbori("v"), druga}});
    const int jp = dodaj(
        "INSERT INTO Tipovi_Pravnih_Lica (Tpl_NAZIV, Tpl_Oznaka) VALUES ('Javno preduzeće', 'JP') "
        "RETURNING Tpl_Id");
    dodaj(
        "INSERT INTO Tipovi_Pravnih_Lica (Tpl_NAZIV, Tpl_Oznaka) VALUES ('Privatno', 'PR') "
        "RETURNING Tpl_Id");

    // One chooser with its rows, a search text and the expected outcome. The lists izlazi and
    // vrednosti are read by the same index and must have equal length.
    struct Slucaj {
        const char* ime;
        // A factory and not a dialog, because each case needs a fresh one for the choice and
        // another for the cancel.
        std::function<QDialog*()> napravi;
        QStringList sviNazivi;  // the first column, as listed
        const char* trazi;
        QStringList nadjeni;
        const char* id;
        int ocekivaniId;
        QStringList izlazi;  // the text outputs, with their expected values after the choice
        QStringList vrednosti;
    };
    // The search texts sit inside the names: "up" finds "Kupci" and "o.o" finds "D.o.o.", so a
    // match is not tied to the beginning. The "ć" checks a letter outside ASCII.
    const Slucaj kSlucajevi[] = {
        {"F_PL_Izbor_Vrste",
         [] { return new IzborOkvir(F_PL_Izbor_Vrste()); },
         {tMaliIzbori("Banke"), tMaliIzbori("Dobavljači"), tMaliIzbori("Kupci")},
         "up",
         {tMaliIzbori("Kupci")},
         "Vpl_Id",
         kupci,
         {tMaliIzbori("Vpl_NAZIV")},
         {tMaliIzbori("Kupci")}},
        {"F_PL_Izbor_PodVrste",
         [kupci] {
             // The kind has to be set before the dialog is shown, since it decides which subkinds
             // are listed.
             auto* f = new IzborOkvir(F_PL_Izbor_PodVrste());
             f->setProperty("Vpl_Id", kupci);
             return f;
         },
         {tMaliIzbori("A.D."), tMaliIzbori("D.o.o.")},
         "o.o",
         {tMaliIzbori("D.o.o.")},
         "Vpr_Id",
         dd,
         {tMaliIzbori("Vpr_NAZIV")},
         {tMaliIzbori("D.o.o.")}},
        {"F_PL_Tipovi_Izbor",
         [] { return new F_Sifarnik_Izbor(sifarnici::kTipoviPravnihLica); },
         {tMaliIzbori("Javno preduzeće"), tMaliIzbori("Privatno")},
         "ć",
         {tMaliIzbori("Javno preduzeće")},
         "Tpl_Id",
         jp,
         {tMaliIzbori("Tpl_NAZIV"), tMaliIzbori("Tpl_Oznaka")},
         {tMaliIzbori("Javno preduzeće"), tMaliIzbori("JP")}},
    };
    for (const Slucaj& s : kSlucajevi) {
        SCOPED_TRACE(s.ime);
        // The cancel comes after the search has narrowed the list to one row, so it also proves
        // that a row found but not confirmed leaves the outputs empty.
        for (const bool odustani : {false, true}) {
            std::unique_ptr<QDialog> f(s.napravi());
            EXPECT_EQ(f->objectName(), tMaliIzbori(s.ime));
            test::ModalniOdgovori m({[&](QWidget& w) {
                EXPECT_EQ(kolona(w, 0), s.sviNazivi);
                // Changing the text filters the list at once; the next check reads the grid
                // without any further click.
                deo<QLineEdit>(w, tMaliIzbori("txtNaziv"))->setText(tMaliIzbori(s.trazi));
                EXPECT_EQ(kolona(w, 0), s.nadjeni);
                if (odustani) {
                    klikni(w, "cmdOdustani");
                    return;
                }
                // No row is selected first: the one left by the search is taken as the current
                // one.
                klikni(w, "cmdOdaberi");
            }});
            Modalno::PrikaziModalno(f.get());
            EXPECT_EQ(f->property(s.id).toInt(), odustani ? 0 : s.ocekivaniId);
            for (int i = 0; i < s.izlazi.size(); ++i)
                EXPECT_EQ(f->property(s.izlazi[i].toLatin1().constData()).toString(),
                          odustani ? QString() : s.vrednosti[i]);
        }
    }
    // Registered by name for the card.
    for (const char* ime :
         {"F_PL_Izbor_Vrste", "F_PL_Izbor_PodVrste", "F_PL_Tipovi_Izbor", "F_PL_Izbor_PJ"})
        EXPECT_TRUE(modMetod::jeRegistrovana(tMaliIzbori(ime))) << ime;
}

// The business units: none (the buttons do nothing), then in their order with the place, and
// "Izmena PL-a" opening the partner card and showing the units as saved.
TEST_F(MaliIzboriDb, PoslovneJedinice) {
    // A stand-in card: the chooser reaches the card by name.
    modMetod::zameni(tMaliIzbori("F_PL_Det"), {[] {
                                                   // A plain QDialog is enough, because a QObject
                                                   // accepts properties it does not declare, so the
                                                   // chooser can still pass Pl_Id and EditMod.
                                                   auto* d = new QDialog;
                                                   d->setObjectName(tMaliIzbori("F_PL_Det"));
                                                   return d;
                                               },
                                               {tMaliIzbori("Show")}});
    const int bg = dodaj("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id");
    const int pl = dodaj("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Alfa') RETURNING Pl_Id");
    // With no units, choosing must leave the dialog open and editing must open nothing, so the
    // cancel at the end is what closes it. Both values of the flag have to behave alike.
    for (const bool zaSelekciju : {false, true}) {
        SCOPED_TRACE(zaSelekciju);
        IzborOkvir f(F_PL_Izbor_PJ());
        f.setProperty("Pl_Id", pl);
        f.setProperty("blnZaSelekciju", zaSelekciju);
        test::ModalniOdgovori m({[&](QWidget& w) {
            EXPECT_EQ(f.brojRedova(), 0);
            klikni(w, "cmdOdaberi");
            EXPECT_TRUE(w.isVisible());
            klikni(w, "cmdIzmeni");
            klikni(w, "cmdOdustani");
        }});
        Modalno::PrikaziModalno(&f);
        // Just the chooser itself was shown, which proves that "cmdIzmeni" did not open the card.
        EXPECT_EQ(m.prikazane, std::vector<QString>{tMaliIzbori("F_PL_Izbor_PJ")});
        EXPECT_EQ(f.property("Pj_Id").toInt(), 0);
        // The flag reads false afterwards even in the round that set it to true.
        EXPECT_FALSE(f.property("blnZaSelekciju").toBool());
    }

    // Inserted as 2 and then 1, so the listed order 1, 2 comes from Pj_Red_Br and not from the
    // keys.
    for (const auto& [rbr, naziv] :
         std::vector<std::pair<int, const char*>>{{2, "Druga"}, {1, "Prva"}})
        dodaj(
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Mes_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, :m, "
            ":r, :n) "
            "RETURNING Pj_Id",
            {{tMaliIzbori("p"), pl},
             {tMaliIzbori("m"), bg},
             {tMaliIzbori("r"), rbr},
             {tMaliIzbori("n"), tMaliIzbori(naziv)}});
    for (const bool zaSelekciju : {false, true}) {
        SCOPED_TRACE(zaSelekciju);
        IzborOkvir f(F_PL_Izbor_PJ());
        f.setProperty("Pl_Id", pl);
        f.setProperty("blnZaSelekciju", zaSelekciju);
        int kartica = 0;
        // The first callback serves the chooser and the second the card. They nest: the click on
        // "cmdIzmeni" opens the card, whose callback adds a unit before the click returns.
        test::ModalniOdgovori m(
            {[&](QWidget& w) {
                 EXPECT_EQ(kolona(w, 0), (QStringList{tMaliIzbori("1"), tMaliIzbori("2")}));
                 EXPECT_EQ(kolona(w, 1), (QStringList{tMaliIzbori("Prva"), tMaliIzbori("Druga")}));
                 EXPECT_EQ(kolona(w, 2),
                           (QStringList{tMaliIzbori("Beograd"), tMaliIzbori("Beograd")}));
                 klikni(w, "cmdIzmeni");
                 // Two units before and one added in the card give three, so the list was read
                 // again after the card closed.
                 EXPECT_EQ(f.brojRedova(), 3);
                 auto* g = deo<QTableView>(w, tMaliIzbori("Z_Grid"));
                 // Rows count from 0, so row 2 is the third unit, the one just added.
                 g->setCurrentIndex(g->model()->index(2, 0));
                 klikni(w, "cmdOdaberi");
             },
             [&](QWidget& card) {
                 EXPECT_EQ(card.property("EditMod").toInt(), 1);
                 kartica = card.property("Pl_Id").toInt();
                 // This unit has no place, and it must still be listed and be open to choice.
                 dodaj(
                     "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                     "VALUES (:p, 3, 'Treca') RETURNING Pj_Id",
                     {{tMaliIzbori("p"), pl}});
             }});
        Modalno::PrikaziModalno(&f);
        EXPECT_EQ(kartica, pl);
        EXPECT_EQ(f.property("Pj_Naziv").toString(), tMaliIzbori("Treca"));
        // Removes the added unit, because the second round again expects just two at the start.
        Sql::izvrsi(db(), tMaliIzbori("DELETE FROM Poslovne_Jedinice WHERE Pj_Red_Br = 3"));
    }
    {
        // The inner block keeps the Zamene object alive just for the registration.
        Zamene zamene;
        masterdata::partneri::registrujIzbore();
    }
}

}  // namespace
