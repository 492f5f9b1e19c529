// A test's stand-ins for the registers' print, export and totals hooks: whatever the test sets,
// the hooks the program had are back when it ends.
#pragma once
#include "ui/forma/Registar.h"

namespace zorel::test {

class KukeRegistra {
  public:
    KukeRegistra()
        : stampa_(Registar::postaviStampu({})),
          excel_(Registar::postaviExcel({})),
          sume_(Registar::postaviSume({})) {
        Registar::postaviStampu(stampa_);
        Registar::postaviExcel(excel_);
        Registar::postaviSume(sume_);
    }
    ~KukeRegistra() {
        Registar::postaviStampu(stampa_);
        Registar::postaviExcel(excel_);
        Registar::postaviSume(sume_);
    }
    KukeRegistra(const KukeRegistra&) = delete;
    KukeRegistra& operator=(const KukeRegistra&) = delete;

  private:
    Registar::Kuka stampa_, excel_, sume_;
};

}  // namespace zorel::test
