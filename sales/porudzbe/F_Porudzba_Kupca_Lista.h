// F_Porudzba_Kupca_Lista: the register of customer orders ("Porudzbenica") on the shared
// register frame: this year's orders of the firm (the selection: buyer, article, period, the
// addresses), sorted by ordinal and standing on the last; the lines of the current order
// below, typed in place (ordinal, quantity, price, discount) with the order's realised mark,
// the stock and the batch checked, the unit and batch of a line through its cell buttons. Add,
// change and view through the header dialog; only an inactive order is deleted. The discount
// tools fill every line's discount from its article or from the buyer.
#pragma once
#include "sales/porudzbe/ListaPorudzbi.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Porudzba_Kupca_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Porudzba_Kupca_Lista(QWidget* parent = nullptr);
    ~F_Porudzba_Kupca_Lista() override;

    PorudzbaLista::Selekcija selekcija;

    // The first showing stands on the last order.
    Q_INVOKABLE void Show();
    // The list read again, standing on its last row.
    Q_INVOKABLE void OsveziListu();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    // The change of the typed cell at `kolona` of the lines grid checked and saved.
    Q_INVOKABLE void SnimiIzmenuStavke(int kolona);
    Q_INVOKABLE void DugmeCelije(int kolona);
    // The article's own discount, or the buyer's, into every line of the current order.
    Q_INVOKABLE void RabatiPoRobi();
    Q_INVOKABLE void RabatKupca();

    // The documents of the current order (nothing on a realised one), each offering its
    // register; the wholesale invoices of every unrealised order shown; the copy of the order
    // (not realised, not printed) opened in the header dialog.
    Q_INVOKABLE void NapraviVeleprodajniRacun();
    Q_INVOKABLE void NapraviSveVeleprodajneRacune();
    Q_INVOKABLE void NapraviOtpremnice();
    Q_INVOKABLE void NapraviMaloprodajniRacun();
    Q_INVOKABLE void KopirajPorudzbu();
    // The current order printed (rptPorudzbenica_Ramin under "RAMIN", else the common form)
    // and exported; the list exported (its print is Stampaj).
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJednu();

    int tekuciId() const;
    RecordSet& rsStavke();
    // The position of a line field in the lines grid's columns.
    int kolonaStavke(const char* polje) const { return pozicijaStavke(QLatin1String(polje)); }
    // The current order's header row read again.
    void OsveziZaglavlje();

  protected:
    void Stampaj() override;
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void StavkePrikazane() override;
    void StavkaIzmenjena(int kolona) override { SnimiIzmenuStavke(kolona); }
    void DugmeStavke(int kolona) override { DugmeCelije(kolona); }
    void GreskaStavke() override;

  private:
    void napraviMenije();
    bool realizovana() const;
    bool tekucaStavka(int& siporId, bool poKursoru);
    void naStavku(int siporId);
    // The line's stored values; false when it cannot be read.
    bool stavka(int siporId, StavkaPorudzbe& st);
    bool proveriKolicinu(const StavkaPorudzbe& st, double nova, double stara);
    // The batch check; false when the change is not to be saved as it stands.
    bool proveriSeriju(StavkaPorudzbe st, double nova, double stara);
    // The line with the value of `kolona` taken from the grid row, through every check.
    bool snimiStavku(int siporId, int kolona);
    void rabati(const std::function<double(const RecordSet&)>& rabat);
    // The wholesale conversion of one order; whether a document was made.
    bool veleprodajniIzPorudzbe(int ziporId, bool pitati);
    // A new order appended as the current row (a text filter hiding it gives way).
    void dodajNovu(int id);
    void stampajRamin();

    clsPorudzbaKupca por_;
    bool prikazan_ = false;
};

}  // namespace zorel
