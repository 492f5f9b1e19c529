/*
 * Runs the stored procedures for building objects through dba_ and turns a std::exception into a
 * plain return value. The two reads leave their result set in rsLista or rsJedno, where the caller
 * walks it after the call; the writes give back an id or a success flag and touch neither set. Add
 * and change share one parameter list and differ in the parameter put in front of it.
 */
#include "masterdata/organizacija/clsObjekat.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"

namespace zorel {
namespace {
const QString kIzvorObjekat = QStringLiteral("BUS.Gradjevinski_Objekti");

using parametri::ceo;

// Holds the four values that Dodaj and Izmeni have in common, so a new column is added here once.
// The text widths 100 and 500 are the same ones the procedures cut to.
modOpsti::ListaParametara podaciObjekat(int mesId, int redBr, const QString& naziv,
                                        const QString& opis) {
    return {ceo("@MesId", mesId), ceo("@RedBr", redBr), parametri::tekst("@Naziv", 100, naziv),
            parametri::tekst("@Opis", 500, opis)};
}
}  // namespace

clsObjekat::~clsObjekat() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsObjekat::Izlistaj() {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Gradjevinski_Objekti_Lista"),
                                     {parametri::firma()});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorObjekat, QStringLiteral("Izlistaj"));
        // When the call throws, the assignment above has not happened and rsLista still holds the
        // rows of an earlier call. The fresh set drops them before IsOpen is asked.
        rsLista = RecordSet();
    }
    return rsLista.IsOpen();
}

bool clsObjekat::Vidi(int lngObjId) {
    try {
        rsJedno = dba_.RunSPReturnRS(QStringLiteral("s_Gradjevinski_Objekti_Vidi"),
                                     {ceo("@ObjId", lngObjId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorObjekat, QStringLiteral("Vidi"));
        rsJedno = RecordSet();
    }
    // IsOpen speaks of the set, not of a row, so a caller that needs the object must still look
    // for a current row.
    return rsJedno.IsOpen();
}

int clsObjekat::Dodaj(int lngMesId, int lngRedBr, const QString& strNaziv, const QString& strOpis) {
    try {
        modOpsti::ListaParametara l = podaciObjekat(lngMesId, lngRedBr, strNaziv, strOpis);
        l.prepend(parametri::firma());
        return dba_.RunSPReturnInteger(QStringLiteral("s_Gradjevinski_Objekti_Dodaj"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorObjekat, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsObjekat::Izmeni(int lngObjId, int lngMesId, int lngRedBr, const QString& strNaziv,
                        const QString& strOpis) {
    try {
        modOpsti::ListaParametara l = podaciObjekat(lngMesId, lngRedBr, strNaziv, strOpis);
        // The row is found by its id alone; the firm goes along only on an add.
        l.prepend(ceo("@ObjId", lngObjId));
        return dba_.RunSP(QStringLiteral("s_Gradjevinski_Objekti_Izmeni"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorObjekat, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsObjekat::Brisi(int lngObjId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Gradjevinski_Objekti_Brisi"),
                          {ceo("@ObjId", lngObjId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorObjekat, QStringLiteral("Brisi"));
        return false;
    }
}

}  // namespace zorel
