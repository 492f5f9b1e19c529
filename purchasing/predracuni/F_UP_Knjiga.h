// F_UP_Knjiga: the book of incoming pre-invoices ("Knjiga ulaznih predracuna") on the shared
// register frame: the pre-invoices of the view (KnjigaPredracuna) with, under the list, the
// payments linked to the current one and the invoices that cover it. Pre-invoices are added,
// changed and viewed through F_UP_Knjiga_Det; payments are linked through the supplier's
// advance and unlinked payments and re-allocated through the statement line's allocation;
// the supplier's financial card opens beside it. While the list is rebuilt (blnSpremno off)
// moves of the row leave the panels.
#pragma once
#include "purchasing/predracuni/KnjigaPredracuna.h"
#include "purchasing/predracuni/clsUlazniPredracun.h"
#include "ui/forma/Registar.h"

class QTableView;

namespace zorel {

class RecordSetModel;

class F_UP_Knjiga : public Registar {
    Q_OBJECT
  public:
    explicit F_UP_Knjiga(QWidget* parent = nullptr);
    ~F_UP_Knjiga() override;

    SelekcijaPredracuna sel = SelekcijaPredracuna::Pocetna();
    bool blnSpremno = false;

    Q_INVOKABLE void Show();
    void UcitajListu();
    void OsveziPanele();
    // The current row read again (whatever the view).
    void OsveziTekuciRed();
    int tekuciId() const;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void DodajUplatu();
    Q_INVOKABLE void IzmeniUplatu();
    Q_INVOKABLE void KarticaPartnera();

    RecordSet& rsUplate();
    RecordSet& rsRacuni();
    QTableView* grdUplate;
    QTableView* grdRacuni;

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    void radnja(const char* ime, const std::function<void()>& f);
    void panelSerije();
    bool citljiv();

    clsUlazniPredracun cls_;
    RecordSetModel* modelUplata_;
    RecordSetModel* modelRacuna_;
    bool otvoren_ = false;
    bool bezLabela_ = false;
};

}  // namespace zorel
