// F_Cenovnik_Lista: the register "Cenovnik" of the firm's price lists, on the shared register
// frame with its lines below (frmStavke, S_Grid), whose prices are typed in the grid: a price
// without VAT gives the price with VAT rounded to 2, a price with VAT the price without it, not
// rounded. Lists are added, changed and viewed through F_Cenovnik_Det, copied (inactive, the
// next number of the year where the firm has it free, then the change dialog), filled with the
// articles of a type, and printed or exported as the register or one list; the lines follow a
// selection of article type and group.
#pragma once
#include "masterdata/cenovnici/clsCenovnik.h"
#include "ui/forma/Registar.h"

class QLabel;

namespace zorel {

class F_Cenovnik_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Cenovnik_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();

    // The selection of the lines (0: none) and its names.
    int lngTrId = 0;
    int lngGrpId = 0;
    QString strTip;
    QString strGrupa;
    QString tekstSelekcije() const;

    int tekuciZcId() const;
    // The line grid's current line, -1 when none.
    int tekucaStavka() const;

    Q_INVOKABLE void mnuDodajStavku_Click();
    Q_INVOKABLE void mnuBrisiStavku_Click();
    Q_INVOKABLE void mnuKopiranje_Click();
    Q_INVOKABLE void mnuPunjenje_Click();
    Q_INVOKABLE void mnuKartica_Click();
    Q_INVOKABLE void mnuSelekcija_Click();
    Q_INVOKABLE void mnuStampaJedna_Click();
    Q_INVOKABLE void mnuExcelJedno_Click();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMeni();
    // The current list's row read again (its lines with it).
    void osveziTekuci(int zcId);
    void cenaIzmenjena(int red, int kolona);

    clsCenovnik c_;
    QLabel* panel2_ = nullptr;
};

}  // namespace zorel
