// F_Sifarnik_Lista: the register of a declared code list (objectName and caption from the
// declaration's `registar`, e.g. F_Drzave "Drzave"), on the shared register frame: the list
// through the list's class, add / change / view through its detail dialog (a change re-reads the
// row even after "Odustani"), delete after "Jeste li sigurni?" ("Neuspe{no brisanje" keeps the
// row), print and export under the declared title.
#pragma once
#include "masterdata/sifarnici/clsSifarnik.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Sifarnik_Lista : public Registar {
    Q_OBJECT
public:
    explicit F_Sifarnik_Lista(const sifarnici::Sifarnik& s, QWidget* parent = nullptr);

protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

private:
    const sifarnici::Sifarnik& s_;
    clsSifarnik cls_;
};

}  // namespace zorel
