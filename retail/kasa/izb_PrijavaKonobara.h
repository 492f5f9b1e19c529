// izb_PrijavaKonobara (" Prijava korisnika"): a waiter identified by user name and password or
// by a barcode card, the program's signed-in user left as it is. Afterwards the caller reads
// lngKorId and strKorisnik (0 and empty when nobody signed in) and PrijavaUspesna. A failed
// attempt says so, empties the barcode and stays open; attempts are not limited.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zorel {

class izb_PrijavaKonobara : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool PrijavaUspesna MEMBER PrijavaUspesna)
    Q_PROPERTY(int lngKorId MEMBER lngKorId)
    Q_PROPERTY(QString strKorisnik MEMBER strKorisnik)
  public:
    explicit izb_PrijavaKonobara(QWidget* parent = nullptr);

    bool PrijavaUspesna = false;
    int lngKorId = 0;
    QString strKorisnik;

    // The users' list in the combo, "Admin" to start; on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdOK_Click();
    Q_INVOKABLE void cmdCancel_Click();

  public Q_SLOTS:
    void reject() override;  // Esc and closing: as "Odustani"

  private:
    QComboBox* cmbKorisnici;
    QLineEdit* txtPassword;
    QLineEdit* txtBarKod;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    RecordSet rsKorisnici_;
    bool ucitan_ = false;
};

}  // namespace zorel
