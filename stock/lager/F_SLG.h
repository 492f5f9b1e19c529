// F_SLG: the stock positions screen ("Roba na lageru") on the shared register frame: the
// positions of one location or of all, chosen in F_Slg_Sel and loaded by the rules of
// PregledLagera, the 22 columns under the column rules, the stock card and the other reports
// of the current row, the printouts, and in service mode the maintenance tools.
#pragma once
#include "stock/lager/PregledLagera.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/Registar.h"
#include "ui/forma/SelekcijaOtvaranja.h"

#include <functional>

class QKeyEvent;
class QLabel;
class QMenu;

namespace zorel {

// The first Show of a stock screen that opens with its selection: once, `selekcija` (true when
// confirmed); a cancel sets blnOdustao and closes the screen. False when the screen closed.
bool PrvaSelekcija(QWidget* forma, bool& ucitan, const std::function<bool()>& selekcija);

class F_SLG : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId READ zlgId WRITE setZlgId)
    Q_PROPERTY(int lngRobId READ robId WRITE setRobId)
    Q_PROPERTY(QString strRoba READ roba WRITE setRoba)
    Q_PROPERTY(bool blnZaMagacionera MEMBER blnZaMagacionera)
  public:
    explicit F_SLG(QWidget* parent = nullptr);
    ~F_SLG() override;

    PregledLagera::Selekcija sel;
    bool blnZaMagacionera = false;
    int bytPrikaz = 1;

    int zlgId() const { return sel.lngZlgId; }
    void setZlgId(int v) { sel.lngZlgId = v; }
    int robId() const { return sel.lngRobId; }
    void setRobId(int v) { sel.lngRobId = v; }
    QString roba() const { return sel.strRoba; }
    void setRoba(const QString& v) { sel.strRoba = v; }
    bool donos() const { return donos_; }
    clsSLG& slg() { return slg_; }

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Prikaz(int prikaz);
    Q_INVOKABLE void Kartica();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void SerijskiBrojevi();
    Q_INVOKABLE void StrukturaPrometa();
    Q_INVOKABLE void AktivneKolone();
    // Printouts: 1 list, 2 standard, 3 short, 4 receipts, 5 issues.
    Q_INVOKABLE void Stampa(int vrsta);
    // Maintenance (service mode).
    Q_INVOKABLE void Rekonstrukcija(bool prodajneCene, bool sve);
    Q_INVOKABLE void BrisanjeBezPrometa();
    Q_INVOKABLE void Sumiranje();
    Q_INVOKABLE void Kontrola(int vrsta);  // 0 quantities .. 4 average prices
    Q_INVOKABLE void PravljenjeIspravke(bool prodajneCene);

    // The serial numbers of an article (F_Serijski_Brojevi, through the dispatcher), modal.
    static void OtvoriSerijskeBrojeve(int robId, const QString& roba);
    // The list again under the current selection.
    void UcitajListu();
    // The column rules and the codes the firm's articles carry.
    modRs::KoloneGrida kolone() const;

  protected:
    RecordSet Lista() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    RecordSet Labele() override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenije();
    void primeniListu(const RecordSet& rs);
    int izaberiGodinu(int predlog, bool bezIzboraNula) const;

    clsSLG slg_;
    RecordSet lista_;
    bool donos_ = false;
    bool imaSifreDob_ = false, imaStareSifre_ = false;
    bool inicijalizovan_ = false;
    QLabel* panel2_ = nullptr;
    QAction* mnuAlati_ = nullptr;
};

}  // namespace zorel
