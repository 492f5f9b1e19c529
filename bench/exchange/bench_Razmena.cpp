// Exchange files at size: a transfer file of 500 lines (fractional quantities, prices of cents;
// most articles known here by code, some in another group, a tenth new) imported through
// clsUvoz::Access_UveziPrenosnicu into a firm of 20,000 articles and 500 groups, against the
// same receipt written raw after one read of the firm's articles and groups (goal: within 3
// times). Both receipts are checked to add up alike.
#include "app/Moduli.h"
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Knjizara.h"
#include "bench/exchange/Prijemnica.h"
#include "bench/exchange/Slanje.h"
#include "bench/exchange/UvozProtivSirovog.h"
#include "bench/ledger/Priprema.h"
#include "bench/stock/DveBaze.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsUvoz.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace zorel::bench {
namespace {

// The count of groups also ties the file to the firm: article a belongs to the group with ordinal
// a % kGrupa + 1 in both.
const int kArtikala = velicina(20000, 200);
const int kGrupa = velicina(500, 10);
const int kLinija = velicina(500, 20);

// Six digits with leading zeros, so 185 becomes "000185". Codes in the file match the firm's
// because both come from here.
QString sifra(int a) { return s("%1").arg(a, 6, 10, QLatin1Char('0')); }

// The firm's groups and articles, the same ids in either database; one location.
int napuni(const QSqlDatabase& db) {
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    Transakcija t(db);
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                        .toInt();
    QSqlQuery g(db), r(db);
    g.prepare(s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, 13, ?, "
                "?)") +
              (pg ? s(" RETURNING Grp_Id") : QString()));
    // Position i holds the id of the group with ordinal i + 1, as the engine assigned it.
    std::vector<int> grupe;
    for (int i = 0; i < kGrupa; ++i) {
        izvrsiPripremljen(g, {i + 1, s("Grupa %1").arg(i + 1)});
        grupe.push_back(pg && g.next() ? g.value(0).toInt() : g.lastInsertId().toInt());
        // Releases the returned row before the prepared statement is run again.
        g.finish();
    }
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Grp_Id, Rob_Sifra, Rob_NAZIV, "
          "Rob_Aktivna) VALUES (1, 13, 4, ?, ?, ?, -1)"));
    // Spreads the articles evenly over the groups: with 500 groups, article 537 goes to position
    // 37, the group with ordinal 38. napraviFajl repeats this sum to know an article's group.
    for (int a = 0; a < kArtikala; ++a)
        izvrsiPripremljen(r, {grupe[size_t(a % kGrupa)], sifra(a), s("Artikal %1").arg(a)});
    t.Potvrdi();
    return zlg;
}

// The sending site's file: every line its article and group; a tenth of the articles new here,
// a tenth of the known ones in another group there.
void napraviFajl(const QString& fajl) {
    access::Veza v;
    v.Otvori(fajl);
    const QSqlDatabase f = v.db();
    // The list ends by opening a transaction and writing the header with id 1, to which all the
    // lines refer. The inserts that follow belong to the same transaction, up to COMMIT.
    for (const char* ddl :
         {"CREATE TABLE Zag_Pren (Zpren_Id INTEGER, Zpren_Br_Dok TEXT, Zpren_Datum DATETIME)",
          "CREATE TABLE Stv_Pren (Spren_Id INTEGER, Zpren_Id INTEGER, Rob_Id INTEGER, "
          "Spren_Red_Br INTEGER, Spren_Kolicina DOUBLE PRECISION, Spren_Pros_Cena DOUBLE "
          "PRECISION, Spren_Prod_Cena DOUBLE PRECISION)",
          "CREATE TABLE Roba (Rob_Id INTEGER, Tr_Id INTEGER, Por_Id INTEGER, Grp_Id INTEGER, "
          "Jm_Id INTEGER, Rob_Sifra TEXT, Rob_NAZIV TEXT, Rob_Bar_Kod TEXT, Rob_Cena DOUBLE "
          "PRECISION)",
          "CREATE TABLE Grupe_Roba (Grp_Id INTEGER, Grp_Red_Br INTEGER, Grp_NAZIV TEXT, Grp_Opis "
          "TEXT, Grp_Oznaka TEXT)",
          "BEGIN", "INSERT INTO Zag_Pren VALUES (1, '0001/26', '2026-06-01 00:00:00')"})
        Sql::izvrsi(f, s(ddl));
    QSqlQuery st(f), ro(f), gr(f);
    st.prepare(s("INSERT INTO Stv_Pren VALUES (?, 1, ?, ?, ?, ?, ?)"));
    ro.prepare(s("INSERT INTO Roba VALUES (?, 13, 4, ?, NULL, ?, ?, '', 10.5)"));
    gr.prepare(s("INSERT INTO Grupe_Roba VALUES (?, ?, ?, '', '')"));
    for (int i = 0; i < kLinija; ++i) {
        // 37 has no common factor with 20,000, so the lines name different articles as long as
        // there are no more lines than articles.
        const int a = (i * 37) % kArtikala;
        const bool nov = i % 10 == 0;
        const int grp = (a + (i % 10 == 5 ? 1 : 0)) % kGrupa + 1;
        izvrsiPripremljen(st, {i + 1, 1000 + i, i + 1, 1.333 + (i % 7) * 0.25,
                               std::round((10 + (i % 90) * 0.37) * 100) / 100, 120.55});
        // Ids from 1000 for articles and from 5000 for groups hold only inside the file. What can
        // be matched with the firm is the article's code and the group's ordinal.
        izvrsiPripremljen(
            ro, {1000 + i, 5000 + grp, nov ? s("N") + sifra(i) : sifra(a), s("Artikal %1").arg(a)});
        // Written once per line and not once per group, so the same group can stand in the file
        // several times.
        izvrsiPripremljen(gr, {5000 + grp, grp, s("Grupa %1").arg(grp)});
    }
    Sql::izvrsi(f, s("COMMIT"));
}

// The receipt written raw: the firm's articles and groups read once, the file's lines mapped in
// memory, new articles and the lines inserted prepared.
void sirovo(const QSqlDatabase& db, const QString& fajl, int zlg) {
    // Opened before anything reads from the file, and closed after the query on it, since locals
    // are destroyed in reverse order.
    access::Veza v;
    v.Otvori(fajl);
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    Transakcija t(db);
    // Article code to its id and current group. Keeping the group here lets each line be checked
    // for a move without reading the article again.
    QHash<QString, std::pair<int, int>> robe;
    // Group ordinal to the firm's id, the bridge between the file's groups and the local ones.
    QHash<int, int> grupe;
    QSqlQuery q(db);
    q.exec(s("SELECT Rob_Sifra, Rob_Id, Grp_Id FROM Roba WHERE Kom_Id = 1"));
    while (q.next()) robe.insert(q.value(0).toString(), {q.value(1).toInt(), q.value(2).toInt()});
    q.exec(s("SELECT Grp_Red_Br, Grp_Id FROM Grupe_Roba WHERE Kom_Id = 1"));
    while (q.next()) grupe.insert(q.value(0).toInt(), q.value(1).toInt());
    // The header repeats the number and date written into the file, and its id is needed by every
    // line below.
    const int zip = Sql::skalar(db,
                                s("INSERT INTO Zint_Pri (Kom_Id, Zlg_Id, Zip_Red_Br, "
                                  "Zip_Br_Dok, Zip_Datum) VALUES (1, :z, 1, '0001/26', "
                                  "'2026-06-01') RETURNING Zip_Id"),
                                {{s("z"), zlg}})
                        .toInt();
    QSqlQuery linije(v.db());
    // Groups are first reduced to one row per id. Joined directly, a group written for three lines
    // would return each line of that group three times and inflate the receipt.
    linije.exec(
        s("SELECT s.Spren_Kolicina, s.Spren_Pros_Cena, s.Spren_Prod_Cena, r.Rob_Sifra, "
          "r.Rob_NAZIV, g.Grp_Red_Br FROM Stv_Pren s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "JOIN (SELECT Grp_Id, MIN(Grp_Red_Br) AS Grp_Red_Br FROM Grupe_Roba GROUP BY Grp_Id) g "
          "ON g.Grp_Id = r.Grp_Id ORDER BY s.Spren_Red_Br"));
    QSqlQuery nova(db), izmena(db), stavka(db);
    nova.prepare(s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Grp_Id, Rob_Sifra, Rob_NAZIV, "
                   "Rob_Cena) VALUES (1, 13, 4, ?, ?, ?, 10.5)") +
                 (pg ? s(" RETURNING Rob_Id") : QString()));
    izmena.prepare(s("UPDATE Roba SET Grp_Id = ?, Rob_NAZIV = ? WHERE Rob_Id = ?"));
    stavka.prepare(
        s("INSERT INTO Sint_Pri (Zip_Id, Rob_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, "
          "Sip_Prod_Cena) VALUES (?, ?, ?, ?, ?, ?)"));
    int red = 0;
    while (linije.next()) {
        // An ordinal missing from the map would give 0; the file's ordinals run from 1 to kGrupa,
        // and napuni has created all of them.
        const int grp = grupe.value(linije.value(5).toInt());
        auto it = robe.find(linije.value(3).toString());
        int rob = 0;
        if (it == robe.end()) {
            izvrsiPripremljen(nova, {grp, linije.value(3), linije.value(4)});
            // With RETURNING the id is in the first row; otherwise it comes from the driver.
            rob = pg && nova.next() ? nova.value(0).toInt() : nova.lastInsertId().toInt();
            nova.finish();
            // Stored with its group, so a further line with this code takes the other branch and
            // is checked like any known article.
            robe.insert(linije.value(3).toString(), {rob, grp});
        } else {
            rob = it->first;
            if (it->second != grp) {
                izvrsiPripremljen(izmena, {grp, linije.value(4), rob});
                // Keeps the map in step with the table, so another line with the same article and
                // group causes no second update.
                it->second = grp;
            }
        }
        // The counter starts at 1 and follows the file's order, so the ordinals equal those of the
        // sending site.
        izvrsiPripremljen(stavka,
                          {zip, rob, ++red, linije.value(0), linije.value(1), linije.value(2)});
    }
    t.Potvrdi();
}

// Five figures that have to agree between the databases. Quantity times price is summed per line,
// so prices exchanged between lines of different quantity would show, and the article count shows
// whether new codes were inserted once.
std::vector<double> zbirovi(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(s("SELECT COUNT(*), SUM(Sip_Kolicina), SUM(Sip_Kolicina * Sip_Cena), "
                  "SUM(Sip_Red_Br), (SELECT COUNT(*) FROM Roba) FROM Sint_Pri")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
            q.value(3).toDouble(), q.value(4).toDouble()};
}

// Seeds both databases, writes one file and has izmeri time the two imports of it. The file lives
// in a temporary folder that is removed when this function returns.
bool uvoz(const Motor& m) {
    QTemporaryDir folder;
    const QString fajl = folder.filePath(s("Prenosnica_1.mdb"));
    return naDveBaze(m.ime, m.novaBaza, "razmena", [&](const QSqlDatabase& raw) {
        const int zlg = napuni(modBaza::cnBaza());
        // Both imports use the one location id, which holds only if the two databases number their
        // rows alike.
        if (napuni(raw) != zlg) throw Greska(s("Bench"), s("baze se razlikuju"));
        napraviFajl(fajl);
        double nase = 0, sir = 0;
        if (!izmeri(m, raw,
                    {[&] {
                         clsUvoz u;
                         // Access_UveziPrenosnicu takes only the file, so the location is set on
                         // the object before the call; it is the same one the raw import receives.
                         u.lngZlgIzabran = zlg;
                         return u.Access_UveziPrenosnicu(fajl);
                     },
                     [&](const QSqlDatabase& db) { sirovo(db, fajl, zlg); }, zbirovi},
                    nase, sir))
            return false;
        std::printf(
            "%s: prenosnica od %d stavki u firmu od %d artikala i %d grupa\n"
            "  Access_UveziPrenosnicu %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n",
            m.ime, kLinija, kArtikala, kGrupa, nase, sir, nase / sir);
        return true;
    });
}

}  // namespace
}  // namespace zorel::bench

// Picks the measures from the command line, prepares Qt and runs them one after another. The exit
// code is the sum of what izvrsiNaMotorima returns for each.
int main(int argc, char** argv) {
    using Mera = bool (*)(const zorel::bench::Motor&);
    // Each measure by the option that runs it alone; options name one or more, none: all.
    const std::pair<const char*, Mera> mere[] = {
        {"--uvoz", zorel::bench::uvoz},
        {"--slanje", zorel::bench::slanje},
        {"--prijem", zorel::bench::prijem},
        {"--maloprodaja", zorel::bench::prijemMaloprodaje},
        {"--otpremnice", zorel::bench::otpremnice},
        {"--lista", zorel::bench::prenosLista},
        {"--prijemnica", zorel::bench::prijemnica},
        {"--sifarnici", zorel::bench::sifarniciISinhronizacija},
        {"--knjizara", zorel::bench::knjizara},
    };
    QString motor;
    std::vector<Mera> izabrane;
    for (int i = 1; i < argc; ++i) {
        // The 8 is the length of "--motor=", so the rest of the argument is the engine's name. If
        // the option is repeated the last one counts; without it the name stays empty.
        if (std::strncmp(argv[i], "--motor=", 8) == 0) motor = QString::fromLatin1(argv[i] + 8);
        // Measures run in the order they are named, and one named twice runs twice. An argument
        // that matches nothing is passed over without a message.
        for (const auto& [ime, mera] : mere)
            if (std::strcmp(argv[i], ime) == 0) izabrane.push_back(mera);
    }
    // Giving only --motor= names no measure, so all of them run on that choice.
    if (izabrane.empty())
        for (const auto& m : mere) izabrane.push_back(m.second);
    // Switches Qt's writable standard paths to test locations, away from the user's own settings
    // and data. It comes before any code that might ask for such a path.
    QStandardPaths::setTestModeEnabled(true);
    // The receiving screen is a window: shown offscreen unless a platform is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorel::RegistrujModule();
    int rezultat = 0;
    for (Mera m : izabrane) rezultat += zorel::bench::izvrsiNaMotorima(motor, m);
    return rezultat;
}
