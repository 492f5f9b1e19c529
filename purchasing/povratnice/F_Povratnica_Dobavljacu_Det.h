// F_Povratnica_Dobavljacu_Det: the header dialog of a return to a supplier (" Povratnica
// dobavljacu"). The opener sets EditMod (0 view, 1 change, 2 add) and Zup_Id (0 for add), shows
// it modally and reads Zup_Id back (the saved return; unchanged when the user gave up). Each
// reference keeps its id in its label's "Tag": the supplier as a legal (lblPL) or a natural
// person (lblFL), never both; the stock location (lblLag), whose warehouse (lblMagacin) is asked
// for only on a location kept by warehouses; the incoming invoice (lblUR), chosen among the
// legal person's. The warehouse and invoice buttons clear a shown value and choose an empty
// one. A posted return keeps its location and warehouse.
#pragma once
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class VezaPolje;

class F_Povratnica_Dobavljacu_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zup_Id MEMBER Zup_Id)
  public:
    explicit F_Povratnica_Dobavljacu_Det(QWidget* parent = nullptr);

    int Zup_Id = 0;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    void izaberiLager();
    void izaberiRacun();
    // The warehouse button shown (a location kept by warehouses) or hidden with its value.
    void prikaziMagacin(bool magacini);

    clsPovratnicaDobavljacu cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QPlainTextEdit* txtNapomena;
    QCheckBox* chkPotvrdjeno;
    VezaPolje* pl_;
    VezaPolje* fl_;
    VezaPolje* lager_;
    VezaPolje* magacin_;
    VezaPolje* racun_;
};

}  // namespace zorel
