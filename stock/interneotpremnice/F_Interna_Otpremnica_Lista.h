// F_Interna_Otpremnica_Lista: the internal dispatch register ("Interna otpremnica") on the
// stock-document frame: the dispatches of the selection (or the one lngZioId names, whatever
// its date) with the lines of the current one below. Lines come from the sending location's
// stock (the book chooser in a bookshop, with the book's discount); a quantity above the
// sending balance is refused; a deleted line renumbers the rest. Beside the frame's commands:
// one dispatch's prints, the internal receipt and the goods receipt made of a dispatch, the
// whole location into a new dispatch, the discount change, serial numbers, the visible columns
// and the Access export through a hook.
#pragma once
#include "stock/interne/RegistarInterne.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Det.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"

namespace zorel {

class F_Interna_Otpremnica_Lista
    : public RegistarInterne<clsInternaOtpremnica, F_Interna_Otpremnica_Det> {
    Q_OBJECT
    Q_PROPERTY(int lngZioId READ zioId WRITE postaviZioId)
  public:
    // The register's columns of the headers and of the lines (its document's declaration takes
    // them).
    static modRs::KoloneGrida koloneZaglavljaRegistra();
    static modRs::KoloneGrida koloneStavkiRegistra();
    explicit F_Interna_Otpremnica_Lista(QWidget* parent = nullptr);
    ~F_Interna_Otpremnica_Lista() override;

    int zioId() const { return lngId; }
    void postaviZioId(int id) { lngId = id; }

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija() override;
    Q_INVOKABLE void DodajStavku() override;
    Q_INVOKABLE void BrisiStavku() { RegistarInterne::BrisiStavku(); }
    Q_INVOKABLE void StampajJednu() override;
    Q_INVOKABLE void StampajEksterno();
    Q_INVOKABLE void SerijskiBrojevi() { serijskiBrojevi(); }
    Q_INVOKABLE void PromenaRabata();
    Q_INVOKABLE void NapraviInternuPrijemnicu();
    Q_INVOKABLE void NapraviPrijemnicu();
    Q_INVOKABLE void PrebaciCeoLager();
    Q_INVOKABLE void IzvozAccess();
    void Storniraj() override;

    // The export of a dispatch to an Access file, installed by the exchange folder: the file's
    // path; "" when the user kept an existing file.
    using Izvoz = std::function<QString(int zioId)>;
    static Izvoz postaviIzvoz(Izvoz izvoz);

  protected:
    RecordSet NoviSkup() const override;
    void DodajUSkup(const RecordSet& iz, RecordSet& u) const override;
    RecordSet ProcitajJedan(int id) override;
    RecordSet Stavke() override;
    // A posted dispatch is changed only where posting locks it.
    void Izmeni() override { izmeni(sesija().blnPotpunoZakljucavanje); }
    void StavkaIzmenjena(int kolona) override;
    void zameniRobu(int sioId) override;
    void GreskaStavke() override;

  private:
    // Each line of the document written again, its discount raised by `razlika` and its
    // selling price taken from the list's column `prodajna`.
    void izmeniStavke(int id, double razlika, const char* prodajna);
    void napraviMenije();
    // The line saved from its row of the grid, both rows then read again.
    void sacuvajStavku(int kolona);
    void stampaj(bool eksterno);
};

}  // namespace zorel
