// F_Excel_List: the register of stored Excel workbooks.
#pragma once
#include "ui/office/RegistarDokumenata.h"
#include "ui/office/clsExcel.h"

namespace zorel {

class F_Excel_List : public RegistarDokumenata {
    Q_OBJECT
  public:
    explicit F_Excel_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    QString poljeFajla() const override;
    QString folder() const override;

  private:
    // Reads one workbook again as a single-row set; the set is closed when the id is not positive
    // or the read fails.
    RecordSet procitaj(int id);

    // Shared by the list load, the single-row read and the delete.
    clsExcel dok_;
};

}  // namespace zorel
