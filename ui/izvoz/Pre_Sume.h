// Pre_Sume: the totals window "Zbirne vrednosti". The caller sets rsZbir (rows of "Naziv" and
// "Vrednost"), optionally rsLabele, blnSakritiSumu and the caption, and shows it modally; the
// print button prints the totals as a list.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>

class QTableView;

namespace zorel {

class RecordSetModel;

class Pre_Sume : public QDialog {
    Q_OBJECT
  public:
    explicit Pre_Sume(QWidget* parent = nullptr);

    RecordSet rsZbir;
    RecordSet rsLabele;
    bool blnSakritiSumu = false;

    // The opening; runs once, on the first show at the latest.
    void Ucitaj();
    void setVisible(bool visible) override;
    // Closing unloads: blnSakritiSumu becomes false and rsZbir is closed.
    void done(int r) override;

    // The totals window of modRs::PrikaziSume.
    static void Prikazi(const RecordSet& zbir, bool sakritiSumu, const RecordSet& labele,
                        const QString& naslov = QString());

  private:
    void stampaj();

    RecordSetModel* model_;
    QTableView* grdZbir_;
    bool ucitan_ = false;
};

}  // namespace zorel
