// F_Procesi_List: the processes as a tree (TreeView1, node keys "K" + Proc_Id) and, for the
// selected process, the rights of every organisational unit of the active firm and of every
// role, each right switched with one click and written at once. The process list is read once;
// adds, deletes and changes adjust the tree in place.
#pragma once
#include "core/prava/clsPravaPristupa.h"
#include "core/procesi/clsProcesi.h"
#include "data/RecordSet.h"

#include <QWidget>
#include <memory>

class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class QMenu;

namespace zorel {

// A name without its leading ordinal: a run of digits, dots and blanks removed up to the first
// other character. A name that does not start with a digit (after blanks) comes back as it is.
QString BezRednogBroja(const QString& naziv);

class F_Procesi_List : public QWidget {
    Q_OBJECT
  public:
    explicit F_Procesi_List(QWidget* parent = nullptr);
    ~F_Procesi_List() override;

    // The load the first time, then shows the window.
    Q_INVOKABLE void Show();
    void Ucitaj();

    // The node of a process, nullptr when the tree has none; the selected process (0: none).
    QTreeWidgetItem* cvor(int procId) const;
    int izabraniProces() const;
    void izaberi(int procId);

  public Q_SLOTS:
    // "IstiNivo", "NiziNivo", "Izmeni", "Brisi", "Vidi", "Sledeci", "Skidanje".
    void Komanda(const QString& kljuc);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    struct Grid;

    void napraviMeni();
    void napraviStablo();
    QTreeWidgetItem* noviCvor(int procId, const QString& naziv, QTreeWidgetItem* roditelj);
    void prikaziPrava();
    void popuni(Grid& g, const RecordSet& redovi, const RecordSet& prava);
    void prebaci(Grid& g, int red, const QString& polje);
    void osveziTekst(QTreeWidgetItem* cvor);
    void dodaj(bool niziNivo);
    void prikaziDetalj(int editMod);
    void brisi();
    void sledeci();
    void skiniRedneBrojeve();

    clsProcesi procesi_;
    clsPravaPristupa prava_;
    RecordSet ojs_;
    RecordSet uloge_;
    bool ucitan_ = false;

    QTreeWidget* TreeView1;
    QMenu* mnuAlati;
    std::unique_ptr<Grid> grdOJ_;
    std::unique_ptr<Grid> grdUloge_;
};

}  // namespace zorel
