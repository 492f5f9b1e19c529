// "Formiranje prihoda" of the goods-advance register from its first row over 5,000 goods
// advances of 10 lines each (two rates), against the raw aggregate of the same lines and the
// inserts of the same revenue lines in one transaction.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/avansi/F_Ir_Avansi_Lista.h"

#include <QSqlQuery>
#include <cstdio>

namespace zorel::bench {

namespace {

// Measures how long the goods-advance register takes to form revenue lines, against a plain
// aggregate and insert doing the same work. podaciBenchRobniAvansi writes the advances and their
// lines first; meriRobneAvanse then opens the register and alternates both sides for three rounds.
// Both sides write to Ir_Avansni_Prihodi, so the register's result is counted before the raw side
// replaces it. With two rates and one article, each advance must give two revenue lines.
const int kAvansaBenchRobniAvansi = velicina(5000, 20);
constexpr int kLinijaBenchRobniAvansi = 10;  // per advance

void podaciBenchRobniAvansi(const QSqlDatabase& db) {
    Transakcija t(db);
    const int kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                        "('RA', 'Kupac') RETURNING Pl_Id"))
                          .toInt();
    const int por10 = Sql::skalar(db, s("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) "
                                        "VALUES ('95', 10, 'P10') RETURNING Por_Id"))
                          .toInt();
    const int roba = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                                       "VALUES (1, 2, 'RA', 'Roba') RETURNING Rob_Id"))
                         .toInt();
    const int godina = Sat::danas().year();
    {
        VisestrukiUpis z(db, s("Zia_Rac"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zia_Red_Br"), s("Zia_Br_Dok"), s("Zia_Datum"),
                          s("Zia_Ima_Porez"), s("Zia_Vrednost"), s("Zia_Porez")});
        // The remainder keeps the dates within the year: offsets run from 0 to 359, and advance
        // 361 falls on 1 January again.
        for (int i = 0; i < kAvansaBenchRobniAvansi; ++i)
            z.dodaj({1, kupac, i + 1, s("%1/26").arg(i + 1),
                     QDateTime(QDate(godina, 1, 1).addDays(i % 360), QTime(0, 0)), -1, 0.0, 0.0});
        z.zavrsi();
    }
    // The lines refer to their advance as prvi + i, which relies on the advances having received
    // consecutive ids in insertion order.
    const int prvi = Sql::skalar(db, s("SELECT MIN(Zia_Id) FROM Zia_Rac")).toInt();
    {
        VisestrukiUpis l(db, s("Sia_Rac"),
                         {s("Zia_Id"), s("Rob_Id"), s("Por_Id"), s("Sia_Red_Br"), s("Sia_Kolicina"),
                          s("Sia_Cena"), s("Sia_Rabat"), s("Sia_Porez"), s("Sia_Vrednost")});
        for (int i = 0; i < kAvansaBenchRobniAvansi; ++i)
            for (int k = 0; k < kLinijaBenchRobniAvansi; ++k) {
                // Even k takes Por_Id 4 at 20 percent, odd k the new 10 percent rate, so ten lines
                // split five and five. The base is 2 * 100 * 0.9 = 180, giving tax 36 and value
                // 216, or tax 18 and value 198.
                const bool dvadeset = k % 2 == 0;
                const double osnovica = 2 * 100 * 0.9;
                const double porez = osnovica * (dvadeset ? 20 : 10) / 100;
                l.dodaj({prvi + i, roba, dvadeset ? 4 : por10, k + 1, 2.0, 100.0, 10.0, porez,
                         osnovica + porez});
            }
        l.zavrsi();
    }
    t.Potvrdi();
    // PostgreSQL plans from stored statistics, which a bulk load leaves out of date; refreshing
    // them after the commit lets both sides run with plans suited to the real sizes.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Zia_Rac", "ANALYZE Sia_Rac", "ANALYZE Ir_Avansni_Prihodi"})
            Sql::izvrsi(db, s(a));
}

// The raw side: the same groups aggregated once and their revenue lines written anew.
double sirovoBenchRobniAvansi(const QSqlDatabase& db) {
    QElapsedTimer tm;
    tm.start();
    // transaction() and commit() cannot be called on the const reference. A copied QSqlDatabase
    // still refers to the same connection, so the queries below run inside this transaction.
    QSqlDatabase veza = db;
    veza.transaction();
    QSqlQuery d(veza), g(veza), u(veza);
    // The old lines are removed within the timed transaction, so every round writes the full set
    // again.
    d.exec(s("DELETE FROM Ir_Avansni_Prihodi"));
    // Por_Stopa is not in the GROUP BY, hence MAX; all rows of a group share one Por_Id, so it
    // simply returns that rate.
    g.prepare(
        s("SELECT s.Zia_Id, s.Por_Id, r.Tr_Id, MAX(p.Por_Stopa), "
          "SUM(s.Sia_Kolicina * s.Sia_Cena * (100 - s.Sia_Rabat) / 100) FROM Sia_Rac s "
          "JOIN Zia_Rac z ON z.Zia_Id = s.Zia_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE z.Kom_Id = 1 "
          "GROUP BY s.Zia_Id, s.Por_Id, r.Tr_Id"));
    g.exec();
    u.prepare(
        s("INSERT INTO Ir_Avansni_Prihodi (Zia_Id, Tr_Id, Por_Id, Iap_Iznos, Iap_Porez) "
          "VALUES (?, ?, ?, ?, ?)"));
    while (g.next()) {
        // For one advance, the 20 percent group has the base 5 * 180 = 900, tax 180 and amount
        // 1080; the 10 percent group has tax 90 and amount 990.
        const double osnovica = g.value(4).toDouble();
        const double porez = osnovica * g.value(3).toDouble() / 100;
        // Placeholders are filled by position, and the insert lists Tr_Id before Por_Id while the
        // select returns them the other way round, hence the order 0, 2, 1.
        u.addBindValue(g.value(0));
        u.addBindValue(g.value(2));
        u.addBindValue(g.value(1));
        u.addBindValue(osnovica + porez);
        u.addBindValue(porez);
        u.exec();
    }
    veza.commit();
    return sekundi(tm);
}

}  // namespace

bool meriRobneAvanse(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "robni_avansi");
    BrojacPoruka poruke;
    podaciBenchRobniAvansi(db);
    bool uRedu = true;
    std::vector<double> formiranje, raw;
    {
        F_Ir_Avansi_Lista r;
        r.Show();
        // If the list does not hold every advance, the loop is skipped and the measurement fails.
        uRedu = r.brojRedova() == kAvansaBenchRobniAvansi;
        for (int k = 0; k < 3 && uRedu; ++k) {
            // Set again in each round, before the timer starts, so the forming begins at the first
            // row every time.
            r.PostaviRed(0);
            QElapsedTimer tm;
            tm.start();
            r.FormiranjePrihoda();
            formiranje.push_back(sekundi(tm));
            // Two lines per advance, one for each rate. A wrong count ends the loop after this
            // round.
            uRedu = Sql::skalar(db, s("SELECT COUNT(*) FROM Ir_Avansni_Prihodi")).toInt() ==
                    2 * kAvansaBenchRobniAvansi;
            raw.push_back(sirovoBenchRobniAvansi(db));
        }
        r.close();
    }
    const double f = medijana(formiranje), w = medijana(raw);
    std::printf(
        "%s: formiranje prihoda, %d robnih avansa po %d stavki\n"
        "  od prvog reda: %.3f s; sirovo %.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, kAvansaBenchRobniAvansi, kLinijaBenchRobniAvansi, f, w, f / w);
    zatvoriGlavnu(db);
    // The ratio to the raw time is printed but does not decide the result; the counts and the
    // message counter do.
    return uRedu && poruke.broj == 0;
}

}  // namespace zorel::bench
