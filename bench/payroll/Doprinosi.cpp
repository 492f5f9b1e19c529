// The lines to pay of a year (ObracunajSveDoprinose over twelve monthly runs of 500 salaries
// with a row of every scheme element) against the raw grouped sums of the same rows, run by run
// as the calculation reads them, and one run's salaries to pay by bank with the employees of
// every bank row against the raw grouped and listed rows. The median of three runs (goal: within
// 2 times). Served by IX_Obracuni_Plata_Kom_Mesec (the firm's runs), UX_Plate_Op_Rad (a run's
// salaries), UX_Stavke_Plata_Plt_Sop (a salary's rows), Uplatni_Tekuci_Racuni_Sop (an element's
// payee accounts) and the keys.
#include "bench/payroll/Doprinosi.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"

#include <cstdio>

namespace zorel::bench {
namespace {

// The expected counts in meriDoprinose are worked out from these sizes, so the same checks serve
// the large and the small run. gPlataDop must not be less than kBanaka: with fewer employees than
// banks one bank would have no salary and the check on bankiSirovo would fail.
const int gMeseciDop = velicina(12, 2), gPlataDop = velicina(500, 20);
constexpr int kBanaka = 3, kKrugovaDop = 3;

// Seven elements, spliced as text into the IN list that gives them a payee account. The 7 in the
// checks of meriDoprinose is the length of this list, with one scheme row for an element, so the
// two change together.
const char* const kUplatni =
    "'RADNIK_PIO', 'RADNIK_ZDRAVSTVO', 'RADNIK_NEZAPOSLENI', 'RADNIK_POREZ', 'POSLODAVAC_PIO', "
    "'POSLODAVAC_ZDRAVSTVO', 'POSLODAVAC_NEZAPOSLENI'";

// The period's runs, then each run's sums per payable element.
const char* const kSirovoObracuni =
    "SELECT Op_Id FROM Obracuni_Plata WHERE Kom_Id = 1 AND Op_Mesec BETWEEN :od AND :do ORDER "
    "BY Op_Mesec, Op_Red_Br, Op_Id";
// The payable elements are picked with IN and not with a join, so an element with two payee
// accounts of the same Vpr_Id would still have its amounts summed once. The result is one row per
// element of the run.
const char* const kSirovoDoprinosi =
    "SELECT sp.Sop_Id, SUM(sp.Splt_Dinara) FROM Plate p JOIN Stavke_Plata sp ON sp.Plt_Id = "
    "p.Plt_Id WHERE p.Op_Id = :o AND sp.Sop_Id IN (SELECT u.Sop_Id FROM Uplatni_Tekuci_Racuni u "
    "WHERE u.Vpr_Id = :v) GROUP BY sp.Sop_Id";
// Grouped by bank and Tr_Knjizica together. The filler writes 0 in Tr_Knjizica for the employees'
// accounts, which leaves one row per bank; a mix of values would split a bank in two and break the
// count against kBanaka.
const char* const kSirovoBanke =
    "SELECT t.Bank_Id, t.Tr_Knjizica, SUM(sp.Splt_Dinara) FROM Plate p JOIN Tekuci_Racuni t ON "
    "t.Tr_Id = p.Tr_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata e "
    "ON e.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :o AND e.Sop_Element = 'OSTATAK' GROUP BY "
    "t.Bank_Id, t.Tr_Knjizica";
// A salary has one OSTATAK row, so the inner joins give one row per employee of the bank. Over the
// banks the rows add up to gPlataDop.
const char* const kSirovoRadnici =
    "SELECT f.Fl_Id, f.FL_PREZIME, f.FL_IME, t.Tr_Broj, sp.Splt_Dinara FROM Plate p JOIN "
    "Tekuci_Racuni t ON t.Tr_Id = p.Tr_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN "
    "Shema_Obracuna_Plata e ON e.Sop_Id = sp.Sop_Id JOIN Radi r ON r.Rad_Id = p.Rad_Id JOIN "
    "Fizicka_Lica f ON f.Fl_Id = r.Fl_Id WHERE p.Op_Id = :o AND e.Sop_Element = 'OSTATAK' AND "
    "t.Bank_Id = :b";

// Fills the database for both measurements and returns the Op_Id of the last run, the one used for
// the payments by bank. The keys of the new banks are appended to banke. It relies on firm 1 and
// the rows of Shema_Obracuna_Plata being there already.
int napuniDoprinose(const QSqlDatabase& db, std::vector<int>& banke) {
    Transakcija t(db);
    const int ops = Sql::skalar(db, s("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES "
                                      "('70106', 'Palilula') RETURNING Ops_Id"))
                        .toInt();
    // This key ties the firm to its payee accounts: it goes into the firm's row and into
    // Uplatni_Tekuci_Racuni, and kSirovoDoprinosi filters by it. With different values in the two
    // places the raw query would find no payable element.
    const int vpr = Sql::skalar(db, s("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV, Vpr_Oznaka) "
                                      "VALUES ('Preduze}e', 'DOO') RETURNING Vpr_Id"))
                        .toInt();
    Sql::izvrsi(db,
                s("UPDATE Pravna_Lica SET Ops_Id = :o, Vpr_Id = :v, Pl_PIB = '100200300' WHERE "
                  "Pl_Id = 1"),
                {{s("o"), ops}, {s("v"), vpr}});
    const int racun =
        Sql::skalar(db, s("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('840-1-1') RETURNING "
                          "Tr_Id"))
            .toInt();
    // The element list goes in through arg() because a bound value can't stand for a whole IN
    // list; the two keys stay bound. The seven elements share the one account inserted above.
    Sql::izvrsi(db,
                s("INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id) SELECT Sop_Id, :v, "
                  ":t FROM Shema_Obracuna_Plata WHERE Sop_Element IN (%1)")
                    .arg(QLatin1String(kUplatni)),
                {{s("v"), vpr}, {s("t"), racun}});
    for (int b = 0; b < kBanaka; ++b)
        banke.push_back(Sql::skalar(db,
                                    s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) "
                                      "RETURNING Pl_Id"),
                                    {{s("n"), s("Banka %1").arg(b)}})
                            .toInt());
    // An employment and its account point at each other, so the order matters: the Radi row comes
    // first to give Rad_Id, then the account that carries it, then the update that writes Tr_Id
    // back.
    for (int r = 0; r < gPlataDop; ++r) {
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES "
                                     "(:p, 'Ana') RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)}})
                           .toInt();
        const int rad = Sql::skalar(db,
                                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br) VALUES (1, "
                                      ":f, :r) RETURNING Rad_Id"),
                                    {{s("f"), fl}, {s("r"), r + 1}})
                            .toInt();
        // The accounts go round the banks by r % kBanaka: of 500 employees, banks 0 and 1 get 167
        // and bank 2 gets 166.
        const int tr =
            Sql::skalar(db,
                        s("INSERT INTO Tekuci_Racuni (Bank_Id, Rad_Id, Tr_Broj, "
                          "Tr_Knjizica) VALUES (:b, :r, :n, 0) RETURNING Tr_Id"),
                        {{s("b"), banke[r % kBanaka]}, {s("r"), rad}, {s("n"), s("160-%1").arg(r)}})
                .toInt();
        // Must come before the runs are written, since the salaries copy Tr_Id from Radi and both
        // raw bank queries join on it. A salary without it would drop out of them.
        Sql::izvrsi(db, s("UPDATE Radi SET Tr_Id = :t WHERE Rad_Id = :r"),
                    {{s("t"), tr}, {s("r"), rad}});
    }
    const QDate pocetak(2025, 1, 1);
    int op = 0;
    // One run a month, dated the first: m = 0 is 1 January and m = 11 is 1 December, so the whole
    // set lies inside the period measured.
    for (int m = 0; m < gMeseciDop; ++m) {
        op = Sql::skalar(db,
                         s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec, "
                           "Op_Datum) VALUES (1, 1, :r, :m, :m) RETURNING Op_Id"),
                         {{s("r"), m + 1}, {s("m"), pocetak.addMonths(m).startOfDay()}})
                 .toInt();
        Sql::izvrsi(db,
                    s("INSERT INTO Plate (Op_Id, Rad_Id, Tr_Id) SELECT :o, Rad_Id, Tr_Id FROM "
                      "Radi WHERE Kom_Id = 1"),
                    {{s("o"), op}});
        // The cross join gives a salary one row for each scheme element. The amount depends on the
        // element and the month, not on the employee: Sop_Id 5 in the third run (m = 2) gets
        // 499.95 + 0.02 = 499.97.
        Sql::izvrsi(db,
                    s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) "
                      "SELECT p.Plt_Id, sh.Sop_Id, 3.333, 99.99 * sh.Sop_Id + :c FROM Plate p "
                      "CROSS JOIN Shema_Obracuna_Plata sh WHERE p.Op_Id = :o"),
                    {{s("c"), 0.01 * m}, {s("o"), op}});
    }
    t.Potvrdi();
    // Still holds the key from the last pass of the loop, the December run at full size.
    return op;
}

}  // namespace

// Fills and analyses the database first, then times program and raw side by side in the same
// round, and checks the counts once the database is closed. No ratio is printed unless the counts
// agree, so a quick but incomplete answer can't pass as a good time.
bool meriDoprinose(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "doprinosi");
    sesija().lngKomId = 1;
    std::vector<int> banke;
    const int op = napuniDoprinose(db, banke);
    analiziraj(db);
    // Read back from the firm's row because the filler returns just the run's key.
    const int vpr = Sql::skalar(db, s("SELECT Vpr_Id FROM Pravna_Lica WHERE Pl_Id = 1")).toInt();
    const QDateTime od = QDate(2025, 1, 1).startOfDay(), doDana = QDate(2025, 12, 31).startOfDay();
    std::vector<double> dop, dopSirovo, ban, banSirovo;
    int linija = 0, redovaSirovo = 0, radnika = 0, radnikaSirovo = 0, bankiSirovo = 0;
    for (int k = 0; k < kKrugovaDop; ++k) {
        QElapsedTimer tm;
        tm.start();
        linija = clsObracunPlata_BUS().ObracunajSveDoprinose(od, doDana, false).RecordCount();
        dop.push_back(sekundi(tm));
        tm.restart();
        // Reset in each round because the loop below adds to it; otherwise three rounds would give
        // 252 rows instead of 84.
        redovaSirovo = 0;
        RecordSet obracuni =
            Sql::upit(db, QLatin1String(kSirovoObracuni), {{s("od"), od}, {s("do"), doDana}});
        // One query per run, with the reading of the run list inside the timing too.
        for (obracuni.MoveFirst(); !obracuni.Eof(); obracuni.MoveNext())
            redovaSirovo += sirovUpit(db, QLatin1String(kSirovoDoprinosi),
                                      {{s("o"), obracuni.value(0)}, {s("v"), vpr}});
        dopSirovo.push_back(sekundi(tm));
        tm.restart();
        clsObracunPlata_BUS b;
        RecordSet z = b.IzlistajZbirnoVirmaneZaPlate(op);
        radnika = 0;
        // The bank rows drive the inner calls: bank and Tr_Knjizica of a summary row select its
        // employees, so a bank missing from the summary shows up as too few employees in the
        // check.
        for (z.MoveFirst(); !z.Eof(); z.MoveNext())
            radnika += b.IzlistajVirmaneZaPlate(op, z.value(s("Pl_Id")).toInt(),
                                                z.value(s("Tr_Knjizica")).toInt() != 0)
                           .RecordCount();
        ban.push_back(sekundi(tm));
        tm.restart();
        bankiSirovo = sirovUpit(db, QLatin1String(kSirovoBanke), {{s("o"), op}});
        radnikaSirovo = 0;
        for (const int banka : banke)
            radnikaSirovo +=
                sirovUpit(db, QLatin1String(kSirovoRadnici), {{s("o"), op}, {s("b"), banka}});
        banSirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // The program merges the period into 7 lines, while the raw side keeps the runs apart: 7 * 12
    // = 84 rows at full size, 14 with two months. The row counts are those of the last round, but
    // poruke.broj covers the whole measurement, so a single message fails it.
    if (linija != 7 || redovaSirovo != 7 * gMeseciDop || radnika != gPlataDop ||
        radnikaSirovo != gPlataDop || bankiSirovo != kBanaka || poruke.broj) {
        std::fprintf(stderr,
                     "%s: doprinosi: %d linija, %d sirovo, %d / %d radnika, %d banaka, %d poruka\n",
                     m.ime, linija, redovaSirovo, radnika, radnikaSirovo, bankiSirovo, poruke.broj);
        return false;
    }
    const double a = medijana(dop), b = medijana(dopSirovo), c = medijana(ban),
                 d = medijana(banSirovo);
    std::printf(
        "%s: doprinosi perioda (%d x %d plata): %.4f s, sirovo %.4f s, odnos %.2f (cilj "
        "<= 2)\n",
        m.ime, gMeseciDop, gPlataDop, a, b, a / b);
    std::printf(
        "%s: plate po bankama sa radnicima (%d): %.4f s, sirovo %.4f s, odnos %.2f (cilj "
        "<= 2)\n",
        m.ime, gPlataDop, c, d, c / d);
    return true;
}

}  // namespace zorel::bench
