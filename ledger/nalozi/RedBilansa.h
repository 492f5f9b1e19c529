// The row of the gross trial balance that the general ledger overview shares: KON_KONTO,
// KON_NAZIV, the eight amounts and the two integers Koji and Izveden. Sums are read rounded to
// 11 decimals; an amount within half a unit of that is 0 and stored as empty.
#pragma once
#include "core/Zaokruzi.h"
#include "data/RecordSet.h"

#include <algorithm>
#include <cmath>

namespace zorel::RedBilansa {

constexpr int kDecimala = 11;
inline double zaokruzi(const QVariant& v) {
    return v.isNull() ? 0.0 : ZaokruziNaParno(v.toDouble(), kDecimala);
}
inline bool nula(double x) { return std::fabs(x) < 0.5e-11; }
inline QVariant iznos(double x) {
    return nula(x) ? QVariant() : QVariant(ZaokruziNaParno(x, kDecimala));
}

inline const char* const kIznosi[] = {"PS_DUGUJE",      "PS_POTRAZUJE",   "PROM_DUGUJE",
                                      "PROM_POTRAZUJE", "UKU_DUGUJE",     "UKU_POTRAZUJE",
                                      "SALDO_DUGUJE",   "SALDO_POTRAZUJE"};

inline RecordSet Novi() {
    QVector<PoljeDefinicija> polja{{QStringLiteral("KON_KONTO"), AdoTip::adVarWChar, 8},
                                   {QStringLiteral("KON_NAZIV"), AdoTip::adVarWChar, 200}};
    for (const char* i : kIznosi) polja.push_back({QLatin1String(i), AdoTip::adDouble, 8});
    polja.push_back({QStringLiteral("Koji"), AdoTip::adInteger, 4});
    polja.push_back({QStringLiteral("Izveden"), AdoTip::adInteger, 4});
    return RecordSet::napravi(polja);
}

// Opening balance and totals of one row.
struct Sume {
    double psD = 0, psP = 0, ukD = 0, ukP = 0;
    bool nule() const { return nula(psD) && nula(psP) && nula(ukD) && nula(ukP); }
    void dodaj(const Sume& s) {
        psD += s.psD;
        psP += s.psP;
        ukD += s.ukD;
        ukP += s.ukP;
    }
};

// The row's values by the trial balance's rule: turnover = total - opening, a negative balance
// not shown, every zero empty; then Koji and Izveden.
inline QVector<QVariant> Vrednosti(const QString& konto, const QVariant& naziv, const Sume& s,
                                   const QVariant& koji = {}, const QVariant& izveden = {}) {
    const double saldoD = s.ukD - s.ukP;
    return {konto,
            naziv,
            iznos(s.psD),
            iznos(s.psP),
            iznos(s.ukD - s.psD),
            iznos(s.ukP - s.psP),
            iznos(s.ukD),
            iznos(s.ukP),
            iznos(std::max(saldoD, 0.0)),
            iznos(std::max(-saldoD, 0.0)),
            koji,
            izveden};
}

}  // namespace zorel::RedBilansa
