/*
 * Binds the general code-list class to the declaration of the employee statuses.
 */
#include "payroll/zaposleni/clsStatusRadnika.h"

#include "payroll/zaposleni/Sifarnici.h"

namespace zorel {

clsStatusRadnika::clsStatusRadnika() : clsSifarnik(payroll::kStatusiRadnika) {}

}  // namespace zorel
