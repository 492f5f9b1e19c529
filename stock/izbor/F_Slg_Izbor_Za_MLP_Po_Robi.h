// F_Slg_Izbor_Za_MLP_Po_Robi: the chooser of the location from which the cash register sells one
// known article (" Izbor lagera robe"); IzaberiLagerZaKasu opens it when the article stands in
// several. The caller sets lngRobId and reads lngZlgId (0 when cancelled), strLager,
// dblProsCen and dblProdCen.
#pragma once
#include "stock/pozicije/clsSLG.h"
#include "ui/IzborOkvir.h"

class QLabel;

namespace zorel {

class F_Slg_Izbor_Za_MLP_Po_Robi : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int lngRobId MEMBER lngRobId)
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(QString strLager MEMBER strLager)
    Q_PROPERTY(double dblProsCen MEMBER dblProsCen)
    Q_PROPERTY(double dblProdCen MEMBER dblProdCen)

  public:
    explicit F_Slg_Izbor_Za_MLP_Po_Robi(QWidget* parent = nullptr);

    // The location from which the cash register sells the article (clsSLG::LagerRobeZaKasu),
    // chosen here when it stands in several; -1 when none.
    static int IzaberiLagerZaKasu(int robId);

    int lngRobId = 0;
    int lngZlgId = 0;
    QString strLager;
    double dblProsCen = 0;
    double dblProdCen = 0;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    clsSLG slg_;
    QLabel* lblNaziv;
};

}  // namespace zorel
