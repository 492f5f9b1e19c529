// The stock choosers of the documents, by name for the dispatcher.
#include "core/modMetod.h"
#include "stock/izbor/F_Knjige_Izbor.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP_Po_Robi.h"
#include "stock/izbor/F_Slg_Izbor_Za_Odjavu.h"
#include "stock/izbor/F_Slg_Izbor_Za_Porudzbu.h"
#include "stock/izbor/F_Slg_Izbor_Za_RN.h"

namespace zorel::stock::izbor {

namespace {
// The factory makes a new F without arguments on each call, so a chooser registered here needs a
// default constructor. "Show" is the one method name listed with it.
template <class F>
void formaIzborRegistracija(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

// The template cannot derive the text from the type, so each class is paired with its name by
// hand. A new chooser needs its header above and its own line here, with the exact name that
// callers use.
void Registruj() {
    formaIzborRegistracija<F_Slg_Izbor>("F_Slg_Izbor");
    formaIzborRegistracija<F_Slg_Izbor_Za_MLP>("F_Slg_Izbor_Za_MLP");
    formaIzborRegistracija<F_Slg_Izbor_Za_MLP_Po_Robi>("F_Slg_Izbor_Za_MLP_Po_Robi");
    formaIzborRegistracija<F_Slg_Izbor_Za_RN>("F_Slg_Izbor_Za_RN");
    formaIzborRegistracija<F_Slg_Izbor_Za_Odjavu>("F_Slg_Izbor_Za_Odjavu");
    formaIzborRegistracija<F_Slg_Izbor_Za_Knjizaru>("F_Slg_Izbor_Za_Knjizaru");
    formaIzborRegistracija<F_Slg_Izbor_Za_Porudzbu>("F_Slg_Izbor_Za_Porudzbu");
    formaIzborRegistracija<F_Knjige_Izbor>("F_Knjige_Izbor");
}

}  // namespace zorel::stock::izbor
