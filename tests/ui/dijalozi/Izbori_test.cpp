/*
 * Exercises the small choice dialogs (period, year, number, options, files, Word registers) from
 * the caller's side. A test fills a state struct, queues handlers that act as the user in the
 * dialogs about to open, calls the show function and then reads the struct back. The interest lies
 * in what survives: accepting, cancelling and the close box leave different fields behind, and
 * some inputs last for one use only. The clock, HOME and the remembered folders are shared by the
 * whole process, so the tests that change them also put them back or clear them.
 */
#include "ui/dijalozi/Izbori.h"
#include "core/Sat.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/dijalozi/Izb_Word.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>

namespace zorel {
namespace {

using test::deo;
using test::klikni;
using test::ModalniOdgovori;

// Midnight of the day, the form in which the period's date fields come back, so they can be
// compared directly.
QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class Izbori : public ::testing::Test {
  protected:
    void SetUp() override {
        // The defaults under test depend on today. With 17 May 2024 the unset period is 1 January
        // to 31 December 2024 and the year list ends at 2024.
        Sat::postavi([] { return QDateTime(QDate(2024, 5, 17), QTime(10, 0)); });
    }
    // The clock is global; an empty function ends the fixed time, so it does not leak into the
    // next test.
    void TearDown() override { Sat::postavi({}); }
};

TEST_F(Izbori, DanaPamtiPeriodIPokazujePoTipu) {
    izbori::Dana s;
    s.strTip = QStringLiteral("1100");
    s.strNaslov = QStringLiteral("Period");
    // Handlers answer the dialogs in the order in which they open, one handler for one showing.
    // They must be queued before Prikazi, which returns only after the handler has done its part.
    ModalniOdgovori m({[](QWidget& f) {
                           EXPECT_EQ(f.windowTitle(), QStringLiteral("Period"));
                           // Not set: the current year.
                           EXPECT_EQ(deo<QDateEdit>(f, "dtpOd")->date(), QDate(2024, 1, 1));
                           EXPECT_EQ(deo<QDateEdit>(f, "dtpDo")->date(), QDate(2024, 12, 31));
                           EXPECT_FALSE(deo<QTimeEdit>(f, "dtpVremeOd")->isVisible());
                           deo<QDateEdit>(f, "dtpOd")->setDate(QDate(2024, 3, 1));
                           deo<QDateEdit>(f, "dtpDo")->setDate(QDate(2024, 3, 31));
                           klikni(f, "cmdOdaberi");
                       },
                       [](QWidget& f) {
                           // The second use offers the first one's period.
                           EXPECT_EQ(f.windowTitle(), QStringLiteral(" Izbor datuma"));
                           EXPECT_EQ(deo<QDateEdit>(f, "dtpOd")->date(), QDate(2024, 3, 1));
                           EXPECT_EQ(deo<QDateEdit>(f, "dtpDo")->date(), QDate(2024, 3, 31));
                           klikni(f, "cmdOdustani");
                       }});
    izbori::Prikazi(s);
    EXPECT_TRUE(s.blnIzbor);
    EXPECT_EQ(s.dtOd, dan(2024, 3, 1));
    EXPECT_EQ(s.dtDo, dan(2024, 3, 31));
    // The title serves one use. That is why the second showing, with nothing set in between,
    // carries the default title with its leading space.
    EXPECT_TRUE(s.strNaslov.isEmpty());
    izbori::Prikazi(s);
    EXPECT_FALSE(s.blnIzbor);
    // Cancelling drops blnIzbor but keeps the period, so the dates of the first use are still in
    // the struct.
    EXPECT_EQ(s.dtOd, dan(2024, 3, 1));

    // "01": only the end date shows; the start still comes back from its hidden picker.
    // "0011": times too. With blnNulaUNull a defaulted date is empty behind its check box.
    const struct {
        // The digits are not a plain list of visible pickers: "0011" is expected to show both
        // dates along with the times, although its first two digits are 0, while "01" hides the
        // start date.
        const char* tip;
        bool nulaUNull;
        bool od, doDatuma, vreme;
        QDateTime ocekivanOd;
    } slucajevi[] = {
        {"01", false, false, true, false, dan(2024, 1, 1)},
        {"0011", false, true, true, true, dan(2024, 1, 1)},
        {"1000", true, true, false, false, QDateTime()},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tip);
        izbori::Dana d;
        d.strTip = QString::fromLatin1(c.tip);
        d.blnNulaUNull = c.nulaUNull;
        // Only the end date is given and dtOd stays unset. In the "1000" case the end picker is
        // hidden, yet 30 June 2023 must still come back unchanged, while dtOd stays null instead
        // of becoming 1 January 2024.
        d.dtDo = dan(2023, 6, 30);
        // A time travels as a full date-time on 30 December 1899. The result must carry the same
        // day and the seconds, whether or not the time picker was shown.
        d.dtVremeOd = QDateTime(QDate(1899, 12, 30), QTime(8, 15, 5));
        ModalniOdgovori m2({[&](QWidget& f) {
            EXPECT_EQ(deo<QDateEdit>(f, "dtpOd")->isVisible(), c.od);
            EXPECT_EQ(deo<QDateEdit>(f, "dtpDo")->isVisible(), c.doDatuma);
            EXPECT_EQ(deo<QTimeEdit>(f, "dtpVremeOd")->isVisible(), c.vreme);
            // The check box beside the date exists for the user only when an empty date is
            // allowed, so its visibility follows blnNulaUNull alone.
            EXPECT_EQ(deo<QCheckBox>(f, "chkOd")->isVisible(), c.nulaUNull);
            EXPECT_EQ(deo<QTimeEdit>(f, "dtpVremeOd")->time(), QTime(8, 15, 5));
            klikni(f, "cmdOdaberi");
        }});
        izbori::Prikazi(d);
        EXPECT_TRUE(d.blnIzbor);
        EXPECT_EQ(d.dtOd, c.ocekivanOd);
        EXPECT_EQ(d.dtDo, dan(2023, 6, 30));
        EXPECT_EQ(d.dtVremeOd, QDateTime(QDate(1899, 12, 30), QTime(8, 15, 5)));
    }
}

TEST_F(Izbori, GodineSedamDoZadate) {
    // The list holds seven years and ends with the given one: 2005 gives 2005 - 6 = 1999 as the
    // first row. Both 0 and 1999 are expected to fall back to the current year, so they give 2018
    // to 2024.
    const struct {
        int godina, prva, poslednja;
    } slucajevi[] = {{0, 2018, 2024}, {1999, 2018, 2024}, {2005, 1999, 2005}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.godina);
        izbori::Godine s;
        s.lngGodina = c.godina;
        ModalniOdgovori m({[&](QWidget& f) {
            auto* g = deo<QTableView>(f, "grdZ");
            ASSERT_EQ(g->model()->rowCount(), 7);
            EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(),
                      QStringLiteral("Godina"));
            // EditRole gives the year as a number, free of any display formatting.
            EXPECT_EQ(g->model()->index(0, 0).data(Qt::EditRole).toInt(), c.prva);
            EXPECT_EQ(g->currentIndex().row(), 6);
            EXPECT_EQ(g->currentIndex().data(Qt::EditRole).toInt(), c.poslednja);
            // Row 1 is the second oldest year, so the result differs from the preselected last
            // row: for 2005 the choice is 2000.
            g->setCurrentIndex(g->model()->index(1, 0));
            klikni(f, "cmdOdaberi");
        }});
        izbori::Prikazi(s);
        EXPECT_TRUE(s.Izbor);
        EXPECT_EQ(s.lngGodina, c.prva + 1);
    }
    izbori::Godine s;
    s.lngGodina = 2010;
    // Izbor starts as true to show that cancelling really resets it, while the year 2010 is left
    // alone.
    s.Izbor = true;
    ModalniOdgovori m({[](QWidget& f) { klikni(f, "cmdOdustani"); }});
    izbori::Prikazi(s);
    EXPECT_FALSE(s.Izbor);
    EXPECT_EQ(s.lngGodina, 2010);
}

TEST_F(Izbori, BrojKaoUnetITekst) {
    // Text that is no number is still accepted: "abc" gives Izbor true and dblBroj 0, and strBroj
    // keeps the text as typed. A caller that must tell "abc" or an empty box from a real zero has
    // to look at strBroj.
    const struct {
        const char* unos;
        bool enter;  // Enter in the text box instead of the button
        double broj;
    } slucajevi[] = {{"12.5", false, 12.5}, {"abc", true, 0}, {"", false, 0}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.unos);
        izbori::Broj s;
        s.strNaslov = QStringLiteral("Popust");
        s.Caption = QStringLiteral("Fakturisanje");
        ModalniOdgovori m({[&](QWidget& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Fakturisanje"));
            EXPECT_EQ(deo<QLabel>(f, "lblNaslov")->text(), QStringLiteral("Popust"));
            auto* t = deo<QLineEdit>(f, "txtBroj");
            t->setText(QString::fromLatin1(c.unos));
            if (!c.enter) return klikni(f, "cmdOdaberi");
            // The key press is sent straight to the text box, so the test does not depend on which
            // widget has the focus. Enter must end the dialog just as cmdOdaberi does.
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(t, &e);
        }});
        izbori::Prikazi(s);
        EXPECT_TRUE(s.Izbor);
        EXPECT_DOUBLE_EQ(s.dblBroj, c.broj);
        EXPECT_EQ(s.strBroj, QString::fromLatin1(c.unos));
        // Caption is emptied after use, so a later caller of the same struct does not inherit this
        // window title.
        EXPECT_TRUE(s.Caption.isEmpty());
    }
    // A caption for the input, a proposed text and an example, all for this use only (a year
    // is no amount).
    {
        izbori::Broj p;
        p.strLabela = QStringLiteral("Red.br.:");
        p.strPredlog = QStringLiteral("9");
        p.strPrimer = QStringLiteral("(npr. 2026)");
        ModalniOdgovori m({[](QWidget& f) {
            EXPECT_EQ(deo<QLabel>(f, "lblLabela")->text(), QStringLiteral("Red.br.:"));
            EXPECT_EQ(deo<QLabel>(f, "lblPrimer")->text(), QStringLiteral("(npr. 2026)"));
            EXPECT_EQ(deo<QLineEdit>(f, "txtBroj")->text(), QStringLiteral("9"));
            klikni(f, "cmdOdaberi");
        }});
        izbori::Prikazi(p);
        EXPECT_DOUBLE_EQ(p.dblBroj, 9);
        EXPECT_TRUE(p.strLabela.isEmpty() && p.strPredlog.isEmpty() && p.strPrimer.isEmpty());
        // The same struct is shown again to prove that nothing was carried over: the label and the
        // example are back to their defaults and the proposed 9 is gone.
        ModalniOdgovori drugi({[](QWidget& f) {
            EXPECT_EQ(deo<QLabel>(f, "lblLabela")->text(), QStringLiteral("Broj:"));
            EXPECT_EQ(deo<QLabel>(f, "lblPrimer")->text(), QStringLiteral("(npr. 45.023,34)"));
            EXPECT_TRUE(deo<QLineEdit>(f, "txtBroj")->text().isEmpty());
            klikni(f, "cmdOdustani");
        }});
        izbori::Prikazi(p);
    }
    izbori::Broj s;
    // Unlike the year chooser, cancelling here wipes the number: neither the earlier 7 nor the
    // typed 3 may remain, and the text is empty as well.
    s.dblBroj = 7;
    ModalniOdgovori m({[](QWidget& f) {
        deo<QLineEdit>(f, "txtBroj")->setText(QStringLiteral("3"));
        klikni(f, "cmdOdustani");
    }});
    izbori::Prikazi(s);
    EXPECT_FALSE(s.Izbor);
    EXPECT_EQ(s.dblBroj, 0);
    EXPECT_EQ(s.strBroj, QString());
}

TEST_F(Izbori, OpcijeIzborOdustajanjeIZatvaranje) {
    izbori::Opcije s;
    s.lngBrojOpcija = 2;
    s.strNaziv1 = QStringLiteral("MS Excel");
    s.strNaziv2 = QStringLiteral("CSV fajl");
    // Builds a handler for one showing. Options count from 1 in the struct but from 0 in the
    // button names, so option 2 is optIzbor_1. With 0 no button is touched and the preselected
    // first option is accepted, which gives lngOpcija 1.
    const auto izaberi = [](int opcija) {
        return [opcija](QWidget& f) {
            // All five buttons exist whatever lngBrojOpcija says; those beyond the count are just
            // hidden, so they can still be found by name.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(deo<QRadioButton>(f, QStringLiteral("optIzbor_%1").arg(i))->isVisible(),
                          i < 2);
            EXPECT_TRUE(deo<QRadioButton>(f, "optIzbor_0")->isChecked());
            if (opcija > 0)
                deo<QRadioButton>(f, QStringLiteral("optIzbor_%1").arg(opcija - 1))
                    ->setChecked(true);
            klikni(f, "cmdOdaberi");
        };
    };
    ModalniOdgovori m({izaberi(0), izaberi(2), [](QWidget&) {},  // the close box
                       [](QWidget& f) { klikni(f, "cmdOdustani"); }});
    // The expected state after the four showings in turn. The close box changes nothing, so the
    // third row repeats the second. Cancelling sets lngOpcija to 0 but leaves the last name, so
    // strNaziv alone does not tell whether a choice was made.
    const std::pair<int, const char*> posle[] = {
        {1, "MS Excel"}, {2, "CSV fajl"}, {2, "CSV fajl"}, {0, "CSV fajl"}};
    for (const auto& [opcija, naziv] : posle) {
        izbori::Prikazi(s);
        EXPECT_EQ(s.lngOpcija, opcija);
        EXPECT_EQ(s.strNaziv, QString::fromLatin1(naziv));
    }
    // Confirms that the four calls opened four dialogs and that no handler was left unused.
    EXPECT_EQ(m.prikazane.size(), 4u);
}

TEST_F(Izbori, OpcijeChkPredpodesavanjeIOdustajanje) {
    izbori::OpcijeChk s;
    s.lngBrojOpcija = 3;
    s.strNaziv1 = QStringLiteral("Ulaz");
    // A flag set beforehand is a preset: blnOpcija2 checks chkIzbor_1, because the boxes count
    // from 0 and the flags from 1. Three options therefore end at chkIzbor_2, and chkIzbor_3 is
    // hidden.
    s.blnOpcija2 = true;
    ModalniOdgovori m({[](QWidget& f) {
                           EXPECT_TRUE(deo<QCheckBox>(f, "chkIzbor_2")->isVisible());
                           EXPECT_FALSE(deo<QCheckBox>(f, "chkIzbor_3")->isVisible());
                           EXPECT_EQ(deo<QCheckBox>(f, "chkIzbor_0")->text(),
                                     QStringLiteral("Ulaz"));
                           EXPECT_TRUE(deo<QCheckBox>(f, "chkIzbor_1")->isChecked());
                           deo<QCheckBox>(f, "chkIzbor_0")->setChecked(true);
                           klikni(f, "cmdOdaberi");
                       },
                       [](QWidget& f) {
                           // The first result is the preset of the second showing.
                           EXPECT_TRUE(deo<QCheckBox>(f, "chkIzbor_0")->isChecked());
                           klikni(f, "cmdOdustani");
                       }});
    izbori::Prikazi(s);
    EXPECT_TRUE(s.blnOpcija1 && s.blnOpcija2 && !s.blnOpcija3 && !s.blnOdustani);
    izbori::Prikazi(s);
    // Cancelling clears the flags instead of restoring them, even those that were set when the
    // dialog opened. A caller must check blnOdustani before reading the options.
    EXPECT_TRUE(!s.blnOpcija1 && !s.blnOpcija2 && s.blnOdustani);
}

// Adds real files and a private home folder to the fixed clock. A new fixture object is made for
// each test, so files and folders of one test are not seen by another.
class IzboriFajla : public Izbori {
  protected:
    void SetUp() override {
        Izbori::SetUp();
        // Created out of alphabetical order, so that the sorted lists expected later do not match
        // by accident of creation.
        for (const char* ime : {"b.txt", "a.txt", "c.xlsx", "d.xls"}) {
            QFile f(dir_.filePath(QString::fromLatin1(ime)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("prazan")));
        // The user's folders are the test's own.
        stariHome_ = qgetenv("HOME");
        // The documents folder is found through HOME, so this must happen before a chooser or
        // QStandardPaths is asked for it. The Documents folder made next is what the fallback
        // cases open.
        qputenv("HOME", QFile::encodeName(home_.path()));
        ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("Documents")));
    }
    // HOME belongs to the process, and the temporary home is deleted with the fixture object after
    // this, so the old value must be back by then.
    void TearDown() override {
        qputenv("HOME", stariHome_);
        Izbori::TearDown();
    }
    QString mojiDokumenti() const { return QDir::toNativeSeparators(home_.path() + "/Documents"); }
    // Path of a name inside the test folder, or the folder itself without a closing separator when
    // the name is empty. Native separators matter because the dialogs' paths are compared as text.
    QString put(const QString& ime = QString()) const {
        return QDir::toNativeSeparators(dir_.path() + (ime.isEmpty() ? QString() : u'/' + ime));
    }
    QTemporaryDir dir_;
    QTemporaryDir home_;
    QByteArray stariHome_;
};

TEST_F(IzboriFajla, PostojeciFajl) {
    const QString sep = QDir::separator();
    // The pattern "*.xls" also lists .xlsx files, and an empty pattern lists all files. The
    // subfolder does not appear among them.
    const struct {
        const char* nastavak;
        QStringList fajlovi;
    } slucajevi[] = {{"*.txt", {"a.txt", "b.txt"}},
                     {"*.xls", {"c.xlsx", "d.xls"}},
                     {"", {"a.txt", "b.txt", "c.xlsx", "d.xls"}}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.nastavak);
        izbori::Fajla s;
        s.IniPath = put();
        s.strNastavak = QString::fromLatin1(c.nastavak);
        ModalniOdgovori m({[&](QWidget& f) {
            auto* l = deo<QListWidget>(f, "Fajlovi");
            QStringList imena;
            for (int i = 0; i < l->count(); ++i) imena << l->item(i)->text();
            EXPECT_EQ(imena, c.fajlovi);
            // The first file is selected on opening, so the label already shows a full path before
            // the user does anything.
            EXPECT_EQ(deo<QLabel>(f, "lblPut")->text(), put(c.fajlovi.first()));
            // Moving to the second row makes the result differ from the preselection: for "*.txt"
            // the path must end in b.txt, not a.txt.
            l->setCurrentRow(1);
            klikni(f, "cmdFlopi");
        }});
        izbori::Prikazi(s);
        EXPECT_TRUE(s.blnIzbor);
        EXPECT_EQ(s.Path, put(c.fajlovi[1]));
    }

    // Into a folder without files: nothing selected, the path ends with the separator.
    izbori::Fajla s;
    s.IniPath = put();
    ModalniOdgovori m({[&](QWidget& f) {
                           auto* d = deo<QListWidget>(f, "Direktorijumi");
                           const auto nadjeni =
                               d->findItems(QStringLiteral("prazan"), Qt::MatchExactly);
                           // An ASSERT in a handler leaves only the handler; the code after
                           // Prikazi still runs.
                           ASSERT_EQ(nadjeni.size(), 1);
                           // Raising the signal stands for activating the folder in the list,
                           // which enters it and refills the file list.
                           Q_EMIT d->itemActivated(nadjeni.first());
                           EXPECT_EQ(deo<QListWidget>(f, "Fajlovi")->count(), 0);
                           klikni(f, "cmdFlopi");
                       },
                       [&](QWidget& f) { klikni(f, "cmdIzlaz"); }, [&](QWidget&) {}});
    izbori::Prikazi(s);
    EXPECT_EQ(s.Path, put(QStringLiteral("prazan")) + sep);
    // Cancelling empties Path, in contrast to the close box tried next.
    izbori::Prikazi(s);
    EXPECT_FALSE(s.blnIzbor);
    EXPECT_EQ(s.Path, QString());
    s.Path = QStringLiteral("ostaje");
    izbori::Prikazi(s);  // the close box leaves Path
    EXPECT_EQ(s.Path, QStringLiteral("ostaje"));
    EXPECT_FALSE(s.blnIzbor);
}

TEST_F(IzboriFajla, NoviFajl) {
    const QString sep = QDir::separator();
    // How the proposed name is put together: a missing name becomes "Novi", a missing extension
    // "txt", and "xls" is turned into "xlsx". So an empty name with "csv" gives Novi.csv.
    const struct {
        const char* ime;
        const char* nastavak;
        bool postoji;  // strIniPath is the test folder, else a folder that does not exist
        QString ocekivan;
    } slucajevi[] = {
        {"M4", "txt", true, put(QStringLiteral("M4.txt"))},
        {"", "csv", true, put(QStringLiteral("Novi.csv"))},
        {"", "", true, put(QStringLiteral("Novi.txt"))},
        {"Lista", "xls", true, put(QStringLiteral("Lista.xlsx"))},
        // A folder that does not exist: the documents folder, never the root.
        {"M4", "txt", false, mojiDokumenti() + sep + QStringLiteral("M4.txt")},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.ocekivan.toStdString());
        izbori::FajlaNovog s;
        // "nema" is never created, so the last case has to fall back to the documents folder while
        // keeping the name M4.txt.
        s.strIniPath = c.postoji ? put() : put(QStringLiteral("nema"));
        s.strIniIme = QString::fromLatin1(c.ime);
        s.strNastavak = QString::fromLatin1(c.nastavak);
        ModalniOdgovori m({[&](QWidget& f) {
            EXPECT_EQ(deo<QLabel>(f, "lblPut")->text(), c.ocekivan);
            klikni(f, "cmdFlopi");
        }});
        izbori::Prikazi(s);
        EXPECT_EQ(s.Path, c.ocekivan);
    }

    izbori::FajlaNovog s;
    s.strIniPath = put();
    ModalniOdgovori m({[&](QWidget& f) {
        // A name typed with its own extension is taken as it is, and the label follows the typing
        // at once, before any button.
        deo<QLineEdit>(f, "txtFajl")->setText(QStringLiteral("izvoz.csv"));
        EXPECT_EQ(deo<QLabel>(f, "lblPut")->text(), put(QStringLiteral("izvoz.csv")));
        deo<QLineEdit>(f, "txtFajl")->clear();
        klikni(f, "cmdFlopi");  // no name: stays open
        EXPECT_TRUE(f.isVisible());
        // The refused click left the dialog open, so the handler still has to end it. Cancelling
        // then clears the earlier Path "staro".
        klikni(f, "cmdIzlaz");
    }});
    s.Path = QStringLiteral("staro");
    izbori::Prikazi(s);
    EXPECT_EQ(s.Path, QString());

    // A typed absolute path is the path itself; a relative one is under the folder.
    const struct {
        QString upisano, ocekivano;
    } upisi[] = {
        {put(QStringLiteral("prazan/a.csv")), put(QStringLiteral("prazan")) + sep + "a.csv"},
        {QDir::fromNativeSeparators(put(QStringLiteral("prazan//b.csv"))),
         put(QStringLiteral("prazan")) + sep + "b.csv"},
        {QStringLiteral("prazan/c.csv"), put(QStringLiteral("prazan")) + sep + "c.csv"},
        {QStringLiteral("d.csv"), put(QStringLiteral("d.csv"))},
    };
    for (const auto& u : upisi) {
        SCOPED_TRACE(u.upisano.toStdString());
        izbori::FajlaNovog n;
        n.strIniPath = put();
        ModalniOdgovori mu({[&](QWidget& f) {
            deo<QLineEdit>(f, "txtFajl")->setText(u.upisano);
            EXPECT_EQ(deo<QLabel>(f, "lblPut")->text(), u.ocekivano);
            klikni(f, "cmdFlopi");
        }});
        izbori::Prikazi(n);
        EXPECT_EQ(n.Path, u.ocekivano);
    }

    // An existing file's chooser on a folder that does not exist opens the documents folder.
    izbori::Fajla p;
    p.IniPath = put(QStringLiteral("nema"));
    ModalniOdgovori mp({[&](QWidget& f) {
        // The private Documents folder has no files, so nothing is selected and the label is the
        // folder with a closing separator.
        EXPECT_EQ(deo<QLabel>(f, "lblPut")->text(), mojiDokumenti() + sep);
        klikni(f, "cmdIzlaz");
    }});
    izbori::Prikazi(p);
}

TEST_F(IzboriFajla, KukaIzboraFajla) {
    // IzaberiFajl picks the dialog by its first argument: true opens the one for a new file, false
    // the one for an existing file. The extension is passed without "*.", and "txt" still narrows
    // the list so that row 1 is b.txt.
    ModalniOdgovori m({[](QWidget& f) { klikni(f, "cmdFlopi"); },
                       [](QWidget& f) {
                           deo<QListWidget>(f, "Fajlovi")->setCurrentRow(1);
                           klikni(f, "cmdFlopi");
                       },
                       [](QWidget&) {}});
    EXPECT_EQ(izbori::IzaberiFajl(true, put(), QStringLiteral("bak")),
              put(QStringLiteral("Novi.bak")));
    EXPECT_EQ(izbori::IzaberiFajl(false, put(), QStringLiteral("txt")),
              put(QStringLiteral("b.txt")));
    // Closing gives an empty string, which is how the caller learns that nothing was chosen.
    EXPECT_EQ(izbori::IzaberiFajl(true, put(), QStringLiteral("bak")), QString());  // closed
    EXPECT_EQ(m.prikazane,
              (std::vector<QString>{QStringLiteral("Izb_Fajla_Novog"), QStringLiteral("Izb_Fajla"),
                                    QStringLiteral("Izb_Fajla_Novog")}));
}

// Without a folder a chooser opens where the last file of the same extension was chosen, at
// first in the documents folder; each extension keeps its own folder.
TEST_F(IzboriFajla, PamtiFolderPoVrsti) {
    // Remembered folders outlive a single call, so they are cleared before the test for a known
    // start and again at its end for the tests that follow.
    izbori::ZaboraviFoldere();
    // Asked here, inside the test, because the answer depends on the HOME set by the fixture.
    const QString dokumenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QStringList otvoreno;
    ModalniOdgovori m({[&](QWidget& f) {
                           deo<QLineEdit>(f, "txtFajl")->setText(QStringLiteral("izvoz.pdf"));
                           klikni(f, "cmdFlopi");
                       },
                       [&](QWidget& f) {
                           // The starting folder is read from the shared state while the dialog is
                           // open, which shows what the chooser decided before the user acted.
                           otvoreno << izbori::fajlaNovog().strIniPath;
                           klikni(f, "cmdIzlaz");
                       },
                       [&](QWidget& f) {
                           otvoreno << izbori::fajlaNovog().strIniPath;
                           klikni(f, "cmdIzlaz");
                       }});
    EXPECT_EQ(izbori::IzaberiFajl(true, put(), QStringLiteral("pdf")),
              put(QStringLiteral("izvoz.pdf")));
    // "PDF" must find the folder stored under "pdf", so case makes no difference. "xlsx" has no
    // folder of its own yet and starts in the documents folder.
    EXPECT_EQ(izbori::IzaberiFajl(true, QString(), QStringLiteral("PDF")), QString());
    EXPECT_EQ(izbori::IzaberiFajl(true, QString(), QStringLiteral("xlsx")), QString());
    EXPECT_EQ(otvoreno, (QStringList{QDir(dir_.path()).absolutePath(), dokumenti}));
    izbori::ZaboraviFoldere();
}

// A typed absolute path is written where it names and remembered as the kind's folder; a folder
// in the program's own folder is passed over for the documents folder until one is chosen.
TEST_F(IzboriFajla, ApsolutniPutIFolderPrograma) {
    izbori::ZaboraviFoldere();
    // The program's folder is passed as the starting folder in both calls, so the second one can
    // open in prazan only through the folder remembered from the first.
    const QString program = QCoreApplication::applicationDirPath();
    QStringList otvoreno;
    ModalniOdgovori m(
        {[&](QWidget& f) {
             otvoreno << deo<QLabel>(f, "lblPut")->text();
             // The typed path leaves the proposed folder altogether. Its folder, prazan, and not
             // the one the dialog opened with, is what gets remembered for pdf.
             deo<QLineEdit>(f, "txtFajl")->setText(put(QStringLiteral("prazan/r.pdf")));
             klikni(f, "cmdFlopi");
         },
         [&](QWidget& f) {
             otvoreno << deo<QLabel>(f, "lblPut")->text();
             klikni(f, "cmdFlopi");
         }});
    EXPECT_EQ(izbori::IzaberiFajl(true, program, QStringLiteral("pdf")),
              put(QStringLiteral("prazan/r.pdf")));
    EXPECT_EQ(izbori::IzaberiFajl(true, program, QStringLiteral("pdf")),
              put(QStringLiteral("prazan/Novi.pdf")));
    // The labels seen on opening: first the documents folder in place of the program's, then the
    // remembered folder, both with the default name Novi.pdf.
    EXPECT_EQ(otvoreno, (QStringList{mojiDokumenti() + QDir::separator() + "Novi.pdf",
                                     put(QStringLiteral("prazan/Novi.pdf"))}));
    izbori::ZaboraviFoldere();
}

TEST_F(Izbori, WordOtvaraRegistar) {
    std::vector<QString> otvorene;
    // The opening hook is replaced by one that notes the requested name, so no register form has
    // to be opened.
    const test::ZameniKuku otvaranje{&Izb_Word::postaviOtvaranje,
                                     [&](const QString& ime) { otvorene.push_back(ime); }};
    // The two pictures act as buttons. A press draws a frame round the picture; the release
    // removes it, closes the dialog and asks for the register.
    for (const char* slika : {"imgTmpl", "imgWord"}) {
        ModalniOdgovori m({[&](QWidget& f) {
            auto* s = deo<QLabel>(f, QString::fromLatin1(slika));
            const QPointF p(2, 2);
            // sendEvent delivers at once, so the frame can be checked on the next line. The point
            // 2, 2 lies inside the picture, and its global position is worked out to match.
            QMouseEvent pritisak(QEvent::MouseButtonPress, p, s->mapToGlobal(p), Qt::LeftButton,
                                 Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s, &pritisak);
            EXPECT_EQ(s->frameShape(), QFrame::Box);
            // The released button is no longer among the held ones, hence NoButton as the button
            // state, as Qt itself reports a release.
            QMouseEvent pusten(QEvent::MouseButtonRelease, p, s->mapToGlobal(p), Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(s, &pusten);
            EXPECT_EQ(s->frameShape(), QFrame::NoFrame);
            EXPECT_FALSE(f.isVisible());
        }});
        izbori::PrikaziWord();
    }
    // The order follows the loop: imgTmpl leads to the list of templates and imgWord to the list
    // of documents, with one request for each click.
    EXPECT_EQ(otvorene, (std::vector<QString>{QStringLiteral("F_Templates_List"),
                                              QStringLiteral("F_Docs_List")}));
}

}  // namespace
}  // namespace zorel
