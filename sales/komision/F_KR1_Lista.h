// F_KR1_Lista: the register of the consignment book KR1 on the shared register frame: the
// firm's documents of a period (asked at opening: cancelling closes it), the lines of the
// current one below, typed in place and stored as typed (the header's totals follow a change of
// any cell but the ordinal). Lines are computed ("Izracunaj stavke"), never added by hand; the
// stock card, the list and one document printed, the list and one document exported.
#pragma once
#include "sales/komision/clsKomision.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_KR1_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_KR1_Lista(QWidget* parent = nullptr);
    ~F_KR1_Lista() override;

    // The register's columns of the headers and of the lines.
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    static modRs::KoloneGrida koloneStavkiRegistra();

    // The period; an invalid date is no bound.
    QDate dtOd, dtDo;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void IzracunajStavke();
    Q_INVOKABLE void IzmenaCelije(int kolona);
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void StampajListu();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJedan();
    Q_INVOKABLE void StampajJedan();

    int tekuciId() const;
    RecordSet& rsStavke();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override { StampajListu(); }
    void UExcel() override { IzveziListu(); }
    void StavkePrikazane() override;
    void StavkaIzmenjena(int kolona) override { IzmenaCelije(kolona); }
    void GreskaStavke() override;

  private:
    void napraviMenije();
    bool izaberiPeriod();
    void osveziZaglavlje(int zkrId);

    clsKomision kr1_;
};

}  // namespace zorel
