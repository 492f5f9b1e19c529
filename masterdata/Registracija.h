// Registers the masterdata folder's schema, procedures and services at start-up.
#pragma once

namespace zorel::masterdata {
void Registruj();
}
