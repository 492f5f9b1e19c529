// F_Klase_List: the register of the classes of the metadata. Adding, changing and deleting
// keep the register's own copy of the list in place; a class is kept in F_Klase_Det.
#pragma once
#include "ui/forma/Registar.h"
#include "ui/klase/clsKlase.h"

namespace zorel {

class F_Klase_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Klase_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    clsKlase klase_;
};

}  // namespace zorel
