// F_ZLG_List: the register "Lager" of the active firm's stock locations on the shared register
// frame, with the menu "Lager.." and the top item "Izlaz..". Add and change go through
// F_ZLG_Det and put the saved row into the list in place; change and delete do nothing on a
// system location; a failed delete shows "Neuspe{no brisanje" and keeps the row.
#pragma once
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_ZLG_List : public Registar {
    Q_OBJECT
  public:
    explicit F_ZLG_List(QWidget* parent = nullptr);

    // "Stavke": the stock positions screen F_SLG on the current location.
    Q_INVOKABLE void Stavke_Click();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    // The location read again, in the register's fields; a closed set when it is gone.
    RecordSet procitaj(int zlgId);
    int tekuciId() const;
    // A current row that may be changed or deleted (not a system location).
    bool menjaSe() const;

    clsZLG zlg_;
};

}  // namespace zorel
