// The cash desk: movement kinds with their forms and the look-up the posting-scheme copy
// calls, documents and lines with their register, dialogs and booking values.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "finance/blagajna/F_Blagajna_Lista.h"
#include "finance/blagajna/VrsteBlagajnickihPromena.h"
#include "finance/blagajna/clsBlagajnaVP.h"
#include "finance/blagajna/rptDnevnikBlagajne.h"
#include "ledger/sheme/UslugeSheme.h"
#include "ui/report/RegistarIzvestaja.h"

namespace zorel::finance::blagajna {

void registrujProcedure();
void registrujProcedureBlagajne();
void registrujKnjizenje();

void Registruj() {
    report::registrujIzvestaj(
        {QStringLiteral("rptDnevnikBlagajne"), &rptDnevnikBlagajne::napravi, {}});
    Shema::registruj({QStringLiteral("finance.blagajna"),
                      75,
                      QStringLiteral(":/finance/blagajna/schema.sql"),
                      {}});
    // The ordinals an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(QStringLiteral("B"), QStringLiteral("Zag_Blag"),
                                 QStringLiteral("Zblg_Red_Br"),
                                 QStringLiteral("Zblg_Red_Br_Ponovljen"));
    registrujProcedure();
    registrujProcedureBlagajne();
    registrujKnjizenje();
    // The register of each cash desk in its own window; the menu opens the ordinary one.
    modMetod::registruj(
        QStringLiteral("F_Blagajna_Lista"),
        {[]() -> QObject* { return new F_Blagajna_Lista; }, {QStringLiteral("Show")}});
    // The register, dialog and chooser of the movement kinds.
    sifarnici::registruj(VrsteBlagajnickihPromena());
    UslugeSheme::postavi({.nadjiVrstuBlagajne = [](const QString& naziv, const QString& oznaka) {
        clsBlagajnaVP vp;
        return vp.NadjiUAgenciji(naziv, oznaka);
    }});
}

}  // namespace zorel::finance::blagajna
