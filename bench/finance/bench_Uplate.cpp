// Payment links at a realistic size: the firm's not fully linked statement lines over 200,000
// lines and 300,000 links through the lines class against one raw grouped query; the links of
// one outgoing invoice with 500 links through the links class against its raw query. SQLite in
// a temporary folder; the same on PostgreSQL when ZOREL_TEST_PG names a server.
//
//   bench_finance [--stavki=N] [--puta=N] [--motor=SQLite|PostgreSQL]

#include "app/Moduli.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/uplate/Zatvaranje.h"
#include "finance/uplate/clsUplate.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace zorel;
using namespace zorel::bench;

namespace {

// With --stavki= the size is read from the command line and held at 1000 or more. The generator
// leans on that floor: 1000 lines give 100 invoices and 1500 links, enough for the first invoice
// to get its 500.
int gStavki = velicina(200000, 1000);
constexpr int kStavkiPoIzvoduBenchUplate = 50;
constexpr int kVezaRacuna = 500;

struct PodaciBenchUplate {
    int racun = 0;  // the invoice with kVezaRacuna links
    // Counted while the links are written, so it is the row count both the class and the raw query
    // must return.
    int nepovezanih = 0;
};

// Statements of firm 1 with gStavki received lines and 1.5 links a line; three lines in eight
// stay not fully linked. The first kVezaRacuna links pay the one invoice.
PodaciBenchUplate generisiBenchUplate(const QSqlDatabase& db) {
    PodaciBenchUplate p;
    // One transaction spans the whole load; nothing is kept unless Potvrdi() is reached after the
    // last table.
    Transakcija t(db);
    const int banka = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') "
                                        "RETURNING Pl_Id"))
                          .toInt();
    const int kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') "
                                        "RETURNING Pl_Id"))
                          .toInt();
    const int tr = Sql::skalar(db,
                               s("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, "
                                 "'160-1') RETURNING Tr_Id"),
                               {{s("b"), banka}})
                       .toInt();
    // Rounded up, so a part-filled last statement still has its header: 200,000 lines make 4000
    // statements, 1001 lines make 21.
    const int izvoda = (gStavki + kStavkiPoIzvoduBenchUplate - 1) / kStavkiPoIzvoduBenchUplate;
    {
        VisestrukiUpis z(db, s("Zag_Izv"),
                         {s("Ziz_Id"), s("Kom_Id"), s("Tr_Id"), s("Ziz_Red_Br"), s("Ziz_Datum")});
        // Ids are given by hand, which lets the lines below compute their statement's id instead
        // of reading it back. Dates run on from 2 January and wrap after a year: statement 365
        // lands on 1 January.
        for (int i = 1; i <= izvoda; ++i)
            z.dodaj({i, 1, tr, i, QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0))});
        // Sends the rows that did not fill a whole batch. The writer's destructor does not send
        // them, so each block has to end with this call.
        z.zavrsi();
    }
    const int brRacuna = gStavki / 10;
    {
        VisestrukiUpis r(db, s("Zi_Rac"), {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br")});
        for (int i = 1; i <= brRacuna; ++i) r.dodaj({i, 1, kupac, i});
        r.zavrsi();
    }
    {
        VisestrukiUpis st(db, s("Stv_Izv"),
                          {s("Siz_Id"), s("Ziz_Id"), s("Pl_Id"), s("Siz_Red_Br"), s("Siz_Duguje"),
                           s("Siz_Potrazuje"), s("Siz_Napomena")});
        for (int i = 1; i <= gStavki; ++i)
            st.dodaj({i, (i - 1) / kStavkiPoIzvoduBenchUplate + 1, kupac,
                      (i - 1) % kStavkiPoIzvoduBenchUplate + 1, 0.0, 1000.0 + i % 97, s("")});
        st.zavrsi();
    }
    // The links after every line they name is written.
    {
        // Upl_Id is left to the database here, which is why this table is absent from the identity
        // step after the commit.
        VisestrukiUpis u(db, s("Uplate"), {s("Siz_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
        int zaRacun = 0;
        for (int i = 1; i <= gStavki; ++i) {
            // Must stay the same formula as Siz_Potrazuje above; if the two drift apart, lines
            // meant to be fully linked turn up in the list and the counts no longer match.
            const double iznos = 1000 + i % 97;
            // Called once for each link, not for each line, so the first 500 links go to invoice 1
            // whichever lines they come from.
            const auto zir = [&] {
                if (zaRacun < kVezaRacuna) {
                    ++zaRacun;
                    return 1;
                }
                // Gives 2 to brRacuna: with 20,000 invoices, i % 19999 + 2 ends at 20,000. It
                // needs at least two invoices, or the remainder would divide by zero.
                return i % (brRacuna - 1) + 2;  // the others: never the first again
            };
            // 1.5 links a line: thirds, halves, one in full, one in part, none.
            if (i % 4 == 0) {
                for (int d = 0; d < 3; ++d) u.dodaj({i, zir(), iznos / 3});
            } else if (i % 4 == 2) {
                for (int d = 0; d < 2; ++d) u.dodaj({i, zir(), iznos / 2});
            } else if (i % 8 == 3) {
                u.dodaj({i, zir(), iznos});
            } else if (i % 8 == 1) {
                u.dodaj({i, zir(), iznos - 1});
                ++p.nepovezanih;
            } else {
                // Remainders 5 and 7 of eight get no link at all. Together with remainder 1 they
                // make the three in eight.
                ++p.nepovezanih;
            }
        }
        u.zavrsi();
    }
    t.Potvrdi();
    // These three tables were filled with explicit ids, so their own id counters took no part in
    // the load.
    for (const auto& [tabela, kljuc] :
         {std::pair{"Zag_Izv", "Ziz_Id"}, std::pair{"Stv_Izv", "Siz_Id"},
          std::pair{"Zi_Rac", "Zir_Id"}})
        Dijalekt::uskladiIdentitet(db, s(tabela), s(kljuc));
    p.racun = 1;
    return p;
}

// Fills a new database, then times two lists, each through its class and as a raw query in
// alternating rounds on the same data. The result depends on the row counts alone; the time ratios
// are printed beside their target but do not fail the run.
bool meriBenchUplate(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "uplate");
    const PodaciBenchUplate p = generisiBenchUplate(db);
    // The name is compared as a string_view because == on two char pointers would compare
    // addresses. ANALYZE gives PostgreSQL's planner statistics for the tables just filled, so
    // neither side is timed on a plan made without them.
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Zag_Izv", "ANALYZE Stv_Izv", "ANALYZE Uplate"})
            Sql::izvrsi(db, s(t));
    bool ok = true;

    std::vector<double> nasa, sirova;
    int redova = 0, sirovihRedova = 0;
    const Dijalekt::Motor motor = Dijalekt::motor(db);
    // Builds one HAVING condition as text: the line's amount and the sum of its links, both
    // rounded to two decimals, differ. COALESCE matters on both sides, since a line without links
    // has a NULL sum, and a comparison with NULL would drop the very rows wanted.
    const auto razlika = [&](const char* iznos, const char* povezano) -> QString {
        return Dijalekt::zaokruzi(motor, s("COALESCE(si.") + s(iznos) + s(", 0)"), 2) + s(" <> ") +
               Dijalekt::zaokruzi(motor, s("COALESCE(SUM(u.") + s(povezano) + s("), 0)"), 2);
    };
    // The raw side reads what the list shows: the line with its partner, person, account and
    // payment type, its links' sums and the lowest ordinal of each kind of document it closes.
    QStringList vrste = Zatvaranje::sveVrste();
    vrste.removeAll(s("Zima"));
    const Zatvaranje::Spojevi z = Zatvaranje::spojevi(db, vrste, Zatvaranje::RedniBroj, s("MIN"));
    // Links and partner data come by LEFT JOIN so that lines without them stay in the result,
    // while the statement header is joined firmly because the firm is filtered on it. Every plain
    // column is repeated in GROUP BY, as PostgreSQL demands; the columns added by z.kolone are
    // not, so they have to be aggregates.
    const QString sirov =
        s("SELECT si.Siz_Id, si.Kon_Id, si.Tup_Id, si.Ziz_Id, si.Pl_Id, si.Fl_Id, si.Siz_Red_Br, "
          "si.Siz_Duguje, si.Siz_Potrazuje, k.Kon_Konto, si.Siz_Napomena, p.Pl_Naziv, p.Kor_Id, "
          "f.FL_PREZIME || ' ' || f.FL_IME, t.Tup_Oznaka, z.Ziz_Br_Dok, z.Ziz_Datum, "
          "SUM(u.Upl_Duguje), SUM(u.Upl_Potrazuje), COUNT(u.Upl_Id)") +
        z.kolone +
        s(" FROM Stv_Izv si JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id LEFT JOIN Pravna_Lica p ON "
          "p.Pl_Id = si.Pl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = si.Fl_Id LEFT JOIN Konta k "
          "ON k.Kon_Id = si.Kon_Id LEFT JOIN Tipovi_Uplata t ON t.Tup_Id = si.Tup_Id LEFT JOIN "
          "Uplate u ON u.Siz_Id = si.Siz_Id") +
        z.spojevi +
        s(" WHERE z.Kom_Id = :k GROUP BY si.Siz_Id, si.Kon_Id, si.Tup_Id, si.Ziz_Id, si.Pl_Id, "
          "si.Fl_Id, si.Siz_Red_Br, si.Siz_Duguje, si.Siz_Potrazuje, k.Kon_Konto, "
          "si.Siz_Napomena, p.Pl_Naziv, p.Kor_Id, f.FL_PREZIME, f.FL_IME, t.Tup_Oznaka, "
          "z.Ziz_Br_Dok, z.Ziz_Datum HAVING ") +
        razlika("Siz_Duguje", "Upl_Duguje") + s(" OR ") + razlika("Siz_Potrazuje", "Upl_Potrazuje");
    // The timer starts before the object is built, so construction counts as part of our time. The
    // median of three rounds leaves out one slow first round on cold caches.
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsStavkeIzvoda st;
        st.NapuniListu(0);
        nasa.push_back(sekundi(tm));
        // Read after the time is taken, so counting is not charged to the list.
        redova = st.rsLista.RecordCount();
        tm.restart();
        sirovihRedova = sirovUpit(db, sirov, {{s("k"), 1}});
        sirova.push_back(sekundi(tm));
    }
    std::printf(
        "%s: %d stavki izvoda\n  nepovezane stavke (%d redova): %.3f s, sirovo %.3f s: "
        "odnos %.2f (cilj <= 2)\n",
        m.ime, gStavki, redova, medijana(nasa), medijana(sirova),
        medijana(nasa) / medijana(sirova));
    // Checked on both sides: if the class and the raw query returned different sets, their ratio
    // would mean nothing. At 200,000 lines each must give 75,000 rows.
    ok = ok && redova == p.nepovezanih && sirovihRedova == p.nepovezanih;

    // The same vectors serve the second list, so the first list's times must go before its median
    // is taken.
    nasa.clear();
    sirova.clear();
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsUplate u;
        u.IzlistajPoRacunu({.zirId = p.racun});
        nasa.push_back(sekundi(tm));
        redova = u.rsLista.RecordCount();
        tm.restart();
        sirovUpit(db,
                  s("SELECT u.Upl_Id, u.Siz_Id, u.Sblg_Id, u.Upl_Duguje, u.Upl_Potrazuje, "
                    "z.Ziz_Red_Br, z.Ziz_Br_Dok, z.Ziz_Datum FROM Uplate u LEFT JOIN Stv_Izv si "
                    "ON si.Siz_Id = u.Siz_Id LEFT JOIN Zag_Izv z ON z.Ziz_Id = si.Ziz_Id WHERE "
                    "u.Zir_Id = :z ORDER BY z.Ziz_Datum, u.Upl_Id"),
                  {{s("z"), p.racun}});
        sirova.push_back(sekundi(tm));
    }
    std::printf("  uplate racuna (%d redova): %.2f ms, sirovo %.2f ms: odnos %.2f (cilj <= 2)\n",
                redova, medijana(nasa) * 1e3, medijana(sirova) * 1e3,
                medijana(nasa) / medijana(sirova));
    ok = ok && redova == kVezaRacuna;
    // The call empties db as well as closing the connection, so nothing may use it afterwards. The
    // list objects are already gone, each having lived inside its round.
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

// --puta=N: the allocation and card benchmarks at N times their size.
int gPuta = 1;

// These are declared by hand, with no shared header, so a changed signature must be changed here
// too.
int meriNalogeHalkom(int argc, char** argv);  // bench_NaloziHalkom.cpp
int meriBlagajnu(const QString& motor);       // bench_Blagajna.cpp
int meriIzvode(const QString& motor);         // bench_Izvodi.cpp
int meriKarticu(const QString& motor);        // bench_Kartica.cpp
int meriRaspodelu(const QString& motor);      // bench_Raspodela.cpp
int meriStanje(const QString& motor);         // bench_Stanje.cpp
int meriKompenzacije(const QString& motor);   // bench_Kompenzacije.cpp
int meriKamate(const QString& motor);         // bench_Kamate.cpp

// Reads the switches, sets up Qt and the modules, then runs either one chosen part or all of them
// in turn. The exit code is zero when each part that ran returned zero.
int main(int argc, char** argv) {
    QString motor;
    // If several of these are given, the order of the tests after RegistrujModule() decides:
    // --kartica with --stanje runs the balances.
    bool samoStanje = false;        // --stanje: the partner balances only
    bool samoKompenzacije = false;  // --kompenzacije: the set-off offers only
    bool samoKamate = false;        // --kamate: the interest calculations only
    bool samoRaspodela = false;     // --raspodela: the allocation and due lists only
    bool samoKartica = false;       // --kartica: the partner card and the IOS only
    // Arguments not recognised here are passed over without a message, and a repeated option keeps
    // its last value. A number that cannot be read becomes 0 in atoi and is then raised to the
    // least size allowed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stanje") == 0)
            samoStanje = true;
        else if (std::strcmp(argv[i], "--kompenzacije") == 0)
            samoKompenzacije = true;
        else if (std::strcmp(argv[i], "--kamate") == 0)
            samoKamate = true;
        else if (std::strcmp(argv[i], "--raspodela") == 0)
            samoRaspodela = true;
        else if (std::strcmp(argv[i], "--kartica") == 0)
            samoKartica = true;
        else if (std::strncmp(argv[i], "--stavki=", 9) == 0)
            gStavki = std::max(1000, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--puta=", 7) == 0)
            gPuta = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
    }
    // Switches Qt's standard paths to its test locations before anything can ask for them, keeping
    // the run away from the user's own settings folders.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    RegistrujModule();
    if (samoStanje) return meriStanje(motor);
    if (samoKompenzacije) return meriKompenzacije(motor);
    if (samoKamate) return meriKamate(motor);
    if (samoRaspodela) return meriRaspodelu(motor);
    if (samoKartica) return meriKarticu(motor);
    // Each part runs even when an earlier one failed, so one run reports on all of them; the
    // results are weighed at the end.
    const int rez = izvrsiNaMotorima(motor, meriBenchUplate);
    const int blagajna = meriBlagajnu(motor);
    const int izvodi = meriIzvode(motor);
    const int kartica = meriKarticu(motor);
    const int raspodela = meriRaspodelu(motor);
    const int stanje = meriStanje(motor);
    // Gets the whole command line instead of the engine name taken from it.
    const int halkom = meriNalogeHalkom(argc, argv);
    const int kompenzacije = meriKompenzacije(motor);
    const int kamate = meriKamate(motor);
    // The first result that is not zero, in the order the parts ran, becomes the exit code: 0, 0,
    // 1, 0 and so on gives 1.
    return rez != 0            ? rez
           : blagajna != 0     ? blagajna
           : izvodi != 0       ? izvodi
           : kartica != 0      ? kartica
           : raspodela != 0    ? raspodela
           : stanje != 0       ? stanje
           : halkom != 0       ? halkom
           : kompenzacije != 0 ? kompenzacije
                               : kamate;
}
