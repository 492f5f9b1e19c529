/*
 * Builds the SQL and the bound values for three linked purchase lists: partners, articles and the
 * card with the single lines. Nothing is executed here. robaVodi tells which list leads: if
 * articles lead, partneri is narrowed to the chosen article, otherwise roba is narrowed to the
 * chosen partner. All three read the view that pogled picks, with or without tax.
 */
#include "reports/pregledi/UpitiNabavke.h"

#include <QStringList>

namespace zorel::UpitiNabavke {
namespace {

QString t(const char* s) { return QString::fromLatin1(s); }

// The conditions of the filters, joined with AND, and their values.
struct Uslovi {
    // A condition and its value are added in one call, so each placeholder has its binding. gde
    // needs at least one condition, or the text would end in a bare WHERE; each query here adds
    // one first.
    QStringList delovi;
    Sql::Vezivanja v;
    void dodaj(const QString& uslov, const QString& ime, const QVariant& vrednost) {
        delovi << uslov;
        v.push_back({ime, vrednost});
    }
    void dodaj(const QString& uslov) { delovi << uslov; }
    QString gde() const { return t(" WHERE ") + delovi.join(t(" AND ")); }
};

void firma(Uslovi& u, const Filteri& f) {
    // Columns carry the view's name because the queries join other tables.
    u.dodaj(pogled(f) + t(".Kom_Id = :NabKomId"), t("NabKomId"), f.komId);
}
// Whole days: documents dated with a time of day count on their day.
void period(Uslovi& u, const Filteri& f) {
    u.dodaj(pogled(f) + t(".Datum >= :NabOd"), t("NabOd"), f.od.startOfDay());
    // The upper bound is the start of the next day and is excluded: for a period ending 31 March
    // the test is < 1 April 00:00, so a document of 31 March 17:30 counts.
    u.dodaj(pogled(f) + t(".Datum < :NabPosle"), t("NabPosle"), f.do_.addDays(1).startOfDay());
}
void dokumentIGrupa(Uslovi& u, const Filteri& f) {
    // An empty document type or a group id of 0 means no restriction.
    if (!f.dok.isEmpty()) u.dodaj(pogled(f) + t(".Dok = :NabDok"), t("NabDok"), f.dok);
    if (f.grpId > 0) u.dodaj(pogled(f) + t(".Grp_Id = :NabGrpId"), t("NabGrpId"), f.grpId);
}
void partnerFiltera(Uslovi& u, const Filteri& f) {
    if (f.plId > 0) u.dodaj(pogled(f) + t(".Pl_Id = :NabPlId"), t("NabPlId"), f.plId);
}

QString spojPartnera(const QString& v, bool jedinice) {
    // The inner join drops lines whose Pl_Id and Fl_Id pair is not in Q_PLFL; the left join keeps
    // lines without a unit.
    return t(" INNER JOIN Q_PLFL ON Q_PLFL.Pl_Id = ") + v + t(".Pl_Id AND Q_PLFL.Fl_Id = ") + v +
           t(".Fl_Id") +
           (jedinice
                ? t(" LEFT JOIN Poslovne_Jedinice ON Poslovne_Jedinice.Pj_Id = ") + v + t(".Pj_Id")
                : QString());
}

}  // namespace

QString pogled(const Filteri& f) {
    return f.saPorezom ? t("Q_Nabavka_Sa_PDV") : t("Q_Nabavka_Bez_PDV");
}

Upit partneri(const Filteri& f, bool robaVodi, std::optional<int> robId) {
    const QString v = pogled(f);
    // Once the filter names one partner, the list is split into its units; otherwise each row has
    // the constant 0 as Pj_Id.
    const bool jedinice = f.plId > 0;
    // A unit's name, or the partner's for its lines without a unit.
    const QString naziv =
        jedinice ? t("COALESCE(Poslovne_Jedinice.Pj_Naziv, Q_PLFL.Naziv)") : t("Q_PLFL.Naziv");
    const QString kolone = t("SELECT Q_PLFL.Pl_Id AS Pl_Id, ") +
                           (jedinice ? v + t(".Pj_Id") : t("0")) +
                           t(" AS Pj_Id, Q_PLFL.Fl_Id AS Fl_Id, ") + naziv + t(" AS Naziv, ");
    // The unit columns are grouped only when they are also selected.
    const QString grupa =
        t(" GROUP BY Q_PLFL.Pl_Id, Q_PLFL.Fl_Id, Q_PLFL.Naziv") +
        (jedinice ? t(", ") + v + t(".Pj_Id, Poslovne_Jedinice.Pj_Naziv") : QString()) +
        t(" ORDER BY Naziv");
    Uslovi u;
    if (!robaVodi) {
        firma(u, f);
        period(u, f);
        dokumentIGrupa(u, f);
        partnerFiltera(u, f);
        // Here Ulaz and Izlaz hold sums of the values; when articles lead, the same names hold
        // sums of the view's own Ulaz and Izlaz, and the values get columns of their own.
        return {kolone + t("SUM(") + v + t(".Vrednost_Ulaza) AS Ulaz, SUM(") + v +
                    t(".Vrednost_Izlaza) AS Izlaz FROM ") + v + spojPartnera(v, jedinice) +
                    u.gde() + grupa,
                u.v};
    }
    // The article is the firm's: no firm condition while it is known.
    if (robId) {
        u.dodaj(v + t(".Rob_Id = :NabRobId"), t("NabRobId"), *robId);
        period(u, f);
    } else {
        u.dodaj(v + t(".Rob_Id = 0"));
        firma(u, f);
    }
    dokumentIGrupa(u, f);
    partnerFiltera(u, f);
    return {kolone + t("SUM(") + v + t(".Ulaz) AS Ulaz, SUM(") + v + t(".Izlaz) AS Izlaz, SUM(") +
                v + t(".Vrednost_Ulaza) AS Vrednost_Ulaza, SUM(") + v +
                t(".Vrednost_Izlaza) AS Vrednost_Izlaza FROM ") + v + spojPartnera(v, jedinice) +
                u.gde() + grupa,
            u.v};
}

Upit roba(const Filteri& f, bool robaVodi, std::optional<Partner> partner) {
    const QString v = pogled(f);
    // With no partner chosen the query keeps the same eight column names. This return also
    // guarantees that partner is set wherever it is read below.
    if (!robaVodi && !partner)
        return {t("SELECT Roba.Rob_Id AS Rob_Id, Rob_Sifra, Rob_NAZIV AS Rob_Naziv, '' AS "
                  "Jm_Oznaka, 0 AS Ulaz, 0 AS Izlaz, 0 AS Vrednost_Ulaza, 0 AS Vrednost_Izlaza "
                  "FROM Roba WHERE Rob_Id = 0"),
                {}};
    Uslovi u;
    if (!robaVodi) {
        u.dodaj(v + t(".Pl_Id = :NabRedPl"), t("NabRedPl"), partner->plId);
        u.dodaj(v + t(".Fl_Id = :NabRedFl"), t("NabRedFl"), partner->flId);
    }
    firma(u, f);
    period(u, f);
    dokumentIGrupa(u, f);
    // If articles lead, the filter's partner applies. Otherwise the chosen row does, and its unit
    // counts only when the partner list was split into units; in the unsplit list pjId is just the
    // constant 0.
    if (robaVodi)
        partnerFiltera(u, f);
    else if (f.plId > 0)
        u.dodaj(v + t(".Pj_Id = :NabRedPj"), t("NabRedPj"), partner->pjId);
    // Jm_Oznaka is part of the grouping, so an article recorded in two units of measure gives two
    // rows and their quantities are not added together.
    return {t("SELECT Roba.Rob_Id AS Rob_Id, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_NAZIV AS "
              "Rob_Naziv, ") +
                v + t(".Jm_Oznaka AS Jm_Oznaka, SUM(") + v + t(".Ulaz) AS Ulaz, SUM(") + v +
                t(".Izlaz) AS Izlaz, SUM(") + v + t(".Vrednost_Ulaza) AS Vrednost_Ulaza, SUM(") +
                v + t(".Vrednost_Izlaza) AS Vrednost_Izlaza FROM Roba INNER JOIN ") + v +
                t(" ON Roba.Rob_Id = ") + v + t(".Rob_Id") + u.gde() +
                t(" GROUP BY Roba.Rob_Id, Roba.Rob_Sifra, Roba.Rob_NAZIV, ") + v +
                t(".Jm_Oznaka ORDER BY Roba.Rob_Sifra"),
            u.v};
}

Upit kartica(const Filteri& f, std::optional<Partner> partner, std::optional<int> robId) {
    const QString v = pogled(f);
    // The card needs both a partner and an article; without either, 1 = 0 returns the view's
    // columns and no rows.
    if (!partner || !robId) return {t("SELECT * FROM ") + v + t(" WHERE 1 = 0"), {}};
    Uslovi u;
    u.dodaj(v + t(".Pl_Id = :NabRedPl"), t("NabRedPl"), partner->plId);
    u.dodaj(v + t(".Fl_Id = :NabRedFl"), t("NabRedFl"), partner->flId);
    u.dodaj(v + t(".Rob_Id = :NabRobId"), t("NabRobId"), *robId);
    period(u, f);
    dokumentIGrupa(u, f);
    if (f.plId > 0) u.dodaj(v + t(".Pj_Id = :NabRedPj"), t("NabRedPj"), partner->pjId);
    return {t("SELECT * FROM ") + v + u.gde() + t(" ORDER BY ") + v + t(".Datum"), u.v};
}

}  // namespace zorel::UpitiNabavke
