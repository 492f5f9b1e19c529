// Registers the ui folder's schema, procedures and services at start-up.
#pragma once

namespace zorel::ui {
void Registruj();
}
