// F_ZKN_Sel: the selection of the voucher screen ("Selekcija"): document-date and posting-date
// ranges (a picker left empty is no bound), the document type and the voucher type. The caller
// sets the public values, shows it modally and reads them back; blnSelektovati says
// "Selektuj" was pressed.
#pragma once
#include <QDateTime>
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zorel {

class DatumPolje;

class F_ZKN_Sel : public QDialog {
    Q_OBJECT
  public:
    explicit F_ZKN_Sel(QWidget* parent = nullptr);

    bool blnSelektovati = false;
    int lngDokId = 0;
    int lngTknId = 0;
    QString strTkn;
    QDateTime dtOd, dtDo, dtOdKnj, dtDoKnj;  // invalid: no bound

    // Fills the controls from the public values (on the first show at the latest).
    void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdDok_Click();
    Q_INVOKABLE void cmdTkn_Click();

  private:
    void postaviDokument(int dokId);

    bool ucitan_ = false;
    DatumPolje *dtpOd, *dtpDo, *dtpOdKnj, *dtpDoKnj;
    QLineEdit *lblDok, *lblTkn;
};

}  // namespace zorel
