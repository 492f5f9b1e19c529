// Registers every folder (schema, procedures, services, hooks) in folder order.
#pragma once

namespace zorel {
void RegistrujModule();
}
