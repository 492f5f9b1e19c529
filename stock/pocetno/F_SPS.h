// F_SPS: the line screen of one opening stock ("Stavke pocetnog stanja"), opened by the register
// on its current row (lngZpsId). The quantity, the average, the selling price and the purchase
// value are typed in their cells and saved at once; a posted opening stock's cells refuse
// changes and its add and delete are disabled.
#pragma once
#include "stock/pocetno/PocetnoStanje.h"
#include "stock/pocetno/clsZPS.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_SPS : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZpsId MEMBER lngZpsId)
  public:
    explicit F_SPS(QWidget* parent = nullptr);

    int lngZpsId = 0;

    Q_INVOKABLE void Show();

    // A typed cell applied to the line: the quantity, the average or the selling price take the
    // value; the purchase value ("Vrednost") sets the average to value / quantity (0 at quantity
    // 0). Another field changes nothing.
    static void SnimiIzmenuCelije(StavkaPocetnogStanja& l, const QString& polje, double vrednost);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Brisi() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;

  private:
    bool proknjizeno() const;
    void primeniZakljucavanje();

    clsZPS zps_;
};

}  // namespace zorel
