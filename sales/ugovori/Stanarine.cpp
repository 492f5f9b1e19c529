/*
 * Works out quantity, price and description of one tenant's rent line, with the formula picked by
 * the item's system name, which must match exactly, capitals included. It reads nothing but its
 * input, and an unknown name keeps quantity and price at 0.
 */
#include "sales/ugovori/Stanarine.h"

#include "ui/forma/modRs.h"

namespace zorel::stanarine {

Stavka Obracunaj(const Ulaz& u) {
    const QString novi = QStringLiteral("\r\n");
    const auto napomena = [&] {
        return u.napomena.trimmed().isEmpty() ? QString() : novi + u.napomena;
    };
    const QString& n = u.sistemskiNaziv;
    Stavka s;
    s.opis = u.nazivRobe + QStringLiteral(" za mesec ") + u.mesec;
    if (n == QLatin1String("STANARINA")) {
        s.kolicina = 1;
        // The whole rent is the price of quantity 1: 50 m2 * 2 * 1.5 * 0.8 gives 120.
        s.cena = u.povrsina * u.bodova * u.koeficijent * u.naplata;
        s.opis += novi + modRs::Formatiraj(u.povrsina, QStringLiteral("##,##0.00")) +
                  QStringLiteral(" m2 * ") +
                  modRs::Formatiraj(u.bodova, QStringLiteral("##,##0.00")) +
                  QStringLiteral(" B * ") +
                  modRs::Formatiraj(u.koeficijent, QStringLiteral("##,##0.000000")) +
                  QStringLiteral(" K ") + novi + u.napomena;
    } else if (n == QLatin1String("GREJANJE") || n == QLatin1String("IZNOSENJE SMECA") ||
               n == QLatin1String("GRADJEVINSKO ZEMLJISTE")) {
        // The amounts are still worked out below, so the caller has to look at naplacuje.
        if (n == QLatin1String("GREJANJE") && !u.imaGrejanje) s.naplacuje = false;
        s.kolicina = u.povrsina;
        s.cena = u.cena * u.naplata;
        s.opis += napomena();
    } else if (n == QLatin1String("VODA")) {
        // Four members give 4 * 7.5 = 30 m3.
        s.kolicina = u.clanova * 7.5;
        s.cena = u.cena * u.naplata;
        s.opis += novi + QStringLiteral("7.5 m3/cl * ") +
                  modRs::Formatiraj(u.clanova, QStringLiteral("##,##0")) + QStringLiteral(" cl ") +
                  napomena();
    } else if (n == QLatin1String("ELEKTRICNA ENERGIJA")) {
        s.kolicina = 1;
        // Takes the VAT out: 1200 at 20 percent and full collection becomes 1000.
        s.cena = u.iznosStruje * u.naplata / (1 + u.stopa / 100);
    }
    return s;
}

}  // namespace zorel::stanarine
