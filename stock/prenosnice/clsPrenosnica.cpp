#include "stock/prenosnice/clsPrenosnica.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::ceo;
const QString kIzvorPrenosnica = QStringLiteral("BUS.Prenosnica");

// The header's posted-to-stock flag as stored (the posting registry knows no transfers yet).
bool jeProknjizena(int zprenId) {
    return Sql::skalar(modBaza::cnBaza(),
                       QStringLiteral("SELECT COUNT(*) FROM Zag_Pren WHERE Zpren_Id = :Id AND "
                                      "Zpren_Proknjizeno_Rob <> 0"),
                       {{QStringLiteral("Id"), zprenId}})
               .toInt() > 0;
}
}  // namespace

int clsPrenosnica::Vidi(int id) {
    rsZJedno = dba_.RunSPReturnRS(QStringLiteral("s_Zag_Pren_Vidi"), {ceo("@ZprenId", id)});
    return 0;
}

bool clsPrenosnica::RobaVecPostojiNaPrenosnici(int zprenId, int robId) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Stv_Pren_Roba_Vec_Postoji_Na_Prenosnici"),
                                       {ceo("@ZprenId", zprenId), ceo("@RobId", robId)}) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

int clsPrenosnica::DodajStavku(int zprenId, int robId, int porId, int redBr, double kolicina,
                               double prosCena, double prodCena, double prodCenaVP) {
    try {
        if (jeProknjizena(zprenId)) throw Greska(kIzvorPrenosnica, QString());
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Stv_Pren_Dodaj"),
            {ceo("@ZprenId", zprenId), ceo("@RedBr", redBr), ceo("@RobId", robId),
             ceo("@PorId", porId), broj("@Kolicina", kolicina), broj("@ProsCena", prosCena),
             broj("@ProdCena", prodCena), broj("@ProdCenaVP", prodCenaVP)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrenosnica, QStringLiteral("Dodaj"));
        return 0;
    }
}

}  // namespace zorel
