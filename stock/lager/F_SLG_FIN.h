// F_SLG_FIN: the financial stock view ("Lager - finansijsko") on the shared register frame: per
// article of one location the opening balance, the turnover, the totals and the closing
// balance, in purchase values or in quantities, chosen in F_Slg_Sel_FIN. Behind the maintenance
// access code it refreshes cards and deletes positions without turnover.
#pragma once
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/Registar.h"

#include <QDateTime>
#include <QDialog>

class QLabel;
class QRadioButton;

namespace zorel {

class DatumPolje;

class F_Slg_Sel_FIN : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)
  public:
    explicit F_Slg_Sel_FIN(QWidget* parent = nullptr);

    int lngZlgId = 0;
    QString strZlg;
    int lngTrId = 0;
    QString strTr;
    int lngGrpId = 0;
    QString strGrp;
    int lngPlId = 0;  // kept; the view applies no supplier
    QString strPL;
    QDateTime dtDo;
    int bytStanje = 2;
    int bytVredKol = 0;
    bool blnProdCena = false;
    bool blnSelektovati = false;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdTip_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdDob_Click();
    Q_INVOKABLE void cmdSve_Click();
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdIzlaz_Click();

  private:
    bool ucitan_ = false;
    QLabel *lblLag, *lblTip, *lblGrupa, *lblDob;
    DatumPolje* dtpDo;
    QRadioButton *optVece, *optJednako, *optSva, *optVrednost, *optKolicina;
};

class F_SLG_FIN : public Registar {
    Q_OBJECT
  public:
    explicit F_SLG_FIN(QWidget* parent = nullptr);
    ~F_SLG_FIN() override;

    int lngZlgId = 0;
    QString strZlg;
    int lngTrId = 0;
    QString strTr;
    int lngGrpId = 0;
    QString strGrp;
    QDateTime dtDo;
    bool blnProdCena = false;
    int bytStanje = 2;
    int bytVredKol = 0;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Kartica(bool cenovniRezim = true);
    Q_INVOKABLE void SerijskiBrojevi();
    Q_INVOKABLE void OsvezavanjeKartice();
    Q_INVOKABLE void OsvezavanjeSvihKartica();
    Q_INVOKABLE void BrisanjeBezPrometa();
    void UcitajListu();

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMenije();
    void poveziKolone();

    clsSLG slg_;
    RecordSet lista_;
    QLabel* panel2_ = nullptr;
    QAction* mnuSerijski_ = nullptr;
};

}  // namespace zorel
