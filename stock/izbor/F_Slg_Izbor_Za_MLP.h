// F_Slg_Izbor_Za_MLP: the retail chooser (" Izbor robe sa lagera") over the positions of the
// firm's retail locations and of the locations that supply a discount shop, with the firm's
// services; for a goods receipt of the business kind "BREM", the positions of lngZlgId. A base
// filter (one location, and "> 0", "= 0" or "Sve") holds under every search; a box filters
// alone, the name and location boxes together. With "PRIKAZATI KOLICINE NA KASI" off no
// quantity shows and "Sve" holds. With "IR MULTI IZBOR" on and a retail invoice to fill, each
// choice adds a line with the quantity of txtKolicina.
#pragma once
#include "stock/izbor/IzborPozicije.h"
#include "stock/pozicije/UslovSLG.h"
#include "stock/pozicije/clsSLG.h"

class QFrame;
class QRadioButton;

namespace zorel {

struct UlazIzboraZaMLP {
    int lngZlgId = 0;        // the location of the "BREM" receipt list
    int lngMagId = 0;        // accepted, returned unchanged
    int lngZlgIdFilter = 0;  // only this location; 0: all
    UslovSLG strWhere;
    bool blnUlaz = false;  // the chooser serves a receipt into stock
    int lngZimIdZaSve = 0;
};

struct RezultatIzboraZaMLP : IzabranaRoba {
    int lngZlgId = 0;  // the chosen row's location
    QString strLager;
    int Sup_Id = 0;  // always 0
    double Popust = 0;
};

class F_Slg_Izbor_Za_MLP : public IzborPozicije {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId READ zlgId)
    Q_PROPERTY(QString strLager READ lager)
    // The barcode filter of the cash register's look-up: the article's barcode or one of its
    // extra barcodes.
    Q_PROPERTY(QString strBarKod READ barKod WRITE postaviBarKod)

  public:
    using Ulaz = UlazIzboraZaMLP;
    using Rezultat = RezultatIzboraZaMLP;

    explicit F_Slg_Izbor_Za_MLP(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz);

    Ulaz ulaz;
    Rezultat rez;

    // The options "> 0", "= 0", "Sve": the code and name boxes emptied, the base filter.
    Q_INVOKABLE void IzaberiOpciju(int opcija);  // 0 optIma, 1 optNema, 2 optSve

  protected:
    void Otvori() override;
    void Filtriraj(QLineEdit* promenjen) override;
    void Uzmi(const RecordSet& red) override;
    void Dodaj(const RecordSet& red, double kolicina) override;

  private:
    QString barKod() const { return barKod_; }
    void postaviBarKod(const QString& kod) {
        barKod_ = kod;
        ulaz.strWhere.barKod(kod);
    }
    bool osnova(int red) const;
    int opcija() const;

    int zlgId() const { return rez.lngZlgId; }
    QString lager() const { return rez.strLager; }

    clsSLG slg_;
    QString barKod_;
    bool bezKolicina_ = false;  // "PRIKAZATI KOLICINE NA KASI" off
    QFrame* Frame;
    QRadioButton* optIma;
    QRadioButton* optNema;
    QRadioButton* optSve;
};

}  // namespace zorel
