// clsStampa: the printing class of the statutory forms, reached through the dispatcher. So far
// it opens the interest register and the voucher cash desk; the forms' entry points join it
// later.
#pragma once
#include <QObject>
#include <functional>

namespace zorel {

class clsStampa : public QObject {
    Q_OBJECT
  public:
    // The interest register (F_Obracun_Kamata_Lista), shown without waiting: internal or
    // service calculations.
    Q_INVOKABLE void PrikaziInterniObracunKamata();
    Q_INVOKABLE void PrikaziUsluzniObracunKamata();
    // The cash desk window (F_Blagajna_Lista) on the voucher cash desk, shown without waiting.
    Q_INVOKABLE void PrikaziBlagajnuBonova();
    // The retail pre-invoice register (F_Zipr_Lista), shown without waiting.
    Q_INVOKABLE void PrikaziMaloprodajnePredracune();
    // The goods receipt register (F_Zak_Lista) with prices hidden, shown without waiting.
    Q_INVOKABLE void PrikaziPrijemnicuZaMagacionera();
    // The fixed-asset register (F_OS_List) on small inventory, shown without waiting, through
    // the opener the assets folder installs (it lies above); none: "Meni nije definisan".
    Q_INVOKABLE void PrikaziOsnovnaSredstvaDo5God();
    static void postaviSitanInventar(std::function<void()> otvori);
};

}  // namespace zorel
