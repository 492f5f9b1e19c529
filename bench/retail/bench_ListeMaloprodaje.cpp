// Retail lists on a year of generated receipts (--racuna, 50,000 by default) over two registers
// and two users, two lines each of 200 articles and their payment rows: the turnover by article
// and by payment method of one month through the header class (s_MLP_Promet and
// s_MLP_Promet_Po_Nacinima_Placanja), each against the raw aggregate of the same rows (goal:
// within 2 times); the register's list of the year through the class against its raw query
// read whole (goal: within 2 times). The sums of both sides are compared. The book of receipts
// paid by transfer (every third receipt, a transfer row) over five years ending with the
// generated one, and "Kontrola placanja" of the year (every tenth receipt short of its value),
// each against its raw query (goal: within 2 times). The turnover report and the two sales
// charts over a year of 100,000 receipts against their raw aggregates (goal: within 2 times).
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "retail/knjiga/KnjigaMLP.h"
#include "retail/promet/GrafikoniPrometa.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/register/F_MLP_Ir_Lista.h"
#include "retail/register/KomandeMLP.h"

#include <QSqlQuery>
#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

// Used both for the number of articles inserted and as the modulus that spreads receipt lines over
// them, so the two can't drift apart.
constexpr int kArtikalaListe = 200;
// Each round adds one time to every vector and the printed figure is their median, so one slow
// round doesn't decide the result. At least one round is needed for a median to exist.
const int kKrugovaListe = velicina(5, 1);

// The receipts of the year `g`: an ordinal, a day and a time, a register and a user of two, every
// 40th a return, every 7th not printed; lines of 3.333 and 1 piece; the cash row their value.
void godinaRacuna(const QSqlDatabase& db, int racuna, int g) {
    // The lookup rows, articles, receipts, lines and payments of a year go into one transaction,
    // confirmed after the last bulk insert is finished.
    Transakcija t(db);
    const auto m = Dijalekt::motor(db);
    // The registers, the second user, the shop and the articles once, for every year.
    const bool prva =
        Sql::skalar(db, s("SELECT COUNT(*) FROM Kase WHERE Kas_NAZIV = 'Kasa 1'")).toInt() == 0;
    // Runs either the insert, which hands back the new id through RETURNING, or the lookup of the
    // row an earlier year left. The choice was fixed before the first insert, so all four pairs
    // below go the same way even though 'Kasa 1' appears midway.
    const auto jedan = [&](const char* upis, const char* citanje) {
        return (prva ? Sql::skalar(db, s(upis)) : Sql::skalar(db, s(citanje))).toInt();
    };
    const int kasa2 = jedan("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa 2') RETURNING Kas_Id",
                            "SELECT Kas_Id FROM Kase WHERE Kas_NAZIV = 'Kasa 2'");
    const int kasa1 = jedan("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa 1') RETURNING Kas_Id",
                            "SELECT Kas_Id FROM Kase WHERE Kas_NAZIV = 'Kasa 1'");
    // The other user is the literal 1 in the receipts below, so a user with that id is expected in
    // the opened database.
    const int kor2 = jedan(
        "INSERT INTO Korisnici (Kor_Korisnicko_Ime, Kor_Aktivan) VALUES "
        "('Konobar', -1) RETURNING Kor_Id",
        "SELECT Kor_Id FROM Korisnici WHERE Kor_Korisnicko_Ime = 'Konobar'");
    const int zlg = jedan(
        "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
        "Zlg_Maloprodaja) VALUES (1, 1, 'Prodavnica', -1, -1) RETURNING Zlg_Id",
        "SELECT Zlg_Id FROM Zag_Lag WHERE Zlg_Naziv = 'Prodavnica'");
    // Repeating this for a second year would duplicate the articles. Codes run from R0000 to
    // R0199, and the ten articles 0, 20, ... 180 get Tr_Id 1 while the rest get 13.
    if (prva) {
        VisestrukiUpis r(
            db, s("Roba"),
            {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < kArtikalaListe; ++i)
            r.dodaj({1, i % 20 == 0 ? 1 : 13, 4, 750, s("R%1").arg(i, 4, 10, QLatin1Char('0')),
                     s("Artikal %1").arg(i)});
        r.zavrsi();
    }
    // Base for computing article ids as prvi plus an offset from 0 to 199. This needs the articles
    // to have consecutive ids and no other article code starting with R to have a lower id.
    const int prvi =
        Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Rob_Sifra LIKE 'R%'")).toInt();
    {
        // Headers are written and finished in their own block, because the lines and payments need
        // the ids the database gives them.
        VisestrukiUpis z(
            db, s("Zim_Rac"),
            {s("Kom_Id"), s("Kas_Id"), s("Kor_Id"), s("Smr_Id"), s("Zim_Red_Br"), s("Zim_Br_Dok"),
             s("Zim_Datum"), s("Zim_Vreme"), s("Zim_Vrednost"), s("Zim_Odstampan")});
        for (int i = 0; i < racuna; ++i) {
            // Integer division spreads the receipts evenly and in order, so dates never fall as
            // the ordinal grows. With 50,000 receipts the last one has 49,999 * 364 / 50,000 =
            // 363, which is 30 December in a common year; the offset never reaches 364, so no
            // receipt leaves the year. The product stays within an int up to about 5.8 million
            // receipts.
            const QDate d = QDate(g, 1, 1).addDays(i * 364 / racuna);
            // Steps of 37 seconds wrap within 14 hours from 08:00. Receipt 1362 falls at 21:59:54
            // and receipt 1363 wraps to 08:00:31, so no time reaches 22:00.
            const QTime v = QTime(8, 0).addSecs((i * 37) % (14 * 3600));
            // The sum of the two lines written below, 333.26667 + 12.5 = 345.76667, negative for a
            // return. Header, lines and payments must keep the same formula, or the payment check
            // would find differences nobody planned.
            const double vr = (i % 40 == 0 ? -1 : 1) * (3.333 * 99.99 + 12.5);
            // The remainders mix the cases independently. Receipt 0 is a return (status 3) on the
            // second register by the second user and not printed; receipt 40 is a return on the
            // same register, but by user 1 and printed. The ordinal starts again at 1 each year.
            z.dodaj({1, i % 2 ? kasa1 : kasa2, i % 3 ? 1 : kor2, i % 40 == 0 ? 3 : 1, i + 1,
                     clsZaglavljeMLPracuna::BrojRacuna(i + 1, g),
                     Dijalekt::zaVezivanje(m, QDateTime(d, QTime(0, 0))),
                     Dijalekt::zaVezivanje(m, QDateTime(d, v)), vr, i % 7 ? -1 : 0});
        }
        z.zavrsi();
    }
    // Finds the first header just written by taking the lowest id from 1 January on. That holds
    // only when years are generated in ascending order: were a later year already present, its
    // lower ids would be returned and the lines would attach to the wrong receipts.
    const int prviZim = Sql::skalar(db, s("SELECT MIN(Zim_Id) FROM Zim_Rac WHERE Zim_Datum >= :Od"),
                                    {{s("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))}})
                            .toInt();
    {
        VisestrukiUpis st(db, s("Sim_Rac"),
                          {s("Zim_Id"), s("Zlg_Id"), s("Rob_Id"), s("Por_Id"), s("Sim_Red_Br"),
                           s("Sim_Kolicina"), s("Sim_Prod_Cen"), s("Sim_Vrednost")});
        VisestrukiUpis pl(db, s("Zim_Rac_Placanja"), {s("Zim_Id"), s("Npl_Id"), s("Zrp_Iznos")});
        for (int i = 0; i < racuna; ++i) {
            // Repeats the header loop's index, so receipt i here is the header written i-th there.
            // It relies on the headers having received consecutive ids in insertion order.
            const int zim = prviZim + i;
            const double znak = i % 40 == 0 ? -1 : 1;
            // The two lines of a receipt never name the same article: i and i * 7 + 3 would have
            // to agree modulo 200, but 6 * i + 3 is odd and can't be a multiple of 200. Receipt 1
            // gets articles 1 and 10, receipt 199 gets 199 and 196.
            st.dodaj({zim, zlg, prvi + i % kArtikalaListe, 4, 1, znak * 3.333, 99.99,
                      znak * 3.333 * 99.99});
            st.dodaj(
                {zim, zlg, prvi + (i * 7 + 3) % kArtikalaListe, 4, 2, znak, 12.5, znak * 12.5});
            // Four payment rows per receipt, one of them carrying the whole value: method 4 for
            // even i, method 3 for odd i. Methods 1 and 2 stay at zero, which lets the book's
            // benchmark turn method 1 rows into transfers later.
            for (int n = 1; n <= 4; ++n)
                pl.dodaj({zim, n, n == 4 - i % 2 ? znak * (3.333 * 99.99 + 12.5) : 0.0});
        }
        st.zavrsi();
        pl.zavrsi();
    }
    t.Potvrdi();
    // After a bulk load PostgreSQL may plan with missing or stale statistics until autovacuum gets
    // to the tables. Refreshing them here keeps such plans out of the times of both sides.
    if (m == Dijalekt::Motor::PostgreSQL)
        for (const char* tab : {"Zim_Rac", "Sim_Rac", "Zim_Rac_Placanja", "Roba"})
            Sql::izvrsi(db, s("ANALYZE ") + s(tab));
}

// The firm's receipts of March, all day, every user, status and location.
const char* const kSirovPrometRobe =
    "SELECT s.Rob_Id, SUM(s.Sim_Kolicina), SUM(s.Sim_Vrednost) FROM Sim_Rac s JOIN Zim_Rac z ON "
    "z.Zim_Id = s.Zim_Id WHERE z.Kom_Id = 1 AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do GROUP "
    "BY s.Rob_Id";
// Narrower than the aggregate by article: returns (status 3) and receipts not printed are left out
// here, while that one counts them. COALESCE keeps receipts without a status, which a plain
// comparison with NULL would drop.
const char* const kSirovPrometNacina =
    "SELECT p.Npl_Id, SUM(p.Zrp_Iznos) FROM Zim_Rac_Placanja p JOIN Zim_Rac z ON z.Zim_Id = "
    "p.Zim_Id WHERE z.Kom_Id = 1 AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do AND "
    "COALESCE(z.Smr_Id, 0) <> 3 AND z.Zim_Odstampan <> 0 GROUP BY p.Npl_Id";
// The register's list as its query reads it.
const char* const kSirovaListaRacuna =
    "SELECT z.*, z.Zim_Red_Br AS Temp_Id, pl.Pl_Naziv, fl.FL_PREZIME, fl.Fl_Ime, fp.FL_PREZIME, "
    "fv.FL_PREZIME, v.Vpk_Naziv, v.Vpk_Procenat, (SELECT SUM(s.Sim_Kolicina * s.Sim_Pros_Cen) "
    "FROM Sim_Rac s WHERE s.Zim_Id = z.Zim_Id), k.Kas_NAZIV, ko.Kor_Korisnicko_Ime, "
    "st.Stol_Naziv, st.Stol_Oznaka, pju.Pj_Red_Br, pju.Pj_Naziv, pjk.Pj_Red_Br, pjk.Pj_Naziv, "
    "sm.Smr_Naziv, sm.Smr_Oznaka FROM Zim_Rac z "
    "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = "
    "z.Pl_Id LEFT JOIN Fizicka_Lica fp ON fp.Fl_Id = z.Fl_Id_Prodavac LEFT JOIN Fizicka_Lica fv "
    "ON fv.Fl_Id = z.Fl_Id_Vozac LEFT JOIN Vrste_Platnih_Kartica v ON v.Vpk_Id = z.Vpk_Id LEFT "
    "JOIN Kase k ON k.Kas_Id = z.Kas_Id LEFT JOIN Korisnici ko ON ko.Kor_Id = z.Kor_Id LEFT JOIN "
    "Stolovi st ON st.Stol_Id = z.Stol_Id LEFT JOIN Poslovne_Jedinice pju ON pju.Pj_Id = "
    "z.Pj_Id_Kupca LEFT JOIN Poslovne_Jedinice pjk ON pjk.Pj_Id = z.Pj_Id_Komitenta LEFT JOIN "
    "Statusi_MLP_Racuna sm ON sm.Smr_Id = z.Smr_Id WHERE z.Kom_Id = 1 AND z.Zim_Datum >= :Od "
    "AND z.Zim_Datum <= :Do ORDER BY ";

// Walks the whole set and leaves it at the end, so a later reader must move to the first row
// again. An empty set gives 0. The callers run it after taking the time, so the walk isn't
// measured.
double zbirKolone(RecordSet& rs, const char* kolona) {
    double z = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) z += rs.value(s(kolona)).toDouble();
    return z;
}

// Sums of doubles added in a different order differ in their last digits, so equality means less
// than half a hundredth apart. The limit is absolute and doesn't grow with the size of the sums.
bool jednako(double a, double b) { return std::abs(a - b) < 0.005; }

}  // namespace

// The result tells whether both sides agree and no message was counted. The ratio of times is
// printed against its goal but doesn't affect the result.
bool meriListeMaloprodaje(const Motor& m, int racuna) {
    QSqlDatabase db = otvoriGlavnu(m, "liste_maloprodaje");
    // Created before the data is generated; its count must still be 0 at the end for the benchmark
    // to succeed.
    BrojacPoruka poruke;
    const int g = QDate::currentDate().year();
    godinaRacuna(db, racuna, g);
    // The class receives 31 March itself as the last day, while the raw queries compare with "less
    // than" and therefore get 1 April. Changing one form without the other would shift the
    // compared month by a day.
    const QDateTime od(QDate(g, 3, 1), QTime(0, 0)), kraj(QDate(g, 3, 31), QTime(0, 0));
    const Sql::Vezivanja mesec{{s("Od"), od}, {s("Do"), kraj.addDays(1)}};
    std::vector<double> roba, robaSirovo, nacini, naciniSirovo, lista, listaSirovo;
    double vr = 0, vrSirovo = 0, iznos = 0, iznosSirovo = 0;
    int redova = 0, redovaSirovo = 0;
    for (int k = 0; k < kKrugovaListe; ++k) {
        clsZaglavljeMLPracuna z;
        QElapsedTimer tm;
        tm.start();
        // The second pair of dates lies on one day and runs from 00:00:00 to 23:59:59, a time
        // window covering the full day, to match the raw aggregate, which has no condition on
        // time.
        z.NapuniListuZaPromet(0, od, kraj, od, QDateTime(od.date(), QTime(23, 59, 59)), 0, 0, true);
        roba.push_back(sekundi(tm));
        vr = zbirKolone(z.rsLista, "PRODAJNA_VREDNOST");
        std::vector<double> zbirovi;
        tm.restart();
        sirovUpit(db, s(kSirovPrometRobe), mesec, zbirovi);
        robaSirovo.push_back(sekundi(tm));
        // Column 2 is the summed value, after the article id and the quantity. The fallback -1
        // can't be taken for the 0 an empty class list would give, so a raw query without results
        // shows up as a difference.
        vrSirovo = zbirovi.size() > 2 ? zbirovi[2] : -1;

        tm.restart();
        z.NapuniListuZaPrometPoNacinimaPlacanja(
            0, od, kraj, od, QDateTime(od.date(), QTime(23, 59, 59)), 0, 0, true, 0);
        nacini.push_back(sekundi(tm));
        iznos = zbirKolone(z.rsNpl, "Iznos");
        tm.restart();
        // The 1 picks the second column, the amount, since the first is the id of the payment
        // method.
        sirovUpit(db, s(kSirovPrometNacina), mesec, 1, &iznosSirovo);
        naciniSirovo.push_back(sekundi(tm));

        const QDateTime pocetak(QDate(g, 1, 1), QTime(0, 0)), zadnji(QDate(g, 12, 31), QTime(0, 0));
        tm.restart();
        // Fills rsLista again on the same object, so the turnover sum above has to be read before
        // this call.
        z.NapuniListu({.od = pocetak, .doDatuma = zadnji});
        lista.push_back(sekundi(tm));
        redova = z.rsLista.RecordCount();
        tm.restart();
        // The constant ends in an open ORDER BY, and the year expression, which depends on the
        // database engine, completes it. The upper bound of midnight on 31 December is enough
        // because the generated receipt dates carry no time of day.
        redovaSirovo = sirovUpit(db,
                                 s(kSirovaListaRacuna) +
                                     Dijalekt::godina(Dijalekt::motor(db), s("z.Zim_Datum")) +
                                     s(", z.Zim_Red_Br"),
                                 {{s("Od"), pocetak}, {s("Do"), zadnji}});
        listaSirovo.push_back(sekundi(tm));
    }
    // The header object lives inside a round, so its record sets are gone before the database is
    // closed.
    zatvoriGlavnu(db);
    // Comparing both counts with racuna, not just with each other, catches receipts missing from
    // both lists alike. Returns and unprinted receipts must be in the list too.
    const bool ok = jednako(vr, vrSirovo) && jednako(iznos, iznosSirovo) && redova == racuna &&
                    redovaSirovo == racuna && poruke.broj == 0;
    std::printf(
        "%s: promet po robi za mesec (godina od %d racuna): %.4f s, sirovo %.4f s, odnos "
        "%.2f (cilj <= 2)%s\n",
        m.ime, racuna, medijana(roba), medijana(robaSirovo), medijana(roba) / medijana(robaSirovo),
        jednako(vr, vrSirovo) ? "" : " RAZLIKA");
    std::printf(
        "%s: promet po nacinima placanja za mesec: %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)%s\n",
        m.ime, medijana(nacini), medijana(naciniSirovo), medijana(nacini) / medijana(naciniSirovo),
        jednako(iznos, iznosSirovo) ? "" : " RAZLIKA");
    // The word printed for a difference compares the two counts with each other; the result also
    // requires that both equal the number of generated receipts.
    std::printf(
        "%s: lista racuna godine (%d redova): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= "
        "2)%s\n",
        m.ime, redova, medijana(lista), medijana(listaSirovo),
        medijana(lista) / medijana(listaSirovo), redova == redovaSirovo ? "" : " RAZLIKA");
    return ok;
}

// The back-office register over five years of receipts: the year's list with the purchase
// value as the register loads it (query, rows and the grid's model, the window not drawn), and
// "Kolone stavki", which lists every receipt of the firm, each against the raw query of the same
// rows read whole (goal within 2 times).
bool meriRegistarMaloprodaje(const Motor& m, int racuna) {
    QSqlDatabase db = otvoriGlavnu(m, "registar_maloprodaje");
    BrojacPoruka poruke;
    const int g = QDate::currentDate().year();
    // Oldest year first, as the generator's search for the first receipt id requires. The
    // registers, second user, shop and articles are inserted in the first pass and looked up in
    // the other four.
    for (int godina = g - 4; godina <= g; ++godina) godinaRacuna(db, racuna, godina);
    const QDateTime pocetak(QDate(g, 1, 1), QTime(0, 0)), zadnji(QDate(g, 12, 31), QTime(0, 0));
    // Ordinals restart each year, so with five years in the table ordinal 1 occurs five times and
    // the year must come first in the order.
    const QString poredak =
        Dijalekt::godina(Dijalekt::motor(db), s("z.Zim_Datum")) + s(", z.Zim_Red_Br");
    // The column chooser of "Kolone stavki" answers at once.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    std::vector<double> lista, listaSirovo, sve, sveSirovo;
    int redova = 0, redovaSirovo = 0, svih = 0, svihSirovo = 0;
    for (int k = 0; k < 3; ++k) {
        // A new form each round, built before the clock starts, so neither its construction nor
        // rows kept from an earlier round enter the time. The period must be set before loading.
        F_MLP_Ir_Lista f;
        f.dtOd = pocetak;
        f.dtDo = zadnji;
        QElapsedTimer tm;
        tm.start();
        f.Ucitaj();
        lista.push_back(sekundi(tm));
        // Read before "Kolone stavki" runs, because that call puts a different set of rows into
        // the same form.
        redova = f.brojRedova();
        tm.restart();
        redovaSirovo =
            sirovUpit(db, s(kSirovaListaRacuna) + poredak, {{s("Od"), pocetak}, {s("Do"), zadnji}});
        listaSirovo.push_back(sekundi(tm));
        tm.restart();
        // The form still holds the one-year period set above, yet the expected count afterwards is
        // that of all five years.
        f.KoloneStavki();
        sve.push_back(sekundi(tm));
        svih = f.brojRedova();
        tm.restart();
        // The bounds from 1900 to 2999 let every generated year through while the query text stays
        // the same as for the one-year list.
        svihSirovo = sirovUpit(db, s(kSirovaListaRacuna) + poredak,
                               {{s("Od"), QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
                                {s("Do"), QDateTime(QDate(2999, 12, 31), QTime(0, 0))}});
        sveSirovo.push_back(sekundi(tm));
    }
    // The handler stays installed after the rounds, so it is cleared here to keep later code from
    // having its dialogs answered with 0.
    Modalno::postaviRukovaoca({});
    zatvoriGlavnu(db);
    std::printf(
        "%s: registar racuna, godina (%d redova): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n"
        "%s: registar racuna, kolone stavki (%d redova): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, redova, medijana(lista), medijana(listaSirovo),
        medijana(lista) / medijana(listaSirovo), m.ime, svih, medijana(sve), medijana(sveSirovo),
        medijana(sve) / medijana(sveSirovo));
    // With 50,000 receipts a year the second list must have 250,000 rows. The printed lines carry
    // no mark for a difference, so a mismatch shows only in this result.
    return redova == racuna && redovaSirovo == racuna && svih == 5 * racuna && svihSirovo == svih &&
           poruke.broj == 0;
}

// The book's rows as its query reads them; the payment check's receipts.
const char* const kSirovaKnjigaMlp =
    "SELECT z.Zim_Id, z.Zim_Red_Br, z.Zim_Br_Dok, z.Zim_Datum, z.Zim_Valuta, p.Zrp_Iznos, "
    "pl.Pl_Naziv, fl.FL_PREZIME, (SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zim_Id = "
    "z.Zim_Id) FROM Zim_Rac z JOIN Zim_Rac_Placanja p ON p.Zim_Id = z.Zim_Id AND p.Npl_Id = 1 "
    "AND p.Zrp_Iznos <> 0 LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Pravna_Lica "
    "pl ON pl.Pl_Id = z.Pl_Id WHERE z.Kom_Id = 1 AND z.Zim_Datum >= :Od AND z.Zim_Datum <= :Do "
    "ORDER BY z.Zim_Red_Br";
// Lists receipts whose payments miss the value by at least 0.005 in either direction, the exact
// opposite of the tolerance in jednako. The inner join leaves out a receipt that has no payment
// rows.
const char* const kSirovaKontrolaMlp =
    "SELECT z.Zim_Id, z.Zim_Vrednost - SUM(p.Zrp_Iznos) FROM Zim_Rac z JOIN Zim_Rac_Placanja p "
    "ON p.Zim_Id = z.Zim_Id WHERE z.Kom_Id = 1 AND z.Zim_Datum >= :Od AND z.Zim_Datum <= :Do "
    "GROUP BY z.Zim_Id, z.Zim_Vrednost HAVING ABS(z.Zim_Vrednost - SUM(p.Zrp_Iznos)) >= 0.005";

bool meriKnjiguMaloprodaje(const Motor& m, int racuna) {
    QSqlDatabase db = otvoriGlavnu(m, "knjiga_maloprodaje");
    BrojacPoruka poruke;
    const int g = QDate::currentDate().year();
    godinaRacuna(db, racuna, g);
    // Adds the transfer without lowering the other payment, so these receipts are overpaid by
    // 100.01 and the raw payment check lists them as well. The choice goes by the database id, not
    // by the ordinal.
    Sql::izvrsi(db, s("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = 100.01 WHERE Npl_Id = 1 AND "
                      "Zim_Id % 3 = 0"));
    // Above method 2 each receipt has one row with an amount, so exactly one payment drops by 0.5
    // and the transfers stay as they are. A receipt whose id divides by 30 gets both changes and
    // differs by 0.5 - 100.01 = -99.51. With ids 1 to 50,000 the raw check finds 16,666 + 5,000 -
    // 1,666 = 20,000 receipts.
    Sql::izvrsi(db, s("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = Zrp_Iznos - 0.5 WHERE Npl_Id > 2 "
                      "AND Zrp_Iznos <> 0 AND Zim_Id % 10 = 0"));
    // The book and the payment check take no firm as an argument, so the session is set to firm 1,
    // the one the receipts and the raw queries use.
    sesija().lngKomId = 1;
    // Receipts exist for the last of these five years alone, so the wide range tests the book's
    // period and doesn't add rows.
    const QDateTime od5(QDate(g - 4, 1, 1), QTime(0, 0)), od(QDate(g, 1, 1), QTime(0, 0)),
        kraj(QDate(g, 12, 31), QTime(0, 0));
    std::vector<double> knjiga, knjigaSirovo, kontrola, kontrolaSirovo;
    int redova = 0, redovaSirovo = 0, razlika = 0, razlikaSirovo = 0;
    for (int k = 0; k < kKrugovaListe; ++k) {
        QElapsedTimer tm;
        tm.start();
        redova = MlpKnjiga::Lista({od5, kraj, 0}).RecordCount();
        knjiga.push_back(sekundi(tm));
        tm.restart();
        // The later upper bound of 23:59 selects the same rows as midnight would, because the
        // generated dates have no time part.
        redovaSirovo =
            sirovUpit(db, s(kSirovaKnjigaMlp),
                      {{s("Od"), od5}, {s("Do"), QDateTime(kraj.date(), QTime(23, 59))}});
        knjigaSirovo.push_back(sekundi(tm));
        tm.restart();
        razlika = MlpKomande::KontrolaPlacanja(od, kraj).RecordCount();
        kontrola.push_back(sekundi(tm));
        tm.restart();
        razlikaSirovo = sirovUpit(db, s(kSirovaKontrolaMlp), {{s("Od"), od}, {s("Do"), kraj}});
        kontrolaSirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    std::printf(
        "%s: knjiga MLP za pet godina (%d redova): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)%s\n",
        m.ime, redova, medijana(knjiga), medijana(knjigaSirovo),
        medijana(knjiga) / medijana(knjigaSirovo), redova == redovaSirovo ? "" : " RAZLIKA");
    std::printf(
        "%s: kontrola placanja godine (%d racuna): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)%s\n",
        m.ime, razlika, medijana(kontrola), medijana(kontrolaSirovo),
        medijana(kontrola) / medijana(kontrolaSirovo), razlika == razlikaSirovo ? "" : " RAZLIKA");
    // Two empty lists would agree as well, so both counts must also be above zero; this proves
    // that the two updates reached some rows.
    return redova == redovaSirovo && razlika == razlikaSirovo && redova > 0 && razlika > 0 &&
           poruke.broj == 0;
}

// The retail reports over a year of 100,000 receipts: the turnover report screen's list of the
// year (the selection's call and the grid's model) against the raw aggregate by article, the
// sales by day of March and by hour of the year against their raw aggregates (goal: within 2
// times). The sums of both sides are compared.
bool meriIzvestajeMaloprodaje(const Motor& m) {
    // This benchmark sets its own number of receipts, where the other three take it from the
    // caller.
    const int kRacunaIzvestaja = velicina(100000, 200);
    QSqlDatabase db = otvoriGlavnu(m, "izvestaji_maloprodaje");
    BrojacPoruka poruke;
    const int g = QDate::currentDate().year();
    godinaRacuna(db, kRacunaIzvestaja, g);
    const QDateTime pocetak(QDate(g, 1, 1), QTime(0, 0)), zadnji(QDate(g, 12, 31), QTime(0, 0));
    // Both raw queries bound to this period use "less than", so the end is 1 January of the next
    // year.
    const Sql::Vezivanja godina{{s("Od"), pocetak}, {s("Do"), zadnji.addDays(1)}};
    // Takes the first two characters of the time as text and turns them into a number, so 08:00:31
    // gives 8. The generated times fall into the hours 8 to 21.
    const QString sat = s("CAST(SUBSTR(") +
                        Dijalekt::vremeDana(Dijalekt::motor(db), s("z.Zim_Vreme")) +
                        s(", 1, 2) AS INTEGER)");
    // Sums header values without joining the lines, and has no condition on printing, unlike the
    // sum by day. The hour expression stands in both the selection and the grouping and must be
    // the same text in both.
    const QString poSatu = s("SELECT ") + sat +
                           s(", SUM(z.Zim_Vrednost) FROM Zim_Rac z WHERE z.Kom_Id = 1 AND "
                             "z.Zim_Datum >= :Od AND z.Zim_Datum < :Do GROUP BY ") +
                           sat;
    // The value comes from the lines because the join repeats each header for its two lines and a
    // header sum would count it twice. The generator doesn't set Zim_Proknjizeno, so for its
    // receipts the printed mark is what lets them in.
    const QString poDanu =
        s("SELECT z.Zim_Datum, SUM(s.Sim_Vrednost) FROM Zim_Rac z JOIN Sim_Rac s ON s.Zim_Id = "
          "z.Zim_Id WHERE z.Kom_Id = 1 AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do AND "
          "(z.Zim_Proknjizeno <> 0 OR z.Zim_Odstampan <> 0) GROUP BY z.Zim_Datum");
    const Sql::Vezivanja mart{{s("Od"), QDateTime(QDate(g, 3, 1), QTime(0, 0))},
                              {s("Do"), QDateTime(QDate(g, 4, 1), QTime(0, 0))}};
    const auto zbir = [](const std::vector<GrafikoniPrometa::Tacka>& t) {
        double z = 0;
        for (const auto& x : t) z += x.vrednost;
        return z;
    };
    std::vector<double> ekran, ekranSirovo, dani, daniSirovo, sati, satiSirovo;
    double vr = 0, vrSirovo = 0, dan = 0, danSirovo = 0, satZbir = 0, satSirovo = 0;
    for (int k = 0; k < kKrugovaListe; ++k) {
        Pre_Dnevni_Promet_Maloprodaje f;
        f.sel.dtOd = pocetak;
        f.sel.dtDo = zadnji;
        QElapsedTimer tm;
        tm.start();
        // The period has to be in the form's selection by now, since loading takes no arguments.
        f.Ucitaj();
        ekran.push_back(sekundi(tm));
        vr = zbirKolone(f.rsZ(), "PRODAJNA_VREDNOST");
        std::vector<double> zbirovi;
        tm.restart();
        // The same aggregate by article as for one month, here bound to the whole year.
        sirovUpit(db, s(kSirovPrometRobe), godina, zbirovi);
        ekranSirovo.push_back(sekundi(tm));
        vrSirovo = zbirovi.size() > 2 ? zbirovi[2] : -1;

        tm.restart();
        // Adding up the chart's points falls inside the measured time, but that is a single short
        // pass over them.
        dan = zbir(GrafikoniPrometa::PoDanima(g, 3, 0));
        dani.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, poDanu, mart, 1, &danSirovo);
        daniSirovo.push_back(sekundi(tm));

        tm.restart();
        satZbir = zbir(GrafikoniPrometa::PoSatima(pocetak.date(), zadnji.date()));
        sati.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, poSatu, godina, 1, &satSirovo);
        satiSirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    const auto red = [&](const char* sta, const std::vector<double>& a,
                         const std::vector<double>& b, bool isto) {
        std::printf("%s: %s (%d racuna): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)%s\n", m.ime,
                    sta, kRacunaIzvestaja, medijana(a), medijana(b), medijana(a) / medijana(b),
                    isto ? "" : " RAZLIKA");
    };
    red("periodicni izvestaj maloprodaje za godinu", ekran, ekranSirovo, jednako(vr, vrSirovo));
    red("promet po danima, mart", dani, daniSirovo, jednako(dan, danSirovo));
    red("intenzitet prometa, godina", sati, satiSirovo, jednako(satZbir, satSirovo));
    // As in the other benchmarks, speed is only reported; agreement of the three pairs of sums and
    // a message count of zero decide the result.
    return jednako(vr, vrSirovo) && jednako(dan, danSirovo) && jednako(satZbir, satSirovo) &&
           poruke.broj == 0;
}

}  // namespace zorel::bench
