// F_Porez_List: the tax-rate register (caption "Porezi") on the shared register frame, with
// the menu "Porez.." and the top item "Izlaz..". Add and change go through F_Porez_Det and
// put the saved row into the list in place; a failed delete shows "Neuspe{no brisanje" and
// keeps the row.
#pragma once
#include "masterdata/klasifikacija/clsPorez.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Porez_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Porez_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    // The rate read again, in the register's fields; a closed set when it is gone.
    RecordSet procitaj(int porId);
    int tekuciId() const;

    clsPorez cls_;
};

}  // namespace zorel
