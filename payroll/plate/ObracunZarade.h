// The arithmetic of a salary's calculation on the element matrix, apart from the database: the
// inputs of one salary are read once into UlazObracuna, then the starting values, the earnings
// after a change and the totals (gross, contributions, tax, net) work on the matrix alone.
//
// Positions are written order.sub-order (1.1 regular work, 8.0 gross, 9.4 tax, ...); kinds 3
// percent, 4 hours, 5 points, 6 dinars. A division whose divisor is 0, or a gross-up whose
// denominator is not above 0, is skipped and leaves what it would set as it was, so no cell
// ever holds NaN or infinity.
#pragma once
#include <QDate>
#include <QString>

#include <span>
#include <vector>

namespace zorel::payroll {

class NizObracuna {
  public:
    static constexpr int kPrvaVrsta = 3, kPoslednjaVrsta = 6, kNajvisePodRedBr = 20,
                         kNajviseRedBr = 15;

    // A cell by kind, sub-order and order; Greska ("BUS.Plate") outside the matrix.
    double& operator()(int vrsta, int podRedBr, int redBr);
    double operator()(int vrsta, int podRedBr, int redBr) const;
    static bool uNizu(int podRedBr, int redBr);
    void ocisti();
    // A cell that is not finite becomes 0.
    void bezNekonacnih();

  private:
    double v_[kPoslednjaVrsta - kPrvaVrsta + 1][kNajvisePodRedBr + 1][kNajviseRedBr] = {};
};

// What the calculation of one salary reads: the run, the salary, the employment, the month's
// parameters and the values the procedures give for the salary.
struct UlazObracuna {
    // The run (Obracuni_Plata).
    int opId = 0, topId = 0;
    QDate mesec, datum;
    double netoOsnovica = 0, neoporeziviIznos = 0, topliObrok = 0, regres = 0, vrednostBoda = 0,
           vrednostNetoBoda = 0, vrednostCasa = 0, pfc = 0, prosecnaPlataUkupna = 0,
           prosecnaPlataUPrivredi = 0;
    bool topliObrokUracunat = false;
    // The salary (Plate) with its employment's net base and workplace coefficient.
    int radId = 0;
    double brojBodova = 0, brutoOsnovica = 0, prosecnaVrednostCasa = 0, radNetoOsnovica = 0,
           koeficijentSlozenosti = 0;
    bool brutoSaMR = false;
    // The employment (Radi).
    int flId = 0, mzId = 0, opsId = 0;
    bool penzioner = false, invalid = false, mladjiOd30 = false, pripravnikDo30 = false,
         doprinosi80 = false, doprinosi100 = false, bezPoreza = false, osnivac = false,
         radiUViseFirmi = false, lkv = false, opstinskiSamodoprinos = false,
         mesniSamodoprinos = false;
    double predefinisaniSati = 0, prijavljenoSati = 0, beneficiraniProcenat = 0,
           sindikalnaClanarina = 0, zivotnoOsiguranje = 0, alimentacijaIznos = 0,
           alimentacijaProcenat = 0, procenatInvalidnosti = 0;
    // The month's parameters; none: the values 0.
    bool imaMesecneParametre = false;
    double radnihSati = 0, satiPraznika = 0, neoporeziviPIO = 0;
    // The municipality's and the local community's self-contribution, when found.
    bool imaOpstinu = false, imaMZ = false;
    double samodoprinosOpstine = 0, samodoprinosMZ = 0;
    // The procedures' values for the salary.
    double najmanjaZarada = 0, prethodnaOsnovica = 0, prethodniBruto = 0, vrednostCasaZaDrzavu = 0;
    int stazMeseci = 0;
    // The rate variant ("Tip IR"), "DOPRINOSI U PRVOM DELU" and the active firm's Vpr_Id.
    QString tipIR;
    bool doprinosiUPrvomDelu = false;
    int vprId = 0;
};

// One loan as its instalment in a run is set.
struct KreditZaRatu {
    double prvaRata = 0, ostaleRate = 0, preostaliDug = 0;
    int ukupnoMeseci = 0, preostaloMeseci = 0, nacinIsplate = 0;
};

// The loan's instalment in a run of type `topId`, rounded to the cent.
double RataKredita(const KreditZaRatu& k, int topId);

// The starting values of a new salary (the loans' total into 13.2).
void PostaviPocetneVrednosti(NizObracuna& n, const UlazObracuna& u, double ukupnoRata);

// The hourly, point and compensation values and the amounts of orders 1 to 7, past work (4.1),
// meal (4.3) and holiday allowance (4.4) after a change of column `kolona` (3 to 6).
void ObracunajZarade(NizObracuna& n, const UlazObracuna& u, int kolona);

// The messages the totals ask for, as bits.
enum PorukaObracuna : unsigned {
    kOsnovicaNula = 1,
    kBezProsecnePlate = 2,
    kBezMesecnihParametara = 4,
};
// Gross, contribution and tax bases, contributions, tax, net, deductions and the employer's
// contributions; the messages to show.
unsigned ObracunajUkupno(NizObracuna& n, const UlazObracuna& u);

// A scheme element as the check sees it: its order in the matrix ("Sort"), sub-order, percent.
struct ElementZaProveru {
    int redBr = 0, podRedBr = 0;
    double procenat = 0;
};
struct Polozaj {
    int redBr = 0, podRedBr = 0;
    bool operator==(const Polozaj&) const = default;
};
struct NalazSheme {
    std::vector<Polozaj> nedostaju;    // positions the calculation uses that have no element
    std::vector<Polozaj> bezProcenta;  // contribution and tax rates left at 0
    bool uRedu() const { return nedostaju.empty() && bezProcenta.empty(); }
};
NalazSheme ProveriPolozaje(std::span<const ElementZaProveru> elementi);
// "9.4".
QString TekstPolozaja(const Polozaj& p);

}  // namespace zorel::payroll
