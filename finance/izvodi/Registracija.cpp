// Bank statements: schema and the statement date that limits the last applied rate.
#include "data/DatumPolja.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/valute/IzvoriKursnihRazlika.h"

namespace zorel::finance::izvodi {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("finance.izvodi"), 73, QStringLiteral(":/finance/izvodi/schema.sql"), {}});
    KursneRazlike::postaviDatumIzvoda([](const QSqlDatabase& db, int zizId) {
        const QVariant d =
            Sql::skalar(db, QStringLiteral("SELECT Ziz_Datum FROM Zag_Izv WHERE Ziz_Id = :Id"),
                        {{QStringLiteral("Id"), zizId}});
        return d.isNull() ? QDateTime() : DatumPolja::DajDatumPolja(d);
    });
}

}  // namespace zorel::finance::izvodi
