// F_ZOOS_Det " Obracun amortizacije": an accounting calculation's header, to add (EditMod 2),
// change (1) or view (0). The caller sets EditMod and Zoos_Id, shows it modally and reads
// Zoos_Id (the new header's after an add). A new header is proposed for this month and year,
// the next ordinal of the accounting book over all years and today; a changed one keeps its
// month. Zoos_Mesec is stored as the last day of the chosen month.
//
// With izborSredstva set (the register), an add forms the lines with the header in one
// transaction: for kind 1 the asset it gives first (0: none), asked before anything is written.
//
// F_ZOOS_Poreski_Det is the tax calculation's header: the average salary typed as well, the
// ordinal of the tax book, the book flags false and true; with formiranje set (the register),
// its answer, asked once the checks pass and before anything is written, forms the lines with
// the header in one transaction.
#pragma once
#include "core/Dokument.h"
#include "ui/forma/Detalj.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QTextEdit;

namespace zorel {

class VezaPolje;
struct ObracunOS;

class F_ZOOS_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zoos_Id MEMBER Zoos_Id)

  public:
    explicit F_ZOOS_Det(QWidget* parent = nullptr);

    int Zoos_Id = 0;
    std::function<int()> izborSredstva;
    std::function<bool()> formiranje;

    void cmdSnimi_Click() { Snimi(); }

  protected:
    F_ZOOS_Det(QWidget* parent, bool poreski);
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlozi();
    void PrikaziObracun();
    QString proveri() const;
    std::span<const dokument::Polje<ObracunOS>> polja() const;

    QLineEdit* txtRbr;
    VezaPolje* vrsta_;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QComboBox* cmbMesec;
    QLineEdit* txtGodina;
    QCheckBox* chkProknjizeno;
    QLineEdit* txtNapomena;
    QLineEdit* txtProsecnaPlata = nullptr;
    bool poreski_ = false;
};

class F_ZOOS_Poreski_Det : public F_ZOOS_Det {
    Q_OBJECT
  public:
    explicit F_ZOOS_Poreski_Det(QWidget* parent = nullptr) : F_ZOOS_Det(parent, true) {}
};

}  // namespace zorel
