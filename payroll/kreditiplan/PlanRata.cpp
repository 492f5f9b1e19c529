/*
 * Turns a loan's value, rates and month counts into dated instalments. NapraviPlan carries the
 * balance, the due date and the interest from one round of its loop to the next, and DodajMesece
 * derives each date from the one before. CeoBrojSaPocetka reads the month counts from typed text.
 */
#include "payroll/kreditiplan/PlanRata.h"

#include "core/Zaokruzi.h"

namespace zorel::kreditiplan {

QDate DodajMesece(const QDate& datum, int meseci) {
    if (!datum.isValid()) return datum;
    const QDate d = datum.addMonths(meseci);
    if (datum.day() == datum.daysInMonth()) return QDate(d.year(), d.month(), d.daysInMonth());
    return d;
}

int CeoBrojSaPocetka(const QString& tekst) {
    const QString t = tekst.trimmed();
    qsizetype kraj = 0;
    bool tacka = false;
    for (; kraj < t.size(); ++kraj) {
        const QChar z = t.at(kraj);
        if (z == u'.' && !tacka) {
            tacka = true;
            continue;
        }
        if (!z.isDigit()) break;
    }
    bool ok = false;
    // "12.5" gives 12 and "3.5" gives 4; a lone point does not convert and gives 0.
    const double broj = t.left(kraj).toDouble(&ok);
    return ok ? int(ZaokruziNaParno(broj, 0)) : 0;
}

std::vector<RataPlana> NapraviPlan(const UlazPlana& u) {
    std::vector<RataPlana> plan;
    if (u.brojRata <= 0) return plan;
    double ostatak = u.vrednost;
    const double deo = ZaokruziNaParno(ostatak / u.brojRata, 2);
    QDate rok = DodajMesece(u.pocetak, u.grejs);
    double kamata = ostatak * u.pocetak.daysTo(rok) * u.interkalarnaStopa / 36000.0;
    for (int k = 1; k <= u.brojRata; ++k) {
        // 1000 in 3 instalments gives 333.33, 333.33 and 333.34.
        const double glavnica = k == u.brojRata ? ostatak : deo;
        plan.push_back({k, rok, glavnica, kamata, glavnica + kamata});
        ostatak = ZaokruziNaParno(ostatak - glavnica, 2);
        const QDate sledeci = DodajMesece(rok, u.period);
        // Interest for the next round's instalment: 1200 at 12 percent over 30 days is 1200 * 30 *
        // 12 / 36000 = 12.
        kamata = ostatak > 0 ? ZaokruziNaParno(ostatak * rok.daysTo(sledeci) * u.stopa / 36000.0, 2)
                             : 0.0;
        rok = sledeci;
    }
    return plan;
}

}  // namespace zorel::kreditiplan
