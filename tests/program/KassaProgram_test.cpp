// The cash discount's dialogs in the assembled program: "Kassas konto" of the menu, started as
// the main window starts it, opens the firm's own rules and adds through the invoices' rule
// calls installed at start-up; the period chooser, the letter selection and the letter's dialog
// are made by name, the dialog opened for viewing as the partner's open items open it.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "ui/IzborOkvir.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

#include <QAction>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Drives the cash discount windows as a user would, by menu entry, button and action, and checks
// the result in the database, the widgets and the print model. Windows come from the menu or are
// made by name through modMetod. A modal form goes to the function given to Modalno, which can
// inspect it and return at once instead of waiting for a user. The print test reads its result
// from the shared Izv_Opsti, so it has to clear the source there before printing.
class ProgramKassaDb : public test::ProgramDokumentiDb {};

// Follows one rule from the button click to its database row and the grid, then makes the
// remaining forms by name.
TEST_F(ProgramKassaDb, KassasKontoIzMenija) {
    test::TestRukovalac poruke;
    // Starts as false so that a throwing start and an entry that did not run fail in separate
    // checks.
    bool pokrenut = false;
    EXPECT_NO_THROW(pokrenut = test::PokreniIzMenija(db(), s("Kassas konto")));
    ASSERT_TRUE(pokrenut);
    EXPECT_TRUE(poruke.poruke.empty());
    QWidget* prozor = nullptr;
    // The menu start does not return the window, so it is looked up by object name among the
    // visible top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_Kassas_Konto")) prozor = w;
    ASSERT_NE(prozor, nullptr);
    prozor->findChild<QPushButton*>(s("cmdDodajKassu"))->click();
    // The rule must belong to firm 1 with neither a partner nor an invoice set, which makes it the
    // firm's own.
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Kassas_Konto WHERE Kom_Id = 1 AND Pl_Id "
                                  "IS NULL AND Zir_Id IS NULL AND Ksk_Za_Valutu <> 0"))
                  .toInt(),
              1);
    // The grid must show the new row without being reopened.
    EXPECT_EQ(prozor->findChild<QTableView*>(s("Z_Grid"))->model()->rowCount(), 1);
    prozor->close();

    for (const char* ime : {"Izb_Kasse", "F_Pisma_Sel", "F_Pisma_Det", "F_Pisma_Lista"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_NE(f, nullptr) << ime;
        EXPECT_EQ(f->objectName(), s(ime));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
    }
}

// Opens an existing letter as a card and reads the dialog from inside the modal handler, while it
// still exists.
TEST_F(ProgramKassaDb, PismoSeOtvaraZaPregled) {
    const int pl = Sql::skalar(db(), s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') "
                                       "RETURNING Pl_Id"))
                       .toInt();
    const int pis =
        Sql::skalar(db(),
                    s("INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
                      "Pis_Duguje) VALUES (1, :p, 4, 'KP-4', '2026-03-02 00:00:00', 99.99) "
                      "RETURNING Pis_Id"),
                    {{s("p"), pl}})
            .toInt();
    QString brDok;
    // Starts as the opposite of the expected value, so the test fails if the handler never runs.
    bool snimi = true;
    Modalno::postaviRukovaoca([&](QObject* f) {
        static_cast<QWidget*>(f)->setVisible(true);
        brDok = f->findChild<QLineEdit*>(s("txtBrDok"))->text();
        // isVisibleTo asks whether the button would show whenever the dialog does, so false means
        // that it, or a container between them, was hidden.
        snimi = f->findChild<QWidget*>(s("cmdSnimi"))->isVisibleTo(static_cast<QWidget*>(f));
        return 0;
    });
    test::TestRukovalac poruke;
    // The call must hand back the key it was given, here pis, although the handler answers 0.
    EXPECT_EQ(IzborOkvir::prikaziKarticu(s("F_Pisma_Det"), "Pis_Id", 0, pis), pis);
    // The handler writes to local variables by reference, so it is removed before they go out of
    // scope.
    Modalno::postaviRukovaoca({});
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(brDok, s("KP-4"));
    EXPECT_FALSE(snimi);
}

// The letter register made by name prints a letter's note from "2. pojedinacno" on the layout
// the start-up registered.
TEST_F(ProgramKassaDb, StampaPismaIzRegistra) {
    ASSERT_NE(report::nadjiIzvestaj(s("rptPIS_Kassa")), nullptr);
    const int pis =
        Sql::skalar(db(),
                    s("INSERT INTO Pisma (Kom_Id, Pl_Id, Pis_Red_Br, Pis_Br_Dok, Pis_Datum, "
                      "Pis_Duguje) VALUES (1, :p, 4, 'KP-4', :d, 99.99) RETURNING Pis_Id"),
                    {{s("p"), kupac}, {s("d"), QDateTime(QDate(2026, 3, 2), QTime())}})
            .toInt();
    ASSERT_GT(pis, 0);
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Pisma_Lista")));
    ASSERT_NE(f, nullptr);
    // Set before Show, so the register already has the letter's key when it opens.
    f->setProperty("lngPisId", pis);
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    QMetaObject::invokeMethod(f.get(), "Show");
    // The shared instance may still hold an earlier print; cleared here, a source found after the
    // trigger must come from this one.
    Izv_Opsti::instanca().rptIzvor = nullptr;
    // Queues "Ne" for the question about the VAT part, which the print asks once.
    poruke.odgovori = {modOpsti::IzlazNe};
    f->findChild<QAction*>(s("tlbJedan"))->trigger();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li da se prika`e i deo za PDV?"));
    const auto m = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(m, nullptr);
    bool naslov = false;
    // Searches the first page for the whole title text, so moving the title within that page does
    // not break the test, but changing its wording does.
    for (const report::Stavka& x : m->stranica(0)->stavke)
        naslov = naslov || m->tekst(x) == QString::fromUtf8("Knjižno odobrenje br. KP-4");
    EXPECT_TRUE(naslov);
    static_cast<QWidget*>(f.get())->close();
}

}  // namespace
