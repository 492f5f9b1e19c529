// The standard look and set-up of a form at load, for the forms of core: the form set-up lives
// in ui (above core) and installs itself here at start-up. Until then both do nothing.
#pragma once
#include <functional>

class QWidget;

namespace zorel::IzgledForme {

using Funkcija = std::function<void(QWidget*)>;
void postavi(Funkcija izgled, Funkcija podesavanje);

// The standard look (icon, fonts, buttons).
void PodesiIzgled(QWidget* forma);
// Size and translation, skipped while blnOdustao is set.
void PodesiFormu(QWidget* forma);

}  // namespace zorel::IzgledForme
