/*
 * Turns each voucher-header operation into one stored-procedure call: the arguments become typed,
 * named parameters, a DBAccess made for that call runs the procedure, and its result goes straight
 * back. The parameter names must match those the procedures read. Each call runs inside prijavi or
 * tiho, which also gets the value to return on failure.
 */
#include "ledger/nalozi/clsZKN_DAL.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "ledger/nalozi/Clanovi.h"

namespace zorel {
namespace {
using namespace nalozi;
const QString kIzvorZKNDAL = QStringLiteral("BUS.Zag_KN");
using parametri::firma;

// A new header's fields but its ordinal.
modOpsti::ListaParametara polja(int lngDokId, const QString& strBrDok, const QDateTime& dtDatum,
                                const QDateTime& dtDatumKnjizenja, const QString& strOpis,
                                int lngIdent, int lngTknId) {
    // Stops short of the ordinal because the two inserts differ there: Dodaj appends @RedBr,
    // DodajSledeci @Zakljucano. The procedures store ids of 0 or less, empty texts and zero dates
    // as Null.
    return {firma(),
            ceo("@DokId", lngDokId),
            tekst("@BrDok", 20, strBrDok),
            datum("@Datum", dtDatum),
            datum("@DatumKnjizenja", dtDatumKnjizenja),
            tekst("@Opis", 250, strOpis),
            ceo("@Ident", lngIdent),
            ceo("@TknId", lngTknId)};
}
// Both inserts come through here, so a failure in DodajSledeci is also reported under "Dodaj".
int dodajZKNDAL(const char* procedura, const modOpsti::ListaParametara& l) {
    return prijavi(kIzvorZKNDAL, "Dodaj", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(QLatin1String(procedura), l);
    });
}
}  // namespace

RecordSet clsZKN_DAL::Izlistaj(int lngDokId, const QDateTime& dtOd, const QDateTime& dtDo,
                               int lngTknId, const QDateTime& dtOdKnj, const QDateTime& dtDoKnj) {
    return tiho(kIzvorZKNDAL, "Izlistaj", RecordSet(), [&] {
        DBAccess dba;
        // The end day counts in full: a dtDo of 31 March becomes "before 1 April 00:00", so a
        // voucher dated 31 March 15:30 is listed.
        return dba.RunSPReturnRS(
            QStringLiteral("s_ZKN_Lista"),
            {firma(), ceo("@DokId", lngDokId), datum("@Od", odDatuma(dtOd)),
             datum("@Do", doDatuma(dtDo)), ceo("@TknId", lngTknId),
             datum("@OdKnj", odDatuma(dtOdKnj)), datum("@DoKnj", doDatuma(dtDoKnj))});
    });
}

// Gives the same columns as Izlistaj. The id alone selects the row; the active firm is not passed.
RecordSet clsZKN_DAL::IzlistajPoIDu(int lngZknId) {
    return tiho(kIzvorZKNDAL, "IzlistajPoIDu", RecordSet(), [&] {
        DBAccess dba;
        return dba.RunSPReturnRS(QStringLiteral("s_ZKN_Lista_Po_IDu"), {ceo("@ZknId", lngZknId)});
    });
}

RecordSet clsZKN_DAL::Vidi(int lngZknId) {
    return tiho(kIzvorZKNDAL, "Vidi", RecordSet(), [&] {
        DBAccess dba;
        return dba.RunSPReturnRS(QStringLiteral("s_ZKN_Vidi"), {ceo("@ZknId", lngZknId)});
    });
}

// The stored ordinal can differ from lngRedBr when another voucher of that year already has it.
// Only the id comes back, so read the header again to learn the ordinal.
int clsZKN_DAL::Dodaj(int lngDokId, int lngRedBr, const QString& strBrDok, const QDateTime& dtDatum,
                      const QDateTime& dtDatumKnjizenja, const QString& strOpis, int lngIdent,
                      int lngTknId) {
    return dodajZKNDAL(
        "s_ZKN_Dodaj",
        polja(lngDokId, strBrDok, dtDatum, dtDatumKnjizenja, strOpis, lngIdent, lngTknId)
            << ceo("@RedBr", lngRedBr));
}

// Pass true for blnZakljucano only while holding the lock; otherwise two postings can read the
// same highest ordinal. Inside a PostgreSQL transaction the id may return before the INSERT has
// run, so its failure can surface at a later statement.
int clsZKN_DAL::DodajSledeci(int lngDokId, const QString& strBrDok, const QDateTime& dtDatum,
                             const QDateTime& dtDatumKnjizenja, const QString& strOpis,
                             int lngIdent, int lngTknId, bool blnZakljucano) {
    return dodajZKNDAL(
        "s_ZKN_Dodaj_Sledeci",
        polja(lngDokId, strBrDok, dtDatum, dtDatumKnjizenja, strOpis, lngIdent, lngTknId)
            << logicki("@Zakljucano", blnZakljucano));
}

// Overwrites every field passed, the ordinal as given without a check for duplicates. The firm and
// Dok_Ident stay as they were.
bool clsZKN_DAL::Izmeni(int lngZknId, int lngDokId, int lngRedBr, const QString& strBrDok,
                        const QDateTime& dtDatum, const QDateTime& dtDatumKnjizenja,
                        const QString& strOpis, bool blnProknjizeno, int lngTknId) {
    return prijavi(kIzvorZKNDAL, "Izmeni", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_ZKN_Izmeni"),
                         {ceo("@ZknId", lngZknId), ceo("@DokId", lngDokId), ceo("@RedBr", lngRedBr),
                          tekst("@BrDok", 20, strBrDok), datum("@Datum", dtDatum),
                          datum("@DatumKnjizenja", dtDatumKnjizenja), tekst("@Opis", 250, strOpis),
                          logicki("@Proknjizeno", blnProknjizeno), ceo("@TknId", lngTknId)});
    });
}

bool clsZKN_DAL::Brisi(int lngZknId) {
    return tiho(kIzvorZKNDAL, "Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_ZKN_Brisi"), {ceo("@ZknId", lngZknId)});
    });
}

RecordSet clsZKN_DAL::KontrolaNaloga() {
    return tiho(kIzvorZKNDAL, "KontrolaNaloga", RecordSet(), [&] {
        DBAccess dba;
        // The year applies to the document date. Debit 100.004 against credit 100.00 counts as
        // closed after rounding to 2 decimals; 100.01 against 100.00 is listed.
        return dba.RunSPReturnRS(QStringLiteral("s_ZKN_Kontrola_Naloga"),
                                 {ceo("@Godina", Sat::danas().year()), firma()});
    });
}

}  // namespace zorel
