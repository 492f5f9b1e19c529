/*
 * Tests two forms of the catalogue part: the overview of user activities, with its period, lower
 * grid and print, and the form that runs typed SQL. Dialogs are answered by a queue of steps, so a
 * step must be queued before the action that opens its window. The clock is fixed, which makes the
 * suggested period predictable. The script tests check the message, the grid and the stored value
 * after each run, since a script can fail in one and still touch another.
 */
#include "ui/admin/katalog/F_Skript.h"
#include "ui/admin/katalog/Pre_Korisnicke_Aktivnosti.h"

#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

using test::deo;
using test::klikni;
using test::ModalniOdgovori;

// An answer to Izb_Dana: the preset it shows, then the period chosen.
ModalniOdgovori::Korak period(QDate presetOd, QDate presetDo, QDate od, QDate doDana) {
    // Copies the dates, because the step runs later, when the dialog opens, and the parameters are
    // gone by then.
    return [=](QWidget& f) {
        EXPECT_EQ(f.objectName(), QStringLiteral("Izb_Dana"));
        EXPECT_EQ(deo<QDateEdit>(f, "dtpOd")->date(), presetOd);
        EXPECT_EQ(deo<QDateEdit>(f, "dtpDo")->date(), presetDo);
        deo<QDateEdit>(f, "dtpOd")->setDate(od);
        deo<QDateEdit>(f, "dtpDo")->setDate(doDana);
        klikni(f, "cmdOdaberi");
    };
}

class AktivnostiDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // With the clock on 15 June 2011 the dialog suggests that whole year, 1 January to 31
        // December 2011.
        Sat::postavi([] { return QDateTime(QDate(2011, 6, 15), QTime(10, 0)); });
    }
    void TearDown() override {
        // The clock is shared by the whole program, so the fixed time is taken off for the tests
        // that follow.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Writes the row directly, with a time of the test's choosing. The action type and the user
    // are 1 for all rows; only the firm, table, row id and time vary.
    void aktivnost(const QString& tabela, int ident, const QDateTime& kada, int komId = 1) {
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Korisnicke_Aktivnosti (Kom_Id, Ka_Tabela, Tka_Id, Kor_Id, Ka_Ident, "
                "Ka_Datum_Vreme) VALUES (:kom, :t, 1, 1, :i, :d)"),
            {{QStringLiteral("kom"), komId},
             {QStringLiteral("t"), tabela},
             {QStringLiteral("i"), ident},
             {QStringLiteral("d"), kada}});
    }
    // Opens the overview answering the period dialog with the whole year 2011.
    std::unique_ptr<Pre_Korisnicke_Aktivnosti> otvori(ModalniOdgovori& m) {
        // Show opens the period dialog itself, so its answer is queued first.
        m.koraci.push_back(period({2011, 1, 1}, {2011, 12, 31}, {2011, 1, 1}, {2011, 12, 31}));
        auto f = std::make_unique<Pre_Korisnicke_Aktivnosti>();
        f->Show();
        // Compares the whole list, so `m` must come in without a dialog already shown.
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("Izb_Dana")});
        return f;
    }
    static QStringList idovi(const Pre_Korisnicke_Aktivnosti& f) {
        QStringList r;
        // Walks a record set of the shown rows and leaves the form's own current row where it was;
        // PeriodCelihDana relies on this when it calls Sledeci afterwards.
        RecordSet rs = modRs::PrikazaniRedovi(f.grid());
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            r << rs.value(QStringLiteral("Ka_Ident")).toString();
        return r;
    }

    test::TestRukovalac poruke;
};

// The period is whole days: from the first day's midnight to the end of the last day.
TEST_F(AktivnostiDb, PeriodCelihDana) {
    const QDate dan(2011, 1, 1);
    // Rows 1 to 4 sit on the edges of 1 January: one second before it, its midnight, its last
    // second, and the next midnight. A period of that one day must therefore give 2 and 3.
    aktivnost(QStringLiteral("Roba"), 1, QDateTime(dan.addDays(-1), QTime(23, 59, 59)));
    aktivnost(QStringLiteral("Roba"), 2, QDateTime(dan, QTime(0, 0)));
    aktivnost(QStringLiteral("Roba"), 3, QDateTime(dan, QTime(23, 59, 59)));
    aktivnost(QStringLiteral("Roba"), 4, QDateTime(dan.addDays(1), QTime(0, 0)));
    // The second firm has to exist before an activity names it. Its row at noon lies inside the
    // period, so only the firm can keep it out.
    test::dodajFirmu(db(), 2);
    aktivnost(QStringLiteral("Roba"), 5, QDateTime(dan, QTime(12, 0)), 2);  // another firm

    ModalniOdgovori m({period({2011, 1, 1}, {2011, 12, 31}, dan, dan)});
    Pre_Korisnicke_Aktivnosti f;
    f.Show();
    EXPECT_EQ(idovi(f), (QStringList{"2", "3"}));
    EXPECT_EQ(f.tekstStatusa(), QStringLiteral("Od: 01.01.2011, do: 01.01.2011"));
    // The status line shows the period after loading and changes to the position once the row
    // moves.
    f.Sledeci();
    EXPECT_EQ(f.tekstStatusa(), QStringLiteral("2-i od 2"));

    // The second opening suggests the period chosen last, not the whole year again. The wider one,
    // 31 December to 2 January, takes in rows 1 and 4 as well, while row 5 of the other firm stays
    // out.
    m.koraci.push_back(period(dan, dan, {2010, 12, 31}, {2011, 1, 2}));
    QTest::keyClick(&f, Qt::Key_F10);
    EXPECT_EQ(idovi(f), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(f.tekstStatusa(), QStringLiteral("Od: 31.12.2010, do: 02.01.2011"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The lower grid reads the touched row of the current action's table by its first "_ID"
// column; hashes are masked; what the catalogue lacks, or a row that is gone, shows nothing.
TEST_F(AktivnostiDb, DonjiGridPratiTabelu) {
    Sql::izvrsi(db(),
                QStringLiteral(
                    "UPDATE Korisnici SET Kor_Lozinka = '$argon2id$v=19$tajna' WHERE Kor_Id = 1"));
    // The id is deliberately the second column and another "_Id" column follows it. The two rows
    // below are crossed, (7, 1) and (1, 7): ident 7 finds 'Sedam' through Tr_Id and would find
    // 'Jedan' through Kom_Id.
    Shema::izvrsiDdl(
        db(), QStringLiteral(
                  "CREATE TABLE Test_Roba (Tr_Naziv VARCHAR(30), Tr_Id INTEGER, Kom_Id INTEGER)"));
    Sql::izvrsi(
        db(),
        QStringLiteral("INSERT INTO Test_Roba (Tr_Naziv, Tr_Id, Kom_Id) VALUES ('Sedam', 7, 1)"));
    Sql::izvrsi(
        db(),
        QStringLiteral("INSERT INTO Test_Roba (Tr_Naziv, Tr_Id, Kom_Id) VALUES ('Jedan', 1, 7)"));

    struct Slucaj {
        const char* tabela;
        int ident;
        bool kolone;           // the lower grid has the table's columns
        QString polje, tekst;  // one shown value (empty: no row)
    };
    // Two different kinds of nothing are told apart: a known table whose row is gone keeps its
    // columns, while a name the catalogue lacks, or a table without an id column, gives a grid
    // with no columns at all.
    const std::vector<Slucaj> slucajevi = {
        {"Korisnici", 1, true, QStringLiteral("Kor_Lozinka"), QStringLiteral("********")},
        {"Test_Roba", 7, true, QStringLiteral("Tr_Naziv"), QStringLiteral("Sedam")},
        {"Komitenti", 99, true, {}, {}},  // the row is gone
        {"Nema_Tabele", 1, false, {}, {}},
        {"Sema_Verzija", 1, false, {}, {}},  // no "_ID" column
        {"Korisnici; DROP TABLE Komitenti", 1, false, {}, {}},
    };
    // Case i gets the time 08:0i, so the rows come in the order of the cases and PostaviRed(i)
    // below lands on case i.
    for (size_t i = 0; i < slucajevi.size(); ++i)
        aktivnost(QLatin1String(slucajevi[i].tabela), slucajevi[i].ident,
                  QDateTime(QDate(2011, 3, 1), QTime(8, int(i))));

    ModalniOdgovori m;
    auto f = otvori(m);
    ASSERT_EQ(f->brojRedova(), int(slucajevi.size()));
    // Taken once before the loop, so the lower grid has to keep the same model object while the
    // current row changes.
    const auto* model = qobject_cast<const RecordSetModel*>(f->gridStavki()->model());
    ASSERT_TRUE(model);
    for (size_t i = 0; i < slucajevi.size(); ++i) {
        const Slucaj& s = slucajevi[i];
        SCOPED_TRACE(s.tabela);
        // Moving the current row is what refills the lower grid.
        f->PostaviRed(int(i));
        EXPECT_EQ(model->columnCount(),
                  s.kolone ? Sql::kolone(db(), QLatin1String(s.tabela)).size() : 0);
        if (s.polje.isEmpty()) {
            EXPECT_EQ(model->rowCount(), 0);
            continue;
        }
        ASSERT_EQ(model->rowCount(), 1);
        int k = 0;
        // Names are compared without case, as the column may come back in another case than it was
        // declared in. A missing name ends the loop at columnCount, which the ASSERT_LT catches
        // before the index is used.
        while (k < model->columnCount() &&
               model->imePolja(k).compare(s.polje, Qt::CaseInsensitive) != 0)
            ++k;
        ASSERT_LT(k, model->columnCount());
        EXPECT_EQ(model->index(0, k).data().toString(), s.tekst);
        // What print and export take from the grid.
        RecordSet izlaz = modRs::PrikazaniRedovi(f->gridStavki());
        // For Korisnici this has to be the asterisks too: the mask applies to the data handed out
        // and not only to what the grid paints.
        EXPECT_EQ(izlaz.value(s.polje).toString(), s.tekst);
    }
    // The last case's table name was treated as plain text, so Komitenti still has its one row.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT count(*) FROM Komitenti")).toInt(), 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The print carries the period; a heading click does not sort.
TEST_F(AktivnostiDb, StampaIZaglavlja) {
    aktivnost(QStringLiteral("Korisnici"), 1, QDateTime(QDate(2011, 2, 1), QTime(9, 0)));
    aktivnost(QStringLiteral("Komitenti"), 1, QDateTime(QDate(2011, 2, 2), QTime(9, 0)));
    ModalniOdgovori m;
    auto f = otvori(m);

    QHeaderView* h = f->grid()->horizontalHeader();
    // The click goes to the header's viewport, five pixels inside the first section, where a user
    // would hit the heading.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(f->rsZ().Sort(), QString());
    EXPECT_EQ(f->vrednost(QStringLiteral("name")).toString(), QStringLiteral("Korisnici"));

    QStringList tekstovi;
    // The texts are gathered while the print window is open, as its page source is reached through
    // that window. A failed ASSERT leaves only this step; the list then stays empty and the checks
    // after the trigger fail.
    m.koraci.push_back([&](QWidget& w) {
        auto* v = qobject_cast<Izv_Opsti*>(&w);
        ASSERT_TRUE(v && v->rptIzvor);
        auto s = v->rptIzvor->stranica(0);
        ASSERT_TRUE(s);
        for (const report::Stavka& st : s->stavke) tekstovi << st.tekst;
    });
    // Leaves the first row on purpose, so that the return to row 0 after printing can be seen.
    f->Sledeci();
    f->findChild<QAction*>(QStringLiteral("Stampa"))->trigger();
    // On failure all texts of the page are printed, joined by a bar.
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Korisnicke aktivnosti")))
        << tekstovi.join(u'|').toStdString();
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Za razdoblje:")));
    EXPECT_TRUE(tekstovi.contains(QStringLiteral("Od: 01.01.2011  Do: 31.12.2011")));
    EXPECT_EQ(f->tekuciRed(), 0);  // back on the first row
}

class SkriptDb : public test::BazaTest {
  protected:
    test::TestRukovalac poruke;
};

TEST_F(SkriptDb, Izvrsavanje) {
    // One run of the form: what is typed, whether a grid is asked for, and what must be seen and
    // stored afterwards.
    struct Slucaj {
        const char* opis;
        QString tekst;
        bool grid;
        QString poruka;  // empty: an error's text
        QString naslov;  // of the grid
        int redova;
        QString napomena;  // Kom_Napomena of firm 1 afterwards
    };
    // The cases run in this order on one form and one database, and each expected Kom_Napomena
    // builds on the case before: empty, 'prva', 'druga', and still 'druga' after the syntax error.
    // An update run with the grid ticked writes its value but ends in an error text, with one row
    // still counted in the grid.
    const std::vector<Slucaj> slucajevi = {
        {"upit u tabelu",
         QStringLiteral("SELECT Kom_Id, Kom_NAZIV FROM Komitenti"),
         true,
         QStringLiteral("Gotovo !"),
         QStringLiteral("Ukupno: 1"),
         1,
         {}},
        {"izmena sa tabelom",
         QStringLiteral("UPDATE Komitenti SET Kom_Napomena = 'prva' WHERE Kom_Id = 1"),
         true,
         {},
         QStringLiteral("Ukupno: 1"),
         1,
         QStringLiteral("prva")},
        {"izmena bez tabele",
         QStringLiteral("UPDATE Komitenti SET Kom_Napomena = 'druga' WHERE Kom_Id = 1"),
         false,
         QStringLiteral("Gotovo !"),
         {},
         0,
         QStringLiteral("druga")},
        {"greska u tekstu",
         QStringLiteral("SELEKT * FROM Komitenti"),
         true,
         {},
         {},
         0,
         QStringLiteral("druga")},
    };
    F_Skript f;
    f.Show();
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Emptied for each case, so that exactly one message per run can be required.
        poruke.poruke.clear();
        f.findChild<QPlainTextEdit*>(QStringLiteral("txtSkript"))->setPlainText(s.tekst);
        f.findChild<QCheckBox*>(QStringLiteral("chkGrid"))->setChecked(s.grid);
        f.findChild<QPushButton*>(QStringLiteral("cmdSnimi"))->click();
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_TRUE(poruke.poruke[0].obavestenje);
        // An error's wording depends on the engine, so it is only required to differ from the
        // success text and to be displayed unchanged.
        if (s.poruka.isEmpty()) {
            EXPECT_NE(poruke.poruke[0].tekst, QStringLiteral("Gotovo !"));
            EXPECT_EQ(poruke.poruke[0].prikaz,
                      poruke.poruke[0].tekst);  // the driver's words as they stand
        } else {
            EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
        }
        EXPECT_TRUE(f.isVisible());
        // The typed text survives the run, whether it succeeded or failed, so the user can correct
        // it and run it again.
        EXPECT_EQ(f.findChild<QPlainTextEdit*>(QStringLiteral("txtSkript"))->toPlainText(),
                  s.tekst);
        const QAbstractItemModel* model =
            f.findChild<QTableView*>(QStringLiteral("S_Grid"))->model();
        EXPECT_EQ(model->rowCount(), s.redova);
        // A failed query with the grid ticked is the one case whose title is left unchecked.
        if (!s.naslov.isEmpty() || !s.grid) {
            EXPECT_EQ(f.naslovGrida(), s.naslov);
        }
        EXPECT_EQ(
            Sql::skalar(db(), QStringLiteral("SELECT Kom_Napomena FROM Komitenti WHERE Kom_Id = 1"))
                .toString(),
            s.napomena);
    }
    f.findChild<QPushButton*>(QStringLiteral("cmdIzlaz"))->click();
    EXPECT_FALSE(f.isVisible());
}

// A script runs statement by statement (quotes and comments respected); a failing statement is
// shown with its number, its text and the engine's message, and nothing of the script stays.
TEST_F(SkriptDb, SkriptPoNaredbama) {
    F_Skript f;
    f.Show();
    auto* tekst = f.findChild<QPlainTextEdit*>(QStringLiteral("txtSkript"));
    auto* izvrsi = f.findChild<QPushButton*>(QStringLiteral("cmdSnimi"));
    // Asks the database on every call, so it shows what was really kept and not what the form
    // reports.
    const auto napomena = [&] {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT Kom_Napomena FROM Komitenti WHERE Kom_Id = 1"))
            .toString();
    };
    // Only two statements are meant here. The semicolons inside 'a;b', after "-- prva" and in the
    // block comment must not split anything, and the last one must not start an empty third
    // statement. The second update appends to the first one's result: 'a;b' becomes 'a;b;c'.
    tekst->setPlainText(QStringLiteral(
        "UPDATE Komitenti SET Kom_Napomena = 'a;b' WHERE Kom_Id = 1; -- prva; druga\n"
        "/* ; */ UPDATE Komitenti SET Kom_Napomena = Kom_Napomena || ';c' WHERE Kom_Id = 1;"));
    izvrsi->click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Gotovo !"));
    EXPECT_EQ(napomena(), QStringLiteral("a;b;c"));

    poruke.poruke.clear();
    // The first statement succeeds and the second fails, so 'nova' has to be undone and 'treca'
    // never stored. The value stays 'a;b;c' from the script before.
    tekst->setPlainText(
        QStringLiteral("UPDATE Komitenti SET Kom_Napomena = 'nova' WHERE Kom_Id = 1;\n"
                       "UPDATE Nema_Tabele SET x = 1;\n"
                       "UPDATE Komitenti SET Kom_Napomena = 'treca' WHERE Kom_Id = 1"));
    izvrsi->click();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    // The failing statement is quoted without its semicolon and followed by an empty line.
    EXPECT_TRUE(poruke.poruke[0].tekst.startsWith(
        QStringLiteral("Naredba 2 nije uspela:\nUPDATE Nema_Tabele SET x = 1\n\n")))
        << poruke.poruke[0].tekst.toStdString();
    // Something has to follow the quoted statement: the engine's message, whose wording is left
    // open.
    EXPECT_GT(poruke.poruke[0].tekst.size(),
              QStringLiteral("Naredba 2 nije uspela:\nUPDATE Nema_Tabele SET x = 1\n\n").size());
    EXPECT_EQ(napomena(), QStringLiteral("a;b;c"));
}

// Both forms can be created from their bare names. The caller owns the object returned, and the
// class name carries the namespace although the lookup name does not.
TEST(KatalogForme, PoImenuIzDispecera) {
    for (const char* ime : {"F_Skript", "Pre_Korisnicke_Aktivnosti"}) {
        std::unique_ptr<QObject> o(modMetod::DajObjekat(QLatin1String(ime)));
        ASSERT_TRUE(o) << ime;
        EXPECT_EQ(o->objectName(), QLatin1String(ime));
        EXPECT_EQ(QString::fromLatin1(o->metaObject()->className()),
                  QString(QLatin1String("zorel::") + QLatin1String(ime)));
    }
}

}  // namespace
