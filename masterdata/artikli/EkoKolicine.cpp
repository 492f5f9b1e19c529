/*
 * Joins the registered document queries into one SQL text and runs it for clsRoba as two
 * summaries: totals per article, and totals per day of one article. Sources must be registered
 * before a summary is run, since upit builds the text from the registry at each call. The query
 * carries named parameters, which period fills with the active firm and the dates. Each summary
 * wraps that query in an outer SELECT and stores its rows through napuni.
 */
#include "masterdata/artikli/EkoKolicine.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/OpstiPlan.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "masterdata/artikli/clsRoba.h"

namespace zorel {
namespace EkoKolicine {
namespace {

using Registar = Upisnik<std::pair<Vrsta, QString>, Izvor, kljuc::Tacan, nacin::PoUpisu>;
// A local static is built on first use, so a source can register during start-up whatever the
// order of initialisation. The key is kind and name together: one name may serve two kinds.
Registar& registar() {
    static Registar r(QStringLiteral("EkoKolicine"));
    return r;
}

// Indexed by the value of Vrsta, so the order must follow the enum.
const char* const kKoloneEkoKolicine[] = {"Uvezeno", "Proizvedeno", "Izvezeno"};

}  // namespace

void registruj(const Izvor& izvor) { registar().registruj({izvor.vrsta, izvor.naziv}, izvor); }

void odjavi(Vrsta vrsta, const QString& naziv) { registar().odjavi({vrsta, naziv}); }

QString upit() {
    // Every source as rows of (Rob_Id, Datum, Uvezeno, Proizvedeno, Izvezeno).
    QStringList delovi;
    int i = 0;
    for (const auto& [k, izvor] : registar().unosi()) {
        QStringList kolone;
        for (int v = 0; v < 3; ++v)
            kolone << (v == int(izvor.vrsta) ? QStringLiteral("e%1.Kolicina").arg(i)
                                             : QStringLiteral("0")) +
                          QStringLiteral(" AS ") + QLatin1String(kKoloneEkoKolicine[v]);
        // A source of kind Izvezeno at i = 0 becomes "SELECT e0.Rob_Id, e0.Datum, 0 AS Uvezeno, 0
        // AS Proizvedeno, e0.Kolicina AS Izvezeno FROM (...) e0". The columns and the source's
        // text go into one arg call, so a "%1" inside the source's SQL is not taken for a
        // placeholder.
        delovi << QStringLiteral("SELECT e%1.Rob_Id, e%1.Datum, %2 FROM (%3) e%1")
                      .arg(i)
                      .arg(kolone.join(QStringLiteral(", ")), izvor.upit);
        ++i;
    }
    // With no source the typed, rowless SELECT keeps the outer query valid and its result empty.
    const QString izvori =
        delovi.isEmpty() ? QStringLiteral(
                               "SELECT CAST(NULL AS INTEGER) AS Rob_Id, CAST(NULL AS TIMESTAMP) AS "
                               "Datum, 0 AS Uvezeno, 0 AS Proizvedeno, 0 AS Izvezeno WHERE 1 = 0")
                         : delovi.join(QStringLiteral(" UNION ALL "));
    // The firm is that of the article, not of the document. An article without a unit stays in, by
    // the LEFT JOIN, and a null mass counts as 0.
    return QStringLiteral(
               "SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, j.Jm_Oznaka, "
               "COALESCE(r.Rob_Masa, 0) AS Rob_Masa, q.Datum, SUM(q.Uvezeno) AS Uvezeno, "
               "SUM(q.Proizvedeno) AS Proizvedeno, SUM(q.Izvezeno) AS Izvezeno FROM (") +
           izvori +
           QStringLiteral(
               ") q INNER JOIN Roba r ON r.Rob_Id = q.Rob_Id LEFT JOIN Jedinice_Mere j ON "
               "j.Jm_Id = r.Jm_Id WHERE r.Kom_Id = :EkoKomId AND q.Datum >= :EkoOd AND q.Datum "
               "<= :EkoDo GROUP BY r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, r.Rob_Masa, "
               "q.Datum");
}

}  // namespace EkoKolicine

namespace {

Sql::Vezivanja period(const QDateTime& od, const QDateTime& do_) {
    return {{QStringLiteral("EkoKomId"), sesija().lngKomId},
            {QStringLiteral("EkoOd"), od},
            {QStringLiteral("EkoDo"), do_}};
}

// The union over every firm's documents, planned for each run's period and firm.
void napuni(RecordSet& cilj, const QString& sql, const Sql::Vezivanja& v) {
    // The result goes to cilj only after the query succeeded, so a failure shows the message and
    // leaves the earlier rows in place.
    try {
        RecordSet rs = Sql::upitPosebnimPlanom(modBaza::cnBaza(), sql, v);
        if (rs.RecordCount() > 0) rs.MoveFirst();
        cilj = std::move(rs);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Roba"), QStringLiteral("Gre{ka pri osve`avanju."));
    }
}

}  // namespace

// Imported 10, produced 5 and exported 3 give Kolicina_Jm 12; with Rob_Masa 0.5, Kolicina_t is 6.
void clsRoba::NapuniEkoZ(const QDateTime& dtOd, const QDateTime& dtDo) {
    napuni(
        rsEkoZ,
        QStringLiteral("SELECT Rob_Id, Rob_Sifra, Rob_Naziv, Jm_Oznaka, Rob_Masa, "
                       "SUM(Uvezeno + Proizvedeno - Izvezeno) AS Kolicina_Jm, "
                       "SUM((Uvezeno + Proizvedeno - Izvezeno) * Rob_Masa) AS Kolicina_t FROM (") +
            EkoKolicine::upit() +
            QStringLiteral(") s GROUP BY Rob_Id, Rob_Sifra, Rob_Naziv, Jm_Oznaka, Rob_Masa "
                           "ORDER BY Rob_Sifra"),
        period(dtOd, dtDo));
}

// The article is filtered outside the union, so upit stays the same for both summaries. A day
// without documents for the article has no row.
void clsRoba::NapuniEkoS(int lngRobId, const QDateTime& dtOd, const QDateTime& dtDo) {
    Sql::Vezivanja v = period(dtOd, dtDo);
    v.push_back({QStringLiteral("EkoRobId"), lngRobId});
    napuni(rsEkoS,
           QStringLiteral("SELECT Datum, SUM(Uvezeno) AS Uvezeno, SUM(Proizvedeno) AS "
                          "Proizvedeno, SUM(Izvezeno) AS Izvezeno, SUM(Uvezeno + Proizvedeno - "
                          "Izvezeno) AS Ukupno FROM (") +
               EkoKolicine::upit() +
               QStringLiteral(") s WHERE Rob_Id = :EkoRobId GROUP BY Datum ORDER BY Datum"),
           v);
}

}  // namespace zorel
