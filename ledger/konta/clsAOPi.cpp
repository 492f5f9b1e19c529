/*
 * Reads and writes the AOP numbers of an account through stored procedures. Izlistaj and Vidi keep
 * their result in rsLista and rsJedno, while Dodaj, Izmeni and Brisi leave both sets untouched, so
 * a caller must list again to see a change.
 */
#include "ledger/konta/clsAOPi.h"

#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorAOPi = QStringLiteral("BUS.AOPi");
}  // namespace

// Both sets exist from the start but have no fields until a read replaces them.
clsAOPi::clsAOPi() : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

clsAOPi::~clsAOPi() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsAOPi::Izlistaj(int lngKonId) {
    return tiho(kIzvorAOPi, "Izlistaj", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(QStringLiteral("s_AOPi_Lista"), {ceo("@KonId", lngKonId)});
        // True says that the set is open, not that it has rows; Vidi answers the same way, so
        // callers must check for rows themselves.
        return rsLista.IsOpen();
    });
}

bool clsAOPi::Vidi(int lngAopId) {
    return tiho(kIzvorAOPi, "Vidi", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(QStringLiteral("s_AOPi_Vidi"), {ceo("@AopId", lngAopId)});
        return rsJedno.IsOpen();
    });
}

int clsAOPi::Dodaj(int lngKonId, const QString& strBroj) {
    return prijavi(kIzvorAOPi, "Dodaj", 0, [&] {
        DBAccess dba;
        // The number is passed with size 8 here and in Izmeni; the two must stay alike.
        return dba.RunSPReturnInteger(QStringLiteral("s_AOPi_Dodaj"),
                                      {ceo("@KonId", lngKonId), tekst("@Broj", 8, strBroj)});
    });
}

bool clsAOPi::Izmeni(int lngAopId, const QString& strBroj) {
    return prijavi(kIzvorAOPi, "Izmeni", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_AOPi_Izmeni"),
                         {ceo("@AopId", lngAopId), tekst("@Broj", 8, strBroj)});
    });
}

bool clsAOPi::Brisi(int lngAopId) {
    return tiho(kIzvorAOPi, "Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_AOPi_Brisi"), {ceo("@AopId", lngAopId)});
    });
}

}  // namespace zorel
