/*
 * Each call becomes one stored procedure run through dba_, and a query's rows land in the public
 * record set that belongs to the call. Two helpers carry most members: skupNacinPlacanja fills a
 * set quietly, radnja runs an action and either reports or swallows its error. Adding a card and
 * the turnover handle their errors themselves, because their results do not fit the helpers. The
 * turnover shares rsLista with Izlistaj, so the later of the two calls decides which columns the
 * set holds.
 */
#include "masterdata/placanja/clsNacinPlacanja.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"

namespace zorel {
namespace {
const QString kIzvorNacinPlacanja = QStringLiteral("BUS.Nacin_Placanja");

using parametri::broj;
using parametri::ceo;
using parametri::datum;

// A listing or view: an error is swallowed and leaves the set without rows.
bool skupNacinPlacanja(DBAccess& dba, RecordSet& rs, const char* clan, const QString& ime,
                       const DBAccess::Lista& l = {}) {
    // The set is assigned on failure too, with the empty RecordSet given as the fallback, so rows
    // of an earlier call cannot be taken for the new result.
    rs = modOpsti::Tiho(kIzvorNacinPlacanja, clan, RecordSet(),
                        [&] { return dba.RunSPReturnRS(ime, l); });
    // Tells whether a set is open, not whether it holds rows.
    return rs.IsOpen();
}

// prijavi chooses between showing the error and staying quiet; both ways the caller gets false on
// failure.
bool radnja(DBAccess& dba, const char* clan, const QString& ime, const DBAccess::Lista& l,
            bool prijavi) {
    const auto poziv = [&] { return dba.RunSP(ime, l); };
    return prijavi ? modOpsti::Prijavljeno(kIzvorNacinPlacanja, clan, false, poziv)
                   : modOpsti::Tiho(kIzvorNacinPlacanja, clan, false, poziv);
}
}  // namespace

// Closes the sets while dba_ still exists: it is declared last and so is destroyed before them. A
// new RecordSet member has to be added to this list.
clsNacinPlacanja::~clsNacinPlacanja() {
    for (RecordSet* rs : {&rsLista, &rsJedno, &rsVrstePK, &rsPlatneKartice, &rsPlatnaKartica})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsNacinPlacanja::Izlistaj() {
    return skupNacinPlacanja(dba_, rsLista, "Izlistaj", QStringLiteral("s_Nacin_Placanja_Lista"));
}

bool clsNacinPlacanja::Vidi(int lngNplId) {
    return skupNacinPlacanja(dba_, rsJedno, "Vidi", QStringLiteral("s_Nacin_Placanja_Vidi"),
                             {ceo("@NplId", lngNplId)});
}

// For a firm without payment types the procedure copies those of firm 1. An unknown firm makes it
// fail, which ends here as false without a message.
bool clsNacinPlacanja::Kopiranje() {
    return radnja(dba_, "Kopiranje", QStringLiteral("s_Nacin_Placanja_Kopiranje"),
                  {parametri::firma()}, false);
}

bool clsNacinPlacanja::IzlistajVrstePlatnihKartica() {
    return skupNacinPlacanja(dba_, rsVrstePK, "IzlistajVrstePlatnihKartica",
                             QStringLiteral("s_Vrste_Platnih_Kartica_Lista"));
}

bool clsNacinPlacanja::IzlistajPlatneKartice() {
    return skupNacinPlacanja(dba_, rsPlatneKartice, "IzlistajPlatneKartice",
                             QStringLiteral("s_Platne_Kartice_Lista"));
}

bool clsNacinPlacanja::VidiPlatnuKarticu(int lngPlkId) {
    return skupNacinPlacanja(dba_, rsPlatnaKartica, "VidiPlatnuKarticu",
                             QStringLiteral("s_Platne_Kartice_Vidi"), {ceo("@PlkId", lngPlkId)});
}

int clsNacinPlacanja::DodajPlatnuKarticu(int lngVpkId, int lngPlId, double dblProcenat) {
    try {
        const int r = dba_.RunSPReturnInteger(
            QStringLiteral("s_Platne_Kartice_Dodaj"),
            {ceo("@VpkId", lngVpkId), ceo("@PlId", lngPlId), broj("@Procenat", dblProcenat)});
        // Folds 0 and negative answers into -1, which keeps 0 free to mean a reported error; a
        // caller tests for a value above 0.
        return r > 0 ? r : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorNacinPlacanja, QStringLiteral("DodajPlatnuKarticu"));
        return 0;
    }
}

bool clsNacinPlacanja::IzmeniPlatnuKarticu(int lngPlkId, int lngVpkId, int lngPlId,
                                           double dblProcenat) {
    return radnja(dba_, "IzmeniPlatnuKarticu", QStringLiteral("s_Platne_Kartice_Izmeni"),
                  {ceo("@PlkId", lngPlkId), ceo("@VpkId", lngVpkId), ceo("@PlId", lngPlId),
                   broj("@Procenat", dblProcenat)},
                  true);
}

// Shows nothing on failure, so the false result is the caller's only sign that the card was not
// deleted.
bool clsNacinPlacanja::BrisiPlatnuKarticu(int lngPlkId) {
    return radnja(dba_, "BrisiPlatnuKarticu", QStringLiteral("s_Platne_Kartice_Brisi"),
                  {ceo("@PlkId", lngPlkId)}, false);
}

bool clsNacinPlacanja::PrometPoPlatnimKarticama(const QDateTime& dtOd, const QDateTime& dtDo) {
    try {
        // The times of day in dtOd and dtDo do not matter, since the procedure widens both to
        // whole days.
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Vrste_Platnih_Kartica_Promet"),
                                     {datum("@Od", dtOd), datum("@Do", dtDo), parametri::firma()});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorNacinPlacanja, QStringLiteral("PrometPoPlatnimKarticama"));
        rsLista = RecordSet();
    }
    return rsLista.IsOpen();
}

}  // namespace zorel
