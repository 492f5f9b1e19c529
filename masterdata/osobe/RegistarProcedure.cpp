// The procedures of the persons register on the employments (table Radi of the employees'
// subsystem). While that table is not there they raise an error and change nothing.
#include "data/Greska.h"
#include "data/KatalogProcedura.h"

namespace zorel::masterdata::osobe {
namespace {

void proveriRadi(const PozivProcedure& p, const char* procedura) {
    for (const char* kolona : {"Rad_Id", "Kom_Id"}) {
        bool ima = false;
        for (const QString& k : Sql::kolone(p.db(), QStringLiteral("Radi")))
            ima = ima || k.compare(QLatin1String(kolona), Qt::CaseInsensitive) == 0;
        if (!ima)
            throw Greska(QLatin1String(procedura),
                         QStringLiteral("Evidencija zaposlenih (tabela Radi) ne postoji."));
    }
}

}  // namespace

void registrujProcedureRegistra() {
    KatalogProcedura::registruj(QStringLiteral("s_FL_Firma_Zaposlenja"), [](PozivProcedure& p) {
        proveriRadi(p, "s_FL_Firma_Zaposlenja");
        const QVariant v = p.skalar(QStringLiteral("SELECT Kom_Id FROM Radi WHERE Rad_Id = :RadId"),
                                    {{QStringLiteral("RadId"), p.pInt(QStringLiteral("@RadId"))}});
        p.postaviIzlaz(v.isNull() ? QVariant(0) : QVariant(v.toInt()));
    });
    KatalogProcedura::registruj(QStringLiteral("s_FL_Prebaci_Zaposlenje"), [](PozivProcedure& p) {
        proveriRadi(p, "s_FL_Prebaci_Zaposlenje");
        p.izvrsi(QStringLiteral("UPDATE Radi SET Kom_Id = :KomId WHERE Rad_Id = :RadId"),
                 {{QStringLiteral("KomId"), p.pInt(QStringLiteral("@KomId"))},
                  {QStringLiteral("RadId"), p.pInt(QStringLiteral("@RadId"))}});
    });
}

}  // namespace zorel::masterdata::osobe
