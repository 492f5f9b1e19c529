// The trial balance of one firm's year: every voucher line of the year summed per account, the
// opening balance (vouchers of document type 1) apart from the turnover. Through the data layer
// (a catalogue procedure with bound parameters run by DBAccess into a RecordSet) and as the same
// aggregate on a bare prepared QSqlQuery whose values are all read; the median of five runs
// each.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <QDateTime>
#include <QSqlError>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace zorel::bench {
namespace {

constexpr int kKonta = 300;
constexpr int kPonavljanja = 5;
constexpr int kGodina = 2025;

const char* kBilans =
    "SELECT k.Kon_Id, k.Kon_Konto, k.Kon_Naziv, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Duguje ELSE 0 END) AS PS_Duguje, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN s.Skn_Potrazuje ELSE 0 END) AS PS_Potrazuje, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN 0 ELSE s.Skn_Duguje END) AS Promet_Duguje, "
    "SUM(CASE WHEN z.Dok_Id = 1 THEN 0 ELSE s.Skn_Potrazuje END) AS Promet_Potrazuje "
    "FROM Zag_Kn z JOIN Stv_Kn s ON s.Zkn_Id = z.Zkn_Id JOIN Konta k ON k.Kon_Id = s.Kon_Id "
    "WHERE z.Kom_Id = :KomId AND z.Zkn_Dat_Dok >= :Od AND z.Zkn_Dat_Dok < :Do "
    "GROUP BY k.Kon_Id, k.Kon_Konto, k.Kon_Naziv ORDER BY k.Kon_Konto";

const QDateTime kOd(QDate(kGodina, 1, 1), QTime(0, 0));
const QDateTime kDo(QDate(kGodina + 1, 1, 1), QTime(0, 0));

// Our layer: the procedure's rows in a RecordSet, the debit columns summed from it.
double krozSloj(int* redova) {
    using modOpsti::NapraviParametar;
    const RecordSet rs =
        DBAccess().RunSPReturnRS(s("s_Bench_Bruto_Bilans"),
                                 {NapraviParametar(s("@KomId"), AdoTip::adInteger, 4, 1),
                                  NapraviParametar(s("@DatumOd"), AdoTip::adDBTimeStamp, 8, kOd),
                                  NapraviParametar(s("@DatumDo"), AdoTip::adDBTimeStamp, 8, kDo)});
    if (!rs.IsOpen()) throw Greska(s("Bench"), s("Bruto bilans kroz sloj nije uspeo"));
    RecordSet r = rs;
    const int ps = r.indeksPolja(s("PS_Duguje")), pr = r.indeksPolja(s("Promet_Duguje"));
    double zbir = 0;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        zbir += r.value(ps).toDouble() + r.value(pr).toDouble();
    *redova = r.RecordCount();
    return zbir;
}

// Bare: one prepared query, every value of every row read and kept.
double sirovo(const QSqlDatabase& db, int* redova) {
    const auto m = Dijalekt::motor(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (m == Dijalekt::Motor::PostgreSQL) q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.prepare(s(kBilans))) throw Greska(s("Bench"), q.lastError().text());
    q.bindValue(s(":KomId"), 1);
    q.bindValue(s(":Od"), Dijalekt::zaVezivanje(m, kOd));
    q.bindValue(s(":Do"), Dijalekt::zaVezivanje(m, kDo));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
    std::vector<QVector<QVariant>> rez;
    double zbir = 0;
    while (q.next()) {
        QVector<QVariant> red(7);
        for (int i = 0; i < 7; ++i) red[i] = q.value(i);
        zbir += red[3].toDouble() + red[5].toDouble();
        rez.push_back(std::move(red));
    }
    *redova = int(rez.size());
    return zbir;
}

}  // namespace

bool MeriBrutoBilans(const Motor& m, int stavki) {
    QSqlDatabase db = otvoriGlavnu(m, "bilans");
    QElapsedTimer tm;
    tm.start();
    const double duguje = GenerisiGodinu(db, stavki, kontniPlan(db, 1, kKonta), kGodina);
    const double generisano = sekundi(tm);
    KatalogProcedura::zameni(s("s_Bench_Bruto_Bilans"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kBilans), {{s("KomId"), p.pInt(s("@KomId"))},
                                        {s("Od"), p.pDatum(s("@DatumOd"))},
                                        {s("Do"), p.pDatum(s("@DatumDo"))}}));
    });
    // ANALYZE so that both paths run on the same plan from the first run.
    bench::analiziraj(db);

    std::vector<double> sloj, goli;
    int redovaSloj = 0, redovaGoli = 0;
    double zbirSloj = 0, zbirGoli = 0;
    for (int i = 0; i < kPonavljanja; ++i) {
        tm.restart();
        zbirGoli = sirovo(db, &redovaGoli);
        goli.push_back(sekundi(tm));
        tm.restart();
        zbirSloj = krozSloj(&redovaSloj);
        sloj.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    const auto blizu = [](double x, double y) {
        return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(y));
    };
    const bool slaze =
        redovaSloj == redovaGoli && blizu(zbirSloj, zbirGoli) && blizu(zbirGoli, duguje);
    const double a = medijana(sloj), b = medijana(goli);
    std::printf("%s: bruto bilans, %d stavki naloga jedne godine, %d konta\n", m.ime, stavki,
                redovaGoli);
    std::printf("  generisanje:                        %8.3f s\n", generisano);
    std::printf("  kroz DBAccess u RecordSet:          %8.3f s  (medijana od %d)\n", a,
                kPonavljanja);
    std::printf("  jedan sirov upit:                   %8.3f s\n", b);
    std::printf("  odnos sloj / sirov upit: %.2f; cilj <= 2\n", b > 0 ? a / b : 0.0);
    if (!slaze) {
        std::fprintf(
            stderr,
            "%s: zbirovi se ne slazu (sloj %.2f, sirovo %.2f, generisano %.2f; redova %d / %d)\n",
            m.ime, zbirSloj, zbirGoli, duguje, redovaSloj, redovaGoli);
        return false;
    }
    return true;
}

}  // namespace zorel::bench
