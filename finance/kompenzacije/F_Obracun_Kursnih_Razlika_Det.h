// F_Obracun_Kursnih_Razlika_Det: the header of an exchange-difference calculation (" Obracun
// kursnih razlika"). The caller sets EditMod and Zokr_Id, shows it modally and reads Zokr_Id back.
// A new calculation proposes this year's next ordinal, the number "ordinal/yy", today and rate 1;
// the save gives the numbers and tells a proposal it replaced.
#pragma once
#include "finance/kompenzacije/clsObracunKursnihRazlika.h"
#include "masterdata/valute/clsKurs.h"
#include "ui/forma/Detalj.h"

class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Obracun_Kursnih_Razlika_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zokr_Id MEMBER Zokr_Id)
  public:
    explicit F_Obracun_Kursnih_Razlika_Det(QWidget* parent = nullptr);

    int Zokr_Id = 0;

    // The first failing check's message, in the dialog's order; empty when all pass.
    static QString Provera(const QString& rbr, const QString& brDok, const QString& kurs,
                           int valId);

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsKurs cls_;
    clsObracunKursnihRazlika brojevi_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    VezaPolje* valuta_;
    QLineEdit* txtKurs;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
