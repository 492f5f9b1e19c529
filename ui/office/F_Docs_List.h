// F_Docs_List: the register of stored Word documents, with copying of a document.
#pragma once
#include "ui/office/RegistarDokumenata.h"
#include "ui/office/clsWord.h"

namespace zorel {

class F_Docs_List : public RegistarDokumenata {
    Q_OBJECT
  public:
    explicit F_Docs_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Kopiraj() override;
    QString poljeFajla() const override;
    QString folder() const override;

  private:
    RecordSet procitaj(int id);

    clsWord dok_;
};

}  // namespace zorel
