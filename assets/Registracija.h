/*
 * Declares the call by which start-up registers the assets folder.
 */
#pragma once

namespace zorel::assets {
void Registruj();
}
