// Izb_UR_Pri: the goods receipts of an incoming invoice ("Prijemnice po racunu"): the active
// firm's receipts of the invoice's supplier that no invoice holds yet, and those it holds, with
// the lines of the current one. The cell "Pripada ra~unu" links or unlinks a receipt at once,
// after which the invoice's VAT and cost split follow.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;

namespace zorel {

class Izb_UR_Pri : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngUlrId MEMBER lngUlrId)
    Q_PROPERTY(int lngParId MEMBER lngParId)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(int lngBrRac MEMBER lngBrRac)
  public:
    explicit Izb_UR_Pri(QWidget* parent = nullptr);

    int lngUlrId = 0, lngParId = 0, lngFlId = 0, lngBrRac = 0;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // The cell button of "Pripada ra~unu" on the current receipt.
    Q_INVOKABLE void Pripada();
    QTableView* grid() const { return grd; }

  private:
    void procitaj(int zupId = 0);
    void prikaziStavke();

    bool ucitan_ = false;
    bool spreman_ = false;
    RecordSet lista_;
    QLabel* lblBroj;
    QLineEdit* txtFilter;
    QTableView* grd;
    QTableView* S_Grid;
};

}  // namespace zorel
