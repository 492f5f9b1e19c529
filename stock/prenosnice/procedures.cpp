// The procedures of the transfer notes (Zag_Pren, Stv_Pren) that other folders call.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::stock::prenosnice {
namespace {
using namespace ParametriProcedure;

void regPrenosniceProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

}  // namespace

void registrujProcedure() {
    // The header with its two locations and the purchase and selling values of its lines.
    regPrenosniceProcedures("s_Zag_Pren_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT z.*, li.Zlg_Naziv AS LagerIzvor, lp.Zlg_Naziv AS LagerPonor, "
              "li.Zlg_Red_Br AS LagerIzvor_Rbr, lp.Zlg_Red_Br AS LagerPonor_Rbr, "
              "li.Zlg_Veleprodaja AS Izvor_Veleprodaja, lp.Zlg_Veleprodaja AS Ponor_Veleprodaja, "
              "li.Zlg_Prod_Cen AS Izvor_Prod_Cen, lp.Zlg_Prod_Cen, "
              "COALESCE((SELECT SUM(sp.Spren_Kolicina * sp.Spren_Pros_Cena) FROM Stv_Pren sp "
              "WHERE sp.Zpren_Id = z.Zpren_Id), 0) AS Vrednost, "
              "COALESCE((SELECT SUM(sp.Spren_Kolicina * sp.Spren_Prod_Cena) FROM Stv_Pren sp "
              "WHERE sp.Zpren_Id = z.Zpren_Id), 0) AS Prodajna_Vrednost "
              "FROM Zag_Pren z LEFT JOIN Zag_Lag li ON li.Zlg_Id = z.Zlg_Id_Izvor "
              "LEFT JOIN Zag_Lag lp ON lp.Zlg_Id = z.Zlg_Id_Ponor WHERE z.Zpren_Id = :ZprenId"),
            {ceo(p, "ZprenId")}));
    });
    // @Output: how many lines of the transfer carry the article.
    regPrenosniceProcedures("s_Stv_Pren_Roba_Vec_Postoji_Na_Prenosnici", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("SELECT COUNT(*) FROM Stv_Pren WHERE Zpren_Id = :ZprenId AND Rob_Id = :RobId"),
            {ceo(p, "ZprenId"), ceo(p, "RobId")}));
    });
    regPrenosniceProcedures("s_Stv_Pren_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stv_Pren (Zpren_Id, Spren_Red_Br, Rob_Id, Por_Id, Spren_Kolicina, "
              "Spren_Pros_Cena, Spren_Prod_Cena, Spren_Prod_Cena_VP) VALUES (:ZprenId, :RedBr, "
              ":RobId, :PorId, :Kolicina, :ProsCena, :ProdCena, :ProdCenaVP) RETURNING Spren_Id"),
            {ceo(p, "ZprenId"), ceo(p, "RedBr"), ceo(p, "RobId"), id(p, "PorId"),
             broj(p, "Kolicina"), broj(p, "ProsCena"), broj(p, "ProdCena"),
             broj(p, "ProdCenaVP")}));
    });
}

}  // namespace zorel::stock::prenosnice
