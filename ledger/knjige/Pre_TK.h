// Pre_TK ("Trgovacka knjiga - (KEPU od 2010.g.)"): the trade book of one retail store for a
// period on the shared register frame. The selection proposes the only retail store that is not
// a consignment store (or asks for one), asks for the period and, under "USLOVNA NIVELACIJA",
// whether levellings are shown; every selection, add, change and delete builds the book again.
// Rows built from documents and the carry-over row (Tk_Id 0) cannot be changed, viewed or
// deleted. A click on a heading sorts nothing.
#pragma once
#include "ledger/knjige/RegistarKnjige.h"
#include "ledger/knjige/clsTK.h"

namespace zorel {

class Pre_TK : public RegistarKnjige {
    Q_OBJECT
  public:
    explicit Pre_TK(QWidget* parent = nullptr);

    int lngZlgId = 0;
    QString strZlg;
    bool blnNivelacije = true;

    Q_INVOKABLE bool Selekcija() override;

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    int tekuciRucniId() const override;
    int dijalogReda(int editMod, int tkId) override;
    bool brisiRed(int tkId) override;

  private:
    clsTK cls_;
};

}  // namespace zorel
