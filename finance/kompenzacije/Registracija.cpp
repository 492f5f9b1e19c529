// Set-offs, special closings and the exchange-difference calculation register, and the set-offs',
// the special closings' and the exchange-difference calculations' repeated numbers an upgrade
// kept.
#include "core/PonovljeniBrojevi.h"
#include "data/Shema.h"
#include "finance/kompenzacije/rptKompenzacija.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::finance::kompenzacije {

// Declared here by hand, so these must match their definitions; a changed parameter list shows up
// as a link error.
void registrujProcedure();
void registrujIzvore();
void registrujForme();

void Registruj() {
    report::registrujIzvestaj({QStringLiteral("rptKompenzacija"), &rptKompenzacija::napravi, {}});
    // The ":/" path is a Qt resource, so the script has to be listed in the program's resources.
    Shema::registruj({QStringLiteral("finance.kompenzacije"),
                      84,
                      QStringLiteral(":/finance/kompenzacije/schema.sql"),
                      {}});
    // Ties a document code to a table, its number column and the column that marks a kept repeat.
    // Izmeni in clsKompenzacija clears this marker once the number is changed to a free one.
    PonovljeniBrojevi::registruj(QStringLiteral("KOMP"), QStringLiteral("Zag_Komp"),
                                 QStringLiteral("Zkp_Br_Dok"),
                                 QStringLiteral("Zkp_Br_Dok_Ponovljen"));
    // Special closings are registered by their ordinal, the other two kinds by their document
    // number.
    PonovljeniBrojevi::registruj(QStringLiteral("PZR"), QStringLiteral("Zatvaranja"),
                                 QStringLiteral("Zatv_Red_Br"),
                                 QStringLiteral("Zatv_Red_Br_Ponovljen"));
    PonovljeniBrojevi::registruj(
        QStringLiteral("OKR"), QStringLiteral("Zag_Obracuni_Kursnih_Razlika"),
        QStringLiteral("Zokr_Br_Dok"), QStringLiteral("Zokr_Br_Dok_Ponovljen"));
    registrujProcedure();
    registrujIzvore();
    registrujForme();
}

}  // namespace zorel::finance::kompenzacije
