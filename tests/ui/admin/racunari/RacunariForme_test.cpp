/*
 * Tests the register of computers through its list, detail dialog and chooser, above all how the
 * password inside a connection string is treated. What the user sees, prints or exports carries a
 * mask; saving over an unchanged mask keeps the password, and the table then holds a reference
 * that is resolved when the string is used. The fixture adds one unit and two computers, one with
 * a password and one without, and makes firm 1 the active one. Modal forms are answered through
 * the odgovor callback and message boxes are recorded in poruke.
 */
#include "core/Tajne.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "tests/core/firme/FirmeFormeTest.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/admin/racunari/F_Racunari_Det.h"
#include "ui/admin/racunari/F_Racunari_Izbor.h"
#include "ui/admin/racunari/F_Racunari_Lista.h"
#include "ui/izvoz/Registracija.h"
#include "ui/report/Registracija.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using namespace zorel;

namespace {

// Decodes as UTF-8 because names such as "Čačak" appear in the literals.
QString t(const char* s) { return QString::fromUtf8(s); }

// A stored connection string with the reference in its password's place read back as the
// connection uses it.
QString otkriven(const QString& sacuvan) {
    static const QRegularExpression referenca(QStringLiteral("\\{zorel-lozinka:[0-9a-f]+\\}"));
    QString r = sacuvan;
    const QRegularExpressionMatch m = referenca.match(r);
    // A string with no reference, such as the SQLite one, comes back unchanged. Only the reference
    // is replaced, so the rest can be compared character by character.
    if (m.hasMatch())
        r.replace(m.capturedStart(), m.capturedLength(), Tajne::OtkrijLozinku(m.captured()));
    return r;
}

// Must stay above kKonString, which is built from it: objects at namespace scope in one file are
// initialised in order of definition.
const QString kLozinka = t("tajna1");
const QString kKonString =
    t("Provider=PostgreSQL;Server=srv1;Database=Firma1;User ID=zorel;Password=") + kLozinka;

class RacunariFormeDb : public test::FirmeFormeTest {
  protected:
    void SetUp() override {
        FirmeFormeTest::SetUp();
        pj = Sql::skalar(db(), t("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                                 "VALUES (1, 1, 'Radnja') RETURNING Pj_Id"))
                 .toInt();
        // The two rows differ on purpose: this one has a password and a unit, the next has
        // neither.
        beograd = racunar(t("Beograd"), kKonString, pj);
        cacak = racunar(t("Čačak"), t("Provider=SQLite;Data Source=cacak.db"), 0);
        clsKomitent::deljeni().Vidi(1);  // the active firm
    }
    void TearDown() override {
        // The shared firm object outlives the test, so its record is emptied here.
        clsKomitent::deljeni().rsJedno = RecordSet();
        FirmeFormeTest::TearDown();
    }
    int racunar(const QString& naziv, const QString& kon, int pjId) {
        // A unit id of 0 is bound as a null QVariant and so stored as NULL. Rac_Server is -1,
        // which the detail test expects to see as a ticked box.
        return Sql::skalar(
                   db(),
                   t("INSERT INTO Racunari (Pl_Id, Pj_Id, Rac_NAZIV, Rac_Server, "
                     "Rac_ConnectionString, Rac_IP) VALUES (1, :pj, :n, -1, :k, '10.0.0.1') "
                     "RETURNING Rac_Id"),
                   {{t("pj"), pjId > 0 ? QVariant(pjId) : QVariant()},
                    {t("n"), naziv},
                    {t("k"), kon}})
            .toInt();
    }
    // As the table holds it (never a password), read back as the connection uses it.
    QString sacuvan(int id) {
        const QString uTabeli =
            Sql::skalar(db(), t("SELECT Rac_ConnectionString FROM Racunari WHERE Rac_Id = :i"),
                        {{t("i"), id}})
                .toString();
        // Covers both passwords the tests use; a new test password has to be added here. The "="
        // keeps the word "nova" elsewhere in a string from failing the check. The tests call this
        // only after the detail dialog has saved the row.
        EXPECT_FALSE(uTabeli.contains(t("tajna1")) || uTabeli.contains(t("=nova")));
        return otkriven(uTabeli);
    }
    // Every text the grid shows, row by row.
    static QString prikaz(const QTableView* g) {
        QString s;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            for (int k = 0; k < g->model()->columnCount(); ++k)
                s += g->model()->index(r, k).data().toString() + u'|';
        // The separator keeps a search text from matching across two neighbouring cells.
        return s;
    }
    int pj = 0, beograd = 0, cacak = 0;
};

// The grid, the print and the export get the string with its password masked; the filter on
// the string matches the masked text, never the password; print and export go back to the
// first row.
TEST_F(RacunariFormeDb, RegistarMaskiraPrikazStampuIIzvoz) {
    test::KukeRegistra kuke;
    std::vector<Registar::IzlazListe> izlaz;
    // These receivers collect the output instead of printing or exporting it. They refer to the
    // local izlaz, so they must not be called once this test has ended.
    Registar::postaviStampu([&](const Registar::IzlazListe& l) { izlaz.push_back(l); });
    Registar::postaviExcel([&](const Registar::IzlazListe& l) { izlaz.push_back(l); });
    F_Racunari_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekstStatusa(), t("1-i od 2"));
    EXPECT_FALSE(prikaz(f.grid()).contains(kLozinka));
    EXPECT_TRUE(prikaz(f.grid()).contains(Tajne::MaskirajLozinku(kKonString)));

    struct Slucaj {
        int box;
        QString tekst;
        int redova;
    };
    // Box 0 filters the name, 1 the address and 2 the connection string. The password itself finds
    // 0 rows, while "zorel;Password=", the text right before the mask, finds 1. "čač" finds
    // "Čačak", so case is ignored for Č as well. Both computers share an address, hence 2.
    for (const Slucaj& s :
         {Slucaj{2, kLozinka, 0}, Slucaj{2, t("zorel;Password="), 1}, Slucaj{2, t("srv1"), 1},
          Slucaj{0, t("čač"), 1}, Slucaj{1, t("10.0"), 2}}) {
        SCOPED_TRACE(s.tekst.toStdString());
        f.txtFilter(s.box)->setText(s.tekst);
        EXPECT_EQ(f.brojRedova(), s.redova);
        // Cleared so that a filter does not combine with the next case's.
        f.txtFilter(s.box)->clear();
    }

    // Starting on the second row (rows count from 0) makes the return to row 0 visible.
    f.PostaviRed(1);
    f.findChild<QAction*>(t("Stampa"))->trigger();
    EXPECT_EQ(f.tekuciRed(), 0);
    f.PostaviRed(1);
    f.findChild<QAction*>(t("Excel"))->trigger();
    EXPECT_EQ(f.tekuciRed(), 0);
    ui::izvoz::PoveziIzvozRegistara();
    ui::report::Registruj();

    ASSERT_EQ(izlaz.size(), 2u);
    for (const Registar::IzlazListe& l : izlaz) {
        EXPECT_EQ(l.naslov, t("Racunari"));
        // Either a closed label set or an open, empty one will do.
        EXPECT_FALSE(l.labele.IsOpen() && l.labele.RecordCount() > 0);
        // A separate object, because l is const and walking the rows moves the cursor.
        RecordSet rs = l.redovi;
        ASSERT_EQ(rs.RecordCount(), 2);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            for (int i = 0; i < rs.FieldCount(); ++i)
                EXPECT_FALSE(rs.value(i).toString().contains(kLozinka));
    }
}

// Add and change go through the detail and show the row again, masked; delete asks first.
TEST_F(RacunariFormeDb, RegistarDodajIzmeniBrisi) {
    // Serves both F5 and F6. The connection string is typed only for a new row (EditMod 2); on a
    // change the box keeps the mask it was loaded with, which is the case checked after F6.
    odgovor = [](QObject* f) {
        EXPECT_EQ(f->objectName(), t("F_Racunari_Det"));
        QMetaObject::invokeMethod(f, "Ucitaj");
        deo<QLineEdit>(f, "txtNaziv")->setText(t("Niš"));
        auto* kon = deo<QLineEdit>(f, "txtConnectionString");
        if (f->property("EditMod").toInt() == 2) kon->setText(t("Server=x;Password=nova"));
        klikni(f, "cmdSnimi");
        return 1;
    };
    F_Racunari_Lista f;
    f.Show();
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(f.brojRedova(), 3);
    // The list stands on the new row after the add, so vrednost() reads that row without selecting
    // it.
    EXPECT_EQ(f.vrednost(t("Rac_Naziv")).toString(), t("Niš"));
    EXPECT_EQ(f.vrednost(t("Rac_ConnectionString")).toString(),
              t("Server=x;Password=") + Tajne::kMaska);
    f.PostaviRed(0);
    QTest::keyClick(&f, Qt::Key_F6);  // the name changes, the stored password stays
    EXPECT_EQ(f.vrednost(t("Rac_Naziv")).toString(), t("Niš"));
    EXPECT_EQ(sacuvan(beograd), kKonString);

    // The same row is deleted twice, first answered with no and then with yes. The three rows
    // become two, and the two recorded messages are both questions, so adding and changing raised
    // none.
    for (int a : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        poruke.odgovori = {a};
        QTest::keyClick(&f, Qt::Key_F7);
    }
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].naslov, t("Racunari"));
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(
        Sql::skalar(db(), t("SELECT COUNT(*) FROM Racunari WHERE Rac_Id = :i"), {{t("i"), beograd}})
            .toInt(),
        0);
}

// The box shows the mask; saved with the mask unchanged the stored password stays, a typed
// one is taken as typed.
TEST_F(RacunariFormeDb, DetaljCuvaSacuvanuLozinku) {
    struct Slucaj {
        const char* opis;
        QString uneto;  // empty: left as shown
        QString ocekivano;
    };
    // Ends right after "Password=", so a case can append either the mask or a new password.
    const QString drugi =
        t("Provider=PostgreSQL;Server=srv2;Database=Firma1;User ID=zorel;Password=");
    // In the second case the server becomes srv2 while the mask stays; the saved string must then
    // have srv2 together with the old password.
    const std::vector<Slucaj> slucajevi = {
        {"maska ostaje", {}, kKonString},
        {"maska, drugi server", drugi + Tajne::kMaska, drugi + kLozinka},
        {"nova lozinka", drugi + t("nova"), drugi + t("nova")},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Each case saves over the same computer, so the starting string is put back first.
        Sql::izvrsi(db(), t("UPDATE Racunari SET Rac_ConnectionString = :k WHERE Rac_Id = :i"),
                    {{t("k"), kKonString}, {t("i"), beograd}});
        F_Racunari_Det d;
        d.EditMod = 1;
        d.Rac_Id = beograd;
        d.Ucitaj();
        auto* kon = deo<QLineEdit>(&d, "txtConnectionString");
        EXPECT_EQ(kon->text(), Tajne::MaskirajLozinku(kKonString));
        EXPECT_EQ(deo<QLabel>(&d, "lblPJ")->text(), t("Radnja"));
        EXPECT_TRUE(deo<QCheckBox>(&d, "chkServer")->isChecked());
        if (!s.uneto.isEmpty()) kon->setText(s.uneto);
        klikni(&d, "cmdSnimi");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(sacuvan(beograd), s.ocekivano);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A new computer starts with the active firm's legal person; the checks come first; the
// legal person's "..." clears it with the unit, and a newly chosen one comes without a unit.
TEST_F(RacunariFormeDb, DetaljNovoPravnoLiceBriseJedinicu) {
    const int drugo =
        Sql::skalar(db(), t("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Drugo') RETURNING Pl_Id"))
            .toInt();
    // Stands in for the two choosers by setting the properties a real choice would leave behind,
    // told apart by object name. 1 means accepted.
    odgovor = [&](QObject* f) {
        if (f->objectName() == t("F_PL_Izbor_PJ")) {
            f->setProperty("Pj_Id", pj);
            f->setProperty("Pj_Naziv", t("Radnja"));
        } else if (f->objectName() == t("F_PL_Izbor")) {
            f->setProperty("Pl_Id", drugo);
            f->setProperty("Pl_Naziv", t("Drugo"));
        }
        return 1;
    };
    F_Racunari_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    auto* pl = deo<QLabel>(&d, "lblPL");
    auto* pjL = deo<QLabel>(&d, "lblPJ");
    EXPECT_EQ(pl->text(), t("Moja firma"));
    // Refused for the missing name, which gives the first recorded message.
    klikni(&d, "cmdSnimi");
    klikni(&d, "cmdPJ");
    EXPECT_EQ(pjL->text(), t("Radnja"));
    klikni(&d, "cmdPL");  // clears the legal person and its unit
    EXPECT_EQ(pl->text(), QString());
    EXPECT_EQ(pjL->text(), QString());
    deo<QLineEdit>(&d, "txtNaziv")->setText(t("Novi"));
    // The name is there now but the legal person was cleared, which gives the second message.
    klikni(&d, "cmdSnimi");
    // The same button as before, but with nothing left to clear it opens the chooser, which
    // answers "Drugo".
    klikni(&d, "cmdPL");
    EXPECT_EQ(pl->text(), t("Drugo"));
    EXPECT_EQ(pjL->text(), QString());
    klikni(&d, "cmdSnimi");

    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, t("Naziv niste uneli !"));
    EXPECT_EQ(poruke.poruke[1].tekst, t("Pravno lice niste uneli !"));
    EXPECT_EQ(poruke.poruke[1].naslov, t("Racunari"));
    EXPECT_EQ(poruke.poruke[1].tip, 4);
    // The new id must lie above the last one inserted in SetUp, which shows that a row was added.
    ASSERT_GT(d.Rac_Id, cacak);
    RecordSet rs = Sql::upit(db(), t("SELECT Pl_Id, Pj_Id FROM Racunari WHERE Rac_Id = :i"),
                             {{t("i"), d.Rac_Id}});
    EXPECT_EQ(rs.value(0).toInt(), drugo);
    // Having no unit is stored as NULL, not as 0.
    EXPECT_TRUE(rs.Fields(1).isNull());
}

// The chooser finds by name (č as typed), hands back the stored string unchanged; its close
// box leaves nothing chosen.
TEST_F(RacunariFormeDb, IzborVracaSacuvanoIZatvaranjeNista) {
    // The chosen row is read back from the frame as properties named after the columns.
    IzborOkvir a(F_Racunari_Izbor());
    a.Ucitaj();
    EXPECT_EQ(a.brojRedova(), 2);
    deo<QLineEdit>(&a, "txtNaziv")->setText(t("beo"));
    ASSERT_EQ(a.brojRedova(), 1);
    a.cmdOdaberi_Click();
    EXPECT_EQ(a.property("Rac_Id").toInt(), beograd);
    EXPECT_EQ(a.property("Rac_NAZIV").toString(), t("Beograd"));
    // Unlike the list, the chooser must not return the mask, since its caller needs a usable
    // string. otkriven() resolves a reference if there is one.
    EXPECT_EQ(otkriven(a.property("Rac_ConnectionString").toString()), kKonString);
    EXPECT_EQ(a.property("Pj_Id").toInt(), pj);

    IzborOkvir b(F_Racunari_Izbor());
    b.show();
    deo<QLineEdit>(&b, "txtNaziv")->setText(t("čač"));
    // A row is on offer here, so the empty result below comes from closing the window, not from an
    // empty list.
    ASSERT_EQ(b.brojRedova(), 1);
    b.close();
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(b.property("Rac_Id").toInt(), 0);
    EXPECT_EQ(b.property("Rac_ConnectionString").toString(), QString());
}

}  // namespace
