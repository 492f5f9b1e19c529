// F_Zatvaranja_Sel: the selection of the special-closing register ("Selekcija"): a period, each
// end left empty for none, and a partner. The caller sets dtOd, dtDo (invalid: none), lngPlId and
// strPlNaziv, shows it modally and reads them back when blnSelektovati is set.
#pragma once
#include <QDateTime>
#include <QDialog>

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Zatvaranja_Sel : public QDialog {
    Q_OBJECT
  public:
    explicit F_Zatvaranja_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;
    int lngPlId = 0;
    QString strPlNaziv;
    bool blnSelektovati = false;

    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdPL_Click();

  private:
    bool ucitan_ = false;
    DatumPolje* dtpOd;
    DatumPolje* dtpDo;
    VezaPolje* pl_;
};

}  // namespace zorel
