// F_Zuk_Odjava_Lista: the register of consignment sign-offs ("Odjava komitentu") on the shared
// register frame: the firm's sign-offs passing the selection, the items of the current one
// below, typed in place (ordinal, quantity, prices, rebate) or the article changed through its
// button, each change saved at once with the header's value. Items come from the chooser of
// sold consignment goods; the consignor's card, the stock card, the list and one sign-off
// printed. A sign-off posts nothing.
#pragma once
#include "purchasing/odjave/F_Zuk_Odjava_Sel.h"
#include "purchasing/odjave/clsSukOdjava.h"
#include "purchasing/odjave/clsZukOdjava.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Zuk_Odjava_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Zuk_Odjava_Lista(QWidget* parent = nullptr);
    ~F_Zuk_Odjava_Lista() override;

    SelekcijaOdjava selekcija;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void IzmenaCelije(int kolona);
    Q_INVOKABLE void DugmeCelije(int kolona);
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void StampajListu();
    Q_INVOKABLE void StampajJednu();
    // The current row rewritten from the stored sign-off.
    void OsveziOdjavu(int zuoId);

    int tekuciId() const;
    RecordSet& rsStavke();
    int kolonaStavke(const char* polje) const { return pozicijaStavke(QLatin1String(polje)); }

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override { StampajListu(); }
    void StavkePrikazane() override;
    void StavkaIzmenjena(int kolona) override { IzmenaCelije(kolona); }
    void DugmeStavke(int kolona) override { DugmeCelije(kolona); }
    void GreskaStavke() override;

  private:
    void napraviMenije();
    bool tekucaStavka(int& suoId);
    void naStavku(int suoId);

    clsZukOdjava zuo_;
    clsSukOdjava suo_;
};

}  // namespace zorel
