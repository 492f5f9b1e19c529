/*
 * Turns the payments of a batch into its tax and contribution orders. NaloziPoreza asks the
 * functions in Izvori for amounts by municipality and employment, passes them to the rate
 * functions and collects the orders in a fixed sequence. Nothing is stored between calls, so the
 * same sources and rates give the same orders. Two small helpers format the value date and the
 * file name.
 */
#include "payroll/isplate/NaloziIsplataFL.h"

#include "core/Zaokruzi.h"
#include "data/Tekst.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"

namespace zorel::NaloziIsplataFL {
namespace {

const QString kOpisPio = s("Doprinos za PIO na teret primljenih prihoda");

// The sum of each payment's taxable amount times the rate, each product rounded first.
double zbirProizvoda(const std::vector<double>& iznosi, const Stope& st, double stopa,
                     int decimala) {
    DecimalniZbir z;
    for (double iznos : iznosi)
        z.dodaj(ZaokruziNaParno(Oporezivi(iznos, st) * (0.01 * stopa), decimala));
    return z.vrednost();
}

}  // namespace

double Oporezivi(double iznos, const Stope& st) {
    return clsIsplateFizickimLicima::OporeziviIznos(iznos, st.normiranje, st.koeficijent);
}

double PioZaposlenih(const std::vector<double>& iznosi, const Stope& st) {
    return ZaokruziNaParno(zbirProizvoda(iznosi, st, st.doprinos, 2), 0);
}

// Rounding each product can change the total: taxable amounts of 102 and 102 at 22 per cent give
// 22 + 22 = 44 here, while PioZaposlenih sums 22.44 twice and rounds 44.88 to 45.
double PioNezaposlenih(const std::vector<double>& iznosi, const Stope& st) {
    return zbirProizvoda(iznosi, st, st.doprinos, 0);
}

double Zdravstvo(const std::vector<double>& iznosi, const Stope& st) {
    return ZaokruziNaParno(zbirProizvoda(iznosi, st, st.zdravstvo, 2), 0);
}

// Takes the taxable total already summed, so the tax is rounded once and not per payment.
double Porez(double oporezivo, const Stope& st) {
    return ZaokruziNaParno(oporezivo * (0.01 * st.porez), 0);
}

std::vector<NalogPoreza> NaloziPoreza(const Stope& st, int opsIdPlatioca, const Izvori& iz) {
    std::vector<NalogPoreza> n;
    const auto dodaj = [&](const char* sablon, const QString& opis, double iznos, int ops,
                           bool porez) {
        if (iznos > 0) n.push_back({s(sablon), opis, iznos, ops, porez});
    };
    const std::vector<double> zaposleni = iz.iznosi(opsIdPlatioca, 1);
    if (!zaposleni.empty())
        dodaj("Doprinos za PIO (VOI) - Zaposleni", kOpisPio, PioZaposlenih(zaposleni, st),
              opsIdPlatioca, false);
    const std::vector<double> ostali = iz.iznosi(0, 0);
    if (!ostali.empty())
        dodaj("Doprinos za PIO (VOI) - Nezaposleni", kOpisPio, PioNezaposlenih(ostali, st),
              opsIdPlatioca, false);
    const double oporezivoOstalih = iz.oporezivo(0);
    // The rate itself is rounded for this test: 0.5 goes to the even 0 and makes no orders, 0.6
    // goes to 1 and does. The amounts still use the unrounded rate.
    if (oporezivoOstalih > 0 && ZaokruziNaParno(st.zdravstvo, 0) != 0)
        for (int ops : iz.opstine(0)) {
            const std::vector<double> opstine = iz.iznosi(ops, 0);
            if (!opstine.empty())
                dodaj("Doprinos za zdravstvo (VOI) - Nezaposleni",
                      s("Doprinos za zdravstveno osiguranje na teret primaoca prihoda"),
                      Zdravstvo(opstine, st), ops, false);
        }
    if (oporezivoOstalih > 0)
        dodaj("Porez (VOI) - Nezaposleni", s("Porez na dohodak gra|ana - nezaposleni"),
              Porez(oporezivoOstalih, st), opsIdPlatioca, true);
    if (const double oporezivoZaposlenih = iz.oporezivo(1); oporezivoZaposlenih > 0)
        dodaj("Porez (VOI) - Zaposleni", s("Porez na dohodak gra|ana - zaposleni "),
              Porez(oporezivoZaposlenih, st), opsIdPlatioca, true);
    return n;
}

QString DatumValute(const QDate& d) {
    return s("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day());
}

QString PredlozenoIme(const QString& komNaziv, const QString& sredina, int redBr) {
    QString ime;
    // The cut to five comes before the filter, so dropped characters are not made up from the rest
    // of the name: "AB/CDE" gives "ABCD".
    for (const QChar c : komNaziv.left(5).trimmed())
        if (c.isPrint() && !s("/\\:*?\"<>|.").contains(c)) ime += c;
    // Trimmed again because the filter can uncover a space at the end: "AB ./" leaves "AB ".
    return ime.trimmed() + sredina + QString::number(redBr) + s(".txt");
}

}  // namespace zorel::NaloziIsplataFL
