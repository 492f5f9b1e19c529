/*
 * Builds the one Sesija on the first sesija() call, so static initialisers elsewhere can already
 * use it.
 */
#include "data/Sesija.h"

namespace zorel {

Sesija& sesija() {
    static Sesija s;
    return s;
}

}  // namespace zorel
