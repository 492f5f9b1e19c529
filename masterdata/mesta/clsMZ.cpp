/*
 * Gives the generic clsSifarnik typed members for local communities. Adding and changing pack
 * their arguments into one map of field names and values and leave the work to the base class, as
 * deleting does with the id. Listing calls its own procedure through dba_, because it filters by
 * municipality. The code proposal is static and needs no object.
 */
#include "masterdata/mesta/clsMZ.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/mesta/SifarniciMesta.h"

namespace zorel {
namespace {

const QString kIzvorMZ = QStringLiteral("Mesne_Zajednice");
constexpr int kDuzinaSifreMZ = 4;  // Mz_Sifra

// Shared by Dodaj and Izmeni, so both send the same six fields; a new field is added here once.
QVariantMap vrednosti(const QString& sifra, const QString& naziv, double samodoprinos,
                      const QString& racun, const QString& poziv, int opsId) {
    return {{QStringLiteral("Mz_Sifra"), sifra},
            {QStringLiteral("Mz_Naziv"), naziv},
            {QStringLiteral("Mz_Samodoprinos"), samodoprinos},
            {QStringLiteral("Mz_Tekuci_Racun"), racun},
            {QStringLiteral("Mz_Poziv_Na_Broj"), poziv},
            {QStringLiteral("Ops_Id"), opsId}};
}

}  // namespace

clsMZ::clsMZ() : clsSifarnik(masterdata::mesta::kMZ) {}

// The result is 0 whether the listing worked or its error was ignored, so a caller must look at
// rsLista. After an exception it still holds what it held before.
int clsMZ::Izlistaj(int lngOpsId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Mesne_Zajednice_Lista"),
                                     {parametri::ceo("@OpsId", lngOpsId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorMZ, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsMZ::Dodaj(const QString& strSifra, const QString& strNaziv, double dblSamodoprinos,
                 const QString& strRacun, const QString& strPozivNaBroj, int lngOpsId) {
    return clsSifarnik::Dodaj(
        vrednosti(strSifra, strNaziv, dblSamodoprinos, strRacun, strPozivNaBroj, lngOpsId));
}

int clsMZ::Izmeni(int lngMzId, const QString& strSifra, const QString& strNaziv,
                  double dblSamodoprinos, const QString& strRacun, const QString& strPozivNaBroj,
                  int lngOpsId) {
    // The base class answers with a bool, turned here into -1 for true and 0 for false; test the
    // result for non-zero, not for being positive.
    return clsSifarnik::Izmeni(lngMzId, vrednosti(strSifra, strNaziv, dblSamodoprinos, strRacun,
                                                  strPozivNaBroj, lngOpsId))
               ? -1
               : 0;
}

int clsMZ::Brisi(int lngMzId) { return clsSifarnik::Brisi(lngMzId) ? -1 : 0; }

QString clsMZ::PredloziSifru() {
    QString sifra;
    try {
        sifra = modStandardneFunkcije::DajSledecuSifru(QStringLiteral("Mesne_Zajednice"),
                                                       QStringLiteral("Mz_Sifra"), {},
                                                       kDuzinaSifreMZ, QString(), QString());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorMZ, QStringLiteral("PredloziSifru"));
        return QString();
    }
    // A fifth digit would be cut by the column and repeat an existing code.
    if (sifra.size() > kDuzinaSifreMZ) {
        modOpsti::PrikaziGresku(QStringLiteral("Mesne zajednice"),
                                QStringLiteral("[ifra %1 ima vi{e od 4 znaka!").arg(sifra));
        return QString();
    }
    return sifra;
}

}  // namespace zorel
