// F_ZOOS_Poreski_Lista "Poreski obracuni amortizacije": every tax depreciation calculation of
// the active firm, the last one current, with its lines (per asset and pooled group, or by
// account or by accounting group). Add is refused while an unposted calculation exists, else
// F_ZOOS_Poreski_Det adds the header and, when the user wants, forms its lines with it; "Pravljenje
// stavki" deletes an unposted calculation's lines and forms them again. Lines of an unposted
// calculation are added by hand ("Dodaj": an asset, else a tax group), deleted ("Bri{i") and
// typed into, each change saved at once with the row's values, nothing recomputed. Prints: group
// I's asset lines (rptOSObracun) and the form OA of the pooled lines (rptOSObracunPoreski).
#pragma once
#include "assets/obracun/F_ZOOS_Lista.h"

#include <functional>

namespace zorel {

class F_ZOOS_Poreski_Lista : public F_ZOOS_Lista {
    Q_OBJECT
  public:
    explicit F_ZOOS_Poreski_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PravljenjeStavki();
    Q_INVOKABLE void StampajPrvuGrupu();
    Q_INVOKABLE void StampajOstaleGrupe();

    // What the two prints take: their texts and firm, and their rows (group I: the asset lines;
    // groups II to V: the pooled lines as the form's rows).
    assets::PostavkeObracuna PostavkePrveGrupe() const;
    RecordSet RedoviPrveGrupe();
    assets::PostavkeObracuna PostavkeOstalihGrupa() const;
    RecordSet RedoviOstalihGrupa();
    // The lines grid's set.
    RecordSet& rsStavke();

  protected:
    RecordSet Stavke() override;
    void Dodaj() override;
    void StavkaIzmenjena(int kolona) override;

  private:
    bool proknjizen(const char* poruka);
    RecordSet linije(const std::function<bool(const RecordSet&)>& prolazi);
    void naPrvuLiniju();
};

}  // namespace zorel
