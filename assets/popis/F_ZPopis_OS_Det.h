// F_ZPopis_OS_Det " Popis osnovnih sredstava": the header of an asset stocktaking. The register
// sets EditMod (0 view, 1 change, 2 add) and Zpos_Id, shows it modally and reads Zpos_Id back
// (the saved header's; unchanged when the user gave up). A new header (also a change or view of
// id 0) proposes the next ordinal of this year's stocktakings and today, no unit and no location.
#pragma once
#include "assets/popis/clsZPopisOS.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class F_ZPopis_OS_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zpos_Id MEMBER Zpos_Id)
  public:
    explicit F_ZPopis_OS_Det(QWidget* parent = nullptr);

    int Zpos_Id = 0;

    static int Prikazi(int editMod, int zposId, QWidget* parent = nullptr);

    // What the checks before saving read of the dialog.
    struct Unos {
        bool datum = false;
        QString redBr;
    };
    // The first check that fails ("Obavezan unos datuma", "Obavezan redni broj", "Neispravan
    // redni broj"), empty when the dialog may be saved.
    static QString ProveriUnos(const Unos& u);

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void PostaviNovi();

    clsZPopisOS cls_;
};

}  // namespace zorel
