// A goods receipt file of 500 lines (fractional quantities, prices of cents, a tenth of the
// articles new, the supplier known by its tax number) imported through
// clsUvoz::Access_UveziPrijemnicu into a firm of 20,000 legal persons and 10,000 articles,
// against the same receipt written raw after one read of the firm's articles (goal: within 3
// times). Both receipts are checked to add up alike.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Prijemnica.h"
#include "bench/exchange/UvozProtivSirovog.h"
#include "bench/stock/DveBaze.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsUvoz.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// These sizes also shape the data: the supplier's tax number depends on the count of partners, and
// the article of each file line is taken modulo the count of articles.
const int kPartnera = velicina(20000, 200);
const int kArtikala = velicina(10000, 100);
const int kLinija = velicina(500, 20);

// Pads to six digits, 37 becoming "000037". The firm and the file both build codes here, which is
// what makes a known article match.
QString sifra(int a) { return s("%1").arg(a, 6, 10, QLatin1Char('0')); }

// The supplier's tax number: one of the firm's legal persons at any size.
QString pibDobavljaca() { return QString::number(100000000 + std::min(12345, kPartnera - 1)); }

// The firm's legal persons, groups and articles; one location.
int napuni(const QSqlDatabase& db) {
    // One transaction holds all the rows; committing each of the thousands separately would make
    // the preparation far slower.
    Transakcija t(db);
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                        .toInt();
    QSqlQuery p(db), r(db);
    p.prepare(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES (?, ?, ?)"));
    // The code is the index in base 36, padded to four places (12345 gives "B09ix"). The tax
    // number is 100000000 plus the index, so pibDobavljaca can name an existing partner without
    // reading the table.
    for (int i = 0; i < kPartnera; ++i)
        izvrsiPripremljen(p, {s("B%1").arg(i, 4, 36, QLatin1Char('0')), s("Partner %1").arg(i),
                              s("%1").arg(100000000 + i)});
    // All articles share this one group. Its name 'Grupa' is also the group name in the file, and
    // the raw import looks it up by that name.
    const int grp = Sql::skalar(db, s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, "
                                      "Grp_Naziv) VALUES (1, 13, 1, 'Grupa') RETURNING Grp_Id"))
                        .toInt();
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Grp_Id, Rob_Sifra, Rob_NAZIV, "
          "Rob_Aktivna) VALUES (1, 13, 4, 750, ?, ?, ?, -1)"));
    for (int a = 0; a < kArtikala; ++a)
        izvrsiPripremljen(r, {grp, sifra(a), s("Artikal %1").arg(a)});
    t.Potvrdi();
    // The location's id is returned so that the caller can compare it between the two databases.
    return zlg;
}

// The sending site's file: the supplier, every line its article and group.
void napraviFajl(const QString& fajl) {
    access::Veza v;
    v.Otvori(fajl);
    const QSqlDatabase f = v.db();
    // Run in order: the tables first, then BEGIN, then the receipt's header. The transaction stays
    // open through the prepared inserts below, until the COMMIT at the end.
    for (const char* ddl :
         {"CREATE TABLE Zu_Pri (Zup_Id INTEGER, Pl_Id INTEGER, Zup_Red_Br INTEGER, Zup_Br_Dok "
          "TEXT, Zup_Datum DATETIME, Zup_Datum_Prijema DATETIME, Zup_Vrednost DOUBLE PRECISION, "
          "Zup_PDV INTEGER, Zup_Napomena TEXT)",
          "CREATE TABLE Su_Pri (Sup_Id INTEGER, Zup_Id INTEGER, Rob_Id INTEGER, Sup_Red_Br "
          "INTEGER, Sup_Kolicina DOUBLE PRECISION, Sup_Nab_Cen DOUBLE PRECISION, Sup_Neto_Cen "
          "DOUBLE PRECISION, Sup_Prod_Cen DOUBLE PRECISION, Sup_Rabat DOUBLE PRECISION, "
          "Sup_Odbija_PDV INTEGER)",
          "CREATE TABLE Roba (Rob_Id INTEGER, Grp_Id INTEGER, Tr_Id INTEGER, Jm_Id INTEGER, "
          "Por_Id INTEGER, Pl_Id_Proizvodjac INTEGER, Rob_Sifra TEXT, Rob_NAZIV TEXT, Rob_Bar_Kod "
          "TEXT, Rob_Sifra_Dob TEXT, Rob_Stara_Sifra TEXT, Rob_Ima_Porez INTEGER)",
          "CREATE TABLE Grupe_Roba (Grp_Id INTEGER, Grp_NAZIV TEXT, Grp_Opis TEXT, Grp_Oznaka "
          "TEXT)",
          "CREATE TABLE Pravna_Lica (Pl_Id INTEGER, Mes_Id INTEGER, Pl_Sifra TEXT, Pl_Naziv TEXT, "
          "Pl_PIB TEXT)",
          "BEGIN",
          "INSERT INTO Zu_Pri VALUES (1, 7, 12, 'D-12', '2026-06-01 00:00:00', "
          "'2026-06-02 00:00:00', 0, -1, '')"})
        Sql::izvrsi(f, s(ddl));
    // Id 7 is valid only within the file, and the code and name match no seeded partner, so the
    // tax number is the only link to the firm. With 20,000 partners it is 100012345, with 200 it
    // is 100000199.
    Sql::izvrsi(f, s("INSERT INTO Pravna_Lica VALUES (7, NULL, 'X', 'Dobavljac', :p)"),
                {{s("p"), pibDobavljaca()}});
    QSqlQuery st(f), ro(f), gr(f);
    // The net price is written as 0 and the file has no column for a line's value, so both have to
    // be worked out from price, discount and quantity.
    st.prepare(s("INSERT INTO Su_Pri VALUES (?, 1, ?, ?, ?, ?, 0, 150.5, ?, -1)"));
    ro.prepare(s("INSERT INTO Roba VALUES (?, 3, 13, 750, 4, NULL, ?, ?, '', '', '', -1)"));
    gr.prepare(s("INSERT INTO Grupe_Roba VALUES (3, 'Grupa', '', '')"));
    izvrsiPripremljen(gr, {});
    for (int i = 0; i < kLinija; ++i) {
        const int a = (i * 37) % kArtikala;
        const bool nov = i % 10 == 0;
        // Quantities run from 1.333 to 2.833, prices from 10.00 to 42.93 and discounts over 0, 5
        // and 10 percent. Rounding removes the binary residue, so prices are whole cents.
        izvrsiPripremljen(st, {i + 1, 1000 + i, i + 1, 1.333 + (i % 7) * 0.25,
                               std::round((10 + (i % 90) * 0.37) * 100) / 100, double(i % 3) * 5});
        izvrsiPripremljen(ro,
                          {1000 + i, nov ? s("N") + sifra(i) : sifra(a), s("Artikal %1").arg(a)});
    }
    Sql::izvrsi(f, s("COMMIT"));
}

// The receipt written raw: the supplier by tax number, the firm's articles read once, new
// articles and the lines inserted prepared with their net price and value.
void sirovo(const QSqlDatabase& db, const QString& fajl, int zlg) {
    // Declared before the query that reads the file, so it is destroyed after that query.
    access::Veza v;
    v.Otvori(fajl);
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    Transakcija t(db);
    // Maps article code to the firm's id. It replaces a lookup per line, and new articles are
    // added to it as they are inserted.
    QHash<QString, int> robe;
    QSqlQuery q(db);
    q.exec(s("SELECT Rob_Sifra, Rob_Id FROM Roba WHERE Kom_Id = 1"));
    while (q.next()) robe.insert(q.value(0).toString(), q.value(1).toInt());
    // MIN returns a row even when nothing matches; the id would then be NULL and read as 0.
    const int pl = Sql::skalar(db, s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_PIB = :p"),
                               {{s("p"), pibDobavljaca()}})
                       .toInt();
    const int grp = Sql::skalar(db, s("SELECT MIN(Grp_Id) FROM Grupe_Roba WHERE Kom_Id = 1 AND "
                                      "Grp_Naziv = 'Grupa'"))
                        .toInt();
    // The header goes in first because the lines need its id. Its value is known only after the
    // last line and is set by the update at the end.
    const int zup = Sql::skalar(db,
                                s("INSERT INTO Zu_Pri (Kom_Id, Zlg_Id, Pl_Id, Zup_Red_Br, "
                                  "Zup_Br_Dok, Zup_Datum, Zup_Datum_Prijema, Zup_PDV) VALUES (1, "
                                  ":z, :p, 12, 'D-12', '2026-06-01', '2026-06-02', -1) RETURNING "
                                  "Zup_Id"),
                                {{s("z"), zlg}, {s("p"), pl}})
                        .toInt();
    QSqlQuery linije(v.db());
    // The join uses the file's own article ids and brings in the code, by which the firm's article
    // is then found. The ordering makes the counter below repeat the file's ordinals.
    linije.exec(
        s("SELECT s.Sup_Kolicina, s.Sup_Nab_Cen, s.Sup_Prod_Cen, s.Sup_Rabat, r.Rob_Sifra, "
          "r.Rob_NAZIV FROM Su_Pri s JOIN Roba r ON r.Rob_Id = s.Rob_Id ORDER BY s.Sup_Red_Br"));
    QSqlQuery nova(db), stavka(db);
    nova.prepare(s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Grp_Id, Rob_Sifra, "
                   "Rob_NAZIV, Rob_Aktivna) VALUES (1, 13, 4, 750, ?, ?, ?, -1)") +
                 (pg ? s(" RETURNING Rob_Id") : QString()));
    stavka.prepare(
        s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, Sup_Nab_Cen, "
          "Sup_Rabat, Sup_Neto_Cen, Sup_Vrednost, Sup_Prod_Cen, Sup_Odbija_PDV) VALUES (?, ?, 4, "
          "?, ?, ?, ?, ?, ?, ?, -1)"));
    int red = 0;
    double ukupno = 0;
    while (linije.next()) {
        auto it = robe.find(linije.value(4).toString());
        int rob = 0;
        if (it == robe.end()) {
            izvrsiPripremljen(nova, {grp, linije.value(4), linije.value(5)});
            rob = pg && nova.next() ? nova.value(0).toInt() : nova.lastInsertId().toInt();
            nova.finish();
            // A later line with the same code will then find this article instead of inserting it
            // twice.
            robe.insert(linije.value(4).toString(), rob);
        } else {
            rob = *it;
        }
        const double kol = linije.value(0).toDouble(), cena = linije.value(1).toDouble(),
                     rabat = linije.value(3).toDouble();
        const double neto = cena * (100 - rabat) / 100;
        const double vrednost = std::round(neto * kol * 100) / 100;
        // Adds the rounded values, so the header's total agrees with the sum of its lines.
        ukupno += vrednost;
        izvrsiPripremljen(stavka,
                          {zup, rob, ++red, kol, cena, rabat, neto, vrednost, linije.value(2)});
    }
    Sql::izvrsi(db, s("UPDATE Zu_Pri SET Zup_Vrednost = :v WHERE Zup_Id = :z"),
                {{s("v"), ukupno}, {s("z"), zup}});
    t.Potvrdi();
}

// Reduces a database to seven figures for comparing the two receipts. The counts of articles and
// partners are among them, so an article inserted twice or a supplier added instead of found would
// show.
std::vector<double> zbirovi(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // The header's total and the two counts are subqueries, not joins, because a join would repeat
    // them for every line.
    if (!q.exec(s("SELECT COUNT(*), SUM(Sup_Kolicina), SUM(Sup_Vrednost), SUM(Sup_Red_Br), "
                  "(SELECT SUM(Zup_Vrednost) FROM Zu_Pri), (SELECT COUNT(*) FROM Roba), "
                  "(SELECT COUNT(*) FROM Pravna_Lica) FROM Su_Pri")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    std::vector<double> v;
    // The bound has to equal the number of columns selected above.
    for (int i = 0; i < 7; ++i) v.push_back(q.value(i).toDouble());
    return v;
}

}  // namespace

// Fills both databases alike and imports one file into each, once through clsUvoz and once raw.
// The temporary folder belongs to this function, so the file lasts through both runs.
bool prijemnica(const Motor& m) {
    QTemporaryDir folder;
    const QString fajl = folder.filePath(s("Prijemnica_12.mdb"));
    return naDveBaze(m.ime, m.novaBaza, "prijemnica", [&](const QSqlDatabase& raw) {
        const int zlg = napuni(modBaza::cnBaza());
        // The raw import is given the location id of the first database, so the ids have to be
        // equal in both.
        if (napuni(raw) != zlg) throw Greska(s("Bench"), s("baze se razlikuju"));
        napraviFajl(fajl);
        double nase = 0, sir = 0;
        // Passes both ways of importing and the totals to izmeri, which fills in the two times.
        // When it reports failure nothing is printed here; the goal of 3 is shown but not
        // enforced.
        if (!izmeri(m, raw,
                    {[&] { return clsUvoz().Access_UveziPrijemnicu(fajl, 1); },
                     [&](const QSqlDatabase& db) { sirovo(db, fajl, zlg); }, zbirovi},
                    nase, sir))
            return false;
        std::printf(
            "%s: prijemnica od %d stavki u firmu od %d pravnih lica i %d artikala\n"
            "  Access_UveziPrijemnicu %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n",
            m.ime, kLinija, kPartnera, kArtikala, nase, sir, nase / sir);
        return true;
    });
}

}  // namespace zorel::bench
