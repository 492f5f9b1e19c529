// The ledger reports on a year of 1,000,000 voucher lines over 1,500 accounts and 10,000
// partners, each against one raw query on a bare prepared QSqlQuery whose values are all read:
// the whole trial balance (account and class rows) and the partner balances against one raw
// aggregate (goal within 2 times), the card of an account that holds 200,000 of the lines
// against the raw query of those lines (goal within 1.5 times) and the year-end closing
// against one raw aggregate of the year's balances per account (goal within 2 times). The
// median of five runs each.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/nalozi/clsFin.h"
#include "ledger/nalozi/clsZKN_BUS.h"

#include <QDateTime>
#include <QSqlError>

#include <cstdio>
#include <random>

namespace zorel::bench {
namespace {

const int kKontaBenchIzvestaji = velicina(1500, 30);
const int kPartnera = velicina(10000, 20);
// The card's account takes every fifth line up to this count, so 200,000 needs at least 1,000,000
// lines. Random picks for the other lines can add a few more.
const int kStavkiKartice = velicina(200000, 200);
// An even number, so a full voucher has five debit and five credit lines.
constexpr int kStavkiPoNalogu = 10;
const int kPonavljanjaBenchIzvestaji = velicina(5, 1);
constexpr int kGodinaBenchIzvestaji = 2025;

const QDateTime kOdBenchIzvestaji(QDate(kGodinaBenchIzvestaji, 1, 1), QTime(0, 0));
// Exclusive bound: the queries test with a strict less-than, so any time on 31 December still
// belongs to the year.
const QDateTime kDoBenchIzvestaji(QDate(kGodinaBenchIzvestaji + 1, 1, 1), QTime(0, 0));

struct Podaci {
    // Filled before the closing's accounts are inserted, so the generated lines never post to
    // those seven.
    std::vector<int> konta;
    int konKartice = 0;
};

Podaci generisi(const QSqlDatabase& db, int stavki) {
    Podaci p;
    p.konta = kontniPlan(db, 1, kKontaBenchIzvestaji);
    p.konKartice = p.konta[kKontaBenchIzvestaji / 2];
    // The fixed seed makes the amounts, accounts and partners repeat from run to run, so engines
    // are measured on the same data.
    std::mt19937 g(20251231u);
    Transakcija t(db);
    // The closing's accounts in their six-digit spelling (no clash with the generated chart).
    for (const char* k : {"599000", "699000", "710000", "712000", "720000", "341000", "351000"})
        Sql::izvrsi(db, s("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :k, :k)"),
                    {{s("k"), s(k)}});
    // The partners follow the legal persons the seeds hold (the firm's own).
    const int prvi =
        Sql::skalar(db, s("SELECT COALESCE(MAX(Pl_Id), 0) FROM Pravna_Lica")).toInt() + 1;
    {
        // Partners take consecutive ids from prvi on, which lets a voucher line pick one by adding
        // a random offset, without a list of ids.
        VisestrukiUpis pl(db, s("Pravna_Lica"), {s("Pl_Id"), s("Pl_Sifra"), s("Pl_Naziv")});
        for (int i = prvi; i < prvi + kPartnera; ++i)
            pl.dodaj({i, QString::number(i), s("Partner %1").arg(i)});
        pl.zavrsi();
    }
    Dijalekt::uskladiIdentitet(db, s("Pravna_Lica"), s("Pl_Id"));
    // Rounds up so that a remainder gets its own voucher: 25 lines give (25 + 9) / 10 = 3
    // vouchers, the last with five lines.
    const int naloga = (stavki + kStavkiPoNalogu - 1) / kStavkiPoNalogu;
    {
        VisestrukiUpis z(db, s("Zag_Kn"),
                         {s("Zkn_Id"), s("Kom_Id"), s("Dok_Id"), s("Zkn_Red_Br"), s("Zkn_Br_Dok"),
                          s("Zkn_Dat_Dok"), s("Zkn_Dat_Knj"), s("Zkn_Proknjizeno")});
        for (int n = 0; n < naloga; ++n) {
            // The first hundredth of the vouchers are opening ones, type 1 on 1 January: 1,000 of
            // 100,000. Under 100 vouchers there are none.
            const bool ps = n < naloga / 100;
            // Dates rise with the id. Of 100,000 vouchers, n = 1000 gives 365000 / 100000 = 3
            // days, 4 January, and the last gives 364, 31 December.
            const QDateTime datum(
                QDate(kGodinaBenchIzvestaji, 1, 1).addDays(ps ? 0 : n * 365 / naloga), QTime(0, 0));
            z.dodaj(
                {n + 1, 1, ps ? 1 : 2 + n % 30, n + 1, QString::number(n + 1), datum, datum, 0});
        }
        // The headers are finished before the lines that refer to them are begun.
        z.zavrsi();
        VisestrukiUpis st(db, s("Stv_Kn"),
                          {s("Zkn_Id"), s("Skn_Red_Br"), s("Kon_Id"), s("Pl_Id"), s("Skn_Duguje"),
                           s("Skn_Potrazuje")});
        // Runs on across vouchers, while i restarts in each. It stops the last voucher at the
        // requested total and picks the card's lines.
        int linija = 0;
        for (int n = 0; n < naloga; ++n)
            for (int i = 0; i < kStavkiPoNalogu && linija < stavki; ++i, ++linija) {
                // Whole cents from 0.00 to 99,999.99; a draw of 1234567 gives 12345.67.
                const double iznos = double(g() % 10000000) / 100.0;
                // Debit and credit alternate by position. The card's lines fall at positions 0 and
                // 5, so a full voucher gives that account one debit and one credit.
                const bool d = i % 2 == 0;
                // Every fifth line on the card's account; the others spread over the chart.
                const int kon = linija % 5 == 0 && linija / 5 < kStavkiKartice
                                    ? p.konKartice
                                    : p.konta[g() % p.konta.size()];
                // The side not used is written as 0.0, not null.
                st.dodaj({n + 1, i + 1, kon, prvi + int(g() % kPartnera), d ? iznos : 0.0,
                          d ? 0.0 : iznos});
            }
        st.zavrsi();
    }
    // Header ids were explicit too, and the year-end closing later adds a voucher of its own to
    // this table.
    Dijalekt::uskladiIdentitet(db, s("Zag_Kn"), s("Zkn_Id"));
    t.Potvrdi();
    return p;
}

int sirovoBenchIzvestaji(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v) {
    return sirovUpit(db, sql, v);
}

// One comparison: both functions return a row count, which meri prints and requires to be above
// zero. The goal is only printed. posle may be empty.
struct Merenje {
    const char* naziv;
    double cilj;
    std::function<int()> sloj;
    std::function<int()> goli;
    std::function<void()> posle;  // not measured
};

// Runs the raw side first in each round and keeps the row counts of the last one. The two counts
// are not compared, since the sides may return different rows: the trial balance adds class rows,
// and the closing counts voucher lines against accounts.
bool meri(const Merenje& m) {
    std::vector<double> a, b;
    int ra = 0, rb = 0;
    QElapsedTimer tm;
    for (int i = 0; i < kPonavljanjaBenchIzvestaji; ++i) {
        tm.restart();
        rb = m.goli();
        b.push_back(sekundi(tm));
        tm.restart();
        ra = m.sloj();
        a.push_back(sekundi(tm));
        // Runs after both clocks are read and before the next round's raw query, so that query
        // sees the data restored.
        if (m.posle) m.posle();
    }
    const double x = medijana(a), y = medijana(b);
    std::printf("  %-34s sloj %8.3f s (%d)  sirov upit %8.3f s (%d)  odnos %.2f; cilj <= %.1f\n",
                m.naziv, x, ra, y, rb, y > 0 ? x / y : 0.0, m.cilj);
    return ra > 0 && rb > 0;
}

}  // namespace

bool MeriIzvestaje(const Motor& m, int stavki) {
    // Counts messages over the whole run, generating included; a single one makes the result false
    // at the end.
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "izvestaji");
    QElapsedTimer tm;
    tm.start();
    const Podaci p = generisi(db, stavki);
    std::printf(
        "%s: izvestaji glavne knjige, %d stavki, %d konta, %d partnera (generisanje %.3f s)\n",
        m.ime, stavki, kKontaBenchIzvestaji, kPartnera, sekundi(tm));
    bench::analiziraj(db);
    const QDate od(kGodinaBenchIzvestaji, 1, 1), doDana(kGodinaBenchIzvestaji, 12, 31);
    // The same year as od and doDana, in the half-open form the raw queries need; the reports take
    // the last day itself.
    const Sql::Vezivanja period{
        {s("KomId"), 1}, {s("Od"), kOdBenchIzvestaji}, {s("Do"), kDoBenchIzvestaji}};
    bool ok = true;
    // meri stands before the && so that a failed measurement does not stop the later ones from
    // running.
    ok = meri({"bruto bilans (konta i klase)",
               2,
               [&] { return clsFin::RedoviBrutoBilansa(od, doDana, false).RecordCount(); },
               [&] { return sirovoBenchIzvestaji(db, s(kSirovBrutoBilans), period); },
               {}}) &&
         ok;
    ok = meri({"finansijsko stanje partnera",
               2,
               [&] { return ledger::izvestaji::FinPartneri(od, doDana, QString()).RecordCount(); },
               [&] {
                   // Opening and turnover are split by document type, and the last two sums cover
                   // both: an opening debit of 100 and a later one of 40 give 100, 40 and 140. The
                   // inner join to Pravna_Lica would drop lines without a partner, but the
                   // generator gives each line one.
                   return sirovoBenchIzvestaji(
                       db,
                       s("SELECT pl.Pl_Id, pl.Pl_Sifra, pl.Pl_Naziv, pl.Pl_PIB, "
                         "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Duguje END), "
                         "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Potrazuje END), "
                         "SUM(CASE WHEN z.Dok_Id = 1 THEN NULL ELSE s.Skn_Duguje END), "
                         "SUM(CASE WHEN z.Dok_Id = 1 THEN NULL ELSE s.Skn_Potrazuje END), "
                         "SUM(s.Skn_Duguje), SUM(s.Skn_Potrazuje) "
                         "FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id JOIN Konta k ON "
                         "k.Kon_Id = s.Kon_Id "
                         "JOIN Pravna_Lica pl ON pl.Pl_Id = s.Pl_Id "
                         "WHERE k.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do "
                         "GROUP BY pl.Pl_Id, pl.Pl_Sifra, pl.Pl_Naziv, pl.Pl_PIB"),
                       period);
               },
               {}}) &&
         ok;
    // A copy, because the closing's raw query below uses period again and has no :KonId.
    Sql::Vezivanja kartica = period;
    kartica.push_back({s("KonId"), p.konKartice});
    ok =
        meri(
            {"kartica konta (200.000 stavki)",
             1.5,
             [&] {
                 return ledger::izvestaji::KarticaKonta(p.konKartice, 0, od, doDana, true, {})
                     .RecordCount();
             },
             [&] {
                 // The LEFT JOINs keep a line whose document type or partner is not found. Skn_Id
                 // settles the order of lines on the same date.
                 return sirovoBenchIzvestaji(
                     db,
                     s("SELECT z.Zkn_Red_Br, z.Zkn_Br_Dok, d.Dok_Oznaka, z.Zkn_Dat_Dok, "
                       "z.Zkn_Dat_Knj, "
                       "s.Skn_Duguje, s.Skn_Potrazuje, pl.Pl_Sifra, pl.Pl_Stara_Sifra, "
                       "pl.Pl_Naziv, "
                       "s.Skn_Napomena, z.Zkn_Opis FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = "
                       "s.Zkn_Id "
                       "LEFT JOIN Dokument d ON d.Dok_Id = z.Dok_Id LEFT JOIN Pravna_Lica pl ON "
                       "pl.Pl_Id = s.Pl_Id "
                       "WHERE z.Kom_Id = :KomId AND s.Kon_Id = :KonId AND z.Zkn_Dat_Dok >= :Od AND "
                       "z.Zkn_Dat_Dok < :Do ORDER BY z.Zkn_Dat_Dok, s.Skn_Id"),
                     kartica);
             },
             {}}) &&
        ok;
    // Shared by two of the functions below: the closing stores its voucher's id here, and the
    // cleanup deletes by it. It must outlive the meri call.
    int zatvaranje = 0;
    ok =
        meri(
            {"zatvaranje godine", 2,
             [&] {
                 // The measured time includes counting the new voucher's lines. A result of zero
                 // or less returns 0 rows, which makes meri report failure.
                 clsZKN_BUS zkn;
                 zatvaranje = zkn.ZatvoriGodinu(kGodinaBenchIzvestaji);
                 return zatvaranje > 0
                            ? int(Sql::skalar(db,
                                              s("SELECT COUNT(*) FROM Stv_Kn WHERE Zkn_Id = :z"),
                                              {{s("z"), zatvaranje}})
                                      .toInt())
                            : 0;
             },
             [&] {
                 // Only reads: one balance per account. COALESCE is needed because null in either
                 // column would make the difference null and SUM would skip the line; a debit of
                 // 120 with a null credit must give 120.
                 return sirovoBenchIzvestaji(
                     db,
                     s("SELECT s.Kon_Id, SUM(COALESCE(s.Skn_Duguje, 0) - COALESCE(s.Skn_Potrazuje, "
                       "0)) "
                       "FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
                       "WHERE z.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do "
                       "GROUP BY s.Kon_Id"),
                     period);
             },
             [&] {
                 // Each run closes the year as it was.
                 Sql::izvrsi(db, s("DELETE FROM Stv_Kn WHERE Zkn_Id = :z"), {{s("z"), zatvaranje}});
                 // The header goes after its lines, so no line is left pointing at a deleted
                 // voucher.
                 Sql::izvrsi(db, s("DELETE FROM Zag_Kn WHERE Zkn_Id = :z"), {{s("z"), zatvaranje}});
             }}) &&
        ok;
    zatvoriGlavnu(db);
    return ok && poruke.broj == 0;
}

}  // namespace zorel::bench
