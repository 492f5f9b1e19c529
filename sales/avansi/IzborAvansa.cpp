/*
 * Adds to the base chooser a set of text properties, one per amount field, which Uzmi fills and
 * Ponisti resets after the base has done its part.
 */
#include "sales/avansi/IzborAvansa.h"

#include "core/modStandardneFunkcije.h"

namespace zorel {

IzborAvansa::IzborAvansa(Opis opis, std::vector<const char*> iznosi, QWidget* parent)
    : IzborOkvir(std::move(opis), parent), iznosi_(std::move(iznosi)) {}

void IzborAvansa::Uzmi(RecordSet& red) {
    IzborOkvir::Uzmi(red);
    for (const char* i : iznosi_) {
        const QVariant v = red.value(QLatin1String(i));
        // With 15 significant digits 1234567.89 stays whole; the default 6 would give 1.23457e+06.
        setProperty(i, v.isNull()
                           ? QStringLiteral("0")
                           : QString::number(modStandardneFunkcije::DajBrojPolja(v), 'g', 15));
    }
}

void IzborAvansa::Ponisti() {
    IzborOkvir::Ponisti();
    for (const char* i : iznosi_) setProperty(i, QStringLiteral("0"));
}

void IzborAvansa::Pritisnuto() {
    if (brojRedova() == 0) reject();
}

}  // namespace zorel
