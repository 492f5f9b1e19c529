// F_PL_Det: one legal person. The caller sets EditMod (1 change, 0 view) and Pl_Id and shows it
// modally.
#pragma once
#include "ui/forma/Detalj.h"

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;

namespace zorel {

class F_PL_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Pl_Id MEMBER Pl_Id)

public:
    explicit F_PL_Det(QWidget* parent = nullptr);

    int Pl_Id = 0;

protected:
    void Procitaj() override;
    void Snimi() override;

private:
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
};

}  // namespace zorel
