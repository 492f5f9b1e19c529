// The pay slip's rules apart from its reads: which element lines it prints and with what, the
// seniority text, the hour value of the header and the texts the HTML file writes in plain
// letters.
#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

namespace zorel::stampaPlata {

// One element of the salary as the element list gives it; on a printed line redBr is the main
// element's ordinal it belongs to.
struct StavkaListica {
    int redBr = 0;
    QVariant podRedBr;
    QString kod, naziv;
    QVariant procenat, casova, bodova, dinara;
};

// The printed lines in the list's order: employer elements ("POSLODAVAC...") only when asked;
// a line when its amount is not 0, or it is a main element, or it is "RADNIK_POREZ"; a main
// ordinal above 0 carried to the lines below it; a tax-exempt employee's tax the tax base
// (read once, when needed) times the percentage / 100, to the cent. `casovi` receives the
// "PO_VREMENU" amount (0 without one).
std::vector<StavkaListica> RedoviListica(const std::vector<StavkaListica>& elementi,
                                         bool doprinosiPoslodavca, bool bezPoreza,
                                         const std::function<double()>& osnovicaPoreza,
                                         double& casovi);

// "10 god. i 5 mes." for 125 months.
QString TekstStaza(int meseci);

// The header's hour value: "RUDALOV" the point value times the points / 174; otherwise the
// run's hour value when set, else the point value times the points less the meal allowance
// over the fund when the point value is above 0 (both "##,##0.0000"), else the hours amount
// over the fund ("##,##0.00"); a fund below 1 counts as 1.
QString VrednostCasa(const QString& tipIR, double vrednostBoda, double bodova, double vrednostCasa,
                     double fondCasova, double topliObrok, double iznosCasova);

// The layout's texts the HTML file writes in plain letters.
inline constexpr std::array<const char*, 15> kTekstoviListicaBezKvacica{
    "lblCasova",        "lblNaslov",       "lblPFC",         "lblKoeficijent", "lblRadniStaz",
    "lblStrucnaSprema", "lblVrednostCasa", "lblTekuciRacun", "txtIme1",        "txtFirma",
    "txtIme",           "txtAdresa",       "txtSSS",         "txtTR",          "txtRadnoMesto"};

}  // namespace zorel::stampaPlata
