#include "masterdata/valute/IzvoriKursnihRazlika.h"

#include <map>

namespace zorel::KursneRazlike {
namespace {

std::map<Vrsta, Izvor>& izvori() {
    static std::map<Vrsta, Izvor> m;
    return m;
}

DatumIzvoda& datum() {
    static DatumIzvoda d;
    return d;
}

}  // namespace

void registruj(Vrsta v, Izvor i) { izvori()[v] = std::move(i); }
void odjavi(Vrsta v) { izvori().erase(v); }

const Izvor* izvor(Vrsta v) {
    const auto i = izvori().find(v);
    return i == izvori().end() ? nullptr : &i->second;
}

void postaviDatumIzvoda(DatumIzvoda d) { datum() = std::move(d); }

QDateTime datumIzvoda(const QSqlDatabase& db, int zizId) {
    return datum() && zizId > 0 ? datum()(db, zizId) : QDateTime();
}

}  // namespace zorel::KursneRazlike
