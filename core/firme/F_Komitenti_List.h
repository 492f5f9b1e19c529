// F_Komitenti_List: the register of the firms kept in the database. Opened without arguments.
#pragma once
#include "core/firme/clsKomitent.h"

#include <QWidget>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QStatusBar;
class QTableWidget;
class QToolBar;

namespace zorel {

class F_Komitenti_List : public QWidget {
    Q_OBJECT
  public:
    explicit F_Komitenti_List(QWidget* parent = nullptr);

    // The toolbar's button keys.
    void Toolbar1_ButtonClick(const QString& kljuc);
    void Dodaj();
    void Izmeni();
    void Brisi();
    void Vidi();
    void PrikaziFilter(bool prikazi);

    // The register's own rows (for tests and the grid).
    const RecordSet& lista() const { return rs_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void napuni();
    void prikazi();
    void primeniFilter();
    void pomeri(int kako);  // 0 first, 1 previous, 2 next, 3 last
    void statusRed();
    int tekuciKomId();
    int tekuciPlId();
    void pokaziDetalj(int editMod, int komId, int* noviId = nullptr);
    void sortiraj(int kolona);

    clsKomitent komitent_;
    RecordSet rs_;

    QMenuBar* meni_;
    QToolBar* Toolbar1;
    QGroupBox* frmFilter;
    std::vector<QLineEdit*> txtFilter;
    QTableWidget* Z_Grid;
    QStatusBar* StatusBar1;
    QLabel* panel1_;
};

}  // namespace zorel
