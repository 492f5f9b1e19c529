// The procedures of the book letters (Pisma, Pisma_Ir, Pisma_Ur, Pisma_Roba) and their kinds
// (Vrste_Knjiznih_Pisama).
#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/pisma/KandidatiKasse.h"
#include "sales/pisma/Pismo.h"

#include <vector>

namespace zorel::sales::pisma {
namespace {
using namespace ParametriProcedure;

const QString kIzvorProcedura = QStringLiteral("s_Pisma");

// The catalogue keeps the procedure as a callable and runs it later, so the lambdas registered
// below must own whatever they use from the function that registers them.
void regPisma(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// What payment links closed on the letter, debit and credit (none while the links' table is
// not there).
QString uplate(const PozivProcedure& p, const char* kolona) {
    // The column is looked up each time a query text is built. Without it the text is the constant
    // 0, so the result keeps its Upl_ columns either way. The subselect is tied to the outer query
    // by p.Pis_Id: a caller must name Pisma as p. The kolona text goes into the SQL as it stands
    // and has to be a column name written in the code.
    if (!Sql::kolone(p.db(), s("Uplate")).contains(s("Pis_Id"), Qt::CaseInsensitive)) return s("0");
    return s("COALESCE((SELECT SUM(u.") + QLatin1String(kolona) +
           s(") FROM Uplate u WHERE u.Pis_Id = p.Pis_Id), 0)");
}

// Only the select list, to be followed by kSpojeviPisama, whose aliases p, pl, fl and v it uses.
// It ends without a comma, so s_Pisma_Vidi can go on with ", ..." and the plain list can go
// straight to the joins. The CASE gives NULL for a letter without a person, where joining two
// empty names would give a single space.
QString listaPisama(const PozivProcedure& p) {
    return s("SELECT p.Pis_Id, p.Kom_Id, p.Pis_Red_Br, p.Pis_Br_Dok, p.Pl_Id, pl.Pl_Naziv, "
             "p.Fl_Id, CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE COALESCE(fl.FL_PREZIME, '') || "
             "' ' || COALESCE(fl.FL_IME, '') END AS Fl_Naziv, p.Vkp_Id, v.Vkp_Naziv, "
             "v.Vkp_Oznaka, p.Pis_Datum, p.Pis_Datum_Knjizenja, p.Pis_Valuta, p.Pis_Duguje, "
             "p.Pis_Potrazuje, p.Pis_Duguje_Porez, p.Pis_Potrazuje_Porez, ") +
           uplate(p, "Upl_Duguje") + s(" AS Upl_Duguje, ") + uplate(p, "Upl_Potrazuje") +
           s(" AS Upl_Potrazuje, (SELECT COUNT(*) FROM Pisma_Ur x WHERE x.Pis_Id = p.Pis_Id) AS "
             "Broj_UR, (SELECT COUNT(*) FROM Pisma_Ir x WHERE x.Pis_Id = p.Pis_Id) AS Broj_IR, "
             "p.Pis_Potvrdjen_PDV, p.Pis_Obracunat_PDV, p.Pis_Proknjizeno_Rob, "
             "p.Pis_Proknjizeno_Fin");
}

// Left joins, so a letter whose firm, person or kind is not found stays in the list with those
// names NULL. The text begins with a space because it is appended directly to a select list.
const char* const kSpojeviPisama =
    " FROM Pisma p LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = p.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
    "fl.Fl_Id = p.Fl_Id LEFT JOIN Vrste_Knjiznih_Pisama v ON v.Vkp_Id = p.Vkp_Id";

// The value of a received goods line: its quantity at its net purchase price.
const char* const kVrednostRobe = "COALESCE(s.Sup_Kolicina, 0) * COALESCE(s.Sup_Neto_Cen, 0)";

// The received goods lines of the receipts of the letter's incoming invoice, and any line that
// belongs to the letter from elsewhere; Pr_Vrednost what the line booked at posting.
QString robaPisma() {
    // Both halves of the union take this one list, which keeps their columns equal in number and
    // order. The ORDER BY below counts positions in it: 11 is Zup_Red_Br, 12 Zup_Id, 13 Sup_Red_Br
    // and 2 Sup_Id. A column inserted before the end moves those numbers. Pripada is -1 for a line
    // that belongs to the letter and 0 for one only offered.
    const QString kolone =
        s("SELECT pr.Pr_Id, s.Sup_Id, 'PRI br. ' || CAST(z.Zup_Red_Br AS VARCHAR(20)) AS "
          "Dokument, r.Rob_NAZIV, ") +
        QLatin1String(kVrednostRobe) +
        s(" AS Vrednost, CASE WHEN pr.Pr_Id IS NULL THEN 0 ELSE -1 END AS Pripada, z.Zlg_Id, "
          "z.Mag_Id, s.Rob_Id, COALESCE(pr.Pr_Vrednost, 0) AS Pr_Vrednost, z.Zup_Red_Br, "
          "z.Zup_Id, s.Sup_Red_Br ");
    // The first half starts from the letter's invoice and finds Pisma_Roba by a left join, so
    // lines not chosen appear too. The second half starts from the chosen lines and keeps those
    // whose receipt has another invoice, or where either side has none. The halves therefore never
    // share a line and UNION ALL repeats nothing between them. The IS NULL tests are needed
    // because <> with a NULL is not true, which would lose those lines.
    return kolone +
           s("FROM Pisma p JOIN Zu_Pri z ON z.Zur_Id = p.Zur_Id JOIN Su_Pri s ON s.Zup_Id = "
             "z.Zup_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Pisma_Roba pr ON pr.Pis_Id "
             "= p.Pis_Id AND pr.Sup_Id = s.Sup_Id WHERE p.Pis_Id = :PisId UNION ALL ") +
           kolone +
           s("FROM Pisma_Roba pr JOIN Pisma p ON p.Pis_Id = pr.Pis_Id JOIN Su_Pri s ON "
             "s.Sup_Id = pr.Sup_Id JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id JOIN Roba r ON r.Rob_Id "
             "= s.Rob_Id WHERE pr.Pis_Id = :PisId AND (z.Zur_Id IS NULL OR p.Zur_Id IS NULL OR "
             "z.Zur_Id <> p.Zur_Id) ORDER BY 11, 12, 13, 2");
}

// Throws when the letter is posted to stock, so it has to come before the first write of a
// procedure. Any value other than 0 counts as posted, -1 as well as 1; a NULL flag converts to 0
// and lets the call go on.
void odbijProknjizeno(const PozivProcedure& p, const QVariant& pisId) {
    if (Sql::skalar(p.db(), s("SELECT Pis_Proknjizeno_Rob FROM Pisma WHERE Pis_Id = :PisId"),
                    {{s("PisId"), pisId}})
            .toInt() != 0)
        throw Greska(kIzvorProcedura, s("Knji`no pismo je proknji`eno."));
}

void registrujPisma() {
    // Add and change are built from the same field descriptions, so a field added to kPismo
    // reaches both.
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kPismo);
    dokument::registrujDodaj(s("s_Pisma_Dodaj"), kTabelaPisma, zaglavlje);
    dokument::registrujIzmeni(s("s_Pisma_Izmeni"), kTabelaPisma, zaglavlje);
    // Pis_Id settles the order of letters that share an ordinal.
    regPisma("s_Pisma_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(listaPisama(p) + QLatin1String(kSpojeviPisama) +
                               s(" WHERE p.Kom_Id = :KomId ORDER BY p.Pis_Red_Br, p.Pis_Id"),
                           {ceo(p, "KomId")}));
    });
    regPisma("s_Pisma_Vidi", [](PozivProcedure& p) {
        // The list's columns come first, then those of a single letter. Fizicka_Lica is joined a
        // second time as ol, since fl already stands for the letter's own person.
        // Vrednost_Kupljene_Robe sums all received lines of the invoice, chosen or not, and is 0
        // for a letter without an incoming invoice. It is the divisor of a line's share: with a
        // credit of 100, a line worth 300 out of 1200 gets 25.
        p.vratiSkup(p.upit(
            listaPisama(p) +
                s(", p.Fl_Id_Odgovorno_Lice, CASE WHEN ol.Fl_Id IS NULL THEN NULL ELSE "
                  "COALESCE(ol.FL_PREZIME, '') || ' ' || COALESCE(ol.FL_IME, '') END AS "
                  "Odgovorno_Lice, p.Tur_Id, tu.Tur_NAZIV, p.Tr_Id, tr.Tr_Naziv AS Tr_NAZIV, "
                  "p.Por_Id, po.Por_Stopa, po.Por_Opis, p.Pis_Opis, p.Pis_Napomena, p.Zur_Id, "
                  "p.Zir_Id, COALESCE((SELECT SUM(") +
                QLatin1String(kVrednostRobe) +
                s(") FROM Su_Pri s JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id WHERE z.Zur_Id = "
                  "p.Zur_Id), 0) AS Vrednost_Kupljene_Robe") +
                QLatin1String(kSpojeviPisama) +
                s(" LEFT JOIN Fizicka_Lica ol ON ol.Fl_Id = p.Fl_Id_Odgovorno_Lice LEFT JOIN "
                  "Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = p.Tur_Id LEFT JOIN Tipovi_Roba tr ON "
                  "tr.Tr_Id = p.Tr_Id LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id WHERE "
                  "p.Pis_Id = :PisId"),
            {ceo(p, "PisId")}));
    });
    // The letters of one invoice: by their header or by a line; Pur_Iznos and Pir_Iznos what
    // their lines give that invoice.
    regPisma("s_Pisma_Lista_Po_Racunu", [](PozivProcedure& p) {
        // Each id is bound twice: as the value compared and, as Zur or Zir, as the switch of its
        // side. With ZurId 0 and ZirId 7 the first branch is off, so letters that hold 0 as their
        // incoming invoice do not slip in, and only letters naming invoice 7 remain. EXISTS is
        // used instead of a join so that a letter with several lines for the invoice is listed
        // once.
        p.vratiSkup(p.upit(
            s("SELECT p.Pis_Id, p.Pis_Br_Dok, p.Pis_Datum, p.Pis_Duguje, p.Pis_Potrazuje, ") +
                uplate(p, "Upl_Duguje") + s(" AS Upl_Duguje, ") + uplate(p, "Upl_Potrazuje") +
                s(" AS Upl_Potrazuje, COALESCE((SELECT SUM(x.Pur_Iznos) FROM Pisma_Ur x WHERE "
                  "x.Pis_Id = p.Pis_Id AND x.Zur_Id = :ZurId), 0) AS Pur_Iznos, "
                  "COALESCE((SELECT SUM(x.Pir_Iznos) FROM Pisma_Ir x WHERE x.Pis_Id = p.Pis_Id "
                  "AND x.Zir_Id = :ZirId), 0) AS Pir_Iznos FROM Pisma p WHERE p.Kom_Id = :KomId "
                  "AND ((:Zur > 0 AND "
                  "(p.Zur_Id = :ZurId OR EXISTS (SELECT 1 FROM Pisma_Ur x WHERE x.Pis_Id = "
                  "p.Pis_Id AND x.Zur_Id = :ZurId))) OR (:Zir > 0 AND (p.Zir_Id = :ZirId OR "
                  "EXISTS (SELECT 1 FROM Pisma_Ir x WHERE x.Pis_Id = p.Pis_Id AND x.Zir_Id = "
                  ":ZirId)))) ORDER BY p.Pis_Datum, p.Pis_Id"),
            {ceo(p, "KomId"),
             {s("Zur"), p.pInt(s("ZurId"))},
             ceo(p, "ZurId"),
             {s("Zir"), p.pInt(s("ZirId"))},
             ceo(p, "ZirId")}));
    });
    // Refused while posted to stock or while payment links name it; its lines, goods lines and
    // unposted journal row go with it.
    regPisma("s_Pisma_Brisi", [](PozivProcedure& p) {
        // Both refusals stand before the first DELETE, so a refused letter has lost nothing.
        const QVariant pisId = p.pInt(s("PisId"));
        odbijProknjizeno(p, pisId);
        // The column test comes first and stops the condition there when Uplate has no Pis_Id,
        // since the count would otherwise be an SQL error.
        if (Sql::kolone(p.db(), s("Uplate")).contains(s("Pis_Id"), Qt::CaseInsensitive) &&
            p.skalar(s("SELECT COUNT(*) FROM Uplate WHERE Pis_Id = :PisId"), {{s("PisId"), pisId}})
                    .toInt() > 0)
            throw Greska(kIzvorProcedura,
                         s("Knji`no pismo je vezano za uplate: prvo raskinite veze."));
        // This has to run while the letter still exists, because the firm is read from its row;
        // after the last DELETE the subselect would be NULL and no journal row would match. The
        // document mark and the firm keep journal rows of other documents with the same number
        // untouched.
        p.izvrsi(s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'PIS' AND Dnev_Ident = :PisId AND Kom_Id "
                   "= (SELECT Kom_Id FROM Pisma WHERE Pis_Id = :Pismo)"),
                 {{s("PisId"), pisId}, {s("Pismo"), pisId}});
        // The dependent rows go before the letter they point to. The table names come from this
        // fixed list, which is why they can be joined into the SQL text.
        for (const char* t : {"Pisma_Roba", "Pisma_Ir", "Pisma_Ur"})
            p.izvrsi(s("DELETE FROM ") + QLatin1String(t) + s(" WHERE Pis_Id = :PisId"),
                     {{s("PisId"), pisId}});
        // The output is the result of this last statement alone; the rows removed above are not
        // part of it.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Pisma WHERE Pis_Id = :PisId"), {{s("PisId"), pisId}}));
    });
}

void registrujRobu() {
    regPisma("s_Pisma_Roba_Lista",
             [](PozivProcedure& p) { p.vratiSkup(p.upit(robaPisma(), {ceo(p, "PisId")})); });
    // The lines of a posted letter are fixed: their recorded values are what taking the posting
    // back relies on. The output is the Pr_Id of the new line.
    regPisma("s_Pisma_Roba_Dodaj", [](PozivProcedure& p) {
        odbijProknjizeno(p, p.pInt(s("PisId")));
        p.postaviIzlaz(p.skalar(s("INSERT INTO Pisma_Roba (Pis_Id, Sup_Id) VALUES (:PisId, "
                                  ":SupId) RETURNING Pr_Id"),
                                {ceo(p, "PisId"), ceo(p, "SupId")}));
    });
    // The caller gives only the line, so its letter is looked up first for the posted check.
    regPisma("s_Pisma_Roba_Brisi", [](PozivProcedure& p) {
        odbijProknjizeno(
            p, p.skalar(s("SELECT Pis_Id FROM Pisma_Roba WHERE Pr_Id = :PrId"), {ceo(p, "PrId")}));
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Pisma_Roba WHERE Pr_Id = :PrId"), {ceo(p, "PrId")}));
    });
    // What goods lines booked at the letter's stock posting (0 when taken back): @PrIds the
    // lines, @Vrednosti their values in the same order, each list separated by commas.
    regPisma("s_Pisma_Roba_Knjizeno", [](PozivProcedure& p) {
        const QStringList id = p.pText(s("PrIds")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList v = p.pText(s("Vrednosti")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The pairing is by position alone; with unequal counts a value could land on the wrong
        // line, so nothing is written.
        if (id.size() != v.size())
            throw Greska(kIzvorProcedura, s("Vrednosti stavki robe nisu potpune."));
        QVariantList vrednosti, ids;
        for (qsizetype i = 0; i < id.size(); ++i) {
            vrednosti << v[i].trimmed().toDouble();
            ids << id[i].trimmed().toInt();
        }
        // The parameter names and the value lists run in the same order, Vrednost first and PrId
        // second; swapping one pair without the other would write ids as values.
        p.postaviIzlaz(Sql::izvrsiZaRedove(
            p.db(), s("UPDATE Pisma_Roba SET Pr_Vrednost = :Vrednost WHERE Pr_Id = :PrId"),
            {s("Vrednost"), s("PrId")}, {vrednosti, ids}));
    });
}

// The lines of one table: add, change, delete, list and view.
void registrujLinijePisma(const char* dodaj, const char* izmeni, const char* brisi,
                          const char* lista, const char* vidi, const dokument::Tabela& t,
                          const std::vector<dokument::OpisPolja>& polja, const QString& upit) {
    dokument::registrujDodaj(QLatin1String(dodaj), t, polja);
    dokument::registrujIzmeni(QLatin1String(izmeni), t, polja);
    // The lambdas below run long after this function has returned. They capture these strings and
    // upit by value, so nothing in them refers back to the arguments.
    const QString kljuc = t.kljuc, parametar = t.parametarKljuca, tabela = t.ime;
    regPisma(brisi, [=](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM ") + tabela + s(" WHERE ") + kljuc + s(" = :K"),
                                {{s("K"), p.pInt(parametar)}}));
    });
    regPisma(lista, [=](PozivProcedure& p) {
        // The condition is appended to upit, which must therefore end after its joins, without a
        // WHERE, and name the line table l.
        p.vratiSkup(p.upit(upit + s(" WHERE l.Pis_Id = :K ORDER BY l.") + kljuc,
                           {{s("K"), p.pInt(s("PisId"))}}));
    });
    regPisma(vidi, [=](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(upit + s(" WHERE l.") + kljuc + s(" = :K"), {{s("K"), p.pInt(parametar)}}));
    });
}

void registrujLinije() {
    // The left joins keep a line visible when its invoice, cost type, article type or rate is not
    // found. Tur_Odbija_PDV comes from the cost type of the line, not from that of the letter's
    // header.
    registrujLinijePisma(
        "s_Pisma_UR_Dodaj", "s_Pisma_Ur_Izmeni", "s_Pisma_Ur_Brisi", "s_Pisma_Ur_Lista",
        "s_Pisma_Ur_Vidi", kTabelaPismaUr, dokument::opisi(kStavkaPismaUr),
        s("SELECT l.Pur_Id, l.Pis_Id, l.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, l.Tur_Id, "
          "tu.Tur_NAZIV, tu.Tur_Odbija_PDV, l.Tr_Id, tr.Tr_Naziv AS Tr_NAZIV, l.Por_Id, "
          "po.Por_Stopa, l.Pur_Iznos, l.Pur_Porez FROM Pisma_Ur l LEFT JOIN Zu_Rac z ON z.Zur_Id "
          "= l.Zur_Id LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = l.Tur_Id LEFT JOIN "
          "Tipovi_Roba tr ON tr.Tr_Id = l.Tr_Id LEFT JOIN Porezi po ON po.Por_Id = l.Por_Id"));
    // Pir_Kassa holds, for lines written by the pharmacy calculations, the last day of the period
    // that earned the discount; the calculation by percentage writes 0 there.
    registrujLinijePisma(
        "s_Pisma_IR_Dodaj", "s_Pisma_IR_Izmeni", "s_Pisma_Ir_Brisi", "s_Pisma_Ir_Lista",
        "s_Pisma_Ir_Vidi", kTabelaPismaIr, dokument::opisi(kStavkaPismaIr),
        s("SELECT l.Pir_Id, l.Pis_Id, l.Zir_Id, z.Zir_Red_Br, z.Zir_Br_Dok, l.Tr_Id, tr.Tr_Naziv "
          "AS Tr_NAZIV, tr.Tr_Oznaka, l.Por_Id, po.Por_Stopa, l.Pir_Iznos, l.Pir_Porez, "
          "l.Pir_Kassa FROM Pisma_Ir l LEFT JOIN Zi_Rac z ON z.Zir_Id = l.Zir_Id LEFT JOIN "
          "Tipovi_Roba tr ON tr.Tr_Id = l.Tr_Id LEFT JOIN Porezi po ON po.Por_Id = l.Por_Id"));
}

// The period's bounds: from the first day's midnight up to the day after the last.
Sql::Vezivanja razdoblje(const PozivProcedure& p) {
    // The time of day in both parameters is dropped. With Od on the 1st and Do on the 31st, Posle
    // is the midnight that opens the next month, so a letter booked at 17:30 on the 31st is still
    // inside. The three names must match those in kKnjizenoURazdoblju.
    return {ceo(p, "KomId"),
            {s("Od"), p.pDatum(s("Od")).date().startOfDay()},
            {s("Posle"), p.pDatum(s("Do")).date().addDays(1).startOfDay()}};
}

// A letter without a booking date is placed by its own date. The end is exclusive, to fit Posle.
const char* const kKnjizenoURazdoblju =
    "p.Kom_Id = :KomId AND COALESCE(p.Pis_Datum_Knjizenja, p.Pis_Datum) >= :Od AND "
    "COALESCE(p.Pis_Datum_Knjizenja, p.Pis_Datum) < :Posle";

// The rows with the amount columns `iznosi` rounded to the cent, and each run of rows with the
// same `kljuc` values merged into its first (the amounts added).
RecordSet naCentKnjige(RecordSet rs, const QStringList& iznosi, const QStringList& kljuc) {
    // Only neighbouring rows are compared, so the query has to sort rows of equal key values
    // together. The columns stay those of the source; in a merged row everything except the
    // amounts comes from the first row of the run.
    RecordSet out = RecordSet::napravi(rs.definicije());
    std::vector<int> kolone, kljucevi;
    for (const QString& k : iznosi) kolone.push_back(rs.indeksPolja(k));
    for (const QString& k : kljuc) kljucevi.push_back(rs.indeksPolja(k));
    QVector<QVariant> red;
    // Writes out the row being gathered. The check for an empty one covers the first pass, and a
    // period without letters, which gives an empty set.
    const auto zavrsi = [&] {
        if (!red.isEmpty()) out.dodajRed(red);
    };
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // An empty kljuc makes this false for every row: nothing is merged and the rows are only
        // rounded.
        bool isti = !red.isEmpty() && !kljucevi.empty();
        for (const int k : kljucevi) isti = isti && red[k] == rs.value(k);
        if (!isti) {
            zavrsi();
            red.clear();
            for (int i = 0; i < rs.FieldCount(); ++i) red.push_back(rs.value(i));
            // The amounts start from 0 so that the addition below treats the first row of a run
            // like the later ones and rounds it too.
            for (const int k : kolone) red[k] = 0.0;
        }
        // Each row is rounded before it is added: 10.004 and 5.004 give 10.00 + 5.00 = 15.00,
        // while their plain sum 15.008 would give 15.01. Halves go to the even cent, so 0.125
        // becomes 0.12. The outer rounding removes the binary remainder that adding doubles
        // leaves.
        for (const int k : kolone)
            red[k] =
                ZaokruziNaParno(red[k].toDouble() + ZaokruziNaParno(rs.value(k).toDouble(), 2), 2);
    }
    // No later row follows to push out the last run, so it is written here.
    zavrsi();
    out.zavrsiUcitavanje();
    return out;
}

// The VAT books: per letter and rate its lines' sums, each row the ledger books (article type
// and rate; cost type too on the supplier side) rounded to the cent as it books it, so that the
// books add up what the ledger and the VAT calculation hold; a letter without lines of its side
// by its own amount, tax and rate.
void registrujKnjige() {
    regPisma("s_Pisma_Lista_Za_KIR", [](PozivProcedure& p) {
        const QString uslov = QLatin1String(kKnjizenoURazdoblju);
        // Tr_Id is grouped but not selected: two article types at one rate arrive as two rows, are
        // rounded separately, and are then merged by letter, rate and position. The ORDER BY puts
        // those columns side by side for that. NOT EXISTS keeps the header's amount out once the
        // letter has a line, so no letter is counted from both halves. Both halves use the same
        // condition and the same bindings.
        p.vratiSkup(naCentKnjige(
            p.upit(
                s("SELECT x.* FROM (SELECT p.Pis_Id, po.Por_Stopa, po.Por_Pozicija, "
                  "SUM(l.Pir_Iznos) AS Duguje, SUM(l.Pir_Porez) AS Porez, p.Pis_Datum_Knjizenja, "
                  "p.Pis_Red_Br FROM Pisma p JOIN Pisma_Ir l ON l.Pis_Id = p.Pis_Id LEFT JOIN "
                  "Porezi po ON po.Por_Id = l.Por_Id WHERE ") +
                    uslov +
                    s(" GROUP BY p.Pis_Id, p.Pis_Datum_Knjizenja, p.Pis_Red_Br, l.Tr_Id, "
                      "l.Por_Id, po.Por_Stopa, po.Por_Pozicija UNION ALL SELECT p.Pis_Id, "
                      "po.Por_Stopa, po.Por_Pozicija, p.Pis_Duguje AS Duguje, "
                      "p.Pis_Duguje_Porez AS Porez, p.Pis_Datum_Knjizenja, p.Pis_Red_Br FROM "
                      "Pisma p LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id WHERE ") +
                    uslov +
                    s(" AND COALESCE(p.Pis_Duguje, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM "
                      "Pisma_Ir l WHERE l.Pis_Id = p.Pis_Id)) x ORDER BY "
                      "x.Pis_Datum_Knjizenja, x.Pis_Red_Br, x.Pis_Id, x.Por_Stopa, "
                      "x.Por_Pozicija"),
                razdoblje(p)),
            {s("Duguje"), s("Porez")}, {s("Pis_Id"), s("Por_Stopa"), s("Por_Pozicija")}));
    });
    regPisma("s_Pisma_Lista_Za_KPR", [](PozivProcedure& p) {
        const QString uslov = QLatin1String(kKnjizenoURazdoblju);
        // The merge key is empty, so each group stays a row of its own, with its article type and
        // deduction mark. Tur_Id is grouped without being selected: two cost types with the same
        // mark give two rows that differ only in their amounts. Pis_PDV is taken from the letter
        // in both halves, because lines have no such field.
        p.vratiSkup(naCentKnjige(
            p.upit(
                s("SELECT x.* FROM (SELECT p.Pis_Id, l.Tr_Id, tu.Tur_Odbija_PDV, po.Por_Stopa, "
                  "p.Pis_Potvrdjen_PDV AS Pis_PDV, SUM(l.Pur_Iznos) AS Potrazuje, SUM(l.Pur_Porez) "
                  "AS "
                  "Porez, p.Pis_Datum_Knjizenja, p.Pis_Red_Br FROM Pisma p JOIN Pisma_Ur l ON "
                  "l.Pis_Id = p.Pis_Id LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = l.Tur_Id "
                  "LEFT JOIN Porezi po ON po.Por_Id = l.Por_Id WHERE ") +
                    uslov +
                    s(" GROUP BY p.Pis_Id, p.Pis_Datum_Knjizenja, p.Pis_Red_Br, "
                      "p.Pis_Potvrdjen_PDV, "
                      "l.Tur_Id, l.Tr_Id, tu.Tur_Odbija_PDV, l.Por_Id, po.Por_Stopa UNION ALL "
                      "SELECT "
                      "p.Pis_Id, p.Tr_Id, "
                      "tu.Tur_Odbija_PDV, po.Por_Stopa, p.Pis_Potvrdjen_PDV AS Pis_PDV, "
                      "p.Pis_Potrazuje AS Potrazuje, p.Pis_Potrazuje_Porez AS Porez, "
                      "p.Pis_Datum_Knjizenja, p.Pis_Red_Br FROM Pisma p LEFT JOIN "
                      "Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = p.Tur_Id LEFT JOIN Porezi po ON "
                      "po.Por_Id = p.Por_Id WHERE ") +
                    uslov +
                    s(" AND COALESCE(p.Pis_Potrazuje, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM "
                      "Pisma_Ur l WHERE l.Pis_Id = p.Pis_Id)) x ORDER BY x.Pis_Datum_Knjizenja, "
                      "x.Pis_Red_Br, x.Pis_Id, x.Por_Stopa"),
                razdoblje(p)),
            {s("Potrazuje"), s("Porez")}, {}));
    });
}

void registrujVrste() {
    // Captured by value in the two lambdas that use it, as they outlive this function.
    const QString kolone = s("SELECT Vkp_Id, Vkp_Naziv, Vkp_Oznaka FROM Vrste_Knjiznih_Pisama");
    regPisma("s_Vrste_Knjiznih_Pisama_Lista", [kolone](PozivProcedure& p) {
        p.vratiSkup(p.upit(kolone + s(" ORDER BY Vkp_Naziv, Vkp_Id")));
    });
    regPisma("s_Vrste_Knjiznih_Pisama_Vidi", [kolone](PozivProcedure& p) {
        p.vratiSkup(p.upit(kolone + s(" WHERE Vkp_Id = :VkpId"), {ceo(p, "VkpId")}));
    });
    // The mark is read with the length 15 here, in the change and in the lookup by mark; the three
    // should stay alike so that a mark is searched for in the form it was stored.
    regPisma("s_Vrste_Knjiznih_Pisama_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO Vrste_Knjiznih_Pisama (Vkp_Naziv, Vkp_Oznaka) "
                                  "VALUES (:Naziv, :Oznaka) RETURNING Vkp_Id"),
                                {tekst(p, "Naziv", 150), tekst(p, "Oznaka", 15)}));
    });
    regPisma("s_Vrste_Knjiznih_Pisama_Izmeni", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("UPDATE Vrste_Knjiznih_Pisama SET Vkp_Naziv = :Naziv, "
                                  "Vkp_Oznaka = :Oznaka WHERE Vkp_Id = :VkpId"),
                                {tekst(p, "Naziv", 150), tekst(p, "Oznaka", 15), ceo(p, "VkpId")}));
    });
    regPisma("s_Vrste_Knjiznih_Pisama_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Vrste_Knjiznih_Pisama WHERE Vkp_Id = :VkpId"),
                                {ceo(p, "VkpId")}));
    });
    regPisma("s_Vrste_Knjiznih_Pisama_Daj_Id", [](PozivProcedure& p) {
        // MIN returns one row in any case: NULL when no kind has the mark, and the lowest id when
        // several have it.
        const QVariant v =
            p.skalar(s("SELECT MIN(Vkp_Id) FROM Vrste_Knjiznih_Pisama WHERE Vkp_Oznaka = :Oznaka"),
                     {tekst(p, "Oznaka", 15)});
        // The -1 keeps "no such kind" apart from the 0 of a reported error. The cash discount run
        // depends on the difference: it stops at 0, but at -1 goes on and writes its letters with
        // kind 0.
        p.postaviIzlaz(v.isNull() ? QVariant(-1) : v);
    });
}

void registrujKassu() {
    regPisma("s_Pisma_Lista_Racuna_Za_Obracun_Kasse", [](PozivProcedure& p) {
        // The query text and its bindings come from the same header and have to change together.
        // ObracunKasse reads the columns by name and begins a new letter whenever Pl_Id differs
        // from the previous buyer's, so an order that split a buyer's rows would give that buyer
        // two letters.
        p.vratiSkup(p.upit(UpitKandidataKasse(),
                           VezivanjaKandidataKasse(p.pInt(s("KomId")), p.pInt(s("PlId")))));
    });
}

}  // namespace

// Has to run before the first call of a procedure named here. It only fills the catalogue and runs
// no query of its own; the six groups register separate names.
void registrujProcedure() {
    registrujPisma();
    registrujRobu();
    registrujLinije();
    registrujKnjige();
    registrujVrste();
    registrujKassu();
}

}  // namespace zorel::sales::pisma
