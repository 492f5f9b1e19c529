// The procedures that read the partner card's sources: the links of a whole card, the open
// items of a customer or a supplier and the partners who have any.
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/uplate/Zatvaranje.h"

namespace zorel::finance::kartice {
namespace {

QString s(const char* t) { return QLatin1String(t); }

void reg(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

using IzvoriPlKartice::VrstaVeze;
using IzvoriPlKartice::vrsteVeza;

// The links whose money line or document is a line of the card `c` (a CTE of Opis and Id).
QString vezeKartice(const char* c) {
    QStringList grane;
    for (const VrstaVeze& v : vrsteVeza())
        grane << QStringLiteral(
                     "SELECT x.Upl_Id FROM %1 JOIN Uplate x ON x.%2 = %1.Id WHERE %3 = '%4'")
                     .arg(QLatin1String(c), QLatin1String(v.kolona),
                          IzvoriPlKartice::kljucVrste(QLatin1String(c) + s(".Opis")),
                          QLatin1String(v.opis));
    return grane.join(s(" UNION "));
}

// The partner of the card lines: a legal person when @PlId is above 0.
QString partnera(PozivProcedure& p, Sql::Vezivanja& v) {
    v.push_back({s("k"), p.pInt(s("@KomId"))});
    if (p.pInt(s("@PlId")) > 0) {
        v.push_back({s("p"), p.pInt(s("@PlId"))});
        return s("Kom_Id = :k AND Pl_Id = :p");
    }
    v.push_back({s("p"), p.pInt(s("@FlId"))});
    return s("Kom_Id = :k AND Fl_Id = :p");
}

// One card's links, with the documents they close (as s_Uplate_Lista_Po_Izvodu gives them) and
// the money lines that pay (as s_Uplate_Lista_Po_Racunu).
void vezePoKartici(PozivProcedure& p) {
    const Zatvaranje::Spojevi z = Zatvaranje::spojevi(
        p.db(), Zatvaranje::sveVrste(), Zatvaranje::Datum | Zatvaranje::Kurs | Zatvaranje::BrDok);
    QString ids;
    for (const VrstaVeze& v : vrsteVeza())
        if (!v.novac)
            ids += s(", COALESCE(u.") + QLatin1String(v.kolona) + s(", 0) AS ") +
                   QLatin1String(v.kolona);
    Sql::Vezivanja vez;
    const QString uslov = partnera(p, vez);
    p.vratiSkup(p.upit(
        s("WITH c AS (SELECT Opis, Id FROM ") + IzvoriPlKartice::osnova() + s(" WHERE ") + uslov +
            s(") SELECT u.Upl_Id, COALESCE(u.Siz_Id, 0) AS Siz_Id, COALESCE(u.Sblg_Id, 0) AS "
              "Sblg_Id, u.Upl_Duguje, u.Upl_Potrazuje") +
            ids + z.kolone +
            s(", zi_.Ziz_Red_Br, zi_.Ziz_Br_Dok, zi_.Ziz_Datum, zb_.Zblg_Red_Br, zb_.Zblg_Br_Dok, "
              "zb_.Zblg_Datum FROM Uplate u") +
            z.spojevi +
            s(" LEFT JOIN Stv_Izv si_ ON si_.Siz_Id = u.Siz_Id LEFT JOIN Zag_Izv zi_ ON "
              "zi_.Ziz_Id = si_.Ziz_Id LEFT JOIN Stv_Blag sb_ ON sb_.Sblg_Id = u.Sblg_Id LEFT JOIN "
              "Zag_Blag zb_ ON zb_.Zblg_Id = sb_.Zblg_Id WHERE u.Upl_Id IN (") +
            vezeKartice("c") + s(") ORDER BY COALESCE(zi_.Ziz_Datum, zb_.Zblg_Datum), u.Upl_Id"),
        vez));
}

// The open-item rows of one side: every card line of the side dated before :do (the day after
// the statement date), with what the links between two such lines pay added to the side
// opposite the line's own amount: a document's paid sum to the credit of a customer's (debit
// of a supplier's) document, a money line's allocated sum to its other side. Settled rows stay
// in; whoever lists them drops them. The whole side's balance is thus the card's.
//   kupac: the customer card, else the supplier card; uslov: over the view (binds :k...).
QString stavkeIos(bool kupac, bool predracuni, const QString& uslov) {
    QString dokumenti;
    QStringList kljucevi;
    for (const VrstaVeze& v : vrsteVeza()) {
        if (v.novac) continue;
        dokumenti += QStringLiteral("WHEN u.%1 IS NOT NULL THEN '%2' ")
                         .arg(QLatin1String(v.kolona), QLatin1String(v.opis));
        kljucevi << s("u.") + QLatin1String(v.kolona);
    }
    QStringList poNovcu;
    for (const VrstaVeze& v : vrsteVeza())
        if (v.novac)
            poNovcu << QStringLiteral(
                           "SELECT m.Vrsta AS MVrsta, m.Id AS MId, COALESCE(u.Upl_Duguje, 0) + "
                           "COALESCE(u.Upl_Potrazuje, 0) AS Iznos, CASE %1END AS DVrsta, "
                           "COALESCE(%2) AS DId FROM s m JOIN Uplate u ON u.%3 = m.Id WHERE "
                           "m.Vrsta = '%4'")
                           .arg(dokumenti, kljucevi.join(s(", ")), QLatin1String(v.kolona),
                                QLatin1String(v.opis));
    // Money lines are the lines of the kinds whose links name them as the payer.
    QStringList vrsteNovca;
    for (const VrstaVeze& v : vrsteVeza())
        if (v.novac) vrsteNovca << s("'") + QLatin1String(v.opis) + s("'");
    const QString jeNovac = s("s.Vrsta IN (") + vrsteNovca.join(s(", ")) + s(")");
    // The paid sum goes to the credit of customer documents and supplier money lines.
    const QString uPotrazuje = kupac ? s("NOT (") + jeNovac + s(")") : jeNovac;
    return s("WITH s AS (SELECT Pl_Id, Opis, ") + IzvoriPlKartice::kljucVrste(s("Opis")) +
           s(" AS Vrsta, Id, Datum, Datum_Valute, Red_Br, Br_Dok, COALESCE(Duguje, 0) AS Duguje, "
             "COALESCE(Potrazuje, 0) AS Potrazuje FROM ") +
           IzvoriPlKartice::osnova() + s(" WHERE ") + uslov +
           s(" AND Pl_Id IS NOT NULL AND Strana = ") + (kupac ? s("1") : s("2")) +
           (predracuni ? QString() : s(" AND Pred = 0")) + s(" AND Datum < :do), n AS (") +
           poNovcu.join(s(" UNION ALL ")) +
           s("), c AS (SELECT n.MVrsta, n.MId, n.DVrsta, n.DId, n.Iznos FROM n JOIN s d ON "
             "d.Vrsta = n.DVrsta AND d.Id = n.DId), l AS (SELECT MVrsta AS Vrsta, MId AS Id, "
             "SUM(Iznos) AS Iznos FROM c GROUP BY MVrsta, MId UNION ALL SELECT DVrsta, DId, "
             "SUM(Iznos) FROM c GROUP BY DVrsta, DId) SELECT s.Pl_Id, s.Datum, s.Datum_Valute "
             "AS Valuta, s.Opis AS Dok, s.Red_Br, s.Br_Dok, s.Duguje + CASE WHEN ") +
           uPotrazuje +
           s(" THEN 0 ELSE COALESCE(l.Iznos, 0) END AS Duguje, s.Potrazuje + CASE WHEN ") +
           uPotrazuje +
           s(" THEN COALESCE(l.Iznos, 0) ELSE 0 END AS Potrazuje, CASE WHEN s.Vrsta = 'UR' THEN "
             "s.Id END AS Zur_Id, CASE WHEN SUBSTR(s.Opis, 1, 3) = 'PIS' THEN s.Id END AS "
             "Pis_Id, CASE WHEN s.Vrsta = 'IR' THEN s.Id END AS Zir_Id FROM s LEFT JOIN l ON "
             "l.Vrsta = s.Vrsta AND l.Id = s.Id");
}

// The day after the statement date, the first moment the statement leaves out.
QDateTime posle(const QDateTime& d) {
    return QDateTime((d.isValid() ? d.date() : QDate(1899, 12, 30)).addDays(1), QTime(0, 0));
}

void ios(PozivProcedure& p, bool kupac) {
    Sql::Vezivanja v{{s("k"), p.pInt(s("@KomId"))},
                     {s("p"), p.pInt(s("@PlId"))},
                     {s("do"), posle(p.pDatum(s("@Do")))}};
    const bool pred = !kupac && p.p(s("@Predracuni")).toBool();
    p.vratiSkup(p.upit(s("SELECT Datum, Valuta, Dok, Red_Br, Br_Dok, Duguje, Potrazuje, Zur_Id, "
                         "Pis_Id, Zir_Id FROM (") +
                           stavkeIos(kupac, pred, s("Kom_Id = :k AND Pl_Id = :p")) +
                           s(") i ORDER BY Datum, Red_Br, Dok"),
                       v));
}

}  // namespace

void registrujProcedure() {
    reg("s_Uplate_Lista_Po_Kartici", vezePoKartici);
    reg("s_Uplate_Ios_Kupca", [](PozivProcedure& p) { ios(p, true); });
    reg("s_Uplate_Ios_Dobavljaca", [](PozivProcedure& p) { ios(p, false); });
    // The legal persons with an open item on the side ("kupci", else the suppliers) today,
    // under the statement's settling rules.
    reg("s_PL_Lista_Za_IOS", [](PozivProcedure& p) {
        const bool kupac = p.pText(s("@Tip")).trimmed() == QLatin1String("kupci");
        const auto m = Dijalekt::motor(p.db());
        const auto r = [m](const char* x, int n) {
            return Dijalekt::zaokruzi(m, QLatin1String(x), n);
        };
        const QString otvoren =
            kupac ? QString(r("i.Duguje", 2) + s(" < 0 OR ") +
                            Dijalekt::zaokruzi(m, r("i.Duguje", 2), 1) + s(" <> ") +
                            Dijalekt::zaokruzi(m, r("i.Potrazuje", 2), 1))
                  : QString(r("i.Duguje", 2) + s(" <> ") + r("i.Potrazuje", 2));
        p.vratiSkup(p.upit(
            s("SELECT p.Pl_Id, p.Pl_Naziv FROM Pravna_Lica p WHERE p.Pl_Id IN (SELECT i.Pl_Id "
              "FROM (") +
                stavkeIos(kupac, false, s("Kom_Id = :k")) + s(") i WHERE ") + otvoren +
                s(") ORDER BY p.Pl_Naziv, p.Pl_Id"),
            {{s("k"), p.pInt(s("@KomId"))},
             {s("do"), posle(QDateTime(Sat::danas(), QTime(0, 0)))}}));
    });
}

}  // namespace zorel::finance::kartice
