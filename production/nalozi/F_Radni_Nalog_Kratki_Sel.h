// F_Radni_Nalog_Kratki_Sel: the selection of the short work-order register ("Selekcija"):
// stock location, product and period (either date may be empty). The caller sets the four
// values, shows it modally and takes them back when blnSelektovati is true.
#pragma once
#include <QDate>
#include <QDialog>

class QLabel;

namespace zorel {

class DatumPolje;

class F_Radni_Nalog_Kratki_Sel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)
  public:
    explicit F_Radni_Nalog_Kratki_Sel(QWidget* parent = nullptr);

    int lngZlgId = 0, lngRobId = 0;
    QDate dtOd, dtDo;  // invalid: no bound
    bool blnSelektovati = false;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdPro_Click();
    Q_INVOKABLE void cmdSelektuj_Click();

  private:
    bool ucitan_ = false;
    QLabel *lblLag, *lblPro;
    DatumPolje *dtpOd, *dtpDo;
};

}  // namespace zorel
