// F_Slg_Izbor_Za_Odjavu: the chooser (" Izbor robe za odjavu") of sold consignment goods for
// a sign-off report to the consignor, up to a date asked on opening; only rows still to report
// show. "Odaberi sve" adds every listed row to the report lngZuoID at once, all or none.
#pragma once
#include "stock/izbor/IzborPozicije.h"
#include "stock/pozicije/clsSLG.h"

#include <QDateTime>

class QFrame;
class QRadioButton;
class QPushButton;

namespace zorel {

struct UlazIzboraZaOdjavu {
    int lngZlgId = 0;  // the report's location
    int lngPlId = 0;   // the consignor, a legal
    int lngFlId = 0;   // or a natural person
    QDateTime dtDo;    // the sales counted up to this day (returned as chosen)
    bool blnRate = false;
    int lngZuoID = 0;  // the report "Odaberi sve" adds to
    int lngZlgIdFilter = 0;
};

struct RezultatIzboraZaOdjavu : IzabranaRoba {
    double Kolicina = 0;
    double Nab_Cen = 0;
    double Neto_cen = 0;
    double Rabat = 0;
    int Sup_Id = 0;  // always 0
    QDateTime dtDo;
};

class F_Slg_Izbor_Za_Odjavu : public IzborPozicije {
    Q_OBJECT
    Q_PROPERTY(double Kolicina READ kolicina)
    Q_PROPERTY(double Rabat READ rabat)
    Q_PROPERTY(double Neto_cen READ netoCen)

  public:
    using Ulaz = UlazIzboraZaOdjavu;
    using Rezultat = RezultatIzboraZaOdjavu;

    explicit F_Slg_Izbor_Za_Odjavu(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz);

    Ulaz ulaz;
    Rezultat rez;

    // The options "Redovno", "Rate", "Sve" (shown for "HOLMI"): the list filled again.
    Q_INVOKABLE void IzaberiOpciju(int opcija);  // 0 optRedovno, 1 optRate, 2 optSve
    // Every row shown, as filtered, onto the report in one transaction; the chooser closes
    // with nothing chosen. A refused line undoes the lines before it and keeps it open.
    Q_INVOKABLE void cmdOdaberiSve_Click();

    // A row's values ("Odaberi" unless `zaSve`): outside a bookshop "Odaberi sve" prices the
    // line at the selling price less its VAT.
    static Rezultat Vrednosti(const RecordSet& red, bool zaSve);

  public Q_SLOTS:
    void reject() override;

  protected:
    void Otvori() override;
    void Filtriraj(QLineEdit* promenjen) override;
    void Uzmi(const RecordSet& red) override;
    bool UzmiPrazno() override;
    void Dodaj(const RecordSet&, double) override {}

  private:
    void napuni();
    double kolicina() const { return rez.Kolicina; }
    double rabat() const { return rez.Rabat; }
    double netoCen() const { return rez.Neto_cen; }

    clsSLG slg_;
    bool pretrazeno_ = false;  // a box was typed in: the location filter no longer holds
    QFrame* Frame;
    QRadioButton* optRedovno;
    QRadioButton* optRate;
    QRadioButton* optSve;
    QPushButton* cmdOdaberiSve;
};

}  // namespace zorel
