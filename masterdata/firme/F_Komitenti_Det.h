// F_Komitenti_Det: one firm, to add (EditMod 2), change (1) or view (0). The caller sets EditMod
// and Kom_Id, shows it modally and, after an add, reads the new Kom_Id.
#pragma once
#include "core/firme/clsKomitent.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QTabWidget;

namespace zorel {

class VezaPolje;

class F_Komitenti_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Kom_Id MEMBER Kom_Id)

  public:
    explicit F_Komitenti_Det(QWidget* parent = nullptr);

    int Kom_Id = 0;

    // Shows the dialog modally with EditMod and Kom_Id; its Kom_Id afterwards.
    static int Prikazi(int editMod, int komId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novi();
    void procitaj();
    void cmdPL_Click();
    void cmdPJ_Click();
    void cmdSlika_Click();
    void prikaziSliku(const QString& putanja);

    clsKomitent komitent_;

    QTabWidget* SSTab1;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
    QLineEdit* txtNapomena;
    VezaPolje* lblPL;
    VezaPolje* lblPj;
    QCheckBox* chkMaticnaFirma;
    QCheckBox* chkAktivan;
    QDateEdit* dtDatumPocetka;
    QPushButton* cmdSlika;
    QLabel* lblSlika;
    QLabel* imgSlika;
};

}  // namespace zorel
