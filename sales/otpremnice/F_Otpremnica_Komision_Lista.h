// F_Otpremnica_Komision_Lista: the consignment delivery note register, the delivery note
// register's sibling listing only the notes with a consignment store. Its differences: the
// columns, the article texts with bar code and ISBN, the consignment dialog, a note with items
// kept silently under "NORVO TIM", items priced without the price list, the storno copy left
// unposted (one per note), the consignee's invoice, the storno goods receipt, the two discount
// commands and the consignment note print.
#pragma once
#include "sales/otpremnice/F_Otpremnica_Lista.h"

#include <set>

namespace zorel {

class F_Otpremnica_Komision_Lista : public F_Otpremnica_Lista {
    Q_OBJECT
  public:
    explicit F_Otpremnica_Komision_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    // A copy of the posted note at negated quantities, not posted, current; a note already
    // stornoed is refused.
    void Storniraj() override;
    // The consignee's invoice, then the question whether to open it.
    void PravljenjeRacuna() override;
    void StampajOtpremnicu(bool nalog) override;
    Q_INVOKABLE void StornoPrijemnica();
    Q_INVOKABLE void RabatKupca();
    Q_INVOKABLE void DodeljivanjeRabata();

  protected:
    RecordSet Lista() override;
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    sales::otpremnice::NazivRobe nazivRobe(int so) const override;
    sales::otpremnice::CenaStavkeOtpremnice cenaNoveStavke(int robId, double prodCen,
                                                           double robCena) override;
    bool serijskiNoveStavke() const override { return false; }

  private:
    // The discount commands' checks and question; true to go on.
    bool smeRabat();
    // Every line at the discount, the header's totals after, the items from the first line.
    void upisiRabat(double rabat);

    // Lines added or changed since the last full reload (their other article text).
    std::set<int> izmenjene_;
    bool otvaran_ = false;
};

}  // namespace zorel
