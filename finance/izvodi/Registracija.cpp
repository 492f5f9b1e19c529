// Bank statements: schema and the statement date that limits the last applied rate.
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/valute/IzvoriKursnihRazlika.h"

namespace zorel::finance::izvodi {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("finance.izvodi"), 73, QStringLiteral(":/finance/izvodi/schema.sql"), {}});
    KursneRazlike::postaviDatumIzvoda([](const QSqlDatabase& db, int zizId) {
        return Sql::skalar(db, QStringLiteral("SELECT Ziz_Datum FROM Zag_Izv WHERE Ziz_Id = :Id"),
                           {{QStringLiteral("Id"), zizId}})
            .toDateTime();
    });
}

}  // namespace zorel::finance::izvodi
