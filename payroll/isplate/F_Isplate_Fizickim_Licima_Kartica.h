// F_Isplate_Fizickim_Licima_Kartica "Isplate fizickim licima - KARTICA": every payment of the
// active firm to one natural person, read-only. The caller may set lngFlId and strFl; without a
// person (below 1) the card asks for one first. "Selekcija" (F10) chooses another person. The
// print totals the amounts of the rows shown.
#pragma once
#include "payroll/RegistarSelekcije.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"

class QLabel;

namespace zorel {

class F_Isplate_Fizickim_Licima_Kartica : public RegistarSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngFlId MEMBER lngFlId)
    Q_PROPERTY(QString strFl MEMBER strFl)
  public:
    explicit F_Isplate_Fizickim_Licima_Kartica(QWidget* parent = nullptr);

    int lngFlId = 0;
    QString strFl;

    Q_INVOKABLE void Show();
    void Selekcija() override;

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    QString naslovKartice() const;

    clsIsplateFizickimLicima isplate_;
    bool izabrano_ = false;
    QLabel* panel3_ = nullptr;
};

}  // namespace zorel
