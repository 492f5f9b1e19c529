// F_SPopis_Sel: the selection of the count sheet ("Selekcija"): article type, group and
// supplier, each a label holding the id in its tag with its "..." toggle. The caller sets the
// six values, shows it modally and takes them back when blnSelektovati ("Selektuj").
#pragma once
#include <QDialog>
#include <QString>

class QLabel;

namespace zorel {

class F_SPopis_Sel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)
  public:
    explicit F_SPopis_Sel(QWidget* parent = nullptr);

    int lngTrId = 0, lngGrpId = 0, lngPlId = 0;
    QString strTr, strGrp, strPL;
    bool blnSelektovati = false;

    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdTip_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdDob_Click();
    // The type and the group cleared; the supplier stays.
    Q_INVOKABLE void cmdSve_Click();
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdIzlaz_Click();

  private:
    void PrikaziUslov();
    void PreuzmiUslov();

    bool prikazan_ = false;
    QLabel *lblTip, *lblGrupa, *lblDob;
};

}  // namespace zorel
