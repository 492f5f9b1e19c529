#include "retail/kasa/KasaIzMenija.h"

#include "core/Izbori.h"

namespace zorel {

kasa::Period kasa::izaberiPeriod() {
    izbori::Dana& d = izbori::dana();
    d.strTip = QStringLiteral("11");
    d.blnIzbor = false;
    izbori::Prikazi(d);
    return {d.dtOd.date(), d.dtDo.date(), d.blnIzbor};
}

bool KasaIzMenija::BMCP32_PeriodicniPregled() {
    return clsKasa::BMCP32_PeriodicniPregled(kasa::izaberiPeriod());
}

bool KasaIzMenija::SC_PeriodicniPregled() {
    return clsKasa::SC_PeriodicniPregled(kasa::izaberiPeriod());
}

bool KasaIzMenija::Kolibri_PeriodicniPregled() {
    return clsKasa::Kolibri_PeriodicniPregled(kasa::izaberiPeriod());
}

bool KasaIzMenija::METALINK_PeriodicniPregled() {
    return clsKasa::METALINK_PeriodicniPregled(jeWings() ? kasa::Period{} : kasa::izaberiPeriod());
}

bool KasaIzMenija::EPSON_PeriodicniPregled() {
    return clsKasa::EPSON_PeriodicniPregled(kasa::izaberiPeriod());
}

bool KasaIzMenija::HCP_PeriodicniPregled() {
    return clsKasa::HCP_PeriodicniPregled(kasa::izaberiPeriod());
}

void KasaIzMenija::Wings_PeriodicniPregled() {
    clsKasa::Wings_PeriodicniPregled(jeWings() ? kasa::izaberiPeriod() : kasa::Period{});
}

}  // namespace zorel
