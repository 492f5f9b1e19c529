// The computers' forms and the site chooser of the remote switch.
#pragma once

namespace zorel::ui::admin::racunari {

void Registruj();
// The remote switch chooses its site with F_Racunari_Izbor.
void PoveziIzborLokacije();

}  // namespace zorel::ui::admin::racunari
