// F_Otpremnica_Lista: the delivery note register ("Otpremnica") on the stock-document frame: the
// notes of the selection (at opening the current year), the one note lngZoId names whatever its
// date, or the notes of the customer order lngZiporId, with the items of the current note below.
// Items are picked from the note's stock with quantity 0 and the price list's price, typed in
// the grid and saved at once; a posted note takes no typing.
#pragma once
#include "sales/otpremnice/StavkeOtpremnice.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/dokumenti/RegistarDokumenta.h"

#include <optional>

namespace zorel {

class F_Otpremnica_Lista : public RegistarDokumenta {
    Q_OBJECT
    Q_PROPERTY(int lngZoId READ zoId WRITE postaviZoId)
    Q_PROPERTY(int lngZiporId MEMBER lngZiporId)
  public:
    // The register's columns of the headers and of the lines (its document's declaration takes
    // them).
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    static modRs::KoloneGrida koloneStavkiRegistra();
    explicit F_Otpremnica_Lista(QWidget* parent = nullptr);
    ~F_Otpremnica_Lista() override;

    int lngZiporId = 0;
    int zoId() const { return lngId; }
    void postaviZoId(int id) { lngId = id; }

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE virtual void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void SerijskiBrojevi();
    // The storno note made, posted and the note marked in one transaction; a note not posted
    // or cancelled already is passed over silently.
    void Storniraj() override;
    // The current note copied (as the frame copies it) with the next free ordinal and number
    // of its kind and year, taken under the numbering lock; then opened for change.
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE virtual void PravljenjeRacuna();
    // The current note in the firm's layout (nalog: "3. Nalog za isporuku").
    Q_INVOKABLE virtual void StampajOtpremnicu(bool nalog);
    // Every listed note in the bakery layout, one group per note.
    Q_INVOKABLE void StampaSvihGrupno();
    Q_INVOKABLE void IzveziJednu();
    // True when the list has a current note not posted to stock.
    bool NijeProknjizena() const;

    // The current note's items as the grid shows them.
    RecordSet& rsStavke();

  protected:
    // A sibling register of the notes: its own columns and declaration, the item buttons; the
    // menus are its own (napraviMenije).
    F_Otpremnica_Lista(Registar::Opis opis, Dokument dokument, QWidget* parent);
    // The register's menus; komisiona: the consignment register's entries.
    void napraviMenije(bool komisiona);
    // The line saved with what it stored of description, work order and density, at the
    // discount given (else its own); false when it was not saved.
    bool sacuvajLiniju(const RecordSet& l, std::optional<double> rabat = std::nullopt);
    // The items again standing on the line `so` just written (jednaStavka() tells Stavke()).
    void osveziStavku(int so);
    int jednaStavka() const { return jednaStavka_; }
    // How a line's article is named in the items (the supplier's code by default).
    virtual sales::otpremnice::NazivRobe nazivRobe(int /*so*/) const {
        return sales::otpremnice::NazivRobe::Dobavljac;
    }
    // A new line's price and discount from the chooser's position (the price list's line by
    // default), and whether its serial numbers are chosen at once.
    virtual sales::otpremnice::CenaStavkeOtpremnice cenaNoveStavke(int robId, double prodCen,
                                                                   double robCena);
    virtual bool serijskiNoveStavke() const;

    RecordSet Lista() override;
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
    void closeEvent(QCloseEvent* e) override;

    clsOtpremnica cls_;

  private:
    void zameniRobu();
    void serijskiBrojeviStavke();
    void posleStampe();

    int jednaStavka_ = 0;
};

}  // namespace zorel
