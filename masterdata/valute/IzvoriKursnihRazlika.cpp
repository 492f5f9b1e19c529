#include "masterdata/valute/IzvoriKursnihRazlika.h"

#include "data/Upisnik.h"

namespace zorel::KursneRazlike {
namespace {

Upisnik<Vrsta, Izvor>& izvori() {
    static Upisnik<Vrsta, Izvor> r(QStringLiteral("KursneRazlike"));
    return r;
}

DatumIzvoda& datum() {
    static DatumIzvoda d;
    return d;
}

}  // namespace

void registruj(Vrsta v, Izvor i) { izvori().registruj(v, std::move(i)); }
void odjavi(Vrsta v) { izvori().odjavi(v); }

const Izvor* izvor(Vrsta v) { return izvori().nadji(v); }

void postaviDatumIzvoda(DatumIzvoda d) { datum() = std::move(d); }

QDateTime datumIzvoda(const QSqlDatabase& db, int zizId) {
    return datum() && zizId > 0 ? datum()(db, zizId) : QDateTime();
}

}  // namespace zorel::KursneRazlike
