#include "stock/pozicije/OdjavaKomisiona.h"

#include "data/Upisnik.h"

namespace zorel::OdjavaKomisiona {
namespace {
using Registar = Upisnik<std::pair<Vrsta, QString>, Izvor, kljuc::Tacan, nacin::PoUpisu>;
Registar& registar() {
    static Registar r(QStringLiteral("OdjavaKomisiona"));
    return r;
}
}  // namespace

void registruj(const Izvor& izvor) { registar().registruj({izvor.vrsta, izvor.naziv}, izvor); }

void odjavi(Vrsta vrsta, const QString& naziv) { registar().odjavi({vrsta, naziv}); }

QString upit(Vrsta vrsta) {
    QStringList delovi;
    int i = 0;
    for (const auto& [k, izvor] : registar().unosi())
        if (k.first == vrsta)
            delovi
                << QStringLiteral(
                       "SELECT iz%1.Zlg_Id, iz%1.Rob_Id, iz%1.Kolicina, iz%1.Rate FROM (%2) iz%1")
                       .arg(i++)
                       .arg(izvor.upit);
    if (delovi.isEmpty())
        return QStringLiteral(
            "SELECT CAST(NULL AS INTEGER) AS Zlg_Id, CAST(NULL AS INTEGER) AS Rob_Id, "
            "CAST(0 AS DOUBLE PRECISION) AS Kolicina, 0 AS Rate WHERE 1 = 0");
    return delovi.join(QStringLiteral(" UNION ALL "));
}

}  // namespace zorel::OdjavaKomisiona
