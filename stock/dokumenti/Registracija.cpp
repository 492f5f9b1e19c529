// Document types and their booking elements: schema, procedures and forms.
#include "core/modMetod.h"
#include "data/Dijalekt.h"
#include "data/Shema.h"
#include "stock/dokumenti/F_Dokument_Det.h"
#include "stock/dokumenti/F_Dokument_Izbor.h"
#include "stock/dokumenti/F_Dokument_KE_Izbor.h"
#include "stock/dokumenti/F_Dokument_List.h"

namespace zorel::stock::dokumenti {

void registrujProcedure();

namespace {
// Registers a factory under the given name that makes a new F each time it is called, with Show as
// the one method named for it. F therefore needs a default constructor.
template <class F>
void forma(const char* ime) {
    modMetod::registruj(QLatin1String(ime), {[] { return new F; }, {QStringLiteral("Show")}});
}
}  // namespace

void Registruj() {
    // The callback acts on version 1 alone. Rows seeded with ids of their own do not move the
    // table's identity counter, so it is brought into line before new types get theirs.
    Shema::registruj({QStringLiteral("stock.dokumenti"), 42,
                      QStringLiteral(":/stock/dokumenti/schema.sql"),
                      [](const QSqlDatabase& db, int verzija) {
                          // The system's own types are seeded with their ids ("PS" is 1).
                          if (verzija == 1)
                              Dijalekt::uskladiIdentitet(db, QStringLiteral("Dokument"),
                                                         QStringLiteral("Dok_Id"));
                      }});
    registrujProcedure();
    forma<F_Dokument_List>("F_Dokument_List");
    forma<F_Dokument_Det>("F_Dokument_Det");
    // The choosers bypass forma because each is passed as a value, not as a type.
    IzborOkvir::registruj(F_Dokument_Izbor, {QStringLiteral("Show")});
    IzborOkvir::registruj(F_Dokument_KE_Izbor, {QStringLiteral("Show")});
}

}  // namespace zorel::stock::dokumenti
