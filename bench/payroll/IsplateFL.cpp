// Payments to natural persons: 10,000 batches of the current year with 10 items each, every item
// to one person (100,000 items on the card), amounts with cents. The register "Isplate fizickim
// licima" loaded again (its batches with their net sums and counts) against the raw grouped
// query of the same rows, and the person's card (clsIsplateFizickimLicima.IzlistajKarticu)
// against the raw query of the same items. The median of three runs (goal: within 2 times).
// Served by IX_Zag_Isplate_FL_Datum (the firm's batches), IX_Isplate_FL_Zag (a batch's items)
// and IX_Isplate_FL_Fl (a person's items).
#include "bench/payroll/IsplateFL.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "payroll/isplate/F_Isplate_Fizickim_Licima_List.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorel::bench {
namespace {

// Not const, unlike the run count below, because opcijaIsplataFL may replace them. The filler and
// the checks read them when they run, so options have to be handled before meriIsplateFL is
// called.
int gIsplataFL = velicina(10000, 50), gStavkiFL = velicina(10, 4);
constexpr int kKrugovaIsplataFL = 3;

// The items are grouped once in the subquery and then joined to the batches, so the joined names
// don't multiply the sums. The left join keeps a batch without items, with NULL for Neto and Broj.
// The firm's key is needed in both the inner and the outer filter.
const char* const kSirovoZaglavljaFL =
    "SELECT z.Zifl_Id, z.Zifl_Red_Br, z.Zifl_Datum, z.Zifl_Datum_Isplate, z.Vifl_Id, "
    "v.Vifl_NAZIV, z.Npl_Id, n.Npl_Naziv, v.Vifl_Doprinos, v.Vifl_Doprinos_Zdravstvo, "
    "v.Vifl_Porez, v.Vifl_Procenat_Normiranja, v.Vifl_OPJ, v.Vifl_Bruto_Koeficijent, s.Neto, "
    "s.Broj FROM Zag_Isplate_Fizickim_Licima z LEFT JOIN Vrste_Isplata_Fizickim_Licima v ON "
    "v.Vifl_Id = z.Vifl_Id LEFT JOIN Nacin_Placanja n ON n.Npl_Id = z.Npl_Id LEFT JOIN (SELECT "
    "Zifl_Id, SUM(Ifl_Iznos) AS Neto, COUNT(*) AS Broj FROM Isplate_Fizickim_Licima WHERE Kom_Id "
    "= :KomId GROUP BY Zifl_Id) s ON s.Zifl_Id = z.Zifl_Id WHERE z.Kom_Id = :KomId ORDER BY "
    "z.Zifl_Datum, z.Zifl_Red_Br, z.Zifl_Id";
// The batch is joined with an inner join because it gives the date and number the card is sorted
// by; the descriptive tables use left joins, so a missing name doesn't lose an item and change the
// count.
const char* const kSirovoKarticaFL =
    "SELECT i.Ifl_Id, i.Fl_Id, z.Zifl_Red_Br, z.Zifl_Datum, i.Vifl_Id, v.Vifl_NAZIV, "
    "n.Npl_Naziv, f.FL_PREZIME, f.FL_IME, i.Ifl_Iznos, i.Ifl_Zaposlen, v.Vifl_Porez FROM "
    "Isplate_Fizickim_Licima i JOIN Zag_Isplate_Fizickim_Licima z ON z.Zifl_Id = i.Zifl_Id LEFT "
    "JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = i.Vifl_Id LEFT JOIN Nacin_Placanja n ON "
    "n.Npl_Id = i.Npl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = i.Fl_Id WHERE i.Kom_Id = :KomId "
    "AND i.Fl_Id = :FlId ORDER BY z.Zifl_Datum, z.Zifl_Red_Br, i.Ifl_Red_Br, i.Ifl_Id";

// Writes the batches and their items in one transaction and returns the Fl_Id of the one person
// who gets them. With a single payee the card is as long as the whole item table, its largest case
// for this data.
int napuniIsplateFL(const QSqlDatabase& db) {
    Transakcija t(db);
    const int vifl = Sql::skalar(db, s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, "
                                       "Vifl_Porez, Vifl_Bruto_Koeficijent, "
                                       "Vifl_Procenat_Normiranja, Vifl_OPJ) VALUES ('Ugovor o "
                                       "delu', 20, 1.5, 12.5, 1) RETURNING Vifl_Id"))
                         .toInt();
    // Takes the lowest payment method already in the database. MIN over an empty table is NULL,
    // which toInt() turns into 0.
    const int npl = Sql::skalar(db, s("SELECT MIN(Npl_Id) FROM Nacin_Placanja")).toInt();
    const int fl = Sql::skalar(db, s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES "
                                     "('Petrovic', 'Ana') RETURNING Fl_Id"))
                       .toInt();
    const QDate pocetak(Sat::danas().year(), 1, 1);
    for (int b = 0; b < gIsplataFL; ++b) {
        // The remainder keeps the dates inside the year: the largest offset is 359 days, 26
        // December in a common year and 25 December in a leap year. 10,000 batches put 27 or 28 on
        // a day, so the sort by Zifl_Red_Br within a date has work to do.
        const QDateTime dan = pocetak.addDays(b % 360).startOfDay();
        const int z = Sql::skalar(db,
                                  s("INSERT INTO Zag_Isplate_Fizickim_Licima (Kom_Id, Vifl_Id, "
                                    "Npl_Id, Zifl_Red_Br, Zifl_Datum) VALUES (1, :v, :n, :r, :d) "
                                    "RETURNING Zifl_Id"),
                                  {{s("v"), vifl}, {s("n"), npl}, {s("r"), b + 1}, {s("d"), dan}})
                          .toInt();
        // Amounts run from 334.27 to 343.27 for ten items, so a batch sums to 3,332.70 + 55 =
        // 3,387.70. Items 3, 6 and 9 get -1 in Ifl_Zaposlen, the others 0. The items carry the
        // date of their batch.
        for (int i = 1; i <= gStavkiFL; ++i)
            Sql::izvrsi(db,
                        s("INSERT INTO Isplate_Fizickim_Licima (Zifl_Id, Kom_Id, Vifl_Id, Npl_Id, "
                          "Fl_Id, Ifl_Red_Br, Ifl_Datum, Ifl_Kolicina, Ifl_Iznos, Ifl_Zaposlen) "
                          "VALUES (:z, 1, :v, :n, :f, :r, :d, 1, :i, :e)"),
                        {{s("z"), z},
                         {s("v"), vifl},
                         {s("n"), npl},
                         {s("f"), fl},
                         {s("r"), i},
                         {s("d"), dan},
                         {s("i"), 333.27 + i},
                         {s("e"), i % 3 == 0 ? -1 : 0}});
    }
    t.Potvrdi();
    return fl;
}

}  // namespace

// Measures the register through its form and the card through its class, each followed by its raw
// query in the same round. Counts are compared before the medians are printed; a mismatch or a
// counted message returns false.
bool meriIsplateFL(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "isplate_fl");
    sesija().lngKomId = 1;
    const int fl = napuniIsplateFL(db);
    analiziraj(db);
    // Answers at once instead of waiting for a user: it sets blnSelektovati on the object it is
    // handed and returns 0. It is installed before the form is created, so it is already in place
    // when Show() runs.
    Modalno::postaviRukovaoca([](QObject* f) {
        f->setProperty("blnSelektovati", true);
        return 0;
    });
    std::vector<double> reg, regSirovo, kar, karSirovo;
    int redova = 0, redovaSirovo = 0, stavki = 0, stavkiSirovo = 0;
    {
        // The form lives in its own block so that it is destroyed before the handler is removed
        // and the database closed.
        F_Isplate_Fizickim_Licima_List f;
        // Shown once, outside the timings, so the cost of building and showing the form isn't
        // counted; the rounds time Ucitaj() on a form that is already up.
        f.Show();
        for (int k = 0; k < kKrugovaIsplataFL; ++k) {
            QElapsedTimer tm;
            tm.start();
            f.Ucitaj();
            // Read before the clock is taken, so counting the rows belongs to the measured time,
            // as with RecordCount() of the card below.
            redova = f.brojRedova();
            reg.push_back(sekundi(tm));
            tm.restart();
            redovaSirovo = sirovUpit(db, QLatin1String(kSirovoZaglavljaFL), {{s("KomId"), 1}});
            regSirovo.push_back(sekundi(tm));
            tm.restart();
            clsIsplateFizickimLicima c;
            c.IzlistajKarticu(fl);
            stavki = c.rsLista.RecordCount();
            kar.push_back(sekundi(tm));
            tm.restart();
            stavkiSirovo =
                sirovUpit(db, QLatin1String(kSirovoKarticaFL), {{s("KomId"), 1}, {s("FlId"), fl}});
            karSirovo.push_back(sekundi(tm));
        }
    }
    Modalno::postaviRukovaoca({});
    zatvoriGlavnu(db);
    // The person's card must hold the items of the whole set, 10,000 * 10 = 100,000 at full size.
    const int ukupno = gIsplataFL * gStavkiFL;
    // The row counts are from the last round, while poruke.broj has gathered messages since before
    // the database was opened.
    if (redova != gIsplataFL || redovaSirovo != gIsplataFL || stavki != ukupno ||
        stavkiSirovo != ukupno || poruke.broj) {
        std::fprintf(stderr, "%s: isplate FL: %d / %d isplata, %d / %d stavki, %d poruka\n", m.ime,
                     redova, redovaSirovo, stavki, stavkiSirovo, poruke.broj);
        return false;
    }
    const double a = medijana(reg), b = medijana(regSirovo), c = medijana(kar),
                 d = medijana(karSirovo);
    std::printf(
        "%s: registar isplata FL (%d sa zbirom i brojem): %.4f s, sirovo %.4f s, odnos "
        "%.2f (cilj <= 2)\n",
        m.ime, gIsplataFL, a, b, a / b);
    std::printf(
        "%s: kartica fizickog lica (%d stavki): %.4f s, sirovo %.4f s, odnos %.2f (cilj "
        "<= 2)\n",
        m.ime, ukupno, c, d, c / d);
    return true;
}

// Takes one command line argument and tells whether it was one of its two; false leaves both sizes
// untouched, so the caller can try the argument elsewhere.
bool opcijaIsplataFL(const char* arg) {
    // The lengths 10 and 9 include the equals sign, so the number starts right after them. atoi
    // gives 0 for text that isn't a number and max lifts it to 1: "--isplata=abc" means one batch,
    // and a size of zero or less can't get through.
    if (std::strncmp(arg, "--isplata=", 10) == 0)
        gIsplataFL = std::max(1, std::atoi(arg + 10));
    else if (std::strncmp(arg, "--stavki=", 9) == 0)
        gStavkiFL = std::max(1, std::atoi(arg + 9));
    else
        return false;
    return true;
}

}  // namespace zorel::bench
