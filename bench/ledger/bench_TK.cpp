// The trade book of one retail store for a year: 5,000 documents over the sources (1,000 manual
// rows, 1,000 posted value corrections and 1,000 levellings of three lines each, 2,000 fixture
// goods receipts of five lines in place of the program's) and 365 days of takings by three
// payment methods, built through clsTK::NapuniListu (the one query over the registered
// sources, the walk with its numbers, balance and carried sums) against the same union query
// on a bare prepared QSqlQuery whose values are all read; the median of five runs each (goal
// within 1.5 times).
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "ledger/knjige/IzvoriTK.h"
#include "ledger/knjige/clsTK.h"

#include <QDateTime>

#include <cmath>
#include <cstdio>
#include <random>

namespace zorel::bench {
namespace {

const int kPonavljanjaBenchTK = velicina(5, 1);
constexpr int kGodinaBenchTK = 2025;
// These counts set both the data volume and the document total printed at the end; the lines per
// document are fixed in the loops of generisiBenchTK.
const int kRucnih = velicina(1000, 10), kIspravki = velicina(1000, 10),
          kNivelacija = velicina(1000, 10), kPrijema = velicina(2000, 20);
constexpr int kNacina = 3;

// Takes one draw and returns midnight of a day from 1 January to 31 December, since 2025 has 365
// days.
QDateTime dan(std::mt19937& g) {
    return QDateTime(QDate(kGodinaBenchTK, 1, 1).addDays(int(g() % 365)), QTime(0, 0));
}

// The receipts and takings of the later folders as two fixture sources (10 and 11), in place
// of the program's goods receipts.
void registrujFiksne() {
    const Zamene zamene;
    // Number 10 already belongs to the program's receipts, so MeriTK must fetch that source before
    // calling this and put it back afterwards. The columns must keep the count and order of the
    // other sources, because all of them are joined in one union.
    IzvoriTK::registruj(10, [](const IzvoriTK::Opcije&) -> QString {
        // Grouping by document folds its five lines into one book row whose charge is the sum of
        // quantity times price.
        return s(
            "SELECT 0 AS Tk_Id, z.Id AS Id, z.Datum AS Datum, 'PRI br. ' || z.Red_Br AS "
            "Opis, SUM(st.Kolicina * st.Cena) AS Zaduzenje, 0 AS Razduzenje, NULL AS "
            "Datum_Uplate, NULL AS Iznos_Uplate, z.Datum AS Datum_Sort FROM Bench_TK_Pri z "
            "JOIN Bench_TK_Stv st ON st.Id_Pri = z.Id WHERE z.Zlg_Id = :ZlgId AND z.Datum "
            ">= :GodOd AND z.Datum < :GodDo GROUP BY z.Id, z.Datum, z.Red_Br");
    });
    // Gives one row per day and payment method, so a full year adds 365 * 3 = 1095 rows. MIN(z.Id)
    // supplies an id for the group, and the date text depends on o.motor because engines format
    // dates differently.
    IzvoriTK::registruj(11, [](const IzvoriTK::Opcije& o) -> QString {
        return s("SELECT 0 AS Tk_Id, MIN(z.Id) AS Id, z.Datum AS Datum, 'Dnevni pazar (' || ") +
               IzvoriTK::kratakDatum(o.motor, s("z.Datum")) +
               s(" || ')' AS Opis, 0 AS Zaduzenje, SUM(z.Vrednost) AS Razduzenje, NULL AS "
                 "Datum_Uplate, NULL AS Iznos_Uplate, z.Datum AS Datum_Sort FROM Bench_TK_Pazar "
                 "z WHERE z.Zlg_Id = :ZlgId AND z.Datum >= :GodOd AND z.Datum < :GodDo GROUP BY "
                 "z.Datum, z.Npl_Id");
    });
}

// The store's year; the total of charges minus discharges.
double generisiBenchTK(const QSqlDatabase& db, int zlg) {
    // A fixed seed keeps the amounts the same from run to run. Adding or removing a draw shifts
    // all the values after it.
    std::mt19937 g(20251231u);
    Shema::izvrsiDdl(
        db, s("CREATE TABLE Bench_TK_Pri (Id @ID@, Zlg_Id INTEGER, Red_Br INTEGER, Datum "
              "DATETIME);\nCREATE INDEX IX_Bench_TK_Pri ON Bench_TK_Pri (Zlg_Id, Datum);\n"
              "CREATE TABLE Bench_TK_Stv (Id @ID@, Id_Pri INTEGER, Kolicina DOUBLE PRECISION, "
              "Cena DOUBLE PRECISION);\nCREATE INDEX IX_Bench_TK_Stv ON Bench_TK_Stv (Id_Pri);\n"
              "CREATE TABLE Bench_TK_Pazar (Id @ID@, Zlg_Id INTEGER, Datum DATETIME, Npl_Id "
              "INTEGER, Vrednost DOUBLE PRECISION);\nCREATE INDEX IX_Bench_TK_Pazar ON "
              "Bench_TK_Pazar (Zlg_Id, Datum);\n"));
    // The correction and levelling lines written below all refer to this one item, so its id is
    // needed first.
    const int rob =
        Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                          "(1, 1, 13, 'B1', 'Roba') RETURNING Rob_Id"))
            .toInt();
    // Kept in step with each row written: charges add, discharges and takings subtract. MeriTK
    // compares it with the balance on the book's last row, so a new kind of document must be added
    // here as well.
    double saldo = 0;
    // Draws an amount from 0.00 to 999.99 in steps of 0.01.
    const auto iznos = [&] { return double(g() % 100000) / 100.0; };
    Transakcija t(db);
    {
        VisestrukiUpis u(db, s("TK"),
                         {s("Zlg_Id"), s("Tk_Datum"), s("Tk_Opis"), s("Tk_Zaduzenje"),
                          s("Tk_Razduzenje"), s("Tk_Iznos_Uplate")});
        for (int i = 0; i < kRucnih; ++i) {
            // Only rows 0, 4, 8 and so on carry a discharge. The two amounts are separate
            // declarators, so z is always drawn before r.
            const double z = iznos(), r = i % 4 == 0 ? iznos() : 0.0;
            saldo += z - r;
            // Every tenth row also gets a payment amount, which stays out of saldo because it is
            // neither a charge nor a discharge.
            u.dodaj({zlg, dan(g), s("Rucni red %1").arg(i), z, r, i % 10 == 0 ? iznos() : 0.0});
        }
        u.zavrsi();
    }
    // Writes n headers with explicit keys 1 to n, so the lines below can refer to a header by its
    // loop index without reading ids back. The key column is put in front of kolone, so red(i)
    // must return i as its first value. The keys must still be free in the table.
    const auto dokumenti = [&](const char* zag, const char* kljuc, const QStringList& kolone, int n,
                               auto red) {
        VisestrukiUpis z(db, QLatin1String(zag), QStringList{QLatin1String(kljuc)} + kolone);
        for (int i = 1; i <= n; ++i) z.dodaj(red(i));
        z.zavrsi();
    };
    dokumenti(
        "Zag_Ispravka", "Zispr_Id",
        {s("Kom_Id"), s("Zlg_Id"), s("Zispr_Br_Dok"), s("Zispr_Datum"), s("Zispr_Proknjizeno")},
        kIspravki,
        [&](int i) -> std::vector<QVariant> { return {i, 1, zlg, s("I-%1").arg(i), dan(g), -1}; });
    dokumenti(
        "Zag_Niv", "Zniv_Id",
        {s("Kom_Id"), s("Zlg_Id"), s("Zniv_Br_Dok"), s("Zniv_Datum"), s("Zniv_Ident")}, kNivelacija,
        [&](int i) -> std::vector<QVariant> { return {i, 1, zlg, s("N-%1").arg(i), dan(g), 0}; });
    dokumenti("Bench_TK_Pri", "Id", {s("Zlg_Id"), s("Red_Br"), s("Datum")}, kPrijema,
              [&](int i) -> std::vector<QVariant> {
                  return {i, zlg, i, dan(g)};
              });
    {
        VisestrukiUpis si(
            db, s("Stv_Ispravka"),
            {s("Zispr_Id"), s("Rob_Id"), s("Sispr_Prod_Vred_Ul"), s("Sispr_Prod_Vred_Izl")});
        VisestrukiUpis sn(db, s("Stv_Niv"),
                          {s("Zniv_Id"), s("Rob_Id"), s("Sniv_Kolicina"), s("Sniv_Stara_Cena"),
                           s("Sniv_Nova_Cena")});
        VisestrukiUpis sp(db, s("Bench_TK_Stv"), {s("Id_Pri"), s("Kolicina"), s("Cena")});
        for (int i = 1; i <= kIspravki; ++i)
            for (int k = 0; k < 3; ++k) {
                // A correction moves the balance by the incoming minus the outgoing retail value;
                // each of its three lines counts separately.
                const double ul = iznos(), izl = iznos();
                saldo += ul - izl;
                si.dodaj({i, rob, ul, izl});
            }
        for (int i = 1; i <= kNivelacija; ++i)
            for (int k = 0; k < 3; ++k) {
                // A levelling changes the value of the stock by quantity times the price
                // difference: 5 pieces going from 100 to 120 add 100, and a lower new price
                // subtracts.
                const double kol = double(1 + g() % 20), stara = iznos(), nova = iznos();
                saldo += kol * (nova - stara);
                sn.dodaj({i, rob, kol, stara, nova});
            }
        for (int i = 1; i <= kPrijema; ++i)
            for (int k = 0; k < 5; ++k) {
                // The same product that the fixture source sums in SQL, so the expected balance
                // and the book start from equal figures.
                const double kol = double(1 + g() % 20), cena = iznos();
                saldo += kol * cena;
                sp.dodaj({i, kol, cena});
            }
        si.zavrsi();
        sn.zavrsi();
        sp.zavrsi();
        VisestrukiUpis pz(db, s("Bench_TK_Pazar"),
                          {s("Zlg_Id"), s("Datum"), s("Npl_Id"), s("Vrednost")});
        // Covers each day without gaps, one row per payment method. An amount reaches at most
        // 9999.90 and is subtracted, since takings are discharges.
        for (int d = 0; d < 365; ++d)
            for (int n = 1; n <= kNacina; ++n) {
                const double v = iznos() * 10;
                saldo -= v;
                pz.dodaj(
                    {zlg, QDateTime(QDate(kGodinaBenchTK, 1, 1).addDays(d), QTime(0, 0)), n, v});
            }
        pz.zavrsi();
    }
    // Explicit keys do not advance the identity counter on engines such as PostgreSQL, where a
    // later insert without a key would start at 1 and collide. The counters are therefore aligned
    // once the rows are in, before the commit.
    Dijalekt::uskladiIdentitet(db, s("Zag_Ispravka"), s("Zispr_Id"));
    Dijalekt::uskladiIdentitet(db, s("Zag_Niv"), s("Zniv_Id"));
    Dijalekt::uskladiIdentitet(db, s("Bench_TK_Pri"), s("Id"));
    t.Potvrdi();
    return saldo;
}

}  // namespace

// Builds the store's year, swaps in the fixture sources, times both paths and then restores the
// registry. The result depends on the figures agreeing and on no messages being counted, not on
// the speed goal.
bool MeriTK(const Motor& m) {
    // Created before the database is opened and read at the very end, so it covers the whole run.
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "tk");
    QElapsedTimer tm;
    tm.start();
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja, "
                                      "Zlg_Aktivan) VALUES (1, 'Prodavnica', -1, -1) RETURNING "
                                      "Zlg_Id"))
                        .toInt();
    const double saldo = generisiBenchTK(db, zlg);
    // Must come before registrujFiksne, which registers another source under number 10; afterwards
    // the program's own could no longer be fetched.
    const IzvoriTK::Upit prijemnice = IzvoriTK::nadji(10);
    registrujFiksne();
    const double generisano = sekundi(tm);
    bench::analiziraj(db);
    IzvoriTK::Opcije o;
    o.motor = Dijalekt::motor(db);
    // Built after the fixtures are registered, so the raw query includes them as well.
    const QString sql = IzvoriTK::unija(o);
    // These values must select the same rows as the arguments of NapuniListu below, or the row
    // counts differ. The year is half open here, up to 1 January of the next one, while
    // NapuniListu is given 31 December as its last day.
    const Sql::Vezivanja v{{s("ZlgId"), zlg},
                           {s("GodOd"), QDateTime(QDate(kGodinaBenchTK, 1, 1), QTime(0, 0))},
                           {s("GodDo"), QDateTime(QDate(kGodinaBenchTK + 1, 1, 1), QTime(0, 0))},
                           {s("SveNivelacije"), 1}};
    std::vector<double> sloj, goli;
    int redovaSloj = 0, redovaGoli = 0;
    double saldoSloj = 0;
    for (int i = 0; i < kPonavljanjaBenchTK; ++i) {
        tm.restart();
        redovaGoli = sirovUpit(db, sql, v);
        goli.push_back(sekundi(tm));
        tm.restart();
        // A new object in each round keeps one round's list out of the next; its construction is
        // part of the measured time.
        clsTK t;
        t.NapuniListu(zlg, QDate(kGodinaBenchTK, 1, 1), QDate(kGodinaBenchTK, 12, 31), true);
        sloj.push_back(sekundi(tm));
        redovaSloj = t.rsLista.RecordCount();
        // An empty book has no last row to move to; saldoSloj then stays as it was, and the checks
        // below compare it with the generated balance.
        if (redovaSloj > 0) {
            t.rsLista.MoveLast();
            // The balance runs from row to row, so the last row holds the whole year's charges
            // minus discharges.
            saldoSloj = t.rsLista.value(s("Saldo")).toDouble();
        }
    }
    // Both fixtures are removed before their database is closed, and the program's source 10
    // returns only if there was one at the start.
    IzvoriTK::odjavi(10);
    IzvoriTK::odjavi(11);
    if (prijemnice) IzvoriTK::registruj(10, prijemnice);
    zatvoriGlavnu(db);
    const double a = medijana(sloj), b = medijana(goli);
    std::printf(
        "%s: trgovacka knjiga jednog lagera za godinu, %d dokumenata, %d dana pazara po "
        "%d nacina placanja, %d redova knjige (generisanje %.3f s)\n",
        m.ime, kRucnih + kIspravki + kNivelacija + kPrijema, 365, kNacina, redovaGoli, generisano);
    std::printf("  NapuniListu:            %8.3f s  (medijana od %d)\n", a, kPonavljanjaBenchTK);
    std::printf("  sirov upit unije:       %8.3f s\n", b);
    std::printf("  odnos NapuniListu / sirov upit: %.2f; cilj <= 1.5\n", b > 0 ? a / b : 0.0);
    // The balance may differ by less than a millionth of its size: 2 for a balance of 2,000,000.
    // The absolute value is needed because takings can push the balance below zero, and the floor
    // of 1.0 keeps the tolerance above zero for tiny balances.
    const bool slaze = redovaSloj == redovaGoli && poruke.broj == 0 &&
                       std::abs(saldoSloj - saldo) < 1e-6 * std::max(1.0, std::abs(saldo));
    if (!slaze)
        std::fprintf(stderr, "%s: knjiga se ne slaze (redova %d / %d, saldo %.2f / %.2f)\n", m.ime,
                     redovaSloj, redovaGoli, saldoSloj, saldo);
    return slaze;
}

}  // namespace zorel::bench
