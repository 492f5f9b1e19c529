// F_Telefoni_Izbor_Tipa: the phone-type chooser. Shown modally; afterwards the caller reads the
// result (Tt_Id 0 when nothing was chosen). Only types that have a name are offered.
#pragma once
#include "masterdata/kontakti/clsTelefoni.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Telefoni_Izbor_Tipa : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Tt_Id READ tt_Id WRITE set_Tt_Id)
    Q_PROPERTY(QString Tt_NAZIV READ tt_NAZIV WRITE set_Tt_NAZIV)

  public:
    struct Rezultat {
        int Tt_Id = 0;
        QString Tt_NAZIV;
    };

    explicit F_Telefoni_Izbor_Tipa(QWidget* parent = nullptr);
    // Shows the chooser modally.
    static Rezultat Izaberi();

    Rezultat rez;  // also readable after the chooser has closed

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    int tt_Id() const { return rez.Tt_Id; }
    void set_Tt_Id(int v) { rez.Tt_Id = v; }
    QString tt_NAZIV() const { return rez.Tt_NAZIV; }
    void set_Tt_NAZIV(const QString& v) { rez.Tt_NAZIV = v; }
    clsTelefoni telefoni_;
};

}  // namespace zorel
