/*
 * Puts a question in front of the fiscal device commands started from the menu. Period reports go
 * through izaberiPeriod and day closings through potvrdiZatvaranjeDana, and the work itself is
 * then left to the clsKasa method of the same name.
 */
#include "retail/kasa/KasaIzMenija.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"

#include <QStringList>

namespace zorel {

kasa::Period kasa::izaberiPeriod() {
    izbori::Dana& d = izbori::dana();
    d.strTip = QStringLiteral("11");
    // The choice object is shared, so the flag is cleared first: a confirmation left from an
    // earlier use must not count as this one. The dates are returned even without confirmation, so
    // a caller has to look at the flag.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    return {d.dtOd.date(), d.dtDo.date(), d.blnIzbor};
}

bool kasa::potvrdiZatvaranjeDana() {
    const QList<int> redBr = clsZaglavljeMLPracuna::DajNefiskalizovane(Sat::danas());
    if (redBr.isEmpty()) return true;
    // Ordinals 12 and 15 are shown as "12, 15".
    QStringList brojevi;
    for (const int r : redBr) brojevi << QString::number(r);
    return modOpsti::PrikaziPoruku(
               3, 3, QStringLiteral("Kasa"),
               QString::fromUtf8("Računi proknjiženi, ali nefiskalizovani (redni broj): ") +
                   brojevi.join(QStringLiteral(", ")) +
                   QString::fromUtf8(".\nNastaviti zatvaranje dana?")) == modOpsti::IzlazDa;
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
    // For another type the default period is never read, as the command checks the type first.
    clsKasa::Wings_PeriodicniPregled(jeWings() ? kasa::izaberiPeriod() : kasa::Period{});
}

namespace {
// The device's day closing once the cashier agreed; false without it.
bool poslePitanja(clsKasa& k, bool (clsKasa::*zatvaranje)()) {
    // The && keeps the command from running on a refusal. The closings in clsKasa must stay
    // non-virtual: a virtual one called through this pointer would land in the KasaIzMenija method
    // again and ask without end.
    return kasa::potvrdiZatvaranjeDana() && (k.*zatvaranje)();
}
}  // namespace

void KasaIzMenija::Wings_ZatvaranjeDana() {
    if (kasa::potvrdiZatvaranjeDana()) clsKasa::Wings_ZatvaranjeDana();
}
bool KasaIzMenija::METALINK_Zatvaranje_Dana() {
    return poslePitanja(*this, &clsKasa::METALINK_Zatvaranje_Dana);
}
bool KasaIzMenija::EPSON_Zatvaranje_Dana() {
    return poslePitanja(*this, &clsKasa::EPSON_Zatvaranje_Dana);
}
bool KasaIzMenija::BMCP32_Zatvaranje_Dana() {
    return poslePitanja(*this, &clsKasa::BMCP32_Zatvaranje_Dana);
}
bool KasaIzMenija::BMCP32_Dnevni_Izvestaj() {
    return poslePitanja(*this, &clsKasa::BMCP32_Dnevni_Izvestaj);
}
bool KasaIzMenija::SC_Zatvaranje_Dana() {
    return poslePitanja(*this, &clsKasa::SC_Zatvaranje_Dana);
}
bool KasaIzMenija::HCP_Dnevni_Izvestaj() {
    return poslePitanja(*this, &clsKasa::HCP_Dnevni_Izvestaj);
}
bool KasaIzMenija::Kolibri_Dnevni_Izvestaj() {
    return poslePitanja(*this, &clsKasa::Kolibri_Dnevni_Izvestaj);
}

}  // namespace zorel
