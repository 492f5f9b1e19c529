// PanelKnjige: the lower panel of the invoice books (incoming and outgoing), in the register's
// items frame: what has paid the invoice of the current row (statement, cash-desk and set-off
// links), the book letters issued against it and the advance invoices closed by it, with the
// commands beside them. A book declares its side (StranaKnjige: its letters and advances, the
// advance chooser and the closing class's calls); the payments and the commands are shared.
// Every command refills the grids from the database and refreshes the book's row.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"

#include <QObject>
#include <QString>
#include <functional>

class QFrame;
class QTableView;

namespace zorel {
class RecordSetModel;
class Registar;
}  // namespace zorel

namespace zorel::sales::knjiga {

// The invoice of the book's current row; id 0 when there is none.
struct RacunPanela {
    int id = 0, plId = 0, flId = 0;
    double vrednost = 0;
};

struct StranaKnjige {
    QString imeRegistra;  // the user's actions are logged under it
    QString kljucVeze;    // the invoice's key in the payment links ("Zur_Id")
    modRs::KoloneGrida koloneUplata, kolonePisama, koloneAvansa;
    // The grid's rows of the invoice's letters and of its advance closings.
    std::function<RecordSet(int racunId)> pisma, avansi;
    // The advances grid: the closing row's key, the advance's key and the editable amount.
    QString kljucZatvaranja, kljucAvansa, poljeZatvoreno;
    // The advance chooser by name and what it answers (id, value as a text).
    QString izborAvansa, idIzbora, vrednostIzbora;
    std::function<bool(int avansId, int racunId, double iznos)> povezi;
    // The link of the grid's row `red` to the invoice removed.
    std::function<bool(const RecordSet& red, int racunId)> razvezi;
    // The closing row's amount; false when refused (reported by the callee).
    std::function<bool(int zatvaranjeId, double iznos)> zatvori;
    // A cash-desk payment's allocation opens F_IOS_Izbor too (else only a statement's does).
    bool raspodelaBlagajne = false;
};

class PanelKnjige : public QObject {
    Q_OBJECT
  public:
    // Builds the three frames into `frmStavke` (its own grid hidden).
    PanelKnjige(QFrame* frmStavke, StranaKnjige strana, std::function<RacunPanela()> tekuci,
                std::function<void()> osveziRed, QObject* parent = nullptr);
    ~PanelKnjige() override;
    // The panel built into the book register's frmStavke, hidden at first: "Stavke" shows and
    // hides it on the same row; the invoice is the current row's (its `kljuc`, Pl_Id, Fl_Id and
    // `vrednost`); `posleKretanja` runs after every move of the register's row.
    static PanelKnjige* UgradiURegistar(Registar* r, StranaKnjige strana, const QString& kljuc,
                                        const QString& vrednost, std::function<void()> osveziRed,
                                        std::function<void()> posleKretanja);

    // The three grids for the current invoice (emptied without one).
    void Osvezi();
    // The advances grid alone.
    void OsveziAvanse();

    void DodajUplatu();
    void IzmeniUplatu();
    void DodajAvans();
    void BrisiAvans();
    // The edited "Zatvoreno" of the advances row `red`: stored through the closing's cap, the
    // grid read again (a refused amount shows the stored one again).
    void ZatvoriAvans(int red, const QVariant& iznos);

    RecordSet& rsUplate();
    RecordSet& rsPisma();
    RecordSet& rsAvansi();
    QTableView *grdUplate, *grdPisma, *grdAvansi;

    // The payments grid's rows from the links (Upl_Id, Siz_Id, Sblg_Id, amounts and the source
    // documents' numbers and dates): "(i)" statement, "(b)" cash desk, "(k)" set-off, a later
    // source replacing an earlier one.
    static RecordSet NapuniUplate(const RecordSet& veze);
    // The letters grid's rows of the active firm's letters on an incoming (zurId) or an
    // outgoing (zirId) invoice: Pis_ID, Pis_Br_Dok, Pis_Datum and the letter's amount for the
    // invoice on the book's side (incoming: Pis_Potrazuje, Upl_Duguje 0; outgoing: Pis_Duguje,
    // Upl_Potrazuje 0).
    static RecordSet NapuniPisma(int zurId, int zirId);

  private:
    void radnja(const char* ime, const std::function<void()>& f);
    void postavi(QTableView* g, RecordSetModel* m, const RecordSet& rs,
                 const modRs::KoloneGrida& kolone);

    StranaKnjige strana_;
    std::function<RacunPanela()> tekuci_;
    std::function<void()> osveziRed_;
    RecordSetModel *modelUplata_, *modelPisama_, *modelAvansa_;
};

}  // namespace zorel::sales::knjiga
