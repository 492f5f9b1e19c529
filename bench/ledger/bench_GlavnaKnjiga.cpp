// The general ledger overview of one firm's year: 1,000,000 voucher lines over 3,000 accounts,
// through the screen's load (the selection of every account with its four sums through the data
// layer, the prefix walk and the one-pass roll-up, the filter and the totals) against the raw
// aggregate it starts from on a bare prepared QSqlQuery. Then the ordinals by document date of
// 5,000 vouchers in one transaction against one raw bulk UPDATE numbering the same vouchers.
// The median of five runs each.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/izvestaji/GlavnaKnjiga.h"
#include "ledger/nalozi/AlatiNaloga.h"

#include <QDateTime>

#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

const int kKontaBenchGlavnaKnjiga = velicina(3000, 30);
const int kPonavljanjaBenchGlavnaKnjiga = velicina(5, 1);
constexpr int kGodinaBenchGlavnaKnjiga = 2025;

// The period test sits inside the derived table, so the LEFT JOIN still returns an account with no
// lines in the year, its four sums null. A CASE without ELSE gives null for other document types
// and SUM skips nulls, so an account with turnover only has null opening sums.
const char* kSirovaGlavna =
    "SELECT k.Kon_Konto, k.Kon_Naziv, x.PS_D, x.PS_P, x.Uku_D, x.Uku_P FROM Konta k "
    "LEFT JOIN (SELECT s.Kon_Id, SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Duguje END) AS PS_D, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Potrazuje END) AS PS_P, SUM(s.Skn_Duguje) AS Uku_D, "
    "SUM(s.Skn_Potrazuje) AS Uku_P FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id "
    "WHERE z.Kom_Id = :KomZ AND z.Zkn_Dat_Knj >= :Od AND z.Zkn_Dat_Knj < :Do GROUP BY s.Kon_Id) x "
    "ON x.Kon_Id = k.Kon_Id WHERE k.Kom_Id = :KomK ORDER BY k.Kon_Konto";

// The screen's load: rows, the filter with no box ticked, the totals. The total debit of the
// accounts' own rows.
double ucitaj(int* redova) {
    const GlavnaKnjiga::Uslov u{QDate(kGodinaBenchGlavnaKnjiga, 1, 1),
                                QDate(kGodinaBenchGlavnaKnjiga, 12, 31), true, 0, false};
    const RecordSet redovi = GlavnaKnjiga::Redovi(GlavnaKnjiga::IzborKonta(u));
    RecordSet prikazani = GlavnaKnjiga::Filtriraj(redovi, {});
    // The result is dropped; the call only adds its time to the measured load.
    GlavnaKnjiga::Sume(prikazani);
    *redova = prikazani.RecordCount();
    // Roll-up rows repeat amounts of the accounts below them, so adding them in would count a line
    // more than once. A row counts only with Izveden 0 and a KON_KONTO exactly Koji characters
    // long: with Koji 5, 43500 is added and 435 is not.
    double duguje = 0;
    const int iK = prikazani.indeksPolja(s("KON_KONTO")), iKoji = prikazani.indeksPolja(s("Koji"));
    const int iIzv = prikazani.indeksPolja(s("Izveden")),
              iD = prikazani.indeksPolja(s("UKU_DUGUJE"));
    for (prikazani.MoveFirst(); !prikazani.Eof(); prikazani.MoveNext())
        if (prikazani.value(iIzv).toInt() == 0 &&
            prikazani.value(iK).toString().size() == prikazani.value(iKoji).toInt())
            duguje += prikazani.value(iD).toDouble();
    return duguje;
}

}  // namespace

// Fails only when the debit totals disagree; a ratio above the goal is printed and still passes.
bool MeriGlavnuKnjigu(const Motor& m, int stavki) {
    QSqlDatabase db = otvoriGlavnu(m, "glavna");
    QElapsedTimer tm;
    tm.start();
    // The chart is created while the arguments are evaluated, so its time is part of the
    // generating time. The returned debit total is the reference for both timed sides.
    const double duguje = GenerisiGodinu(db, stavki, kontniPlan(db, 1, kKontaBenchGlavnaKnjiga),
                                         kGodinaBenchGlavnaKnjiga);
    const double generisano = sekundi(tm);
    bench::analiziraj(db);
    // The upper bound is 1 January of the next year because the query tests with a strict
    // less-than, which keeps the whole of 31 December. The firm is bound twice, once per
    // placeholder.
    const Sql::Vezivanja v{
        {s("KomZ"), 1},
        {s("Od"), QDateTime(QDate(kGodinaBenchGlavnaKnjiga, 1, 1), QTime(0, 0))},
        {s("Do"), QDateTime(QDate(kGodinaBenchGlavnaKnjiga + 1, 1, 1), QTime(0, 0))},
        {s("KomK"), 1}};
    std::vector<double> ekran, goli;
    int redovaEkran = 0, redovaGoli = 0;
    double zbirEkran = 0, zbirGoli = 0;
    for (int i = 0; i < kPonavljanjaBenchGlavnaKnjiga; ++i) {
        tm.restart();
        // Column 4, counted from zero, is Uku_D, the total debit. Counts and totals are
        // overwritten in each round, so the check after the loop sees the last round.
        redovaGoli = sirovUpit(db, s(kSirovaGlavna), v, 4, &zbirGoli);
        goli.push_back(sekundi(tm));
        tm.restart();
        zbirEkran = ucitaj(&redovaEkran);
        ekran.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // Doubles added in a different order differ in their last digits, so the tolerance is
    // relative: 2 for a total of 2,000,000. Below 1 it stays at 1e-6, so a zero total can still
    // match.
    const auto blizu = [](double x, double y) {
        return std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(y));
    };
    const double a = medijana(ekran), b = medijana(goli);
    std::printf("%s: glavna knjiga, %d stavki naloga jedne godine, %d konta, %d redova pregleda\n",
                m.ime, stavki, redovaGoli, redovaEkran);
    std::printf("  generisanje:                        %8.3f s\n", generisano);
    std::printf("  ucitavanje ekrana (redovi, sume):   %8.3f s  (medijana od %d)\n", a,
                kPonavljanjaBenchGlavnaKnjiga);
    std::printf("  jedan sirov upit:                   %8.3f s\n", b);
    std::printf("  odnos ekran / sirov upit: %.2f; cilj <= 2\n", b > 0 ? a / b : 0.0);
    if (!blizu(zbirEkran, zbirGoli) || !blizu(zbirGoli, duguje)) {
        std::fprintf(stderr, "%s: zbirovi se ne slazu (ekran %.2f, sirovo %.2f, generisano %.2f)\n",
                     m.ime, zbirEkran, zbirGoli, duguje);
        return false;
    }
    return true;
}

bool MeriSlaganje(const Motor& m, int naloga) {
    QSqlDatabase db = otvoriGlavnu(m, "slaganje");
    // The vouchers listed in the reverse order of their dates, numbered backwards.
    std::vector<std::pair<int, QDateTime>> lista;
    {
        Transakcija t(db);
        VisestrukiUpis z(db, s("Zag_Kn"),
                         {s("Zkn_Id"), s("Kom_Id"), s("Dok_Id"), s("Zkn_Red_Br"), s("Zkn_Br_Dok"),
                          s("Zkn_Dat_Dok"), s("Zkn_Dat_Knj"), s("Zkn_Proknjizeno")});
        for (int n = 0; n < naloga; ++n) {
            // Integer division spreads the vouchers over 365 days, going back from 31 December.
            // With 5,000 of them, n from 0 to 13 gives that day and n = 4999 gives 364 days back,
            // 1 January.
            const QDateTime datum(
                QDate(kGodinaBenchGlavnaKnjiga, 12, 31).addDays(-(n * 365 / naloga)), QTime(0, 0));
            z.dodaj({n + 1, 1, 2, n + 1, QString::number(n + 1), datum, datum, 0});
            lista.emplace_back(n + 1, datum);
        }
        z.zavrsi();
        t.Potvrdi();
    }
    // The ids above were given explicitly, which on PostgreSQL does not advance the column's
    // sequence; a later insert without an id could otherwise collide.
    Dijalekt::uskladiIdentitet(db, s("Zag_Kn"), s("Zkn_Id"));
    bench::analiziraj(db);
    const QString sirovo =
        s("UPDATE Zag_Kn SET Zkn_Red_Br = n.rb FROM (SELECT Zkn_Id AS id, ROW_NUMBER() OVER "
          "(ORDER BY Zkn_Dat_Dok, Zkn_Id) AS rb FROM Zag_Kn WHERE Kom_Id = :KomId) n "
          "WHERE Zag_Kn.Zkn_Id = n.id");
    // Counts vouchers whose number differs from their place by date, then id. Of 5,000 vouchers,
    // 14 fall on 31 December, so id 1 must hold 4986 + 1 = 4987. The check does not filter by
    // firm, so it needs a table with one firm's vouchers.
    const QString provera =
        s("SELECT COUNT(*) FROM Zag_Kn a WHERE a.Zkn_Red_Br <> (SELECT COUNT(*) FROM Zag_Kn b "
          "WHERE b.Zkn_Dat_Dok < a.Zkn_Dat_Dok OR (b.Zkn_Dat_Dok = a.Zkn_Dat_Dok AND b.Zkn_Id <= "
          "a.Zkn_Id))");
    std::vector<double> alat, goli;
    bool ok = true;
    QElapsedTimer tm;
    for (int i = 0; i < kPonavljanjaBenchGlavnaKnjiga && ok; ++i) {
        tm.start();
        {
            Transakcija t(db);
            Sql::izvrsi(db, sirovo, {{s("KomId"), 1}});
            // The commit is inside the timed part, so its cost counts for the raw side.
            t.Potvrdi();
        }
        goli.push_back(sekundi(tm));
        tm.restart();
        ok = AlatiNaloga::SlaganjePoDatumu(lista);
        alat.push_back(sekundi(tm));
    }
    // Equal dates keep the list's order: the lower id first.
    const int pogresnih = ok ? Sql::skalar(db, provera).toInt() : -1;
    zatvoriGlavnu(db);
    // A failed run ends the loop after its time is stored, so the medians then cover just the
    // rounds made.
    const double a = medijana(alat), b = medijana(goli);
    std::printf("%s: slaganje po datumu, %d naloga u jednoj transakciji\n", m.ime, naloga);
    std::printf("  alat (kroz DBAccess):               %8.3f s  (medijana od %d)\n", a,
                kPonavljanjaBenchGlavnaKnjiga);
    std::printf("  jedan sirov UPDATE:                 %8.3f s\n", b);
    std::printf("  odnos alat / sirov UPDATE: %.2f; cilj <= 2\n", b > 0 ? a / b : 0.0);
    // The value is -1 when the tool reported failure and the check was skipped, otherwise the
    // number of misnumbered vouchers.
    if (pogresnih != 0) {
        std::fprintf(stderr, "%s: redni brojevi nisu po datumu (%d)\n", m.ime, pogresnih);
        return false;
    }
    return true;
}

}  // namespace zorel::bench
