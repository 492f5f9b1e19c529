/*
 * Reduces a list or a column of rates to its distinct positive values, highest first, then writes
 * a rate out for captions and finds its slot. Collecting and lookup compare rates with the same
 * tolerance.
 */
#include "ui/report/StopePdv.h"

#include "core/modStandardneFunkcije.h"
#include "ui/report/Izvestaj.h"

#include <algorithm>
#include <cmath>

namespace zorel::report {
namespace {
bool istaStopa(double a, double b) { return std::fabs(a - b) < 0.005; }
}  // namespace

Stope StopeIzVrednosti(const std::vector<double>& sve) {
    // The first value seen stands for its near-duplicates: 10, 20, 0, 20, 8 leaves 10, 20, 8, so
    // prva is 20, druga 10 and ostale holds 8.
    std::vector<double> stope;
    for (const double x : sve)
        if (x > 0.005 &&
            std::none_of(stope.begin(), stope.end(), [x](double y) { return istaStopa(x, y); }))
            stope.push_back(x);
    std::sort(stope.begin(), stope.end(), std::greater<>());
    Stope r;
    if (!stope.empty()) r.prva = stope[0];
    if (stope.size() > 1) r.druga = stope[1];
    if (stope.size() > 2) r.ostale.assign(stope.begin() + 2, stope.end());
    return r;
}

Stope StopeIzTabele(const RecordSet& tabela, const QString& polje) {
    std::vector<double> stope;
    RecordSet t = tabela.Clone();
    const int i = t.indeksPolja(polje);
    if (i >= 0)
        for (t.MoveFirst(); !t.Eof(); t.MoveNext())
            stope.push_back(modStandardneFunkcije::DajBrojPolja(t.value(i)));
    return StopeIzVrednosti(stope);
}

QString TekstStope(double stopa) {
    // Two fixed decimals make the zero stripping stop at the comma: "20,00" becomes "20," and then
    // "20", not "2".
    QString t = formatirajBroj(stopa, QStringLiteral("0.00"));
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u',')) t.chop(1);
    return t;
}

QString NaslovStope(double stopa) {
    return QStringLiteral("Po stopi od ") + TekstStope(stopa) + QLatin1Char('%');
}

int SlotStope(const Stope& st, double stopa) {
    // An empty slot holds 0, so without the > 0 test a zero rate would match it.
    if (st.prva > 0 && istaStopa(stopa, st.prva)) return 1;
    if (st.druga > 0 && istaStopa(stopa, st.druga)) return 2;
    return 0;
}

}  // namespace zorel::report
