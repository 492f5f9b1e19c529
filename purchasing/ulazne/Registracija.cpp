// Incoming goods invoices: the tables, the procedures and the invoice's entries in the stock
// folder's registries (code "UR").
#include "core/modBaza.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/artikli/Etikete.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/PopravkeNivelacija.h"
#include "ui/dijalozi/Izbori.h"

namespace zorel {
namespace purchasing::knjiga {
void registrujProcedure();
}
namespace purchasing::kalkulacije {
void registrujProcedure();
}

namespace purchasing::ulazne {

void registrujProcedure();
void registrujUplate();

namespace {

QString s(const char* t) { return QLatin1String(t); }

RecordSet stavke(const QSqlDatabase& db, int komId, int zurId) {
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, s.Sur_Kolicina AS Kol_Ul, 0.0 AS Kol_Izl, "
                       "s.Sur_Neto_Cen AS Pros_Cena, s.Sur_Prod_Cen AS Prod_Cena FROM Su_Rac s "
                       "JOIN Zu_Rac z ON z.Zur_Id = s.Zur_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                       "WHERE z.Zur_Id = :ZurId") +
                         (komId > 0 ? s(" AND z.Kom_Id = :KomId") : QString()) +
                         s(" ORDER BY s.Sur_Red_Br, s.Sur_Id"),
                     komId > 0 ? Sql::Vezivanja{{s("ZurId"), zurId}, {s("KomId"), komId}}
                               : Sql::Vezivanja{{s("ZurId"), zurId}});
}

// One row per posted invoice of the location and tax rate of its items, by posting date.
RecordSet poStopama(const QSqlDatabase& db, int komId, int zlgId, const QDateTime& od,
                    const QDateTime& doDatuma) {
    return Sql::upit(
        db,
        s("SELECT z.Zur_Datum_Knjizenja AS Datum, z.Zur_Br_Dok AS Osnov, "
          "SUM(s.Sur_Vrednost) AS Nabavna_Vrednost, "
          "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0))) - "
          "SUM(s.Sur_Vrednost) AS RuC, "
          "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0))) AS "
          "Prodajna_Vrednost_Bez_PDV, COALESCE(p.Por_Stopa, 0) AS Poreska_Stopa, "
          "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen * COALESCE(p.Por_Stopa, 0) / (100 + "
          "COALESCE(p.Por_Stopa, 0))) AS Iznos_Poreza, SUM(s.Sur_Kolicina * s.Sur_Prod_Cen) AS "
          "Prodajna_Vrednost FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id "
          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "WHERE z.Kom_Id = :KomId AND z.Zlg_Id = :ZlgId AND z.Zur_Proknjizeno <> 0 AND "
          "z.Zur_Datum_Knjizenja >= :Od AND z.Zur_Datum_Knjizenja < :Posle "
          "GROUP BY z.Zur_Id, z.Zur_Datum_Knjizenja, z.Zur_Br_Dok, s.Por_Id, p.Por_Stopa "
          "ORDER BY z.Zur_Datum_Knjizenja, z.Zur_Id, COALESCE(p.Por_Stopa, 0)"),
        {{s("KomId"), komId},
         {s("ZlgId"), zlgId},
         {s("Od"), od.date().startOfDay()},
         {s("Posle"), doDatuma.date().addDays(1).startOfDay()}});
}

}  // namespace

void registrujKnjizenje() {
    Knjizenje::registruj(s("UR"), {.Proknjizi = [](int& id) { return clsZur().Proknjizi(id); },
                                   .Rasknjizi = [](int& id) { return clsZur().Rasknjizi(id); },
                                   .zaglavlje = {.tabela = s("Zu_Rac"),
                                                 .kljuc = s("Zur_Id"),
                                                 .proknjizenoRob = s("Zur_Proknjizeno"),
                                                 .oznakaOpisa = s("UR br. "),
                                                 .redBr = s("Zur_Red_Br")}});
}

// The posted items as receipts at the price they entered stock (outside the VAT system an
// invoice with VAT brings its input VAT into it), dated as the journal row.
void registrujIzvorKartice() {
    const char* cena =
        "CASE WHEN z.Zur_PDV <> 0 AND COALESCE(fp.Pl_PDV, 0) = 0 THEN s.Sur_Neto_Cen * "
        "(100 + COALESCE(p.Por_Stopa, 0)) / 100 ELSE s.Sur_Neto_Cen END";
    IzvoriKartice::registruj(
        s("UR"),
        {.upit = s("SELECT z.Zlg_Id, z.Mag_Id, s.Rob_Id, s.Sur_Id AS ID, d.Dnev_Dok, "
                   "d.Dnev_Red_Br, d.Dnev_Opis, d.Dok_Id, z.Pl_Id, z.Zur_Datum AS Datum, "
                   "z.Zur_Br_Dok AS Br_Dok, s.Sur_Kolicina AS Kol_Ul, 0 AS Kol_Izl, ") +
                 QLatin1String(cena) +
                 s(" AS Pros_cen, CASE WHEN s.Sur_Kolicina = 0 THEN "
                   "s.Sur_Vrednost ELSE s.Sur_Kolicina * ") +
                 QLatin1String(cena) +
                 s(" END AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, s.Sur_Prod_Cen AS Prod_Cen, "
                   "CASE WHEN l.Zlg_Prod_Cen <> 0 THEN s.Sur_Kolicina * s.Sur_Prod_Cen ELSE 0 "
                   "END AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl "
                   "FROM Su_Rac s JOIN Zu_Rac z ON z.Zur_Id = s.Zur_Id "
                   "JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
                   "JOIN Komitenti k ON k.Kom_Id = z.Kom_Id "
                   "LEFT JOIN Pravna_Lica fp ON fp.Pl_Id = k.Pl_Id "
                   "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
                   "JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'UR' "
                   "AND d.Dnev_Ident = z.Zur_Id WHERE z.Zur_Proknjizeno <> 0"),
         .vrsta = IzvoriKartice::Vrsta::Prijem});
    // On a location kept at selling prices the reconstruction repairs the invoice's levellings
    // and gives its lines of an article their highest selling price.
    PopravkeNivelacija::registruj(
        s("UR"),
        {.varijanta = PopravkeNivelacija::Varijanta::UlaznaFaktura,
         .dokument = s("SELECT Zur_Id FROM Su_Rac WHERE Sur_Id = :Id"),
         .izjednaciCene = s("UPDATE Su_Rac SET Sur_Prod_Cen = (SELECT MAX(x.Sur_Prod_Cen) FROM "
                            "Su_Rac x WHERE x.Zur_Id = Su_Rac.Zur_Id AND x.Rob_Id = "
                            "Su_Rac.Rob_Id) WHERE Zur_Id = :Dok AND Rob_Id = :Rob")});
}

// An invoice's shelf labels: the lines of the levellings it made at their new prices, or every
// item at its selling price (also when the choice is cancelled).
void registrujEtikete() {
    Etikete::registruj(Etikete::Dokument::UlazniRacun, [](int zurId, bool& poKomadu) {
        poKomadu = false;
        izbori::Opcije o;
        o.lngBrojOpcija = 2;
        o.strNaziv1 = s("Promenjene cene");
        o.strNaziv2 = s("Sve sa ra~una");
        izbori::Prikazi(o);
        const QString upit =
            o.lngOpcija == 1
                ? s("s.Sniv_Nova_Cena AS Cena FROM Stv_Niv s INNER JOIN Zag_Niv z ON z.Zniv_Id = "
                    "s.Zniv_Id INNER JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE z.Zniv_Ident = :Id "
                    "AND z.Zniv_Dok_Osnov = 'UR' ORDER BY z.Zniv_Id, s.Sniv_Red_Br, s.Sniv_Id")
                : s("s.Sur_Prod_Cen AS Cena FROM Su_Rac s INNER JOIN Zu_Rac z ON z.Zur_Id = "
                    "s.Zur_Id INNER JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zur_Id = :Id "
                    "ORDER BY s.Sur_Red_Br, s.Sur_Id");
        return Sql::upit(modBaza::cnBaza(), Etikete::KoloneIzvora() + upit, {{s("Id"), zurId}});
    });
}

void Registruj() {
    Shema::registruj({QStringLiteral("purchasing.knjiga"),
                      63,
                      QStringLiteral(":/purchasing/knjiga/schema.sql"),
                      {}});
    Shema::registruj({QStringLiteral("purchasing.ulazne"),
                      64,
                      QStringLiteral(":/purchasing/ulazne/schema.sql"),
                      {}});
    knjiga::registrujProcedure();
    kalkulacije::registrujProcedure();
    registrujProcedure();
    registrujKnjizenje();
    StavkeDokumenta::registruj(s("UR"), {.stavke = stavke, .poStopama = poStopama});
    registrujIzvorKartice();
    registrujEtikete();
    registrujUplate();
}

}  // namespace purchasing::ulazne
}  // namespace zorel
