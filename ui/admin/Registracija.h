// Registers the administration forms and the service tools at start-up.
#pragma once

namespace zorel::ui::admin {
void Registruj();
}
