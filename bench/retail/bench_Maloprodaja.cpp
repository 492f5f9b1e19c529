// Retail invoices on generated data. Lines: 50 lines added and changed one by one through the
// line class (price, tax, value, the invoice's total) in one transaction, against the same
// writes raw with prepared statements in one transaction (goal: within 3 times). Proposal: the
// next number over a year of 50,000 invoices through the header class, against one raw MAX by
// the year as the index holds it (goal: within 2 times). SQLite in a temporary file; the same on
// PostgreSQL when ZOREL_TEST_PG names a server. Posting: a 20-line receipt with levellings at
// two selling-price locations and a line drawn from wholesale (a transfer), posted and unposted
// through the header class in a year of --racuna receipts and 10,000 articles, as the 1st and
// the 500th receipt of its day, with "PROVERAVATI LAGER" off and on, against the same stock rows
// written raw in one transaction each way (goal: within 3 times). Catering: a receipt of 20
// dishes of 15-material bills prepared (a work order per dish) and posted, against its rows
// raw in one transaction (goal: within 3 times).
//
// Fiscal devices: the SC article file and the EURO TPLU.PRS of 20,000 articles
// (bench_KasaArtikli.cpp). Daily takings: a year's and a day's rebuild, a day's built anew
// (bench_Pazar.cpp); the day close at the cash register (bench_ZatvaranjeDana.cpp).
//
//   bench_retail [--stavki=N] [--racuna=N] [--racuna-svih=N] [--motor=SQLite|PostgreSQL]
//                [--delovi=a,b,...]
//   parts (every one by default): stavke, predlog, knjizenje, ugostitelj, kasa, pazar,
//   pazar_dana, zatvaranje_dana (bench_ZatvaranjeDana.cpp), registar_pazara, kasa_bar_kod, liste,
//   registar, knjiga, kepu, kepu2010, izvestaji, knjizenje_svih (bench_KnjizenjeSvih.cpp)
//
// Lists and turnover, the receipt register, the turnover report and the sales charts:
// bench_ListeMaloprodaje.cpp.

#include "app/Moduli.h"
#include "bench/Merenja.h"
#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "production/sastavnice/clsSastavnica.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

using namespace zorel;
using namespace zorel::bench;

namespace zorel::bench {
// These declarations are kept by hand next to main, with no shared header to check them. A
// parameter changed here but not at the definition compiles in both places and only fails when the
// program is linked.
bool meriArtikleKase(const Motor& m);                      // bench_KasaArtikli.cpp
bool meriKasuBarKod(const Motor& m);                       // bench_KasaBarKod.cpp
bool meriPazar(const Motor& m);                            // bench_Pazar.cpp
bool meriPazarDana(const Motor& m);                        // bench_Pazar.cpp
bool meriZatvaranjeDana(const Motor& m);                   // bench_ZatvaranjeDana.cpp
bool meriRegistarPazara(const Motor& m);                   // bench_RegistarPazara.cpp
// Takes the invoice count as an argument, so the value of --racuna reaches it through the lambda
// in main's table of parts. The register and the book below work the same way.
bool meriListeMaloprodaje(const Motor& m, int racuna);     // bench_ListeMaloprodaje.cpp
bool meriRegistarMaloprodaje(const Motor& m, int racuna);  // bench_ListeMaloprodaje.cpp
bool meriKnjiguMaloprodaje(const Motor& m, int racuna);    // bench_ListeMaloprodaje.cpp
bool meriKEPU(const Motor& m);                             // bench_KEPU.cpp
bool meriIzvestajeMaloprodaje(const Motor& m);             // bench_ListeMaloprodaje.cpp
bool meriOstaleKEPU(const Motor& m);                       // bench_KEPU.cpp
bool meriKnjizenjeSvih(const Motor& m);                    // bench_KnjizenjeSvih.cpp
// Shared by name only: main overwrites it from --racuna-svih before a part runs. Its type must
// stay the same as at the definition, since the linker does not compare the types of variables.
extern int gRacunaSvih;                                    // bench_KnjizenjeSvih.cpp
}  // namespace zorel::bench

namespace {

// Both the number of lines per invoice and the number of articles created for them, so line i can
// take article i without running past the end of the list.
int gStavki = velicina(50, 10);
// The year's invoice count for the number proposal, the posting part and the three list parts that
// receive it from main. It has to be final before a part starts, because each part fills its own
// database from it.
int gRacuna = velicina(50000, 100);

// Runs a statement that yields one value and returns it as an int. It also serves the INSERT ...
// RETURNING statements, where the value is the new row's id. A NULL comes out as 0, so 0 can stand
// for no id.
int ceo(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, sql, v).toInt();
}

// Ids of the seeded rows. They hold only for the database they were inserted into, so stavke()
// fills a second set once it changes to the raw side's database.
struct Maticni {
    int zlg = 0;
    std::vector<int> roba;
};

// A retail location and the articles, and one invoice.
Maticni maticni(const QSqlDatabase& db, int artikala) {
    // One transaction around the whole seeding, so the articles do not each pay for a commit of
    // their own.
    Transakcija t(db);
    Maticni m;
    m.zlg = ceo(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                      "Zlg_Maloprodaja) VALUES (1, 1, 'Prodavnica', -1, -1) RETURNING Zlg_Id"));
    // The named value :s is bound once and used twice, as both code and name: article 7 gets "A7"
    // in both columns.
    for (int i = 0; i < artikala; ++i)
        m.roba.push_back(ceo(db,
                             s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, "
                               "Rob_NAZIV) VALUES (1, 13, 4, 750, :s, :s) RETURNING Rob_Id"),
                             {{s("s"), s("A%1").arg(i)}}));
    t.Potvrdi();
    return m;
}

double cenaStavke(int i) { return 99.99 + i * 0.01; }

const int kKrugova = velicina(7, 1);  // rounds of the lines; the median counts

// One round through the classes: a new invoice and its lines; the seconds.
double stavkeKlasom(const Maticni& m) {
    // The header is created before the timer starts, so only the work on the lines is measured. A
    // negative return value means failure, and stavke() tests for it before it uses the time.
    clsZaglavljeMLPracuna z;
    if (!z.PostaviInicijalneVrednosti()) return -1;
    const int zimId = z.Dodaj();
    QElapsedTimer tm;
    tm.start();
    // Opened after the timer starts and confirmed before it is read, so the cost of the commit
    // counts here just as it does on the raw side.
    Transakcija t;
    for (int i = 0; i < gStavki; ++i) {
        clsStavkeMLPracuna st;
        st.PostaviInicijalneVrednosti(zimId);
        st.lngRobId = m.roba[size_t(i)];
        st.lngPorId = 4;
        st.lngZlgId = m.zlg;
        st.dblKolicina = 3.333;
        st.dblProdCen = cenaStavke(i);
        // Each line is written twice on purpose: first added at its full price, then changed with
        // a discount of 10. The raw side mirrors this with one INSERT and one UPDATE per line.
        const int simId = st.Dodaj(zimId);
        if (simId <= 0 || !st.PostaviElementarnaSvojstva(simId)) return -1;
        st.dblPopust = 10;
        // A successful change returns the id it was given. Any other value ends the round as a
        // failure, so a line that was not written cannot make the class side look fast.
        if (st.Izmeni(simId) != simId) return -1;
    }
    t.Potvrdi();
    return sekundi(tm);
}

// The same writes raw: per line its number, the row, the rate, the row's price, tax and value,
// the invoice's total (on SQLite on the library's interface, on PostgreSQL the writes pipelined).
double stavkeSirovo(const QSqlDatabase& db, const Maticni& m, int redBr) {
    const int zim = ceo(db,
                        s("INSERT INTO Zim_Rac (Kom_Id, Zim_Red_Br, Zim_Br_Dok, Zim_Datum) VALUES "
                          "(1, :r, 'X', :d) RETURNING Zim_Id"),
                        {{s("r"), redBr}, {s("d"), QDateTime(QDate::currentDate(), QTime(0, 0))}});
    // Positions in the statement list that follows. The two orders must match, since a statement
    // is picked by its index alone; a new statement needs its name at the same place here.
    enum { kRed, kDodaj, kStopa, kIzmeni, kUkupno };
    SiroviUpisi u(
        db, {"SELECT COALESCE(MAX(Sim_Red_Br), 0) + 1 FROM Sim_Rac WHERE Zim_Id = ?",
             "INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, Sim_Kolicina, "
             "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Popust, Sim_Prod_Cen_Bez_Popusta, Sim_Rabat, "
             "Sim_Porez, Sim_Vrednost) VALUES (?, ?, ?, 4, ?, 3.333, 0, ?, 0, ?, 0, 0, ?) "
             "RETURNING Sim_Id",
             "SELECT Por_Stopa FROM Porezi WHERE Por_Id = 4",
             "UPDATE Sim_Rac SET Sim_Prod_Cen = ?, Sim_Popust = 10, Sim_Porez = ?, Sim_Vrednost = "
             "? WHERE Sim_Id = ?",
             "UPDATE Zim_Rac SET Zim_Vrednost = COALESCE((SELECT SUM(Sim_Vrednost) FROM Sim_Rac "
             "WHERE Zim_Id = ?), 0) WHERE Zim_Id = ?"});
    QElapsedTimer tm;
    tm.start();
    // The timer is already running, but the statement list was set up before it started, so its
    // setup is not part of the raw time.
    u.zapocni();
    for (int i = 0; i < gStavki; ++i) {
        // Read again for each line, not counted in the loop, because the class side has to find
        // the next number for each added line too. The first line of an invoice gets
        // COALESCE(NULL, 0) + 1 = 1.
        const int rb = u.vrednost(kRed, {zim}).toInt();
        const double c = cenaStavke(i);
        const int sim =
            u.vrednost(kDodaj, {zim, m.zlg, m.roba[size_t(i)], rb, c, c, 3.333 * c}).toInt();
        // The rate is the same for all lines, yet it is read per line so that the raw side carries
        // the same reads as the work it is compared with.
        const double st = u.vrednost(kStopa, {}).toDouble();
        // The UPDATE below finds its row by this id. Without the check a failed insert would turn
        // into an update of no rows and a raw time that is too short.
        if (sim <= 0) throw Greska(s("Bench"), s("INSERT stavke"));
        // The price less 10 %, rounded to two decimals before it is multiplied: 99.99 - 9.999 =
        // 89.991 becomes 89.99, and the line's value is 89.99 * 3.333 = 299.93667. The value
        // itself is not rounded.
        const double cena = std::round((c - 10 * c / 100) * 100) / 100;
        u.upisi(kIzmeni, {cena, st * (cena * 3.333) / 100, cena * 3.333, sim});
        // The id goes in twice, once for the sum over the lines and once for the header to be
        // updated. The total is summed again after each line, not once at the end, so the work
        // grows with the lines already there.
        u.upisi(kUkupno, {zim, zim});
    }
    u.potvrdi();
    return sekundi(tm);
}

// Runs both sides on databases of their own, filled in the same way, so neither works on tables
// the other has already grown. Returns false when a round fails or the two totals disagree, and
// then no ratio is printed.
bool stavke(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("stavke"));
    // The same Kom_Id as the literal 1 in the seeding statements, so the classes work for the
    // owner of the seeded rows.
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    Maticni m = maticni(modBaza::cnBaza(), gStavki);
    std::vector<double> nase;
    for (int k = 0; k < kKrugova; ++k) {
        nase.push_back(stavkeKlasom(m));
        if (nase.back() < 0) return false;
    }
    // Each round writes the same lines to a new invoice, so the invoices should carry equal totals
    // and the maximum stands for any one of them. It has to be read before the connection is
    // closed.
    const double ukupno =
        Sql::skalar(modBaza::cnBaza(), s("SELECT MAX(Zim_Vrednost) FROM Zim_Rac")).toDouble();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));

    QSqlDatabase db = modBaza::otvori(s("bench_sirovo"), mb.novaBaza("stavke_sirovo"));
    // Replaces the ids of the first database, which mean nothing in this one.
    m = maticni(db, gStavki);
    std::vector<double> raw;
    // The round's number becomes the invoice's ordinal, so the headers of the rounds are numbered
    // 1, 2, 3 and so on.
    for (int k = 0; k < kKrugova; ++k) raw.push_back(stavkeSirovo(db, m, k + 1));
    const double ukupnoRaw = Sql::skalar(db, s("SELECT MAX(Zim_Vrednost) FROM Zim_Rac")).toDouble();
    // Drops the local handle before the connection is closed, since Qt expects no QSqlDatabase
    // copy to be left when a connection is removed.
    db = QSqlDatabase();
    modBaza::zatvori(s("bench_sirovo"));
    if (std::abs(ukupno - ukupnoRaw) > 0.01 * 3.333 * gStavki) {
        std::fprintf(stderr, "%s: ukupno %.4f, sirovo %.4f\n", motor, ukupno, ukupnoRaw);
        return false;
    }
    const double a = medijana(nase), b = medijana(raw);
    std::printf(
        "%s: %d stavki dodato i izmenjeno jedna po jedna: %.4f s, sirov upis %.4f s, odnos %.2f "
        "(cilj <= 3)\n",
        motor, gStavki, a, b, a / b);
    return true;
}

// Creates invoices numbered 1 to gRacuna in the current year, then compares the ordinal a new
// header proposes with MAX + 1. No header is saved while measuring, so all 21 rounds see the same
// data and should propose the same number: 50,001 after 50,000 invoices.
bool predlog(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("predlog"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    QSqlDatabase db = modBaza::cnBaza();
    const int g = QDate::currentDate().year();
    {
        // The block ends the bulk write and its transaction before the statistics are refreshed
        // and the measuring begins.
        Transakcija t(db);
        VisestrukiUpis u(
            db, s("Zim_Rac"),
            {s("Kom_Id"), s("Zim_Red_Br"), s("Zim_Br_Dok"), s("Zim_Datum"), s("Zim_Vrednost")});
        const auto motorBaze = Dijalekt::motor(db);
        // Spreads the dates evenly without leaving the year: i * 364 / gRacuna runs from 0 to at
        // most 363, so invoice 25,000 of 50,000 falls 182 days after January 1. An invoice in
        // another year would drop out of the MAX.
        for (int i = 0; i < gRacuna; ++i)
            u.dodaj(
                {1, i + 1, clsZaglavljeMLPracuna::BrojRacuna(i + 1, g),
                 Dijalekt::zaVezivanje(
                     motorBaze, QDateTime(QDate(g, 1, 1).addDays(i * 364 / gRacuna), QTime(0, 0))),
                 12.34});
        u.zavrsi();
        t.Potvrdi();
    }
    // After a bulk load the PostgreSQL planner may still have no statistics for the table, and it
    // could then choose a plan unlike that of a database in use.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) Sql::izvrsi(db, s("ANALYZE Zim_Rac"));
    std::vector<double> nase, raw;
    int redBr = 0, redBrRaw = 0;
    // The year as the index holds it.
    std::optional<SirovaNaredba> maks;
    // Prepared once, outside the rounds, so the raw time holds only running and reading. It lives
    // in an optional so that it can be destroyed by hand further down, before its connection
    // closes.
    maks.emplace(db, s("SELECT MAX(Zim_Red_Br) FROM Zim_Rac WHERE Kom_Id = ? AND ") +
                         Dijalekt::godina(Dijalekt::motor(db), s("Zim_Datum")) + s(" = ?"));
    for (int k = 0; k < 21; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsZaglavljeMLPracuna z;
        if (!z.PostaviInicijalneVrednosti()) return false;
        nase.push_back(sekundi(tm));
        redBr = z.lngRedBr;
        tm.restart();
        maks->izvrsi({1, g});
        if (!maks->sledeci()) return false;
        redBrRaw = maks->vrednost(0).toInt() + 1;
        // Finishes the read inside the measured time, and leaves the statement ready to be run
        // again in the next round.
        maks->zavrsi();
        raw.push_back(sekundi(tm));
    }
    // The prepared statement belongs to the connection, so it has to go first, then the local
    // handle, then the connection itself.
    maks.reset();
    db = QSqlDatabase();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    // The numbers must be equal, with no tolerance: a different proposal means that the class
    // looked at other invoices than the raw MAX did.
    if (redBr != redBrRaw) {
        std::fprintf(stderr, "%s: predlog %d, sirovo %d\n", motor, redBr, redBrRaw);
        return false;
    }
    const double a = medijana(nase), b = medijana(raw);
    std::printf(
        "%s: predlog broja u godini od %d racuna: %.6f s, sirov MAX %.6f s, odnos %.2f "
        "(cilj <= 2)\n",
        motor, gRacuna, a, b, a / b);
    return true;
}

// ---- Posting and unposting.

struct Knjizni {
    // Ids of the two stores (l1, l2), the wholesale location (w) and the row of Dokument marked
    // 'MPR'.
    int l1 = 0, l2 = 0, w = 0, dok = 0;
    std::vector<int> roba;          // the 20 articles of the receipt
    // Zero-based offsets from January 1, as addDays takes them: 0 would be January 1 itself.
    int danPun = 0, danPrazan = 0;  // days of the year: 499 receipts, none
};

// Not free to change alone. The split of the lines is written as literals (0 to 9 first store, 10
// to 18 second, 19 from wholesale) in the preparation, in the receipt and in the raw posting.
constexpr int kStavkiKnjizenja = 20;

// One flag fills both Zlg_Maloprodaja and Zlg_Prod_Cen, as -1 or 0, so a location made here is
// either a store that keeps selling prices or neither of the two.
int lokacijaZaKnjizenje(const QSqlDatabase& db, const char* naziv, bool prodajne) {
    return ceo(db,
               s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                 "Zlg_Maloprodaja, Zlg_Prod_Cen) VALUES (1, 1, :n, -1, :p, :p) RETURNING Zlg_Id"),
               {{s("n"), QString::fromLatin1(naziv)}, {s("p"), prodajne ? -1 : 0}});
}

// Three locations, 10,000 articles (positions for the receipt's 20: ten in the first store, nine
// in the second at another selling price, one in wholesale), and a year of posted receipts with
// their journal rows, 499 of them on one day.
Knjizni pripremiKnjizenje(const QSqlDatabase& db) {
    Knjizni k;
    Transakcija t(db);
    k.l1 = lokacijaZaKnjizenje(db, "Prodavnica 1", true);
    k.l2 = lokacijaZaKnjizenje(db, "Prodavnica 2", true);
    k.w = lokacijaZaKnjizenje(db, "Veleprodaja", false);
    k.dok = ceo(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'MPR'"));
    {
        VisestrukiUpis u(
            db, s("Roba"),
            {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < velicina(10000, 100); ++i)
            u.dodaj({1, 13, 4, 750, s("K%1").arg(i), s("K%1").arg(i)});
        u.zavrsi();
    }
    const RecordSet r =
        Sql::upit(db, s("SELECT Rob_Id FROM Roba WHERE Rob_Sifra LIKE 'K%' ORDER BY Rob_Id"), {});
    // Takes the 20 lowest ids, in order. That order is the line number throughout this part:
    // roba[19] is the article drawn from wholesale.
    for (RecordSet x = r; !x.Eof() && int(k.roba.size()) < kStavkiKnjizenja; x.MoveNext())
        k.roba.push_back(x.value(0).toInt());
    {
        VisestrukiUpis u(db, s("Stv_Lag"),
                         {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                          s("Slg_Pros_Cen"), s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul"),
                          s("Slg_Nab_Vred_Izl"), s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl")});
        // One position per article. The amounts agree with each other: 100,000 pieces at 50 give a
        // purchase value of 5,000,000, and at 90 a selling value of 9,000,000. The stock is far
        // above the 3.333 a line takes, so the check of stock has nothing to refuse.
        for (int i = 0; i < kStavkiKnjizenja; ++i) {
            const int zlg = i < 10 ? k.l1 : i < 19 ? k.l2 : k.w;
            u.dodaj({zlg, k.roba[size_t(i)], 100000, 0, 50, 90, 5000000, 0, 9000000, 0});
        }
        u.zavrsi();
    }
    const int g = QDate::currentDate().year();
    // Keeps both days in the current year and, from the fifth day on, before today. On day 100
    // this gives 97: the full day is January 1 plus 96 and the empty one plus 97. In the first
    // days of January the lower bound of 2 still leaves room for a day before the full one.
    const int dana = std::max(2, QDate::currentDate().dayOfYear() - 3);
    k.danPun = dana - 1;
    k.danPrazan = dana;
    const auto motorBaze = Dijalekt::motor(db);
    {
        VisestrukiUpis z(db, s("Zim_Rac"),
                         {s("Kom_Id"), s("Zim_Red_Br"), s("Zim_Br_Dok"), s("Zim_Datum"),
                          s("Zim_Vrednost"), s("Zim_Proknjizeno")});
        VisestrukiUpis d(db, s("Dnevnik"),
                         {s("Kom_Id"), s("Dok_Id"), s("Dnev_Red_Br"), s("Dnev_Datum"),
                          s("Dnev_Dok"), s("Dnev_Ident"), s("Dnev_Knj")});
        // The journal rows need the receipts' ids before the bulk write has returned any. They are
        // worked out as the highest id plus one and counted up, which holds as long as the table
        // hands out consecutive ids and nothing else inserts meanwhile.
        const int prvi = ceo(db, s("SELECT COALESCE(MAX(Zim_Id), 0) FROM Zim_Rac")) + 1;
        // With 50,000 receipts, numbers up to 49,501 are spread over the days before the full one,
        // and the last 499 fall on it. Dates never go back as the ordinals rise. With 499 receipts
        // or fewer they all land on the full day.
        for (int i = 0; i < gRacuna; ++i) {
            // The year's receipts by date; the last 499 on the full day.
            const int dan = i >= gRacuna - 499 ? k.danPun : (i * (k.danPun - 1)) / gRacuna;
            const QVariant datum =
                Dijalekt::zaVezivanje(motorBaze, QDateTime(QDate(g, 1, 1).addDays(dan), QTime()));
            z.dodaj({1, i + 1, clsZaglavljeMLPracuna::BrojRacuna(i + 1, g), datum, 12.34, -1});
            d.dodaj({1, k.dok, i + 1, datum, s("MPR"), prvi + i, -1});
        }
        // The receipts are finished before the journal rows that point at them.
        z.zavrsi();
        d.zavrsi();
    }
    t.Potvrdi();
    // Statistics are refreshed after the commit, for the tables filled in bulk, so that PostgreSQL
    // plans the measured statements by their real sizes.
    if (motorBaze == Dijalekt::Motor::PostgreSQL)
        for (const char* tab : {"Zim_Rac", "Dnevnik", "Roba", "Stv_Lag"})
            Sql::izvrsi(db, s("ANALYZE ") + QLatin1String(tab));
    return k;
}

// A receipt of the 20 lines on the day (not measured): 19 at prices off the card, the last
// drawn from wholesale into the first store.
int racunZaKnjizenje(const Knjizni& k, int dan) {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviInicijalneVrednosti()) return -1;
    // Set after the default values and before the header is saved. The date decides whether this
    // is the first receipt of its day or comes after 499 others.
    z.datDatum = QDateTime(QDate(QDate::currentDate().year(), 1, 1).addDays(dan), QTime(0, 0));
    const int zimId = z.Dodaj();
    if (zimId <= 0) return -1;
    for (int i = 0; i < kStavkiKnjizenja; ++i) {
        clsStavkeMLPracuna st;
        st.PostaviInicijalneVrednosti(zimId);
        st.lngRobId = k.roba[size_t(i)];
        st.lngPorId = 4;
        st.lngZlgId = i < 10 || i == 19 ? k.l1 : k.l2;
        st.lngZlgIdVele = i == 19 ? k.w : 0;
        st.dblKolicina = 3.333;
        st.dblProdCen = cenaStavke(i);
        const int simId = st.Dodaj(zimId);
        // All three results are checked, because a receipt short of a line would be posted faster
        // than a full one.
        if (simId <= 0 || !st.PostaviElementarnaSvojstva(simId) || st.Izmeni(simId) != simId)
            return -1;
    }
    return zimId;
}

// The same stock rows raw, each way in one transaction: the levellings (headers, lines, the
// positions' selling values, journal rows), the transfer (header, line, both positions), the
// issues and the lines' averages, the journal row and the header. On SQLite on the library's
// interface, on PostgreSQL through the pipeline.
double knjizenjeSirovo(const QSqlDatabase& db, const Knjizni& k, int zimId, bool napred) {
    // Names the steps for both directions. The two lists below keep this order, so one index means
    // the same step either way. The order of the values can differ: kNiv takes location, then
    // receipt when posting, and receipt, then location when unposting.
    enum { kPoz, kSim, kDn, kNiv, kSniv, kPren, kSpren, kZim };
    const char* const poz =
        "UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = Slg_Nab_Vred_Izl + "
        "?, Slg_Prod_Vred_Izl = Slg_Prod_Vred_Izl + ? WHERE Zlg_Id = ? AND Rob_Id = ?";
    const char* const sim = "UPDATE Sim_Rac SET Sim_Pros_Cen = ? WHERE Zim_Id = ? AND Rob_Id = ?";
    const char* const zim =
        "UPDATE Zim_Rac SET Zim_Proknjizeno = ?, Zim_Vrednost = (SELECT SUM(Sim_Vrednost) FROM "
        "Sim_Rac WHERE Zim_Id = ?) WHERE Zim_Id = ?";
    SiroviUpisi u =
        napred
            ? SiroviUpisi(db, {poz, sim,
                               "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, "
                               "Dnev_Dok, Dnev_Ident, Dnev_Knj) VALUES (1, ?, ?, ?, 'NIV', ?, -1)",
                               "INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, "
                               "Zniv_Dok_Osnov, Zniv_Ident, Zniv_Proknjizeno_Rob) VALUES (1, ?, "
                               "1, 'RAW', ?, -1)",
                               "INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Kolicina) VALUES "
                               "((SELECT MAX(Zniv_Id) FROM Zag_Niv), ?, 3.333)",
                               "INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, "
                               "Zim_Id, Zpren_Proknjizeno_Rob) VALUES (1, ?, ?, ?, -1)",
                               "INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Spren_Kolicina) VALUES "
                               "((SELECT MAX(Zpren_Id) FROM Zag_Pren), ?, 3.333)",
                               zim})
            : SiroviUpisi(db, {poz, sim,
                               "DELETE FROM Dnevnik WHERE Dok_Id = ? AND Dnev_Red_Br = ? AND "
                               "Dnev_Datum <> ? AND Dnev_Ident = ?",
                               "DELETE FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'RAW' AND "
                               "Zniv_Ident = ? AND Zlg_Id = ?",
                               "DELETE FROM Stv_Niv WHERE Rob_Id = ? AND Zniv_Id IN (SELECT "
                               "Zniv_Id FROM Zag_Niv WHERE Zniv_Dok_Osnov = 'RAW')",
                               "DELETE FROM Zag_Pren WHERE Zlg_Id_Izvor = ? AND Zlg_Id_Ponor = "
                               "? AND Zim_Id = ?",
                               "DELETE FROM Stv_Pren WHERE Rob_Id = ? AND Zpren_Id IN (SELECT "
                               "Zpren_Id FROM Zag_Pren WHERE Zim_Id IS NULL)",
                               zim});
    // The sign of the amounts. The second call, with -1, takes back from the positions what the
    // first one added, so a pair of calls leaves the seeded quantities and values as they were,
    // apart from rounding in the last binary digits.
    const double z = napred ? 1 : -1;
    const QVariant danas = QDateTime(QDate::currentDate(), QTime());
    QElapsedTimer tm;
    tm.start();
    u.zapocni();
    for (int zlg : {k.l1, k.l2}) {
        // The header has to come before its lines: the line's INSERT takes its Zniv_Id as the
        // highest in Zag_Niv, which is this header only while no other has been added.
        if (napred) u.upisi(kNiv, {zlg, zimId});
        for (int i = 0; i < 19; ++i) {
            if ((i < 10) != (zlg == k.l1)) continue;
            if (napred) u.upisi(kSniv, {k.roba[size_t(i)]});
            u.upisi(kPoz, {0.0, 0.0, z * 3.333 * (cenaStavke(i) - 90), zlg, k.roba[size_t(i)]});
        }
        if (!napred) {
            u.upisi(kSniv, {k.roba[0]});
            u.upisi(kNiv, {zimId, zlg});
        }
        u.upisi(kDn, {k.dok, 0, danas, zimId});
    }
    if (napred) {
        // The same rule as for the levellings: the transfer's line looks up its header as the
        // highest Zpren_Id, so the header goes first.
        u.upisi(kPren, {k.w, k.l1, zimId});
        u.upisi(kSpren, {k.roba[19]});
    } else {
        u.upisi(kSpren, {k.roba[19]});
        u.upisi(kPren, {k.w, k.l1, zimId});
    }
    u.upisi(kPoz, {z * 3.333, z * 3.333 * 50, 0.0, k.w, k.roba[19]});
    // The shared statement only touches the issue columns, so goods coming into the store are
    // written as a negative issue: -3.333 pieces and -166.65 of purchase value. The loop that
    // follows then issues the same quantity from the store.
    u.upisi(kPoz, {-z * 3.333, -z * 3.333 * 50, 0.0, k.l1, k.roba[19]});
    for (int i = 0; i < kStavkiKnjizenja; ++i) {
        const int zlg = i < 10 || i == 19 ? k.l1 : k.l2;
        u.upisi(kPoz,
                {z * 3.333, z * 3.333 * 50, z * 3.333 * cenaStavke(i), zlg, k.roba[size_t(i)]});
        // Puts the average purchase price of 50 on the line when posting, and 0 when unposting.
        u.upisi(kSim, {napred ? 50.0 : 0.0, zimId, k.roba[size_t(i)]});
    }
    u.upisi(kDn, {k.dok, 0, danas, zimId});
    // The receipt's id is given twice, for the sum over its lines and for the header itself.
    u.upisi(kZim, {napred ? -1 : 0, zimId, zimId});
    u.potvrdi();
    return sekundi(tm);
}

// Measures four cases, the stock check off and on, each with the receipt as the first and as the
// 500th of its day, in five rounds per case. A failure anywhere makes the whole part fail.
bool knjizenje(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("knjizenje"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    // A fixed answer of 1 stands in for this hook while the part runs. It is emptied again at the
    // end, so the parts that follow do not inherit it.
    BrojKalkulacije::postavi([](int, int) { return 1; });
    BrojacPoruka poruke;
    const QSqlDatabase db = modBaza::cnBaza();
    const Knjizni k = pripremiKnjizenje(db);
    bool ok = true;
    for (bool lager : {false, true}) {
        // Session state is shared by the whole process, so the flag is put back to false after the
        // loops.
        sesija().blnProveravatiLager = lager;
        for (int dan : {k.danPrazan, k.danPun}) {
            std::vector<double> post, unpost, rawPost, rawUnpost;
            for (int krug = 0; krug < 5 && ok; ++krug) {
                // Created before the timer starts. Only posting, and then unposting, is measured.
                int zimId = racunZaKnjizenje(k, dan);
                bool transakcija = true, datum = false;
                QElapsedTimer tm;
                tm.start();
                ok = zimId > 0 && clsZaglavljeMLPracuna().Proknjizi(zimId, transakcija, datum);
                post.push_back(sekundi(tm));
                tm.restart();
                ok = ok && clsZaglavljeMLPracuna().Rasknjizi(zimId);
                unpost.push_back(sekundi(tm));
                // Removes the receipt so that the day returns to 0 or 499 receipts before the raw
                // one is made. Otherwise the later rounds would no longer measure the 1st or the
                // 500th.
                ok = ok && clsZaglavljeMLPracuna().Brisi(zimId);
                // A second receipt of the same shape, built through the classes but posted and
                // unposted by raw statements, so both sides start from the same rows.
                const int raw = racunZaKnjizenje(k, dan);
                rawPost.push_back(knjizenjeSirovo(db, k, raw, true));
                rawUnpost.push_back(knjizenjeSirovo(db, k, raw, false));
                ok = ok && clsZaglavljeMLPracuna().Brisi(raw);
            }
            // Leaves before a median is taken from incomplete rounds. It only ends the inner loop,
            // but ok stays false, so the next setting of the stock check measures nothing and ends
            // here as well.
            if (!ok) break;
            const double a = medijana(post), b = medijana(rawPost), c = medijana(unpost),
                         d = medijana(rawUnpost);
            std::printf(
                "%s: racun od %d stavki (%s racun dana, PROVERAVATI LAGER %s): knjizenje "
                "%.4f s / sirovo %.4f s = %.2f, rasknjizavanje %.4f s / sirovo %.4f s = "
                "%.2f (cilj <= 3)\n",
                motor, kStavkiKnjizenja, dan == k.danPun ? "500." : "1.", lager ? "da" : "ne", a, b,
                a / b, c, d, c / d);
        }
    }
    sesija().blnProveravatiLager = false;
    BrojKalkulacije::postavi({});
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    if (!ok) std::fprintf(stderr, "%s: knjizenje nije uspelo (%d poruka)\n", motor, poruke.broj);
    return ok;
}

// ---- Catering.

constexpr int kJela = 20, kMaterijala = 15;

// The materials sit in one flat list: dish j owns the 15 entries from j * 15 on, so dish 2 has 30
// to 44. No two dishes share a material, which means 300 separate stock positions are touched.
struct Ugostiteljski {
    int lokal = 0, sank = 0, dok = 0, dokRn = 0;
    std::vector<int> jela, materijali;
};

Ugostiteljski pripremiUgostiteljski(const QSqlDatabase& db) {
    Ugostiteljski u;
    Transakcija t(db);
    // The bar is tied to this location through Zlg_Id_Diskont, so its id has to exist first.
    u.lokal = lokacijaZaKnjizenje(db, "Lokal", false);
    u.sank = ceo(db,
                 s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                   "Zlg_Id_Diskont) VALUES (1, 2, 'Sank', -1, :d) RETURNING Zlg_Id"),
                 {{s("d"), u.lokal}});
    u.dok = ceo(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'MPR'"));
    u.dokRn = ceo(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'RN'"));
    const auto artikal = [&](const QString& sifra, int trId) {
        return ceo(db,
                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) "
                     "VALUES (1, :t, 4, 750, :s, :s) RETURNING Rob_Id"),
                   {{s("s"), sifra}, {s("t"), trId}});
    };
    // Keeps the value in step with the quantity at a price of 2.5: 100,000 pieces give 250,000,
    // and a dish starts with 0 of both.
    const auto pozicija = [&](int zlg, int rob, double kol) {
        Sql::izvrsi(db,
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                      "Slg_Pros_Cen, Slg_Nab_Vred_Ul) VALUES (:z, :r, :q, 0, 2.5, :v)"),
                    {{s("z"), zlg}, {s("r"), rob}, {s("q"), kol}, {s("v"), kol * 2.5}});
    };
    for (int m = 0; m < kJela * kMaterijala; ++m) {
        u.materijali.push_back(artikal(s("MAT%1").arg(m), 13));
        pozicija(u.lokal, u.materijali.back(), 100000);
    }
    for (int j = 0; j < kJela; ++j) {
        u.jela.push_back(artikal(s("JELO%1").arg(j), 2));
        pozicija(u.sank, u.jela.back(), 0);
        // Each bill takes 0.125 of 15 materials at 2.5, so one dish costs 15 * 0.125 * 2.5 =
        // 4.6875. The raw statements carry that cost, and the quantity 3.333 * 0.125 = 0.416625,
        // as literals; a change here has to be made there too.
        clsSastavnica sast;
        const int zs = sast.Dodaj(u.jela.back(), 1, 1, s("JELO%1").arg(j), QString(), false);
        for (int m = 0; m < kMaterijala; ++m)
            sast.DodajStavku(zs, u.materijali[size_t(j * kMaterijala + m)], 0, m + 1, 0.125, 0);
    }
    t.Potvrdi();
    return u;
}

// Makes the unposted receipt with one line per dish, for both sides. Returns -1 as soon as a line
// cannot be added, read back and changed.
int ugostiteljskiRacun(const Ugostiteljski& u) {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviInicijalneVrednosti()) return -1;
    const int zimId = z.Dodaj();
    for (int j = 0; j < kJela; ++j) {
        clsStavkeMLPracuna st;
        st.PostaviInicijalneVrednosti(zimId);
        st.lngRobId = u.jela[size_t(j)];
        st.lngPorId = 4;
        st.lngZlgId = u.lokal;
        st.dblKolicina = 3.333;
        st.dblProdCen = cenaStavke(j);
        const int simId = st.Dodaj(zimId);
        if (simId <= 0 || !st.PostaviElementarnaSvojstva(simId) || st.Izmeni(simId) != simId)
            return -1;
    }
    return zimId;
}

// The rows raw: per dish the order with its 15 lines, the materials' issues, the product's
// receipt and its journal row; then the receipt's issues, its lines' averages, its journal row
// and its header.
double ugostiteljskiSirovo(const QSqlDatabase& db, const Ugostiteljski& u, int zimId) {
    // Indexes into the list below, in the same order. kPoz takes quantity in, quantity out, value
    // out, location and article, so a single statement serves the materials, the finished dish and
    // its sale.
    enum { kZnl, kSnl, kPoz, kDn, kSim, kZim };
    SiroviUpisi q(
        db, {"INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Zlg_Id, Rob_Id, Znl_Red_Br, Znl_Kolicina, "
             "Znl_Cena, Zim_Id, Znl_Proknjizeno_Rob) VALUES (1, 1, ?, ?, 1, 3.333, 4.6875, ?, -1) "
             "RETURNING Znl_Id",
             "INSERT INTO Stv_Nal (Znl_Id, Zlg_Id, Rob_Id, Snl_Red_Br, Snl_Kolicina, Snl_Cena) "
             "VALUES (?, ?, ?, ?, 0.416625, 2.5)",
             "UPDATE Stv_Lag SET Slg_Kol_Ul = Slg_Kol_Ul + ?, Slg_Kol_Izl = Slg_Kol_Izl + ?, "
             "Slg_Nab_Vred_Izl = Slg_Nab_Vred_Izl + ? WHERE Zlg_Id = ? AND Rob_Id = ?",
             "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, Dnev_Ident, "
             "Dnev_Knj) VALUES (1, ?, 0, ?, ?, ?, -1)",
             "UPDATE Sim_Rac SET Sim_Pros_Cen = 4.6875 WHERE Zim_Id = ? AND Rob_Id = ?",
             "UPDATE Zim_Rac SET Zim_Proknjizeno = -1 WHERE Zim_Id = ?"});
    // Qt sets the time to midnight when the date is valid and the time is not, so an empty QTime
    // gives the start of the day.
    const QVariant danas = QDateTime(QDate::currentDate(), QTime());
    QElapsedTimer tm;
    tm.start();
    q.zapocni();
    for (int j = 0; j < kJela; ++j) {
        // The order's id is needed at once by its lines and its journal row, so this statement
        // must return a value before the loop can go on.
        const int id = q.vrednost(kZnl, {u.lokal, u.jela[size_t(j)], zimId}).toInt();
        if (id <= 0) throw Greska(s("Bench"), s("Zag_Nal"));
        for (int m = 0; m < kMaterijala; ++m) {
            const int mat = u.materijali[size_t(j * kMaterijala + m)];
            q.upisi(kSnl, {id, u.lokal, mat, m + 1});
            // For one material: 0.416625 out, worth 0.416625 * 2.5 = 1.0415625. Over the receipt
            // this pair of writes runs 300 times and makes up most of the raw work.
            q.upisi(kPoz, {0.0, 0.416625, 0.416625 * 2.5, u.lokal, mat});
        }
        q.upisi(kPoz, {3.333, 0.0, 0.0, u.lokal, u.jela[size_t(j)]});
        q.upisi(kDn, {u.dokRn, danas, s("RN"), id});
    }
    for (int j = 0; j < kJela; ++j) {
        // A second pass, after all orders: the 3.333 of each dish taken in above goes out again at
        // its cost, 3.333 * 4.6875 = 15.6234375.
        q.upisi(kPoz, {0.0, 3.333, 3.333 * 4.6875, u.lokal, u.jela[size_t(j)]});
        q.upisi(kSim, {zimId, u.jela[size_t(j)]});
    }
    q.upisi(kDn, {u.dok, danas, s("MPR"), zimId});
    q.upisi(kZim, {zimId});
    q.potvrdi();
    return sekundi(tm);
}

// Compares preparing and posting a catering receipt through the header class with the raw rows,
// over five rounds in one database. The line of business is set in the session first and cleared
// at the end, so later parts run without it.
bool ugostitelj(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("ugostitelj"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    sesija().strVrstaDelatnosti = s("UGOSTITELJ");
    BrojacPoruka poruke;
    const QSqlDatabase db = modBaza::cnBaza();
    const Ugostiteljski u = pripremiUgostiteljski(db);
    std::vector<double> nase, raw;
    bool ok = true;
    for (int krug = 0; krug < 5 && ok; ++krug) {
        int zimId = ugostiteljskiRacun(u);
        QElapsedTimer tm;
        tm.start();
        bool transakcija = true, datum = false;
        clsZaglavljeMLPracuna z;
        // The order matters: the dishes are prepared through their work orders first, and only
        // then is the receipt posted. Both steps are in the measured time, as both groups of rows
        // are on the raw side.
        ok = zimId > 0 && z.ProknjiziUgostiteljskiRacun(zimId) &&
             z.Proknjizi(zimId, transakcija, datum);
        nase.push_back(sekundi(tm));
        // Undoing and deleting the receipt happens after the time has been taken, and clears the
        // way for the next round. A failure here also fails the part.
        ok = ok && z.Rasknjizi(zimId) && z.Brisi(zimId);
        const int r = ugostiteljskiRacun(u);
        raw.push_back(ugostiteljskiSirovo(db, u, r));
    }
    sesija().strVrstaDelatnosti.clear();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    if (!ok) {
        std::fprintf(stderr, "%s: ugostiteljski racun nije proknjizen (%d poruka)\n", motor,
                     poruke.broj);
        return false;
    }
    const double a = medijana(nase), b = medijana(raw);
    std::printf(
        "%s: ugostiteljski racun od %d jela po %d sastojaka: %.4f s, sirovo %.4f s, "
        "odnos %.2f (cilj <= 3)\n",
        motor, kJela, kMaterijala, a, b, a / b);
    return true;
}

}  // namespace

// Reads the options, sets up Qt, then runs the chosen parts on the chosen engines. Arguments that
// match no prefix are passed over silently.
int main(int argc, char** argv) {
    QString motor;
    QStringList delovi;  // every part by default
    for (int i = 1; i < argc; ++i) {
        // The number compared is the length of the prefix, equals sign included, and the value
        // starts right after it. Text that is not a number reads as 0 and is raised to the
        // option's minimum, 1 for the lines and 10 for the receipts. "--racuna-svih=" is not
        // caught by "--racuna=", as the two differ at the ninth character.
        if (std::strncmp(argv[i], "--stavki=", 9) == 0)
            gStavki = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--racuna=", 9) == 0)
            gRacuna = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--racuna-svih=", 14) == 0)
            gRacunaSvih = std::max(200, std::atoi(argv[i] + 14));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
        else if (std::strncmp(argv[i], "--delovi=", 9) == 0)
            delovi = QString::fromLatin1(argv[i] + 9).split(QLatin1Char(','));
    }
    // Sends Qt's standard locations to separate test directories, so a run does not mix with the
    // user's own settings and data. It must come before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    // The registers and the cash-register screen are measured as windows that are not drawn.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform name while this object is being built, so the environment variable has
    // to be set before it. Parts that create windows need the object to exist for as long as they
    // run.
    QApplication app(argc, argv);
    RegistrujModule();
    // The result becomes the exit code of the process. The names in the table are the ones
    // --delovi accepts. Parts that also need the receipt count are wrapped in lambdas, which read
    // it when the part runs, after the options have been applied.
    return izvrsiNaMotorima(motor, [&](const Motor& m) {
        return izvrsiDelove(
            m, delovi,
            {
                {"stavke", stavke},
                {"predlog", predlog},
                {"knjizenje", knjizenje},
                {"ugostitelj", ugostitelj},
                {"kasa", meriArtikleKase},
                {"pazar", meriPazar},
                {"pazar_dana", meriPazarDana},
                {"zatvaranje_dana", meriZatvaranjeDana},
                {"registar_pazara", meriRegistarPazara},
                {"kasa_bar_kod", meriKasuBarKod},
                {"liste", [](const Motor& m) { return meriListeMaloprodaje(m, gRacuna); }},
                {"registar", [](const Motor& m) { return meriRegistarMaloprodaje(m, gRacuna); }},
                {"knjiga", [](const Motor& m) { return meriKnjiguMaloprodaje(m, gRacuna); }},
                {"kepu", meriKEPU},
                {"kepu2010", meriOstaleKEPU},
                {"izvestaji", meriIzvestajeMaloprodaje},
                {"knjizenje_svih", meriKnjizenjeSvih},
            });
    });
}
