// Pre_Ponude: the realisation of offers: for a period and a buyer of its own (none: all buyers),
// the firm's offers by their two answer flags, with their number and value without VAT.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QTableView;

namespace zorel {

class VezaPolje;

class Pre_Ponude : public QDialog {
    Q_OBJECT
  public:
    explicit Pre_Ponude(QWidget* parent = nullptr);

    // Not modal.
    Q_INVOKABLE void Show();
    // The rows of the period and buyer in the controls, into the grid.
    Q_INVOKABLE void Prikazi();

    // The rows shown: Odobrena, Nije_Prihvacena (as "Da" / "Ne"), Broj_Ponuda, Vrednost.
    const RecordSet& rsLista() const { return rs_; }

  private:
    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    VezaPolje* pl_;
    QTableView* grd_;
    RecordSet rs_;
};

}  // namespace zorel
