// The procedures of the invoice header (from its declaration) and of the cash-discount rules.
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Tekst.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/izlazne/IznosiKasse.h"

namespace zorel::sales::izlazne {
namespace {

// The list and the single-rule procedure share this head, so both return the same columns. It ends
// after the joins with a trailing space, and callers append their WHERE directly. The LEFT JOINs
// keep a rule that names no group or no article; its Grp_NAZIV or Rob_NAZIV is then Null.
const char* kKoloneIzlazneProcedures =
    "SELECT k.Ksk_Id, k.Kom_Id, k.Pl_Id, k.Zir_Id, k.Grp_Id, g.Grp_Naziv AS Grp_NAZIV, k.Rob_Id, "
    "r.Rob_NAZIV, k.Ksk_Za_Valutu, k.Ksk_Rok_Od, k.Ksk_Rok_Do, k.Ksk_Procenat "
    "FROM Kassas_Konto k LEFT JOIN Grupe_Roba g ON g.Grp_Id = k.Grp_Id "
    "LEFT JOIN Roba r ON r.Rob_Id = k.Rob_Id ";

// The four values that adding and changing a rule have in common. The names bound here must match
// the placeholders in both statements; each caller appends the ids that only its own statement
// uses.
Sql::Vezivanja vrednosti(const PozivProcedure& p) {
    return {{s("ZaValutu"), p.p(s("@ZaValutu")).toBool()},
            {s("RokOd"), p.pInt(s("@RokOd"))},
            {s("RokDo"), p.pInt(s("@RokDo"))},
            {s("Procenat"), p.pDouble(s("@Procenat"))}};
}

// The add procedure sets the firm and the series' second flag.
void registrujZaglavljeRacuna() {
    // Describes a parameter that is not among the header's own fields. Only a Broj is marked ceo:
    // KomId gets true, Inostrani false.
    const auto parametar = [](const char* ime, zapis::Vrsta v) {
        dokument::OpisPolja f;
        f.parametar = QLatin1String(ime);
        f.vrsta = v;
        f.ceo = v == zapis::Vrsta::Broj;
        return f;
    };
    // One description of the header's fields serves both registrations below, so adding and
    // changing work from the same list. The two extra columns go to the add procedure alone.
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kZir);
    dokument::registrujDodaj(
        s("s_Zi_Rac_Dodaj"), kTabelaZir, zaglavlje,
        {{s("Kom_Id"), s(":KomId"), {parametar("KomId", zapis::Vrsta::Broj)}},
         {s("Zir_Inostrani"), s(":Inostrani"), {parametar("Inostrani", zapis::Vrsta::Logicki)}}});
    dokument::registrujIzmeni(s("s_Zi_Rac_Izmeni"), kTabelaZir, zaglavlje);
    KatalogProcedura::registruj(s("s_Zi_Rac_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(
            Sql::upitOpstimPlanom(p.db(), upitZaglavljaZir(), {{s("Id"), p.pInt(s("ZirId"))}}));
    });
    KatalogProcedura::registruj(s("s_Zi_Rac_Vidi_Stampa"), [](PozivProcedure& p) {
        p.vratiSkup(Sql::upitOpstimPlanom(p.db(), upitZaglavljaZirZaStampu(),
                                          {{s("Id"), p.pInt(s("ZirId"))}}));
    });
    // What hangs on the invoice and is not removed by a cascade; the delivery notes that it
    // billed stay, untied.
    KatalogProcedura::registruj(s("s_Zi_Rac_Brisi"), [](PozivProcedure& p) {
        // Each of the seven statements below names its only placeholder :Id, so one binding serves
        // them all.
        const Sql::Vezivanja id{{s("Id"), p.pInt(s("ZirId"))}};
        // The order matters. The serial number movements are found through the invoice's rows in
        // Si_Rac, so they must go while those lines still exist, before Zi_Rac is deleted. The
        // delivery notes are untied before the header they point to disappears. Sbp_Ident alone
        // does not identify an invoice line, since other documents' movements use the same column;
        // the 'IR' condition keeps theirs.
        for (const char* sql :
             {"DELETE FROM Ir_Prihodi WHERE Zir_Id = :Id",
              "DELETE FROM Kassas_Konto WHERE Zir_Id = :Id",
              "DELETE FROM Vremenske_Odrednice_Placanja WHERE Zir_Id = :Id",
              "DELETE FROM Serijski_Brojevi_Promene WHERE Sbp_Ident IN (SELECT Sir_Id FROM "
              "Si_Rac WHERE Zir_Id = :Id) AND Dok_Id IN (SELECT Dok_Id FROM Dokument WHERE "
              "Dok_Oznaka = 'IR')",
              "UPDATE Zi_Otp SET Zir_Id = NULL WHERE Zir_Id = :Id",
              "DELETE FROM Zi_Rac WHERE Zir_Id = :Id",
              "DELETE FROM Dnevnik WHERE Dnev_Dok = 'IR' AND Dnev_Ident = :Id"})
            p.izvrsi(QLatin1String(sql), id);
    });
}

}  // namespace

// Must run before any of these procedures is called by name. The handlers capture nothing: each
// reads its parameters and database from the call it is given.
void registrujProcedure() {
    registrujZaglavljeRacuna();
    // One level: the firm's own rules (0, 0), a buyer's (buyer, 0) or an invoice's (0, invoice);
    // a given id is compared as it stands, so that its index serves.
    KatalogProcedura::registruj(s("s_Kassas_Konto_Lista"), [](PozivProcedure& p) {
        // A negative id becomes 0 and so counts as not given. With @PlId = 7 and @ZirId = -1, the
        // condition is the firm's, Pl_Id = 7, and no invoice.
        const int plId = qMax(0, p.pInt(s("@PlId")));
        const int zirId = qMax(0, p.pInt(s("@ZirId")));
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("@KomId"))}};
        QString uslov = s("WHERE k.Kom_Id = :KomId");
        // Each binding is added together with its placeholder, so the statement and its values
        // stay in step whichever branches run.
        if (plId > 0) {
            uslov += s(" AND k.Pl_Id = :PlId");
            v.push_back({s("PlId"), plId});
        } else {
            // A rule without a buyer may hold Null or 0 here, and both must match.
            uslov += s(" AND COALESCE(k.Pl_Id, 0) = 0");
        }
        if (zirId > 0) {
            uslov += s(" AND k.Zir_Id = :ZirId");
            v.push_back({s("ZirId"), zirId});
        } else {
            uslov += s(" AND COALESCE(k.Zir_Id, 0) = 0");
        }
        p.vratiSkup(
            p.upit(QLatin1String(kKoloneIzlazneProcedures) + uslov + s(" ORDER BY k.Ksk_Id"), v));
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kKoloneIzlazneProcedures) + s("WHERE k.Ksk_Id = :KskId"),
                           {{s("KskId"), p.pInt(s("@KskId"))}}));
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Dodaj"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednosti(p);
        // These ids place the rule at its level and are written only here; the change procedure
        // leaves them alone. They are read with pNull, unlike the ids of the other rule
        // procedures.
        v += {{s("KomId"), p.pNull(s("@KomId"))},
              {s("PlId"), p.pNull(s("@PlId"))},
              {s("ZirId"), p.pNull(s("@ZirId"))},
              {s("GrpId"), p.pNull(s("@GrpId"))},
              {s("RobId"), p.pNull(s("@RobId"))}};
        // RETURNING hands back the new rule's id, which becomes the procedure's output value.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Kassas_Konto (Kom_Id, Pl_Id, Zir_Id, Grp_Id, Rob_Id, Ksk_Za_Valutu, "
              "Ksk_Rok_Od, Ksk_Rok_Do, Ksk_Procenat) VALUES (:KomId, :PlId, :ZirId, :GrpId, "
              ":RobId, :ZaValutu, :RokOd, :RokDo, :Procenat) RETURNING Ksk_Id"),
            v));
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednosti(p);
        v.push_back({s("KskId"), p.pInt(s("@KskId"))});
        // Only the terms of the rule change. To move it to another buyer, invoice, group or
        // article, it has to be deleted and added again.
        p.izvrsi(s("UPDATE Kassas_Konto SET Ksk_Za_Valutu = :ZaValutu, Ksk_Rok_Od = :RokOd, "
                   "Ksk_Rok_Do = :RokDo, "
                   "Ksk_Procenat = :Procenat WHERE Ksk_Id = :KskId"),
                 v);
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Kassas_Konto WHERE Ksk_Id = :KskId"),
                 {{s("KskId"), p.pInt(s("@KskId"))}});
    });
    // ---- The pharmacy variant's discount amounts of the invoice's rules.
    KatalogProcedura::registruj(s("s_Kassas_Konto_Lista_Za_Stampu_FARM"), [](PozivProcedure& p) {
        // The condition and the ORDER BY both use the alias k, so the query that IznosiKasse
        // builds must keep that alias and end where an ORDER BY can follow. Here PorId is fixed at
        // 0 beside SvePoreze = 1; the calculation's procedure below sends SvePoreze = 0 with the
        // caller's @PorId.
        p.vratiSkup(
            p.upit(IznosiKasse(s("k.Zir_Id = :ZirId")) + s(" ORDER BY k.Ksk_Rok_Do, k.Ksk_Id"),
                   {{s("ZirId"), p.pInt(s("@ZirId"))}, {s("SvePoreze"), 1}, {s("PorId"), 0}}));
    });
    KatalogProcedura::registruj(s("s_Kassas_Konto_Lista_Za_Obracun_FARM"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(IznosiKasse(s("k.Zir_Id = :ZirId")) + s(" ORDER BY k.Ksk_Rok_Do, k.Ksk_Id"),
                   {{s("ZirId"), p.pInt(s("@ZirId"))},
                    {s("SvePoreze"), 0},
                    {s("PorId"), p.pInt(s("@PorId"))}}));
    });

    // ---- Payment schedule of an invoice or a pre-invoice.
    KatalogProcedura::registruj(s("s_Vremenske_Odrednice_Placanja_Lista"), [](PozivProcedure& p) {
        // Both ids always take part, and 0 stands for a missing one, stored as Null or as 0. With
        // @ZirId = 12 and @ZiprId = 0, the rows of invoice 12 that name no pre-invoice come back;
        // with both 0, the rows tied to neither.
        p.vratiSkup(p.upit(s("SELECT Vop_Id, Zir_Id, Zipr_Id, Vop_Opis, Vop_Procenat FROM "
                             "Vremenske_Odrednice_Placanja WHERE COALESCE(Zir_Id, 0) = :ZirId "
                             "AND COALESCE(Zipr_Id, 0) = :ZiprId ORDER BY Vop_Id"),
                           {{s("ZirId"), qMax(0, p.pInt(s("@ZirId")))},
                            {s("ZiprId"), qMax(0, p.pInt(s("@ZiprId")))}}));
    });
    KatalogProcedura::registruj(s("s_Vremenske_Odrednice_Placanja_Dodaj"), [](PozivProcedure& p) {
        // The output value is the new row's Vop_Id.
        p.postaviIzlaz(p.skalar(s("INSERT INTO Vremenske_Odrednice_Placanja (Zir_Id, Zipr_Id, "
                                  "Vop_Opis, Vop_Procenat) VALUES (:ZirId, :ZiprId, :Opis, "
                                  ":Procenat) RETURNING Vop_Id"),
                                {{s("ZirId"), p.pNull(s("@ZirId"))},
                                 {s("ZiprId"), p.pNull(s("@ZiprId"))},
                                 {s("Opis"), p.pText(s("@Opis"))},
                                 {s("Procenat"), p.pDouble(s("@Procenat"))}}));
    });
    KatalogProcedura::registruj(s("s_Vremenske_Odrednice_Placanja_Izmeni"), [](PozivProcedure& p) {
        // Unlike the change of a discount rule, this passes on the number of rows changed: 0 tells
        // the caller that no row has this Vop_Id.
        p.postaviIzlaz(p.izvrsi(s("UPDATE Vremenske_Odrednice_Placanja SET Vop_Opis = :Opis, "
                                  "Vop_Procenat = :Procenat WHERE Vop_Id = :VopId"),
                                {{s("Opis"), p.pText(s("@Opis"))},
                                 {s("Procenat"), p.pDouble(s("@Procenat"))},
                                 {s("VopId"), p.pInt(s("@VopId"))}}));
    });
    KatalogProcedura::registruj(s("s_Vremenske_Odrednice_Placanja_Brisi"), [](PozivProcedure& p) {
        // The output is again the row count, 0 when there was nothing to delete.
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Vremenske_Odrednice_Placanja WHERE Vop_Id = :VopId"),
                                {{s("VopId"), p.pInt(s("@VopId"))}}));
    });

    KatalogProcedura::registruj(s("s_Tipovi_Izlaznih_Racuna_Lista"), [](PozivProcedure& p) {
        // Tir_Id settles the order of types with the same Tir_Oznaka, so the list comes out the
        // same each time.
        p.vratiSkup(
            p.upit(s("SELECT Tir_Id, Tir_Oznaka, Tir_Naziv FROM Tipovi_Izlaznih_Racuna "
                     "ORDER BY Tir_Oznaka, Tir_Id")));
    });
}

}  // namespace zorel::sales::izlazne
