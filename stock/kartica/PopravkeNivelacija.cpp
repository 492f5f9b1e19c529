/*
 * Keeps one registry of levelling repairs for the whole process, keyed by document code;
 * registering, removing, finding and listing all go through it.
 */
#include "stock/kartica/PopravkeNivelacija.h"

#include "data/Upisnik.h"

namespace zorel::PopravkeNivelacija {
namespace {

Upisnik<QString, Popravka>& popravke() {
    // Built on first use, so it exists however early a registration comes.
    static Upisnik<QString, Popravka> u(QStringLiteral("Popravke nivelacija"));
    return u;
}

}  // namespace

void registruj(const QString& kod, Popravka p) { popravke().registruj(kod, std::move(p)); }
void odjavi(const QString& kod) { popravke().odjavi(kod); }
const Popravka* nadji(const QString& kod) { return popravke().nadji(kod); }
QStringList kodovi() {
    QStringList r;
    for (const auto& [k, p] : popravke().unosi()) r << k;
    return r;
}

}  // namespace zorel::PopravkeNivelacija
