// PoljaOsobe: the controls of a natural person's own data that the person card and the employee
// card share (by object name), with the fields of FizickoLice they show. Each card binds its
// further controls (the employer, the local community, the e-mail box) itself.
#pragma once
#include "ui/forma/PoveziKontrole.h"

#include <span>

namespace zorel::forma {

extern const std::span<const PoljeForme> kPoljaOsobe;

}  // namespace zorel::forma
