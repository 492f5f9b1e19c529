// Offers to buyers: the tables, the procedures, the declared document, the register, the
// dialogs, the picture's layout and the repeated numbers an upgrade kept.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "sales/ponude/F_Ponuda_Det.h"
#include "sales/ponude/F_Ponuda_Lista.h"
#include "sales/ponude/F_Ponuda_Sel.h"
#include "sales/ponude/F_Ponuda_Stavka_Det.h"
#include "sales/ponude/Ponuda.h"
#include "sales/ponude/StampaPonude.h"
#include "sales/ponude/rptSlika.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::sales::ponude {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.ponude"), 69, QStringLiteral(":/sales/ponude/schema.sql"), {}});
    // Ties the code "PON" to the offer's number column and to Zipn_Br_Dok_Ponovljen, the mark of a
    // kept repeat. clsPonuda clears that mark when the number is changed and writes it as 0 in a
    // copy.
    PonovljeniBrojevi::registruj(QStringLiteral("PON"), QStringLiteral("Zi_Pon"),
                                 QStringLiteral("Zipn_Br_Dok"),
                                 QStringLiteral("Zipn_Br_Dok_Ponovljen"));
    registrujProcedure();
    const QStringList show{QStringLiteral("Show")};
    // Each dialog goes in as a factory, so none is built here; the lambda makes a new one on every
    // call. "Show" is the one method name listed for it.
    modMetod::registruj(QStringLiteral("F_Ponuda_Det"), {[] { return new F_Ponuda_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Ponuda_Stavka_Det"),
                        {[] { return new F_Ponuda_Stavka_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Ponuda_Sel"), {[] { return new F_Ponuda_Sel; }, show});
    modMetod::registruj(QStringLiteral("F_Ponuda_Lista"),
                        {[] { return new F_Ponuda_Lista; }, show});
    dokumenti::registruj({.kod = QStringLiteral("PON"), .deklaracija = opisPonude()});
    // rptSlika goes in without a sample function, unlike the layouts RegistrujIzglede adds, which
    // name Primer or PrimerNorvo.
    report::registrujIzvestaj({QStringLiteral("rptSlika"), &rptSlika::napravi, {}});
    stampaPonude::RegistrujIzglede();
}

}  // namespace zorel::sales::ponude
