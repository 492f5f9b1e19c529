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

void postaviPodnozjeFirme(std::function<void()> f) { podnozje_ = std::move(f); }
void PostaviPodnozjeFirme() {
    if (podnozje_) podnozje_();
}

void OsveziFirmu() {
    if (sesija().lngKomId > 0) clsKomitent::deljeni().Vidi(sesija().lngKomId);
    if (status_) status_();
}

void postaviOsvezavanjeStatusa(std::function<void()> f) { status_ = std::move(f); }

void postaviSredjivanjeAvansa(std::function<void()> f) { avansi_ = std::move(f); }
void SredjivanjeAvansa() {
    // It rewrites the advance links of every firm.
    if (!PravoServisa::Proveri()) return;
    if (avansi_)
        avansi_();
    else
        modMetod::MeniNijeDefinisan();
}

}  // namespace zorel::glavni
