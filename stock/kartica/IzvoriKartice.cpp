/*
 * Keeps the registered movement SELECTs behind one mutex and assembles them into SQL, either as a
 * set of views or as a single filtered query. Registration only changes the registry; obnovi and
 * karticaSaUslovom copy it under the lock and build their text from the copy. Both go through
 * unija, which gives each source the same column list, and the remaining views are written on top
 * of the resulting unions.
 */
#include "stock/kartica/IzvoriKartice.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Imena.h"
#include "data/PoglediVeze.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/UnijaPogleda.h"
#include "data/Upisnik.h"
#include "stock/pozicije/Rezervacije.h"

#include <QCryptographicHash>
#include <QMutex>

namespace zorel::IzvoriKartice {
namespace {

// The mutex and the registry are function-local statics, created on first use, so a registration
// that runs during another file's static initialisation finds them ready.
QMutex& mutex() {
    static QMutex m;
    return m;
}
Upisnik<QString, Izvor>& izvoriIzvoriKartice() {
    static Upisnik<QString, Izvor> m(QStringLiteral("Izvori kartice"));
    return m;
}

using UnijaPogleda::Kolona;

// The order matters beyond reading: neproknjizeniRacuni appends rows to this union by position, so
// a column added, moved or retyped here needs the same change in its SELECT.
const Kolona kKoloneIzvoriKartice[] = {
    {"Zlg_Id", "INTEGER"},
    {"Mag_Id", "INTEGER"},
    {"Rob_Id", "INTEGER"},
    {"ID", "INTEGER"},
    {"Dnev_Dok", "VARCHAR(15)"},
    {"Dnev_Red_Br", "INTEGER"},
    {"Dnev_Opis", "VARCHAR(350)"},
    {"Dok_Id", "INTEGER"},
    {"Pl_Id", "INTEGER"},
    {"Datum", "DATETIME"},
    {"Br_Dok", "VARCHAR(30)"},
    {"Kol_Ul", "DOUBLE PRECISION"},
    {"Kol_Izl", "DOUBLE PRECISION"},
    {"Pros_cen", "DOUBLE PRECISION"},
    {"Nab_Vred_Ul", "DOUBLE PRECISION"},
    {"Nab_Vred_Izl", "DOUBLE PRECISION"},
    {"Prod_Cen", "DOUBLE PRECISION"},
    {"Prod_Vred_Ul", "DOUBLE PRECISION"},
    {"Prod_Vred_Izl", "DOUBLE PRECISION"},
};

QString spisak(Dijalekt::Motor m) { return UnijaPogleda::spisak(m, kKoloneIzvoriKartice); }

// The union of the sources that pass `uzmi`, each read by column name (and filtered by `uslov`
// when given).
template <typename F>
QString unija(Dijalekt::Motor m, const std::map<QString, Izvor>& sve, F uzmi,
              const QString& uslov = {}) {
    QStringList delovi;
    for (const auto& [kod, izvor] : sve) {
        if (!uzmi(izvor)) continue;
        // Wrapping the source in a derived table lets its columns come in any order and lets the
        // condition use the view's names even where the source computes them. The alias number
        // counts the accepted sources, so the second one taken is i2 whatever was skipped before
        // it.
        delovi << QStringLiteral("SELECT ") + spisak(m) + QStringLiteral(" FROM (") + izvor.upit +
                      QStringLiteral(") i") + QString::number(delovi.size() + 1) +
                      (uslov.isEmpty() ? QString() : QStringLiteral(" WHERE ") + uslov);
    }
    return UnijaPogleda::unija(m, kKoloneIzvoriKartice, delovi);
}

// Unposted outgoing invoice lines as issues, from the reservation sources of that kind.
QString neproknjizeniRacuni() {
    // The text starts with UNION ALL so that it can be added straight to a finished SELECT, and it
    // stays empty when there are no such sources. The nineteen values follow kKoloneIzvoriKartice:
    // Kolicina stands thirteenth, at Kol_Izl, with 0 received before it and 0 for the price and
    // value columns after it. The NULLs are cast so that each carries its column's type.
    QString s;
    int i = 0;
    for (const Rezervacije::Izvor& r : Rezervacije::izvori(Rezervacije::Vrsta::NeproknjizeniRacuni))
        s += QStringLiteral(
                 " UNION ALL SELECT r%1.Zlg_Id, CAST(NULL AS INTEGER), r%1.Rob_Id, CAST(NULL AS "
                 "INTEGER), 'IR', CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(350)), CAST(NULL AS "
                 "INTEGER), CAST(NULL AS INTEGER), r%1.Datum, CAST(NULL AS VARCHAR(30)), 0, "
                 "r%1.Kolicina, 0, 0, 0, 0, 0, 0 FROM (%2) r%1")
                 .arg(++i)
                 .arg(r.upit);
    return s;
}

std::pair<QString, QString> pogled(const char* ime, const QString& telo) {
    return {QLatin1String(ime), telo};
}

}  // namespace

void registruj(const QString& kod, Izvor izvor) {
    QMutexLocker l(&mutex());
    izvoriIzvoriKartice().registruj(kod, std::move(izvor));
}

void odjavi(const QString& kod) {
    QMutexLocker l(&mutex());
    izvoriIzvoriKartice().odjavi(kod);
}

const Izvor* nadji(const QString& kod) {
    QMutexLocker l(&mutex());
    return izvoriIzvoriKartice().nadji(kod);
}

QStringList kodovi() {
    QMutexLocker l(&mutex());
    QStringList r;
    for (const auto& [k, i] : izvoriIzvoriKartice().unosi()) r << k;
    return r;
}

const QStringList& kolone() {
    static const QStringList k = [] {
        QStringList r;
        for (const Kolona& c : kKoloneIzvoriKartice) r << QLatin1String(c.ime);
        return r;
    }();
    return k;
}

QByteArray otisak() {
    QCryptographicHash h(QCryptographicHash::Sha1);
    QMutexLocker l(&mutex());
    for (const auto& [kod, izvor] : izvoriIzvoriKartice().unosi()) {
        h.addData(kod.toUtf8());
        // The zero byte ends each piece; without it code "A" with text "BC" and code "AB" with
        // text "C" would hash alike.
        h.addData(QByteArrayView("\0", 1));
        h.addData(izvor.upit.toUtf8());
        h.addData(QByteArrayView("\0", 1));
    }
    return h.result().toHex();
}

// The condition is repeated in each source: with three sources a named placeholder stands three
// times in the text, and positional ones would need their values three times over.
QString karticaSaUslovom(Dijalekt::Motor m, const QString& uslov) {
    std::map<QString, Izvor> sve;
    {
        QMutexLocker l(&mutex());
        sve = izvoriIzvoriKartice().unosi();
    }
    return unija(
        m, sve, [](const Izvor&) { return true; }, uslov);
}

void obnovi(const QSqlDatabase& db) {
    const auto m = Dijalekt::motor(db);
    std::map<QString, Izvor> sve;
    {
        QMutexLocker l(&mutex());
        sve = izvoriIzvoriKartice().unosi();
    }
    const QString svi = unija(m, sve, [](const Izvor&) { return true; });
    const QString eksterni = unija(m, sve, [](const Izvor& i) { return i.eksterni; });
    const QString racuni = neproknjizeniRacuni();
    // Q_Testiranje_Kartica uses this to keep only the rows of each location's own latest year: a
    // location last moved in 2023 is compared on 2023 although others have rows in 2024. Its
    // limits let small differences through, so a value difference of 0.004 is passed over and one
    // of 0.01 is reported; for quantities 0.0001 is the limit.
    const QString godina = Dijalekt::godina(m, QStringLiteral("k.Datum"));
    const PoglediVeze::Pogledi ddl = {
        pogled("Q_Kartica", svi),
        pogled("Q_Kartica_Eksterna", eksterni),
        pogled("Q_Kartica_Realna", QStringLiteral("SELECT * FROM Q_Kartica") + racuni),
        pogled("Q_Kartica_Eksterna_Realna",
               QStringLiteral("SELECT * FROM Q_Kartica_Eksterna") + racuni),
        pogled(
            "Q_Kartica_Magacina",
            QStringLiteral("SELECT Zlg_Id, Mag_Id, Rob_Id, ID, Datum, Dnev_Opis AS Opis, Kol_Ul, "
                           "Kol_Izl, Pros_cen, Dnev_Red_Br FROM Q_Kartica")),
        pogled("Q_Komitent_Kartica",
               QStringLiteral("SELECT k.Zlg_Id, k.Rob_Id, k.Datum, k.Dnev_Opis AS Opis, k.Br_Dok, "
                              "k.Kol_Ul AS Ulaz, k.Kol_Izl AS Izlaz, k.Pros_cen AS Nab_Cen, "
                              "k.Pros_cen AS Neto_cen, k.Prod_Cen FROM Q_Kartica k "
                              "JOIN Zag_Lag z ON z.Zlg_Id = k.Zlg_Id WHERE z.Zlg_Komision <> 0")),
        pogled("q_kar_ps",
               QStringLiteral("SELECT Zlg_Id, Rob_Id, Datum, Kol_Ul, Nab_Vred_Ul FROM Q_Kartica "
                              "WHERE Dnev_Dok = 'PS'")),
        // A missing card sum counts as 0, so a position without card rows is found too.
        pogled("Q_Testiranje_Kartica",
               QStringLiteral(
                   "SELECT s.Slg_Id, s.Zlg_Id FROM Stv_Lag s LEFT JOIN (SELECT k.Zlg_Id, "
                   "k.Rob_Id, SUM(k.Kol_Ul) AS Ku, SUM(k.Kol_Izl) AS Ki, SUM(k.Nab_Vred_Ul) AS Nu, "
                   "SUM(k.Nab_Vred_Izl) AS Ni FROM Q_Kartica k JOIN (SELECT y.Zlg_Id, MAX(") +
                   Dijalekt::godina(m, QStringLiteral("y.Datum")) +
                   QStringLiteral(") AS G FROM Q_Kartica y GROUP BY y.Zlg_Id) g ON g.Zlg_Id = "
                                  "k.Zlg_Id AND ") +
                   godina +
                   QStringLiteral(
                       " = g.G GROUP BY k.Zlg_Id, k.Rob_Id) c ON c.Zlg_Id = s.Zlg_Id AND c.Rob_Id "
                       "= s.Rob_Id WHERE ABS(COALESCE(s.Slg_Kol_Ul, 0) - COALESCE(c.Ku, 0)) > "
                       "0.0001 OR ABS(COALESCE(s.Slg_Kol_Izl, 0) - COALESCE(c.Ki, 0)) > 0.0001 OR "
                       "ABS(COALESCE(s.Slg_Nab_Vred_Ul, 0) - COALESCE(c.Nu, 0)) > 0.005 OR "
                       "ABS(COALESCE(s.Slg_Nab_Vred_Izl, 0) - COALESCE(c.Ni, 0)) > 0.005")),
    };
    PoglediVeze::napravi(db, QStringLiteral("kartica"), ddl);
    for (const QString& k : kolone()) Imena::registruj(k);
    // These are the names the views give out besides the source columns, so a new alias above
    // belongs here too.
    for (const char* k : {"Opis", "Ulaz", "Izlaz", "Nab_Cen", "Neto_cen", "Slg_Id"})
        Imena::registruj(QLatin1String(k));
    Sql::zaboraviKatalog();
}

}  // namespace zorel::IzvoriKartice
