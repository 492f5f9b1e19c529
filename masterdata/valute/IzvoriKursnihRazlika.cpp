/*
 * Holds two process-wide slots, a registry of invoice sources by kind and one replaceable function
 * for statement dates. Both are function-local statics, built on first use, so a registration at
 * start-up doesn't depend on the order in which files are initialised.
 */
#include "masterdata/valute/IzvoriKursnihRazlika.h"

#include "data/Upisnik.h"

namespace zorel::KursneRazlike {
namespace {

Upisnik<Vrsta, Izvor>& izvoriIzvoriKursnihRazlika() {
    static Upisnik<Vrsta, Izvor> r(QStringLiteral("KursneRazlike"));
    return r;
}

DatumIzvoda& datumIzvoriKursnihRazlika() {
    static DatumIzvoda d;
    return d;
}

}  // namespace

void registruj(Vrsta v, Izvor i) { izvoriIzvoriKursnihRazlika().registruj(v, std::move(i)); }
void odjavi(Vrsta v) { izvoriIzvoriKursnihRazlika().odjavi(v); }

const Izvor* izvor(Vrsta v) { return izvoriIzvoriKursnihRazlika().nadji(v); }

// Hands back the function that was set before, so a caller can put it back later.
DatumIzvoda postaviDatumIzvoda(DatumIzvoda d) {
    return std::exchange(datumIzvoriKursnihRazlika(), std::move(d));
}

// The function is called only when one is set and the id is above 0.
QDateTime datumIzvoda(const QSqlDatabase& db, int zizId) {
    return datumIzvoriKursnihRazlika() && zizId > 0 ? datumIzvoriKursnihRazlika()(db, zizId)
                                                    : QDateTime();
}

}  // namespace zorel::KursneRazlike
