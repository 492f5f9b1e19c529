// F_Excel_Det: one stored Excel workbook. The caller sets EditMod (0 view, 1 change, 2 add) and
// ED_Id and shows it modally; after a save ED_Id holds the saved workbook's id.
#pragma once
#include "ui/forma/Detalj.h"
#include "ui/office/clsExcel.h"

class QLabel;

namespace zorel {

class F_Excel_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int ED_Id MEMBER ED_Id)

  public:
    explicit F_Excel_Det(QWidget* parent = nullptr);

    int ED_Id = 0;

    static int Prikazi(int editMod, int edId, QWidget* parent);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsExcel dok_;
    QLineEdit* txtRedBr;
    QLineEdit* txtDatum;
    QLineEdit* txtNaziv;
    QLabel* lblFajl;
    QPushButton* cmdFajl;
    QWidget* redFajla_;
};

}  // namespace zorel
