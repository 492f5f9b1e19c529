// F_Slg_Izbor: the chooser of an article from the positions of a stock location (" Izbor robe
// sa lagera"), shown modally. A caller fills the input struct per call, calls Izaberi() and
// reads the result (also in `rez` and by name through the properties after closing).
//
// The list is the first that applies: customer orders, the lines of an invoice for returns,
// pre-invoices, else the position chooser's list of lngZlgId. The six search boxes filter it
// together. With "IR MULTI IZBOR" on and an invoice or transfer to fill, each choice adds a line
// with the quantity of txtKolicina and the chooser stays open (Rob_Id stays 0).
#pragma once
#include "stock/izbor/IzborPozicije.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/pozicije/UslovSLG.h"
#include "stock/pozicije/clsSLG.h"

class QPushButton;

namespace zorel {

struct UlazIzboraSaLagera {
    int lngZlgId = 0;
    int lngMagId = 0;     // 0: the whole location
    int lngZlgIdMlp = 0;  // a retail location whose selling prices the list shows
    UslovSLG strWhere;
    int lngZurId = 0;  // an incoming invoice whose lines are returned
    int lngZirId = 0;  // an outgoing invoice whose lines are returned (wins over lngZurId)
    int lngZirIdZaSve = 0;
    int lngZprenIdZaSve = 0;
    bool blnPorudzba = false;
    bool blnZaPredracun = false;
    bool blnPrikazatiSve = false;  // accepted; the list does not depend on it
};

struct RezultatIzboraSaLagera : IzabranaRoba {
    double Stanje = 0;
    double dblRabat = 0;
};

class F_Slg_Izbor : public IzborPozicije {
    Q_OBJECT
    Q_PROPERTY(double Pros_cen READ prosCen)
    Q_PROPERTY(double Rob_Cena READ robCena)
    Q_PROPERTY(QString Jm_Oznaka READ jmOznaka)
    Q_PROPERTY(double Por_Stopa READ porStopa)
    Q_PROPERTY(double Stanje READ stanje)
    Q_PROPERTY(double dblRabat READ rabat)

  public:
    using Ulaz = UlazIzboraSaLagera;
    using Rezultat = RezultatIzboraSaLagera;

    explicit F_Slg_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz);

    Ulaz ulaz;
    Rezultat rez;

    Q_INVOKABLE void Command1_Click();  // "Unos robe"
    Q_INVOKABLE void Command2_Click();  // "Izmena robe"

  protected:
    void Otvori() override;
    void Filtriraj(QLineEdit* promenjen) override;
    void Uzmi(const RecordSet& red) override;
    void Dodaj(const RecordSet& red, double kolicina) override;

  private:
    void procitajListu(int robId);
    void prikaziDetalj(int editMod, int robId);
    bool zaPovratnice() const { return ulaz.lngZurId > 0 || ulaz.lngZirId > 0; }

    double prosCen() const { return rez.Pros_cen; }
    double robCena() const { return rez.Rob_Cena; }
    QString jmOznaka() const { return rez.Jm_Oznaka; }
    double porStopa() const { return rez.Por_Stopa; }
    double stanje() const { return rez.Stanje; }
    double rabat() const { return rez.dblRabat; }

    clsSLG slg_;
    VisestrukiIzbor::ZaglavljePrenosnice prenosnica_;
    QPushButton* Command1;
    QPushButton* Command2;
};

// What a row of a stock list gives the multiple-choice add.
VisestrukiIzbor::Red RedIzbora(const RecordSet& red);

}  // namespace zorel
