/*
 * Keeps the municipalities and matches them by code between this database and the transfer
 * database. Records travel through two inherited sets: rsLista holds a list, rsJedno a single
 * record. Each transfer look-up first fills rsJedno from its source side, then searches the target
 * side by code, and adds the municipality there only when the search answers -1. Since rsJedno is
 * shared, a view called in the middle of a look-up would change what gets copied.
 */
#include "masterdata/mesta/clsOpstine.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/mesta/SifarniciMesta.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;
using modStandardneFunkcije::ImaTekuciSlog;

const QString kIzvorOpstine = QStringLiteral("Opstine");

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::tekst;

// A column that the set does not deliver reads as empty text instead of being looked up by a name
// it lacks.
QString poljeOpstine(const RecordSet& rs, const char* ime) {
    return rs.indeksPolja(QLatin1String(ime)) >= 0 ? DajTekstPolja(rs.value(QLatin1String(ime)))
                                                   : QString();
}
double iznos(const RecordSet& rs, const char* ime) {
    return rs.indeksPolja(QLatin1String(ime)) >= 0 ? DajBrojPolja(rs.value(QLatin1String(ime)))
                                                   : 0.0;
}

// Keyed by column name, as the code list's own Dodaj and Izmeni take them. Both typed overloads go
// through here, so a new column has to be added in one place only.
QVariantMap vrednostiOpstine(int filijala, const QString& sifra, const QString& naziv,
                             double samodoprinos, const QString& racun, const QString& sufiks) {
    return {{QStringLiteral("Ops_Id_Filijala"), filijala},
            {QStringLiteral("Ops_Sifra"), sifra},
            {QStringLiteral("Ops_NAZIV"), naziv},
            {QStringLiteral("Ops_Samodoprinos"), samodoprinos},
            {QStringLiteral("Ops_Tekuci_Racun"), racun},
            {QStringLiteral("Ops_Poziv_Na_Broj_Sufiks"), sufiks}};
}

}  // namespace

clsOpstine::clsOpstine() : clsSifarnik(masterdata::mesta::kOpstine) {}

int clsOpstine::Dodaj(int lngOpsIdFilijala, const QString& strSifra, const QString& strNaziv,
                      double dblSamodoprinos, const QString& strTekuciRacun,
                      const QString& strPozivNaBrojSufiks) {
    return clsSifarnik::Dodaj(vrednostiOpstine(lngOpsIdFilijala, strSifra, strNaziv,
                                               dblSamodoprinos, strTekuciRacun,
                                               strPozivNaBrojSufiks));
}

bool clsOpstine::Izmeni(int lngOpsId, int lngOpsIdFilijala, const QString& strSifra,
                        const QString& strNaziv, double dblSamodoprinos,
                        const QString& strTekuciRacun, const QString& strPozivNaBrojSufiks) {
    return clsSifarnik::Izmeni(
        lngOpsId, vrednostiOpstine(lngOpsIdFilijala, strSifra, strNaziv, dblSamodoprinos,
                                   strTekuciRacun, strPozivNaBrojSufiks));
}

// The result is rsLista, not the return value, which is 0 on success and failure alike. When the
// procedure raises, the assignment does not happen and rsLista is left as it was.
int clsOpstine::IzlistajZaMUNK(const QDateTime& dtOd, const QDateTime& dtDo, int lngZaposleni) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Opstine_Lista_Za_MUN_K"),
                                     {parametri::firma(), datum("@Od", dtOd), datum("@Do", dtDo),
                                      ceo("@Zaposleni", lngZaposleni)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOpstine, QStringLiteral("IzlistajZaMUNK"));
    }
    return 0;
}

// Takes the period from @ZiflId instead of two dates; otherwise it behaves as IzlistajZaMUNK.
int clsOpstine::IzlistajZaMUNKPoObracunu(int lngZiflId, int lngZaposleni) {
    try {
        rsLista = dba_.RunSPReturnRS(
            QStringLiteral("s_Opstine_Lista_Za_MUN_K_Po_Obracunu"),
            {parametri::firma(), ceo("@ZiflId", lngZiflId), ceo("@Zaposleni", lngZaposleni)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOpstine, QStringLiteral("IzlistajZaMUNKPoObracunu"));
    }
    return 0;
}

int clsOpstine::IzlistajZaOPJ(const QDateTime& dtOd, const QDateTime& dtDo, int lngOPJ,
                              int lngZaposleni) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Opstine_Lista_Za_OPJ"),
                                     {parametri::firma(), datum("@Od", dtOd), datum("@Do", dtDo),
                                      ceo("@OPJ", lngOPJ), ceo("@Zaposleni", lngZaposleni)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOpstine, QStringLiteral("IzlistajZaOPJ"));
    }
    return 0;
}

// The three outcomes steer the callers: 1 or more is a match, -1 lets them add, 0 stops them.
// Turning 0 into -1 here would make a failed search create a duplicate.
int clsOpstine::NadjiOpsIdPoSifri(const QString& strSifra, bool blnNaServeruZaPrenos) {
    try {
        // The length 10 is the one both adds use for @Sifra, so a code is searched for in the same
        // width as it is stored.
        const modOpsti::ListaParametara l{tekst("@Sifra", 10, strSifra)};
        const QString ime = QStringLiteral("s_Opstine_Nadji_Po_Sifri");
        return blnNaServeruZaPrenos ? dba_.RunSPReturnIntegerZaPrenos(ime, l)
                                    : dba_.RunSPReturnInteger(ime, l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOpstine, QStringLiteral("NadjiOpsIdPoSifri"));
        return 0;
    }
}

namespace {
// Only ever sets the flag, never clears it, so the caller has to start it at false. Without a flag
// the failure looks like plain 0.
int neuspeh(bool* greska) {
    if (greska) *greska = true;
    return 0;
}
}  // namespace

// For example, local id 7 with code 070: if the transfer database has that code under id 3, the
// result is 3; if the search gives -1, the municipality is added and its new id comes back.
int clsOpstine::NadjiOpsIdNaServeruZaPrenos(int lngOpsId, bool* greska) {
    if (lngOpsId <= 0) return 0;
    Vidi(lngOpsId);
    // No record or no code is an ordinary "none", so `greska` stays untouched: without a code
    // there is nothing to match by.
    if (!ImaTekuciSlog(rsJedno) || poljeOpstine(rsJedno, "Ops_Sifra").isEmpty()) return 0;
    const int id = NadjiOpsIdPoSifri(poljeOpstine(rsJedno, "Ops_Sifra"), true);
    if (id >= 1) return id;
    if (id == 0) return neuspeh(greska);
    // Reached only with a negative id, that is, after a search that ran and found nothing.
    const int novi = NapraviOpstinuNaServeruZaPrenos(lngOpsId);
    return novi > 0 ? novi : neuspeh(greska);
}

// The branch and the reference suffix stay behind: the branch is an id of this database.
int clsOpstine::NapraviOpstinuNaServeruZaPrenos(int lngOpsId) {
    try {
        // Loads the record again, so this method also works when called on its own, whatever
        // rsJedno held before.
        Vidi(lngOpsId);
        if (!ImaTekuciSlog(rsJedno)) return 0;
        return dba_.RunSPReturnIntegerZaPrenos(
            QStringLiteral("s_Opstine_Dodaj"),
            {tekst("@Sifra", 10, poljeOpstine(rsJedno, "Ops_Sifra")),
             tekst("@Naziv", 70, poljeOpstine(rsJedno, "Ops_NAZIV")),
             broj("@Samodoprinos", iznos(rsJedno, "Ops_Samodoprinos")),
             tekst("@TekuciRacun", 30, poljeOpstine(rsJedno, "Ops_Tekuci_Racun"))});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOpstine,
                                QStringLiteral("NapraviOpstinuNaServeruZaPrenos"));
        return 0;
    }
}

// Replaces rsJedno with the record from the transfer database. The exception is left to the
// callers because they treat it differently: the plain view ignores it, the look-up reports it and
// stops.
void clsOpstine::vidiNaPrenosu(int id) {
    rsJedno = dba_.RunSPReturnRSZaPrenos(QStringLiteral("s_Opstine_Vidi"), {ceo("@OpsId", id)});
}

int clsOpstine::VidiNaServeruZaPrenos(int lngOpsIdPrenos) {
    try {
        vidiNaPrenosu(lngOpsIdPrenos);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorOpstine, QStringLiteral("VidiNaServeruZaPrenos"));
    }
    return 0;
}

// The opposite direction: the id belongs to the transfer database and the result to this one.
int clsOpstine::NadjiOpsIdUAgenciji(int lngOpsIdPrenos, bool* greska) {
    if (lngOpsIdPrenos <= 0) return 0;
    try {
        vidiNaPrenosu(lngOpsIdPrenos);
    } catch (const std::exception& e) {
        // The transfer database could not be read: not the same as a municipality that is not
        // there.
        modOpsti::PrijaviGresku(e, kIzvorOpstine, QStringLiteral("NadjiOpsIdUAgenciji"));
        return neuspeh(greska);
    }
    if (!ImaTekuciSlog(rsJedno) || poljeOpstine(rsJedno, "Ops_Sifra").isEmpty()) return 0;
    // The search leaves rsJedno alone, so the add below still finds the transfer record there. A
    // call to Vidi in between would put a local record in its place.
    const int id = NadjiOpsIdPoSifri(poljeOpstine(rsJedno, "Ops_Sifra"), false);
    if (id >= 1) return id;
    if (id == 0) return neuspeh(greska);
    const int novi = NapraviOpstinuUAgenciji();
    return novi > 0 ? novi : neuspeh(greska);
}

// Does not read anything itself: vidiNaPrenosu must have run last on rsJedno. With no current
// record it gives 0, which NadjiOpsIdUAgenciji passes on as a failure.
int clsOpstine::NapraviOpstinuUAgenciji() {
    try {
        if (!ImaTekuciSlog(rsJedno)) return 0;
        // The branch is sent as 0 because the one in rsJedno is an id of the transfer database and
        // could point to another municipality here.
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Opstine_Dodaj"),
            {ceo("@OpsIdFilijala", 0), tekst("@Sifra", 10, poljeOpstine(rsJedno, "Ops_Sifra")),
             tekst("@Naziv", 70, poljeOpstine(rsJedno, "Ops_NAZIV")),
             broj("@Samodoprinos", iznos(rsJedno, "Ops_Samodoprinos")),
             tekst("@TekuciRacun", 30, poljeOpstine(rsJedno, "Ops_Tekuci_Racun")),
             tekst("@PozivNaBrojSufiks", 50, QString())});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOpstine, QStringLiteral("NapraviOpstinuUAgenciji"));
        return 0;
    }
}

}  // namespace zorel
