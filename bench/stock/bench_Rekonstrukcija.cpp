// The card reconstruction at size: one location, 5,000 articles, 300,000 movements. Every
// article reconstructed through clsKartica::Rekonstrukcija (one transaction each, the average at
// 28 digits) against the same reads and updates written raw with the same commits (one per
// article, on SQLite's log without waiting for the disk as the reconstruction does); the raw
// writes in one transaction are shown beside them. All must end with the same positions.
#include "bench/Velicina.h"
#include "bench/stock/Kartica.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/kartica/BezCekanjaDiska.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/clsKartica.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// With the count below this gives 60 movements per article on average, drawn at random and so not
// equal for each.
const int kArtikalaBenchRekonstrukcija = velicina(5000, 50);
const int kPokretaBenchRekonstrukcija = velicina(300000, 500);

// Turns a failed exec() into an exception carrying the driver's text, so callers need no checks of
// their own.
void izvrsiBenchRekonstrukcija(QSqlQuery& q) {
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// Receipts carry their value; issues leave at the average the reconstruction writes.
void izvorBenchRekonstrukcija() {
    Zamene zamene;
    // Registers the bench table as a source of card movements under the code BREK, which must
    // match the Dnev_Dok value in the query. The value of an issue is computed from Br_Cena, the
    // column named as cenaIzlaza, so a rewritten price changes that value without a second update.
    // The registration is withdrawn at the end of the measurement.
    IzvoriKartice::registruj(
        s("BREK"),
        {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Br_Id AS ID, 'BREK' AS Dnev_Dok, "
                   "Br_Red_Br AS Dnev_Red_Br, 'Pokret' AS Dnev_Opis, NULL AS Dok_Id, NULL AS "
                   "Pl_Id, Br_Datum AS Datum, '1' AS Br_Dok, Kol_Ul, Kol_Izl, Br_Cena AS "
                   "Pros_cen, Nab_Vred_Ul, Kol_Izl * Br_Cena AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS "
                   "Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Bench_Rekon"),
         .rekonstrukcija = {
             .tabela = s("Bench_Rekon"), .kljuc = s("Br_Id"), .cenaIzlaza = s("Br_Cena")}});
}

// The same replay written raw: per article its movements in posting order, each issue's price
// and the position's totals; a commit per article, or all in one transaction.
void sirovoBenchRekonstrukcija(const QSqlDatabase& db, const Podaci& p, int godina,
                               bool poArtiklu) {
    const auto m = Dijalekt::motor(db);
    // Declared ahead of the transactions, so it is destroyed after them and stays in force through
    // the last commit.
    const BezCekanjaDiska disk;
    // Either this transaction spans all articles or the one inside the loop spans a single
    // article; the two are never open together.
    std::optional<Transakcija> sve;
    if (!poArtiklu) sve.emplace(db);
    QSqlQuery citaj(db), cena(db), poz(db);
    citaj.setForwardOnly(true);
    // The running average depends on the order of movements. At an equal Br_Red_Br the lower
    // Kol_Izl comes first, which puts receipts ahead of issues, and Br_Id settles the remaining
    // ties.
    citaj.prepare(
        s("SELECT Br_Id, Kol_Ul, Kol_Izl, Nab_Vred_Ul FROM Bench_Rekon WHERE Zlg_Id = ? "
          "AND Rob_Id = ? AND Br_Datum >= ? AND Br_Datum < ? ORDER BY Br_Red_Br, "
          "Kol_Izl, Br_Id"));
    cena.prepare(s("UPDATE Bench_Rekon SET Br_Cena = ? WHERE Br_Id = ?"));
    poz.prepare(
        s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Kol_Izl = ?, Slg_Pros_Cen = ?, "
          "Slg_Nab_Vred_Ul = ?, Slg_Nab_Vred_Izl = ?, Slg_Prod_Vred_Ul = 0, "
          "Slg_Prod_Vred_Izl = 0 WHERE Slg_Id = ?"));
    for (size_t a = 0; a < p.robe.size(); ++a) {
        std::optional<Transakcija> artikal;
        if (poArtiklu) artikal.emplace(db);
        citaj.bindValue(0, p.lager);
        citaj.bindValue(1, p.robe[a]);
        citaj.bindValue(2, Dijalekt::zaVezivanje(m, QDateTime(QDate(godina, 1, 1), QTime())));
        citaj.bindValue(3, Dijalekt::zaVezivanje(m, QDateTime(QDate(godina + 1, 1, 1), QTime())));
        izvrsiBenchRekonstrukcija(citaj);
        double ku = 0, ki = 0, nu = 0, ni = 0, prosek = 0;
        // Prices are gathered while reading and written afterwards, so the table is not updated
        // under its own open cursor.
        std::vector<std::pair<int, double>> izlazi;
        while (citaj.next()) {
            const double u = citaj.value(1).toDouble(), i = citaj.value(2).toDouble(),
                         v = citaj.value(3).toDouble();
            ku += u;
            ki += i;
            nu += v;
            // An issue leaves at the average standing before this movement, so this line must come
            // ahead of the recalculation. An issue before any receipt leaves at 0.
            ni += i * prosek;
            // Only a movement that brings value changes the average, and a zero balance keeps the
            // old one instead of dividing by zero. Example: 10 received for 60 give 6; an issue of
            // 4 takes out 24; 4 more received for 40 give (100 - 24) / (14 - 4) = 7.6.
            if (v != 0 && ku - ki != 0) prosek = (nu - ni) / (ku - ki);
            // A pure issue has no incoming value, so prosek is still the price used for ni just
            // above.
            if (i != 0) izlazi.emplace_back(citaj.value(0).toInt(), prosek);
        }
        citaj.finish();
        for (const auto& [id, c] : izlazi) {
            cena.bindValue(0, c);
            cena.bindValue(1, id);
            izvrsiBenchRekonstrukcija(cena);
        }
        // The values follow the order of the placeholders in the update. Positions pair with
        // articles by index, so robe and pozicije must stay parallel.
        const QVariant v[] = {ku, ki, prosek, nu, ni, p.pozicije[a]};
        for (int j = 0; j < 6; ++j) poz.bindValue(j, v[j]);
        izvrsiBenchRekonstrukcija(poz);
        if (artikal) artikal->Potvrdi();
    }
    if (sve) sve->Potvrdi();
}

// Flattens the four totals of every position into one vector, ordered by Slg_Id, so the results of
// two runs can be compared element by element.
std::vector<double> stanjaBenchRekonstrukcija(const QSqlDatabase& db) {
    std::vector<double> r;
    RecordSet rs = Sql::upit(
        db, s("SELECT Slg_Kol_Ul, Slg_Kol_Izl, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl FROM Stv_Lag "
              "ORDER BY Slg_Id"));
    for (; !rs.Eof(); rs.MoveNext())
        for (int j = 0; j < 4; ++j) r.push_back(rs.value(j).toDouble());
    return r;
}

}  // namespace

// Creates the bench table, then fills one location, the articles with empty positions and the
// random movements in one transaction. The returned ids are what both kinds of replay run over.
Podaci napuni(const QSqlDatabase& db, int godina) {
    const auto m = Dijalekt::motor(db);
    // The date column type is the one part of the table definition that differs between the
    // engines.
    Sql::izvrsi(
        db,
        s("CREATE TABLE Bench_Rekon (Br_Id INTEGER PRIMARY KEY, Zlg_Id INTEGER, Rob_Id INTEGER, "
          "Br_Red_Br INTEGER, Br_Datum ") +
            (m == Dijalekt::Motor::PostgreSQL ? s("TIMESTAMP") : s("DATETIME")) +
            s(", Kol_Ul DOUBLE PRECISION, Kol_Izl DOUBLE PRECISION, Br_Cena DOUBLE "
              "PRECISION, Nab_Vred_Ul DOUBLE PRECISION)"));
    Podaci p;
    Transakcija t(db);
    p.lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                                "VALUES (1, 1, 'Lager', -1) RETURNING Zlg_Id"))
                  .toInt();
    QSqlQuery r(db), l(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna, Rob_Cena) "
          "VALUES (1, 13, ?, ?, -1, 10) RETURNING Rob_Id"));
    l.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen) "
          "VALUES (?, ?, 0, 0, 0) RETURNING Slg_Id"));
    for (int i = 0; i < kArtikalaBenchRekonstrukcija; ++i) {
        r.bindValue(0, s("%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        r.bindValue(1, s("Artikal %1").arg(i + 1));
        izvrsiBenchRekonstrukcija(r);
        r.next();
        p.robe.push_back(r.value(0).toInt());
        r.finish();
        l.bindValue(0, p.lager);
        l.bindValue(1, p.robe.back());
        izvrsiBenchRekonstrukcija(l);
        l.next();
        p.pozicije.push_back(l.value(0).toInt());
        l.finish();
    }
    QSqlQuery k(db);
    k.prepare(s("INSERT INTO Bench_Rekon VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The fixed seed and the plain remainders give the same movements on each run and platform;
    // the standard library's distributions would not promise that.
    std::mt19937 g(20261217u);
    for (int i = 0; i < kPokretaBenchRekonstrukcija; ++i) {
        // About two movements in three are receipts, of 1 to 10 pieces at 5.00 to 9.99.
        const bool ulaz = g() % 3 != 0;
        const double q = double(1 + g() % 10), c = 5.0 + double(g() % 500) / 100.0;
        // Br_Red_Br grows with i while the day is random, so posting order is not date order.
        // Issues start with price 0, to be filled by a replay. Braced initialisers are evaluated
        // left to right, which keeps the order of the random draws fixed.
        const QVariant v[] = {
            i + 1,
            p.lager,
            p.robe[g() % p.robe.size()],
            i + 1,
            Dijalekt::zaVezivanje(m,
                                  QDateTime(QDate(godina, 1, 1).addDays(int(g() % 365)), QTime())),
            ulaz ? q : 0.0,
            ulaz ? 0.0 : q,
            ulaz ? c : 0.0,
            ulaz ? q * c : 0.0};
        for (int j = 0; j < 9; ++j) k.bindValue(j, v[j]);
        izvrsiBenchRekonstrukcija(k);
    }
    t.Potvrdi();
    // Built after the bulk insert, so it need not be maintained row by row. It serves the lookup
    // by location and article and the leading sort column.
    Sql::izvrsi(db, s("CREATE INDEX IX_Bench_Rekon ON Bench_Rekon (Zlg_Id, Rob_Id, Br_Red_Br)"));
    for (const char* tb : {"Bench_Rekon", "Roba", "Stv_Lag"})
        Sql::izvrsi(db, s("ANALYZE ") + QLatin1String(tb));
    return p;
}

bool izmeriRekonstrukciju(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("rekonstrukcija"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    bool ok = true;
    try {
        const int godina = QDate::currentDate().year();
        const Podaci p = napuni(db, godina);
        izvorBenchRekonstrukcija();
        IzvoriKartice::obnovi(db);
        // Puts the data back to its state before a replay. Without it a later run would start from
        // finished totals, and a reconstruction that wrote nothing could still match. Receipts
        // keep their price, since it is input and not a result.
        const auto ponisti = [&] {
            Sql::izvrsi(db, s("UPDATE Stv_Lag SET Slg_Kol_Ul = 0, Slg_Kol_Izl = 0, Slg_Pros_Cen "
                              "= 0, Slg_Nab_Vred_Ul = 0, Slg_Nab_Vred_Izl = 0"));
            Sql::izvrsi(db, s("UPDATE Bench_Rekon SET Br_Cena = 0 WHERE Kol_Izl <> 0"));
        };
        QElapsedTimer tm;
        tm.start();
        // The single-transaction run goes first and supplies the expected positions for both later
        // runs.
        sirovoBenchRekonstrukcija(db, p, godina, false);
        const double rawJedna = double(tm.nsecsElapsed()) / 1e9;
        const std::vector<double> ocekivano = stanjaBenchRekonstrukcija(db);
        ponisti();
        tm.restart();
        sirovoBenchRekonstrukcija(db, p, godina, true);
        const double raw = double(tm.nsecsElapsed()) / 1e9;
        // Exact equality is right here: both raw runs do the same arithmetic in the same order and
        // differ just in where they commit.
        const bool sirovaIsta = stanjaBenchRekonstrukcija(db) == ocekivano;
        ponisti();
        tm.restart();
        int palih = 0;
        // A failed article is counted and the loop goes on, so the message can give the number of
        // failures; one is enough to fail the run.
        for (const int rob : p.robe) {
            QString greska;
            if (!clsKartica().Rekonstrukcija(p.lager, rob, godina, &greska)) ++palih;
        }
        const double nase = double(tm.nsecsElapsed()) / 1e9;
        const std::vector<double> dobijeno = stanjaBenchRekonstrukcija(db);
        bool isti = sirovaIsta && palih == 0 && dobijeno.size() == ocekivano.size();
        // The tolerance is relative with a floor: an expected 50,000 allows a difference of 0.05,
        // and anything up to 1 allows 0.000001. The size check before the loop keeps both indexes
        // valid, and the first mismatch stops it.
        for (size_t i = 0; isti && i < dobijeno.size(); ++i)
            isti = std::fabs(dobijeno[i] - ocekivano[i]) <=
                   1e-6 * std::max(1.0, std::fabs(ocekivano[i]));
        if (!isti) {
            std::fprintf(stderr, "%s: rekonstrukcija i sirov upis se ne slazu (%d palih)\n", motor,
                         palih);
            ok = false;
        } else {
            std::printf("%s: rekonstrukcija, %d artikala, %d pokreta\n", motor,
                        kArtikalaBenchRekonstrukcija, kPokretaBenchRekonstrukcija);
            std::printf(
                "  clsKartica.Rekonstrukcija svih artikala: %8.3f s, sirovo sa istim potvrdama "
                "(artikal po transakciji) %8.3f s: odnos %.2f; cilj <= 3\n"
                "  (sirovo u jednoj transakciji %8.3f s)\n",
                nase, raw, nase / raw, rawJedna);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Reached on success and after a caught exception alike, so the source and the connection do
    // not carry over into the next measurement.
    IzvoriKartice::odjavi(s("BREK"));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
