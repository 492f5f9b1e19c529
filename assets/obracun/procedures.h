#pragma once

namespace zorel::assets {
// The calculations' procedures and those of the activities that a calculation reads.
void registrujProcedureObracuna();
}  // namespace zorel::assets
