/*
 * Turns salary elements into the lines a pay slip prints and formats its seniority and hour value
 * texts. The caller supplies every value; the tax base comes as a function, called only when the
 * tax line of an exempt employee is reached.
 */
#include "payroll/stampa/Listic.h"

#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "ui/report/Izvestaj.h"

#include <algorithm>

namespace zorel::stampaPlata {

std::vector<StavkaListica> RedoviListica(const std::vector<StavkaListica>& elementi,
                                         bool doprinosiPoslodavca, bool bezPoreza,
                                         const std::function<double()>& osnovicaPoreza,
                                         double& casovi) {
    std::vector<StavkaListica> redovi;
    redovi.reserve(elementi.size());
    casovi = 0;
    int glavni = 0;
    for (const StavkaListica& e : elementi) {
        if (e.kod.startsWith(s("POSLODAVAC")) && !doprinosiPoslodavca) continue;
        const bool glavniElement = e.podRedBr.isNull() || e.podRedBr.toInt() == 0;
        const bool porez = e.kod == s("RADNIK_POREZ");
        if (e.dinara.toDouble() == 0 && !glavniElement && !porez) continue;
        // Runs after the skips, so a dropped line does not change the carried number. Ordinals 1,
        // 0, 0, 2 on kept lines print as 1, 1, 1, 2; kept lines before the first positive one
        // print 0.
        if (e.redBr > 0) glavni = e.redBr;
        if (e.kod == s("PO_VREMENU")) casovi = e.dinara.toDouble();
        StavkaListica r = e;
        r.redBr = glavni;
        if (bezPoreza && porez)
            r.dinara = ZaokruziNaParno(osnovicaPoreza() * e.procenat.toDouble() / 100, 2);
        redovi.push_back(std::move(r));
    }
    return redovi;
}

QString TekstStaza(int meseci) {
    return QString::number(meseci / 12) + s(" god. i ") + QString::number(meseci % 12) + s(" mes.");
}

QString VrednostCasa(const QString& tipIR, double vrednostBoda, double bodova, double vrednostCasa,
                     double fondCasova, double topliObrok, double iznosCasova) {
    const QString cetiri = s("##,##0.0000");
    if (tipIR == s("RUDALOV")) return report::formatirajBroj(vrednostBoda * bodova / 174, cetiri);
    if (vrednostCasa != 0) return report::formatirajBroj(vrednostCasa, cetiri);
    // The floor of 1 keeps the divisions below from meeting a zero fund. Point value 20, 100
    // points, fund 160 and meal allowance 400 give 12.5 - 2.5 = 10.
    const double fond = std::max(fondCasova, 1.0);
    if (vrednostBoda > 0)
        return report::formatirajBroj(vrednostBoda * bodova / fond - topliObrok / fond, cetiri);
    return report::formatirajBroj(iznosCasova / fond, s("##,##0.00"));
}

}  // namespace zorel::stampaPlata
