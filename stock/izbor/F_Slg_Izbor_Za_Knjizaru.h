// F_Slg_Izbor_Za_Knjizaru: the bookshop's chooser (" Izbor robe sa lagera") of an article
// from the stock of the retail and discount locations with the book's author and publisher.
// An option ("> 0", "= 0", "Sve") sets the whole filter; the six boxes search together over
// every stock level, the name split on "*".
#pragma once
#include "stock/izbor/IzborPozicije.h"
#include "stock/pozicije/UslovSLG.h"
#include "stock/pozicije/clsSLG.h"

class QFrame;
class QRadioButton;

namespace zorel {

struct UlazIzboraZaKnjizaru {
    int lngZlgId = 0;  // 0: all locations
    int lngMagId = 0;  // returned unchanged
    UslovSLG strWhere;
    int lngZlgIdFilter = 0;
};

struct RezultatIzboraZaKnjizaru : IzabranaRoba {
    int lngZlgId = 0;
    int lngMagId = 0;
    QString strLager;
    int Sup_Id = 0;  // always 0
    double Stanje = 0;
    double Popust = 0;
    bool Zlg_Maloprodaja = false;
    bool Zlg_Prod_Cen = false;
};

class F_Slg_Izbor_Za_Knjizaru : public IzborPozicije {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId READ zlgId WRITE postaviZlgId)
    Q_PROPERTY(int lngMagId READ magId WRITE postaviMagId)
    // The barcode filter of the cash register's look-up: the article's barcode or one of its
    // extra barcodes.
    Q_PROPERTY(QString strBarKod READ barKod WRITE postaviBarKod)

  public:
    using Ulaz = UlazIzboraZaKnjizaru;
    using Rezultat = RezultatIzboraZaKnjizaru;

    explicit F_Slg_Izbor_Za_Knjizaru(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz);

    Ulaz ulaz;
    Rezultat rez;

    Q_INVOKABLE void IzaberiOpciju(int opcija);  // 0 optIma, 1 optNema, 2 optSve

  public Q_SLOTS:
    void reject() override;

  protected:
    void Otvori() override;
    void Filtriraj(QLineEdit* promenjen) override;
    void Uzmi(const RecordSet& red) override;
    bool UzmiPrazno() override;
    void Dodaj(const RecordSet&, double) override {}

  private:
    QString barKod() const { return barKod_; }
    void postaviBarKod(const QString& kod) {
        barKod_ = kod;
        ulaz.strWhere.barKod(kod);
    }
    int zlgId() const { return rez.lngZlgId; }
    int magId() const { return rez.lngMagId; }
    void postaviZlgId(int id) { ulaz.lngZlgId = rez.lngZlgId = id; }
    void postaviMagId(int id) { ulaz.lngMagId = rez.lngMagId = id; }

    clsSLG slg_;
    QString barKod_;
    int opcija_ = 0;
    bool pretrazeno_ = false;  // a box was typed in since the last option
    QFrame* Frame;
    QRadioButton* optIma;
    QRadioButton* optNema;
    QRadioButton* optSve;
};

}  // namespace zorel
