// F_Plate_List "Plate": the salaries of one payroll run (lngOpId) that pass the selection
// (F_Plate_Sel), each with its gross, contributions, tax, net, chamber contributions and the
// employer's total cost. A run without a shown salary asks at every opening whether to make
// the list. Salaries are added one by one or all, changed and deleted while unposted, their
// elements opened, posted and unposted one by one or over the shown rows (unposting refused
// while the run is posted to the ledger), made again from points or bases (posted ones are
// final and passed over) and printed: the list for signatures, the recapitulation, one pay
// slip or all. The selection stays from one opening to the next.
#pragma once
#include "payroll/plate/ListaPlata.h"
#include "payroll/plate/clsPlata_BUS.h"
#include "ui/forma/Registar.h"
#include "ui/report/modStampa.h"

namespace zorel {

class F_Plate_List : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngOpId MEMBER lngOpId)
    Q_PROPERTY(bool blnProknjizen MEMBER blnProknjizen)
  public:
    explicit F_Plate_List(QWidget* parent = nullptr);

    // The register's columns, also the declared salary's.
    static modRs::KoloneGrida koloneZaglavljaRegistra();

    int lngOpId = 0;
    bool blnProknjizen = false;
    SelekcijaPlata selekcija;

    // Each opening: the chamber percent and the run's list read again, then the question when
    // no row shows.
    Q_INVOKABLE void Show();
    // Shown modally by the run register; the shared window opens without modality after.
    Q_INVOKABLE int exec();
    double procenatKomora() const { return komore_; }

    void DodajSve();
    void StavkePlate();
    void Selekcija();
    void Proknjizi();
    void Rasknjizi();
    void ProknjiziSve();
    void RasknjiziSve();
    void BrutoOsnovice();
    void PravljenjePlata();
    void Rekapitulacija();
    void Listic();
    void SviListici();
    // "Izvoz listica u HTML": the pay slips by e-mail.
    void IzvozListicaUHTML();

    // The description under the title of the list for signatures.
    QString opisListeZaPotpise() const;
    // What the recapitulation prints: the title, the description lines, the totals, and
    // "Komore" left out at a chamber percent of 0.
    modStampa::ParametriListe parametriRekapitulacije();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    RecordSet Labele() override;
    // "2. Lista za potpise".
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int tekuciId() const;
    bool proknjizena() const;
    // The current row read again (its number kept), without rebuilding the view when `obnovi`
    // is false.
    void osvezi(int pltId, bool obnovi = true);
    int otvoriDetalj(int editMod, int pltId);
    void knjizi(bool obnovi);
    void rasknjizi(bool obnovi);
    // Over every shown row after "Da" to the question titled "Knji`enje".
    void setnja(const std::function<void()>& radnja);
    void radnja(const char* clan, const std::function<void()>& f,
                PravoKomande pravo = PravoKomande::Izmeni);

    clsPlata_BUS plata_;
    double komore_ = 0;
};

}  // namespace zorel
