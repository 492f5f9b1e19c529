// The ledger reports over voucher lines written straight into the tables: the trial balance
// and its layout, the journal, the account and partner cards, the partner balances and the
// year-end closing (line by line, and whole or nothing).
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "ledger/izvestaji/Izb_Datum.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/izvestaji/Pre_Fin_Partneri.h"
#include "ledger/izvestaji/Pre_Kartica_Konta.h"
#include "ledger/izvestaji/rptBruto_Bilans.h"
#include "ledger/izvestaji/rptDnevnik.h"
#include "ledger/nalozi/clsFin.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "tests/ledger/konta/KontaTest.h"
#include "tests/support/ZameniKuku.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <map>

using namespace zorel;
using namespace zorel::ledger::izvestaji;

namespace {

QDate d(int g, int m, int dan) { return QDate(g, m, dan); }

// Vouchers are written by SQL instead of through the voucher classes, so a test can set up a
// negative amount, a missing partner or two different dates directly. The headers made here belong
// to firm 1; tests that need another firm, or a time of day, use nalog() instead.
class IzvestajiDb : public test::KontaTest {
  protected:
    // A voucher header with its ordinal and description.
    int zag(int dokId, const QDate& dd, const QDate& dk = QDate(), int redBr = 0,
            const char* opis = nullptr) {
        // Without a valid posting date the document date serves for both, and each is stored as
        // midnight. The document number comes from the ordinal, so ordinal 5 gives "B5". A null
        // description is stored as NULL while "" stays a text, a difference the card description
        // test depends on. The returned id is what st() takes as its first argument.
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
                       "Zkn_Dat_Knj, Zkn_Opis) VALUES (1, :d, :r, :b, :dd, :dk, :o) RETURNING "
                       "Zkn_Id"),
                   {{QStringLiteral("d"), dokId},
                    {QStringLiteral("r"), redBr},
                    {QStringLiteral("b"), QStringLiteral("B%1").arg(redBr)},
                    {QStringLiteral("dd"), dd.startOfDay()},
                    {QStringLiteral("dk"), (dk.isValid() ? dk : dd).startOfDay()},
                    {QStringLiteral("o"), opis ? QVariant(QString::fromUtf8(opis)) : QVariant()}})
            .toInt();
    }
    // Partner 0 and a null note are stored as NULL, not as 0 or an empty text. Both amounts are
    // always written, so a line without amounts needs an INSERT of its own.
    void st(int zkn, int kon, double dug, double pot, int pl = 0, const char* nap = nullptr,
            int fl = 0) {
        Sql::izvrsi(
            db(),
            QStringLiteral(
                "INSERT INTO Stv_Kn (Zkn_Id, Kon_Id, Pl_Id, Fl_Id, Skn_Duguje, Skn_Potrazuje, "
                "Skn_Napomena) VALUES (:z, :k, :p, :f, :d, :c, :n)"),
            {{QStringLiteral("z"), zkn},
             {QStringLiteral("k"), kon},
             {QStringLiteral("p"), pl > 0 ? QVariant(pl) : QVariant()},
             {QStringLiteral("f"), fl > 0 ? QVariant(fl) : QVariant()},
             {QStringLiteral("d"), dug},
             {QStringLiteral("c"), pot},
             {QStringLiteral("n"), nap ? QVariant(QString::fromUtf8(nap)) : QVariant()}});
    }
    // The bar between the texts lets a test ask for a whole item: "|Ukupno:|" does not match
    // "Ukupno po kontu" or a longer caption ending in the same word. The first and last items have
    // a bar on one side only.
    static QString tekstovi(report::StranicaModel& m) {
        QStringList t;
        for (int i = 0; auto s = m.stranica(i); ++i)
            for (const report::Stavka& x : s->stavke) t << x.tekst;
        return t.join(u'|');
    }
    // Every value of a row as text ("" for Null), the amounts with two decimals.
    static std::map<QString, QStringList> poKljucu(RecordSet rs, const char* kljuc,
                                                   const QStringList& polja) {
        // Rows are keyed by one column, so a later row with the same key replaces an earlier one.
        // The map's size therefore counts distinct keys, not rows; where duplicates matter, the
        // tests also compare the order of the rows or their number.
        std::map<QString, QStringList> m;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList v;
            for (const QString& p : polja) {
                const QVariant x = rs.value(p);
                // Null and zero must stay apart here: Null becomes "" and zero "0.00", and the
                // expected lists use both.
                v << (x.isNull() ? QString() : QString::number(x.toDouble(), 'f', 2));
            }
            m[rs.value(QLatin1String(kljuc)).toString()] = v;
        }
        return m;
    }
};

// The expected lists in the trial balance tests follow this order: opening balance, turnover,
// total and balance, each as debit and then credit.
const QStringList kBilans{"PS_DUGUJE",  "PS_POTRAZUJE",  "PROM_DUGUJE",  "PROM_POTRAZUJE",
                          "UKU_DUGUJE", "UKU_POTRAZUJE", "SALDO_DUGUJE", "SALDO_POTRAZUJE"};

// The trial-balance rows: opening balance of the period only, turnover, balances not shown
// when negative, equal sides giving empty balances, lines summing to 0 giving no row, a class
// without a class account giving no class row, and the two date bases.
TEST_F(IzvestajiDb, BrutoBilansRedovi) {
    // Classes 1 and 5 have an account in the chart and class 2 has none. That is why 2020 appears
    // without an "aaa2" row behind it.
    konto("1", "Stalna imovina");
    const int k1200 = konto("1200", "Oprema");
    const int k2020 = konto("2020", "Kupci");
    const int k2040 = konto("2040", "Ostala potrazivanja");
    konto("5", "Rashodi");
    const int k5200 = konto("5200", "Troskovi");
    // Document type 1 marks an opening balance and lands in the PS columns; the vouchers of type 2
    // below make up the turnover.
    st(zag(1, d(2026, 1, 1)), k1200, 100, 0);
    st(zag(1, d(2025, 12, 31)), k1200, 999, 0);  // an opening balance outside the period
    const int z = zag(2, d(2026, 3, 1));
    st(z, k1200, 50, 0);
    st(z, k1200, 0, 30);
    // Equal amounts on opposite sides keep the row, with turnover 40 and 40 and both balances
    // empty. The two lines on 2040 lie on the same side and sum to 0, so that account must
    // disappear.
    st(z, k2020, 40, 0);
    st(z, k2020, 0, 40);
    st(z, k2040, 10, 0);
    st(z, k2040, -10, 0);
    // Document date in 2025, posting date in 2026: the line belongs to the period only when the
    // report goes by posting date. It alone decides whether 5200 and "aaa5" appear.
    st(zag(2, d(2025, 12, 31), d(2026, 1, 2)), k5200, 70, 0);

    // Opening 100 plus turnover 50 gives a debit total of 150; less the credit of 30 the balance
    // is 120. It stands on the debit side and the credit side stays empty. Class 1 holds just this
    // account, so its row must be identical.
    const QStringList oprema{"100.00", "", "50.00", "30.00", "150.00", "30.00", "120.00", ""};
    const QStringList troskovi{"", "", "70.00", "", "70.00", "", "70.00", ""};
    struct Slucaj {
        bool poKnjizenju;
        // Class rows carry the key "aaa" followed by the class digit and are expected after all
        // the accounts.
        QStringList redosled;
    } slucajevi[] = {{true, {"1200", "2020", "5200", "aaa1", "aaa5"}},
                     {false, {"1200", "2020", "aaa1"}}};
    for (const Slucaj& s : slucajevi) {
        QHash<QString, QString> konta;
        RecordSet rs =
            clsFin::RedoviBrutoBilansa(d(2026, 1, 1), d(2026, 12, 31), s.poKnjizenju, &konta);
        QStringList redosled;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            redosled << rs.value(QStringLiteral("KON_KONTO")).toString();
        EXPECT_EQ(redosled, s.redosled) << s.poKnjizenju;
        const auto m = poKljucu(rs, "KON_KONTO", kBilans);
        EXPECT_EQ(m.at(QStringLiteral("1200")), oprema);
        EXPECT_EQ(m.at(QStringLiteral("aaa1")), oprema);
        EXPECT_EQ(m.at(QStringLiteral("2020")),
                  (QStringList{"", "", "40.00", "40.00", "40.00", "40.00", "", ""}));
        // By document date there is no 5200 row, and at() would throw for the missing key.
        if (s.poKnjizenju) {
            EXPECT_EQ(m.at(QStringLiteral("5200")), troskovi);
        }
        // The chart's names are handed back in both cases, even when class 5 has no row of its own
        // in the result.
        EXPECT_EQ(konta.value(QStringLiteral("5")), QStringLiteral("Rashodi"));
    }
}

// The sums in cents (a line of 3.333 x 99.99): the opening balance apart, the period from
// midnight of its first day to before midnight after its last, lines that cancel to the cent
// giving no row, a line without amounts, and other firms' vouchers and accounts left out.
TEST_F(IzvestajiDb, BrutoBilansCentiIGranice) {
    konto("1", "Imovina");
    const int k1200 = konto("1200", "Oprema");
    const int k1210 = konto("1210", "Alat");
    const int k2020 = konto("2020", "Kupci");
    konto("5", "Rashodi");
    const int k5400 = konto("5400", "Amortizacija");
    test::dodajFirmu(db(), 2);
    // The session's firm is 2 just while the second 1200 is created, and is set back before the
    // vouchers and the report. Two firms then share an account number, and a report that matched
    // by number alone would mix them.
    sesija().lngKomId = 2;
    const int drugo = konto("1200", "Oprema druge firme");
    sesija().lngKomId = 1;
    const auto u = [](int m, int dan, int h = 0, int min = 0, int sek = 0) {
        return QDateTime(d(2026, m, dan), QTime(h, min, sek));
    };
    const double red = std::round(3.333 * 99.99 * 100) / 100;  // 333.27
    nalog(1, u(1, 1), {{k1200, 1234.56, 0}});
    // One second before the period. Being an opening balance does not bring it in: with it,
    // PS_DUGUJE would be 2134.57 instead of 1234.56.
    nalog(1, QDateTime(d(2025, 12, 31), QTime(23, 59, 59)), {{k1200, 900.01, 0}});
    // The last line sits in a voucher of firm 1 but on the account of firm 2, so a check of the
    // voucher's firm alone would let 55.55 through.
    nalog(2, u(3, 15), {{k1200, red, 0}, {k1200, 0, 0.10}, {drugo, 55.55, 0}});
    // The last second of the period counts and the midnight that follows does not. Comparing with
    // midnight of 31 December as an inclusive end would lose the 0.01.
    nalog(2, u(12, 31, 23, 59, 59), {{k1200, 0.01, 0}});
    nalog(2, QDateTime(d(2027, 1, 1), QTime(0, 0)), {{k1200, 5000, 0}});
    // In binary floating point 0.10 + 0.20 - 0.30 leaves about 5.6e-17, not 0. The row disappears
    // only if the sum is taken in cents or rounded before it is compared with 0.
    nalog(2, u(4, 1), {{k2020, 0.10, 0}, {k2020, 0.20, 0}, {k2020, -0.30, 0}});
    nalog(2, u(6, 30), {{k5400, 0, 0.70}});
    // A line with NULL in both amounts must add nothing and must not turn the account's sums into
    // NULL; the credit of 0.70 on the same account has to survive.
    Sql::izvrsi(db(),
                QStringLiteral("INSERT INTO Stv_Kn (Zkn_Id, Kon_Id, Skn_Duguje, "
                               "Skn_Potrazuje) VALUES (:z, :k, NULL, NULL)"),
                {{QStringLiteral("z"), nalog(2, u(7, 1), {})}, {QStringLiteral("k"), k5400}});
    nalog(2, u(12, 31), {{k5400, 10.05, 0}}, d(2027, 1, 2));  // posted after the period
    // This voucher belongs to firm 2 although its accounts are those of firm 1. A leak would show
    // twice: as 777.77 more on 1200 and as an extra row for 1210.
    nalog(2, u(5, 5), {{k1200, 777.77, 0}, {k1210, 1.11, 0}}, QDate(), 2);

    // Turnover is 333.27 + 0.01 = 333.28, the debit total 1234.56 + 333.28 = 1567.84, and the
    // balance after the credit of 0.10 is 1567.74.
    const QStringList oprema{"1234.56", "", "333.28", "0.10", "1567.84", "0.10", "1567.74", ""};
    struct Slucaj {
        bool poKnjizenju;
        QStringList amortizacija;
    } slucajevi[] = {
        {true, {"", "", "", "0.70", "", "0.70", "", "0.70"}},
        {false, {"", "", "10.05", "0.70", "10.05", "0.70", "9.35", ""}},
    };
    for (const Slucaj& c : slucajevi) {
        RecordSet rs = clsFin::RedoviBrutoBilansa(d(2026, 1, 1), d(2026, 12, 31), c.poKnjizenju);
        QStringList redosled;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            redosled << rs.value(QStringLiteral("KON_KONTO")).toString();
        EXPECT_EQ(redosled, (QStringList{"1200", "5400", "aaa1", "aaa5"})) << c.poKnjizenju;
        const auto m = poKljucu(rs, "KON_KONTO", kBilans);
        EXPECT_EQ(m.at(QStringLiteral("1200")), oprema) << c.poKnjizenju;
        EXPECT_EQ(m.at(QStringLiteral("aaa1")), oprema) << c.poKnjizenju;
        EXPECT_EQ(m.at(QStringLiteral("5400")), c.amortizacija) << c.poKnjizenju;
        EXPECT_EQ(m.at(QStringLiteral("aaa5")), c.amortizacija) << c.poKnjizenju;
        // The filter leaves the 1200 row as the current one. The value is compared as a number
        // here, because the two-decimal texts above would hide a small remainder in the sum.
        rs.setFilter(QStringLiteral("KON_KONTO = '1200'"));
        EXPECT_NEAR(rs.value(QStringLiteral("UKU_DUGUJE")).toDouble(), 1567.84, 1e-9);
    }
}

// The layout: the class groups only for class accounts of the chart, the three-digit groups
// when chosen, the class rows under "U K U P N O   PO   K L A S A M A " with "Ukupno:".
TEST_F(IzvestajiDb, BrutoBilansIzgled) {
    konto("1", "Stalna imovina");
    const int k1200 = konto("1200", "Oprema");
    // The three-digit group takes its heading from this account, the first three digits of 1200.
    // Class 2 has no account in the chart, so only class 1 can get a group.
    konto("120", "Oprema grupa");
    const int k2020 = konto("2020", "Kupci");
    st(zag(2, d(2026, 3, 1)), k1200, 50, 0);
    st(zag(2, d(2026, 3, 1)), k2020, 0, 50);
    for (const bool klasa : {true, false}) {
        rptBruto_Bilans::Postavke p;
        p.Klasa = klasa;
        p.Trocifreni = true;
        // RedoviBrutoBilansa fills p.rsKonta as it runs, and the report takes its class and group
        // names from there. The call must therefore come before napravi(p).
        const RecordSet rs =
            clsFin::RedoviBrutoBilansa(d(2026, 1, 1), d(2026, 12, 31), true, &p.rsKonta);
        const auto model = rptBruto_Bilans::napravi(p).slozi(rs);
        EXPECT_EQ(model->podesavanje().orijentacija, report::Orijentacija::Polozeno);
        const QString t = tekstovi(*model);
        EXPECT_TRUE(t.contains(QStringLiteral("U K U P N O   PO   K L A S A M A "))) << klasa;
        EXPECT_TRUE(t.contains(QStringLiteral("|Ukupno:|")));
        EXPECT_EQ(t.contains(QStringLiteral("Ukupno po klasi")), klasa) << t.toStdString();
        // With the class groups off, the name is left only in the closing list of classes, which
        // is printed either way.
        EXPECT_EQ(t.count(QStringLiteral("|Stalna imovina|")),
                  klasa ? 2 : 1);  // the header, the class row
        EXPECT_TRUE(t.contains(QStringLiteral("Oprema grupa")));
        EXPECT_TRUE(t.contains(QStringLiteral("Ukupno po kontu")));
        EXPECT_FALSE(t.contains(QStringLiteral("aaa1")));  // the class row shows its class alone
        EXPECT_TRUE(t.contains(QStringLiteral("Potražuje")));
    }
}

// The journal groups by voucher: two years that share an ordinal stay apart; the filters bind
// only the bounds given, and the sections show only for them.
TEST_F(IzvestajiDb, Dnevnik) {
    // Four lines in three vouchers. Grouping by ordinal would merge the first two, which both have
    // ordinal 1, and give two totals instead of three.
    const int k = konto("2020", "Kupci");
    st(zag(2, d(2025, 6, 1), QDate(), 1), k, 10, 0);
    st(zag(2, d(2026, 6, 1), QDate(), 1), k, 20, 0);
    const int z = zag(3, d(2026, 7, 1), QDate(), 2);
    st(z, k, 0, 5);
    st(z, k, 0, 25);
    // Type 0 and empty dates mean no limit, so this set holds all four lines and serves both
    // layouts below.
    const RecordSet sve = clsFin::RedoviDnevnika(0, {}, {}, {}, {});
    ASSERT_EQ(sve.RecordCount(), 4);
    rptDnevnik::Postavke p;
    const auto model = rptDnevnik::napravi(p).slozi(sve);
    const QString t = tekstovi(*model);
    EXPECT_EQ(t.count(QStringLiteral("Ukupno po nalogu:")), 3) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Sve ukupno:")));
    EXPECT_FALSE(t.contains(QStringLiteral("Dokument: ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Datum dokumenta")));

    EXPECT_EQ(clsFin::RedoviDnevnika(2, {}, {}, {}, {}).RecordCount(), 2);
    // The lower bound drops the line of 2025 and leaves 3. The upper bound of 1 June 2026 includes
    // that day, so the lines of 10 and 20 stay and the two of July go.
    EXPECT_EQ(clsFin::RedoviDnevnika(0, d(2026, 1, 1).startOfDay(), {}, {}, {}).RecordCount(), 3);
    EXPECT_EQ(clsFin::RedoviDnevnika(0, {}, {}, {}, d(2026, 6, 1).startOfDay()).RecordCount(), 2);
    // Only the bound that is given appears in the text. The double space is the one ending the
    // caption plus the one before "od:".
    EXPECT_EQ(rptDnevnik::TekstPerioda(QStringLiteral("Datum dokumenta: "), d(2026, 1, 1), QDate()),
              QStringLiteral("Datum dokumenta:  od: 01.01.2026"));
    // The settings change the captions, not the rows: the same set is laid out again, now with the
    // document and the posting date sections.
    p.dokument = QStringLiteral("Izlazna faktura");
    p.knjDo = d(2026, 6, 30);
    const QString s = tekstovi(*rptDnevnik::napravi(p).slozi(sve));
    EXPECT_TRUE(s.contains(QStringLiteral("Dokument:  : Izlazna faktura")));
    EXPECT_TRUE(s.contains(QStringLiteral("Datum knjiženja:  do: 30.06.2026"))) << s.toStdString();
}

// The account card: the amount brought forward (asked, declined, negative on its own side,
// none from 1 January), the running balance over two years, "*" for a line without partner.
TEST_F(IzvestajiDb, KarticaKonta) {
    const int k = konto("2030", "Kupci", false, false);
    st(zag(2, d(2025, 12, 10)), k, 7, 0);
    st(zag(2, d(2026, 1, 15)), k, -30, 0);  // a storno before the period
    st(zag(2, d(2026, 3, 1), QDate(), 5, "Faktura"), k, 50, 0, partner("P1"), "n1");
    // From 1 February with a yes, the storno of -30 comes first and the balance ends at -30 + 50 =
    // 20; the 7 of the previous year is not brought forward. The answer 7 counts as a refusal and
    // leaves only the line of 50. From 1 December 2025 the balance runs 7, -23, 27 across the new
    // year without a restart.
    struct Slucaj {
        QDate od;
        std::deque<int> odgovori;
        int redova;
        double prviSaldo, poslednjiSaldo;
    } slucajevi[] = {
        {d(2026, 2, 1), {modOpsti::IzlazDa}, 2, -30, 20},
        {d(2026, 2, 1), {7}, 1, 50, 50},
        {d(2026, 1, 1), {}, 2, -30, 20},
        {d(2025, 12, 1), {}, 3, 7, 27},
    };
    for (const Slucaj& s : slucajevi) {
        poruke.odgovori = s.odgovori;
        poruke.poruke.clear();
        // The card leaves the question to its caller through this function. The answers come from
        // the queue set above, so no window opens.
        RecordSet rs = KarticaKonta(k, 0, s.od, d(2026, 12, 31), false, [] {
            return modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Kartica"), QStringLiteral("?")) ==
                   modOpsti::IzlazDa;
        });
        ASSERT_EQ(rs.RecordCount(), s.redova) << s.od.toString().toStdString();
        // One message for each prepared answer: the question is asked once where there is
        // something to bring forward, and not at all in the two cases with an empty queue.
        EXPECT_EQ(poruke.poruke.size(), s.odgovori.size());
        rs.MoveFirst();
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("SALDO")).toDouble(), s.prviSaldo);
        // The row brought forward names the span it covers, from 1 January of the starting year to
        // the first day of the period.
        if (s.odgovori == std::deque<int>{modOpsti::IzlazDa}) {
            EXPECT_EQ(rs.value(QStringLiteral("Skn_Napomena")).toString(),
                      QStringLiteral("Donos:01.01.2026 - 01.02.2026"));
        }
        rs.MoveLast();
        EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("SALDO")).toDouble(), s.poslednjiSaldo);
        // The star follows the partner's code, so a line without a partner shows the star alone,
        // as the last check of this test confirms.
        EXPECT_EQ(rs.value(QStringLiteral("Pl_Stara_Sifra")).toString(), QStringLiteral("P1*"));
        EXPECT_EQ(rs.value(QStringLiteral("Skn_Napomena")).toString(),
                  QStringLiteral("Faktura n1"));
    }
    RecordSet rs = KarticaKonta(k, 0, d(2025, 1, 1), d(2025, 12, 31), false, {});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Pl_Stara_Sifra")).toString(), QStringLiteral("*"));
}

// The description of a card row, on a partner-analytic account and on another one.
TEST_F(IzvestajiDb, KarticaKontaOpis) {
    const int analiticko = konto("2040", "Kupci", false, true), obicno = konto("2050", "Ostalo");
    const int kupac = partner("Kupac");
    struct Slucaj {
        bool analitika;
        const char *opis, *napomena;
        int partner;
        const char* ocekivano;
    } slucajevi[] = {
        {true, "Faktura", "n1", kupac, "Faktura, n1, Kupac"},
        {true, "Faktura", "", kupac, "Faktura, Kupac"},
        {true, nullptr, "n1", kupac, "n1, Kupac"},
        {true, " ", "", kupac, "Kupac"},
        {true, nullptr, nullptr, 0, ""},
        {false, "Faktura", "n1", kupac, "Faktura n1"},
        {false, "", nullptr, kupac, " "},
    };
    // Each case gets its own day, and the card is asked for that day alone, so the lines of
    // earlier cases cannot be taken for the one under test.
    int dan = 1;
    for (const Slucaj& s : slucajevi) {
        const int k = s.analitika ? analiticko : obicno;
        st(zag(2, d(2026, 1, dan), QDate(), dan, s.opis), k, 1, 0, s.partner, s.napomena);
        RecordSet rs = KarticaKonta(k, 0, d(2026, 1, dan), d(2026, 1, dan), false, {});
        ASSERT_GT(rs.RecordCount(), 0);
        // The cases share two accounts, so an amount brought forward from an earlier day may stand
        // first. The line under test is the last one.
        rs.MoveLast();
        EXPECT_EQ(rs.value(QStringLiteral("Skn_Napomena")).toString(), QLatin1String(s.ocekivano))
            << dan;
        ++dan;
    }
}

// The partner card: lines of one date in line order, the prefix keeping its accounts with the
// running sums restarted, a prefix with an apostrophe as plain text.
TEST_F(IzvestajiDb, KarticaPartnera) {
    const int kupci = konto("2020", "Kupci");
    const int dob = konto("4350", "Dobavljaci");
    const int p = partner("P1");
    // The March voucher is written first and its 4350 line comes before its 2020 line. The
    // expected order 2020, 4350, 2020 therefore shows sorting by date first and then by line, not
    // by account.
    const int z = zag(2, d(2026, 3, 1), QDate(), 1, "Opis");
    st(z, dob, 0, 40, p);
    st(z, kupci, 100, 0, p, "n");
    st(zag(2, d(2026, 2, 1)), kupci, 0, 30, p);
    RecordSet sve = KarticaPartnera(p, d(2026, 1, 1), d(2026, 12, 31));
    QStringList konta;
    for (sve.MoveFirst(); !sve.Eof(); sve.MoveNext())
        konta << sve.value(QStringLiteral("KON_KONTO")).toString();
    EXPECT_EQ(konta, (QStringList{"2020", "4350", "2020"}));
    sve.MoveLast();
    // The balance runs over all accounts of the partner: -30, then -70, then 30.
    EXPECT_DOUBLE_EQ(sve.value(QStringLiteral("SALDO")).toDouble(), 30);
    EXPECT_EQ(sve.value(QStringLiteral("Skn_Napomena")).toString(), QStringLiteral("Opis, n"));

    // The space before the prefix is ignored. Without the 4350 line the sums have to be worked out
    // again: -30 and then 70, where merely hiding the row would leave 30 at the end.
    RecordSet dva = PrimeniPrefiks(sve, QStringLiteral(" 2"));
    ASSERT_EQ(dva.RecordCount(), 2);
    dva.MoveLast();
    EXPECT_DOUBLE_EQ(dva.value(QStringLiteral("DUG_KUM")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(dva.value(QStringLiteral("POT_KUM")).toDouble(), 30);
    EXPECT_DOUBLE_EQ(dva.value(QStringLiteral("SALDO")).toDouble(), 70);
    EXPECT_EQ(PrimeniPrefiks(sve, QStringLiteral("2'")).RecordCount(), 0);
    // An empty prefix gives all three lines, which also shows that the earlier calls left the
    // source set whole.
    EXPECT_EQ(PrimeniPrefiks(sve, QString()).RecordCount(), 3);
    EXPECT_EQ(KarticaPartnera(0, d(2026, 1, 1), d(2026, 12, 31)).RecordCount(), 0);
}

// The partner balances: the short form for March, a partner on two accounts, a balanced
// partner dropped by the balance filter, the prefix bound as a value.
TEST_F(IzvestajiDb, FinansijskoStanje) {
    const int kupci = konto("2020", "Kupci");
    const int ostalo = konto("2040", "Ostalo");
    const int a = partner("A"), b = partner("B"), c = partner("C");
    st(zag(2, d(2026, 1, 10)), kupci, 100, 0, a);
    st(zag(2, d(2026, 3, 5)), kupci, 0, 30, a);
    st(zag(2, d(2026, 3, 6)), ostalo, 10, 0, a);
    st(zag(2, d(2026, 2, 1)), kupci, 50, 0, b);
    st(zag(2, d(2026, 2, 2)), kupci, 0, 50, b);
    st(zag(1, d(2026, 1, 1)), kupci, 5, 0, c);
    st(zag(2, d(2026, 4, 1)), kupci, 1000, 0, a);  // after March

    const QStringList kratko{"Donos", "Duguje", "Potrazuje", "Saldo"};
    // The short form has one row for each partner and account, so A appears twice. What lies
    // before March goes into Donos: 100 for A on 2020, and the opening balance of 5 for C.
    RecordSet k = FinPartneriKratki(d(2026, 3, 1), d(2026, 3, 31), 0);
    std::map<QString, QStringList> m;
    for (k.MoveFirst(); !k.Eof(); k.MoveNext()) {
        QStringList v;
        for (const QString& p : kratko) v << QString::number(k.value(p).toDouble(), 'f', 2);
        // The key needs the account as well; with the partner's name alone the two rows of A would
        // overwrite each other.
        m[k.value(QStringLiteral("Pl_Naziv")).toString() + QLatin1Char('/') +
          k.value(QStringLiteral("Kon_Konto")).toString()] = v;
    }
    EXPECT_EQ(m.size(), 4u);
    EXPECT_EQ(m[QStringLiteral("A/2020")], (QStringList{"100.00", "0.00", "30.00", "70.00"}));
    EXPECT_EQ(m[QStringLiteral("A/2040")], (QStringList{"0.00", "10.00", "0.00", "10.00"}));
    // The 50 and 50 of February cancel out before the period starts. The row still exists with
    // zeros, and only SaSaldom below removes it.
    EXPECT_EQ(m[QStringLiteral("B/2020")], (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(m[QStringLiteral("C/2020")], (QStringList{"5.00", "0.00", "0.00", "5.00"}));
    EXPECT_EQ(SaSaldom(k, {QStringLiteral("Saldo")}).RecordCount(), 3);
    // A small "a" finds partner A, and "204" then narrows its two accounts to 2040. Empty search
    // texts leave the set as it is.
    EXPECT_EQ(Pretrazi(k, QStringLiteral("a"), QStringLiteral("204")).RecordCount(), 1);
    EXPECT_EQ(Pretrazi(k, QString(), QString()).RecordCount(), 4);

    const QStringList puno{"Duguje_PS",     "Potrazuje_PS",     "Duguje_Promet", "Potrazuje_Promet",
                           "Duguje_Ukupno", "Potrazuje_Ukupno", "Duguje_Saldo",  "Potrazuje_Saldo"};
    RecordSet f = FinPartneri(d(2026, 1, 1), d(2026, 3, 31), QString());
    const auto mf = poKljucu(f, "Pl_Naziv", puno);
    ASSERT_EQ(mf.size(), 3u);
    // Here the accounts of a partner are added up: 100 + 10 = 110 debit against 30 credit gives
    // 80. A missing opening balance is empty, while the side without a balance is 0.00, unlike in
    // the trial balance.
    EXPECT_EQ(mf.at(QStringLiteral("A")),
              (QStringList{"", "", "110.00", "30.00", "110.00", "30.00", "80.00", "0.00"}));
    EXPECT_EQ(mf.at(QStringLiteral("B")),
              (QStringList{"", "", "50.00", "50.00", "50.00", "50.00", "0.00", "0.00"}));
    EXPECT_EQ(mf.at(QStringLiteral("C")),
              (QStringList{"5.00", "0.00", "", "", "5.00", "0.00", "5.00", "0.00"}));
    // A row stays if either balance differs from zero. A and C stay on their debit balance, and B
    // goes because both of its balances are 0.
    EXPECT_EQ(SaSaldom(f, {QStringLiteral("Duguje_Saldo"), QStringLiteral("Potrazuje_Saldo")})
                  .RecordCount(),
              2);
    EXPECT_EQ(FinPartneri(d(2026, 1, 1), d(2026, 3, 31), QStringLiteral("204")).RecordCount(), 1);
    EXPECT_EQ(
        FinPartneri(d(2026, 1, 1), d(2026, 3, 31), QStringLiteral("2' OR '1'='1")).RecordCount(),
        0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The balance screens: Pre_Fin_Partneri's columns keep their shares on a resize; the short
// form's search boxes move the current row with Up and Down and pass Right / Left between them.
TEST_F(IzvestajiDb, FinansijskoStanjeEkrani) {
    // The clock is pinned so that the period the screens start with does not depend on the day the
    // test runs and takes in the lines of February.
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
    const int kupci = konto("2020", "Kupci");
    for (const char* p : {"A", "B", "C"}) st(zag(2, d(2026, 2, 1)), kupci, 10, 0, partner(p));

    Pre_Fin_Partneri f;
    f.show();
    QTableView* g = f.grid();
    // Columns are found by the field name kept in the header's own role, not by position or
    // visible caption. The result is -1 when the field is missing, so it must be checked before it
    // is used as an index.
    const auto kolona = [g](const char* polje) {
        for (int k = 0; k < g->model()->columnCount(); ++k)
            if (g->model()
                    ->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja)
                    .toString()
                    .compare(QLatin1String(polje), Qt::CaseInsensitive) == 0)
                return k;
        return -1;
    };
    const int sifra = kolona("PL_SIFRA"), naziv = kolona("PL_NAZIV");
    ASSERT_TRUE(sifra >= 0 && naziv >= 0);
    const auto odnos = [&] { return double(g->columnWidth(naziv)) / g->columnWidth(sifra); };
    // The ratio before the resize is kept as the reference. The tolerances allow for column widths
    // being rounded to whole pixels.
    const double pre = odnos();
    EXPECT_NEAR(pre, 3000.0 / 900, 0.1);
    g->resize(g->width() + 400, g->height());
    // After the resize the visible columns must again add up to the width of the grid less 650,
    // converted to pixels. Keeping the ratio alone would not show that they grew with the grid.
    int zbir = 0;
    for (int k = 0; k < g->model()->columnCount(); ++k)
        if (!g->isColumnHidden(k)) zbir += g->columnWidth(k);
    EXPECT_NEAR(zbir, modRs::uPiksele(modForm::Sirina(g) - 650), 10);
    EXPECT_NEAR(odnos(), pre, 0.05);

    Pre_Fin_Partneri_Kratki k;
    k.show();
    ASSERT_EQ(k.grid()->model()->rowCount(), 3);
    const auto red = [&] { return k.grid()->currentIndex().row(); };
    // The steps build on one another and start at row 0 of three. Both boxes move the same row: 1,
    // 2, then 2 again because it is the last, back to 1 and 0, and 0 again at the top.
    struct Korak {
        QLineEdit* polje;
        Qt::Key taster;
        int red;
    } koraci[] = {{k.txtPl, Qt::Key_Down, 1}, {k.txtKonto, Qt::Key_Down, 2},
                  {k.txtPl, Qt::Key_Down, 2}, {k.txtKonto, Qt::Key_Up, 1},
                  {k.txtPl, Qt::Key_Up, 0},   {k.txtPl, Qt::Key_Up, 0}};
    for (const Korak& x : koraci) {
        QTest::keyClick(x.polje, x.taster);
        EXPECT_EQ(red(), x.red);
    }
    QTest::keyClick(k.txtPl, Qt::Key_Right);
    EXPECT_EQ(k.focusWidget(), k.txtKonto);
    QTest::keyClick(k.txtKonto, Qt::Key_Left);
    EXPECT_EQ(k.focusWidget(), k.txtPl);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The members no screen calls: one production phase (its procedure belongs to production) and
// the card of a goods type over the accounts the firm's schemes book it to.
TEST_F(IzvestajiDb, FazaIKarticaTipaRobe) {
    clsFin fin;
    // A phase that does not exist: an open, empty set.
    EXPECT_TRUE(fin.Vidi(3));
    EXPECT_TRUE(fin.rsJedno.Eof());
    // Drops anything the first call may have reported, so the check at the end covers only what
    // follows.
    poruke.poruke.clear();
    // The replacement body returns the id it was given, so reading 3 back shows that Vidi passed
    // its argument on as @FzId.
    const test::ZameniKuku faze{
        &KatalogProcedura::zameni, QStringLiteral("s_Faze_Vidi"), [](PozivProcedure& p) {
            p.vratiSkup(p.upit(
                QStringLiteral("SELECT CAST(:FzId AS INTEGER) AS Fz_Id, 'Secenje' AS Fz_NAZIV"),
                {{QStringLiteral("FzId"), p.pInt(QStringLiteral("@FzId"))}}));
        }};
    ASSERT_TRUE(fin.Vidi(3));
    EXPECT_EQ(fin.rsJedno.value(QStringLiteral("Fz_Id")).toInt(), 3);

    const int roba = konto("1320", "Roba"), usluge = konto("1330", "Usluge");
    const int kupci = konto("2020", "Kupci");
    const int zh = Sql::skalar(db(), QStringLiteral("INSERT INTO Zag_Sh (Kom_Id, Dok_Id) VALUES "
                                                    "(1, 2) RETURNING Zh_Id"))
                       .toInt();
    // The scheme ties account 1320 to goods type 7 and 1330 to type 8. The posting element does
    // not matter here, so the smallest existing Ke_Id is taken to fill the column.
    for (const auto& [kon, tr] : {std::pair{roba, 7}, std::pair{usluge, 8}})
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Stv_Sh (Zh_Id, Kon_Id, Ke_Id, Tr_Id) SELECT :z, :k, "
                           "MIN(Ke_Id), :t FROM Knjizni_Elementi"),
            {{QStringLiteral("z"), zh}, {QStringLiteral("k"), kon}, {QStringLiteral("t"), tr}});
    const int z = zag(2, d(2026, 3, 1));
    st(z, roba, 100, 0);
    st(z, usluge, 50, 0);
    st(z, kupci, 0, 150);
    st(zag(2, d(2025, 12, 31)), roba, 5, 0);
    // For type 7 only the 100 on 1320 remains: 1330 belongs to type 8, 2020 is in no scheme, and
    // the 5 on 1320 lies before the period.
    ASSERT_TRUE(
        fin.IzlistajKarticuTipaRobe(7, d(2026, 1, 1).startOfDay(), d(2026, 12, 31).startOfDay()));
    ASSERT_EQ(fin.rsLista.RecordCount(), 1);
    EXPECT_EQ(fin.rsLista.value(QStringLiteral("Kon_Konto")).toString(), QStringLiteral("1320"));
    EXPECT_DOUBLE_EQ(fin.rsLista.value(QStringLiteral("Skn_Duguje")).toDouble(), 100);
    EXPECT_TRUE(poruke.poruke.empty());
}

// ---- Year-end closing

class ZatvaranjeDb : public IzvestajiDb {
  protected:
    // The base set-up has to run first, since konto() writes to the database it prepares. These
    // are the accounts the closing passes amounts through, plus one expense and one income account
    // to close.
    void SetUp() override {
        IzvestajiDb::SetUp();
        for (const char* k : {"6990", "7100", "7120", "7200", "3410", "3510"}) id[k] = konto(k, k);
        // The key stays "5990" while the account is 599000. The closing must find its accounts in
        // the longer form too, as its own message about 7100, 710000 or 71000000 says.
        id["5990"] = konto("599000", "Prenos rashoda");  // kept with six digits
        id["5200"] = konto("5200", "Troskovi");
        id["6000"] = konto("6000", "Prihodi");
    }
    // A test that stops at a failed assertion may leave the failure hook armed. It is switched off
    // before the base class cleans up, so neither the clean-up nor the next test can run into it.
    void TearDown() override {
        TestKuka::postavi(0);
        IzvestajiDb::TearDown();
    }
    // The texts are borrowed pointers: literals in the expected lists, and strings held by imena_
    // and veze_ in the rows that linije() returns.
    struct Red {
        const char* konto;
        double d, p;
        const char* veza;
    };
    std::vector<Red> linije(int zkn) {
        RecordSet rs = Sql::upit(
            db(),
            QStringLiteral(
                "SELECT k.Kon_Konto, s.Skn_Duguje, s.Skn_Potrazuje, s.Skn_Veza FROM Stv_Kn s "
                "JOIN Konta k ON k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :z ORDER BY s.Skn_Red_Br"),
            {{QStringLiteral("z"), zkn}});
        std::vector<Red> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            imena_.push_back(rs.value(0).toString().toStdString());
            veze_.push_back(rs.value(3).toString().toStdString());
            r.push_back({nullptr, rs.value(1).toDouble(), rs.value(2).toDouble(), nullptr});
        }
        // The pointers are set in a second pass, to the strings just added at the end. After a
        // first call with 14 rows, a second one with 12 begins at 26 - 12 = 14. A NULL Skn_Veza
        // reads as "", so the two cannot be told apart here.
        for (std::size_t i = 0; i < r.size(); ++i) {
            r[i].konto = imena_[imena_.size() - r.size() + i].c_str();
            r[i].veza = veze_[veze_.size() - r.size() + i].c_str();
        }
        return r;
    }
    // The assertion on the size guards the indexing below. It ends only this method, so the
    // calling test goes on after a mismatch.
    void proveri(int zkn, const std::vector<Red>& ocekivano) {
        const std::vector<Red> r = linije(zkn);
        ASSERT_EQ(r.size(), ocekivano.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_STREQ(r[i].konto, ocekivano[i].konto) << i;
            EXPECT_DOUBLE_EQ(r[i].d, ocekivano[i].d) << i;
            EXPECT_DOUBLE_EQ(r[i].p, ocekivano[i].p) << i;
            EXPECT_STREQ(r[i].veza, ocekivano[i].veza) << i;
        }
    }
    std::map<std::string, int> id;
    // A deque keeps its elements in place when more are added at the end. Rows from an earlier
    // linije() call stay valid after the next one, which the test with two closings needs; a
    // vector could move the strings and leave their pointers dangling.
    std::deque<std::string> imena_, veze_;
};

TEST_F(ZatvaranjeDb, DobitILinije) {
    st(zag(2, d(2026, 5, 1)), id["5200"], 1000, 0);
    st(zag(2, d(2026, 5, 1)), id["6000"], 0, 1500);
    st(zag(2, d(2025, 5, 1)), id["6000"], 0, 77);  // another year
    clsZKN_BUS zkn;
    const int z = zkn.ZatvoriGodinu(2026);
    ASSERT_GT(z, 0);
    // The expense of 1000 goes through 599000 to 7100, and the income of 1500 through 6990 to the
    // same account. The difference of 500 passes 7120 and 7200 and ends as a credit on 3410. Each
    // transfer account is entered and cleared, so debit and credit both add up to 6500. Only the
    // lines that close 5200 and 6000 have an empty Skn_Veza.
    proveri(z, {{"5200", 0, 1000, ""},
                {"599000", 1000, 0, "0"},
                {"599000", 0, 1000, "0"},
                {"7100", 1000, 0, "0"},
                {"6000", 1500, 0, ""},
                {"6990", 1500, 0, "0"},
                {"6990", 0, 1500, "0"},
                {"7100", 0, 1500, "0"},
                {"7100", 500, 0, "0"},
                {"7120", 0, 500, "0"},
                {"7120", 500, 0, "0"},
                {"7200", 0, 500, "0"},
                {"7200", 500, 0, "0"},
                {"3410", 0, 500, "0"}});
    RecordSet h =
        Sql::upit(db(),
                  QStringLiteral("SELECT Dok_Id, Zkn_Br_Dok, Zkn_Dat_Dok, Zkn_Dat_Knj, Zkn_Opis, "
                                 "Zkn_Proknjizeno FROM Zag_Kn WHERE Zkn_Id = :z"),
                  {{QStringLiteral("z"), z}});
    // The voucher gets the closing document type and the last day of the year for both dates, and
    // is left unposted.
    EXPECT_EQ(h.value(0).toInt(), tipZG());
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("ZG"));
    EXPECT_EQ(h.value(2).toDateTime().date(), d(2026, 12, 31));
    EXPECT_EQ(h.value(3).toDateTime().date(), d(2026, 12, 31));
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("Zatvaranje godine"));
    EXPECT_EQ(h.value(5).toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ZatvaranjeDb, GubitakDvaPuta) {
    st(zag(2, d(2026, 5, 1)), id["5200"], 1000, 0);
    st(zag(2, d(2026, 5, 1)), id["6000"], 0, 800);
    clsZKN_BUS zkn;
    const int z = zkn.ZatvoriGodinu(2026);
    ASSERT_GT(z, 0);
    const std::vector<Red> r = linije(z);
    ASSERT_EQ(r.size(), 14u);
    // With a loss the result changes sides: 7100 is credited with 1000 - 800 = 200, and the chain
    // ends as a debit on 3510 instead of a credit on 3410.
    EXPECT_STREQ(r[8].konto, "7100");
    EXPECT_DOUBLE_EQ(r[8].p, 200);
    EXPECT_STREQ(r[13].konto, "3510");
    EXPECT_DOUBLE_EQ(r[13].d, 200);
    // A second closing is allowed: the accounts are closed by then, so its amounts are 0.
    const int z2 = zkn.ZatvoriGodinu(2026);
    ASSERT_GT(z2, z);
    const std::vector<Red> r2 = linije(z2);
    // The two lines that closed 5200 and 6000 are gone, hence 14 - 2 = 12. The transfer lines are
    // still written with 0, and a result of exactly 0 takes the path of a loss to 3510.
    ASSERT_EQ(r2.size(), 12u);
    EXPECT_STREQ(r2.back().konto, "3510");
    EXPECT_DOUBLE_EQ(r2.back().d, 0);
}

// A stop before the first write leaves nothing, with the messages as given; a failure at any
// call of the writing leaves nothing either.
TEST_F(ZatvaranjeDb, CeloIliNista) {
    st(zag(2, d(2026, 5, 1)), id["5200"], 1000, 0);
    st(zag(2, d(2026, 5, 1)), id["6000"], 0, 1500);
    const QStringList tabele{QStringLiteral("Zag_Kn"), QStringLiteral("Stv_Kn")};
    // The fingerprint of both tables before any closing is the measure for every attempt below. It
    // would reveal a header left without lines as well as stray lines.
    const QString pre = test::otisakTabela(db(), tabele);
    clsZKN_BUS zkn;

    // Renaming the account is enough to make the closing stop before it writes. The name is put
    // back afterwards, so the next stop has the missing document type as its only cause.
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Konta SET Kon_Konto = '7101' WHERE Kon_Konto = '7100'"));
    EXPECT_EQ(zkn.ZatvoriGodinu(2026), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Zatvaranje godine."));
    EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Nemate konto 7100, 710000 ili 71000000"));
    EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Konta SET Kon_Konto = '7100' WHERE Kon_Konto = '7101'"));

    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Dokument SET Dok_Oznaka = 'ZX' WHERE Dok_Oznaka = 'ZG'"));
    EXPECT_EQ(zkn.ZatvoriGodinu(2026), 0);
    // The messages pile up over the test, so the second stop is checked at index 1.
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].tekst,
              QStringLiteral("Morate imati dokument 'Zatvaranje godine(ZG)'"));
    EXPECT_EQ(poruke.poruke[1].naslov, QStringLiteral("Zatvaranje godine"));
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Dokument SET Dok_Oznaka = 'ZG' WHERE Dok_Oznaka = 'ZX'"));

    // One undisturbed closing counts the points where a failure can be set off. The number is read
    // before the statements that follow, so it stands for the closing alone.
    TestKuka::resetuj();
    ASSERT_GT(zkn.ZatvoriGodinu(2026), 0);
    const int tacaka = TestKuka::brojTacaka();
    // The lines go first because they are found through the description of their header; with the
    // header deleted, the inner query would find nothing.
    Sql::izvrsi(
        db(), QStringLiteral(
                  "DELETE FROM Stv_Kn WHERE Zkn_Id IN (SELECT Zkn_Id FROM Zag_Kn WHERE Zkn_Opis = "
                  "'Zatvaranje godine')"));
    Sql::izvrsi(db(), QStringLiteral("DELETE FROM Zag_Kn WHERE Zkn_Opis = 'Zatvaranje godine'"));
    ASSERT_EQ(test::otisakTabela(db(), tabele), pre);
    // Each round makes one point fail, from the first to the last, and expects the result 0 and
    // unchanged tables. The hook is switched off before the fingerprint is taken, since that reads
    // the database too.
    for (int n = 1; n <= tacaka; ++n) {
        TestKuka::postavi(n);
        EXPECT_EQ(zkn.ZatvoriGodinu(2026), 0) << n;
        TestKuka::postavi(0);
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre) << n;
    }
    // With the hook off the same closing succeeds, so the zeros above came from the failures and
    // left nothing behind that blocks a new attempt.
    EXPECT_GT(zkn.ZatvoriGodinu(2026), 0);
}

TEST_F(ZatvaranjeDb, StaraGrupe) {
    // The older closing splits the result into groups and needs these two accounts besides those
    // of the fixture; ZatvoriGodinu works without them.
    for (const char* k : {"7110", "7230"}) id[k] = konto(k, k);
    id["5600"] = konto("5600", "Finansijski rashodi");
    id["6700"] = konto("6700", "Ostali prihodi");
    st(zag(2, d(2026, 5, 1)), id["5200"], 100, 0);
    st(zag(2, d(2026, 5, 1)), id["5600"], 10, 0);
    st(zag(2, d(2026, 5, 1)), id["6000"], 0, 150);
    st(zag(2, d(2026, 5, 1)), id["6700"], 0, 20);
    clsZKN_BUS zkn;
    const int z = zkn.ZatvoriGodinuStara(2026);
    ASSERT_GT(z, 0);
    // 5200 goes to 7100 and 5600 to 7110; the group that leads to 7120 has no expenses but still
    // writes its lines with 0. Income works the same way, with 6000 to 7100 and 6700 to 7120. The
    // groups then give 50, -10 and 20, and their sum of 60 passes 7200 and 7230 to 3410.
    proveri(z, {{"5200", 0, 100, ""},   {"599000", 100, 0, "0"}, {"599000", 0, 100, "0"},
                {"7100", 100, 0, "0"},  {"5600", 0, 10, ""},     {"599000", 10, 0, "0"},
                {"599000", 0, 10, "0"}, {"7110", 10, 0, "0"},    {"599000", 0, 0, "0"},
                {"599000", 0, 0, "0"},  {"7120", 0, 0, "0"},     {"6000", 150, 0, ""},
                {"6990", 150, 0, "0"},  {"6990", 0, 150, "0"},   {"7100", 0, 150, "0"},
                {"6990", 0, 0, "0"},    {"6990", 0, 0, "0"},     {"7110", 0, 0, "0"},
                {"6700", 20, 0, ""},    {"6990", 20, 0, "0"},    {"6990", 0, 20, "0"},
                {"7120", 0, 20, "0"},   {"7100", 50, 0, "0"},    {"7110", 0, 10, "0"},
                {"7120", 20, 0, "0"},   {"7200", 0, 60, "0"},    {"7200", 60, 0, "0"},
                {"7230", 0, 60, "0"},   {"7230", 60, 0, "0"},    {"3410", 0, 60, "0"}});
}

// ---- Screens

// The menu's class: the period dialog with its defaults, then the report in the viewer; a
// cancelled dialog prints nothing.
TEST_F(IzvestajiDb, BrutoBilansIzMenija) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
    konto("2", "Kratkorocna potrazivanja");
    st(zag(2, d(2026, 3, 1)), konto("2020", "Kupci"), 40, 0);
    ASSERT_TRUE(modMetod::jeRegistrovana(QStringLiteral("clsFin")));
    for (const bool potvrdi : {false, true}) {
        QString izvestaj;
        bool podrazumevano = false;
        // This handler takes the place of the modal loop and gets each window in turn: first the
        // period dialog and then, if it was confirmed, the viewer. The choice is made by clicking
        // the dialog's own button, not through the returned 0.
        Modalno::postaviRukovaoca([&](QObject* f) {
            if (auto* izb = qobject_cast<Izb_Datum*>(f)) {
                // The boxes are read after Ucitaj() and before the click, so they show the
                // defaults and not a choice made by the test.
                izb->Ucitaj();
                podrazumevano =
                    izb->findChild<QCheckBox*>(QStringLiteral("chkKlasa"))->isChecked() &&
                    !izb->findChild<QCheckBox*>(QStringLiteral("chkDvocifreni"))->isChecked() &&
                    izb->findChild<QCheckBox*>(QStringLiteral("chkTrocifreni"))->isChecked();
                izb->findChild<QPushButton*>(QLatin1String(potvrdi ? "cmdOdaberi" : "cmdOdustani"))
                    ->click();
            } else if (auto* v = qobject_cast<Izv_Opsti*>(f)) {
                izvestaj = tekstovi(*v->rptIzvor);
            }
            return 0;
        });
        std::unique_ptr<QObject> fin(modMetod::DajObjekat(QStringLiteral("clsFin")));
        ASSERT_TRUE(fin);
        // The class is created by its name and the method called by its name, as text. Renaming
        // either, or making BrutoBilans no longer invokable, would still compile and fail only
        // here.
        ASSERT_TRUE(QMetaObject::invokeMethod(fin.get(), "BrutoBilans"));
        EXPECT_TRUE(podrazumevano);
        // On a cancel the viewer is never handed over and the text stays empty, so the title must
        // be present exactly when the dialog was confirmed.
        EXPECT_EQ(izvestaj.contains(QStringLiteral("Bruto bilans")), potvrdi);
        if (potvrdi) {
            // The period starts on 1 January of the year the pinned clock shows.
            EXPECT_TRUE(izvestaj.contains(QStringLiteral("|01.01.2026|")));
            EXPECT_TRUE(izvestaj.contains(QStringLiteral("Kratkorocna potrazivanja")));
        }
    }
}

// The chart of accounts' contract: the label's tag and caption, then Osvezi(true).
TEST_F(IzvestajiDb, KarticaKontaEkran) {
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
    const int k = konto("2020", "Kupci");
    st(zag(2, d(2026, 3, 1)), k, 40, 0);
    st(zag(2, d(2026, 4, 1)), k, 0, 15);
    Pre_Kartica_Konta f;
    // The account's id travels in the "Tag" property and the caption is only for display. Both are
    // set before Osvezi, which has no other way here to learn which account to show.
    f.lblKonto->setProperty("Tag", k);
    f.lblKonto->setText(QStringLiteral("2020:Kupci"));
    // The call goes through the meta-object, so the name Osvezi and its single bool parameter are
    // part of the contract. A mismatch makes invokeMethod return false.
    ASSERT_TRUE(QMetaObject::invokeMethod(&f, "Osvezi", Q_ARG(bool, true)));
    RecordSet rs = f.redovi();
    ASSERT_EQ(rs.RecordCount(), 2);
    rs.MoveLast();
    // The debit of 40 less the credit of 15 leaves 25 on the last row.
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("SALDO")).toDouble(), 25);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
