// F_IOS_Izbor: the allocation of one money line over the partner's open items (" Izbor
// otvorenih stavki"). The caller sets the inputs, shows it modally and reads blnBiloIzmena.
// The work is RaspodelaUplate's; "Snimi" writes the differences in one transaction, and a
// failed save keeps the dialog open with nothing written. "Odustani", Esc and the close box
// ask "Sa~uvati izmene?" when the allocation differs from what is stored.
#pragma once
#include "finance/kartice/RaspodelaUplate.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QTableView;

namespace zorel {

class ListaProxy;
class RecordSetModel;

class F_IOS_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngPlId MEMBER lngPlId)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(int lngSizId MEMBER lngSizId)
    Q_PROPERTY(int lngSblgId MEMBER lngSblgId)
    Q_PROPERTY(QString strBrojIzvoda MEMBER strBrojIzvoda)
    Q_PROPERTY(QDateTime dtDatumIzvoda MEMBER dtDatumIzvoda)
    Q_PROPERTY(double dblDuguje MEMBER dblDuguje)
    Q_PROPERTY(double dblPotrazuje MEMBER dblPotrazuje)
    Q_PROPERTY(double dblUplDuguje MEMBER dblUplDuguje)
    Q_PROPERTY(double dblUplPotrazuje MEMBER dblUplPotrazuje)
    Q_PROPERTY(double dblKurs MEMBER dblKurs)
    Q_PROPERTY(bool blnDevizni MEMBER blnDevizni)
    Q_PROPERTY(QString strTupOznaka MEMBER strTupOznaka)
    Q_PROPERTY(QString strPL MEMBER strPL)
    Q_PROPERTY(bool blnBiloIzmena MEMBER blnBiloIzmena)

  public:
    explicit F_IOS_Izbor(QWidget* parent = nullptr);
    ~F_IOS_Izbor() override;

    int lngPlId = 0, lngFlId = 0, lngSizId = 0, lngSblgId = 0;
    QString strBrojIzvoda;
    QDateTime dtDatumIzvoda;
    double dblDuguje = 0, dblPotrazuje = 0, dblUplDuguje = 0, dblUplPotrazuje = 0, dblKurs = 1;
    bool blnDevizni = false;
    QString strTupOznaka, strPL;
    bool blnBiloIzmena = false;

    QLabel* lblValuta = nullptr;

    // Builds the list; false (after "Gre{ka. Verovatno imate ra~un sa kursom 0!") when there
    // is none, and the dialog closes.
    Q_INVOKABLE bool Ucitaj();
    void setVisible(bool visible) override;

    // The cell button of a shown row; a typed amount into one.
    void Dugme(int red);
    void Upisi(int red, double iznos);
    Q_INVOKABLE void cmdOdaberi_Click();  // "Snimi"
    Q_INVOKABLE void cmdOdustani_Click();
    Q_INVOKABLE void cmdStampa_Click();

    int brojRedova() const;
    QVariant vrednost(int red, const QString& polje) const;
    RaspodelaUplate* raspodela() { return r_.get(); }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;
    void reject() override;

  private:
    bool naRed(int red);
    void filtriraj();
    void sortiraj(int kolona);
    void prikaziIznose();

    std::unique_ptr<RaspodelaUplate> r_;
    RecordSetModel* model_ = nullptr;
    ListaProxy* proxy_ = nullptr;
    QTableView* Z_Grid = nullptr;
    QLabel *lblUplata = nullptr, *lblRasporedjeno = nullptr, *lblNerasporedjeno = nullptr,
           *lblBrojIzvoda = nullptr;
    QLineEdit* txtFilter[2] = {};
    bool ucitan_ = false;
};

}  // namespace zorel
