#include "masterdata/artikli/clsSerijskiBrojevi.h"

#include "core/KatalogProcedura.h"

namespace zorel {

bool clsSerijskiBrojevi::PostojeSerijskiBrojevi(int komId) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Serijski_Brojevi_Postoje"),
                                       {modOpsti::NapraviParametar(QStringLiteral("@KomId"),
                                                                   AdoTip::adInteger, 4, komId)}) !=
               0;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QStringLiteral("DAL.Serijski_Brojevi"),
                                 QStringLiteral("PostojeSerijskiBrojevi"));
        return false;
    }
}

namespace masterdata::artikli {

// Articles keep no serial numbers yet: every firm answers 0.
void registrujProcedure() {
    KatalogProcedura::registruj(QStringLiteral("s_Serijski_Brojevi_Postoje"),
                                [](PozivProcedure& p) { p.postaviIzlaz(0); });
}

}  // namespace masterdata::artikli
}  // namespace zorel
