#pragma once

namespace zorel::payroll {
void Registruj();
}
