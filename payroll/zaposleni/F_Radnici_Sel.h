// F_Radnici_Sel: the selection "Selekcija" of the employee register: place, municipality, local
// community, workplace, educational profile, degree and organisational unit (each "..." clearing
// a set value and choosing for an empty one) and the payment mode. The caller sets `selekcija`,
// shows it modally and takes it back when blnSelektovati is true.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

// The register's selection; an id of 0 or less (with its name "") is none. strIsplata: "TR",
// "KNJIZICA", "BLAGAJNA", "SVI" or empty (every row).
struct SelekcijaRadnika {
    int lngMesId = 0, lngOpsId = 0, lngMzId = 0, lngRmId = 0, lngSsId = 0, lngSssId = 0,
        lngOjId = 0;
    QString strMesto, strOpstina, strMZ, strRadnoMesto, strSS, strSSS, strOJ;
    QString strIsplata;
};

class F_Radnici_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Radnici_Sel(QWidget* parent = nullptr);

    SelekcijaRadnika selekcija;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
