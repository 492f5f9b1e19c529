// Customer orders: the firm's order list over 5 years of orders (10,000 of their lines open),
// with the values and names of every order, against the same query on a bare connection; and
// the stock list that subtracts what open orders reserve, against a raw query of the positions
// with the reserved sum per article.
#include "bench/ledger/Priprema.h"
#include "bench/sales/OsnovaPorudzbi.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "sales/porudzbe/UpitiPorudzbe.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "stock/pozicije/clsSLG.h"

#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

// Open orders are counted in orders, not lines: 2,500 of them at kStavkiPorudzbe lines each make
// the 10,000 open lines.
const int kArtikalaPorudzbi = velicina(1000, 20), kPorudzbiGodisnje = velicina(2000, 20),
          kOtvorenihPorudzbi = velicina(2500, 25);
constexpr int kGodinaPorudzbi = 5, kStavkiPorudzbe = 4;

// Fills the headers first, then reads their ids back in ascending order to hang the lines on them,
// all in one transaction.
void podaciPorudzbi(const QSqlDatabase& db) {
    Transakcija t(db);
    const OsnovaPorudzbi o = osnovaPorudzbi(db, kArtikalaPorudzbi);
    const int pl = o.pl, por = o.por;
    const std::vector<int>& roba = o.roba;
    const int porudzbi = kPorudzbiGodisnje * kGodinaPorudzbi;
    // The current year counts as one of the five, so in 2026 the orders start in 2022.
    const int godina = Sat::danas().year() - kGodinaPorudzbi + 1;
    {
        VisestrukiUpis u(db, s("Zi_Por"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zipor_Red_Br"), s("Zipor_Br_Dok"),
                          s("Zipor_Datum"), s("Zipor_Aktivna"), s("Zipor_Realizovana")});
        for (int i = 0; i < porudzbi; ++i) {
            // The quotient picks the year and the remainder modulo 360 the day, which keeps an
            // order inside its year. Order 2,500 at 2,000 a year falls in the second year, 340
            // days after 1 January.
            const QDateTime dan(QDate(godina + i / kPorudzbiGodisnje, 1, 1).addDays(i % 360),
                                QTime(0, 0));
            // The ordinal starts again at 1 each year while the document number runs on. Just the
            // last kOtvorenihPorudzbi orders stay unrealised, with 10,000 orders those from i =
            // 7,500 on, and these are the ones kSirovaRezervacija subtracts.
            u.dodaj({1, pl, i % kPorudzbiGodisnje + 1, QString::number(i), dan, -1,
                     i >= porudzbi - kOtvorenihPorudzbi ? 0 : 1});
        }
        u.zavrsi();
    }
    VisestrukiUpis u(db, s("Si_Por"),
                     {s("Zipor_Id"), s("Rob_Id"), s("Por_Id"), s("Sipor_Red_Br"),
                      s("Sipor_Kolicina"), s("Sipor_Cena"), s("Sipor_Rabat")});
    // Runs on across orders, so the articles are used in turn and price and rebate vary by line.
    // For n = 5 the price is 99.99 + 5 = 104.99 and the rebate 10.
    int n = 0;
    for (RecordSet rs = Sql::upit(db, s("SELECT Zipor_Id FROM Zi_Por ORDER BY Zipor_Id"));
         !rs.Eof(); rs.MoveNext())
        for (int k = 0; k < kStavkiPorudzbe; ++k, ++n)
            u.dodaj({rs.value(s("Zipor_Id")), roba[n % roba.size()], por, k + 1, 3.333,
                     99.99 + n % 7, double(n % 3) * 5});
    u.zavrsi();
    t.Potvrdi();
}

// The positions with what open orders reserve per article subtracted.
const char* const kSirovaRezervacija =
    "SELECT l.Zlg_Id, l.Slg_Id, r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, l.Slg_Kol_Ul - l.Slg_Kol_Izl "
    "- COALESCE(por.Kolicina, 0) AS Stanje FROM Roba r LEFT JOIN Stv_Lag l ON l.Rob_Id = "
    "r.Rob_Id LEFT JOIN (SELECT s.Rob_Id, SUM(s.Sipor_Kolicina) AS Kolicina FROM Si_Por s JOIN "
    "Zi_Por z ON z.Zipor_Id = s.Zipor_Id WHERE z.Zipor_Aktivna <> 0 AND z.Zipor_Realizovana = 0 "
    "GROUP BY s.Rob_Id) por ON por.Rob_Id = r.Rob_Id WHERE r.Rob_Aktivna <> 0 AND r.Kom_Id = :k "
    "ORDER BY r.Rob_Sifra";

}  // namespace

// Times each pair in turn for three rounds and reports medians. The result depends on equal
// counts, equal stock sums and no message having been counted, never on the ratios.
bool meriPorudzbe(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "porudzbe");
    BrojacPoruka poruke;
    podaciPorudzbi(db);
    std::vector<double> lista, sirovaLista, lager, sirovLager;
    int nasih = 0, sirovih = 0, pozicija = 0, sirovihPozicija = 0;
    double rezervisano = 0, sirovoRezervisano = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        // A new object each round keeps the earlier list out of the measurement; its construction
        // is part of the time.
        clsPorudzbaKupca p;
        p.Izlistaj(0, 0);
        nasih = p.rsZlista.RecordCount();
        lista.push_back(sekundi(tm));
        tm.restart();
        // Both sides share the query text of UpitiPorudzbe::lista, so the ratio shows what the
        // class adds on top. The condition is appended as plain text, which works as long as that
        // text ends where a WHERE may follow.
        sirovih =
            sirovUpit(db, UpitiPorudzbe::lista(db) + s(" WHERE z.Kom_Id = :Kom"), {{s("Kom"), 1}});
        sirovaLista.push_back(sekundi(tm));

        tm.restart();
        clsSLG slg;
        slg.NapuniListuZaPorudzbu_Realnu();
        pozicija = slg.rsLista.RecordCount();
        // Starts from zero each round so that it holds one pass. Despite its name it adds up
        // Stanje, the stock left after the reservations.
        rezervisano = 0;
        // Walking the rows belongs to the measured time, because the raw side also adds up its
        // column. There is no MoveFirst, so the list has to stand on its first row here.
        for (RecordSet& rs = slg.rsLista; !rs.Eof(); rs.MoveNext())
            rezervisano += rs.value(s("Stanje")).toDouble();
        lager.push_back(sekundi(tm));
        tm.restart();
        // Column 5, counted from zero, is Stanje, the figure the loop above adds up.
        sirovihPozicija =
            sirovUpit(db, s(kSirovaRezervacija), {{s("k"), 1}}, 5, &sirovoRezervisano);
        sirovLager.push_back(sekundi(tm));
    }
    std::printf(
        "%s: lista porudzbi, %d porudzbi za %d godina (%d otvorenih stavki): %.3f s; "
        "sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, nasih, kGodinaPorudzbi, kOtvorenihPorudzbi * kStavkiPorudzbe, medijana(lista),
        medijana(sirovaLista), medijana(lista) / medijana(sirovaLista));
    std::printf(
        "%s: lager bez rezervisanog, %d pozicija: %.3f s; sirovo %.3f s: odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, pozicija, medijana(lager), medijana(sirovLager),
        medijana(lager) / medijana(sirovLager));
    zatvoriGlavnu(db);
    // The sums may differ by a millionth of their size, for instance by 1 in 1,000,000, which
    // leaves room for adding doubles in another order. The comparison is strict, so two sums of
    // zero do not pass.
    const bool uspeh = nasih == sirovih && nasih == kPorudzbiGodisnje * kGodinaPorudzbi &&
                       pozicija == sirovihPozicija &&
                       std::abs(rezervisano - sirovoRezervisano) < 1e-6 * std::abs(rezervisano) &&
                       poruke.broj == 0;
    if (!uspeh)
        std::fprintf(stderr, "porudzbe: %d/%d porudzbi, %d/%d pozicija, %.3f/%.3f\n", nasih,
                     sirovih, pozicija, sirovihPozicija, rezervisano, sirovoRezervisano);
    return uspeh;
}

}  // namespace zorel::bench
