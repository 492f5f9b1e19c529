/*
 * Turns each call into one named stored procedure and its outcome into a bool, an id or an open
 * record set. Reads replace the whole rsLista or rsJedno, which the object then holds until the
 * next read or its destructor. Writes leave both sets as they were, so a caller has to list again
 * to see its change. Every database call runs inside tiho or prijavi, which also get the value to
 * give back on failure.
 */
#include "ledger/konta/clsIspravkaPozicije.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "masterdata/klasifikacija/Clanovi.h"

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorIspravkaPozicije = QStringLiteral("BUS.Ispravke_Pozicija");

// The values that Dodaj and Izmeni share, so both send the same names and widths. Each caller puts
// its own key in front: the firm for a new row, the row id for a change.
modOpsti::ListaParametara vrednosti(int godina, const QString& aop, double ispravka, bool tekuca) {
    return {ceo("@Godina", godina), tekst("@AOP", 8, aop), broj("@Ispravka", ispravka),
            logicki("@TekucaGodina", tekuca)};
}
}  // namespace

clsIspravkaPozicije::clsIspravkaPozicije()
    : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

clsIspravkaPozicije::~clsIspravkaPozicije() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsIspravkaPozicije::Izlistaj() {
    return tiho(kIzvorIspravkaPozicije, "Izlistaj", false, [&] {
        DBAccess dba;
        rsLista =
            dba.RunSPReturnRS(QStringLiteral("s_Ispravke_Pozicija_Lista"), {parametri::firma()});
        // True tells that a set came back open; the number of rows in it is not looked at.
        return rsLista.IsOpen();
    });
}

bool clsIspravkaPozicije::Vidi(int lngIpId) {
    return tiho(kIzvorIspravkaPozicije, "Vidi", false, [&] {
        DBAccess dba;
        rsJedno =
            dba.RunSPReturnRS(QStringLiteral("s_Ispravke_Pozicija_Vidi"), {ceo("@IpId", lngIpId)});
        return rsJedno.IsOpen();
    });
}

int clsIspravkaPozicije::Dodaj(int lngGodina, const QString& strAOP, double dblIspravka,
                               bool blnTekucaGodina) {
    return prijavi(kIzvorIspravkaPozicije, "Dodaj", 0, [&] {
        DBAccess dba;
        modOpsti::ListaParametara l = vrednosti(lngGodina, strAOP, dblIspravka, blnTekucaGodina);
        l.prepend(parametri::firma());
        return dba.RunSPReturnInteger(QStringLiteral("s_Ispravke_Pozicija_Dodaj"), l);
    });
}

bool clsIspravkaPozicije::Izmeni(int lngIpId, int lngGodina, const QString& strAOP,
                                 double dblIspravka, bool blnTekucaGodina) {
    // The firm is not sent: the row is found by its id alone and stays with the firm it was added
    // for.
    return prijavi(kIzvorIspravkaPozicije, "Izmeni", false, [&] {
        DBAccess dba;
        modOpsti::ListaParametara l = vrednosti(lngGodina, strAOP, dblIspravka, blnTekucaGodina);
        l.prepend(ceo("@IpId", lngIpId));
        return dba.RunSP(QStringLiteral("s_Ispravke_Pozicija_Izmeni"), l);
    });
}

bool clsIspravkaPozicije::Brisi(int lngIpId) {
    return tiho(kIzvorIspravkaPozicije, "Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Ispravke_Pozicija_Brisi"), {ceo("@IpId", lngIpId)});
    });
}

}  // namespace zorel
