// F_Operacije_List: the register "Operacije" of every operation on the shared register frame,
// with the menu "Operacije.." and the top item "Izlaz..". Add, change and view go through
// F_Operacije_Det; a failed delete shows "Neuspe{no brisanje" and keeps the row.
#pragma once
#include "production/sifarnici/clsOperacije.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Operacije_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Operacije_List(QWidget* parent = nullptr);

    // The register's fields (the operations chooser shares them).
    static QVector<PoljeDefinicija> polja();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    RecordSet procitaj(int opId);
    int tekuciId() const;
    bool imaRed() const;

    clsOperacije op_;
};

}  // namespace zorel
