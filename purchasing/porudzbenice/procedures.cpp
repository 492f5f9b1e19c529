// The procedures of the purchase orders (Zu_Por), their items (Su_Por) and the closing records
// against incoming invoice items (Poruceno_Primljeno).
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "purchasing/porudzbenice/Porudzbenica.h"

namespace zorel::purchasing::porudzbenice {
namespace {
using namespace ParametriProcedure;

// The name is the only tie between a procedure and its caller: clsPorudzbenica passes the same
// text, so a changed spelling shows up at run time, not when building.
void regPorudzbenice(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The headers with the supplier's name and address and the sum of the items' values (also as
// Zupor_Vrednost, the register's name of it).
const char* const kZaglavljaPorudzbenica =
    "SELECT z.Zupor_Id, z.Kom_Id, z.Zlg_Id, zl.Zlg_Naziv, z.Pl_Id, z.Zupor_Red_Br, "
    "z.Zupor_Br_Dok, pl.Pl_Naziv, pl.Pl_Adresa, z.Zupor_Datum, z.Zupor_Napomena, "
    "COALESCE(v.Vrednost, 0) AS Vrednost, COALESCE(v.Vrednost, 0) AS Zupor_Vrednost, "
    "z.Zupor_Potvrdjeno_1, z.Zupor_Potvrdjeno_2, z.Zupor_Zatvorena FROM Zu_Por z LEFT JOIN "
    "Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN "
    "(SELECT s.Zupor_Id, SUM(s.Supor_Vrednost) AS Vrednost FROM Su_Por s JOIN Zu_Por zz ON "
    "zz.Zupor_Id = s.Zupor_Id WHERE %1 GROUP BY s.Zupor_Id) v ON v.Zupor_Id = z.Zupor_Id ";

// The condition limits which orders are summed and must use the inner alias zz, while each caller
// repeats it for z in the outer WHERE. The two have to agree: an order listed outside but left out
// of the sum would show a value of 0 through COALESCE.
QString zaglavlja(const char* uslovVrednosti) {
    return QLatin1String(kZaglavljaPorudzbenica).arg(QLatin1String(uslovVrednosti));
}

// The items with the article's codes, name, unit and manufacturer and what was received of them.
const char* const kStavkePorudzbenica =
    "SELECT s.Supor_Id, s.Zupor_Id, s.Rob_Id, s.Supor_Red_Br, s.Supor_Opis, r.Rob_Sifra, "
    "r.Rob_Sifra_Dob, r.Rob_NAZIV, jm.Jm_Oznaka, s.Supor_Kolicina, s.Supor_Cena, "
    "s.Supor_Vrednost, COALESCE((SELECT SUM(pp.Pp_Kolicina) FROM Poruceno_Primljeno pp WHERE "
    "pp.Supor_Id = s.Supor_Id), 0) AS Primljena_Kolicina, pr.Pl_Naziv AS Proizvodjac, "
    "r.Grp_Id, g.Grp_Naziv FROM Su_Por s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN "
    "Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = "
    "r.Pl_Id_Proizvodjac LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id ";

// The add or change procedure of the kit with the item's value written as quantity x price,
// whatever the caller gave.
void saVrednoscu(const QString& ime) {
    // Fetched before the replacement and captured by value, since the name leads to the wrapper
    // afterwards. The procedure must therefore already be registered.
    const Procedura kit = KatalogProcedura::procedura(ime);
    KatalogProcedura::zameni(ime, [kit](PozivProcedure& p) {
        // Rebuilds the parameter list without the caller's value, whatever the case of its name,
        // so exactly one is left. For 2.4 at 1.99 the stored value is 4.78, even if the caller
        // sent something else.
        ListaParametara l;
        for (const Parametar& x : p.parametri())
            if (x.ime.compare(s("@Vrednost"), Qt::CaseInsensitive) != 0) l << x;
        l << Parametar{s("@Vrednost"), 5, 8,
                       VrednostStavkePorudzbenice(p.pDouble(s("Kolicina")), p.pDouble(s("Cena")))};
        PozivProcedure poziv(p.db(), l);
        kit(poziv);
        // The inner call has its own output, which has to be handed back, or an add would lose the
        // new item's id.
        p.postaviIzlaz(poziv.izlaz());
    });
}

void registrujZaglavlja() {
    // One field description serves both the add and the change procedure, so the two stay in step
    // when a field is added.
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kPorudzbenica);
    dokument::registrujDodaj(s("s_Zu_Por_Dodaj"), kTabelaPorudzbenice, zaglavlje);
    dokument::registrujIzmeni(s("s_Zu_Por_Izmeni"), kTabelaPorudzbenice, zaglavlje);
    // The order goes with its items and their closing records.
    regPorudzbenice("s_Zu_Por_Brisi", [](PozivProcedure& p) {
        // Closings go first because they are found through the order's items; once those rows were
        // deleted, the subquery would match nothing and the closings would remain.
        p.izvrsi(s("DELETE FROM Poruceno_Primljeno WHERE Supor_Id IN (SELECT Supor_Id FROM Su_Por "
                   "WHERE Zupor_Id = :ZuporId)"),
                 {ceo(p, "ZuporId")});
        p.izvrsi(s("DELETE FROM Su_Por WHERE Zupor_Id = :ZuporId"), {ceo(p, "ZuporId")});
        // The output comes from the header's delete alone, not from the deletes of items and
        // closings before it.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zu_Por WHERE Zupor_Id = :ZuporId"), {ceo(p, "ZuporId")}));
    });
    // Ordinals restart each year, so the list mixes years: ordinal 7 of 2025 stands beside ordinal
    // 7 of 2026, the lower id first.
    regPorudzbenice("s_Zu_Por_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavlja("zz.Kom_Id = :KomId") +
                               s("WHERE z.Kom_Id = :KomId ORDER BY z.Zupor_Red_Br, z.Zupor_Id"),
                           {ceo(p, "KomId")}));
    });
    regPorudzbenice("s_Zu_Por_Lista_Po_Periodu", [](PozivProcedure& p) {
        // The period stands in both conditions, so only the items of listed orders are summed. The
        // two dates themselves belong to it.
        p.vratiSkup(p.upit(
            zaglavlja("zz.Kom_Id = :KomId AND zz.Zupor_Datum >= :Od AND zz.Zupor_Datum <= :Do") +
                s("WHERE z.Kom_Id = :KomId AND z.Zupor_Datum >= :Od AND z.Zupor_Datum <= :Do "
                  "ORDER BY z.Zupor_Red_Br, z.Zupor_Id"),
            {ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")}));
    });
    regPorudzbenice("s_Zu_Por_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavlja("zz.Zupor_Id = :ZuporId") + s("WHERE z.Zupor_Id = :ZuporId"),
                           {ceo(p, "ZuporId")}));
    });
    // Each sets its own flag only.
    regPorudzbenice("s_Zu_Por_Potvrdi_1", [](PozivProcedure& p) {
        // A set flag is stored as -1 and a cleared one as 0, so code reading it should test for
        // non-zero, not for 1.
        p.postaviIzlaz(
            p.izvrsi(s("UPDATE Zu_Por SET Zupor_Potvrdjeno_1 = -1 WHERE Zupor_Id = :ZuporId"),
                     {ceo(p, "ZuporId")}));
    });
    regPorudzbenice("s_Zu_Por_Potvrdi_2", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("UPDATE Zu_Por SET Zupor_Potvrdjeno_2 = -1 WHERE Zupor_Id = :ZuporId"),
                     {ceo(p, "ZuporId")}));
    });
    // A copy is confirmed by nobody yet.
    regPorudzbenice("s_Zu_Por_Ponisti_Potvrde", [](PozivProcedure& p) {
        // Both flags are cleared by one statement, so an order can't end up with only one of them
        // reset.
        p.postaviIzlaz(p.izvrsi(s("UPDATE Zu_Por SET Zupor_Potvrdjeno_1 = 0, Zupor_Potvrdjeno_2 = "
                                  "0 WHERE Zupor_Id = :ZuporId"),
                                {ceo(p, "ZuporId")}));
    });
}

void registrujStavke() {
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaPorudzbenice);
    dokument::registrujDodaj(s("s_Su_Por_Dodaj"), kTabelaStavkiPorudzbenice, stavke);
    dokument::registrujIzmeni(s("s_Su_Por_Izmeni"), kTabelaStavkiPorudzbenice, stavke);
    // Has to follow the two registrations above, because it looks the procedures up by name and
    // wraps them.
    saVrednoscu(s("s_Su_Por_Dodaj"));
    saVrednoscu(s("s_Su_Por_Izmeni"));
    // The item goes with its closing records.
    regPorudzbenice("s_Su_Por_Brisi", [](PozivProcedure& p) {
        // Removes the links while the item still exists, so none is left pointing to a deleted
        // item.
        p.izvrsi(s("DELETE FROM Poruceno_Primljeno WHERE Supor_Id = :SuporId"),
                 {ceo(p, "SuporId")});
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Su_Por WHERE Supor_Id = :SuporId"), {ceo(p, "SuporId")}));
    });
    // The article, unit, manufacturer and group are left joins, so an item stays in the list with
    // empty fields when one of them is missing.
    regPorudzbenice("s_Su_Por_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkePorudzbenica) +
                               s("WHERE s.Zupor_Id = :ZuporId ORDER BY s.Supor_Red_Br, s.Supor_Id"),
                           {ceo(p, "ZuporId")}));
    });
    // The items gathered by the article's group: per group the ordered and received quantities
    // and the value.
    regPorudzbenice("s_Su_Por_Lista_Po_Grupama", [](PozivProcedure& p) {
        // Grouping runs over finished item rows, where each item's receipts are already summed. An
        // item of 10 received as 4 and 6 adds 10 ordered and 10 received; joining the closings
        // directly would count it once per closing and give 20 ordered. Items without a group
        // gather in one row with an empty group.
        p.vratiSkup(
            p.upit(s("SELECT x.Grp_Id, x.Grp_Naziv, SUM(x.Supor_Kolicina) AS Supor_Kolicina, "
                     "SUM(x.Primljena_Kolicina) AS Primljena_Kolicina, SUM(x.Supor_Vrednost) AS "
                     "Supor_Vrednost FROM (") +
                       QLatin1String(kStavkePorudzbenica) +
                       s("WHERE s.Zupor_Id = :ZuporId) x GROUP BY x.Grp_Id, x.Grp_Naziv ORDER BY "
                         "x.Grp_Naziv"),
                   {ceo(p, "ZuporId")}));
    });
    regPorudzbenice("s_Su_Por_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavkePorudzbenica) + s("WHERE s.Supor_Id = :SuporId"),
                           {ceo(p, "SuporId")}));
    });
    regPorudzbenice("s_Su_Por_Roba_Vec_Postoji_Na_Porudzbi", [](PozivProcedure& p) {
        // Gives the number of the order's items with the article, which the caller reduces to zero
        // or not. An item being edited counts itself as well.
        p.postaviIzlaz(p.skalar(s("SELECT COUNT(*) FROM Su_Por WHERE Zupor_Id = :ZuporId AND "
                                  "Rob_Id = :RobId"),
                                {ceo(p, "ZuporId"), ceo(p, "RobId")}));
    });
}

void registrujZatvaranja() {
    regPorudzbenice("s_Poruceno_Primljeno_Dodaj", [](PozivProcedure& p) {
        // The insert returns a row with the new Pp_Id, so it is run as a scalar query; that id is
        // what DodajZatvaranje passes on.
        p.postaviIzlaz(p.skalar(s("INSERT INTO Poruceno_Primljeno (Supor_Id, Sur_Id, Pp_Kolicina) "
                                  "VALUES (:SuporId, :SurId, :Kolicina) RETURNING Pp_Id"),
                                {id(p, "SuporId"), id(p, "SurId"), broj(p, "Kolicina")}));
    });
    // Only the quantity can change. Tying a closing to another item takes a delete and a new add.
    regPorudzbenice("s_Poruceno_Primljeno_Izmeni", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("UPDATE Poruceno_Primljeno SET Pp_Kolicina = :Kolicina WHERE Pp_Id = :PpId"),
                     {broj(p, "Kolicina"), ceo(p, "PpId")}));
    });
    regPorudzbenice("s_Poruceno_Primljeno_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Poruceno_Primljeno WHERE Pp_Id = :PpId"), {ceo(p, "PpId")}));
    });
    // The inner join brings the order, article and ordered quantity of the linked item, so a
    // closing is returned only together with its item.
    regPorudzbenice("s_Poruceno_Primljeno_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT pp.Pp_Id, pp.Supor_Id, pp.Sur_Id, pp.Pp_Kolicina, s.Zupor_Id, "
                     "s.Rob_Id, s.Supor_Kolicina FROM Poruceno_Primljeno pp JOIN Su_Por s ON "
                     "s.Supor_Id = pp.Supor_Id WHERE pp.Pp_Id = :PpId"),
                   {ceo(p, "PpId")}));
    });
}

}  // namespace

// Has to run before clsPorudzbenica is used, as its calls refer to these procedures by name. The
// three groups don't depend on each other; the order that matters is inside registrujStavke.
void registrujProcedure() {
    registrujZaglavlja();
    registrujStavke();
    registrujZatvaranja();
}

}  // namespace zorel::purchasing::porudzbenice
