#include "core/glavni/UslugeGlavnog.h"

#include "core/modMetod.h"

namespace zorel::glavni {
namespace {
std::function<void()> podnozje_;
std::function<QString(const QString&)> prevodTeksta_;
std::function<void(QWidget*)> prevodForme_;
std::function<void()> avansi_;
}  // namespace

void postaviPodnozjeFirme(std::function<void()> f) { podnozje_ = std::move(f); }
void PostaviPodnozjeFirme() {
    if (podnozje_) podnozje_();
}

void postaviPrevodTeksta(std::function<QString(const QString&)> f) { prevodTeksta_ = std::move(f); }
QString PrevediTekst(const QString& tekst) { return prevodTeksta_ ? prevodTeksta_(tekst) : tekst; }

void postaviPrevodForme(std::function<void(QWidget*)> f) { prevodForme_ = std::move(f); }
void PrevediFormu(QWidget* forma) {
    if (prevodForme_) prevodForme_(forma);
}

void postaviSredjivanjeAvansa(std::function<void()> f) { avansi_ = std::move(f); }
void SredjivanjeAvansa() {
    if (avansi_)
        avansi_();
    else
        modMetod::MeniNijeDefinisan();
}

}  // namespace zorel::glavni
