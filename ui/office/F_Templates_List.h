// F_Templates_List: the register of Word templates. Adding, changing and deleting keep the
// register's own copy of the list in place; a system template cannot be changed or deleted.
#pragma once
#include "ui/office/RegistarDokumenata.h"
#include "ui/office/clsTemplates.h"

namespace zorel {

class F_Templates_List : public RegistarDokumenata {
    Q_OBJECT
  public:
    explicit F_Templates_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    QString poljeFajla() const override;
    QString folder() const override;

  private:
    bool sistemski();
    RecordSet procitaj(int id);

    clsTemplates tmpl_;
};

}  // namespace zorel
