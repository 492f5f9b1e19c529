#include "ui/report/Registracija.h"

#include "core/glavni/UslugeGlavnog.h"
#include "ui/forma/Registar.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel::ui::report {

// The registers' "Stampa" prints the rows they show.
void Registruj() {
    Registar::postaviStampu([](const Registar::IzlazListe& l) {
        RecordSet redovi = l.redovi;
        modStampa::StampajListu(redovi, l.kolone, l.naslov, l.labele, l.sume);
    });
    glavni::postaviPodnozjeFirme(&modStampa::PostaviPodnozjeFirme);
    modStampa::postaviPrevodIzvestaja([](zorel::report::Izvestaj& izvestaj, int jzId) {
        modMultiKulti::PrevediIzvestaj(izvestaj, jzId, false, QString());
    });
}

}  // namespace zorel::ui::report
