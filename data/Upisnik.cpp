/*
 * Keeps the guard count in a function-local static, usable even during other files' static
 * initialisation.
 */
#include "data/Upisnik.h"

namespace zorel::registar_detalj {

int& zamene() {
    static int n = 0;
    return n;
}

}  // namespace zorel::registar_detalj
