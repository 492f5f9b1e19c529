// F_Grp_Det: the article-group dialog. The opener sets EditMod (0 view, 1 change, 2 add),
// Grp_Id, and for a new group Grp_Id_Roditelj (the parent), Tr_Id (the article type; 0: the
// parent's) and lngTip (0 group, 1 category); after a save Grp_Id is the saved group's id.
#pragma once
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zorel {

class F_Grp_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Grp_Id MEMBER Grp_Id)
    Q_PROPERTY(int Grp_Id_Roditelj MEMBER Grp_Id_Roditelj)
    Q_PROPERTY(int Tr_Id MEMBER Tr_Id)
    Q_PROPERTY(int lngTip MEMBER lngTip)
  public:
    explicit F_Grp_Det(QWidget* parent = nullptr);

    int Grp_Id = 0;
    int Grp_Id_Roditelj = 0;
    int Tr_Id = 0;
    int lngTip = 0;

    static int Prikazi(int editMod, int grpId, int roditelj = 0, int trId = 0, int tip = 0,
                       QWidget* parent = nullptr);

    void cmdTipRobe_Click();
    void cmdSlika_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void pripremiNovu();
    void postaviTip(int trId, const QString& naziv);
    void prikaziSliku(const QString& put);

    QTabWidget* SSTab1;
    QLineEdit* txtNaziv;
    QLineEdit* txtOpis;
    QLineEdit* txtRbr;
    QLineEdit* txtOznaka;
    QLabel* lblTipRobe;
    QPushButton* cmdTipRobe;
    QLabel* lblSlika;
    QLabel* imgSlika;
    QPushButton* cmdSlika;
};

}  // namespace zorel
