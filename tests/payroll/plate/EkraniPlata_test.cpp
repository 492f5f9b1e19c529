// The salary screens: the element editor (a cell of a calculated element read back, a changed
// hour recalculating the salary in memory only until "Snimi", "Snimi" whole or not at all, a
// posted salary refused), the salary dialog (a second salary of one employment refused, the
// average hour value kept to four decimals) and the bulk gross bases (one amount for all, the
// walk stopping at a failing salary, rolled back whole).
#include "core/Izbori.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "data/Veze.h"
#include "payroll/plate/F_Plate_Det.h"
#include "payroll/plate/F_Plate_Pravljenje.h"
#include "payroll/plate/F_Stavke_Plata_List.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/KucanjeUCeliju.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>

using namespace zorel;

namespace {

// QStringLiteral builds its QString at compile time and takes a literal only, so names that arrive
// as const char* go through QLatin1String or fromLatin1 instead.
#define S QStringLiteral

// Gives each test its own run for March 2026, with known rates and month parameters, on top of
// what PlateDb sets up. The helpers read the stored rows straight from the database, so a test can
// tell what a form shows from what it has written.
class EkraniPlataDb : public test::PlateDb {
  protected:
    void SetUp() override {
        PlateDb::SetUp();
        // Only the first entry spells out std::pair; it fixes the element type and the others
        // convert to it. The rates are set here so that expected amounts can be worked out by
        // hand, such as 10.5 % of 30000 = 3150 for RADNIK_PIO.
        for (const auto& [kod, procenat] :
             {std::pair{"RADNIK_PIO", 10.5}, {"RADNIK_ZDRAVSTVO", 5.15}, {"RADNIK_POREZ", 10.0}})
            Sql::izvrsi(db(),
                        S("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = :p WHERE "
                          "Sop_Element = :e"),
                        {{S("p"), procenat}, {S("e"), QString::fromLatin1(kod)}});
        // The minimum base of 30000 matters later: a salary added through the list is calculated
        // on it. The new id is kept in `op`, which every salary in these tests is attached to.
        op =
            id("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec, Op_Datum, "
               "Op_PFC, Op_Prosecna_Plata_Ukupna, Op_Prosecna_Plata_U_Privredi, "
               "Op_Najmanja_Plata, Op_Neoporezivi_Iznos) VALUES (1, 1, 1, :m, :m, 176, 100000, "
               "90000, 30000, 25000) RETURNING Op_Id",
               {{S("m"), QDate(2026, 3, 1).startOfDay()}});
        // The month must be the run's own, written as the same start-of-day value as Op_Mesec
        // above.
        Sql::izvrsi(db(),
                    S("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                      "Mpoz_Broj_Radnih_Sati, Mpoz_Broj_Sati_Praznika) VALUES (:m, 176, 0)"),
                    {{S("m"), QDate(2026, 3, 1).startOfDay()}});
    }
    // Formiraj() returns -1 on success. The check is an EXPECT because an ASSERT may stand only in
    // a function returning void, and this one returns the id.
    int plataSaStavkama(const char* prezime, bool proknjizeno = false) {
        const int plt = plata(op, radnik(prezime, QDate(2020, 1, 1)), proknjizeno);
        EXPECT_EQ(clsStavkePlata_BUS().Formiraj(plt), -1);
        return plt;
    }
    // A column name can't be bound as a parameter, so it is put into the text with arg(); pass
    // only column literals here. A Null amount reads as 0. The byte array behind constData() is a
    // temporary that lives until the whole expression ends, which covers the call.
    double dinara(int plt, const char* kod, const char* kolona = "Splt_Dinara") {
        return vrednost(QString(S("SELECT COALESCE(sp.%1, 0) FROM Stavke_Plata sp JOIN "
                                  "Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id WHERE "
                                  "sp.Plt_Id = :p AND sh.Sop_Element = :e"))
                            .arg(QLatin1String(kolona))
                            .toUtf8()
                            .constData(),
                        {{S("p"), plt}, {S("e"), QString::fromLatin1(kod)}})
            .toDouble();
    }
    // The salary rows' values as stored.
    QString otisak(int plt) {
        // Joins four values of each row in Splt_Id order into one string. Equal strings before and
        // after an action show that it neither changed these columns nor added or removed a row.
        QString o;
        RecordSet rs = Sql::upit(db(),
                                 S("SELECT Splt_Procenat, Splt_Casova, Splt_Bodova, Splt_Dinara "
                                   "FROM Stavke_Plata WHERE Plt_Id = :p ORDER BY Splt_Id"),
                                 {{S("p"), plt}});
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            for (int k = 0; k < 4; ++k) o += rs.value(k).toString() + QLatin1Char('/');
        return o;
    }
    // The shown row of the element named `naziv` and the column of `polje`.
    static QModelIndex celija(F_Stavke_Plata_List& f, const char* naziv, const char* polje) {
        // Columns are found by the field name in the header, not by position or caption, so
        // reordering the grid doesn't disturb the tests. The result is an invalid index when no
        // row has the name. Call it again for each access rather than keeping an index, since a
        // model change can make an old one stale.
        QAbstractItemModel* m = f.grid()->model();
        int kn = -1, kp = -1;
        for (int k = 0; k < m->columnCount(); ++k) {
            const QString p =
                m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
            if (p == QLatin1String("Sop_Naziv")) kn = k;
            if (p == QLatin1String(polje)) kp = k;
        }
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, kn).data().toString() == QString::fromUtf8(naziv))
                return m->index(r, kp);
        return {};
    }
    int op = 0;
    // A member, so that it covers the whole test: amounts are typed with a decimal comma, as
    // "167,5" for 167.5.
    test::SrpskiLokalUTestu lokal_;
};

TEST_F(EkraniPlataDb, UrednikElemenata) {
    const int plt = plataSaStavkama("Perić");
    Sql::izvrsi(db(),
                S("UPDATE Plate SET Plt_Start = 3.333, Plt_Prosecna_Vrednost_Casa = 99.99, "
                  "Plt_Bruto_Osnovica = 87654.32 WHERE Plt_Id = :p"),
                {{S("p"), plt}});
    F_Stavke_Plata_List f;
    f.lngPltId = plt;
    f.Show();
    EXPECT_EQ(f.windowTitle(), S(" Elementi plate"));
    EXPECT_TRUE(f.grid()->isColumnHidden(6));
    EXPECT_EQ(f.findChild<QLabel*>(S("Panel2"))->text(), QString::fromUtf8("Perić Ana"));
    // Locked before "Izmeni".
    const QModelIndex sati = celija(f, "Rad po vremenu", "Splt_Casova");
    ASSERT_TRUE(sati.isValid());
    // KucajUCeliju() gives false when the cell refuses editing. After "Izmeni" the hours of this
    // element open, while its points stay closed.
    EXPECT_FALSE(test::KucajUCeliju(f.grid(), sati, S("1")));
    f.Komanda(S("Izmeni"));
    EXPECT_TRUE(f.uIzmeni());
    EXPECT_FALSE(test::KucajUCeliju(f.grid(), celija(f, "Rad po vremenu", "Splt_Bodova"), S("1")));
    const QString pre = otisak(plt);
    // A calculated element: read back, with the message.
    ASSERT_TRUE(
        test::KucajUCeliju(f.grid(), celija(f, "Ukupna bruto zarada", "Splt_Dinara"), S("5")));
    // Runs whatever the edit left in the event queue, so that the checks below see the finished
    // state.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Ovo polje nije predvi|eno za izmenu"));
    EXPECT_EQ(poruke.poruke[0].tip, 1);
    EXPECT_EQ(poruke.poruke[0].naslov, S("Plata"));
    EXPECT_TRUE(celija(f, "Ukupna bruto zarada", "Splt_Dinara").data().toString().isEmpty());
    // An hour changed: the salary recalculated in the list, nothing written.
    poruke.poruke.clear();
    ASSERT_TRUE(
        test::KucajUCeliju(f.grid(), celija(f, "Rad po vremenu", "Splt_Casova"), S("167,5")));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(otisak(plt), pre);
    // Read from the form's own record set, not the database: the recalculated values exist only
    // here until the save.
    RecordSet& rs = f.rsZ();
    double casova = 0, bruto = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString n = rs.value(S("Sop_Naziv")).toString();
        if (n == S("Rad po vremenu")) casova = rs.value(S("Splt_Casova")).toDouble();
        if (n == S("Ukupna bruto zarada")) bruto = rs.value(S("Splt_Dinara")).toDouble();
    }
    EXPECT_DOUBLE_EQ(casova, 167.5);
    EXPECT_GT(bruto, 0);
    // The recalculation must leave the cursor on the edited row, or the user would lose their
    // place while typing.
    EXPECT_EQ(f.grid()->currentIndex().row(), celija(f, "Rad po vremenu", "Splt_Casova").row());
    // "Snimi" under a failing write: the stored rows as before, the edits kept.
    TestKuka::resetuj();
    // Arms a failure inside the save. The resetuj() after it takes the failure away again, so that
    // the reads below and the second Snimi() run undisturbed.
    TestKuka::postavi(3);
    f.Snimi();
    TestKuka::resetuj();
    EXPECT_EQ(otisak(plt), pre);
    EXPECT_TRUE(f.uIzmeni());
    // The messages were last cleared before the hour was typed, so a single one means that the
    // recalculation was silent and the failed save reported once.
    EXPECT_EQ(poruke.poruke.size(), 1u);
    f.Snimi();
    EXPECT_FALSE(f.uIzmeni());
    EXPECT_DOUBLE_EQ(dinara(plt, "PO_VREMENU", "Splt_Casova"), 167.5);
    // The tolerance is half of 0.01, which leaves room for an amount rounded to two decimals when
    // stored.
    EXPECT_NEAR(dinara(plt, "UKUPNA_BRUTO_ZARADA"), bruto, 0.005);
}

TEST_F(EkraniPlataDb, DodajIProknjizena) {
    // Made without elements, so the list opens empty and "Dodaj" has to form them.
    const int plt = plata(op, radnik("Jović", QDate(2020, 1, 1)));
    Sql::izvrsi(db(), S("UPDATE Plate SET Plt_Bruto_Osnovica = 87654.32 WHERE Plt_Id = :p"),
                {{S("p"), plt}});
    {
        F_Stavke_Plata_List f;
        f.lngPltId = plt;
        f.Show();
        EXPECT_EQ(f.brojRedova(), 0);
        f.Komanda(S("Dodaj"));
        EXPECT_GT(f.brojRedova(), 10);
        // "Dodaj" saves by itself and doesn't leave the form in editing.
        EXPECT_FALSE(f.uIzmeni());
        // Recalculated on the run's minimum base and saved.
        EXPECT_DOUBLE_EQ(dinara(plt, "OSNOVICA_DOPRINOSI"), 30000);
        // 30000 * 10.5 / 100 = 3150; the gross base of 87654.32 set above would have given another
        // amount.
        EXPECT_DOUBLE_EQ(dinara(plt, "RADNIK_PIO"), 3150);
    }
    const int knj = plataSaStavkama("Knjiženi", true);
    F_Stavke_Plata_List f;
    f.lngPltId = knj;
    f.blnProknjizeno = true;
    f.Show();
    const int redova = f.brojRedova();
    // A "Da" is kept ready so that a deletion that got as far as asking would go through and show
    // in the row count. The single message per command proves that the refusal comes before any
    // question.
    poruke.odgovori = {modOpsti::IzlazDa};
    for (const char* k : {"Dodaj", "Izmeni", "Brisi"}) {
        poruke.poruke.clear();
        f.Komanda(QLatin1String(k));
        ASSERT_EQ(poruke.poruke.size(), 1u) << k;
        EXPECT_EQ(poruke.poruke[0].tekst, S("Plata je proknji`ena")) << k;
        EXPECT_EQ(poruke.poruke[0].tip, 4) << k;
    }
    EXPECT_FALSE(f.uIzmeni());
    EXPECT_EQ(f.brojRedova(), redova);
    // The instalments shown read-only; the list only read again.
    const QString pre = otisak(knj);
    test::OdgovoriIzbora izbori;
    bool samoPregled = false;
    // Stands in for the instalment chooser: the callback gets the dialog and notes whether it was
    // told that the salary is posted.
    izbori.izbori[S("F_Krediti_Rate_Izbor")] = {
        [&](QObject* r) { samoPregled = r->property("blnKnj").toBool(); }};
    f.Krediti();
    EXPECT_TRUE(samoPregled);
    EXPECT_EQ(otisak(knj), pre);
}

TEST_F(EkraniPlataDb, DijalogPlate) {
    const int rad = radnik("Perić", QDate(2020, 1, 1));
    const int plt = plata(op, rad);
    Sql::izvrsi(db(),
                S("UPDATE Plate SET Plt_Start = 3.333, Plt_Prosecna_Vrednost_Casa = "
                  "12.3456 WHERE Plt_Id = :p"),
                {{S("p"), plt}});
    // Open and save: the average kept.
    {
        F_Plate_Det d;
        // EditMod 1 opens an existing salary for change, 2 adds a new one. The keys must be set
        // before Ucitaj().
        d.EditMod = 1;
        d.Op_Id = op;
        d.Plt_Id = plt;
        d.Ucitaj();
        // The save first asks about the missing current account; "Ne" lets it go on.
        poruke.odgovori = {modOpsti::IzlazNe};
        QMetaObject::invokeMethod(d.findChild<QPushButton*>(S("cmdSnimi")), "click");
        // A field that showed only two decimals would write back 12.35 here.
        EXPECT_DOUBLE_EQ(vrednost("SELECT Plt_Prosecna_Vrednost_Casa FROM Plate WHERE Plt_Id = :p",
                                  {{S("p"), plt}})
                             .toDouble(),
                         12.3456);
    }
    // The checks in their order, one failing value each.
    struct Provera {
        const char* kontrola;
        const char* vrednost;
        const char* naslov;
        const char* poruka;
    };
    // The order is that of the dialog's own checks, and the loop below depends on it. txtStart
    // comes twice, first empty and then malformed.
    const Provera provere[] = {
        {"txtRedBr", "", "Plata", "Redni broj niste uneli !"},
        {"txtStart", "", "Plata", "Start niste uneli !"},
        {"txtStart", "x", "Plata", "Start nije dobro une{en !"},
        {"txtZvanje", "x", "Plata", "Dodatak na zvanje nije dobro une{en !"},
        {"txtUslovi", "x", "Plata", "Dodatak za uslove nije dobro une{en !"},
        {"txtProsecnaVrednostCasa", "x", "Plata", "Prose~na vrednost ~asa nije dobro une{eta !"},
    };
    {
        F_Plate_Det d;
        d.EditMod = 1;
        d.Op_Id = op;
        d.Plt_Id = plt;
        d.Ucitaj();
        // Each case with every later one failing too: its own message comes first.
        const std::pair<const char*, const char*> ispravno[] = {
            {"txtRedBr", "1"},
            {"txtStart", "3"},
            {"txtZvanje", ""},
            {"txtUslovi", "2,5"},
            {"txtProsecnaVrednostCasa", "12,3456"}};
        for (size_t i = 0; i < std::size(provere); ++i) {
            SCOPED_TRACE(provere[i].poruka);
            for (const auto& [ime, v] : ispravno)
                d.findChild<QLineEdit*>(QLatin1String(ime))->setText(QLatin1String(v));
            // Runs from the last case down to case i, so that where two cases share a field the
            // earlier one is written last and wins. For i = 1, txtStart first gets "x" and then
            // "", and the message for an empty start is expected. The test `j-- > i` compares
            // before it decrements, so the unsigned index stops cleanly even at i = 0.
            for (size_t j = std::size(provere); j-- > i;)
                d.findChild<QLineEdit*>(QLatin1String(provere[j].kontrola))
                    ->setText(QLatin1String(provere[j].vrednost));
            poruke.poruke.clear();
            poruke.odgovori = {modOpsti::IzlazNe};
            QMetaObject::invokeMethod(d.findChild<QPushButton*>(S("cmdSnimi")), "click");
            // Message 0 is the account question, message 1 the failed check.
            ASSERT_EQ(poruke.poruke.size(), 2u);
            EXPECT_EQ(poruke.poruke[1].tekst, QLatin1String(provere[i].poruka));
            EXPECT_EQ(poruke.poruke[1].naslov, QLatin1String(provere[i].naslov));
            EXPECT_EQ(poruke.poruke[1].tip, 4);
        }
        // "Da" to the account question returns to the dialog without saving.
        poruke.poruke.clear();
        poruke.odgovori = {modOpsti::IzlazDa};
        // The last pass left only this field wrong, so the form is now fully valid and nothing but
        // the "Da" can hold the save back.
        d.findChild<QLineEdit*>(S("txtProsecnaVrednostCasa"))->setText(S("1"));
        QMetaObject::invokeMethod(d.findChild<QPushButton*>(S("cmdSnimi")), "click");
        EXPECT_EQ(poruke.poruke.size(), 1u);
        EXPECT_TRUE(d.isVisible() || d.result() == 0);
    }
    // A second salary of the employment.
    poruke.poruke.clear();
    test::OdgovoriIzbora izbori;
    // Plays the user's pick by setting the properties that the dialog reads back. It must be
    // registered before Ucitaj(), which opens the chooser when adding; the 7 then turns up in
    // txtRedBr.
    izbori.izbori[S("F_Radnici_Izbor")] = {[rad](QObject* f) {
        f->setProperty("Fl_Id", 1);
        f->setProperty("Rad_Id", rad);
        f->setProperty("Rad_Red_Br", 7);
        f->setProperty("Start", 3);
        f->setProperty("FL_PREZIME", S("Perić"));
        f->setProperty("FL_IME", S("Ana"));
    }};
    F_Plate_Det d;
    d.EditMod = 2;
    d.Op_Id = op;
    d.Ucitaj();
    EXPECT_EQ(d.findChild<QLineEdit*>(S("txtRedBr"))->text(), S("7"));
    poruke.odgovori = {modOpsti::IzlazNe};
    QMetaObject::invokeMethod(d.findChild<QPushButton*>(S("cmdSnimi")), "click");
    std::vector<QString> tekstovi;
    for (const auto& p : poruke.poruke) tekstovi.push_back(p.tekst);
    // The whole sequence is compared: the account question, the reason, then the general failure.
    // The count below shows that the refused insert left no row.
    EXPECT_EQ(tekstovi,
              (std::vector<QString>{S("Teku}i ra~un niste uneli! @elite li da ga unesete?"),
                                    S("Ovaj radnik ve} ima platu"), S("Greska pri unosu")}));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Plate"), 1);
    // A change moving another salary onto that employment: the error alone.
    const int druga = plata(op, radnik("Jović", QDate(2020, 1, 1)));
    F_Plate_Det izmena;
    izmena.EditMod = 1;
    izmena.Op_Id = op;
    izmena.Plt_Id = druga;
    izmena.Ucitaj();
    // Found by type alone, without a name. postavi() takes the employment's id and the text to
    // show.
    izmena.findChild<VezaPolje*>()->postavi(rad, S("Perić Ana"));
    izmena.findChild<QLineEdit*>(S("txtRedBr"))->setText(S("1"));
    izmena.findChild<QLineEdit*>(S("txtStart"))->setText(S("1"));
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazNe};
    QMetaObject::invokeMethod(izmena.findChild<QPushButton*>(S("cmdSnimi")), "click");
    // The account question and the general error; unlike when adding, no message says that the
    // employee already has a salary.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].tekst, S("Greska pri unosu"));
    // Add with the chooser cancelled: an empty form, the employee asked for first.
    F_Plate_Det prazan;
    prazan.EditMod = 2;
    prazan.Op_Id = op;
    prazan.Ucitaj();
    poruke.poruke.clear();
    QMetaObject::invokeMethod(prazan.findChild<QPushButton*>(S("cmdSnimi")), "click");
    // The check for an employee comes before the account question, so no answer is needed.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Radnika niste uneli !"));
    EXPECT_EQ(poruke.poruke[0].naslov, S("Radnik"));
}

TEST_F(EkraniPlataDb, BrutoOsnovice) {
    int plate[3];
    for (int i = 0; i < 3; ++i)
        plate[i] = plata(op, radnik(i == 0   ? "Prvi"
                                    : i == 1 ? "Drugi"
                                             : "Treći",
                                    QDate(2020, 1, 1)));
    // A posted salary in the same run, which the list must leave out: three rows are expected, not
    // four.
    plata(op, radnik("Knjiženi", QDate(2020, 1, 1)), true);
    // Set on every salary to tell the two apart after the save: Plt_Zvanje ends as 0 while
    // Plt_Start keeps 3.333.
    Sql::izvrsi(db(), S("UPDATE Plate SET Plt_Zvanje = 5, Plt_Start = 3.333"));
    F_Plate_Pravljenje f;
    f.lngOpId = op;
    f.Show();
    EXPECT_EQ(f.brojRedova(), 3);
    struct Slucaj {
        double iznos;
        std::deque<int> odgovori;
        double ocekivano;
    };
    // Zero and negative amounts are turned down without a question. A positive one needs "Da"
    // twice, and any other second answer listed here leaves the bases at 0. The accepted case must
    // stay last, as its amounts are what the save below writes.
    const Slucaj slucajevi[] = {{0, {}, 0},
                                {-5, {}, 0},
                                {87654.32, {modOpsti::IzlazDa, modOpsti::IzlazNe}, 0},
                                {87654.32, {modOpsti::IzlazDa, modOpsti::IzlazKlikni}, 0},
                                {87654.32, {modOpsti::IzlazDa, modOpsti::IzlazDa}, 87654.32}};
    test::OdgovoriIzbora izbori;
    for (const Slucaj& c : slucajevi) {
        // This chooser hands its result over through the shared izbori::broj(), not through
        // properties. Izbor is true in every case, so a refusal comes from the amount or the
        // answers and not from a cancelled dialog.
        izbori.izbori[S("Izb_Broj")] = {[&c](QObject*) {
            izbori::broj().Izbor = true;
            izbori::broj().dblBroj = c.iznos;
        }};
        poruke.odgovori = c.odgovori;
        f.cmdIstaVrednost_Click();
        RecordSet& rs = f.rsZ();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            EXPECT_DOUBLE_EQ(rs.value(S("Bruto")).toDouble(), c.ocekivano) << c.iznos;
    }
    // The second salary fails at its commit.
    int pocetaka = 0;
    // Called at a commit. At depth 1 it is the outermost one, and the failure is armed there; a
    // nested commit only sets the action again, since an action serves once.
    std::function<void()> naPotvrdi = [&] {
        if (Transakcija::dubina(Veze::cnBaza()) == 1)
            TestKuka::postavi(1);
        else
            TestKuka::postaviRadnju("potvrda transakcije", naPotvrdi);
    };
    // Counts only begins made outside a running transaction, one for each salary, and sets itself
    // again after the others. At the second it switches to watching for the commit, so the failure
    // hits "Drugi" after its work is done. Both functions refer to themselves and to locals, so
    // they are std::function objects and are dropped by resetuj() before the checks.
    std::function<void()> naPocetku = [&] {
        if (!Transakcija::uToku(Veze::cnBaza()) && ++pocetaka == 2)
            return TestKuka::postaviRadnju("potvrda transakcije", naPotvrdi);
        TestKuka::postaviRadnju("pocetak transakcije", naPocetku);
    };
    TestKuka::resetuj();
    TestKuka::postaviRadnju("pocetak transakcije", naPocetku);
    poruke.poruke.clear();
    f.cmdSnimi_Click();
    TestKuka::resetuj();
    const auto bruto = [this](int p) {
        return vrednost("SELECT Plt_Bruto_Osnovica FROM Plate WHERE Plt_Id = :p", {{S("p"), p}})
            .toDouble();
    };
    const auto stavki = [this](int p) {
        return id("SELECT COUNT(*) FROM Stavke_Plata WHERE Plt_Id = :p", {{S("p"), p}});
    };
    // The first salary was committed on its own and stays saved although the next one failed.
    EXPECT_DOUBLE_EQ(bruto(plate[0]), 87654.32);
    EXPECT_GT(stavki(plate[0]), 10);
    EXPECT_EQ(id("SELECT Plt_Zvanje FROM Plate WHERE Plt_Id = :p", {{S("p"), plate[0]}}), 0);
    EXPECT_DOUBLE_EQ(
        vrednost("SELECT Plt_Start FROM Plate WHERE Plt_Id = :p", {{S("p"), plate[0]}}).toDouble(),
        3.333);
    // Salary 1 is rolled back with its elements, and salary 2 was never reached because the walk
    // stopped.
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(bruto(plate[i]), 0) << i;
        EXPECT_EQ(stavki(plate[i]), 0) << i;
    }
    // Some message has to name the employee whose salary failed; which one it is doesn't matter.
    bool imenovana = false;
    for (const auto& p : poruke.poruke) imenovana |= p.tekst.contains(S("Drugi"));
    EXPECT_TRUE(imenovana);
}

}  // namespace
