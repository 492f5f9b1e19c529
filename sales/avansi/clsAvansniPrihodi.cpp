/*
 * Keeps the revenue lines of an advance by calling stored procedures through one DBAccess, with
 * lists and single lines left in public record sets. Changing or deleting a line first goes
 * through ostajeZatvoreno, which works out the revenue the advance would have afterwards and has
 * it checked against what is already closed. Reading methods return 0 whether or not they succeed,
 * so a caller learns of a failure from the record set. Both list methods fill rsLista, so the
 * later call replaces the earlier list.
 */
#include "sales/avansi/clsAvansniPrihodi.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sql.h"
#include "sales/avansi/Zajednicko.h"

#include <exception>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using parametri::broj;
using parametri::ceo;

const QString kIzvor = QStringLiteral("BUS.IR_Avansni_Prihodi");

}  // namespace

clsAvansniPrihodi::~clsAvansniPrihodi() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedan);
}

int clsAvansniPrihodi::Izlistaj(int ziaId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_IR_Avansni_Prihodi_Lista"),
                                     {ceo("@ZiaId", ziaId)});
    } catch (const std::exception&) {
        // The old list is dropped on failure, so rows of a previously read advance cannot be taken
        // for those of this one.
        rsLista = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsAvansniPrihodi::Vidi(int iapId) {
    try {
        rsJedan =
            dba_.RunSPReturnRS(QStringLiteral("s_IR_Avansni_Prihodi_Vidi"), {ceo("@IapId", iapId)});
    } catch (const std::exception&) {
        rsJedan = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Vidi"));
    }
    return 0;
}

int clsAvansniPrihodi::Dodaj(int ziaId, int trId, int porId, double iznos, double porez) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_IR_Avansni_Prihodi_Dodaj"),
            {ceo("@ZiaId", ziaId), ceo("@TrId", trId), ceo("@PorId", porId), broj("@Iznos", iznos),
             broj("@Porez", porez)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Dodaj"));
        return 0;
    }
}

namespace {

// The advance's revenue with one line changed to `novi` (0: left out), checked against what is
// closed of it.
bool ostajeZatvoreno(int iapId, double novi) {
    // The other lines are summed without this one and the new amount is added: with lines of 600
    // and 400, changing the 400 to 250 checks 850, and deleting it checks 600. For a single line
    // the sum has no rows, and the total is the new amount alone.
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        QStringLiteral("SELECT l.Zia_Id, (SELECT SUM(i.Iap_Iznos) FROM Ir_Avansni_Prihodi i WHERE "
                       "i.Zia_Id = l.Zia_Id AND i.Iap_Id <> l.Iap_Id) AS Ostali FROM "
                       "Ir_Avansni_Prihodi l WHERE l.Iap_Id = :Id"),
        {{QStringLiteral("Id"), iapId}});
    // A line that no longer exists has no advance to check, so the procedure is still called and
    // its result decides.
    if (rs.Eof()) return true;
    return avansi::ProveriZatvoreno(QStringLiteral("Izlazni avansni ra~un"),
                                    rs.value(QStringLiteral("Zia_Id")).toInt(),
                                    DajBrojPolja(rs.value(QStringLiteral("Ostali"))) + novi);
}

}  // namespace

bool clsAvansniPrihodi::Izmeni(int iapId, int trId, int porId, double iznos, double porez) {
    try {
        if (!ostajeZatvoreno(iapId, iznos)) return false;
        return dba_.RunSP(QStringLiteral("s_IR_Avansni_Prihodi_Izmeni"),
                          {ceo("@IapId", iapId), ceo("@TrId", trId), ceo("@PorId", porId),
                           broj("@Iznos", iznos), broj("@Porez", porez)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvor, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsAvansniPrihodi::Brisi(int iapId) {
    try {
        // A delete is checked as a change to zero, since the line's whole amount leaves the
        // advance's revenue.
        if (!ostajeZatvoreno(iapId, 0)) return false;
        return dba_.RunSP(QStringLiteral("s_IR_Avansni_Prihodi_Brisi"), {ceo("@IapId", iapId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Brisi"));
        return false;
    }
}

int clsAvansniPrihodi::IzlistajGrupnoPoPorezima(int ziaId) {
    try {
        rsLista =
            dba_.RunSPReturnRS(QStringLiteral("s_IR_Avansni_Prihodi_Lista_Grupno_Po_Porezima"),
                               {ceo("@ZiaId", ziaId)});
    } catch (const std::exception&) {
        rsLista = RecordSet();
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("IzlistajGrupnoPoPorezima"));
    }
    return 0;
}

}  // namespace zorel
