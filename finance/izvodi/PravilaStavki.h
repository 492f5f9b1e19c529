// What the statement lines grid accepts of a typed amount.
#pragma once

namespace zorel::izvodi {

// A line's amounts (home currency) and its linked sums.
struct IznosiStavke {
    double duguje = 0, potrazuje = 0;
    double uplDuguje = 0, uplPotrazuje = 0;
};

// The amount v (home currency: a foreign entry multiplied by the entry rate) typed on the debit
// (`duguje`) or the credit side is taken when it differs from that side's amount and either the
// line closes nothing or nothing is linked on the other side and v is not below the sum linked
// on this one; then that side is v and the other 0. Amounts compare within half a cent.
bool PrimiIznos(IznosiStavke& s, bool duguje, double v, bool zatvara);

}  // namespace zorel::izvodi
