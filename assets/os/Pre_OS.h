// Pre_OS: "Pregled osnovnih sredstava - presecno", the state today of the selected fixed assets
// in one of four views chosen through "Izbor" (lngTip: 0 per asset, 1 per group, 2 per account,
// 3 per account and unit), each with its own columns and filter boxes in the one grid; the
// view's list is read again at every switch and confirmed selection, its first row current.
// The selection opens with the screen (cancelled: the screen closes). "Sum" totals the three
// values; "Stampa" ("tlbLista") prints the view's grid, "tlbGrupe", "tlbKonta" and "tlbOJ" the
// grouped layouts; "Kartica osnovnog sredstva" opens the card of the current asset, in view 0
// only. Esc in views 1 to 3 closes the screen even with the filter row shown.
#pragma once
#include "assets/os/StanjeOS.h"

namespace zorel {

class Pre_OS : public RegistarStanjaOS {
    Q_OBJECT
  public:
    explicit Pre_OS(QWidget* parent = nullptr);

    int lngTip = 0;

    Q_INVOKABLE void Show();
    // "Izbor": Izb_Opcije with the four views; no choice changes nothing.
    void Izbor();
    // The view `tip` read and shown.
    void UcitajPregled(int tip);
    void Kartica();
    // The list print's title and orientation (2 landscape) for the current view.
    QString NaslovStampe() const;
    int OrijentacijaStampe() const;
    RecordSet Labele() override;
    // The grouped prints and their texts.
    rptOSStanje::Postavke PostavkeGrupne(rptOSStanje::Vrsta v) const;
    void StampajGrupno(rptOSStanje::Vrsta v);

  protected:
    RecordSet Lista() override;
    void Osvezi() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool otvoren_ = false;
};

}  // namespace zorel
