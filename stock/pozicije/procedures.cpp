#include "stock/pozicije/procedures.h"

#include "data/KatalogProcedura.h"
#include "stock/pozicije/Pripremljeni.h"

#include <cmath>

namespace zorel::stock::pozicije {
namespace {

QString s(const char* t) { return QString::fromLatin1(t); }
void reg(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// One position with its article, as PostaviSvojstva reads it.
const QString kVidi =
    s("SELECT Stv_Lag.*, Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl AS Stanje, "
      "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
      "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, "
      "Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Rob_Jm "
      "FROM Stv_Lag INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id "
      "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id "
      "WHERE Stv_Lag.Slg_Id = :SlgId");

// What a posting step needs in one read: the article with its type and unit, the location's
// flags and the article's first position in the location (Null columns when it has none).
const QString kZaKnjizenje = s(
    "SELECT Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, "
    "Roba.Rob_Naziv AS Rob_Naziv, Tipovi_Roba.Tr_Naziv AS Tr_Naziv, Jedinice_Mere.Jm_Oznaka AS "
    "Rob_Jm, "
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
    "LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id AND Stv_Lag.Zlg_Id = :ZlgId2 "
    "WHERE Roba.Rob_Id = :RobId ORDER BY Stv_Lag.Slg_Id LIMIT 1");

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

// The eight totals in the order of the statements' placeholders.
QVariant d(const PozivProcedure& p, const char* ime) { return p.pDouble(QLatin1String(ime)); }

}  // namespace

void registrujProcedure() {
    reg("s_Stv_Lag_Vidi", [](PozivProcedure& p) {
        QSqlQuery& q = izvrsiPripremljen(p.db(), kVidi, {p.pInt(s("SlgId"))});
        p.vratiSkup(procitaj(q, kVidi));
    });
    reg("s_Stv_Lag_Za_Knjizenje", [](PozivProcedure& p) {
        const int zlg = p.pInt(s("ZlgId"));
        QSqlQuery& q = izvrsiPripremljen(p.db(), kZaKnjizenje, {zlg, zlg, p.pInt(s("RobId"))});
        p.vratiSkup(procitaj(q, kZaKnjizenje));
    });
    reg("s_Stv_Lag_Dodaj", [](PozivProcedure& p) {
        // Through the data layer, which on SQLite inserts without RETURNING.
        const QVariant id = p.skalar(kDodaj, {{s("ZlgId"), p.pInt(s("ZlgId"))},
                                              {s("RobId"), p.pInt(s("RobId"))},
                                              {s("KolUl"), d(p, "KolUl")},
                                              {s("KolIzl"), d(p, "KolIzl")},
                                              {s("ProsCen"), d(p, "ProsCen")},
                                              {s("ProdCen"), d(p, "ProdCen")},
                                              {s("NabVredUl"), d(p, "NabVredUl")},
                                              {s("NabVredIzl"), d(p, "NabVredIzl")},
                                              {s("ProdVredUl"), d(p, "ProdVredUl")},
                                              {s("ProdVredIzl"), d(p, "ProdVredIzl")}});
        p.postaviIzlaz(id.isValid() ? QVariant(id.toInt()) : QVariant(-1));
    });
    // @Output: the Slg_Id when the row was written, -1 when there is no such row.
    reg("s_Stv_Lag_Izmeni", [](PozivProcedure& p) {
        const int id = p.pInt(s("SlgId"));
        QSqlQuery& q = izvrsiPripremljen(
            p.db(), kIzmeni,
            {d(p, "KolUl"), d(p, "KolIzl"), d(p, "ProsCen"), d(p, "ProdCen"), d(p, "NabVredUl"),
             d(p, "NabVredIzl"), d(p, "ProdVredUl"), d(p, "ProdVredIzl"), id});
        p.postaviIzlaz(q.numRowsAffected() > 0 ? id : -1);
    });
    reg("s_Stv_Lag_Izmeni_MinMax", [](PozivProcedure& p) {
        const int id = p.pInt(s("SlgId"));
        QSqlQuery& q =
            izvrsiPripremljen(p.db(), kIzmeniMinMax,
                              {d(p, "Min"), d(p, "Maks"), d(p, "Opt"), p.pText(s("Oznaka")), id});
        p.postaviIzlaz(q.numRowsAffected() > 0 ? id : -1);
    });
    // @Output: the number of rows deleted.
    reg("s_Stv_Lag_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Stv_Lag WHERE Slg_Id = :SlgId"),
                                {{s("SlgId"), p.pInt(s("SlgId"))}}));
    });
    // @Output: 0 for no position, its Slg_Id for one, -1 for several.
    reg("s_Stv_Lag_Nadji", [](PozivProcedure& p) {
        QSqlQuery& q = izvrsiPripremljen(p.db(), kNadji, {p.pInt(s("ZlgId")), p.pInt(s("RobId"))});
        int id = 0;
        if (q.next()) id = q.value(0).toInt();
        if (q.next()) id = -1;
        q.finish();
        p.postaviIzlaz(id);
    });
    reg("s_Stv_Lag_Po_Proseku_Dodaj", [](PozivProcedure& p) {
        izvrsiPripremljen(p.db(), kPoProsekuDodaj,
                          {p.pInt(s("SlgId")), p.pText(s("Dok")), p.pInt(s("Ident")),
                           d(p, "Kolicina"), d(p, "Vrednost")});
    });
    // @Output: the value of the document's first row of that quantity (the row is taken
    // away); Null when there is none.
    reg("s_Stv_Lag_Po_Proseku_Uzmi", [](PozivProcedure& p) {
        QSqlQuery& q = izvrsiPripremljen(
            p.db(), kPoProsekuLista, {p.pInt(s("SlgId")), p.pText(s("Dok")), p.pInt(s("Ident"))});
        const double kolicina = p.pDouble(s("Kolicina"));
        QVariant id, vrednost;
        while (!id.isValid() && q.next())
            if (std::fabs(q.value(1).toDouble() - kolicina) < 5e-7) {
                id = q.value(0);
                vrednost = q.value(2).toDouble();
            }
        q.finish();
        if (id.isValid()) izvrsiPripremljen(p.db(), kPoProsekuBrisi, {id});
        p.postaviIzlaz(vrednost);
    });
    reg("s_Stv_Lag_Stanje", [](PozivProcedure& p) {
        QSqlQuery& q = izvrsiPripremljen(p.db(), kStanje, {p.pInt(s("ZlgId")), p.pInt(s("RobId"))});
        p.vratiSkup(procitaj(q, kStanje));
    });
}

}  // namespace zorel::stock::pozicije
