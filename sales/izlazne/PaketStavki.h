// Many invoice lines saved in one transaction (the invoicing runs, the register's line tools).
// While a batch is open, clsSir::Dodaj and clsSir::Izmeni put off the rebuild of the revenue
// groups they touch, and Dodaj reloads no names (strSifra, strRoba, ...: it sets the line's id,
// invoice, goods type, tax and value); Zavrsi rebuilds each group once, before the commit, in
// the order the saves last touched them, so the revenue rows come out as saving the lines one
// by one leaves them. A line delete inside the batch first rebuilds what was put off. The
// revenue lines of the batch's invoices are right once Zavrsi has run.
#pragma once
#include "data/Transakcija.h"

#include <QVariant>

#include <vector>

namespace zorel {

class PaketStavki {
  public:
    // A transaction level on cnBaza (joining the caller's); a batch opened inside another one
    // leaves its groups to the outer batch.
    PaketStavki();
    // The same for work that runs only through the data layer: when this batch opens the
    // transaction, PostgreSQL's BEGIN goes with its first statement.
    explicit PaketStavki(Transakcija::SaPrvomNaredbom);
    // Without Zavrsi nothing of the batch stays: the transaction becomes rollback-only.
    ~PaketStavki();
    PaketStavki(const PaketStavki&) = delete;
    PaketStavki& operator=(const PaketStavki&) = delete;

    // Rebuilds what was put off and commits this level; Greska when it cannot (then nothing of
    // the transaction stays).
    void Zavrsi();

    // The open batch of cnBaza; nullptr when none.
    static PaketStavki* otvoren();
    // A line save touched the revenue group (invoice, goods type, rate); groups without a goods
    // type or a rate have no revenue line.
    void dodirni(int zirId, int trId, int porId);
    // A line save changed the invoice's lines: its stored totals are recomputed with the groups.
    void dodirniIznose(int zirId);
    // Rebuilds the groups and the totals put off so far.
    void obnovi();

    // What a run wrote of its new invoice and read of the next line's article (its goods type
    // and its rate's Por_Stopa, Null when none), so that clsSir::Dodaj of that line on that
    // invoice with that article and rate reads none of it again.
    struct Poznato {
        int zirId = 0;
        bool proknjizen = false, imaPorez = false;
        int robId = 0, porId = 0;
        QVariant trId, porStopa;
    };
    Poznato poznato;

  private:
    struct Grupa {
        int zirId, trId, porId;
    };
    Transakcija tr_;
    PaketStavki* spoljni_ = nullptr;
    std::vector<Grupa> grupe_;  // each once, in the order last touched
    std::vector<int> iznosi_;   // invoices whose totals are put off, each once
};

}  // namespace zorel
