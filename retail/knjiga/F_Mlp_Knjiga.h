// F_Mlp_Knjiga: the book of retail receipts paid by bank transfer (" Knjiga izlaznih
// maloprodajnih racuna") on the shared register frame: one row per non-zero transfer payment
// row of the selection's receipts (F_Mlp_Knjiga_Sel, the current year at first), the transfer
// amount, what was paid against the receipt and the balance; below the list the payment links
// of the current receipt, where a payment is linked or its allocation changed, beside the
// letters and advances frames, laid out and left empty. Receipts are added, changed, viewed
// and deleted through the retail header dialog; the book prints on rptKIR_Likvi. While the
// list is rebuilt (blnDetalji off) moves of the row leave the payments.
#pragma once
#include "retail/knjiga/KnjigaMLP.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "ui/forma/Registar.h"

class QTableView;

namespace zorel {

class RecordSetModel;

class F_Mlp_Knjiga : public Registar {
    Q_OBJECT
  public:
    explicit F_Mlp_Knjiga(QWidget* parent = nullptr);
    ~F_Mlp_Knjiga() override;

    MlpKnjiga::Selekcija sel;
    QString strPlNaziv;
    bool blnDetalji = false;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void DodajUplatu();
    Q_INVOKABLE void IzmeniUplatu();
    Q_INVOKABLE void KarticaPartnera();
    void UcitajListu();
    void OsveziUplate();
    // The current row read again as the book reads it.
    void OsveziTekuciRed();
    int tekuciId() const;

    RecordSet& rsUplate();
    QTableView* grdUplate = nullptr;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void radnja(const char* ime, const std::function<void()>& f);
    void napraviMenije();
    void napraviDetalje();
    void otvoriRacun(int editMod);
    void naRacun(int zimId);

    clsZaglavljeMLPracuna zim_;
    RecordSetModel* modelUplata_ = nullptr;
    bool otvoren_ = false;
};

}  // namespace zorel
