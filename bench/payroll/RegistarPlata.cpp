// The salary register of a run of 500 salaries (each with the summed element rows of the
// seeded scheme): the register's list built (F_Plate_List.Ucitaj) against the raw grouped query
// of the same rows (goal within 2 times); "Proknjizi sve" over the shown rows against each
// salary's remainder read, its flag written and its row read back raw; the run's posting under
// "OP" into a new voucher against the booking values' aggregate, the voucher with its lines and
// the flag written raw in one transaction (goals within 3 times). The median of three runs.
#include "bench/payroll/RegistarPlata.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/plate/F_Plate_List.h"
#include "stock/dokumenti/clsDokument.h"

#include <QDate>
#include <QElapsedTimer>
#include <cstdio>

namespace zorel::bench {
namespace {

// Times three register operations of one payroll run, each against raw SQL doing comparable work:
// building the list, flagging the salaries as posted, and booking the run into a voucher.
// napuniRegistar seeds the data once, and meriRegistarPlata then repeats the three pairs in rounds
// on the same rows. Both posting steps change the database, so ponistiKnjizenje must run after
// each of them, or the next side would start from rows already posted. The medians are printed
// only if the row counts, the voucher and the number of messages come out as expected.
const int gPlataRegistra = velicina(500, 20);
// Also the number of messages expected in all, one per round; see the check after the loop.
constexpr int kKrugovaRegistra = 3;

// The confirmations answered "Da", every message counted.
class DaPoruke : public BrojacPoruka {
  public:
    // The base class does the counting; its own answer is dropped and "Da" returned, so a question
    // raised during a posting is answered yes without a user.
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
        BrojacPoruka::poruka(tip, ikona, naslov, tekst);
        return modOpsti::IzlazDa;
    }
};

// Element codes with their amounts, kept as text and converted when bound. The figures agree with
// each other: net 63948.765 + tax 6262.345 + 12271.60 + 4514.20 + 657.41 from the employee gives
// the gross 87654.32. OSTATAK must not be negative, or sirovoKnjizenjePlata would skip the
// salaries and the posted count would fall short.
const char* const kIznosiPlate[][2] = {
    {"UKUPNA_BRUTO_ZARADA", "87654.32"},
    {"UKUPNA_NETO_ZARADA", "63948.765"},
    {"RADNIK_POREZ", "6262.345"},
    {"RADNIK_PIO", "12271.60"},
    {"RADNIK_ZDRAVSTVO", "4514.20"},
    {"RADNIK_NEZAPOSLENI", "657.41"},
    {"POSLODAVAC_PIO", "8765.985"},
    {"POSLODAVAC_ZDRAVSTVO", "4514.20"},
    {"POSLODAVAC_NEZAPOSLENI", "657.41"},
    {"OSTATAK", "63948.765"},
    {"UKUPNI_CASOVI", "0"},
};

int napuniRegistar(const QSqlDatabase& db) {
    Transakcija t(db);
    const QDateTime mesec = QDate(2026, 3, 1).startOfDay();
    const int op = Sql::skalar(db,
                               s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                 "Op_Mesec, Op_Datum) VALUES (1, 1, 1, :m, :m) RETURNING Op_Id"),
                               {{s("m"), mesec}})
                       .toInt();
    for (int r = 0; r < gPlataRegistra; ++r) {
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) "
                                     "VALUES (:p, 'Ana', '0101990710011') RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)}})
                           .toInt();
        Sql::izvrsi(db,
                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od) VALUES (1, :f, :r, "
                      ":m)"),
                    {{s("f"), fl}, {s("r"), r + 1}, {s("m"), mesec}});
    }
    // One salary for each employment of company 1, so the run has gPlataRegistra salaries only if
    // the database held no such employments before the loop above.
    Sql::izvrsi(db,
                s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Start, Plt_Proknjizeno) SELECT :o, "
                  "Rad_Id, 3.333, 0 FROM Radi WHERE Kom_Id = 1"),
                {{s("o"), op}});
    // Every element of the scheme a row; the summed ones with their amounts (hours 3.333).
    Sql::izvrsi(db,
                s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) SELECT "
                  "p.Plt_Id, sh.Sop_Id, 3.333, 99.99 FROM Plate p CROSS JOIN "
                  "Shema_Obracuna_Plata sh WHERE p.Op_Id = :o"),
                {{s("o"), op}});
    // Must follow the INSERT above, which gives each row the filler 99.99; here the rows of the
    // listed codes get their real amounts. UKUPNI_CASOVI gets 0 dinars but keeps its 3.333 hours,
    // the column the list sums for it.
    for (const auto& [kod, iznos] : kIznosiPlate)
        Sql::izvrsi(
            db,
            s("UPDATE Stavke_Plata SET Splt_Dinara = :d WHERE Sop_Id IN (SELECT Sop_Id "
              "FROM Shema_Obracuna_Plata WHERE Sop_Element = :e)"),
            {{s("d"), QString::fromLatin1(iznos).toDouble()}, {s("e"), QString::fromLatin1(kod)}});
    t.Potvrdi();
    return op;
}

// Turns a salary's element rows into one row with a column per code. A CASE without a match gives
// NULL, which SUM ignores, so each column adds up only its own code. The LEFT JOINs keep a salary
// that has no person, account or element rows. The fragment "p.Op_Id = :OpId" is searched for by
// sirovoKnjizenjePlata and must stay exactly as written.
const char* const kSirovaLista =
    "SELECT p.Plt_Id, r.Rad_Red_Br, f.FL_PREZIME, f.FL_IME, f.Fl_JMBG, p.Plt_Start, "
    "p.Plt_Zvanje, p.Plt_Uslovi, p.Plt_Proknjizeno, tr.Bank_Id, r.Oj_Id, r.Rm_Id, r.Sss_Id, "
    "SUM(CASE WHEN sh.Sop_Element = 'UKUPNI_CASOVI' THEN sp.Splt_Casova END), "
    "SUM(CASE WHEN sh.Sop_Element = 'UKUPNA_BRUTO_ZARADA' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'RADNIK_PIO' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'RADNIK_ZDRAVSTVO' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'RADNIK_NEZAPOSLENI' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'RADNIK_POREZ' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'UKUPNA_NETO_ZARADA' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'OSTATAK' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'POSLODAVAC_PIO' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'POSLODAVAC_ZDRAVSTVO' THEN sp.Splt_Dinara END), "
    "SUM(CASE WHEN sh.Sop_Element = 'POSLODAVAC_NEZAPOSLENI' THEN sp.Splt_Dinara END) "
    "FROM Plate p JOIN Radi r ON r.Rad_Id = p.Rad_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = "
    "r.Fl_Id LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = p.Tr_Id "
    "LEFT JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id LEFT JOIN Shema_Obracuna_Plata sh ON "
    "sh.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :OpId GROUP BY p.Plt_Id, r.Rad_Red_Br, f.FL_PREZIME, "
    "f.FL_IME, f.Fl_JMBG, p.Plt_Start, p.Plt_Zvanje, p.Plt_Uslovi, p.Plt_Proknjizeno, "
    "tr.Bank_Id, r.Oj_Id, r.Rm_Id, r.Sss_Id ORDER BY r.Rad_Red_Br";

// Each salary's remainder read, its flag written and its row read back, one statement each.
void sirovoKnjizenjePlata(const QSqlDatabase& db, const std::vector<int>& plate) {
    // The list query narrowed to one salary by swapping its condition. If the text searched for no
    // longer occurs, replace() changes nothing and the query still asks for a run.
    SirovaNaredba red(
        db, QString::fromLatin1(kSirovaLista).replace(s("p.Op_Id = :OpId"), s("p.Plt_Id = ?")));
    SirovaNaredba ostatak(db, s("SELECT sp.Splt_Dinara FROM Stavke_Plata sp JOIN "
                                "Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id WHERE "
                                "sp.Plt_Id = ? AND sh.Sop_Element = 'OSTATAK'"));
    SirovaNaredba flag(db, s("UPDATE Plate SET Plt_Proknjizeno = -1 WHERE Plt_Id = ?"));
    for (const int p : plate) {
        ostatak.izvrsi({p});
        // Only a negative remainder leaves the salary unposted; zero, or no remainder row at all,
        // goes on to the flag.
        if (ostatak.sledeci() && ostatak.vrednost(0).toDouble() < 0) continue;
        flag.izvrsi({p});
        red.izvrsi({p});
        // Nothing is kept; the loop fetches the row so that reading it back is part of the time.
        while (red.sledeci()) {
        }
    }
}

// The run's booking values aggregated, its voucher and six lines and the flag, in one
// transaction.
void sirovoKnjizenjeObracuna(const QSqlDatabase& db, int op, const std::vector<int>& konta) {
    Transakcija t(db);
    std::vector<double> zbirovi;
    // One result row per element code, with that code's sum in the column of its group.
    // RADNIK_POREZ is taken out of the RADNIK_ group because it has a column of its own.
    sirovUpit(db,
              s("SELECT SUM(CASE WHEN sh.Sop_Element = 'UKUPNA_BRUTO_ZARADA' THEN sp.Splt_Dinara "
                "END), SUM(CASE WHEN sh.Sop_Element = 'UKUPNA_NETO_ZARADA' THEN sp.Splt_Dinara "
                "END), SUM(CASE WHEN sh.Sop_Element = 'RADNIK_POREZ' THEN sp.Splt_Dinara END), "
                "SUM(CASE WHEN sh.Sop_Element LIKE 'RADNIK_%' AND sh.Sop_Element <> "
                "'RADNIK_POREZ' THEN sp.Splt_Dinara END), SUM(CASE WHEN sh.Sop_Element LIKE "
                "'POSLODAVAC_%' THEN sp.Splt_Dinara END), sh.Sop_Element FROM Plate p JOIN "
                "Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata sh ON "
                "sh.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :o AND sh.Sop_Element IS NOT NULL GROUP "
                "BY sh.Sop_Element"),
              {{s("o"), op}}, zbirovi);
    // The last entry of konta is the document's id; the entries before it are accounts.
    const int zkn =
        Sql::skalar(
            db,
            s("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, "
              "Zkn_Dat_Dok, Zkn_Dat_Knj, Dok_Ident) VALUES (1, :d, 1, '1', "
              ":m, :m, :o) RETURNING Zkn_Id"),
            {{s("d"), konta.back()}, {s("m"), QDate(2026, 3, 1).startOfDay()}, {s("o"), op}})
            .toInt();
    SirovaNaredba linija(db, s("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Skn_Duguje, "
                               "Skn_Potrazuje) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i + 1 < int(konta.size()); ++i)
        linija.izvrsi(
            {zkn, i + 1, konta[i], i % 2 == 0 ? zbirovi[0] : 0.0, i % 2 == 0 ? 0.0 : zbirovi[0]});
    Sql::izvrsi(db, s("UPDATE Obracuni_Plata SET Op_Proknjizen_Fin = -1 WHERE Op_Id = :o"),
                {{s("o"), op}});
    t.Potvrdi();
}

// Puts the database back to the unposted state. The voucher lines go before the vouchers whose
// Zkn_Id they carry. There is no WHERE, so it empties whole tables and suits only a database made
// for the measurement.
void ponistiKnjizenje(const QSqlDatabase& db) {
    Sql::izvrsi(db, s("DELETE FROM Stv_Kn"));
    Sql::izvrsi(db, s("DELETE FROM Zag_Kn"));
    Sql::izvrsi(db, s("UPDATE Obracuni_Plata SET Op_Proknjizen_Fin = 0"));
    Sql::izvrsi(db, s("UPDATE Plate SET Plt_Proknjizeno = 0"));
}

}  // namespace

bool meriRegistarPlata(const Motor& m) {
    DaPoruke poruke;
    QSqlDatabase db = otvoriGlavnu(m, "registar_plata");
    sesija().lngKomId = 1;
    const int op = napuniRegistar(db);
    // The order of the result matters: accounts first and the document's id last, as
    // sirovoKnjizenjeObracuna reads it.
    const std::vector<int> konta = shemaKnjizenja(db, "OP",
                                                  {{"BRUTO", "5200", true},
                                                   {"NETO", "4500", false},
                                                   {"DOPRINOSI - POSLODAVAC", "5210", true},
                                                   {"POREZ", "4510", false},
                                                   {"DOPRINOSI - ZAPOSLENI", "4520", false},
                                                   {"DOPRINOSI - POSLODAVAC", "4530", false}});
    analiziraj(db);
    std::vector<int> plate;
    // Read before the rounds, so the raw posting is not charged for finding its salaries.
    for (RecordSet rs = Sql::upit(db, s("SELECT Plt_Id FROM Plate ORDER BY Plt_Id")); !rs.Eof();
         rs.MoveNext())
        plate.push_back(rs.value(0).toInt());

    std::vector<double> lista, listaSirovo, sve, sveSirovo, knjizenje, knjizenjeSirovo;
    int redova = 0, redovaSirovo = 0, proknjizenih = 0, proknjizenihSirovo = 0;
    bool vaucer = true;
    // One form serves all rounds and is shown before the first timer starts, so opening the window
    // is not measured.
    F_Plate_List f;
    f.lngOpId = op;
    f.Show();
    for (int k = 0; k < kKrugovaRegistra; ++k) {
        QElapsedTimer tm;
        tm.start();
        f.Ucitaj();
        // Asked for before the time is read, so the list's time includes getting its row count.
        redova = f.brojRedova();
        lista.push_back(sekundi(tm));
        tm.restart();
        redovaSirovo = sirovUpit(db, QLatin1String(kSirovaLista), {{s("OpId"), op}});
        listaSirovo.push_back(sekundi(tm));

        tm.restart();
        f.ProknjiziSve();
        sve.push_back(sekundi(tm));
        proknjizenih =
            Sql::skalar(db, s("SELECT COUNT(*) FROM Plate WHERE Plt_Proknjizeno <> 0")).toInt();
        // Runs between the count and the restart: the program's result is already recorded, and
        // the raw side starts with all flags at 0 without paying for the reset.
        ponistiKnjizenje(db);
        tm.restart();
        sirovoKnjizenjePlata(db, plate);
        sveSirovo.push_back(sekundi(tm));
        proknjizenihSirovo =
            Sql::skalar(db, s("SELECT COUNT(*) FROM Plate WHERE Plt_Proknjizeno <> 0")).toInt();
        ponistiKnjizenje(db);
        // Loads the form again outside the timings, since the flags it posted have just been
        // cleared in the database.
        f.Ucitaj();

        tm.restart();
        clsDokument d;
        // Once a round fails, vaucer stays false and the && skips the call in later rounds. A
        // result above 0 counts as success.
        vaucer = vaucer &&
                 d.Proknjizi_U_Finansijsko(s("OP"), op, s("1"), s("Op_Id"), s("Op_Proknjizen_Fin"),
                                           QDate(2026, 3, 1).startOfDay()) > 0;
        knjizenje.push_back(sekundi(tm));
        ponistiKnjizenje(db);
        tm.restart();
        sirovoKnjizenjeObracuna(db, op, konta);
        knjizenjeSirovo.push_back(sekundi(tm));
        ponistiKnjizenje(db);
    }
    f.close();
    zatvoriGlavnu(db);
    const int n = gPlataRegistra;
    // The row counts are those of the last round, while vaucer and the messages cover all of them.
    // The messages must be exactly 3, one per round: a missing question fails the check just as an
    // extra message does. No times are printed in that case.
    if (redova != n || redovaSirovo != n || proknjizenih != n || proknjizenihSirovo != n ||
        !vaucer || poruke.broj != kKrugovaRegistra) {
        std::fprintf(stderr,
                     "%s: registar plata: %d / %d redova, %d / %d proknjizenih, nalog %d, %d "
                     "poruka\n",
                     m.ime, redova, redovaSirovo, proknjizenih, proknjizenihSirovo, int(vaucer),
                     poruke.broj);
        return false;
    }
    // With three rounds the median is the middle time, so one slow round does not move it: 0.02,
    // 0.02 and 0.09 give 0.02.
    const double a = medijana(lista), b = medijana(listaSirovo), c = medijana(sve),
                 d = medijana(sveSirovo), e = medijana(knjizenje), g = medijana(knjizenjeSirovo);
    std::printf("%s: registar plata (%d): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n", m.ime,
                n, a, b, a / b);
    std::printf("%s: proknjizi sve (%d): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 3)\n", m.ime, n,
                c, d, c / d);
    std::printf(
        "%s: knjizenje obracuna \"OP\" (%d plata): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 3)\n",
        m.ime, n, e, g, e / g);
    return true;
}

}  // namespace zorel::bench
