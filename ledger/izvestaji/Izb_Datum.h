// Izb_Datum: the period and grouping of the gross trial balance (" Stampa bruto bilansa").
// It opens on the current year, the posting date, groups by class and three-digit accounts.
#pragma once
#include "ledger/izvestaji/IzborDatuma.h"
#include "ui/dijalozi/IzbDijalog.h"

class QCheckBox;
class QDateEdit;
class QRadioButton;

namespace zorel {

class Izb_Datum : public IzbDijalog {
    Q_OBJECT
  public:
    explicit Izb_Datum(ledger::izvestaji::IzborDatuma& stanje = ledger::izvestaji::izborDatuma(),
                       QWidget* parent = nullptr);

  protected:
    void pripremi() override;

  private:
    void odaberi();
    void odustani();

    ledger::izvestaji::IzborDatuma& s_;
    QDateEdit* dtpOd_;
    QDateEdit* dtpDo_;
    QRadioButton* optDatKnj_;
    QRadioButton* optDatDok_;
    QCheckBox* chkKlasa_;
    QCheckBox* chkDvocifreni_;
    QCheckBox* chkTrocifreni_;
};

}  // namespace zorel
