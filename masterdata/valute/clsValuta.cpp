/*
 * Adds typed members for currencies on top of clsSifarnik, which does the saving from the Valute()
 * declaration. Code, name and mark are packed into a map by column for the add and the change,
 * while the look-ups by mark call their stored procedures directly. Two of these find a currency
 * or add it when it is missing, and differ only in the DBAccess call they go through.
 */
#include "masterdata/valute/clsValuta.h"

#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "masterdata/valute/Parametri.h"
#include "masterdata/valute/Sifarnici.h"

namespace zorel {
namespace {

const QString kIzvorValuta = QStringLiteral("BUS.Valute");

// The keys repeat the .kolona spelling of the declaration, Val_NAZIV included; map keys are
// case-sensitive, so another spelling would be a different entry.
QVariantMap polja(const QString& sifra, const QString& naziv, const QString& oznaka) {
    return {{QStringLiteral("Val_Sifra"), sifra},
            {QStringLiteral("Val_NAZIV"), naziv},
            {QStringLiteral("Val_Oznaka"), oznaka}};
}

}  // namespace

using namespace valute;

// The base gets the shared static declaration, which exists from its first use onwards.
clsValuta::clsValuta() : clsSifarnik(valute::Valute()) {}

int clsValuta::Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOznaka) {
    return clsSifarnik::Dodaj(polja(strSifra, strNaziv, strOznaka));
}

bool clsValuta::Izmeni(int lngValId, const QString& strSifra, const QString& strNaziv,
                       const QString& strOznaka) {
    return clsSifarnik::Izmeni(lngValId, polja(strSifra, strNaziv, strOznaka));
}

int clsValuta::DajPoOznaci(const QString& strOznaka) {
    // The procedure's answer is passed on as it is; 0 is the result after a reported error.
    return modOpsti::Prijavljeno(kIzvorValuta, "DajPoOznaci", 0, [&] {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Valute_Daj_Po_Oznaci"),
                                       {tekst("@Oznaka", 10, strOznaka)});
    });
}

// Matched by mark only: a currency with the same mark and another code or name counts as found.
int clsValuta::NadjiNaServeruZaPrenos(const QString& strSifra, const QString& strNaziv,
                                      const QString& strOznaka) {
    return modOpsti::Prijavljeno(kIzvorValuta, "NadjiNaServeruZaPrenos", 0, [&] {
        const int id = dba_.RunSPReturnIntegerZaPrenos(QStringLiteral("s_Valute_Daj_Id"),
                                                       {tekst("@Oznaka", 5, strOznaka)});
        // A found currency is returned unchanged: the code and name given by the caller are used
        // only when a new one is added.
        if (id > 0) return id;
        // Reached only when the mark gives no id above 0; the add's own result is then returned
        // without further checks.
        return dba_.RunSPReturnIntegerZaPrenos(
            QStringLiteral("s_Valute_Dodaj"),
            {tekst("@Sifra", 3, strSifra), tekst("@Naziv", 50, strNaziv),
             tekst("@Oznaka", 5, strOznaka)});
    });
}

int clsValuta::NadjiUAgenciji(const QString& strSifra, const QString& strNaziv,
                              const QString& strOznaka) {
    return modOpsti::Prijavljeno(kIzvorValuta, "NadjiUAgenciji", 0, [&] {
        const int id = dba_.RunSPReturnInteger(QStringLiteral("s_Valute_Daj_Id"),
                                               {tekst("@Oznaka", 5, strOznaka)});
        // The same find-then-add order as in NadjiNaServeruZaPrenos, here through the ordinary
        // RunSPReturnInteger. Without this return, each call would try to add the currency again.
        if (id > 0) return id;
        return dba_.RunSPReturnInteger(QStringLiteral("s_Valute_Dodaj"),
                                       {tekst("@Sifra", 3, strSifra), tekst("@Naziv", 50, strNaziv),
                                        tekst("@Oznaka", 5, strOznaka)});
    });
}

}  // namespace zorel
