#include "assets/aktivnosti/clsAktivnosti_OS.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "data/KatalogProcedura.h"

namespace zorel {

void clsAktivnosti_OS::IzlistajZaProveru(int lngOsId) {
    rsLista =
        modOpsti::Tiho(QStringLiteral("BUS.Aktivnosti_OS"), "IzlistajZaProveru", RecordSet(), [&] {
            return dba_.RunSPReturnRS(QStringLiteral("s_Aktivnosti_OS_Lista_Za_Proveru"),
                                      {parametri::ceo(QStringLiteral("@OsId"), lngOsId)});
        });
}

void clsAktivnosti_OS::IzlistajZaObracun(int lngOsId) {
    rsLista =
        modOpsti::Tiho(QStringLiteral("Aktivnosti_OS"), "IzlistajZaObracun", RecordSet(), [&] {
            return dba_.RunSPReturnRS(
                QStringLiteral("s_Aktivnosti_OS_Lista_Za_Obracun"),
                {parametri::ceo(QStringLiteral("@OsId"), lngOsId), parametri::firma()});
        });
}

void clsAktivnosti_OS::Vidi(int lngAosId) {
    rsJedno = modOpsti::Tiho(QStringLiteral("Aktivnosti_OS"), "Vidi", RecordSet(), [&] {
        return dba_.RunSPReturnRS(QStringLiteral("s_Aktivnosti_OS_Vidi"),
                                  {parametri::ceo(QStringLiteral("@AosId"), lngAosId)});
    });
}

void assets::registrujProcedureAktivnosti() {
    KatalogProcedura::registruj(
        QStringLiteral("s_Aktivnosti_OS_Lista_Za_Proveru"), [](PozivProcedure& p) {
            p.vratiSkup(p.upit(QStringLiteral("SELECT Aos_Id, Taos_Id, Aos_Datum, "
                                              "Aos_Proknjizeno FROM Aktivnosti_OS "
                                              "WHERE Os_Id = :OsId ORDER BY Aos_Id"),
                               {{QStringLiteral("OsId"), p.pInt(QStringLiteral("@OsId"))}}));
        });
}

}  // namespace zorel
