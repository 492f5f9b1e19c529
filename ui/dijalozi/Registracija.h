// Registers this topic's schema, procedures and hooks at start-up.
#pragma once

namespace zorel::ui::dijalozi {
void Registruj();
}
