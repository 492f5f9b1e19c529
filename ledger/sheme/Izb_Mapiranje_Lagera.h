// Izb_Mapiranje_Lagera: the stock-location mapping of a scheme copy ("Mapiranje lagera"). The
// grid grdZ shows each source location ("Izvor") with its target ("Ponor"); a row's button sets
// a target through the location chooser or clears the one it has. "U redu" and "Odustani" both
// close, with blnUredu true or false; the targets set stay in the caller's mapping either way.
#pragma once
#include "ledger/sheme/MapiranjeLagera.h"
#include "ui/dijalozi/IzbDijalog.h"

class QTableWidget;

namespace zorel {

class Izb_Mapiranje_Lagera : public IzbDijalog, public MapiranjeLagera {
    Q_OBJECT
    Q_PROPERTY(bool blnUredu MEMBER blnUredu)
  public:
    explicit Izb_Mapiranje_Lagera(QWidget* parent = nullptr);
    ~Izb_Mapiranje_Lagera() override;

    bool blnUredu = false;

    void postaviMapu(const RecordSet& rsMapLag) override;

    // The cell button of a row (either column).
    Q_INVOKABLE void grdZ_ButtonClick(int red);
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  protected:
    void pripremi() override;

  private:
    void prikazi();

    RecordSet rs_;
    QTableWidget* grdZ;
};

}  // namespace zorel
