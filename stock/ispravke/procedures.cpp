// The procedures of the stock value corrections (Zag_Ispravka, Stv_Ispravka).
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::stock::ispravke {
namespace {
using namespace ParametriProcedure;

void regIspravkeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The header with its location, warehouse and the sums of its lines.
const char* const kZaglavlja =
    "SELECT z.Zispr_Id, z.Kom_Id, z.Zlg_Id, zl.Zlg_Naziv, z.Mag_Id, m.Mag_Naziv AS Mag_NAZIV, "
    "z.Zispr_Red_Br, "
    "z.Zispr_Br_Dok, z.Zispr_Datum, z.Zispr_Napomena, z.Dok_Id, z.Zispr_Ident, "
    "z.Zispr_Proknjizeno, "
    "COALESCE((SELECT SUM(si.Sispr_Vred_Ul) FROM Stv_Ispravka si WHERE si.Zispr_Id = z.Zispr_Id), "
    "0) AS Vred_Ul, "
    "COALESCE((SELECT SUM(si.Sispr_Vred_Izl) FROM Stv_Ispravka si WHERE si.Zispr_Id = z.Zispr_Id), "
    "0) AS Vred_Izl, "
    "COALESCE((SELECT SUM(si.Sispr_Prod_Vred_Ul) FROM Stv_Ispravka si WHERE si.Zispr_Id = "
    "z.Zispr_Id), 0) "
    "AS Prod_Vred_Ul, "
    "COALESCE((SELECT SUM(si.Sispr_Prod_Vred_Izl) FROM Stv_Ispravka si WHERE si.Zispr_Id = "
    "z.Zispr_Id), 0) "
    "AS Prod_Vred_Izl "
    "FROM Zag_Ispravka z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini m ON "
    "m.Mag_Id = z.Mag_Id ";

const char* const kStavke =
    "SELECT si.Sispr_Id, si.Zispr_Id, si.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, "
    "jm.Jm_Oznaka, "
    "si.Sispr_Red_Br, si.Sispr_Kol_Ul, si.Sispr_Kol_Izl, si.Sispr_Pros_Cena, si.Sispr_Vred_Ul, "
    "si.Sispr_Vred_Izl, "
    "si.Sispr_Prod_Vred_Ul, si.Sispr_Prod_Vred_Izl FROM Stv_Ispravka si LEFT JOIN Roba r ON "
    "r.Rob_Id = si.Rob_Id "
    "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id ";

Sql::Vezivanja iznosi(const PozivProcedure& p) {
    return {ceo(p, "RobId"),    ceo(p, "RedBr"),       broj(p, "KolUl"),
            broj(p, "KolIzl"),  broj(p, "ProsCena"),   broj(p, "VredUl"),
            broj(p, "VredIzl"), broj(p, "ProdVredUl"), broj(p, "ProdVredIzl")};
}

}  // namespace

void registrujProcedure() {
    // The source document's type from its code (none for a correction made by hand).
    regIspravkeProcedures("s_Zag_Ispravka_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zag_Ispravka (Kom_Id, Zlg_Id, Mag_Id, Zispr_Red_Br, Zispr_Br_Dok, "
              "Zispr_Datum, Zispr_Napomena, Dok_Id, Zispr_Ident) VALUES (:KomId, :ZlgId, :MagId, "
              ":RedBr, :BrDok, :Datum, :Napomena, (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = "
              ":DokOznaka), :Ident) RETURNING Zispr_Id"),
            {ceo(p, "KomId"), ceo(p, "ZlgId"), id(p, "MagId"), ceo(p, "RedBr"),
             tekst(p, "BrDok", 20), datum(p, "Datum"), tekst(p, "Napomena", 250),
             tekst(p, "DokOznaka", 5), ceo(p, "Ident")}));
    });
    regIspravkeProcedures("s_Zag_Ispravka_Izmeni", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(
            s("UPDATE Zag_Ispravka SET Zlg_Id = :ZlgId, Mag_Id = :MagId, Zispr_Red_Br = :RedBr, "
              "Zispr_Br_Dok = :BrDok, Zispr_Datum = :Datum, Zispr_Napomena = :Napomena "
              "WHERE Zispr_Id = :ZisprId"),
            {ceo(p, "ZlgId"), id(p, "MagId"), ceo(p, "RedBr"), tekst(p, "BrDok", 20),
             datum(p, "Datum"), tekst(p, "Napomena", 250), ceo(p, "ZisprId")}));
    });
    // The correction goes with its lines and its journal row (an unposted row left behind
    // would stop every later posting of its year).
    regIspravkeProcedures("s_Zag_Ispravka_Brisi", [](PozivProcedure& p) {
        p.izvrsi(
            s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'ISPR' AND Dnev_Ident = :ZisprId AND Kom_Id = "
              "(SELECT Kom_Id FROM Zag_Ispravka WHERE Zispr_Id = :Zaglavlje)"),
            {ceo(p, "ZisprId"), {s("Zaglavlje"), p.pInt(s("ZisprId"))}});
        p.izvrsi(s("DELETE FROM Stv_Ispravka WHERE Zispr_Id = :ZisprId"), {ceo(p, "ZisprId")});
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zag_Ispravka WHERE Zispr_Id = :ZisprId"), {ceo(p, "ZisprId")}));
    });
    // The firm's corrections; the hidden location (its id above 0) is left out.
    regIspravkeProcedures("s_Zag_Ispravka_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kZaglavlja) +
                       s("WHERE z.Kom_Id = :KomId AND (:Skriven <= 0 OR z.Zlg_Id <> :ZlgId) "
                         "ORDER BY z.Zispr_Red_Br, z.Zispr_Id"),
                   {ceo(p, "KomId"), {s("Skriven"), p.pInt(s("ZlgId"))}, ceo(p, "ZlgId")}));
    });
    regIspravkeProcedures("s_Zag_Ispravka_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kZaglavlja) + s("WHERE z.Zispr_Id = :ZisprId"),
                           {ceo(p, "ZisprId")}));
    });
    // The corrections made for a document, of any firm, the first first.
    regIspravkeProcedures("s_Zag_Ispravka_Nadji_Po_Osnovu", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Zispr_Id FROM Zag_Ispravka WHERE Dok_Id = :DokId AND Zispr_Ident = :Ident "
              "ORDER BY Zispr_Id"),
            {ceo(p, "DokId"), ceo(p, "Ident")}));
    });

    regIspravkeProcedures("s_Stv_Ispravka_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = iznosi(p);
        v.push_back(ceo(p, "ZisprId"));
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stv_Ispravka (Rob_Id, Sispr_Red_Br, Sispr_Kol_Ul, Sispr_Kol_Izl, "
              "Sispr_Pros_Cena, Sispr_Vred_Ul, Sispr_Vred_Izl, Sispr_Prod_Vred_Ul, "
              "Sispr_Prod_Vred_Izl, Zispr_Id) VALUES (:RobId, :RedBr, :KolUl, :KolIzl, :ProsCena, "
              ":VredUl, :VredIzl, :ProdVredUl, :ProdVredIzl, :ZisprId) RETURNING Sispr_Id"),
            v));
    });
    regIspravkeProcedures("s_Stv_Ispravka_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = iznosi(p);
        v.push_back(ceo(p, "SisprId"));
        p.postaviIzlaz(p.izvrsi(
            s("UPDATE Stv_Ispravka SET Rob_Id = :RobId, Sispr_Red_Br = :RedBr, "
              "Sispr_Kol_Ul = :KolUl, Sispr_Kol_Izl = :KolIzl, Sispr_Pros_Cena = :ProsCena, "
              "Sispr_Vred_Ul = :VredUl, Sispr_Vred_Izl = :VredIzl, "
              "Sispr_Prod_Vred_Ul = :ProdVredUl, Sispr_Prod_Vred_Izl = :ProdVredIzl "
              "WHERE Sispr_Id = :SisprId"),
            v));
    });
    regIspravkeProcedures("s_Stv_Ispravka_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Stv_Ispravka WHERE Sispr_Id = :SisprId"), {ceo(p, "SisprId")}));
    });
    regIspravkeProcedures("s_Stv_Ispravka_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kStavke) +
                       s("WHERE si.Zispr_Id = :ZisprId ORDER BY si.Sispr_Red_Br, si.Sispr_Id"),
                   {ceo(p, "ZisprId")}));
    });
    regIspravkeProcedures("s_Stv_Ispravka_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavke) + s("WHERE si.Sispr_Id = :SisprId"),
                           {ceo(p, "SisprId")}));
    });
}

}  // namespace zorel::stock::ispravke
