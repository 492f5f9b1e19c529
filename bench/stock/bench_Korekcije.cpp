// A shortage at size: one location at selling prices, 5,000 articles each with a position of
// 10 @ 99.99 selling at 149.99, and a shortage of 3.333 of each at 139.99, so that every line is
// levelled. Posted and unposted through DokumentKorekcije against the same rows written raw in
// one transaction (the levelling's header and lines, its journal row, the positions' levelling
// and issue, the lines' average, the journal row and the flag) and taken back raw. Goal: within
// 3 times.
#include "bench/Velicina.h"
#include "bench/stock/Korekcije.h"

#include "bench/Merenja.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/korekcije/DokumentKorekcije.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <tuple>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// The fill loop and the printed line both take their count from here, so the two cannot drift
// apart. The raw writes follow the ids collected by the fill instead of counting again.
const int kStavkiBenchManjka = velicina(5000, 20);
// Per line these give a levelling of 3.333 * (139.99 - 149.99) = -33.33, a cost of 3.333 * 99.99 =
// 333.26667 and an issue of 3.333 * 139.99 = 466.58667 at selling prices. kCenaManjka has to
// differ from kProdManjka, or there is nothing to level.
constexpr double kKolManjka = 3.333, kProsManjka = 99.99, kProdManjka = 149.99,
                 kCenaManjka = 139.99;

// A failed exec() only returns false, so it is turned into an exception here. Otherwise a rejected
// write would go unnoticed and its time would be measured as if the row had been stored.
void izvrsiBenchManjka(QSqlQuery& q) {
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// The location at selling prices, the articles with their positions and the shortage's header
// and lines; the header's id.
int napuniBenchManjka(const QSqlDatabase& db, int godina, int& zlg, std::vector<int>& linije) {
    // One transaction spans the whole fill, so thousands of rows are committed once, at Potvrdi,
    // and not one by one.
    Transakcija t(db);
    // The location's id leaves through the zlg reference, because the return value carries the id
    // of the shortage's header.
    zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                            "Zlg_Maloprodaja, Zlg_Aktivan) VALUES (1, 1, 'Prodavnica', -1, -1, "
                            "-1) RETURNING Zlg_Id"))
              .toInt();
    const int z = Sql::skalar(db,
                              s("INSERT INTO Zag_Manjak (Kom_Id, Zlg_Id, Zma_Red_Br, Zma_Br_Dok, "
                                "Zma_Datum) VALUES (1, :z, 1, '1', :d) RETURNING Zma_Id"),
                              {{s("z"), zlg}, {s("d"), QDate(godina, 6, 1).startOfDay()}})
                      .toInt();
    // The three statements are prepared once and only bound again for each article. Binding is by
    // position, so the index of each bindValue must follow the order of the placeholders in the
    // SQL text.
    QSqlQuery r(db), p(db), l(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) VALUES "
          "(1, 13, 4, 750, :s, :n) RETURNING Rob_Id"));
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) "
          "VALUES (:z, :r, 10, 0, :pc, :pp, :nv, 0, :pv, 0)"));
    l.prepare(
        s("INSERT INTO Stv_Manjak (Zma_Id, Sma_Red_Br, Rob_Id, Sma_Kolicina, Sma_Cena, "
          "Sma_Prod_Cena) VALUES (:z, :b, :r, :k, 0, :c) RETURNING Sma_Id"));
    for (int i = 0; i < kStavkiBenchManjka; ++i) {
        // Codes are padded with zeros to six digits: i = 0 gives 000001, i = 4999 gives 005000.
        r.bindValue(0, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        r.bindValue(1, s("Artikal %1").arg(i + 1));
        izvrsiBenchManjka(r);
        if (!r.next()) throw Greska(s("Bench"), s("INSERT robe nije uspeo"));
        const int rob = r.value(0).toInt();
        // The id has to be read before finish(), which ends the RETURNING result and frees the
        // statement for the next article.
        r.finish();
        p.bindValue(0, zlg);
        p.bindValue(1, rob);
        p.bindValue(2, kProsManjka);
        p.bindValue(3, kProdManjka);
        // The values must match the quantity of 10 bound in the text: 999.90 at cost and 1499.90
        // at selling prices.
        p.bindValue(4, 10 * kProsManjka);
        p.bindValue(5, 10 * kProdManjka);
        izvrsiBenchManjka(p);
        l.bindValue(0, z);
        l.bindValue(1, i + 1);
        l.bindValue(2, rob);
        l.bindValue(3, kKolManjka);
        // This is the line's selling price. Its Sma_Cena is inserted as 0 and gets the average
        // only on posting.
        l.bindValue(4, kCenaManjka);
        izvrsiBenchManjka(l);
        if (!l.next()) throw Greska(s("Bench"), s("INSERT stavke nije uspeo"));
        // Ids are kept in insertion order, and both raw passes walk the lines in that order.
        linije.push_back(l.value(0).toInt());
        l.finish();
    }
    t.Potvrdi();
    return z;
}

// What posting and unposting leave that must agree: the positions' sums, the levelling lines,
// the shortage's averages and the journal's posted rows.
std::vector<double> zbiroviManjka(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(s("SELECT SUM(Slg_Kol_Izl), SUM(Slg_Nab_Vred_Izl), SUM(Slg_Prod_Vred_Ul), "
                  "SUM(Slg_Prod_Vred_Izl), (SELECT COUNT(*) FROM Stv_Niv), (SELECT "
                  "SUM(Sma_Cena) FROM Stv_Manjak), (SELECT COUNT(*) FROM Dnevnik WHERE "
                  "Dnev_Knj <> 0) FROM Stv_Lag")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    // The position of each value matters: izmeriManjak overwrites element 5, the sum of Sma_Cena,
    // by its index. A new column in the query has to change the 7, and its place must leave that
    // index right.
    std::vector<double> r;
    for (int k = 0; k < 7; ++k) r.push_back(q.value(k).toDouble());
    return r;
}

// The raw writes of one line to its position: the levelling's selling value and the issue,
// added (posting) or taken back (unposting).
class PozicijaManjka {
  public:
    // An operator cannot be bound as a parameter, so znak is spliced into the SQL text. With "+"
    // the issue reads Slg_Kol_Izl = Slg_Kol_Izl + :k, with "-" the same amounts are taken back.
    // One object therefore works in one direction only.
    PozicijaManjka(const QSqlDatabase& db, const char* znak) : niv_(db), izlaz_(db) {
        const QString z = QLatin1String(znak);
        niv_.prepare(s("UPDATE Stv_Lag SET Slg_Prod_Vred_Ul = Slg_Prod_Vred_Ul ") + z +
                     s(" :v WHERE Zlg_Id = :z AND Rob_Id = (SELECT Rob_Id FROM Stv_Manjak WHERE "
                       "Sma_Id = :i)"));
        izlaz_.prepare(s("UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl ") + z +
                       s(" :k, Slg_Nab_Vred_Izl = Slg_Nab_Vred_Izl ") + z +
                       s(" :nv, Slg_Prod_Vred_Izl = Slg_Prod_Vred_Izl ") + z +
                       s(" :pv WHERE Zlg_Id = :z AND Rob_Id = (SELECT Rob_Id FROM Stv_Manjak "
                         "WHERE Sma_Id = :i)"));
    }
    // Traced for one posted line: the selling value in goes from 1499.90 to 1466.57, then
    // 466.58667 is issued, leaving 999.98333. That is the remaining 6.667 at the old price of
    // 149.99, so the levelling touches only the quantity that leaves.
    void izvrsi(int zlg, int sma) {
        niv_.bindValue(0, kKolManjka * (kCenaManjka - kProdManjka));
        niv_.bindValue(1, zlg);
        niv_.bindValue(2, sma);
        izvrsiBenchManjka(niv_);
        izlaz_.bindValue(0, kKolManjka);
        izlaz_.bindValue(1, kKolManjka * kProsManjka);
        izlaz_.bindValue(2, kKolManjka * kCenaManjka);
        izlaz_.bindValue(3, zlg);
        izlaz_.bindValue(4, sma);
        izvrsiBenchManjka(izlaz_);
    }

  private:
    // Kept as members so that each is prepared once per pass and not once per line.
    QSqlQuery niv_, izlaz_;
};

// On a difference every pair is printed, not just the first that differs, in the order of the
// query in zbiroviManjka. The loop stops at the shorter vector, so unequal lengths cannot read
// past the end.
bool istiManjak(const std::vector<double>& a, const std::vector<double>& b, const char* motor,
                const char* sta) {
    if (bench::isti(a, b)) return true;
    std::fprintf(stderr, "%s: %s se ne slazu:", motor, sta);
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        std::fprintf(stderr, " %.4f/%.4f", a[k], b[k]);
    std::fprintf(stderr, "\n");
    return false;
}

// Reading does not stop or reset the timer, so each measured step needs its own restart().
double sekundeManjka(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

}  // namespace

// The program's posting and unposting run first and leave two reference sums, then the same lines
// are written and taken back raw. The result is false when a step fails or sums differ. A ratio
// above the goal is only printed and does not change the result.
bool izmeriManjak(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("manjak"));
    // The firm must be 1, the Kom_Id written into the location, the articles and the shortage.
    sesija().lngKomId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    bool ok = true;
    try {
        const int godina = QDate::currentDate().year();
        int zlg = 0;
        std::vector<int> linije;
        int z = napuniBenchManjka(db, godina, zlg, linije);
        analiziraj(db);
        // Taken before posting, because unposting is later expected to bring the sums back to this
        // state.
        std::vector<double> pocetak = zbiroviManjka(db);

        DokumentKorekcije manjak(KodKorekcije::MANJ);
        QElapsedTimer tm;
        tm.start();
        ok = manjak.Proknjizi(z);
        if (!ok) std::fprintf(stderr, "%s: manjak nije proknjizen\n", motor);
        // The time is stored before the sums are queried, so the check is not counted as posting.
        const double knjizenje = sekundeManjka(tm);
        const std::vector<double> posle = zbiroviManjka(db);
        pocetak[5] = posle[5];  // the lines keep the average they left at
        tm.restart();
        // When posting failed, && skips both the unposting and its comparison, and ok stays false.
        ok = ok && manjak.Rasknjizi(z);
        const double rasknjizenje = sekundeManjka(tm);
        ok = ok && istiManjak(zbiroviManjka(db), pocetak, motor, "rasknjizavanje i pocetak");
        // The raw pass has to start from the state the posting started from: no journal rows for
        // the count to pick up and no averages on the lines.
        Sql::izvrsi(db, s("DELETE FROM Dnevnik"));
        Sql::izvrsi(db, s("UPDATE Stv_Manjak SET Sma_Cena = 0"));

        // The same rows raw.
        const QDateTime datum = QDate(godina, 6, 1).startOfDay();
        // Both document ids are looked up before the timer restarts, so the raw time holds only
        // the writes.
        const int dokNiv =
            Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'NIV'")).toInt();
        const int dokManj =
            Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'MANJ'")).toInt();
        tm.restart();
        {
            Transakcija t(db);
            const int niv =
                Sql::skalar(db,
                            s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, "
                              "Zniv_Datum, Zniv_Datum_Knjizenja, Zniv_Dok_Osnov, Zniv_Ident, "
                              "Zniv_Proknjizeno_Rob) VALUES (1, :l, 1, '0001', :d, :d, 'MANJ', "
                              ":z, -1) RETURNING Zniv_Id"),
                            {{s("l"), zlg}, {s("d"), datum}, {s("z"), z}})
                    .toInt();
            QSqlQuery n(db), st(db);
            PozicijaManjka poz(db, "+");
            // The article, ordinal, quantity and new price are copied from the shortage's line
            // inside the database. Only the header, the old price and the line's id are bound.
            n.prepare(
                s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
                  "Sniv_Stara_Cena, Sniv_Nova_Cena) SELECT :n, Rob_Id, Sma_Red_Br, Sma_Kolicina, "
                  ":s, Sma_Prod_Cena FROM Stv_Manjak WHERE Sma_Id = :i"));
            st.prepare(s("UPDATE Stv_Manjak SET Sma_Cena = :c WHERE Sma_Id = :i"));
            // Each line costs four statements: the levelling line, two updates of the position and
            // the average on the shortage's line.
            for (const int i : linije) {
                n.bindValue(0, niv);
                n.bindValue(1, kProdManjka);
                n.bindValue(2, i);
                izvrsiBenchManjka(n);
                poz.izvrsi(zlg, i);
                st.bindValue(0, kProsManjka);
                st.bindValue(1, i);
                izvrsiBenchManjka(st);
            }
            // Two journal rows are written, one for the levelling and one for the shortage, each
            // with its own document id, mark and header id.
            for (const auto& [dok, kod, id] :
                 {std::tuple{dokNiv, "NIV", niv}, std::tuple{dokManj, "MANJ", z}})
                Sql::izvrsi(
                    db,
                    s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, "
                      "Dnev_Dok, Dnev_Ident, Dnev_Knj) VALUES (1, :k, 1, :d, :o, :i, -1)"),
                    {{s("k"), dok}, {s("d"), datum}, {s("o"), QLatin1String(kod)}, {s("i"), id}});
            Sql::izvrsi(db, s("UPDATE Zag_Manjak SET Zma_Proknjizeno_Rob = -1 WHERE Zma_Id = :z"),
                        {{s("z"), z}});
            t.Potvrdi();
        }
        const double sirovoKnjizenje = sekundeManjka(tm);
        // Kept apart from ok until the ratios are printed, so a mismatch still leaves the measured
        // times on the output.
        const bool istiPosle =
            istiManjak(zbiroviManjka(db), posle, motor, "sirov upis i knjizenje");
        tm.restart();
        {
            Transakcija t(db);
            // No condition is needed, since the journal was emptied and holds just the two raw
            // rows. They stay in the table with Dnev_Knj 0 and so drop out of the count.
            Sql::izvrsi(db, s("UPDATE Dnevnik SET Dnev_Knj = 0"));
            PozicijaManjka poz(db, "-");
            for (const int i : linije) poz.izvrsi(zlg, i);
            // The levelling's lines go before the header they refer to by Zniv_Id.
            Sql::izvrsi(db, s("DELETE FROM Stv_Niv"));
            Sql::izvrsi(db, s("DELETE FROM Zag_Niv"));
            Sql::izvrsi(db, s("UPDATE Zag_Manjak SET Zma_Proknjizeno_Rob = 0 WHERE Zma_Id = :z"),
                        {{s("z"), z}});
            t.Potvrdi();
        }
        const double sirovoRasknjizenje = sekundeManjka(tm);
        std::printf("%s: manjak, %d stavki, svaka nivelisana (%s)\n", motor, kStavkiBenchManjka,
                    ok ? "proknjizeno i rasknjizeno" : "GRESKA");
        std::printf("  Proknjizi: %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n", knjizenje,
                    sirovoKnjizenje, knjizenje / sirovoKnjizenje);
        std::printf("  Rasknjizi: %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n", rasknjizenje,
                    sirovoRasknjizenje, rasknjizenje / sirovoRasknjizenje);
        ok = ok && istiPosle;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Reached after success and after a caught exception alike, so the connection name is released
    // for the next measurement.
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
