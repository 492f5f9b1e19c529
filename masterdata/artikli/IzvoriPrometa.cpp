#include "masterdata/artikli/IzvoriPrometa.h"

#include "data/Dijalekt.h"
#include "data/Imena.h"
#include "data/PoglediVeze.h"
#include "data/Sql.h"
#include "data/UnijaPogleda.h"
#include "data/Upisnik.h"

#include <QMutex>
#include <QMutexLocker>
#include <vector>

namespace zorel::IzvoriPrometa {
namespace {

using RegistarIzvoraPrometa = Upisnik<QString, Izvor, kljuc::Tacan, nacin::PoUpisu>;
QMutex& mutex() {
    static QMutex m;
    return m;
}
RegistarIzvoraPrometa& registarIzvoraPrometa() {
    static RegistarIzvoraPrometa r(QStringLiteral("Izvori prometa robe"));
    return r;
}

using UnijaPogleda::Kolona;

// The union of the sources, signed and split by side, before the article's columns are joined.
const Kolona kKoloneIzvoriPrometa[] = {
    {"Kom_Id", "INTEGER"},
    {"Pl_Id", "INTEGER"},
    {"Fl_Id", "INTEGER"},
    {"Pj_Id", "INTEGER"},
    {"Rob_Id", "INTEGER"},
    {"Dok", "VARCHAR(10)"},
    {"Datum", "DATETIME"},
    {"Dokument", "VARCHAR(100)"},
    {"Ulaz", "DOUBLE PRECISION"},
    {"Izlaz", "DOUBLE PRECISION"},
    {"Cena", "DOUBLE PRECISION"},
    {"Vrednost_Ulaza", "DOUBLE PRECISION"},
    {"Vrednost_Izlaza", "DOUBLE PRECISION"},
    {"Porez_Ulaza", "DOUBLE PRECISION"},
    {"Porez_Izlaza", "DOUBLE PRECISION"},
};
const char* const kStavkePrometa = "Q_Nabavka_Stavke";

QString deo(Dijalekt::Motor m, const Izvor& iz) {
    const QString znak = iz.povrat ? QStringLiteral("-") : QString();
    const QString kol = znak + QStringLiteral("COALESCE(i.Kolicina, 0)");
    const QString porez = Dijalekt::zaokruzi(m, QStringLiteral("COALESCE(i.Porez, 0)"), 2);
    const QString vrednost = Dijalekt::zaokruzi(m, QStringLiteral("COALESCE(i.Vrednost, 0)"), 2);
    const QString vr = znak + QStringLiteral("(") + vrednost +
                       (iz.porezSadrzan ? QStringLiteral(" - ") + porez : QString()) +
                       QStringLiteral(")");
    const QString por = znak + porez;
    const bool ulaz = iz.smer == Smer::Nabavka;
    auto strana = [&](const QString& izraz, bool ovde) {
        return ovde ? izraz : QStringLiteral("0");
    };
    return QStringLiteral(
               "SELECT i.Kom_Id AS Kom_Id, COALESCE(i.Pl_Id, 0) AS Pl_Id, COALESCE(i.Fl_Id, 0) "
               "AS Fl_Id, COALESCE(i.Pj_Id, 0) AS Pj_Id, i.Rob_Id AS Rob_Id, i.Dok AS Dok, "
               "i.Datum AS Datum, i.Dokument AS Dokument, %1 AS Ulaz, %2 AS Izlaz, "
               "COALESCE(i.Cena, 0) AS Cena, %3 AS Vrednost_Ulaza, %4 AS Vrednost_Izlaza, "
               "%5 AS Porez_Ulaza, %6 AS Porez_Izlaza FROM (%7) i")
        .arg(strana(kol, ulaz), strana(kol, !ulaz), strana(vr, ulaz), strana(vr, !ulaz),
             strana(por, ulaz), strana(por, !ulaz), iz.upit);
}

// The article's group and unit joined; with tax the price grows by the line's own rate.
QString pogled(bool saPorezom) {
    const QString cena =
        saPorezom ? QStringLiteral(
                        "CASE WHEN q.Vrednost_Ulaza + q.Vrednost_Izlaza <> 0 THEN q.Cena * "
                        "(q.Vrednost_Ulaza + q.Vrednost_Izlaza + q.Porez_Ulaza + q.Porez_Izlaza) / "
                        "(q.Vrednost_Ulaza + q.Vrednost_Izlaza) ELSE q.Cena END")
                  : QStringLiteral("q.Cena");
    const QString ulaz = saPorezom ? QStringLiteral("q.Vrednost_Ulaza + q.Porez_Ulaza")
                                   : QStringLiteral("q.Vrednost_Ulaza");
    const QString izlaz = saPorezom ? QStringLiteral("q.Vrednost_Izlaza + q.Porez_Izlaza")
                                    : QStringLiteral("q.Vrednost_Izlaza");
    return QStringLiteral(
               "SELECT q.Kom_Id AS Kom_Id, q.Pl_Id AS Pl_Id, q.Fl_Id AS Fl_Id, q.Pj_Id AS Pj_Id, "
               "q.Rob_Id AS Rob_Id, COALESCE(r.Grp_Id, 0) AS Grp_Id, COALESCE(j.Jm_Oznaka, '') "
               "AS Jm_Oznaka, q.Dok AS Dok, q.Datum AS Datum, q.Dokument AS Dokument, q.Ulaz AS "
               "Ulaz, q.Izlaz AS Izlaz, %1 AS Cena, %2 AS Vrednost_Ulaza, %3 AS Vrednost_Izlaza "
               "FROM %4 q INNER JOIN Roba r ON r.Rob_Id = q.Rob_Id LEFT JOIN Jedinice_Mere j ON "
               "j.Jm_Id = r.Jm_Id")
        .arg(cena, ulaz, izlaz, QLatin1String(kStavkePrometa));
}

}  // namespace

void registruj(const Izvor& izvor) {
    QMutexLocker l(&mutex());
    registarIzvoraPrometa().registruj(izvor.naziv, izvor);
}

void odjavi(const QString& naziv) {
    QMutexLocker l(&mutex());
    registarIzvoraPrometa().odjavi(naziv);
}

void obnovi(const QSqlDatabase& db) {
    const auto m = Dijalekt::motor(db);
    QStringList delovi;
    {
        QMutexLocker l(&mutex());
        for (const auto& [ime, iz] : registarIzvoraPrometa().unosi())
            delovi << QStringLiteral("SELECT ") + UnijaPogleda::spisak(m, kKoloneIzvoriPrometa) +
                          QStringLiteral(" FROM (") + deo(m, iz) + QStringLiteral(") s") +
                          QString::number(delovi.size() + 1);
    }
    const PoglediVeze::Pogledi ddl{
        {QLatin1String(kStavkePrometa), UnijaPogleda::unija(m, kKoloneIzvoriPrometa, delovi)},
        {QStringLiteral("Q_Nabavka_Bez_PDV"), pogled(false)},
        {QStringLiteral("Q_Nabavka_Sa_PDV"), pogled(true)},
        {QStringLiteral("Q_PLFL"),
         QStringLiteral("SELECT Pl_Id, 0 AS Fl_Id, Pl_Naziv AS Naziv FROM Pravna_Lica UNION ALL "
                        "SELECT 0 AS Pl_Id, Fl_Id, TRIM(COALESCE(Fl_Prezime, '') || ' ' || "
                        "COALESCE(Fl_Ime, '')) AS Naziv FROM Fizicka_Lica")},
    };
    PoglediVeze::napravi(db, QStringLiteral("nabavka"), ddl);
    // The spelling of the columns a SELECT * of the views returns on PostgreSQL.
    for (const Kolona& k : kKoloneIzvoriPrometa) Imena::registruj(QLatin1String(k.ime));
    for (const char* k : {"Grp_Id", "Jm_Oznaka", "Naziv"}) Imena::registruj(QLatin1String(k));
    Sql::zaboraviKatalog();
}

}  // namespace zorel::IzvoriPrometa
