// F_Ir_Stampa_Lista: the service-billing register, a second register of outgoing invoices over
// the commands of F_Ir_Lista. It declares its own columns, filter boxes, totals and menus; the
// selection is its own and starts again at every opening; the lines are never typed into, they
// change only through the line dialog ("Dodaj", "Izmeni", "Bri{i"), and the "Nalozi" cell
// spreads a line over work orders. The storno is made only of an invoice posted to stock that
// is not itself a storno, after a question.
#pragma once
#include "sales/register/F_Ir_Lista.h"

namespace zorel {

class F_Ir_Stampa_Lista : public F_Ir_Lista {
    Q_OBJECT
  public:
    explicit F_Ir_Stampa_Lista(QWidget* parent = nullptr);
    ~F_Ir_Stampa_Lista() override;

    static Opis OpisRegistra();

    SelekcijaRacuna& selekcija() override { return sel_; }
    // True with a current invoice not posted to stock.
    bool MozeSeMenjati() const;

    void DodajNovuStavku() override;
    Q_INVOKABLE void IzmeniStavku();
    void BrisiStavku() override;
    void DugmeCelije(int kolona) override;
    void Storniranje() override;
    void Predajnica() override;
    void OpisFiltera(RecordSet& labele) override;
    void StampajListuRacuna() override;
    void ExcelJedan() override;
    // The current invoice by this register's tables: the domestic print (after the unpaid-
    // invoice question) and the foreign one (the language under "VISEJEZICNOST"); a routine
    // not built yet answers "Meni nije definisan".
    Q_INVOKABLE void StampajRacun(bool blnPregled) override;
    Q_INVOKABLE void StampajRacunIno();

  protected:
    void pocetnaSelekcija() override;
    RecordSet Stavke() override;

  private:
    void napraviMenije();
    void otvoriStavku(int editMod, int sirId);
    void idiNaStavku(int sirId);
    void pokreniUslugu(const QString& rutina, bool pregled, int jzId = 0);

    SelekcijaRacuna sel_;
    QPushButton* cmdIzmeniStavku;
};

}  // namespace zorel
