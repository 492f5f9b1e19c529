// F_Pazar: the register of daily takings ("Dnevni pazar") on the shared register frame. It
// opens on its selection (F_Pazar_Sel; cancelled: it closes), lists the rows with base and tax,
// shows under the current row the retail lines it was built from (narrowed by the four check
// boxes) and the day's recapitulation of its location, adds, changes, views and deletes rows
// through F_Pazar_Det, posts them to the ledger ("PAZ") one by one or in a run, rebuilds a
// period, renumbers by date and prints the list, one row with its goods and the VAT book.
// While the list is rebuilt (blnUcitano off) moves of the row leave the goods as they are.
#pragma once
#include "retail/pazari/KnjigaPazara.h"
#include "ui/forma/Registar.h"

class QAction;
class QCheckBox;
class QFrame;

namespace zorel {

class F_Pazar : public Registar {
    Q_OBJECT
  public:
    explicit F_Pazar(QWidget* parent = nullptr);
    ~F_Pazar() override;

    knjigaPazara::Selekcija sel = knjigaPazara::Selekcija::Pocetna();
    bool blnUcitano = false;

    // The register's columns, as the takings' declaration lists them.
    static modRs::KoloneGrida koloneRegistra();

    Q_INVOKABLE void Show();
    // The list of the selection again, its goods loaded.
    void UcitajListu();
    // The goods and the day's sums of the current row.
    void OsveziStavkeReda();
    void OsveziTekuciRed();
    int tekuciId() const;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void ProknjiziFin();
    Q_INVOKABLE void RasknjiziFin();
    Q_INVOKABLE void ProknjiziSve();
    Q_INVOKABLE void RasknjiziSve();
    Q_INVOKABLE void OsveziPazar();
    Q_INVOKABLE void SloziPoDatumu();
    Q_INVOKABLE void StampaListe();
    Q_INVOKABLE void StampaPDV();
    Q_INVOKABLE void StampaPojedinacno();

    RecordSet& rsSume();
    class QTableView* grdSume;
    QCheckBox *chkLager, *chkTipRobe, *chkPDV, *chkStatus;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Sume() override;
    // The list with the selection's description lines, then the first row current.
    void Stampaj() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void radnja(const char* ime, const std::function<void()>& f);
    // One row posted (unposted); `otvoriti` offers to open the voucher.
    void knjizi(bool proknjiziti, bool otvoriti);
    void obidji(bool proknjiziti);
    void napraviMenije();
    void rasporediStavke();

    class RecordSetModel* modelSuma_;
    QFrame* frmOpcije_ = nullptr;
    QAction* mnuRasknjiziFin = nullptr;
    QAction* mnuRasknjiziSve = nullptr;
    bool otvoren_ = false;
};

}  // namespace zorel
