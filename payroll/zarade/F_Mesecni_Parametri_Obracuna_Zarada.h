// F_Mesecni_Parametri_Obracuna_Zarada: the monthly payroll parameters of every year in one grid,
// edited in place. The first opening in a year adds that year's twelve months with zero
// figures, numbered after the last ordinal; a committed cell saves its row's nine figures at
// once (an emptied one as 0). Year, month and ordinal are shown locked: they never change.
#pragma once
#include "payroll/zarade/clsMesecniParametriOP.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Mesecni_Parametri_Obracuna_Zarada : public Registar {
    Q_OBJECT
  public:
    explicit F_Mesecni_Parametri_Obracuna_Zarada(QWidget* parent = nullptr);

    // The months of the year that have no row, added with zero figures.
    static void DodajMeseceGodine(int godina);

  protected:
    RecordSet Lista() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;

  private:
    clsMesecniParametriOP cls_;
    bool meseciDodati_ = false;
};

}  // namespace zorel
