// F_Uloge_List: the register of the users' roles. Add, change and view open F_Uloge_Det; a
// row added or changed is read again through clsUloge::Vidi. Its columns keep their widths
// when the window is resized.
#pragma once
#include "core/prijava/clsUloge.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Uloge_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Uloge_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    RecordSet procitaj(int uloId);

    clsUloge uloge_;
};

}  // namespace zorel
