// The forms of the core's subsystems: the sign-in, the main window, the firm chooser and the
// parameter editor, installed in the hooks and the form registry that the core declares.
#pragma once

namespace zorel::ui::glavni {

void Registruj();

}  // namespace zorel::ui::glavni
