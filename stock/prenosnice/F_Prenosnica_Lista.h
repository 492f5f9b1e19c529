// F_Prenosnica_Lista: the transfer register ("Prenosnica") on the stock-document frame: the
// transfers of the selection (or the one lngZprenId names, whatever its date) with the items of
// the current one below. Items are picked from the source stock with quantity 0 and a proposed
// selling price, typed against the whole source balance and saved at once; a posted transfer
// takes no typing. With blnSakritiCene every value column is hidden; the selling-price item
// columns are hidden, once at opening, when the current transfer goes into a location at
// purchase prices.
#pragma once
#include "stock/dokumenti/RegistarDokumenta.h"
#include "stock/prenosnice/clsPrenosnica.h"

namespace zorel {

class F_Prenosnica_Lista : public RegistarDokumenta {
    Q_OBJECT
    Q_PROPERTY(int lngZprenId READ zprenId WRITE postaviZprenId)
    Q_PROPERTY(bool blnSakritiCene MEMBER blnSakritiCene)
  public:
    // The register's columns of the headers and of the lines (its document's declaration takes
    // them).
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    static modRs::KoloneGrida koloneStavkiRegistra();
    explicit F_Prenosnica_Lista(QWidget* parent = nullptr);
    ~F_Prenosnica_Lista() override;

    bool blnSakritiCene = false;
    int zprenId() const { return lngId; }
    void postaviZprenId(int id) { lngId = id; }

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void ZameniRobu();
    Q_INVOKABLE void PostavljanjeNovihMLPCena();
    Q_INVOKABLE void KopirajUPrijemnicu();
    Q_INVOKABLE void UAccess();
    Q_INVOKABLE void IzveziJednu();
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void StampajZaduzenje();
    // Reloads the items of the current transfer.
    Q_INVOKABLE void JavniPozic();

    // The current transfer's items as the grid shows them.
    RecordSet& rsStavke();

    // The Access exports, installed by the exchange folder: the file written, "" when the user
    // kept an existing one.
    using Izvoz = std::function<QString(int zprenId)>;
    struct Izvozi {
        Izvoz zaAccess, zaKnjizare;
    };
    // The ones it replaces.
    static Izvozi postaviIzvoz(Izvozi izvozi);

  protected:
    RecordSet Izlistaj(const Uslovi& sel) override;
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    bool Proknjizi(int id) override;
    bool Rasknjizi(int id) override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void StavkaIzmenjena(int kolona) override;
    void DugmeStavke(int kolona) override;
    void GreskaStavke() override;
    void StavkePrikazane() override;

  private:
    void napraviMenije();
    // The current transfer read into rsZJedno; false when it is gone.
    bool procitaj(int id);
    void jedan(bool zaduzenje);

    clsPrenosnica cls_;
    bool koloneOdlucene_ = false;
    bool bezProdajnihCena_ = false;  // decided once at opening
};

}  // namespace zorel
