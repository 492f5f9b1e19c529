// IzborAvansa: the chooser frame of the advance choosers: the chosen row's amounts given as
// texts ("0" when nothing was chosen), and "Odaberi" over an empty list answering as
// "Odustani" does.
#pragma once
#include "ui/IzborOkvir.h"

#include <vector>

namespace zorel {

class IzborAvansa : public IzborOkvir {
    Q_OBJECT
  protected:
    // `iznosi`: the fields of the amounts, each given in the property of its name.
    IzborAvansa(Opis opis, std::vector<const char*> iznosi, QWidget* parent);

    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pritisnuto() override;

  private:
    std::vector<const char*> iznosi_;
};

}  // namespace zorel
