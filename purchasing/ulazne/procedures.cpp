// The procedures of the cost split and the dependent-cost links.
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/ulazne/GrupeTroskova.h"

namespace zorel::purchasing::ulazne {
namespace {

// This select head ends with a space and has no WHERE, so each caller appends its own. The inner
// join on Zu_Rac leaves out a line without an invoice row, while the left-joined lookups keep a
// line that lacks a type, rate or unit, with nulls there.
const char* kRedovi =
    "SELECT t.Ut_Id, t.Zur_Id, t.Tur_Id, t.Tr_Id, t.Oj_Id, t.Por_Id, t.Zur_Id_Ino, t.Ut_Iznos, "
    "t.Ut_Porez, t.Ut_Ino_Porez, tu.Tur_NAZIV, tu.Tur_Oznaka, tu.Tur_Odbija_PDV, "
    "tr.Tr_Naziv AS Tr_NAZIV, tr.Tr_Oznaka, p.Por_Stopa, oj.Oj_Sifra, oj.Oj_Naziv, "
    "oj.Oj_Oznaka, z.Zur_Red_Br FROM UR_Troskovi t JOIN Zu_Rac z ON z.Zur_Id = t.Zur_Id "
    "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id "
    "LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = t.Tr_Id LEFT JOIN Porezi p ON p.Por_Id = t.Por_Id "
    "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = t.Oj_Id ";

// The period's goods invoices and book invoices of the firm, by their posting date.
const char* kPeriod =
    "FROM UR_Troskovi t JOIN Zu_Rac z ON z.Zur_Id = t.Zur_Id "
    "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id "
    "LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = t.Tr_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Porezi po ON po.Por_Id = t.Por_Id "
    "WHERE z.Kom_Id = :Kom AND z.Zur_Datum_Knjizenja >= :Od AND z.Zur_Datum_Knjizenja < :Posle ";

// Binds :Kom, :Od and :Posle for the period queries. The end is exclusive, one day after @Do: with
// @Do 31 January, :Posle is 1 February 00:00, so a document stamped 31 January 15:30 still counts.
// Clock times in the parameters are cut off.
Sql::Vezivanja period(const PozivProcedure& p) {
    return {{s("Kom"), p.pInt(s("@KomId"))},
            {s("Od"), p.pDatum(s("@Od")).date().startOfDay()},
            {s("Posle"), p.pDatum(s("@Do")).date().addDays(1).startOfDay()}};
}

// The cost lines by their cost type, the lines without one by their goods type (the name of
// that kind), with tax; then the firm's statements' payments out by payment type.
const char* kRashodiPoVrstama =
    "SELECT CASE WHEN COALESCE(t.Tur_Id, 0) > 0 THEN t.Tur_Id ELSE 0 END AS Tur_Id, "
    "CASE WHEN COALESCE(t.Tur_Id, 0) > 0 THEN 0 ELSE COALESCE(t.Tr_Id, 0) END AS Tr_Id, "
    "0 AS Tup_Id, MAX(CASE WHEN COALESCE(t.Tur_Id, 0) > 0 THEN tu.Tur_NAZIV ELSE tr.Tr_Naziv "
    "END) AS Naziv, SUM(t.Ut_Iznos) AS Vrednost, SUM(t.Ut_Porez) AS Porez "
    "FROM UR_Troskovi t JOIN Zu_Rac z ON z.Zur_Id = t.Zur_Id "
    "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id "
    "LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = t.Tr_Id "
    "WHERE z.Kom_Id = :Kom AND z.Zur_Datum_Knjizenja >= :Od AND z.Zur_Datum_Knjizenja < :Posle "
    "GROUP BY 1, 2 "
    "UNION ALL SELECT 0, 0, s.Tup_Id, MAX(tp.Tup_Naziv), SUM(s.Siz_Duguje), "
    "CAST(0 AS DOUBLE PRECISION) "
    "FROM Stv_Izv s JOIN Zag_Izv z ON z.Ziz_Id = s.Ziz_Id "
    "LEFT JOIN Tipovi_Uplata tp ON tp.Tup_Id = s.Tup_Id "
    "WHERE z.Kom_Id = :Kom AND z.Ziz_Devizni = 0 AND z.Ziz_Datum >= :Od AND z.Ziz_Datum < :Posle "
    "AND s.Siz_Duguje <> 0 AND s.Tup_Id > 0 GROUP BY s.Tup_Id";

// The lines of the firm's dinar statements of the period with their partner.
const char* kIzvodi =
    "FROM Stv_Izv s JOIN Zag_Izv z ON z.Ziz_Id = s.Ziz_Id "
    "LEFT JOIN Tipovi_Uplata tp ON tp.Tup_Id = s.Tup_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = s.Pl_Id "
    "WHERE z.Kom_Id = :Kom AND z.Ziz_Devizni = 0 AND z.Ziz_Datum >= :Od AND z.Ziz_Datum < :Posle ";

// The revenue lines of the firm's outgoing invoices dated in the period.
const char* kPrihodi =
    "FROM Ir_Prihodi i JOIN Zi_Rac r ON r.Zir_Id = i.Zir_Id "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = i.Tr_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id "
    "WHERE r.Kom_Id = :Kom AND r.Zir_Datum >= :Od AND r.Zir_Datum < :Posle ";

// After kPeriod: the cost lines of one row of kRashodiPoVrstama (its cost type, else its goods
// type among the lines without a cost type), with their partner and rate. A cost type is the
// plain comparison of its column (which the planners can estimate); it has no goods type.
QString uslovVrsteTroska(const PozivProcedure& p) {
    // A structure row never has both ids above 0, so @TurId 7 with @TrId 0 gives the lines of type
    // 7, while @TurId 7 with @TrId 3 gives an empty set.
    if (p.pInt(s("@TurId")) > 0)
        return p.pInt(s("@TrId")) == 0 ? s("AND t.Tur_Id = :Tur ") : s("AND 1 = 0 ");
    // These CASE expressions repeat the grouping of kRashodiPoVrstama and have to change with it,
    // or the lines no longer add up to their row. A line with Tur_Id 7 and Tr_Id 5 counts under 7,
    // so asking for goods type 5 leaves it out.
    return s(
        "AND CASE WHEN COALESCE(t.Tur_Id, 0) > 0 THEN t.Tur_Id ELSE 0 END = :Tur "
        "AND CASE WHEN COALESCE(t.Tur_Id, 0) > 0 THEN 0 ELSE COALESCE(t.Tr_Id, 0) END = :Tr ");
}

Sql::Vezivanja vrstaTroska(const PozivProcedure& p) {
    return period(p) +
           Sql::Vezivanja{{s("Tur"), p.pInt(s("@TurId"))}, {s("Tr"), p.pInt(s("@TrId"))}};
}

// The cost lines of one row of kRashodiPoVrstama with `kolone`, by posting date.
RecordSet stavkeVrsteTroska(PozivProcedure& p, const char* kolone) {
    // `kolone` goes into the SQL text as it stands, so it has to be a fixed list that ends with a
    // space, because kPeriod starts with FROM. Values travel as bindings. Ut_Id last gives lines
    // of one invoice a fixed order.
    return Sql::upitPosebnimPlanom(p.db(),
                                   s("SELECT ") + QLatin1String(kolone) + QLatin1String(kPeriod) +
                                       uslovVrsteTroska(p) +
                                       s("ORDER BY z.Zur_Datum_Knjizenja, z.Zur_Red_Br, t.Ut_Id"),
                                   vrstaTroska(p));
}

// An id as a nullable column value: 5 stays 5, while 0 or a negative becomes NULL. formiraj
// depends on NULL for a missing goods type when it deletes a non-deductible group.
QVariant idIliNullProcedures(const PozivProcedure& p, const char* ime) {
    const int id = p.pInt(QLatin1String(ime));
    return id > 0 ? QVariant(id) : QVariant();
}

// Re-forms one goods group: its old rows go and the group's sum of the remaining items comes
// back as one row (none when no item is left in it). A non-deductible group writes under the
// cost type its goods-type mark names, and only when there is one.
void formiraj(PozivProcedure& p) {
    int zurId = p.pInt(s("@ZurId"));
    GrupeTroskova::Jedna g{p.pInt(s("@PorId")), p.pInt(s("@TrId")), p.p(s("@OdbijaPDV")).toBool()};
    const int surId = p.pInt(s("@SurId"));
    // An item id replaces all the group parameters, @ZurId included. The item has to exist still:
    // once it is deleted nothing is re-formed, so a caller that comes after the delete passes the
    // invoice and group itself.
    if (surId > 0) {
        const RecordSet st = p.upit(s("SELECT s.Zur_Id, s.Por_Id, r.Tr_Id, s.Sur_Odbija_PDV FROM "
                                      "Su_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE "
                                      "s.Sur_Id = :Id"),
                                    {{s("Id"), surId}});
        if (st.Eof()) return;
        // The fields follow the SELECT: rate, goods type, deductible. The flag is compared with 0
        // so that a true stored as -1 counts as well as 1.
        zurId = st.value(0).toInt();
        g = {st.value(1).toInt(), st.value(2).toInt(), st.value(3).toInt() != 0};
    }
    if (zurId <= 0 || g.trId <= 0) return;
    const bool pdv =
        p.skalar(s("SELECT Zur_PDV FROM Zu_Rac WHERE Zur_Id = :Id"), {{s("Id"), zurId}}).toInt() !=
        0;
    const QString oznaka = modStandardneFunkcije::DajTekstPolja(
        p.skalar(s("SELECT Tr_Oznaka FROM Tipovi_Roba WHERE Tr_Id = :Id"), {{s("Id"), g.trId}}));
    QVariant turId;
    if (!g.odbijaPDV) {
        // MIN yields one row in any case: null when no non-deductible cost type names this mark,
        // the lowest id when several do. With types 4 and 9 each run picks 4, so the delete below
        // finds the row of the run before.
        turId = p.skalar(s("SELECT MIN(Tur_Id) FROM Tipovi_Ulaznih_Racuna WHERE Tur_Odbija_PDV = "
                           "0 AND UPPER(TRIM(Tur_Neodbitni_Tr_Oznaka)) = UPPER(TRIM(:O))"),
                         {{s("O"), oznaka}});
        // Leaves before the delete, so a group without a matching cost type keeps the rows it has.
        if (turId.isNull()) return;
    }
    // A missing rate is 0 in the key, whether the caller passes 0 or a negative; COALESCE in both
    // deletes brings a NULL column to the same 0.
    const Sql::Vezivanja kljuc{{s("Zur"), zurId}, {s("Por"), qMax(0, g.porId)}};
    // The delete comes before the insert because both use the same key; the other way round the
    // new row would go as well. It looks at the key alone, so a line added through
    // s_UR_Troskovi_Dodaj with the same invoice, type and rate is replaced too.
    if (g.odbijaPDV)
        p.izvrsi(s("DELETE FROM UR_Troskovi WHERE Zur_Id = :Zur AND Tr_Id = :Tr AND "
                   "COALESCE(Por_Id, 0) = :Por"),
                 kljuc + Sql::Vezivanja{{s("Tr"), g.trId}});
    else
        p.izvrsi(s("DELETE FROM UR_Troskovi WHERE Zur_Id = :Zur AND Tr_Id IS NULL AND Tur_Id = "
                   ":Tur AND COALESCE(Por_Id, 0) = :Por"),
                 kljuc + Sql::Vezivanja{{s("Tur"), turId}});
    // The sum is taken from the items as they stand now, so item changes have to be written first.
    // With no item left the loop does not run and the group is gone.
    for (const GrupeTroskova::Grupa& gr : GrupeTroskova::izStavki(p.db(), zurId, g)) {
        const GrupeTroskova::Iznos i = GrupeTroskova::iznos(gr, pdv);
        // Exactly one of Tur_Id and Tr_Id is filled, as the deletes expect: goods type 3 at rate 2
        // is stored as (NULL, 3, 2) when deductible, and as (7, NULL, 2) when its mark leads to
        // cost type 7. Oj_Id, Zur_Id_Ino and Ut_Ino_Porez are not carried over.
        p.izvrsi(s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Por_Id, Ut_Iznos, Ut_Porez) "
                   "VALUES (:Zur, :Tur, :Tr, :Por, :Iz, :Po)"),
                 {{s("Zur"), zurId},
                  {s("Tur"), g.odbijaPDV ? QVariant() : turId},
                  {s("Tr"), g.odbijaPDV ? QVariant(g.trId) : QVariant()},
                  {s("Por"), gr.porId > 0 ? QVariant(gr.porId) : QVariant()},
                  {s("Iz"), i.iznos},
                  {s("Po"), i.porez}});
    }
}

void registrujTroskove() {
    KatalogProcedura::registruj(s("s_UR_Troskovi_Lista"), [](PozivProcedure& p) {
        const int ino = p.pInt(s("@ZurIdIno"));
        Sql::Vezivanja v{{s("Zur"), p.pInt(s("@ZurId"))}};
        // :Ino is bound under the same condition that puts it into the text below; the two tests
        // have to stay alike. Without @ZurIdIno the list takes in the whole invoice.
        if (ino > 0) v.push_back({s("Ino"), ino});
        p.vratiSkup(p.upit(QLatin1String(kRedovi) + s("WHERE t.Zur_Id = :Zur") +
                               (ino > 0 ? s(" AND t.Zur_Id_Ino = :Ino") : QString()) +
                               s(" ORDER BY t.Ut_Id"),
                           v));
    });
    // Lines without a cost type, such as those formiraj writes for deductible groups, fall
    // together into one row with a null Tur_Id.
    KatalogProcedura::registruj(s("s_UR_Troskovi_Lista_Po_Tipovima"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT t.Tur_Id, tu.Tur_NAZIV, tu.Tur_Oznaka, tu.Tur_Odbija_PDV, "
                     "SUM(t.Ut_Iznos) AS Iznos, SUM(t.Ut_Porez) AS Porez FROM UR_Troskovi t "
                     "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id WHERE t.Zur_Id = "
                     ":Zur GROUP BY t.Tur_Id, tu.Tur_NAZIV, tu.Tur_Oznaka, tu.Tur_Odbija_PDV "
                     "ORDER BY t.Tur_Id"),
                   {{s("Zur"), p.pInt(s("@ZurId"))}}));
    });
    KatalogProcedura::registruj(s("s_UR_Troskovi_Lista_Po_Porezima"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Por_Id, SUM(Ut_Iznos) AS Iznos FROM UR_Troskovi WHERE "
                             "Zur_Id = :Zur GROUP BY Por_Id ORDER BY Por_Id"),
                           {{s("Zur"), p.pInt(s("@ZurId"))}}));
    });
    KatalogProcedura::registruj(s("s_UR_Troskovi_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kRedovi) + s("WHERE t.Ut_Id = :Id"),
                           {{s("Id"), p.pInt(s("@UtId"))}}));
    });
    KatalogProcedura::registruj(s("s_UR_Troskovi_Dodaj"), [](PozivProcedure& p) {
        // RETURNING hands back the new Ut_Id from the same statement as the procedure's output.
        // Zur_Id_Ino and Ut_Ino_Porez are not set here but by s_UR_Troskovi_Izmeni.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Tr_Id, Oj_Id, Por_Id, Ut_Iznos, Ut_Porez) "
              "VALUES (:Zur, :Tur, :Tr, :Oj, :Por, :Iz, :Po) RETURNING Ut_Id"),
            {{s("Zur"), p.pInt(s("@ZurId"))},
             {s("Tur"), idIliNullProcedures(p, "@TurId")},
             {s("Tr"), idIliNullProcedures(p, "@TrId")},
             {s("Oj"), idIliNullProcedures(p, "@OjId")},
             {s("Por"), idIliNullProcedures(p, "@PorId")},
             {s("Iz"), ZaokruziNaParno(p.pDouble(s("@Iznos")), 2)},
             {s("Po"), ZaokruziNaParno(p.pDouble(s("@Porez")), 2)}}));
    });
    KatalogProcedura::registruj(s("s_UR_Troskovi_Izmeni"), [](PozivProcedure& p) {
        // Each listed column is overwritten, so the caller passes the whole line: an id given as 0
        // clears its column. Zur_Id is not in the list, so the line stays with its invoice. A true
        // Ut_Ino_Porez is stored as -1, which a test for = 1 would miss.
        p.izvrsi(s("UPDATE UR_Troskovi SET Tur_Id = :Tur, Tr_Id = :Tr, Oj_Id = :Oj, Por_Id = :Por, "
                   "Zur_Id_Ino = :Ino, Ut_Iznos = :Iz, Ut_Porez = :Po, Ut_Ino_Porez = :IP WHERE "
                   "Ut_Id = :Id"),
                 {{s("Tur"), idIliNullProcedures(p, "@TurId")},
                  {s("Tr"), idIliNullProcedures(p, "@TrId")},
                  {s("Oj"), idIliNullProcedures(p, "@OjId")},
                  {s("Por"), idIliNullProcedures(p, "@PorId")},
                  {s("Ino"), idIliNullProcedures(p, "@ZurIdIno")},
                  {s("Iz"), ZaokruziNaParno(p.pDouble(s("@Iznos")), 2)},
                  {s("Po"), ZaokruziNaParno(p.pDouble(s("@Porez")), 2)},
                  {s("IP"), p.p(s("@InoPorez")).toBool() ? -1 : 0},
                  {s("Id"), p.pInt(s("@UtId"))}});
    });
    KatalogProcedura::registruj(s("s_UR_Troskovi_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM UR_Troskovi WHERE Ut_Id = :Id"), {{s("Id"), p.pInt(s("@UtId"))}});
    });
    KatalogProcedura::registruj(s("s_UR_Troskovi_Formiraj"), formiraj);
    KatalogProcedura::registruj(s("s_UR_Troskovi_Struktura"), [](PozivProcedure& p) {
        // The positions sort by Tup_Id, Tr_Id, Tur_Id, of which a row has at most one above 0.
        // Cost types therefore come first, then goods types, then payment types.
        p.vratiSkup(Sql::upitPosebnimPlanom(
            p.db(),
            s("SELECT Tur_Id, Tr_Id, Tup_Id, Naziv, Vrednost, Porez FROM (") +
                QLatin1String(kRashodiPoVrstama) + s(") x ORDER BY 3, 2, 1"),
            period(p)));
    });
    KatalogProcedura::registruj(s("s_UR_Troskovi_Stavke_Strukture"), [](PozivProcedure& p) {
        // A payment type decides alone; @TurId and @TrId are then ignored. Both branches return
        // the same columns in the same order and have to be changed together. Zur_Id is null on
        // statement lines, Ziz_Id on cost lines.
        if (p.pInt(s("@TupId")) > 0)
            return p.vratiSkup(Sql::upitPosebnimPlanom(
                p.db(),
                s("SELECT NULL AS Zur_Id, z.Ziz_Id, z.Ziz_Red_Br AS Red_Br, z.Ziz_Br_Dok AS "
                  "Br_Dok, s.Pl_Id, pl.Pl_Naziv, z.Ziz_Datum AS Datum, s.Siz_Duguje AS Vrednost, "
                  "NULL AS Por_Stopa, CAST(0 AS DOUBLE PRECISION) AS Porez ") +
                    QLatin1String(kIzvodi) +
                    s("AND s.Siz_Duguje <> 0 AND s.Tup_Id = :Tup ORDER BY z.Ziz_Datum, "
                      "z.Ziz_Red_Br, s.Siz_Red_Br"),
                period(p) + Sql::Vezivanja{{s("Tup"), p.pInt(s("@TupId"))}}));
        p.vratiSkup(stavkeVrsteTroska(
            p,
            "z.Zur_Id, NULL AS Ziz_Id, z.Zur_Red_Br AS Red_Br, z.Zur_Br_Dok AS Br_Dok, "
            "z.Pl_Id, pl.Pl_Naziv, z.Zur_Datum_Knjizenja AS Datum, t.Ut_Iznos AS Vrednost, "
            "CAST(po.Por_Stopa AS VARCHAR(40)) AS Por_Stopa, t.Ut_Porez AS Porez "));
    });
    KatalogProcedura::registruj(s("s_Prihodi_Rashodi_Struktura"), [](PozivProcedure& p) {
        // Invoices count without tax: a cost line of 120 with 20 tax adds 100. The filter Tup_Id =
        // 0 drops the payments kRashodiPoVrstama also carries, because the last part reads the
        // statements again with both their sides; without it they would count twice. ORDER BY 1, 7
        // sorts the whole union by Tip, then Naziv, so a column put before Naziv shifts the 7.
        p.vratiSkup(Sql::upitPosebnimPlanom(
            p.db(),
            s("SELECT 'Ulazni racuni' AS Tip, Tur_Id, Tr_Id, 0 AS Tup_Id, 0 AS Tr_Id_Prihoda, 0 "
              "AS Npl_Id, Naziv, Vrednost - Porez AS Rashod, CAST(0 AS DOUBLE PRECISION) AS Prihod "
              "FROM (") +
                QLatin1String(kRashodiPoVrstama) +
                s(") x WHERE Tup_Id = 0 UNION ALL SELECT 'Izlazni racuni', 0, 0, 0, "
                  "COALESCE(i.Tr_Id, 0), 0, MAX(t.Tr_Naziv), CAST(0 AS DOUBLE PRECISION), "
                  "SUM(i.Ip_Iznos - i.Ip_Porez) ") +
                QLatin1String(kPrihodi) +
                s("GROUP BY COALESCE(i.Tr_Id, 0) UNION ALL SELECT 'Izvodi', 0, 0, s.Tup_Id, 0, 0, "
                  "MAX(tp.Tup_Naziv), SUM(s.Siz_Duguje), SUM(s.Siz_Potrazuje) ") +
                QLatin1String(kIzvodi) + s("AND s.Tup_Id > 0 GROUP BY s.Tup_Id ORDER BY 1, 7"),
            period(p)));
    });
    KatalogProcedura::registruj(s("s_Prihodi_Rashodi_Stavke"), [](PozivProcedure& p) {
        // A payment type is tested first, then a revenue goods type, and the cost lines are what
        // is left. All three answers have the same seven columns, Red_Br to Prihod, and have to be
        // changed together.
        if (p.pInt(s("@TupId")) > 0)
            return p.vratiSkup(Sql::upitPosebnimPlanom(
                p.db(),
                s("SELECT z.Ziz_Red_Br AS Red_Br, s.Pl_Id, z.Ziz_Br_Dok AS Br_Dok, pl.Pl_Naziv, "
                  "z.Ziz_Datum AS Datum, s.Siz_Duguje AS Rashod, s.Siz_Potrazuje AS Prihod ") +
                    QLatin1String(kIzvodi) +
                    s("AND s.Tup_Id = :Tup ORDER BY z.Ziz_Datum, z.Ziz_Red_Br, s.Siz_Red_Br"),
                period(p) + Sql::Vezivanja{{s("Tup"), p.pInt(s("@TupId"))}}));
        // One row per invoice: two lines of this goods type with 100 and 50 net on one invoice
        // show as 150. Zir_Id in the GROUP BY keeps invoices with equal numbers apart.
        if (p.pInt(s("@TrIdPrihoda")) > 0)
            return p.vratiSkup(Sql::upitPosebnimPlanom(
                p.db(),
                s("SELECT r.Zir_Red_Br AS Red_Br, r.Pl_Id, r.Zir_Br_Dok AS Br_Dok, pl.Pl_Naziv, "
                  "r.Zir_Datum AS Datum, CAST(0 AS DOUBLE PRECISION) AS Rashod, SUM(i.Ip_Iznos - "
                  "i.Ip_Porez) AS Prihod ") +
                    QLatin1String(kPrihodi) +
                    s("AND i.Tr_Id = :TrP GROUP BY r.Zir_Id, r.Zir_Red_Br, r.Pl_Id, r.Zir_Br_Dok, "
                      "pl.Pl_Naziv, r.Zir_Datum ORDER BY r.Zir_Datum, r.Zir_Red_Br"),
                period(p) + Sql::Vezivanja{{s("TrP"), p.pInt(s("@TrIdPrihoda"))}}));
        p.vratiSkup(stavkeVrsteTroska(
            p,
            "z.Zur_Red_Br AS Red_Br, z.Pl_Id, z.Zur_Br_Dok AS Br_Dok, pl.Pl_Naziv, "
            "z.Zur_Datum_Knjizenja AS Datum, t.Ut_Iznos - t.Ut_Porez AS Rashod, CAST(0 AS "
            "DOUBLE PRECISION) AS Prihod "));
    });
}

// Zur_Id_Robni is the goods invoice that bears the cost, Zur_Id the cost invoice, null when none
// is linked. Pravi_Trosak is the cost invoice's value, less its tax under a deductible cost type:
// 1200 with 200 tax gives 1000, otherwise 1200. Without a cost invoice it falls back to Zt_Iznos.
const char* kZavisniProcedures =
    "SELECT zt.Zt_Id, zt.Zur_Id AS Zur_Id_Robni, zt.Zt_Iznos, zt.Zur_Id_Trosak, zt.Tur_Id, "
    "tu.Tur_NAZIV, tu.Tur_Oznaka, tu.Tur_Odbija_PDV, "
    "COALESCE(z.Zur_Vrednost - CASE WHEN tu.Tur_Odbija_PDV <> 0 THEN z.Zur_Porez ELSE 0 END, "
    "zt.Zt_Iznos) AS Pravi_Trosak, "
    // 1 when the cost invoice was posted into a voucher of its own; 0 when it is unposted or
    // its lines stand in another document's voucher, so that it goes with that voucher.
    "CASE WHEN EXISTS (SELECT 1 FROM Zag_Kn n JOIN Dokument d ON d.Dok_Id = n.Dok_Id WHERE "
    "d.Dok_Oznaka = 'UR' AND n.Dok_Ident = zt.Zur_Id_Trosak) THEN 1 ELSE 0 END AS Ima_Nalog, "
    "z.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Datum, z.Zur_Datum_Knjizenja, z.Zur_Vrednost, "
    "z.Zur_Porez, z.Zur_Proknjizeno_Fin, pl.Pl_Naziv FROM Zavisni_Troskovi zt "
    "LEFT JOIN Zu_Rac z ON z.Zur_Id = zt.Zur_Id_Trosak "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = zt.Tur_Id ";

void registrujZavisne() {
    KatalogProcedura::registruj(s("s_Zavisni_Troskovi_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kZavisniProcedures) + s("WHERE zt.Zur_Id = :Id ORDER BY zt.Zt_Id"),
                   {{s("Id"), p.pInt(s("@ZurId"))}}));
    });
    KatalogProcedura::registruj(s("s_Zavisni_Troskovi_Lista_Za_Stampu"), [](PozivProcedure& p) {
        // Unlike the list, this gives the stored Zt_Iznos beside the cost invoice's full value and
        // tax, not Pravi_Trosak. The rate is the one on the cost invoice's head. A cost without an
        // invoice still gets its line.
        p.vratiSkup(p.upit(
            s("SELECT pl.Pl_Naziv, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Datum, z.Zur_Datum_Knjizenja, "
              "tu.Tur_NAZIV, tu.Tur_Odbija_PDV, p.Por_Stopa, zt.Zt_Iznos AS Iznos, z.Zur_Vrednost "
              "AS Vrednost, z.Zur_Porez AS Porez FROM Zavisni_Troskovi zt "
              "LEFT JOIN Zu_Rac z ON z.Zur_Id = zt.Zur_Id_Trosak "
              "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
              "LEFT JOIN Porezi p ON p.Por_Id = z.Por_Id "
              "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = zt.Tur_Id "
              "WHERE zt.Zur_Id = :Id ORDER BY zt.Zt_Id"),
            {{s("Id"), p.pInt(s("@ZurId"))}}));
    });
    KatalogProcedura::registruj(s("s_Zavisni_Troskovi_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kZavisniProcedures) + s("WHERE zt.Zt_Id = :Id"),
                           {{s("Id"), p.pInt(s("@ZtId"))}}));
    });
    KatalogProcedura::registruj(s("s_Zavisni_Troskovi_Dodaj"), [](PozivProcedure& p) {
        // The link is made without an amount; s_Zavisni_Troskovi_Izmeni writes Zt_Iznos under the
        // id returned here. Cost invoice and cost type may be left out by passing 0.
        p.postaviIzlaz(p.skalar(s("INSERT INTO Zavisni_Troskovi (Zur_Id, Zur_Id_Trosak, Tur_Id) "
                                  "VALUES (:Zur, :Tr, :Tur) RETURNING Zt_Id"),
                                {{s("Zur"), p.pInt(s("@ZurId"))},
                                 {s("Tr"), idIliNullProcedures(p, "@ZurIdTrosak")},
                                 {s("Tur"), idIliNullProcedures(p, "@TurId")}}));
    });
    KatalogProcedura::registruj(s("s_Zavisni_Troskovi_Izmeni"), [](PozivProcedure& p) {
        p.izvrsi(
            s("UPDATE Zavisni_Troskovi SET Zt_Iznos = :Iz WHERE Zt_Id = :Id"),
            {{s("Iz"), ZaokruziNaParno(p.pDouble(s("@Iznos")), 2)}, {s("Id"), p.pInt(s("@ZtId"))}});
    });
    KatalogProcedura::registruj(s("s_Zavisni_Troskovi_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Zavisni_Troskovi WHERE Zt_Id = :Id"),
                 {{s("Id"), p.pInt(s("@ZtId"))}});
    });
}

}  // namespace

// These live in other sources of this namespace, so they are declared outside the unnamed one,
// which would make them local. A renamed function has to be renamed here too, or linking fails.
void registrujProcedurePovratnica();
void registrujProcedureRacuna();
void registrujProcedureStavki();

void registrujProcedure() {
    registrujProcedureRacuna();
    registrujProcedureStavki();
    registrujTroskove();
    registrujZavisne();
    registrujProcedurePovratnica();
}

}  // namespace zorel::purchasing::ulazne
