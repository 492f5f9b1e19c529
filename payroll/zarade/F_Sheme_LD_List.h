// F_Sheme_LD_List: the payroll scheme as a tree ("07. " and the name, sub-orders alike, keys
// "K" + Sop_Id), each level by its numbers; its elements added, changed, viewed and deleted
// through F_Sheme_LD_Det.
#pragma once
#include "payroll/zarade/clsSheme_LD.h"
#include "ui/forma/StabloRegistar.h"

namespace zorel {

class F_Sheme_LD_List : public StabloRegistar {
    Q_OBJECT
  public:
    explicit F_Sheme_LD_List(QWidget* parent = nullptr);

  protected:
    std::vector<Cvor> Cvorovi() override;
    int Dodaj(int roditelj) override;
    void Otvori(int editMod, int id, int roditelj) override;
    QString Tekst(int id) override;
    bool Obrisi(int id) override;
    void Zatvori() override;

  private:
    clsSheme_LD shema_;
};

}  // namespace zorel
