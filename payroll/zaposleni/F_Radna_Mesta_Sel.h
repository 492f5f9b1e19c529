// F_Radna_Mesta_Sel: the selection "Selekcija" of the workplace register: an organisational
// unit (lblOJ, cmdOJ) and a degree of qualification (lblSSS, cmdSSS), each "..." clearing a set
// value and choosing for an empty one. The caller sets `selekcija`, shows it modally and takes
// it back when blnSelektovati is true.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

// The register's selection; an id of 0 or less (with its name "") is none.
struct SelekcijaRadnihMesta {
    int lngOjId = 0;
    QString strOj;
    int lngSssId = 0;
    QString strSSS;
};

class F_Radna_Mesta_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Radna_Mesta_Sel(QWidget* parent = nullptr);

    SelekcijaRadnihMesta selekcija;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
