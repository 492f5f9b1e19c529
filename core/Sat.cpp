/*
 * Keeps one replaceable time source for the process, read by sada and, through it, danas.
 */
#include "core/Sat.h"

namespace zorel::Sat {
namespace {
std::function<QDateTime()> izvor_;
}  // namespace

void postavi(std::function<QDateTime()> sat) { izvor_ = std::move(sat); }
QDateTime sada() { return izvor_ ? izvor_() : QDateTime::currentDateTime(); }
QDate danas() { return sada().date(); }

}  // namespace zorel::Sat
