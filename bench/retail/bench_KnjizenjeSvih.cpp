// "Knjizenje svih racuna" in the back-office register over 1,000 receipts of this year (or
// --racuna-svih), two lines each (3.333 at 99.99 and 1 at 12.50, at their positions' selling
// prices) paid in cash: every receipt posted to stock (payments checked, the issues, the lines'
// averages, the journal row, the header), a transaction each, against the same stock rows written
// raw through prepared statements (on SQLite on the library's own interface, on PostgreSQL
// pipelined), a transaction per receipt. Each side posts the last hundred receipts first and then
// the other 900, so that the time per receipt of both parts shows whether it stays flat; between
// rounds everything is unposted, untimed, into a journal that holds last year's rows (goal: within
// 3 times).
#include "bench/Merenja.h"
#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/register/F_MLP_Ir_Lista.h"

#include <QSqlQuery>
#include <cmath>
#include <cstdio>

namespace zorel::bench {

// The receipts posted (--racuna-svih=N).
int gRacunaSvih = velicina(1000, 20);

namespace {

constexpr int kArtikalaSvih = 100;
const int kPoslednjih = velicina(100, 10);

struct KnjizenjeSvih {
    int zlg = 0, dok = 0;
    std::vector<int> racuni;  // in the register's order
};

// After a side's unposting, outside the timers: on PostgreSQL the dead rows of the tables the
// postings write are cleared, as a running server's autovacuum does after such a bulk change
// (the raw unposting deletes the year's journal; the unposting rewrites every header and line),
// so that neither side's posting steps over what the other left.
void ocistiPosleRasknjizavanja(const QSqlDatabase& db) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) return;
    Sql::izvrsi(db, s("VACUUM Dnevnik, Zim_Rac, Sim_Rac, Stv_Lag"));
}

// The shop at selling prices, its articles' positions, and the receipts through the classes.
KnjizenjeSvih racuniZaKnjizenjeSvih(const QSqlDatabase& db) {
    KnjizenjeSvih k;
    Transakcija t(db);
    k.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                              "Zlg_Maloprodaja, Zlg_Prod_Cen) VALUES (1, 1, 'Prodavnica', -1, "
                              "-1, -1) RETURNING Zlg_Id"))
                .toInt();
    k.dok = Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'MPR'")).toInt();
    {
        VisestrukiUpis u(
            db, s("Roba"),
            {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < 2 * kArtikalaSvih; ++i)
            u.dodaj({1, 13, 4, 750, s("S%1").arg(i), s("Artikal %1").arg(i)});
        u.zavrsi();
    }
    std::vector<int> roba;
    for (RecordSet r = Sql::upit(db, s("SELECT Rob_Id FROM Roba WHERE Rob_Sifra LIKE 'S%' ORDER "
                                       "BY Rob_Id"));
         !r.Eof(); r.MoveNext())
        roba.push_back(r.value(0).toInt());
    {
        VisestrukiUpis u(db, s("Stv_Lag"),
                         {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                          s("Slg_Pros_Cen"), s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul"),
                          s("Slg_Nab_Vred_Izl"), s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl")});
        for (size_t i = 0; i < roba.size(); ++i) {
            const double cena = i < kArtikalaSvih ? 99.99 : 12.5;
            u.dodaj({k.zlg, roba[i], 100000, 0, 50, cena, 5000000, 0, 100000 * cena, 0});
        }
        u.zavrsi();
    }
    for (int i = 0; i < gRacunaSvih; ++i) {
        clsZaglavljeMLPracuna z;
        if (!z.PostaviInicijalneVrednosti()) return {};
        const int zimId = z.Dodaj();
        if (zimId <= 0) return {};
        const struct {
            int rob;
            double kol, cena;
        } linije[] = {{roba[size_t(i % kArtikalaSvih)], 3.333, 99.99},
                      {roba[size_t(kArtikalaSvih + i * 7 % kArtikalaSvih)], 1, 12.5}};
        for (const auto& l : linije) {
            clsStavkeMLPracuna st;
            st.PostaviInicijalneVrednosti(zimId);
            st.lngRobId = l.rob;
            st.lngPorId = 4;
            st.lngZlgId = k.zlg;
            st.dblKolicina = l.kol;
            st.dblProdCen = l.cena;
            // Saved again, as the entry screen does: the line's value and the receipt's total.
            const int simId = st.Dodaj(zimId);
            if (simId <= 0 || !st.PostaviElementarnaSvojstva(simId) || st.Izmeni(simId) != simId)
                return {};
        }
        // Paid in cash.
        Sql::izvrsi(db,
                    s("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = (SELECT Zim_Vrednost FROM Zim_Rac "
                      "WHERE Zim_Id = :z) WHERE Zim_Id = :z AND Npl_Id = 4"),
                    {{s("z"), zimId}});
        k.racuni.push_back(zimId);
    }
    // Last year's journal, posted (goods receipts): the current year's rows are written into a
    // journal that is never empty, as in a working database, so that the plans made at the start
    // of a round are those of a journal with rows.
    {
        VisestrukiUpis u(db, s("Dnevnik"),
                         {s("Kom_Id"), s("Dok_Id"), s("Dnev_Red_Br"), s("Dnev_Datum"),
                          s("Dnev_Dok"), s("Dnev_Ident"), s("Dnev_Knj")});
        const QDate prosle(QDate::currentDate().year() - 1, 1, 1);
        for (int i = 0; i < gRacunaSvih; ++i)
            u.dodaj({1, 2, i + 1, QDateTime(prosle.addDays(i * 365 / gRacunaSvih), QTime()),
                     s("PRI"), i + 1, -1});
        u.zavrsi();
    }
    t.Potvrdi();
    ocistiPosleRasknjizavanja(db);
    analiziraj(db);
    return k;
}

// The receipts from `od` to `do_` posted raw, a transaction each: the lines with their positions
// read, each line's issue and average, the journal row and the header's flag (on SQLite on the
// library's interface, on PostgreSQL the writes pipelined with the commit).
double sirovoKnjizenjeSvih(const QSqlDatabase& db, const KnjizenjeSvih& k, size_t od, size_t do_) {
    enum { kLinije, kPoz, kSim, kRbr, kDn, kZim };
    SiroviUpisi u(
        db, {"SELECT s.Sim_Id, s.Rob_Id, s.Sim_Kolicina, s.Sim_Prod_Cen, l.Slg_Pros_Cen FROM "
             "Sim_Rac s JOIN Stv_Lag l ON l.Zlg_Id = s.Zlg_Id AND l.Rob_Id = s.Rob_Id WHERE "
             "s.Zim_Id = ? ORDER BY s.Sim_Red_Br",
             "UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = "
             "Slg_Nab_Vred_Izl + ?, Slg_Prod_Vred_Izl = Slg_Prod_Vred_Izl + ? WHERE Zlg_Id = ? "
             "AND Rob_Id = ?",
             "UPDATE Sim_Rac SET Sim_Pros_Cen = ? WHERE Sim_Id = ?",
             "SELECT COALESCE(MAX(Dnev_Red_Br), 0) + 1 FROM Dnevnik WHERE Kom_Id = 1",
             "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, Dnev_Ident, "
             "Dnev_Knj) VALUES (1, ?, ?, ?, 'MPR', ?, -1)",
             "UPDATE Zim_Rac SET Zim_Proknjizeno = -1 WHERE Zim_Id = ?"});
    const QDateTime danas(QDate::currentDate(), QTime());
    QElapsedTimer tm;
    tm.start();
    for (size_t i = od; i < do_; ++i) {
        const int z = k.racuni[i];
        u.zapocni();
        for (const auto& x : u.citaj(kLinije, {z}, 5)) {
            const double kol = x[2].toDouble(), pros = x[4].toDouble();
            u.upisi(kPoz, {kol, kol * pros, kol * x[3].toDouble(), k.zlg, x[1]});
            u.upisi(kSim, {pros, x[0]});
        }
        const int redBr = u.vrednost(kRbr, {}).toInt();
        u.upisi(kDn, {k.dok, redBr, danas, z});
        u.upisi(kZim, {z});
        u.potvrdi();
    }
    return sekundi(tm);
}

// What the raw posting wrote, undone.
void sirovoRasknjiziSve(const QSqlDatabase& db, const KnjizenjeSvih& k) {
    Transakcija t(db);
    Sql::izvrsi(db,
                s("UPDATE Stv_Lag SET Slg_Kol_Izl = 0, Slg_Nab_Vred_Izl = 0, "
                  "Slg_Prod_Vred_Izl = 0 WHERE Zlg_Id = :z"),
                {{s("z"), k.zlg}});
    Sql::izvrsi(db, s("UPDATE Sim_Rac SET Sim_Pros_Cen = 0"));
    Sql::izvrsi(db, s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'MPR'"));
    Sql::izvrsi(db, s("UPDATE Zim_Rac SET Zim_Proknjizeno = 0"));
    t.Potvrdi();
}

// Posted receipts, the quantity and selling value issued at the shop.
struct StanjeSvih {
    int proknjizenih = 0;
    double kolicina = 0, vrednost = 0;
};
StanjeSvih stanjeSvih(const QSqlDatabase& db, int zlg) {
    RecordSet r = Sql::upit(db,
                            s("SELECT (SELECT COUNT(*) FROM Zim_Rac WHERE Zim_Proknjizeno <> 0), "
                              "SUM(Slg_Kol_Izl), SUM(Slg_Prod_Vred_Izl) FROM Stv_Lag WHERE "
                              "Zlg_Id = :z"),
                            {{s("z"), zlg}});
    return {r.value(0).toInt(), r.value(1).toDouble(), r.value(2).toDouble()};
}

}  // namespace

bool meriKnjizenjeSvih(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "knjizenje_svih");
    sesija().lngKomId = 1;
    BrojacPoruka poruke;
    const KnjizenjeSvih k = racuniZaKnjizenjeSvih(db);
    if (int(k.racuni.size()) != gRacunaSvih) {
        std::fprintf(stderr, "knjizenje svih: racuni nisu napravljeni\n");
        return false;
    }
    const int g = QDate::currentDate().year();
    const int prvih = gRacunaSvih - kPoslednjih;
    std::vector<double> nasa, sirova, nasaPoslednjih, sirovaPoslednjih, nasaPrvih, sirovaPrvih;
    StanjeSvih nase, sirovo;
    long naredbiNase = 0, naredbiSirove = 0, cekanjaNase = 0, cekanjaSirove = 0;
    bool ok = true;
    const auto unposti = [](int z) { return clsZaglavljeMLPracuna().Rasknjizi(z); };
    for (int krug = 0; krug < 3 && ok; ++krug) {
        {
            F_MLP_Ir_Lista f;
            f.dtOd = QDateTime(QDate(g, 1, 1), QTime());
            f.dtDo = QDateTime(QDate(g, 12, 31), QTime());
            f.Ucitaj();
            ok = f.brojRedova() == gRacunaSvih;
            const BrojacNaredbi brojac(db);
            QElapsedTimer tm;
            tm.start();
            f.PostaviRed(prvih);
            f.ProknjiziSve();
            nasaPoslednjih.push_back(sekundi(tm));
            tm.restart();
            f.PostaviRed(0);
            f.ProknjiziSve();
            nasaPrvih.push_back(sekundi(tm));
            nasa.push_back(nasaPoslednjih.back() + nasaPrvih.back());
            naredbiNase = brojac.broj;
            cekanjaNase = brojac.cekanja;
        }
        nase = stanjeSvih(db, k.zlg);
        // The journal and the positions as a year's posting leaves them, analysed outside the
        // timers as a running server's autovacuum would have by then (bench/Merenja.h): the
        // later rounds of both sides are planned for a journal of a thousand rows, not none.
        analiziraj(db);
        // Unposted in the reverse order of the journal: the first 900, then the last hundred.
        for (int i = prvih - 1; i >= 0; --i) ok = unposti(k.racuni[size_t(i)]) && ok;
        for (int i = gRacunaSvih - 1; i >= prvih; --i) ok = unposti(k.racuni[size_t(i)]) && ok;
        ocistiPosleRasknjizavanja(db);
        {
            const BrojacNaredbi brojac(db);
            sirovaPoslednjih.push_back(sirovoKnjizenjeSvih(db, k, prvih, gRacunaSvih));
            sirovaPrvih.push_back(sirovoKnjizenjeSvih(db, k, 0, prvih));
            naredbiSirove = brojac.broj;
            cekanjaSirove = brojac.cekanja;
        }
        sirova.push_back(sirovaPoslednjih.back() + sirovaPrvih.back());
        sirovo = stanjeSvih(db, k.zlg);
        sirovoRasknjiziSve(db, k);
        ocistiPosleRasknjizavanja(db);
    }
    zatvoriGlavnu(db);
    const auto minimum = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    const double a = medijana(nasa), b = medijana(sirova);
    std::printf(
        "%s: knjizenje svih racuna (%d racuna po 2 stavke): min %.3f / medijana %.3f s; sirovo "
        "min %.3f / medijana %.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, gRacunaSvih, minimum(nasa), a, minimum(sirova), b, a / b);
    std::printf("  po racunu: poslednjih %d %.2f ms, ostalih %d %.2f ms; sirovo %.2f / %.2f ms\n",
                kPoslednjih, medijana(nasaPoslednjih) / kPoslednjih * 1e3, prvih,
                medijana(nasaPrvih) / prvih * 1e3, medijana(sirovaPoslednjih) / kPoslednjih * 1e3,
                medijana(sirovaPrvih) / prvih * 1e3);
    // The statements (the second pass over the last hundred posts none of them) and, on
    // PostgreSQL, the exchanges waited on.
    if (naredbiNase > 0)
        std::printf("  naredbi po racunu: %.1f, sirovo %.1f", double(naredbiNase) / gRacunaSvih,
                    double(naredbiSirove) / gRacunaSvih);
    if (cekanjaNase > 0)
        std::printf("; cekanja %.1f, sirovo %.1f", double(cekanjaNase) / gRacunaSvih,
                    double(cekanjaSirove) / gRacunaSvih);
    if (naredbiNase > 0) std::printf("\n");
    // The second pass finds the last hundred posted: one message each, every round.
    const bool isto = nase.proknjizenih == gRacunaSvih && sirovo.proknjizenih == gRacunaSvih &&
                      std::abs(nase.kolicina - sirovo.kolicina) < 1e-6 &&
                      std::abs(nase.vrednost - sirovo.vrednost) < 0.005;
    ok = ok && isto && poruke.broj == 3 * kPoslednjih;
    if (!ok)
        std::fprintf(stderr,
                     "knjizenje svih: %d/%d proknjizenih, kolicina %.3f/%.3f, vrednost "
                     "%.2f/%.2f, %d poruka\n",
                     nase.proknjizenih, sirovo.proknjizenih, nase.kolicina, sirovo.kolicina,
                     nase.vrednost, sirovo.vrednost, poruke.broj);
    return ok;
}

}  // namespace zorel::bench
