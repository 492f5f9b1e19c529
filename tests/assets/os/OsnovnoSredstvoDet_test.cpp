// The asset dialog: the defaults of an add (the unit "Kom" made once), the checks in order with
// nothing saved before the last, the quantity box, the current value while typing, the fields a
// history locks, and a change saved.
#include "assets/os/F_OS_Det.h"
#include "core/Sat.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/PoveziKontrole.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace zorel;

namespace {

// QStringLiteral builds the QString at compile time and takes literals only, so a const char* from
// a table of cases goes through QLatin1String or QString::fromUtf8 instead.
#define S QStringLiteral

class OsnovnoSredstvoDetDb : public test::BazaTest {
  protected:
    // The base runs first because the inserts below go through db(). They leave one unit and one
    // group for the tests to refer to by key.
    void SetUp() override {
        BazaTest::SetUp();
        // With the clock held at 15 June 2026 the date proposed by an add can be compared with a
        // literal.
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
        oj =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '01', 'Uprava') RETURNING Oj_Id"));
        grupa =
            id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                 "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Racunari', 12.5) "
                 "RETURNING Amgr_Id"));
    }
    // The clock is set outside the fixture, so the fixed time is taken back here; otherwise it
    // would reach the next tests in the same process.
    void TearDown() override {
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Works for counts and for INSERT ... RETURNING alike, since both give one value. A null or
    // non-numeric value turns into 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int kom() { return id(S("SELECT COUNT(*) FROM Jedinice_Mere WHERE Jm_Naziv = 'Kom'")); }
    // Stores an asset without the dialog and returns its key. The amounts agree with each other
    // (1234.56 - 333.33 = 901.23), and the ordinal 4 is what makes an add propose 5. The range end
    // is filled although the quantity is 1, so a test can tell a hidden box from an empty one.
    int sredstvo() {
        OsnovnoSredstvo z;
        z.lngAmgrId = grupa;
        z.lngVaId = 1;
        z.lngStosId = 1;
        z.lngOjId = oj;
        z.lngJmId = 750;
        z.lngRedBr = 4;
        z.strInventarniBroj = S("INV-4");
        z.strInventarniBrojDo = S("INV-9");
        z.strNaziv = S("Racunar");
        z.lngKolicina = 1;
        z.dtDatumNabavke = QDateTime(QDate(2026, 1, 15), QTime());
        z.dblNabavnaVrednost = 1234.56;
        z.dblOtpisanaVrednost = 333.33;
        z.dblTrenutnaVrednost = 901.23;
        return clsOS_BUS().Dodaj(z, false, false);
    }
    // The name has to match the control's object name exactly: findChild gives null otherwise, and
    // the callers dereference the result at once.
    static QLineEdit* t(QWidget& f, const char* ime) {
        return f.findChild<QLineEdit*>(QLatin1String(ime));
    }
    static QLabel* l(QWidget& f, const char* ime) {
        return f.findChild<QLabel*>(QLatin1String(ime));
    }
    // The label shows a name while its dynamic property Tag carries the key, so the tests look at
    // both. An unset property reads as an empty string.
    static QString tag(QWidget& f, const char* ime) {
        return l(f, ime)->property("Tag").toString();
    }
    // Puts a key and its name into a label as a choice would. Id 0 with a null name empties it
    // again, which the checks then treat as not entered.
    static void veza(QWidget& f, const char* labela, int id, const QString& naziv) {
        forma::prikazi(f, forma::PoljeForme{labela, "Id"}, id, naziv);
    }
    // The button lives in the test's own thread, so the call runs directly and the save or its
    // message is complete when this returns.
    static void snimi(QWidget& f) {
        QMetaObject::invokeMethod(f.findChild<QPushButton*>(S("cmdSnimi")), "click");
    }
    int oj = 0, grupa = 0;
    // Sets the number form the tests type and expect, a dot for thousands and a comma for
    // decimals, as in "1.234,56".
    test::SrpskiLokalUTestu lokal_;
    // Collects the messages in place of boxes that would wait for a user. Tests that try more than
    // once clear the list between attempts.
    test::TestRukovalac poruke;
};

// An add proposes quantity 1, today, the method and status 1, the unit "Kom" (made on the first
// opening only) and the next ordinal; the range end is hidden.
TEST_F(OsnovnoSredstvoDetDb, PocetneVrednosti) {
    sredstvo();
    // kom() has to be 1 in both rounds: the first opening may make the unit, and a second insert
    // would raise the count to 2.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        F_OS_Det f;
        // 2 is an add and 1 a change. The mode is set before Ucitaj, which fills the controls
        // according to it.
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(kom(), 1);
        EXPECT_EQ(t(f, "txtKolicina")->text(), S("1"));
        EXPECT_EQ(f.findChild<QDateEdit*>(S("dtpDatumNabavke"))->date(), QDate(2026, 6, 15));
        EXPECT_EQ(tag(f, "lblVrsta"), S("1"));
        EXPECT_EQ(l(f, "lblVrsta")->text(), S("Proporcionalni"));
        EXPECT_EQ(tag(f, "lblStatus"), S("1"));
        EXPECT_EQ(l(f, "lblStatus")->text(), S("U funkciji"));
        EXPECT_EQ(l(f, "lblJM")->text(), S("Kom"));
        // The key is looked up because the row is made while the test runs, so its number is not
        // known beforehand.
        EXPECT_EQ(tag(f, "lblJM").toInt(),
                  id(S("SELECT Jm_Id FROM Jedinice_Mere WHERE Jm_Naziv = 'Kom'")));
        EXPECT_EQ(t(f, "txtRbr")->text(), S("5"));
        EXPECT_TRUE(tag(f, "lblAmortizacionaGrupa").isEmpty());
        EXPECT_TRUE(t(f, "txtNabavnaVrednost")->text().isEmpty());
        // isHidden tells whether the box itself was hidden. The dialog is not shown here, so
        // isVisible would be false for every control and prove nothing.
        EXPECT_TRUE(t(f, "txtInvBrojDo")->isHidden());
        EXPECT_FALSE(t(f, "txtKolicina")->isReadOnly());
    }
}

// Every check fails in turn until its field is put right; only the last attempt saves, with
// blanks as 0 and the small-inventory flag of the dialog.
TEST_F(OsnovnoSredstvoDetDb, ProvereRedom) {
    F_OS_Det f;
    f.EditMod = 2;
    f.blnDo5god = true;
    f.Ucitaj();
    // The values proposed by Ucitaj would pass their checks, so they are taken out first to let
    // each check fail once.
    t(f, "txtRbr")->clear();
    t(f, "txtKolicina")->clear();
    veza(f, "lblStatus", 0, {});
    veza(f, "lblJM", 0, {});
    // All five amounts are wrong from the start. A check made too early would therefore report its
    // own message in place of the expected one.
    const std::pair<const char*, const char*> losi[] = {{"txtStopaAmortizacije", "x"},
                                                        {"txtFakturnaVrednost", "1a"},
                                                        {"txtNabavnaVrednost", "-"},
                                                        {"txtTrenutnaVrednost", "y"},
                                                        {"txtOtpisanaVrednost", "z"}};
    for (const auto& [ime, tekst] : losi) t(f, ime)->setText(QLatin1String(tekst));
    // The name and the text are captured by value because the step runs later, when the parameters
    // of this lambda are gone; the dialog outlives the steps and is captured by reference.
    const auto tekst = [&](const char* ime, const char* v) {
        return [&f, ime, v] { t(f, ime)->setText(QString::fromUtf8(v)); };
    };
    // Holds the message expected now and the correction made after it, which uncovers the message
    // of the next row.
    struct Korak {
        const char* poruka;
        std::function<void()> ispravi;
    };
    // The quantity takes three rows: empty is "not entered", the "1,5" put in by that row is "not
    // entered well", the "0" put in next counts as "not entered" again, and 3 passes. The ~ is the
    // 7-bit form of č, and the messages are compared in that form.
    const Korak koraci[] = {
        {"Redni broj niste uneli !", tekst("txtRbr", "7")},
        {"Koli~inu niste uneli !", tekst("txtKolicina", "1,5")},
        {"Koli~inu niste dobro uneli !", tekst("txtKolicina", "0")},
        {"Koli~inu niste uneli !", tekst("txtKolicina", "3")},
        {"Amortizacionu grupu niste uneli !",
         [&] { veza(f, "lblAmortizacionaGrupa", grupa, S("G1:Racunari")); }},
        {"Status niste uneli !", [&] { veza(f, "lblStatus", 1, S("U funkciji")); }},
        {"Jedinicu mere niste uneli !", [&] { veza(f, "lblJM", 750, S("komad")); }},
        {"Stopu amortizacije niste dobro uneli !", tekst("txtStopaAmortizacije", "")},
        {"Inventarni broj niste uneli !", tekst("txtInvBroj", "INV-1")},
        {"Naziv niste uneli !", tekst("txtNaziv", "Sto")},
        {"Fakturnu vrednost niste dobro uneli !", tekst("txtFakturnaVrednost", "3.703,68")},
        {"Nabavnu vrednost niste dobro uneli !", tekst("txtNabavnaVrednost", "3.703,68")},
        {"Trenutnu vrednost niste dobro uneli !", tekst("txtTrenutnaVrednost", "2.703,69")},
        {"Otpisanu vrednost niste dobro uneli !", tekst("txtOtpisanaVrednost", "999,99")},
    };
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.poruka);
        // Emptied before each attempt, so a size of 1 shows that saving stops at the first failing
        // check and does not gather the rest.
        poruke.poruke.clear();
        snimi(f);
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, S("OS"));
        EXPECT_EQ(poruke.poruke[0].tekst, QString::fromUtf8(k.poruka));
        EXPECT_EQ(id(S("SELECT COUNT(*) FROM Osnovna_Sredstva")), 0);
        k.ispravi();
    }
    // The last row's correction has been made but not yet tried; this attempt has nothing left to
    // report.
    poruke.poruke.clear();
    snimi(f);
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_GT(f.Os_Id, 0);
    const Sql::Vezivanja os{{S("o"), f.Os_Id}};
    // The column name is put in with arg because a bound parameter can stand only for a value; the
    // key is bound as usual.
    const auto kolona = [&](const char* k) {
        return Sql::skalar(
            db(), S("SELECT %1 FROM Osnovna_Sredstva WHERE Os_Id = :o").arg(QLatin1String(k)), os);
    };
    EXPECT_EQ(kolona("Os_Red_Br").toInt(), 7);
    EXPECT_EQ(kolona("Os_Kolicina").toInt(), 3);
    EXPECT_EQ(kolona("Amgr_Id").toInt(), grupa);
    EXPECT_EQ(kolona("Jm_Id").toInt(), 750);
    EXPECT_DOUBLE_EQ(kolona("Os_Stopa_Amortizacije").toDouble(), 0);  // blank
    // "3.703,68" has to be read as 3703.68, with the dot as a thousands separator. The typed
    // values also agree: 3703.68 - 999.99 = 2703.69.
    EXPECT_DOUBLE_EQ(kolona("Os_Nabavna_Vrednost").toDouble(), 3703.68);
    EXPECT_DOUBLE_EQ(kolona("Os_Otpisana_Vrednost").toDouble(), 999.99);
    EXPECT_NE(kolona("Os_Do_5g").toInt(), 0);
    EXPECT_EQ(kolona("Os_Naziv").toString(), S("Sto"));
}

// The quantity box is left only with a whole number of at least 1; the range end is then
// emptied and shown for a quantity other than 1.
TEST_F(OsnovnoSredstvoDetDb, KolicinaIOpseg) {
    F_OS_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    // The cases share one dialog, so their order matters. A refused text leaves the range end as
    // the last accepted quantity set it: still shown for "0" after "3", still hidden for "" after
    // "1".
    const struct {
        const char* kolicina;
        bool prihvacena, opseg;
    } slucajevi[] = {{"3", true, true},  {"0", false, true}, {"1,5", false, true},
                     {"x", false, true}, {"1", true, false}, {"", false, false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.kolicina);
        // Filled again in each round, so an empty box afterwards can only come from this round's
        // check.
        t(f, "txtInvBrojDo")->setText(S("INV-9"));
        t(f, "txtKolicina")->setText(QLatin1String(s.kolicina));
        // Called directly, since setText moves no focus and so does not amount to leaving the box.
        EXPECT_EQ(f.txtKolicina_Validate(), s.prihvacena);
        EXPECT_EQ(t(f, "txtInvBrojDo")->text().isEmpty(), s.prihvacena);
        EXPECT_EQ(!t(f, "txtInvBrojDo")->isHidden(), s.opseg);
        EXPECT_EQ(!l(f, "lblInvDo")->isHidden(), s.opseg);
    }
}

// The current value follows the purchase and written-off values while both are numbers.
TEST_F(OsnovnoSredstvoDetDb, TrenutnaVrednost) {
    F_OS_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    // 1234.56 - 333.33 gives 901.23. "3x" is no number, so the earlier result stays. A blank
    // counts as 0, which gives -333.33 without a purchase value and 1000.00 without a written-off
    // one.
    const struct {
        const char *nabavna, *otpisana, *trenutna;
    } slucajevi[] = {{"1.234,56", "333,33", "901,23"},
                     {"1.234,56", "3x", "901,23"},
                     {"", "333,33", "-333,33"},
                     {"1000", "", "1.000,00"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.trenutna);
        t(f, "txtNabavnaVrednost")->setText(QLatin1String(s.nabavna));
        t(f, "txtOtpisanaVrednost")->setText(QLatin1String(s.otpisana));
        // setText does not emit textEdited, which is kept for typing by the user, so the signal is
        // emitted by hand after both boxes are filled.
        t(f, "txtOtpisanaVrednost")->textEdited(QLatin1String(s.otpisana));
        EXPECT_EQ(t(f, "txtTrenutnaVrednost")->text(), QLatin1String(s.trenutna));
    }
}

// A chosen group shows code ":" name and replaces a typed rate; a set group is cleared by a click.
TEST_F(OsnovnoSredstvoDetDb, GrupaDonosiStopu) {
    test::OdgovoriIzbora odgovori;
    // Runs in place of the chooser of that name and sets the property the dialog reads back as the
    // choice.
    odgovori.izbori[S("F_Amortizacione_Grupe_Izbor")] = {
        [this](QObject* f) { f->setProperty("Amgr_Id", grupa); }};
    F_OS_Det f;
    f.EditMod = 2;
    f.Ucitaj();
    t(f, "txtStopaAmortizacije")->setText(S("33,33"));
    QPushButton* dugme = f.findChild<QPushButton*>(S("cmdAmortizacionaGrupa"));
    dugme->click();
    EXPECT_EQ(tag(f, "lblAmortizacionaGrupa"), QString::number(grupa));
    EXPECT_EQ(l(f, "lblAmortizacionaGrupa")->text(), S("G1:Racunari"));
    EXPECT_EQ(t(f, "txtStopaAmortizacije")->text(), S("12,5"));
    // The group is set now, so this click empties it without asking. The count of opened choosers
    // below stays at 1.
    dugme->click();
    EXPECT_TRUE(tag(f, "lblAmortizacionaGrupa").isEmpty());
    EXPECT_EQ(odgovori.prikazane.size(), 1u);
}

// A change shows the stored asset (the range end hidden for quantity 1) and saves it; an
// activity then locks the quantity, the values and the status button.
TEST_F(OsnovnoSredstvoDetDb, IzmenaIZakljucavanje) {
    const int os = sredstvo();
    {
        // The inner block ends this dialog before the activity is stored, so the locks checked
        // later come from a fresh load.
        F_OS_Det f;
        f.EditMod = 1;
        f.Os_Id = os;
        f.Ucitaj();
        EXPECT_EQ(l(f, "lblAmortizacionaGrupa")->text(), S("G1:Racunari"));
        EXPECT_EQ(t(f, "txtNabavnaVrednost")->text(), S("1.234,56"));
        EXPECT_EQ(t(f, "txtInvBrojDo")->text(), S("INV-9"));
        EXPECT_TRUE(t(f, "txtInvBrojDo")->isHidden());
        EXPECT_FALSE(t(f, "txtNabavnaVrednost")->isReadOnly());
        EXPECT_FALSE(f.findChild<QPushButton*>(S("cmdStatus"))->isHidden());
        t(f, "txtNaziv")->setText(S("Laptop"));
        t(f, "txtOtpisanaVrednost")->setText(S("411,52"));
        snimi(f);
        EXPECT_TRUE(poruke.poruke.empty());
    }
    const Sql::Vezivanja v{{S("o"), os}};
    // Read with a query and not from the dialog, so this checks what was stored and not what was
    // typed.
    EXPECT_EQ(Sql::skalar(db(), S("SELECT Os_Naziv FROM Osnovna_Sredstva WHERE Os_Id = :o"), v),
              S("Laptop"));
    EXPECT_DOUBLE_EQ(
        Sql::skalar(db(), S("SELECT Os_Otpisana_Vrednost FROM Osnovna_Sredstva WHERE Os_Id = :o"),
                    v)
            .toDouble(),
        411.52);
    // A type with all its effects at 0: the activity changes neither quantity nor values, and the
    // fields are locked merely because it exists.
    const int tip =
        id(S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
             "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
             "Taos_Trenutna_Vrednost, Taos_Amortizacija, Taos_Poreski) "
             "VALUES ('Popravka', 0, 0, 0, 0, 0, 0, 0) RETURNING Taos_Id"));
    // Aos_Proknjizeno is 0, so an activity that is not yet posted already counts as history.
    Sql::izvrsi(db(),
                S("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Oj_Id, Aos_Datum, Aos_Kolicina, "
                  "Aos_Vrednost, Aos_Proknjizeno) VALUES (:t, :o, :oj, :d, 1, 99.99, 0)"),
                {{S("t"), tip},
                 {S("o"), os},
                 {S("oj"), oj},
                 {S("d"), QDateTime(QDate(2026, 3, 1), QTime())}});
    F_OS_Det f;
    f.EditMod = 1;
    f.Os_Id = os;
    f.Ucitaj();
    for (const char* ime :
         {"txtKolicina", "txtNabavnaVrednost", "txtOtpisanaVrednost", "txtTrenutnaVrednost"})
        EXPECT_TRUE(t(f, ime)->isReadOnly()) << ime;
    // The status button is hidden, whereas the boxes stay visible and become read-only.
    EXPECT_TRUE(f.findChild<QPushButton*>(S("cmdStatus"))->isHidden());
}

}  // namespace
