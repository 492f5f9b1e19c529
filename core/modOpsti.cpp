/*
 * Builds a parameter entry from its four parts and hands a settings lookup, default included,
 * straight to IniCitac::Citaj.
 */
#include "core/modOpsti.h"

#include "core/IniCitac.h"

namespace zorel::modOpsti {

Parametar NapraviParametar(const QString& ime, int tip, int velicina, const QVariant& vrednost) {
    return {ime, tip, velicina, vrednost};
}

QString CitajIni(const QString& fajl, const QString& sekcija, const QString& kljuc,
                 const QString& podrazumevano) {
    return IniCitac::Citaj(fajl, sekcija, kljuc, podrazumevano);
}

}  // namespace zorel::modOpsti
