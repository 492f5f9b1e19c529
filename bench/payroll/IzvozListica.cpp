// "Izvoz listica u HTML" of a run of 500 salaries (every element of the seeded scheme a row),
// automatic, against the raw reads of the same rows: each salary's header and its element rows,
// and the persons once (goal within 2 times). The mail layer is a stand-in that accepts every
// message at once, so only the export and the walk are measured. The median of three runs.
#include "bench/payroll/IzvozListica.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Posta.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/plate/F_Plate_List.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace zorel::bench {
namespace {

// Builds one payroll run, lets the form F_Plate_List export its slips, and times that against raw
// reads of the same salaries. The export is steered from outside: an ini file names the target
// folder, DaPoruke answers the questions and PrihvatiSve takes the mail. All of this has to be in
// place before the form is shown. Files, header rows, mails and messages are then counted, and the
// times are printed only when these counts agree.
const int gListica = velicina(500, 20);
constexpr int kKrugova = 3;

// Every question answered "Da", every message counted.
struct DaPoruke : BrojacPoruka {
    // The comma first runs the base method, for its count, then drops its result and returns the
    // yes answer.
    int poruka(int t, int i, const QString& n, const QString& x) override {
        return BrojacPoruka::poruka(t, i, n, x), modOpsti::IzlazDa;
    }
};

// Accepts every message; counts them.
class PrihvatiSve : public posta::Posta {
  public:
    // Only points at the counter, so that several objects made by the factory can add to one sum;
    // the counter must outlive them.
    explicit PrihvatiSve(int* broj) : broj_(broj) {}
    QString Posalji(const posta::Poruka&) override {
        ++*broj_;
        return {};
    }

  private:
    int* broj_;
};

// Returns the Op_Id of the new run, which the form needs. The rows are made by whole-table
// statements that build on each other: persons, employments, salaries, element rows. The recursive
// n counts from 0, so 20 gives 0 to 19 and JMBGs from 1010990710000 to 1010990710019.
int napuni(const QSqlDatabase& db) {
    Transakcija t(db);
    const QDateTime mesec = QDate(2026, 3, 1).startOfDay();
    const int op = Sql::skalar(db,
                               s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                 "Op_Mesec, Op_Datum) VALUES (1, 1, 1, :m, :m) RETURNING Op_Id"),
                               {{s("m"), mesec}})
                       .toInt();
    // The persons numbered in one statement, each with a JMBG of its own and an address.
    Sql::izvrsi(
        db,
        s("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :n) "
          "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG, Fl_Email) SELECT "
          "'Radnik ' || CAST(i AS VARCHAR(10)), 'Ana', CAST(1010990710000 + i AS "
          "VARCHAR(13)), 'radnik' || CAST(i AS VARCHAR(10)) || '@firma.rs' FROM n"),
        {{s("n"), gListica}});
    // The address pattern picks the persons made above, so others in the table get no employment
    // here. The person's key also serves as the employment's number, which keeps the numbers
    // distinct.
    Sql::izvrsi(db,
                s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od) SELECT 1, Fl_Id, Fl_Id, "
                  ":m FROM Fizicka_Lica WHERE Fl_Email LIKE 'radnik%@firma.rs'"),
                {{s("m"), mesec}});
    Sql::izvrsi(db,
                s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Start, Plt_Proknjizeno) SELECT :o, "
                  "Rad_Id, 3.333, 0 FROM Radi WHERE Kom_Id = 1"),
                {{s("o"), op}});
    // The cross join gives each salary one row for every element of the scheme, so the row count
    // is salaries times elements.
    Sql::izvrsi(db,
                s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) SELECT "
                  "p.Plt_Id, sh.Sop_Id, 3.333, 99.99 FROM Plate p CROSS JOIN "
                  "Shema_Obracuna_Plata sh WHERE p.Op_Id = :o"),
                {{s("o"), op}});
    t.Potvrdi();
    return op;
}

// Each salary's header with its person and run, and its element rows; the persons once.
int sirovo(const QSqlDatabase& db, const std::vector<int>& plate) {
    // Both statements are made once and run again with each salary's key, so the raw side also
    // goes salary by salary instead of reading everything in one query.
    SirovaNaredba zaglavlje(
        db, s("SELECT p.Plt_Id, p.Op_Id, f.Fl_Id, f.FL_PREZIME, f.FL_IME, f.Fl_JMBG, o.Op_Mesec, "
              "o.Top_Id FROM Plate p JOIN Radi r ON r.Rad_Id = p.Rad_Id JOIN Fizicka_Lica f ON "
              "f.Fl_Id = r.Fl_Id JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id WHERE p.Plt_Id = ?"));
    SirovaNaredba stavke(
        db, s("SELECT sh.Sop_Red_Br, sh.Sop_Pod_Red_Br, sh.Sop_Naziv, sh.Sop_Element, "
              "sp.Splt_Procenat, sp.Splt_Casova, sp.Splt_Bodova, sp.Splt_Dinara FROM Stavke_Plata "
              "sp JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id WHERE sp.Plt_Id = ? ORDER "
              "BY sh.Sop_Red_Br, sh.Sop_Pod_Red_Br"));
    int redova = 0;
    for (const int p : plate) {
        zaglavlje.izvrsi({p});
        while (zaglavlje.sledeci()) ++redova;
        stavke.izvrsi({p});
        // The element rows are stepped through but not counted; the result is the number of header
        // rows, one for each salary.
        while (stavke.sledeci()) {
        }
    }
    std::vector<double> nista;
    sirovUpit(db, s("SELECT Fl_JMBG, Fl_Email, FL_PREZIME, FL_IME FROM Fizicka_Lica"), {}, nista);
    return redova;
}

}  // namespace

bool meriIzvozListica(const Motor& m) {
    DaPoruke poruke;
    QSqlDatabase db = otvoriGlavnu(m, "izvoz_listica");
    sesija().lngKomId = 1;
    const int op = napuni(db);
    analiziraj(db);
    std::vector<int> plate;
    for (RecordSet rs = Sql::upit(db, s("SELECT Plt_Id FROM Plate ORDER BY Plt_Id")); !rs.Eof();
         rs.MoveNext())
        plate.push_back(rs.value(0).toInt());

    QTemporaryDir dir;
    const QString folder = dir.filePath(s("Listici"));
    QFile ini(dir.filePath(s("klijent.ini")));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    // The folder written here is the one whose files are counted after each round. The file is
    // closed before its path goes to the session, so the text is on disk when it is read.
    ini.write("[Plate]\nListici=" + folder.toUtf8() + "\n");
    ini.close();
    ZadrziVrednost<QString> iniFajl(sesija().strIniFile, ini.fileName());
    int poslato = 0;
    // The factory makes a new object at each call, all adding to poslato. It holds that local by
    // reference, so it must be replaced before this method ends.
    posta::postaviPostu(
        [&poslato](const QString&) { return std::make_unique<PrihvatiSve>(&poslato); });

    std::vector<double> program, sirovi;
    int fajlova = 0, redova = 0;
    F_Plate_List f;
    f.lngOpId = op;
    // Shown before the clock starts, so opening the form is not part of the measured export.
    f.Show();
    for (int k = 0; k < kKrugova; ++k) {
        // Reset in each round, so the check sees the mails of the last round alone, while
        // poruke.broj adds up over all of them.
        poslato = 0;
        QElapsedTimer tm;
        tm.start();
        f.IzvozListicaUHTML();
        program.push_back(sekundi(tm));
        fajlova = int(QDir(folder).entryList(QDir::Files).size());
        tm.restart();
        redova = sirovo(db, plate);
        sirovi.push_back(sekundi(tm));
    }
    f.close();
    // Puts the SMTP mail with its settings read from the ini back, which also ends the use of the
    // local counter.
    posta::postaviPostu(
        [](const QString& i) { return posta::NovaSmtpPosta(posta::CitajPodesavanja(i)); });
    zatvoriGlavnu(db);
    const int n = gListica;
    // The same folder serves all rounds, so n files are left only if a later round writes over the
    // names of an earlier one. Three messages a round are expected, so three rounds must give 9.
    if (fajlova != n || redova != n || poslato != n || poruke.broj != 3 * kKrugova) {
        std::fprintf(stderr, "%s: izvoz listica: %d fajlova, %d redova, %d poslato, %d poruka\n",
                     m.ime, fajlova, redova, poslato, poruke.broj);
        return false;
    }
    const double a = medijana(program), b = medijana(sirovi);
    std::printf(
        "%s: izvoz listica u HTML (%d): %.4f s (%.2f ms po listicu), sirovo %.4f s, odnos "
        "%.2f (cilj <= 2)\n",
        m.ime, n, a, 1000 * a / n, b, a / b);
    return true;
}

}  // namespace zorel::bench
