// Start-up registration of core: its schema and its procedures.
#pragma once

namespace zorel::core {
void Registruj();
}
