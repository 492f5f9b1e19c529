// Pre_Eko ("Eko takse"): the plastic bags placed on the market in a period, on the list screen
// frame: per article the imported plus produced minus exported quantity in its unit and in
// kilograms, and the current article's days below. The lists are clsRoba's eco-tax lists; a
// failed query leaves the previous ones. Add, change and delete do nothing; the prints are the
// toolbar's "Stampa" entries.
#pragma once
#include "masterdata/artikli/clsRoba.h"
#include "ui/forma/EkranListe.h"

namespace zorel {

class Pre_Eko : public EkranListe {
    Q_OBJECT
  public:
    explicit Pre_Eko(QWidget* parent = nullptr);

    clsRoba& roba() { return roba_; }

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    QString NaslovJednog() override;

  private:
    clsRoba roba_;
};

}  // namespace zorel
