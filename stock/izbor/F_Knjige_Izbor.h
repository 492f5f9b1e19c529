// F_Knjige_Izbor: the bookshop's chooser (" Izbor knjige") of articles with their book data,
// one filter box at a time. Opened on an incoming invoice (Zur_Id), a barcode scanned into
// txtBarkod and ended with Enter adds the book to the invoice at once (one more on a repeat),
// and Enter chooses nothing.
#pragma once
#include "masterdata/knjige/clsKnjige.h"
#include "stock/izbor/IzborPozicije.h"

class QPushButton;

namespace zorel {

struct UlazIzboraKnjige {
    int Zlg_Id = 0;           // the document's stock location
    int Zur_Id = 0;           // the incoming invoice scanned into; 0: a plain choice
    int Pl_Id_Dobavljac = 0;  // 0: all suppliers
    UslovKnjiga strWhere;
};

struct RezultatIzboraKnjige : IzabranaRoba {
    double Knj_Rabat = 0;
    double Knj_Popust = 0;
    bool blnKnjiga = false;
};

class F_Knjige_Izbor : public IzborPozicije {
    Q_OBJECT
    Q_PROPERTY(int Zlg_Id MEMBER zlgId_)
    Q_PROPERTY(int Zur_Id MEMBER zurId_)
    Q_PROPERTY(int Pl_Id_Dobavljac MEMBER plId_)

  public:
    using Ulaz = UlazIzboraKnjige;
    using Rezultat = RezultatIzboraKnjige;

    explicit F_Knjige_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);

    Ulaz ulaz;
    Rezultat rez;

    // The book of a scanned barcode onto the invoice; false when nothing was added.
    bool Skeniraj(const QString& barKod);
    // The selling price of a scanned book: from the discount (with its VAT outside wholesale,
    // to the nearest half) for a location at selling prices, the position's own price when
    // there is one (cenaPozicije not below 0), else the article's price in wholesale, else 0.
    static double CenaSkeniraneKnjige(bool prodCen, bool veleprodaja, double robCena, double popust,
                                      double stopa, double cenaPozicije);

    Q_INVOKABLE void cmdNovaKnjiga_Click();
    Q_INVOKABLE void cmdIzmenaKnjige_Click();
    Q_INVOKABLE void cmdNovaRoba_Click();
    Q_INVOKABLE void cmdIzmenaRobe_Click();

  public Q_SLOTS:
    void reject() override;

  protected:
    void Otvori() override;
    void Filtriraj(QLineEdit* promenjen) override;
    void Uzmi(const RecordSet& red) override;
    bool Enter(QLineEdit* box) override;
    void Dodaj(const RecordSet&, double) override {}

  private:
    void otvoriDetalj(const char* ime, int editMod, int robId);

    clsKnjige knjige_;
    int zlgId_ = 0, zurId_ = 0, plId_ = 0;
    QPushButton* cmdNovaRoba;
    QPushButton* cmdIzmenaRobe;
};

}  // namespace zorel
