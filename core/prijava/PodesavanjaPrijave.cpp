/*
 * Reads the sign-in settings from an ini file, passing a default for each key, and turns the
 * prefix texts into single letters or null.
 */
#include "core/prijava/PodesavanjaPrijave.h"

#include "core/modOpsti.h"

namespace zorel::prijava {
namespace {

// Null unless the text is one letter from a to z: "q" gives q, while "Q", "qq" and "" give null.
QChar slovo(const QString& v) {
    return v.size() == 1 && v[0] >= QLatin1Char('a') && v[0] <= QLatin1Char('z') ? v[0] : QChar();
}

}  // namespace

PodesavanjaPrijave ProcitajPodesavanjaPrijave(const QString& iniFajl) {
    const QString sekcija = QStringLiteral("Prijava");
    PodesavanjaPrijave p;
    p.servisniSufiks = modOpsti::CitajIni(iniFajl, sekcija, QStringLiteral("ServisniSufiks"),
                                          QStringLiteral("5083"))
                           .trimmed();
    p.prviPrefiks = slovo(
        modOpsti::CitajIni(iniFajl, sekcija, QStringLiteral("PrviPrefiks"), QStringLiteral("q"))
            .trimmed());
    p.drugiPrefiks = slovo(
        modOpsti::CitajIni(iniFajl, sekcija, QStringLiteral("DrugiPrefiks"), QStringLiteral("x"))
            .trimmed());
    // Two nulls are equal as well and stay null.
    if (p.drugiPrefiks == p.prviPrefiks) p.drugiPrefiks = QChar();
    return p;
}

}  // namespace zorel::prijava
