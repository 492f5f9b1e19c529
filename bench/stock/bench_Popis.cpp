// The stocktaking at size: one location and 20,000 articles with a position each. The
// take-over from the location (F_SPopis, "Prebacivanje stanja sa lagera") against the same
// lines inserted raw in one transaction (goal within 3 times); the sheet opened on the 20,000
// lines against the raw query of its lines (goal within 2 times); "Napravi manjak" over the
// 20,000 lines, each counted one less, against the same header and items inserted raw in one
// transaction (goal within 3 times).
#include "bench/SiroviUpisi.h"
#include "bench/Velicina.h"
#include "bench/stock/Popis.h"

#include "bench/Merenja.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "stock/popis/F_SPopis.h"
#include "stock/popis/clsZPopis.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace zorel::bench {
namespace {

// The filling loop and the checks at the end both read this count, so a run at another size still
// checks itself.
const int kPozicijaBenchPop = velicina(20000, 100);

// Every question answered "Da"; the notices counted.
class OdgovorDaPopis : public modOpsti::RukovalacPorukama {
  public:
    // The handler is installed for exactly as long as this object lives. The destructor sets
    // nullptr, not whatever handler was there before, so two of these must not overlap.
    OdgovorDaPopis() { modOpsti::postaviRukovaocaPorukama(this); }
    ~OdgovorDaPopis() override { modOpsti::postaviRukovaocaPorukama(nullptr); }
    int poruka(int, int, const QString& naslov, const QString& tekst) override {
        // The expected question about deleting the old lines stops the && at once and is not
        // counted. Any other text raises `ostalo`, and only the first five are printed, so a flood
        // of messages cannot bury the results.
        if (tekst != s("Program }e obrisati stare stavke. Jeste li sigurni?") && ++ostalo <= 5)
            std::fprintf(stderr, "poruka: %s: %s\n", qPrintable(naslov), qPrintable(tekst));
        return modOpsti::IzlazDa;
    }
    void obavestenje(const QString& tekst, const QString&) override {
        if (++ostalo <= 5) std::fprintf(stderr, "obavestenje: %s\n", qPrintable(tekst));
    }
    int ostalo = 0;
};

// QSqlQuery::exec only returns false on failure, so the throw is what keeps a failed insert from
// quietly leaving fewer rows than the run is meant to measure.
void izvrsiBenchPop(QSqlQuery& q) {
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

double sekundePop(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// The location with its articles and positions.
int napuniBenchPop(const QSqlDatabase& db) {
    // Everything is filled in one transaction, committed by Potvrdi at the end once every article
    // has its position.
    Transakcija t(db);
    const int zlg =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                          "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
            .toInt();
    QSqlQuery r(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna) "
          "VALUES (1, 13, 4, 750, :s, :n, -1) RETURNING Rob_Id"));
    QSqlQuery p(db);
    // Each position holds 13.333 in and 10 out, so 3.333 is on hand. The quantity in must stay
    // above zero, because the raw take-over selects only positions with Slg_Kol_Ul > 0.
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) "
          "VALUES (:z, :r, 13.333, 10, 99.99, 149.99, 1333.2, 999.9, 0, 0)"));
    for (int i = 0; i < kPozicijaBenchPop; ++i) {
        // Padding to five digits (1 becomes 00001) makes the text order of Rob_Sifra the same as
        // the order of insertion up to 99999 articles.
        r.bindValue(0, s("%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        r.bindValue(1, s("Artikal %1").arg(i + 1));
        izvrsiBenchPop(r);
        if (!r.next()) throw Greska(s("Bench"), s("INSERT robe nije uspeo"));
        const int rob = r.value(0).toInt();
        // The id is read before finish(), which releases the RETURNING result so that the prepared
        // insert can run again for the next article.
        r.finish();
        p.bindValue(0, zlg);
        p.bindValue(1, rob);
        izvrsiBenchPop(p);
    }
    t.Potvrdi();
    return zlg;
}

int zaglavljeBenchPop(const QSqlDatabase& db, int zlg, int rbr) {
    // `rbr` keeps the two headers of this run apart: 1 is filled through the form, 2 by the raw
    // inserts. The date is fixed, so the data does not depend on the day of the run.
    return Sql::skalar(db,
                       s("INSERT INTO Zag_Popis (Kom_Id, Zlg_Id, Zpop_Red_Br, Zpop_Datum) VALUES "
                         "(1, :z, :r, :d) RETURNING Zpop_Id"),
                       {{s("z"), zlg}, {s("r"), rbr}, {s("d"), QDate(2026, 12, 31).startOfDay()}})
        .toInt();
}

int brojBenchPop(const QSqlDatabase& db, const char* sql, int id) {
    // `sql` must carry the one placeholder :i, which takes the header's id.
    return Sql::skalar(db, QLatin1String(sql), {{s("i"), id}}).toInt();
}

}  // namespace

bool izmeriPopis(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("popis"));
    // The same firm number as the Kom_Id of 1 written into the rows here.
    sesija().lngKomId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    bool ok = true;
    try {
        std::printf("%s, popis:\n", motor);
        const int zlg = napuniBenchPop(db);
        analiziraj(db);
        QElapsedTimer tm;

        // The take-over from the location.
        const int z = zaglavljeBenchPop(db, zlg, 1);
        // Declared outside the inner blocks so that it answers for all three measurements, and its
        // count is read after the last one.
        OdgovorDaPopis odgovor;
        double prebacivanje = 0;
        {
            // Both ids are set before Show(). The clock starts only after Show(), so this figure
            // covers PrebaciLager alone, and it is read before the form is destroyed.
            F_SPopis f;
            f.lngZpopId = z;
            f.lngZlgId = zlg;
            f.Show();
            tm.start();
            f.PrebaciLager();
            prebacivanje = sekundePop(tm);
        }
        const int prebaceno =
            brojBenchPop(db, "SELECT COUNT(*) FROM Stv_Popis WHERE Zpop_Id = :i", z);
        // The second header is inserted before the clock restarts, so the raw time covers only the
        // lines.
        const int sirovo = zaglavljeBenchPop(db, zlg, 2);
        tm.restart();
        {
            // The numbers passed to citaj and upisi are places in this list: 0 reads the
            // positions, 1 inserts a line. Building the list falls inside the raw time.
            SiroviUpisi u(db, {"SELECT Rob_Id, Slg_Kol_Ul - Slg_Kol_Izl, Slg_Pros_Cen, "
                               "Slg_Prod_Cen FROM Stv_Lag WHERE Zlg_Id = ? AND Slg_Kol_Ul > 0",
                               "INSERT INTO Stv_Popis (Zpop_Id, Rob_Id, Sb_Id, Spop_Stanje_Lager, "
                               "Spop_Stanje_Popis, Spop_Pros_Cen, Spop_Prod_Cen) VALUES (?, ?, "
                               "NULL, ?, ?, ?, ?)"});
            u.zapocni();
            // The quantity on hand, r[1], is bound twice, as the stock and as the counted
            // quantity: 13.333 - 10 gives 3.333 in both columns, so a fresh sheet shows no
            // difference.
            for (const auto& r : u.citaj(0, {zlg}, 4))
                u.upisi(1, {sirovo, r[0], r[1], r[1], r[2], r[3]});
            u.potvrdi();
        }
        const double sirovoPrebacivanje = sekundePop(tm);
        const int sirovih =
            brojBenchPop(db, "SELECT COUNT(*) FROM Stv_Popis WHERE Zpop_Id = :i", sirovo);
        std::printf(
            "  Prebacivanje stanja sa lagera (%d / %d stavki): %8.3f s, sirovo %8.3f s: odnos "
            "%.2f; cilj <= 3\n",
            prebaceno, sirovih, prebacivanje, sirovoPrebacivanje,
            prebacivanje / sirovoPrebacivanje);
        // Only the row counts decide the result. The ratio to the goal is printed, and a slow run
        // still returns true.
        ok = ok && prebaceno == kPozicijaBenchPop && sirovih == prebaceno;

        // The sheet opened on its lines.
        analiziraj(db);
        int prikazano = 0;
        tm.restart();
        {
            // Unlike the take-over, the clock here runs from before the form is built until after
            // it is destroyed, so opening, loading and closing all count.
            F_SPopis f;
            f.lngZpopId = z;
            f.lngZlgId = zlg;
            f.Show();
            prikazano = f.brojRedova();
        }
        const double ekran = sekundePop(tm);
        tm.restart();
        // The LEFT JOINs keep lines whose article has no unit or manufacturer, or which have no
        // serial number. With inner joins such lines would drop out and the two counts would
        // differ.
        const int sirovihRedova = sirovUpit(
            db,
            s("SELECT s.*, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Bar_Kod, r.Rob_NAZIV, "
              "jm.Jm_Oznaka, r.Tr_Id, r.Grp_Id, d.Pl_Naziv, s.Spop_Stanje_Lager * s.Spop_Pros_Cen "
              "AS Vrednost_Lager, sb.Sb_Broj FROM Stv_Popis s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
              "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id LEFT JOIN Pravna_Lica d ON "
              "d.Pl_Id = r.Pl_Id_Proizvodjac LEFT JOIN Serijski_Brojevi sb ON sb.Sb_Id = s.Sb_Id "
              "WHERE s.Zpop_Id = :z ORDER BY r.Rob_Sifra"),
            {{s("z"), z}});
        const double sirovEkran = sekundePop(tm);

        std::printf(
            "  F_SPopis (%d / %d stavki): %8.3f s, sirov upit %8.3f s: odnos %.2f; cilj "
            "<= 2\n",
            prikazano, sirovihRedova, ekran, sirovEkran, ekran / sirovEkran);
        ok = ok && prikazano == sirovihRedova;

        // The shortage from a count one less on every line.
        Sql::izvrsi(db, s("UPDATE Stv_Popis SET Spop_Stanje_Popis = Spop_Stanje_Lager - 1"));
        // The update above has no WHERE, so it changes the lines of both headers, though only
        // those of `z` are used from here on. Each count goes from 3.333 to 2.333, a shortage of 1
        // per line.
        analiziraj(db);
        tm.restart();
        // The returned header id is used to count the lines made, and the final check requires it
        // to be above zero.
        const int manjak = clsZPopis().NapraviManjak(z);
        const double pravljenje = sekundePop(tm);
        const int stavki =
            brojBenchPop(db, "SELECT COUNT(*) FROM Stv_Manjak WHERE Zma_Id = :i", manjak);
        tm.restart();
        int sirovManjak = 0;
        {
            SiroviUpisi u(db, {"INSERT INTO Zag_Manjak (Kom_Id, Zlg_Id, Zma_Red_Br, Zma_Br_Dok, "
                               "Zma_Datum, Zma_Napomena) VALUES (1, ?, 2, '0000226', ?, ' ') "
                               "RETURNING Zma_Id",
                               "SELECT s.Rob_Id, s.Spop_Stanje_Lager - s.Spop_Stanje_Popis, "
                               "s.Spop_Pros_Cen, s.Spop_Prod_Cen FROM Stv_Popis s JOIN Roba r ON "
                               "r.Rob_Id = s.Rob_Id WHERE s.Zpop_Id = ? ORDER BY r.Rob_Sifra",
                               "INSERT INTO Stv_Manjak (Zma_Id, Sma_Red_Br, Rob_Id, Sma_Kolicina, "
                               "Sma_Cena, Sma_Prod_Cena) VALUES (?, ?, ?, ?, ?, ?)"});
            u.zapocni();
            // The header goes in first because each line below carries its id.
            sirovManjak = u.vrednost(0, {zlg, QDate(2026, 12, 31).startOfDay()}).toInt();
            int rbr = 0;
            // The query returns the lines by Rob_Sifra, so ++rbr numbers them from 1 in the order
            // of the article codes.
            for (const auto& r : u.citaj(1, {z}, 4))
                u.upisi(2, {sirovManjak, ++rbr, r[0], r[1], r[2], r[3]});
            u.potvrdi();
        }
        const double sirovoPravljenje = sekundePop(tm);
        const int sirovihStavki =
            brojBenchPop(db, "SELECT COUNT(*) FROM Stv_Manjak WHERE Zma_Id = :i", sirovManjak);
        std::printf(
            "  Napravi manjak (%d / %d stavki): %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n",
            stavki, sirovihStavki, pravljenje, sirovoPravljenje, pravljenje / sirovoPravljenje);
        // Both shortages must have one line per article; quantities and prices are not compared
        // here.
        ok = ok && manjak > 0 && stavki == kPozicijaBenchPop && sirovihStavki == stavki;
        // Unexpected messages are reported with their full number, also beyond the five printed,
        // but they do not make the run fail.
        if (odgovor.ostalo > 0) std::fprintf(stderr, "%s: %d poruka\n", motor, odgovor.ostalo);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Printed after an exception as well, since the catch block sets `ok` to false; the line above
    // it then gives the actual cause.
    if (!ok) std::fprintf(stderr, "%s: popis i sirovi upisi se ne slazu\n", motor);
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
