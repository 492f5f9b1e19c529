#include "sales/avansi/StampaAvansnogRacuna.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "sales/avansi/F_Ir_Avansi_Lista.h"
#include "sales/avansi/clsZirAvansniRob.h"
#include "ui/report/Izvestaj.h"

namespace zorel {

namespace stampaAvansa {

namespace {
Izlaz& izlaz() {
    static Izlaz i;
    return i;
}
}  // namespace

void postaviIzlaz(Izlaz i) { izlaz() = std::move(i); }

bool Stampaj(robniAvansi::Varijanta /*v*/, const Ulaz& /*u*/) { return false; }

}  // namespace stampaAvansa

void F_Ir_Avansi_Lista::StampajAvansniRacun() {
    const auto v = robniAvansi::VarijantaStampe(sesija().strTipIR);
    if (!v || tekuciRed() < 0) return;
    if (*v == robniAvansi::Varijanta::DomaciPDV) {
        // Only a domestic buyer's advance.
        clsZirAvansniRob z;
        if (!z.PostaviSvojstva(tekuciId()) || z.blnIno) return;
    }
    stampaAvansa::Ulaz u;
    u.ziaId = tekuciId();
    u.plIdReda = int(modStandardneFunkcije::DajBrojPolja(vrednost(QStringLiteral("Pl_Id"))));
    u.stavke = rsS();
    u.uplate = robniAvansi::UplateAvansa(u.ziaId);
    stampaAvansa::Stampaj(*v, u);
    if (*v == robniAvansi::Varijanta::DomaciPDV) PrikaziStavke();
}

}  // namespace zorel
