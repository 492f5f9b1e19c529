// The e-banking file and the FX list of a run of 500 salaries in 20 banks, as the salary payment
// screen builds them (its bank list, each bank's employees, the run's accounts in one statement,
// the file's bytes written under a temporary name), against the raw reads of the same rows and
// the same bytes written directly. The median of five runs (goal: within 2 times).
#include "bench/payroll/VirmaniPlata.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "finance/virmani/NaloziHalkom.h"
#include "payroll/virmani/F_Virmani_Plate.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace zorel::bench {
namespace {

// Times two outputs of the salary payment screen, the bank file and the FX list, against plain
// reads of the same rows and a direct write of the same bytes. napuniVirmane seeds banks, workers,
// accounts and one remainder row per salary, and returns the run; the bank ids it collects drive
// the raw reads. Each round lets the program build both outputs first, because the raw side writes
// the bytes the program has just composed. Times are printed only if all sides saw one row per
// worker and no message appeared.
const int gRadnikaVir = velicina(500, 40);
// Workers are dealt to the banks in turn, so 500 workers make 25 per bank and 40 make 2.
constexpr int kBanakaVir = 20, kKrugovaVir = 5;

// The banks by deposit kind with their names and template accounts, each bank's employees in
// the list's order, the accounts.
const char* const kSirovoBankeVir =
    "SELECT z.Bank_Id, b.Pl_Naziv, vt.Tr_Broj, z.Tr_Knjizica, z.Iznos FROM (SELECT t.Bank_Id, "
    "t.Tr_Knjizica, SUM(sp.Splt_Dinara) AS Iznos FROM Plate p JOIN Tekuci_Racuni t ON t.Tr_Id = "
    "p.Tr_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata e ON "
    "e.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :o AND e.Sop_Element = 'OSTATAK' GROUP BY t.Bank_Id, "
    "t.Tr_Knjizica) z JOIN Pravna_Lica b ON b.Pl_Id = z.Bank_Id JOIN Virmani v ON v.Pl_Id = "
    "z.Bank_Id JOIN Tekuci_Racuni vt ON vt.Tr_Id = v.Tr_Id ORDER BY b.Pl_Naziv";
// Run once for each bank. A worker without a place stays in through the LEFT JOIN, but a salary
// without an account or a remainder row drops out. Plt_Id settles the order of workers with equal
// names.
const char* const kSirovoRadniciVir =
    "SELECT f.Fl_Id, f.FL_PREZIME, f.FL_IME, f.Fl_JMBG, m.MES_NAZIV, t.Tr_Broj, t.Tr_Id, "
    "t.Tr_PodRacun, t.Tr_Posebna_Isplata, sp.Splt_Dinara FROM Plate p JOIN Tekuci_Racuni t ON "
    "t.Tr_Id = p.Tr_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata e "
    "ON e.Sop_Id = sp.Sop_Id JOIN Radi r ON r.Rad_Id = p.Rad_Id JOIN Fizicka_Lica f ON f.Fl_Id = "
    "r.Fl_Id LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id WHERE p.Op_Id = :o AND e.Sop_Element = "
    "'OSTATAK' AND t.Bank_Id = :b ORDER BY f.FL_PREZIME, f.FL_IME, p.Plt_Id";
// The IN lists an account once even when several salaries of the run are paid to it.
const char* const kSirovoRacuniVir =
    "SELECT t.Tr_Id, t.Tr_Broj, t.Tr_PodRacun, t.Bank_Id FROM Tekuci_Racuni t WHERE t.Tr_Id IN "
    "(SELECT p.Tr_Id FROM Plate p WHERE p.Op_Id = :o)";

int napuniVirmane(const QSqlDatabase& db, std::vector<int>& banke) {
    Transakcija t(db);
    const int mesto =
        Sql::skalar(db, s("INSERT INTO Mesta (MES_NAZIV) VALUES ('Novi Sad') RETURNING Mes_Id"))
            .toInt();
    for (int b = 0; b < kBanakaVir; ++b) {
        const int pl = Sql::skalar(db,
                                   s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES (:n) "
                                     "RETURNING Pl_Id"),
                                   {{s("n"), s("Banka %1").arg(b)}})
                           .toInt();
        // The bank's own account, tied to it by Pl_Id; the workers' accounts further down use
        // Bank_Id. The Virmani row below points at it, and without that row the inner joins of
        // kSirovoBankeVir would lose the bank.
        const int tr = Sql::skalar(db,
                                   s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, "
                                     ":b) RETURNING Tr_Id"),
                                   {{s("p"), pl}, {s("b"), s("%1-1-1").arg(160 + b)}})
                           .toInt();
        Sql::izvrsi(db,
                    s("INSERT INTO Virmani (Pl_Id, Tr_Id, V_Sifra_Placanja) VALUES (:p, :t, "
                      "'240')"),
                    {{s("p"), pl}, {s("t"), tr}});
        banke.push_back(pl);
    }
    const int op = Sql::skalar(db,
                               s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                 "Op_Mesec, Op_Datum) VALUES (1, 1, 1, :m, :m) RETURNING "
                                 "Op_Id"),
                               {{s("m"), QDate(2025, 3, 1).startOfDay()}})
                       .toInt();
    // Looked up once, as each salary gets just this one element, the one the raw queries filter
    // on.
    const int ostatak =
        Sql::skalar(db, s("SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element = "
                          "'OSTATAK'"))
            .toInt();
    for (int r = 0; r < gRadnikaVir; ++r) {
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Mes_Id) "
                                     "VALUES (:p, 'Ana', :m) RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)}, {s("m"), mesto}})
                           .toInt();
        const int rad = Sql::skalar(db,
                                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br) VALUES "
                                      "(1, :f, :r) RETURNING Rad_Id"),
                                    {{s("f"), fl}, {s("r"), r + 1}})
                            .toInt();
        const int banka = banke[size_t(r % kBanakaVir)];
        // The account's prefix follows its bank: r = 23 goes to bank 3 and gets "163-23-11",
        // beside that bank's own "163-1-1". Tr_Knjizica is 0 throughout, so the raw bank list has
        // one row per bank. Of 500 workers, 50 get Tr_PodRacun -1 and 72 get Tr_Posebna_Isplata
        // -1; r = 0, 70, 140 and so on get both, so the combinations are covered.
        const int tr = Sql::skalar(db,
                                   s("INSERT INTO Tekuci_Racuni (Bank_Id, Rad_Id, Tr_Broj, "
                                     "Tr_Knjizica, Tr_PodRacun, Tr_Posebna_Isplata) VALUES "
                                     "(:b, :r, :n, 0, :p, :o) RETURNING Tr_Id"),
                                   {{s("b"), banka},
                                    {s("r"), rad},
                                    {s("n"), s("%1-%2-11").arg(160 + r % kBanakaVir).arg(r)},
                                    {s("p"), r % 10 == 0 ? -1 : 0},
                                    {s("o"), r % 7 == 0 ? -1 : 0}})
                           .toInt();
        const int plt = Sql::skalar(db,
                                    s("INSERT INTO Plate (Op_Id, Rad_Id, Tr_Id) VALUES (:o, "
                                      ":r, :t) RETURNING Plt_Id"),
                                    {{s("o"), op}, {s("r"), rad}, {s("t"), tr}})
                            .toInt();
        // The amounts differ from worker to worker and have more than two decimals: 3.333 * 99.99
        // is 333.26667, so r = 0 gets 333.26667 and r = 1 gets 334.26667.
        Sql::izvrsi(db,
                    s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Dinara) VALUES (:p, "
                      ":s, :d)"),
                    {{s("p"), plt}, {s("s"), ostatak}, {s("d"), 3.333 * 99.99 + r}});
    }
    t.Potvrdi();
    return op;
}

}  // namespace

bool meriVirmanePlata(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "virmani_plata");
    sesija().lngKomId = 1;
    std::vector<int> banke;
    const int op = napuniVirmane(db, banke);
    analiziraj(db);
    // Holds both output files and removes them with itself when the function returns.
    QTemporaryDir dir;
    const QString put = dir.filePath(s("plata.txt")), putSirovo = dir.filePath(s("sirovo.txt"));
    F_Virmani_Plate f;
    f.lngOpId = op;
    f.Show();
    const NaloziPlata::Platilac platilac{s("Firma"), s("Beograd"), s("205-9-99"), s("Banka")};
    std::vector<double> fajl, fajlSirovo, fx, fxSirovo;
    int redova = 0, redovaFx = 0, redovaSirovo = 0;
    QByteArray bajtovi;
    for (int k = 0; k < kKrugovaVir; ++k) {
        QElapsedTimer tm;
        tm.start();
        QStringList bez;
        // An empty payer gives the rows for the bank file; the call further down passes platilac
        // and gives the FX list.
        RecordSet h = f.NaloziRadnika({}, bez);
        const NaloziHalkom::Sastav sastav =
            NaloziHalkom::Sastavi(h, {s("205-9-99"), s("Firma"), s("Beograd")}, Sat::danas());
        NaloziHalkom::Upisi(put, sastav.bajtovi, nullptr);
        fajl.push_back(sekundi(tm));
        redova = h.RecordCount();
        // Kept for the raw side, so both files have the same content and size.
        bajtovi = sastav.bajtovi;
        tm.restart();
        redovaFx = f.NaloziRadnika(platilac, bez).RecordCount();
        fx.push_back(sekundi(tm));
        // Raw: the same rows read plainly, the same bytes written directly.
        tm.restart();
        // Cleared each round because the loop below adds to it; otherwise 500 rows would read as
        // 1000 in the second round.
        redovaSirovo = 0;
        sirovUpit(db, QLatin1String(kSirovoBankeVir), {{s("o"), op}});
        sirovUpit(db, QLatin1String(kSirovoRacuniVir), {{s("o"), op}});
        // One query per bank, in the manner of the screen; the 20 results together must cover all
        // workers.
        for (const int b : banke)
            redovaSirovo +=
                sirovUpit(db, QLatin1String(kSirovoRadniciVir), {{s("o"), op}, {s("b"), b}});
        // The timer is not restarted here, so this reading covers the reads alone, and the one
        // after the write covers reads plus file. If reading takes 0.010 s and writing 0.002 s,
        // fxSirovo gets 0.010 and fajlSirovo 0.012.
        fxSirovo.push_back(sekundi(tm));
        QFile raw(putSirovo);
        if (raw.open(QIODevice::WriteOnly)) raw.write(bajtovi);
        // Closing flushes the buffer, so the whole write falls inside the time read next.
        raw.close();
        fajlSirovo.push_back(sekundi(tm));
    }
    f.close();
    zatvoriGlavnu(db);
    // The row counts come from the last round. Unlike the register's measurement, which expects
    // its confirmations, a single message here fails the run.
    if (redova != gRadnikaVir || redovaFx != gRadnikaVir || redovaSirovo != gRadnikaVir ||
        poruke.broj) {
        std::fprintf(stderr, "%s: virmani plata: %d / %d / %d redova, %d poruka\n", m.ime, redova,
                     redovaFx, redovaSirovo, poruke.broj);
        return false;
    }
    // Each raw median answers its own program side: b holds reads and write for the file, d the
    // reads alone for the FX list.
    const double a = medijana(fajl), b = medijana(fajlSirovo), c = medijana(fx),
                 d = medijana(fxSirovo);
    std::printf(
        "%s: Halkom fajl plata (%d radnika, %d banaka): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, gRadnikaVir, kBanakaVir, a, b, a / b);
    std::printf("%s: FX lista plata (%d radnika): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n",
                m.ime, gRadnikaVir, c, d, c / d);
    return true;
}

}  // namespace zorel::bench
