/*
 * Reads and changes invoice statuses through the s_Status_Racuna procedures. The list and the
 * single status are kept in rsLista and rsJedno, each replaced by the next call of its kind. Dodaj
 * and Izmeni build their shared parameters in one helper, and the mark is left to the procedures.
 * Failures become a closed set, false or 0, so no std::exception from the database call leaves
 * these methods.
 */
#include "masterdata/placanja/clsStatusRacuna.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {
namespace {
const QString kIzvorStatusRacuna = QStringLiteral("BUS.Status_Racuna");

using parametri::ceo;
using parametri::tekst;
// The texts common to adding and changing. The names and lengths follow the declaration in
// StatusiRacuna; the procedures find the values by these names.
DBAccess::Lista podaciStatusRacuna(const QString& konto, const QString& naziv,
                                   const QString& opis) {
    return {tekst("@Konto", 8, konto), tekst("@Naziv", 150, naziv), tekst("@Opis", 255, opis)};
}
}  // namespace

// Runs before the members are destroyed, so both sets are closed while dba_ is still alive.
clsStatusRacuna::~clsStatusRacuna() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsStatusRacuna::Izlistaj() {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Status_Racuna_Lista"));
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorStatusRacuna, QStringLiteral("Izlistaj"));
        // Drops the rows of an earlier successful call, so that IsOpen below speaks of this call.
        rsLista = RecordSet();
    }
    return rsLista.IsOpen();
}

bool clsStatusRacuna::Vidi(int lngSrId) {
    try {
        rsJedno =
            dba_.RunSPReturnRS(QStringLiteral("s_Status_Racuna_Vidi"), {ceo("@SrId", lngSrId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorStatusRacuna, QStringLiteral("Vidi"));
        rsJedno = RecordSet();
    }
    return rsJedno.IsOpen();
}

int clsStatusRacuna::Dodaj(const QString& strKonto, const QString& strNaziv,
                           const QString& strOpis) {
    try {
        const int r = dba_.RunSPReturnInteger(QStringLiteral("s_Status_Racuna_Dodaj"),
                                              podaciStatusRacuna(strKonto, strNaziv, strOpis));
        // An answer of 0 from the procedure would look like the error result below, so it is
        // turned into -1.
        return r > 0 ? r : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorStatusRacuna, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsStatusRacuna::Izmeni(int lngSrId, const QString& strKonto, const QString& strNaziv,
                             const QString& strOpis) {
    try {
        DBAccess::Lista l = podaciStatusRacuna(strKonto, strNaziv, strOpis);
        // The key is needed only for a change, hence it is added here and not in the shared
        // helper.
        l.prepend(ceo("@SrId", lngSrId));
        return dba_.RunSP(QStringLiteral("s_Status_Racuna_Izmeni"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorStatusRacuna, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsStatusRacuna::Brisi(int lngSrId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Status_Racuna_Brisi"), {ceo("@SrId", lngSrId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorStatusRacuna, QStringLiteral("Brisi"));
        return false;
    }
}

int clsStatusRacuna::DajId(const QString& strKonto) {
    try {
        // The -1 for an unknown account code comes from the procedure itself and is passed on
        // unchanged. When several statuses share the code, the lowest Sr_Id is returned.
        return dba_.RunSPReturnInt(QStringLiteral("s_Status_Racuna_Daj_Id"),
                                   {tekst("@Konto", 8, strKonto)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorStatusRacuna, QStringLiteral("DajId"));
        return 0;
    }
}

}  // namespace zorel
