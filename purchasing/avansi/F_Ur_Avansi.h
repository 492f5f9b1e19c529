// F_Ur_Avansi: the book of the active firm's incoming advances ("Knjiga ulaznih avansnih
// racuna") on the shared register frame: the view of the selection (KnjigaUlaznihAvansa) with,
// under it, the payments of the current advance and the incoming invoices that closed it.
// Advances are added, changed and viewed through F_Ur_Avansi_Det; invoices are linked,
// unlinked and their closed amounts corrected here; the advance posts under "AUR"; the VAT
// control check, the list print and the statutory book of received advance invoices.
#pragma once
#include "purchasing/avansi/KnjigaUlaznihAvansa.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "sales/avansi/RegistarAvansa.h"

class QAction;

namespace zorel {

class F_Ur_Avansi : public RegistarAvansa {
    Q_OBJECT
  public:
    explicit F_Ur_Avansi(QWidget* parent = nullptr);
    ~F_Ur_Avansi() override;

    SelekcijaKnjigeUR sel;
    bool blnOdustao = false;

    // The selection first; cancelled, the register closes unseen.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void OtvoriSelekciju();
    void NapuniPregled();
    void OsveziTekuciRed() override;

    Q_INVOKABLE void ProknjiziAvans();
    Q_INVOKABLE void RasknjiziAvans();
    Q_INVOKABLE void KontrolaUnosa();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void StampaListe();
    Q_INVOKABLE void StampaKPR();

    // The last control check's result (for the tests).
    RecordSet rsKontrola;

  protected:
    RecordSet Lista() override;
    void Stampaj() override { StampaListe(); }
    void povezi(int id, int racunId, double iznos) override;
    bool razvezi(const RecordSet& red) override;
    void zatvori(const RecordSet& red) override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    void prikaziIzvestaj(const QString& ime, const RecordSet& podaci,
                         const std::function<void(QObject*)>& postavi);

    clsZurAvansi cls_;
    knjigaUlaznihAvansa::Troskovi troskovi_;
};

}  // namespace zorel
