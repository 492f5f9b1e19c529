// F_Kompenzacija_Lista: the set-off register ("Kompenzacije") on the shared register frame: the
// firm's set-offs of every year, and below them, side by side, the supplier's incoming documents
// (grdUR) and the buyer's outgoing documents (grdIR) that can be set off, each with its amount
// on the current set-off. A click on a line's amount takes the document at its open amount or
// removes it; a typed amount is written at once (0 removes the line). A set-off posted to the
// ledger keeps its header and lines. Posting, the buyer's card, the list print and export and the
// set-off statement are in the menus.
#pragma once
#include "finance/kompenzacije/StavkeKompenzacije.h"
#include "finance/kompenzacije/clsKompenzacija.h"
#include "ui/forma/Registar.h"

class QTableView;

namespace zorel {

class F_Kompenzacija_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Kompenzacija_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void ProknjiziFin();
    Q_INVOKABLE void RasknjiziFin();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void StampajIzjavu();
    Q_INVOKABLE void PrikaziStavke();

    QTableView* grdUR() const { return grdUR_; }
    QTableView* grdIR() const { return grdIR_; }
    int tekuciId() const;
    // The button of the current line of a side.
    void DugmeStavke(StavkeKompenzacije::Strana s);

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void napraviMenije();
    QTableView* napraviGrid(const char* ime, StavkeKompenzacije::Strana s);
    QTableView* grid(StavkeKompenzacije::Strana s) const;
    void osveziPonude();
    // The set-off read afresh as a row of the list; a closed set when it is gone.
    RecordSet procitaj(int zkpId);
    void osveziTekuci();
    // Writes the line of row `red` of a side at its amount as the row holds it.
    void sacuvaj(StavkeKompenzacije::Strana s, int red);

    clsKompenzacija cls_;
    QTableView* grdUR_ = nullptr;
    QTableView* grdIR_ = nullptr;
    bool prikazan_ = false;
};

}  // namespace zorel
