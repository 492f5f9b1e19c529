// F_Magacin_Izbor: the chooser of a warehouse of the active firm (those with a name). Shown
// modally; afterwards the caller reads Mag_Id (0 when nothing was chosen) and Mag_NAZIV.
#pragma once
#include "masterdata/organizacija/clsMagacin.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Magacin_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Mag_Id READ mag_Id WRITE set_Mag_Id)
    Q_PROPERTY(QString Mag_NAZIV READ mag_NAZIV WRITE set_Mag_NAZIV)

  public:
    struct Rezultat {
        int Mag_Id = 0;
        QString Mag_NAZIV;
    };

    explicit F_Magacin_Izbor(QWidget* parent = nullptr);
    static Rezultat Izaberi();

    Rezultat rez;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    int mag_Id() const { return rez.Mag_Id; }
    void set_Mag_Id(int v) { rez.Mag_Id = v; }
    QString mag_NAZIV() const { return rez.Mag_NAZIV; }
    void set_Mag_NAZIV(const QString& v) { rez.Mag_NAZIV = v; }
    clsMagacin magacin_;
};

}  // namespace zorel
