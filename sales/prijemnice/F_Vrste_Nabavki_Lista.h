// F_Vrste_Nabavki_Lista: the procurement kinds " Vrste nabavki", edited in the grid z_Grid over
// a copy of the list sorted by id. "Dodaj" (Insert, F1) adds "<Naziv>" / "<Oznaka>" and stands on
// the last row; a changed cell is saved at once and the list read again on its row; "Bri{i"
// (Delete, F3) asks "Jeste li sigurni?" first; "Izlaz" and Esc close.
#pragma once
#include "data/RecordSet.h"

#include <QWidget>

class QTableView;

namespace zorel {

class RecordSetModel;

class F_Vrste_Nabavki_Lista : public QWidget {
    Q_OBJECT
  public:
    explicit F_Vrste_Nabavki_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    // The list read again, standing on the kind vnId (0: the first row).
    void Napuni(int vnId = 0);
    void Dodaj();
    void Brisi();
    // The current row's id, 0 when none.
    int tekuciId() const;
    const RecordSet& lista() const { return lista_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void sacuvaj(int red);
    void staniNa(int red);

    RecordSet lista_;
    RecordSetModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace zorel
