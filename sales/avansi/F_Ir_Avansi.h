// F_Ir_Avansi: the book of the active firm's outgoing advances (" Knjiga izlaznih avansnih
// racuna") on the shared register frame: the advances of the selection (KnjigaAvansa) with,
// under the list, the payments of the current advance and the invoices that closed it. Value
// advances are added, changed and viewed through F_Ir_Avansi_Det; invoices are linked,
// unlinked and their closed amounts corrected here; payments, the partner card and the
// allocation of a statement line open through the dispatcher; the advance posts to the ledger
// under "AIR". While the list is rebuilt (blnSpremno off) moves of the row leave the panels.
#pragma once
#include "sales/avansi/KnjigaAvansa.h"
#include "sales/avansi/clsZirAvansi.h"
#include "ui/forma/Registar.h"

class QAction;
class QPushButton;

namespace zorel {

class F_Ir_Avansi : public Registar {
    Q_OBJECT
  public:
    explicit F_Ir_Avansi(QWidget* parent = nullptr);
    ~F_Ir_Avansi() override;

    SelekcijaAvansa sel = SelekcijaAvansa::Pocetna();
    bool blnSpremno = false;

    Q_INVOKABLE void Show();
    // The list of the selection again, the last row current, the panels filled.
    void UcitajListu();
    void OsveziPanele();
    // The current row rewritten from the database (the whole advance).
    void OsveziTekuciRed();
    int tekuciId() const;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void UbaciRacun();
    Q_INVOKABLE void IzbaciRacun();
    // The amount typed into "Zatvoreno ra~unom" of the current closing row.
    Q_INVOKABLE void ZatvoriIznos();
    Q_INVOKABLE void NepovezaneUplate();
    Q_INVOKABLE void OtvoriUplatu();
    Q_INVOKABLE void ProknjiziFin();
    Q_INVOKABLE void RasknjiziFin();
    Q_INVOKABLE void KarticaPartnera();
    // The prints: the list in the invoice-book layout (Stampaj, "stampa"), "1. Lista",
    // "2. Po privrednom savetniku" (the selection again, without the text filter) and
    // "3. Pojedinacno sa zatvaranjima" (the current advance with its closing invoices).
    Q_INVOKABLE void StampaListe();
    Q_INVOKABLE void StampaKIR();
    Q_INVOKABLE void StampaPojedinacno();

    RecordSet& rsUplate();
    RecordSet& rsRacuni();
    class QTableView* grdUplate;
    class QTableView* grdRacuni;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void UExcel() override;
    void Stampaj() override;

  private:
    void radnja(const char* ime, const std::function<void()>& f);
    void panelDomacih();
    void napraviStampu();

    clsZirAvansi cls_;
    class RecordSetModel* modelUplata_;
    class RecordSetModel* modelRacuna_;
    QAction* mnuRasknjiziFin = nullptr;
    bool otvoren_ = false;
};

}  // namespace zorel
