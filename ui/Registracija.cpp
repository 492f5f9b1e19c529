/*
 * Start-up entry of the ui layer: one call hands control to the registration function of each part
 * in turn.
 */
#include "ui/Registracija.h"

#include "ui/admin/Registracija.h"
#include "ui/dijalozi/Registracija.h"
#include "ui/forma/Registracija.h"
#include "ui/glavni/Registracija.h"
#include "ui/izvoz/Registracija.h"
#include "ui/klase/Registracija.h"
#include "ui/metapodaci/Registracija.h"
#include "ui/office/Registracija.h"
#include "ui/report/Registracija.h"

namespace zorel::ui {

// Declared here by hand; a definition with another signature or namespace would fail only at link
// time.
void registrujMeni();

void Registruj() {
    registrujMeni();
    glavni::Registruj();
    forma::Registruj();
    klase::Registruj();
    metapodaci::Registruj();
    report::Registruj();
    izvoz::Registruj();
    dijalozi::Registruj();
    admin::Registruj();
    office::Registruj();
}

}  // namespace zorel::ui
