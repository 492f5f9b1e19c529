// The choosers " Izbor pravnog/fizickog lica" of a partner that is a legal or a natural person:
// F_PLFL_Izbor over one of three shared pick lists (bytIno 0 domestic, 1 foreign, 2 all) and
// F_PLFL_Izbor_TR (its own header) over one row per bank account. Both are the partner
// choosers' description with the search boxes txtFilter, all together, and the buttons of
// natural persons ("Unos novog fizičkog lica" Command4, "Izmena fizičkog lica" Command3), after
// which the list is read again from the database so that the person shows.
//
// A caller fills the input struct, calls Izaberi() and reads the result it returns (also kept
// in `rez`). Every call starts from the defaults of its own input.
#pragma once
#include "masterdata/partneri/F_PL_Izbor.h"

namespace zorel {

// What the combined choosers share over the partner choosers' description: the boxes
// txtFilter on `polja` searching together, the buttons of natural persons after
// "Osveži listu za izbor".
IzborOkvir::Opis OpisIzboraPLFL(const QString& ime, std::vector<IzborOkvir::Kolona> kolone,
                                const std::vector<const char*>& polja);

struct UlazIzboraPLFL {
    int bytIno = 0;  // 0 domestic, 1 foreign, 2 all; any other value: no list
    QString naslov;  // empty: " Izbor pravnog/fizickog lica"
};
// What F_PLFL_Izbor gives back; one of the two ids is above 0 after a choice.
struct RezultatIzboraPLFL {
    int Pl_Id = 0;
    int Fl_Id = 0;
    QString Sifra, Naziv, MES_NAZIV;
    bool blnPDV = false;
};

class F_PLFL_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int bytIno READ bytIno WRITE setBytIno)
    Q_PROPERTY(int Pl_Id READ Pl_Id)
    Q_PROPERTY(int Fl_Id READ Fl_Id)
    Q_PROPERTY(QString Naziv READ Naziv)
  public:
    using Ulaz = UlazIzboraPLFL;
    using Rezultat = RezultatIzboraPLFL;

    explicit F_PLFL_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

  protected:
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pripremi() override;

  private:
    int bytIno() const { return ulaz.bytIno; }
    void setBytIno(int b) { ulaz.bytIno = b; }
    int Pl_Id() const { return rez.Pl_Id; }
    int Fl_Id() const { return rez.Fl_Id; }
    QString Naziv() const { return rez.Naziv; }
};

}  // namespace zorel
