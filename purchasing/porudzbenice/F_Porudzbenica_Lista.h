// F_Porudzbenica_Lista: the register of purchase orders ("Porudzbenica") on the shared register
// frame: the firm's orders of a period (this year at opening) and of one supplier, with the
// items of the current one below. Items come from the chooser (under "KNJIZARA" it adds them
// itself; else one article with quantity 1 at its selling price, typing going on in its
// quantity) and typed ordinal, quantity and price are saved at once. A copy is opened in the
// change dialog. "Potvrda 1" and "Potvrda 2" confirm the current order for a user whose
// processes grant "Potvrda_Porudzbe_1" / "_2", and do nothing, silently, for anyone else.
#pragma once
#include "purchasing/porudzbenice/clsPorudzbenica.h"
#include "ui/forma/Registar.h"

#include <QDate>

class QPushButton;

namespace zorel {

class F_Porudzbenica_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Porudzbenica_Lista(QWidget* parent = nullptr);
    ~F_Porudzbenica_Lista() override;

    QDate datOd, datDo;  // the period; invalid: not set
    int lngPlId = 0;     // the supplier; 0: all
    QString strPL;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void Potvrda1();
    Q_INVOKABLE void Potvrda2();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJednu();

    int tekuciId() const;
    // The current order's items as the item grid shows them.
    RecordSet& rsStavke();
    // The current order read afresh as a header row; a closed set when it is gone.
    RecordSet procitaj(int zuporId);
    // The current row rewritten from the stored order, its items again.
    void osveziRed();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;

  private:
    void napraviMenije();
    void ucitajStavke(int suporId = 0);
    void dodajNovu(int zuporId);
    void stavkaIzmenjena(int red, int kolona);
    void potvrdi(const char* metod, bool (clsPorudzbenica::*potvrda)(int));
    RecordSet linijeFiltera() const;

    clsPorudzbenica cls_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdBrisiStavku;
};

}  // namespace zorel
