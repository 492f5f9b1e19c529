/*
 * Drives the printer form by object names: a list of printer names comes from a replaceable
 * source, a row is picked, a button is clicked, and the printer, the dialog result and the mode
 * are compared. A second test enters through modStampa::IzaberiStampac, where a replaced modal
 * handler plays the user. Both hooks are static, so the fixture empties them after a test.
 */
#include "ui/admin/stampac/F_Promena_Prinera.h"
#include "core/Modalno.h"
#include "ui/report/modStampa.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTableView>

using namespace zorel;

namespace {

QString tPromenaPrinera(const char* s) { return QString::fromUtf8(s); }

class PromenaPrinera : public ::testing::Test {
  protected:
    // Runs even after a failed ASSERT. The modal handler captures a test's local vector by
    // reference, so it must not outlive that test.
    void TearDown() override {
        F_Promena_Prinera::postaviIzvor({});
        Modalno::postaviRukovaoca({});
    }
    // The list is captured by value, so the source can still be asked after the caller's list is
    // gone.
    void stampaci(const QStringList& imena) {
        F_Promena_Prinera::postaviIzvor([imena] { return imena; });
    }
    static void klikni(QObject* f, const char* ime) {
        f->findChild<QPushButton*>(QLatin1String(ime))->click();
    }
};

// Both modes and both buttons; a name with an apostrophe is chosen like any other.
TEST_F(PromenaPrinera, NaciniIDugmad) {
    struct Slucaj {
        const char* opis;
        QStringList imena;
        bool zaIzbor;
        int red;  // the row chosen before the button
        const char* dugme;
        QString pPrinter;  // afterwards
        int rezultat;      // -1: the form stays open
    };
    const QStringList dva = {tPromenaPrinera("HP LaserJet"), tPromenaPrinera("Mark's printer")};
    const std::vector<Slucaj> slucajevi = {
        {"bez stampaca, odaberi", {}, true, -1, "cmdSnimi", tPromenaPrinera("pre"), -1},
        {"izbor, odustani", dva, true, 1, "cmdOdustani", tPromenaPrinera("pre"), QDialog::Rejected},
        {"izbor, odaberi apostrof", dva, true, 1, "cmdSnimi", tPromenaPrinera("Mark's printer"),
         QDialog::Accepted},
        {"aktivni, odaberi", dva, false, 0, "cmdSnimi", QString(), QDialog::Accepted},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        stampaci(s.imena);
        F_Promena_Prinera f;
        f.blnZaIzbor = s.zaIzbor;
        f.pPrinter = tPromenaPrinera("pre");
        // finished carries 0 for Rejected and 1 for Accepted, so -1 at the end means that the
        // signal never came.
        int rezultat = -1;
        QObject::connect(&f, &QDialog::finished, [&](int r) { rezultat = r; });
        f.Ucitaj();
        auto* grid = f.findChild<QTableView*>(tPromenaPrinera("grdPrn"));
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->model()->rowCount(), s.imena.size());
        for (int i = 0; i < s.imena.size(); ++i)
            EXPECT_EQ(grid->model()->index(i, 0).data().toString(), s.imena[i]);
        // With red at -1 no row is chosen here; that case has no rows to choose from.
        if (s.red >= 0) grid->setCurrentIndex(grid->model()->index(s.red, 0));
        klikni(&f, s.dugme);
        EXPECT_EQ(f.pPrinter, s.pPrinter);
        EXPECT_EQ(rezultat, s.rezultat);
        // Closing puts the mode back; an open form keeps it.
        EXPECT_EQ(f.blnZaIzbor, s.rezultat == -1 && s.zaIzbor);
    }
}

// The printer choice of printing opens the form in choosing mode; nothing chosen keeps the
// current printer.
TEST_F(PromenaPrinera, IzborStampacaKrozFormu) {
    stampaci({tPromenaPrinera("HP LaserJet")});
    std::vector<bool> zaIzbor;
    // The handler gets a plain QObject, so the mode is read as a property and Ucitaj is called by
    // name, both through the meta-object.
    Modalno::postaviRukovaoca([&](QObject* f) {
        EXPECT_EQ(f->objectName(), tPromenaPrinera("F_Promena_Prinera"));
        zaIzbor.push_back(f->property("blnZaIzbor").toBool());
        QMetaObject::invokeMethod(f, "Ucitaj");
        klikni(f, "cmdOdustani");
        return 0;
    });
    const QPrinterInfo p = modStampa::IzaberiStampac();
    EXPECT_EQ(zaIzbor, std::vector<bool>{true});
    EXPECT_EQ(p.printerName(), modStampa::TrenutniStampac());
}

}  // namespace
