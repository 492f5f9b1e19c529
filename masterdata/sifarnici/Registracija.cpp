// The code lists: their shared detail dialog and chooser, and each list's declaration.
#include "core/modMetod.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "masterdata/sifarnici/Sifarnik.h"

#include <map>

namespace zorel::sifarnici {
namespace {
std::map<QString, const Sifarnik*>& izbori() {
    static std::map<QString, const Sifarnik*> m;
    return m;
}
}  // namespace

std::unique_ptr<QObject> napraviIzbor(const QString& ime) {
    const auto i = izbori().find(ime);
    if (i != izbori().end()) return std::make_unique<F_Sifarnik_Izbor>(*i->second);
    if (modMetod::OtvorenaForma(ime)) return nullptr;
    return std::unique_ptr<QObject>(modMetod::NapraviFormu(ime));
}

void registruj(const Sifarnik& s) {
    registrujProcedure(s);
    if (!s.izbor.ime.isEmpty()) izbori()[s.izbor.ime] = &s;
    if (!s.detalj.ime.isEmpty())
        modMetod::registruj(s.detalj.ime, {[&s] { return new F_Sifarnik_Det(s); }, {QStringLiteral("Show")}});
    if (!s.izbor.ime.isEmpty())
        modMetod::registruj(s.izbor.ime, {[&s] { return new F_Sifarnik_Izbor(s); }, {QStringLiteral("Show")}});
}

}  // namespace zorel::sifarnici

namespace zorel::masterdata::sifarnici {

void Registruj() {}

}  // namespace zorel::masterdata::sifarnici
