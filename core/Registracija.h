// Start-up registration of core: its schema, its procedures and the process environment.
#pragma once

namespace zorel::core {
void Registruj();
}
