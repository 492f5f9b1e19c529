// F_M4_List "M4": the register of the yearly M-4 rows of the active firm's employees or
// founders (payroll/plate/M4Lista.h), built in memory for a chosen year. At opening and on
// "Selekcija" (F10): the year (cancelled at opening: the register closes unseen), the check that
// no month of the year has 0 working days, the question "Osniva~i?", the load. Filter over
// the surname and the name, sort, Excel with the year's line, the pension fund's text file,
// the single M-4 of the current row and the M-4K list (F9). Nothing is written to the database.
#pragma once
#include "ui/forma/Registar.h"

class QLabel;

namespace zorel {

class F_M4_List : public Registar {
    Q_OBJECT
  public:
    explicit F_M4_List(QWidget* parent = nullptr);

    int lngGodina = 0;
    bool blnOsnivaci = false;

    Q_INVOKABLE void Show();
    // The year, the working-days check, employees or founders, then UcitajM4; false when the
    // year chooser was cancelled.
    bool PromeniSelekciju();
    void UcitajM4();
    // The text file of the shown rows, in their order; nothing when no path was chosen or a
    // row would not fit its fixed positions (then a message lists those rows).
    void mnuTxt_Click();
    void StampajM4();
    void StampajM4K();

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void postaviPanele();

    RecordSet ulaz_;  // the rows of the last load
    int ucitanaGodina_ = 0;
    bool izabrano_ = false;
    QLabel* panel2_ = nullptr;
    QLabel* panel3_ = nullptr;
};

}  // namespace zorel
