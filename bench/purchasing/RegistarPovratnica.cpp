/*
 * Loads ten years of supplier returns, one item each, then times the list form on the current year
 * against a hand-written query for the same period. The data is committed and its statistics
 * refreshed before either side runs, so both read the same settled rows. Each side repeats its
 * load the same number of times, and the printed ratio is that of the two total times. The result
 * depends on the row counts alone: a slow ratio is printed but does not fail the part.
 */
#include "bench/purchasing/RegistarPovratnica.h"

#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Lista.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

namespace zorel::bench {
namespace {

constexpr int kGodinaRegistra = 10;
const int kPoGodiniRegistra = velicina(5000, 20);
const int kPutaRegistra = velicina(5, 1);

// Fills the kGodinaRegistra years that end with poslednja, so 2030 gives 2021 to 2030. The ids are
// assigned here and not by the database, which lets headers and items be written side by side
// without reading an id back for every return.
void generisiRegistarPovratnica(const QSqlDatabase& db, int poslednja) {
    Transakcija t(db);
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 91, 'Povrat', -1) RETURNING Zlg_Id"))
                        .toInt();
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('RP', "
                                     "'Dobavljac') RETURNING Pl_Id"))
                       .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                      "Rob_NAZIV) VALUES (1, 13, 3, 'RP1', 'R') RETURNING Rob_Id"))
                        .toInt();
    // COALESCE makes an empty table start at id 1.
    const int prvi = Sql::skalar(db, s("SELECT COALESCE(MAX(Zup_Id), 0) + 1 FROM Zu_Pov")).toInt();
    // The ordinals follow those of the returns the parts run before left in these years.
    const int rbr = Sql::skalar(db, s("SELECT COALESCE(MAX(Zup_Red_Br), 0) FROM Zu_Pov")).toInt();
    {
        VisestrukiUpis z(db, s("Zu_Pov"),
                         {s("Zup_Id"), s("Kom_Id"), s("Pl_Id"), s("Zlg_Id"), s("Zup_Red_Br"),
                          s("Zup_Br_Dok"), s("Zup_Datum")});
        VisestrukiUpis st(db, s("Su_Pov"),
                          {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"),
                           s("Sup_Cena"), s("Sup_Prod_Cena")});
        int id = prvi;
        // id runs on through all the years while i starts again in each, so the same ordinals
        // recur every year. With rbr at 12, the first return of 2026 gets ordinal 13 and document
        // number 13/26.
        for (int g = poslednja - kGodinaRegistra + 1; g <= poslednja; ++g)
            for (int i = 0; i < kPoGodiniRegistra; ++i, ++id) {
                // The offsets 0 to 364 stay inside the year, leap or not. With 5,000 returns a
                // year, a date carries 13 or 14 of them.
                z.dodaj({id, 1, pl, zlg, rbr + i + 1, s("%1/%2").arg(rbr + i + 1).arg(g % 100),
                         QDate(g, 1, 1).addDays(i % 365).startOfDay()});
                st.dodaj({id, rob, 1, 3.333, 99.99, 120.5});
            }
        z.zavrsi();
        st.zavrsi();
    }
    t.Potvrdi();
    // The planner's statistics are refreshed after the bulk load, so neither side is planned on
    // the table sizes from before it.
    Sql::izvrsi(db, Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL ? s("ANALYZE Zu_Pov, Su_Pov")
                                                                       : s("ANALYZE"));
}

// The raw list query of the period: the headers with their names and their items' totals.
int sirovaListaPovratnica(const QSqlDatabase& db, const QDate& od, const QDate& doDana) {
    QSqlQuery q(db);
    // The item totals are grouped per return in a subquery with its own period filter, so only the
    // period's items are summed. The left joins keep returns without a person, warehouse or
    // invoice, as the generated ones are.
    q.prepare(
        s("SELECT z.Zup_Id, z.Zlg_Id, z.Mag_Id, z.Zur_Id, z.Zup_Red_Br, z.Zup_Br_Dok, "
          "z.Zup_Datum, z.Pl_Id, pl.Pl_Naziv, fl.Fl_Prezime || ' ' || fl.Fl_Ime, "
          "zl.Zlg_Naziv, m.Mag_NAZIV, ur.Zur_Br_Dok, v.Nabavna, v.Porez, v.Prodajna FROM "
          "Zu_Pov z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica "
          "fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN "
          "Magacini m ON m.Mag_Id = z.Mag_Id LEFT JOIN Zu_Rac ur ON ur.Zur_Id = z.Zur_Id "
          "LEFT JOIN (SELECT s.Zup_Id, SUM(s.Sup_Kolicina * s.Sup_Cena) AS Nabavna, "
          "SUM(s.Sup_Kolicina * s.Sup_Cena * p.Por_Stopa / 100) AS Porez, "
          "SUM(s.Sup_Kolicina * s.Sup_Prod_Cena) AS Prodajna FROM Su_Pov s JOIN Zu_Pov zz "
          "ON zz.Zup_Id = s.Zup_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON "
          "p.Por_Id = r.Por_Id WHERE zz.Kom_Id = 1 AND zz.Zup_Datum >= ? AND zz.Zup_Datum "
          "< ? GROUP BY s.Zup_Id) v ON v.Zup_Id = z.Zup_Id WHERE z.Kom_Id = 1 AND "
          "z.Zup_Datum >= ? AND z.Zup_Datum < ? ORDER BY z.Zup_Red_Br, z.Zup_Id"));
    // The query has the period twice, first inside the totals and then on the headers, so the same
    // pair is bound two times. The upper bound is the day after doDana and is exclusive, which
    // takes in the whole last day.
    for (int i = 0; i < 2; ++i) {
        // Bound as the program binds dates, so the first day of the period compares equal.
        q.addBindValue(Dijalekt::zaVezivanje(Dijalekt::motor(db), od.startOfDay()));
        q.addBindValue(Dijalekt::zaVezivanje(Dijalekt::motor(db), doDana.addDays(1).startOfDay()));
    }
    if (!q.exec()) throw Greska(s("Bench"), s("lista povratnica"));
    int n = 0;
    while (q.next()) ++n;
    return n;
}

}  // namespace

bool MeriRegistarPovratnica(const QSqlDatabase& db) {
    const int godina = Sat::danas().year();
    generisiRegistarPovratnica(db, godina);
    const QDate od(godina, 1, 1), doDana(godina, 12, 31);
    BrojacPoruka poruke;
    F_Povratnica_Dobavljacu_Lista f;
    f.selekcija.od = od;
    f.selekcija.doDana = doDana;
    QElapsedTimer tm;
    tm.start();
    // The same form object is loaded again each time, so its construction is not in the measured
    // time.
    for (int i = 0; i < kPutaRegistra; ++i) f.Ucitaj();
    const double nase = sekundi(tm);
    tm.restart();
    int sirovih = 0;
    for (int i = 0; i < kPutaRegistra; ++i) sirovih = sirovaListaPovratnica(db, od, doDana);
    const double sirovo = sekundi(tm);
    std::printf(
        "  registar povratnica, %d od %d povratnica (%d puta): %.3f s, sirovo %.3f s: odnos "
        "%.2f (cilj <= 2)\n",
        f.brojRedova(), kGodinaRegistra * kPoGodiniRegistra, kPutaRegistra, nase, sirovo,
        nase / sirovo);
    // Both sides must give exactly one year's returns, which shows that the period filter left out
    // the other nine years.
    return f.brojRedova() == kPoGodiniRegistra && sirovih == kPoGodiniRegistra;
}

}  // namespace zorel::bench
