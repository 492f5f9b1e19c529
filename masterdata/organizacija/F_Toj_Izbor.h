// F_Toj_Izbor: the chooser of a unit type. Shown modally; afterwards the caller reads Toj_Id
// (0 when nothing was chosen) and Toj_NAZIV.
#pragma once
#include "masterdata/organizacija/clsOJ.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Toj_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Toj_Id READ toj_Id WRITE set_Toj_Id)
    Q_PROPERTY(QString Toj_NAZIV READ toj_NAZIV WRITE set_Toj_NAZIV)

  public:
    struct Rezultat {
        int Toj_Id = 0;
        QString Toj_NAZIV;
    };

    explicit F_Toj_Izbor(QWidget* parent = nullptr);
    static Rezultat Izaberi();

    Rezultat rez;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    int toj_Id() const { return rez.Toj_Id; }
    void set_Toj_Id(int v) { rez.Toj_Id = v; }
    QString toj_NAZIV() const { return rez.Toj_NAZIV; }
    void set_Toj_NAZIV(const QString& v) { rez.Toj_NAZIV = v; }
    clsOJ oj_;
};

}  // namespace zorel
