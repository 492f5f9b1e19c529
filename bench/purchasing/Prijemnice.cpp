/*
 * Measures goods receipts in three ways against raw SQL: posting and unposting one long receipt
 * with a price levelling, posting a whole register at once, and listing and browsing a year of
 * receipts. Each measurement inserts its own location and rows, and the medians or single times
 * are printed as ratios that do not affect the result. What decides it is agreement: the stock
 * totals after each side must match as text, and row counts must be equal. Because both sides work
 * on the same rows, the data is put back to its starting state between them.
 */
#include "bench/purchasing/Prijemnice.h"

#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "core/Zaokruzi.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/clsZak.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <cstdio>
#include <map>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

const int kStavki = velicina(1000, 20);
const int kKrugovaPri = velicina(3, 1);
// The receipts of the year the list and the register go through.
const int kPrijemnicaGodine = velicina(5000, 50);

// Values go to the placeholders in list order, converted for the engine in use. The query stays
// active afterwards, so a caller that reads a RETURNING row must finish it before running the
// statement again.
void izvrsiPri(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// Midnight at the start of the current day, so the receipt, the levelling and the journal rows
// carry the same moment and fall in the same year.
QDateTime danasPri() { return QDate::currentDate().startOfDay(); }

// A location at selling prices whose kStavki positions hold 10 at 80; a receipt of one line of
// 5 at 60, selling at 90, per article.
int pripremaPri(const QSqlDatabase& db, int& zlg) {
    // Returns the receipt's id and hands the location back through zlg. The work is split in two
    // transactions with the creation of the receipt header between them: articles and positions
    // are committed first, then clsZak adds the header, and the lines follow once its id is known.
    Transakcija t(db);
    zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                            "Zlg_Prod_Cen) VALUES (1, 7, 'Prijem', -1, -1) RETURNING Zlg_Id"))
              .toInt();
    QSqlQuery r(db), p(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 3, "
          "13, ?, ?) RETURNING Rob_Id"));
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
          "Slg_Prod_Vred_Izl) VALUES (?, ?, 10, 0, 50, 80, 500, 0, 800, 0)"));
    std::vector<int> robe;
    for (int i = 0; i < kStavki; ++i) {
        // Codes are padded to five digits: P00000, P00001 and so on.
        const QString sifra = s("P%1").arg(i, 5, 10, QLatin1Char('0'));
        izvrsiPri(r, {sifra, sifra});
        r.next();
        robe.push_back(r.value(0).toInt());
        r.finish();
        izvrsiPri(p, {zlg, robe.back()});
    }
    t.Potvrdi();
    clsZak z;
    bool ino = false;
    if (!z.PostaviInicijalneVrednosti(ino)) throw Greska(s("Bench"), s("Prijemnica"));
    z.lngZlgId = zlg;
    z.datDatum = z.datDatumPrijema = danasPri();
    const int zup = z.Dodaj();
    if (zup <= 0) throw Greska(s("Bench"), s("Prijemnica nije upisana"));
    Transakcija t2(db);
    QSqlQuery q(db);
    q.prepare(
        s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, "
          "Sup_Nab_Cen, Sup_Neto_Cen, Sup_Vrednost, Sup_Prod_Cen) VALUES (?, ?, 3, ?, 5, "
          "60, 60, 300, 90)"));
    // One line per article, numbered from 1, so no position is met twice in this receipt. The
    // arithmetic in SirovoPri depends on that.
    for (int i = 0; i < kStavki; ++i) izvrsiPri(q, {zup, robe[size_t(i)], i + 1});
    t2.Potvrdi();
    return zup;
}

// The receipt as before its first posting: no journal rows, no levelling (not measured).
void ponistiPri(const QSqlDatabase& db, int zup) {
    // Positions and the receipt's own flag are not touched here, so the unposting has to run
    // first. Levelling headers go last, because the journal and line deletions find their rows
    // through Zag_Niv.
    const Sql::Vezivanja v{{s("z"), zup}};
    Sql::izvrsi(db,
                s("DELETE FROM Dnevnik WHERE (Dnev_Dok = 'PRI' AND Dnev_Ident = :z) OR "
                  "(Dnev_Dok = 'NIV' AND Dnev_Ident IN (SELECT Zniv_Id FROM Zag_Niv WHERE "
                  "Zniv_Ident = :z2))"),
                {{s("z"), zup}, {s("z2"), zup}});
    Sql::izvrsi(db,
                s("DELETE FROM Stv_Niv WHERE Zniv_Id IN (SELECT Zniv_Id FROM Zag_Niv WHERE "
                  "Zniv_Ident = :z)"),
                v);
    Sql::izvrsi(db, s("DELETE FROM Zag_Niv WHERE Zniv_Ident = :z"), v);
}

// The stock held and its selling value over the location: what posting and unposting move.
QString stanjePri(const QSqlDatabase& db, int zlg) {
    // Four sums written with four decimals, so two states can be compared as plain strings. With
    // 1,000 positions the start reads 10000, 500000, 800000 and 80000. After posting it is 15000,
    // 800000, 1350000 and 90000. The average cost is not among the sums.
    const RecordSet r =
        Sql::upit(db,
                  s("SELECT SUM(Slg_Kol_Ul), SUM(Slg_Nab_Vred_Ul), SUM(Slg_Prod_Vred_Ul), "
                    "SUM(Slg_Prod_Cen) FROM Stv_Lag WHERE Zlg_Id = :z"),
                  {{s("z"), zlg}});
    QStringList l;
    for (int i = 0; i < 4; ++i) l << s("%1").arg(r.value(i).toDouble(), 0, 'f', 4);
    return l.join(s(" "));
}

// What the posting writes, raw, in one transaction: the lines read with their positions; the
// levelling's header and a line per position with its selling value moved to the new price;
// each position rewritten with the receipt; the journal rows of the levelling and the receipt;
// the header's flag and calculation number. The unposting takes the positions back (receipt and
// levelling), deletes the levelling's lines, clears its and the receipt's flags and journal
// rows. On SQLite on the library's interface, on PostgreSQL the writes through the pipeline.
class SirovoPri {
  public:
    SirovoPri(const QSqlDatabase& db, int zlg, int zup)
        : zlg_(zlg),
          zup_(zup),
          pisi_(db),
          citaj_(db, s("SELECT l.Slg_Id, l.Slg_Kol_Ul, l.Slg_Kol_Izl, l.Slg_Nab_Vred_Ul, "
                       "l.Slg_Nab_Vred_Izl, l.Slg_Prod_Vred_Ul, l.Slg_Prod_Cen, l.Slg_Pros_Cen, "
                       "s.Rob_Id, s.Sup_Kolicina, s.Sup_Neto_Cen, s.Sup_Prod_Cen FROM Su_Pri s "
                       "JOIN Stv_Lag l ON l.Zlg_Id = ? AND l.Rob_Id = s.Rob_Id WHERE s.Zup_Id = "
                       "? ORDER BY s.Sup_Red_Br")),
          zniv_(db, s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, "
                      "Zniv_Datum, Zniv_Dok_Osnov, Zniv_Ident, Zniv_Proknjizeno_Rob) VALUES (1, "
                      "?, 1, '0001/26', ?, 'PRI', ?, -1) RETURNING Zniv_Id")) {
        // Document ids are looked up once here, so the timed methods do not pay for these reads.
        const Dijalekt::Motor m = Dijalekt::motor(db);
        dokPri_ =
            Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PRI'")).toInt();
        dokNiv_ =
            Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'NIV'")).toInt();
        // The writer returns a number for each prepared statement, and later calls to upisi name
        // the statement by that number. The values passed there must keep the order of the
        // question marks here.
        sniv_ = pisi_.naredba(
            s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
              "Sniv_Stara_Cena, Sniv_Nova_Cena, Sniv_Nab_Cena) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        slg_ = pisi_.naredba(
            s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Nab_Vred_Ul = ?, Slg_Pros_Cen = ?, "
              "Slg_Prod_Vred_Ul = ?, Slg_Prod_Cen = ? WHERE Slg_Id = ?"));
        // The next journal ordinal is worked out inside the insert. An aggregate without GROUP BY
        // yields one row even when nothing matches, so the first entry of a year gets 1. The last
        // parameter is the year that the ordinals are counted in.
        dnevnik_ = pisi_.naredba(
            s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
              "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin) SELECT 1, ?, "
              "COALESCE(MAX(Dnev_Red_Br), 0) + 1, ?, ?, ?, ?, -1, 0 FROM Dnevnik WHERE "
              "Kom_Id = 1 AND ") +
            Dijalekt::godina(m, s("Dnev_Datum")) + s(" = ?"));
        zupKnj_ = pisi_.naredba(
            s("UPDATE Zu_Pri SET Zup_Proknjizeno = -1, Zup_Rbr_Kalk = 1 WHERE Zup_Id = ?"));
        // Each of these takes the receipt id as its single parameter, which lets the unposting run
        // them all in one loop. The levelling header is kept with its flag cleared; ponistiPri
        // deletes it later.
        for (const char* sql :
             {"UPDATE Zu_Pri SET Zup_Proknjizeno = 0, Zup_Rbr_Kalk = 0 WHERE Zup_Id = ?",
              "UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Dnev_Dok = 'PRI' AND Dnev_Ident = ?",
              "UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Dnev_Dok = 'NIV' AND Dnev_Ident IN (SELECT "
              "Zniv_Id FROM Zag_Niv WHERE Zniv_Ident = ?)",
              "DELETE FROM Stv_Niv WHERE Zniv_Id IN (SELECT Zniv_Id FROM Zag_Niv WHERE Zniv_Ident "
              "= ?)",
              "UPDATE Zag_Niv SET Zniv_Proknjizeno_Rob = 0 WHERE Zniv_Ident = ?"})
            ponisti_.push_back(pisi_.naredba(QLatin1String(sql)));
    }

    // Posts the receipt and returns the seconds taken, commit included. It reads every line first,
    // computes the new figures in memory and only then writes. It also fills nivelisano_, which
    // rasknjizavanje needs afterwards.
    double knjizenje() {
        QElapsedTimer tm;
        tm.start();
        pisi_.zapocni();
        pisi_.sacekaj();  // the reads below go on the connection itself
        // The levelling header goes in first because its new id is needed by every levelling line
        // and by the NIV journal row.
        zniv_.izvrsi({zlg_, danasPri(), zup_});
        if (!zniv_.sledeci()) throw Greska(s("Bench"), s("nivelacija nije upisana"));
        const QVariant zniv = zniv_.vrednost(0);
        zniv_.zavrsi();
        // Figures for one position. The values ku, nu, pcen, pu and prod are what gets written:
        // quantity in, purchase value in, average cost, selling value in and new price. The values
        // stanje, stara and pros are the stock, price and average cost from before the posting,
        // kept for the levelling line.
        struct Red {
            QVariant id, rob;
            double ku, nu, pcen, pu, prod, stanje, stara, pros;
        };
        std::vector<Red> redovi;
        citaj_.izvrsi({zlg_, zup_});
        while (citaj_.sledeci()) {
            // Columns are read by their place in the select list of citaj_: 1 to 7 are the
            // position's figures, 9 to 11 the receipt line's quantity, net price and selling
            // price. A change to that list must be carried over here and into rasknjizavanje.
            const auto c = [&](int i) { return citaj_.vrednost(i).toDouble(); };
            const double kol = c(9), stanje = c(1) - c(2);
            const double prod = c(11), stara = c(6);
            const double ku = c(1) + kol;
            const double nu = c(3) + kol * c(10);
            // Stock left after the receipt is the divisor of the average cost, and when it is zero
            // the average becomes 0 instead of a division by zero. With the prepared data, 10 + 5
            // gives 15 in stock and 500 + 5 * 60 gives 800, so the average is 53.33. The selling
            // value is 800 + 10 * (90 - 80) + 5 * 90 = 1350, which is 15 pieces at the new price
            // of 90.
            const double novo = ku - c(2);
            redovi.push_back({citaj_.vrednost(0), citaj_.vrednost(8), ku, nu,
                              novo != 0 ? (nu - c(4)) / novo : 0.0,
                              c(5) + stanje * (prod - stara) + kol * prod, prod, stanje, stara,
                              c(7)});
        }
        // The read is closed before the first row is written, so the results are kept in redovi
        // and not streamed.
        citaj_.zavrsi();
        int rb = 0;
        nivelisano_.clear();
        for (const Red& r : redovi) {
            // The update below overwrites the old selling price, so the price and the stock it
            // applied to are remembered here by position id. A position on two lines would keep
            // just the last entry.
            nivelisano_[r.id.toInt()] = {r.stanje, r.stara};
            pisi_.upisi(sniv_, {zniv, r.rob, ++rb, r.stanje, r.stara, r.prod, r.pros});
            pisi_.upisi(slg_, {r.ku, r.nu, r.pcen, r.pu, r.prod, r.id});
        }
        const int g = danasPri().date().year();
        // Levelling first, then the receipt. Each insert takes the highest ordinal plus one, so
        // the receipt's row gets the number after the levelling's.
        pisi_.upisi(dnevnik_, {dokNiv_, danasPri(), s("NIV"), zniv, s("NIV"), g});
        pisi_.upisi(dnevnik_, {dokPri_, danasPri(), s("PRI"), zup_, s("PRI"), g});
        pisi_.upisi(zupKnj_, {zup_});
        pisi_.potvrdi();
        return sekundi(tm);
    }

    // Undoes the last knjizenje of this same object and returns the seconds taken. It must follow
    // that call, because the old prices come from nivelisano_ and not from the database.
    double rasknjizavanje() {
        QElapsedTimer tm;
        tm.start();
        pisi_.zapocni();
        pisi_.sacekaj();  // the reads below go on the connection itself
        struct Red {
            QVariant id;
            double ku, nu, pcen, pu, stara;
        };
        std::vector<Red> redovi;
        citaj_.izvrsi({zlg_, zup_});
        while (citaj_.sledeci()) {
            const auto c = [&](int i) { return citaj_.vrednost(i).toDouble(); };
            const double kol = c(9), prod = c(11);
            // Throws std::out_of_range if the position was not in the last posting.
            const auto [stanje, stara] = nivelisano_.at(citaj_.vrednost(0).toInt());
            const double ku = c(1) - kol;
            const double nu = c(3) - kol * c(10);
            const double ost = ku - c(2);
            // The posting's formula run backwards. From the posted figures, 15 - 5 gives 10 pieces
            // and 800 - 300 gives 500, so the average is 50 again. The selling value is 1350 - 5 *
            // 90 - 10 * (90 - 80) = 800.
            redovi.push_back({citaj_.vrednost(0), ku, nu, ost != 0 ? (nu - c(4)) / ost : 0.0,
                              c(5) - kol * prod - stanje * (prod - stara), stara});
        }
        citaj_.zavrsi();
        // Uses the same update as the posting, with the old price in the place of the new one.
        for (const Red& r : redovi) pisi_.upisi(slg_, {r.ku, r.nu, r.pcen, r.pu, r.stara, r.id});
        for (int n : ponisti_) pisi_.upisi(n, {zup_});
        pisi_.potvrdi();
        return sekundi(tm);
    }

  private:
    int zlg_, zup_, dokPri_ = 0, dokNiv_ = 0;
    SiroviUpisi pisi_;
    SirovaNaredba citaj_, zniv_;
    // Statement numbers handed out by pisi_, set in the constructor body.
    int sniv_ = 0, slg_ = 0, dnevnik_ = 0, zupKnj_ = 0;
    std::vector<int> ponisti_;
    // The stock each position held and its old price, by position, from the posting.
    std::map<int, std::pair<double, double>> nivelisano_;
};

// Each round runs four timed steps on one receipt: post and unpost through clsZak, then post and
// unpost raw. After the clsZak posting the totals are kept as the expected state for the raw
// posting, and both unpostings must return to the totals taken before the first round. A mismatch
// is printed and the rounds go on, while a failed call throws.
bool meriKnjizenjePri(const QSqlDatabase& db) {
    int zlg = 0;
    const int zup = pripremaPri(db, zlg);
    Sql::izvrsi(db, Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL ? s("ANALYZE Stv_Lag")
                                                                       : s("ANALYZE"));
    const QString pre = stanjePri(db, zlg);
    SirovoPri sirovo(db, zlg, zup);
    std::vector<double> k, r, rawK, rawR;
    bool ok = true;
    for (int krug = 0; krug < kKrugovaPri; ++krug) {
        QElapsedTimer tm;
        tm.start();
        // A fresh copy for each round, so nothing done to it by the calls can reach zup.
        int id = zup;
        if (!clsZak().Proknjizi(id)) throw Greska(s("Bench"), s("knjizenje nije uspelo"));
        k.push_back(sekundi(tm));
        // Taken between the two timed spans, so the summing query counts in neither.
        const QString posle = stanjePri(db, zlg);
        tm.restart();
        if (!clsZak().Rasknjizi(id)) throw Greska(s("Bench"), s("rasknjizavanje nije uspelo"));
        r.push_back(sekundi(tm));
        if (stanjePri(db, zlg) != pre) {
            std::printf("  rasknjizavanje: %s i %s\n", qPrintable(pre),
                        qPrintable(stanjePri(db, zlg)));
            ok = false;
        }
        // Removes the journal rows and the levelling left by clsZak, so the raw posting starts
        // from the same database state.
        ponistiPri(db, zup);
        rawK.push_back(sirovo.knjizenje());
        if (stanjePri(db, zlg) != posle) {
            std::printf("  razlicito stanje: %s i %s\n", qPrintable(posle),
                        qPrintable(stanjePri(db, zlg)));
            ok = false;
        }
        rawR.push_back(sirovo.rasknjizavanje());
        if (stanjePri(db, zlg) != pre) {
            std::printf("  sirovo rasknjizavanje: %s i %s\n", qPrintable(pre),
                        qPrintable(stanjePri(db, zlg)));
            ok = false;
        }
        ponistiPri(db, zup);
    }
    // A raw time of zero prints a ratio of 0 instead of dividing by it.
    const auto ispis = [](const char* sta, double nase, double raw) {
        std::printf("  %-44s %9.4f s  sirovo %9.4f s  odnos %6.2f (cilj <= 3)\n", sta, nase, raw,
                    raw > 0 ? nase / raw : 0.0);
    };
    ispis("prijemnica, knjizenje 1000 nivelisanih:", medijana(k), medijana(rawK));
    ispis("prijemnica, rasknjizavanje 1000 nivelisanih:", medijana(r), medijana(rawR));
    if (!ok) std::printf("  stanje lagera se razlikuje\n");
    return ok;
}

// Moving through the register of that year: each move reloads the current receipt's lines,
// against the raw query of the same lines.
bool meriPomeranjePri(const QSqlDatabase& db, int zlg) {
    // Both sizes stay well below the matching number of receipts, 300 against 5,000 and 5 against
    // 50, so the moves do not run off the end of the register.
    const int kPomeranja = velicina(300, 5);
    // Loaded as the selection loads it, the window not drawn (as the other register benches).
    F_Zak_Lista f;
    f.sel.zlgId = zlg;
    f.Ucitaj();
    const int redova = f.brojRedova();
    const QString raw =
        s("SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV, r.Tr_Id, j.Jm_Oznaka, p.Por_Stopa FROM Su_Pri s "
          "JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zup_Id = :z ORDER BY s.Sup_Red_Br");
    std::vector<double> nase, sirovo;
    int stavki = 0, sirovih = 0;
    for (int k = 0; k < 3; ++k) {
        // Back to the first receipt before the clock starts, so each of the three runs covers the
        // same stretch.
        f.Prvi();
        QElapsedTimer tm;
        tm.start();
        for (int i = 0; i < kPomeranja; ++i) f.Sledeci();
        nase.push_back(sekundi(tm));
        stavki = f.rsStavke().RecordCount();
        const int zup = f.tekuciId();
        tm.restart();
        // The raw side reads the lines of the receipt where the moves stopped, once for each move.
        // All receipts in this location have ten lines, so the amount of data is the same.
        for (int i = 0; i < kPomeranja; ++i) sirovih = sirovUpit(db, raw, {{s("z"), zup}});
        sirovo.push_back(sekundi(tm));
    }
    f.close();
    std::printf(
        "  registar, %d pomeranja kroz %d prijemnica: %.4f s, sirovo %.4f s: odnos %.2f "
        "(cilj <= 2)\n",
        kPomeranja, redova, medijana(nase), medijana(sirovo), medijana(nase) / medijana(sirovo));
    // The ten is the number of lines that meriListuPri gives each receipt, and the two must be
    // changed together.
    return redova >= kPrijemnicaGodine && stavki == sirovih && stavki == 10;
}

// A year's list: 5,000 receipts of 10 lines each in one location.
bool meriListuPri(const QSqlDatabase& db) {
    int zlg = 0;
    {
        Transakcija t(db);
        zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                "Zlg_Aktivan) VALUES (1, 8, 'Lista', -1) RETURNING Zlg_Id"))
                  .toInt();
        // One existing article serves all lines. The measurements run earlier have already
        // inserted some, so there is one to find.
        const int rob = Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba")).toInt();
        // The ordinals above the firm's other receipts: each unique in its year.
        const int odRbr =
            Sql::skalar(db, s("SELECT COALESCE(MAX(Zup_Red_Br), 0) FROM Zu_Pri WHERE Kom_Id = 1"))
                .toInt();
        QSqlQuery z(db), st(db);
        z.prepare(
            s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
              "Zup_Datum_Prijema, Zup_PDV) VALUES (1, ?, ?, 'D', ?, ?, -1) RETURNING "
              "Zup_Id"));
        st.prepare(
            s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, "
              "Sup_Nab_Cen, Sup_Neto_Cen, Sup_Vrednost, Sup_Prod_Cen) VALUES (?, ?, 3, "
              "?, 3.333, 99.99, 99.99, 333.27, 120)"));
        for (int i = 0; i < kPrijemnicaGodine; ++i) {
            // Spreads the receipts over the first days of the twelve months: i = 0 falls in
            // January, i = 11 in December, i = 12 in January again. All lie in the current year,
            // which is the one listed below.
            const QDateTime d = QDate(QDate::currentDate().year(), 1 + i % 12, 1).startOfDay();
            izvrsiPri(z, {zlg, odRbr + i + 1, d, d});
            z.next();
            const int zup = z.value(0).toInt();
            z.finish();
            for (int k = 0; k < 10; ++k) izvrsiPri(st, {zup, rob, k + 1});
        }
        t.Potvrdi();
    }
    Sql::izvrsi(db, Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL ? s("ANALYZE Zu_Pri")
                                                                       : s("ANALYZE"));
    // The plain ANALYZE used for SQLite covers all tables, while on PostgreSQL each large table is
    // named separately.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) Sql::izvrsi(db, s("ANALYZE Su_Pri"));
    const int godina = QDate::currentDate().year();
    const QString raw =
        s("SELECT z.*, l.Zlg_Naziv, l.Zlg_Veleprodaja, l.Zlg_Prod_Cen, l.Zlg_Red_Br, "
          "m.Mag_NAZIV, pl.Pl_Naziv, fl.Fl_Prezime, fl.Fl_Ime, vn.Vn_Naziv, vn.Vn_Oznaka, "
          "t.Vrednost, t.Porez, t.Prodajna FROM Zu_Pri z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
          "LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = "
          "z.Pl_Id LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Vrste_Nabavki vn "
          "ON vn.Vn_Id = z.Vn_Id LEFT JOIN (SELECT s.Zup_Id, SUM(s.Sup_Kolicina * "
          "s.Sup_Neto_Cen) AS Vrednost, SUM(s.Sup_Kolicina * s.Sup_Neto_Cen * p.Por_Stopa / "
          "100) AS Porez, SUM(s.Sup_Kolicina * s.Sup_Prod_Cen) AS Prodajna FROM Su_Pri s JOIN "
          "Porezi p ON p.Por_Id = s.Por_Id GROUP BY s.Zup_Id) t ON t.Zup_Id = z.Zup_Id WHERE "
          "z.Kom_Id = 1 AND z.Zup_Datum >= :od AND z.Zup_Datum < :do ORDER BY z.Zup_Red_Br");
    std::vector<double> nase, sirovo;
    int redova = 0, sirovih = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsZak z;
        // Only the year is set, so receipts from the other locations are listed too. That is why
        // the check below asks for at least kPrijemnicaGodine rows and not for exactly that many.
        z.NapuniListu({.godina = godina});
        nase.push_back(sekundi(tm));
        redova = z.rsLista.RecordCount();
        tm.restart();
        sirovih = sirovUpit(db, raw,
                            {{s("od"), QDate(godina, 1, 1).startOfDay()},
                             {s("do"), QDate(godina + 1, 1, 1).startOfDay()}});
        sirovo.push_back(sekundi(tm));
    }
    std::printf("  lista godine, %d prijemnica: %.4f s, sirovo %.4f s: odnos %.2f (cilj <= 2)\n",
                redova, medijana(nase), medijana(sirovo), medijana(nase) / medijana(sirovo));
    // The browsing test comes last in the chain, so it runs only when both lists agree and are
    // long enough.
    return redova == sirovih && redova >= kPrijemnicaGodine && meriPomeranjePri(db, zlg);
}

// "Proknjizi SVE u robno" in the register over a year's 5,000 receipts of two lines of
// 3.333 @ 99.99 into a location at purchase prices: the listed receipts numbered 1..n, then each
// posted; against the same rows written raw, a transaction per receipt (the ordinals, each
// position's quantity, value and average, the journal row, the flag and calculation number).
bool meriSvePri(const QSqlDatabase& db) {
    // The register's own command runs first and its resulting state is kept. The data is then
    // reset, the same work is done raw, and the two states are compared. Each side is timed once,
    // not over several rounds.
    const int kPrijemnica = velicina(5000, 50), kRobe = velicina(200, 20);
    int zlg = 0;
    {
        Transakcija t(db);
        zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                "Zlg_Aktivan, Zlg_Prod_Cen) VALUES (1, 9, 'Sve', -1, 0) "
                                "RETURNING Zlg_Id"))
                  .toInt();
        QSqlQuery r(db), p(db), z(db), st(db);
        r.prepare(
            s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 3, 13, "
              "?, ?) RETURNING Rob_Id"));
        p.prepare(
            s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
              "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
              "Slg_Prod_Vred_Izl) VALUES (?, ?, 10, 0, 50, 0, 500, 0, 0, 0)"));
        std::vector<int> robe;
        for (int i = 0; i < kRobe; ++i) {
            const QString sifra = s("S%1").arg(i, 5, 10, QLatin1Char('0'));
            izvrsiPri(r, {sifra, sifra});
            r.next();
            robe.push_back(r.value(0).toInt());
            r.finish();
            izvrsiPri(p, {zlg, robe.back()});
        }
        // The firm's earlier receipts moved above the ordinals 1 .. n that the listed ones
        // take, all at once above the highest so that no two meet on the way.
        Sql::izvrsi(db,
                    s("UPDATE Zu_Pri SET Zup_Red_Br = Zup_Red_Br + :n + (SELECT MAX(Zup_Red_Br) "
                      "FROM Zu_Pri WHERE Kom_Id = 1) WHERE Kom_Id = 1 AND Zup_Red_Br > 0"),
                    {{s("n"), kPrijemnica}});
        z.prepare(
            s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
              "Zup_Datum_Prijema) VALUES (1, ?, ?, 'D', ?, ?) RETURNING Zup_Id"));
        st.prepare(
            s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, "
              "Sup_Nab_Cen, Sup_Neto_Cen, Sup_Vrednost) VALUES (?, ?, 3, ?, 3.333, 99.99, 99.99, "
              "333.27)"));
        const QDateTime d = danasPri();
        for (int i = 0; i < kPrijemnica; ++i) {
            // Ordinals are handed out in reverse, from n down to 1, against the order of the ids.
            // The raw side later numbers by id, so its renumbering has real changes to write.
            izvrsiPri(z, {zlg, kPrijemnica - i, d, d});
            z.next();
            const int zup = z.value(0).toInt();
            z.finish();
            // Neighbouring articles, wrapping at the end: with 200 articles, receipt 199 takes
            // articles 199 and 0. The two lines of a receipt therefore never share a position.
            // Over 5,000 receipts each position gets 50 lines and ends with 10 + 50 * 3.333 =
            // 176.65 pieces.
            for (int k = 0; k < 2; ++k) izvrsiPri(st, {zup, robe[size_t((i + k) % kRobe)], k + 1});
        }
        t.Potvrdi();
    }
    Sql::izvrsi(db, Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL ? s("ANALYZE Su_Pri")
                                                                       : s("ANALYZE"));
    // Puts the positions back by writing the starting figures, not by subtracting. The 10, 500 and
    // 50 must equal those in the Stv_Lag insert above. The location keeps no selling prices, so
    // those columns need no reset.
    const auto ponisti = [&] {
        Transakcija t(db);
        Sql::izvrsi(db,
                    s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'PRI' AND Dnev_Ident IN (SELECT "
                      "Zup_Id FROM Zu_Pri WHERE Zlg_Id = :z)"),
                    {{s("z"), zlg}});
        Sql::izvrsi(
            db,
            s("UPDATE Stv_Lag SET Slg_Kol_Ul = 10, Slg_Nab_Vred_Ul = 500, Slg_Pros_Cen = 50 "
              "WHERE Zlg_Id = :z"),
            {{s("z"), zlg}});
        Sql::izvrsi(db,
                    s("UPDATE Zu_Pri SET Zup_Proknjizeno = 0, Zup_Rbr_Kalk = 0, Zup_Red_Br = 0 "
                      "WHERE Zlg_Id = :z"),
                    {{s("z"), zlg}});
        t.Potvrdi();
    };
    // The stock totals followed by the number of posted receipts, so a receipt left unposted shows
    // up as a difference too.
    const auto stanje = [&]() -> QString {
        return stanjePri(db, zlg) + s(" ") +
               Sql::skalar(db,
                           s("SELECT COUNT(*) FROM Zu_Pri WHERE Zlg_Id = :z AND Zup_Proknjizeno "
                             "<> 0"),
                           {{s("z"), zlg}})
                   .toString();
    };

    QElapsedTimer tm;
    F_Zak_Lista f;
    f.sel.zlgId = zlg;
    f.Ucitaj();
    const int redova = f.brojRedova();
    // Started after the register is loaded, so only the numbering and posting are timed.
    tm.start();
    f.ProknjiziSveURobno();
    const double nase = sekundi(tm);
    f.close();
    const QString posle = stanje();
    ponisti();

    // Raw: the list's order, the ordinals, then a transaction per receipt.
    tm.restart();
    const Dijalekt::Motor m = Dijalekt::motor(db);
    const int dokPri =
        Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PRI'")).toInt();
    std::vector<int> ids;
    {
        QSqlQuery c(db);
        c.setForwardOnly(true);
        c.prepare(s("SELECT Zup_Id FROM Zu_Pri WHERE Zlg_Id = ? ORDER BY Zup_Id"));
        izvrsiPri(c, {zlg});
        while (c.next()) ids.push_back(c.value(0).toInt());
    }
    {
        Transakcija t(db);
        // Set aside below 1, outside the unique index, then numbered 1 .. n one by one.
        Sql::izvrsi(db, s("UPDATE Zu_Pri SET Zup_Red_Br = -Zup_Id WHERE Zlg_Id = :z"),
                    {{s("z"), zlg}});
        QSqlQuery u(db);
        u.prepare(s("UPDATE Zu_Pri SET Zup_Red_Br = ? WHERE Zup_Id = ?"));
        int rb = 0;
        for (int id : ids) izvrsiPri(u, {++rb, id});
        t.Potvrdi();
    }
    // Prepared once and reused for every receipt, while each receipt gets its own transaction in
    // the loop.
    QSqlQuery c(db), u(db), d(db), h(db);
    c.setForwardOnly(true);
    c.prepare(
        s("SELECT l.Slg_Id, l.Slg_Kol_Ul, l.Slg_Kol_Izl, l.Slg_Nab_Vred_Ul, l.Slg_Nab_Vred_Izl, "
          "s.Sup_Kolicina, s.Sup_Neto_Cen FROM Su_Pri s JOIN Stv_Lag l ON l.Zlg_Id = ? AND "
          "l.Rob_Id = s.Rob_Id WHERE s.Zup_Id = ? ORDER BY s.Sup_Red_Br"));
    u.prepare(
        s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Nab_Vred_Ul = ?, Slg_Pros_Cen = ? WHERE "
          "Slg_Id = ?"));
    d.prepare(s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin) SELECT 1, ?, "
                "COALESCE(MAX(Dnev_Red_Br), 0) + 1, ?, 'PRI', ?, 'PRI', -1, 0 FROM Dnevnik "
                "WHERE Kom_Id = 1 AND ") +
              Dijalekt::godina(m, s("Dnev_Datum")) + s(" = ?"));
    h.prepare(s("UPDATE Zu_Pri SET Zup_Proknjizeno = -1, Zup_Rbr_Kalk = ? WHERE Zup_Id = ?"));
    const QDateTime dan = danasPri();
    int kalk = 0;
    for (int id : ids) {
        Transakcija t(db);
        izvrsiPri(c, {zlg, id});
        // The order is quantity in, value in, average and position id, the same as the parameters
        // of the update u.
        std::vector<std::array<QVariant, 4>> redovi;
        while (c.next()) {
            const double ku = c.value(1).toDouble() + c.value(5).toDouble();
            // The value received is stored to the cent, as the posting stores it.
            const double nu = c.value(3).toDouble() +
                              ZaokruziNaParno(c.value(5).toDouble() * c.value(6).toDouble(), 2);
            // For the first receipt on a position, 3.333 * 99.99 = 333.26667 is stored as 333.27.
            // That gives 833.27 over 13.333 pieces, an average of about 62.50. Without the
            // rounding, 10,000 lines would leave the totals about 33.3 apart and the comparison
            // would fail.
            const double ost = ku - c.value(2).toDouble();
            redovi.push_back(
                {ku, nu, ost != 0 ? (nu - c.value(4).toDouble()) / ost : 0.0, c.value(0)});
        }
        // Ends the read before the updates and the commit, and frees the statement for the next
        // receipt.
        c.finish();
        for (const auto& r : redovi) izvrsiPri(u, {r[0], r[1], r[2], r[3]});
        izvrsiPri(d, {dokPri, dan, id, dan.date().year()});
        // Calculation numbers run from 1 in the same order as the new ordinals.
        izvrsiPri(h, {++kalk, id});
        t.Potvrdi();
    }
    const double sirovo = sekundi(tm);
    const QString sirovoPosle = stanje();
    std::printf(
        "  Proknjizi SVE u robno, %d prijemnica: %.4f s, sirovo %.4f s: odnos %.2f (cilj "
        "<= 3)\n",
        redova, nase, sirovo, sirovo > 0 ? nase / sirovo : 0.0);
    if (posle != sirovoPosle)
        std::printf("  razlicito stanje: %s i %s\n", qPrintable(posle), qPrintable(sirovoPosle));
    // Requires that the register listed exactly the receipts inserted here and that both sides
    // ended in the same state.
    return redova == kPrijemnica && posle == sirovoPosle;
}

}  // namespace

// The first two results are stored before they are combined, so a mismatch in one measurement does
// not stop the others from running. An exception still ends them all.
bool MeriPrijemnice(const QSqlDatabase& db) {
    const bool knjizenje = meriKnjizenjePri(db);
    const bool sve = meriSvePri(db);
    return meriListuPri(db) && knjizenje && sve;
}

}  // namespace zorel::bench
