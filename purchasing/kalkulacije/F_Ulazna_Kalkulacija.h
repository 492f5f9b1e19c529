// F_Ulazna_Kalkulacija ("Ulazna kalkulacija"): the read-only register of one stock location's
// purchase calculations (kept at selling prices) in one year, with the lines of the current one;
// it prints the current calculation and the list of a period's calculations by tax rate.
#pragma once
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Ulazna_Kalkulacija : public Registar {
    Q_OBJECT
  public:
    explicit F_Ulazna_Kalkulacija(QWidget* parent = nullptr);

    int lngZlgId = 0;
    QString strZlg;
    int lngGodina = 0;
    bool blnOdustao = false;

    // The location and the year chosen first; cancelled, the browser closes without showing.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void StampajListu();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Stampaj() override { StampajJednu(); }

  private:
    bool izaberi();
    clsUlaznaKalkulacija kalk_;
};

}  // namespace zorel
