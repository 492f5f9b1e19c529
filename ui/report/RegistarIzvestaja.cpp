#include "ui/report/RegistarIzvestaja.h"

#include "ui/report/Izvestaj.h"

namespace zorel::report {
namespace {

std::vector<PrijavaIzvestaja>& lista() {
    static std::vector<PrijavaIzvestaja> l;
    return l;
}

}  // namespace

void registrujIzvestaj(PrijavaIzvestaja p) {
    for (PrijavaIzvestaja& x : lista())
        if (x.ime.compare(p.ime, Qt::CaseInsensitive) == 0) return void(x = std::move(p));
    lista().push_back(std::move(p));
}

const std::vector<PrijavaIzvestaja>& izvestaji() { return lista(); }

const PrijavaIzvestaja* nadjiIzvestaj(const QString& ime) {
    for (const PrijavaIzvestaja& x : lista())
        if (x.ime.compare(ime, Qt::CaseInsensitive) == 0) return &x;
    return nullptr;
}

}  // namespace zorel::report
