// F_Tabele_Lista: which actions are logged for which table. The grid is edited in place: a
// changed description or a click on one of the four flags saves the row at once through
// clsKorisnik_BUS::IzmeniTabelu; the table's name is not editable. No dialogs.
#pragma once
#include "core/prijava/clsKorisnik_BUS.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Tabele_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Tabele_Lista(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    RecordSet Labele() override;
    void Stampaj() override;
    void RedIzmenjen(RecordSet& red, const QString& polje) override;

  private:
    clsKorisnik_BUS korisnik_;
};

}  // namespace zorel
