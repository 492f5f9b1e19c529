/*
 * Builds a year of purchase orders and invoices joined by many links, then times two class calls
 * against raw queries: the list of all order items, and the links of one item as reloaded on a row
 * move. The generator returns the highest ids found before it wrote, and the measurement uses them
 * to address its own order items. Rows are committed and analysed before the timing starts.
 * Medians of three rounds are printed, while the returned result rests on row counts only.
 */
#include "bench/purchasing/Zatvaranje.h"

#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/porudzbenice/ZatvaranjePorudzbi.h"

#include <cstdio>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// Order items must come in whole hundreds and invoice items in whole tens, because the header
// counts are derived by dividing by 100 and 10.
const int kStavkiPorudzbi = velicina(100000, 1000), kStavkiRacuna = velicina(100000, 1000);
constexpr int kVezaPoStavci = 10;

// The left join to the links keeps order items that have none, with a NULL sum. Items of one order
// stay apart because Supor_Id is among the grouped columns.
const char* const kSirovaListaPorudzbi =
    "SELECT z.Zupor_Id, s.Supor_Id, z.Pl_Id, z.Zupor_Red_Br, z.Zupor_Datum, pl.Pl_Naziv, "
    "r.Rob_Sifra, r.Rob_NAZIV, s.Supor_Kolicina, SUM(pp.Pp_Kolicina) FROM Zu_Por z JOIN Su_Por s "
    "ON s.Zupor_Id = z.Zupor_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Pravna_Lica pl ON "
    "pl.Pl_Id = z.Pl_Id LEFT JOIN Poruceno_Primljeno pp ON pp.Supor_Id = s.Supor_Id WHERE "
    "z.Kom_Id = 1 AND z.Zupor_Datum >= :od AND z.Zupor_Datum < :do GROUP BY z.Zupor_Id, "
    "s.Supor_Id, z.Pl_Id, z.Zupor_Red_Br, z.Zupor_Datum, pl.Pl_Naziv, r.Rob_Sifra, r.Rob_NAZIV, "
    "s.Supor_Kolicina ORDER BY z.Zupor_Datum, z.Zupor_Red_Br, s.Supor_Id";

// The inner sum covers all links of the invoice item, whichever order item they belong to, while
// the last column is the quantity of this one link.
const char* const kSiroveVeze =
    "SELECT z.Zur_Id, s.Sur_Id, pp.Pp_Id, z.Zur_Red_Br, z.Zur_Datum, pl.Pl_Naziv, r.Rob_Sifra, "
    "r.Rob_NAZIV, s.Sur_Kolicina, (SELECT SUM(x.Pp_Kolicina) FROM Poruceno_Primljeno x WHERE "
    "x.Sur_Id = s.Sur_Id), pp.Pp_Kolicina FROM Poruceno_Primljeno pp JOIN Su_Rac s ON s.Sur_Id = "
    "pp.Sur_Id JOIN Zu_Rac z ON z.Zur_Id = s.Zur_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN "
    "Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id WHERE z.Kom_Id = 1 AND pp.Supor_Id = :s";

// The ids the generated rows start after: the parts run before leave rows in the same tables.
struct Osnova {
    // Each value is the highest id in its table before generation, so generated row i has the id
    // base + i + 1. An empty table gives 0 and the ids start at 1.
    int zupor = 0, supor = 0, zur = 0, sur = 0;
};

// Table and column names cannot be bound as parameters, so they are put into the statement text;
// pass only constant names, as the callers here do.
int najveciId(const QSqlDatabase& db, const char* tabela, const char* kolona) {
    return Sql::skalar(db, s("SELECT COALESCE(MAX(%1), 0) FROM %2")
                               .arg(QLatin1String(kolona), QLatin1String(tabela)))
        .toInt();
}

// 1,000 orders of 100 items and 10,000 invoices of 10 items over the year's days; each order
// item linked to ten invoice items with 0.25 each.
Osnova generisiZatvaranje(const QSqlDatabase& db, int godina) {
    Transakcija t(db);
    const Osnova o{najveciId(db, "Zu_Por", "Zupor_Id"), najveciId(db, "Su_Por", "Supor_Id"),
                   najveciId(db, "Zu_Rac", "Zur_Id"), najveciId(db, "Su_Rac", "Sur_Id")};
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                     "('ZAT', 'Dobavljac') RETURNING Pl_Id"))
                       .toInt();
    // Must be read before the articles are inserted: they get their ids from the database, and
    // this value separates the new ones from those already there.
    const int poslednjaRoba = najveciId(db, "Roba", "Rob_Id");
    {
        VisestrukiUpis r(db, s("Roba"), {s("Kom_Id"), s("Tr_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < 100; ++i) r.dodaj({1, 13, s("Z%1").arg(i), s("Artikal %1").arg(i)});
        r.zavrsi();
    }
    // The first new article's id. The items below reach the others as prvaRoba + i % 100, which
    // relies on the hundred ids being consecutive.
    const int prvaRoba = Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Rob_Id > :r"),
                                     {{s("r"), poslednjaRoba}})
                             .toInt();
    // Spreads `od` documents evenly over 360 days by integer division: order 500 of 1,000 falls
    // 180 days after 1 January, and the last one 359 days after it.
    const auto dan = [&](int i, int od) {
        return QDate(godina, 1, 1).addDays(i * 360 / od).startOfDay();
    };
    {
        VisestrukiUpis z(
            db, s("Zu_Por"),
            {s("Zupor_Id"), s("Kom_Id"), s("Pl_Id"), s("Zupor_Red_Br"), s("Zupor_Datum")});
        for (int i = 0; i < kStavkiPorudzbi / 100; ++i)
            z.dodaj({o.zupor + i + 1, 1, pl, i + 1, dan(i, 1000)});
        z.zavrsi();
        VisestrukiUpis s_(db, s("Su_Por"),
                          {s("Supor_Id"), s("Zupor_Id"), s("Rob_Id"), s("Supor_Kolicina")});
        // Item index 250 goes to the third order and takes the article at offset 50, so each order
        // holds every article once.
        for (int i = 0; i < kStavkiPorudzbi; ++i)
            s_.dodaj({o.supor + i + 1, o.zupor + i / 100 + 1, prvaRoba + i % 100, 2.5});
        s_.zavrsi();
        VisestrukiUpis zr(db, s("Zu_Rac"),
                          {s("Zur_Id"), s("Kom_Id"), s("Pl_Id"), s("Zur_Red_Br"), s("Zur_Datum")});
        for (int i = 0; i < kStavkiRacuna / 10; ++i)
            zr.dodaj({o.zur + i + 1, 1, pl, i + 1, dan(i, 10000)});
        zr.zavrsi();
        VisestrukiUpis sr(db, s("Su_Rac"),
                          {s("Sur_Id"), s("Zur_Id"), s("Rob_Id"), s("Sur_Kolicina")});
        // Ten items per invoice: index 250 lands on the 26th invoice. The quantity of 2.5 equals
        // ten links of 0.25.
        for (int i = 0; i < kStavkiRacuna; ++i)
            sr.dodaj({o.sur + i + 1, o.zur + i / 10 + 1, prvaRoba + i % 100, 2.5});
        sr.zavrsi();
        VisestrukiUpis pp(db, s("Poruceno_Primljeno"),
                          {s("Supor_Id"), s("Sur_Id"), s("Pp_Kolicina")});
        // For order item index 1 and k = 2, the link goes to invoice item index 7 + 19,946 =
        // 19,953. The multiplier 7 shares no factor with 100,000 or 1,000, so with equally many
        // order and invoice items each invoice item also receives ten links. Both kinds are thus
        // closed in full. The ten targets of one order item are all different. Links do not match
        // the articles, so a linked pair may hold different ones.
        for (int i = 0; i < kStavkiPorudzbi; ++i)
            for (int k = 0; k < kVezaPoStavci; ++k)
                pp.dodaj({o.supor + i + 1, o.sur + (i * 7 + k * 9973) % kStavkiRacuna + 1, 0.25});
        pp.zavrsi();
    }
    // These four tables were given explicit ids, so their identity counters are brought into line
    // before anything else inserts into them. Roba and the link table are not listed because their
    // ids came from the database.
    for (const char* tabela : {"Zu_Por", "Su_Por", "Zu_Rac", "Su_Rac"})
        Dijalekt::uskladiIdentitet(db, s(tabela),
                                   s(tabela) == s("Zu_Por")   ? s("Zupor_Id")
                                   : s(tabela) == s("Su_Por") ? s("Supor_Id")
                                   : s(tabela) == s("Zu_Rac") ? s("Zur_Id")
                                                              : s("Sur_Id"));
    t.Potvrdi();
    return o;
}

}  // namespace

bool MeriZatvaranjePorudzbi(const QSqlDatabase& db) {
    // A year of its own: the orders and invoices of the parts run before are dated this year.
    const int godina = Sat::danas().year() + 10;
    const Osnova o = generisiZatvaranje(db, godina);
    // The statistics have to reflect the million new links before the first measured query is
    // planned.
    Sql::izvrsi(db, Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL
                        ? s("ANALYZE Zu_Por, Su_Por, Zu_Rac, Su_Rac, Poruceno_Primljeno")
                        : s("ANALYZE"));
    const QDate od(godina, 1, 1), doDana(godina, 12, 31);
    std::vector<double> lista, sirovaLista, veze, siroveVeze;
    int redova = 0, sirovih = 0, vezanih = 0, sirovihVeza = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        // Asks for the items in every state, since the raw list has no condition on how much of an
        // item is closed.
        redova = zatvaranjePorudzbi::StavkePorudzbi(od, doDana, zatvaranjePorudzbi::Stanje::Sve)
                     .RecordCount();
        lista.push_back(sekundi(tm));
        tm.restart();
        // The raw query excludes its upper bound, so it gets the day after doDana, while the class
        // call gets the last day itself.
        sirovih =
            sirovUpit(db, s(kSirovaListaPorudzbi),
                      {{s("od"), od.startOfDay()}, {s("do"), doDana.addDays(1).startOfDay()}});
        sirovaLista.push_back(sekundi(tm));
        // A row move reloads the dependent list: 200 moves.
        const int kPomeranja = velicina(200, 5);
        tm.restart();
        // A step of 37 visits a different order item on each move. The last of 200 is the 7,364th
        // item and the last of 5 the 149th, both within the generated range. The raw loop visits
        // the same items.
        for (int i = 0; i < kPomeranja; ++i)
            vezanih = zatvaranjePorudzbi::VezeStavkePorudzbe(o.supor + 1 + i * 37).RecordCount();
        // Stored as the time of one move, so the printed milliseconds do not depend on the number
        // of moves.
        veze.push_back(sekundi(tm) / kPomeranja);
        tm.restart();
        for (int i = 0; i < kPomeranja; ++i)
            sirovihVeza = sirovUpit(db, s(kSiroveVeze), {{s("s"), o.supor + 1 + i * 37}});
        siroveVeze.push_back(sekundi(tm) / kPomeranja);
    }
    std::printf(
        "  zatvaranje porudzbi, lista %d stavki: %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)\n"
        "  veze jedne stavke (%d): %.2f ms, sirovo %.2f ms: odnos %.2f (cilj <= 2)\n",
        redova, medijana(lista), medijana(sirovaLista), medijana(lista) / medijana(sirovaLista),
        vezanih, medijana(veze) * 1e3, medijana(siroveVeze) * 1e3,
        medijana(veze) / medijana(siroveVeze));
    // The link counts come from the last move of the last round, and both sides must give
    // kVezaPoStavci there. The list must hold every generated order item and nothing else from
    // that year.
    return redova == kStavkiPorudzbi && sirovih == redova && vezanih == kVezaPoStavci &&
           sirovihVeza == vezanih;
}

}  // namespace zorel::bench
