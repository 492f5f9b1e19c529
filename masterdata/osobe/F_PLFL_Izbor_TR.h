// F_PLFL_Izbor_TR: the chooser of a legal or natural person with one of its bank accounts (one
// row per account), over the shared pick list of clsPravnaLica_BUS.
#pragma once
#include "masterdata/osobe/F_PLFL_Izbor.h"

namespace zorel {

struct UlazIzboraPLFLTR {
    QString naslov;  // empty: " Izbor pravnog/fizickog lica"
};
// What F_PLFL_Izbor_TR gives back; the name as stored.
struct RezultatIzboraPLFLTR {
    int Pl_Id = 0;
    int Fl_Id = 0;
    QString Sifra, Naziv, MES_NAZIV;
    int Tr_Id = 0;
};

class F_PLFL_Izbor_TR : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Pl_Id READ Pl_Id)
    Q_PROPERTY(int Fl_Id READ Fl_Id)
    Q_PROPERTY(int Tr_Id READ Tr_Id)
  public:
    using Ulaz = UlazIzboraPLFLTR;
    using Rezultat = RezultatIzboraPLFLTR;

    explicit F_PLFL_Izbor_TR(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

  protected:
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;

  private:
    int Pl_Id() const { return rez.Pl_Id; }
    int Fl_Id() const { return rez.Fl_Id; }
    int Tr_Id() const { return rez.Tr_Id; }
};

}  // namespace zorel
