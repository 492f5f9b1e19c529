/*
 * Connects purchasing to the rest of the program in one call: its menu, six document groups, a
 * report, three forms reachable by name, the calculation prints and one firm service. The groups
 * are reached through functions declared here and defined elsewhere.
 */
#include "purchasing/Registracija.h"

#include "core/firme/UslugeFirme.h"
#include "core/modMetod.h"
#include "purchasing/kalkulacije/F_Ulazna_Kalkulacija.h"
#include "purchasing/kalkulacije/StampaKalkulacije.h"
#include "purchasing/kalkulacije/StampaPrenosa.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "purchasing/kalkulacije/rptKalkulacije.h"
#include "purchasing/struktura/Pre_Struktura.h"
#include "stock/dokumenti/RegistarDokumenta.h"

namespace zorel::purchasing {

// Declared without a header, so the name, namespace and signature must match the definition in
// Meni.cpp; a mismatch shows up at linking.
void registrujMeni();
namespace ulazne {
void Registruj();
}
namespace porudzbenice {
void Registruj();
}
namespace predracuni {
void Registruj();
}
namespace avansi {
void Registruj();
}
namespace povratnice {
void Registruj();
}
namespace odjave {
void Registruj();
}

void Registruj() {
    registrujMeni();
    ulazne::Registruj();
    porudzbenice::Registruj();
    predracuni::Registruj();
    avansi::Registruj();
    povratnice::Registruj();
    odjave::Registruj();
    rptKalkulacije::registruj();
    // The lambda builds the form when it is called, so registering creates no window.
    modMetod::registruj(QStringLiteral("F_Ulazna_Kalkulacija"),
                        {[] { return new F_Ulazna_Kalkulacija; }, {QStringLiteral("Show")}});
    // The cost and income structure screens over clsTroskovi.
    modMetod::registruj(QStringLiteral("Pre_Struktura_Rashoda"),
                        {[] { return new Pre_Struktura_Rashoda; }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("Pre_Struktura_Prihoda_I_Rashoda"),
        {[] { return new Pre_Struktura_Prihoda_I_Rashoda; }, {QStringLiteral("Show")}});
    // The goods receipt register's calculation print.
    RegistarDokumenta::registrujKalkulaciju(QStringLiteral("PRI"),
                                            kalkulacijaUR::KalkulacijaPrijemnice);
    // The transfers', internal dispatches' and internal receipts' calculation prints.
    kalkulacijaPrenosa::Registruj();
    UslugeFirme::Usluge u;
    // A temporary object does the work at each call, so none is kept between calls.
    u.napuniRbrAkoTreba = [] { clsUlaznaKalkulacija().NapuniRbrAkoTreba(); };
    UslugeFirme::postavi(u);
}

}  // namespace zorel::purchasing
