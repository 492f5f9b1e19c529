#include "assets/promene/clsPromeneLokacijaOS.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"

namespace zorel {

bool clsPromeneLokacijaOS::ImaPromenaLokacija(int lngOsId) {
    return modOpsti::Tiho(
        QStringLiteral("BUS.Promene_Lokacija_OS"), "ImaPromenaLokacija", false, [&] {
            const int n =
                dba_.RunSPReturnInt(QStringLiteral("s_Promene_Lokacija_Ima_Prenosa"),
                                    {parametri::ceo(QStringLiteral("@KomId"), sesija().lngKomId),
                                     parametri::ceo(QStringLiteral("@OsId"), lngOsId)});
            return static_cast<qint16>(n) != 0;
        });
}

bool clsPromeneLokacijaOS::ImaPrenosaPoOJ() {
    return modOpsti::Tiho(QStringLiteral("BUS.Promene_Lokacija_OS"), "ImaPrenosaPoOJ", false, [&] {
        return dba_.RunSPReturnInt(QStringLiteral("s_Promene_Lokacija_OS_Ima_Prenosa_Po_OJ"),
                                   {parametri::ceo(QStringLiteral("@KomId"), sesija().lngKomId)}) !=
               0;
    });
}

void assets::registrujProcedurePromena() {
    KatalogProcedura::registruj(
        QStringLiteral("s_Promene_Lokacija_OS_Ima_Prenosa_Po_OJ"), [](PozivProcedure& p) {
            p.postaviIzlaz(p.skalar(
                QStringLiteral("SELECT COUNT(*) FROM Promene_Lokacija_OS WHERE Kom_Id = :KomId "
                               "AND COALESCE(Oj_Id_Izvor, 0) <> COALESCE(Oj_Id_Ponor, 0)"),
                {{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))}}));
        });
    KatalogProcedura::registruj(
        QStringLiteral("s_Promene_Lokacija_Ima_Prenosa"), [](PozivProcedure& p) {
            p.postaviIzlaz(p.skalar(QStringLiteral("SELECT COUNT(*) FROM Promene_Lokacija_OS "
                                                   "WHERE Kom_Id = :KomId AND Os_Id = :OsId"),
                                    {{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))},
                                     {QStringLiteral("OsId"), p.pInt(QStringLiteral("@OsId"))}}));
        });
}

}  // namespace zorel
