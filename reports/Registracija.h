/*
 * Declares the one call that registers the reports folder's menu, forms and printouts.
 */
#pragma once

namespace zorel::reports {
void Registruj();
}
