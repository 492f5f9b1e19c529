// F_Aktivne_Kolone: "Aktivne kolone", the user's choice of the visible columns of a register's
// grid, kept as the list view of the class `strfrm` (the register's name, with "_Stavke" for
// its items grid). The caller sets `strfrm` and `grid` and shows it modally; it loads when
// shown. Each click on an "Aktivna" cell is stored at once, so closing loses nothing; the
// caller then fills its grid again.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QString>
#include <memory>

class QTableView;

namespace zorel {

class RecordSetModel;
class clsKlase;

class F_Aktivne_Kolone : public QDialog {
    Q_OBJECT
  public:
    explicit F_Aktivne_Kolone(QWidget* parent = nullptr);
    ~F_Aktivne_Kolone() override;

    QString strfrm;
    QTableView* grid = nullptr;

    // The load steps; runs once, on the first show at the latest.
    void Ucitaj();
    void setVisible(bool visible) override;
    // Switches the row's "Aktivna" and stores it. A property outside the view (no Psv_Id)
    // has nothing to store: its row stays as it is.
    void PrebaciAktivnu(int red);

    const RecordSet& rsKolone() const { return rs_; }

  private:
    void napuni();

    std::unique_ptr<clsKlase> klase_;
    int klsId_ = 0;
    int priId_ = 0;
    RecordSet rs_;
    RecordSetModel* model_;
    class AktivnaProxy* proxy_;
    QTableView* grdZ_;
    bool ucitan_ = false;
};

}  // namespace zorel
