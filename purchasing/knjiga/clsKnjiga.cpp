// The book's members that the goods invoices call, and their procedures.
#include "core/Parametri.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"
#include "purchasing/knjiga/clsZurKnjiga.h"

#include <exception>

namespace zorel {
namespace {
QString s(const char* t) { return QLatin1String(t); }
}  // namespace

int clsTipUlaznogRacuna::NadjiNeodbitniTurIdPoOznaci(const QString& oznaka) {
    try {
        return dba_.RunSPReturnInteger(s("s_Tipovi_Ulaznih_Racuna_Nadji_Neodbitni_Po_Oznaci"),
                                       {parametri::tekst("@Oznaka", 20, oznaka)});
    } catch (const std::exception&) {
        return 0;
    }
}

bool clsZurKnjiga::SabiranjeTroskova(int zurId) {
    return dba_.RunSP(s("s_Zu_Rac_Sabiranje_Troskova"), {parametri::ceo("@ZurId", zurId)});
}

bool clsZurKnjiga::PostaviSvojstva(int zurId) {
    const RecordSet rs =
        dba_.RunSPReturnRS(s("s_Zu_Rac_Knjiga_Vidi"), {parametri::ceo("@ZurId", zurId)});
    if (!rs.IsOpen() || rs.RecordCount() == 0) return false;
    datDatumPDV = rs.value(s("Zur_Datum_PDV")).toDateTime();
    return true;
}

bool clsZurKnjiga::Izmeni(int zurId) {
    return dba_.RunSP(s("s_Zu_Rac_Knjiga_Izmeni"), {parametri::ceo("@ZurId", zurId),
                                                    parametri::datum("@DatumPDV", datDatumPDV)});
}

namespace purchasing::knjiga {

void registrujProcedure() {
    KatalogProcedura::registruj(
        s("s_Tipovi_Ulaznih_Racuna_Nadji_Neodbitni_Po_Oznaci"), [](PozivProcedure& p) {
            const QVariant id = p.skalar(
                s("SELECT MIN(Tur_Id) FROM Tipovi_Ulaznih_Racuna WHERE Tur_Odbija_PDV = 0 AND "
                  "UPPER(TRIM(Tur_Neodbitni_Tr_Oznaka)) = UPPER(TRIM(:Oznaka))"),
                {{s("Oznaka"), p.pText(s("@Oznaka"))}});
            p.postaviIzlaz(id.isNull() ? QVariant(0) : id);
        });
    KatalogProcedura::registruj(s("s_Zu_Rac_Knjiga_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Zur_Id, Zur_Datum_PDV FROM Zu_Rac WHERE Zur_Id = :ZurId"),
                           {{s("ZurId"), p.pInt(s("@ZurId"))}}));
    });
    KatalogProcedura::registruj(s("s_Zu_Rac_Knjiga_Izmeni"), [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Zu_Rac SET Zur_Datum_PDV = :DatumPDV WHERE Zur_Id = :ZurId"),
                 {{s("DatumPDV"), p.pNull(s("@DatumPDV"))}, {s("ZurId"), p.pInt(s("@ZurId"))}});
    });
    KatalogProcedura::registruj(s("s_Zu_Rac_Sabiranje_Troskova"), [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Zu_Rac SET "
                   "Zur_Vrednost = (SELECT SUM(Ut_Iznos) FROM UR_Troskovi t WHERE t.Zur_Id = "
                   "Zu_Rac.Zur_Id), "
                   "Zur_Porez = (SELECT SUM(Ut_Porez) FROM UR_Troskovi t WHERE t.Zur_Id = "
                   "Zu_Rac.Zur_Id) "
                   "WHERE Zur_Id = :ZurId AND EXISTS (SELECT 1 FROM UR_Troskovi t WHERE "
                   "t.Zur_Id = Zu_Rac.Zur_Id)"),
                 {{s("ZurId"), p.pInt(s("@ZurId"))}});
    });
}

}  // namespace purchasing::knjiga
}  // namespace zorel
