#include "masterdata/placanja/CiljeviUplata.h"

#include <map>

namespace zorel::CiljeviUplata {
namespace {

std::map<QString, Cilj>& sve() {
    static std::map<QString, Cilj> m;
    return m;
}

}  // namespace

void registruj(const Cilj& c) { sve()[c.oznaka] = c; }

void odjavi(const QString& oznaka) { sve().erase(oznaka); }

const Cilj* cilj(const QString& oznaka) {
    const auto it = sve().find(oznaka);
    return it == sve().end() ? nullptr : &it->second;
}

QStringList registrovani() {
    QStringList l;
    for (const auto& [k, c] : sve()) l << k;
    return l;
}

}  // namespace zorel::CiljeviUplata
