// The run header dialog: the proposals of a new run, the month's figures taken whenever the
// month or the year changes, the checks in their order with one failing value each, the
// question when the month has no minimum base ("Da" keeps the dialog open, "Ne" saves), and
// after an add the change mode on the minimum wages, whose committed cells are saved at once.
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "payroll/obracuni/F_Obracuni_Plata_Det.h"
#include "payroll/zarade/clsMesecniParametriOP.h"
#include "tests/support/BazaTest.h"
#include "tests/support/KucanjeUCeliju.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/TestRukovalac.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

#define S QStringLiteral

// Every test starts from the same ground: the clock fixed at 15 January 2027, a second firm beside
// the active one, and figures for December 2026, the month a new run then proposes. The tests
// drive the real dialog by the object names of its fields and check the outcome both in the fields
// and in the tables.
class ObracunPlataDetDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        danas(QDate(2027, 1, 15));
        test::dodajFirmu(db(), 2);
        // The minimum base must not be 0 here: a run for December 2026 would otherwise bring up
        // the question about the missing base, and the tests that expect no message or exactly one
        // would fail.
        parametri(QDate(2026, 12, 1), 25000.5, 176);
    }
    // The clock and the session outlive a single test, so both are put back before the base class
    // takes the database down.
    void TearDown() override {
        Sat::postavi({});
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }
    static void danas(const QDate& d) {
        // The date is captured by value because the clock keeps calling this function after danas
        // has returned, when the caller's temporary QDate is gone.
        Sat::postavi([d] { return QDateTime(d, QTime(9, 0)); });
    }
    // Only the minimum base and the hours vary between months; the other figures are the same in
    // each call, so a test that must tell two months apart has to look at the hours (176, 168 or
    // 184).
    void parametri(const QDate& mesec, double minimalnaOsnovica, int sati) {
        clsMesecniParametriOP::Vrednosti v;
        v.prosecnaZaradaUPrivredi = 98765.43;
        v.prosecnaZaradaURepublici = 101234.57;
        v.brojRadnihDana = 21;
        v.brojRadnihSati = sati;
        v.minimalnaOsnovica = minimalnaOsnovica;
        v.neoporeziviIznos = 7822.01;
        // The counter gives each month added within one test its own second argument, 1 for the
        // fixture's December and 2 for the next. A result of 0 or less counts as a failed insert.
        ASSERT_GT(clsMesecniParametriOP().Dodaj(mesec, ++mesec_, v), 0);
    }
    // A wrong object name is reported by name here, but the null pointer is still returned and
    // callers use it at once, so the names have to match those in the dialog.
    static QLineEdit* t(QWidget& f, const char* ime) {
        auto* e = f.findChild<QLineEdit*>(QLatin1String(ime));
        EXPECT_NE(e, nullptr) << ime;
        return e;
    }
    // An empty field gives -1, a value none of the figures has, so a cleared field can be told
    // from one that shows 0.
    static double broj(QWidget& f, const char* ime) {
        const QString x = t(f, ime)->text();
        return x.isEmpty() ? -1 : modStandardneFunkcije::TekstUBroj(x);
    }
    // A new run's dialog with everything a valid run needs, the proposed month kept.
    static void popuni(F_Obracuni_Plata_Det& f) {
        // The mode goes in before Ucitaj, which fills in the proposals by it; the texts follow
        // after, or the proposals would replace them. Mode 2 is a new run, mode 1 a change.
        f.EditMod = 2;
        f.Ucitaj();
        forma::prikaziIzbor(f, kObracunPlata, "Top_Id", 1, S("Ceo mesec"));
        // A point value of 0 beside an empty net point value passes the check that allows just one
        // of them. The two average pays and the non-taxable amount are not typed: they come from
        // the month's figures during Ucitaj, so the fixture's December is needed for a valid run.
        const std::pair<const char*, const char*> polja[] = {
            {"txtRedBr", "3"},           {"txtVrednostBoda", "0"},
            {"txtVrednostNetoBoda", ""}, {"txtVrednostCasa", "99,99"},
            {"txtNetoOsnovica", ""},     {"txtNajmanjaPlata", "15000,5"},
            {"txtPFC", "176"},           {"txtRadnihDana", "22"},
            {"txtRegres", "3333,33"},    {"txtTopliObrok", "4321,09"},
            {"txtGodina", "2026"}};
        for (const auto& [ime, tekst] : polja) t(f, ime)->setText(QString::fromUtf8(tekst));
    }
    // Counts the runs of all firms, not just the active one.
    int obracuna() { return Sql::skalar(db(), S("SELECT COUNT(*) FROM Obracuni_Plata")).toInt(); }
    // As a member it is in force from before SetUp until after TearDown, so the dialog's loading,
    // typing and saving all fall within it.
    test::SrpskiLokalUTestu lokal_;
    int mesec_ = 0;
};

TEST_F(ObracunPlataDetDb, Predlozi) {
    // Runs of an earlier year and of another firm.
    const auto run = [this](int komId, int redBr) {
        // Written straight to the table with only the columns the numbering needs. March 2025 lies
        // in an earlier year than either proposed month.
        Sql::izvrsi(db(),
                    S("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec) VALUES "
                      "(:k, 1, :r, :m)"),
                    {{S("k"), komId}, {S("r"), redBr}, {S("m"), QDate(2025, 3, 1).startOfDay()}});
    };
    // The other firm's ordinal 50 must not count: the first case still expects 1, not 51.
    run(2, 50);
    struct Slucaj {
        QDate danas;
        int redBrRanije;  // 0: the firm's first run
        const char* mesec;
        int godina;
        int redBr;
        bool parametri;  // the proposed month has its figures
    };
    // January steps back over the year's end to December 2026, June to May of the same year. The
    // second case adds a run numbered 7 from 2025 and expects 8, so the numbering goes on across
    // years. Only December 2026 has figures.
    const Slucaj slucajevi[] = {
        {QDate(2027, 1, 15), 0, "Decembar", 2026, 1, true},
        {QDate(2027, 6, 10), 7, "Maj", 2027, 8, false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.mesec);
        danas(c.danas);
        if (c.redBrRanije) run(1, c.redBrRanije);
        F_Obracuni_Plata_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(f.windowTitle(), S(" Obracun plate"));
        EXPECT_EQ(t(f, "txtRedBr")->text(), QString::number(c.redBr));
        auto* mesec = f.findChild<QComboBox*>(S("cmbMesec"));
        ASSERT_EQ(mesec->count(), 12);
        EXPECT_EQ(mesec->currentText(), QLatin1String(c.mesec));
        EXPECT_EQ(t(f, "txtGodina")->text(), QString::number(c.godina));
        EXPECT_EQ(f.findChild<QDateEdit*>(S("dtDatum"))->date(), c.danas);
        // An untouched payment date reads as the zero date, which stands for none.
        EXPECT_EQ(forma::procitajVrednost(f, kObracunPlata, "Op_Datum_Isplate").toDateTime(),
                  modStandardneFunkcije::NultiDatum());
        EXPECT_FALSE(forma::izabrano(f, kObracunPlata, "Top_Id"));
        for (const char* prazno : {"txtVrednostBoda", "txtVrednostNetoBoda", "txtVrednostCasa",
                                   "txtNetoOsnovica", "txtNajmanjaPlata"})
            EXPECT_TRUE(t(f, prazno)->text().isEmpty()) << prazno;
        EXPECT_EQ(t(f, "txtRegres")->text(), S("0"));
        EXPECT_EQ(t(f, "txtTopliObrok")->text(), S("0"));
        EXPECT_TRUE(f.findChild<QCheckBox*>(S("chkTopliObrokUracunat"))->isChecked());
        EXPECT_FALSE(f.findChild<QCheckBox*>(S("chkBezNeta"))->isChecked());
        // The tab of minimum wages stays hidden until the run is stored, since its rows belong to
        // a stored run.
        EXPECT_FALSE(f.tabovi()->isTabVisible(1));
        const struct {
            const char* polje;
            double vrednost;
        } mesecni[] = {{"txtProsecnaPlataUPrivredi", 98765.43},
                       {"txtProsecnaPlataUkupna", 101234.57},
                       {"txtPFC", 176},
                       {"txtRadnihDana", 21},
                       {"txtNeoporeziviIznos", 7822.01}};
        // Without figures for the month the field must be empty, which broj reports as -1.
        for (const auto& m : mesecni)
            EXPECT_DOUBLE_EQ(broj(f, m.polje), c.parametri ? m.vrednost : -1) << m.polje;
    }
}

// Each case starts from a fresh valid dialog and spoils one value (or the pair of point values),
// so the single message expected can come only from the check for that value.
TEST_F(ObracunPlataDetDb, ProvereRedom) {
    struct Slucaj {
        const char* polje;
        const char* vrednost;
        const char* poruka;
        const char* drugo = nullptr;  // a second field for the check of two
        const char* drugaVrednost = nullptr;
    };
    // Empty, unreadable and zero are separate failures with their own texts: working days give one
    // message for "", another for "2x", and the first again for "0". "17,5" is a readable number
    // but is refused for the hours, which must be whole. 12,5 with 0,01 fails because both point
    // values are other than 0. The texts are compared sign for sign, with characters such as ~ and
    // { as they stand.
    const Slucaj slucajevi[] = {
        {nullptr, nullptr, "Tip niste uneli !"},
        {"txtRedBr", "", "Redni broj niste uneli !"},
        {"txtRadnihDana", "", "Broj radnih dana niste uneli !"},
        {"txtPFC", "", "PFC niste uneli !"},
        {"txtRedBr", "3a", "Redni broj niste dobro uneli !"},
        {"txtVrednostBoda", "x", "Vrednost boda nije dobro une{en !"},
        {"txtNeoporeziviIznos", "x", "Neoporezivi iznos nije dobro une{en !"},
        {"txtVrednostCasa", "x", "Vrednost ~asa nije dobro une{en !"},
        {"txtNetoOsnovica", "x", "Neto osnovica nije dobro une{ena !"},
        {"txtRegres", "x", "Regres nije dobro une{en !"},
        {"txtRadnihDana", "2x", "Broj radnih dana niste dobro uneli !"},
        {"txtPFC", "17,5", "PFC niste dobro uneli !"},
        {"txtProsecnaPlataUkupna", "x", "Prose~nu platu niste dobro uneli !"},
        {"txtGodina", "", "Godinu niste uneli !"},
        {"txtGodina", "20x6", "Godina nije dobro une{ena !"},
        {"txtNajmanjaPlata", "x", "Najmanja plata nije dobro une{ena !"},
        {"txtTopliObrok", "x", "Topli obrok nije dobro une{en !"},
        {"txtVrednostNetoBoda", "x", "Vrednost neto boda nije dobro une{en !"},
        {"txtVrednostBoda", "12,5", "Vrednost boda je ili bruto ili neto !", "txtVrednostNetoBoda",
         "0,01"},
        {"txtProsecnaPlataUPrivredi", "0", "Prose~nu platu niste uneli !"},
        {"txtProsecnaPlataUkupna", "0", "Prose~nu platu niste uneli !"},
        {"txtRadnihDana", "0", "Broj radnih dana niste uneli !"},
        {"txtPFC", "0", "Pun fond ~asova niste uneli !"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.poruka);
        F_Obracuni_Plata_Det f;
        popuni(f);
        // The run type is a choice and not a text field, so a null name marks the case that clears
        // it to id 0.
        if (!c.polje)
            forma::prikaziIzbor(f, kObracunPlata, "Top_Id", 0, QString());
        else
            t(f, c.polje)->setText(QString::fromUtf8(c.vrednost));
        if (c.drugo) t(f, c.drugo)->setText(QString::fromUtf8(c.drugaVrednost));
        // Created only after the dialog is filled, so it records just what the save says.
        test::TestRukovalac poruke;
        f.cmdSnimi_Click();
        // One message exactly: the save stops at the first failed check. The assert also guards
        // the reads of poruke[0] below.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, S("Obracun plata"));
        EXPECT_EQ(poruke.poruke[0].tip, 4);
        EXPECT_EQ(f.EditMod, 2);
        // No case may store a row, so the count stays 0 through the whole loop over one database.
        EXPECT_EQ(obracuna(), 0);
    }
}

// Saved, the dialog stays open in change mode on the minimum wages; a committed cell is saved
// at once; a second "Snimi" changes the header and closes.
TEST_F(ObracunPlataDetDb, DodavanjeIMinimalneOsnovice) {
    F_Obracuni_Plata_Det f;
    popuni(f);
    test::TestRukovalac poruke;
    f.cmdSnimi_Click();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_EQ(obracuna(), 1);
    const int opId = Sql::skalar(db(), S("SELECT Op_Id FROM Obracuni_Plata")).toInt();
    EXPECT_EQ(f.Op_Id, opId);
    EXPECT_EQ(f.EditMod, 1);
    EXPECT_TRUE(f.tabovi()->isTabVisible(1));
    EXPECT_EQ(f.tabovi()->currentIndex(), 1);
    EXPECT_EQ(t(f, "txtRedBr")->text(), S("3"));
    EXPECT_DOUBLE_EQ(broj(f, "txtRegres"), 3333.33);
    // The dialog holds only a month and a year; the run is stored under the month's first day.
    EXPECT_EQ(Sql::skalar(db(), S("SELECT Op_Mesec FROM Obracuni_Plata")).toDateTime().date(),
              QDate(2026, 12, 1));
    // The zero date of the dialog must reach the table as NULL.
    EXPECT_TRUE(Sql::skalar(db(), S("SELECT Op_Datum_Isplate FROM Obracuni_Plata")).isNull());
    QAbstractItemModel* m = f.grid()->model();
    const int stepeni = Sql::skalar(db(), S("SELECT COUNT(*) FROM Stepen_Skolske_Spreme")).toInt();
    ASSERT_EQ(m->rowCount(), stepeni);
    int kolona = -1;
    // The column is found by its field name, not by position or title, so the grid's columns can
    // be moved without breaking the test; -1 means it was not found.
    for (int k = 0; k < m->columnCount(); ++k)
        if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
            S("Nz_Iznos"))
            kolona = k;
    ASSERT_GE(kolona, 0);
    f.show();
    // The dot groups thousands and the comma marks decimals, so the cell must be stored as
    // 1234.56. Nothing presses "Snimi" before the table is read, so the value can only come from
    // the committed cell.
    ASSERT_TRUE(test::KucajUCeliju(f.grid(), m->index(1, kolona), S("1.234,56")));
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), S("SELECT SUM(Nz_Iznos) FROM Najmanje_Zarade")).toDouble(),
                     1234.56);
    // The sum alone could hide a spread over several rows; one row other than 0 shows that the
    // remaining degrees were left as they were.
    EXPECT_EQ(
        Sql::skalar(db(), S("SELECT COUNT(*) FROM Najmanje_Zarade WHERE Nz_Iznos <> 0")).toInt(),
        1);

    t(f, "txtRedBr")->setText(S("9"));
    f.cmdSnimi_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Still one run: in change mode the save updates the stored row instead of adding another.
    EXPECT_EQ(obracuna(), 1);
    EXPECT_EQ(Sql::skalar(db(), S("SELECT Op_Red_Br FROM Obracuni_Plata")).toInt(), 9);
}

// A month without a minimum base warns and asks: "Da" stops the save with the dialog as typed,
// "Ne" saves.
TEST_F(ObracunPlataDetDb, BezMinimalneOsnovice) {
    // November has its figures but a minimum base of 0, which is what the dialog must treat as not
    // entered.
    parametri(QDate(2026, 11, 1), 0, 168);
    // The order of the cases matters because they share the database: "Da" comes first and leaves
    // 0 runs, then "Ne" stores the only one.
    const struct {
        int odgovor;
        int obracuna;
        int editMod;
    } slucajevi[] = {{modOpsti::IzlazDa, 0, 2}, {modOpsti::IzlazNe, 1, 1}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.odgovor);
        F_Obracuni_Plata_Det f;
        popuni(f);
        // The list counts from 0, so 10 is November; the year 2026 is already set by popuni.
        f.findChild<QComboBox*>(S("cmbMesec"))->setCurrentIndex(10);
        test::TestRukovalac poruke;
        // Answers are used in the order of the messages: 1 for the warning, then the case's own
        // for the question.
        poruke.odgovori = {1, c.odgovor};
        f.cmdSnimi_Click();
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst,
                  S("Minimalna osnovica nije uneta u mese~ne parametre! Bilo bi dobro da sada "
                    "odustanete i unesete mese~ne parametre!"));
        EXPECT_EQ(poruke.poruke[0].naslov, S("Obra~un plata"));
        EXPECT_EQ(poruke.poruke[1].tekst, S("@elite li da odustanete?"));
        EXPECT_EQ(poruke.poruke[1].naslov, S("Obra~un"));
        EXPECT_EQ(poruke.poruke[1].tip, 3);
        EXPECT_EQ(obracuna(), c.obracuna);
        EXPECT_EQ(f.EditMod, c.editMod);
        EXPECT_EQ(t(f, "txtRedBr")->text(), S("3"));
        EXPECT_EQ(f.findChild<QComboBox*>(S("cmbMesec"))->currentText(), S("Novembar"));
    }
}

// A stored run shows its own figures; another year's or month's figures replace the five
// fields, a month without them empties four and keeps the non-taxable amount.
TEST_F(ObracunPlataDetDb, PromenaMesecaIGodine) {
    parametri(QDate(2027, 12, 1), 30000, 184);
    // The run's figures differ on purpose from those of its month (160 hours against 176, 11111.11
    // against 98765.43), so the checks after Ucitaj show that opening a stored run does not
    // replace them.
    ObracunPlata o;
    o.topId = 2;
    o.redBr = 4;
    o.mesec = QDate(2026, 12, 1).startOfDay();
    o.datum = QDate(2026, 12, 31).startOfDay();
    o.prosecnaPlataUPrivredi = 11111.11;
    o.prosecnaPlataUkupna = 22222.22;
    o.pfc = 160;
    o.radnihDana = 20;
    o.neoporeziviIznos = 5555.55;
    const int opId = clsObracunPlata_BUS().Dodaj(o);
    ASSERT_GT(opId, 0);
    F_Obracuni_Plata_Det f;
    f.EditMod = 1;
    f.Op_Id = opId;
    f.Ucitaj();
    EXPECT_EQ(f.findChild<QComboBox*>(S("cmbMesec"))->currentText(), S("Decembar"));
    EXPECT_DOUBLE_EQ(broj(f, "txtPFC"), 160);
    EXPECT_DOUBLE_EQ(broj(f, "txtProsecnaPlataUPrivredi"), 11111.11);
    EXPECT_TRUE(forma::izabrano(f, kObracunPlata, "Top_Id"));
    EXPECT_TRUE(f.findChild<DatumPolje*>(S("dtpDatumIsplate"))->jePrazan());
    EXPECT_EQ(f.grid()->model()->rowCount(),
              Sql::skalar(db(), S("SELECT COUNT(*) FROM Stepen_Skolske_Spreme")).toInt());

    t(f, "txtGodina")->setText(S("2027"));
    // Called directly, since setText does not emit the signals Qt sends when a user finishes
    // typing.
    f.MesecIzmenjen();
    // 184 belongs to December 2027 alone; the December 2026 figures would give 176, so this is the
    // line that proves the new year was used.
    EXPECT_DOUBLE_EQ(broj(f, "txtPFC"), 184);
    EXPECT_DOUBLE_EQ(broj(f, "txtRadnihDana"), 21);
    EXPECT_DOUBLE_EQ(broj(f, "txtProsecnaPlataUkupna"), 101234.57);
    EXPECT_DOUBLE_EQ(broj(f, "txtNeoporeziviIznos"), 7822.01);

    // Index 2 is March, and March 2027 has no figures.
    f.findChild<QComboBox*>(S("cmbMesec"))->setCurrentIndex(2);
    f.MesecIzmenjen();
    for (const char* prazno :
         {"txtProsecnaPlataUPrivredi", "txtProsecnaPlataUkupna", "txtPFC", "txtRadnihDana"})
        EXPECT_TRUE(t(f, prazno)->text().isEmpty()) << prazno;
    // The amount taken for December 2027 stays, unlike the four fields above.
    EXPECT_DOUBLE_EQ(broj(f, "txtNeoporeziviIznos"), 7822.01);
}

}  // namespace
