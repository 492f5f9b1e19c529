// F_Konta_Ispravke_Pozicija: the active firm's position corrections ("Ispravke pozicija
// bilansa"), edited in place. "Dodaj" (F5) adds an empty correction for this year; every finished
// cell edit, and the "Teku}a godina " cell button, writes the row; "Bri{i" (F7 or Delete) asks
// first. The list is read again after each write.
#pragma once
#include "ledger/konta/clsIspravkaPozicije.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Konta_Ispravke_Pozicija : public Registar {
    Q_OBJECT
  public:
    explicit F_Konta_Ispravke_Pozicija(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Brisi() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    clsIspravkaPozicije cls_;
};

}  // namespace zorel
