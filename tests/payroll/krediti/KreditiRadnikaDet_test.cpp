// The loan screens: the dialog's checks in their order (each failing until its field is put
// right, nothing saved before the last), the accounts emptied with their creditor or person,
// the ordinal proposed per year, the register's selection and print lines, its refused delete,
// and the two code-list choosers.
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "payroll/krediti/F_Krediti_Radnika_Det.h"
#include "payroll/krediti/F_Krediti_Radnika_List.h"
#include "payroll/krediti/Izbori.h"
#include "tests/payroll/krediti/PodaciKredita.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/PoveziKontrole.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

// Drives the loan dialog, register, selection window and choosers without a user, by setting
// fields, clicking buttons and answering the chooser windows. The fixture stores two creditors,
// two persons and an account for one of each, and the tests compare the labels' Tag keys, the
// stored rows and the recorded messages with these. The clock is fixed, which settles the year
// used for ordinals. A dialog gets its mode and key first, then Ucitaj, then the test's input,
// because loading fills the fields.
#define S QStringLiteral

// Holds the keys of the seeded rows and the recorder of messages. Windows are created in the tests
// themselves, so no state passes from one dialog to another except through the database.
class KreditiRadnikaDetDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The fixed day makes 2027 the current year for proposed ordinals and March 10 the
        // expected start of validity of a new loan.
        Sat::postavi([] { return QDateTime(QDate(2027, 3, 10), QTime(9, 0)); });
        banka = celo(S("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka A') RETURNING Pl_Id"));
        banka2 = celo(S("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka B') RETURNING Pl_Id"));
        // The bank is both the place of the account and its owner: :b fills Bank_Id and Pl_Id.
        racun = celo(S("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (:b, :b, "
                       "'160-55') RETURNING Tr_Id"),
                     {{S("b"), banka}});
        ana = osoba("Antić", "Ana");
        bora = osoba("Babić", "Bora");
        // This account is at the same bank but is owned by a person through Fl_Id, so the two
        // kinds of owner can be told apart.
        racunAne = celo(S("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj) VALUES (:b, :f, "
                          "'325-9') RETURNING Tr_Id"),
                        {{S("b"), banka}, {S("f"), ana}});
    }
    void TearDown() override {
        // The clock is set by a static call, so it has to be put back here or later tests would
        // run on the fixed day.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int celo(const QString& sql, const Sql::Vezivanja& v = {}) {
        return test::celoKredita(db(), sql, v);
    }
    int osoba(const char* prezime, const char* ime) {
        return test::osobaKredita(db(), prezime, ime);
    }
    // Stores through the class and not by INSERT. The account is racun whichever creditor is
    // passed; the selection tests look only at creditor, person and date.
    int kredit(int flId, int plId, const QDate& datum, int redBr = 1) {
        KreditRadnika z;
        z.lngRedBr = redBr;
        z.dtDatum = z.dtVaziOd = datum.startOfDay();
        z.dblUkupanDug = z.dblPreostaliDug = 9999.99;
        z.lngUkupnoMeseci = z.lngPreostaloMeseci = 3;
        z.lngPlId = plId;
        z.lngTrId = racun;
        z.lngFlId = flId;
        z.lngNikId = 1;
        return clsKreditiRadnika().Dodaj(z);
    }
    // Puts a key and its text into a linked field directly, as a finished choice would, without
    // opening a chooser.
    static void veza(QWidget& f, const char* labela, int id, const QString& naziv) {
        forma::prikazi(f, forma::PoljeForme{labela, "Id"}, id, naziv);
    }
    // Reads the key held by a linked field. An emptied field gives an empty string, which is why
    // the cases below write {} for "nothing chosen".
    static QString tag(QWidget& f, const char* labela) {
        return f.findChild<QLabel*>(QLatin1String(labela))->property("Tag").toString();
    }
    static QLineEdit* t(QWidget& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    }
    // click() runs the button's handler before it returns, so the result can be checked on the
    // next line.
    static void klik(QWidget& f, const char* dugme) {
        f.findChild<QPushButton*>(QLatin1String(dugme))->click();
    }
    int banka = 0, banka2 = 0, racun = 0, ana = 0, bora = 0, racunAne = 0;
    // Amounts in these tests are typed with a decimal comma: "9999,99" must come back as 9999.99.
    test::SrpskiLokalUTestu lokal_;
    test::TestRukovalac poruke;
};

// Every check fails in turn until its field is put right; only the last attempt saves.
TEST_F(KreditiRadnikaDetDb, ProvereRedom) {
    F_Krediti_Radnika_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    // Loading has put a proposed ordinal here; without clearing it the first expected message
    // would not come.
    t(f, "txtRedBr")->clear();
    // All six number fields are wrong from the start, so the order of the messages comes from the
    // dialog and not from the order of filling. "1,5" is a number but not a whole one, and months
    // must refuse it.
    const std::pair<const char*, const char*> losi[] = {
        {"txtUkupanDug", "x"},  {"txtPreostaliDug", "1a"},  {"txtPrvaRata", "-"},
        {"txtOstaleRate", "y"}, {"txtUkupnoMeseci", "1,5"}, {"txtPreostaloMeseci", "z"}};
    for (const auto& [ime, tekst] : losi) t(f, ime)->setText(QLatin1String(tekst));
    // poruka is what the current attempt must report; ispravi then prepares the next attempt.
    struct Korak {
        const char* poruka;
        std::function<void()> ispravi;
    };
    // The name and text are captured by value, since they are parameters that end with this call
    // while the returned function runs later.
    const auto tekst = [&](const char* ime, const char* v) {
        return [&f, ime, v] { t(f, ime)->setText(QString::fromUtf8(v)); };
    };
    // The first step swaps a missing ordinal for a malformed one, giving the second message. The
    // other instalments are put right by emptying the field, as blank is allowed. The creditor's
    // account message comes twice: the creditor alone does not satisfy the check, the account must
    // be chosen too.
    const Korak koraci[] = {
        {"Redni broj niste uneli !", tekst("txtRedBr", "a")},
        {"Redni broj niste dobro uneli !", tekst("txtRedBr", "7")},
        {"Ukupan dug nije dobro une{en !", tekst("txtUkupanDug", "9999,99")},
        {"Preostali dug nije dobro une{en !", tekst("txtPreostaliDug", "3333,34")},
        {"Prva rata nije dobro une{ena !", tekst("txtPrvaRata", "3333,33")},
        {"Ostale rate nije dobro une{ena !", tekst("txtOstaleRate", "")},
        {"Ukupno meseci nije dobro une{eno !", tekst("txtUkupnoMeseci", "3")},
        {"Preostalo meseci nije dobro une{eno !", tekst("txtPreostaloMeseci", "1")},
        {"Radnika niste uneli !", [&] { veza(f, "lblRadnik", ana, S("Antić Ana")); }},
        {"Teku}i ra~un kreditora niste uneli !", [&] { veza(f, "lblBanka", banka, S("Banka A")); }},
        {"Teku}i ra~un kreditora niste uneli !", [&] { veza(f, "lblTR", racun, S("A:160-55")); }},
        {"Na~in isplate niste uneli !", [&] { veza(f, "lblNacinIsplate", 2, S("Podeljeno")); }},
    };
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.poruka);
        poruke.poruke.clear();
        QMetaObject::invokeMethod(f.findChild<QPushButton*>(S("cmdSnimi")), "click");
        // Exactly one message for each attempt, although several later fields are still wrong.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, S("Krediti radnika"));
        EXPECT_EQ(poruke.poruke[0].tekst, QString::fromUtf8(k.poruka));
        EXPECT_EQ(celo(S("SELECT COUNT(*) FROM Krediti_Radnika")), 0);
        // Only after the checks, so that each message belongs to the state before the correction.
        k.ispravi();
    }
    poruke.poruke.clear();
    klik(f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(f.Kr_Id, 0);
    clsKreditiRadnika k;
    k.Vidi(f.Kr_Id);
    // Reads the row back through the class, so the values compared are the stored ones and not
    // those left in the fields.
    const KreditRadnika z = KreditRadnika::izReda(k.rsJedan);
    EXPECT_EQ(z.lngRedBr, 7);
    EXPECT_DOUBLE_EQ(z.dblUkupanDug, 9999.99);
    EXPECT_DOUBLE_EQ(z.dblPreostaliDug, 3333.34);
    EXPECT_DOUBLE_EQ(z.dblOstaleRate, 0);  // blank
    EXPECT_EQ(z.lngPreostaloMeseci, 1);
    EXPECT_EQ(z.lngFlId, ana);
    EXPECT_EQ(z.lngTrId, racun);
    EXPECT_EQ(z.lngNikId, 2);
    // The person's own account was never chosen and no check asked for it: it is optional and
    // reads back as 0.
    EXPECT_EQ(z.lngTrIdRadnika, 0);
    EXPECT_TRUE(z.blnAktivan);
    // Not typed in this test; the date is the day of the fixed clock.
    EXPECT_EQ(z.dtVaziOd.date(), QDate(2027, 3, 10));
}

// A creditor or a person cleared or chosen anew takes its account with it; the other stays.
TEST_F(KreditiRadnikaDetDb, RacuniPrateVlasnika) {
    // klikova counts clicks on the same button: on a filled field the first empties it and the
    // second opens the chooser. izbori holds the chooser's answers in turn, and the four strings
    // are the keys expected in the labels afterwards.
    struct Slucaj {
        const char* opis;
        const char* dugme;
        int klikova;
        std::vector<std::function<void(QObject*)>> izbori;
        const char* izbor;
        QString banka, racun, radnik, racunRadnika;
    };
    // Sets the properties the dialog reads from a closed chooser, here those of another creditor.
    const auto izborBanke = [this](QObject* f) {
        f->setProperty("Pl_Id", banka2);
        f->setProperty("Pl_Naziv", S("Banka B"));
    };
    // The surname and first name come separately; the dialog joins them into "Babić Bora".
    const auto izborRadnika = [this](QObject* f) {
        f->setProperty("Fl_Id", bora);
        f->setProperty("FL_PREZIME", S("Babić"));
        f->setProperty("FL_IME", S("Bora"));
    };
    const QString b = QString::number(banka), r = QString::number(racun), a = QString::number(ana),
                  ra = QString::number(racunAne);
    // For "drugi kreditor" the first click empties creditor and account, the second brings banka2,
    // and the account stays empty while a and ra are untouched. In the last case the empty
    // function stands for a chooser left without a choice, so the person emptied by the first
    // click is not restored.
    const Slucaj slucajevi[] = {
        {"kreditor obrisan", "cmdBanka", 1, {}, "F_PL_Izbor", {}, {}, a, ra},
        {"drugi kreditor",
         "cmdBanka",
         2,
         {izborBanke},
         "F_PL_Izbor",
         QString::number(banka2),
         {},
         a,
         ra},
        {"radnik obrisan", "cmdRadnik", 1, {}, "F_Radnici_Izbor", b, r, {}, {}},
        {"drugi radnik",
         "cmdRadnik",
         2,
         {izborRadnika},
         "F_Radnici_Izbor",
         b,
         r,
         QString::number(bora),
         {}},
        {"odustao od radnika", "cmdRadnik", 2, {{}}, "F_Radnici_Izbor", b, r, {}, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        test::OdgovoriIzbora odgovori;
        // Answers are kept under the chooser's name, so a chooser of another name would not
        // receive them.
        odgovori.izbori[QLatin1String(c.izbor)] = c.izbori;
        F_Krediti_Radnika_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        // All four fields are filled before clicking, so an account found empty afterwards was
        // emptied by the click.
        veza(f, "lblBanka", banka, S("Banka A"));
        veza(f, "lblTR", racun, S("Banka A:160-55"));
        veza(f, "lblRadnik", ana, S("Antić Ana"));
        veza(f, "lblTRRadnika", racunAne, S("Banka A:325-9"));
        for (int i = 0; i < c.klikova; ++i) klik(f, c.dugme);
        EXPECT_EQ(tag(f, "lblBanka"), c.banka);
        EXPECT_EQ(tag(f, "lblTR"), c.racun);
        EXPECT_EQ(tag(f, "lblRadnik"), c.radnik);
        EXPECT_EQ(tag(f, "lblTRRadnika"), c.racunRadnika);
        // Only the case with a newly chosen person has a name to compare; the others keep the old
        // one or have none.
        if (!c.radnik.isEmpty() && c.radnik != a) {
            EXPECT_EQ(f.findChild<QLabel*>(S("lblRadnik"))->text(), S("Babić Bora"));
        }
    }
}

// An account is chosen only among its owner's: none asked for without the owner.
TEST_F(KreditiRadnikaDetDb, RacunTekSaVlasnikom) {
    test::OdgovoriIzbora odgovori;
    odgovori.izbori[S("F_Tekuci_Racun_Izbor")] = {[this](QObject* f) {
        f->setProperty("Tr_Id", racunAne);
        f->setProperty("Banka", S("Banka A"));
        f->setProperty("Tr_Broj", S("325-9"));
    }};
    F_Krediti_Radnika_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    // Neither owner is set yet, so both clicks must end without opening a chooser.
    klik(f, "cmdTR");
    klik(f, "cmdTRRadnika");
    EXPECT_TRUE(odgovori.prikazane.empty());
    // With the person known, the same button opens the chooser once and takes over its answer.
    veza(f, "lblRadnik", ana, S("Antić Ana"));
    klik(f, "cmdTRRadnika");
    EXPECT_EQ(odgovori.prikazane, std::vector<QString>{S("F_Tekuci_Racun_Izbor")});
    EXPECT_EQ(tag(f, "lblTRRadnika"), QString::number(racunAne));
    // The text is built from the chooser's Banka and Tr_Broj, joined by a colon.
    EXPECT_EQ(f.findChild<QLabel*>(S("lblTRRadnika"))->text(), S("Banka A:325-9"));
}

// The first loan of a year is 1 whatever earlier years hold; then the year's highest plus one.
TEST_F(KreditiRadnikaDetDb, RedniBrojPoGodini) {
    // The last day of the previous year, as close as a loan can be without counting for 2027; its
    // 9 must not turn the proposal into 10.
    kredit(ana, banka, QDate(2026, 12, 31), 9);
    const auto predlog = [] {
        F_Krediti_Radnika_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        return f.findChild<QLineEdit*>(S("txtRedBr"))->text();
    };
    EXPECT_EQ(predlog(), S("1"));
    // Another person's loan still raises the proposal: the highest of 2027 is 4, so 5 follows.
    // Numbering runs over the year, not by person.
    kredit(bora, banka, QDate(2027, 1, 2), 4);
    EXPECT_EQ(predlog(), S("5"));
}

// The change shows the typed state and saves it; a view saves nothing.
TEST_F(KreditiRadnikaDetDb, IzmenaCuvaOtkucanoStanje) {
    const int id = kredit(ana, banka, QDate(2027, 1, 2));
    F_Krediti_Radnika_Det f;
    // Mode 1 with the key set before Ucitaj loads the stored loan instead of proposing a new one.
    f.EditMod = 1;
    f.Kr_Id = id;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), S(" Kredit radnika"));
    EXPECT_EQ(f.findChild<QLabel*>(S("lblTR"))->text(), S("Banka A: 160-55"));
    EXPECT_EQ(f.findChild<QLabel*>(S("lblRadnik"))->text(), S("Antić Ana"));
    // The shown text is turned back into a number, so the check does not depend on how the amount
    // is formatted.
    EXPECT_EQ(modStandardneFunkcije::TekstUBroj(t(f, "txtPreostaliDug")->text()), 9999.99);
    t(f, "txtPreostaliDug")->setText(S("4444,44"));
    t(f, "txtPreostaloMeseci")->setText(S("2"));
    klik(f, "cmdSnimi");
    EXPECT_TRUE(poruke.poruke.empty());
    // A fresh object reads the row, proving that the two typed values reached the table.
    clsKreditiRadnika k;
    k.Vidi(id);
    EXPECT_DOUBLE_EQ(k.rsJedan.value(S("Kr_Preostali_Dug")).toDouble(), 4444.44);
    EXPECT_EQ(k.rsJedan.value(S("Kr_Preostalo_Meseci")).toInt(), 2);
}

TEST_F(KreditiRadnikaDetDb, RegistarSelekcijaIStampa) {
    // The three loans differ in creditor, person and month so that each condition below picks a
    // different set.
    const int a1 = kredit(ana, banka, QDate(2027, 1, 2));
    const int a2 = kredit(ana, banka2, QDate(2027, 2, 15));
    const int b1 = kredit(bora, banka, QDate(2027, 3, 1));
    struct Slucaj {
        const char* opis;
        SelekcijaKredita selekcija;
        std::vector<int> krediti;
        QStringList labele;
    };
    // A field left at its default sets no condition, so each selection fills only what it tests.
    SelekcijaKredita poBanci;
    poBanci.lngPlId = banka;
    poBanci.strPL = S("Banka A");
    // The upper bound is inclusive: a2 is dated exactly February 15 and must be listed. With no
    // lower bound the printed line has only "Do:".
    SelekcijaKredita doDana;
    doDana.dtDo = QDate(2027, 2, 15).startOfDay();
    // Person and period hold together: a1 is Ana's but lies before February 1, and b1 lies in the
    // period but is Bora's, so a2 remains.
    SelekcijaKredita radnikOdDo;
    radnikOdDo.lngFlId = ana;
    radnikOdDo.strFl = S("Antic Ana");
    radnikOdDo.dtOd = QDate(2027, 2, 1).startOfDay();
    radnikOdDo.dtDo = QDate(2027, 12, 31).startOfDay();
    const Slucaj slucajevi[] = {
        {"sve", {}, {a1, a2, b1}, {}},
        {"kreditor", poBanci, {a1, b1}, {S("1 Kreditor: Banka A")}},
        {"samo do dana", doDana, {a1, a2}, {S("1 Za razdoblje: Do: 15.02.2027")}},
        {"radnik i period",
         radnikOdDo,
         {a2},
         {S("1 Radnik: Antic Ana"), S("2 Za razdoblje: Od: 01.02.2027  Do: 31.12.2027")}},
    };
    // The using declaration makes Labele callable from the test without printing.
    struct Registar : F_Krediti_Radnika_List {
        using F_Krediti_Radnika_List::Labele;
    };
    // One register serves all cases, so each load must follow the new selection with nothing left
    // of the previous one.
    Registar f;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The selection has to be in place before Ucitaj, which reads the rows by it.
        f.selekcija = c.selekcija;
        f.Ucitaj();
        std::vector<int> ids;
        for (int i = 0; i < f.brojRedova(); ++i) {
            f.PostaviRed(i);
            ids.push_back(f.vrednost(S("Kr_Id")).toInt());
        }
        EXPECT_EQ(ids, c.krediti);
        QStringList labele;
        // With no condition there must be no lines; a record set that was not opened counts as
        // empty here.
        for (RecordSet l = f.Labele(); l.IsOpen() && !l.Eof(); l.MoveNext())
            labele << l.value(S("Rbr")).toString() + QLatin1Char(' ') +
                          l.value(S("Labela")).toString() + QLatin1Char(' ') +
                          l.value(S("Tekst")).toString();
        EXPECT_EQ(labele, c.labele);
    }
}

// "Poništi uslov" empties every field and stays open; "Selektuj" then gives no condition.
TEST_F(KreditiRadnikaDetDb, PonistiUslov) {
    F_Krediti_Radnika_Sel sel;
    sel.selekcija.lngPlId = banka;
    sel.selekcija.strPL = S("Banka A");
    sel.selekcija.lngFlId = ana;
    sel.selekcija.strFl = S("Antić Ana");
    sel.selekcija.dtOd = QDate(2027, 1, 1).startOfDay();
    // Loading carries the given selection into the fields, which the next check confirms by the
    // creditor's key.
    sel.Ucitaj();
    EXPECT_EQ(tag(sel, "lblPL"), QString::number(banka));
    // Clearing does not count as confirming: blnSelektovati stays false until "Selektuj" is
    // clicked.
    sel.cmdSve_Click();
    EXPECT_FALSE(sel.blnSelektovati);
    sel.cmdSelektuj_Click();
    EXPECT_TRUE(sel.blnSelektovati);
    // Zero keys, an empty name and an invalid date are the forms of "no condition" that the
    // register's selection starts from.
    EXPECT_EQ(sel.selekcija.lngPlId, 0);
    EXPECT_EQ(sel.selekcija.lngFlId, 0);
    EXPECT_TRUE(sel.selekcija.strPL.isEmpty());
    EXPECT_FALSE(sel.selekcija.dtOd.isValid());
}

// The loan has an instalment, so the delete passes the confirmation and is then refused; the
// register keeps its row.
TEST_F(KreditiRadnikaDetDb, BrisanjeOdbijeno) {
    const int a1 = kredit(ana, banka, QDate(2027, 1, 2));
    // The instalment has to name a run, so one is stored first and picked up below as the highest
    // Op_Id.
    Sql::izvrsi(db(),
                S("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec) VALUES "
                  "(1, 1, 1, :m)"),
                {{S("m"), QDate(2027, 1, 1).startOfDay()}});
    Sql::izvrsi(db(),
                S("INSERT INTO Uplate_Rata_Kredita (Op_Id, Kr_Id, Urk_Iznos) VALUES ((SELECT "
                  "MAX(Op_Id) FROM Obracuni_Plata), :k, 3333.33)"),
                {{S("k"), a1}});
    F_Krediti_Radnika_List f;
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 1);
    // Without this yes to the question the test would not reach the refusal.
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(S("Brisi"));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.front().tekst, S("Jeste li sigurni?"));
    // Only the first and the last message are compared; the reason for the refusal may be reported
    // between them.
    EXPECT_EQ(poruke.poruke.back().naslov, S("Krediti radnika"));
    EXPECT_EQ(poruke.poruke.back().tekst, S("Neuspe{no brisanje"));
    EXPECT_EQ(f.brojRedova(), 1);
}

// Both choosers are the same window with different descriptions: opis returns the description, and
// id and naziv name the properties in which the choice is left.
TEST_F(KreditiRadnikaDetDb, IzboriSifarnika) {
    struct Slucaj {
        IzborOkvir::Opis (*opis)();
        const char* naslov;
        const char* id;
        const char* naziv;
        const char* trazi;
        int redova;
    };
    const Slucaj slucajevi[] = {
        {F_Krediti_Vrste_Izbor, "  Izbor vrste kredita", "Vkr_Id", "Vkr_Naziv", "Stambeni", 1},
        {F_Krediti_Vrste_Isplata_Izbor, "  Izbor nacina isplata rata kredita", "Nik_Id",
         "Nik_Naziv", "drugi", 1},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naslov);
        IzborOkvir f(c.opis());
        f.Ucitaj();
        EXPECT_EQ(f.windowTitle(), QLatin1String(c.naslov));
        // Each list has four entries before searching, so the single row expected after it shows
        // the filter at work.
        EXPECT_EQ(f.brojRedova(), 4);
        // Setting the text narrows the rows at once, and the one left is the row cmdOdaberi_Click
        // takes.
        f.pretraga()->setText(QLatin1String(c.trazi));
        EXPECT_EQ(f.brojRedova(), c.redova);
        f.cmdOdaberi_Click();
        EXPECT_GT(f.property(c.id).toInt(), 0);
        EXPECT_TRUE(f.property(c.naziv).toString().contains(QLatin1String(c.trazi)));
        // A second window is closed without choosing. Its key property must read 0, which is how a
        // caller tells a refusal from a choice.
        IzborOkvir g(c.opis());
        g.Ucitaj();
        g.cmdOdustani_Click();
        EXPECT_EQ(g.property(c.id).toInt(), 0);
    }
}

}  // namespace
