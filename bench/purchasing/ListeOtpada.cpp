/*
 * Times the period list of one article's movements against a raw window query and checks that both
 * return the same number of rows. The preparation commits a new location, a new article, receipts
 * spread over the year and a journal row per receipt. The list is then asked for the second half
 * of that year, so its balances have to carry the first half. Both sides run in turn in each
 * round, and the medians are printed; the returned value rests on the row counts.
 */
#include "bench/purchasing/ListeOtpada.h"

#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/prijemnice/clsZak.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// Values are bound by position, so their order must follow the question marks of the statement; a
// failed statement throws and ends the run.
void veziOtpad(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// 500 posted receipts of 100 lines of the article through the year, each with its journal row.
int pripremiOtpad(const QSqlDatabase& db, int godina) {
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 90, 'Otpad', -1) RETURNING Zlg_Id"))
                        .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                      "Rob_NAZIV, Rob_Sifra_Dob) VALUES (1, 3, 13, 'OTP1', "
                                      "'Otpad', 'R3') RETURNING Rob_Id"))
                        .toInt();
    const int dok =
        Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PRI'")).toInt();
    // Journal numbers continue above the highest one present, so the generated rows do not repeat
    // a number already in the table.
    const int odRbr =
        Sql::skalar(db, s("SELECT COALESCE(MAX(Dnev_Red_Br), 0) FROM Dnevnik")).toInt();
    // The receipts' ordinals above the firm's other receipts: each unique in its year.
    const int odPri =
        Sql::skalar(db, s("SELECT COALESCE(MAX(Zup_Red_Br), 0) FROM Zu_Pri WHERE Kom_Id = 1"))
            .toInt();
    Transakcija t(db);
    QSqlQuery z(db), st(db), dn(db);
    z.prepare(
        s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
          "Zup_Datum_Prijema, Zup_Proknjizeno) VALUES (1, ?, ?, 'OT', ?, ?, -1) "
          "RETURNING Zup_Id"));
    st.prepare(
        s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, "
          "Sup_Nab_Cen, Sup_Neto_Cen) VALUES (?, ?, 3, ?, 3.333, 99.99, 99.99)"));
    dn.prepare(
        s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
          "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin) VALUES (1, ?, ?, ?, 'PRI', ?, "
          "'PRI', -1, 0)"));
    const int prijemnica = velicina(500, 10);
    for (int i = 0; i < prijemnica; ++i) {
        // Integer division spreads the receipts from 1 January without leaving the year. With 500
        // of them, number 249 falls on day 181, which is 1 July, and the last, 499, on day 363,
        // which is 30 December.
        const QDateTime d = QDate(godina, 1, 1).addDays(i * 364 / prijemnica).startOfDay();
        veziOtpad(z, {zlg, odPri + i + 1, d, d});
        z.next();
        const int zup = z.value(0).toInt();
        z.finish();
        for (int j = 1; j <= 100; ++j) veziOtpad(st, {zup, rob, j});
        veziOtpad(dn, {dok, odRbr + i + 1, d, zup});
    }
    t.Potvrdi();
    return rob;
}

}  // namespace

bool MeriListeOtpada(const QSqlDatabase& db) {
    const int godina = 2026;
    const int rob = pripremiOtpad(db, godina);
    const QDate od(godina, 7, 1), doDana(godina, 12, 31);
    // The inner query sums from the start of the year and the outer one cuts off the rows before
    // :od. With that cut inside, the balance would start from zero on 1 July. Rows that tie on
    // date and journal number share one balance, the one after the last of them.
    const QString sirovo =
        s("SELECT * FROM (SELECT k.Datum, k.Dnev_Red_Br, k.Kol_Ul, k.Kol_Izl, SUM(k.Kol_Ul - "
          "k.Kol_Izl) OVER (ORDER BY k.Datum, k.Dnev_Red_Br) AS Stanje FROM Q_Kartica k WHERE "
          "k.Rob_Id = :r AND k.Dnev_Dok <> 'PREN' AND k.Datum >= :god AND k.Datum < :do) m "
          "WHERE m.Datum >= :od ORDER BY m.Datum, m.Dnev_Red_Br");
    std::vector<double> nase, sirovi;
    int redova = 0, sirovih = 0;
    for (int k = 0; k < velicina(3, 1); ++k) {
        QElapsedTimer tm;
        tm.start();
        // A new object in each round, so no round starts with the rows of the one before.
        clsZak z;
        z.NapuniPeriodicnuListuOtpadaPoRobi(rob, od, doDana);
        redova = z.rsLista.RecordCount();
        nase.push_back(sekundi(tm));
        tm.restart();
        sirovih = Sql::upit(db, sirovo,
                            {{s("r"), rob},
                             {s("god"), QDate(godina, 1, 1).startOfDay()},
                             {s("od"), od.startOfDay()},
                             {s("do"), doDana.addDays(1).startOfDay()}})
                      .RecordCount();
        sirovi.push_back(sekundi(tm));
    }
    const double odnos = medijana(nase) / medijana(sirovi);
    std::printf(
        "  lista otpada po robi, %d redova od 50.000: %.4f s, sirovo %.4f s: odnos %.2f "
        "(cilj <= 2)\n",
        redova, medijana(nase), medijana(sirovi), odnos);
    // The lower bound keeps two equally empty or short lists from passing. With 500 receipts,
    // numbers 249 to 499 fall in the period: 251 receipts of 100 lines, 25,100 rows against a
    // bound of 20,000.
    return redova == sirovih && redova > velicina(20000, 400);
}

}  // namespace zorel::bench
