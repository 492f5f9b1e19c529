/*
 * Keeps the registered SELECTs in one registry for the whole process and joins those of a kind
 * into a single query text on request. Registering and removing go straight to the registry; upit
 * takes the kind's column list and its rowless SELECT from oblik and hands both to the registry's
 * unija. The text reflects what is registered at the moment of the call, so sources have to be in
 * place before it.
 */
#include "sales/komision/IzvoriKomisiona.h"

#include "stock/pozicije/IzvoriPoVrsti.h"

namespace zorel::IzvoriKomisiona {
namespace {

// Built on first use, so a registration made while other static objects are still being
// constructed finds it ready.
IzvoriPoVrsti<Izvor>& registarKomisiona() {
    static IzvoriPoVrsti<Izvor> r(QStringLiteral("IzvoriKomisiona"));
    return r;
}

struct OblikVrste {
    QStringList kolone;
    const char* prazan;
};

// The columns of kolone and prazan must agree in name and order. WHERE 1 = 0 gives no row, while
// the casts still give each column its type.
OblikVrste oblik(Vrsta v) {
    switch (v) {
        case Vrsta::Maloprodaja:
            return {{QStringLiteral("Zlg_Id"), QStringLiteral("Rob_Id"), QStringLiteral("Datum"),
                     QStringLiteral("Kolicina"), QStringLiteral("Prod_Cen"),
                     QStringLiteral("Pros_Cen")},
                    "SELECT CAST(NULL AS INTEGER) AS Zlg_Id, CAST(NULL AS INTEGER) AS Rob_Id, "
                    "CAST(NULL AS TIMESTAMP) AS Datum, CAST(0 AS DOUBLE PRECISION) AS Kolicina, "
                    "CAST(0 AS DOUBLE PRECISION) AS Prod_Cen, CAST(0 AS DOUBLE PRECISION) AS "
                    "Pros_Cen WHERE 1 = 0"};
        case Vrsta::UplateRacuna:
            return {
                {QStringLiteral("Zir_Id"), QStringLiteral("Iznos"), QStringLiteral("Datum_Izvoda")},
                "SELECT CAST(NULL AS INTEGER) AS Zir_Id, CAST(0 AS DOUBLE PRECISION) AS "
                "Iznos, CAST(NULL AS TIMESTAMP) AS Datum_Izvoda WHERE 1 = 0"};
        case Vrsta::StavkeIzvoda:
            return {{QStringLiteral("Kom_Id"), QStringLiteral("Pl_Id"), QStringLiteral("Iznos"),
                     QStringLiteral("Povezano")},
                    "SELECT CAST(NULL AS INTEGER) AS Kom_Id, CAST(NULL AS INTEGER) AS Pl_Id, "
                    "CAST(0 AS DOUBLE PRECISION) AS Iznos, CAST(0 AS DOUBLE PRECISION) AS "
                    "Povezano WHERE 1 = 0"};
        case Vrsta::UplatePazara:
            return {{QStringLiteral("Zlg_Id"), QStringLiteral("Datum"), QStringLiteral("Iznos")},
                    "SELECT CAST(NULL AS INTEGER) AS Zlg_Id, CAST(NULL AS TIMESTAMP) AS Datum, "
                    "CAST(0 AS DOUBLE PRECISION) AS Iznos WHERE 1 = 0"};
    }
    // Reached only by a value outside the enum: no columns and a null prazan.
    return {};
}

}  // namespace

void registruj(const Izvor& izvor) { registarKomisiona().registruj(izvor); }

void odjavi(Vrsta vrsta, const QString& naziv) { registarKomisiona().odjavi(vrsta, naziv); }

QString upit(Vrsta vrsta) {
    const OblikVrste o = oblik(vrsta);
    return registarKomisiona().unija(vrsta, o.kolone, QLatin1String(o.prazan));
}

}  // namespace zorel::IzvoriKomisiona
