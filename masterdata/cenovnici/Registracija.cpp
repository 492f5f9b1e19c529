// Schema, procedures and forms of the price lists.
#include "core/PonovljeniBrojevi.h"
#include "data/Shema.h"
#include "masterdata/cenovnici/rptCenovnik.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::masterdata::cenovnici {

void registrujProcedure();
void registrujForme();

void Registruj() {
    report::registrujIzvestaj({QStringLiteral("rptCenovnik"), &rptCenovnik::napravi, {}});
    Shema::registruj({QStringLiteral("masterdata.cenovnici"),
                      39,
                      QStringLiteral(":/masterdata/cenovnici/schema.sql"),
                      {}});
    // The ordinals an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(QStringLiteral("Cenovnik"), QStringLiteral("Zag_Cenovnik"),
                                 QStringLiteral("Zc_Red_Br"),
                                 QStringLiteral("Zc_Red_Br_Ponovljen"));
    registrujProcedure();
    registrujForme();
}

}  // namespace zorel::masterdata::cenovnici
