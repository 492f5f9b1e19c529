/*
 * Drives the Word and Excel register forms from end to end against a test database and temporary
 * folders, with no person at the keyboard. A form's key press or button leads to a modal dialog,
 * which Modalno passes to the fixture's handler; that handler notes the dialog's name and then
 * either supplies a picked file or lets the running test fill the dialog in. The tests then
 * compare grid, table rows, files on disk, opened paths and messages. A test therefore has to set
 * its picked path and its dialog script before the click that needs them, and the recorded lists
 * grow until cleared.
 */
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Upisnik.h"
#include "tests/ui/office/OfficeOkruzenje.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/office/F_Docs_Det.h"
#include "ui/office/F_Docs_List.h"
#include "ui/office/F_Excel_List.h"
#include "ui/office/F_Templates_List.h"
#include "ui/office/Registracija.h"
#include "ui/office/clsTemplates.h"
#include "ui/office/clsWord.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>

using namespace zorel;

namespace {

class OfficeFormeDb : public test::OfficeOkruzenje {
  protected:
    void SetUp() override {
        OfficeOkruzenje::SetUp();
        // Stands in for the user at each modal dialog. A file chooser gets its answer through the
        // shared izbori::fajla() record, where an empty izabran counts as no choice. Other dialogs
        // are loaded first, so odgovor finds their fields filled; with no odgovor set the answer
        // is 0.
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazane.push_back(f->objectName());
            if (f->objectName() == QLatin1String("Izb_Fajla")) {
                izbori::Fajla& s = izbori::fajla();
                s.Path = izabran;
                s.blnIzbor = !izabran.isEmpty();
                return 1;
            }
            QMetaObject::invokeMethod(f, "Ucitaj");
            return odgovor ? odgovor(f) : 0;
        });
    }
    void TearDown() override {
        // The handler captures this, so it has to go before the fixture does.
        Modalno::postaviRukovaoca({});
        OfficeOkruzenje::TearDown();
    }

    template <class T = QWidget>
    static T* deo(QObject* f, const char* ime) {
        // A missing part is reported under its name and comes back as null. The helpers below use
        // the pointer at once, so they need a name that exists in the form.
        T* w = f->findChild<T*>(QLatin1String(ime));
        EXPECT_TRUE(w) << ime;
        return w;
    }
    static void klikni(QObject* f, const char* ime) { deo<QPushButton>(f, ime)->click(); }
    static void upisi(QObject* f, const char* ime, const QString& t) {
        deo<QLineEdit>(f, ime)->setText(t);
    }
    static QString labela(QObject* f, const char* ime) { return deo<QLabel>(f, ime)->text(); }
    // Looks in Toolbar1 before the whole form, so when a toolbar action and a menu action share a
    // name the toolbar's wins. The form must have a Toolbar1, even when the action sought is in a
    // menu.
    static QAction* akcija(QWidget* f, const char* ime) {
        for (QAction* a :
             f->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->findChildren<QAction*>())
            if (a->objectName() == QLatin1String(ime)) return a;
        for (QAction* a : f->findChildren<QAction*>())
            if (a->objectName() == QLatin1String(ime)) return a;
        ADD_FAILURE() << ime;
        return nullptr;
    }

    std::function<int(QObject*)> odgovor;
    std::vector<QString> prikazane;
    QString izabran;
};

// Add through the dialog (a picked file), then a system template refuses change and delete.
TEST_F(OfficeFormeDb, ObrasciDodajISistemski) {
    izabran = folder() + QStringLiteral("/moj.doc");
    pisi(izabran, "moj");
    odgovor = [&](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Templates_Det"));
        // isVisibleTo asks whether the button would show once its dialog does, so the check holds
        // even when the dialog itself is not on screen.
        EXPECT_TRUE(deo<QWidget>(o, "cmdFajl")->isVisibleTo(static_cast<QWidget*>(o)));
        klikni(o, "cmdFajl");
        EXPECT_EQ(labela(o, "lblFajl"), izabran);
        upisi(o, "txtNaziv", QStringLiteral("Ugovor"));
        klikni(o, "cmdSnimi");
        return 1;
    };
    F_Templates_List f;
    f.Show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Word obrasci"));
    EXPECT_EQ(akcija(&f, "Word")->text(), QStringLiteral("Otvori"));
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(f.brojRedova(), 1);
    const int id = f.vrednost(QStringLiteral("WT_Id")).toInt();
    // The stored file is named after the row's key: with id 7 it is WT_7.doc in the Word folder.
    // Its content "moj" shows that the picked file was copied, since the blank Prazan.doc holds
    // "prazan doc".
    const QString fajl =
        word + QStringLiteral("WT_") + QString::number(id) + QStringLiteral(".doc");
    EXPECT_EQ(f.vrednost(QStringLiteral("WT_Naziv")).toString(), QStringLiteral("Ugovor"));
    EXPECT_EQ(f.vrednost(QStringLiteral("WT_Fajl")).toString(), fajl);
    EXPECT_EQ(sadrzaj(fajl), "moj");

    // The flag is set behind the form's back, so Ucitaj has to read the row again before the keys
    // are tried. Clearing both lists leaves just what F6 and F7 cause.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Word_Tmpl SET WT_SISTEMSKI = -1"));
    f.Ucitaj();
    prikazane.clear();
    poruke.poruke.clear();
    QTest::keyClick(&f, Qt::Key_F6);
    QTest::keyClick(&f, Qt::Key_F7);
    // The refusal comes before any dialog opens, one message for each key.
    EXPECT_TRUE(prikazane.empty());
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke) {
        EXPECT_EQ(p.tip, 2);
        EXPECT_EQ(p.naslov, QStringLiteral("Templejt"));
        EXPECT_EQ(p.tekst, QStringLiteral("Ovaj obrazac je sistemski!"));
    }
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_TRUE(QFileInfo(fajl).isFile());
}

// "Otvori" hands the row's file to the opener; a removed file, or one outside the folder,
// gives "Fajl ne postoji!".
TEST_F(OfficeFormeDb, OtvaranjeFajla) {
    clsWord w;
    w.PostaviInicijalneVrednosti();
    w.strNaziv = QStringLiteral("D");
    const int d = w.Dodaj(QString());
    ASSERT_GT(d, 0);
    // This file does exist, one level above the Word folder, so the later refusal of it is due to
    // its place and not to its absence.
    pisi(folder() + QStringLiteral("/van.doc"), "x");
    F_Docs_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    QAction* otvori = akcija(&f, "Word");
    ASSERT_TRUE(otvori);
    EXPECT_EQ(otvori->text(), QStringLiteral("Otvori"));
    otvori->trigger();
    const QString fajl = word + QStringLiteral("WD_") + QString::number(d) + QStringLiteral(".doc");
    // canonicalFilePath gives an empty string for a file that is gone, so this comparison has to
    // come before the removal below.
    EXPECT_EQ(otvoreni, std::vector<QString>{QFileInfo(fajl).canonicalFilePath()});
    EXPECT_TRUE(poruke.poruke.empty());

    ASSERT_TRUE(QFile::remove(fajl));
    otvori->trigger();
    // word ends in a slash, so the stored path reads .../Word/../van.doc: it begins with the
    // allowed folder yet resolves outside it.
    Sql::izvrsi(db(), QStringLiteral("UPDATE Word_Dok SET WD_Fajl = :f"),
                {{"f", QString(word + QStringLiteral("../van.doc"))}});
    f.Ucitaj();
    otvori->trigger();
    // Still the one opening from before; the two later triggers each add a message instead.
    EXPECT_EQ(otvoreni.size(), 1u);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke) {
        EXPECT_EQ(p.tip, 4);
        EXPECT_EQ(p.naslov, QStringLiteral("Word"));
        EXPECT_EQ(p.tekst, QStringLiteral("Fajl ne postoji!"));
    }
}

// In the document dialog a template choice clears a picked file and a picked file clears the
// template; a cancelled chooser keeps the earlier choice.
TEST_F(OfficeFormeDb, DokumentObrazacIliFajl) {
    clsTemplates t;
    t.PostaviInicijalneVrednosti();
    t.strNaziv = QStringLiteral("Ugovor");
    const int tmpl = t.Dodaj(QString());
    ASSERT_GT(tmpl, 0);
    izabran = folder() + QStringLiteral("/moj.doc");
    pisi(izabran, "moj");

    // Captured by reference, so flipping it further down changes how the next template chooser
    // ends.
    bool odustani = false;
    odgovor = [&](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Tmpl_Izbor"));
        if (odustani)
            QMetaObject::invokeMethod(o, "reject");
        else
            QMetaObject::invokeMethod(o, "cmdOdaberi_Click");
        return 1;
    };
    F_Docs_Det det;
    // The dialog is used directly and does not pass through the handler, so the test loads it
    // itself, after the mode is set. The expected date is the fixture's fixed clock.
    det.EditMod = 2;
    det.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(&det, "txtDatum")->text(), QStringLiteral("15.03.2024"));
    QLabel* lblTmpl = deo<QLabel>(&det, "lblTmpl");
    // The chosen template's id travels in the label's Tag property; 0 means none, which is also
    // what an unset property converts to.
    const auto sablon = [&] { return lblTmpl->property("Tag").toInt(); };

    klikni(&det, "cmdFajl");
    EXPECT_EQ(labela(&det, "lblFajl"), izabran);
    klikni(&det, "cmdTmpl");
    EXPECT_EQ(sablon(), tmpl);
    EXPECT_EQ(lblTmpl->text(), QStringLiteral("Ugovor"));
    EXPECT_EQ(labela(&det, "lblFajl"), QString());
    odustani = true;
    klikni(&det, "cmdTmpl");
    EXPECT_EQ(sablon(), tmpl);
    klikni(&det, "cmdFajl");
    EXPECT_EQ(labela(&det, "lblFajl"), izabran);
    EXPECT_EQ(sablon(), 0);
    EXPECT_EQ(lblTmpl->text(), QString());
    // The cancelled chooser counts too: four clicks, four dialogs.
    EXPECT_EQ(prikazane,
              (std::vector<QString>{"Izb_Fajla", "F_Tmpl_Izbor", "F_Tmpl_Izbor", "Izb_Fajla"}));

    // A name the class refuses keeps the dialog open; then the document is the picked file's copy.
    upisi(&det, "txtNaziv", QStringLiteral("  "));
    klikni(&det, "cmdSnimi");
    // Two blanks are refused as a name: no id is assigned and the result stays 0, so the same
    // dialog can be corrected and saved again.
    EXPECT_EQ(det.Docs_Id, 0);
    EXPECT_EQ(det.result(), 0);
    upisi(&det, "txtNaziv", QStringLiteral("Ponuda"));
    klikni(&det, "cmdSnimi");
    ASSERT_GT(det.Docs_Id, 0);
    EXPECT_EQ(det.result(), int(QDialog::Accepted));
    clsWord w;
    ASSERT_TRUE(w.PostaviSvojstva(det.Docs_Id));
    // No template is 0 in the dialog's label but -1 in the stored document.
    EXPECT_EQ(w.lngTmplId, -1);
    EXPECT_EQ(sadrzaj(w.strFajl), "moj");
}

// The document register: copy through the menu, delete after "Da"; Izb_Word opens it.
TEST_F(OfficeFormeDb, DokumentiKopirajIBrisi) {
    clsWord w;
    w.PostaviInicijalneVrednosti();
    w.strNaziv = QStringLiteral("Ponuda");
    ASSERT_GT(w.Dodaj(QString()), 0);
    {
        // The inner block destroys this register, so the one found open at the end of the test
        // cannot be it.
        F_Docs_List f;
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        akcija(&f, "mnuKopiraj")->trigger();
        ASSERT_EQ(f.brojRedova(), 2);
        // After copying, the current row is the copy, so its key is read here and F7 below acts on
        // it.
        const int kopija = f.vrednost(QStringLiteral("WD_Id")).toInt();
        EXPECT_EQ(f.vrednost(QStringLiteral("WD_Naziv")).toString(), QStringLiteral("Ponuda"));
        EXPECT_EQ(f.vrednost(QStringLiteral("WD_Red_Br")).toInt(), 2);
        EXPECT_EQ(f.vrednost(QStringLiteral("Kor_Korisnicko_Ime")).toString(),
                  QStringLiteral("Admin"));

        // The answer must be queued before the key press, because the question is asked while F7
        // is handled.
        poruke.odgovori = {modOpsti::IzlazDa};
        QTest::keyClick(&f, Qt::Key_F7);
        EXPECT_EQ(f.brojRedova(), 1);
        // Looking up the copy's own key proves that the copy went and not the original; the row
        // count alone would be 1 either way.
        EXPECT_EQ(
            broj(QStringLiteral("SELECT Count(*) FROM Word_Dok WHERE WD_Id = :i"), {{"i", kopija}}),
            0);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Word dokumenti"));
        EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    }

    // The Word chooser's picture opens the register through the dispatcher.
    {
        const Zamene zamene;
        ui::office::Registruj();
    }
    // Replaces the fixture's handler for the rest of the test, so nothing is added to prikazane
    // and Ucitaj is not called here; TearDown clears this one as well.
    Modalno::postaviRukovaoca([](QObject* o) {
        auto* s = o->findChild<QLabel*>(QStringLiteral("imgWord"));
        EXPECT_TRUE(s);
        if (!s) return 0;
        const QPointF p(2, 2);
        // A QLabel has no click(), so a press and a release are sent by hand. The release lists no
        // held buttons, since the left one is already up by then.
        QMouseEvent pritisak(QEvent::MouseButtonPress, p, s->mapToGlobal(p), Qt::LeftButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &pritisak);
        QMouseEvent pusten(QEvent::MouseButtonRelease, p, s->mapToGlobal(p), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s, &pusten);
        return 1;
    });
    izbori::PrikaziWord();
    QWidget* otvoren = modMetod::OtvorenaForma(QStringLiteral("F_Docs_List"));
    ASSERT_TRUE(otvoren);
    EXPECT_TRUE(otvoren->isVisible());
    EXPECT_EQ(qobject_cast<F_Docs_List*>(otvoren)->brojRedova(), 1);
    // The register stays open after the chooser has returned, so the test deletes it before the
    // fixture is torn down.
    delete otvoren;
}

// The Excel register: add and change through the dialog keep a name with Serbian letters as
// typed; without "Prazan.xls" the dialog stays open; "Otvori" opens the workbook.
TEST_F(OfficeFormeDb, ExcelDodajIzmeniOtvori) {
    QString naziv = QStringLiteral("Čačak đak");
    // Neither of QDialog's results 0 and 1, so a dialog that never ran cannot pass for one left
    // unsaved.
    int rezultat = -2;
    odgovor = [&](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Excel_Det"));
        upisi(o, "txtNaziv", naziv);
        klikni(o, "cmdSnimi");
        rezultat = static_cast<QDialog*>(o)->result();
        return 1;
    };
    F_Excel_List f;
    f.Show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Excel dokumenti"));
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(f.brojRedova(), 1);
    const int id = f.vrednost(QStringLiteral("ED_Id")).toInt();
    // Reads the table itself under the key of the first add, so the change has to land in that
    // same row and not just in the grid.
    const auto sacuvan = [&] {
        return vrednost(QStringLiteral("SELECT ED_NAZIV FROM Excel_Dok WHERE ED_Id = :i"),
                        {{"i", id}})
            .toString();
    };
    EXPECT_EQ(sacuvan(), naziv);
    // The dialog script holds naziv by reference, so the next dialog types this new name.
    naziv = QStringLiteral("Šumadija Žiča");
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(sacuvan(), naziv);
    EXPECT_EQ(f.vrednost(QStringLiteral("ED_Naziv")).toString(), naziv);

    QAction* otvori = akcija(&f, "Excel");
    ASSERT_TRUE(otvori);
    EXPECT_EQ(otvori->text(), QStringLiteral("Otvori"));
    otvori->trigger();
    EXPECT_EQ(otvoreni,
              std::vector<QString>{
                  QFileInfo(excel + "ED_" + QString::number(id) + ".xls").canonicalFilePath()});

    // Takes away the blank workbook that a new document needs. The save then gives one message,
    // the dialog's result stays 0 and the register keeps its single row.
    ASSERT_TRUE(QFile::remove(excel + QStringLiteral("Prazan.xls")));
    poruke.poruke.clear();
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(rezultat, 0);
    EXPECT_EQ(f.brojRedova(), 1);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              QStringLiteral("Potrebno je da u Excel direktorijumu postoji fajl 'Prazan.xls'"));
}

}  // namespace
