// Receiving retail invoices at size: 1,000 "MPR" records of five goods lines and two paid
// amounts taken in as local retail invoices through clsPrenos, against the same invoices, lines,
// payment rows and marks written raw (one transaction per record, prepared statements; goal:
// within 3 times). Both copies are checked to add up alike.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Slanje.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/clsPrenos.h"
#include "stock/dokumenti/clsDokument.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// Sets how many records are seeded, how many receipts must succeed, and where the raw invoices'
// ordinals begin.
const int kRacuna = velicina(1000, 20);
const int kStavki = 5;

// Used mostly with INSERT ... RETURNING, so one call both writes the row and gives back its new
// id; a value that is no number comes back as 0.
int skalarMp(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, s(sql), v).toInt();
}

double kolicinaMp(int i, int l) { return 1 + (i + l) % 4 + 0.333; }
double cenaMp(int l) { return 99.99 + l; }

// pl, zlg and rob hold ids of the local database, while zapisi holds ids of Zag_Prenos in the
// transfer database. rob is indexed by line, so rob[l] is the article with code ART-l.
struct PodaciMp {
    int pl = 0, zlg = 0;
    std::vector<int> rob, zapisi;
};

// The partner, five articles and the location locally; the records on the transfer database.
PodaciMp napuniMp(const QSqlDatabase& baza, const QSqlDatabase& prenos) {
    PodaciMp d;
    d.pl = skalarMp(baza,
                    "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('K', '303') RETURNING "
                    "Pl_Id");
    // The ordinal 4 given here is the same number that the record lines carry in Stvr_Lager.
    d.zlg = skalarMp(baza,
                     "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                     "Zlg_Aktivan) VALUES (1, 4, 'Radnja', 0, -1) RETURNING Zlg_Id");
    for (int l = 0; l < kStavki; ++l)
        d.rob.push_back(skalarMp(baza,
                                 "INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Jm_Id, Rob_Sifra, "
                                 "Rob_NAZIV) VALUES (1, 3, 13, (SELECT min(Jm_Id) FROM "
                                 "Jedinice_Mere), :s, :s) RETURNING Rob_Id",
                                 {{s("s"), s("ART-%1").arg(l)}}));
    // The partner is entered in both databases under one tax number, and each database gives its
    // own id: this one goes into the records, d.pl into the raw invoices.
    const int plPrenos = skalarMp(
        prenos, "INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('K', '303') RETURNING Pl_Id");
    const int agn = skalarMp(
        prenos, "INSERT INTO Agencije (Pl_Id, Agn_Naziv) VALUES (:p, 'A') RETURNING Agn_Id",
        {{s("p"), plPrenos}});
    const int dok = clsDokument().NadjiPoOznaci(s("MPR"), true);
    const bool pg = Dijalekt::motor(prenos) == Dijalekt::Motor::PostgreSQL;
    // One transaction spans all the seeding, which runs before either clock starts and so is in
    // neither time.
    Transakcija t(prenos);
    QSqlQuery z(prenos), r(prenos), dp(prenos);
    z.prepare(s("INSERT INTO Zag_Prenos (Agn_Id, Dok_Id, Pl_Id, Zprn_Red_Br, Zprn_Dok_Red_Br, "
                "Zprn_Dok_Br_Dok, Zprn_Dok_Datum, Zprn_Dok_Datum_Knjizenja, Zprn_Ima_Porez) VALUES "
                "(?, ?, ?, ?, ?, ?, ?, ?, -1)") +
              (pg ? s(" RETURNING Zprn_Id") : QString()));
    r.prepare(
        s("INSERT INTO Stv_Roba (Zprn_Id, Stvr_Sifra, Stvr_Kol_Ul, Stvr_Kol_Izl, Stvr_Pros_Cena, "
          "Stvr_Prod_Cena, Stvr_Lager) VALUES (?, ?, 0, ?, 50, ?, 4)"));
    dp.prepare(s("INSERT INTO Dodatni_Podaci (Zprn_Id, Dp_Polje, Dp_Vrednost) VALUES (?, ?, ?)"));
    const QDateTime dan(QDate(2026, 6, 10), QTime(0, 0));
    for (int i = 0; i < kRacuna; ++i) {
        izvrsiPripremljen(z, {agn, dok, plPrenos, i + 1, i + 1, s("M-%1").arg(i + 1), dan, dan});
        // On PostgreSQL the new id is the row returned by RETURNING; on the other engine the
        // statement has no such clause and the driver's last insert id is read.
        const int id = pg && z.next() ? z.value(0).toInt() : z.lastInsertId().toInt();
        z.finish();
        for (int l = 0; l < kStavki; ++l)
            izvrsiPripremljen(r, {id, s("ART-%1").arg(l), kolicinaMp(i, l), cenaMp(l)});
        // Fields "2" and "4" carry the amounts that the raw copy sets on payment methods 2 and 4,
        // so each invoice is paid 150.5 - 12.25 = 138.25.
        izvrsiPripremljen(dp, {id, s("2"), s("150.5")});
        izvrsiPripremljen(dp, {id, s("4"), s("-12.25")});
        izvrsiPripremljen(dp, {id, s("Status"), s("1")});
        // Kept in seeding order, because sirovoMp counts along this list to recompute the
        // quantities of record i.
        d.zapisi.push_back(id);
    }
    t.Potvrdi();
    return d;
}

// The same invoices written raw, each record in its transaction.
double sirovoMp(const QSqlDatabase& baza, const QSqlDatabase& prenos, const PodaciMp& d) {
    const bool pg = Dijalekt::motor(baza) == Dijalekt::Motor::PostgreSQL;
    QSqlQuery zim(baza), pl(baza), sim(baza), iznos(baza), ukupno(baza), oznaka(prenos);
    zim.prepare(s("INSERT INTO Zim_Rac (Kom_Id, Pl_Id, Smr_Id, Zim_Red_Br, Zim_Br_Dok, "
                  "Zim_Datum, Zim_Vreme, Zim_Vrednost, Zim_Odstampan) VALUES (1, ?, 1, ?, ?, ?, "
                  "?, 0, 0)") +
                (pg ? s(" RETURNING Zim_Id") : QString()));
    // Lays down a zero row for each payment method in Nacin_Placanja. It has to run before the two
    // amount updates, which would otherwise match no row.
    pl.prepare(
        s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) SELECT ?, Npl_Id, 0 "
          "FROM Nacin_Placanja ORDER BY Npl_Id"));
    sim.prepare(
        s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, Sim_Kolicina, "
          "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Prod_Cen_Bez_Popusta, Sim_Porez, Sim_Vrednost) VALUES "
          "(?, ?, ?, 3, ?, ?, 0, ?, ?, ?, ?)"));
    iznos.prepare(s("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = ? WHERE Zim_Id = ? AND Npl_Id = ?"));
    ukupno.prepare(s("UPDATE Zim_Rac SET Zim_Vrednost = ? WHERE Zim_Id = ?"));
    // Marks a record only while it is neither taken over nor posted, so the caller has to clear
    // the marks left by the first run.
    oznaka.prepare(
        s("UPDATE Zag_Prenos SET Zprn_Preneto = 1, Zprn_Agn_Ident = ? WHERE Zprn_Id = ? AND "
          "Zprn_Preneto = 0 AND Zprn_Proknjizeno = 0"));
    const QDateTime dan(QDate(2026, 6, 10), QTime(0, 0));
    QElapsedTimer tm;
    // Started after the statements are prepared, so only their execution is measured.
    tm.start();
    int i = 0;
    for (int id : d.zapisi) {
        // transaction() is not const, so it is called on a temporary copy of the handle, which
        // refers to the same connection. The transaction covers the local database; the mark below
        // goes through the transfer connection.
        QSqlDatabase(baza).transaction();
        // Ordinals after the received invoices'.
        izvrsiPripremljen(zim, {d.pl, kRacuna + i + 1, s("M-%1").arg(i + 1), dan, dan});
        const int novi = pg && zim.next() ? zim.value(0).toInt() : zim.lastInsertId().toInt();
        zim.finish();
        izvrsiPripremljen(pl, {novi});
        double vrednost = 0;
        for (int l = 0; l < kStavki; ++l) {
            // Each line is rounded to cents before it is added: 1.333 * 99.99 = 133.28667 becomes
            // 133.29, and the tax at 18 percent is 23.9922.
            const double v = std::round(kolicinaMp(i, l) * cenaMp(l) * 100) / 100;
            vrednost += v;
            izvrsiPripremljen(sim, {novi, d.zlg, d.rob[size_t(l)], l + 1, kolicinaMp(i, l),
                                    cenaMp(l), cenaMp(l), 18 * v / 100, v});
        }
        // Rounded once more, since adding doubles can leave a tiny residue beyond the cents.
        izvrsiPripremljen(ukupno, {std::round(vrednost * 100) / 100, novi});
        izvrsiPripremljen(iznos, {150.5, novi, 2});
        izvrsiPripremljen(iznos, {-12.25, novi, 4});
        izvrsiPripremljen(oznaka, {novi, id});
        QSqlDatabase(baza).commit();
        ++i;
    }
    return sekundi(tm);
}

}  // namespace

// Receives the records through clsPrenos first, then writes them raw into the same local tables,
// and tells the copies apart by the growth of the totals. An exception from either run is printed
// and gives false.
bool prijemMaloprodaje(const Motor& m) {
    bool ok = false;
    try {
        const QSqlDatabase prenos = otvoriBazePrijema(m, "prijem_mp");
        const PodaciMp d = napuniMp(modBaza::cnBaza(), prenos);
        clsPrenos p;
        QElapsedTimer tm;
        tm.start();
        int prenetih = 0;
        for (int id : d.zapisi) prenetih += p.PrenosDokumentaUAgenciju(id) ? 1 : 0;
        const double nase = sekundi(tm);
        const QSqlDatabase baza = modBaza::cnBaza();
        // Adds invoice values and paid amounts over the whole tables. The first sum therefore
        // stands for the received copy alone only if the tables held no invoices at the start.
        const auto zbir = [&] {
            return Sql::skalar(baza, s("SELECT SUM(Zim_Vrednost) FROM Zim_Rac")).toDouble() +
                   Sql::skalar(baza, s("SELECT SUM(Zrp_Iznos) FROM Zim_Rac_Placanja")).toDouble();
        };
        const double nasZbir = zbir();
        // Receiving marks the records, and the raw update looks for Zprn_Preneto = 0; without this
        // reset it would find nothing to write and do less work.
        Sql::izvrsi(prenos, s("UPDATE Zag_Prenos SET Zprn_Preneto = 0"));
        const double sir = sirovoMp(baza, prenos, d);
        const double sirovZbir = zbir() - nasZbir;
        // Half a cent of tolerance absorbs the residue of summing doubles. The ratio of the times
        // is printed but does not affect the result.
        ok = prenetih == kRacuna && std::abs(nasZbir - sirovZbir) < 0.005;
        if (!ok)
            std::fprintf(stderr, "%s: preneto %d, zbir %.2f, sirovo %.2f\n", m.ime, prenetih,
                         nasZbir, sirovZbir);
        else
            std::printf(
                "%s: prijem %d MPR (%d stavki, 2 placanja)\n"
                "  PrenosDokumentaUAgenciju %8.3f s, sirovo %8.3f s: odnos %.2f; cilj "
                "<= 3\n",
                m.ime, kRacuna, kStavki, nase, sir, nase / sir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", m.ime, e.what());
    }
    // Reached after success and failure alike. The handles declared inside the try block are
    // already destroyed here, as Qt wants before a connection is removed.
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
