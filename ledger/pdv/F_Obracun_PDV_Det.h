// F_Obracun_PDV_Det: the header of a VAT calculation (" Obracun PDV"). The caller sets EditMod
// and Zop_Id, shows it modally and reads Zop_Id back (the saved calculation's id; unchanged or 0
// when nothing was saved). A new calculation proposes the next ordinal of the firm's year, the
// next number "0001/yy" and today's dates. Enter saves unless the note has the focus.
#pragma once
#include "ledger/pdv/clsObracunPDV.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class F_Obracun_PDV_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zop_Id MEMBER Zop_Id)
  public:
    explicit F_Obracun_PDV_Det(QWidget* parent = nullptr);

    int Zop_Id = 0;

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }

  protected:
    void Procitaj() override;
    void Snimi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void predlozi();

    clsObracunPDV cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatumOd;
    QDateEdit* dtpDatumDo;
    QDateEdit* dtpDatumObracuna;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
