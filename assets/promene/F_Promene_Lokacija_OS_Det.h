// F_Promene_Lokacija_OS_Det " Promena lokacije OS": one location change. The register sets
// EditMod (0 view, 1 change, 2 add) and Plos_Id, shows it modally and reads Plos_Id back (the
// new change's after an add). A new change gets the next ordinal of the firm's current year,
// today and quantity 1. The asset ("...", hidden when changing) sets the quantity and, from the
// asset's state today, the source unit and location; the location buttons act only once an
// asset is chosen (a location of id 0 counts as chosen).
#pragma once
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class VezaPolje;

class F_Promene_Lokacija_OS_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Plos_Id MEMBER Plos_Id)
  public:
    explicit F_Promene_Lokacija_OS_Det(QWidget* parent = nullptr);

    int Plos_Id = 0;

    // What the checks before saving read of the dialog.
    struct Unos {
        bool os = false;
        QString redBr, brDok, kolicina;
        bool ojIzvor = false, ojPonor = false, losIzvor = false, losPonor = false;
    };
    struct Odbijanje {
        QString poruka, naslov;  // empty poruka: accepted
    };
    // The first check that fails, in the dialog's order.
    static Odbijanje ProveriUnos(const Unos& u);

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    Q_INVOKABLE void cmdOS_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    Unos unos() const;
    void lokacija(VezaPolje* v);

    clsPromeneLokacijaOS promene_;
    VezaPolje* os_ = nullptr;
};

}  // namespace zorel
