// clsStampa: the printing class of the statutory forms, reached through the dispatcher. So far
// it opens the interest register for each family; the forms' entry points join it later.
#pragma once
#include <QObject>

namespace zorel {

class clsStampa : public QObject {
    Q_OBJECT
  public:
    // The interest register (F_Obracun_Kamata_Lista), shown without waiting: internal or
    // service calculations.
    Q_INVOKABLE void PrikaziInterniObracunKamata();
    Q_INVOKABLE void PrikaziUsluzniObracunKamata();
};

}  // namespace zorel
