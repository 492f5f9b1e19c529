// KassaSkontoOkvir: the frame "Kassa skonto" of the partner card's tab "Uslovi placanja", the
// cash-discount rules of the active firm for one partner. The card sets the partner's id with
// postaviPlId; until it is greater than 0 the frame stays disabled (rules given partner 0 would
// become the firm's own) and holds no list. The rules are read and written through UslugeKasse.
//
// The columns follow the business kind when the frame is built: "FARM" shows "Grupa" and "Roba"
// and the button "Formiraj", every other kind "Za valutu".
//
// An outgoing invoice's dialog shows the invoice's own rules: postaviZirId in place of
// postaviPlId. Its rules are neither printed nor exported nor formed by periods, and outside
// "FARM" a new one is given for the due date.
//
// The firm's own rules (buyer 0, invoice 0; the dialog "Kassas konto"): postaviFirmu. Whatever
// the business kind they have the columns "Za valutu", "Od (dana)", "Do (dana)", "Procenat",
// are neither printed nor exported nor formed by periods, and a new one is given for the due
// date with no group or article chosen.
#pragma once
#include "data/RecordSet.h"

#include <QGroupBox>
#include <functional>
#include <utility>
#include <vector>

class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

class KassaSkontoOkvir : public QGroupBox {
    Q_OBJECT
  public:
    explicit KassaSkontoOkvir(QWidget* parent = nullptr);

    // The partner whose rules are shown; an id above 0 enables the frame and fills the list,
    // anything else disables it and empties the list.
    void postaviPlId(int plId);
    int plId() const { return plId_; }
    // The invoice whose rules are shown (the invoice dialog); the same rules as postaviPlId.
    void postaviZirId(int zirId);
    // The firm's own rules.
    void postaviFirmu();
    // The current content of the card's name box, for the description line of print and export.
    void postaviNazivPartnera(std::function<QString()> naziv) { naziv_ = std::move(naziv); }

    // Reads the rules again (sorted by Grp_Naziv), first row current.
    void Napuni();
    // The local copy of the list bound to the grid.
    RecordSet& rsKassasKonto() { return rs_; }
    QTableView* grid() const { return grdKassasKonto; }
    // The current rule's id; 0 when there is none.
    int tekuciKskId() const;
    void postaviTekuci(int kskId);

    void cmdDodajKassu_Click();
    void cmdBrisiKassu_Click();
    void cmdFormirajKassu_Click();
    void cmdStampa_Click();
    void cmdExcel_Click();
    // After a cell of the current row was edited: saves the row, fills the list again and keeps
    // the rule current.
    void grdKassasKonto_AfterEdit();
    // The "Za valutu" cell button: inverts the current rule's flag and saves it.
    void grdKassasKonto_ButtonClick();

    // The ranges of "Formiraj": period 1 covers 0..L, period i (i-1)*L+1..i*L; N of 1 or less
    // gives one period.
    static std::vector<std::pair<int, int>> Periodi(int n, int l);

  private:
    void vezi();
    void sacuvaj(RecordSet& red);
    RecordSet labele() const;

    bool vlasnik() const { return plId_ > 0 || zirId_ > 0 || firma_; }

    int plId_ = 0;
    int zirId_ = 0;
    bool farm_ = false;
    bool firma_ = false;
    std::function<QString()> naziv_;
    RecordSet rs_;
    RecordSetModel* model_;
    QTableView* grdKassasKonto;
    QPushButton* cmdStampa;
    QPushButton* cmdExcel;
    QPushButton* cmdFormirajKassu;
    QPushButton* cmdDodajKassu;
    QPushButton* cmdBrisiKassu;
};

}  // namespace zorel
