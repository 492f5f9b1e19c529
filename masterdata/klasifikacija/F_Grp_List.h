// F_Grp_List: the group register, a tree of the article types with their groups (lngTip 0) or
// categories (lngTip 1). Add puts a new group under the selected node (a type, or a group whose
// subgroup it becomes), change and view open the selected group, delete removes it after
// "Jeste li sigurni?" ("Neuspe{no brisanje" keeps it). Keys F5-F8, Delete and Esc.
#pragma once
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class QToolBar;
class QStatusBar;

namespace zorel {

class F_Grp_List : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int lngTip MEMBER lngTip)
  public:
    explicit F_Grp_List(QWidget* parent = nullptr);

    int lngTip = 0;

    Q_INVOKABLE void Show();
    // Builds the tree again from the database.
    void Ucitaj();
    QTreeWidget* stablo() const { return treeOj; }

  public Q_SLOTS:
    void Komanda(const QString& kljuc);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Dodaj();
    void Izmeni(int editMod);
    void Brisi();

    bool ucitan_ = false;
    QToolBar* Toolbar1;
    QTreeWidget* treeOj;
    QStatusBar* StatusBar1;
};

}  // namespace zorel
