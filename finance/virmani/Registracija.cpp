// Payment orders: the schema, the procedures, the forms and the class by name.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "finance/virmani/F_Virmani_Det.h"
#include "finance/virmani/F_Virmani_Lista.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "finance/virmani/clsVirman.h"
#include "ui/IzborOkvir.h"

namespace zorel {
IzborOkvir::Opis F_Virmani_Vrste_Izbor();
}

namespace zorel::finance::virmani {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("finance.virmani"),
                      76,
                      QStringLiteral(":/finance/virmani/schema.sql"),
                      {}});
    registrujProcedure();
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Virmani_Lista"),
                        {[]() -> QObject* { return new F_Virmani_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Virmani_Det"),
                        {[]() -> QObject* { return new F_Virmani_Det; }, show});
    modMetod::registruj(QStringLiteral("Pre_Fx_Virmani"),
                        {[]() -> QObject* { return new Pre_Fx_Virmani; }, show});
    IzborOkvir::registruj(F_Virmani_Vrste_Izbor, show);
    modMetod::registruj(QStringLiteral("clsVirman"), {[]() -> QObject* { return new clsVirman; },
                                                      {QStringLiteral("StampaJednogVirmana")}});
}

}  // namespace zorel::finance::virmani
