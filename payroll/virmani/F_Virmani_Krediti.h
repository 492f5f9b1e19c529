// F_Virmani_Krediti "Rate kredita za isplatu ": the loan instalments a run deducted, by creditor
// account (Z_Grid), the group loans of the creditor in focus (Gk_Grid) and the instalments of
// both (S_Grid, only those above 0); each list follows the one before it. It prints the
// instalment lists, one order per creditor, per group loan or per instalment, writes the
// e-banking file and hands the FX list over (every instalment of each creditor).
#pragma once
#include "payroll/virmani/NaloziObaveza.h"
#include "payroll/virmani/VirmaniObracuna.h"

namespace zorel {

class F_Virmani_Krediti : public VirmaniObracuna {
    Q_OBJECT
  public:
    explicit F_Virmani_Krediti(QWidget* parent = nullptr);

    void StampaListe(bool pregled = true);
    void SveListe();
    void JedanVirman();
    void VirmaniPoGrupama(bool dijalog = true);
    void PojedinacniVirmani(bool dijalog = true);
    void SviVirmani();

    QTableView* gridGrupa() const { return gkGrid_; }
    RecordSet& grupe();
    RecordSet& rate();
    void PostaviGrupu(int red);

  protected:
    QString Naslov() const override;
    RecordSet ListaObracuna() override;
    RecordSet Stavke() override;
    void StavkePrikazane() override;
    QString TekstPozicije() const override;
    RecordSet Labele() override;
    void Stampaj() override { StampaListe(true); }
    void UExcel() override;
    RecordSet NaloziZaHalkom(QStringList& bezRacuna) override;
    RecordSet NaloziZaFx(const NaloziPlata::Platilac& platilac, QStringList& bezRacuna) override;
    QString SredinaImena() const override;
    bool IzborRacunaZaFx() const override { return false; }
    void resizeEvent(QResizeEvent* e) override;

  private:
    RecordSet tekuciKreditor();
    RecordSet tekucaGrupa();
    RecordSet rateGrupe(const RecordSet& kreditor, int gkrId) const;
    RecordSet sveRate(const NaloziPlata::Platilac& platilac);
    void stampajNaloge(RecordSet& nalozi, bool pregled);
    bool dijalogRata(NaloziObaveza::Dijalog& d, const RecordSet& k, bool prikazi);
    QTableView* gkGrid_ = nullptr;
    bool prati_ = true;
    bool samoRate_ = false;  // a group-loan row change: the instalments only
};

}  // namespace zorel
