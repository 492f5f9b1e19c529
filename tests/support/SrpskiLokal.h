// The program's Serbian locale for the lifetime of a test's guard, the earlier default back
// afterwards: texts and amounts as the program writes them.
#pragma once
#include "ui/Aplikacija.h"

#include <QLocale>

namespace zorel::test {

class SrpskiLokalUTestu {
  public:
    SrpskiLokalUTestu() { QLocale::setDefault(SrpskiLokal()); }
    ~SrpskiLokalUTestu() { QLocale::setDefault(ranije_); }
    SrpskiLokalUTestu(const SrpskiLokalUTestu&) = delete;
    SrpskiLokalUTestu& operator=(const SrpskiLokalUTestu&) = delete;

  private:
    QLocale ranije_;
};

}  // namespace zorel::test
