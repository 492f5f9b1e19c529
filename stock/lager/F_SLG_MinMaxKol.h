// F_SLG_MinMaxKol: the planning quantities of one location ("Roba na lageru - optimalne
// kolicine") on the shared register frame: the book and the real balance, the minimum, maximum
// and optimal quantity and the label typed in place and saved at once, the shortage and the
// surplus beside them.
#pragma once
#include "data/RecordSet.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/Registar.h"

class QLabel;

namespace zorel {

class F_SLG_MinMaxKol : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
  public:
    explicit F_SLG_MinMaxKol(QWidget* parent = nullptr);
    ~F_SLG_MinMaxKol() override;

    int lngZlgId = 0;
    QString strZlg;
    int lngTrId = 0;
    QString strTr;
    int lngGrpId = 0;
    QString strGrp;
    bool blnProdCena = false;

    Q_INVOKABLE void Show();
    // The choice of location; true when one was chosen (and the list loaded).
    Q_INVOKABLE bool Selekcija();
    Q_INVOKABLE void Kartica();
    Q_INVOKABLE void KarticaRobe();
    void UcitajListu();

    // The description lines of print and export.
    RecordSet Labele() override;

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMenije();
    void nadji(const QVariant& slgId);

    clsSLG slg_;
    RecordSet lista_;
    QLabel* panel2_ = nullptr;
    bool ucitan_ = false;
};

}  // namespace zorel
