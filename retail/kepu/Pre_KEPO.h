// Pre_KEPO ("KEPU knjiga"): the trade record book of one location (or, with
// blnUslugeUMaloprodaji set before it shows, the services sold in retail by a business unit)
// for a period on the shared register frame. The builder is chosen by the year of the period's
// end and the location's pricing; the list adds the balance and the carry columns of the print.
// Manual rows are added, changed, viewed and deleted through Pre_TK_Det; rows built from
// documents (Kepu_Id 0) and the services book take none of these. "Sort", "Trazi" and a click
// on a heading do nothing.
#pragma once
#include "ledger/knjige/RegistarKnjige.h"
#include "retail/kepu/clsKEPO.h"

namespace zorel {

class Pre_KEPO : public RegistarKnjige {
    Q_OBJECT
    Q_PROPERTY(bool blnUslugeUMaloprodaji MEMBER blnUslugeUMaloprodaji)
  public:
    explicit Pre_KEPO(QWidget* parent = nullptr);
    ~Pre_KEPO() override;

    bool blnUslugeUMaloprodaji = false;
    bool blnUslugeUVeleprodaji = false;
    int lngZlgId = 0;
    QString strLager;
    int lngPjId = 0;
    QString strPJ;
    int lngTrId = 0;

    Q_INVOKABLE bool Selekcija() override;

    // The screen's list over a builder's rows: Saldo (charges less discharges so far), the
    // DONOS_ and PRENOS_ columns; Kepu_Id left empty for the services book.
    static RecordSet ListaEkrana(const RecordSet& knjiga, bool usluge);

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override;
    int tekuciRucniId() const override;
    int dijalogReda(int editMod, int kepuId) override;
    bool brisiRed(int kepuId) override;

  private:
    // The builder's rows for the chosen location (or unit) and period.
    void napuni();

    clsKEPO kepo_;
};

}  // namespace zorel
