// A book letter over 500 goods lines of one article's position: posting and unposting to stock
// (each line a value-only receipt and the value it booked), against the same position writes
// done raw in one transaction.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/clsPismo.h"

#include <cstdio>

namespace zorel::bench {
namespace {

constexpr int kLinijaPisma = 500;

struct PodaciPisma {
    int zlg = 0, rob = 0, slg = 0, pis = 0;
};

PodaciPisma podaciPisma(const QSqlDatabase& db) {
    PodaciPisma p;
    Transakcija t(db);
    p.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                              "Zlg_Aktivan) VALUES (1, 1, 'Veleprodaja', 0, -1) RETURNING Zlg_Id"))
                .toInt();
    p.rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
                              "13, 'A', 'Artikal') RETURNING Rob_Id"))
                .toInt();
    p.slg = Sql::skalar(db,
                        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                          "Slg_Pros_Cen, Slg_Nab_Vred_Ul) VALUES (:z, :r, 5000, 0, 12.5, 62500) "
                          "RETURNING Slg_Id"),
                        {{s("z"), p.zlg}, {s("r"), p.rob}})
                .toInt();
    const QDateTime dan(QDate(Sat::danas().year(), 1, 10), QTime(0, 0));
    const int zur = Sql::skalar(db,
                                s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Red_Br, Zur_Datum) "
                                  "VALUES (1, :z, 1, :d) RETURNING Zur_Id"),
                                {{s("z"), p.zlg}, {s("d"), dan}})
                        .toInt();
    const int zup = Sql::skalar(db,
                                s("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zlg_Id, Zup_Red_Br, "
                                  "Zup_Datum) VALUES (1, :u, :z, 1, :d) RETURNING Zup_Id"),
                                {{s("u"), zur}, {s("z"), p.zlg}, {s("d"), dan}})
                        .toInt();
    {
        VisestrukiUpis u(
            db, s("Su_Pri"),
            {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"), s("Sup_Neto_Cen")});
        for (int i = 0; i < kLinijaPisma; ++i)
            u.dodaj({zup, p.rob, i + 1, 3.333 + i % 7, 12.40 + i % 11});
        u.zavrsi();
    }
    p.pis = Sql::skalar(db,
                        s("INSERT INTO Pisma (Kom_Id, Zur_Id, Pis_Red_Br, Pis_Datum, "
                          "Pis_Potrazuje) VALUES (1, :u, 1, :d, -333.33) RETURNING Pis_Id"),
                        {{s("u"), zur}, {s("d"), dan}})
                .toInt();
    Sql::izvrsi(db,
                s("INSERT INTO Pisma_Roba (Pis_Id, Sup_Id) SELECT :p, Sup_Id FROM Su_Pri WHERE "
                  "Zup_Id = :z"),
                {{s("p"), p.pis}, {s("z"), zup}});
    t.Potvrdi();
    return p;
}

// The same writes raw: per line the position's value and average and the line's booked value,
// then the flag, posting and unposting, in one transaction.
double sirovoPismo(const QSqlDatabase& db, const PodaciPisma& p) {
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    QSqlQuery linije(db), pozicija(db), linija(db), zastavica(db);
    linije.prepare(
        s("SELECT pr.Pr_Id, s.Sup_Kolicina * s.Sup_Neto_Cen FROM Pisma_Roba pr JOIN "
          "Su_Pri s ON s.Sup_Id = pr.Sup_Id WHERE pr.Pis_Id = :p ORDER BY pr.Pr_Id"));
    pozicija.prepare(
        s("UPDATE Stv_Lag SET Slg_Nab_Vred_Ul = Slg_Nab_Vred_Ul + :v, Slg_Pros_Cen "
          "= (Slg_Nab_Vred_Ul + :v2 - Slg_Nab_Vred_Izl) / (Slg_Kol_Ul - "
          "Slg_Kol_Izl) WHERE Slg_Id = :s"));
    linija.prepare(s("UPDATE Pisma_Roba SET Pr_Vrednost = :v WHERE Pr_Id = :i"));
    zastavica.prepare(s("UPDATE Pisma SET Pis_Proknjizeno_Rob = :f WHERE Pis_Id = :p"));
    for (const int znak : {1, -1}) {
        linije.bindValue(s(":p"), p.pis);
        linije.exec();
        std::vector<std::pair<int, double>> v;
        double ukupno = 0;
        while (linije.next()) {
            v.emplace_back(linije.value(0).toInt(), linije.value(1).toDouble());
            ukupno += v.back().second;
        }
        for (const auto& [id, vrednost] : v) {
            const double udeo = znak * -333.33 * vrednost / ukupno;
            pozicija.bindValue(s(":v"), udeo);
            pozicija.bindValue(s(":v2"), udeo);
            pozicija.bindValue(s(":s"), p.slg);
            pozicija.exec();
            linija.bindValue(s(":v"), znak > 0 ? udeo : 0.0);
            linija.bindValue(s(":i"), id);
            linija.exec();
        }
        zastavica.bindValue(s(":f"), znak > 0 ? -1 : 0);
        zastavica.bindValue(s(":p"), p.pis);
        zastavica.exec();
    }
    t.Potvrdi();
    return sekundi(tm);
}

}  // namespace

bool meriPisma(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "pisma");
    BrojacPoruka poruke;
    const PodaciPisma p = podaciPisma(db);
    const double pre = Sql::skalar(db, s("SELECT Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Slg_Id = :s"),
                                   {{s("s"), p.slg}})
                           .toDouble();
    std::vector<double> nasa, sirova;
    bool uspeh = true;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        int id = p.pis;
        uspeh = clsPismo().Proknjizi(id) && clsPismo().Rasknjizi(id) && uspeh;
        nasa.push_back(sekundi(tm));
        sirova.push_back(sirovoPismo(db, p));
    }
    const double posle = Sql::skalar(db, s("SELECT Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Slg_Id = :s"),
                                     {{s("s"), p.slg}})
                             .toDouble();
    std::printf(
        "%s: knjizno pismo, %d stavki robe\n  knjizenje i rasknjizavanje: %.3f s; sirovo "
        "%.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, kLinijaPisma, medijana(nasa), medijana(sirova), medijana(nasa) / medijana(sirova));
    zatvoriGlavnu(db);
    return uspeh && std::fabs(posle - pre) < 1e-6 && poruke.broj == 0;
}

}  // namespace zorel::bench
