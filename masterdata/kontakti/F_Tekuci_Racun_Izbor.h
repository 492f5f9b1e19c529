// F_Tekuci_Racun_Izbor: the chooser of one account of a partner or of a person. The caller
// gives the inputs per call (Ulaz: nothing carries over from the previous caller) and reads
// the result after the chooser has closed (Tr_Id 0 when nothing was chosen). The search box
// only narrows the owner's accounts.
#pragma once
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Tekuci_Racun_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Tr_Id READ tr_Id WRITE set_Tr_Id)
    Q_PROPERTY(QString Tr_Broj READ tr_Broj WRITE set_Tr_Broj)
    Q_PROPERTY(QString Banka READ banka WRITE set_Banka)

  public:
    struct Ulaz {
        int Pl_Id = 0;      // the partner whose accounts are offered (0 when a person is meant)
        int Fl_Id = 0;      // the natural person
        QString strNaslov;  // window caption; empty when not given
    };
    struct Rezultat {
        int Tr_Id = 0;
        QString Tr_Broj;
        QString Banka;
    };

    explicit F_Tekuci_Racun_Izbor(Ulaz ulaz, QWidget* parent = nullptr);
    // Shows the chooser modally with these inputs.
    static Rezultat Izaberi(const Ulaz& ulaz);

    const Ulaz ulaz;
    Rezultat rez;  // also readable after the chooser has closed

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    int tr_Id() const { return rez.Tr_Id; }
    void set_Tr_Id(int v) { rez.Tr_Id = v; }
    QString tr_Broj() const { return rez.Tr_Broj; }
    void set_Tr_Broj(const QString& v) { rez.Tr_Broj = v; }
    QString banka() const { return rez.Banka; }
    void set_Banka(const QString& v) { rez.Banka = v; }
    clsTekuciRacun racuni_;
};

}  // namespace zorel
