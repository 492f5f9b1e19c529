// The customer order register over 50,000 orders of one line over five years: the window opened
// on the current year (the list read, the header rows built, bound and shown) against the raw
// list query of that period; the buyer's discount put into the 500 lines of the order it stands
// on, through every line's checks and save, against raw updates of the same lines.
#include "bench/ledger/Priprema.h"
#include "bench/sales/Odgovori.h"
#include "bench/sales/OsnovaPorudzbi.h"
#include "core/Sat.h"
#include "data/Transakcija.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Lista.h"
#include "sales/porudzbe/UpitiPorudzbe.h"

#include <QSqlQuery>
#include <cstdio>

namespace zorel::bench {
namespace {

const int kPorudzbiRegistra = velicina(50000, 100), kLinijaRabata = velicina(500, 10);
constexpr int kGodinaRegistraPorudzbi = 5;

struct PodaciRegistraPorudzbi {
    int godisnje = 0;         // the current year's orders
    int pl = 0;               // the buyer
    std::vector<int> linije;  // the lines of the last order
};

// The orders, a fifth in each of the last five years, one line each, and a last order of the
// current year with 500 lines of articles that each have a stock position.
PodaciRegistraPorudzbi mnogoPorudzbiRegistra(const QSqlDatabase& db) {
    Transakcija t(db);
    PodaciRegistraPorudzbi p;
    const OsnovaPorudzbi o = osnovaPorudzbi(db, kLinijaRabata);
    p.pl = o.pl;
    const int por = o.por;
    const std::vector<int>& roba = o.roba;
    const int godina = Sat::danas().year();
    p.godisnje = kPorudzbiRegistra / kGodinaRegistraPorudzbi;
    {
        VisestrukiUpis u(db, s("Zi_Por"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zipor_Red_Br"), s("Zipor_Br_Dok"),
                          s("Zipor_Datum"), s("Zipor_Aktivna"), s("Zipor_Realizovana")});
        for (int i = 0; i < kPorudzbiRegistra; ++i) {
            const int g = godina - kGodinaRegistraPorudzbi + 1 + i / p.godisnje,
                      rb = i % p.godisnje + 1;
            u.dodaj({1, p.pl, rb, QString::number(rb), QDate(g, 1, 1).addDays(i % 360).startOfDay(),
                     -1, 1});
        }
        u.zavrsi();
    }
    const int poslednja = Sql::skalar(db,
                                      s("INSERT INTO Zi_Por (Kom_Id, Pl_Id, Zipor_Red_Br, "
                                        "Zipor_Br_Dok, Zipor_Datum, Zipor_Aktivna, "
                                        "Zipor_Realizovana) VALUES (1, :pl, :rb, 'R', :d, "
                                        "-1, 0) RETURNING Zipor_Id"),
                                      {{s("pl"), p.pl},
                                       {s("rb"), p.godisnje + 1},
                                       {s("d"), QDate(godina, 1, 1).startOfDay()}})
                              .toInt();
    ++p.godisnje;
    VisestrukiUpis u(db, s("Si_Por"),
                     {s("Zipor_Id"), s("Rob_Id"), s("Por_Id"), s("Sipor_Red_Br"),
                      s("Sipor_Kolicina"), s("Sipor_Cena"), s("Sipor_Rabat")});
    int n = 0;
    for (RecordSet rs = Sql::upit(db,
                                  s("SELECT Zipor_Id FROM Zi_Por WHERE Zipor_Id <> :z "
                                    "ORDER BY Zipor_Id"),
                                  {{s("z"), poslednja}});
         !rs.Eof(); rs.MoveNext(), ++n)
        u.dodaj({rs.value(0), roba[std::size_t(n) % roba.size()], por, 1, 3.333, 99.99, 0.0});
    for (int k = 0; k < kLinijaRabata; ++k)
        u.dodaj({poslednja, roba[std::size_t(k)], por, k + 1, k == 0 ? 2.5 : 3.333, 99.99, 0.0});
    u.zavrsi();
    for (RecordSet rs = Sql::upit(db, s("SELECT Sipor_Id FROM Si_Por WHERE Zipor_Id = :z"),
                                  {{s("z"), poslednja}});
         !rs.Eof(); rs.MoveNext())
        p.linije.push_back(rs.value(0).toInt());
    t.Potvrdi();
    return p;
}

// The same discount into the same lines through one prepared update each, in one transaction.
double sirovRabat(const QSqlDatabase& db, const std::vector<int>& linije, double rabat) {
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    QSqlQuery q(db);
    q.prepare(s("UPDATE Si_Por SET Sipor_Rabat = :r WHERE Sipor_Id = :id"));
    for (const int id : linije) {
        q.bindValue(s(":r"), rabat);
        q.bindValue(s(":id"), id);
        q.exec();
    }
    t.Potvrdi();
    return sekundi(tm);
}

}  // namespace

bool meriRegistarPorudzbi(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "registar_porudzbi");
    OdgovorDa poruke(3);
    const PodaciRegistraPorudzbi p = mnogoPorudzbiRegistra(db);
    const int godina = Sat::danas().year();
    std::vector<double> otvaranje, sirovo, rabat, sirovoRabat;
    int redova = 0, sirovih = 0, saRabatom = 0, sirovoSaRabatom = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        F_Porudzba_Kupca_Lista f;
        f.Show();
        otvaranje.push_back(sekundi(tm));
        redova = f.brojRedova();
        tm.restart();
        sirovih = sirovUpit(
            db, UpitiPorudzbe::lista(db) + s(" WHERE z.Kom_Id = :Kom AND z.Zipor_Datum >= :Od"),
            {{s("Kom"), 1}, {s("Od"), QDate(godina, 1, 1).startOfDay()}});
        sirovo.push_back(sekundi(tm));

        const double r = 7.25 + k;
        Sql::izvrsi(db, s("UPDATE Pravna_Lica SET Pl_Rabat = :r WHERE Pl_Id = :pl"),
                    {{s("r"), r}, {s("pl"), p.pl}});
        tm.restart();
        f.RabatKupca();
        rabat.push_back(sekundi(tm));
        const QString broj =
            s("SELECT COUNT(*) FROM Si_Por s JOIN Zi_Por z ON z.Zipor_Id = s.Zipor_Id WHERE "
              "z.Zipor_Realizovana = 0 AND ABS(s.Sipor_Rabat - :r) < 1e-9");
        saRabatom = Sql::skalar(db, broj, {{s("r"), r}}).toInt();
        sirovoRabat.push_back(sirovRabat(db, p.linije, r + 0.5));
        sirovoSaRabatom = Sql::skalar(db, broj, {{s("r"), r + 0.5}}).toInt();
        f.close();
    }
    std::printf(
        "%s: registar porudzbi, %d od %d porudzbi (tekuca godina): otvaranje %.3f s; sirovo "
        "%.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, redova, kPorudzbiRegistra + 1, medijana(otvaranje), medijana(sirovo),
        medijana(otvaranje) / medijana(sirovo));
    std::printf(
        "%s: rabat kupca u %d stavki porudzbe: %.4f s; sirovi upisi %.4f s: odnos %.2f "
        "(cilj <= 3)\n",
        m.ime, saRabatom, medijana(rabat), medijana(sirovoRabat),
        medijana(rabat) / medijana(sirovoRabat));
    zatvoriGlavnu(db);
    const bool uspeh = redova == p.godisnje && sirovih == p.godisnje &&
                       saRabatom == kLinijaRabata && sirovoSaRabatom == kLinijaRabata &&
                       poruke.ostalo == 0;
    if (!uspeh)
        std::fprintf(stderr, "registar porudzbi: %d/%d/%d porudzbi, %d/%d stavki\n", redova,
                     sirovih, p.godisnje, saRabatom, sirovoSaRabatom);
    return uspeh;
}

}  // namespace zorel::bench
