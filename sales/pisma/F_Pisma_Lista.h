// F_Pisma_Lista (" Knjizna pisma"): the register of the active firm's book letters on the shared
// register frame: the letters of the selection (this year's document and booking dates at
// opening; partner, both periods and the two VAT choices through F_Pisma_Sel), or only the
// letter lngPisId names, whatever its dates. Below the list, side by side, the statement lines
// that settle the current letter ("Izvodi", S_Grid) and the goods of its invoice ("Roba po
// ra~unu", grdRoba), where a click on "Pripada" attaches or detaches a goods line while the
// letter is not posted to stock. Add, change, view and delete through the letter's dialog;
// posting to stock and to the ledger ("PIS") and back, the cash discount run, the partner's
// card, the list's export and print.
#pragma once
#include "sales/pisma/clsPismo.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QGroupBox;

namespace zorel {

class F_Pisma_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngPisId MEMBER lngPisId)
  public:
    explicit F_Pisma_Lista(QWidget* parent = nullptr);
    ~F_Pisma_Lista() override;

    int lngPisId = 0;  // above 0: only this letter; cleared when the register closes
    // The selection, as F_Pisma_Sel reads it: partner (0 none), the two periods (invalid: open),
    // VAT confirmed and VAT computed (0 yes, 1 no, 2 all).
    int lngPlId = 0;
    QString strPlNaziv;
    QDateTime dtOd, dtDo, dtKnjOd, dtKnjDo;
    int bytPotvrdjeno = 2, bytObracunato = 2;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void ProknjiziURobno();
    Q_INVOKABLE void RasknjiziIzRobnog();
    Q_INVOKABLE void ProknjiziUFinansijsko();
    Q_INVOKABLE void RasknjiziIzFinansijskog();
    Q_INVOKABLE void ObracunKasse();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void PrikaziStavke();
    // The current letter's note, previewed: with the VAT part when asked for, else the short one.
    Q_INVOKABLE void StampajPojedinacno();
    // From the current letter to the end of the list, each note asked for and printed straight
    // to the printer; "Odustajem" ends the walk on that letter.
    Q_INVOKABLE void StampajSve();
    // The book of issued invoices of the letters (rptKIR).
    Q_INVOKABLE void StampajKIR();
    // The book of received invoices of the letters (rptKPR).
    Q_INVOKABLE void StampajKPR();
    // The goods line of grdRoba's current row attached to the letter or detached from it.
    void PrebaciRobu();

    // The open balance of a letter: without a debit amount the payments' debit less their
    // credit less the letter's credit, else the debit with the payments' debit less their credit.
    static double Razlika(double duguje, double potrazuje, double uplDuguje, double uplPotrazuje);

    int tekuciId() const;
    QTableView* grdRoba() const { return grdRoba_; }
    RecordSet& rsRoba();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenije();
    // The letter read afresh as a row of the list; a closed set when it is gone.
    RecordSet procitaj(int pisId);
    void osvezi(int pisId);
    // A flag of the letter as stored.
    bool zastavica(int pisId, const char* kolona);
    void ucitajRobu(int red = 0);

    clsPismo cls_;
    QGroupBox* frmIzvodi_ = nullptr;
    QGroupBox* frmRoba_ = nullptr;
    QTableView* grdRoba_ = nullptr;
    QAction* mnuRasknjiziFin_ = nullptr;
    bool osvezavanjeStavki_ = true;  // off while the print walks the list
};

}  // namespace zorel
