// F_Tip_Robe_Det: the article-type dialog, the code list's dialog with the code proposal of a
// new type: the two-digit number after the highest code ("01" on an empty table).
// F_Tip_Robe_List: the type register, whose add opens this dialog.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"

namespace zorel {

class F_Tip_Robe_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Tip_Robe_Det(QWidget* parent = nullptr);

    static int Prikazi(int editMod, int trId, QWidget* parent = nullptr);
    // The code proposed for a new type.
    static QString SledecaSifra();

  protected:
    void Procitaj() override;
};

class F_Tip_Robe_List : public F_Sifarnik_Lista {
    Q_OBJECT
  public:
    explicit F_Tip_Robe_List(QWidget* parent = nullptr);

  protected:
    void Dodaj() override;
};

}  // namespace zorel
