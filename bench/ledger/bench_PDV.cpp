// The lines of a VAT calculation for a year: four fixture VAT sources (output, input, import and
// a second output source) of `stavki` document lines in all, spread over the year and three
// rates, made into the calculation's lines through clsObracunPDV::NapraviStavke (the sources'
// aggregates, the lines written, in one transaction) against one raw aggregate of the same rows
// on a bare prepared QSqlQuery; the median of five runs each.
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "masterdata/klasifikacija/clsPorez.h"

#include <QDateTime>
#include <QSqlError>

#include <cmath>
#include <cstdio>
#include <random>

namespace zorel::bench {
namespace {

const int kPonavljanjaBenchPDV = velicina(5, 1);
constexpr int kGodinaBenchPDV = 2025;
// The position in this array ties three things together: source i reads the table named by
// tabela(i) and is registered with vrste[i] in MeriPDV. Reordering one of them alone would give a
// source another kind of tax.
const char* const kIzvori[] = {"BIR", "BUR", "BUV", "BMP"};
// The generator maps these ids to percentages: 2 is 8, 3 is 18 and 4 is 20.
const int kStope[] = {2, 3, 4};  // seeded rates

const QDateTime kOdBenchPDV(QDate(kGodinaBenchPDV, 1, 1), QTime(0, 0));
// The upper bound is exclusive, so a row dated 31 December at 23:00 still falls inside the year.
const QDateTime kDoBenchPDV(QDate(kGodinaBenchPDV + 1, 1, 1), QTime(0, 0));

QString tabela(int i) { return s("Bench_PDV_") + QString::number(i); }

// Both timed paths use this text, so they aggregate the same rows. The column order matters:
// sirovoBenchPDV reads the tax by position, as column 2. A rate without rows in the period gives
// no line.
QString zbir(int i) {
    return s("SELECT Por_Id, SUM(Osnovica) AS Osnovica, SUM(Porez) AS Iznos FROM %1 "
             "WHERE Kom_Id = :KomId AND Datum >= :Od AND Datum < :Do GROUP BY Por_Id")
        .arg(tabela(i));
}

// The four sources' lines of firm 1 over the year; the total tax.
double generisiBenchPDV(const QSqlDatabase& db, int stavki) {
    // The fixed seed repeats the same amounts on each run and each engine, so results can be
    // compared.
    std::mt19937 g(20260101u);
    double porez = 0;
    QString ddl;
    for (int i = 0; i < 4; ++i)
        ddl += s("CREATE TABLE %1 (Id @ID@, Kom_Id INTEGER, Datum DATETIME, Por_Id INTEGER, "
                 "Osnovica DOUBLE PRECISION, Porez DOUBLE PRECISION);\n"
                 "CREATE INDEX IX_%1 ON %1 (Kom_Id, Datum);\n")
                   .arg(tabela(i));
    Shema::izvrsiDdl(db, ddl);
    Transakcija t(db);
    for (int i = 0; i < 4; ++i) {
        VisestrukiUpis u(db, tabela(i),
                         {s("Kom_Id"), s("Datum"), s("Por_Id"), s("Osnovica"), s("Porez")});
        // Starting at i and stepping by 4 shares the lines out without loss: 10 lines give the
        // sources 3, 3, 2 and 2.
        for (int n = i; n < stavki; n += 4) {
            const double osnovica = double(g() % 1000000) / 100.0;
            const int stopa = kStope[g() % 3];
            // Multiplying by the whole percentage gives the tax in hundredths, which is rounded
            // before the division: 123.45 at 18 is 2222.1, then 2222, then 22.22.
            const double iznos = std::round(osnovica * (stopa == 2   ? 8
                                                        : stopa == 3 ? 18
                                                                     : 20)) /
                                 100.0;
            porez += iznos;
            u.dodaj({1,
                     QDateTime(kOdBenchPDV.date().addDays(int(g() % 365)), QTime(int(g() % 24), 0)),
                     stopa, osnovica, iznos});
        }
        u.zavrsi();
    }
    t.Potvrdi();
    return porez;
}

// Bare: the four aggregates in one prepared query, every value read and kept.
double sirovoBenchPDV(const QSqlDatabase& db, int* redova) {
    const auto m = Dijalekt::motor(db);
    QStringList delovi;
    for (int i = 0; i < 4; ++i) delovi << zbir(i);
    QSqlQuery q(db);
    // Must be set before the query runs; it lets the driver skip caching rows for backward moves.
    q.setForwardOnly(true);
    if (m == Dijalekt::Motor::PostgreSQL) q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!q.prepare(delovi.join(s(" UNION ALL ")))) throw Greska(s("Bench"), q.lastError().text());
    // Each placeholder occurs four times in the union, and one bindValue by name fills all its
    // occurrences.
    q.bindValue(s(":KomId"), 1);
    q.bindValue(s(":Od"), Dijalekt::zaVezivanje(m, kOdBenchPDV));
    q.bindValue(s(":Do"), Dijalekt::zaVezivanje(m, kDoBenchPDV));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
    // Rows are kept, not just summed, so that the baseline also pays for holding the result.
    std::vector<QVector<QVariant>> rez;
    double porez = 0;
    while (q.next()) {
        QVector<QVariant> red{q.value(0), q.value(1), q.value(2)};
        porez += red[2].toDouble();
        rez.push_back(std::move(red));
    }
    *redova = int(rez.size());
    return porez;
}

}  // namespace

// Returns true only when the line counts and tax totals agree; the speed ratio is printed but does
// not decide the result.
bool MeriPDV(const Motor& m, int stavki) {
    QSqlDatabase db = otvoriGlavnu(m, "pdv");
    QElapsedTimer tm;
    tm.start();
    const double porez = generisiBenchPDV(db, stavki);
    const double generisano = sekundi(tm);
    using V = clsPorez::VrstaPDV;
    const V vrste[] = {V::Izlazni, V::Ulazni, V::Uvoz, V::Izlazni};
    // The lambda captures i by value because the source is queried after this loop has ended.
    for (int i = 0; i < 4; ++i)
        clsPorez::registrujPDV(
            QLatin1String(kIzvori[i]),
            {vrste[i],
             [i](const QSqlDatabase& b, int komId, const QDateTime& od, const QDateTime& doD) {
                 return Sql::upit(b, zbir(i), {{s("KomId"), komId}, {s("Od"), od}, {s("Do"), doD}});
             }});
    bench::analiziraj(db);
    clsObracunPDV obr;
    const int zop =
        obr.Dodaj(1, s("0001/25"), kOdBenchPDV,
                  QDateTime(QDate(kGodinaBenchPDV, 12, 31), QTime(0, 0)), kDoBenchPDV, QString());
    std::vector<double> sloj, goli;
    int redovaGoli = 0, redovaSloj = 0;
    double zbirGoli = 0, zbirSloj = 0;
    bool ok = zop > 0;
    // Each round times the raw query first and then the class. A calculation that was not created
    // (zop not positive) skips the loop, and a failed NapraviStavke ends it.
    for (int i = 0; i < kPonavljanjaBenchPDV && ok; ++i) {
        tm.restart();
        zbirGoli = sirovoBenchPDV(db, &redovaGoli);
        goli.push_back(sekundi(tm));
        tm.restart();
        // The same calculation is made again in each round. The row check below therefore also
        // needs a rebuild to replace the earlier lines: with four sources and three rates it
        // expects 12 rows, not 60 after five rounds.
        ok = obr.NapraviStavke(zop);
        sloj.push_back(sekundi(tm));
    }
    // The lines are read back after the timing, so this costs neither side anything.
    if (ok) {
        obr.IzlistajStavke(zop);
        redovaSloj = obr.rsSlista.RecordCount();
        for (RecordSet r = obr.rsSlista.Clone(); !r.Eof(); r.MoveNext())
            zbirSloj += r.value(s("Sop_Porez")).toDouble();
    }
    // Runs after a failed calculation too, so the bench sources do not stay registered once their
    // tables' connection is closed.
    for (const char* k : kIzvori) clsPorez::odjaviPDV(QLatin1String(k));
    zatvoriGlavnu(db);
    // The class total may differ from the raw one by less than 0.01 per row, so 12 rows allow
    // 0.12. The raw total must match the generated tax within a millionth, or within 0.000001 for
    // totals below 1. With no rows the strict comparison fails.
    const bool slaze = ok && redovaSloj == redovaGoli &&
                       std::abs(zbirSloj - zbirGoli) < 0.01 * redovaGoli &&
                       std::abs(zbirGoli - porez) < 1e-6 * std::max(1.0, porez);
    const double a = medijana(sloj), b = medijana(goli);
    std::printf(
        "%s: obracun PDV, %d stavki dokumenata jedne godine iz 4 izvora, %d stavki obracuna\n",
        m.ime, stavki, redovaGoli);
    std::printf("  generisanje:                        %8.3f s\n", generisano);
    std::printf("  pravljenje stavki (NapraviStavke):  %8.3f s  (medijana od %d)\n", a,
                kPonavljanjaBenchPDV);
    std::printf("  jedan sirov zbirni upit:            %8.3f s\n", b);
    std::printf("  odnos pravljenje / sirov upit: %.2f; cilj <= 2\n", b > 0 ? a / b : 0.0);
    if (!slaze) {
        std::fprintf(
            stderr,
            "%s: zbirovi se ne slazu (stavke %.2f, sirovo %.2f, generisano %.2f; redova %d / %d)\n",
            m.ime, zbirSloj, zbirGoli, porez, redovaSloj, redovaGoli);
        return false;
    }
    return true;
}

}  // namespace zorel::bench
