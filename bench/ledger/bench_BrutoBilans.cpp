// The trial balance of one firm's year: every voucher line of the year summed per account, the
// opening balance (vouchers of document type 1) apart from the turnover. The program's rows
// (clsFin, account and class rows) against two raw sides on SQLite's own interface (a bare
// prepared QSqlQuery elsewhere): the aggregate grouped in SQL (kSirovBrutoBilans) and the lean
// form: on SQLite, which groups only by sorting every line, the same lines summed per account as
// they are read; elsewhere the lines grouped by account id alone, then joined to the chart. The
// three timed in turn in each round; min and median of each and of the ratios, and the statements
// the program runs.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/RecordSet.h"
#include "ledger/nalozi/clsFin.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

constexpr int kKonta = 300;
constexpr int kGodina = 2025;

struct MinMed {
    double min = 0, med = 0;
};
MinMed minMed(const std::vector<double>& v) {
    return {*std::min_element(v.begin(), v.end()), medijana(v)};
}

}  // namespace

bool MeriBrutoBilans(const Motor& m, int stavki) {
    QSqlDatabase db = otvoriGlavnu(m, "bilans");
    QElapsedTimer tm;
    tm.start();
    const double duguje = GenerisiGodinu(db, stavki, kontniPlan(db, 1, kKonta), kGodina);
    const double generisano = sekundi(tm);
    // ANALYZE so that every side runs on the same plan from the first run.
    bench::analiziraj(db);

    const QDate od(kGodina, 1, 1), doDana(kGodina, 12, 31);
    const Sql::Vezivanja period{{s("KomId"), 1},
                                {s("Od"), QDateTime(od, QTime(0, 0))},
                                {s("Do"), QDateTime(doDana.addDays(1), QTime(0, 0))}};
    const int krugova = stavki > 2000000 ? 3 : 5;
    std::vector<double> nase, grupisano, poKontu, odnosGrupisano, odnosPoKontu;
    int redova = 0, redovaGrupisano = 0, redovaPoKontu = 0;
    double dugujeNase = 0, dugujeGrupisano = 0, dugujePoKontu = 0;
    long naredbi = 0;
    for (int k = 0; k < krugova; ++k) {
        tm.restart();
        redovaGrupisano = sirovUpit(db, s(kSirovBrutoBilans), period, 4, &dugujeGrupisano);
        grupisano.push_back(sekundi(tm));
        tm.restart();
        redovaPoKontu = sirovBrutoBilansPoKontu(db, period, &dugujePoKontu);
        poKontu.push_back(sekundi(tm));
        BrojacNaredbi brojac(db);
        tm.restart();
        RecordSet rs = clsFin::RedoviBrutoBilansa(od, doDana, false);
        nase.push_back(sekundi(tm));
        naredbi = brojac.broj;
        odnosGrupisano.push_back(nase.back() / grupisano.back());
        odnosPoKontu.push_back(nase.back() / poKontu.back());
        redova = 0;
        dugujeNase = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            if (rs.value(s("KON_KONTO")).toString().startsWith(s("aaa"))) continue;
            ++redova;
            dugujeNase += rs.value(s("UKU_DUGUJE")).toDouble();
        }
    }
    zatvoriGlavnu(db);
    const auto blizu = [](double x, double y) {
        return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y));
    };
    const MinMed a = minMed(nase), b = minMed(grupisano), c = minMed(poKontu),
                 ob = minMed(odnosGrupisano), oc = minMed(odnosPoKontu);
    std::printf("%s: bruto bilans, %d stavki naloga jedne godine, %d konta (generisanje %.1f s)\n",
                m.ime, stavki, redova, generisano);
    std::printf("  %d krugova, min / medijana:\n", krugova);
    std::printf("  clsFin (konta i klase):         %8.3f / %8.3f s  (%ld naredbi)\n", a.min, a.med,
                naredbi);
    std::printf("  sirovo, GROUP BY u SQL-u:       %8.3f / %8.3f s  odnos %.2f / %.2f\n", b.min,
                b.med, ob.min, ob.med);
    std::printf(
        "  sirovo, najtanje (po Kon_Id):   %8.3f / %8.3f s  odnos %.2f / %.2f; cilj <= 1.5\n",
        c.min, c.med, oc.min, oc.med);
    if (redova != redovaGrupisano || redova != redovaPoKontu || !blizu(dugujeNase, duguje) ||
        !blizu(dugujeGrupisano, duguje) || !blizu(dugujePoKontu, duguje)) {
        std::fprintf(stderr,
                     "%s: zbirovi se ne slazu (nase %.2f, grupisano %.2f, po kontu %.2f, "
                     "generisano %.2f; redova %d / %d / %d)\n",
                     m.ime, dugujeNase, dugujeGrupisano, dugujePoKontu, duguje, redova,
                     redovaGrupisano, redovaPoKontu);
        return false;
    }
    return true;
}

}  // namespace zorel::bench
