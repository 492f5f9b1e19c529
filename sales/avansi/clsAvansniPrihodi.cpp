#include "sales/avansi/clsAvansniPrihodi.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

#include <exception>

namespace zorel {
namespace {

using parametri::broj;
using parametri::ceo;

const QString kIzvor = QStringLiteral("BUS.IR_Avansni_Prihodi");

}  // namespace

clsAvansniPrihodi::~clsAvansniPrihodi() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

int clsAvansniPrihodi::Izlistaj(int ziaId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_IR_Avansni_Prihodi_Lista"),
                                     {ceo("@ZiaId", ziaId)});
    } catch (const std::exception&) {
        rsLista = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsAvansniPrihodi::Vidi(int iapId) {
    try {
        rsJedan =
            dba_.RunSPReturnRS(QStringLiteral("s_IR_Avansni_Prihodi_Vidi"), {ceo("@IapId", iapId)});
    } catch (const std::exception&) {
        rsJedan = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Vidi"));
    }
    return 0;
}

int clsAvansniPrihodi::Dodaj(int ziaId, int trId, int porId, double iznos, double porez) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_IR_Avansni_Prihodi_Dodaj"),
            {ceo("@ZiaId", ziaId), ceo("@TrId", trId), ceo("@PorId", porId), broj("@Iznos", iznos),
             broj("@Porez", porez)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsAvansniPrihodi::Izmeni(int iapId, int trId, int porId, double iznos, double porez) {
    try {
        return dba_.RunSP(QStringLiteral("s_IR_Avansni_Prihodi_Izmeni"),
                          {ceo("@IapId", iapId), ceo("@TrId", trId), ceo("@PorId", porId),
                           broj("@Iznos", iznos), broj("@Porez", porez)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsAvansniPrihodi::Brisi(int iapId) {
    try {
        return dba_.RunSP(QStringLiteral("s_IR_Avansni_Prihodi_Brisi"), {ceo("@IapId", iapId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Brisi"));
        return false;
    }
}

int clsAvansniPrihodi::IzlistajGrupnoPoPorezima(int ziaId) {
    try {
        rsLista =
            dba_.RunSPReturnRS(QStringLiteral("s_IR_Avansni_Prihodi_Lista_Grupno_Po_Porezima"),
                               {ceo("@ZiaId", ziaId)});
    } catch (const std::exception&) {
        rsLista = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("IzlistajGrupnoPoPorezima"));
    }
    return 0;
}

}  // namespace zorel
