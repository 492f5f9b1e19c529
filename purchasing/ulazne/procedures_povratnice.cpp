// The lines goods are returned against, for the stock chooser of returns: a customer return
// reads the outgoing invoice's lines, a return to the supplier the incoming invoice's. Both
// invoices are in reach here (outgoing invoices come before this folder).
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

namespace zorel::purchasing::ulazne {
namespace {

// The article's columns both lists add: its unit, tax rate and type inner-joined.
const char* kRoba =
    "Roba.Grp_Id AS Grp_Id, g.Grp_Naziv AS Grp_Naziv, Roba.Rob_Sifra AS Rob_Sifra, "
    "Roba.Rob_Id AS Rob_Id, Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, Roba.Rob_Sifra_Dob AS "
    "Rob_Sifra_Dob, Roba.Rob_Bar_Kod AS Rob_Bar_Kod, Roba.Rob_NAZIV AS Rob_Naziv, "
    "Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, Roba.Por_Id AS Por_Id, Roba.Rob_Cena AS Rob_Cena, "
    "Roba.Rob_Rabat AS Rob_Rabat, Porezi.Por_Stopa AS Por_Stopa, Tipovi_Roba.Tr_Oznaka AS "
    "Tr_Oznaka";
const char* kSpojeviProceduresPovratnice =
    " INNER JOIN Roba ON Roba.Rob_Id = l.Rob_Id INNER JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id "
    "= Roba.Jm_Id INNER JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id INNER JOIN Tipovi_Roba ON "
    "Tipovi_Roba.Tr_Id = Roba.Tr_Id LEFT JOIN Grupe_Roba g ON g.Grp_Id = Roba.Grp_Id";

}  // namespace

void registrujProcedurePovratnica() {
    // @ZirId above 0: the outgoing invoice's lines, their price less the line's discount; else
    // the lines of incoming invoice @ZurId. The line's quantity is the balance. @ZlgId is not
    // read.
    KatalogProcedura::registruj(s("s_Stv_Lag_Lista_Za_Povratnice"), [](PozivProcedure& p) {
        const int zirId = p.pInt(s("@ZirId"));
        const bool kupca = zirId > 0;
        const QString linije =
            kupca ? s("l.Sir_Kolicina AS Stanje, l.Sir_Kolicina * l.Sir_Pros_Cen AS NabVred, "
                      "l.Sir_Kolicina * l.Sir_Cena AS ProdVred, l.Sir_Pros_Cen AS Pros_Cen, "
                      "l.Sir_Pros_Cen AS Slg_Pros_Cen, l.Sir_Cena * (100 - l.Sir_Rabat) / 100 "
                      "AS Prod_Cen FROM Si_Rac l")
                  : s("l.Sur_Kolicina AS Stanje, l.Sur_Kolicina * l.Sur_Neto_Cen AS NabVred, "
                      "l.Sur_Kolicina * l.Sur_Prod_Cen AS ProdVred, l.Sur_Neto_Cen AS Pros_Cen, "
                      "l.Sur_Neto_Cen AS Slg_Pros_Cen, l.Sur_Prod_Cen AS Prod_Cen FROM Su_Rac l");
        p.vratiSkup(p.upit(s("SELECT ") + QLatin1String(kRoba) + s(", ") + linije +
                               QLatin1String(kSpojeviProceduresPovratnice) +
                               (kupca ? s(" WHERE l.Zir_Id = :Id ORDER BY Roba.Rob_Sifra, "
                                          "l.Sir_Red_Br, l.Sir_Id")
                                      : s(" WHERE l.Zur_Id = :Id ORDER BY Roba.Rob_Sifra, "
                                          "l.Sur_Red_Br, l.Sur_Id")),
                           {{s("Id"), kupca ? zirId : p.pInt(s("@ZurId"))}}));
    });
}

}  // namespace zorel::purchasing::ulazne
