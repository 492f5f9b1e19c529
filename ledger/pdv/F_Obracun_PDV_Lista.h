// F_Obracun_PDV_Lista: the VAT calculations of the active firm (" Obracun PDV") on the shared
// register frame, with the lines of the current one (lines whose base and tax are both 0 are
// not shown; the grid is read-only). Change, delete, deleting a line, making lines, posting and
// unposting read the calculation afresh, so one posted by another user meanwhile is refused.
// "3. PDV prijava" prints the return through the dispatcher's clsStampa.
#pragma once
#include "ledger/pdv/clsObracunPDV.h"
#include "ui/forma/Registar.h"

class QPushButton;

namespace zorel {

class F_Obracun_PDV_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Obracun_PDV_Lista(QWidget* parent = nullptr);
    ~F_Obracun_PDV_Lista() override;

    // The first showing stands on the last calculation.
    Q_INVOKABLE void Show();

    Q_INVOKABLE void cmdBrisiStavku_Click();
    Q_INVOKABLE void PravljenjeStavki();
    Q_INVOKABLE void KnjizenjeUFinansijsko();
    Q_INVOKABLE void RasknjizavanjeIzFinansijskog();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void IzveziJedan();
    Q_INVOKABLE void PDVPrijava();

    int tekuciZopId() const;
    RecordSet& rsStavke();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void napraviMenije();
    // The calculation read afresh as a list row (Porez computed); a closed set when it is gone.
    RecordSet procitaj(int zopId);
    bool proknjizen(int zopId);
    void osveziRed();
    void ucitajStavke();
    void staniNa(int zopId);
    RecordSet zaglavljeZaIzlaz();

    bool prikazan_ = false;
    clsObracunPDV cls_;
    QPushButton* cmdBrisiStavku;
    QPushButton* cmdDodajStavku;
};

}  // namespace zorel
