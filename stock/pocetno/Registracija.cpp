// The opening stock: its tables and procedures, the class the menu reaches by name and its
// entries in the stock registries (code "PS"), kept together.
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/pocetno/F_SPS.h"
#include "stock/pocetno/F_ZPS_Det.h"
#include "stock/pocetno/F_ZPS_List.h"
#include "stock/pocetno/PocetnaStanja.h"
#include "stock/pocetno/PocetnoStanje.h"
#include "stock/pocetno/clsZPS.h"

namespace zorel::stock::pocetno {

void registrujProcedure();

namespace {

// Posted again from the journal in a transaction of its own.
Knjizenje::Klasa knjizenjePS() {
    return {.Proknjizi = [](int& id) { return clsZPS().Proknjizi(id); },
            .Rasknjizi = [](int& id) { return clsZPS().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zag_Ps"),
                          .kljuc = s("Zps_Id"),
                          .proknjizenoRob = s("Zps_Knj"),
                          .oznakaOpisa = s("PS br. "),
                          .redBr = s("Zps_Red_Br")}};
}

// Each posted line is a receipt at its average and selling price; selling values move on a
// location at selling prices. The reconstruction rewrites nothing of it.
IzvoriKartice::Izvor izvorKarticePS() {
    return {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sps_Id AS ID, 'PS' AS Dnev_Dok, "
                      "d.Dnev_Red_Br, d.Dnev_Opis, COALESCE(d.Dok_Id, dk.Dok_Id) AS Dok_Id, NULL "
                      "AS Pl_Id, z.Zps_Datum AS Datum, CAST(z.Zps_Red_Br AS VARCHAR(20)) AS "
                      "Br_Dok, s.Sps_Kolicina AS Kol_Ul, 0 AS Kol_Izl, s.Sps_Pros_Cen AS "
                      "Pros_cen, s.Sps_Kolicina * s.Sps_Pros_Cen AS Nab_Vred_Ul, 0 AS "
                      "Nab_Vred_Izl, s.Sps_Prod_Cen AS Prod_Cen, CASE WHEN l.Zlg_Prod_Cen <> 0 "
                      "THEN s.Sps_Kolicina * s.Sps_Prod_Cen ELSE 0 END AS Prod_Vred_Ul, 0 AS "
                      "Prod_Vred_Izl FROM Stv_Ps s JOIN Zag_Ps z ON z.Zps_Id = s.Zps_Id JOIN "
                      "Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Dnevnik d ON d.Kom_Id = "
                      "z.Kom_Id AND d.Dnev_Dok = 'PS' AND d.Dnev_Ident = z.Zps_Id LEFT JOIN "
                      "Dokument dk ON dk.Dok_Oznaka = 'PS' WHERE z.Zps_Knj <> 0"),
            .vrsta = IzvoriKartice::Vrsta::Prijem};
}

// The lines as the type-level lists read them: a receipt each.
RecordSet stavkePS(const QSqlDatabase& db, int komId, int zpsId) {
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, s.Sps_Kolicina AS Kol_Ul, 0 AS Kol_Izl, "
                       "s.Sps_Pros_Cen AS Pros_Cena, s.Sps_Prod_Cen AS Prod_Cena FROM Stv_Ps s "
                       "JOIN Zag_Ps z ON z.Zps_Id = s.Zps_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                       "WHERE z.Zps_Id = :ZpsId") +
                         (komId > 0 ? s(" AND z.Kom_Id = :KomId") : QString()) +
                         s(" ORDER BY r.Rob_Sifra, s.Sps_Id"),
                     komId > 0 ? Sql::Vezivanja{{s("ZpsId"), zpsId}, {s("KomId"), komId}}
                               : Sql::Vezivanja{{s("ZpsId"), zpsId}});
}

// Its header declared once; the lines have a screen of their own.
dokument::Opis deklaracijaPS() {
    return {.kod = s("PS"),
            .dijalog = s("F_ZPS_Det"),
            .registar = s("F_ZPS_List"),
            .zaglavlje = kTabelaPocetnogStanja,
            .polja = dokument::opisi(kPocetnoStanje)};
}

}  // namespace

void Registruj() {
    Shema::registruj(
        {QStringLiteral("stock.pocetno"), 49, QStringLiteral(":/stock/pocetno/schema.sql"), {}});
    registrujProcedure();
    // The ordinals (the opening stocks' numbers) an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(s("PS"), s("Zag_Ps"), s("Zps_Red_Br"), s("Zps_Red_Br_Ponovljen"));
    // The menu's name of the making of the year's opening stocks.
    modMetod::registruj(s("clsZPS"),
                        {[]() -> QObject* { return new PocetnaStanja; },
                         {s("NapraviSvaPocetnaStanja"), s("TrebaNapravitiPocetnoStanje")}});
    zorel::dokumenti::registruj({.kod = s("PS"),
                                 .knjizenje = knjizenjePS(),
                                 .kartica = izvorKarticePS(),
                                 .stavke = StavkeDokumenta::Izvor{.stavke = stavkePS},
                                 .deklaracija = deklaracijaPS()});
    modMetod::registruj(s("F_ZPS_List"), {[] { return new F_ZPS_List; }, {s("Show")}});
    modMetod::registruj(s("F_ZPS_Det"), {[] { return new F_ZPS_Det; }, {s("Show")}});
    modMetod::registruj(s("F_SPS"), {[] { return new F_SPS; }, {s("Show")}});
}

}  // namespace zorel::stock::pocetno
