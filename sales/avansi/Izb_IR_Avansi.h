// Izb_IR_Avansi: the advances a final invoice uses up, one row per closing row. The caller sets
// lngBrRac, either lngZirId (a regular invoice) or lngZimId with lngZirId 0 (a retail invoice),
// lngPlId, lngFlId and dblZirVrednost, shows it modally and reloads the invoice afterwards.
// "Dodaj" links an advance chosen in F_IR_Avansi_Izbor, "Bri{i" unlinks the current row's
// advance (no question), and an amount typed in the grid is stored at once when the advance
// still covers it; otherwise the grid shows the stored amount again. Closing the form clears
// the invoice ids.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace zorel {

class RecordSetModel;

class Izb_IR_Avansi : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngZirId MEMBER lngZirId)
    Q_PROPERTY(int lngZimId MEMBER lngZimId)
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(double dblZirVrednost MEMBER dblZirVrednost)
    Q_PROPERTY(int lngBrRac MEMBER lngBrRac)

  public:
    explicit Izb_IR_Avansi(QWidget* parent = nullptr);

    int lngZirId = 0;
    int lngZimId = 0;
    int lngPlId = 0;
    int lngFlId = 0;
    double dblZirVrednost = 0;
    int lngBrRac = 0;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdDodajAvans_Click();
    Q_INVOKABLE void cmdBrisiAvans_Click();
    // The amount typed into a shown row's "Zatvoreno ra~unom".
    void UpisiIznos(int red, double iznos);

    int brojRedova() const;
    QVariant vrednost(int red, const QString& polje) const;
    QTableView* grid() const { return grd; }

  protected:
    void done(int r) override;

  private:
    bool maloprodajni() const { return lngZirId <= 0; }
    void napuni();
    void posleIzmene(int red);

    bool ucitan_ = false;
    RecordSet rs_;
    RecordSetModel* model_;
    QLabel* lblBrRac;
    QTableView* grd;
};

}  // namespace zorel
