/*
 * Computes one salary in an array of cells addressed by kind (percent, hours, points, amount),
 * sub-order and order, which the steps read and overwrite in place. PostaviPocetneVrednosti enters
 * the deductions and allowances, ObracunajZarade derives the hourly and point values from
 * whichever base the input gives and fills the earnings, and ObracunajUkupno turns these into
 * gross, bases, contributions, tax, net and payment. They have to run in this order, since each
 * reads cells the earlier ones leave. The loan instalment and the check of the scheme's positions
 * work on their own inputs, without the array.
 */
#include "payroll/plate/ObracunZarade.h"

#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"

#include <algorithm>
#include <cmath>

namespace zorel::payroll {
namespace {

// The cells of a position (order.sub-order) by kind.
struct CelijeZarade {
    NizObracuna& n;
    // The array takes the sub-order before the order; these accessors turn the two round, so that
    // c.din(13, 2) reads as position 13.2.
    double& pr(int red, int pod) { return n(3, pod, red); }
    double& cas(int red, int pod) { return n(4, pod, red); }
    double& bod(int red, int pod) { return n(5, pod, red); }
    double& din(int red, int pod) { return n(6, pod, red); }
};

// cilj := a / b, unless b is 0.
bool podeliZarade(double& cilj, double a, double b) {
    // The target is written only on success, so callers put the fallback in it beforehand:
    // dividing TO by a PFC of 0 leaves TO whole. The dividend is passed by value and may therefore
    // contain the target itself.
    if (b == 0) return false;
    const double x = a / b;
    if (!std::isfinite(x)) return false;
    cilj = x;
    return true;
}
// A gross-up: cilj := a / b, unless b is not above 0.
bool brutirajZarade(double& cilj, double a, double b) { return b > 0 && podeliZarade(cilj, a, b); }

// For these two types monthly amounts are taken by half; types 2 and 3 are scaled by PFC / MH in
// the totals instead.
bool polovinaMeseca(int topId) { return topId == 4 || topId == 5; }

// At most one flag is set. Any other text, an empty one included, leaves all three false and
// selects the general formulas.
struct VarijantaZarade {
    bool rudalov = false, kliv = false, vidOr = false;
    explicit VarijantaZarade(const QString& tipIR) {
        const QString t = tipIR.trimmed().toUpper();
        rudalov = t == QLatin1String("RUDALOV");
        kliv = t == QLatin1String("KLIV");
        vidOr = t == QLatin1String("VID-OR");
    }
};

}  // namespace

double& NizObracuna::operator()(int vrsta, int podRedBr, int redBr) {
    // The order counts from 1 and is stored one lower, while sub-order 0 is a real position, such
    // as 10.0 for the net. A position outside the array raises an error instead of touching a
    // neighbouring cell.
    if (vrsta < kPrvaVrsta || vrsta > kPoslednjaVrsta || !uNizu(podRedBr, redBr))
        throw Greska(
            s("BUS.Plate"),
            s("Element van matrice obracuna: %1, %2, %3").arg(vrsta).arg(podRedBr).arg(redBr));
    return v_[vrsta - kPrvaVrsta][podRedBr][redBr - 1];
}

double NizObracuna::operator()(int vrsta, int podRedBr, int redBr) const {
    // The cast only reuses the range check; the value is read and returned as a copy, so a
    // constant array stays unchanged.
    return const_cast<NizObracuna&>(*this)(vrsta, podRedBr, redBr);
}

bool NizObracuna::uNizu(int podRedBr, int redBr) {
    return podRedBr >= 0 && podRedBr <= kNajvisePodRedBr && redBr >= 1 && redBr <= kNajviseRedBr;
}

void NizObracuna::ocisti() { std::fill_n(&v_[0][0][0], sizeof(v_) / sizeof(double), 0.0); }

// Walks the array as one run of doubles. NaN fails the test as well as the infinities, so both
// become 0.
void NizObracuna::bezNekonacnih() {
    double* p = &v_[0][0][0];
    for (std::size_t i = 0; i < sizeof(v_) / sizeof(double); ++i)
        if (!std::isfinite(p[i])) p[i] = 0;
}

double RataKredita(const KreditZaRatu& k, int topId) {
    // The first instalment applies while no month has been paid off, and the remaining debt limits
    // either one: with 5000 due and 3200 left, 3200 is taken.
    double rata =
        std::min(k.preostaloMeseci == k.ukupnoMeseci ? k.prvaRata : k.ostaleRate, k.preostaliDug);
    // Only an instalment above half of the regular one is split. With a regular 5000, a last 3200
    // becomes 1600, but a last 2000 is taken whole.
    if (k.nacinIsplate == 2 && topId >= 2 && topId <= 5 && rata > k.ostaleRate / 2) rata /= 2;
    // Ways 3 and 4 take nothing in one part of the month, so the other part carries the whole
    // instalment.
    if ((k.nacinIsplate == 4 && (topId == 2 || topId == 4)) ||
        (k.nacinIsplate == 3 && (topId == 3 || topId == 5)))
        rata = 0;
    return ZaokruziNaParno(rata, 2);
}

void PostaviPocetneVrednosti(NizObracuna& n, const UlazObracuna& u, double ukupnoRata) {
    CelijeZarade c{n};
    c.din(13, 2) = ukupnoRata;
    c.pr(13, 3) = u.opstinskiSamodoprinos && u.imaOpstinu ? u.samodoprinosOpstine : 0;
    c.pr(13, 4) = u.mesniSamodoprinos && u.imaMZ ? u.samodoprinosMZ : 0;
    c.pr(13, 5) = u.sindikalnaClanarina;
    c.pr(13, 7) = u.lkv ? 0.08 : 0;
    c.pr(13, 8) = u.zivotnoOsiguranje;
    // The amount wins: with a percent left the totals would compute the deduction over it.
    if (u.alimentacijaIznos > 0) {
        c.din(13, 9) = u.alimentacijaIznos;
        c.pr(13, 9) = 0;
    } else {
        c.pr(13, 9) = u.alimentacijaProcenat;
    }
    c.pr(7, 3) = u.procenatInvalidnosti;
    // The percent of 4.3 must already be in the array. This amount is provisional, as
    // ObracunajZarade writes 4.3 again, while 4.4 is replaced there only on the path with a net
    // base.
    c.din(4, 3) = u.prosecnaPlataUPrivredi * c.pr(4, 3) / 100;
    c.din(4, 4) = polovinaMeseca(u.topId) ? u.regres / 2 : u.regres;
    // Without the month's parameters these two cells keep what the array already held.
    if (u.imaMesecneParametre) {
        c.cas(5, 2) = u.satiPraznika;
        c.din(8, 5) = u.neoporeziviPIO;
    }
}

// First settles the hourly value VC and the compensation value VK, then prices the hours and
// points with them. The amounts of orders 1 to 3 must precede past work, which is usually a
// percent of their sum. With kolona 6 the amounts of 7.4 and 7.5 are left as they are.
void ObracunajZarade(NizObracuna& n, const UlazObracuna& u, int kolona) {
    CelijeZarade c{n};
    const VarijantaZarade var(u.tipIR);
    const int top = u.topId;
    const bool polovina = polovinaMeseca(top);
    const double P = u.brojBodova;
    // Only full years count: 35 months give 2, and a negative length counts as 0.
    const int Y = std::max(u.stazMeseci, 0) / 12;
    const double PW = c.pr(4, 1), R9 = c.pr(9, 0), TAX = c.pr(9, 4),
                 CR = c.pr(9, 1) + c.pr(9, 2) + c.pr(9, 3);
    const double AVG = u.prosecnaPlataUkupna, PFC = u.pfc, MH = u.radnihSati,
                 NO = u.neoporeziviIznos, MIN = u.najmanjaZarada;
    const double h11 = c.cas(1, 1);

    // 1. Starting values.
    double REG = u.regres, TO = u.topliObrok;
    // A given allowance is spread over the hours: 8400 with 150 + 10 hours of a PFC of 168 becomes
    // 8000.
    if (TO > 0) podeliZarade(TO, TO * (h11 + c.cas(2, 3) - c.cas(4, 5)), PFC);
    // The employee's own net base is used only when netoOsnovica is 0, and only that one is halved
    // here.
    double NB = u.netoOsnovica == 0 ? (polovina ? u.radNetoOsnovica / 2 : u.radNetoOsnovica)
                                    : u.koeficijentSlozenosti * u.netoOsnovica;
    double VB = u.vrednostBoda > 0 ? u.vrednostBoda : 0, VC = 0, AE = 0;
    double vcVidOr = 0;             // the hourly value of 3.1 in VID-OR
    double granica = 0, donja = 0;  // step 2's contributions at the cap and at the minimum
    bool netoBod = false;

    if (u.vrednostNetoBoda > 0) {
        // 2. Net point value.
        netoBod = true;
        const double N = P * u.vrednostNetoBoda;
        if (var.rudalov) {
            if (brutirajZarade(VC, 100 * N - TAX * NO, PFC * (100 - R9)) && PFC * VC > 5 * AVG)
                brutirajZarade(VC, 100 * N - TAX * NO + 5 * AVG * 17.9, PFC * (100 - TAX));
        } else {
            // A pensioner does not pay 9.3, so it must not enter the gross-up either.
            const double CRp = c.pr(9, 1) + c.pr(9, 2) + (u.penzioner ? 0 : c.pr(9, 3));
            granica = CRp * 5 * AVG / 100;
            donja = CRp * MIN / 100;
            double G = 0;
            // The net is G less contributions and less tax on G - NO, solved here for G. With N
            // 71300, NO 10000, tax 12 and contributions 17.9 percent, it is (71300 - 1200) / 0.701
            // = 100000.
            if (brutirajZarade(G, N - NO * TAX / 100, 1 - TAX / 100 - CRp / 100)) {
                // Beyond the cap or below the minimum the contributions no longer follow G. They
                // become a fixed amount added to the net, and only the tax rate stays in the
                // divisor.
                if (G > 5 * AVG) brutirajZarade(G, N + granica - NO * TAX / 100, 1 - TAX / 100);
                if (G < MIN) brutirajZarade(G, N + donja - NO * TAX / 100, 1 - TAX / 100);
                // Takes out the allowances and past work, which are added again later: G 115000
                // with allowances of 10000 and PW * Y of 5 leaves 105000 * 100 / 105 = 100000 for
                // the hours.
                double B0 = 0;
                if (brutirajZarade(B0, 100 * (G - TO - REG), 100 + PW * Y))
                    podeliZarade(VC, B0, PFC);
            }
        }
        // Makes the points worth the same as the hours: P * VB equals PFC * VC.
        podeliZarade(VB, PFC * VC, P);
    } else {
        // 3. Gross base, point value or hourly value.
        AE = u.prosecnaPlataUPrivredi;
        // The point value serves only without a gross base. Within it a given hourly value comes
        // first, then the formula of the variant.
        if (u.brutoOsnovica == 0 && u.vrednostBoda > 0) {
            if (u.vrednostCasa != 0) {
                VC = u.vrednostCasa * (u.koeficijentSlozenosti == 0 ? 1 : u.koeficijentSlozenosti);
            } else if (var.rudalov || var.kliv) {
                VC = VB * P / 174;
            } else if (var.vidOr) {
                double poCasu = 0, obrok = 0;
                if (podeliZarade(poCasu, VB * P, h11 != 0 ? h11 : PFC)) {
                    podeliZarade(obrok, TO, PFC);
                    VC = poCasu - obrok;
                    vcVidOr = VC;
                }
            } else {
                podeliZarade(VC, P * VB, PFC);
            }
        } else if (h11 + c.cas(7, 2) + c.cas(7, 4) + c.cas(7, 5) != 0) {
            // Without hours the gross base is not divided and VC stays 0. Past work is divided out
            // so that step 8 restores it: 105000 at 10 years and 0.5 percent leaves 100000 for a
            // full PFC, and past work brings back 5000.
            const double GB = u.brutoOsnovica - (u.topliObrokUracunat ? u.topliObrok : 0);
            if (PW > 0 && Y > 0 && u.brutoSaMR)
                podeliZarade(VC, GB * 100, PFC * (Y * PW + 100));
            else
                podeliZarade(VC, GB, ZaokruziNaParno(PFC, 0));
        }
    }

    // 4. Average hourly value for compensations.
    const double pvc = u.prosecnaVrednostCasa;
    double VK = var.vidOr ? vcVidOr : VC;
    // The floor is applied before the halving. With MIN 50400 and PFC 168 an average of 250 is
    // raised to 300, and half a month then gets 150.
    if (pvc > 0) {
        VK = pvc;
        double najmanja = 0;
        if (!var.vidOr && podeliZarade(najmanja, MIN, PFC) && VK < najmanja) VK = najmanja;
        if (polovina) VK /= 2;
    }
    // Must be called after a net base has changed VC, which it reads by reference. It sets VK
    // anew, without the floor applied above.
    const auto vkPoOsnovici = [&] { VK = pvc > 0 ? (polovina ? pvc / 2 : pvc) : VC; };

    double PWB = 0;
    if (NB > 0 && !var.vidOr) {
        // 5. Net base grossed up.
        double NOH = 0;
        podeliZarade(NOH, h11 * NO, MH);
        double MINH = MIN;
        podeliZarade(MINH, MIN * h11, PFC);
        if (u.doprinosiUPrvomDelu) {
            if (top == 5) MINH = 0;
        } else if (polovina) {
            MINH /= 2;
        }
        double udeo = 0;
        if (podeliZarade(udeo, NB * PFC, MH)) {
            NB = udeo;
            podeliZarade(NB, NB * h11, MH);
        }
        PWB = NB * PW * Y / 100;
        // The gross-up has to cover everything paid net, so past work, meal and holiday allowance
        // join the base before L is solved as in step 2.
        const double J = NB + PWB + TO + REG;
        double L = 0;
        const bool imaL = brutirajZarade(L, 100 * J - NOH * TAX, 100 - TAX - CR);
        if (imaL && L > 5 * AVG)
            brutirajZarade(L, (top == 5 ? J : J + CR * 5 * AVG / 100) - NOH * TAX / 100,
                           1 - TAX / 100);
        if (imaL && L < MINH)
            brutirajZarade(L, J + CR * MINH / 100 - NOH * TAX / 100, 1 - TAX / 100);
        const double K = 1 - R9 / 100;
        // The allowances are grossed up one by one and VC takes the remainder of L, so that hours,
        // past work and allowances add up to L again. With no hours VC keeps its earlier value.
        if (K > 0) {
            TO /= K;
            PWB /= K;
            REG /= K;
        }
        if (imaL && h11 > 0) VC = (L - TO - REG - PWB) / h11;
        vkPoOsnovici();
    } else if (NB > 0) {
        // 6. Net base, VID-OR.
        double NOH = 0;
        if (top != 5) podeliZarade(NOH, h11 * NO, MH);
        const double najmanja = top == 5 ? 0 : MIN;
        if (top == 4) {
            // AE is set only in step 3, so after a net point value this allowance comes out as 0.
            double obrok = 0;
            if (podeliZarade(obrok, c.pr(4, 3) * AE / 100 * h11, PFC)) TO = obrok * 0.701;
        } else {
            TO = 0;
        }
        podeliZarade(NB, NB * PFC, MH);
        PWB = NB * PW * Y / 100;
        double cap = 0, pod = 0;
        if (top == 4) {
            cap = CR * 5 * AVG / 100;
            pod = CR * MIN / 100;
        } else if (top != 5 && netoBod) {
            cap = granica;
            pod = donja;
        }
        const double osnova = NB - 0.12 * NOH + PWB + TO;
        // The divisors here are fixed figures, so changing the scheme's percents moves cap and pod
        // but not these.
        double M = osnova / 0.701;
        if (M > 5 * AVG) M = (osnova + cap) / 0.88;
        if (M < najmanja) M = (osnova + pod) / 0.88;
        TO /= 0.701;
        PWB /= 0.701;
        podeliZarade(VC, M - TO - PWB, h11);
        vkPoOsnovici();
    }

    // 7. Amounts of orders 1 to 7: an element's points when above 0 (at the point value), else
    // its hours (at the hourly value given).
    const auto vrednost = [&](int r, int p) { return c.bod(r, p) > 0 ? c.bod(r, p) : c.cas(r, p); };
    const auto stopa = [&](int r, int p, double x) { return c.bod(r, p) > 0 ? VB : x; };
    c.din(1, 1) = stopa(1, 1, VC) * vrednost(1, 1);
    // The percent is a supplement to the full rate here, but the whole rate in order 2: 10 hours
    // at 300 with 26 percent give 3780 in 1.2 and 780 in 2.1.
    for (int p : {2, 3}) c.din(1, p) = stopa(1, p, VC) * vrednost(1, p) * (1 + c.pr(1, p) / 100);
    c.din(1, 7) = c.cas(1, 7) * VC;
    // Has to follow the four amounts it is a percent of.
    c.din(1, 5) = c.pr(1, 5) * (c.din(1, 1) + c.din(1, 2) + c.din(1, 3) + c.din(1, 7)) / 100;
    for (int p : {1, 2, 3})
        c.din(2, p) = c.bod(2, p) > 0 ? c.bod(2, p) * VB : c.cas(2, p) * VC * c.pr(2, p) / 100;
    for (int p : {1, 2}) c.din(5, p) = stopa(5, p, VK) * vrednost(5, p);
    for (int p : {3, 4}) c.din(5, p) = stopa(5, p, VK) * vrednost(5, p) * c.pr(5, p) / 100;
    if (c.bod(3, 0) > 0)
        c.din(3, 0) = c.bod(3, 0) * VB;
    else
        c.din(3, 0) = c.cas(3, 0) * VC * (var.rudalov ? c.pr(3, 0) : c.pr(3, 0) + 100) / 100;
    c.din(6, 0) = stopa(6, 0, VC) * vrednost(6, 0);
    for (int p : {1, 2}) c.din(7, p) = VK * c.cas(7, p) * c.pr(7, p) / 100;
    // Position 7.3 receives hours, not an amount, as a share of the hours listed; the totals do
    // not count them.
    c.cas(7, 3) = (h11 + c.cas(1, 2) + c.cas(1, 3) + c.cas(3, 0) + c.cas(5, 1) + c.cas(5, 2) +
                   c.cas(5, 3) + c.cas(6, 0)) *
                  c.pr(7, 3) / 100;
    if (kolona != 6) {
        // Without a state hourly value 7.4 comes to 0, while 7.5 falls back to VK.
        const double drzava = std::max(u.vrednostCasaZaDrzavu, 0.0);
        c.din(7, 4) = drzava * c.cas(7, 4) * c.pr(7, 4) / 100;
        c.din(7, 5) = (drzava != 0 ? drzava : VK) * c.cas(7, 5) * c.pr(7, 5) / 100;
    }

    // 8. Past work.
    if (var.rudalov)
        c.din(4, 1) = 174 * VC * Y * c.pr(4, 1) / 100;
    else if (NB > 0 && c.cas(7, 4) == 0 && c.cas(7, 5) == 0)
        c.din(4, 1) = PWB;
    else
        c.din(4, 1) = (c.din(1, 1) + c.din(1, 2) + c.din(1, 3) + c.din(2, 1) + c.din(2, 2) +
                       c.din(2, 3) + c.din(3, 0)) *
                      Y * c.pr(4, 1) / 100;

    // 9. Meal allowance.
    if (!(u.topliObrok > 0)) {
        if (var.rudalov) {
            double udeo = 0;
            if (podeliZarade(udeo, c.pr(4, 3) * std::min(h11, PFC), PFC)) TO = udeo * AE / 100;
        } else {
            TO = c.pr(4, 3) * AE / 100;
        }
    }
    // For type 1 a given allowance was already spread over the hours at the start, so only a
    // computed one is reduced here.
    if (top == 1) {
        if (u.topliObrok == 0)
            podeliZarade(TO, TO * (h11 + c.cas(2, 1) + c.cas(2, 2) + c.cas(2, 3)), PFC);
    } else if (PFC == MH && (top == 3 || top == 5)) {
        if (u.topliObrok == 0) TO = 0;
    } else {
        podeliZarade(TO, TO * h11, PFC);
    }
    c.din(4, 3) = TO;

    // 10. Holiday allowance.
    if (NB > 0 && REG > 0) c.din(4, 4) = REG;
}

// The returned bits are notices only: the calculation runs to its end whichever of them are set.
unsigned ObracunajUkupno(NizObracuna& n, const UlazObracuna& u) {
    CelijeZarade c{n};
    const VarijantaZarade var(u.tipIR);
    const int top = u.topId;
    const double PFC = u.pfc, MH = u.radnihSati, AVG = u.prosecnaPlataUkupna,
                 NO = u.neoporeziviIznos, RH = u.prijavljenoSati;
    // Declared hours of 0, or of 8 and more, count as full time. With 4 hours and a PFC of 176 the
    // fund HF is 88, unless predefinisaniSati gives another.
    const bool nepuno = RH > 0 && RH < 8;
    unsigned poruke = 0;

    // 1. Hours fund.
    const double HF = u.predefinisaniSati > 0 ? ZaokruziNaParno(u.predefinisaniSati, 0)
                      : nepuno                ? ZaokruziNaParno(RH * PFC / 8, 0)
                                              : ZaokruziNaParno(PFC, 0);

    // 2. Totals.
    c.pr(8, 0) = 100;
    double casova = 0;
    // Orders 2 and 6 are not in this list, so their amounts enter the gross without their hours
    // entering the total.
    for (auto [r, p] :
         {std::pair{1, 1}, {1, 2}, {1, 3}, {5, 1}, {5, 2}, {5, 3}, {7, 1}, {7, 2}, {7, 4}, {7, 5}})
        casova += c.cas(r, p);
    if (var.rudalov) casova += c.cas(1, 7) + c.cas(3, 0);
    c.cas(8, 0) = casova;
    const double h12 = casova + c.cas(11, 1) + c.cas(11, 2);
    c.cas(12, 0) = h12;
    double bodova = 0, GR = 0;
    for (int r = 1; r <= 7; ++r)
        for (int p = 0; p <= 10; ++p) {
            // Points are rounded after each addition, so 10.4 and 10.4 give 20, not 21. Amounts
            // are added unrounded from every sub-order to 10, so anything left in a cell there
            // reaches the gross.
            bodova = ZaokruziNaParno(bodova + c.bod(r, p), 0);
            GR += c.din(r, p);
        }
    c.bod(8, 0) = bodova;
    c.din(8, 0) = GR;

    // 3. Contribution base.
    double CB = u.najmanjaZarada;
    if (top == 2 || top == 3) podeliZarade(CB, CB * PFC, MH);
    if (u.doprinosiUPrvomDelu) {
        if (top == 5) CB = 0;
    } else if (polovinaMeseca(top)) {
        CB /= 2;
    }
    if (!nepuno) {
        // Missing hours lower the minimum base in proportion: 88 of 176 hours halve it. A
        // part-time employee gets a lower one only when working in several firms.
        if (HF > h12 && h12 > 0) CB = h12 / HF * CB;
    } else if (u.radiUViseFirmi) {
        podeliZarade(CB, CB * h12, PFC);
    }
    double PB = 0;
    // The base is the larger of the minimum and the gross. For type 5, an earlier base of 25000 on
    // a gross of 20000 already covered 5000 too much, so a gross of 40000 now gives 35000 and both
    // parts together match the 60000 earned.
    if (CB < GR) {
        CB = GR;
        if (top == 5) {
            PB = u.prethodnaOsnovica;
            if (PB > u.prethodniBruto) CB = std::max(0.0, CB - (PB - u.prethodniBruto));
        }
    } else if (CB == 0) {
        poruke |= kOsnovicaNula;
    }
    // Worth a notice because the cap below is five times this average and would bring the base
    // down to 0.
    if (AVG == 0) poruke |= kBezProsecnePlate;
    if (top == 5) {
        // The cap holds for both parts together: with AVG 100000 and 300000 already covered,
        // 250000 is cut to 200000.
        if (CB + PB > 5 * AVG) CB = std::max(0.0, 5 * AVG - PB);
    } else if (CB > 5 * AVG) {
        CB = 5 * AVG;
    }

    // 4. Employer's relief.
    const double F = u.invalid || u.mladjiOd30 || u.pripravnikDo30 || u.doprinosi100 ? 0
                     : u.doprinosi80                                                 ? 0.2
                                                                                     : 1;

    // 5. Non-taxable amount.
    if (!u.imaMesecneParametre) poruke |= kBezMesecnihParametara;
    double NT = NO;
    if ((top == 2 || top == 3) && MH != PFC) podeliZarade(NT, NO * PFC, MH);
    if (nepuno) {
        if (PFC > h12) podeliZarade(NT, NO * h12, PFC);
    } else if (HF > h12) {
        podeliZarade(NT, h12 * NO, HF);
    }

    // 6. Tax base.
    double TB = GR - ZaokruziNaParno(NT, 2);
    // Only the part of 8.4 up to the limit in 8.5 is free of tax: 7000 against a limit of 5000
    // lowers the base by 5000, though the net loses all 7000.
    if (c.din(8, 4) > 0) TB -= std::min(c.din(8, 5), c.din(8, 4));
    TB = std::max(TB, 0.0);

    // 7 to 9. Employee's contributions, tax, benefited service.
    c.din(9, 1) = c.pr(9, 1) * CB / 100;
    c.din(9, 2) = u.penzioner ? 0 : c.pr(9, 2) * CB / 100;
    c.din(9, 3) = u.penzioner ? 0 : c.pr(9, 3) * CB / 100;
    // Kept apart from the cell because the net below may need the tax even when 9.4 is written as
    // 0.
    const double porez = c.pr(9, 4) * TB / 100;
    c.din(9, 4) = u.bezPoreza ? 0 : porez;
    c.din(9, 0) = c.din(9, 1) + c.din(9, 2) + c.din(9, 3) + c.din(9, 4);
    c.pr(9, 5) = u.beneficiraniProcenat;
    // This contribution stays out of 9.0 and does not lower the net.
    c.din(9, 5) = u.beneficiraniProcenat != 0 ? c.pr(9, 5) * CB / 100 : 0;

    // 10. Net: a relieved employee's net is lowered by the tax all the same, unless a founder
    // of a firm of subtype 7.
    const double doprinosi = c.din(9, 1) + c.din(9, 2) + c.din(9, 3);
    double NET = GR - doprinosi - c.din(8, 4);
    if (!u.bezPoreza)
        NET -= c.din(9, 4);
    else if (!(u.vprId == 7 && u.osnivac))
        NET -= porez;
    c.din(10, 0) = NET;

    // 11, 12. Bases and the employer's contributions.
    c.din(8, 1) = CB;
    c.din(8, 2) = TB;
    c.din(8, 3) = NT;
    // F scales only the employer's side: at 0.2 a contribution of 12000 becomes 2400, while the
    // employee's contributions above stay whole.
    c.din(15, 1) = F * c.pr(15, 1) * CB / 100;
    c.din(15, 2) = u.penzioner ? 0 : F * c.pr(15, 2) * CB / 100;
    c.din(15, 3) = u.penzioner ? 0 : F * c.pr(15, 3) * CB / 100;
    c.din(15, 4) = F * c.pr(15, 4) * CB / 100;
    c.din(15, 0) = c.din(15, 1) + c.din(15, 2) + c.din(15, 3) + c.din(15, 4);

    // 13, 14. Deductions over the net less the typed deduction, and the net for payment.
    const double osnovaOdbitaka = NET - c.din(13, 1);
    for (int i = 1; i <= 20; ++i)
        if (c.pr(13, i) > 0 && (i != 7 || u.lkv)) c.din(13, i) = osnovaOdbitaka * c.pr(13, i) / 100;
    double odbici = 0;
    for (int i = 1; i <= 20; ++i) odbici += c.din(13, i);
    c.din(14, 0) = NET - odbici;
    return poruke;
}

// Looks for every listed position and takes the first element found there. A missing rate is
// reported only as missing, and a present one without a percent above 0 goes to bezProcenta, so no
// position is in both lists. With no elements all positions are missing.
NalazSheme ProveriPolozaje(std::span<const ElementZaProveru> elementi) {
    static const Polozaj kPolozaji[] = {
        {1, 1},  {1, 2},  {1, 3},  {1, 5},  {1, 7},  {2, 1},  {2, 2},  {2, 3},  {3, 0},
        {4, 1},  {4, 3},  {4, 4},  {4, 5},  {5, 1},  {5, 2},  {5, 3},  {5, 4},  {6, 0},
        {7, 1},  {7, 2},  {7, 3},  {7, 4},  {7, 5},  {8, 0},  {8, 1},  {8, 2},  {8, 3},
        {8, 4},  {8, 5},  {9, 0},  {9, 1},  {9, 2},  {9, 3},  {9, 4},  {9, 5},  {10, 0},
        {11, 1}, {11, 2}, {12, 0}, {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 7},
        {13, 8}, {13, 9}, {14, 0}, {15, 0}, {15, 1}, {15, 2}, {15, 3}, {15, 4}};
    // The rates of law the calculation reads and no rule sets.
    static const Polozaj kStope[] = {{9, 0}, {9, 1},  {9, 2},  {9, 3},
                                     {9, 4}, {15, 1}, {15, 2}, {15, 3}};
    const auto nadji = [&](const Polozaj& p) {
        return std::find_if(elementi.begin(), elementi.end(), [&](const ElementZaProveru& e) {
            return e.redBr == p.redBr && e.podRedBr == p.podRedBr;
        });
    };
    NalazSheme n;
    for (const Polozaj& p : kPolozaji)
        if (nadji(p) == elementi.end()) n.nedostaju.push_back(p);
    for (const Polozaj& p : kStope) {
        const auto e = nadji(p);
        if (e != elementi.end() && !(e->procenat > 0)) n.bezProcenta.push_back(p);
    }
    return n;
}

QString TekstPolozaja(const Polozaj& p) { return s("%1.%2").arg(p.redBr).arg(p.podRedBr); }

}  // namespace zorel::payroll
