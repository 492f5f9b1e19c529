// The retail reports at start-up: the turnover report with its selection and layout, the two
// sales charts and the takings recapitulation.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "retail/pazari/Pre_Pazari_Rekapitulacija.h"
#include "retail/promet/Pre_Dnevni_Intenzitet.h"
#include "retail/promet/Pre_Dnevni_Pazari.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje_Sel.h"
#include "retail/promet/rptPrometMaloprodaje.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::retail::promet {

// Stores factories under text names and creates no window itself: each object is made, without a
// parent, when its factory is called. The second list names the methods offered with a screen,
// here "Show", which the shown screens declare invokable.
void Registruj() {
    modMetod::registruj(
        s("Pre_Dnevni_Promet_Maloprodaje"),
        {[]() -> QObject* { return new Pre_Dnevni_Promet_Maloprodaje; }, {s("Show")}});
    // The selection dialog is registered without methods, as it has no Show() of its own.
    modMetod::registruj(s("Pre_Dnevni_Promet_Maloprodaje_Sel"),
                        {[]() -> QObject* { return new Pre_Dnevni_Promet_Maloprodaje_Sel; }, {}});
    // The report's factory returns the bare layout from napravi(); the texts and rows are added
    // only by Slozi().
    report::registrujIzvestaj(
        {s("rptPrometMaloprodaje"), [] { return rptPrometMaloprodaje::napravi(); }, {}});
    modMetod::registruj(s("Pre_Dnevni_Pazari"),
                        {[]() -> QObject* { return new Pre_Dnevni_Pazari; }, {s("Show")}});
    modMetod::registruj(s("Pre_Dnevni_Intenzitet"),
                        {[]() -> QObject* { return new Pre_Dnevni_Intenzitet; }, {s("Show")}});
    modMetod::registruj(s("Pre_Pazari_Rekapitulacija"),
                        {[]() -> QObject* { return new Pre_Pazari_Rekapitulacija; }, {s("Show")}});
}

}  // namespace zorel::retail::promet
