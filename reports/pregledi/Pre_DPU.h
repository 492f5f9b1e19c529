// Pre_DPU ("DPU"): the daily account of turnover and stock of goods in catering for one stock
// location and a day or a period, on the list screen frame without items. Both dates are today's
// at load; with a register location in the settings the first location linked to it (or the
// register's own) is proposed. A catering business ("UGOSTITELJ") lists the goods of the three
// tax rates and the products made on the premises one after another, the ordinal running on;
// any other business one list. "Stampa" shows rptDPU in the viewer. Add, change, delete and view
// do nothing.
#pragma once
#include "reports/pregledi/clsDPU.h"
#include "ui/forma/EkranListe.h"

#include <memory>

namespace zorel {

class Pre_DPU : public EkranListe {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
  public:
    explicit Pre_DPU(QWidget* parent = nullptr);

    int lngZlgId = 0;  // 0 or less: none (the lists run for location 0)
    QString strZlg;

    Q_INVOKABLE void Show();
    // The print's day or period: "Na dan: " for equal dates, else "Od " ... " do: " ...
    QString TekstNaDan() const;
    clsDPU& dpu() { return dpu_; }

  protected:
    RecordSet Lista() override;
    bool IzaberiSopstveno() override;
    void Stampaj() override;

  private:
    clsDPU dpu_;
    bool postavljen_ = false;
};

}  // namespace zorel
