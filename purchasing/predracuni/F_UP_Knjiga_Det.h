// F_UP_Knjiga_Det: one incoming pre-invoice (" Ulazni predracun"), to add (EditMod 2, the
// ordinal proposed in the series blnInostrani), change (1) or view (0). The caller sets
// EditMod, Zupr_Id and blnInostrani, shows it modally and reads Zupr_Id afterwards (the new
// id after an add). A refused or failed save keeps it open.
#pragma once
#include "purchasing/predracuni/clsUlazniPredracun.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QPlainTextEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_UP_Knjiga_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zupr_Id MEMBER Zupr_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)

  public:
    explicit F_UP_Knjiga_Det(QWidget* parent = nullptr);

    int Zupr_Id = 0;
    bool blnInostrani = false;

    static int Prikazi(int editMod, int zuprId, bool inostrani, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlozi();

    clsUlazniPredracun cls_;
    QLineEdit* txtRbr;
    VezaPolje* lblPL;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    DatumPolje* dtpDatumPrijema;
    DatumPolje* dtpValuta;
    QLineEdit* txtVrednost;
    QPlainTextEdit* txtNapomena;
    QCheckBox* chkStorno;
};

}  // namespace zorel
