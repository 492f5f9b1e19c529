// Code lists at size: 20,000 legal persons and 10,000 articles copied into a unit's database
// (PrenosSifarnikaNaPoslovnuJedinicu), and a sales agent's synchronisation of 10,000 stock
// positions from head office (SinhronizacijaAkvizitera, goods and stock only), each against the
// same look-ups and writes done raw with prepared statements (goal: within 3 times). Both
// copies are checked to hold the same rows.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/exchange/Slanje.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/clsPrenos.h"

#include <QElapsedTimer>
#include <QHash>

#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

// The fill functions and the final checks use the same constants, so changing a size here keeps
// both in step. The checks compare these counts with what arrived.
const int kPravnih = velicina(20000, 40);
const int kArtikala = velicina(10000, 30);
const int kPozicija = velicina(10000, 30);

int skalarSifarnika(const QSqlDatabase& db, const QString& sql) {
    return Sql::skalar(db, sql).toInt();
}

// Returns the id of the new place through RETURNING, since napuniSifarnike needs it for each
// partner it writes.
int mestoSifarnika(const QSqlDatabase& db) {
    return Sql::skalar(db, s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES "
                             "('Beograd', '11000') RETURNING Mes_Id"))
        .toInt();
}

// Shared by both benchmarks. The bag count is a parameter so that head office (2) and the agent
// (1) start out different and the synchronisation has a value to change.
void artikli(const QSqlDatabase& db, int n, int kesa) {
    Transakcija t(db);
    VisestrukiUpis r(db, s("Roba"),
                     {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"),
                      s("Rob_NAZIV"), s("Rob_Aktivna"), s("Rob_Broj_Kesa_U_Setu")});
    // Codes are padded to five digits, so article 7 becomes R00007 and sorting by code as text
    // follows the numbers. They all start with R, which is what the check in sifarnici counts by.
    // Flags are written as -1 for yes.
    for (int i = 0; i < n; ++i)
        r.dodaj({1, 13, 4, 750, s("R%1").arg(i, 5, 10, QLatin1Char('0')), s("Artikal %1").arg(i),
                 -1, kesa});
    // The bulk writer is finished before the commit, so whatever it still has to write falls
    // inside the transaction.
    r.zavrsi();
    t.Potvrdi();
}

// The local legal persons and articles of the copy.
void napuniSifarnike(const QSqlDatabase& db) {
    // The place comes first because each partner row below carries its id.
    const int mes = mestoSifarnika(db);
    Transakcija t(db);
    VisestrukiUpis p(db, s("Pravna_Lica"),
                     {s("Pl_Naziv"), s("Pl_PIB"), s("Pl_PDV"), s("Pl_Povezano_PL"), s("Mes_Id")});
    // Tax numbers are unique, P followed by eight digits: partner 7 gets P00000007. The copy looks
    // partners up by this value, so repeated ones would be taken for rows already copied and the
    // counts would fall short.
    for (int i = 0; i < kPravnih; ++i)
        p.dodaj({s("Partner %1").arg(i), s("P%1").arg(i, 8, 10, QLatin1Char('0')), -1, 0, mes});
    p.zavrsi();
    t.Potvrdi();
    artikli(db, kArtikala, 1);
}

// The raw copy: every local row read, looked up by its key in the unit's database and, when
// missing, inserted there with its place and unit of measure looked up.
double sirovoSifarnici(const QSqlDatabase& lokalna, const QSqlDatabase& jedinica) {
    // Started before the statements are prepared, so preparing them counts towards the raw time.
    QElapsedTimer tm;
    tm.start();
    // The LEFT JOIN keeps partners that have no place; their place name and postal code are then
    // null and the look-up below finds nothing. Columns are read by position further down: 1 name,
    // 2 tax number, 3 place, 4 postal code.
    SirovUpis pl(lokalna, s("SELECT Pl_Id, Pl_Naziv, Pl_PIB, Mes_NAZIV, Mes_Postanski_Broj FROM "
                            "Pravna_Lica p LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id ORDER BY "
                            "Pl_Naziv"));
    SirovUpis nadjiPl(jedinica, s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_PIB = ?"));
    SirovUpis nadjiMes(jedinica, s("SELECT Mes_Id FROM Mesta WHERE MES_NAZIV = ? AND "
                                   "Mes_Postanski_Broj = ?"));
    SirovUpis dodajPl(jedinica, s("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Mes_Id) VALUES "
                                  "(?, ?, ?) RETURNING Pl_Id"));
    for (const auto& r : pl.redovi({})) {
        // The tax number is the look-up key, so a partner with an empty or blank one can't be
        // matched and is left out.
        if (r[2].toString().trimmed().isEmpty()) continue;
        // The look-up runs for each row and not once ahead of the loop, so it also finds rows this
        // loop has just inserted. Of two partners with one tax number, the first by name is
        // written and the second is skipped.
        if (!nadjiPl.redovi({r[2]}).empty()) continue;
        const auto m = nadjiMes.redovi({r[3], r[4]});
        // Ids differ between databases, so the place id is the one found in the unit's database by
        // name and postal code, not the local one. Without a match the column is set to null.
        dodajPl.izvrsi({r[1], r[2], m.empty() ? QVariant() : m[0][0]});
    }
    SirovUpis roba(lokalna, s("SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka FROM Roba r "
                              "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id WHERE r.Kom_Id = 1 "
                              "ORDER BY r.Rob_Sifra"));
    SirovUpis nadjiRob(jedinica, s("SELECT Rob_Id FROM Roba WHERE Rob_Sifra = ? AND Kom_Id = 1"));
    SirovUpis nadjiJm(jedinica, s("SELECT Jm_Id FROM Jedinice_Mere WHERE Jm_Oznaka = ?"));
    SirovUpis dodajRob(jedinica, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, "
                                   "Rob_NAZIV) VALUES (1, 13, 4, ?, ?, ?) RETURNING Rob_Id"));
    // An article whose code is already there is left as it stands, not updated. The unit of
    // measure goes over by its mark (column 3) and takes the id it has in the unit's database, or
    // null when there is none.
    for (const auto& r : roba.redovi({})) {
        if (!nadjiRob.redovi({r[1]}).empty()) continue;
        const auto j = nadjiJm.redovi({r[3]});
        dodajRob.izvrsi({j.empty() ? QVariant() : j[0][0], r[1], r[2]});
    }
    return sekundi(tm);
}

// Opens the local database and two empty targets, fills the first, times the copy into one target
// and the raw copy into the other, then compares row counts. An exception is printed and gives
// false.
bool sifarnici(const Motor& m) {
    bool ok = false;
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza("sifarnici"));
        // Company 1 matches the Kom_Id that artikli writes and the raw queries filter on.
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        const QString jedinica = m.novaBaza("sifarnici_pj");
        const QString sirova = m.novaBaza("sifarnici_sirovo");
        modBaza::otvori(s("bench_pj"), jedinica, true);
        const QSqlDatabase sir = modBaza::otvori(s("bench_sirovo"), sirova, true);
        napuniSifarnike(modBaza::cnBaza());
        BrojacPoruka poruke;
        // These answers take the place of the dialogs, so the copy runs without a user: the
        // selection is accepted as offered, and the chosen computer is number 1 with the unit's
        // database. The name is captured by value, so the stored function doesn't depend on the
        // local variable.
        clsPrenos::postaviRazgovor({.izborZaPrenos = [](RecordSet&, bool) { return true; },
                                    .izborRacunaraSaId =
                                        [jedinica] {
                                            return std::pair{1, jedinica};
                                        }});
        QElapsedTimer tm;
        tm.start();
        clsPrenos().PrenosSifarnikaNaPoslovnuJedinicu();
        const double nase = sekundi(tm);
        // Both copies read the same local rows but write to separate databases, so the second run
        // doesn't find rows left by the first.
        const double sirovo = sirovoSifarnici(modBaza::cnBaza(), sir);
        // Opened again under the same connection name to count what the copy left there.
        const QSqlDatabase pj = modBaza::otvori(s("bench_pj"), jedinica, false);
        // The prefixes restrict the counts to rows made by the fill, so rows with other codes in
        // either database don't disturb the result.
        const QString pravnih = s("SELECT COUNT(*) FROM Pravna_Lica WHERE Pl_PIB LIKE 'P%'");
        const QString robe = s("SELECT COUNT(*) FROM Roba WHERE Rob_Sifra LIKE 'R%'");
        const int a = skalarSifarnika(pj, pravnih), b = skalarSifarnika(pj, robe);
        // The expected sizes are tested as well as equality, since two copies that both came out
        // empty would otherwise agree. Only counts are compared here, not the contents of the
        // rows.
        ok = a == kPravnih && b == kArtikala && skalarSifarnika(sir, pravnih) == a &&
             skalarSifarnika(sir, robe) == b;
        if (!ok)
            std::fprintf(stderr, "%s: pravnih %d, robe %d (poruka %d)\n", m.ime, a, b, poruke.broj);
        else
            std::printf(
                "%s: prenos %d pravnih lica i %d artikala u poslovnu jedinicu\n"
                "  PrenosSifarnikaNaPoslovnuJedinicu %8.3f s, sirovo %8.3f s: odnos "
                "%.2f; cilj <= 3\n",
                m.ime, a, b, nase, sirovo, nase / sirovo);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", m.ime, e.what());
    }
    // Runs after success and after an exception alike. The stored answers are cleared and the
    // connections closed because sinhronizacija opens some of the same names again. The
    // QSqlDatabase handles were local to the try block and are gone by now; Qt expects none in use
    // when a connection is removed.
    clsPrenos::postaviRazgovor({});
    modBaza::zatvori(s("bench_pj"));
    modBaza::zatvori(s("bench_sirovo"));
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

// Head office: one location with a position of every article; here the same articles, half of
// them with a position already.
void napuniCentralu(const QSqlDatabase& db) {
    artikli(db, kPozicija, 2);
    const int zlg = skalarSifarnika(
        db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
              "VALUES (1, 1, 'Magacin', 0, -1) RETURNING Zlg_Id"));
    // Each article has 10.5 in and 4.25 out at 99.99, so 6.25 remain, worth 624.94 after rounding.
    // The agent should end with that value for each position.
    Sql::izvrsi(db,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                  "Slg_Prod_Cen) SELECT :z, Rob_Id, 10.5, 4.25, 99.99 FROM Roba"),
                {{s("z"), zlg}});
}

void napuniAkvizitera(const QSqlDatabase& db) {
    artikli(db, kPozicija, 1);
    const int zlg = skalarSifarnika(
        db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
              "VALUES (1, 1, 'Magacin', 0, -1) RETURNING Zlg_Id"));
    // Only articles with an even id get a position, so the synchronisation has to both update and
    // insert. The old figures 1, 1 and 5 differ from head office's, which makes a row that wasn't
    // rewritten show up in the total.
    Sql::izvrsi(db,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                  "Slg_Prod_Cen) SELECT :z, Rob_Id, 1, 1, 5 FROM Roba WHERE Rob_Id % 2 = 0"),
                {{s("z"), zlg}});
}

// The raw synchronisation of the goods and the stock: each article found by code and its bags
// set, head office's positions read, the local location cleared and every position written in
// one transaction, then the prices.
double sirovoSinhronizacija(const QSqlDatabase& lokalna, const QSqlDatabase& centrala) {
    QElapsedTimer tm;
    tm.start();
    SirovUpis roba(centrala, s("SELECT Rob_Sifra, Rob_Broj_Kesa_U_Setu FROM Roba WHERE Kom_Id = 1 "
                               "ORDER BY Rob_Sifra"));
    SirovUpis nadji(lokalna, s("SELECT Rob_Id FROM Roba WHERE Rob_Sifra = ? AND Kom_Id = 1"));
    SirovUpis kesa(lokalna, s("UPDATE Roba SET Rob_Broj_Kesa_U_Setu = ? WHERE Rob_Id = ?"));
    // Remembers the local id by article code, so the positions below need no second query for
    // articles already matched.
    QHash<QString, int> nadjeni;
    for (const auto& r : roba.redovi({})) {
        const auto n = nadji.redovi({r[0]});
        // An article the agent doesn't have is skipped here, not added.
        if (n.empty()) continue;
        kesa.izvrsi({r[1], n[0][0]});
        nadjeni.insert(r[0].toString(), n[0][0].toInt());
    }
    // Each fill creates one location, so the lowest id picks it on either side.
    const int zlgC = skalarSifarnika(centrala, s("SELECT MIN(Zlg_Id) FROM Zag_Lag"));
    const int zlg = skalarSifarnika(lokalna, s("SELECT MIN(Zlg_Id) FROM Zag_Lag"));
    SirovUpis pozicije(centrala, s("SELECT l.Rob_Id, r.Rob_Sifra, l.Slg_Kol_Ul, l.Slg_Kol_Izl, "
                                   "l.Slg_Prod_Cen FROM Stv_Lag l JOIN Roba r ON r.Rob_Id = "
                                   "l.Rob_Id WHERE l.Zlg_Id = ?"));
    const auto procitane = pozicije.redovi({zlgC});
    // Runs parallel to procitane: entry i is the local article of position i. Each position must
    // therefore add one entry, 0 included when the code isn't found, or the write loop would pair
    // figures with the wrong article.
    std::vector<int> lokalni;
    for (const auto& p : procitane) {
        if (const auto i = nadjeni.constFind(p[1].toString()); i != nadjeni.constEnd()) {
            lokalni.push_back(*i);
            continue;
        }
        const auto n = nadji.redovi({p[1]});
        lokalni.push_back(n.empty() ? 0 : n[0][0].toInt());
    }
    {
        // Clearing and rewriting commit together, so a failure midway doesn't leave the location
        // zeroed. The block ends the transaction before the prices are set.
        SirovaTransakcija t(lokalna);
        // Rows are zeroed, not deleted. Positions that head office doesn't hold stay with quantity
        // 0, and the others are found and overwritten below.
        Sql::izvrsi(lokalna,
                    s("UPDATE Stv_Lag SET Slg_Kol_Ul = 0, Slg_Prod_Cen = 0, Slg_Prod_Vred_Ul = 0 "
                      "WHERE Zlg_Id = :z"),
                    {{s("z"), zlg}});
        SirovUpis slg(lokalna, s("SELECT Slg_Id FROM Stv_Lag WHERE Zlg_Id = ? AND Rob_Id = ?"));
        SirovUpis izmeni(lokalna,
                         s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Kol_Izl = 0, Slg_Pros_Cen = 0, "
                           "Slg_Prod_Cen = ?, Slg_Nab_Vred_Ul = 0, Slg_Nab_Vred_Izl = 0, "
                           "Slg_Prod_Vred_Ul = ?, Slg_Prod_Vred_Izl = 0 WHERE Slg_Id = ?"));
        SirovUpis dodaj(lokalna, s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                                   "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, "
                                   "Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES "
                                   "(?, ?, ?, 0, 0, ?, 0, 0, ?, 0) RETURNING Slg_Id"));
        for (size_t i = 0; i < procitane.size(); ++i) {
            const auto& p = procitane[i];
            // The agent gets the balance as a single receipt with nothing issued: 10.5 - 4.25 =
            // 6.25.
            const double ul = p[2].toDouble() - p[3].toDouble(), cena = p[4].toDouble();
            // Rounded to two decimals by way of hundredths: 6.25 * 99.99 = 624.9375 becomes
            // 62493.75, then 62494, then 624.94.
            const double vr = std::round(ul * cena * 100) / 100;
            // One matching row is updated by its id; with any other count a new row is inserted.
            const auto n = slg.redovi({zlg, lokalni[i]});
            if (n.size() == 1)
                izmeni.izvrsi({ul, cena, vr, n[0][0]});
            else
                dodaj.izvrsi({zlg, lokalni[i], ul, cena, vr});
        }
        t.Potvrdi();
    }
    // Takes the highest selling price among an article's positions, and 0 for an article without
    // any. It must follow the writes above, since it reads the prices they stored.
    Sql::izvrsi(lokalna, s("UPDATE Roba SET Rob_Cena = COALESCE((SELECT MAX(Stv_Lag.Slg_Prod_Cen) "
                           "FROM Stv_Lag WHERE Stv_Lag.Rob_Id = Roba.Rob_Id), 0)"));
    return sekundi(tm);
}

bool sinhronizacija(const Motor& m) {
    bool ok = false;
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), m.novaBaza("akviziter"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        const QString centrala = m.novaBaza("akviziter_centrala");
        const QSqlDatabase c = modBaza::otvori(s("bench_centrala"), centrala, true);
        const QSqlDatabase sir =
            modBaza::otvori(s("bench_sirovo"), m.novaBaza("akviziter_s"), true);
        // Head office is shared by both runs, while each run has its own agent database with the
        // same starting rows, so the second doesn't start from synchronised data.
        napuniCentralu(c);
        napuniAkvizitera(modBaza::cnBaza());
        napuniAkvizitera(sir);
        sesija().strServerZaPrenos = centrala;
        BrojacPoruka poruke;
        // Says yes only to a question whose text contains "robu" and no to the rest, which limits
        // the run to goods and stock. The answer hangs on the wording of the message, so a change
        // there changes what is measured.
        clsPrenos::postaviRazgovor({.pitanje = [](const QString&, const QString& p) {
            return p.contains(QLatin1String("robu"));
        }});
        QElapsedTimer tm;
        tm.start();
        clsPrenos().SinhronizacijaAkvizitera();
        const double nase = sekundi(tm);
        const double sirovo = sirovoSinhronizacija(sir, c);
        const QString zbir = s("SELECT SUM(Slg_Prod_Vred_Ul) FROM Stv_Lag");
        const QString pozicija = s("SELECT COUNT(*) FROM Stv_Lag");
        const double a = Sql::skalar(modBaza::cnBaza(), zbir).toDouble();
        const double b = Sql::skalar(sir, zbir).toDouble();
        const int n = skalarSifarnika(modBaza::cnBaza(), pozicija);
        // The sums are of doubles, so they may differ by less than half a hundredth. The total
        // must also be above 0, because the sum of an empty or zeroed table would match another
        // such table.
        ok = n == kPozicija && n == skalarSifarnika(sir, pozicija) && std::abs(a - b) < 0.005 &&
             a > 0;
        if (!ok)
            std::fprintf(stderr, "%s: pozicija %d, vrednost %.2f / %.2f (poruka %d)\n", m.ime, n, a,
                         b, poruke.broj);
        else
            std::printf(
                "%s: sinhronizacija akvizitera, %d pozicija\n"
                "  SinhronizacijaAkvizitera %8.3f s, sirovo %8.3f s: odnos %.2f; cilj "
                "<= 3\n",
                m.ime, n, nase, sirovo, nase / sirovo);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", m.ime, e.what());
    }
    clsPrenos::postaviRazgovor({});
    modBaza::zatvori(s("bench_centrala"));
    modBaza::zatvori(s("bench_sirovo"));
    modBaza::zatvori(QLatin1String(modBaza::kCnPrenos));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace

// The second benchmark runs only if the first succeeded.
bool sifarniciISinhronizacija(const Motor& m) { return sifarnici(m) && sinhronizacija(m); }

}  // namespace zorel::bench
