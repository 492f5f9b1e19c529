// F_Obracun_Kursnih_Razlika_Lista: the register of exchange-difference calculations ("Obracun")
// on the shared register frame, over clsKurs: the firm's calculations with the lines of the
// current one. Lines are added with a partner and typed in place; the partner and invoice cells
// carry buttons (a line names at most one invoice). "Pravljenje stavki" makes the lines from the
// open invoices. Posting goes through the engine under "OKR"; while a calculation is posted to
// the ledger its header and lines cannot be changed nor the calculation deleted.
#pragma once
#include "masterdata/valute/clsKurs.h"
#include "ui/forma/Registar.h"

class QPushButton;

namespace zorel {

class F_Obracun_Kursnih_Razlika_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Obracun_Kursnih_Razlika_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void NapraviStavke();
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void IzveziJedan();
    // The cell buttons of "Pravno lice", "Ulazni ra~un" and "Izlazni ra~un".
    Q_INVOKABLE void DugmePartnera();
    Q_INVOKABLE void DugmeRacuna(bool ulazni);

    int tekuciId() const;
    int tekucaStavka() const;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    void napraviMenije();
    RecordSet procitaj(int zokrId);
    void osveziTekuci();
    // Posted to the ledger (read afresh): the refusal is shown.
    bool zakljucan();
    // The current line saved with these ids and its amounts as shown, then read back.
    void sacuvajStavku(int plId, int zurId, int zirId);
    void stavkaIzmenjena(int red);

    clsKurs cls_;
    bool prikazan_ = false;
};

}  // namespace zorel
