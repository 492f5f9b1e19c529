// StabloRegistar: the shared frame of the registers kept as one tree (node keys "K" + id):
//
//   mnuTraka (its menu with "Dodaj" > "..u isti nivo" / "..u nizi nivo", "Izmeni", "Vidi",
//   "Brisi", "Izlaz"; "Izlaz..") | Toolbar1 ("Dodaj" whose drop-down adds "u isti nivo" or
//   "u nizi nivo", "Izmeni", "Brisi", "Vidi", and the row moves where declared) | TreeView1
//
// The menu adds beside the selected node, the toolbar's "Dodaj u isti nivo" always at the top
// level; a lower level on an empty tree shows the declared message. Change and view keep the
// node where it is and show its text read again; delete asks first and removes the node with its
// subtree. F6 change, F7 delete, F8 view. A concrete register supplies its nodes in the order of
// their level and what its dialog, its text and its delete do.
#pragma once
#include <QString>
#include <QWidget>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace zorel {

class StabloRegistar : public QWidget {
    Q_OBJECT
  public:
    struct Opis {
        QString ime;                  // objectName
        QString naslov;               // caption
        QString meni;                 // the register's menu ("Org.jed...")
        QString imeMenija;            // its objectName ("mnuOJ")
        QString naslovPoruke;         // title of the questions and messages
        QString prviUnos;             // the message of a lower level on an empty tree
        bool vidiPreBrisanja = true;  // the menu's order: "Vidi" before "Brisi"
        bool pomeranja = false;       // toolbar "Prvi", "Prethodni", "Sledeci", "Zadnji"
    };
    struct Cvor {
        int id = 0;
        int roditelj = 0;  // 0 at the top level
        QString tekst;
    };

    StabloRegistar(Opis opis, QWidget* parent = nullptr);

    // The load the first time, then shows the window.
    Q_INVOKABLE void Show();
    void Ucitaj();

    QTreeWidget* stablo() const { return TreeView1; }
    // The node of an id, nullptr when the tree has none; the selected id (0: none).
    QTreeWidgetItem* cvor(int id) const;
    int izabran() const;
    void izaberi(int id);

  public Q_SLOTS:
    // Menu: "IstiNivo", "NiziNivo"; toolbar drop-down: "tlbIstiNivo", "tlbNizi"; "Izmeni",
    // "Vidi", "Brisi"; "Prvi", "Prethodni", "Sledeci", "Zadnji".
    void Komanda(const QString& kljuc);

  protected:
    // Every node; under each parent in the order given. A node whose parent chain does not reach
    // the top is not shown.
    virtual std::vector<Cvor> Cvorovi() = 0;
    // The dialog to add under `roditelj`: the new id, 0 or less when none was added.
    virtual int Dodaj(int roditelj) = 0;
    // The dialog of the node in `editMod` (1 change, 0 view).
    virtual void Otvori(int editMod, int id, int roditelj) = 0;
    // The node's text read again (after an add or a change).
    virtual QString Tekst(int id) = 0;
    virtual bool Obrisi(int id) = 0;
    // When the window closes.
    virtual void Zatvori() {}

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMeni();
    void napraviStablo();
    QTreeWidgetItem* noviCvor(int id, const QString& tekst, QTreeWidgetItem* roditelj);
    static int idCvora(const QTreeWidgetItem* c);
    void dodaj(int roditelj);
    void otvori(int editMod);
    void brisi();
    void pomeri(const QString& kljuc);

    Opis opis_;
    bool ucitan_ = false;
    QTreeWidget* TreeView1;
};

}  // namespace zorel
