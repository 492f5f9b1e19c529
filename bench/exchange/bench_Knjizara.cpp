// A bookshop's transfer file of 500 lines (fractional quantities, prices of cents, a tenth of
// the articles new with their book rows, publishers known by name and a few new, each line with
// its language, script and equipment) imported through
// clsUvoz::Access_UveziPrenosnicu_Za_Knjizaru into a firm of 20,000 legal persons and 10,000
// articles with their books, against the same internal receipt, new articles and books written
// raw after one read of the firm's articles (goal: within 3 times). Both are checked to add up
// alike.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Knjizara.h"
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

#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// These sizes set the counts in both databases and in the file. The indices are derived from them,
// so the import and the raw write meet the same data at any size.
const int kPartnera = velicina(20000, 200);
const int kArtikala = velicina(10000, 100);
const int kLinija = velicina(500, 20);
// The publishers are the first of the firm's legal persons, so this must not exceed kPartnera.
const int kIzdavaca = 40;

// Pads the number to six digits, so article 111 is K000111. Both the firm and the file use it, and
// equal codes are what ties a line to an existing article.
QString sifra(int a) { return s("K%1").arg(a, 6, 10, QLatin1Char('0')); }

// The firm's legal persons (the first kIzdavaca publishers), a group, articles with their
// books; one location.
int napuni(const QSqlDatabase& db) {
    // Run once for each of the two databases. It draws nothing at random, so both get the same
    // rows.
    Transakcija t(db);
    const int zlg =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                          "Zlg_Aktivan) VALUES (1, 1, 'Knjizara', -1) RETURNING Zlg_Id"))
            .toInt();
    QSqlQuery p(db), r(db), k(db);
    p.prepare(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES (?, ?, ?)"));
    // The code is B and the index in base 36 padded to four places, so 35 becomes B000z and all
    // 20,000 fit in five characters. The name "Izdavac 7" is what the file's publishers are
    // matched by in the raw write.
    for (int i = 0; i < kPartnera; ++i)
        izvrsiPripremljen(p, {s("B%1").arg(i, 4, 36, QLatin1Char('0')), s("Izdavac %1").arg(i),
                              s("%1").arg(100000000 + i)});
    const int grp = Sql::skalar(db, s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, "
                                      "Grp_Naziv) VALUES (1, 13, 1, 'Knjige') RETURNING Grp_Id"))
                        .toInt();
    // The same names appear in the file and in the look-ups of the raw write; changing one here
    // without the others would leave it unmatched.
    for (const char* sql : {"INSERT INTO Jezici (Jz_Naziv, Jz_Oznaka) VALUES ('Srpski b', 'sb')",
                            "INSERT INTO Knjizevna_Pisma (Kpis_Naziv, Kpis_Oznaka) VALUES "
                            "('Cirilica b', 'C')",
                            "INSERT INTO Oprema (Opr_Naziv, Opr_Oznaka) VALUES ('Mek povez b', "
                            "'M')"})
        Sql::izvrsi(db, s(sql));
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Grp_Id, Rob_Sifra, Rob_NAZIV, "
          "Rob_Aktivna) VALUES (1, 13, 5, 750, ?, ?, ?, -1)"));
    for (int a = 0; a < kArtikala; ++a)
        izvrsiPripremljen(r, {grp, sifra(a), s("Naslov %1").arg(a)});
    // A book takes the id of its article as its own key. One statement adds the books for all the
    // articles just inserted, so it has to follow them.
    Sql::izvrsi(db, s("INSERT INTO Knjige (Knj_Id, Knj_Naziv) SELECT Rob_Id, Rob_NAZIV FROM Roba "
                      "WHERE Kom_Id = 1"));
    t.Potvrdi();
    return zlg;
}

// The sending bookshop's file: every line its article, book, code lists and publisher.
void napraviFajl(const QString& fajl) {
    access::Veza v;
    v.Otvori(fajl);
    const QSqlDatabase f = v.db();
    // The list ends with BEGIN and the first rows, so the tables are created before the
    // transaction and all the prepared inserts below fall inside it, up to the COMMIT at the end.
    for (const char* ddl :
         {"CREATE TABLE Zag_Pren (Zpren_Id INTEGER, Zpren_Br_Dok TEXT, Zpren_Datum DATETIME)",
          "CREATE TABLE Stv_Pren (Spren_Id INTEGER, Zpren_Id INTEGER, Rob_Id INTEGER, "
          "Spren_Red_Br INTEGER, Spren_Kolicina DOUBLE PRECISION, Spren_Pros_Cena DOUBLE "
          "PRECISION, Spren_Prod_Cena DOUBLE PRECISION)",
          "CREATE TABLE Roba (Rob_Id INTEGER, Grp_Id INTEGER, Tr_Id INTEGER, Jm_Id INTEGER, "
          "Por_Id INTEGER, Pl_Id_Proizvodjac INTEGER, Rob_Sifra TEXT, Rob_NAZIV TEXT, Rob_Bar_Kod "
          "TEXT, Rob_Sifra_Dob TEXT, Rob_Stara_Sifra TEXT, Rob_Ima_Porez INTEGER, Rob_Cena DOUBLE "
          "PRECISION)",
          "CREATE TABLE Grupe_Roba (Grp_Id INTEGER, Grp_Red_Br INTEGER, Grp_NAZIV TEXT, Grp_Opis "
          "TEXT, Grp_Oznaka TEXT, Tr_Id INTEGER)",
          "CREATE TABLE Knjige (Knj_Id INTEGER, Kpis_Id INTEGER, Jz_Id INTEGER, Opr_Id INTEGER, "
          "Pl_Id_Izdavac INTEGER, Knj_Naziv TEXT, Knj_Autor TEXT, Knj_Godina INTEGER, Knj_ISBN "
          "TEXT, Knj_Datum_Promene DATETIME, Knj_Rabat DOUBLE PRECISION, Knj_Popust DOUBLE "
          "PRECISION, Knj_Broj_Strana INTEGER, Knj_Dimenzija INTEGER, Knj_Opis TEXT, Knj_Web "
          "INTEGER, Knj_Lokacija TEXT, Knj_Internet_Cena DOUBLE PRECISION)",
          "CREATE TABLE Jezici (Jz_Id INTEGER, Jz_Naziv TEXT, Jz_Oznaka TEXT)",
          "CREATE TABLE Knjizevna_Pisma (Kpis_Id INTEGER, Kpis_NAZIV TEXT, Kpis_Oznaka TEXT)",
          "CREATE TABLE Oprema (Opr_Id INTEGER, Opr_NAZIV TEXT, Opr_Oznaka TEXT)",
          "CREATE TABLE Pravna_Lica (Pl_Id INTEGER, Mes_Id INTEGER, Pl_Sifra TEXT, Pl_Naziv TEXT, "
          "Pl_PIB TEXT)",
          "CREATE TABLE Mesta (Mes_Id INTEGER, Drz_Id INTEGER, MES_NAZIV TEXT, Mes_Postanski_Broj "
          "TEXT, Mes_Oznaka TEXT)",
          "CREATE TABLE Drzave (Drz_Id INTEGER, Drz_NAZIV TEXT, Drz_Oznaka TEXT, Drz_Pozivni_Broj "
          "TEXT)",
          "BEGIN", "INSERT INTO Zag_Pren VALUES (1, '0005/26', '2026-08-14 00:00:00')",
          "INSERT INTO Grupe_Roba VALUES (3, 1, 'Knjige', '', '', 13)",
          "INSERT INTO Jezici VALUES (1, 'Srpski b', 'sb')",
          "INSERT INTO Knjizevna_Pisma VALUES (1, 'Cirilica b', 'C')",
          "INSERT INTO Oprema VALUES (1, 'Mek povez b', 'M')"})
        Sql::izvrsi(f, s(ddl));
    // All four run on the connection that executed BEGIN; on another one they would be outside the
    // transaction.
    QSqlQuery st(f), ro(f), kn(f), pl(f);
    st.prepare(s("INSERT INTO Stv_Pren VALUES (?, 1, ?, ?, ?, ?, ?)"));
    ro.prepare(s("INSERT INTO Roba VALUES (?, 3, 13, 750, 5, ?, ?, ?, '', '', '', -1, 99.99)"));
    kn.prepare(
        s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, Knj_Naziv, "
          "Knj_Autor, Knj_Godina) VALUES (?, 1, 1, 1, ?, ?, 'Autor', 2024)"));
    pl.prepare(s("INSERT INTO Pravna_Lica VALUES (?, NULL, ?, ?, ?)"));
    // Publishers known by name (one of them with another tax number), and five new ones.
    for (int i = 0; i < kIzdavaca + 5; ++i)
        izvrsiPripremljen(pl, {i + 1, s("X%1").arg(i),
                               i < kIzdavaca ? s("Izdavac %1").arg(i) : s("Novi izdavac %1").arg(i),
                               s("%1").arg(900000000 + i)});
    // Line, article and book are written together, joined by the id 1000 + i, which is the file's
    // own and unrelated to the firm's ids.
    for (int i = 0; i < kLinija; ++i) {
        const int a = (i * 37) % kArtikala;
        const bool nov = i % 10 == 0;
        // Cycles through the 45 publishers of the file by their ids from 1. Ids 41 to 45 are the
        // new ones and are first reached at i = 40, so a file of 20 lines uses none of them.
        const int izdavac = 1 + i % (kIzdavaca + 5);
        // For i = 3 the quantity is 1.333 + 0.75 = 2.083 and the price 10 + 1.11 = 11.11. Rounding
        // to cents keeps binary remainders out of the file's prices.
        izvrsiPripremljen(st, {i + 1, 1000 + i, i + 1, 1.333 + (i % 7) * 0.25,
                               std::round((10 + (i % 90) * 0.37) * 100) / 100, 120.55});
        // A new article gets N before the code of its line number, such as NK000010 for i = 10. No
        // article of the firm starts with N, so it cannot be found and must be created.
        const QString kod = nov ? s("N") + sifra(i) : sifra(a);
        izvrsiPripremljen(ro, {1000 + i, izdavac, kod, s("Naslov %1").arg(a)});
        izvrsiPripremljen(kn, {1000 + i, izdavac, s("Naslov %1").arg(a)});
    }
    Sql::izvrsi(f, s("COMMIT"));
}

// The receipt written raw: the firm's articles and legal persons read once, new publishers,
// articles and books and the lines inserted prepared.
void sirovo(const QSqlDatabase& db, const QString& fajl, int zlg) {
    // Opening and reading the file happen here, inside the measured time of the raw write.
    access::Veza v;
    v.Otvori(fajl);
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    const QString vrati = pg ? s(" RETURNING 1") : QString();
    Transakcija t(db);
    // Ids by article code and by publisher name, read once so that no line needs a query of its
    // own. New entries are added as they are created.
    QHash<QString, int> robe, lica;
    QSqlQuery q(db);
    q.exec(s("SELECT Rob_Sifra, Rob_Id FROM Roba WHERE Kom_Id = 1"));
    while (q.next()) robe.insert(q.value(0).toString(), q.value(1).toInt());
    q.exec(s("SELECT Pl_Naziv, Pl_Id FROM Pravna_Lica"));
    while (q.next()) lica.insert(q.value(0).toString(), q.value(1).toInt());
    // The code lists have the same value on every line of the file, so one look-up of each is
    // enough for all the new books.
    const auto jedan = [&](const char* sql) { return Sql::skalar(db, s(sql)).toInt(); };
    const int grp = jedan(
        "SELECT MIN(Grp_Id) FROM Grupe_Roba WHERE Kom_Id = 1 AND Grp_Naziv = "
        "'Knjige'");
    const int jz = jedan("SELECT MIN(Jz_Id) FROM Jezici WHERE Jz_Naziv = 'Srpski b'");
    const int kp =
        jedan("SELECT MIN(Kpis_Id) FROM Knjizevna_Pisma WHERE Kpis_Naziv = 'Cirilica b'");
    const int op = jedan("SELECT MIN(Opr_Id) FROM Oprema WHERE Opr_Naziv = 'Mek povez b'");
    // The header comes first because each line needs its id.
    const int zip = Sql::skalar(db,
                                s("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, Zip_Br_Dok, "
                                  "Zip_Datum) VALUES (1, :z, 1, '0005/26', '2026-08-14') "
                                  "RETURNING Zip_Id"),
                                {{s("z"), zlg}})
                        .toInt();
    QSqlQuery linije(v.db());
    // The rows come in the order of the file's line numbers, and the lines are numbered again from
    // 1 as they are written. The value positions 0 to 7 used below follow this select list.
    linije.exec(
        s("SELECT s.Spren_Kolicina, s.Spren_Pros_Cena, s.Spren_Prod_Cena, r.Rob_Sifra, "
          "r.Rob_NAZIV, p.Pl_Naziv, p.Pl_Sifra, p.Pl_PIB FROM Stv_Pren s JOIN Roba r ON r.Rob_Id "
          "= s.Rob_Id JOIN Pravna_Lica p ON p.Pl_Id = r.Pl_Id_Proizvodjac ORDER BY "
          "s.Spren_Red_Br"));
    QSqlQuery novoLice(db), nova(db), knjiga(db), stavka(db);
    novoLice.prepare(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES (?, ?, ?)") +
                     (pg ? s(" RETURNING Pl_Id") : QString()));
    nova.prepare(s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Grp_Id, Pl_Id_Proizvodjac, "
                   "Rob_Sifra, Rob_NAZIV, Rob_Cena, Rob_Aktivna) VALUES (1, 13, 5, 750, ?, ?, ?, "
                   "?, 99.99, -1)") +
                 (pg ? s(" RETURNING Rob_Id") : QString()));
    knjiga.prepare(
        s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, "
          "Knj_Naziv, Knj_Autor, Knj_Godina) VALUES (?, ?, ?, ?, ?, ?, 'Autor', 2024)"));
    stavka.prepare(
        s("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, "
          "Sip_Prod_Cena) VALUES (?, ?, ?, ?, ?, ?)"));
    // Returns the id of the row just inserted: from the RETURNING row on PostgreSQL, from
    // lastInsertId on SQLite. The statement is finished afterwards, so its result is released
    // before the next execution.
    const auto novi = [pg](QSqlQuery& u) {
        const int id = pg && u.next() ? u.value(0).toInt() : u.lastInsertId().toInt();
        u.finish();
        return id;
    };
    int red = 0;
    while (linije.next()) {
        const QString naziv = linije.value(5).toString();
        auto l = lica.find(naziv);
        // The publisher is settled before the article, which stores its id. A new one is put into
        // the map at once, so the line at i = 85 reuses the publisher created at i = 40.
        if (l == lica.end()) {
            izvrsiPripremljen(novoLice, {linije.value(6), naziv, linije.value(7)});
            l = lica.insert(naziv, novi(novoLice));
        }
        auto it = robe.find(linije.value(3).toString());
        // The article goes in before its book, because the book is stored under the article's new
        // id. With 500 lines this branch runs 50 times, for i = 0, 10 and so on up to 490.
        if (it == robe.end()) {
            izvrsiPripremljen(nova, {grp, *l, linije.value(3), linije.value(4)});
            const int rob = novi(nova);
            izvrsiPripremljen(knjiga, {rob, kp, jz, op, *l, linije.value(4)});
            it = robe.insert(linije.value(3).toString(), rob);
        }
        izvrsiPripremljen(stavka,
                          {zip, *it, ++red, linije.value(0), linije.value(1), linije.value(2)});
    }
    t.Potvrdi();
}

// Seven totals compared between the two databases. The line totals catch wrong quantities, prices
// or numbering; the three table counts catch a new article, book or publisher that was missed or
// made twice. For 500 lines the line numbers add up to 125,250.
std::vector<double> zbirovi(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(s("SELECT COUNT(*), SUM(Sip_Kolicina), SUM(Sip_Kolicina * Sip_Cena), "
                  "SUM(Sip_Red_Br), (SELECT COUNT(*) FROM Roba), (SELECT COUNT(*) FROM Knjige), "
                  "(SELECT COUNT(*) FROM Pravna_Lica) FROM Sint_Pri")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    std::vector<double> v;
    // The bound must match the number of selected columns. A SUM over no lines is Null and becomes
    // 0.
    for (int i = 0; i < 7; ++i) v.push_back(q.value(i).toDouble());
    return v;
}

}  // namespace

bool knjizara(const Motor& m) {
    // Lives until the whole comparison is over, since both the import and the raw write open the
    // file in it.
    QTemporaryDir folder;
    const QString fajl = folder.filePath(s("Prenosnica_5.mdb"));
    return naDveBaze(m.ime, m.novaBaza, "knjizara", [&](const QSqlDatabase& raw) {
        const int zlg = napuni(modBaza::cnBaza());
        // The location id from the main database is also used for the raw write, so the two
        // databases must have given the same one.
        if (napuni(raw) != zlg) throw Greska(s("Bench"), s("baze se razlikuju"));
        // Written before izmeri starts its timer, so preparing the file counts for neither side.
        napraviFajl(fajl);
        double nase = 0, sir = 0;
        // The import runs first, on the main database, and the raw write second, on the other. The
        // times come back through nase and sir, and no ratio is printed if the import gives no id
        // or the totals differ.
        if (!izmeri(m, raw,
                    {[&] { return clsUvoz().Access_UveziPrenosnicu_Za_Knjizaru(fajl); },
                     [&](const QSqlDatabase& db) { sirovo(db, fajl, zlg); }, zbirovi},
                    nase, sir))
            return false;
        std::printf(
            "%s: knjizarska prenosnica od %d stavki u firmu od %d pravnih lica i %d artikala s "
            "knjigama\n"
            "  Access_UveziPrenosnicu_Za_Knjizaru %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n",
            m.ime, kLinija, kPartnera, kArtikala, nase, sir, nase / sir);
        return true;
    });
}

}  // namespace zorel::bench
