// Transfer notes and internal receipts at size. 1,000 transfers (or internal receipts with an
// issuing location) of 20 lines from a location at purchase prices into one at selling prices,
// each line at a new selling price so that the stock held at the destination is levelled first;
// each posted through its class in its own transaction, and the same rows written raw in turn
// (the levelling's header, lines and journal row, the positions of both locations, the lines'
// prices, the posted flag and the document's journal row), checked to add up alike; then all
// unposted in reverse order, against the raw reversal (goal: within 3 times). And a year's
// summary transfers listed through clsZbirnaPrenosnica against one raw query of the same
// columns (goal: within 2 times).
#include "bench/SiroviUpisi.h"
#include "bench/Velicina.h"
#include "bench/stock/DveBaze.h"
#include "bench/stock/Prenosnice.h"

#include "bench/Merenja.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/prenosnice/clsZbirnaPrenosnica.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// With 1,000 documents of 20 lines over 2,000 articles, each article comes up ten times, once in
// every hundred documents. Later documents therefore work on positions that earlier ones changed,
// which is why the order of unposting matters.
const int kPrenosnica = velicina(1000, 10);
constexpr int kStavkiPrenosnice = 20;
const int kArtikalaPrenosnice = velicina(2000, 200);

// `robe` holds the article ids in the order of insertion, so robe[a] is the article numbered a in
// the formulas below. The two databases' copies are compared before anything is posted.
struct Lageri {
    int izvor = 0, ponor = 0;
    std::vector<int> robe;
};

// What a transfer and an internal receipt with an issuing location differ in: their code and
// journal kind, the statements on their tables (the header's columns: firm, source,
// destination, ordinal, number, date; a line's: header, article, ordinal, quantity, selling
// price) and their class.
struct VrstaPrenosa {
    const char* kod;
    int dokId;  // the seeded kind of the journal row
    const char *dokumenti, *klasa;
    // `zaglavlje` and `stavka` take their parameters in the order given above, whatever the
    // table's own columns are called. `kljuc` is the RETURNING clause, appended to the header's
    // insert only on PostgreSQL.
    const char *zaglavlje, *kljuc, *stavka;
    // A line's prices: the source's average and selling price (the average twice when
    // `prosekDvaput`), then its id.
    const char* ceneStavke;
    // Must agree with the number of placeholders in `ceneStavke`: three when false, four when
    // true.
    bool prosekDvaput;
    const char* proknjizeno;  // the header's flag, calculation number, id
    // Both are embedded in brackets as subqueries of a larger SELECT, so each must return a single
    // value.
    const char *zbirStavki, *zbirZaglavlja;
    // Each takes a document's id and works through a new object of the class, so no state is
    // carried from one document to the next.
    std::function<bool(int)> proknjizi, rasknjizi;
};

// The lines are inserted with Spren_Pros_Cena and Spren_Prod_Cena_VP at 0, and `ceneStavke` fills
// both in at posting. The sum of quantity times average price is therefore 0 before the first
// posting.
const VrstaPrenosa kVrstaPrenosnica{
    .kod = "PREN",
    .dokId = 7,
    .dokumenti = "prenosnica",
    .klasa = "clsPrenosnica",
    .zaglavlje =
        "INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
        "Zpren_Br_Dok, Zpren_Datum) VALUES (1, ?, ?, ?, ?, ?)",
    .kljuc = " RETURNING Zpren_Id",
    .stavka =
        "INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, Spren_Kolicina, "
        "Spren_Pros_Cena, Spren_Prod_Cena, Spren_Prod_Cena_VP) VALUES (?, ?, 4, ?, ?, 0, "
        "?, 0)",
    .ceneStavke =
        "UPDATE Stv_Pren SET Spren_Pros_Cena = ?, Spren_Prod_Cena_VP = ? WHERE "
        "Spren_Id = ?",
    .prosekDvaput = false,
    .proknjizeno =
        "UPDATE Zag_Pren SET Zpren_Proknjizeno_Rob = ?, Zpren_Rbr_Kalk = ? WHERE "
        "Zpren_Id = ?",
    .zbirStavki = "SELECT SUM(Spren_Kolicina * Spren_Pros_Cena) FROM Stv_Pren",
    .zbirZaglavlja = "SELECT SUM(Zpren_Proknjizeno_Rob) FROM Zag_Pren",
    .proknjizi = [](int id) { return clsPrenosnica().Proknjizi(id, true, true); },
    .rasknjizi = [](int id) { return clsPrenosnica().Rasknjizi(id); }};

// The average price goes into two columns here, Sip_Cena and Sip_Cena_Izlaz, with the selling
// price bound between them, hence `prosekDvaput`. In the header the issuing location comes first,
// as the source does for a transfer.
const VrstaPrenosa kVrstaInternePrijemnice{
    .kod = "INPRI",
    .dokId = 13,
    .dokumenti = "interna prijemnica",
    .klasa = "clsInternaPrijemnica",
    .zaglavlje =
        "INSERT INTO Zint_Pri (Kom_Id, Zlg_Id_Izlaz, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, "
        "Zip_Datum) VALUES (1, ?, ?, ?, ?, ?)",
    .kljuc = " RETURNING Zip_Id",
    .stavka =
        "INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Por_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, "
        "Sip_Prod_Cena, Sip_Cena_Izlaz) VALUES (?, ?, 4, ?, ?, 0, ?, 0)",
    .ceneStavke =
        "UPDATE Sint_Pri SET Sip_Cena = ?, Sip_Prod_Cena_Izlaz = ?, Sip_Cena_Izlaz = ? "
        "WHERE Sip_Id = ?",
    .prosekDvaput = true,
    .proknjizeno =
        "UPDATE Zint_Pri SET Zip_Proknjizeno_Rob = ?, Zip_Rbr_Kalk = ? WHERE "
        "Zip_Id = ?",
    .zbirStavki = "SELECT SUM(Sip_Kolicina * Sip_Cena) FROM Sint_Pri",
    .zbirZaglavlja = "SELECT SUM(Zip_Proknjizeno_Rob) FROM Zint_Pri",
    .proknjizi = [](int id) { return clsInternaPrijemnica().Proknjizi(id); },
    .rasknjizi = [](int id) { return clsInternaPrijemnica().Rasknjizi(id); }};

// Rounds to two decimals, halves away from zero: 10.13 * 1.25 = 12.6625 becomes 12.66.
double naCente(double x) { return std::round(x * 100.0) / 100.0; }

int noviId(QSqlQuery& q, bool pg, const char* sta) {
    // q.next() is needed only where the insert has a RETURNING clause, to step onto the returned
    // row. On the other engine the id comes from lastInsertId(), and calling next() there would
    // look for a row that an insert does not give.
    if (!q.exec() || (pg && !q.next())) throw Greska(s("Bench"), QLatin1String(sta));
    const int id = pg ? q.value(0).toInt() : q.lastInsertId().toInt();
    // Frees the result so that the caller can bind and execute the same prepared statement again.
    q.finish();
    return id;
}

// The transfer i's line k: its article, quantity and new selling price (with cents, each
// different from the one the article's previous transfer left).
int robaPrenosa(int i, int k) { return (i * kStavkiPrenosnice + k) % kArtikalaPrenosnice; }
// Runs from 1.333 to 2.333 in steps of 0.25. Ten transfers of one article take at most 23.33 from
// the source's 1000.5, so its stock stays well above zero.
double kolicinaPrenosa(int i, int k) { return 1.333 + ((i + k) % 5) * 0.25; }
double cenaPrenosa(int i, int k) { return naCente(20.0 + (i % 997) * 0.37 + k * 0.01); }
QDateTime danPrenosa(int godina, int i) {
    // Integer division spreads the documents over the year without ever going back: of 1,000,
    // number 500 falls 182 days after 1 January and number 999 falls 363 days after it. Dates and
    // ordinals thus rise together.
    return QDateTime(QDate(godina, 1, 1).addDays(i * 364 / kPrenosnica), QTime(0, 0));
}

// Both locations, the articles with their positions (cents, fractional quantities) and the
// documents with their lines, unposted; the same ids in either database.
Lageri napuniPrenosnice(const QSqlDatabase& db, int godina, const VrstaPrenosa& v) {
    // Decides how new ids are obtained: a RETURNING clause on PostgreSQL, lastInsertId()
    // otherwise.
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    Lageri l;
    Transakcija t(db);
    const auto lager = [&](int rbr, const char* naziv, int prodCen) {
        return Sql::skalar(db,
                           s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                             "Zlg_Aktivan) VALUES (1, :r, :n, :p, -1) RETURNING Zlg_Id"),
                           {{s("r"), rbr}, {s("n"), QLatin1String(naziv)}, {s("p"), prodCen}})
            .toInt();
    };
    // The last argument is Zlg_Prod_Cen: 0 for the source, kept at purchase prices, and -1 for the
    // destination, kept at selling prices. Both calls must keep this order for the ids to come out
    // alike in the two databases.
    l.izvor = lager(1, "Veleprodaja", 0);
    l.ponor = lager(2, "Prodavnica", -1);
    QSqlQuery r(db), p(db);
    r.prepare(s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna) "
                "VALUES (1, 13, 4, ?, ?, -1)") +
              (pg ? s(" RETURNING Rob_Id") : QString()));
    // Seven values are bound per position: location, article, quantity in, average price, selling
    // price, purchase value in and selling value in. Everything issued starts at 0.
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
          "Slg_Prod_Vred_Izl, Slg_Minimalna_Kolicina, Slg_Maksimalna_Kolicina, "
          "Slg_Optimalna_Kolicina, Slg_Oznaka) VALUES (?, ?, ?, 0, ?, ?, ?, 0, ?, 0, 0, 0, "
          "0, '')"));
    for (int a = 0; a < kArtikalaPrenosnice; ++a) {
        r.bindValue(0, s("%1").arg(a + 1, 5, 10, QLatin1Char('0')));
        r.bindValue(1, s("Artikal %1").arg(a + 1));
        l.robe.push_back(noviId(r, pg, "INSERT robe nije uspeo"));
        // Gives 500 different purchase prices, from 10.00 to 74.87, repeating after that.
        const double nab = naCente(10.0 + (a % 500) * 0.13);
        // The source holds plenty at its purchase price; the destination 7.5 at its own.
        const double kol[] = {1000.5, 7.5}, cena[] = {nab, naCente(nab * 1.25)};
        for (int m = 0; m < 2; ++m) {
            // For the first article, at 10.00, the source gets 1000.5 pieces worth 10005 and no
            // selling value. The destination gets 7.5 pieces worth 75 at purchase price and 7.5 *
            // 12.50 = 93.75 at selling price. Keeping value and quantity times price equal at the
            // start gives the levelling a sound base.
            const QVariant v[] = {m == 0 ? l.izvor : l.ponor,
                                  l.robe.back(),
                                  kol[m],
                                  nab,
                                  m == 0 ? naCente(nab * 1.1) : cena[1],
                                  kol[m] * nab,
                                  m == 0 ? 0.0 : kol[m] * cena[1]};
            for (int k = 0; k < 7; ++k) p.bindValue(k, v[k]);
            if (!p.exec()) throw Greska(s("Bench"), s("INSERT pozicije nije uspeo"));
        }
    }
    QSqlQuery z(db), st(db);
    z.prepare(QLatin1String(v.zaglavlje) + (pg ? QLatin1String(v.kljuc) : QString()));
    st.prepare(QLatin1String(v.stavka));
    const QString yy = QString::number(godina % 100);
    for (int i = 0; i < kPrenosnica; ++i) {
        // The order follows the header's columns: source, destination, ordinal, number, date. The
        // date passes through Dijalekt::zaVezivanje because the same statement is used on both
        // engines.
        const QVariant zv[] = {l.izvor, l.ponor, i + 1, s("%1/%2").arg(i + 1).arg(yy),
                               Dijalekt::zaVezivanje(Dijalekt::motor(db), danPrenosa(godina, i))};
        for (int k = 0; k < 5; ++k) z.bindValue(k, zv[k]);
        const int id = noviId(z, pg, "INSERT prenosnice nije uspeo");
        // The raw postings address documents as i + 1 and never look their ids up, so the tables
        // must start empty and number from 1. Any gap stops the run here, before wrong rows could
        // be updated.
        if (id != i + 1) throw Greska(s("Bench"), s("sifre prenosnica se razlikuju"));
        for (int k = 0; k < kStavkiPrenosnice; ++k) {
            // The selling price bound here is the document's new one. It differs from the
            // destination's current price, which is what makes a levelling necessary.
            const QVariant w[] = {id, l.robe[size_t(robaPrenosa(i, k))], k + 1,
                                  kolicinaPrenosa(i, k), cenaPrenosa(i, k)};
            for (int c = 0; c < 5; ++c) st.bindValue(c, w[c]);
            if (!st.exec()) throw Greska(s("Bench"), s("INSERT stavke nije uspeo"));
        }
    }
    t.Potvrdi();
    return l;
}

// The rows a posting and an unposting leave, written raw with statements prepared once; the
// positions kept in memory, each posting's previous values kept for its reversal.
class SirovePrenosnice {
  public:
    // The statements must stand in the order of the index constants kPoz to kPonistiDnev at the
    // end of the class; inserting one in the middle shifts all that follow. `v` is kept by
    // reference and must outlive the object, which the namespace constants passed here do.
    SirovePrenosnice(QSqlDatabase db, const Lageri& l, int godina, const VrstaPrenosa& v)
        : v_(v),
          l_(l),
          godina_(godina),
          u_(db,
             {"UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Kol_Izl = ?, Slg_Pros_Cen = ?, "
              "Slg_Prod_Cen = ?, Slg_Nab_Vred_Ul = ?, Slg_Nab_Vred_Izl = ?, Slg_Prod_Vred_Ul = ?, "
              "Slg_Prod_Vred_Izl = ? WHERE Slg_Id = ?",
              "INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum, "
              "Zniv_Datum_Knjizenja, Zniv_Dok_Osnov, Zniv_Ident, Zniv_Proknjizeno_Rob) VALUES (1, "
              "?, ?, ?, ?, ?, ?, ?, -1) RETURNING Zniv_Id",
              "INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, Sniv_Stara_Cena, "
              "Sniv_Nova_Cena, Sniv_Nova_Cena_Bez_PDV, Sniv_Nab_Cena) VALUES (?, ?, ?, ?, ?, ?, 0, "
              "?)",
              "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, Dnev_Ident, "
              "Dnev_Opis, Dnev_Knj, Kor_Id, Dnev_Datum_Sys, Dnev_Vreme_Sys) VALUES (1, ?, ?, ?, ?, "
              "?, ?, -1, 1, ?, ?)",
              v.ceneStavke, v.proknjizeno, "DELETE FROM Stv_Niv WHERE Zniv_Id = ?",
              "DELETE FROM Zag_Niv WHERE Zniv_Id = ?",
              "DELETE FROM Dnevnik WHERE Dnev_Dok = 'NIV' AND Dnev_Ident = ?",
              "UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Dnev_Dok = ? AND Dnev_Ident = ?"}) {
        // Read once and reused for every journal row, so the postings do not pay for reading the
        // clock.
        sad_ = QDateTime::currentDateTime();
        // All positions are loaded before the first posting, so the postings need no SELECT of
        // their own. The database must already be filled, and nothing else may change Stv_Lag
        // while this object is in use.
        RecordSet rs = Sql::upit(db, s("SELECT Slg_Id, Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                                       "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, "
                                       "Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl "
                                       "FROM Stv_Lag"));
        for (; !rs.Eof(); rs.MoveNext()) {
            // The values fill Pozicija in the order its fields are declared: the id from column 0,
            // then columns 3 to 10. Columns 1 and 2 make up the key.
            Pozicija p{rs.value(0).toInt(),    rs.value(3).toDouble(), rs.value(4).toDouble(),
                       rs.value(5).toDouble(), rs.value(6).toDouble(), rs.value(7).toDouble(),
                       rs.value(8).toDouble(), rs.value(9).toDouble(), rs.value(10).toDouble()};
            pozicije_[{rs.value(1).toInt(), rs.value(2).toInt()}] = p;
        }
        // Sized in advance because both vectors are indexed by document number and not appended
        // to.
        pre_.resize(kPrenosnica);
        znivId_.resize(kPrenosnica);
    }

    // Two passes over the lines: the first levels the price of the destination's stock, the second
    // moves the goods. The second relies on the first, since it values the received goods at the
    // selling price that the levelling has just set. Everything is written in one transaction per
    // document.
    void proknjizi(int i) {
        u_.zapocni();
        std::vector<std::pair<Pozicija*, Pozicija>>& pre = pre_[size_t(i)];
        const QVariant dan = danPrenosa(godina_, i);
        // The levelling of the stock held at the destination, posted with its journal row.
        const int zniv =
            u_.vrednost(kZniv, {l_.ponor, i + 1,
                                s("%1/%2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(godina_ % 100),
                                dan, dan, QLatin1String(v_.kod), i + 1})
                .toInt();
        // The id is checked because the levelling's lines and its journal row both refer to it.
        if (zniv <= 0) throw Greska(s("Bench"), s("INSERT nivelacije nije uspeo"));
        znivId_[size_t(i)] = zniv;
        for (int k = 0; k < kStavkiPrenosnice; ++k) {
            // Every pair of location and article was loaded by the constructor. For a missing key,
            // operator[] would create an empty position with id 0, and the update would then match
            // no row.
            Pozicija& d = pozicije_[{l_.ponor, l_.robe[size_t(robaPrenosa(i, k))]}];
            // The copy is taken before any change, so it holds the state to which the unposting
            // returns.
            pre.push_back({&d, d});
            // `drzi` is the quantity held before this document's goods arrive; only that stock is
            // revalued, and the new goods come in at the new price already.
            const double nova = cenaPrenosa(i, k), drzi = d.kolUl - d.kolIzl;
            u_.upisi(kSniv,
                     {zniv, l_.robe[size_t(robaPrenosa(i, k))], k + 1, drzi, d.prod, nova, d.pros});
            // For article 0 in transfer 0, 7.5 pieces go from 12.50 to 20.00, which adds 56.25.
            // The selling value rises from 93.75 to 150.00, again 7.5 times the price. The
            // difference is rounded to cents before it is added.
            d.prodUl += naCente(drzi * (nova - d.prod));
            d.prod = nova;
            upisi(d);
        }
        // Each document uses two journal ordinals, the levelling the odd one and the document
        // itself the even one: document 0 has 1 and 2, document 1 has 3 and 4.
        dnevnik(20, 2 * i + 1, dan, s("NIV"), zniv);
        for (int k = 0; k < kStavkiPrenosnice; ++k) {
            const int rob = l_.robe[size_t(robaPrenosa(i, k))];
            const double q = kolicinaPrenosa(i, k);
            Pozicija& iz = pozicije_[{l_.izvor, rob}];
            // The source is touched only in this pass, so its copy is taken here. The destination
            // was already saved in the first pass, before the levelling, and must not be saved
            // again in its changed state.
            pre.push_back({&iz, iz});
            // Issuing goods takes them out at the current average and leaves that average as it
            // is, so this one price serves the source, the line and the destination.
            const double pros = iz.pros;
            iz.kolIzl += q;
            iz.nabIzl += q * pros;
            iz.prodIzl += q * iz.prod;
            upisi(iz);
            // The vector grows to fit the statement: average, selling price, id for a transfer;
            // average, selling price, average, id for an internal receipt.
            std::vector<QVariant> v{pros, iz.prod};
            if (v_.prosekDvaput) v.push_back(pros);
            v.push_back(i * kStavkiPrenosnice + k + 1);
            u_.upisi(kCeneStavke, v);
            Pozicija& d = pozicije_[{l_.ponor, rob}];
            d.kolUl += q;
            d.nabUl += q * pros;
            // d.prod is the new price by now. For article 0 in transfer 0, 1.333 pieces at 20.00
            // add 26.66 to the 150.00 left by the levelling, giving 176.66 for 8.833 pieces.
            d.prodUl += q * d.prod;
            // The weighted average is the purchase value held divided by the quantity held: 88.33
            // / 8.833 = 10.00 for the first article. The test keeps the old average when no stock
            // is left, where the division would be by zero or give a meaningless price.
            if (d.kolUl - d.kolIzl > 0) d.pros = (d.nabUl - d.nabIzl) / (d.kolUl - d.kolIzl);
            upisi(d);
        }
        // Sets the posted flag to -1, with the calculation number and the document's id both equal
        // to i + 1.
        u_.upisi(kProknjizeno, {-1, i + 1, i + 1});
        dnevnik(v_.dokId, 2 * i + 2, dan, QLatin1String(v_.kod), i + 1);
        u_.potvrdi();
    }

    // Puts back the copies taken at posting instead of computing the movements backwards, so it
    // needs the document to have been posted by this same object. Documents must be undone from
    // the last to the first: transfers 0 and 100 share articles, and undoing 0 first would let the
    // later undoing of 100 bring the effect of 0 back.
    void rasknjizi(int i) {
        u_.zapocni();
        std::vector<std::pair<Pozicija*, Pozicija>>& pre = pre_[size_t(i)];
        // Going backwards means that the oldest copy is written last, so the state before the
        // document would win even if a position had been saved more than once.
        for (auto it = pre.rbegin(); it != pre.rend(); ++it) {
            *it->first = it->second;
            upisi(*it->first);
        }
        // Without this, posting the same document again would add to the old copies, and its
        // reversal would go through both sets.
        pre.clear();
        // All three deletions take the levelling's id: its lines, then its header, then its
        // journal row.
        for (const size_t n : {kBrisiSniv, kBrisiZniv, kBrisiDnev})
            u_.upisi(n, {znivId_[size_t(i)]});
        // The document's own journal row stays and only loses its posted mark, while the
        // levelling's row is deleted. The totals count rows with Dnev_Knj <> 0, so both are gone
        // from the sum.
        u_.upisi(kPonistiDnev, {QLatin1String(v_.kod), i + 1});
        // Clears the flag and the calculation number. The prices written into the lines are not
        // reset.
        u_.upisi(kProknjizeno, {0, 0, i + 1});
        u_.potvrdi();
    }

  private:
    // The statements' places in u_.
    static constexpr size_t kPoz = 0, kZniv = 1, kSniv = 2, kDnev = 3, kCeneStavke = 4,
                            kProknjizeno = 5, kBrisiSniv = 6, kBrisiZniv = 7, kBrisiDnev = 8,
                            kPonistiDnev = 9;
    // The order of the fields matters: the constructor fills them by position, in the order in
    // which the columns are selected.
    struct Pozicija {
        int id = 0;
        double kolUl = 0, kolIzl = 0, pros = 0, prod = 0, nabUl = 0, nabIzl = 0, prodUl = 0,
               prodIzl = 0;
    };
    // Writes the whole row, changed or not, with the id last for the WHERE clause. `nabUl` to
    // `prodIzl` are running totals, so the values are replaced and not added to in SQL.
    void upisi(const Pozicija& p) {
        u_.upisi(kPoz,
                 {p.kolUl, p.kolIzl, p.pros, p.prod, p.nabUl, p.nabIzl, p.prodUl, p.prodIzl, p.id});
    }
    // Dok_Id: the seeded kinds of the transfer (7) and the levelling (20).
    void dnevnik(int dokId, int redBr, const QVariant& dan, const QString& kod, int ident) {
        // The description is built from code and number, for example "NIV br. 1". The same moment
        // is bound to both the system date and the system time column.
        u_.upisi(kDnev,
                 {dokId, redBr, dan, kod, ident, s("%1 br. %2").arg(kod).arg(ident), sad_, sad_});
    }

    const VrstaPrenosa& v_;
    Lageri l_;
    int godina_;
    SiroviUpisi u_;
    QVariant sad_;
    // The key is location, then article. `pre_` keeps pointers to the values, which std::map
    // leaves valid when other entries are added; a vector or a hash table with open addressing
    // would not promise that.
    std::map<std::pair<int, int>, Pozicija> pozicije_;
    // One list per document, each entry pairing a position with its values before the change.
    std::vector<std::vector<std::pair<Pozicija*, Pozicija>>> pre_;
    std::vector<int> znivId_;
};

// What the rows add up to: the positions' quantities and values, the levellings and their
// lines, the posted journal rows and the lines' prices.
std::vector<double> zbiroviPrenosnica(const QSqlDatabase& db, const VrstaPrenosa& v) {
    QSqlQuery q(db);
    // Gives eleven values: 0 to 5 the sums over the positions, 6 and 7 the levellings and their
    // lines, 8 the posted journal rows, 9 the value of the document's lines and 10 the sum of the
    // header flags. After 1,000 postings, places 6 to 8 should read 1000, 20000 and 2000, and
    // place 10 should read -1000.
    if (!q.exec(s("SELECT SUM(Slg_Kol_Ul), SUM(Slg_Kol_Izl), SUM(Slg_Nab_Vred_Ul), "
                  "SUM(Slg_Nab_Vred_Izl), SUM(Slg_Prod_Cen), SUM(Slg_Prod_Vred_Ul), "
                  "(SELECT COUNT(*) FROM Zag_Niv), (SELECT COUNT(*) FROM Stv_Niv), "
                  "(SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Knj <> 0), (") +
                QLatin1String(v.zbirStavki) + s("), (") + QLatin1String(v.zbirZaglavlja) +
                s(") FROM Stv_Lag")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    std::vector<double> r;
    for (int k = 0; k < 11; ++k) r.push_back(q.value(k).toDouble());
    return r;
}

bool isteSume(const char* motor, const char* kada, const std::vector<double>& a,
              const std::vector<double>& b) {
    // Nothing is printed on agreement. On a difference every pair is listed with its place, which
    // is the column order of zbiroviPrenosnica, so the place tells which total went wrong.
    if (isti(a, b)) return true;
    std::fprintf(stderr, "%s: dokumenti i sirov upis se ne slazu %s:\n", motor, kada);
    for (size_t k = 0; k < a.size(); ++k)
        std::fprintf(stderr, "  %zu: %.6f / %.6f\n", k, a[k], b[k]);
    return false;
}

bool izmeriVrstu(const char* motor, const std::function<QString(const char*)>& novaBaza,
                 const VrstaPrenosa& v) {
    return naDveBaze(
        motor, novaBaza, std::string(v.kod) + "_dokumenti", [&](const QSqlDatabase& sirova) {
            bool ok = true;
            const int godina = QDate::currentDate().year();
            // The two databases are filled by the same code, one for the class and one for the raw
            // writes. The comparison below makes certain that equal ids mean the same articles and
            // locations in both.
            const Lageri l = napuniPrenosnice(modBaza::cnBaza(), godina, v);
            const Lageri ls = napuniPrenosnice(sirova, godina, v);
            if (ls.robe != l.robe || ls.izvor != l.izvor || ls.ponor != l.ponor)
                throw Greska(s("Bench"), s("sifre se razlikuju"));
            // The lines keep the prices they posted at; the rest comes back to where it began.
            const auto bezCena = [](std::vector<double> z) {
                // Place 9 is the sum from `zbirStavki`. It starts at 0 and keeps the posted value
                // after unposting, so it cannot be held against the start. If a total is added
                // before it in zbiroviPrenosnica, this number must move too.
                z.erase(z.begin() + 9);
                return z;
            };
            // Taken before the first posting. The raw database is enough here, because both were
            // filled alike.
            const std::vector<double> pocetak = bezCena(zbiroviPrenosnica(sirova, v));
            std::optional<SirovePrenosnice> sirovo;
            // Built only after the filling, since the constructor loads the positions from the
            // database.
            sirovo.emplace(sirova, ls, godina, v);
            // The raw callbacks receive the document's index from 0, and add 1 themselves where an
            // id is needed. They capture `sirovo` by reference, so it has to stay alive until this
            // call returns.
            ok = knjiziIRasknjizi({.motor = motor,
                                   .dokumenti = v.dokumenti,
                                   .klasa = v.klasa,
                                   .n = kPrenosnica,
                                   .proknjizi = v.proknjizi,
                                   .rasknjizi = v.rasknjizi,
                                   .sirovoProknjizi = [&](int i) { sirovo->proknjizi(i); },
                                   .sirovoRasknjizi = [&](int i) { sirovo->rasknjizi(i); },
                                   .poKnjizenju =
                                       [&] {
                                           // All eleven totals must agree after posting, including
                                           // the prices written into the lines.
                                           return isteSume(motor, "posle knjizenja",
                                                           zbiroviPrenosnica(modBaza::cnBaza(), v),
                                                           zbiroviPrenosnica(sirova, v));
                                       },
                                   .poRasknjizavanju =
                                       [&] {
                                           // Two tests: the class against the raw rows on all
                                           // totals, then the raw rows against the start without
                                           // the line prices. Together they also show that the
                                           // class's rows returned to the start.
                                           return isteSume(motor, "posle rasknjizavanja",
                                                           zbiroviPrenosnica(modBaza::cnBaza(), v),
                                                           zbiroviPrenosnica(sirova, v)) &&
                                                  isteSume(motor, "prema pocetku", pocetak,
                                                           bezCena(zbiroviPrenosnica(sirova, v)));
                                       },
                                   .nasa = modBaza::cnBaza(),
                                   .sirova = sirova},
                                  QStringLiteral("%1 %2 x %3 stavki sa nivelacijom (zbirovi isti)")
                                      .arg(kPrenosnica)
                                      .arg(QLatin1String(v.dokumenti))
                                      .arg(kStavkiPrenosnice)
                                      .toLatin1()
                                      .constData());
            // Drops the prepared statements on the raw connection before the lambda hands control
            // back to naDveBaze.
            sirovo.reset();
            return ok;
        });
}

}  // namespace

bool izmeriPrenosnice(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    return izmeriVrstu(motor, novaBaza, kVrstaPrenosnica);
}

bool izmeriInternePrijemnice(const char* motor,
                             const std::function<QString(const char*)>& novaBaza) {
    return izmeriVrstu(motor, novaBaza, kVrstaInternePrijemnice);
}

namespace {

// One source supplies four destinations, and each pair has a summary of five transfers with ten
// lines per day. A day thus gives 200 lines, and a full year 1,460 summaries, 7,300 transfers and
// 73,000 lines.
constexpr int kParovaZbirne = 4;
constexpr int kPrenosaUZbirnoj = 5;
constexpr int kStavkiZbirne = 10;
const int kDanaZbirne = velicina(365, 20);  // the days of the year that have them

// A year of summaries, a day and a pair each, their transfers and lines with cents.
void napuniZbirne(const QSqlDatabase& db, int godina) {
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    const Dijalekt::Motor m = Dijalekt::motor(db);
    Transakcija t(db);
    std::vector<int> lageri, robe;
    // The <= makes five locations: number 0 is the source at purchase prices, and 1 to 4 are the
    // destinations at selling prices.
    for (int k = 0; k <= kParovaZbirne; ++k)
        lageri.push_back(
            Sql::skalar(
                db,
                s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                  "Zlg_Prod_Cen, Zlg_Aktivan) VALUES (1, :r, :n, :p, -1) "
                  "RETURNING Zlg_Id"),
                {{s("r"), k + 1}, {s("n"), s("Lager %1").arg(k + 1)}, {s("p"), k == 0 ? 0 : -1}})
                .toInt());
    QSqlQuery r(db), zp(db), z(db), st(db);
    r.prepare(s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna) "
                "VALUES (1, 13, 4, ?, ?, -1)") +
              (pg ? s(" RETURNING Rob_Id") : QString()));
    // The 500 must match the modulus used when the lines choose their article below; a smaller
    // count here would index past the end of `robe`.
    for (int a = 0; a < 500; ++a) {
        r.bindValue(0, s("Z%1").arg(a + 1));
        r.bindValue(1, s("Artikal %1").arg(a + 1));
        robe.push_back(noviId(r, pg, "INSERT robe nije uspeo"));
    }
    zp.prepare(s("INSERT INTO Zbirna_Prenosnica (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zp_Red_Br, "
                 "Zp_Br_Dok, Zp_Datum) VALUES (1, ?, ?, ?, ?, ?)") +
               (pg ? s(" RETURNING Zp_Id") : QString()));
    // Zp_Id ties each transfer to its summary, so the summary's header has to be inserted first.
    // The transfers are written as posted, with the flag at -1, without passing through the class.
    z.prepare(s("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, Zpren_Red_Br, "
                "Zpren_Br_Dok, Zpren_Datum, Zp_Id, Zim_Id, Zpren_Proknjizeno_Rob) VALUES (1, ?, "
                "?, ?, ?, ?, ?, ?, -1)") +
              (pg ? s(" RETURNING Zpren_Id") : QString()));
    st.prepare(
        s("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, Spren_Kolicina, "
          "Spren_Pros_Cena, Spren_Prod_Cena, Spren_Prod_Cena_VP) VALUES (?, ?, 4, ?, ?, ?, "
          "?, ?)"));
    // Both counters run through the whole year and are not restarted per day or per pair, so
    // ordinals stay unique.
    int rbr = 0, pren = 0;
    for (int d = 0; d < kDanaZbirne; ++d) {
        const QVariant dan =
            Dijalekt::zaVezivanje(m, QDateTime(QDate(godina, 1, 1).addDays(d), QTime(0, 0)));
        for (int p = 1; p <= kParovaZbirne; ++p) {
            ++rbr;
            // The number is padded to at least three digits, 001 for the first, and simply grows
            // beyond that: the last of a full year is 1460.
            const QVariant v[] = {lageri[0], lageri[size_t(p)], rbr,
                                  s("%1/%2").arg(rbr, 3, 10, QLatin1Char('0')).arg(godina % 100),
                                  dan};
            for (int k = 0; k < 5; ++k) zp.bindValue(k, v[k]);
            const int zpId = noviId(zp, pg, "INSERT zbirne nije uspeo");
            for (int n = 0; n < kPrenosaUZbirnoj; ++n) {
                ++pren;
                const QVariant w[] = {
                    lageri[0], lageri[size_t(p)], pren, s("%1").arg(pren), dan, zpId, pren};
                for (int k = 0; k < 7; ++k) z.bindValue(k, w[k]);
                const int zprenId = noviId(z, pg, "INSERT prenosnice nije uspeo");
                for (int k = 0; k < kStavkiZbirne; ++k) {
                    const double nab = naCente(10.0 + ((pren + k) % 300) * 0.17);
                    // Ten neighbouring articles are chosen, so none repeats within a transfer.
                    // Quantities go from 0.25 to 2.248. A purchase price of 10.17 gives a selling
                    // price of 14.64 and a Spren_Prod_Cena_VP of 12.20, so the three value sums
                    // differ and a mix-up of columns would show.
                    const QVariant x[] = {zprenId,
                                          robe[size_t((pren * 7 + k) % 500)],
                                          k + 1,
                                          0.25 + ((pren + k) % 7) * 0.333,
                                          nab,
                                          naCente(nab * 1.44),
                                          naCente(nab * 1.2)};
                    for (int c = 0; c < 7; ++c) st.bindValue(c, x[c]);
                    if (!st.exec()) throw Greska(s("Bench"), s("INSERT stavke nije uspeo"));
                }
            }
        }
    }
    t.Potvrdi();
}

}  // namespace

bool izmeriZbirnePrenosnice(const char* motor,
                            const std::function<QString(const char*)>& novaBaza) {
    bool ok = true;
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("zbirne"));
        // The firm must be 1, as in the inserted rows and in the parameter of the raw query.
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        const QSqlDatabase db = modBaza::cnBaza();
        napuniZbirne(db, QDate::currentDate().year());
        analiziraj(db);
        // Starting values larger than any real run, so the first round replaces them; after that
        // the shortest time of the five rounds is kept for each side.
        double nase = 1e9, raw = 1e9;
        int redova = 0, sirovih = 0;
        double zbir[2] = {};
        // Each round runs the raw query and then the class, so both get the benefit of data
        // already cached, and taking the minimum drops the slow first round.
        for (int p = 0; p < 5; ++p) {
            QElapsedTimer tm;
            tm.start();
            QSqlQuery q(db);
            // Has to be set before the query is executed. It spares Qt from keeping rows already
            // passed, which this loop never goes back to.
            q.setForwardOnly(true);
            // The LEFT JOINs keep a summary that has no transfers or lines, and GROUP BY names
            // every column that is not summed. The fourteenth column, place 13, is the value at
            // selling price used for the comparison.
            Sql::izvrsiUpit(
                q,
                s("SELECT p.Zp_Id, p.Kom_Id, p.Zlg_Id_Izvor, p.Zlg_Id_Ponor, p.Zp_Red_Br, "
                  "p.Zp_Br_Dok, p.Zp_Datum, p.Zp_Proknjizeno_Fin, p.Zp_Rbr_Kalk, li.Zlg_Naziv, "
                  "lp.Zlg_Naziv, SUM(s.Spren_Kolicina * s.Spren_Pros_Cena), "
                  "SUM(s.Spren_Kolicina * s.Spren_Prod_Cena_VP), "
                  "SUM(s.Spren_Kolicina * s.Spren_Prod_Cena) FROM Zbirna_Prenosnica p "
                  "JOIN Zag_Lag li ON li.Zlg_Id = p.Zlg_Id_Izvor JOIN Zag_Lag lp ON lp.Zlg_Id = "
                  "p.Zlg_Id_Ponor LEFT JOIN Zag_Pren z ON z.Zp_Id = p.Zp_Id LEFT JOIN Stv_Pren s "
                  "ON s.Zpren_Id = z.Zpren_Id WHERE p.Kom_Id = :K GROUP BY p.Zp_Id, p.Kom_Id, "
                  "p.Zlg_Id_Izvor, p.Zlg_Id_Ponor, p.Zp_Red_Br, p.Zp_Br_Dok, p.Zp_Datum, "
                  "p.Zp_Proknjizeno_Fin, p.Zp_Rbr_Kalk, li.Zlg_Naziv, lp.Zlg_Naziv ORDER BY "
                  "p.Zp_Datum, p.Zp_Red_Br, p.Zp_Id"),
                {{s("K"), 1}});
            // Reset in every round; otherwise the count and the sum would add up over all five and
            // never match the class's list.
            sirovih = 0;
            zbir[0] = 0;
            while (q.next()) {
                // The other thirteen values are read and thrown away, so the raw time includes
                // fetching every column, as a list would need.
                for (int k = 0; k < 13; ++k) (void)q.value(k);
                zbir[0] += q.value(13).toDouble();
                ++sirovih;
            }
            raw = std::min(raw, double(tm.nsecsElapsed()) / 1e9);
            tm.restart();
            // Building the object belongs to the measured time. The clock is read right after the
            // record count, so the summing loop below is not charged to the class.
            clsZbirnaPrenosnica zp;
            zp.NapuniListu();
            redova = zp.rsLista.RecordCount();
            nase = std::min(nase, double(tm.nsecsElapsed()) / 1e9);
            zbir[1] = 0;
            // Goes through the whole list to add up Prodajna_Vrednost, the counterpart of place 13
            // in the raw query.
            for (zp.rsLista.MoveFirst(); !zp.rsLista.Eof(); zp.rsLista.MoveNext())
                zbir[1] += zp.rsLista.value(s("Prodajna_Vrednost")).toDouble();
        }
        const int zbirnih = kDanaZbirne * kParovaZbirne;
        std::printf("%s: zbirne prenosnice za godinu, %d zbirnih, %d stavki (%d / %d redova)\n",
                    motor, zbirnih, zbirnih * kPrenosaUZbirnoj * kStavkiZbirne, redova, sirovih);
        std::printf("  NapuniListu: %8.3f s, sirov upit %8.3f s: odnos %.2f; cilj <= 2\n", nase,
                    raw, nase / raw);
        // Both sides must give one row per day and pair, and the selling values may differ by less
        // than a cent, since sums of doubles can depend on the order of adding. As above, the time
        // ratio is only printed.
        ok = redova == zbirnih && sirovih == zbirnih && std::fabs(zbir[0] - zbir[1]) < 0.01;
        if (!ok)
            std::fprintf(stderr, "%s: zbirne se ne slazu (%.2f / %.2f)\n", motor, zbir[0], zbir[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Reached after success and after a caught exception alike, so the connection name is free for
    // the next measurement.
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
