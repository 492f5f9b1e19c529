#include "core/Sat.h"

namespace zorel::Sat {
namespace {
std::function<QDateTime()>& izvor() {
    static std::function<QDateTime()> f;
    return f;
}
}  // namespace

void postavi(std::function<QDateTime()> sat) { izvor() = std::move(sat); }
QDateTime sada() { return izvor() ? izvor()() : QDateTime::currentDateTime(); }
QDate danas() { return sada().date(); }

}  // namespace zorel::Sat
