// F_Zh_Lista: the posting schemes of the active firm ("Sheme knjizenja ") on the shared register
// frame: the headers (Z_Grid) with the lines of the current one (S_Grid in frmStavke, reloaded
// at every move), the header dialog F_Zh_Det, the line dialog F_Zh_Stavka_Det, prints and
// exports, and the import of one scheme from another firm. The line grid is read-only: lines
// change only through the line dialog.
#pragma once
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "ui/forma/Registar.h"

class QPushButton;

namespace zorel {

class F_Zh_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZhId MEMBER lngZhId)
  public:
    explicit F_Zh_Lista(QWidget* parent = nullptr);
    ~F_Zh_Lista() override;

    int lngZhId = 0;  // a header to stand on after the next load

    Q_INVOKABLE void cmdDodajStavku_Click();
    Q_INVOKABLE void cmdIzmeniStavku_Click();
    Q_INVOKABLE void cmdBrisiStavku_Click();
    // "Uvoz jedne seme knjizenja od drugog komitenta" and "Kopiranje sheme knjizenja".
    Q_INVOKABLE void UvozJedneSeme();
    Q_INVOKABLE void PrikaziStavke();  // "Stavke": shows or hides the lines
    Q_INVOKABLE void StampajJednu();
    Q_INVOKABLE void IzveziJednu();

    clsShemeKnjizenja& shema() { return cls_; }
    int tekuciZhId() const;
    int tekuciShId() const;
    RecordSet& rsStavke();

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void napraviMenije();
    RecordSet procitaj(int zhId);
    void osveziZaglavlje();
    void ucitajStavke(int shId = 0);
    int otvoriStavku(int editMod, int shId);
    QString nazivDokumenta() const;
    // Stands on lngZhId when it is set (on the last row when it is not in the list) and resets it.
    void staniNaZadatom();

    clsShemeKnjizenja cls_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdIzmeniStavku;
    QPushButton* cmdBrisiStavku;
};

}  // namespace zorel
