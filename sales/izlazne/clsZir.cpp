#include "sales/izlazne/clsZir.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <exception>

namespace zorel {
namespace {

const QString kIzvor = QStringLiteral("Zi_Rac");

using parametri::broj;
using parametri::ceo;
using parametri::logicki;

}  // namespace

clsZir::clsZir() = default;

clsZir::~clsZir() {
    dba_.reset();
    for (RecordSet* rs : {&rsLista, &rsKasse, &rsKassa, &rsVOPs, &rsVop, &rsTir})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsZir::ImaPorez(int zirId) {
    const QVariant v = Sql::skalar(modBaza::cnBaza(),
                                   QStringLiteral("SELECT Zir_Ima_Porez FROM Zi_Rac "
                                                  "WHERE Zir_Id = :Id"),
                                   {{QStringLiteral("Id"), zirId}});
    if (!v.isValid()) throw Greska(kIzvor, QStringLiteral("Nema ra~una %1.").arg(zirId));
    return v.toInt() != 0;
}

DBAccess& clsZir::dba() {
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

void clsZir::IzlistajKasse(int lngKomId, int lngPlId, int lngZirId) {
    try {
        rsKasse = dba().RunSPReturnRS(
            QStringLiteral("s_Kassas_Konto_Lista"),
            {ceo("@KomId", lngKomId), ceo("@PlId", lngPlId), ceo("@ZirId", lngZirId)});
    } catch (const std::exception&) {
        rsKasse = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("IzlistajKasse"));
    }
}

void clsZir::VidiKassu(int lngKskId) {
    try {
        rsKassa =
            dba().RunSPReturnRS(QStringLiteral("s_Kassas_Konto_Vidi"), {ceo("@KskId", lngKskId)});
    } catch (const std::exception&) {
        rsKassa = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("VidiKassu"));
    }
}

int clsZir::DodajKassu(int lngPlId, int lngZirId, int lngGrpId, int lngRobId, bool blnZaValutu,
                       int lngRokOd, int lngRokDo, double dblProcenat) {
    try {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Kassas_Konto_Dodaj"),
            {ceo("@KomId", sesija().lngKomId), ceo("@PlId", lngPlId), ceo("@ZirId", lngZirId),
             ceo("@GrpId", lngGrpId), ceo("@RobId", lngRobId), logicki("@ZaValutu", blnZaValutu),
             ceo("@RokOd", lngRokOd), ceo("@RokDo", lngRokDo), broj("@Procenat", dblProcenat)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("DodajKassu"));
        return 0;
    }
}

bool clsZir::IzmeniKassu(int lngKskId, bool blnZaValutu, int lngRokOd, int lngRokDo,
                         double dblProcenat) {
    try {
        return dba().RunSP(
            QStringLiteral("s_Kassas_Konto_Izmeni"),
            {ceo("@KskId", lngKskId), logicki("@ZaValutu", blnZaValutu), ceo("@RokOd", lngRokOd),
             ceo("@RokDo", lngRokDo), broj("@Procenat", dblProcenat)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("IzmeniKassu"));
        return false;
    }
}

bool clsZir::BrisiKassu(int lngKskId) {
    try {
        return dba().RunSP(QStringLiteral("s_Kassas_Konto_Brisi"), {ceo("@KskId", lngKskId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("BrisiKassu"));
        return false;
    }
}

}  // namespace zorel
