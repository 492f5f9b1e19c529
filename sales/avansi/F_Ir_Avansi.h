// F_Ir_Avansi: the book of the active firm's outgoing advances (" Knjiga izlaznih avansnih
// racuna") on the shared register frame: the advances of the selection (KnjigaAvansa) with,
// under the list, the payments of the current advance and the invoices that closed it. Value
// advances are added, changed and viewed through F_Ir_Avansi_Det; invoices are linked,
// unlinked and their closed amounts corrected here; payments, the partner card and the
// allocation of a statement line open through the dispatcher; the advance posts to the ledger
// under "AIR". While the list is rebuilt (blnSpremno off) moves of the row leave the panels.
#pragma once
#include "sales/avansi/KnjigaAvansa.h"
#include "sales/avansi/RegistarAvansa.h"
#include "sales/avansi/clsZirAvansi.h"

class QAction;
class QPushButton;

namespace zorel {

class F_Ir_Avansi : public RegistarAvansa {
    Q_OBJECT
  public:
    explicit F_Ir_Avansi(QWidget* parent = nullptr);
    ~F_Ir_Avansi() override;

    SelekcijaAvansa sel = SelekcijaAvansa::Pocetna();

    Q_INVOKABLE void Show();
    // The list of the selection again, the last row current, the panels filled.
    void UcitajListu();
    void OsveziTekuciRed() override;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void ProknjiziFin();
    Q_INVOKABLE void RasknjiziFin();
    Q_INVOKABLE void KarticaPartnera();
    // The prints: the list in the invoice-book layout (Stampaj, "stampa"), "1. Lista",
    // "2. Po privrednom savetniku" (the selection again, without the text filter) and
    // "3. Pojedinacno sa zatvaranjima" (the current advance with its closing invoices).
    Q_INVOKABLE void StampaListe();
    Q_INVOKABLE void StampaKIR();
    Q_INVOKABLE void StampaPojedinacno();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void povezi(int id, int racunId, double iznos) override;
    bool razvezi(const RecordSet& red) override;
    void zatvori(const RecordSet& red) override;

  private:
    void panelDomacih();
    void napraviStampu();

    clsZirAvansi cls_;
};

}  // namespace zorel
