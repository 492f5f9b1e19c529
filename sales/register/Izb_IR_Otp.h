// Izb_IR_Otp: the delivery notes of an invoice. The caller sets lngZirId, lngParId (the buyer)
// and lngBrRac (only shown) and shows it modally; the buyer's untied notes and those tied to
// the invoice are listed with the lines of the current one. The cell button of "Pripada
// ra~unu" ties or unties the current note at once; "Prenos stavki na ra~un" rebuilds the
// invoice's lines from the tied notes after its question. The caller reloads the invoice.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;

namespace zorel {

class RecordSetModel;

class Izb_IR_Otp : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngZirId MEMBER lngZirId)
    Q_PROPERTY(int lngParId MEMBER lngParId)
    Q_PROPERTY(int lngBrRac MEMBER lngBrRac)

  public:
    explicit Izb_IR_Otp(QWidget* parent = nullptr);

    int lngZirId = 0;
    int lngParId = 0;
    int lngBrRac = 0;

    void setVisible(bool visible) override;
    Q_INVOKABLE void NapuniOtpremnice();
    Q_INVOKABLE void PrikaziStavke();
    // The cell button of the current note.
    Q_INVOKABLE void PrebaciTekucu();
    Q_INVOKABLE void cmdPrenos_Click();

    int brojRedova() const;
    // The shown row's field; the current row with red -1.
    QVariant vrednost(const QString& polje, int red = -1) const;
    void postaviRed(int red);

  private:
    void filtriraj();
    int tekuciRed() const;

    bool ucitan_ = false;
    bool stavke_ = false;  // the lines follow the current note
    RecordSet rs_;
    RecordSetModel* model_;
    RecordSetModel* stavkeModel_;
    QLabel* lblBrRac;
    QLineEdit* txtFilter;
    QTableView* grd;
    QTableView* S_Grid;
};

}  // namespace zorel
