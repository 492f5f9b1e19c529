// The outgoing invoice register and the service-billing register: their forms for the dispatcher,
// and the stock card's way to it (in the invoice's descriptor).
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/register/F_Ir_Stampa_Lista.h"
#include "sales/register/Izb_IR_Otp.h"
#include "sales/register/ProzorRacuna.h"
#include "stock/kartica/OtvaranjeDokumenta.h"

namespace zorel::sales::registar {

void Registruj() {
    IrLista::registrujProcedure();
    modMetod::registruj(QStringLiteral("F_Ir_Lista"),
                        {[] { return new F_Ir_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Ir_Stampa_Lista"),
                        {[] { return new F_Ir_Stampa_Lista; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("Izb_IR_Otp"),
                        {[] { return new Izb_IR_Otp; }, {QStringLiteral("Show")}});
}

// The stock card shows the invoice of a movement alone, modally, in its own series.
OtvaranjeDokumenta::Otvarac otvaranjeRacuna() {
    return {.forma = QStringLiteral("F_Ir_Lista"),
            .svojstvo = QStringLiteral("lngZirId"),
            .zaglavlje = QStringLiteral("SELECT Zir_Id FROM Si_Rac WHERE Sir_Id = :Id"),
            .modalno = true,
            .pripremi = [](QObject* forma, int zirId) {
                const QVariant ino =
                    Sql::skalar(modBaza::cnBaza(),
                                QStringLiteral("SELECT Zir_Ino FROM Zi_Rac WHERE Zir_Id = :Id"),
                                {{QStringLiteral("Id"), zirId}});
                forma->setProperty("blnInostrani", ino.toInt() != 0);
            }};
}

}  // namespace zorel::sales::registar
