// F_Oj_List: the firm's organisational units as a tree (TreeView1, node keys "K" + Oj_Id):
// under each parent its units in the order they were added; a unit whose parent chain does not
// reach the top is not shown. The list is read once; adds append nodes, changes rename the
// selected node and deletes remove it with its subtree.
#pragma once
#include "masterdata/organizacija/clsOJ.h"
#include "ui/forma/StabloRegistar.h"

namespace zorel {

class F_Oj_List : public StabloRegistar {
    Q_OBJECT
  public:
    explicit F_Oj_List(QWidget* parent = nullptr);

    int izabranaJedinica() const { return izabran(); }

  protected:
    std::vector<Cvor> Cvorovi() override;
    int Dodaj(int roditelj) override;
    void Otvori(int editMod, int id, int roditelj) override;
    QString Tekst(int id) override;
    bool Obrisi(int id) override;
    void Zatvori() override;

  private:
    clsOJ oj_;
};

}  // namespace zorel
