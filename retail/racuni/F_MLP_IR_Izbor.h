// F_MLP_IR_Izbor (" Izbor maloprodajnih izlaznih racuna"): an open retail invoice of the year
// (neither posted nor printed, of a value above 0), with the current invoice's lines in S_Grid
// below the list. Searched by buyer (txtNaziv) or number (txtbr_dok), each box replacing the
// other's search. Afterwards the caller reads Zim_Id (0: nothing chosen, also on "Odaberi"
// with no row shown) and Zim_Br_Dok (trimmed).
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_MLP_IR_Izbor : public IzborOkvir {
    Q_OBJECT
  public:
    explicit F_MLP_IR_Izbor(QWidget* parent = nullptr);
    static Opis opis();

    QTableView* stavke() const { return S_Grid; }

  protected:
    void Pritisnuto() override;

  private:
    void PrikaziStavke();

    QTableView* S_Grid;
    RecordSetModel* stavkeModel_;
};

}  // namespace zorel
