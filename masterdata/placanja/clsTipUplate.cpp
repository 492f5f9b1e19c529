/*
 * Reads and changes payment types through the s_Tipovi_Uplata procedures, keeping the list in
 * rsLista and one type in rsJedno. The firm is sent when listing and adding, while viewing,
 * changing and deleting go by Tup_Id alone. Reading and deleting swallow their errors; adding and
 * changing report them, then return 0 or false.
 */
#include "masterdata/placanja/clsTipUplate.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"

namespace zorel {
namespace {
const QString kIzvorTipUplate = QStringLiteral("BUS.Tipovi_Uplata");

using parametri::ceo;
using parametri::logicki;
using parametri::tekst;
// Values common to adding and changing. The procedure stores a vbpId of 0 or less as NULL, so 0
// serves for a type without a cash-desk movement kind.
DBAccess::Lista podaciTipUplate(int vbpId, const QString& naziv, const QString& oznaka, int kolona,
                                bool blagajna, bool iskljuciti) {
    return {ceo("@VbpId", vbpId),           tekst("@Naziv", 100, naziv),
            tekst("@Oznaka", 10, oznaka),   ceo("@KolonaUPK", kolona),
            logicki("@Blagajna", blagajna), logicki("@IskljucitiIzKartice", iskljuciti)};
}
}  // namespace

// The sets are closed here because dba_, declared after them, is destroyed first once this body
// ends.
clsTipUplate::~clsTipUplate() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

bool clsTipUplate::Izlistaj() {
    try {
        // parametri::firma() limits the list to one firm.
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Uplata_Lista"), {parametri::firma()});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorTipUplate, QStringLiteral("Izlistaj"));
        rsLista = RecordSet();
    }
    return rsLista.IsOpen();
}

bool clsTipUplate::Vidi(int lngTupId) {
    try {
        rsJedno =
            dba_.RunSPReturnRS(QStringLiteral("s_Tipovi_Uplata_Vidi"), {ceo("@TupId", lngTupId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorTipUplate, QStringLiteral("Vidi"));
        // Clears a type loaded earlier, so a failed view cannot leave the previous one on show.
        rsJedno = RecordSet();
    }
    return rsJedno.IsOpen();
}

int clsTipUplate::Dodaj(int lngVbpId, const QString& strNaziv, const QString& strOznaka,
                        int lngKolonaUPK, bool blnBlagajna, bool blnIskljucitiIzKartice) {
    try {
        DBAccess::Lista l = podaciTipUplate(lngVbpId, strNaziv, strOznaka, lngKolonaUPK,
                                            blnBlagajna, blnIskljucitiIzKartice);
        // Only a new type is given its firm.
        l.prepend(parametri::firma());
        const int r = dba_.RunSPReturnInteger(QStringLiteral("s_Tipovi_Uplata_Dodaj"), l);
        // Keeps the two failures apart: -1 when no usable id came back, 0 when an exception was
        // reported.
        return r > 0 ? r : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorTipUplate, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsTipUplate::Izmeni(int lngTupId, int lngVbpId, const QString& strNaziv,
                          const QString& strOznaka, int lngKolonaUPK, bool blnBlagajna,
                          bool blnIskljucitiIzKartice) {
    try {
        DBAccess::Lista l = podaciTipUplate(lngVbpId, strNaziv, strOznaka, lngKolonaUPK,
                                            blnBlagajna, blnIskljucitiIzKartice);
        // Sends the key in place of the firm: the update does not touch Kom_Id, so a type stays
        // with the firm it was added for.
        l.prepend(ceo("@TupId", lngTupId));
        return dba_.RunSP(QStringLiteral("s_Tipovi_Uplata_Izmeni"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorTipUplate, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsTipUplate::Brisi(int lngTupId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Tipovi_Uplata_Brisi"), {ceo("@TupId", lngTupId)});
    } catch (const std::exception&) {
        // Nothing is shown to the user, so the caller has to act on the false result.
        modOpsti::ZanemariGresku(kIzvorTipUplate, QStringLiteral("Brisi"));
        return false;
    }
}

}  // namespace zorel
