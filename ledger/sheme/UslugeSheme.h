// What the scheme copy calls in a later folder: the cash-desk movement kind of the active firm
// with a mark, added when missing (finance installs it at registration). Until installed it
// answers 0, and a line that names a kind is copied without it.
#pragma once
#include <QString>
#include <functional>

namespace zorel::UslugeSheme {

struct Usluge {
    // clsBlagajnaVP.NadjiUAgenciji(name, mark): the kind's Vbp_Id; 0 after a reported error.
    std::function<int(const QString& naziv, const QString& oznaka)> nadjiVrstuBlagajne;
};

void postavi(const Usluge& u);
void ponisti();  // tests

int NadjiVrstuBlagajne(const QString& naziv, const QString& oznaka);

}  // namespace zorel::UslugeSheme
