// The computer's clock. Numbering and other rules that read "the current year" go through
// this, so tests can set the day instead of waiting for it.
#pragma once
#include <QDateTime>
#include <functional>

namespace zorel::Sat {

// Replaces the clock; an empty function restores the real one.
void postavi(std::function<QDateTime()> sat);
QDateTime sada();
QDate danas();

}  // namespace zorel::Sat
