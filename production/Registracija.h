#pragma once

namespace zorel::production {
void Registruj();
}
