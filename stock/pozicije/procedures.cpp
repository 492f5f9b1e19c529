#include "stock/pozicije/procedures.h"

#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "stock/pozicije/UmanjenjaStavki.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include "data/Tekst.h"

namespace zorel::stock::pozicije {
namespace {

void regPozicijeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// One position with its article, as PostaviSvojstva reads it.
const QString kPozicija =
    s("SELECT Stv_Lag.*, Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl AS Stanje, "
      "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
      "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, "
      "Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Rob_Jm "
      "FROM Stv_Lag INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id "
      "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id ");
const QString kVidi = kPozicija + s("WHERE Stv_Lag.Slg_Id = :SlgId");
// The article's positions in the location, two at most (one is the article's position).
const QString kVidiPoRobi = kPozicija + s("WHERE Stv_Lag.Zlg_Id = :ZlgId AND Stv_Lag.Rob_Id = "
                                          ":RobId ORDER BY Stv_Lag.Slg_Id LIMIT 2");

// What a posting step needs in one read: the article with its type and unit, the location's
// flags and the article's first position in the location (Null columns when it has none).
const QString kZaKnjizenjeIzbor = s(
    "SELECT Roba.Rob_Id AS Rob_Id, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Stara_Sifra AS "
    "Rob_Stara_Sifra, "
    "Roba.Rob_Naziv AS Rob_Naziv, Tipovi_Roba.Tr_Naziv AS Tr_Naziv, Tipovi_Roba.Tr_Oznaka AS "
    "Tr_Oznaka, Jedinice_Mere.Jm_Oznaka AS Rob_Jm, "
    "Zag_Lag.Zlg_Id AS Lager, Zag_Lag.Zlg_Prod_Cen AS Zlg_Prod_Cen, "
    "Stv_Lag.Slg_Id AS Slg_Id, Stv_Lag.Slg_Kol_Ul AS Slg_Kol_Ul, Stv_Lag.Slg_Kol_Izl AS "
    "Slg_Kol_Izl, "
    "Stv_Lag.Slg_Pros_Cen AS Slg_Pros_Cen, Stv_Lag.Slg_Prod_Cen AS Slg_Prod_Cen, "
    "Stv_Lag.Slg_Nab_Vred_Ul AS Slg_Nab_Vred_Ul, Stv_Lag.Slg_Nab_Vred_Izl AS Slg_Nab_Vred_Izl, "
    "Stv_Lag.Slg_Prod_Vred_Ul AS Slg_Prod_Vred_Ul, Stv_Lag.Slg_Prod_Vred_Izl AS Slg_Prod_Vred_Izl, "
    "Stv_Lag.Slg_Minimalna_Kolicina AS Slg_Minimalna_Kolicina, "
    "Stv_Lag.Slg_Maksimalna_Kolicina AS Slg_Maksimalna_Kolicina, "
    "Stv_Lag.Slg_Optimalna_Kolicina AS Slg_Optimalna_Kolicina, Stv_Lag.Slg_Oznaka AS Slg_Oznaka "
    "FROM Roba "
    "LEFT JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = Roba.Tr_Id "
    "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id "
    "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = :ZlgId "
    "LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id AND Stv_Lag.Zlg_Id = :ZlgId2 ");
const QString kZaKnjizenje =
    kZaKnjizenjeIzbor + s("WHERE Roba.Rob_Id = :RobId ORDER BY Stv_Lag.Slg_Id LIMIT 1");

// A document's read: its articles `robe` (a condition on a Rob_Id column, "IN (...)", with %1
// where a second binding of its names takes a suffix) with the positions of those articles
// only. On PostgreSQL the positions' join repeats the condition, so that the location's other
// positions are not read, and the read reserves the id of each article's position to be added
// (Novi_Slg_Id), so that its postings can write their positions together at the end; the
// sequence is looked up once per read. SQLite joins each listed article's positions by its key
// and takes the condition once (its list built once per run).
QString zaKnjizenjeDokumenta(bool pg, const QString& robe) {
    QString t = kZaKnjizenjeIzbor;
    if (pg) {
        t.replace(s(" AND Stv_Lag.Zlg_Id = :ZlgId2 "),
                  s(" AND Stv_Lag.Zlg_Id = :ZlgId2 AND Stv_Lag.Rob_Id ") + robe.arg(2) + s(" "));
        t.replace(s(" FROM Roba "),
                  s(", CASE WHEN Stv_Lag.Slg_Id IS NULL THEN "
                    "nextval((SELECT CAST(pg_get_serial_sequence('stv_lag', 'slg_id') AS "
                    "regclass))) END AS Novi_Slg_Id FROM Roba "));
    }
    return t + s("WHERE Roba.Rob_Id ") + robe.arg(QString()) +
           s(" ORDER BY Roba.Rob_Id, Stv_Lag.Slg_Id");
}

const QString kUpisiSve =
    s("WITH v AS (SELECT * FROM unnest(CAST(:Ids AS integer[]), CAST(:ZlgId AS integer[]), "
      "CAST(:RobId AS integer[]), CAST(:Novi AS integer[]), CAST(:KolUl AS double precision[]), "
      "CAST(:KolIzl AS double precision[]), CAST(:ProsCen AS double precision[]), "
      "CAST(:ProdCen AS double precision[]), CAST(:NabVredUl AS double precision[]), "
      "CAST(:NabVredIzl AS double precision[]), CAST(:ProdVredUl AS double precision[]), "
      "CAST(:ProdVredIzl AS double precision[])) AS v(id, zlg, rob, novi, kul, kizl, pros, prod, "
      "nul, nizl, pul, pizl)), "
      "u AS (UPDATE Stv_Lag SET Slg_Kol_Ul = v.kul, Slg_Kol_Izl = v.kizl, Slg_Pros_Cen = v.pros, "
      "Slg_Prod_Cen = v.prod, Slg_Nab_Vred_Ul = v.nul, Slg_Nab_Vred_Izl = v.nizl, "
      "Slg_Prod_Vred_Ul = v.pul, Slg_Prod_Vred_Izl = v.pizl FROM v "
      "WHERE v.novi = 0 AND Stv_Lag.Slg_Id = v.id RETURNING 1), "
      "i AS (INSERT INTO Stv_Lag (Slg_Id, Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
      "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl, "
      "Slg_Minimalna_Kolicina, Slg_Maksimalna_Kolicina, Slg_Optimalna_Kolicina, Slg_Oznaka) "
      "SELECT id, zlg, rob, kul, kizl, pros, prod, nul, nizl, pul, pizl, 0, 0, 0, '' FROM v "
      "WHERE v.novi <> 0 RETURNING 1) "
      // A count short of the list fails the statement itself (an invalid cast), so that the
      // commit may go with it.
      "SELECT CASE WHEN z.n = (SELECT COUNT(*) FROM v) THEN z.n "
      "ELSE CAST(CAST(z.n AS text) || ' pozicija upisano' AS bigint) END "
      "FROM (SELECT (SELECT COUNT(*) FROM u) + (SELECT COUNT(*) FROM i) AS n) AS z");

const QString kDodaj =
    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, Slg_Prod_Cen, "
      "Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl, "
      "Slg_Minimalna_Kolicina, "
      "Slg_Maksimalna_Kolicina, Slg_Optimalna_Kolicina, Slg_Oznaka) "
      "VALUES (:ZlgId, :RobId, :KolUl, :KolIzl, :ProsCen, :ProdCen, :NabVredUl, :NabVredIzl, "
      ":ProdVredUl, :ProdVredIzl, 0, 0, 0, '') RETURNING Slg_Id");

const QString kIzmeni =
    s("UPDATE Stv_Lag SET Slg_Kol_Ul = :KolUl, Slg_Kol_Izl = :KolIzl, Slg_Pros_Cen = :ProsCen, "
      "Slg_Prod_Cen = :ProdCen, Slg_Nab_Vred_Ul = :NabVredUl, Slg_Nab_Vred_Izl = :NabVredIzl, "
      "Slg_Prod_Vred_Ul = :ProdVredUl, Slg_Prod_Vred_Izl = :ProdVredIzl WHERE Slg_Id = :SlgId");

const QString kIzmeniMinMax =
    s("UPDATE Stv_Lag SET Slg_Minimalna_Kolicina = :Min, Slg_Maksimalna_Kolicina = :Maks, "
      "Slg_Optimalna_Kolicina = :Opt, Slg_Oznaka = :Oznaka WHERE Slg_Id = :SlgId");

const QString kNadji =
    s("SELECT Slg_Id FROM Stv_Lag WHERE Zlg_Id = :ZlgId AND Rob_Id = :RobId LIMIT 2");

const QString kStanje =
    s("SELECT Slg_Kol_Ul, Slg_Kol_Izl, Slg_Kol_Ul - Slg_Kol_Izl AS Stanje FROM Stv_Lag "
      "WHERE Zlg_Id = :ZlgId AND Rob_Id = :RobId");

const QString kPoProsekuDodaj =
    s("INSERT INTO Stv_Lag_Po_Proseku (Slg_Id, Slpp_Dok, Slpp_Ident, Slpp_Kolicina, Slpp_Vrednost) "
      "VALUES (:SlgId, :Dok, :Ident, :Kolicina, :Vrednost)");
const QString kPoProsekuLista =
    s("SELECT Slpp_Id, Slpp_Kolicina, Slpp_Vrednost FROM Stv_Lag_Po_Proseku "
      "WHERE Slg_Id = :SlgId AND Slpp_Dok = :Dok AND Slpp_Ident = :Ident ORDER BY Slpp_Id");
const QString kPoProsekuBrisi = s("DELETE FROM Stv_Lag_Po_Proseku WHERE Slpp_Id = :Id");

QVariant dPozicijeProcedures(const PozivProcedure& p, const char* ime) {
    return p.pDouble(QLatin1String(ime));
}

// The eight totals of a position, bound by their names; then what the statement binds besides.
Sql::Vezivanja iznosiPozicijeProcedures(const PozivProcedure& p, Sql::Vezivanja jos) {
    static const QString imena[] = {s("KolUl"),      s("KolIzl"),     s("ProsCen"),
                                    s("ProdCen"),    s("NabVredUl"),  s("NabVredIzl"),
                                    s("ProdVredUl"), s("ProdVredIzl")};
    Sql::Vezivanja v;
    v.reserve(8 + jos.size());
    for (const QString& ime : imena) v.push_back({ime, p.pDouble(ime)});
    v.append(std::move(jos));
    return v;
}

// SQLite: the held-back positions of s_Stv_Lag_Upisi_Sve (its lists in its order: ids, location,
// article, added, the eight totals), each written by the one kept UPDATE. SQLite reserves no ids
// for positions to be added, so every position held there is a change. The rows written.
int upisiRedom(const QSqlDatabase& db, const QList<QVariantList>& kolone) {
    static const QStringList izmena{s("SlgId"),      s("KolUl"),      s("KolIzl"),
                                    s("ProsCen"),    s("ProdCen"),    s("NabVredUl"),
                                    s("NabVredIzl"), s("ProdVredUl"), s("ProdVredIzl")};
    const QVariantList& novi = kolone[3];
    if (std::any_of(novi.cbegin(), novi.cend(), [](const QVariant& v) { return v.toInt(); }))
        throw Greska(s("Stavke lagera"), s("Pozicije lagera nisu upisane."));
    QList<QVariantList> izmenjene{kolone[0]};
    for (int i = 4; i < 12; ++i) izmenjene << kolone[i];
    return Sql::izvrsiZaRedove(db, kIzmeni, izmena, izmenjene);
}

// The quoted names of a document's lines' table (@Tabela), its header key (@Kljuc) and its
// article column, each checked against the schema.
struct StavkeDokumentaSLG {
    QString tabela, kljuc, roba;
};
StavkeDokumentaSLG stavkeDokumenta(const PozivProcedure& p) {
    const QString tabela = p.pText(s("Tabela"));
    return {Dijalekt::navedi(Sql::proveriTabelu(p.db(), tabela)),
            Dijalekt::navedi(Sql::proveriKolonu(p.db(), tabela, p.pText(s("Kljuc")))),
            Dijalekt::navedi(Sql::proveriKolonu(p.db(), tabela, s("Rob_Id")))};
}

// The goods-receipt lines with goods left in @ZlgId of the articles whose Rob_Id passes `robe`
// (" = :RobId", say), ordered by `redosled` and then the oldest first.
void otvoreneStavkePrijemnice(PozivProcedure& p, const QString& robe, const QString& redosled,
                              Sql::Vezivanja v) {
    v.push_back({s("ZlgId"), p.pInt(s("ZlgId"))});
    p.vratiSkup(p.upit(
        s("SELECT o.Sup_Id, o.Rob_Id, o.Zlg_Id, o.Zup_Br_Dok, o.Ostatak FROM ") +
            UmanjenjaStavki::ostaciPrijemnica() +
            s(" o JOIN Su_Pri sp ON sp.Sup_Id = o.Sup_Id JOIN Zu_Pri zp ON zp.Zup_Id = "
              "sp.Zup_Id WHERE o.Zlg_Id = :ZlgId AND o.Rob_Id") +
            robe + s(" AND o.Ostatak > 0 ORDER BY ") + redosled + s("zp.Zup_Datum, o.Sup_Id"),
        v));
}

}  // namespace

void registrujProcedure() {
    regPozicijeProcedures("s_Stv_Lag_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kVidi, {{s("SlgId"), p.pInt(s("SlgId"))}}));
    });
    regPozicijeProcedures("s_Stv_Lag_Vidi_Po_Robi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kVidiPoRobi,
                           {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("RobId"), p.pInt(s("RobId"))}}));
    });
    regPozicijeProcedures("s_Stv_Lag_Za_Knjizenje", [](PozivProcedure& p) {
        const int zlg = p.pInt(s("ZlgId"));
        p.vratiSkup(
            p.upit(kZaKnjizenje,
                   {{s("ZlgId"), zlg}, {s("ZlgId2"), zlg}, {s("RobId"), p.pInt(s("RobId"))}}));
    });
    // The same for the articles of a document's lines: @Tabela and @Kljuc name the lines'
    // table and its header key (fixed in code by the caller, checked against the schema; the
    // table has Rob_Id), @Id is bound. Each article's rows by position, its first one first.
    regPozicijeProcedures("s_Stv_Lag_Za_Knjizenje_Dokumenta", [](PozivProcedure& p) {
        const QSqlDatabase& db = p.db();
        const auto [t, k, r] = stavkeDokumenta(p);
        const int zlg = p.pInt(s("ZlgId"));
        const int id = p.pInt(s("Id"));
        const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
        Sql::Vezivanja v{{s("ZlgId"), zlg}, {s("ZlgId2"), zlg}, {s("Id"), id}};
        if (pg) v.push_back({s("Id2"), id});
        p.vratiSkup(p.upit(zaKnjizenjeDokumenta(pg, s("IN (SELECT ") + r + s(" FROM ") + t +
                                                        s(" WHERE ") + k + s(" = :Id%1)")),
                           v));
    });
    // The same for a list of articles: @Robe their Rob_Ids, separated by commas.
    regPozicijeProcedures("s_Stv_Lag_Za_Knjizenje_Robe", [](PozivProcedure& p) {
        const Dijalekt::Motor m = Dijalekt::motor(p.db());
        const bool pg = m == Dijalekt::Motor::PostgreSQL;
        QList<int> robe;
        for (const QString& r : p.pText(s("Robe")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            robe << r.trimmed().toInt();
        const int zlg = p.pInt(s("ZlgId"));
        const QString niz = Dijalekt::listaBrojeva(m, robe);
        static const QString tekst[] = {
            zaKnjizenjeDokumenta(false,
                                 Dijalekt::uListiBrojeva(Dijalekt::Motor::SQLite, s("Robe%1"))),
            zaKnjizenjeDokumenta(
                true, Dijalekt::uListiBrojeva(Dijalekt::Motor::PostgreSQL, s("Robe%1")))};
        Sql::Vezivanja v{{s("ZlgId"), zlg}, {s("ZlgId2"), zlg}, {s("Robe"), niz}};
        if (pg) v.push_back({s("Robe2"), niz});
        p.vratiSkup(p.upit(tekst[pg ? 1 : 0], v));
    });
    // The positions a document's postings held back. Each parameter is a list, one entry per
    // position: @Ids, @ZlgId, @RobId, @Novi (1: added with its reserved id, the planning
    // quantities 0 and an empty label; 0: changed) and the eight totals. PostgreSQL writes them
    // in one statement, SQLite with one kept statement per row. @Output: the rows written.
    regPozicijeProcedures("s_Stv_Lag_Upisi_Sve", [](PozivProcedure& p) {
        static const char* const nizovi[] = {
            "Ids",     "ZlgId",   "RobId",     "Novi",       "KolUl",      "KolIzl",
            "ProsCen", "ProdCen", "NabVredUl", "NabVredIzl", "ProdVredUl", "ProdVredIzl"};
        QList<QVariantList> kolone;
        for (const char* ime : nizovi) kolone << p.p(QLatin1String(ime)).toList();
        if (Dijalekt::motor(p.db()) != Dijalekt::Motor::PostgreSQL) {
            p.postaviIzlaz(upisiRedom(p.db(), kolone));
            return;
        }
        // Each list as an array's text, the numbers in their shortest exact form.
        Sql::Vezivanja v;
        std::string niz;
        for (int k = 0; k < kolone.size(); ++k) {
            niz.assign(1, '{');
            for (const QVariant& x : kolone[k]) {
                char b[32];
                const auto r = x.typeId() == QMetaType::Double
                                   ? std::to_chars(b, b + sizeof b, x.toDouble())
                                   : std::to_chars(b, b + sizeof b, x.toLongLong());
                if (niz.size() > 1) niz += ',';
                niz.append(b, r.ptr);
            }
            niz += '}';
            v.push_back({QString::fromLatin1(nizovi[k]),
                         QString::fromLatin1(niz.data(), qsizetype(niz.size()))});
        }
        // Sent with the statement that follows, or with the commit; a count short of the list
        // fails the transaction.
        const Cevovod::Ocekivano sve{kolone[0].size(), s("Stavke lagera"),
                                     s("Pozicije lagera nisu upisane."), true};
        Sql::posalji(p.db(), kUpisiSve, v, &sve);
        p.postaviIzlaz(int(kolone[0].size()));
    });
    regPozicijeProcedures("s_Stv_Lag_Dodaj", [](PozivProcedure& p) {
        // Through the data layer, which on SQLite inserts without RETURNING.
        const QVariant id = p.skalar(
            kDodaj, iznosiPozicijeProcedures(
                        p, {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("RobId"), p.pInt(s("RobId"))}}));
        p.postaviIzlaz(id.isValid() ? QVariant(id.toInt()) : QVariant(-1));
    });
    // @Output: the Slg_Id when the row was written, -1 when there is no such row.
    regPozicijeProcedures("s_Stv_Lag_Izmeni", [](PozivProcedure& p) {
        const int id = p.pInt(s("SlgId"));
        const int n = p.izvrsi(kIzmeni, iznosiPozicijeProcedures(p, {{s("SlgId"), id}}));
        p.postaviIzlaz(n > 0 ? id : -1);
    });
    regPozicijeProcedures("s_Stv_Lag_Izmeni_MinMax", [](PozivProcedure& p) {
        const int id = p.pInt(s("SlgId"));
        const int n = p.izvrsi(kIzmeniMinMax, {{s("Min"), dPozicijeProcedures(p, "Min")},
                                               {s("Maks"), dPozicijeProcedures(p, "Maks")},
                                               {s("Opt"), dPozicijeProcedures(p, "Opt")},
                                               {s("Oznaka"), p.pText(s("Oznaka"))},
                                               {s("SlgId"), id}});
        p.postaviIzlaz(n > 0 ? id : -1);
    });
    // @Output: the number of rows deleted.
    regPozicijeProcedures("s_Stv_Lag_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Stv_Lag WHERE Slg_Id = :SlgId"),
                                {{s("SlgId"), p.pInt(s("SlgId"))}}));
    });
    // @Output: 0 for no position, its Slg_Id for one, -1 for several.
    regPozicijeProcedures("s_Stv_Lag_Nadji", [](PozivProcedure& p) {
        RecordSet rs =
            p.upit(kNadji, {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("RobId"), p.pInt(s("RobId"))}});
        p.postaviIzlaz(rs.RecordCount() == 0   ? 0
                       : rs.RecordCount() == 1 ? rs.value(0).toInt()
                                               : -1);
    });
    // On PostgreSQL in a transaction sent with the next statement that is waited for.
    regPozicijeProcedures("s_Stv_Lag_Po_Proseku_Dodaj", [](PozivProcedure& p) {
        Sql::posalji(p.db(), kPoProsekuDodaj,
                     {{s("SlgId"), p.pInt(s("SlgId"))},
                      {s("Dok"), p.pText(s("Dok"))},
                      {s("Ident"), p.pInt(s("Ident"))},
                      {s("Kolicina"), dPozicijeProcedures(p, "Kolicina")},
                      {s("Vrednost"), dPozicijeProcedures(p, "Vrednost")}});
    });
    // @Output: the value of the document's first row of that quantity (the row is taken
    // away); Null when there is none.
    regPozicijeProcedures("s_Stv_Lag_Po_Proseku_Uzmi", [](PozivProcedure& p) {
        RecordSet rs = p.upit(kPoProsekuLista, {{s("SlgId"), p.pInt(s("SlgId"))},
                                                {s("Dok"), p.pText(s("Dok"))},
                                                {s("Ident"), p.pInt(s("Ident"))}});
        const double kolicina = p.pDouble(s("Kolicina"));
        QVariant id, vrednost;
        for (; !id.isValid() && !rs.Eof(); rs.MoveNext())
            if (std::fabs(rs.value(1).toDouble() - kolicina) < 5e-7) {
                id = rs.value(0);
                vrednost = rs.value(2).toDouble();
            }
        if (id.isValid()) p.izvrsi(kPoProsekuBrisi, {{s("Id"), id}});
        p.postaviIzlaz(vrednost);
    });
    regPozicijeProcedures("s_Stv_Lag_Stanje", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kStanje, {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("RobId"), p.pInt(s("RobId"))}}));
    });
    // The same for each article of a document's lines (@Tabela, @Kljuc and @Id as for
    // s_Stv_Lag_Za_Knjizenje_Dokumenta): each article's positions by Slg_Id, its first one
    // first; one row with a Null Slg_Id for an article without a position.
    regPozicijeProcedures("s_Stv_Lag_Stanje_Dokumenta", [](PozivProcedure& p) {
        const auto [t, k, r] = stavkeDokumenta(p);
        p.vratiSkup(p.upit(s("SELECT d.Rob_Id, l.Slg_Id, l.Slg_Kol_Ul - l.Slg_Kol_Izl AS Stanje "
                             "FROM (SELECT DISTINCT ") +
                               r + s(" AS Rob_Id FROM ") + t + s(" WHERE ") + k +
                               s(" = :Id) d LEFT JOIN Stv_Lag l ON l.Zlg_Id = :ZlgId AND "
                                 "l.Rob_Id = d.Rob_Id ORDER BY d.Rob_Id, l.Slg_Id"),
                           {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("Id"), p.pInt(s("Id"))}}));
    });
    // The article's goods-receipt lines in the location that retail sales and supplier returns
    // have not used up, oldest first.
    regPozicijeProcedures("s_Stv_Lag_Lista_Otvorenih_Stavki_Prijemnice", [](PozivProcedure& p) {
        otvoreneStavkePrijemnice(p, s(" = :RobId"), {}, {{s("RobId"), p.pInt(s("RobId"))}});
    });
    // The same for every article of a document's lines, by article: @Tabela and @Kljuc name
    // the lines' table (with Rob_Id) and its header key, fixed in code by the caller and
    // checked against the schema; @Id is the header.
    regPozicijeProcedures(
        "s_Stv_Lag_Lista_Otvorenih_Stavki_Prijemnice_Dokumenta", [](PozivProcedure& p) {
            const QString tabela = p.pText(s("Tabela"));
            otvoreneStavkePrijemnice(
                p,
                s(" IN (SELECT d.Rob_Id FROM ") +
                    Dijalekt::navedi(Sql::proveriTabelu(p.db(), tabela)) + s(" d WHERE d.") +
                    Dijalekt::navedi(Sql::proveriKolonu(p.db(), tabela, p.pText(s("Kljuc")))) +
                    s(" = :Id)"),
                s("o.Rob_Id, "), {{s("Id"), p.pInt(s("Id"))}});
        });
}

}  // namespace zorel::stock::pozicije
