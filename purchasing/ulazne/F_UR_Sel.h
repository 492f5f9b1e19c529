// F_UR_Sel: the selection dialog of the incoming invoice register ("Selekcija"): series,
// supplier (legal or natural person), contract, document dates and posting dates. The caller
// sets the values, shows it modally and, when blnSelektovati is true, reads them back; a date
// of 0 (invalid) means no bound.
#pragma once
#include <QDateTime>
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_UR_Sel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(int lngUgoId MEMBER lngUgoId)
  public:
    explicit F_UR_Sel(QWidget* parent = nullptr);

    bool blnSelektovati = false;
    bool blnInostrani = false;
    int lngPlId = 0, lngFlId = 0, lngUgoId = 0;
    QString strPlNaziv, strFlNaziv, strUgovor;
    QDateTime dtOd, dtDo, dtKnjOd, dtKnjDo;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdIzadji_Click();

  private:
    bool ucitan_ = false;
    QRadioButton* optDomaci;
    QRadioButton* optInostrani;
    QLabel* lblPL;
    QPushButton* cmdPL;
    VezaPolje* ugovor_;
    DatumPolje* dtpOd;
    DatumPolje* dtpDo;
    DatumPolje* dtpKnjOd;
    DatumPolje* dtpKnjDo;
};

}  // namespace zorel
