// The firm's loans through clsKrediti: added, viewed and listed with what the links to the loan
// and to its instalments paid, changed without touching the posted flag, and deleted with their
// instalments unless posted, paid or named by an interest calculation.
#include "tests/payroll/kreditiplan/Krediti.h"
#include "payroll/kreditiplan/clsKrediti.h"

using namespace zorel;

namespace {

using test::danKredita;

// Adds to the seeded loan database a complete loan record and a one-number query, so a test spells
// out just the fields in which its loan differs.
class KreditiDb : public test::RateKreditaDb {
  protected:
    // A person's loan that agrees with itself: 1234.56 ÷ 117.5 = 10.507, so 10.51 in the currency.
    // lngPlIdKorisnik is left unset because a loan has either a firm or a person as its borrower.
    Kredit novi() const {
        Kredit k;
        k.lngVkrId = broj("SELECT MIN(Vkr_Id) FROM Vrste_Kredita");
        k.lngPlIdKreditor = banka;
        k.lngFlIdKorisnik = osoba;
        k.lngValId = evro;
        k.lngRedBr = 3;
        k.dtDatum = danKredita(2026, 5, 31);
        k.strPartija = s("N-3");
        k.dblVrednost = 1234.56;
        k.dblKurs = 117.5;
        k.dblVrednostUDevizi = 10.51;
        k.dblGrejsPeriod = 2;
        k.dblPeriodRate = 1;
        k.dblKamatnaStopa = 14.3;
        k.dblInterkalarnaKamatnaStopa = 6.5;
        return k;
    }
    // Reads a single number; text is bound through v and not pasted into the SQL.
    int broj(const char* sql, const Sql::Vezivanja& v = {}) const {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
};

TEST_F(KreditiDb, DodajVidiIzlistajIzmeni) {
    clsKrediti k;
    const int id = k.Dodaj(novi());
    ASSERT_GT(id, 0);
    k.Vidi(id);
    ASSERT_TRUE(k.rsJedan.IsOpen());
    ASSERT_EQ(k.rsJedan.RecordCount(), 1);
    EXPECT_EQ(k.rsJedan.value(s("Kreditor")).toString(), s("Banka D'Or"));
    EXPECT_EQ(k.rsJedan.value(s("FL_Korisnik")).toString(), s("Petrovic Ana"));
    // The borrower link that novi() leaves unset must be stored as NULL, not as an id of 0.
    EXPECT_TRUE(k.rsJedan.value(s("Pl_Id_Korisnik")).isNull());
    EXPECT_EQ(k.rsJedan.value(s("Val_Oznaka")).toString(), s("EUR"));
    EXPECT_DOUBLE_EQ(k.rsJedan.value(s("Kre_Vrednost")).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(k.rsJedan.value(s("Kre_Vrednost_U_Devizi")).toDouble(), 10.51);
    EXPECT_DOUBLE_EQ(k.rsJedan.value(s("Kre_Interkalarna_Kamatna_Stopa")).toDouble(), 6.5);
    EXPECT_EQ(k.rsJedan.value(s("Kre_Partija")).toString(), s("N-3"));
    EXPECT_FALSE(k.rsJedan.value(s("Kre_Proknjizeno_Fin")).toBool());

    // A link to the euro loan itself counts beside those to its instalments.
    const int eur = broj("SELECT Kre_Id FROM Krediti WHERE Kre_Partija = 'P''1'");
    // The statement item comes first because the payment needs its id, which RETURNING hands back.
    // Its 117.5 dinars make exactly 1.00 euro at a rate of 117.5.
    const int siz = broj(
        "INSERT INTO Stv_Izv (Ziz_Id, Siz_Red_Br, Siz_Potrazuje) VALUES (:z, 2, "
        "117.5) RETURNING Siz_Id",
        {{s("z"), izvod}});
    // Kre_Id is filled and Rata_Id is not, so this payment belongs to the loan as a whole. A sum
    // taken over the instalments alone would miss it.
    Sql::izvrsi(db(),
                s("INSERT INTO Uplate (Siz_Id, Kre_Id, Upl_Potrazuje) VALUES (:s, :k, 117.5)"),
                {{s("s"), siz}, {s("k"), eur}});
    k.Izlistaj();
    ASSERT_EQ(k.rsLista.RecordCount(), 3);  // the other firm's loan is not listed
    k.rsLista.MoveFirst();
    EXPECT_EQ(k.rsLista.value(s("Kre_Id")).toInt(), eur);
    EXPECT_NEAR(k.rsLista.value(s("Placeno")).toDouble(), 11750.00 + 5875.00 + 117.5, 1e-6);
    // The dinars paid add up to 17742.50, and 17742.50 ÷ 117.5 = 151.00: 100.00 and 50.00 on the
    // instalments and 1.00 on the loan itself.
    EXPECT_NEAR(k.rsLista.value(s("Placeno_Dev")).toDouble(), 151.00, 1e-9);
    k.rsLista.MoveLast();
    EXPECT_EQ(k.rsLista.value(s("Kre_Id")).toInt(), id);
    // A loan without payments lists NULL here, not 0, so code that reads the column has to allow
    // for it.
    EXPECT_TRUE(k.rsLista.value(s("Placeno")).isNull());

    // The flag is set by plain SQL because it has to be on before Izmeni runs: the record passed
    // to Izmeni sets no such flag, and a change that wrote every column would reset it.
    Sql::izvrsi(db(), s("UPDATE Krediti SET Kre_Proknjizeno_Fin = -1 WHERE Kre_Id = :k"),
                {{s("k"), id}});
    // The borrower moves from the person to a firm. Both ids are set, since leaving the person's
    // id in place would give the loan two borrowers; the 0 must end up as NULL.
    Kredit izmena = novi();
    izmena.lngPlIdKorisnik = firma;
    izmena.lngFlIdKorisnik = 0;
    izmena.dblVrednostUDevizi = 10.5;
    // Sixty characters go in and fifty are expected back: an overlong text is cut and the change
    // still succeeds.
    izmena.strPartija = QString(60, u'x');
    // Being posted does not block a change, although it does block deletion in the next test.
    EXPECT_TRUE(k.Izmeni(id, izmena));
    k.Vidi(id);
    EXPECT_EQ(k.rsJedan.value(s("Pl_Korisnik")).toString(), s("Korisnik doo"));
    EXPECT_TRUE(k.rsJedan.value(s("Fl_Id_Korisnik")).isNull());
    EXPECT_DOUBLE_EQ(k.rsJedan.value(s("Kre_Vrednost_U_Devizi")).toDouble(), 10.5);
    EXPECT_EQ(k.rsJedan.value(s("Kre_Partija")).toString().size(), 50);
    EXPECT_TRUE(k.rsJedan.value(s("Kre_Proknjizeno_Fin")).toBool());
}

// Deleting is refused while the loan is posted, paid (itself or an instalment) or an instalment
// has an interest calculation; otherwise the instalments go with it.
TEST_F(KreditiDb, Brisanje) {
    clsKrediti k;
    struct Slucaj {
        const char* naziv;
        const char* priprema;  // run with :k the new loan and :r its first instalment
        bool brise;
    } const slucajevi[] = {
        {"proknjizen", "UPDATE Krediti SET Kre_Proknjizeno_Fin = -1 WHERE Kre_Id = :k", false},
        {"uplata na kredit", "INSERT INTO Uplate (Kre_Id, Upl_Potrazuje) VALUES (:k, 1.25)", false},
        {"uplata na ratu", "INSERT INTO Uplate (Rata_Id, Upl_Potrazuje) VALUES (:r, 1.25)", false},
        {"obracun kamata", "INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Rata_Id) VALUES (1, :r)",
         false},
        {"bez veza", nullptr, true},
    };
    // Each case adds its own loan, so the ones left behind by refused deletions cannot affect
    // later cases; the counts below are filtered by the new id.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int id = k.Dodaj(novi());
        ASSERT_GT(id, 0);
        // The two instalments, 5.26 and 5.25, make up the loan's 10.51. Two are needed to show
        // that all of them go or stay, while only the first gets the obstacle.
        const int r = rata(id, 1, danKredita(2026, 6, 30), 0, 5.26);
        rata(id, 2, danKredita(2026, 7, 31), 0, 5.25);
        // The last case has no statement to run. The others get both values bound, though each
        // statement names just one of them.
        if (c.priprema)
            Sql::izvrsi(db(), QString::fromUtf8(c.priprema), {{s("k"), id}, {s("r"), r}});
        EXPECT_EQ(k.Brisi(id), c.brise);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Krediti WHERE Kre_Id = :k", {{s("k"), id}}),
                  c.brise ? 0 : 1);
        // A refusal must leave both instalments in place; deleting them before checking the loan
        // would show up here as 0.
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Rate WHERE Kre_Id = :k", {{s("k"), id}}),
                  c.brise ? 0 : 2);
    }
}

}  // namespace

namespace {

// The plan written: a dinar loan's amounts in the dinar columns, another's in the currency
// columns; a second plan is appended; no count, no rows.
TEST_F(KreditiDb, GenerisanjeRata) {
    clsKrediti k;
    Kredit din = novi();
    // Both rates are set to 12 so the amounts can be followed by hand; GenerisiRate is not given
    // them and has to take them from the stored loan.
    din.lngValId = dinar;
    din.dblVrednost = 1000.00;
    din.dblKamatnaStopa = 12;
    din.dblInterkalarnaKamatnaStopa = 12;
    const int dinId = k.Dodaj(din);
    const int eurId = k.Dodaj(novi());
    ASSERT_GT(dinId, 0);
    ASSERT_GT(eurId, 0);
    // The order matters: the last case writes to the loan of the first, which is how the second
    // plan comes to be appended. An empty grace text counts as 0 months, and a zero or negative
    // count writes nothing.
    struct Slucaj {
        int kre, n;
        const char* grejs;
        bool dinarski;
        int upisano;
    } const slucajevi[] = {{dinId, 3, "0,00", true, 3},
                           {eurId, 0, "0", false, 0},
                           {eurId, -2, "0", false, 0},
                           {eurId, 2, "2,00", false, 2},
                           {dinId, 3, "", true, 3}};
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(k.GenerisiRate(c.kre, c.n, danKredita(2025, 1, 31), QString::fromUtf8(c.grejs),
                                 s("1.00"), c.dinarski),
                  c.upisano);
    clsRata r;
    r.Izlistaj(0, 0, 0, dinId);
    ASSERT_EQ(r.rsLista.RecordCount(), 6);  // two plans, each number twice
    // Principal plus interest: 333.33 + 0, then 333.33 + 6.22 (666.67 × 28 × 12 ÷ 36000), then
    // 333.34 + 3.44 (333.34 × 31 × 12 ÷ 36000).
    const double ukupno[] = {333.33, 339.55, 336.78};
    int i = 0;
    for (r.rsLista.MoveFirst(); !r.rsLista.Eof(); r.rsLista.MoveNext(), ++i) {
        // Rows come ordered by instalment number, so the twins from the two plans are neighbours:
        // rows 0 and 1 are number 1, rows 2 and 3 number 2, and i / 2 picks the expected amount.
        EXPECT_NEAR(r.rsLista.value(s("Rata_Iznos")).toDouble(), ukupno[i / 2], 1e-9);
        EXPECT_EQ(r.rsLista.value(s("Rata_Iznos_U_Devizi")).toDouble(), 0.0);
        EXPECT_EQ(r.rsLista.value(s("Rata_Red_Br")).toInt(), i / 2 + 1);
    }
    r.Izlistaj(0, 0, 0, eurId);
    ASSERT_EQ(r.rsLista.RecordCount(), 2);
    r.rsLista.MoveFirst();
    // Two months of grace move the first due date from 31 January to 31 March, which is 59 days of
    // intercalary interest.
    EXPECT_EQ(r.rsLista.value(s("Rata_Datum")).toDateTime().date(), QDate(2025, 3, 31));
    EXPECT_EQ(r.rsLista.value(s("Rata_Iznos")).toDouble(), 0.0);
    // About 0.11196, stored as it is. Rounding to 0.11 on the way into the table would fail this
    // check.
    EXPECT_DOUBLE_EQ(r.rsLista.value(s("Rata_Kamata_U_Devizi")).toDouble(),
                     10.51 * 59 * 6.5 / 36000);
    // Half of 10.51 is 5.255, so the first principal part is 5.26 and the last takes the remaining
    // 5.25.
    EXPECT_DOUBLE_EQ(r.rsLista.value(s("Rata_Iznos_U_Devizi")).toDouble(),
                     5.26 + 10.51 * 59 * 6.5 / 36000);
    r.rsLista.MoveNext();
    // 5.25 × 30 × 14.3 ÷ 36000 = 0.0626 → 0.06
    EXPECT_NEAR(r.rsLista.value(s("Rata_Iznos_U_Devizi")).toDouble(), 5.25 + 0.06, 1e-9);
}

}  // namespace
