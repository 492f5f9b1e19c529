// frmOProgramu: the about box, shown modally from the main window's "O programu..".
#pragma once
#include <QDialog>

class QLabel;

namespace zorel {

class frmOProgramu : public QDialog {
    Q_OBJECT
  public:
    explicit frmOProgramu(QWidget* parent = nullptr);

    // Form_Load: the maker line shows, then the standard set-up.
    void Ucitaj();

  private:
    QLabel* lblProizvodjac;
};

}  // namespace zorel
