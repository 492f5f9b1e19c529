// F_Radni_Nalog_List: the register " Radni nalozi" of the firm's classic work orders on the
// shared register frame: materials, products and their difference (`Razlika`, empty when it
// rounds to 0) per order, the header dialog F_Radni_Nalog_Det, and the requisitions and
// handovers of the current order opened by name. An order posted to stock is neither changed
// nor deleted; a failed delete keeps the row.
#pragma once
#include "production/nalozi/clsRadniNalog.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Radni_Nalog_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Radni_Nalog_List(QWidget* parent = nullptr);
    // The register's columns (the work order's declaration takes them).
    static modRs::KoloneGrida koloneZaglavljaRegistra();

    // "Trebovanja po nalogu" and "Predajnice po nalogu": the register of that name, not
    // modally, with lngZnlId the current order.
    Q_INVOKABLE void Trebovanja_Click();
    Q_INVOKABLE void Predajnice_Click();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;

  private:
    // The order read again in the register's fields, without `Razlika`; closed when gone.
    RecordSet procitaj(int znlId);
    int tekuciId() const;
    bool imaRed() const;
    // The current order posted to stock: the warning shown, true.
    bool proknjizen(int znlId);
    void otvori(const char* forma);

    clsRadniNalog rn_;
};

}  // namespace zorel
