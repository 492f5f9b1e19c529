#include "ui/forma/Registracija.h"

#include "core/IzgledForme.h"
#include "ui/forma/modForm.h"

namespace zorel::ui::forma {

// The forms of core get the standard look and set-up through core's facade.
void Registruj() {
    IzgledForme::postavi([](QWidget* f) { modForm::PodesiIzgled(f, true); },
                         [](QWidget* f) { modForm::PodesiFormu(f, false); });
}

}  // namespace zorel::ui::forma
