// The lines to pay of a run and of a period: the contribution lines with the nudge and the
// rounding, the chamber lines above 0 without it, the references of an ordinary and a public
// firm, the warnings about the firm's legal person; the chamber contributions kept and their
// total percent; the OPJ and OD breakdowns with their rounding spread; the run's payment
// lists by bank, by creditor and group loan, the self-contributions and the sums.
#include "core/Izbori.h"
#include "masterdata/placanja/UslugePozivaNaBroj.h"
#include "payroll/obracuni/Izbori.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/ZameniKuku.h"

using namespace zorel;

namespace {

#define S QStringLiteral

// Model 97 control digits of a body of digits.
QString kontrolne(const QString& telo) {
    int r = 0;
    for (const QChar c : telo) r = (r * 10 + (c.unicode() - '0')) % 97;
    return QStringLiteral("%1").arg(98 - r * 100 % 97, 2, 10, QLatin1Char('0'));
}

// The firm's municipality code and tax number, which SetUp writes to the database. They are kept
// as constants because the expected reference is built from the same two values.
const QString kOpstina = S("70106");
const QString kPib = S("100200300");

// Fixture of a firm with municipality, legal kind and payee accounts. It is itself the display of
// the choice dialogs, so a question raised by the tested code comes back to the prikazi methods
// here and is answered without a window.
class DoprinosiDb : public test::PlateDb, public izbori::Prikaz {
  protected:
    void SetUp() override {
        PlateDb::SetUp();
        // The display set before is kept and put back in TearDown; without that, the global
        // pointer would refer to this fixture after it is destroyed.
        pre_ = izbori::postaviPrikaz(this);
        // The municipality and the sub-kind go in before the firm is updated, because the firm's
        // row needs their ids. The old code '123' is written too: the reference of a public
        // enterprise starts with it.
        opsId =
            id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('70106', 'Palilula') "
               "RETURNING Ops_Id");
        vprId =
            id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV, Vpr_Oznaka) VALUES "
               "('Preduze}e', 'DOO') RETURNING Vpr_Id");
        Sql::izvrsi(db(),
                    S("UPDATE Pravna_Lica SET Ops_Id = :o, Vpr_Id = :v, Pl_PIB = :p, "
                      "Pl_Stara_Sifra = '123' WHERE Pl_Id = 1"),
                    {{S("o"), opsId}, {S("v"), vprId}, {S("p"), kPib}});
        // Payee accounts of three elements for the firm's sub-kind; PIO has a second one
        // marked for workers, which wins.
        uplatni("RADNIK_PIO", "840-1111-11", false);
        // The worker's account is added after the plain one for the same element and sub-kind, so
        // the choice has to rest on the flag. The tests expect 840-2222-22 on the PIO line.
        uplatni("RADNIK_PIO", "840-2222-22", true);
        uplatni("RADNIK_ZDRAVSTVO", "840-3333-33", false);
        uplatni("RADNIK_POREZ", "840-4444-44", false);
        uplatni("RADNIK_NEZAPOSLENI", "840-5555-55", false);
        // Another sub-kind's account of the total gross: not the firm's.
        const int drugi =
            id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV, Vpr_Oznaka) VALUES "
               "('Drugo', 'X') RETURNING Vpr_Id");
        // The gross gets a payee account under a foreign sub-kind. If the lines were matched by
        // element alone, the gross would show up as a seventh line in the test of one run.
        uplatni("UKUPNA_BRUTO_ZARADA", "840-9999-99", false, drugi);
    }
    void TearDown() override {
        izbori::postaviPrikaz(pre_);
        PlateDb::TearDown();
    }
    // Adds a current account and ties it to a scheme element and a legal sub-kind. A vpr of 0
    // stands for the firm's own sub-kind, as a default argument can't name a member. The element
    // is looked up by name through INSERT ... SELECT, so a misspelt one inserts no row and raises
    // no error.
    void uplatni(const char* element, const char* racun, bool radnik, int vpr = 0) {
        const int tr = id("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES (:b) RETURNING Tr_Id",
                          {{S("b"), QLatin1String(racun)}});
        Sql::izvrsi(db(),
                    S("INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id, Utr_Radnik) "
                      "SELECT Sop_Id, :v, :t, :r FROM Shema_Obracuna_Plata WHERE Sop_Element = "
                      ":e"),
                    {{S("v"), vpr ? vpr : vprId},
                     {S("t"), tr},
                     {S("r"), radnik ? -1 : 0},
                     {S("e"), QLatin1String(element)}});
    }
    // Adds a chamber contribution for firm 1 and returns its id. With racunaj set, the amount is
    // procenat percent of the element's total; without it, the element's total is taken as it
    // stands, whatever the percent. Flags are stored as -1 and 0.
    int komora(int redBr, const char* naziv, double procenat, const char* element, bool aktivan,
               bool racunaj) {
        return id(
            "INSERT INTO Doprinosi (Kom_Id, Dop_Red_Br, Dop_Naziv, Dop_Tekuci_Racun, "
            "Dop_Procenat, Dop_Aktivan, Dop_Element, Dop_Racunaj_Procenat) VALUES (1, :r, "
            ":n, '205-1-1', :p, :a, :e, :c) RETURNING Dop_Id",
            {{S("r"), redBr},
             {S("n"), QLatin1String(naziv)},
             {S("p"), procenat},
             {S("a"), aktivan ? -1 : 0},
             {S("e"), QLatin1String(element)},
             {S("c"), racunaj ? -1 : 0}});
    }
    // A run of the month with one salary a list of element values.
    int obracunSa(
        const QDate& mesec,
        std::initializer_list<std::initializer_list<std::pair<const char*, double>>> plate) {
        const int op = obracun(mesec);
        for (const auto& p : plate) {
            const int plt = plata(op, radnik("Petrovi}", QDate(2000, 1, 1)));
            for (const auto& [e, v] : p) element(plt, e, v);
        }
        return op;
    }
    // A line to pay as plain values, so that lines can be compared by index.
    struct Red {
        QString doprinos;
        double iznos;
        QString racun;
        QString sifra;
        QString poziv;
    };
    // Copies the lines out and checks on the way what holds for both kinds of line: ordinals run
    // from 1 without a gap and the reference model is 97. It uses EXPECT, since a fatal ASSERT
    // can't stand in a function that returns a value.
    static std::vector<Red> redovi(RecordSet rs) {
        std::vector<Red> v;
        int redBr = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.value(S("Redbr")).toInt(), ++redBr);
            EXPECT_EQ(rs.value(S("V_Broj_Modela")).toString(), S("97"));
            v.push_back({rs.value(S("Doprinos")).toString(), rs.value(S("Iznos")).toDouble(),
                         rs.value(S("Racun")).toString(),
                         rs.value(S("V_Sifra_Placanja")).toString(),
                         rs.value(S("V_Poziv_Na_Broj")).toString()});
        }
        return v;
    }
    void prikazi(izbori::Dana&) override {}
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    // Answers the question about persons with the option the test has set and counts how often it
    // was asked. The founders are naziv(1) but answer 2: names count from 0 and answers from 1,
    // which leaves 0 for a cancelled dialog.
    void prikazi(izbori::Opcije& o) override {
        ++pitanja;
        EXPECT_EQ(o.lngBrojOpcija, 3);
        EXPECT_EQ(o.naziv(1), S("Osniva~i"));
        o.lngOpcija = opcija;
    }
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}

    // Ids filled by SetUp, then the answer to give and the number of questions seen. The two last
    // are set by the test before it calls code that asks.
    int opsId = 0, vprId = 0;
    int opcija = 0, pitanja = 0;
    izbori::Prikaz* pre_ = nullptr;
};

// Reference of an ordinary firm: control digits, municipality, tax number. The remainder of
// 70106100200300 by 97 is 2, so the control is 98 - 200 % 97 = 92 and the whole is
// 9270106100200300. It must stay below kOpstina and kPib, because objects at this level are
// initialised in the order they are written.
const QString kReferenca = kontrolne(kOpstina + kPib) + kOpstina + kPib;

// One run: its lines in the order of the scheme, every payable element also at 0, the other
// elements and the inactive or empty chamber contributions without a line.
TEST_F(DoprinosiDb, DoprinosiObracuna) {
    // Two salaries whose tax adds up to 9203.7036 and gross to 87654.32. 1234.50 and 1234.49 sit
    // on both sides of the rounding limit. The 0 for unemployment is there to show that a zero
    // item still gives a line.
    const int op = obracunSa(QDate(2011, 3, 1),
                             {{{"RADNIK_PIO", 1234.50},
                               {"RADNIK_ZDRAVSTVO", 1234.49},
                               {"RADNIK_POREZ", 4601.85},
                               {"RADNIK_NEZAPOSLENI", 0},
                               {"UKUPNA_BRUTO_ZARADA", 40000},
                               {"MINULI_RAD", 1234.5}},
                              {{"RADNIK_POREZ", 4601.8536}, {"UKUPNA_BRUTO_ZARADA", 47654.32}}});
    // Four chamber rows, of which two give a line: a percent of the gross, and an amount taken
    // over whole. The third is inactive and the fourth rests on an element the run has no amount
    // for, so it comes to 0.
    komora(1, "Privredna komora", 0.125, "UKUPNA_BRUTO_ZARADA", true, true);
    komora(2, "Fond", 0, "MINULI_RAD", true, false);
    komora(3, "Neaktivna", 5, "UKUPNA_BRUTO_ZARADA", false, true);
    komora(4, "Bez osnovice", 5, "KREDITI", true, true);
    struct Slucaj {
        bool ceo;
        double pio, zdravstvo, porez, komora, fond;
    };
    // Whole amounts first, then two decimals. The same 1234.50 becomes 1235 for PIO but 1234 for
    // Fond: the nudge lifts a contribution's half upwards, while a chamber line goes without it
    // and the half falls to the even number. The chamber's 0.125 percent of 87654.32 is 109.5679,
    // hence 110 or 109.57.
    for (const Slucaj& c : {Slucaj{true, 1235, 1234, 9204, 110, 1234},
                            Slucaj{false, 1234.50, 1234.49, 9203.70, 109.57, 1234.50}}) {
        SCOPED_TRACE(c.ceo);
        const std::vector<Red> r = redovi(clsObracunPlata_BUS().ObracunajDoprinose(op, c.ceo));
        ASSERT_EQ(r.size(), 6u);
        // Unemployment stands before the tax although the salary lists it after: the order comes
        // from the scheme, with the chamber lines behind it by their own ordinal.
        const std::pair<QString, double> ocekivano[] = {
            {S("PIO - zaposleni"), c.pio},       {S("Zdravstvo - zaposleni"), c.zdravstvo},
            {S("Nezaposlenost - zaposleni"), 0}, {S("Porez na zaradu"), c.porez},
            {S("Privredna komora"), c.komora},   {S("Fond"), c.fond}};
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].doprinos, ocekivano[i].first);
            EXPECT_DOUBLE_EQ(r[i].iznos, ocekivano[i].second) << i;
            // The first four lines are contributions with code 253, the last two chamber lines
            // with 290. All six carry the same reference, since the firm isn't a public
            // enterprise.
            EXPECT_EQ(r[i].sifra, i < 4 ? S("253") : S("290"));
            EXPECT_EQ(r[i].poziv, kReferenca);
        }
        EXPECT_EQ(r[0].racun, S("840-2222-22"));
        EXPECT_EQ(r[4].racun, S("205-1-1"));
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// A public enterprise: its contribution lines take the reference of its posting scheme's debit
// account of the element (empty without one); its chamber line that of its own municipality.
// A firm without municipality and legal kind: both warnings, empty references.
TEST_F(DoprinosiDb, ReferenceIPoruke) {
    // Tax and unemployment have payee accounts but no item in this run, so three lines are
    // expected: PIO, health and the chamber. A missing item gives no line, unlike an item of 0.
    const int op = obracunSa(
        QDate(2011, 3, 1),
        {{{"RADNIK_PIO", 1000}, {"RADNIK_ZDRAVSTVO", 500}, {"UKUPNA_BRUTO_ZARADA", 87654.32}}});
    komora(1, "Komora", 1, "UKUPNA_BRUTO_ZARADA", true, true);
    const int jp =
        id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV, Vpr_Oznaka) VALUES "
           "('Javno preduze}e', 'JP') RETURNING Vpr_Id");
    // The payee accounts move to the public sub-kind together with the firm. If the firm alone
    // were changed, its contributions would match no account and their lines would be gone.
    Sql::izvrsi(db(), S("UPDATE Uplatni_Tekuci_Racuni SET Vpr_Id = :j WHERE Vpr_Id = :v"),
                {{S("j"), jp}, {S("v"), vprId}});
    Sql::izvrsi(db(), S("UPDATE Pravna_Lica SET Vpr_Id = :j WHERE Pl_Id = 1"), {{S("j"), jp}});
    // Stands in for the posting scheme. It knows the document "OP" alone and there a single debit
    // account, that of PIO, so the health line has nothing to build a reference from and must come
    // out empty.
    test::ZameniKuku<UslugePozivaNaBroj::StavkeSheme> stavke{
        &UslugePozivaNaBroj::postaviStavkeSheme,
        [](const QString& dok) -> std::optional<std::vector<UslugePozivaNaBroj::StavkaSheme>> {
            if (dok != S("OP")) return std::nullopt;
            return std::vector<UslugePozivaNaBroj::StavkaSheme>{
                {S("RADNIK_PIO"), true, S("23110099")}};
        }};
    // The expected body starts with the firm's old code 123, followed by the first six digits of
    // the account 23110099. Its remainder by 97 is 57, so the control digits are 98 - 5700 % 97 =
    // 24.
    const QString telo = S("123") + S("231100") + S("0004610");
    std::vector<Red> r = redovi(clsObracunPlata_BUS().ObracunajDoprinose(op, false));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].poziv, kontrolne(telo) + telo);
    EXPECT_EQ(r[1].poziv, QString());
    EXPECT_EQ(r[2].poziv, kReferenca);
    EXPECT_DOUBLE_EQ(r[2].iznos, 876.54);
    EXPECT_TRUE(poruke.poruke.empty());

    // Both links are removed at once so that one call has to give both warnings. The list of
    // messages was still empty a line above, so the two counted below come from the second call
    // alone, and their order is fixed: municipality, then kind.
    Sql::izvrsi(db(), S("UPDATE Pravna_Lica SET Ops_Id = NULL, Vpr_Id = NULL WHERE Pl_Id = 1"));
    r = redovi(clsObracunPlata_BUS().ObracunajDoprinose(op, true));
    // No sub-kind: no payee account matches; the chamber line stays, without a reference.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].poziv, QString());
    // One percent of 87654.32 is 876.5432, here rounded to a whole amount; the call before asked
    // for decimals and got 876.54.
    EXPECT_DOUBLE_EQ(r[0].iznos, 877);
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Niste uneli op{tinu mati~nog pravnog lica!"));
    EXPECT_EQ(poruke.poruke[1].tekst, S("Niste uneli vrstu pravnog lica za mati~no preduze}e!"));
    for (const auto& p : poruke.poruke) {
        EXPECT_EQ(p.naslov, S("Porezi i doprinosi"));
        EXPECT_EQ(p.tip, 2);
    }
}

// A period: the runs of its months, lines merged by name with their rounded amounts added, no
// chamber lines; a 0 date gives an empty list.
TEST_F(DoprinosiDb, DoprinosiPerioda) {
    // Runs of January and February fall in the period and April's does not; its 7777 would be seen
    // at once in the sum. The chamber row rests on PIO, which has amounts, so its absence below is
    // due to the period and not to an empty base.
    obracunSa(QDate(2011, 1, 1), {{{"RADNIK_PIO", 1000.125}}});
    obracunSa(QDate(2011, 2, 1), {{{"RADNIK_PIO", 1000.5}, {"RADNIK_ZDRAVSTVO", 3.333 * 99.99}}});
    obracunSa(QDate(2011, 4, 1), {{{"RADNIK_PIO", 7777}}});
    komora(1, "Komora", 1, "RADNIK_PIO", true, true);
    const QDateTime od = QDate(2011, 1, 1).startOfDay(), doDana = QDate(2011, 3, 1).startOfDay();
    struct Slucaj {
        bool ceo;
        double pio, zdravstvo;
    };
    // Each run is rounded before the adding. In whole amounts PIO gives 1000 + 1001 = 2001, where
    // the nudge lifts 1000.5; in decimals 1000.13 + 1000.50 = 2000.63. Health is 3.333 * 99.99 =
    // 333.26667, so 333 or 333.27, from February alone.
    for (const Slucaj& c : {Slucaj{true, 2001, 333}, Slucaj{false, 2000.63, 333.27}}) {
        const std::vector<Red> r =
            redovi(clsObracunPlata_BUS().ObracunajSveDoprinose(od, doDana, c.ceo));
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].doprinos, S("PIO - zaposleni"));
        EXPECT_DOUBLE_EQ(r[0].iznos, c.pio);
        EXPECT_EQ(r[0].racun, S("840-2222-22"));
        EXPECT_EQ(r[0].poziv, kReferenca);
        EXPECT_DOUBLE_EQ(r[1].iznos, c.zdravstvo);
        EXPECT_EQ(r[1].sifra, S("253"));
    }
    // An empty period must still give an open record set, so that a caller can count or walk it
    // without a check. The zero date is tried as the start, and an invalid QDateTime as the end.
    RecordSet prazan = clsObracunPlata_BUS().ObracunajSveDoprinose(
        modStandardneFunkcije::NultiDatum(), doDana, true);
    ASSERT_TRUE(prazan.IsOpen());
    EXPECT_EQ(prazan.RecordCount(), 0);
    EXPECT_EQ(clsObracunPlata_BUS().ObracunajSveDoprinose(od, QDateTime(), true).RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The chamber contributions: a new row's defaults, a change, a delete, the firm's own only;
// the active ones' total percent.
TEST_F(DoprinosiDb, KomoreIProcenat) {
    // Without a single contribution the total is 0 and not an empty value.
    EXPECT_DOUBLE_EQ(clsObracunPlata_BUS().UkupanProcenatDoprinosa(), 0);
    clsObracunPlata_DAL dal;
    // The call passes neither an element nor the percent flag, so both have to come from defaults:
    // the total gross, with the percent applied.
    const int a = dal.DodajDoprinos(1, S("<naziv doprinosa>"), QString(), 0);
    ASSERT_GT(a, 0);
    EXPECT_EQ(vrednost("SELECT Dop_Element FROM Doprinosi WHERE Dop_Id = :d", {{S("d"), a}}),
              S("UKUPNA_BRUTO_ZARADA"));
    EXPECT_NE(
        vrednost("SELECT Dop_Racunaj_Procenat FROM Doprinosi WHERE Dop_Id = :d", {{S("d"), a}})
            .toInt(),
        0);
    // The last argument is the active flag. The first row stays active with 0.125; the third is
    // switched off below and its 3 percent must drop out of the total, though not out of the list.
    ASSERT_TRUE(dal.IzmeniDoprinos(a, 1, S("Komora"), S("205-1-1"), 0.125, true));
    const int b = dal.DodajDoprinos(2, S("Fond"), QString(), 1.5);
    const int c = dal.DodajDoprinos(3, S("Stari"), QString(), 3);
    ASSERT_TRUE(dal.IzmeniDoprinos(c, 3, S("Stari"), QString(), 3, false));
    test::dodajFirmu(db(), 2);
    // The firm isn't an argument of the call but comes from the session, so the session is
    // switched for one insert and then put back. Left at 2, the checks below would see the other
    // firm's 50 percent.
    sesija().lngKomId = 2;
    EXPECT_GT(clsObracunPlata_DAL().DodajDoprinos(1, S("Druga"), QString(), 50), 0);
    sesija().lngKomId = 1;
    // 0.125 + 1.5 = 1.625: without the inactive 3 and the other firm's 50. The list below does
    // hold the inactive row, so it counts three.
    EXPECT_DOUBLE_EQ(clsObracunPlata_BUS().UkupanProcenatDoprinosa(), 1.625);
    RecordSet rs = dal.IzlistajDoprinose();
    ASSERT_EQ(rs.RecordCount(), 3);
    rs.MoveFirst();
    EXPECT_EQ(rs.value(S("Dop_Naziv")).toString(), S("Komora"));
    EXPECT_EQ(rs.value(S("Dop_Tekuci_Racun")).toString(), S("205-1-1"));
    ASSERT_TRUE(dal.BrisiDoprinos(b));
    EXPECT_DOUBLE_EQ(clsObracunPlata_BUS().UkupanProcenatDoprinosa(), 0.125);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The OPJ breakdown: three municipalities of 10.40 give 11, 10, 10 and 31; none, nothing.
TEST_F(DoprinosiDb, OpjSpecifikacija) {
    clsObracunPlata_BUS b;
    // A run without salaries: the total is 0 and the record set can still be counted. The same
    // object is then used for the full run, so the second call has to replace the results of the
    // first.
    const int prazan = obracun(QDate(2011, 5, 1));
    EXPECT_DOUBLE_EQ(b.Izlistaj_OPJ_Specifikaciju(prazan), 0);
    EXPECT_EQ(b.rsOPJ.RecordCount(), 0);

    const int op = obracun(QDate(2011, 6, 1));
    // The municipalities are entered out of order on purpose: the breakdown sorts by code, and the
    // first row after sorting is the one that takes the rounding difference.
    for (const char* sifra : {"003", "001", "002"}) {
        const int ops =
            id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES (:s, :s) RETURNING "
               "Ops_Id",
               {{S("s"), QLatin1String(sifra)}});
        const int rad = radnik("Jovanovi}", QDate(2000, 1, 1));
        // The municipality belongs to the person, not to the employment, so the update goes from
        // Radi to Fizicka_Lica.
        Sql::izvrsi(db(),
                    S("UPDATE Fizicka_Lica SET Ops_Id = :o WHERE Fl_Id = (SELECT Fl_Id FROM Radi "
                      "WHERE Rad_Id = :r)"),
                    {{S("o"), ops}, {S("r"), rad}});
        element(plata(op, rad), "RADNIK_POREZ", 10.40);
    }
    // The total is rounded from the sum, 31.2 to 31, while the rows round to 10 each and make 30.
    // The missing 1 goes to the first row, 001, so that the rows add up to the total returned.
    EXPECT_DOUBLE_EQ(b.Izlistaj_OPJ_Specifikaciju(op), 31);
    ASSERT_EQ(b.rsOPJ.RecordCount(), 3);
    const std::pair<const char*, double> ocekivano[] = {{"001", 11}, {"002", 10}, {"003", 10}};
    b.rsOPJ.MoveFirst();
    for (const auto& [sifra, porez] : ocekivano) {
        EXPECT_EQ(b.rsOPJ.value(S("Sifra")).toString(), QLatin1String(sifra));
        EXPECT_DOUBLE_EQ(b.rsOPJ.value(S("Porez")).toDouble(), porez);
        b.rsOPJ.MoveNext();
    }
    EXPECT_EQ(b.rsLista.RecordCount(), 3);
}

// The OD breakdown: by branch code (two municipalities of one branch in one row), each
// column's difference spread from the first row; the persons asked through the options,
// cancelling asks for neither.
TEST_F(DoprinosiDb, OdSpecifikacija) {
    const int op = obracun(QDate(2011, 6, 1));
    const auto filijala = [&](const char* sifra) {
        return id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES (:s, :s) RETURNING Ops_Id",
                  {{S("s"), QLatin1String(sifra)}});
    };
    const int f1 = filijala("F1"), f2 = filijala("F2");
    int opstina = 0;
    // Adds an employee with a municipality of his own under the given branch. Codes X1, X2 and so
    // on differ by employee, so rows can merge through the branch and not through a shared
    // municipality. z is the employee's health contribution and p the employer's.
    const auto zaposleni = [&](int filijalaId, double z, double p, bool osnivac) {
        const int ops =
            id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV, Ops_Id_Filijala) VALUES "
               "(:s, :s, :f) RETURNING Ops_Id",
               {{S("s"), S("X%1").arg(++opstina)}, {S("f"), filijalaId}});
        const int rad = radnik("Markovi}", QDate(2000, 1, 1));
        Sql::izvrsi(db(),
                    S("UPDATE Fizicka_Lica SET Ops_Id = :o WHERE Fl_Id = (SELECT Fl_Id FROM Radi "
                      "WHERE Rad_Id = :r)"),
                    {{S("o"), ops}, {S("r"), rad}});
        Sql::izvrsi(db(), S("UPDATE Radi SET Rad_Osnivac = :o WHERE Rad_Id = :r"),
                    {{S("o"), osnivac ? -1 : 0}, {S("r"), rad}});
        const int plt = plata(op, rad);
        element(plt, "RADNIK_ZDRAVSTVO", z);
        element(plt, "POSLODAVAC_ZDRAVSTVO", p);
    };
    zaposleni(f1, 10.60, 5.20, false);
    zaposleni(f2, 10.60, 5.20, false);
    zaposleni(f2, 0.3, 0.2, false);  // rounds to 0 in both: not taken
    zaposleni(f1, 100, 50, true);
    // Hides the fixture's struct of the same name inside this test; here a row is a branch with
    // its two amounts.
    struct Red {
        const char* sifra;
        double z, p;
    };
    struct Slucaj {
        int opcija;
        std::vector<Red> redovi;
        double ukupnoZ, ukupnoP;
    };
    // For option 1 the rows round to 11 and 11, but 21.2 rounds to 21, so the first row gives up 1
    // and becomes 10. The employer's 5 and 5 already match 10.4 rounded. Option 3 joins 10.60 and
    // 100 under F1: 111 + 11 is 122 against 121, hence 110.
    const Slucaj slucajevi[] = {{1, {{"F1", 10, 5}, {"F2", 11, 5}}, 21.2, 10.4},
                                {2, {{"F1", 100, 50}}, 100, 50},
                                {3, {{"F1", 110, 55}, {"F2", 11, 5}}, 121.2, 60.4},
                                {0, {}, 0, 0}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opcija);
        opcija = c.opcija;
        // Set back for each case, so that the check below proves a single question per call, also
        // when it is cancelled.
        pitanja = 0;
        EXPECT_EQ(IzaberiOsobeOD(), c.opcija);
        EXPECT_EQ(pitanja, 1);
        clsObracunPlata_BUS b;
        // The return value is 0 for each option; the totals are read from the two fields instead.
        // They hold the unrounded sums of the rows taken: 21.2 and not 21.5, as the employee with
        // 0.3 is left out.
        EXPECT_DOUBLE_EQ(b.Izlistaj_OD_Specifikaciju(op, c.opcija), 0);
        ASSERT_EQ(b.rsOD.RecordCount(), int(c.redovi.size()));
        b.rsOD.MoveFirst();
        for (const Red& r : c.redovi) {
            EXPECT_EQ(b.rsOD.value(S("Sifra")).toString(), QLatin1String(r.sifra));
            EXPECT_DOUBLE_EQ(b.rsOD.value(S("Doprinosi_Zaposleni")).toDouble(), r.z);
            EXPECT_DOUBLE_EQ(b.rsOD.value(S("Doprinosi_Poslodavac")).toDouble(), r.p);
            b.rsOD.MoveNext();
        }
        EXPECT_NEAR(b.dblUkupnoZ, c.ukupnoZ, 1e-9);
        EXPECT_NEAR(b.dblUkupnoP, c.ukupnoP, 1e-9);
        if (c.opcija == 0) EXPECT_EQ(b.rsLista.RecordCount(), 0);
    }
}

// Salaries to pay by bank and passbook flag with the bank's template, the employees of one bank
// row, none for bank 0; the net pay in cash and to accounts; the element sums.
TEST_F(DoprinosiDb, PlateZaIsplatu) {
    // Creates a bank as a legal person with its own account and a payment template. The template
    // is what the summary takes its payment code and reference from.
    const auto banka = [&](const char* naziv, const char* racun) {
        const int pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id",
                          {{S("n"), QLatin1String(naziv)}});
        const int tr =
            id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, :b) RETURNING "
               "Tr_Id",
               {{S("p"), pl}, {S("b"), QLatin1String(racun)}});
        Sql::izvrsi(db(),
                    S("INSERT INTO Virmani (Pl_Id, Tr_Id, V_Sifra_Placanja, V_Broj_Modela, "
                      "V_Poziv_Na_Broj) VALUES (:p, :t, '240', '00', '11-22')"),
                    {{S("p"), pl}, {S("t"), tr}});
        return pl;
    };
    const int b1 = banka("Banka A", "160-1-1"), b2 = banka("Banka B", "170-1-1");
    const int op = obracun(QDate(2011, 7, 1));
    // Adds a salary with the given rest to pay. A bankId below 0 leaves the salary without an
    // account, which makes it a cash payment; otherwise the employee gets an account at the bank
    // and the salary points to it.
    const auto plataNa = [&](int bankId, bool knjizica, double ostatak) {
        const int rad = radnik("Ili}", QDate(2000, 1, 1));
        const int plt = plata(op, rad);
        if (bankId >= 0) {
            const int tr =
                id("INSERT INTO Tekuci_Racuni (Bank_Id, Rad_Id, Tr_Broj, Tr_Knjizica) "
                   "VALUES (:b, :r, :n, :k) RETURNING Tr_Id",
                   {{S("b"), bankId},
                    {S("r"), rad},
                    {S("n"), S("R%1").arg(rad)},
                    {S("k"), knjizica ? -1 : 0}});
            Sql::izvrsi(db(), S("UPDATE Plate SET Tr_Id = :t WHERE Plt_Id = :p"),
                        {{S("t"), tr}, {S("p"), plt}});
        }
        element(plt, "OSTATAK", ostatak);
    };
    plataNa(b1, false, 3.333 * 99.99);
    plataNa(b1, false, 1000.01);
    plataNa(b1, true, 500);
    plataNa(b2, false, 250.5);
    plataNa(-1, false, 77.77);  // cash

    clsObracunPlata_BUS b;
    RecordSet z = b.IzlistajZbirnoVirmaneZaPlate(op);
    // Five salaries give three rows: Banka A without passbook, Banka A with it, and Banka B. The
    // cash salary has no bank and so no row. The amounts stay unrounded, which is why the first
    // sum is compared with a tolerance.
    ASSERT_EQ(z.RecordCount(), 3);
    z.MoveFirst();
    EXPECT_EQ(z.value(S("Pl_Id")).toInt(), b1);
    EXPECT_EQ(z.value(S("Pl_Naziv")).toString(), S("Banka A"));
    EXPECT_EQ(z.value(S("Tr_Broj")).toString(), S("160-1-1"));
    EXPECT_EQ(z.value(S("Tr_Knjizica")).toInt(), 0);
    EXPECT_NEAR(z.value(S("Iznos")).toDouble(), 3.333 * 99.99 + 1000.01, 1e-6);
    EXPECT_EQ(z.value(S("V_Sifra_Placanja")).toString(), S("240"));
    EXPECT_EQ(z.value(S("V_Poziv_Na_Broj")).toString(), S("11-22"));
    z.MoveNext();
    EXPECT_NE(z.value(S("Tr_Knjizica")).toInt(), 0);
    EXPECT_DOUBLE_EQ(z.value(S("Iznos")).toDouble(), 500);

    RecordSet r = b.IzlistajVirmaneZaPlate(op, b1, false);
    ASSERT_EQ(r.RecordCount(), 2);
    r.MoveFirst();
    EXPECT_EQ(r.value(S("radnik")).toString(), S("Ili} Ana"));
    EXPECT_FALSE(r.value(S("Racun")).toString().isEmpty());
    EXPECT_EQ(b.IzlistajVirmaneZaPlate(op, b1, true).RecordCount(), 1);
    // Bank 0 gives an open, empty record set, so it can be shown in a grid like any other result.
    RecordSet nula = b.IzlistajVirmaneZaPlate(op, 0, false);
    ASSERT_TRUE(nula.IsOpen());
    EXPECT_EQ(nula.RecordCount(), 0);

    clsObracunPlata_DAL dal;
    // The flag splits the net pay: true is the cash part, false what goes to accounts. Together
    // they make the sum of OSTATAK below, 333.26667 + 1828.28. An element without items sums to 0.
    EXPECT_DOUBLE_EQ(dal.NetoZaIsplatuRadnicima(op, true), 77.77);
    EXPECT_NEAR(dal.NetoZaIsplatuRadnicima(op, false), 3.333 * 99.99 + 1000.01 + 750.5, 1e-6);
    EXPECT_NEAR(dal.SumirajStavku(op, S("OSTATAK")), 3.333 * 99.99 + 1828.28, 1e-6);
    EXPECT_DOUBLE_EQ(dal.SumirajStavku(op, S("RADNIK_PIO")), 0);
    EXPECT_FALSE(dal.PostojiPenzionerNaObracunu(op));
    // The same run is asked twice; the change on the employees alone turns the answer, so the
    // salaries carry no copy of the flag.
    Sql::izvrsi(db(), S("UPDATE Radi SET Rad_Penzioner = -1"));
    EXPECT_TRUE(dal.PostojiPenzionerNaObracunu(op));
    EXPECT_TRUE(poruke.poruke.empty());
}

// Loan instalments by creditor account, by group loan and by employee; the self-contributions
// by municipality and local community; a run without either gives empty lists.
TEST_F(DoprinosiDb, RateISamodoprinosi) {
    const int prazan = obracun(QDate(2011, 8, 1));
    clsObracunPlata_BUS b;
    // The four lists are tried on a run without instalments and salaries. Each must be open with
    // no rows, as with bank 0 in the test above.
    for (RecordSet rs :
         {b.IzlistajRateKreditaZbirnoPoKreditorima(prazan),
          b.IzlistajRateKreditaZbirnoPoGrupama(prazan, 0, 0), b.IzlistajRateKredita(prazan, 0, 0),
          b.IzlistajMesneSamodoprinose(prazan)}) {
        ASSERT_TRUE(rs.IsOpen());
        EXPECT_EQ(rs.RecordCount(), 0);
    }

    const int op = obracun(QDate(2011, 9, 1));
    const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka K') RETURNING Pl_Id");
    const int tr =
        id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, '180-9-9') "
           "RETURNING Tr_Id",
           {{S("p"), banka}});
    const int gkr =
        id("INSERT INTO Grupni_Krediti (Kom_Id, Pl_Id, Gkr_Naziv) VALUES (1, :p, "
           "'Zimnica') RETURNING Gkr_Id",
           {{S("p"), banka}});
    Sql::izvrsi(db(),
                S("INSERT INTO Virmani (Gkr_Id, V_Sifra_Placanja, V_Broj_Modela, "
                  "V_Poziv_Na_Broj) VALUES (:g, '241', '97', '55')"),
                {{S("g"), gkr}});
    // Adds an employee with a loan and an instalment paid in this run, and returns the employee. A
    // grupni of 0 is stored as NULL, a loan outside a group. The loan hangs on the person, hence
    // the lookup of Fl_Id.
    const auto rata = [&](int grupni, double iznos) {
        const int rad = radnik("Stani}", QDate(2000, 1, 1));
        const int fl = id("SELECT Fl_Id FROM Radi WHERE Rad_Id = :r", {{S("r"), rad}});
        const int kr =
            id("INSERT INTO Krediti_Radnika (Kom_Id, Pl_Id, Tr_Id, Fl_Id, Gkr_Id, "
               "Kr_Partija, Kr_Preostali_Dug) VALUES (1, :p, :t, :f, :g, 'P1', 900) "
               "RETURNING Kr_Id",
               {{S("p"), banka},
                {S("t"), tr},
                {S("f"), fl},
                {S("g"), grupni ? QVariant(grupni) : QVariant()}});
        Sql::izvrsi(db(),
                    S("INSERT INTO Uplate_Rata_Kredita (Op_Id, Kr_Id, Urk_Iznos) VALUES (:o, :k, "
                      ":i)"),
                    {{S("o"), op}, {S("k"), kr}, {S("i"), iznos}});
        return rad;
    };
    // No salary exists in the run at this point: the instalment lists find their rows through the
    // payments and not through salaries. All three loans go to one creditor account, so they
    // collapse into one row of 333.27 + 100.5 + 50 = 483.77.
    rata(gkr, 333.27);
    rata(gkr, 100.5);
    const int rad = rata(0, 50);
    RecordSet k = b.IzlistajRateKreditaZbirnoPoKreditorima(op);
    ASSERT_EQ(k.RecordCount(), 1);
    EXPECT_EQ(k.value(S("Kreditor_Id")).toInt(), banka);
    EXPECT_EQ(k.value(S("Tr_Broj")).toString(), S("180-9-9"));
    EXPECT_NEAR(k.value(S("Uplata")).toDouble(), 483.77, 1e-9);
    // The loan without a group is left out here: 333.27 + 100.5 = 433.77. The payment code 241
    // comes from the group's own template.
    RecordSet g = b.IzlistajRateKreditaZbirnoPoGrupama(op, banka, tr);
    ASSERT_EQ(g.RecordCount(), 1);
    EXPECT_EQ(g.value(S("Gkr_Naziv")).toString(), S("Zimnica"));
    EXPECT_NEAR(g.value(S("Uplata")).toDouble(), 433.77, 1e-9);
    EXPECT_EQ(g.value(S("V_Sifra_Placanja")).toString(), S("241"));
    // As a filter, group 0 means no restriction and lists all three loans, not just the one
    // outside a group.
    EXPECT_EQ(b.IzlistajRateKredita(op, tr, 0).RecordCount(), 3);
    EXPECT_EQ(b.IzlistajRateKredita(op, tr, gkr).RecordCount(), 2);

    // Self-contributions of one employee: municipal 13.3 and local 13.4.
    const int ops =
        id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV, Ops_Samodoprinos, "
           "Ops_Tekuci_Racun, Ops_Poziv_Na_Broj_Sufiks) VALUES ('801', 'Opstina', "
           "2, '840-7-7', '05') RETURNING Ops_Id");
    const int mz =
        id("INSERT INTO Mesne_Zajednice (Ops_Id, Mz_Naziv, Mz_Samodoprinos, "
           "Mz_Tekuci_Racun, Mz_Poziv_Na_Broj) VALUES (:o, 'Centar', 1, '840-8-8', "
           "'06') RETURNING Mz_Id",
           {{S("o"), ops}});
    Sql::izvrsi(db(),
                S("UPDATE Fizicka_Lica SET Ops_Id = :o, Mz_Id = :m WHERE Fl_Id = (SELECT Fl_Id "
                  "FROM Radi WHERE Rad_Id = :r)"),
                {{S("o"), ops}, {S("m"), mz}, {S("r"), rad}});
    const int plt = plata(op, rad);
    // The two elements are found by their place under the parent with ordinal 13, not by name:
    // sub-ordinal 3 gets 12.34 and 4 gets 5.67. Different amounts show which of the two ends up in
    // which row.
    Sql::izvrsi(db(),
                S("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) SELECT :p, e.Sop_Id, "
                  "CASE e.Sop_Pod_Red_Br WHEN 3 THEN 12.34 ELSE 5.67 END FROM "
                  "Shema_Obracuna_Plata e JOIN Shema_Obracuna_Plata r ON r.Sop_Id = "
                  "e.Sop_Id_Roditelj WHERE r.Sop_Red_Br = 13 AND e.Sop_Pod_Red_Br IN (3, 4)"),
                {{S("p"), plt}});
    RecordSet sd = b.IzlistajMesneSamodoprinose(op);
    // One employee gives two rows, the municipality's first and then the local community's, each
    // with the account of its own table.
    ASSERT_EQ(sd.RecordCount(), 2);
    sd.MoveFirst();
    EXPECT_EQ(sd.value(S("Ops_Sifra")).toString(), S("801"));
    EXPECT_EQ(sd.value(S("Racun")).toString(), S("840-7-7"));
    EXPECT_DOUBLE_EQ(sd.value(S("Iznos")).toDouble(), 12.34);
    EXPECT_EQ(sd.value(S("Poziv_Na_Broj_Sufiks")).toString(), S("05"));
    sd.MoveNext();
    EXPECT_EQ(sd.value(S("Mesna_Zajednica")).toString(), S("Centar"));
    EXPECT_EQ(sd.value(S("Racun")).toString(), S("840-8-8"));
    EXPECT_DOUBLE_EQ(sd.value(S("Iznos")).toDouble(), 5.67);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
