// F_Parametri: the editor of the system parameters. One grid, Z_Grid, over every row and
// column of Parametri; each edited cell is written to the table and read into the settings at
// once (a note under the grid says what already open windows do), and closing the form (also
// with Esc) reloads the settings again.
#pragma once
#include <QWidget>

class QLabel;
class QTableView;

namespace zorel {

class RecordSet;

class F_Parametri : public QWidget {
    Q_OBJECT
  public:
    explicit F_Parametri(QWidget* parent = nullptr);
    ~F_Parametri() override;

    // The note shown once a change is saved.
    static const QString kNapomena;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Form_Load();

    class Model;
    QTableView* Z_Grid;
    QLabel* lblNapomena;
    Model* model_;
};

}  // namespace zorel
