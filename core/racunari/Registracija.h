// Registers the computers' schema and procedures at start-up.
#pragma once

namespace zorel::core::racunari {
void Registruj();
}
