// F_Parametri: the editor of the system parameters. One grid, Z_Grid, over every row and
// column of Parametri; each edited cell is written to the table at once, and closing the form
// reloads the settings so that a change takes effect immediately.
#pragma once
#include <QWidget>

class QTableView;

namespace zorel {

class RecordSet;

class F_Parametri : public QWidget {
    Q_OBJECT
  public:
    explicit F_Parametri(QWidget* parent = nullptr);
    ~F_Parametri() override;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Form_Load();

    class Model;
    QTableView* Z_Grid;
    Model* model_;
};

}  // namespace zorel
