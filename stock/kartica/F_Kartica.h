// F_Kartica: the stock card screen ("Kartica robe ") on the shared register frame: the card of
// one article in one location for a year (or all years), the chart "Ulaz", "Izlaz", "Stanje" per
// day in the grid's place (tlbGraf), and the document behind a movement opened through the
// registry of document openers (F8, "Vidi", "Otvori dokument"). With no location and article
// preset it asks through F_Kartica_Sel and closes when that is cancelled. The warehouse keeper's
// card shows quantities only; the selling-price columns are practically hidden unless the
// location keeps its stock at selling prices. "Rekonstrukcija kartice" shows in service mode.
#pragma once
#include "stock/kartica/clsKartica.h"
#include "ui/forma/Registar.h"

class QAction;
class QChartView;
class QLabel;

namespace zorel {

class F_Kartica : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngRobId MEMBER lngRobId)
    Q_PROPERTY(int lngGodina MEMBER lngGodina)
    Q_PROPERTY(bool blnZaMagacionera MEMBER blnZaMagacionera)
    Q_PROPERTY(bool blnProdCena MEMBER blnProdCena)
    Q_PROPERTY(bool blnPoDatumu MEMBER blnPoDatumu)
  public:
    explicit F_Kartica(QWidget* parent = nullptr);
    ~F_Kartica() override;

    int lngZlgId = 0;
    int lngRobId = 0;
    int lngGodina = 0;  // 0 at opening: the current year; 0 after a selection: every year
    bool blnZaMagacionera = false;
    bool blnProdCena = false;
    bool blnPoDatumu = false;
    QString strZlg, strRobNaziv, strRobStaraSifra;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void OtvoriDokument();
    Q_INVOKABLE void Graf();
    Q_INVOKABLE void RekonstrukcijaKartice();
    Q_INVOKABLE void Sumiranje();
    Q_INVOKABLE void StrukturaPrometa();

    QChartView* grafikon() const { return cart_; }
    clsKartica& kartica() { return cls_; }

  protected:
    RecordSet Lista() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenije();
    void procitajLagerIRobu();
    void ucitajKarticu();
    void posleUcitavanja();
    void popuniGrafikon();
    int izaberiGodinu(int predlog) const;

    clsKartica cls_;
    QString strRobSifra_;
    QChartView* cart_ = nullptr;
    QLabel* panel2_ = nullptr;
    QLabel* panel3_ = nullptr;
    QLabel* panel4_ = nullptr;
    QAction* mnuRekonstrukcija_ = nullptr;
    bool ucitana_ = false;
};

}  // namespace zorel
