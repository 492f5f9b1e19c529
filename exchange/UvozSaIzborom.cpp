/*
 * Runs an import callback at most twice, each time with a fresh clsUvoz: the first attempt's
 * blnTrebaLager decides whether the chooser form opens, and the form's Zlg_Id reaches the second
 * attempt through lngZlgIzabran.
 */
#include "exchange/UvozSaIzborom.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "exchange/clsUvoz.h"

#include <QString>
#include <exception>
#include <memory>

namespace zorel {

int uveziSaIzborom(const std::function<int(clsUvoz&)>& uvoz) {
    std::exception_ptr bezIzbora;
    int rezultat = 0;
    {
        clsUvoz prvi;
        try {
            rezultat = uvoz(prvi);
        } catch (...) {
            if (!prvi.blnTrebaLager) throw;
            // Kept so that leaving the chooser without a choice still raises the first attempt's
            // error.
            bezIzbora = std::current_exception();
        }
        if (!prvi.blnTrebaLager) return rezultat;
    }
    int zlg = 0;
    if (const std::unique_ptr<QObject> f(modMetod::NapraviFormu(QStringLiteral("F_Zlg_Izbor")));
        f) {
        Modalno::PrikaziModalno(f.get());
        zlg = f->property("Zlg_Id").toInt();
    }
    if (zlg <= 0) {
        if (bezIzbora) std::rethrow_exception(bezIzbora);
        return rezultat;
    }
    clsUvoz drugi;
    drugi.lngZlgIzabran = zlg;
    return uvoz(drugi);
}

}  // namespace zorel
