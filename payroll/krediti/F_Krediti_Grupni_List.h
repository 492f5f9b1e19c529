// F_Krediti_Grupni_List: the register "Grupni krediti" of the active firm's group loans. The list
// is read once, at load; the period selection (Izb_Dana) narrows the rows read to those dated in
// it without reading again, and the print and the export carry the period's line "Za razdoblje:".
#pragma once
#include "payroll/krediti/clsGrupniKrediti.h"
#include "ui/forma/Registar.h"

#include <QDate>

namespace zorel {

class F_Krediti_Grupni_List : public Registar {
    Q_OBJECT
  public:
    explicit F_Krediti_Grupni_List(QWidget* parent = nullptr);

    // The register's period; an invalid date leaves that side open.
    QDate dtOd, dtDo;

    void Selekcija();

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    clsGrupniKrediti grupni_;
    bool procitan_ = false;
};

}  // namespace zorel
