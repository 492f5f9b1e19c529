// A test's stand-ins for the registers' print, export and totals hooks: whatever the test sets,
// the hooks the program had are back when it ends.
#pragma once
#include "tests/support/ZameniKuku.h"
#include "ui/forma/Registar.h"

namespace zorel::test {

struct KukeRegistra {
    ZameniKuku<Registar::Kuka> stampa{&Registar::postaviStampu};
    ZameniKuku<Registar::Kuka> excel{&Registar::postaviExcel};
    ZameniKuku<Registar::Kuka> sume{&Registar::postaviSume};
    ZameniKuku<Registar::KukaJednog> stampaJednog{&Registar::postaviStampuJednog};
    ZameniKuku<Registar::KukaJednog> excelJednog{&Registar::postaviExcelJednog};
};

}  // namespace zorel::test
