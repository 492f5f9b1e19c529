// F_Izvod_Sel: the selection of the statement registers ("Selekcija"): the period (an empty
// picker is no bound) and one of the firm's own accounts (0: all). The caller sets the public
// values, shows it modally and reads them back; blnSelektovati says "Selektuj" was pressed.
#pragma once
#include <QDateTime>
#include <QDialog>

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Izvod_Sel : public QDialog {
    Q_OBJECT
  public:
    explicit F_Izvod_Sel(QWidget* parent = nullptr);

    int lngTrId = 0;
    QString strTrNaziv;
    QDateTime dtOd, dtDo;  // invalid: no bound
    bool blnSelektovati = false;

    void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdTR_Click();

  private:
    bool ucitan_ = false;
    DatumPolje *dtpOd, *dtpDo;
    VezaPolje* tr_;
};

}  // namespace zorel
