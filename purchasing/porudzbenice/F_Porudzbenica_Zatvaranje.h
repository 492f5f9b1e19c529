// F_Porudzbenica_Zatvaranje: purchase order items closed against incoming invoice items. One
// side is the master list (by orders or by invoices, of a period, all, open or closed), the
// other the dependent list of the master's current item, whose link quantity ("Zatv UR" /
// "Zatv POR") is typed in place and saved when the cell is left. Bound to one invoice
// (lngZurId above 0, or through "...") it shows every item of that invoice.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;

namespace zorel {

class ListaProxy;
class RecordSetModel;
class clsPorudzbenica;

class F_Porudzbenica_Zatvaranje : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int lngZurId MEMBER lngZurId)
    Q_PROPERTY(QString strZur MEMBER strZur)
  public:
    explicit F_Porudzbenica_Zatvaranje(QWidget* parent = nullptr);
    ~F_Porudzbenica_Zatvaranje() override;

    int lngZurId = 0;
    QString strZur;

    void setVisible(bool visible) override;
    Q_INVOKABLE void Osvezi();
    // "...": release a bound invoice, or bind one chosen through F_UR_Izbor.
    Q_INVOKABLE void IzaberiRacun();
    Q_INVOKABLE void StampajRacune();
    Q_INVOKABLE void StampajPorudzbe();

    bool poPorudzbama() const;
    bool vezan() const;
    QTableView* grdPorudzbe() const { return grdPorudzbe_; }
    QTableView* grdRacuni() const { return grdRacuni_; }
    RecordSet& rsPorudzbe() { return rsPorudzbe_; }
    RecordSet& rsRacuni() { return rsRacuni_; }
    // The shown row of a grid becomes current (the dependent list follows the master).
    void PostaviRed(QTableView* grid, int red);
    // A typed link quantity in the shown row of the dependent grid, saved as leaving the cell.
    bool Upisi(int red, const QVariant& kolicina);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Ucitaj();
    void napuniPorudzbe();
    void napuniRacune(bool bezPorudzbi = false);
    void pratiPorudzbe();
    void pratiRacune();
    void posleIzmene(bool porudzbe, int red);
    void filtriraj(bool porudzbe);
    void sortiraj(QTableView* grid, int kolona);
    void postaviVezu(int zurId, const QString& brDok);
    void rasporedi();
    RecordSet red(QTableView* grid, int red) const;

    bool ucitan_ = false;
    bool blnSpreman = false;
    std::unique_ptr<clsPorudzbenica> por_;
    RecordSet rsPorudzbe_, rsRacuni_;
    RecordSetModel *modelPorudzbe_ = nullptr, *modelRacuni_ = nullptr;
    ListaProxy *proxyPorudzbe_ = nullptr, *proxyRacuni_ = nullptr;
    QTableView *grdPorudzbe_ = nullptr, *grdRacuni_ = nullptr;
    QFrame *frmIzbor_ = nullptr, *frmZatvoreno_ = nullptr;
    QRadioButton *optPorudzbe_ = nullptr, *optRacuni_ = nullptr, *optSve_ = nullptr,
                 *optNezatvoreno_ = nullptr, *optZatvoreno_ = nullptr;
    QDateEdit *dtpOd_ = nullptr, *dtpDo_ = nullptr;
    QLabel* lblUR_ = nullptr;
    QToolButton *imgPartneri_ = nullptr, *imgRoba_ = nullptr;
    QLineEdit* txtPorudzba_[3] = {};
    QLineEdit* txtRacun_[3] = {};
    std::vector<double> udeliPorudzbi_, udeliRacuna_;
};

}  // namespace zorel
