// F_Magacin_List: the register of the active firm's warehouses, the code-list register declared
// for "Magacini" with its own list (per firm, through clsMagacin) and detail dialog
// F_Magacin_Det. After an add every named warehouse shows and the new one is current.
#pragma once
#include "masterdata/organizacija/clsMagacin.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"

namespace zorel {

namespace organizacija {
// The register's declaration.
const sifarnici::Sifarnik& Magacini();
}  // namespace organizacija

class F_Magacin_List : public F_Sifarnik_Lista {
    Q_OBJECT
  public:
    explicit F_Magacin_List(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    int tekuciId() const;
    // The row read again through the class; a closed set when it is gone.
    RecordSet procitaj(int id);

    clsMagacin magacin_;
};

}  // namespace zorel
