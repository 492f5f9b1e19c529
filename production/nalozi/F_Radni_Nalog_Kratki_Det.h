// F_Radni_Nalog_Kratki_Det: the header of a short work order " Radni nalog", to add
// (EditMod 2), change (1) or view (0). The caller sets EditMod and Znl_Id, shows it modally and
// reads Znl_Id (the saved order). Adding proposes this year's next ordinal and number and the
// firm's only stock location; a posted order keeps its location, product, quantity and cost
// price. The note is shown and kept as stored; so are the prices while their texts, shown to
// the cent, are not changed.
#pragma once
#include "production/nalozi/RadniNalog.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QPushButton;

namespace zorel {

class DatumPolje;

class F_Radni_Nalog_Kratki_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Znl_Id MEMBER Znl_Id)

  public:
    explicit F_Radni_Nalog_Kratki_Det(QWidget* parent = nullptr);

    int Znl_Id = 0;

    static int Prikazi(int editMod, int znlId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdProizvod_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void PostaviPocetneVrednosti();

    clsRadniNalogKratki rn_;
    RadniNalogKratki ucitan_;  // as read (a new order: as proposed)
    QLineEdit *txtRbr, *txtBrDok, *txtKolicina, *txtCena, *txtProdCen, *txtNapomena;
    DatumPolje* dtpDatum;
    QLabel *lblLag, *lblProizvod, *lblJm, *lblVrednost;
    QPushButton *cmdZlg, *cmdProizvod;
};

}  // namespace zorel
