// F_Oj_List: the firm's organisational units as a tree (TreeView1, node keys "K" + Oj_Id):
// under each parent its units in the order they were added; a unit whose parent chain does not
// reach the top is not shown. The list is read once; adds append nodes, changes rename the
// selected node and deletes remove it with its subtree.
#pragma once
#include "masterdata/organizacija/clsOJ.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace zorel {

class F_Oj_List : public QWidget {
    Q_OBJECT
  public:
    explicit F_Oj_List(QWidget* parent = nullptr);

    // The load the first time, then shows the window.
    Q_INVOKABLE void Show();
    void Ucitaj();

    QTreeWidget* stablo() const { return TreeView1; }
    // The node of a unit, nullptr when the tree has none; the selected unit (0: none).
    QTreeWidgetItem* cvor(int ojId) const;
    int izabranaJedinica() const;
    void izaberi(int ojId);

  public Q_SLOTS:
    // Menu: "IstiNivo", "NiziNivo"; toolbar drop-down: "tlbIstiNivo", "tlbNizi"; "Izmeni",
    // "Vidi", "Brisi".
    void Komanda(const QString& kljuc);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMeni();
    void napraviStablo();
    QTreeWidgetItem* noviCvor(int ojId, const QString& naziv, QTreeWidgetItem* roditelj);
    static int idCvora(const QTreeWidgetItem* c);
    void dodaj(int roditelj);
    void izmeni(int editMod);
    void brisi();

    clsOJ oj_;
    bool ucitan_ = false;
    QTreeWidget* TreeView1;
};

}  // namespace zorel
