// The opening stock at size: one location and 20,000 articles. A 20,000-line opening stock
// posted and unposted through clsZPS against the same positions, journal row and flag written
// raw in one transaction (and taken back raw, the positions then re-summed from the card of the
// year before as the unposting leaves them, both ending alike); then, over 200,000 card rows of
// the year before (a fixture card source), s_Zag_Ps_Napravi against the same header and lines
// written raw from the rows summed per article. Goal: within 3 times. The line screen opened on the
// 20,000-line opening stock against the raw query of its lines (goal within 2 times), and the
// catalogue of 20,000 articles transferred into an empty opening stock against the same lines
// inserted raw (goal within 3 times).
#include "bench/SiroviUpisi.h"
#include "bench/Velicina.h"
#include "bench/stock/PocetnoStanje.h"

#include "bench/Merenja.h"
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/pocetno/F_SPS.h"
#include "stock/pocetno/clsZPS.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <random>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// At full size there are 10 card rows per article. The card count must stay at least twice the
// article count, because the first two rounds of rows give each article its receipts.
const int kArtikalaBenchPS = velicina(20000, 100);
const int kKarticeBenchPS = velicina(200000, 500);

// Throws with the driver's text, so a failed insert ends the fill before Potvrdi and no
// measurement runs on part of the data.
void izvrsiBenchPS(QSqlQuery& q) {
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// The location, the articles and the card rows of the year before (godina - 1).
int napuniBenchPS(const QSqlDatabase& db, int godina, std::vector<int>& robe) {
    // A fixed seed, so quantities and the order of receipts and issues repeat from run to run.
    // Only the year moves with the calendar.
    std::mt19937 g(20261229u);
    // The index on location and date follows the condition of the raw queries below, which take
    // one location and a range of one year.
    Shema::izvrsiDdl(db, s("CREATE TABLE Bench_Kartica_PS (Bk_Id INTEGER, Zlg_Id INTEGER, Rob_Id "
                           "INTEGER, Datum DATETIME, Kol_Ul DOUBLE PRECISION, Kol_Izl DOUBLE "
                           "PRECISION, Nab_Vred_Ul DOUBLE PRECISION, Nab_Vred_Izl DOUBLE "
                           "PRECISION);\nCREATE INDEX IX_Bench_Kartica_PS ON Bench_Kartica_PS "
                           "(Zlg_Id, Datum);\n"));
    Transakcija t(db);
    const int zlg =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                          "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
            .toInt();
    QSqlQuery r(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) VALUES "
          "(1, 13, 4, 750, :s, :n) RETURNING Rob_Id"));
    for (int i = 0; i < kArtikalaBenchPS; ++i) {
        r.bindValue(0, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        r.bindValue(1, s("Artikal %1").arg(i + 1));
        izvrsiBenchPS(r);
        if (!r.next()) throw Greska(s("Bench"), s("INSERT robe nije uspeo"));
        robe.push_back(r.value(0).toInt());
        r.finish();
    }
    QSqlQuery k(db);
    k.prepare(s("INSERT INTO Bench_Kartica_PS VALUES (:i, :z, :r, :d, :u, :iz, :vu, :vi)"));
    for (int i = 0; i < kKarticeBenchPS; ++i) {
        // The first two rows of each article are receipts. After them g() % 3 makes two rows in
        // three receipts on average. For the first 2 * kArtikalaBenchPS rows the || stops early
        // and draws nothing, so reordering the condition would change all later data.
        const bool ulaz = i < 2 * kArtikalaBenchPS || g() % 3 != 0;
        // Quantities run from 0.25 to 10 in steps of 0.25.
        const double q = double(1 + g() % 40) / 4;
        k.bindValue(0, i + 1);
        k.bindValue(1, zlg);
        // Articles are taken in turn, not drawn, so each one is sure to have card rows.
        k.bindValue(2, robe[size_t(i) % robe.size()]);
        // 0 to 364 days after 1 January of the year before, so each row falls inside the range
        // that the opening stock of godina is summed from.
        k.bindValue(3, QDateTime(QDate(godina - 1, 1, 1).addDays(int(g() % 365)), QTime(0, 0)));
        // A row is either a receipt or an issue, with zeros on the other side. For q = 10 a
        // receipt is 10 worth 123.40 and an issue is 1 worth 12.34, so the price is 12.34 per unit
        // on both sides.
        k.bindValue(4, ulaz ? q : 0.0);
        k.bindValue(5, ulaz ? 0.0 : q / 10);
        k.bindValue(6, ulaz ? q * 12.34 : 0.0);
        k.bindValue(7, ulaz ? 0.0 : q / 10 * 12.34);
        izvrsiBenchPS(k);
    }
    t.Potvrdi();
    return zlg;
}

// A header of the location and year with one line per article.
int zaglavljeBenchPS(const QSqlDatabase& db, int zlg, int godina, const std::vector<int>& robe) {
    // The lines carry fixed amounts, 3.333 at 99.99 and 149.99. The raw posting repeats the same
    // figures in its SQL, so a change here has to be made there too.
    Transakcija t(db);
    const int z =
        Sql::skalar(db,
                    s("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Red_Br, Zps_Datum) VALUES (1, "
                      ":z, 1, :d) RETURNING Zps_Id"),
                    {{s("z"), zlg}, {s("d"), QDate(godina, 1, 1).startOfDay()}})
            .toInt();
    QSqlQuery l(db);
    l.prepare(
        s("INSERT INTO Stv_Ps (Zps_Id, Rob_Id, Por_Id, Sps_Kolicina, Sps_Pros_Cen, "
          "Sps_Prod_Cen) VALUES (:z, :r, 4, 3.333, 99.99, 149.99)"));
    for (const int rob : robe) {
        l.bindValue(0, z);
        l.bindValue(1, rob);
        izvrsiBenchPS(l);
    }
    t.Potvrdi();
    return z;
}

double sekunde(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// The raw re-sum an unposting ends with: every position of the location (the first and the
// fourth value) from the card rows of the year before (the second and third), summed per
// article as the program sums them, the average 0 on a balance that rounds to 0.
QByteArray ponovoSaKartice(const QSqlDatabase& db) {
    // The text of a rounding expression depends on the engine, so it is built for the motor of
    // this connection instead of being written out.
    const auto m = Dijalekt::motor(db);
    const auto z = [&](const char* izraz, int decimala) {
        return Dijalekt::zaokruzi(m, QLatin1String(izraz), decimala);
    };
    // The four placeholders are, in order, the location, the start of the year, the start of the
    // next year and the location again. With 10 in, 1 out and values 123.40 and 12.34, the average
    // is 111.06 / 9 = 12.34. A balance of 0.004 rounds to 0.00 and gives the average 0 without
    // dividing. Positions with no card rows in the range are left as they are.
    return (s("UPDATE Stv_Lag SET Slg_Kol_Ul = c.Ku, Slg_Kol_Izl = c.Ki, Slg_Nab_Vred_Ul = c.Nu, "
              "Slg_Nab_Vred_Izl = c.Ni, Slg_Prod_Vred_Ul = 0, Slg_Prod_Vred_Izl = 0, "
              "Slg_Pros_Cen = CASE WHEN ") +
            z("c.Ku - c.Ki", 2) +
            s(" = 0 THEN 0 ELSE (c.Nu - c.Ni) / (c.Ku - c.Ki) END FROM (SELECT Rob_Id, "
              "SUM(Kol_Ul) AS Ku, SUM(Kol_Izl) AS Ki, SUM(") +
            z("Nab_Vred_Ul", 11) + s(") AS Nu, SUM(") + z("Nab_Vred_Izl", 11) +
            s(") AS Ni FROM Bench_Kartica_PS WHERE Zlg_Id = ? AND Datum >= ? AND Datum < ? GROUP "
              "BY Rob_Id) c WHERE Stv_Lag.Zlg_Id = ? AND Stv_Lag.Rob_Id = c.Rob_Id"))
        .toUtf8();
}

// The positions' quantities, values and averages summed.
std::vector<double> pozicijeBenchPS(const QSqlDatabase& db) {
    // The row count catches missing or extra positions, and the summed averages catch a wrong
    // price that the quantities and values alone would not show.
    std::vector<double> r;
    sirovUpit(db,
              s("SELECT SUM(Slg_Kol_Ul), SUM(Slg_Kol_Izl), SUM(Slg_Nab_Vred_Ul), "
                "SUM(Slg_Nab_Vred_Izl), SUM(Slg_Pros_Cen), COUNT(*) FROM Stv_Lag"),
              {}, r);
    return r;
}

// The line screen opened on the opening stock against the raw query of its lines, then the
// catalogue transferred into an empty one against the same lines inserted raw. False when
// they do not agree.
bool ekranStavkiBenchPS(const QSqlDatabase& db, int zlg, int z, int godina, const char* motor) {
    QElapsedTimer tm;
    int prikazano = 0;
    double ekran = 0;
    {
        // Started before the form is constructed, so creating it, loading the lines and showing
        // them all count.
        tm.start();
        F_SPS f;
        // The id has to be set before Show, which opens the screen on that opening stock.
        f.lngZpsId = z;
        f.Show();
        // The time is taken before the rows are counted and before the form is destroyed at the
        // end of the block, so neither adds to it.
        ekran = sekunde(tm);
        prikazano = f.brojRedova();
    }
    tm.restart();
    // The query joins the article and computes the value per line, and its returned row count is
    // what the screen's count is checked against.
    const int sirovihRedova = sirovUpit(
        db,
        s("SELECT s.Sps_Id, s.Rob_Id, s.Sps_Kolicina, s.Sps_Pros_Cen, s.Sps_Prod_Cen, r.Rob_Sifra, "
          "r.Rob_Stara_Sifra, r.Rob_NAZIV, s.Sps_Kolicina * s.Sps_Pros_Cen AS Vrednost FROM Stv_Ps "
          "s JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zps_Id = :z ORDER BY r.Rob_Sifra"),
        {{s("z"), z}});
    const double sirovEkran = sekunde(tm);

    std::printf("  F_SPS (%d / %d stavki): %8.3f s, sirov upit %8.3f s: odnos %.2f; cilj <= 2\n",
                prikazano, sirovihRedova, ekran, sirovEkran, ekran / sirovEkran);

    // Each empty header under its own ordinal: the firm numbers them over all years.
    const auto novo = [&](int redBr) {
        // Inserts a header without lines. Ordinal 1 belongs to the opening stock posted before, so
        // the callers pass 2 and 3.
        return Sql::skalar(
                   db,
                   s("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Red_Br, Zps_Datum) VALUES "
                     "(1, :z, :r, :d) RETURNING Zps_Id"),
                   {{s("z"), zlg}, {s("r"), redBr}, {s("d"), QDate(godina, 1, 1).startOfDay()}})
            .toInt();
    };
    const int prazno = novo(2);
    // Answers 0 to whatever goes through Modalno during the transfer, so that nobody has to be at
    // the screen. The empty handler set after the block takes it away again.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    double prebacivanje = 0;
    {
        F_SPS f;
        f.lngZpsId = prazno;
        f.Show();
        // Unlike the first form, this one is timed only from here: opening the empty screen is
        // left out and just the transfer is measured.
        tm.restart();
        f.PrebaciSifarnik();
        prebacivanje = sekunde(tm);
    }
    Modalno::postaviRukovaoca({});
    // Counted in the table and not on the form, so it shows what was really stored.
    const int prebaceno =
        Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Ps WHERE Zps_Id = :z"), {{s("z"), prazno}})
            .toInt();
    const int sirovo = novo(3);
    tm.restart();
    {
        // The first argument of citaj and upisi is the position of the statement in this list: 0
        // reads the catalogue, 1 inserts a line.
        SiroviUpisi u(db, {"SELECT Rob_Id, Por_Id FROM Roba r JOIN Tipovi_Roba t ON t.Tr_Id = "
                           "r.Tr_Id WHERE r.Kom_Id = 1 AND t.Tr_Oznaka <> 'USL'",
                           "INSERT INTO Stv_Ps (Zps_Id, Rob_Id, Por_Id, Sps_Kolicina, "
                           "Sps_Pros_Cen, Sps_Prod_Cen) VALUES (?, ?, ?, 0, 0, 0)"});
        u.zapocni();
        // Two columns are read per article, r[0] the article and r[1] its Por_Id. They go in after
        // the header's id, in the order of the placeholders.
        for (const auto& r : u.citaj(0, {}, 2)) u.upisi(1, {sirovo, r[0], r[1]});
        u.potvrdi();
    }
    const double sirovoPrebacivanje = sekunde(tm);
    const int sirovih =
        Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Ps WHERE Zps_Id = :z"), {{s("z"), sirovo}})
            .toInt();
    std::printf(
        "  Prebacivanje sifarnika (%d / %d stavki): %8.3f s, sirovo %8.3f s: odnos %.2f; cilj "
        "<= 3\n",
        prebaceno, sirovih, prebacivanje, sirovoPrebacivanje, prebacivanje / sirovoPrebacivanje);
    // Equal counts alone would also pass if both transfers were empty, so the count must match the
    // number of articles filled as well.
    const bool ok =
        prikazano == sirovihRedova && prebaceno == sirovih && prebaceno == kArtikalaBenchPS;
    if (!ok) std::fprintf(stderr, "%s: ekran stavki i sirovi upiti se ne slazu\n", motor);
    return ok;
}

}  // namespace

// One database serves three measurements in turn: posting and unposting, the line screen with the
// catalogue transfer, and making the opening stock from the card. Each clears what would disturb
// the next, so their order matters. The ratios are printed only; false comes from a failed step,
// differing results or an exception.
bool izmeriPocetnoStanje(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("pocetno"));
    sesija().lngKomId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    bool ok = true;
    try {
        const int godina = QDate::currentDate().year();
        std::vector<int> robe;
        const int zlg = napuniBenchPS(db, godina, robe);
        {
            Zamene zamene;
            // Offers the bench table as a card source under the key BPS, with columns it does not
            // have given as 0, NULL or fixed text. The program's unposting and
            // NapraviPocetnoStanje then have the same rows to sum as the raw statements.
            IzvoriKartice::registruj(
                s("BPS"),
                {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Bk_Id AS ID, 'BPS' AS Dnev_Dok, "
                           "Bk_Id AS Dnev_Red_Br, 'Proba' AS Dnev_Opis, NULL AS Dok_Id, NULL AS "
                           "Pl_Id, Datum, '1' AS Br_Dok, Kol_Ul, Kol_Izl, 0 AS Pros_cen, "
                           "Nab_Vred_Ul, Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS Prod_Vred_Ul, 0 AS "
                           "Prod_Vred_Izl FROM Bench_Kartica_PS")});
        }
        IzvoriKartice::obnovi(db);
        // Run after the fill and before the first timer, so its cost falls on neither side.
        analiziraj(db);

        // Posting and unposting.
        int z = zaglavljeBenchPS(db, zlg, godina, robe);
        QElapsedTimer tm;
        tm.start();
        clsZPS zps;
        // The fill creates no rows in Stv_Lag, so posting starts without positions. The raw pass
        // inserts them for the same reason.
        ok = zps.Proknjizi(z);
        const double knjizenje = sekunde(tm);
        tm.restart();
        // A failed posting skips the unposting. The raw part still runs and its times are printed,
        // with GRESKA in the heading.
        ok = ok && zps.Rasknjizi(z);
        const double rasknjizenje = sekunde(tm);
        // The reference for the raw pass, which has to be read before the positions are deleted.
        const std::vector<double> posleNaseg = pozicijeBenchPS(db);
        Sql::izvrsi(db, s("DELETE FROM Dnevnik"));
        // Positions left from the program's pass would stand beside the raw ones and double the
        // sums compared later.
        Sql::izvrsi(db, s("DELETE FROM Stv_Lag"));
        tm.restart();
        {
            SiroviUpisi u(db, {"INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, "
                               "Dnev_Dok, Dnev_Ident, Dnev_Knj) VALUES (1, 1, 1, ?, 'PS', ?, -1)",
                               "INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                               "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Prod_Vred_Ul) "
                               "VALUES (?, ?, 3.333, 0, 99.99, 149.99, ?, 0)",
                               "UPDATE Zag_Ps SET Zps_Knj = -1 WHERE Zps_Id = ?"});
            u.zapocni();
            u.upisi(0, {QDate(godina, 1, 1).startOfDay(), z});
            // The value in is 3.333 * 99.99 = 333.26667 per line, computed here because the
            // statement has a placeholder only for the value, the location and the article.
            for (const int rob : robe) u.upisi(1, {zlg, rob, 3.333 * 99.99});
            u.upisi(2, {z});
            u.potvrdi();
        }
        const double sirovoKnjizenje = sekunde(tm);
        tm.restart();
        {
            // The re-sum from the card is the last statement of the list, so it is called by index
            // 3.
            SiroviUpisi u(db,
                          {"UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Dnev_Dok = 'PS' AND "
                           "Dnev_Ident = ?",
                           "UPDATE Stv_Lag SET Slg_Kol_Ul = Slg_Kol_Ul - 3.333, "
                           "Slg_Nab_Vred_Ul = Slg_Nab_Vred_Ul - ? WHERE Zlg_Id = ? AND "
                           "Rob_Id = ?",
                           "UPDATE Zag_Ps SET Zps_Knj = 0 WHERE Zps_Id = ?", ponovoSaKartice(db)});
            u.zapocni();
            u.upisi(0, {z});
            // The subtraction brings each position back to about 0, and the re-sum then overwrites
            // it with the card's totals. Both are done so that the raw side carries the writes per
            // line as well as the final sum.
            for (const int rob : robe) u.upisi(1, {3.333 * 99.99, zlg, rob});
            u.upisi(2, {z});
            // The range includes 1 January of the year before and excludes 1 January of godina, so
            // the opening stock's own day stays out.
            u.upisi(3, {zlg, QDate(godina - 1, 1, 1).startOfDay(), QDate(godina, 1, 1).startOfDay(),
                        zlg});
            u.potvrdi();
        }
        const double sirovoRasknjizenje = sekunde(tm);
        std::printf("%s: pocetno stanje, %d stavki (%s)\n", motor, kArtikalaBenchPS,
                    ok ? "proknjizeno" : "GRESKA");
        std::printf("  Proknjizi: %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n", knjizenje,
                    sirovoKnjizenje, knjizenje / sirovoKnjizenje);
        std::printf("  Rasknjizi: %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n", rasknjizenje,
                    sirovoRasknjizenje, rasknjizenje / sirovoRasknjizenje);
        // Checked after the ratios are printed. It compares the two states after unposting, and
        // both should hold the card's totals of the year before.
        if (!isti(pozicijeBenchPS(db), posleNaseg)) {
            std::fprintf(stderr, "%s: pozicije posle rasknjizavanja se ne slazu\n", motor);
            ok = false;
        }

        // The call stands to the left of &&, so the screen is measured even when an earlier step
        // has already failed.
        ok = ekranStavkiBenchPS(db, zlg, z, godina, motor) && ok;

        // Making the next year's opening stock from the card.
        Sql::izvrsi(db, s("DELETE FROM Stv_Ps"));
        Sql::izvrsi(db, s("DELETE FROM Zag_Ps"));
        analiziraj(db);
        tm.restart();
        // The year passed is that of the opening stock. The quantities come from the card of the
        // year before, as in the raw statement.
        const bool napravljeno = zps.NapraviPocetnoStanje(zlg, godina);
        const double pravljenje = sekunde(tm);
        const int linija = Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Ps")).toInt();
        // The program's header and lines go as well, so the raw pass can use ordinal 1 again and
        // its count holds only its own lines.
        Sql::izvrsi(db, s("DELETE FROM Stv_Ps"));
        Sql::izvrsi(db, s("DELETE FROM Zag_Ps"));
        tm.restart();
        {
            // The second statement sums and inserts all lines at once. The condition c.K <> 0
            // leaves out articles with no balance, for which c.V / c.K would divide by zero.
            SiroviUpisi u(db, {"INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Red_Br, Zps_Datum) VALUES "
                               "(1, ?, 1, ?) RETURNING Zps_Id",
                               "INSERT INTO Stv_Ps (Zps_Id, Rob_Id, Por_Id, Sps_Kolicina, "
                               "Sps_Pros_Cen, Sps_Prod_Cen) SELECT ?, c.Rob_Id, 4, c.K, c.V / "
                               "c.K, 0 FROM (SELECT Rob_Id, SUM(Kol_Ul - Kol_Izl) AS K, "
                               "SUM(Nab_Vred_Ul - Nab_Vred_Izl) AS V FROM Bench_Kartica_PS WHERE "
                               "Zlg_Id = ? AND Datum >= ? AND Datum < ? GROUP BY Rob_Id) c WHERE "
                               "c.K <> 0"});
            u.zapocni();
            // The header is inserted through vrednost because its new id is needed at once, as the
            // first value bound to the lines.
            const QVariant nz = u.vrednost(0, {zlg, QDate(godina, 1, 1).startOfDay()});
            u.upisi(1, {nz, zlg, QDate(godina - 1, 1, 1).startOfDay(),
                        QDate(godina, 1, 1).startOfDay()});
            u.potvrdi();
        }
        const double sirovoPravljenje = sekunde(tm);
        const int sirovihLinija = Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Ps")).toInt();
        std::printf(
            "  s_Zag_Ps_Napravi (%d kartice, %d / %d stavki): %8.3f s, sirovo %8.3f s: "
            "odnos %.2f; cilj <= 3\n",
            kKarticeBenchPS, linija, sirovihLinija, pravljenje, sirovoPravljenje,
            pravljenje / sirovoPravljenje);
        // Equal counts are not enough, since two empty results would agree too, so at least one
        // line is required.
        ok = ok && napravljeno && linija == sirovihLinija && linija > 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Also reached after an exception, so the BPS source does not outlive the database that holds
    // its table.
    IzvoriKartice::odjavi(s("BPS"));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
