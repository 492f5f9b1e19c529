/*
 * Keeps one registry of payment targets keyed by `oznaka`, to which all the functions here
 * forward; sve() creates it on first use, so registrations made during static initialisation do
 * not depend on file order.
 */
#include "masterdata/placanja/CiljeviUplata.h"

#include "data/Upisnik.h"

namespace zorel::CiljeviUplata {
namespace {

Upisnik<QString, Cilj>& sve() {
    static Upisnik<QString, Cilj> u(QStringLiteral("Ciljevi uplata"));
    return u;
}

}  // namespace

void registruj(const Cilj& c) { sve().registruj(c.oznaka, c); }

void zameni(const Cilj& c) { sve().zameni(c.oznaka, c); }

void odjavi(const QString& oznaka) { sve().odjavi(oznaka); }

const Cilj* cilj(const QString& oznaka) { return sve().nadji(oznaka); }

QStringList registrovani() {
    QStringList l;
    for (const auto& [k, c] : sve().unosi()) l << k;
    return l;
}

}  // namespace zorel::CiljeviUplata
