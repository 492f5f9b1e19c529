/*
 * Matches places between the program's own database and the transfer database. Ids differ between
 * the two, so the postal code serves as the key: a place is read on one side, looked up by its
 * code on the other and added there when it is missing. Both directions work on the single record
 * set rsJedno, which each reading overwrites. The searches give the id found or created, 0 after a
 * reported error and -1 when the place cannot be matched.
 */
#include "masterdata/mesta/clsMesta.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/mesta/SifarniciMesta.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;
using modStandardneFunkcije::ImaTekuciSlog;

const QString kIzvorMesta = QStringLiteral("Mesta");

using parametri::ceo;
using parametri::tekst;

// A column absent from the result gives an empty text, so callers treat it just like an empty
// value.
QString polje(const RecordSet& rs, const char* ime) {
    return rs.indeksPolja(QLatin1String(ime)) >= 0 ? DajTekstPolja(rs.value(QLatin1String(ime)))
                                                   : QString();
}

// The country of that mark in the database the call reaches; 0 without a mark or match.
template <class Poziv>
int drzavaPoOznaci(const QString& oznaka, Poziv poziv) {
    if (oznaka.isEmpty()) return 0;
    // The call is handed in by the caller, so the same search runs in whichever database the place
    // is about to be added to.
    const int id = poziv(QStringLiteral("s_Drzave_Nadji_Po_Oznaci"),
                         modOpsti::ListaParametara{tekst("@Oznaka", 10, oznaka)});
    // A negative answer, meaning no match, becomes 0, which is then sent as the country id.
    return id > 0 ? id : 0;
}

}  // namespace

clsMesta::clsMesta() : clsSifarnik(masterdata::mesta::kMesta) {}

int clsMesta::Dodaj(const QString& strNaziv, const QString& strPostanskiBroj,
                    const QString& strOznaka, int lngDrzId, int lngPodId) {
    return clsSifarnik::Dodaj({{QStringLiteral("MES_NAZIV"), strNaziv},
                               {QStringLiteral("Mes_Postanski_Broj"), strPostanskiBroj},
                               {QStringLiteral("Mes_Oznaka"), strOznaka},
                               {QStringLiteral("Drz_Id"), lngDrzId},
                               {QStringLiteral("Pod_Id"), lngPodId}});
}

bool clsMesta::Izmeni(int lngMesId, const QString& strNaziv, const QString& strPostanskiBroj,
                      const QString& strOznaka, int lngDrzId, int lngPodId) {
    return clsSifarnik::Izmeni(lngMesId, {{QStringLiteral("MES_NAZIV"), strNaziv},
                                          {QStringLiteral("Mes_Postanski_Broj"), strPostanskiBroj},
                                          {QStringLiteral("Mes_Oznaka"), strOznaka},
                                          {QStringLiteral("Drz_Id"), lngDrzId},
                                          {QStringLiteral("Pod_Id"), lngPodId}});
}

// The flag chooses the database to search. The callers read 1 or more as the id of the place, 0 as
// an error already reported, and a negative number as not found.
int clsMesta::NadjiMesIdPoPostanskomBroju(const QString& strPostanskiBroj,
                                          bool blnNaServeruZaPrenos) {
    try {
        const modOpsti::ListaParametara l{tekst("@PostanskiBroj", 15, strPostanskiBroj)};
        const QString ime = QStringLiteral("s_Mesta_Nadji_Po_Postanskom_Broju");
        return blnNaServeruZaPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                                    : dba_.RunSPReturnInteger(ime, l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorMesta, QStringLiteral("NadjiMesIdPoPostanskomBroju"));
        return 0;
    }
}

int clsMesta::NadjiMesIdNaServeruZaPrenos(int lngMesId) {
    if (lngMesId <= 0) return -1;
    Vidi(lngMesId);
    if (!ImaTekuciSlog(rsJedno)) return -1;
    // Without a postal code there is nothing to match by, and adding the place anyway could repeat
    // it at each transfer, so the user is told and the search ends.
    if (polje(rsJedno, "Mes_Postanski_Broj").isEmpty()) {
        modOpsti::PrikaziPoruku(4, 4, QStringLiteral("Prenos"),
                                QStringLiteral("Mesto ") + polje(rsJedno, "MES_NAZIV") +
                                    QStringLiteral(" bez po{tanskog broja!!!"));
        return -1;
    }
    const int id = NadjiMesIdPoPostanskomBroju(polje(rsJedno, "Mes_Postanski_Broj"), true);
    // Only a negative answer leads to adding. An answer of 57 is returned as the match; 0 means
    // the search itself failed, and adding then could create a second copy of a place that exists.
    if (id >= 1 || id == 0) return id;
    return NapraviMestoNaServeruZaPrenos(lngMesId);
}

// The country goes by its mark and the area as none: ids of this database mean nothing there.
int clsMesta::NapraviMestoNaServeruZaPrenos(int lngMesId) {
    try {
        // Reads the place again, so the method also works when called on its own, whatever rsJedno
        // held before.
        Vidi(lngMesId);
        if (!ImaTekuciSlog(rsJedno)) return 0;
        const int drzId =
            drzavaPoOznaci(polje(rsJedno, "Drz_Oznaka"), [&](const QString& ime, const auto& l) {
                return dba_.RunSPReturnIntegerZaPrenos(ime, l);
            });
        return dba_.RunSPReturnIntegerZaPrenos(
            QStringLiteral("s_Mesta_Dodaj"),
            {tekst("@Naziv", 70, polje(rsJedno, "MES_NAZIV")),
             tekst("@PostanskiBroj", 15, polje(rsJedno, "Mes_Postanski_Broj")),
             tekst("@Oznaka", 10, polje(rsJedno, "Mes_Oznaka")), ceo("@DrzId", drzId),
             ceo("@PodId", 0)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorMesta, QStringLiteral("NapraviMestoNaServeruZaPrenos"));
        return 0;
    }
}

// Has no catch of its own, so that each caller decides: VidiNaServeruZaPrenos ignores an error,
// NadjiMesIdUAgenciji reports it.
void clsMesta::vidiNaPrenosu(int id) {
    rsJedno = dba_.RunSPReturnRSZaPrenos(QStringLiteral("s_Mesta_Vidi"), {ceo("@MesId", id)});
}

// Returns 0 in either case; whether the place was read shows only in rsJedno, which keeps its
// earlier rows after an error.
int clsMesta::VidiNaServeruZaPrenos(int lngMesIdPrenos) {
    try {
        vidiNaPrenosu(lngMesIdPrenos);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorMesta, QStringLiteral("VidiNaServeruZaPrenos"));
    }
    return 0;
}

// The opposite direction of NadjiMesIdNaServeruZaPrenos: the id belongs to the transfer database,
// the result to the program's own.
int clsMesta::NadjiMesIdUAgenciji(int lngMesIdPrenos) {
    if (lngMesIdPrenos <= 0) return -1;
    try {
        vidiNaPrenosu(lngMesIdPrenos);
    } catch (const std::exception& e) {
        // The transfer database could not be read: not the same as a place that is not there.
        modOpsti::PrijaviGresku(e, kIzvorMesta, QStringLiteral("NadjiMesIdUAgenciji"));
        return 0;
    }
    if (!ImaTekuciSlog(rsJedno)) return -1;
    if (polje(rsJedno, "Mes_Postanski_Broj").isEmpty()) {
        modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Prenos"),
                                QStringLiteral("Mesto ") + polje(rsJedno, "MES_NAZIV") +
                                    QStringLiteral(" nema po{tanski broj!!!"));
        return -1;
    }
    const int id = NadjiMesIdPoPostanskomBroju(polje(rsJedno, "Mes_Postanski_Broj"), false);
    // As in the other direction, 0 stops here, so a failed search does not end in a duplicate
    // place.
    if (id >= 1 || id == 0) return id;
    return NapraviMestoUAgenciji(lngMesIdPrenos);
}

// Takes the place from rsJedno, which NadjiMesIdUAgenciji has just filled from the transfer
// database. Nothing may reload rsJedno between the two: a call of Vidi there would put a row of
// the program's own database in its place.
int clsMesta::NapraviMestoUAgenciji(int /*lngMesIdPrenos*/) {
    try {
        if (!ImaTekuciSlog(rsJedno)) return 0;
        const int drzId = drzavaPoOznaci(
            polje(rsJedno, "Drz_Oznaka"),
            [&](const QString& ime, const auto& l) { return dba_.RunSPReturnInteger(ime, l); });
        // The area is sent as 0 and the country by the id found through its mark, since ids of the
        // transfer database do not hold here.
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Mesta_Dodaj"),
            {tekst("@Naziv", 70, polje(rsJedno, "MES_NAZIV")),
             tekst("@PostanskiBroj", 15, polje(rsJedno, "Mes_Postanski_Broj")),
             tekst("@Oznaka", 10, polje(rsJedno, "Mes_Oznaka")), ceo("@DrzId", drzId),
             ceo("@PodId", 0)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorMesta, QStringLiteral("NapraviMestoUAgenciji"));
        return 0;
    }
}

}  // namespace zorel
