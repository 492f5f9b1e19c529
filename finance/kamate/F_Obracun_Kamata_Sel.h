// F_Obracun_Kamata_Sel: the selection of the interest register ("Selekcija"): one partner, legal
// or natural, and a period whose ends may be left empty. The caller sets the six values, shows
// it modally and reads them back when blnSelektovati ("Selektuj" pressed). "..." clears a shown
// partner, else opens the chooser of all partners.
#pragma once
#include <QDateTime>
#include <QDialog>

class QLabel;

namespace zorel {

class DatumPolje;

class F_Obracun_Kamata_Sel : public QDialog {
    Q_OBJECT
  public:
    explicit F_Obracun_Kamata_Sel(QWidget* parent = nullptr);

    bool blnSelektovati = false;
    int lngPlId = 0, lngFlId = 0;
    QString strPlNaziv, strFlNaziv;
    QDateTime dtOd, dtDo;  // invalid: no bound

    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdPartner_Click();
    Q_INVOKABLE void cmdSelektuj_Click();

  private:
    bool ucitan_ = false;
    QString vrsta_;  // "PL", "FL" or empty
    int id_ = 0;
    DatumPolje* dtpOd;
    DatumPolje* dtpDo;
    QLabel* lblKupac;
};

}  // namespace zorel
