// F_ZOOS_Det " Obracun amortizacije": an accounting calculation's header, to add (EditMod 2),
// change (1) or view (0). The caller sets EditMod and Zoos_Id, shows it modally and reads
// Zoos_Id (the new header's after an add). A new header is proposed for this month and year,
// the next ordinal of the accounting book over all years and today; a changed one keeps its
// month. Zoos_Mesec is stored as the last day of the chosen month.
//
// With izborSredstva set (the register), an add forms the lines with the header in one
// transaction: for kind 1 the asset it gives first (0: none), asked before anything is written.
#pragma once
#include "ui/forma/Detalj.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QTextEdit;

namespace zorel {

class VezaPolje;

class F_ZOOS_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zoos_Id MEMBER Zoos_Id)

  public:
    explicit F_ZOOS_Det(QWidget* parent = nullptr);

    int Zoos_Id = 0;
    std::function<int()> izborSredstva;

    void cmdSnimi_Click() { Snimi(); }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlozi();
    void PrikaziObracun();
    QString proveri() const;

    QLineEdit* txtRbr;
    VezaPolje* vrsta_;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QComboBox* cmbMesec;
    QLineEdit* txtGodina;
    QCheckBox* chkProknjizeno;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
