/*
 * Tests the firm card and the firm register as a user works them, by clicks, typed text and
 * function keys on a test database. Windows the forms open are not run: the fixture's odgovor
 * function receives each one, fills in the properties a real choice would leave and returns the
 * result. Messages land in poruke and the names of opened windows in prikazane, so a test can also
 * show that nothing was asked. What the forms saved is checked in the table or by loading it into
 * a second form.
 */
#include "data/Sesija.h"
#include "masterdata/firme/F_Komitenti_Det.h"
#include "masterdata/firme/F_Komitenti_List.h"
#include "tests/core/firme/FirmeFormeTest.h"
#include "tests/support/ZameniKuku.h"

#include "core/firme/UslugeFirme.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zorel;

namespace {

class KomitentiFormeDb : public test::FirmeFormeTest {};

// The chooser of a legal person answers with legal person 1.
int izaberiPrvoPravnoLice(QObject* f) {
    if (f->objectName() != QLatin1String("F_PL_Izbor")) return 0;
    f->setProperty("Pl_Id", 1);
    f->setProperty("Pl_Naziv", QStringLiteral("Moja firma"));
    return 1;
}

TEST_F(KomitentiFormeDb, DetaljProvereISnimanje) {
    struct Slucaj {
        const char* opis;
        bool pravnoLice;
        QString sifra, naziv;
        QString poruka;  // empty: saved
    };
    // The checks run in the order legal person, code, name. The first case lacks all three and
    // must still give just one message, the one about the legal person.
    const std::vector<Slucaj> slucajevi = {
        {"bez pravnog lica", false, {}, {}, QStringLiteral("Pravno lice niste uneli !")},
        {"bez sifre", true, {}, QStringLiteral("Nova"), QStringLiteral("[ifra niste uneli !")},
        {"bez naziva", true, QStringLiteral("00002"), {}, QStringLiteral("Naziv niste uneli !")},
        {"snima", true, QStringLiteral("00002"), QStringLiteral("Nova Čačak"), {}},
    };
    odgovor = izaberiPrvoPravnoLice;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        poruke.poruke.clear();
        F_Komitenti_Det f;
        // 2 opens the card for a new firm, 1 for a change and 0 for viewing. It is set before
        // Ucitaj(), which loads the card accordingly.
        f.EditMod = 2;
        f.Ucitaj();
        if (s.pravnoLice) klikni(&f, "cmdPL");
        // Ucitaj() has already proposed a code, so the case without one has to overwrite it with
        // an empty text.
        deo<QLineEdit>(&f, "txtSifra")->setText(s.sifra);
        deo<QLineEdit>(&f, "txtNaziv")->setText(s.naziv);
        klikni(&f, "cmdSnimi");
        if (s.poruka.isEmpty()) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_GT(f.Kom_Id, 1);
            EXPECT_EQ(f.result(), QDialog::Accepted);
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tip, 4);
            EXPECT_EQ(poruke.poruke[0].ikona, 4);
            EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Komitenti"));
            EXPECT_EQ(poruke.poruke[0].tekst, s.poruka);
            // A refused save leaves the id at 0, and the dialog still stands for an unsaved firm.
            EXPECT_EQ(f.Kom_Id, 0);
        }
    }
    // The firm present from the start plus the one saved; the three refused cases added nothing.
    EXPECT_EQ(brojFirmi(), 2);
    const RecordSet rs = Sql::upit(
        db(), QStringLiteral("SELECT Kom_NAZIV, Kom_Aktivan FROM Komitenti WHERE Kom_Id = 2"));
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("Nova Čačak"));
    // A checked box is stored as -1. The test does not touch the box, so a new card starts as
    // active.
    EXPECT_EQ(rs.value(1).toInt(), -1);
}

// The proposed code is the highest code of every firm plus one, whichever firm is active.
TEST_F(KomitentiFormeDb, PredlozenaSifra) {
    struct Slucaj {
        const char* opis;
        QString sifraFirme1;
        std::vector<QString> ostale;
        QString predlog;
    };
    // A code that is not a number does not count, so "ABC" alone leads to 00001. In the last case
    // the highest of 7, 12 and 3 is 12, which gives 13, padded to five digits.
    const std::vector<Slucaj> slucajevi = {
        {"samo firma 1", QStringLiteral("00007"), {}, QStringLiteral("00008")},
        {"slovna sifra", QStringLiteral("ABC"), {}, QStringLiteral("00001")},
        {"preko svih firmi",
         QStringLiteral("00007"),
         {QStringLiteral("00012"), QStringLiteral("00003")},
         QStringLiteral("00013")},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // The cases share one database, so the firms added by an earlier case have to go first.
        Sql::izvrsi(db(), QStringLiteral("DELETE FROM Komitenti WHERE Kom_Id > 1"));
        Sql::izvrsi(db(), QStringLiteral("UPDATE Komitenti SET Kom_Sifra = :s WHERE Kom_Id = 1"),
                    {{QStringLiteral("s"), s.sifraFirme1}});
        for (const QString& o : s.ostale) firma(o, o);
        // With firm 1 active, a proposal based on the active firm alone would be 00008 in the last
        // case instead of 00013.
        sesija().lngKomId = 1;
        F_Komitenti_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(deo<QLineEdit>(&f, "txtSifra")->text(), s.predlog);
    }
}

TEST_F(KomitentiFormeDb, DetaljPoslovnaJedinicaIPregled) {
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (1, 1, 'Radnja')"));
    odgovor = [](QObject* f) {
        if (f->objectName() != QLatin1String("F_PL_Izbor_PJ")) return izaberiPrvoPravnoLice(f);
        // The unit chooser must be told which legal person was picked, since units belong to a
        // legal person.
        EXPECT_EQ(f->property("Pl_Id").toInt(), 1);
        f->setProperty("Pj_Id", 1);
        f->setProperty("Pj_Naziv", QStringLiteral("Radnja"));
        return 1;
    };
    F_Komitenti_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    auto* pj = deo<QLabel>(&f, "lblPj");
    klikni(&f, "cmdPJ");  // no legal person: nothing
    EXPECT_TRUE(prikazane.empty());
    klikni(&f, "cmdPL");
    klikni(&f, "cmdPJ");
    EXPECT_EQ(pj->text(), QStringLiteral("Radnja"));
    klikni(&f, "cmdPJ");  // a second click removes the unit
    EXPECT_EQ(pj->text(), QString());
    // Three clicks on the unit button opened its chooser only once: the first did nothing and the
    // third only cleared the label.
    EXPECT_EQ(prikazane, (std::vector<QString>{QStringLiteral("F_PL_Izbor"),
                                               QStringLiteral("F_PL_Izbor_PJ")}));

    // View: the firm as stored, nothing to save.
    F_Komitenti_Det v;
    v.EditMod = 0;
    v.Kom_Id = 1;
    v.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(&v, "txtNaziv")->text(), QStringLiteral("Moja firma"));
    EXPECT_EQ(deo<QLabel>(&v, "lblPL")->text(), QStringLiteral("Moja firma"));
    EXPECT_FALSE(deo(&v, "frmOsn")->isEnabled());
    // isHidden() is used because this form is never shown: isVisible() would be false for every
    // widget and prove nothing.
    EXPECT_TRUE(deo(&v, "cmdSnimi")->isHidden());
    EXPECT_FALSE(deo(&v, "cmdIzlaz")->isHidden());
}

// Every field of the card is saved and shown again as it was given; a second save of the
// unchanged card leaves the row as it is.
TEST_F(KomitentiFormeDb, SnimanjeIPonovnoCitanje) {
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (1, 1, 'Radnja')"));
    // The real id is read back because it is later compared with the Tag of the unit label.
    const int pjId =
        Sql::skalar(db(), QStringLiteral("SELECT MAX(Pj_Id) FROM Poslovne_Jedinice")).toInt();
    odgovor = [pjId](QObject* f) {
        if (f->objectName() != QLatin1String("F_PL_Izbor_PJ")) return izaberiPrvoPravnoLice(f);
        f->setProperty("Pj_Id", pjId);
        f->setProperty("Pj_Naziv", QStringLiteral("Radnja"));
        return 1;
    };
    const QDate pocetak(2025, 2, 3);
    F_Komitenti_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    klikni(&f, "cmdPL");
    klikni(&f, "cmdPJ");
    // Each value differs from what a new card starts with: the proposed code is replaced and the
    // active box, checked by default, is cleared. A field left out of saving would therefore show
    // up below.
    deo<QLineEdit>(&f, "txtSifra")->setText(QStringLiteral("00042"));
    deo<QLineEdit>(&f, "txtNaziv")->setText(QStringLiteral("Nova Čačak"));
    deo<QLineEdit>(&f, "txtNapomena")->setText(QStringLiteral("Đurđevdan"));
    deo<QCheckBox>(&f, "chkMaticnaFirma")->setChecked(true);
    deo<QCheckBox>(&f, "chkAktivan")->setChecked(false);
    deo<QDateEdit>(&f, "dtDatumPocetka")->setDate(pocetak);
    klikni(&f, "cmdSnimi");
    ASSERT_TRUE(poruke.poruke.empty());
    ASSERT_GT(f.Kom_Id, 1);
    // Reads the whole row, so columns the card does not show are compared as well.
    const auto red = [&] {
        return Sql::upit(db(), QStringLiteral("SELECT * FROM Komitenti WHERE Kom_Id = :id"),
                         {{QStringLiteral("id"), f.Kom_Id}});
    };
    const RecordSet prvi = red();

    // A second form starts with nothing but the id, so all it shows must come from the database.
    F_Komitenti_Det g;
    g.EditMod = 1;
    g.Kom_Id = f.Kom_Id;
    g.Ucitaj();
    EXPECT_EQ(deo<QLineEdit>(&g, "txtSifra")->text(), QStringLiteral("00042"));
    EXPECT_EQ(deo<QLineEdit>(&g, "txtNaziv")->text(), QStringLiteral("Nova Čačak"));
    EXPECT_EQ(deo<QLineEdit>(&g, "txtNapomena")->text(), QStringLiteral("Đurđevdan"));
    EXPECT_EQ(deo<QLabel>(&g, "lblPL")->text(), QStringLiteral("Moja firma"));
    // The label shows the name, while its Tag property keeps the id as text.
    EXPECT_EQ(deo<QLabel>(&g, "lblPL")->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(deo<QLabel>(&g, "lblPj")->text(), QStringLiteral("Radnja"));
    EXPECT_EQ(deo<QLabel>(&g, "lblPj")->property("Tag").toString(), QString::number(pjId));
    EXPECT_TRUE(deo<QCheckBox>(&g, "chkMaticnaFirma")->isChecked());
    EXPECT_FALSE(deo<QCheckBox>(&g, "chkAktivan")->isChecked());
    EXPECT_EQ(deo<QDateEdit>(&g, "dtDatumPocetka")->date(), pocetak);

    klikni(&g, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    const RecordSet drugi = red();
    // Compares column by column, so a failure names the column that changed.
    for (int i = 0; i < prvi.FieldCount(); ++i)
        EXPECT_EQ(drugi.value(i), prvi.value(i)) << prvi.definicija(i).ime.toStdString();
}

// A second click on the logo button clears it; a stored path whose file is gone shows no picture.
TEST_F(KomitentiFormeDb, DetaljLogo) {
    const QString slika = folder() + QStringLiteral("/logo.png");
    QImage(40, 80, QImage::Format_RGB32).save(slika);
    const QString nema = folder() + QStringLiteral("/nema.png");
    Sql::izvrsi(db(), QStringLiteral("UPDATE Komitenti SET Kom_Logo = :l WHERE Kom_Id = 1"),
                {{QStringLiteral("l"), nema}});
    QString izabrana;
    // Replaces the file picker. It returns izabrana by reference, so each assignment below decides
    // what the next click picks.
    modBaza::postaviIzborFajla([&](bool, const QString&, const QString& nastavak) {
        EXPECT_EQ(nastavak, QStringLiteral("*.*"));
        return izabrana;
    });
    F_Komitenti_Det f;
    f.EditMod = 1;
    f.Kom_Id = 1;
    f.Ucitaj();
    auto* put = deo<QLabel>(&f, "lblSlika");
    auto* img = deo<QLabel>(&f, "imgSlika");
    EXPECT_EQ(put->text(), nema);
    EXPECT_TRUE(img->pixmap().isNull());
    klikni(&f, "cmdSlika");  // clears
    EXPECT_EQ(put->text(), QString());
    izabrana = nema;  // no file behind it: nothing changes
    klikni(&f, "cmdSlika");
    EXPECT_EQ(put->text(), QString());
    izabrana = slika;  // taller than wide: 5775 twips high
    klikni(&f, "cmdSlika");
    EXPECT_EQ(put->text(), slika);
    // At 15 twips to a pixel, 5775 twips are 385 pixels. The picture is 40 by 80, so the width is
    // half the height, 192.5, cut to 192.
    EXPECT_EQ(img->size(), QSize(192, 385));
    // The picker refers to a local variable of this test, so it has to be removed before the test
    // returns.
    modBaza::postaviIzborFajla({});
}

TEST_F(KomitentiFormeDb, RegistarBrisanje) {
    firma(QStringLiteral("00002"), QStringLiteral("Druga"));
    F_Komitenti_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekstStatusa(), QStringLiteral("1-i od 2"));
    f.PostaviRed(0);  // firm 1: nothing asked, nothing deleted
    QTest::keyClick(&f, Qt::Key_F7);
    EXPECT_TRUE(poruke.poruke.empty());
    f.PostaviRed(1);
    // The first press is answered with No and must keep the firm; the second is answered with Yes
    // and deletes it. Both ask, hence two messages.
    for (int odgovor : {modOpsti::IzlazNe, modOpsti::IzlazDa}) {
        poruke.odgovori = {odgovor};
        QTest::keyClick(&f, Qt::Key_F7);
    }
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[0].tip, 3);
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_EQ(brojFirmi(), 1);
}

TEST_F(KomitentiFormeDb, RegistarDodajIzmeniFilter) {
    odgovor = [this](QObject* f) {
        if (f->objectName() == QLatin1String("F_PL_Izbor")) return izaberiPrvoPravnoLice(f);
        EXPECT_EQ(f->objectName(), QStringLiteral("F_Komitenti_Det"));
        // The handler gets only a QObject, so Ucitaj is called by name through the meta-object.
        QMetaObject::invokeMethod(f, "Ucitaj");
        const int mod = f->property("EditMod").toInt();
        // A new firm needs a legal person before it can be saved; an existing one already has it.
        if (mod == 2) klikni(f, "cmdPL");
        deo<QLineEdit>(f, "txtNaziv")
            ->setText(mod == 2 ? QStringLiteral("Nova") : QStringLiteral("Promenjena"));
        // In view mode the name field is filled too but nothing is saved, so the typed text must
        // not reach the register.
        if (mod > 0) klikni(f, "cmdSnimi");
        return 1;
    };
    F_Komitenti_List f;
    f.Show();
    EXPECT_EQ(f.findChild<QAction*>(QStringLiteral("Stampa")), nullptr);  // no printing or export
    QTest::keyClick(&f, Qt::Key_F5);
    ASSERT_EQ(f.brojRedova(), 2);
    // After adding, the new firm is the current row, so the F6 below changes that firm and not
    // firm 1.
    EXPECT_EQ(f.vrednost(QStringLiteral("Kom_Naziv")).toString(), QStringLiteral("Nova"));
    EXPECT_EQ(f.vrednost(QStringLiteral("Kom_Sifra")).toString(), QStringLiteral("00002"));
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(f.vrednost(QStringLiteral("Kom_Naziv")).toString(), QStringLiteral("Promenjena"));
    QTest::keyClick(&f, Qt::Key_F8);  // view: nothing saved, the row stays
    EXPECT_EQ(prikazane.back(), QStringLiteral("F_Komitenti_Det"));
    EXPECT_EQ(f.brojRedova(), 2);

    struct Slucaj {
        int indeks;
        const char* tekst;
        std::vector<QString> nazivi;
    };
    // Filter 1 searches the name, ignoring case, and filter 0 the code. Filter 2 finds both firms
    // because both belong to the legal person "Moja firma", although only one firm has that name.
    const Slucaj slucajevi[] = {
        {1, "moja", {QStringLiteral("Moja firma")}},
        {0, "00002", {QStringLiteral("Promenjena")}},
        {2, "moja firma", {QStringLiteral("Moja firma"), QStringLiteral("Promenjena")}},
        {3, "x", {}},
    };
    for (const Slucaj& s : slucajevi) {
        // All four are cleared first, otherwise the text of the previous case would go on
        // narrowing the rows.
        for (int i = 0; i < 4; ++i) f.txtFilter(i)->clear();
        f.txtFilter(s.indeks)->setText(QLatin1String(s.tekst));
        std::vector<QString> nazivi;
        for (int r = 0; r < f.brojRedova(); ++r) {
            f.PostaviRed(r);
            nazivi.push_back(f.vrednost(QStringLiteral("Kom_Naziv")).toString());
        }
        EXPECT_EQ(nazivi, s.nazivi) << s.tekst;
    }
    f.txtFilter(3)->clear();
    EXPECT_EQ(f.brojRedova(), 2);
}

// The register's column of the business unit: its ordinal and name, empty without a unit.
TEST_F(KomitentiFormeDb, RegistarPoslovnaJedinicaIErp) {
    Sql::izvrsi(
        db(),
        QStringLiteral(
            "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (1, 3, 'Radnja')"));
    firma(QStringLiteral("00002"), QStringLiteral("Druga"));
    Sql::izvrsi(db(), QStringLiteral(
                          "UPDATE Komitenti SET Pj_Id = (SELECT Max(Pj_Id) FROM Poslovne_Jedinice) "
                          "WHERE Kom_Id = 1"));
    std::vector<int> erp;
    // Starts from the services now in force and replaces just one, so the others go on working as
    // before.
    UslugeFirme::Usluge usluge = UslugeFirme::trenutne();
    usluge.odstampajErpObrazac = [&](int plId) { erp.push_back(plId); };
    const test::ZameniKuku zamena{&UslugeFirme::zameni, usluge};
    F_Komitenti_List f;
    f.Show();
    f.PostaviRed(0);
    // Ordinal 3 and the name are joined with a colon.
    EXPECT_EQ(f.vrednost(QStringLiteral("PJ")).toString(), QStringLiteral("3:Radnja"));
    f.findChild<QAction*>(QStringLiteral("mnuERP"))->trigger();
    f.PostaviRed(1);
    EXPECT_EQ(f.vrednost(QStringLiteral("PJ")).toString(), QString());
    // The action was triggered once, on the first row, and passed on legal person 1.
    EXPECT_EQ(erp, std::vector<int>{1});
}

}  // namespace
