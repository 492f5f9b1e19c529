// Many invoice lines saved in one transaction (the invoicing runs). While a batch is open,
// clsSir::Dodaj puts off the rebuild of its group's revenue line and reloads no names (strSifra,
// strRoba, ...: it sets the line's id, invoice, goods type, tax and value); Zavrsi rebuilds each
// group once, before the commit, in the order the adds last touched them, so the revenue rows
// come out as adding the lines one by one leaves them. A line change or delete inside the batch
// first rebuilds what was put off. The revenue lines of the batch's invoices are right once
// Zavrsi has run.
#pragma once
#include "data/Transakcija.h"

#include <vector>

namespace zorel {

class PaketStavki {
  public:
    // A transaction level on cnBaza (joining the caller's); a batch opened inside another one
    // leaves its groups to the outer batch.
    PaketStavki();
    // Without Zavrsi nothing of the batch stays: the transaction becomes rollback-only.
    ~PaketStavki();
    PaketStavki(const PaketStavki&) = delete;
    PaketStavki& operator=(const PaketStavki&) = delete;

    // Rebuilds what was put off and commits this level; Greska when it cannot (then nothing of
    // the transaction stays).
    void Zavrsi();

    // The open batch of cnBaza; nullptr when none.
    static PaketStavki* otvoren();
    // A line add touched the revenue group (invoice, goods type, rate); groups without a goods
    // type or a rate have no revenue line.
    void dodirni(int zirId, int trId, int porId);
    // Rebuilds the groups put off so far.
    void obnovi();

  private:
    struct Grupa {
        int zirId, trId, porId;
    };
    Transakcija tr_;
    PaketStavki* spoljni_ = nullptr;
    std::vector<Grupa> grupe_;  // each once, in the order last touched
};

}  // namespace zorel
