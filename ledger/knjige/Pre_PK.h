// Pre_PK ("PK knjiga"): the PK book of the active firm for a period on the shared register
// frame: the rows numbered by position with their carried sums, zeros blank; add, change, view
// and delete through Pre_PK_Det; the filter on the description; "Sum" of 4a and 4b; the print
// rptPK. A deletion removes the row without rebuilding, so the later ordinals and carried sums
// stay until the next load.
#pragma once
#include "ledger/nalozi/clsFin.h"
#include "ui/forma/Registar.h"

#include <QDate>

namespace zorel {

class Pre_PK : public Registar {
    Q_OBJECT
  public:
    explicit Pre_PK(QWidget* parent = nullptr);

    QDate dtOd, dtDo;

    Q_INVOKABLE void Show();
    // The period chooser; true when the user confirmed (the list is then loaded again).
    Q_INVOKABLE bool Selekcija();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int tekuciPkId() const;
    int dijalog(int editMod, int pkId);

    clsFin cls_;
    bool izabrano_ = false;
};

}  // namespace zorel
