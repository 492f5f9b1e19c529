// Transfer notes: the tables, the procedures and the transfer's side of the stock choosers'
// multiple choice.
#include "core/modStandardneFunkcije.h"
#include "data/Shema.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/prenosnice/clsPrenosnica.h"

#include <memory>
#include "data/Tekst.h"

namespace zorel::stock::prenosnice {

void registrujProcedure();

namespace {

class Prenosnica final : public VisestrukiIzbor::Prenosnica {
  public:
    bool Vidi(int zprenId, VisestrukiIzbor::ZaglavljePrenosnice& z) override {
        clsPrenosnica p;
        p.Vidi(zprenId);
        if (!p.rsZJedno.IsOpen() || p.rsZJedno.RecordCount() == 0) return false;
        p.rsZJedno.MoveFirst();
        z.lngZlgIdPonor = p.rsZJedno.value(s("Zlg_Id_Ponor")).toInt();
        z.blnProdCen = modStandardneFunkcije::DajLogickoPolja(p.rsZJedno.value(s("Zlg_Prod_Cen")));
        return true;
    }
    bool RobaVecPostojiNaPrenosnici(int zprenId, int robId) override {
        return clsPrenosnica().RobaVecPostojiNaPrenosnici(zprenId, robId);
    }
    int SledeciRedniBroj(int zprenId) override {
        return modStandardneFunkcije::DajSledeciBroj(s("Stv_Pren"), s("Spren_Red_Br"),
                                                     {{s("Zpren_Id"), zprenId}}, true);
    }
    int DodajStavku(const VisestrukiIzbor::StavkaPrenosnice& st) override {
        return clsPrenosnica().DodajStavku(st.lngZprenId, st.lngRobId, st.lngPorId, st.lngRedBr,
                                           st.dblKolicina, st.dblProsCen, st.dblProdCen,
                                           st.dblProdCenVP);
    }
};

}  // namespace

void Registruj() {
    Shema::registruj({QStringLiteral("stock.prenosnice"),
                      48,
                      QStringLiteral(":/stock/prenosnice/schema.sql"),
                      {}});
    registrujProcedure();
    VisestrukiIzbor::registrujPrenosnicu(std::make_shared<Prenosnica>());
}

}  // namespace zorel::stock::prenosnice
