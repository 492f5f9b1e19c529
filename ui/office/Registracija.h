// Registers the Word and Excel documents' schema and forms at start-up.
#pragma once

namespace zorel::ui::office {
void Registruj();
}
