// "Napravi plate" (NapraviPlate) for a run of 500 salaries on a scheme of about 150 elements:
// each salary's gross base saved, its rows made from the scheme, started and recalculated, one
// transaction a salary; against the same writes raw, one transaction a salary (the salary's
// update, its rows inserted from the scheme, each row's values updated). The run's salaries
// are emptied between the sides. Goal: within 3 times.
#include "bench/payroll/PravljenjePlata.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/plate/PravljenjePlata.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

namespace zorel::bench {
namespace {

// Times the program's bulk making of salaries against hand-written SQL that should leave the same
// number of rows. meriPravljenjePlata fills one run, reads its salaries into a vector and hands
// that vector to both sides, so they work on identical input. The sides share one database: the
// program goes first, its rows are counted and deleted, and then sirovo writes a full set again.
// Times and statement counts are printed only when the row counts agree.
const int gBrojPlata = velicina(500, 20);
constexpr int kElemenata = 150;

int napuniRun(const QSqlDatabase& db) {
    Transakcija t(db);
    const int seme = Sql::skalar(db, s("SELECT COUNT(*) FROM Shema_Obracuna_Plata")).toInt();
    // Tops the scheme up to kElemenata rows; a scheme already that long is left alone. With 60
    // seeded rows, i runs from 60 to 149 and the 90 additions are numbered 1 to 20 over and over.
    // Each INSERT adds one row per parent it matches, so the total comes to 150 when exactly one
    // top-level row has Sop_Red_Br 14.
    for (int i = seme; i < kElemenata; ++i)
        Sql::izvrsi(db,
                    s("INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, "
                      "Sop_Pod_Red_Br, Sop_Naziv) SELECT Sop_Id, 0, :p, 'Dodatni' FROM "
                      "Shema_Obracuna_Plata WHERE Sop_Id_Roditelj = 0 AND Sop_Red_Br = 14"),
                    {{s("p"), 1 + (i - seme) % 20}});
    const QDateTime mesec = QDate(2026, 3, 1).startOfDay();
    const int op = Sql::skalar(db,
                               s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                 "Op_Mesec, Op_Datum, Op_PFC, Op_Prosecna_Plata_Ukupna, "
                                 "Op_Najmanja_Plata) VALUES (1, 1, 1, :m, :m, 176, 100000, "
                                 "30000) RETURNING Op_Id"),
                               {{s("m"), mesec}})
                       .toInt();
    Sql::izvrsi(db,
                s("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                  "Mpoz_Broj_Radnih_Sati, Mpoz_Broj_Sati_Praznika) VALUES (:m, 176, 0)"),
                {{s("m"), mesec}});
    // A salary needs its employment and an employment its person, so each id returned feeds the
    // next INSERT. For r = 0 the person is "Radnik 0" and Rad_Red_Br is 1.
    for (int r = 0; r < gBrojPlata; ++r) {
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES "
                                     "(:p, 'Ana') RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)}})
                           .toInt();
        const int rad = Sql::skalar(db,
                                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od) "
                                      "VALUES (1, :f, :r, :m) RETURNING Rad_Id"),
                                    {{s("f"), fl}, {s("r"), r + 1}, {s("m"), mesec}})
                            .toInt();
        Sql::izvrsi(db,
                    s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Start, Plt_Proknjizeno) VALUES "
                      "(:o, :r, 3.333, 0)"),
                    {{s("o"), op}, {s("r"), rad}});
    }
    t.Potvrdi();
    return op;
}

std::vector<BrutoPlate> plateRuna(const QSqlDatabase& db, int op) {
    std::vector<BrutoPlate> v;
    RecordSet rs = Sql::upit(db, s("SELECT Plt_Id FROM Plate WHERE Op_Id = :o ORDER BY Plt_Id"),
                             {{s("o"), op}});
    // Each salary gets the same gross base and hour value, so the work per salary does not vary
    // with the amounts.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        v.push_back({rs.value(0).toInt(), s("Radnik"), 87654.32, false, 99.99});
    return v;
}

// Counts the whole table, not one run, so a side's figure holds only while no rows of the other
// side remain.
int redova(const QSqlDatabase& db) {
    return Sql::skalar(db, s("SELECT COUNT(*) FROM Stavke_Plata")).toInt();
}

// The same writes raw: the salary, its rows from the scheme, each row's four values.
void sirovo(const QSqlDatabase& db, const std::vector<BrutoPlate>& plate) {
    // Prepared once for the whole run, so the loop pays only for binding and executing. The
    // placeholders are positional: values must be added in the order of the question marks.
    QSqlQuery plata(db), stavke(db), lista(db), vrednosti(db);
    plata.prepare(
        s("UPDATE Plate SET Plt_Zvanje = 0, Plt_Uslovi = 0, Plt_Bruto_Osnovica = ?, "
          "Plt_Bruto_Sa_MR = 0, Plt_Prosecna_Vrednost_Casa = ? WHERE Plt_Id = ?"));
    stavke.prepare(
        s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Procenat) SELECT ?, Sop_Id, "
          "Sop_Procenat FROM Shema_Obracuna_Plata"));
    lista.prepare(s("SELECT Splt_Id FROM Stavke_Plata WHERE Plt_Id = ?"));
    vrednosti.prepare(
        s("UPDATE Stavke_Plata SET Splt_Procenat = ?, Splt_Casova = ?, "
          "Splt_Bodova = ?, Splt_Dinara = ? WHERE Splt_Id = ?"));
    for (const BrutoPlate& p : plate) {
        Transakcija t(db);
        plata.addBindValue(p.bruto);
        plata.addBindValue(p.prosecnaVrednostCasa);
        plata.addBindValue(p.pltId);
        plata.exec();
        stavke.addBindValue(p.pltId);
        stavke.exec();
        lista.addBindValue(p.pltId);
        lista.exec();
        // The ids are read out first, so the SELECT has been walked to its end before the updates
        // of the same rows begin.
        std::vector<int> ids;
        while (lista.next()) ids.push_back(lista.value(0).toInt());
        for (const int id : ids) {
            // Sets Splt_Procenat 0, Splt_Casova 176, Splt_Bodova 0 and Splt_Dinara 99.99, in
            // placeholder order; the id must follow them, for the WHERE.
            for (const double x : {0.0, 176.0, 0.0, 99.99}) vrednosti.addBindValue(x);
            vrednosti.addBindValue(id);
            vrednosti.exec();
        }
        t.Potvrdi();
    }
}

}  // namespace

bool meriPravljenjePlata(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "pravljenje_plata");
    sesija().lngKomId = 1;
    const int op = napuniRun(db);
    analiziraj(db);
    const std::vector<BrutoPlate> plate = plateRuna(db, op);
    long naredbi = 0, naredbiSirovo = 0;
    QElapsedTimer tm;
    tm.start();
    int napravljeno = 0;
    {
        BrojacNaredbi b(db);
        napravljeno = NapraviPlate(op, plate);
        // The number is taken from broj after dopuni() and before the counter's block ends.
        b.dopuni();
        naredbi = b.broj;
    }
    // Read before the rows are counted, so that query stays out of the time.
    const double nase = sekundi(tm);
    const int nasihRedova = redova(db);
    // Leftover rows would be counted with the raw side's own: with 500 salaries of 150 rows,
    // 150000 against 75000, and the check below would fail. The Plate rows stay, because sirovo
    // updates them and does not insert them.
    Sql::izvrsi(db, s("DELETE FROM Stavke_Plata"));
    tm.restart();
    {
        BrojacNaredbi b(db);
        sirovo(db, plate);
        b.dopuni();
        naredbiSirovo = b.broj;
    }
    const double sirove = sekundi(tm);
    const int sirovihRedova = redova(db);
    zatvoriGlavnu(db);
    // Compares numbers of salaries and rows, not amounts. The message count is printed as a hint
    // to the cause but does not decide the result.
    if (napravljeno != gBrojPlata || nasihRedova != sirovihRedova) {
        std::fprintf(stderr, "%s: pravljenje plata: %d / %d plata, %d / %d redova, %d poruka\n",
                     m.ime, napravljeno, gBrojPlata, nasihRedova, sirovihRedova, poruke.broj);
        return false;
    }
    // The goal is only printed: a ratio above 3 still returns true. Rows per salary is a
    // whole-number division, 75000 / 500 = 150.
    std::printf(
        "%s: napravi plate (%d plata x %d stavki): %.3f s, sirovo %.3f s, odnos %.2f (cilj <= 3); "
        "naredbi po plati %.1f, sirovo %.1f\n",
        m.ime, gBrojPlata, nasihRedova / std::max(1, gBrojPlata), nase, sirove, nase / sirove,
        double(naredbi) / gBrojPlata, double(naredbiSirovo) / gBrojPlata);
    return true;
}

}  // namespace zorel::bench
