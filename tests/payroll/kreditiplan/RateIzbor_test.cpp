// The unpaid loan instalments and their chooser: the firm's instalments due in the range paid
// below their total, a dinar loan's dinars in the currency columns; the chooser values total and
// paid part at the calculation day's rate, refuses a foreign loan without a rate above 1, and
// answers nothing on an empty list and on "Odustani".
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "payroll/kreditiplan/F_Rate_Izbor.h"
#include "tests/payroll/kreditiplan/Krediti.h"

#include <QLineEdit>
#include <memory>

using namespace zorel;

namespace {

using test::danKredita;
using test::RateKreditaDb;

TEST_F(RateKreditaDb, NeplaceneRateFirme) {
    clsRata r;
    // The early start date takes in all older debts, leaving the end date as the limit that
    // counts.
    r.IzlistajNeplacene(danKredita(1950, 1, 1), danKredita(2026, 6, 15));
    ASSERT_EQ(r.rsLista.RecordCount(), 2);
    r.rsLista.MoveFirst();
    EXPECT_EQ(r.rsLista.value(s("Rata_Id")).toInt(), polovina);
    EXPECT_NEAR(r.rsLista.value(s("Rata_Iznos_U_Devizi")).toDouble(), 100.00, 1e-9);
    // Half of the 100.00 is paid, so the instalment is still listed: 5875.00 dinars at 117.5 are
    // 50.00 euros.
    EXPECT_NEAR(r.rsLista.value(s("Placeno_Dev")).toDouble(), 50.00, 1e-9);
    EXPECT_EQ(r.rsLista.value(s("Val_Oznaka")).toString(), s("EUR"));
    EXPECT_EQ(r.rsLista.value(s("Korisnik")).toString(), s("Korisnik doo"));
    EXPECT_EQ(r.rsLista.value(s("Pl_Naziv")).toString(), s("Banka D'Or"));
    EXPECT_EQ(r.rsLista.value(s("Kre_Partija")).toString(), s("P'1"));
    EXPECT_EQ(r.rsLista.value(s("Pl_Id_Korisnik")).toInt(), firma);
    r.rsLista.MoveNext();
    EXPECT_EQ(r.rsLista.value(s("Rata_Id")).toInt(), dinarska);
    // The dinar total stands in the currency column, so a reader can use one column for both kinds
    // of loan and tell them apart by Val_Oznaka.
    EXPECT_NEAR(r.rsLista.value(s("Rata_Iznos_U_Devizi")).toDouble(), 333.33, 1e-9);
    EXPECT_EQ(r.rsLista.value(s("Val_Oznaka")).toString(), s("RSD"));
    // One column names the borrower whether it is a firm or a person; which of the two it is shows
    // in the id that is filled.
    EXPECT_EQ(r.rsLista.value(s("Korisnik")).toString(), s("Petrovic Ana"));
    EXPECT_EQ(r.rsLista.value(s("Fl_Id_Korisnik")).toInt(), osoba);

    // The range's days taken whole: a due date on the last day is in.
    r.IzlistajNeplacene(danKredita(2026, 3, 1), QDateTime(QDate(2026, 4, 30), QTime(8, 0)));
    // The end date carries the time 8:00, which must not cut off its day. The euro instalment, due
    // on 28 February, falls before the start and drops out.
    ASSERT_EQ(r.rsLista.RecordCount(), 1);
    EXPECT_EQ(r.rsLista.value(s("Rata_Id")).toInt(), dinarska);
    r.IzlistajNeplacene(danKredita(2026, 5, 1), danKredita(2026, 6, 15));
    // A range without debts gives an open, empty recordset, so callers can test the count without
    // first asking whether the query ran.
    EXPECT_TRUE(r.rsLista.IsOpen());
    EXPECT_EQ(r.rsLista.RecordCount(), 0);
}

// The chosen row's total and paid part at the day's rate, or the refusal with the list kept.
TEST_F(RateKreditaDb, OdaberiPoKursuDana) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Rate_Izbor")));
    // The euro row is 100.00 × 117.5 = 11750.00 with 50.00 × 117.5 = 5875.00 paid. A rate of
    // exactly 1 is refused just like a missing one, while the dinar loan passes with no rate at
    // all.
    struct Slucaj {
        const char* naziv;
        double kurs;  // 0: no rate
        const char* partija;
        bool prima;
        double iznos, placeno;
    } const slucajevi[] = {
        {"evro po kursu", 117.5, "P'1", true, 11750.00, 5875.00},
        {"evro bez kursa", 0, "P'1", false, 0, 0},
        {"evro po kursu 1", 1, "P'1", false, 0, 0},
        {"dinarski kredit", 0, "D-2", true, 333.33, 0},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        // Rates and messages from the previous case are cleared; otherwise an old rate could
        // satisfy a case that must be refused, and the count of one message would be off.
        Sql::izvrsi(db(), s("DELETE FROM Kursna_Lista"));
        if (c.kurs > 0) kurs(c.kurs);
        poruke.poruke.clear();
        // The form is made from its name alone and belongs to the caller. The pointer keeps it
        // alive after it closes, because the answer is read from its properties afterwards.
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Rate_Izbor")));
        auto* f = qobject_cast<F_Rate_Izbor*>(o.get());
        ASSERT_TRUE(f);
        // Set before Ucitaj, as the form works from this day: the refusal below names the same
        // date.
        f->setProperty("dtDatumObracuna", danKredita(2026, 6, 15));
        f->Ucitaj();
        EXPECT_EQ(f->windowTitle(), s(" Izbor neplacenih rata"));
        ASSERT_EQ(f->brojRedova(), 2);
        int zatvoreno = 0;
        QObject::connect(f, &QDialog::finished, [&] { ++zatvoreno; });
        // Setting the text filters the list at once, with no further call. One row is left, and
        // that is the one cmdOdaberi_Click takes.
        f->polje(s("txtPartija"))->setText(QString::fromUtf8(c.partija));
        ASSERT_EQ(f->brojRedova(), 1);
        f->cmdOdaberi_Click();
        // A refusal leaves the form open with nothing chosen and exactly one message, so the user
        // can pick another row. The checks of the answer are skipped.
        if (!c.prima) {
            EXPECT_EQ(zatvoreno, 0);
            EXPECT_EQ(f->property("Rata_Id").toInt(), 0);
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, s("Rate"));
            EXPECT_EQ(poruke.poruke[0].tekst, s("Nemate kurs na dan:  15.06.2026"));
            continue;
        }
        EXPECT_EQ(zatvoreno, 1);
        EXPECT_TRUE(poruke.poruke.empty());
        const bool din = c.partija[0] == 'D';
        EXPECT_EQ(f->property("Rata_Id").toInt(), din ? dinarska : polovina);
        EXPECT_EQ(f->property("Kre_Partija").toString(), QString::fromUtf8(c.partija));
        EXPECT_NEAR(f->property("Rata_Iznos").toDouble(), c.iznos, 1e-6);
        EXPECT_NEAR(f->property("Rata_Placeno").toDouble(), c.placeno, 1e-6);
        EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(f->property("Rata_Datum")).date(),
                  din ? QDate(2026, 4, 30) : QDate(2026, 2, 28));
        EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(f->property("Kre_Datum")).date(),
                  QDate(2025, 12, 31));
        // The borrower comes back in one of two pairs, Pl_Id with Pl_Naziv for a firm or Fl_Id
        // with Fl_Naziv for a person; the other pair stays 0 and empty.
        EXPECT_EQ(f->property("Pl_Id").toInt(), din ? 0 : firma);
        EXPECT_EQ(f->property("Pl_Naziv").toString(), din ? QString() : s("Korisnik doo"));
        EXPECT_EQ(f->property("Fl_Id").toInt(), din ? osoba : 0);
        EXPECT_EQ(f->property("Fl_Naziv").toString(), din ? s("Petrovic Ana") : QString());
    }
}

// Both boxes look for their text as data (an apostrophe included); an emptied box shows all.
TEST_F(RateKreditaDb, FilteriIOdustani) {
    F_Rate_Izbor f;
    f.setProperty("dtDatumObracuna", danKredita(2026, 6, 15));
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 2);
    // The cases share one form, and each box ends with an empty text so the other starts from both
    // rows. Text matches anywhere and in any case, as "banka" shows; "' OR 1=1" would bring back
    // rows if it were read as a condition.
    struct Slucaj {
        const char* polje;
        const char* tekst;
        int redova;
    } const slucajevi[] = {{"txtPartija", "'", 1},        {"txtPartija", "P'1", 1},
                           {"txtPartija", "' OR 1=1", 0}, {"txtPartija", "", 2},
                           {"txtDobavljac", "D'Or", 1},   {"txtDobavljac", "banka", 2},
                           {"txtDobavljac", "x'", 0},     {"txtDobavljac", "", 2}};
    for (const Slucaj& c : slucajevi) {
        QLineEdit* box = f.polje(QLatin1String(c.polje));
        // A mistyped box name stops the test here instead of crashing on the next line.
        ASSERT_TRUE(box);
        box->setText(QString::fromUtf8(c.tekst));
        EXPECT_EQ(f.brojRedova(), c.redova) << c.polje << " " << c.tekst;
    }
    f.cmdOdustani_Click();
    // After "Odustani" the properties read as zeros, and an id of 0 is how a caller sees that
    // nothing was chosen.
    EXPECT_EQ(f.property("Rata_Id").toInt(), 0);
    EXPECT_EQ(f.property("Rata_Iznos").toDouble(), 0.0);
}

// No unpaid instalment: "Odaberi" closes with nothing chosen.
TEST_F(RateKreditaDb, PraznaLista) {
    // Payments go first because they point to instalments through Rata_Id.
    Sql::izvrsi(db(), s("DELETE FROM Uplate"));
    Sql::izvrsi(db(), s("DELETE FROM Rate"));
    F_Rate_Izbor f;
    f.setProperty("dtDatumObracuna", danKredita(2026, 6, 15));
    f.Ucitaj();
    ASSERT_EQ(f.brojRedova(), 0);
    int zatvoreno = 0;
    QObject::connect(&f, &QDialog::finished, [&] { ++zatvoreno; });
    f.cmdOdaberi_Click();
    // Unlike the refusal for a missing rate, an empty list closes the form and shows no message.
    EXPECT_EQ(zatvoreno, 1);
    EXPECT_EQ(f.property("Rata_Id").toInt(), 0);
    EXPECT_EQ(f.property("Rata_Placeno").toDouble(), 0.0);
    EXPECT_EQ(f.property("Pl_Id").toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// An instalment an interest calculation names stays, as a paid one does.
TEST_F(RateKreditaDb, RataSaObracunomKamataOstaje) {
    // This instalment has no payment, so the calculation is the sole reason for the refusal; the
    // paid one beside it covers the other reason.
    Sql::izvrsi(db(), s("INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Rata_Id) VALUES (1, :r)"),
                {{s("r"), dinarska}});
    clsRata r;
    EXPECT_FALSE(r.Brisi(dinarska));
    EXPECT_FALSE(r.Brisi(placena));
    // The rows are counted as well, since a false result alone would not prove that nothing was
    // deleted.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Rate WHERE Rata_Id IN (:a, :b)",
                   {{s("a"), dinarska}, {s("b"), placena}}),
              2);
}

}  // namespace
