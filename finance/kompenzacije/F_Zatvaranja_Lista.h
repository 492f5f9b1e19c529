// F_Zatvaranja_Lista: the register of special closings ("Zatvaranja") on the shared register
// frame, over a selection of a period (this year at first) and a partner, with the totals of the
// payment links that close each closing. Print, export ("Lista posebnih razdu`ivanja") and the
// partner's card are in the menus.
#pragma once
#include "finance/kompenzacije/clsZatvaranje.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

namespace zorel {

class F_Zatvaranja_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Zatvaranja_Lista(QWidget* parent = nullptr);

    // The selection: a period (invalid: no limit) and a partner (0: none).
    QDateTime dtOd, dtDo;
    int lngPlId = 0;
    QString strPlNaziv;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void KarticaPartnera();
    int tekuciId() const;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    RecordSet procitaj(int zatvId);
    clsZatvaranje cls_;
    bool prikazan_ = false;
};

}  // namespace zorel
