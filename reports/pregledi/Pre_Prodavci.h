// Pre_Prodavci ("Prodavci"): per salesperson of the active firm, the period's domestic or foreign
// invoices (turnover, purchase value, returns, margin, payments, counts, days to payment,
// discount), with the current salesperson's invoices below, on the list screen frame. The
// selection is the period, then domestic or foreign (closing that dialog: domestic); the status
// panel reads the period after a load until the list moves. "Stampa" prints the list, the
// current salesperson's invoices or all invoices grouped by salesperson (rptProdavciPoKupcima).
#pragma once
#include "ui/forma/EkranListe.h"

#include <memory>

namespace zorel {

class clsPrihodi;

class Pre_Prodavci : public EkranListe {
    Q_OBJECT
  public:
    explicit Pre_Prodavci(QWidget* parent = nullptr);
    ~Pre_Prodavci() override;

    bool blnIno = false;
    clsPrihodi& prihodi();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    bool IzaberiSopstveno() override;
    void PosleUcitavanja() override;
    QString NaslovJednog() override;
    QString TekstPozicije() const override;
    void Grupno() override;
    void Sume() override;
    void UExcel() override;
    void Stampaj() override;

  private:
    std::unique_ptr<clsPrihodi> prihodi_;
    mutable bool periodUStatusu_ = false;
    bool uStampi_ = false;  // the description lines go to the list print only
};

}  // namespace zorel
