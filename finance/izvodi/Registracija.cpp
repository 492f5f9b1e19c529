// Bank statements: schema, the statement date that limits the last applied rate, the posting
// under "I" and the registers with their dialogs by name.
#include "core/modMetod.h"
#include "data/DatumPolja.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/izvodi/F_Izvod_Det.h"
#include "finance/izvodi/F_Izvod_Lista.h"
#include "finance/izvodi/F_Izvod_Sel.h"
#include "finance/izvodi/KnjizenjeIzvoda.h"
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
    ::zorel::izvodi::registrujKnjizenje();
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Izvod_Lista"),
                        {[]() -> QObject* { return new F_Izvod_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Devizni_Lista"),
                        {[]() -> QObject* { return new F_Izvod_Devizni_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Det"),
                        {[]() -> QObject* { return new F_Izvod_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Devizni_Det"),
                        {[]() -> QObject* { return new F_Izvod_Devizni_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Sel"),
                        {[]() -> QObject* { return new F_Izvod_Sel; }, show});
}

}  // namespace zorel::finance::izvodi
