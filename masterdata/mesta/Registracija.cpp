// Places, municipalities and local communities: schema, procedures, forms.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "masterdata/mesta/F_MZ_Det.h"
#include "masterdata/mesta/F_Opstine_Det.h"
#include "masterdata/mesta/SifarniciMesta.h"

namespace zorel::masterdata::mesta {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("masterdata.mesta"),
                      34,
                      QStringLiteral(":/masterdata/mesta/schema.sql"),
                      {}});
    for (const sifarnici::Sifarnik* s : {&kMesta, &kOpstine, &kMZ}) sifarnici::registruj(*s);
    // The two dialogs with their own differences, under the declared names.
    modMetod::registruj(QStringLiteral("F_Opstine_Det"),
                        {[] { return new F_Opstine_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_MZ_Det"),
                        {[] { return new F_MZ_Det; }, {QStringLiteral("Show")}});
    registrujProcedure();
}

}  // namespace zorel::masterdata::mesta
