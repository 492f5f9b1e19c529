// F_Zuk_Odjava_Sel: the selection of the sign-off register ("Selekcija"): the stock location
// (its "..." clears a chosen one, else chooses), the period and the posted flag ("Sve" by
// default). The caller sets `sel`, shows it modally and reads `sel` back when blnSelektovati
// says "Selektuj" or "Osve`i sve" (every field back to its default) was pressed; "Izlaz"
// changes nothing.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class RecordSet;

struct SelekcijaOdjava {
    int zlgId = 0;
    QString zlg;
    QDateTime od, doDana;  // invalid: no bound
    enum Proknjizeno { Neproknjizene = 0, Proknjizene = 1, Sve = 2 } proknjizeno = Sve;

    // Whether a row of the sign-off list (Zlg_Id, Zuo_Dat_Dok, Zuo_Proknjizeno) passes; a
    // row without a date passes no date bound.
    bool propusta(const RecordSet& red) const;
};

class F_Zuk_Odjava_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Zuk_Odjava_Sel(QWidget* parent = nullptr);

    SelekcijaOdjava sel;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
