#include "ui/forma/Registracija.h"

#include "core/IzgledForme.h"
#include "core/jezici/modMultiKulti.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modMis.h"

namespace zorel::ui::forma {

// The forms of core get the standard look and set-up through core's facade.
void Registruj() {
    IzgledForme::postavi([](QWidget* f) { modForm::PodesiIzgled(f, true); },
                         [](QWidget* f) { modForm::PodesiFormu(f, false); });
    modForm::postaviPrevodForme([](QWidget* f) { modMultiKulti::PrevediFormu(f); });
    modForm::postaviPrevodTeksta(
        [](const QString& t, int) { return modMultiKulti::PrevediTekst(t, 0); });
    modForm::postaviTocak([](QWidget* f) { modMis::PrikaciTocak(f); });
}

}  // namespace zorel::ui::forma
