// F_Virmani_Plate "Plate radnika za isplatu ": the net salaries of a run by bank and kind of
// deposit (Z_Grid) and, following the bank row, its employees (S_Grid: unmarked accounts first,
// a click on a heading sorts, the first status panel gives the position in it). It prints the
// employee list of a bank or of every bank, the bank list, one collective order per bank, the
// individual orders of the accounts marked for separate payment, writes the e-banking file and
// hands the FX list over; captions ending in "*" print without preview.
#pragma once
#include "payroll/virmani/VirmaniObracuna.h"

namespace zorel {

class F_Virmani_Plate : public VirmaniObracuna {
    Q_OBJECT
  public:
    explicit F_Virmani_Plate(QWidget* parent = nullptr);

    // The commands of the menus and the toolbar's print menu.
    void StampaListeRadnika(bool pregled = true);  // the bank in focus
    void StampaSvihListi();
    void StampaListeBanaka();
    void ZbirniVirmani(bool pregled);
    void PojedinacniVirmani(bool sveBanke);

    // The payment orders of every employee of every bank (the FX list; the e-banking rows with
    // an empty payer).
    RecordSet NaloziRadnika(const NaloziPlata::Platilac& platilac, QStringList& bezRacuna);

  protected:
    QString Naslov() const override;
    RecordSet ListaObracuna() override;
    RecordSet Stavke() override;
    void StavkePrikazane() override;
    QString TekstPozicije() const override;
    void Stampaj() override { StampaListeRadnika(true); }
    RecordSet NaloziZaHalkom(QStringList& bezRacuna) override;
    RecordSet NaloziZaFx(const NaloziPlata::Platilac& platilac, QStringList& bezRacuna) override;
    QString SredinaImena() const override;

  private:
    RecordSet radniciBanke(const RecordSet& banka) const;
    RecordSet tekucaBanka();
    RecordSet& radnici();
    RecordSet labele(const RecordSet* banka) const;
    void stampajListu(const RecordSet& banka, RecordSet& radnici, bool pregled);
};

}  // namespace zorel
