#include "sales/avansi/Izbor.h"

#include "core/Modalno.h"
#include "core/modMetod.h"

namespace zorel::avansi {

std::unique_ptr<QObject> PrikaziIzbor(const char* ime,
                                      const std::function<void(QObject*)>& pripremi) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return f;
    }
    if (pripremi) pripremi(f.get());
    Modalno::PrikaziModalno(f.get());
    return f;
}

}  // namespace zorel::avansi
