// F_Virmani_Samodoprinosi "Mesni samodoprinosi": the local self-contributions a run withheld, one
// line per municipality or local community (the payee the community when there is one). It
// prints the list and one payment order per line (only after "Odaberi"), writes the e-banking
// file (always model "97" and code "253") and hands the FX list over. The filter box filters
// the municipality.
#pragma once
#include "payroll/virmani/VirmaniObracuna.h"

namespace zorel {

class F_Virmani_Samodoprinosi : public VirmaniObracuna {
    Q_OBJECT
  public:
    explicit F_Virmani_Samodoprinosi(QWidget* parent = nullptr);

    void Virmani();

  protected:
    QString Naslov() const override;
    RecordSet ListaObracuna() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void UExcel() override;
    RecordSet NaloziZaHalkom(QStringList& bezRacuna) override;
    RecordSet NaloziZaFx(const NaloziPlata::Platilac& platilac, QStringList& bezRacuna) override;
    QString SredinaImena() const override;

  private:
    RecordSet nalozi(const NaloziPlata::Platilac& platilac);
};

}  // namespace zorel
