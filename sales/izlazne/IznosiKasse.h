// The pharmacy variant's discount amounts, shared by the rule lists of an invoice and the
// cash-discount candidates of book letters.
#pragma once
#include <QString>

namespace zorel::sales::izlazne {

// Per rule that `uslov` (a condition on k, Kassas_Konto) selects: Zir_Id, Ksk_Id, Ksk_Rok_Od,
// Ksk_Rok_Do and Iznos, the rule's percentage of the value (tax included) of its invoice's
// lines that it covers (its group or article, or every line). Binds :SvePoreze (not 0: lines
// of every rate) and :PorId (the one rate otherwise).
QString IznosiKasse(const QString& uslov);

}  // namespace zorel::sales::izlazne
