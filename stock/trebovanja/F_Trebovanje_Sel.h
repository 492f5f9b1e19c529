// SelekcijaTrebovanja: the selection ("Selekcija") of the requisition and handover registers
// (F_Trebovanje_Sel, F_Predajnica_Sel: lager, warehouse, unit, person, work order, period, "Izlaz")
// and the shared F_Interno_Trebovanje_Sel (the article type in place of the work order, "Iza|i").
// The caller sets the criteria (0 and an invalid date: none), shows it modally and reads them
// back when blnSelektovati is true; every "..." clears a set field and chooses for an empty one.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class SelekcijaTrebovanja : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngZlgId MEMBER lngZlgId)
    Q_PROPERTY(int lngMagId MEMBER lngMagId)
    Q_PROPERTY(int lngOjId MEMBER lngOjId)
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(int lngZnlId MEMBER lngZnlId)
    Q_PROPERTY(int lngTrId MEMBER lngTrId)
    Q_PROPERTY(QString strTr MEMBER strTr)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
  public:
    // ime: "F_Trebovanje_Sel", "F_Predajnica_Sel" or "F_Interno_Trebovanje_Sel".
    explicit SelekcijaTrebovanja(const char* ime, QWidget* parent = nullptr);

    int lngZlgId = 0, lngMagId = 0, lngOjId = 0, lngFlId = 0, lngZnlId = 0, lngTrId = 0;
    QString strTr;
    QDateTime dtOd, dtDo;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    bool nalog_;
};

}  // namespace zorel
