// What a run owes besides the net salaries, as payments. Contributions: the chamber line at
// 0.17 % of 123,456.78 in the list and the order by cents and by whole dinars, lines at 0.00
// left out, "Odustani" printing nothing, the period of two runs with its totals and header, the
// golden e-banking file. Loan instalments: the creditor's order of its total, the code and
// reference fallbacks, all orders with and without group loans, the file of two group loans of
// one creditor. Self-contributions: the payee, the reference with a suffix, the filter and the
// e-banking file's fixed model and code.
#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "finance/virmani/clsVirman.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/virmani/F_Virmani_Doprinosi.h"
#include "payroll/virmani/F_Virmani_Krediti.h"
#include "payroll/virmani/F_Virmani_Samodoprinosi.h"
#include "payroll/virmani/NaloziObaveza.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/OdgovoriIzbora.h"
#include "ui/report/modStampa.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace zorel;

namespace {

// QStringLiteral needs a literal, so names that arrive as const char* go through QLatin1String
// instead.
#define S QStringLiteral

// Model 97 control digits of a body of digits, computed apart from the program's.
QString kontrolneCifre(const QString& telo) {
    // The remainder is kept below 97 after each digit, so a body of any length fits an int. The
    // last step appends two zeros and subtracts from 98, giving 2 to 98, padded to two digits: for
    // "1", r is 1, 100 % 97 is 3 and the result is "95". A character other than a digit would give
    // a meaningless remainder.
    int r = 0;
    for (const QChar c : telo) r = (r * 10 + (c.unicode() - '0')) % 97;
    return S("%1").arg(98 - r * 100 % 97, 2, 10, QLatin1Char('0'));
}

// SetUp stores this tax number for the firm and the Samodoprinosi test builds its expected
// reference from it, so both must read the same constant.
const QString kPibFirme = S("100200300");

// Fixture that is also the program's presenter of choices: the period and the new file's path are
// answered here from fields, so no window has to be driven for them. Dialogs chosen by name are
// answered by test::OdgovoriIzbora instead.
class VirmaniObavezaDb : public test::PlateDb, public izbori::Prikaz {
  protected:
    void SetUp() override {
        PlateDb::SetUp();
        // The earlier presenter is kept because this object lives only as long as one test.
        pre_ = izbori::postaviPrikaz(this);
        const int ops =
            id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('70106', 'Palilula') "
               "RETURNING Ops_Id");
        // This id goes both on the firm and on the payment accounts below, and so ties those
        // accounts to the firm.
        const int vpr =
            id("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV, Vpr_Oznaka) VALUES "
               "('Preduze}e', 'DOO') RETURNING Vpr_Id");
        const int bg = id("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id");
        // These values come back in the expected files: Beograd as the payer's place, Palilula as
        // the payee's place of the contributions, and the name in both header records.
        Sql::izvrsi(db(),
                    S("UPDATE Pravna_Lica SET Pl_Naziv = 'Zorel d.o.o.', Mes_Id = :m, Ops_Id = "
                      ":o, Vpr_Id = :v, Pl_PIB = :p WHERE Pl_Id = 1"),
                    {{S("m"), bg}, {S("o"), ops}, {S("v"), vpr}, {S("p"), kPibFirme}});
        // The tax gets an account of its own and the other two share one number in separate rows.
        // The employer's elements get no account here.
        for (const char* e : {"RADNIK_PIO", "RADNIK_ZDRAVSTVO", "RADNIK_POREZ"}) {
            const int tr = id("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES (:b) RETURNING Tr_Id",
                              {{S("b"), QLatin1String(e) == S("RADNIK_POREZ") ? S("840-4444-44")
                                                                              : S("840-1111-11")}});
            // The element's id is looked up by name inside the INSERT, so a name not found in
            // Shema_Obracuna_Plata would add no row and raise no error.
            Sql::izvrsi(db(),
                        S("INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id, Utr_Radnik) "
                          "SELECT Sop_Id, :v, :t, 0 FROM Shema_Obracuna_Plata WHERE Sop_Element "
                          "= :e"),
                        {{S("v"), vpr}, {S("t"), tr}, {S("e"), QLatin1String(e)}});
        }
        // The chamber's base is the gross element, so a run without UKUPNA_BRUTO_ZARADA has
        // nothing to take 0.17 % of.
        Sql::izvrsi(db(),
                    S("INSERT INTO Doprinosi (Kom_Id, Dop_Red_Br, Dop_Naziv, Dop_Tekuci_Racun, "
                      "Dop_Procenat, Dop_Aktivan, Dop_Element, Dop_Racunaj_Procenat) VALUES (1, "
                      "1, 'Komora', '205-1-1', 0.17, -1, 'UKUPNA_BRUTO_ZARADA', -1)"));
        // The order dialog is one shared instance. It is unloaded before each test so that no text
        // filled in by an earlier one is left in its boxes.
        F_Virman::instanca().Unload();
    }
    void TearDown() override {
        // This object is about to be destroyed, so the presenter must stop pointing to it. The
        // empty print hook on the next line likewise drops a lambda that refers to a test's local
        // counter.
        izbori::postaviPrikaz(pre_);
        modStampa::postaviStampanje({});
        PlateDb::TearDown();
    }
    // A run of the month with one salary of these element values.
    int obracunSa(const QDate& mesec, std::initializer_list<std::pair<const char*, double>> el) {
        // Run, salary and elements are made in this order because each row needs the id of the one
        // before. The run's id is returned for the form's lngOpId.
        const int op = obracun(mesec);
        const int plt = plata(op, radnik("Petrovi}", QDate(2000, 1, 1)));
        for (const auto& [e, v] : el) element(plt, e, v);
        return op;
    }
    void prikazi(izbori::Dana& d) override {
        ++dana;
        // The proposed start is read before it is overwritten below, since the same field carries
        // both the proposal and the answer.
        predlozenOd = d.dtOd.date();
        // An invalid first date, the default of period, stands for a dialog left without a choice.
        // A test that wants a period must set it before the form is shown.
        d.blnIzbor = period.first.isValid();
        if (d.blnIzbor) {
            d.dtOd = period.first.startOfDay();
            d.dtDo = period.second.startOfDay();
        }
    }
    // These choices are left just as the caller prepared them.
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::Opcije&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog& f) override {
        // The proposed name is only recorded for the test to compare. The path given back is
        // always putanja, so the file lands in the test's folder.
        predlozeno = f.strIniIme;
        f.Path = putanja;
    }
    // The e-banking file written through the payer's account 205-9-99.
    QByteArray fajl(VirmaniObracuna& f, test::OdgovoriIzbora& izbori) {
        // The path must be set before the export starts, because the presenter hands it over while
        // IzvozUHalkom is running.
        putanja = folder() + S("/nalozi.txt");
        izbori.izbori[S("F_Tekuci_Racun_Izbor")] = {[](QObject* o) {
            // The account dialog is answered through its properties. In the file 205-9-99 becomes
            // 18 digits: 205, then 9 padded with zeros to 13 digits, then 99.
            o->setProperty("Tr_Broj", S("205-9-99"));
            o->setProperty("Banka", S("Banka Z"));
        }};
        f.IzvozUHalkom();
        QFile d(putanja);
        // An ASSERT can't be used in a function that returns a value. If the file doesn't open,
        // the result is empty and the caller's comparison fails as well.
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return d.readAll();
    }

    // Left unset, both dates are invalid and the period dialog counts as cancelled.
    std::pair<QDate, QDate> period;
    QDate predlozenOd;
    int dana = 0;
    QString predlozeno, putanja;
    izbori::Prikaz* pre_ = nullptr;
};

// The fixed-width lines of the e-banking file as the salary file has them.
struct Fajl {
    // The date comes from the program's own clock, so the expected file follows the day of the run
    // and needs no fixed date.
    QByteArray dan = Sat::danas().toString(S("ddMMyy")).toLatin1();
    // Text longer than its column is cut, so a long name can't push the later columns out of
    // place.
    static QByteArray l(const QByteArray& t, int n) { return t.leftJustified(n, ' ', true); }
    // Unlike l, this one doesn't cut: a value longer than n widens the line and the comparison
    // fails.
    static QByteArray d(const QByteArray& t, int n, char c = ' ') { return t.rightJustified(n, c); }
    // The payer's block is 18 + 35 + 10 = 63 characters and opens both header records.
    QByteArray platilac = "205000000000000999" + l("Zorel d.o.o.", 35) + l("Beograd", 10);
    QByteArray zaglavlje(const char* ukupno, int broj) {
        // Both records are 180 characters before the line end: 63 + 6 + 98 + 13 in the first, 63 +
        // 15 + 5 + 96 + 1 in the second. The total is in cents without a decimal point, so 543.15
        // is passed as "54315" and padded with zeros.
        return platilac + dan + QByteArray(98, ' ') + "MULTI E-BANK0\r\n" + platilac +
               d(ukupno, 15, '0') + d(QByteArray::number(broj), 5, '0') + QByteArray(96, ' ') +
               "9\r\n";
    }
    QByteArray red(const char* racun, const QByteArray& naziv, const QByteArray& mesto,
                   const QByteArray& opis, const char* sifra, const char* iznos, const char* model,
                   const QByteArray& poziv) {
        // The amount is in cents like the header's total but padded with spaces, and keeps at
        // least three digits: 0.99 is "099". The code isn't padded, so it must be given with its
        // three characters. An empty model leaves two spaces.
        return QByteArray(racun) + l(naziv, 35) + l(mesto, 10) + "0" + d("", 2) + d("", 23) +
               l(opis, 36) + "00000 " + sifra + "  " + d(iznos, 13) + d(model, 2) + d(poziv, 23) +
               dan + "01\r\n";
    }
};

struct Ekran : F_Virmani_Doprinosi {
    using F_Virmani_Doprinosi::NaloziZaHalkom;
};

// The chamber line: 0.17 % of 123,456.78 is 209.876526, 209.88 by cents and 210 in whole
// dinars, in the list and on the order; the tax of 3.333 x 99.99 likewise; the lines at 0.00
// (one of 0.004) left out and orderless; the dialog left with "Odustani" prints nothing.
TEST_F(VirmaniObavezaDb, DoprinosiKomoreIZaokruzivanje) {
    // The tax is given as the raw product 333.26667, not as a rounded figure, so that the rounding
    // itself is put to the test.
    const int op = obracunSa(QDate(2011, 3, 1), {{"UKUPNA_BRUTO_ZARADA", 123456.78},
                                                 {"RADNIK_POREZ", 3.333 * 99.99},
                                                 {"RADNIK_ZDRAVSTVO", 0.004}});
    struct Slucaj {
        int odgovor;
        double porez, komora;
    };
    // The first answer keeps cents and the second asks for whole dinars. The expected amounts of
    // both lines follow from that answer alone.
    for (const Slucaj& c :
         {Slucaj{modOpsti::IzlazNe, 333.27, 209.88}, Slucaj{modOpsti::IzlazDa, 333, 210}}) {
        SCOPED_TRACE(c.komora);
        test::OdgovoriIzbora izbori;
        // The messages belong to the fixture and outlive a pass, so they are cleared to let the
        // check below count just this pass's question.
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        F_Virmani_Doprinosi f;
        // The run is set before Show, so the form loads it at once. Without it the form would ask
        // for a run, as in DoprinosiPerioda.
        f.lngOpId = op;
        f.strOpNaziv = S("03.2011");
        f.Show();
        ASSERT_TRUE(f.isVisible());
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].naslov, S("Virmani"));
        EXPECT_EQ(poruke.poruke[0].tekst, S("@elite li zaokru`iti iznose?"));
        RecordSet l = f.rsZ();
        ASSERT_EQ(l.RecordCount(), 2);
        l.MoveFirst();
        EXPECT_EQ(l.value(S("RedBr")).toInt(), 1);
        EXPECT_EQ(l.value(S("Doprinos")).toString(), S("Porez na zaradu"));
        EXPECT_DOUBLE_EQ(l.value(S("Iznos")).toDouble(), c.porez);
        l.MoveNext();
        // The numbers stay consecutive although the health line of 0.004 was left out.
        EXPECT_EQ(l.value(S("RedBr")).toInt(), 2);
        EXPECT_EQ(l.value(S("Doprinos")).toString(), S("Komora"));
        EXPECT_DOUBLE_EQ(l.value(S("Iznos")).toDouble(), c.komora);
        // The totals keep the unrounded amount in both passes, and the label shows it by cents
        // even when the lines are in whole dinars: the answer changes the lines, not the totals.
        EXPECT_NEAR(f.ukupni().komore, 209.876526, 1e-9);
        EXPECT_EQ(f.findChild<QLabel*>(S("lblKomore"))->text(), S("209.88"));
        // For a chosen run the total is expected to be tax and chambers, 333.26667 + 209.876526 =
        // 543.143196. Half a cent of tolerance also covers the 0.004 of the health line.
        EXPECT_NEAR(f.ukupni().ukupno, f.ukupni().porez + f.ukupni().komore, 0.005);

        // Dijalog carries the values of the order dialog, so the orders can be built and checked
        // here without opening it.
        NaloziObaveza::Dijalog d;
        d.mesto = S("Beograd, 05.04.2011");
        d.valuta = S("rsd");
        d.racunDuznika = S("205-9-99");
        RecordSet v = clsVirman::Formiraj_Rs_Za_Virman();
        // The form's rounding answer is passed along as blnCeoBroj, so the order must show the
        // same amount as the list. The result is the number of orders added.
        EXPECT_EQ(NaloziObaveza::NaloziDoprinosa(v, f.rsZ(), S("Zorel d.o.o."), d, f.blnCeoBroj),
                  2);
        // Rows are added in loading mode, which has to be ended before the set is moved through
        // and read.
        v.zavrsiUcitavanje();
        v.MoveLast();
        EXPECT_DOUBLE_EQ(v.value(S("Iznos")).toDouble(), c.komora);
        EXPECT_EQ(v.value(S("Primalac")).toString(), S("Komora"));
        EXPECT_EQ(v.value(S("Svrha")).toString(), S("Komora"));
        EXPECT_EQ(v.value(S("Sifra_Placanja")).toString(), S("290"));
        EXPECT_EQ(v.value(S("Racun_Primaoca")).toString(), S("205-1-1"));
        EXPECT_EQ(v.value(S("Racun_Duznika")).toString(), S("205-9-99"));
        EXPECT_EQ(v.value(S("Broj_Modela_Primaoca")).toString(), S("97"));

        // The dialog: "Odustani" prints nothing, "Odaberi" the order set.
        izbori.izbori[S("F_Virman")] = {
            [](QObject* o) {
                // The two handlers answer two openings in turn. This first one leaves blnOdabrano
                // unset, which counts as "Odustani". The payee box holds a placeholder because the
                // orders go to different payees.
                EXPECT_EQ(qobject_cast<F_Virman*>(o)->txtPrimalac->text(), S("<automatski>"));
            },
            [](QObject* o) { o->setProperty("blnOdabrano", true); }};
        izbori.prikazane.clear();
        f.Virmani();
        EXPECT_EQ(izbori.prikazane, std::vector<QString>{S("F_Virman")});
        f.Virmani();
        // The list of shown windows isn't cleared between the two calls, so it still starts with
        // the cancelled dialog. Izv_Opsti, the print preview, appears only after the second.
        EXPECT_EQ(izbori.prikazane,
                  (std::vector<QString>{S("F_Virman"), S("F_Virman"), S("Izv_Opsti")}));
    }
}

// No run chosen: the period of Izb_Dana (1 January to 31 December proposed), its two runs summed
// in the lines and every total, chambers and the employer's share included; the print's header
// and its title; the e-banking name ends with the period's last day.
TEST_F(VirmaniObavezaDb, DoprinosiPerioda) {
    // The gross amounts of the two runs, 100,000 and 23,456.78, add up to the 123,456.78 of the
    // single-run test, so the chamber amount is again 209.876526.
    obracunSa(QDate(2011, 1, 1), {{"UKUPNA_BRUTO_ZARADA", 100000},
                                  {"RADNIK_POREZ", 1000.01},
                                  {"POSLODAVAC_PIO", 11000.5},
                                  {"POSLODAVAC_IZDACI", 17900.25}});
    obracunSa(QDate(2011, 2, 1), {{"UKUPNA_BRUTO_ZARADA", 23456.78},
                                  {"RADNIK_POREZ", 3.333 * 99.99},
                                  {"POSLODAVAC_PIO", 2580.25},
                                  {"POSLODAVAC_IZDACI", 4198.76}});
    // This run lies just past the period. Were it included, every total below would be visibly
    // off.
    obracunSa(QDate(2012, 1, 1), {{"UKUPNA_BRUTO_ZARADA", 99999}, {"RADNIK_POREZ", 999}});
    period = {QDate(2011, 1, 1), QDate(2011, 12, 31)};
    test::OdgovoriIzbora izbori;
    // A null handler leaves the dialog without a choice. With no run chosen, the form goes on to
    // ask for a period.
    izbori.izbori[S("F_Obracun_Plata_Izbor")] = {nullptr};
    poruke.odgovori = {modOpsti::IzlazNe};
    Registar::IzlazListe stampa;
    // The hook keeps what the form sends to print instead of showing it. It writes to the local
    // stampa, so the earlier hook is put back at the end of the test.
    const Registar::Kuka pre =
        Registar::postaviStampu([&](const Registar::IzlazListe& i) { stampa = i; });
    {
        Ekran f;
        f.Show();
        ASSERT_TRUE(f.isVisible());
        // The proposal follows the current year of the program's clock, although the answer given
        // is 2011.
        EXPECT_EQ(predlozenOd, QDate(Sat::danas().year(), 1, 1));
        // A zero run id together with a visible form marks the period mode.
        EXPECT_EQ(f.lngOpId, 0);
        const NaloziObaveza::Ukupni& u = f.ukupni();
        EXPECT_NEAR(u.bruto, 123456.78, 1e-6);
        EXPECT_NEAR(u.komore, 209.876526, 1e-6);
        // The employer's share of both runs: 11,000.50 + 2,580.25.
        EXPECT_NEAR(u.poslodavac, 13580.75, 1e-6);
        EXPECT_NEAR(u.porez, 1000.01 + 3.333 * 99.99, 1e-6);
        // For a period the total is expected to be gross pay plus the employer's expenses,
        // 145,555.79, and not tax plus chambers as for a single run.
        EXPECT_NEAR(u.ukupno, 123456.78 + 17900.25 + 4198.76, 1e-6);
        RecordSet l = f.rsZ();
        // Only the tax has a line here. The chambers and the employer's share appear in the totals
        // but not in this list.
        ASSERT_EQ(l.RecordCount(), 1);
        l.MoveFirst();
        // 1,000.01 + 333.26667 = 1,333.27667, shown to the cent.
        EXPECT_DOUBLE_EQ(l.value(S("Iznos")).toDouble(), 1333.28);
        f.Komanda(S("Stampa"));
        EXPECT_EQ(stampa.naslov, S("Porezi i doprinosi"));
        // The print gets no column sums; its totals travel as label and text pairs in the header
        // set read below.
        EXPECT_TRUE(stampa.sume.isEmpty());
        RecordSet z = stampa.labele;
        ASSERT_TRUE(z.IsOpen());
        z.MoveFirst();
        EXPECT_EQ(z.value(S("Labela")).toString(), S("Period:"));
        EXPECT_EQ(z.value(S("Tekst")).toString(), S("Od: 01.01.2011 do: 31.12.2011"));
        bool komore = false;
        // The label is searched for rather than expected at a fixed place, and the flag makes the
        // test fail if it is missing.
        for (; !z.Eof(); z.MoveNext())
            if (z.value(S("Labela")).toString() == S("Komore: ")) {
                komore = true;
                EXPECT_EQ(z.value(S("Tekst")).toString(), S("209.88"));
            }
        EXPECT_TRUE(komore);
        // Printing must leave the form on its first line.
        EXPECT_EQ(f.tekuciRed(), 0);
        // The proposed file name starts with the first word of this name, so it is changed before
        // the export.
        Sql::izvrsi(db(), S("UPDATE Komitenti SET Kom_NAZIV = 'Moja firma' WHERE Kom_Id = 1"));
        fajl(f, izbori);
        EXPECT_EQ(predlozeno, S("Moja _Plata_Doprinosi_31122011.txt").remove(u' '));
    }
    Registar::postaviStampu(pre);
}

// A golden e-banking file of a run: the tax office as the other bank, the firm's municipality as
// place, the line's code, model and reference; the FX list with the paying account (the lines
// the filter on the name shows), and none without one (each line named).
TEST_F(VirmaniObavezaDb, DoprinosiFajlIFx) {
    const int op = obracunSa(QDate(2011, 3, 1),
                             {{"UKUPNA_BRUTO_ZARADA", 123456.78}, {"RADNIK_POREZ", 3.333 * 99.99}});
    Sql::izvrsi(db(), S("UPDATE Komitenti SET Kom_NAZIV = 'Moja firma' WHERE Kom_Id = 1"));
    test::OdgovoriIzbora izbori;
    poruke.odgovori = {modOpsti::IzlazNe};
    F_Virmani_Doprinosi f;
    f.lngOpId = op;
    f.Show();
    RecordSet l = f.rsZ();
    l.MoveFirst();
    // The reference is taken from the list, so this test proves only that the file repeats it on
    // both lines. The digits themselves are computed in Samodoprinosi.
    const QByteArray poziv = l.value(S("V_Poziv_Na_Broj")).toString().toLatin1();
    EXPECT_FALSE(poziv.isEmpty());
    Fajl z;
    // The header's total is 33327 + 20988 = 54315 cents over two lines. The account 840-4444-44 is
    // spread to 18 digits like the payer's, and a single \x1a closes the file.
    const QByteArray ocekivano =
        z.zaglavlje("54315", 2) +
        z.red("840000000000444444", "Porez na zaradu", "Palilula", "Porez na zaradu", "253",
              "33327", "97", poziv) +
        z.red("205000000000000011", "Komora", "Palilula", "Komora", "290", "20988", "97", poziv) +
        "\x1a";
    EXPECT_EQ(fajl(f, izbori).toStdString(), ocekivano.toStdString());
    // For a single run the name ends with its date, 1, 3 and 2011 joined without leading zeros.
    EXPECT_EQ(predlozeno, S("Moja_Plata_Doprinosi_132011.txt"));

    RecordSet fx;
    // The set is cloned inside the handler so that it can still be read after the dialog has
    // closed.
    izbori.izbori[S("Pre_Fx_Virmani")] = {
        [&](QObject* o) { fx = qobject_cast<Pre_Fx_Virmani*>(o)->rs.Clone(); }};
    // The FX list asks for the paying account again, so the answer used up by the file export is
    // set anew.
    izbori.izbori[S("F_Tekuci_Racun_Izbor")] = {[](QObject* o) {
        o->setProperty("Tr_Broj", S("205-9-99"));
        o->setProperty("Banka", S("Banka Z"));
    }};
    f.FxVirmani();
    ASSERT_EQ(fx.RecordCount(), 2);
    fx.MoveFirst();
    EXPECT_EQ(fx.value(S("Duznik_Racun")).toString(), S("205-9-99"));
    EXPECT_EQ(fx.value(S("Banka_Naziv")).toString(), S("Banka Z"));
    EXPECT_EQ(fx.value(S("Duznik_Naziv")).toString(), S("Zorel d.o.o."));
    EXPECT_EQ(fx.value(S("Banka_Druga_Naziv")).toString(), S("Poreska uprava"));
    // The filter on the name: the lines shown.
    f.PrikaziFilter(true);
    // Lower-case "komo" has to find "Komora": the filter ignores case and matches part of the
    // name.
    f.txtFilter(0)->setText(S("komo"));
    f.Filtriraj();
    ASSERT_EQ(f.brojRedova(), 1);
    izbori.izbori[S("Pre_Fx_Virmani")] = {
        [&](QObject* o) { fx = qobject_cast<Pre_Fx_Virmani*>(o)->rs.Clone(); }};
    izbori.izbori[S("F_Tekuci_Racun_Izbor")] = {
        [](QObject* o) { o->setProperty("Tr_Broj", S("205-9-99")); }};
    f.FxVirmani();
    ASSERT_EQ(fx.RecordCount(), 1);
    fx.MoveFirst();
    EXPECT_EQ(fx.value(S("Poverilac_Naziv")).toString(), S("Komora"));
    EXPECT_DOUBLE_EQ(fx.value(S("Iznos")).toDouble(), 209.88);
    // Both lines must be back in the list, otherwise the check below would get one message instead
    // of two.
    f.PrikaziFilter(false);
    poruke.poruke.clear();
    // The account dialog is left without a choice, so no line has an account to be paid from and
    // each one is reported.
    izbori.izbori[S("F_Tekuci_Racun_Izbor")] = {nullptr};
    f.FxVirmani();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].naslov, S("FX virmani"));
    EXPECT_EQ(poruke.poruke[0].tekst, S("Porez na zaradu nema teku}i ra~un!!!"));
}

// Adds one run and helpers that build a loan from the creditor down: creditor with account, group
// loan, then an employee's loan with its instalment in that run.
class VirmaniKreditiDb : public VirmaniObavezaDb {
  protected:
    void SetUp() override {
        VirmaniObavezaDb::SetUp();
        // The run is made once here because rata books each instalment to it.
        op = obracun(QDate(2011, 3, 1));
    }
    // The creditor and its account are kept together because a loan row refers to both.
    struct Kreditor {
        int pl, tr;
    };
    Kreditor kreditor(const char* naziv, const char* racun, const char* sifra = nullptr,
                      const char* poziv = nullptr) {
        const int pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) RETURNING Pl_Id",
                          {{S("n"), QLatin1String(naziv)}});
        const int tr =
            id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, :b) RETURNING "
               "Tr_Id",
               {{S("p"), pl}, {S("b"), QLatin1String(racun)}});
        // The code alone decides whether the creditor gets a row in Virmani. An empty string still
        // writes one, with blank values, which isn't the same as no row at all.
        if (sifra)
            Sql::izvrsi(
                db(),
                S("INSERT INTO Virmani (Pl_Id, V_Sifra_Placanja, V_Broj_Modela, "
                  "V_Poziv_Na_Broj) VALUES (:p, :s, '', :z)"),
                {{S("p"), pl}, {S("s"), QLatin1String(sifra)}, {S("z"), QLatin1String(poziv)}});
        return {pl, tr};
    }
    // The order number decides which group is listed first, and the tests address groups by their
    // place in that list.
    int grupa(const Kreditor& k, const char* naziv, int redBr) {
        return id(
            "INSERT INTO Grupni_Krediti (Kom_Id, Pl_Id, Gkr_Naziv, Gkr_Red_Br) VALUES (1, "
            ":p, :n, :r) RETURNING Gkr_Id",
            {{S("p"), k.pl}, {S("n"), QLatin1String(naziv)}, {S("r"), redBr}});
    }
    void rata(const Kreditor& k, int gkr, const char* prezime, const char* partija, double iznos) {
        // A new employee is made on each call, so the instalments of one creditor belong to
        // different people.
        const int rad = radnik(prezime, QDate(2000, 1, 1));
        // radnik returns the employment's id while a loan hangs on the person, so the person's id
        // is looked up.
        const int fl = id("SELECT Fl_Id FROM Radi WHERE Rad_Id = :r", {{S("r"), rad}});
        // A gkr of 0 is stored as NULL, which makes a loan outside any group.
        const int kr =
            id("INSERT INTO Krediti_Radnika (Kom_Id, Pl_Id, Tr_Id, Fl_Id, Gkr_Id, Kr_Partija, "
               "Kr_Preostali_Dug) VALUES (1, :p, :t, :f, :g, :a, 5000.5) RETURNING Kr_Id",
               {{S("p"), k.pl},
                {S("t"), k.tr},
                {S("f"), fl},
                {S("g"), gkr ? QVariant(gkr) : QVariant()},
                {S("a"), QLatin1String(partija)}});
        Sql::izvrsi(db(),
                    S("INSERT INTO Uplate_Rata_Kredita (Op_Id, Kr_Id, Urk_Iznos) VALUES (:o, :k, "
                      ":i)"),
                    {{S("o"), op}, {S("k"), kr}, {S("i"), iznos}});
    }
    int op = 0;
};

// A group loan's code, model and reference: its own, else the creditor's, else "241" and the
// instalment's loan account; never the two joined.
TEST(VirmaniObaveza, KodoviGrupe) {
    // Builds a set of one row, already standing on it, since the codes are read from the current
    // row.
    const auto red = [](const char* sifra, const char* model, const char* poziv) {
        RecordSet rs = RecordSet::napravi({{S("V_Sifra_Placanja"), AdoTip::adVarWChar, 15},
                                           {S("V_Broj_Modela"), AdoTip::adVarWChar, 15},
                                           {S("V_Poziv_Na_Broj"), AdoTip::adVarWChar, 50}});
        rs.dodajRed({QLatin1String(sifra), QLatin1String(model), QLatin1String(poziv)});
        rs.zavrsiUcitavanje();
        rs.MoveFirst();
        return rs;
    };
    // In "oba" each field is chosen by itself: the model comes from the creditor because the
    // group's is empty, while the reference is the group's 33. Blanks are trimmed, so " 241 "
    // gives "241" and " " counts as empty. Only the model has no last resort and stays empty in
    // "nijedan".
    const struct {
        const char* slucaj;
        RecordSet kreditor, grupa;
        const char *sifra, *model, *poziv;
    } slucajevi[] = {
        {"kreditor", red("241", "97", "11-22"), red("", "", ""), "241", "97", "11-22"},
        {"grupa", red("", "", ""), red("241", "97", "33"), "241", "97", "33"},
        {"oba", red("241", "97", "11-22"), red(" 241 ", "", "33"), "241", "97", "33"},
        {"nijedan", red("", "", ""), red(" ", "", ""), "241", "", "P-77"},
    };
    for (const auto& c : slucajevi) {
        // The loan account is passed with a leading blank to show that the fallback is trimmed
        // too.
        const NaloziObaveza::Kodovi k = NaloziObaveza::KodoviGrupe(c.kreditor, c.grupa, S(" P-77"));
        EXPECT_EQ(k.sifra, QLatin1String(c.sifra)) << c.slucaj;
        EXPECT_EQ(k.model, QLatin1String(c.model)) << c.slucaj;
        EXPECT_EQ(k.poziv, QLatin1String(c.poziv)) << c.slucaj;
    }
}

// The lists keep only what is to pay: a contribution above 0.00 to the cent, a
// self-contribution and an instalment above 0.
TEST(VirmaniObaveza, SamoZaUplatu) {
    // The procedure's columns: the amount, then texts.
    const auto izvor = [](const char* polje, std::initializer_list<double> iznosi,
                          std::initializer_list<const char*> ostala) {
        QVector<PoljeDefinicija> p{{QLatin1String(polje), AdoTip::adDouble, 8}};
        for (const char* o : ostala) p.push_back({QLatin1String(o), AdoTip::adVarWChar, 20});
        RecordSet rs = RecordSet::napravi(p);
        for (const double i : iznosi) {
            // Resizing fills the text columns with null values: the lists need these columns to
            // exist, not to hold anything.
            QVector<QVariant> red{i};
            red.resize(p.size());
            rs.dodajRed(red);
        }
        rs.zavrsiUcitavanje();
        return rs;
    };
    const auto iznosi = [](RecordSet rs, const char* polje) {
        std::vector<double> v;
        int redBr = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // The numbering is checked along with the amounts: it must start at 1 and have no gaps
            // where rows were dropped.
            EXPECT_EQ(rs.value(S("RedBr")).toInt(), ++redBr);
            v.push_back(rs.value(QLatin1String(polje)).toDouble());
        }
        return v;
    };
    // 0.004 is above zero but rounds to 0.00 and is dropped, while 0.01 is the smallest amount
    // kept.
    EXPECT_EQ(
        iznosi(NaloziObaveza::ListaDoprinosa(izvor("Iznos", {0, 0.004, -5, 0.01, 3.333 * 99.99},
                                                   {"Doprinos", "V_Sifra_Placanja", "V_Broj_Modela",
                                                    "V_Poziv_Na_Broj", "Racun", "Procenat"})),
               "Iznos"),
        (std::vector<double>{0.01, 333.27}));
    EXPECT_EQ(iznosi(NaloziObaveza::ListaSamodoprinosa(
                         izvor("Iznos", {0, -1, 12.34},
                               {"Ops_NAZIV", "Mesna_Zajednica", "Ops_Sifra", "Poziv_Na_Broj_Sufiks",
                                "V_Sifra_Placanja", "V_Broj_Modela", "V_Poziv_Na_Broj", "Racun",
                                "Procenat"}),
                         {}),
                     "Iznos"),
              (std::vector<double>{12.34}));
    // The amount is read from Urk_Iznos and comes out as Uplata, rounded from 333.26667.
    EXPECT_EQ(iznosi(NaloziObaveza::ListaRata(
                         izvor("Urk_Iznos", {0, 3.333 * 99.99, -2},
                               {"radnik", "JMBG", "Kreditor", "Racun", "Kr_Partija",
                                "Kr_Preostali_Dug", "Tr_Id", "Gkr_Id", "Tr_Broj_Radnika"})),
                     "Uplata"),
              (std::vector<double>{333.27}));
}

// One creditor's instalments 1,234.56, 2,345.67 and 0.99 in two group loans: the lists follow
// the creditor and group rows, the creditor's order is its total 3,581.22 whatever the amount
// box says; the orders per group loan read each group's own instalments; the e-banking file and
// the FX list carry all three. "SVI virmani *" prints without a dialog: one set for a creditor
// with group loans, one for the creditor without.
TEST_F(VirmaniKreditiDb, Krediti) {
    // Banka A has a row with blank code and reference, so its orders must fall back. Banka B has
    // both filled in.
    const Kreditor a = kreditor("Banka A", "180-9-9", "", "");
    const Kreditor b = kreditor("Banka B", "170-5-5", "241", "P-B");
    const int g1 = grupa(a, "Zimnica", 1), g2 = grupa(a, "Ogrev", 2);
    rata(a, g1, "Prvi", "P1", 1234.56);
    rata(a, g1, "Drugi", "P2", 2345.67);
    rata(a, g2, "Treci", "P3", 0.99);
    rata(b, 0, "Cetvrti", "P4", 3.333 * 99.99);
    Sql::izvrsi(db(), S("UPDATE Komitenti SET Kom_NAZIV = 'Moja firma' WHERE Kom_Id = 1"));
    test::OdgovoriIzbora izbori;
    F_Virmani_Krediti f;
    f.lngOpId = op;
    f.strOpNaziv = S("03.2011");
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), S("Rate kredita za isplatu "));
    ASSERT_EQ(f.brojRedova(), 2);
    RecordSet k = f.rsZ();
    k.MoveFirst();
    EXPECT_NEAR(k.value(S("Uplata")).toDouble(), 3581.22, 1e-9);
    EXPECT_EQ(f.grupe().RecordCount(), 2);
    // The form opens on the first creditor and its first group, Zimnica, which has two of the
    // three instalments.
    EXPECT_EQ(f.rate().RecordCount(), 2);
    // Groups are counted from 0, so this is Ogrev with its one instalment.
    f.PostaviGrupu(1);
    ASSERT_EQ(f.rate().RecordCount(), 1);
    f.rate().MoveFirst();
    EXPECT_EQ(f.rate().value(S("Partija")).toString(), S("P3"));
    f.PostaviRed(1);
    // Banka B has no group loans, yet its instalment must still be listed.
    EXPECT_EQ(f.grupe().RecordCount(), 0);
    ASSERT_EQ(f.rate().RecordCount(), 1);
    f.rate().MoveFirst();
    EXPECT_DOUBLE_EQ(f.rate().value(S("Uplata")).toDouble(), 333.27);
    // Back to Banka A, whose orders are built in the next steps.
    f.Prvi();

    // The creditor's order: the total, not the box.
    NaloziObaveza::Dijalog d;
    // A wrong amount on purpose: if the box were used, the order would come to 1.00 instead of
    // 3,581.22.
    d.iznos = S("1,00");
    d.svrha = S("Uplata rate kredita za mesec Mart  2011");
    RecordSet v = clsVirman::Formiraj_Rs_Za_Virman();
    NaloziObaveza::NalogKreditora(v, k, S("Zorel d.o.o."), S("205-9-99"), d);
    v.zavrsiUcitavanje();
    v.MoveFirst();
    EXPECT_DOUBLE_EQ(v.value(S("Iznos")).toDouble(), 3581.22);
    EXPECT_EQ(v.value(S("Racun_Duznika")).toString(), S("205-9-99"));
    izbori.izbori[S("F_Virman")] = {[](QObject* o) {
        auto* w = qobject_cast<F_Virman*>(o);
        EXPECT_EQ(w->txtSvrhaPlacanja->text(), S("Uplata rate kredita za mesec Mart  2011"));
        EXPECT_EQ(w->txtIznos->text(), S("3,581.22"));
        // The dialog shows the creditor's code as stored, here empty. The fallback "241" appears
        // only in the orders per group and in the file.
        EXPECT_EQ(w->txtSifraPlacanja->text(), S(""));
    }};
    f.JedanVirman();
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{S("F_Virman")});  // "Odustani"
    // "6. Pojedinacni virmani" left with "Odustani": nothing printed, the lists follow again.
    f.PojedinacniVirmani(true);
    EXPECT_EQ(izbori.prikazane, (std::vector<QString>{S("F_Virman"), S("F_Virman")}));
    // Checks that changing the group still reloads the instalments after the cancelled dialog.
    f.PostaviGrupu(1);
    EXPECT_EQ(f.rate().RecordCount(), 1);
    f.PostaviGrupu(0);
    EXPECT_EQ(f.rate().RecordCount(), 2);

    // The orders per group loan, each by its own instalments.
    RecordSet g = f.grupe().Clone();
    // A clone has a position of its own, so walking through the groups doesn't move the form's
    // list.
    g.MoveFirst();
    NaloziObaveza::Dijalog dg;
    v = clsVirman::Formiraj_Rs_Za_Virman();
    clsObracunPlata_BUS bus;
    // The instalments are fetched through the callback for each group id. Passing the form's
    // current list instead would give every group the same amount.
    EXPECT_EQ(NaloziObaveza::NaloziGrupa(
                  v, k, g,
                  [&](int gkr) {
                      return NaloziObaveza::ListaRata(bus.IzlistajRateKredita(op, a.tr, gkr));
                  },
                  QDate(2011, 3, 1), dg),
              2);
    v.zavrsiUcitavanje();
    v.MoveFirst();
    // Zimnica's two instalments, 1,234.56 + 2,345.67, without the 0.99 of Ogrev.
    EXPECT_NEAR(v.value(S("Iznos")).toDouble(), 3580.23, 1e-9);
    EXPECT_EQ(v.value(S("Svrha")).toString(), S("Uplata rate kredita Zimnica za Mart  2011"));
    EXPECT_EQ(v.value(S("Sifra_Placanja")).toString(), S("241"));
    // Neither the group nor the creditor has a reference, so a loan account stands in: P2, which
    // also precedes P1 in the file below.
    EXPECT_EQ(v.value(S("Poziv_Na_Broj_Primaoca")).toString(), S("P2"));
    v.MoveNext();
    EXPECT_DOUBLE_EQ(v.value(S("Iznos")).toDouble(), 0.99);
    EXPECT_EQ(v.value(S("Poziv_Na_Broj_Primaoca")).toString(), S("P3"));

    // All orders straight to the printer, no dialog.
    int direktno = 0;
    // Returning true reports a successful print. The hook just counts the sets sent directly to
    // the printer.
    modStampa::postaviStampanje([&](report::StranicaModel&, const QString&) {
        ++direktno;
        return true;
    });
    izbori.prikazane.clear();
    // The first answer declines and the second accepts, so the first call must print nothing.
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazDa};
    f.SviVirmani();
    EXPECT_EQ(direktno, 0);
    f.SviVirmani();
    EXPECT_EQ(direktno, 2);
    EXPECT_EQ(poruke.poruke.back().naslov, S("[tampa SVIH virmana"));
    EXPECT_EQ(std::count(izbori.prikazane.begin(), izbori.prikazane.end(), S("F_Virman")), 0);
    // Printing walks through all the creditors, and the form must end up on the first again.
    EXPECT_EQ(f.tekuciRed(), 0);

    // The file: every instalment of each creditor, both group loans of A.
    Fajl z;
    const QByteArray opis = "Uplata rate kredita za Mart  2011";
    // The total is 3,581.22 + 333.27 = 3,914.49. The reference on each line is the loan's own
    // account: Banka B's line carries P4, not the stored P-B.
    const QByteArray ocekivano =
        z.zaglavlje("391449", 4) +
        z.red("180000000000000099", "Banka A", "", opis, "241", "234567", "", "P2") +
        z.red("180000000000000099", "Banka A", "", opis, "241", "123456", "", "P1") +
        z.red("180000000000000099", "Banka A", "", opis, "241", "099", "", "P3") +
        z.red("170000000000000055", "Banka B", "", opis, "241", "33327", "", "P4") + "\x1a";
    EXPECT_EQ(fajl(f, izbori).toStdString(), ocekivano.toStdString());
    EXPECT_EQ(predlozeno, S("Moja_Plata_Krediti_132011.txt"));
    RecordSet fx;
    izbori.izbori[S("Pre_Fx_Virmani")] = {
        [&](QObject* o) { fx = qobject_cast<Pre_Fx_Virmani*>(o)->rs.Clone(); }};
    // Cleared so that the count below covers the FX list alone, which here asks for no paying
    // account.
    izbori.prikazane.clear();
    f.FxVirmani();
    EXPECT_EQ(fx.RecordCount(), 4);
    EXPECT_EQ(
        std::count(izbori.prikazane.begin(), izbori.prikazane.end(), S("F_Tekuci_Racun_Izbor")), 0);
}

// A line of a municipality with a suffix and one of a local community without: the payee, the
// reference (model-97 digits of municipality code, tax number and suffix, then those three,
// against an independent computation), the filter on the municipality, the orders only after
// "Odaberi", the golden file with "97" and "253" always.
TEST_F(VirmaniObavezaDb, Samodoprinosi) {
    const int op = obracun(QDate(2011, 3, 1));
    // The suffix '05' is what makes the program compute a reference for this municipality.
    const int ops =
        id("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV, Ops_Samodoprinos, Ops_Tekuci_Racun, "
           "Ops_Poziv_Na_Broj_Sufiks) VALUES ('801', 'Zvezdara', 2, '840-7-7', '05') RETURNING "
           "Ops_Id");
    // The empty Mz_Poziv_Na_Broj leaves the local community without a suffix, so its line has to
    // take the reference stored for the municipality.
    const int mz =
        id("INSERT INTO Mesne_Zajednice (Ops_Id, Mz_Naziv, Mz_Samodoprinos, Mz_Tekuci_Racun, "
           "Mz_Poziv_Na_Broj) VALUES (:o, 'Centar', 1, '840-8-8', '') RETURNING Mz_Id",
           {{S("o"), ops}});
    // Code 254 and model 11 differ on purpose from the file's fixed 253 and 97, so a mix-up of the
    // two would show.
    Sql::izvrsi(db(),
                S("INSERT INTO Virmani (Ops_Id, V_Sifra_Placanja, V_Broj_Modela, "
                  "V_Poziv_Na_Broj) VALUES (:o, '254', '11', '12-34')"),
                {{S("o"), ops}});
    const int rad = radnik("Petrovi}", QDate(2000, 1, 1));
    // The municipality and the local community on the person decide who receives the
    // self-contribution.
    Sql::izvrsi(db(),
                S("UPDATE Fizicka_Lica SET Ops_Id = :o, Mz_Id = :m WHERE Fl_Id = (SELECT Fl_Id "
                  "FROM Radi WHERE Rad_Id = :r)"),
                {{S("o"), ops}, {S("m"), mz}, {S("r"), rad}});
    const int plt = plata(op, rad);
    // The two elements are found by their place in the scheme, children 3 and 4 under heading 13.
    // Child 3 gets 333.27 and becomes the municipality's line; child 4 gets 12.34 for the local
    // community.
    Sql::izvrsi(db(),
                S("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) SELECT :p, e.Sop_Id, "
                  "CASE e.Sop_Pod_Red_Br WHEN 3 THEN 333.27 ELSE 12.34 END FROM "
                  "Shema_Obracuna_Plata e JOIN Shema_Obracuna_Plata r ON r.Sop_Id = "
                  "e.Sop_Id_Roditelj WHERE r.Sop_Red_Br = 13 AND e.Sop_Pod_Red_Br IN (3, 4)"),
                {{S("p"), plt}});
    Sql::izvrsi(db(), S("UPDATE Komitenti SET Kom_NAZIV = 'Moja firma' WHERE Kom_Id = 1"));
    test::OdgovoriIzbora izbori;
    F_Virmani_Samodoprinosi f;
    f.lngOpId = op;
    f.strOpNaziv = S("03.2011");
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), S("Mesni samodoprinosi"));
    RecordSet l = f.rsZ();
    ASSERT_EQ(l.RecordCount(), 2);
    l.MoveFirst();
    // The body is 80110020030005, whose control digits come to 91, so the whole reference is
    // 9180110020030005.
    const QString poziv =
        kontrolneCifre(S("801") + kPibFirme + S("05")) + S("801") + kPibFirme + S("05");
    EXPECT_EQ(l.value(S("V_Poziv_Na_Broj")).toString(), poziv);
    // The payee is read from the set's current row, so the call has to follow the move to that
    // row.
    EXPECT_EQ(NaloziObaveza::PrimalacSamodoprinosa(l), S("Zvezdara"));
    l.MoveNext();
    EXPECT_EQ(l.value(S("V_Poziv_Na_Broj")).toString(), S("12-34"));
    EXPECT_EQ(NaloziObaveza::PrimalacSamodoprinosa(l), S("Centar"));

    f.PrikaziFilter(true);
    f.txtFilter(0)->setText(S("Zvez"));
    f.Filtriraj();
    // Both lines carry the municipality Zvezdara, the local community's too, so the filter keeps
    // both or neither.
    EXPECT_EQ(f.brojRedova(), 2);
    f.txtFilter(0)->setText(S("Palil"));
    f.Filtriraj();
    EXPECT_EQ(f.brojRedova(), 0);
    f.PrikaziFilter(false);
    // Hiding the filter brings the lines back even though its box still holds "Palil".
    EXPECT_EQ(f.brojRedova(), 2);

    NaloziObaveza::Dijalog d;
    d.duznik = S("Zorel d.o.o.");
    d.svrha = S("Uplata samodoprinosa");
    RecordSet v = clsVirman::Formiraj_Rs_Za_Virman();
    EXPECT_EQ(NaloziObaveza::NaloziSamodoprinosa(v, f.rsZ(), d), 2);
    v.zavrsiUcitavanje();
    v.MoveFirst();
    EXPECT_EQ(v.value(S("Primalac")).toString(), S("Zvezdara"));
    // The printed order takes the stored code and model, 254 and 11, unlike the file below.
    EXPECT_EQ(v.value(S("Sifra_Placanja")).toString(), S("254"));
    EXPECT_EQ(v.value(S("Broj_Modela_Primaoca")).toString(), S("11"));
    v.MoveNext();
    EXPECT_EQ(v.value(S("Primalac")).toString(), S("Centar"));
    EXPECT_DOUBLE_EQ(v.value(S("Iznos")).toDouble(), 12.34);
    izbori.izbori[S("F_Virman")] = {[](QObject* o) {
        EXPECT_EQ(qobject_cast<F_Virman*>(o)->txtSvrhaPlacanja->text(), S("Uplata samodoprinosa"));
    }};
    f.Virmani();
    // The handler only looks at the purpose and chooses nothing, so no print preview follows the
    // dialog.
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{S("F_Virman")});

    Fajl z;
    // The total is 333.27 + 12.34 = 345.61. In the file the payee's name gets "Opstina" or "Mesna
    // zajednica" in front, which the printed order doesn't have.
    const QByteArray ocekivano =
        z.zaglavlje("34561", 2) +
        z.red("840000000000000077", "Opstina Zvezdara", "Zvezdara", "Mesni samodoprinos", "253",
              "33327", "97", poziv.toLatin1()) +
        z.red("840000000000000088", "Mesna zajednica Centar", "Centar", "Mesni samodoprinos", "253",
              "1234", "97", "12-34") +
        "\x1a";
    EXPECT_EQ(fajl(f, izbori).toStdString(), ocekivano.toStdString());
    EXPECT_EQ(predlozeno, S("Moja_Plata_Samodoprinosi_132011.txt"));
}

}  // namespace
