// The procedures of the payments to natural persons: batches and items (declared with the
// document kit), their sums and counts, a person's card, and the sales agents' payments. Sums and
// counts over no item are 0.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/isplate/IsplataFizickimLicima.h"
#include "payroll/isplate/Registracija.h"

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

// Every name registered through here is a plain Latin-1 literal, and the callable is moved into
// the catalogue.
void regIsplateFL(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The employment class @Zap: 0 the items of payees not employed, 1 of employed ones, 2 all.
#define ZOREL_ZAP_ISPLATE_FL \
    "(:Zap = 2 OR (:Zap = 1 AND i.Ifl_Zaposlen <> 0) OR (:Zap = 0 AND i.Ifl_Zaposlen = 0))"

// The batches of `uslov` with their type's rates, their method and their items' sums.
QString zaglavljaIsplateFL(const char* uslov, const char* zbirovi) {
    // The sums are built in a subquery grouped by batch and joined with LEFT JOIN, so a batch
    // without items still appears, with 0 in its sums and counts. `zbirovi` limits the items
    // inside the subquery and `uslov` the batches outside it; both must cover the same batches, or
    // a batch would show 0 although it has items. With 5 items, 2 of them of employed payees,
    // Broj_Nezaposlenih is 5 - 2 = 3.
    return s("SELECT z.Zifl_Id, z.Kom_Id, z.Zifl_Red_Br, z.Zifl_Datum, z.Zifl_Datum_Isplate, "
             "z.Zifl_Napomena, z.Vifl_Id, v.Vifl_NAZIV, z.Npl_Id, n.Npl_Naziv AS Npl_NAZIV, "
             "v.Vifl_Doprinos, v.Vifl_Doprinos_Zdravstvo, v.Vifl_Porez, "
             "v.Vifl_Procenat_Normiranja, v.Vifl_Bruto_Koeficijent, v.Vifl_Granica, v.Vifl_OPJ, "
             "v.Vifl_OPJ_Grupa, COALESCE(sz.Neto, 0) AS Isplata_Neto, COALESCE(sz.Broj, 0) AS "
             "Broj_Isplata, COALESCE(sz.Zaposlenih, 0) AS Broj_Zaposlenih, COALESCE(sz.Broj, 0) - "
             "COALESCE(sz.Zaposlenih, 0) AS Broj_Nezaposlenih FROM Zag_Isplate_Fizickim_Licima z "
             "LEFT JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = z.Vifl_Id LEFT JOIN "
             "Nacin_Placanja n ON n.Npl_Id = z.Npl_Id LEFT JOIN (SELECT i.Zifl_Id, "
             "SUM(i.Ifl_Iznos) "
             "AS Neto, COUNT(*) AS Broj, SUM(CASE WHEN i.Ifl_Zaposlen <> 0 THEN 1 ELSE 0 END) AS "
             "Zaposlenih FROM Isplate_Fizickim_Licima i WHERE ") +
           QLatin1String(zbirovi) + s(" GROUP BY i.Zifl_Id) sz ON sz.Zifl_Id = z.Zifl_Id WHERE ") +
           QLatin1String(uslov);
}

// The items of `uslov` with the person's name, municipality and place and the item type's rates.
QString stavkeIsplateFL(const char* uslov) {
    // The LEFT JOINs keep an item whose person, place or type is missing. COALESCE is needed
    // because joining text with NULL gives NULL; TRIM then removes the blank left over when only
    // the surname or only the first name is there. The rates come from the item's own type, not
    // from the batch's. `uslov` is pasted in as SQL and may end with an ORDER BY, while values are
    // passed as bindings.
    return s("SELECT i.Ifl_Id, i.Zifl_Id, i.Kom_Id, i.Fl_Id, TRIM(COALESCE(f.FL_PREZIME, '') || ' "
             "' "
             "|| COALESCE(f.FL_IME, '')) AS Fl_Naziv, o.Ops_NAZIV, m.MES_NAZIV, i.Ifl_Red_Br, "
             "i.Ifl_Datum, i.Ifl_Kolicina, i.Ifl_Iznos, i.Ifl_Napomena, i.Ifl_Zaposlen, i.Npl_Id, "
             "i.Vifl_Id, v.Vifl_NAZIV, v.Vifl_OPJ, v.Vifl_OPJ_Grupa, v.Vifl_Granica, "
             "v.Vifl_Bruto_Koeficijent, v.Vifl_Porez, v.Vifl_Doprinos, v.Vifl_Doprinos_Zdravstvo, "
             "v.Vifl_Procenat_Normiranja FROM Isplate_Fizickim_Licima i LEFT JOIN Fizicka_Lica f "
             "ON f.Fl_Id = i.Fl_Id LEFT JOIN Opstine o ON o.Ops_Id = f.Ops_Id LEFT JOIN Mesta m ON "
             "m.Mes_Id = f.Mes_Id LEFT JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = "
             "i.Vifl_Id WHERE ") +
           QLatin1String(uslov);
}

// The firm's items of the batches dated from @Od to @Do (either end open when not given), of
// the type @ViflId (all when 0 or less) and the employment class.
QString razdobljeIsplateFL(const char* izraz) {
    // `izraz` is the aggregate to select, so the sum and the count share one filter and cannot
    // drift apart. Each optional condition has a flag that switches it off when 1. The upper end
    // is compared with < against the start of the day after @Do, so a batch dated during the last
    // day is still inside. The dates tested are the batch's, not the item's. The joined macro
    // needs the alias i and a binding for :Zap; a value other than 0, 1 or 2 matches no item.
    return s("SELECT ") + QLatin1String(izraz) +
           s(" FROM Isplate_Fizickim_Licima i JOIN Zag_Isplate_Fizickim_Licima z ON z.Zifl_Id = "
             "i.Zifl_Id WHERE i.Kom_Id = :KomId AND (:BezOd = 1 OR z.Zifl_Datum >= :Od) AND "
             "(:BezDo = 1 OR z.Zifl_Datum < :Posle) AND (:SveVrste = 1 OR i.Vifl_Id = :ViflId) "
             "AND " ZOREL_ZAP_ISPLATE_FL);
}

// Supplies every placeholder of razdobljeIsplateFL, so a placeholder added to that text needs its
// binding here.
Sql::Vezivanja vezivanjaRazdobljaFL(const PozivProcedure& p) {
    Sql::Vezivanja v{ceo(p, "KomId")};
    v += razdobljeIsplataFL(p);
    // With ViflId 0 SveVrste is 1 and the type condition is met by every item; with ViflId 5 it is
    // 0 and only items of type 5 remain.
    v += Sql::Vezivanja{
        {s("SveVrste"), p.pInt(s("ViflId")) <= 0 ? 1 : 0}, ceo(p, "ViflId"), ceo(p, "Zap")};
    return v;
}

void registrujZaglavljaIsplataFL() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kZaglavljeIsplateFL);
    dokument::registrujDodaj(s("s_Zag_Isplate_Fizickim_Licima_Dodaj"), kTabelaZaglavljaIsplataFL,
                             zaglavlje, {dokument::firmaDokumenta()});
    // A changed type or method carries over to the batch's items, in the same unit.
    const QString izmeni = s("s_Zag_Isplate_Fizickim_Licima_Izmeni");
    // Must be registered before the replacement below, which takes this procedure out of the
    // catalogue and wraps it.
    dokument::registrujIzmeni(izmeni, kTabelaZaglavljaIsplataFL, zaglavlje);
    // The capture is evaluated before zameni is called, so `zaglavlja` holds the plain change of
    // the batch. Looking the name up inside the lambda instead would find the wrapper itself and
    // never end.
    KatalogProcedura::zameni(
        izmeni, [zaglavlja = KatalogProcedura::procedura(izmeni)](PozivProcedure& p) {
            // The batch is changed first, then its items.
            zaglavlja(p);
            // Rewrites all items of the batch even when neither value has changed, so an item that
            // held a different type or method loses it.
            p.izvrsi(s("UPDATE Isplate_Fizickim_Licima SET Vifl_Id = :ViflId, Npl_Id = :NplId "
                       "WHERE Zifl_Id = :ZiflId"),
                     {id(p, "ViflId"), id(p, "NplId"), ceo(p, "ZiflId")});
        });
    // The batch with its items; the rows deleted as the output.
    regIsplateFL("s_Zag_Isplate_Fizickim_Licima_Brisi", [](PozivProcedure& p) {
        // The items go first, so none is left pointing to a deleted batch.
        p.izvrsi(s("DELETE FROM Isplate_Fizickim_Licima WHERE Zifl_Id = :ZiflId"),
                 {ceo(p, "ZiflId")});
        // Only the batch's own row counts in the output: a batch with 3 items gives 1, not 4, and
        // an unknown ZiflId gives 0.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Zag_Isplate_Fizickim_Licima WHERE Zifl_Id = :ZiflId"),
                     {ceo(p, "ZiflId")}));
    });
    regIsplateFL("s_Zag_Isplate_Fizickim_Licima_Lista", [](PozivProcedure& p) {
        // The one binding KomId serves both the outer condition and the one in the subquery, which
        // therefore sums only this firm's items. Zifl_Id comes last in the order to settle batches
        // with equal date and ordinal.
        p.vratiSkup(p.upit(zaglavljaIsplateFL("z.Kom_Id = :KomId ORDER BY z.Zifl_Datum, "
                                              "z.Zifl_Red_Br, z.Zifl_Id",
                                              "i.Kom_Id = :KomId"),
                           {ceo(p, "KomId")}));
    });
    regIsplateFL("s_Zag_Isplate_Fizickim_Licima_Vidi", [](PozivProcedure& p) {
        // The subquery is narrowed to the same batch, so the items of other batches are not
        // grouped for nothing.
        p.vratiSkup(p.upit(zaglavljaIsplateFL("z.Zifl_Id = :ZiflId", "i.Zifl_Id = :ZiflId"),
                           {ceo(p, "ZiflId")}));
    });
}

void registrujStavkeIsplataFL() {
    // One description of the fields serves the add and the change; the add alone also gets the
    // firm.
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kStavkaIsplateFL);
    dokument::registrujDodaj(s("s_Isplate_Fizickim_Licima_Dodaj"), kTabelaIsplataFL, stavke,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Isplate_Fizickim_Licima_Izmeni"), kTabelaIsplataFL, stavke);
    regIsplateFL("s_Isplate_Fizickim_Licima_Brisi", [](PozivProcedure& p) {
        // The batch stays even when its last item goes; it is then listed with sums of 0. The
        // output is 1 for a deleted item and 0 when there was none with that Ifl_Id.
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Isplate_Fizickim_Licima WHERE Ifl_Id = :IflId"),
                                {ceo(p, "IflId")}));
    });
    regIsplateFL("s_Isplate_Fizickim_Licima_Lista", [](PozivProcedure& p) {
        // Both firm and batch must match, so a batch number of another firm gives an empty set.
        p.vratiSkup(p.upit(stavkeIsplateFL("i.Kom_Id = :KomId AND i.Zifl_Id = :ZiflId ORDER BY "
                                           "i.Ifl_Red_Br, i.Ifl_Id"),
                           {ceo(p, "KomId"), ceo(p, "ZiflId")}));
    });
    regIsplateFL("s_Isplate_Fizickim_Licima_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkeIsplateFL("i.Ifl_Id = :IflId"), {ceo(p, "IflId")}));
    });
    // Every item of the person in the firm, by the batches' dates and ordinals.
    regIsplateFL("s_Isplate_Fizickim_Licima_Kartica", [](PozivProcedure& p) {
        // The batch is joined with a plain JOIN because the card takes its ordinal and date from
        // there, so an item without a batch is left out. The other tables may lack a row without
        // hiding the item. The payment method is read from the item, not from the batch.
        p.vratiSkup(p.upit(
            s("SELECT i.Ifl_Id, i.Fl_Id, z.Zifl_Red_Br, z.Zifl_Datum, i.Vifl_Id, v.Vifl_NAZIV, "
              "n.Npl_Naziv AS Npl_NAZIV, TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || "
              "COALESCE(f.FL_IME, '')) AS Fl_Naziv, o.Ops_NAZIV, i.Ifl_Iznos, m.MES_NAZIV, "
              "v.Vifl_Doprinos, v.Vifl_Doprinos_Zdravstvo, v.Vifl_Porez, "
              "v.Vifl_Procenat_Normiranja, v.Vifl_OPJ, i.Ifl_Zaposlen FROM "
              "Isplate_Fizickim_Licima i JOIN Zag_Isplate_Fizickim_Licima z ON z.Zifl_Id = "
              "i.Zifl_Id LEFT JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = i.Vifl_Id LEFT "
              "JOIN Nacin_Placanja n ON n.Npl_Id = i.Npl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = "
              "i.Fl_Id LEFT JOIN Opstine o ON o.Ops_Id = f.Ops_Id LEFT JOIN Mesta m ON m.Mes_Id = "
              "f.Mes_Id WHERE i.Kom_Id = :KomId AND i.Fl_Id = :FlId ORDER BY z.Zifl_Datum, "
              "z.Zifl_Red_Br, i.Ifl_Red_Br, i.Ifl_Id"),
            {ceo(p, "KomId"), ceo(p, "FlId")}));
    });
    regIsplateFL("s_Isplate_Fizickim_Licima_Zbirno_Po_Razdoblju", [](PozivProcedure& p) {
        // SUM over no rows is NULL; COALESCE turns it into 0.
        p.postaviIzlaz(
            p.skalar(razdobljeIsplateFL("COALESCE(SUM(i.Ifl_Iznos), 0)"), vezivanjaRazdobljaFL(p)));
    });
    regIsplateFL("s_Isplate_Fizickim_Licima_Broj_Isplata", [](PozivProcedure& p) {
        // COUNT(*) gives 0 by itself over no rows, so it needs no COALESCE.
        p.postaviIzlaz(p.skalar(razdobljeIsplateFL("COUNT(*)"), vezivanjaRazdobljaFL(p)));
    });
    // Builds the procedures that reduce one batch to a single number. Only the pointer `izraz` is
    // captured, not its text, so the argument must be a literal or something else that outlives
    // the catalogue. The types are joined so that the expression can read columns of v as well as
    // of i.
    const auto poObracunu = [](const char* izraz, bool firma) {
        return [izraz, firma](PozivProcedure& p) {
            Sql::Vezivanja v{ceo(p, "ZiflId"), ceo(p, "Zap")};
            // Goes together with the firm condition appended to the text below: both depend on
            // `firma`, so a placeholder and its binding are either both there or both absent.
            if (firma) v.push_back(ceo(p, "KomId"));
            p.postaviIzlaz(p.skalar(
                s("SELECT ") + QLatin1String(izraz) +
                    s(" FROM Isplate_Fizickim_Licima i LEFT JOIN Vrste_Isplata_Fizickim_Licima v "
                      "ON v.Vifl_Id = i.Vifl_Id WHERE i.Zifl_Id = :ZiflId "
                      "AND " ZOREL_ZAP_ISPLATE_FL) +
                    (firma ? s(" AND i.Kom_Id = :KomId") : QString()),
                v));
        };
    };
    // The sum and the count of a batch take the taxed part of OPJ-8 payments, and those only
    // when they have one.
    regIsplateFL("s_Isplate_Fizickim_Licima_Zbirno_Po_Obracunu",
                 poObracunu("COALESCE(SUM(" ZOREL_OPOREZIVO_FL "), 0)", true));
    // Adds up the whole amounts, with no regard to the type, unlike the sum registered just above.
    regIsplateFL("s_Isplate_Fizickim_Licima_Zbirno_Neto",
                 poObracunu("COALESCE(SUM(i.Ifl_Iznos), 0)", true));
    // Counts an item when its type is not OPJ-8, or when it is and the part above the limit is
    // over 0. One ordinary item, one OPJ-8 item above its limit and one exactly at it give 1 + 1 +
    // 0 = 2. The false leaves the firm out, so KomId is not bound.
    regIsplateFL("s_Isplate_Fizickim_Licima_Broj_Isplata_Po_Obracunu",
                 poObracunu("COALESCE(SUM(CASE WHEN NOT " ZOREL_OPJ8_FL
                            " OR " ZOREL_IZNAD_GRANICE_FL " > 0 THEN 1 ELSE 0 END), 0)",
                            false));
}

void registrujIsplateAkviziterima() {
    // Shared by the list and the single read, so both return the same columns. It captures
    // nothing, and the two procedures below take their own copy.
    const auto red = [](const char* uslov) -> QString {
        return s("SELECT a.Ia_Id, a.Kom_Id, a.Fl_Id, TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || "
                 "COALESCE(f.FL_IME, '')) AS Fl_Naziv, a.Ia_Period, a.Ia_Datum, a.Ia_Iznos FROM "
                 "Isplate_Akviziterima a LEFT JOIN Fizicka_Lica f ON f.Fl_Id = a.Fl_Id WHERE ") +
               QLatin1String(uslov);
    };
    regIsplateFL("s_Isplate_Akviziterima_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands back the new row's Ia_Id, which skalar reads as the output, so no second
        // query is needed.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Isplate_Akviziterima (Kom_Id, Fl_Id, Ia_Period, Ia_Datum, Ia_Iznos) "
              "VALUES (:KomId, :FlId, :Period, :Datum, :Iznos) RETURNING Ia_Id"),
            {ceo(p, "KomId"), id(p, "FlId"), datum(p, "Period"), datum(p, "Datum"),
             broj(p, "Iznos")}));
    });
    regIsplateFL("s_Isplate_Akviziterima_Izmeni", [](PozivProcedure& p) {
        // Kom_Id is not among the changed columns, so a payment stays with the firm it was entered
        // for. The output is the number of rows changed, 0 when IaId is unknown.
        p.postaviIzlaz(p.izvrsi(s("UPDATE Isplate_Akviziterima SET Fl_Id = :FlId, Ia_Period = "
                                  ":Period, Ia_Datum = :Datum, Ia_Iznos = :Iznos WHERE Ia_Id = "
                                  ":IaId"),
                                {ceo(p, "IaId"), id(p, "FlId"), datum(p, "Period"),
                                 datum(p, "Datum"), broj(p, "Iznos")}));
    });
    regIsplateFL("s_Isplate_Akviziterima_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Isplate_Akviziterima WHERE Ia_Id = :IaId"), {ceo(p, "IaId")}));
    });
    regIsplateFL("s_Isplate_Akviziterima_Lista", [red](PozivProcedure& p) {
        // Ordered by period rather than by payment date, with Ia_Id settling payments of the same
        // period.
        p.vratiSkup(
            p.upit(red("a.Kom_Id = :KomId ORDER BY a.Ia_Period, a.Ia_Id"), {ceo(p, "KomId")}));
    });
    regIsplateFL("s_Isplate_Akviziterima_Vidi", [red](PozivProcedure& p) {
        p.vratiSkup(p.upit(red("a.Ia_Id = :IaId"), {ceo(p, "IaId")}));
    });
}

}  // namespace

// Turns @Od and @Do into the four bindings of a period filter. It stands outside the unnamed
// namespace, unlike the helpers above, so other sources can bind a period by the same rules.
Sql::Vezivanja razdobljeIsplataFL(const PozivProcedure& p) {
    const QDateTime od = p.pDatum(s("Od"));
    const QDateTime doDana = p.pDatum(s("Do"));
    // A date before this day counts as not given, just like an invalid one: 30.12.1899 leaves the
    // end open, 31.12.1899 is taken as a real limit.
    const QDate nula(1899, 12, 31);
    const bool bezOd = !od.isValid() || od.date() < nula;
    const bool bezDo = !doDana.isValid() || doDana.date() < nula;
    // An open end sends flag 1 and an empty date, which the flag keeps from mattering. Times are
    // dropped: @Od 05.03.2024 14:30 starts at 05.03.2024 00:00, and @Do 31.03.2024 gives Posle
    // 01.04.2024 00:00, to be compared with <.
    return {{s("BezOd"), bezOd ? 1 : 0},
            {s("Od"), bezOd ? QDateTime() : od.date().startOfDay()},
            {s("BezDo"), bezDo ? 1 : 0},
            {s("Posle"), bezDo ? QDateTime() : doDana.date().addDays(1).startOfDay()}};
}

// Has to run before any of these procedures is called by name. The three groups register different
// names, so their order is free.
void registrujProcedureIsplataFL() {
    registrujZaglavljaIsplataFL();
    registrujStavkeIsplataFL();
    registrujIsplateAkviziterima();
}

}  // namespace zorel::payroll
