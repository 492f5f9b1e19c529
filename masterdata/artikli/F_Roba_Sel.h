// F_Roba_Sel: the filter dialog of the articles register: type, group, producer and the
// contracts option. The register sets the six values, shows it modally and applies them when
// blnSelektovati is true; after "Izlaz" they keep what the register gave.
#pragma once
#include <QDialog>

class QLabel;
class QRadioButton;

namespace zorel {

class F_Roba_Sel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngTrId MEMBER lngTrId)
    Q_PROPERTY(int lngGrpId MEMBER lngGrpId)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(QString strProizvodjac MEMBER strProizvodjac)
    Q_PROPERTY(int bytUgovori MEMBER bytUgovori)
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)

  public:
    explicit F_Roba_Sel(QWidget* parent = nullptr);

    int lngTrId = 0;   // 0: any
    int lngGrpId = 0;  // 0: any
    int lngPlId = 0;   // producer (legal person); 0: any
    QString strProizvodjac;
    int bytUgovori = 2;  // 0 "Da", 1 "Ne", 2 "Nebitno"
    bool blnSelektovati = false;

    // The load: labels and option from the values. Once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdTip_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdSve_Click();
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdIzlaz_Click();

  private:
    bool ucitan_ = false;
    QLabel* lblTip;
    QLabel* lblGrupa;
    QLabel* lblPL;
    QRadioButton* optUgovoriDa;
    QRadioButton* optUgovoriNe;
    QRadioButton* optUgovoriSve;
};

}  // namespace zorel
