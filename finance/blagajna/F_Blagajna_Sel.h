// F_Blagajna_Sel: the period of the cash-desk register ("Selekcija"), each end left empty for
// none, and a movement kind carried in and out. The caller sets dtOd, dtDo (invalid: none),
// lngVbpId and strVbp, shows it modally and reads them back; blnSelektovati says "Selektuj" was
// pressed.
#pragma once
#include <QDateTime>
#include <QDialog>

class QLabel;

namespace zorel {

class DatumPolje;

class F_Blagajna_Sel : public QDialog {
    Q_OBJECT
  public:
    explicit F_Blagajna_Sel(QWidget* parent = nullptr);

    QDateTime dtOd, dtDo;
    int lngVbpId = 0;
    QString strVbp;
    bool blnSelektovati = false;

    void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdPromena_Click();

  private:
    bool ucitan_ = false;
    DatumPolje* dtpOd;
    DatumPolje* dtpDo;
    QLabel* lblPromena;
};

}  // namespace zorel
