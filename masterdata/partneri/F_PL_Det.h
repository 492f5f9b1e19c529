// F_PL_Det: one legal person. The caller sets EditMod (1 change, 0 view) and Pl_Id and shows it
// modally.
#pragma once
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zorel {

class F_PL_Det : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int EditMod MEMBER EditMod)
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)

  public:
    explicit F_PL_Det(QWidget* parent = nullptr);

    int EditMod = 0;
    int Pl_Id = 0;

    // Reads the legal person; runs once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

  private:
    void cmdSnimi_Click();

    bool ucitan_ = false;
    QGroupBox* frmOsn;
    QLineEdit* txtNaziv;
    QLineEdit* txtAdresa;
    QLineEdit* txtMesto;
    QLineEdit* txtPostanskiBroj;
    QLineEdit* txtPIB;
    QCheckBox* chkPDV;
    QLineEdit* txtMaticniBroj;
    QLineEdit* txtRegistarskiBroj;
    QLineEdit* txtKontaktOsoba;
    QDoubleSpinBox* txtOsnivackiUlog;
    QDateEdit* dtDatumRegistracije;
    QLineEdit* txtBrojRegistracije;
    QLineEdit* txtRegBrZdrOs;
    QPushButton* cmdSnimi;
    QPushButton* cmdOdustani;
    QPushButton* cmdIzlaz;
};

}  // namespace zorel
