#include "core/glavni/UslugeGlavnog.h"

#include "core/modMetod.h"

namespace zorel::glavni {
namespace {
std::function<void()> podnozje_;
std::function<void()> avansi_;
}  // namespace

void postaviPodnozjeFirme(std::function<void()> f) { podnozje_ = std::move(f); }
void PostaviPodnozjeFirme() {
    if (podnozje_) podnozje_();
}

void postaviSredjivanjeAvansa(std::function<void()> f) { avansi_ = std::move(f); }
void SredjivanjeAvansa() {
    if (avansi_)
        avansi_();
    else
        modMetod::MeniNijeDefinisan();
}

}  // namespace zorel::glavni
