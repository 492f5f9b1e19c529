// The net salaries of a run as payments: the employee list of a bank row, the collective and the
// individual orders (rounded rows, the collective the sum of them), the FX list and the
// e-banking file's rows (a sub-account paid to the bank row's account, nothing of 0, an employee
// without an account skipped), the proposed file name, and the screen: opening with the run
// chooser cancelled or answered, the golden e-banking file and the FX hand-over.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/modFont.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "finance/virmani/clsVirman.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/virmani/F_Virmani_Plate.h"
#include "payroll/virmani/NaloziPlata.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/report/modStampa.h"

#include <QFile>
#include <QLabel>
#include <QStatusBar>

using namespace zorel;

namespace {

// QStringLiteral accepts only literals, so text held in a char pointer goes through QLatin1String,
// or through QString::fromUtf8 where it may hold letters outside ASCII.
#define S QStringLiteral

// The fixture is also the display for the izbori dialogs: while a test runs, a dialog request
// lands in one of the prikazi overrides below instead of opening a window.
class VirmaniPlateDb : public test::PlateDb, public izbori::Prikaz {
  protected:
    void SetUp() override {
        PlateDb::SetUp();
        // The previous display is kept so that TearDown can put it back. The fixture object lives
        // for one test only, so a pointer to it must not stay registered afterwards.
        pre_ = izbori::postaviPrikaz(this);
        const int bg = id("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id");
        ns = id("INSERT INTO Mesta (MES_NAZIV) VALUES ('Novi Sad') RETURNING Mes_Id");
        // Company 1 is the payer. Its name and town come back in the first two rows of the
        // e-banking file, so changing them here changes the expected bytes in DatotekaIFx.
        Sql::izvrsi(db(),
                    S("UPDATE Pravna_Lica SET Pl_Naziv = 'Zorel d.o.o.', Mes_Id = :m WHERE "
                      "Pl_Id = 1"),
                    {{S("m"), bg}});
        // zaposli() and bankaReda() both work on this run, so it has to exist before a test adds
        // its first employee.
        op = obracun(QDate(2011, 3, 1));
    }
    void TearDown() override {
        izbori::postaviPrikaz(pre_);
        PlateDb::TearDown();
    }
    // A bank whose template pays its account `racun` with these codes.
    int banka(const char* naziv, const char* racun, const char* sifra = "", const char* model = "",
              const char* poziv = "") {
        const int pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id",
                          {{S("n"), QString::fromUtf8(naziv)}});
        const int tr =
            id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, :b) RETURNING "
               "Tr_Id",
               {{S("p"), pl}, {S("b"), QLatin1String(racun)}});
        // The template row needs both keys made above. Codes left at their empty defaults are what
        // make the collective order fall back to "240" and the year.
        Sql::izvrsi(db(),
                    S("INSERT INTO Virmani (Pl_Id, Tr_Id, V_Sifra_Placanja, V_Broj_Modela, "
                      "V_Poziv_Na_Broj) VALUES (:p, :t, :s, :m, :z)"),
                    {{S("p"), pl},
                     {S("t"), tr},
                     {S("s"), QLatin1String(sifra)},
                     {S("m"), QLatin1String(model)},
                     {S("z"), QLatin1String(poziv)}});
        // This Pl_Id is the bank's key throughout the tests: zaposli() stores it as Bank_Id and
        // bankaReda() looks the row up by it.
        return pl;
    }
    // One employee with one account. With podracun set, racun holds just the reference under which
    // the bank's own account is paid; with posebna set, the employee leaves the collective order
    // and gets an individual one.
    struct Zaposleni {
        const char* prezime;
        int banka;
        const char* racun;
        double neto;
        bool posebna = false;
        bool podracun = false;
    };
    // Builds the whole chain a net salary needs: employee, town, payroll row, account, link and
    // amount. It returns the Tr_Id, which is the key of that account in the map from
    // ProcitajRacune.
    int zaposli(const Zaposleni& z) {
        const int rad = radnik(z.prezime, QDate(2000, 1, 1));
        Sql::izvrsi(db(),
                    S("UPDATE Fizicka_Lica SET Mes_Id = :m WHERE Fl_Id = (SELECT Fl_Id FROM Radi "
                      "WHERE Rad_Id = :r)"),
                    {{S("m"), ns}, {S("r"), rad}});
        const int plt = plata(op, rad);
        // True is stored as -1 and false as 0 in the flag columns; the later UPDATE that marks
        // accounts uses -1 as well.
        const int tr =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Rad_Id, Tr_Broj, Tr_Knjizica, "
               "Tr_PodRacun, Tr_Posebna_Isplata) VALUES (:b, :r, :n, 0, :p, :o) "
               "RETURNING Tr_Id",
               {{S("b"), z.banka},
                {S("r"), rad},
                {S("n"), QLatin1String(z.racun)},
                {S("p"), z.podracun ? -1 : 0},
                {S("o"), z.posebna ? -1 : 0}});
        // The payroll row is linked only now because the Tr_Id does not exist until the account
        // has been inserted.
        Sql::izvrsi(db(), S("UPDATE Plate SET Tr_Id = :t WHERE Plt_Id = :p"),
                    {{S("t"), tr}, {S("p"), plt}});
        element(plt, "OSTATAK", z.neto);
        return tr;
    }
    // The bank list standing on the bank's row.
    RecordSet bankaReda(int plId) {
        // The cursor position is part of the result: callers hand the returned set straight to the
        // Dodaj methods as "the current bank".
        RecordSet z = clsObracunPlata_BUS().IzlistajZbirnoVirmaneZaPlate(op);
        for (z.MoveFirst(); !z.Eof(); z.MoveNext())
            if (z.value(S("Pl_Id")).toInt() == plId) return z;
        // ADD_FAILURE is used because the fatal ASSERT macros cannot stand in a function that
        // returns a value. The test is marked failed and goes on with a set that is at its end.
        ADD_FAILURE() << "no bank row " << plId;
        return z;
    }
    // Queries the database at each call, so a test that changes an account with SQL sees the
    // change in its next list.
    RecordSet radnici(int plId) {
        return NaloziPlata::ListaRadnika(
            clsObracunPlata_BUS().IzlistajVirmaneZaPlate(op, plId, false));
    }
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    // Plays the user in the save dialog: it records the name and folder offered, then answers with
    // putanja, which a test must therefore set before it starts the export.
    void prikazi(izbori::FajlaNovog& f) override {
        predlozeno = f.strIniIme;
        ponudjeniFolder = f.strIniPath;
        f.Path = putanja;
    }

    int ns = 0, op = 0;
    QString predlozeno, ponudjeniFolder, putanja;
    izbori::Prikaz* pre_ = nullptr;
    // The date gives the month and year in the payment texts and the file name; the second value
    // is the last line of the purpose on the virman orders.
    const NaloziPlata::Obracun mart{QDate(2011, 3, 1), S("Ceo mesec")};
};

// The columns in which the individual orders of a bank differ from one another; the texts they
// share are checked once per case.
struct Nalog {
    double iznos;
    QString primalac, racunPrimaoca, poziv;
};

// Copies the rows into plain values in recordset order, so the comparison also checks the sorting.
std::vector<Nalog> nalozi(RecordSet rs) {
    std::vector<Nalog> v;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        v.push_back({rs.value(S("Iznos")).toDouble(), rs.value(S("Primalac")).toString(),
                     rs.value(S("Racun_Primaoca")).toString(),
                     rs.value(S("Poziv_Na_Broj_Primaoca")).toString()});
    return v;
}

// The employee list: unmarked first, numbered, to 3 decimals; the collective order of a bank is
// the sum of its rounded rows (77,788.78, not the raw sum's 77,788.79), "240" and the year when
// the template has none; a bank whose accounts are all separate gets none; the individual
// orders by cents or whole dinars, a sub-account paid to the bank row's account.
TEST_F(VirmaniPlateDb, ZbirniIPojedinacniNalozi) {
    const int a = banka("Banka A", "160-1-1");
    const int b = banka("Banka B", "170-2-2");
    const int c = banka("Banka C", "180-3-3", "241", "97", "11-22");
    zaposli({"Prvi", a, "160-100-11", 45678.9149});
    // This amount catches rounding twice. From 32109.8749 the cents are .87, but by way of the
    // list's three decimals, 32109.875, they would become .88. The orders must therefore start
    // from the unrounded net.
    zaposli({"Drugi", a, "160-200-22", 32109.8749});
    zaposli({"Treći", b, "170-300-33", 45678.9149, true});
    zaposli({"Četvrti", b, "4455", 32109.8749, true, true});
    zaposli({"Peti", c, "180-500-55", 1234.50, true});
    // The product is 333.26667: 333.267 in the employee list with its three decimals, 333.27 in
    // the order.
    zaposli({"Šesti", c, "180-600-66", 3.333 * 99.99});

    // Peti was added first but is marked for separate payment, so Šesti has to come out as number
    // 1.
    RecordSet lc = radnici(c);
    ASSERT_EQ(lc.RecordCount(), 2);
    lc.MoveFirst();
    EXPECT_EQ(lc.value(S("Radnik")).toString(), QString::fromUtf8("Šesti Ana"));
    EXPECT_EQ(lc.value(S("RedBr")).toInt(), 1);
    EXPECT_DOUBLE_EQ(lc.value(S("Iznos")).toDouble(), 333.267);
    EXPECT_EQ(lc.value(S("Posebna_Isplata")).toString(), QString());
    lc.MoveNext();
    EXPECT_EQ(lc.value(S("RedBr")).toInt(), 2);
    EXPECT_EQ(lc.value(S("Posebna_Isplata")).toString(), S("da"));
    // Only Šesti is left, which is why the collective order of this bank below is 333.27 without
    // Peti's 1234.50.
    EXPECT_EQ(NaloziPlata::BezPosebnih(lc).RecordCount(), 1);

    struct Zbirni {
        int banka;
        bool ima;
        double iznos;
        QString sifra, model, poziv;
    };
    // The reference "2026" is the year passed as the last argument of DodajZbirni, not the 2011 of
    // the run. For bank C the template's own codes win.
    for (const Zbirni& z :
         {Zbirni{a, true, 77788.78, S("240"), S(""), S("2026")}, Zbirni{b, false, 0, {}, {}, {}},
          Zbirni{c, true, 333.27, S("241"), S("97"), S("11-22")}}) {
        SCOPED_TRACE(z.banka);
        RecordSet rs = clsVirman::Formiraj_Rs_Za_Virman();
        // The return value says whether a row was added; for bank B, with both accounts marked, it
        // must be false and the recordset stay empty.
        EXPECT_EQ(NaloziPlata::DodajZbirni(rs, bankaReda(z.banka), radnici(z.banka),
                                           S("Zorel d.o.o."), S("205-9-99"), mart, 2026),
                  z.ima);
        rs.zavrsiUcitavanje();
        ASSERT_EQ(rs.RecordCount(), z.ima ? 1 : 0);
        if (!z.ima) continue;
        EXPECT_DOUBLE_EQ(rs.value(S("Iznos")).toDouble(), z.iznos);
        EXPECT_EQ(rs.value(S("Sifra_Placanja")).toString(), z.sifra);
        EXPECT_EQ(rs.value(S("Broj_Modela_Primaoca")).toString(), z.model);
        EXPECT_EQ(rs.value(S("Poziv_Na_Broj_Primaoca")).toString(), z.poziv);
        // The wording is compared exactly: the collective text has two spaces before the year,
        // while the individual one further down has a comma and one space.
        EXPECT_EQ(rs.value(S("Svrha")).toString(), S("Uplata plate za Mart  2011, \nCeo mesec"));
        EXPECT_EQ(rs.value(S("Duznik")).toString(), S("Zorel d.o.o."));
        EXPECT_EQ(rs.value(S("Racun_Duznika")).toString(), S("205-9-99"));
        // The payer's model is 99 for both banks, although the template of A has no model and that
        // of C has 97, so it does not come from the template.
        EXPECT_EQ(rs.value(S("Broj_Modela_Duznika")).toString(), S("99"));
        EXPECT_EQ(rs.value(S("Valuta")).toString(), S("rsd"));
    }
    // The two of A marked as well: their individual orders match the collective's rows.
    Sql::izvrsi(db(), S("UPDATE Tekuci_Racuni SET Tr_Posebna_Isplata = -1 WHERE Bank_Id = :a"),
                {{S("a"), a}});
    // celi chooses whole dinars instead of cents. The expected orders are listed by name, so Drugi
    // stands before Prvi although he was added later.
    struct Pojedinacni {
        int banka;
        bool celi;
        std::vector<Nalog> ocekivano;
    };
    // An order for a sub-account names the bank as recipient, not the employee, and its text
    // passes through WinUYu, so the expected value has to pass through it too.
    const QString b4 = modFont::WinUYu(S("Banka B"));
    for (const Pojedinacni& p :
         {Pojedinacni{a,
                      false,
                      {{32109.87, S("Drugi Ana"), S("160-200-22"), S("")},
                       {45678.91, S("Prvi Ana"), S("160-100-11"), S("")}}},
          Pojedinacni{a,
                      true,
                      {{32110, S("Drugi Ana"), S("160-200-22"), S("")},
                       {45679, S("Prvi Ana"), S("160-100-11"), S("")}}},
          Pojedinacni{b,
                      false,
                      {{32109.87, b4, S("170-2-2"), S("4455")},
                       {45678.91, modFont::WinUYu(QString::fromUtf8("Treći Ana")), S("170-300-33"),
                        S("")}}},
          Pojedinacni{c, true, {{1234, S("Peti Ana"), S("180-500-55"), S("")}}}}) {
        SCOPED_TRACE(testing::Message() << p.banka << " " << p.celi);
        RecordSet rs = clsVirman::Formiraj_Rs_Za_Virman();
        QStringList bez;
        // The result is the number of orders added. Only marked accounts count: bank C gives one,
        // for Peti, and A gives two only because of the UPDATE above.
        EXPECT_EQ(
            NaloziPlata::DodajPojedinacne(rs, bankaReda(p.banka), radnici(p.banka),
                                          S("Zorel d.o.o."), S("205-9-99"), mart, p.celi, &bez),
            int(p.ocekivano.size()));
        rs.zavrsiUcitavanje();
        const std::vector<Nalog> n = nalozi(rs);
        ASSERT_EQ(n.size(), p.ocekivano.size());
        for (size_t i = 0; i < n.size(); ++i) {
            EXPECT_DOUBLE_EQ(n[i].iznos, p.ocekivano[i].iznos) << i;
            EXPECT_EQ(n[i].primalac, p.ocekivano[i].primalac) << i;
            EXPECT_EQ(n[i].racunPrimaoca, p.ocekivano[i].racunPrimaoca) << i;
            EXPECT_EQ(n[i].poziv, p.ocekivano[i].poziv) << i;
        }
        // Back to the first row before the common texts are read, since nalozi() walks its
        // recordset to the end.
        rs.MoveFirst();
        EXPECT_EQ(rs.value(S("Svrha")).toString(),
                  S("Uplata neto zarade za Mart, 2011, \nCeo mesec"));
        // Bank C is among these cases and its template says 241, yet the individual order carries
        // 240: the template's code serves the collective order only.
        EXPECT_EQ(rs.value(S("Sifra_Placanja")).toString(), S("240"));
        EXPECT_TRUE(bez.isEmpty());
    }
    // Half to the even neighbour on "Da"; a marked account without a number still gets its
    // order, its name noted.
    Sql::izvrsi(db(), S("UPDATE Tekuci_Racuni SET Tr_Broj = '' WHERE Tr_Broj = '180-500-55'"));
    RecordSet rs = clsVirman::Formiraj_Rs_Za_Virman();
    QStringList bez;
    // The count stays 1 while the name is collected, so a missing number is reported but does not
    // stop the order.
    EXPECT_EQ(NaloziPlata::DodajPojedinacne(rs, bankaReda(c), radnici(c), S("Zorel d.o.o."),
                                            S("205-9-99"), mart, true, &bez),
              1);
    EXPECT_EQ(bez, QStringList{S("Peti Ana")});
    // The two .50 amounts are exact in binary, so they are true ties: 1234.50 goes down to 1234
    // and 1235.50 up to 1236. Rounding halves up would give 1235 for the first.
    for (const auto& [neto, celi] : {std::pair{1234.56, 1235.0}, std::pair{1234.49, 1234.0},
                                     std::pair{1234.50, 1234.0}, std::pair{1235.50, 1236.0}}) {
        // A recordset with the single column Neto is enough, which shows that ZaUplatu reads
        // nothing else from the row.
        RecordSet l = RecordSet::napravi({{S("Neto"), AdoTip::adDouble, 8}});
        l.dodajRed({neto});
        l.zavrsiUcitavanje();
        EXPECT_DOUBLE_EQ(NaloziPlata::ZaUplatu(l, true), celi) << neto;
    }
}

// The payment orders of the FX list and the e-banking file: every employee (separate payments
// too) with an amount above 0, a sub-account paid to the bank row's account with the employee's
// account as the reference; an employee whose account cannot be read skipped and named.
TEST_F(VirmaniPlateDb, NaloziZaPlacanje) {
    const int a = banka("Banka A", "160-1-1");
    zaposli({"Prvi", a, "160-100-11", 45678.9149});
    const int pod = zaposli({"Drugi", a, "4455", 32109.8749, true, true});
    // The net is above 0 but comes to 0.00 in cents, so this employee must appear neither among
    // the orders nor among the names without an account.
    zaposli({"Nula", a, "160-300-33", 0.004});
    const int bez = zaposli({"Treći", a, "160-400-44", 3.333 * 99.99});
    NaloziPlata::Racuni racuni = NaloziPlata::ProcitajRacune(op);
    // The map holds every account of the run, including that of the employee whose amount will
    // round to 0; amounts play no part until DodajNaloge.
    ASSERT_EQ(racuni.size(), 4);
    EXPECT_TRUE(racuni.value(pod).podracun);
    EXPECT_EQ(racuni.value(pod).bankaId, a);
    // Taking the entry out stands for an account that could not be read. Treći has a payable
    // 333.27, so his absence from the orders can only come from the missing entry.
    racuni.remove(bez);
    const NaloziPlata::Platilac platilac{S("Zorel d.o.o."), S("Beograd"), S("205-9-99"),
                                         S("Banka Z")};
    RecordSet rs = NaloziZaPlacanje::Prazan();
    QStringList bezRacuna;
    // The last date is the value date and is independent of the run's month; it comes out as
    // "2011-3-5", without leading zeros.
    NaloziPlata::DodajNaloge(rs, bankaReda(a), radnici(a), racuni, platilac, mart,
                             QDate(2011, 3, 5), &bezRacuna);
    rs.zavrsiUcitavanje();
    EXPECT_EQ(bezRacuna, QStringList{QString::fromUtf8("Treći Ana")});
    ASSERT_EQ(rs.RecordCount(), 2);
    struct Red {
        const char* naziv;
        const char* racun;
        const char* poziv;
        double iznos;
    };
    int i = 0;
    // Prvi comes first because he is unmarked. For the sub-account of Drugi the payment goes to
    // the bank's 160-1-1 with 4455 as reference, but the recipient stays the employee, unlike in
    // DodajPojedinacne.
    for (const Red& r : {Red{"Prvi Ana", "160-100-11", "", 45678.91},
                         Red{"Drugi Ana", "160-1-1", "4455", 32109.87}}) {
        SCOPED_TRACE(r.naziv);
        rs.MoveFirst();
        // Move is relative to the current row, so the MoveFirst before it makes i the row's index
        // from the start.
        rs.Move(i++);
        const auto t = [&](const char* polje) { return rs.value(QLatin1String(polje)).toString(); };
        EXPECT_EQ(t("Poverilac_Naziv"), QLatin1String(r.naziv));
        EXPECT_EQ(t("Poverilac_Racun"), QLatin1String(r.racun));
        EXPECT_EQ(t("Poverilac_Poziv_Na_Broj"), QLatin1String(r.poziv));
        EXPECT_DOUBLE_EQ(rs.value(S("Iznos")).toDouble(), r.iznos);
        EXPECT_EQ(t("Poverilac_Mesto"), S("Novi Sad"));
        EXPECT_EQ(t("Datum_Valute"), S("2011-3-5"));
        EXPECT_EQ(t("Hitnost"), S("RTGS"));
        EXPECT_EQ(t("Duznik_Naziv"), S("Zorel d.o.o."));
        EXPECT_EQ(t("Duznik_Mesto"), S("Beograd"));
        EXPECT_EQ(t("Duznik_Racun"), S("205-9-99"));
        EXPECT_EQ(t("Banka_Naziv"), S("Banka Z"));
        // Banka_Naziv is the payer's bank, taken from platilac; Banka_Druga_Naziv is the
        // recipient's, taken from the bank row.
        EXPECT_EQ(t("Banka_Druga_Naziv"), S("Banka A"));
        // The same wording as on the individual virman order, but without the second line that
        // names the kind of run.
        EXPECT_EQ(t("Opis"), S("Uplata neto zarade za Mart, 2011"));
        EXPECT_EQ(t("Sifra_Placanja"), S("240"));
        EXPECT_TRUE(t("Banka_ID").isEmpty());
        EXPECT_TRUE(t("Valuta").isEmpty());
    }
}

// Needs no database. The name takes the first word of the company and the date as day, month and
// year without padding: 1 March 2011 gives 132011 and 10 December 2011 gives 10122011. The last
// three rows show that slashes, dots and colons in the company name do not reach the file name.
TEST(VirmaniPlate, PredlozenoIme) {
    const struct {
        const char* firma;
        QDate mesec;
        const char* ime;
    } slucajevi[] = {
        {"Moja firma", QDate(2011, 3, 1), "Moja_Plata_Neto_132011.txt"},
        {" Abc ", QDate(2011, 12, 10), "Abc_Plata_Neto_10122011.txt"},
        {"../x/y", QDate(2011, 3, 1), "x_Plata_Neto_132011.txt"},
        {"a/b..c", QDate(2011, 3, 1), "ab_Plata_Neto_132011.txt"},
        {"C:\\Wi", QDate(2011, 3, 1), "CWi_Plata_Neto_132011.txt"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(
            NaloziPlata::PredlozenoIme(QString::fromUtf8(c.firma), S("_Plata_Neto_"), c.mesec),
            QLatin1String(c.ime))
            << c.firma;
}

// Opening without a run: a cancelled chooser closes the screen unseen; a chosen run is loaded,
// its name in the status bar, the first bank's employees listed. F10 cancelled keeps the run.
TEST_F(VirmaniPlateDb, Otvaranje) {
    const int a = banka("Banka A", "160-1-1");
    zaposli({"Prvi", a, "160-100-11", 100});
    zaposli({"Drugi", a, "160-200-22", 200});
    {
        test::OdgovoriIzbora izbori;
        // Answers are queued under the chooser's name; a nullptr entry means that the user
        // cancels.
        izbori.izbori[S("F_Obracun_Plata_Izbor")] = {nullptr};
        F_Virmani_Plate f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.lngOpId, 0);
    }
    test::OdgovoriIzbora izbori;
    // Two answers, used in order: the first picks the run when the screen opens, the second
    // cancels the chooser that Selekcija() brings up.
    izbori.izbori[S("F_Obracun_Plata_Izbor")] = {[&](QObject* o) {
                                                     o->setProperty("Op_Id", op);
                                                     o->setProperty("Op_NAZIV",
                                                                    S("Mart 2011: Ceo mesec"));
                                                 },
                                                 nullptr};
    F_Virmani_Plate f;
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.lngOpId, op);
    EXPECT_EQ(f.windowTitle(), S("Plate radnika za isplatu "));
    const auto panel = [&](const char* ime) {
        return f.findChild<QLabel*>(QLatin1String(ime))->text();
    };
    EXPECT_EQ(panel("Panel2"), QString::fromUtf8("Obračun: \"Mart 2011: Ceo mesec\""));
    // The first of the two employees of bank A is current, so the count covers the employee list
    // and not the bank list.
    EXPECT_EQ(panel("Panel1"), S("1-i od 2"));
    EXPECT_EQ(f.obracun().tip, S("Ceo mesec"));
    f.Selekcija();
    EXPECT_EQ(f.lngOpId, op);
    EXPECT_EQ(panel("Panel1"), S("1-i od 2"));
    f.close();
    // Closing clears the run, so a form shown again does not start from the old one.
    EXPECT_EQ(f.lngOpId, 0);
}

// Three employees in two banks, one on a sub-account and one with 0: the file's name proposed in
// the orders folder, the payer chosen, two orders; the FX list of the same run with the payer.
TEST_F(VirmaniPlateDb, DatotekaIFx) {
    const int a = banka("Banka A", "160-1-1");
    const int b = banka("Banka B", "170-2-2");
    zaposli({"Petrović", a, "160-100-11", 45678.9149});
    zaposli({"Drugi", a, "4455", 32109.8749, true, true});
    zaposli({"Nula", b, "170-300-33", 0});
    sesija().strHalkomNalozi = folder();
    putanja = folder() + S("/plata.txt");
    test::OdgovoriIzbora izbori;
    const auto racun = [](QObject* o) {
        o->setProperty("Tr_Broj", S("205-9-99"));
        o->setProperty("Banka", S("Banka Z"));
    };
    // The payer's account is asked for twice in this test, once by IzvozUHalkom() and once by
    // FxVirmani(), so two answers are queued.
    izbori.izbori[S("F_Tekuci_Racun_Izbor")] = {racun, racun};
    RecordSet fx;
    // The rows are cloned while the FX screen is up, because the checks run after FxVirmani() has
    // returned.
    izbori.izbori[S("Pre_Fx_Virmani")] = {
        [&](QObject* o) { fx = qobject_cast<Pre_Fx_Virmani*>(o)->rs.Clone(); }};
    F_Virmani_Plate f;
    // With the run set before Show() no chooser is needed, and none is queued here.
    f.lngOpId = op;
    f.strOpNaziv = S("Mart 2011: Ceo mesec");
    f.Show();
    f.IzvozUHalkom();
    // The name starts with "Moja" although the payer inside the file is Zorel d.o.o., so the two
    // do not come from the same source.
    EXPECT_EQ(predlozeno, S("Moja_Plata_Neto_132011.txt"));
    EXPECT_EQ(ponudjeniFolder, sesija().strHalkomNalozi);
    QFile fajl(putanja);
    ASSERT_TRUE(fajl.open(QIODevice::ReadOnly));
    // The rows carry the current day from Sat, not a date of the run.
    const QByteArray dan = Sat::danas().toString(S("ddMMyy")).toLatin1();
    // The file has fixed column widths: l pads text on the right, d pads numbers and references on
    // the left. Neither shortens a value that is too long, so an expected text must fit its width.
    const auto l = [](const char* t, int n) { return QByteArray(t).leftJustified(n, ' '); };
    const auto d = [](const char* t, int n, char c = ' ') {
        return QByteArray(t).rightJustified(n, c);
    };
    // An account is written in 18 digits: the first three, then the rest without dashes, filled
    // with zeros to 15. So 205-9-99 becomes 205 and 000000000000999.
    const QByteArray platilac = "205000000000000999" + l("Zorel d.o.o.", 35) + l("Beograd", 10);
    const QByteArray opis = l("Uplata neto zarade za Mart, 2011", 36);
    // A header row, a row with the total and the number of orders, then one row for each order and
    // a closing 0x1A byte. Amounts are in hundredths: 4567891 + 3210987 = 7778878. The name is
    // written as Petrovic, without the accent.
    const QByteArray ocekivano =
        platilac + dan + QByteArray(98, ' ') + "MULTI E-BANK0\r\n" + platilac +
        d("7778878", 15, '0') + d("2", 5, '0') + QByteArray(96, ' ') + "9\r\n" +
        "160000000000010011" + l("Petrovic Ana", 35) + l("Novi Sad", 10) + "0" + d("", 2) +
        d("", 23) + opis + "00000 240" + "  " + d("4567891", 13) + d("", 2) + d("", 23) + dan +
        "01\r\n" + "160000000000000011" + l("Drugi Ana", 35) + l("Novi Sad", 10) + "0" + d("", 2) +
        d("", 23) + opis + "00000 240" + "  " + d("3210987", 13) + d("", 2) + d("4455", 23) + dan +
        "01\r\n" + "\x1a";
    EXPECT_EQ(fajl.readAll(), ocekivano);

    f.FxVirmani();
    ASSERT_EQ(fx.RecordCount(), 2);
    fx.MoveFirst();
    EXPECT_EQ(fx.value(S("Duznik_Racun")).toString(), S("205-9-99"));
    EXPECT_EQ(fx.value(S("Banka_Naziv")).toString(), S("Banka Z"));
    EXPECT_EQ(fx.value(S("Duznik_Naziv")).toString(), S("Zorel d.o.o."));
    // Here the name keeps its ć, so the change to plain letters belongs to the file and not to the
    // shared order rows.
    EXPECT_EQ(fx.value(S("Poverilac_Naziv")).toString(), QString::fromUtf8("Petrović Ana"));
    EXPECT_TRUE(poruke.poruke.empty());
}

// The prints: all employee lists straight to the printer after "Da" (one a bank row, the first
// bank in focus after), nothing after "Ne"; the collective orders with preview from the toolbar
// and straight to the printer from the menu; the individual orders of a bank with preview.
TEST_F(VirmaniPlateDb, Stampe) {
    const int a = banka("Banka A", "160-1-1"), b = banka("Banka B", "170-2-2");
    const int c = banka("Banka C", "180-3-3");
    zaposli({"Prvi", a, "160-100-11", 100});
    zaposli({"Drugi", b, "170-200-22", 200, true});
    zaposli({"Cetvrti", b, "170-400-44", 400});
    zaposli({"Treci", c, "180-300-33", 3.333 * 99.99});
    int direktno = 0;
    // Replaces the printer with a counter; returning true reports the print as done.
    modStampa::postaviStampanje([&](report::StranicaModel&, const QString&) {
        ++direktno;
        return true;
    });
    test::OdgovoriIzbora izbori;
    F_Virmani_Plate f;
    f.lngOpId = op;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    // Starts on the last bank so that the later check for row 0 proves that the printing moved the
    // focus back.
    f.PostaviRed(2);
    // Answers are used in order: the first call is refused and prints nothing, the second prints
    // one list for each of the three banks.
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    f.StampaSvihListi();
    EXPECT_EQ(direktno, 0);
    f.StampaSvihListi();
    EXPECT_EQ(direktno, 3);
    EXPECT_EQ(f.tekuciRed(), 0);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    // The message texts are in the YUSCII code, where [ stands for Š and ` for ž.
    EXPECT_EQ(poruke.poruke[1].naslov, S("[tampa SVIH lista"));
    izbori.prikazane.clear();
    // The count goes from 3 to 4: the collective orders of all banks form one print job.
    f.ZbirniVirmani(false);
    EXPECT_EQ(direktno, 4);
    f.ZbirniVirmani(true);
    // Both calls ask for the payer's account, but only the one with true opens the preview
    // Izv_Opsti.
    EXPECT_EQ(izbori.prikazane, (std::vector<QString>{S("F_Tekuci_Racun_Izbor"),
                                                      S("F_Tekuci_Racun_Izbor"), S("Izv_Opsti")}));
    // Bank B: the individual order of its marked account after the rounding question.
    izbori.prikazane.clear();
    f.PostaviRed(1);
    poruke.odgovori = {modOpsti::IzlazNe};
    // The argument false limits the orders to the current bank row; true, used below, takes every
    // bank.
    f.PojedinacniVirmani(false);
    EXPECT_EQ(izbori.prikazane, (std::vector<QString>{S("F_Tekuci_Racun_Izbor"), S("Izv_Opsti")}));
    EXPECT_EQ(poruke.poruke.back().tekst, S("Zaokru`iti iznose?"));
    // Every bank: an order without a recipient account is named and still printed.
    Sql::izvrsi(db(), S("UPDATE Tekuci_Racuni SET Tr_Broj = '' WHERE Tr_Broj = '170-200-22'"));
    izbori.prikazane.clear();
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.PojedinacniVirmani(true);
    EXPECT_EQ(izbori.prikazane.back(), S("Izv_Opsti"));
    // The rounding question comes first, then the notice with the employee's name.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].naslov, S("Virmani"));
    EXPECT_EQ(poruke.poruke[1].tekst, S("Radnik: Drugi Ana nema racun!!!"));
    EXPECT_EQ(f.tekuciRed(), 0);
    // The print hook refers to the local counter and outlives the form, so it has to be removed
    // before the test ends.
    modStampa::postaviStampanje({});
}

}  // namespace
