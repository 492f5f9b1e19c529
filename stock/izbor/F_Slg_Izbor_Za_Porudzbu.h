// F_Slg_Izbor_Za_Porudzbu: the books of one supplier with their stock (" Izbor robe sa
// lagera"); the user types the quantities to order, and "Odaberi" adds one line of the
// purchase order lngZuporId per book ordered, numbered 1, 2, ..., all or none. Without an order
// (lngZuporId 0) it chooses one position (the supplier's books, or without a supplier those of
// every location) and gives its Rob_Id, Rob_NAZIV and Prod_Cen back.
#pragma once
#include "stock/izbor/IzborPozicije.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {

struct UlazIzboraZaPorudzbu {
    int lngPlId = 0;     // the supplier whose books are listed
    int lngZuporId = 0;  // the order that receives the lines
};

class F_Slg_Izbor_Za_Porudzbu : public IzborPozicije {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId_)
    Q_PROPERTY(int lngZuporId MEMBER lngZuporId_)

  public:
    using Ulaz = UlazIzboraZaPorudzbu;
    using Rezultat = IzabranaRoba;

    explicit F_Slg_Izbor_Za_Porudzbu(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);

    Ulaz ulaz;
    Rezultat rez;

    // The ordered quantity of a shown row (the grid's cell).
    bool postaviPorudzbu(int red, double kolicina);

  protected:
    void Otvori() override;
    void Filtriraj(QLineEdit* promenjen) override;
    void Uzmi(const RecordSet& red) override;
    bool UzmiPrazno() override;
    bool PreZatvaranja() override;
    void Dodaj(const RecordSet&, double) override {}

  private:
    // The lines of every row with a quantity, in list order; false when one was refused.
    bool poruci();

    clsSLG slg_;
    int lngPlId_ = 0;
    int lngZuporId_ = 0;
};

}  // namespace zorel
