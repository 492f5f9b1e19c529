// F_OS_Po_Grupama_List and F_OS_Po_Kontima_List: the state of the selected fixed assets today
// summed per accounting depreciation group or per account, one screen whose differences are
// the data of OpisStanjaOS. The selection comes at once on the first showing ("Izlaz": an
// empty grid, F10 again); the list's last row is current. "Sum" totals the three values;
// "Stampa" and "tlbKonto" print the grid portrait under the screen's title (" - sitan inventar
// do 5 god." for small inventory) with the selection's lines; "tlbKontoOS" prints every asset
// under its group or account (rptOSPoGrupama, rptOSPoKontima). With "RADI XML" on the list is
// read but the grid keeps what it shows.
#pragma once
#include "assets/os/StanjeOS.h"

namespace zorel {

struct OpisStanjaOS {
    Registar::Opis opis;
    QString naslovStampe;  // the grid print's title
    bool (clsOS_BUS::*lista)(IzborOS);
    bool (clsOS_BUS::*analiticki)(IzborOS);  // the per-asset print's list
    rptOSStanje::Vrsta izgled;
};

const OpisStanjaOS& StanjePoGrupama();
const OpisStanjaOS& StanjePoKontima();

class F_OS_Stanje : public RegistarStanjaOS {
    Q_OBJECT
  public:
    explicit F_OS_Stanje(const OpisStanjaOS& o, QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    // The grid print's title and its description lines.
    QString NaslovStampe() const;
    RecordSet Labele() override;
    // The per-asset print's texts.
    rptOSStanje::Postavke PostavkeAnalitickog() const;
    void StampajAnaliticki();

  protected:
    RecordSet Lista() override;
    void Osvezi() override;
    void Stampaj() override;
    void Sume() override;

  private:
    const OpisStanjaOS& o_;
    bool prikazan_ = false;
};

}  // namespace zorel
