#include "core/IzgledForme.h"

#include "data/Sesija.h"

namespace zorel::IzgledForme {
namespace {
Funkcija gIzgled;
Funkcija gPodesavanje;
}  // namespace

void postavi(Funkcija izgled, Funkcija podesavanje) {
    gIzgled = std::move(izgled);
    gPodesavanje = std::move(podesavanje);
}

void PodesiIzgled(QWidget* forma) {
    if (gIzgled) gIzgled(forma);
}

void PodesiFormu(QWidget* forma) {
    if (gPodesavanje && !sesija().blnOdustao) gPodesavanje(forma);
}

}  // namespace zorel::IzgledForme
