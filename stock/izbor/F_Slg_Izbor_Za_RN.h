// F_Slg_Izbor_Za_RN: the chooser (" Izbor robe sa lagera") of a material for a work-order
// template over the positions of the firm's non-retail locations, or, for a purchase-order
// line (blnPorudzba), over the positions of all its locations. lngZlgIdFilter limits the list
// to one location until a box is typed in; each box then filters alone.
#pragma once
#include "stock/izbor/IzborPozicije.h"
#include "stock/pozicije/clsSLG.h"

namespace zorel {

struct UlazIzboraZaRN {
    bool blnPorudzba = false;
    int lngZlgIdFilter = 0;
};

struct RezultatIzboraZaRN : IzabranaRoba {
    int lngZlgId = 0;
    QString strLager;
    int Sup_Id = 0;  // always 0
};

class F_Slg_Izbor_Za_RN : public IzborPozicije {
    Q_OBJECT
    Q_PROPERTY(bool blnPorudzba MEMBER blnPorudzba_)
    Q_PROPERTY(int lngZlgIdFilter MEMBER lngZlgIdFilter_)
    Q_PROPERTY(int lngZlgId READ zlgId)
    Q_PROPERTY(QString strLager READ lager)
    Q_PROPERTY(double Pros_cen READ prosCen)
    Q_PROPERTY(double Rob_Cena READ robCena)
    Q_PROPERTY(QString Jm_Oznaka READ jm)
    Q_PROPERTY(double Por_Stopa READ porStopa)
    Q_PROPERTY(int Sup_Id READ supId)

  public:
    using Ulaz = UlazIzboraZaRN;
    using Rezultat = RezultatIzboraZaRN;

    explicit F_Slg_Izbor_Za_RN(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz);

    Ulaz ulaz;
    Rezultat rez;

  protected:
    void Otvori() override;
    void Filtriraj(QLineEdit* promenjen) override;
    void Uzmi(const RecordSet& red) override;
    bool UzmiPrazno() override;
    void Dodaj(const RecordSet&, double) override {}

  private:
    int zlgId() const { return rez.lngZlgId; }
    QString lager() const { return rez.strLager; }
    double prosCen() const { return rez.Pros_cen; }
    double robCena() const { return rez.Rob_Cena; }
    QString jm() const { return rez.Jm_Oznaka; }
    double porStopa() const { return rez.Por_Stopa; }
    int supId() const { return rez.Sup_Id; }

    clsSLG slg_;
    // The dispatcher's callers set the inputs by name before the load.
    bool blnPorudzba_ = false;
    int lngZlgIdFilter_ = 0;
};

}  // namespace zorel
