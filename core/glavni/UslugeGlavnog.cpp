/*
 * Keeps three replaceable callbacks in file-level variables, so this code can call what other
 * folders install without depending on them. The postavi functions swap a callback in and hand
 * back the previous one, which lets a caller restore it. The remaining functions run whatever is
 * installed at that moment.
 */
#include "core/glavni/UslugeGlavnog.h"

#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/prava/PravoServisa.h"
#include "data/Sesija.h"

namespace zorel::glavni {
namespace {
std::function<void()> podnozje_;
std::function<void()> avansi_;
std::function<void()> status_;
}  // namespace

std::function<void()> postaviPodnozjeFirme(std::function<void()> f) {
    return std::exchange(podnozje_, std::move(f));
}
void PostaviPodnozjeFirme() {
    if (podnozje_) podnozje_();
}

void OsveziFirmu() {
    // With no active firm (id 0 or below) only the status bar is refreshed.
    if (sesija().lngKomId > 0) clsKomitent::deljeni().Vidi(sesija().lngKomId);
    if (status_) status_();
}

std::function<void()> postaviOsvezavanjeStatusa(std::function<void()> f) {
    return std::exchange(status_, std::move(f));
}

std::function<void()> postaviSredjivanjeAvansa(std::function<void()> f) {
    return std::exchange(avansi_, std::move(f));
}
void SredjivanjeAvansa() {
    // It rewrites the advance links of every firm.
    if (!PravoServisa::Proveri()) return;
    if (avansi_)
        avansi_();
    else
        modMetod::MeniNijeDefinisan();
}

}  // namespace zorel::glavni
