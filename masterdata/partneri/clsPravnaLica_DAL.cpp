/*
 * Turns each call into one stored procedure run through DBAccess and settles what the caller gets
 * when it throws. Reads go through a wrapper that ignores the failure and gives an empty record
 * set, while inserts and updates go through one that reports it and gives 0 or false. Deletes
 * catch for themselves, ignore the error and give false. The partner's own parameters are built
 * from the kPravnoLice table, so insert and update share one description of the record. No state
 * passes between calls except the DBAccess member.
 */
#include "masterdata/partneri/clsPravnaLica_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

using parametri::ceo;
using parametri::logicki;
using parametri::tekstBezSecenja;

using ListaPravnaLicaDAL = DBAccess::Lista;
// Source name under which this layer's errors are reported or ignored.
const QString kIzvorPravnaLicaDAL = QStringLiteral("DAL.PravnaLica");

// The values as they are, in the order of s_PL_Dodaj; s_PL_Izmeni passes @AdrId before
// @PovezanoPL.
ListaPravnaLicaDAL parametriLica(const PravnoLice& z, bool izmena) {
    // The list follows kPravnoLice entry by entry, so a new entry there reaches both procedures
    // without a change here.
    ListaPravnaLicaDAL l = zapis::parametri(z, kPravnoLice, zapis::Secenje::Ne);
    // Finds both positions by name and swaps them, leaving the parameters between them in place.
    // With @PovezanoPL at 20 and @AdrId at 23, the update list has them the other way round and 21
    // and 22 stay as they were. Both names must be in kPravnoLice, because an index that is not
    // found stays 0.
    if (izmena) {
        int adr = 0, povezano = 0;
        for (int i = 0; i < l.size(); ++i) {
            if (l[i].ime == QLatin1String("@AdrId")) adr = i;
            if (l[i].ime == QLatin1String("@PovezanoPL")) povezano = i;
        }
        l.swapItemsAt(adr, povezano);
    }
    return l;
}

// A record-set member: failures are ignored and give an empty record set.
template <class F>
RecordSet skupPravnaLicaDAL(const char* clan, F&& f) {
    // A caller cannot tell a failed read from one without rows; both arrive as an empty set.
    return modOpsti::Tiho(kIzvorPravnaLicaDAL, clan, RecordSet(), std::forward<F>(f));
}

// A scalar member: failures are reported and give 0.
template <class F>
int skalarPravnaLicaDAL(const char* clan, F&& f) {
    // The 0 does double duty: it is no valid id for the inserts, and it reads as false for the
    // updates that return 1 or 0.
    return modOpsti::Prijavljeno(kIzvorPravnaLicaDAL, clan, 0, std::forward<F>(f));
}

}  // namespace

RecordSet clsPravnaLica_DAL::IzlistajVrste() {
    return skupPravnaLicaDAL(
        "IzlistajVrste", [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Vrste")); });
}

// Subkinds belong to a kind, so an lngVplId that matches none gives an empty list.
RecordSet clsPravnaLica_DAL::IzlistajPodvrste(int lngVplId) {
    return skupPravnaLicaDAL("IzlistajPodVrste", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_PodVrste"), {ceo("@VplId", lngVplId)});
    });
}

RecordSet clsPravnaLica_DAL::Izlistaj_Sa_TR(bool blnBanka) {
    return skupPravnaLicaDAL("Izlistaj", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Sa_TR"),
                                  {logicki("@Banka", blnBanka)});
    });
}

// blnBanka narrows the list to banks; false gives all partners, banks included, and not just the
// others.
RecordSet clsPravnaLica_DAL::Izlistaj(bool blnBanka) {
    return skupPravnaLicaDAL("Izlistaj", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista"), {logicki("@Banka", blnBanka)});
    });
}

RecordSet clsPravnaLica_DAL::IzlistajDomace() {
    return skupPravnaLicaDAL(
        "IzlistajDomace", [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Domacih")); });
}

RecordSet clsPravnaLica_DAL::IzlistajInostrane() {
    return skupPravnaLicaDAL("IzlistajInostrane", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Inostranih"));
    });
}

RecordSet clsPravnaLica_DAL::IzlistajInostraneBanke() {
    return skupPravnaLicaDAL("IzlistajInostraneBanke", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Inostranih_Banaka"));
    });
}

RecordSet clsPravnaLica_DAL::IzlistajAdresar() {
    return skupPravnaLicaDAL("IzlistajAdresar",
                             [&] { return dba_.RunSPReturnRS(QStringLiteral("s_PLFL_Adresar")); });
}

RecordSet clsPravnaLica_DAL::IzlistajZaIOS(const QString& strTip) {
    // This list is also bound to the firm, whose parameter parametri::firma() supplies and which
    // goes first.
    return skupPravnaLicaDAL("IzlistajZaIOS", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Lista_Za_IOS"),
                                  {parametri::firma(), parametri::tekstBezSecenja(
                                                           "@Tip", 15, strTip, AdoTip::adVarChar)});
    });
}

// Being a quiet read, this gives an empty set both for an unknown id and for a failed call, so
// check for a row before reading fields.
RecordSet clsPravnaLica_DAL::Vidi(int lngPlId) {
    return skupPravnaLicaDAL("Vidi", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PL_Vidi"), {ceo("@PlId", lngPlId)});
    });
}

int clsPravnaLica_DAL::Dodaj(const PravnoLice& z) {
    // The house number is shortened on a copy, as the caller's record is const. Izmeni makes no
    // such cut and passes the value at its full length.
    PravnoLice pl = z;
    pl.strKucniBroj = z.strKucniBroj.left(10);
    return skalarPravnaLicaDAL("Dodaj", [&] {
        // Test the result for being above 0: a reported error gives 0, but a run that returned no
        // id gives -1.
        return dba_.RunSPReturnInteger(QStringLiteral("s_PL_Dodaj"), parametriLica(pl, false));
    });
}

bool clsPravnaLica_DAL::Izmeni(int lngPlId, const PravnoLice& z) {
    // The wrapper deals in int, so success is carried as 1 and turned back into bool at the end;
    // an exception gives 0 and thus false.
    return skalarPravnaLicaDAL("Izmeni", [&] {
               ListaPravnaLicaDAL l = parametriLica(z, true);
               // The id is not part of the record described by kPravnoLice, so it is added here,
               // ahead of the fields.
               l.prepend(ceo("@PlId", lngPlId));
               return dba_.RunSP(QStringLiteral("s_PL_Izmeni"), l) ? 1 : 0;
           }) != 0;
}

bool clsPravnaLica_DAL::Brisi(int lngPlId) {
    try {
        // False means that nothing can be counted on as deleted, whether RunSP returned it or
        // threw. In the second case the error is passed to ZanemariGresku, so a caller who wants
        // to tell the user must do so from the result.
        return dba_.RunSP(QStringLiteral("s_PL_Brisi"), {ceo("@PlId", lngPlId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPravnaLicaDAL, QStringLiteral("Delete"));
        return false;
    }
}

RecordSet clsPravnaLica_DAL::Izlistaj_PLFL_Sa_TR() {
    return skupPravnaLicaDAL("Izlistaj_PLFL_Sa_TR", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PLFL_Lista_Sa_TR"));
    });
}

// bytIno is 0 for domestic and 1 for foreign legal persons; another value, such as 2, lists all.
// Natural persons come along in each case.
RecordSet clsPravnaLica_DAL::Izlistaj_PLFL(int bytIno) {
    return skupPravnaLicaDAL("Izlistaj_PLFL", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_PLFL_Lista"), {ceo("@Ino", bytIno)});
    });
}

// Links a natural person to a legal person as owner; lngRedBr sets the place in the list
// IzlistajVlasnike returns.
int clsPravnaLica_DAL::DodajVlasnika(int lngPlId, int lngFlId, int lngRedBr) {
    return skalarPravnaLicaDAL("DodajVlasnika", [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Vlasnici_Dodaj"),
            {ceo("@PlId", lngPlId), ceo("@FlId", lngFlId), ceo("@RedBr", lngRedBr)});
    });
}

RecordSet clsPravnaLica_DAL::IzlistajVlasnike(int lngPlId) {
    return skupPravnaLicaDAL("IzlistajVlasnike", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Vlasnici_Lista"), {ceo("@PlId", lngPlId)});
    });
}

// Takes the id of the ownership row, as returned by DodajVlasnika, and not that of the person.
bool clsPravnaLica_DAL::BrisiVlasnika(int lngVlId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Vlasnici_Brisi"), {ceo("@VlId", lngVlId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPravnaLicaDAL, QStringLiteral("BrisiVlasnika"));
        return false;
    }
}

RecordSet clsPravnaLica_DAL::IzlistajTipove() {
    return skupPravnaLicaDAL("IzlistajTipove", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Pravnih_Lica_Lista"));
    });
}

RecordSet clsPravnaLica_DAL::VidiTip(int lngTplId) {
    return skupPravnaLicaDAL("VidiTip", [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Pravnih_Lica_Vidi"),
                                  {ceo("@TplId", lngTplId)});
    });
}

// The name and the mark go out unshortened against widths of 150 and 15, so a length limit is for
// the caller to keep.
int clsPravnaLica_DAL::DodajTip(const QString& strNaziv, const QString& strOznaka) {
    return skalarPravnaLicaDAL("DodajTip", [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Tipovi_Pravnih_Lica_Dodaj"),
            {tekstBezSecenja("@Naziv", 150, strNaziv), tekstBezSecenja("@Oznaka", 15, strOznaka)});
    });
}

bool clsPravnaLica_DAL::IzmeniTip(int lngTplId, const QString& strNaziv, const QString& strOznaka) {
    // Same 1 or 0 conversion as in Izmeni: a false from RunSP and a reported exception both end as
    // false.
    return skalarPravnaLicaDAL("IzmeniTip", [&] {
               return dba_.RunSP(QStringLiteral("s_Tipovi_Pravnih_Lica_Izmeni"),
                                 {ceo("@TplId", lngTplId), tekstBezSecenja("@Naziv", 150, strNaziv),
                                  tekstBezSecenja("@Oznaka", 15, strOznaka)})
                          ? 1
                          : 0;
           }) != 0;
}

bool clsPravnaLica_DAL::BrisiTip(int lngTplId) {
    try {
        // As with partners, a delete that throws is not reported and shows up only as false.
        return dba_.RunSP(QStringLiteral("s_Tipovi_Pravnih_Lica_Brisi"), {ceo("@TplId", lngTplId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPravnaLicaDAL, QStringLiteral("BrisiTip"));
        return false;
    }
}

}  // namespace zorel
