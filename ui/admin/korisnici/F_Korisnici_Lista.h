// F_Korisnici_Lista: the register of the program's users. Add, change and view open
// F_Korisnici_Det; a row added or changed is read again through clsKorisnik_BUS::Vidi.
#pragma once
#include "core/prijava/clsKorisnik_BUS.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Korisnici_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Korisnici_Lista(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;

  private:
    RecordSet procitaj(int korId);

    clsKorisnik_BUS korisnik_;
};

}  // namespace zorel
