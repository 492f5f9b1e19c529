/*
 * Drives the language chooser, the translations register and its detail form through their widgets
 * and keys, and checks the outcome in the test database. Modal windows never open for real: a
 * handler records each object's name and answers through a function the test sets. Message boxes
 * are collected with their text, title and type, and questions take their answer from a queue that
 * must be filled before the key is sent. Every test starts from the same two phrases, so whole row
 * lists can be compared.
 */
#include "core/Modalno.h"
#include "core/jezici/clsJezici.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/admin/jezici/F_Jezici_Izbor.h"
#include "ui/admin/jezici/F_Prevodi_Det.h"
#include "ui/admin/jezici/F_Prevodi_Lista.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace zorel;

namespace {

class JeziciFormeDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The handler holds `this` and outlives SetUp, so TearDown has to withdraw it before the
        // fixture is destroyed. Without an `odgovor` each modal window returns 0, which the
        // register takes as cancelled.
        Modalno::postaviRukovaoca([this](QObject* f) {
            prikazane.push_back(f->objectName());
            return odgovor ? odgovor(f) : 0;
        });
        // Phrases of their own only.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Prevodi"));
        // The translations went first because they carry the Lbl_Id of these rows.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Labele"));
        engleski = jezik("Engleski");
        cirilica = jezik("Srpski_Cirilica");
        dodaj = j.DodajLabelu(QStringLiteral("Dodaj"), engleski, QStringLiteral("Add"));
        j.IzmeniLabelu(dodaj, QStringLiteral("Dodaj"), cirilica, QStringLiteral("Додај"));
        // This phrase gets a Cyrillic text only, so in English the register has to list it with an
        // empty translation rather than drop it.
        brisi = j.DodajLabelu(QStringLiteral("Brisi"), cirilica, QStringLiteral("Бриши"));
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }

    int jezik(const char* naziv) {
        return Sql::skalar(db(), QStringLiteral("SELECT Jz_Id FROM Jezici WHERE Jz_Naziv = :n"),
                           {{QStringLiteral("n"), QLatin1String(naziv)}})
            .toInt();
    }
    int brojLabela() {
        return Sql::skalar(db(), QStringLiteral("SELECT Count(*) FROM Labele")).toInt();
    }

    // The register's rows as "phrase=translation", in the order shown.
    static QStringList redovi(F_Prevodi_Lista& f) {
        QStringList r;
        for (int i = 0; i < f.brojRedova(); ++i) {
            // vrednost reads the current row, so the helper has to move it and leaves the register
            // on its last row.
            f.PostaviRed(i);
            r << f.vrednost(QStringLiteral("Lbl_Naziv")).toString() + u'=' +
                     f.vrednost(QStringLiteral("Prev_Tekst")).toString();
        }
        return r;
    }

    std::function<int(QObject*)> odgovor;
    std::vector<QString> prikazane;
    test::TestRukovalac poruke;
    clsJezici j;
    int engleski = 0, cirilica = 0, dodaj = 0, brisi = 0;
};

// The register asks for a language on Show and again on F10, and reloads its rows in the one
// chosen.
TEST_F(JeziciFormeDb, RegistarBiraJezik) {
    ZadrziVrednost jz(sesija().lngJzId, engleski);
    ZadrziVrednost ime(sesija().strJezik, QStringLiteral("Engleski"));
    int izbor = 0;  // what the chooser gives; 0: cancelled
    odgovor = [&](QObject* o) {
        EXPECT_EQ(o->objectName(), QStringLiteral("F_Jezici_Izbor"));
        // Holds at both openings: the chooser starts from 0 even when a language is already shown.
        EXPECT_EQ(o->property("Jz_Id").toInt(), 0);
        if (izbor > 0) {
            // The choice travels back as properties of the chooser, and the return value 1 tells
            // the register to read them.
            o->setProperty("Jz_Id", izbor);
            o->setProperty("Jz_Naziv", QStringLiteral("Srpski_Cirilica"));
        }
        return izbor > 0 ? 1 : 0;
    };
    F_Prevodi_Lista f;
    f.Show();
    auto* panel = f.findChild<QLabel*>(QStringLiteral("Panel2"));
    ASSERT_TRUE(panel);
    // Cancelled: the interface language.
    EXPECT_EQ(f.jzId(), engleski);
    EXPECT_EQ(panel->text(), QStringLiteral("Engleski"));
    EXPECT_EQ(redovi(f), (QStringList{"Dodaj=Add", "Brisi="}));

    izbor = cirilica;
    QTest::keyClick(&f, Qt::Key_F10);
    EXPECT_EQ(panel->text(), QStringLiteral("Srpski_Cirilica"));
    EXPECT_EQ(redovi(f), (QStringList{"Dodaj=Додај", "Brisi=Бриши"}));
    // One opening came from Show, the other from F10.
    EXPECT_EQ(prikazane.size(), 2u);
}

TEST_F(JeziciFormeDb, DetaljTraziObaTeksta) {
    const struct {
        const char *fraza, *prevod;
        bool snimljena;
    } slucajevi[] = {
        {"", "Exit", false},
        {"Izlaz", "", false},
        {"Izlaz", "   ", false},
        {"Izlaz", "Exit", true},
    };
    // A translation of three spaces must be refused just like an empty one. Only the last case
    // saves, and it alone raises the label count and gives the form an Lbl_Id above 0.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.fraza) + "|" + s.prevod);
        // Emptied for each case, so that the size of 1 below counts this case's message alone.
        poruke.poruke.clear();
        const int pre = brojLabela();
        F_Prevodi_Det d;
        // Mode and language are set before Ucitaj. With mode 2 the save inserts a new label.
        d.EditMod = 2;
        d.Jz_Id = engleski;
        d.Ucitaj();
        d.findChild<QLineEdit*>(QStringLiteral("txtFraza"))->setText(QString::fromUtf8(s.fraza));
        d.findChild<QLineEdit*>(QStringLiteral("txtPrevod"))->setText(QString::fromUtf8(s.prevod));
        d.findChild<QPushButton*>(QStringLiteral("cmdSnimi"))->click();
        EXPECT_EQ(d.result() == QDialog::Accepted, s.snimljena);
        EXPECT_EQ(d.Lbl_Id > 0, s.snimljena);
        EXPECT_EQ(brojLabela(), pre + (s.snimljena ? 1 : 0));
        if (!s.snimljena) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Naziv niste uneli !"));
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Labele"));
            EXPECT_EQ(poruke.poruke[0].tip, 4);
        }
    }
    // Reads the saved text back through clsJezici and not the form: VidiLabelu fills rsLabela for
    // one phrase in one language.
    j.VidiLabelu(
        Sql::skalar(db(), QStringLiteral("SELECT Lbl_Id FROM Labele WHERE Lbl_NAZIV = 'Izlaz'"))
            .toInt(),
        engleski);
    EXPECT_EQ(j.rsLabela.value(QStringLiteral("Prev_Tekst")).toString(), QStringLiteral("Exit"));
}

TEST_F(JeziciFormeDb, BrisanjePitaPrvo) {
    ZadrziVrednost jz(sesija().lngJzId, engleski);
    F_Prevodi_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    // Row 1 is "Brisi", the phrase with no English text. No `odgovor` is set, so the chooser
    // counts as cancelled and the session's language is used.
    f.PostaviRed(1);
    poruke.odgovori = {modOpsti::IzlazNe};
    QTest::keyClick(&f, Qt::Key_F7);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].tip, 3);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Labele"));
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(brojLabela(), 2);

    poruke.odgovori = {modOpsti::IzlazDa};
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_EQ(redovi(f), QStringList{"Dodaj=Add"});
    // The label itself is gone, not just a translation: the count falls from 2 to 1.
    EXPECT_EQ(brojLabela(), 1);
}

TEST_F(JeziciFormeDb, IzborJezika) {
    IzborOkvir f(F_Jezici_Izbor());
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("  Izbor jezika"));
    ASSERT_EQ(f.brojRedova(), 3);
    // Typing filters at once and ignores case: "engl" leaves Engleski out of three languages.
    f.findChild<QLineEdit*>(QStringLiteral("txtNaziv"))->setText(QStringLiteral("engl"));
    ASSERT_EQ(f.brojRedova(), 1);
    f.findChild<QPushButton*>(QStringLiteral("cmdOdaberi"))->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // These are the properties through which a caller such as the register gets the choice.
    EXPECT_EQ(f.property("Jz_Id").toInt(), engleski);
    EXPECT_EQ(f.property("Jz_Naziv").toString(), QStringLiteral("Engleski"));
    EXPECT_EQ(f.property("Jz_Oznaka").toString(), QStringLiteral("EN"));

    // An empty list: "Odaberi" and Enter do nothing; Esc closes with nothing chosen.
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Prevodi"));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Jezici"));
    IzborOkvir prazan(F_Jezici_Izbor());
    prazan.show();
    prazan.findChild<QPushButton*>(QStringLiteral("cmdOdaberi"))->click();
    QTest::keyClick(&prazan, Qt::Key_Return);
    EXPECT_TRUE(prazan.isVisible());
    EXPECT_EQ(prazan.property("Jz_Id").toInt(), 0);
    QTest::keyClick(&prazan, Qt::Key_Escape);
    EXPECT_FALSE(prazan.isVisible());
}

}  // namespace
