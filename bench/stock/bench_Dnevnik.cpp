// The journal screen (F_Dnevnik) on a year whose journal already holds 50,000 posted rows: its
// run up to the last row posts 1,000 value corrections of 10 lines, its run back down unposts
// them; the same position, line, journal and header writes done raw with prepared statements
// in one transaction, checked to leave the same totals. The same runs on an empty journal show
// whether the time per document grows with the journal. Then renumbering a year of 50,000
// unposted rows by date (clsDnevnik::Preslozi) against one raw bulk update giving the same
// ordinals.
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/stock/Dnevnik.h"
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/dnevnik/F_Dnevnik.h"
#include "stock/dnevnik/clsDnevnik.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {

namespace {

const int kPrethodnih = velicina(50000, 100);
const int kIspravki = velicina(1000, 10);
constexpr int kStavki = 10;
// At full size 1,000 corrections of 10 lines make 10,000 lines over 1,000 articles, so each
// position is corrected ten times and later corrections build on the values left by earlier ones.
const int kArtikala = velicina(1000, 50);
const int kPreslaganje = velicina(50000, 100);

// Statistics of the tables the runs read (a database-wide ANALYZE warns on PostgreSQL for
// every system catalogue a non-superuser may not analyze).
void analiziraj(const QSqlDatabase& db) {
    for (const char* t : {"Dnevnik", "Stv_Lag", "Zag_Ispravka", "Stv_Ispravka", "Roba", "Zag_Lag"})
        Sql::izvrsi(db, s("ANALYZE ") + QLatin1String(t));
}

// Messages are counted, errors kept to be reported.
class Poruke : public zorel::Poruke::RukovalacPorukama {
  public:
    // Every message gets the answer IzlazDa, so a run never stops to wait for a user. Only those
    // of type 4 are kept.
    int poruka(int tip, int, const QString& naslov, const QString& tekst) override {
        if (tip == 4) greske << naslov + s(": ") + tekst;
        return zorel::Poruke::IzlazDa;
    }
    // A notice counts as an error whatever it says: anything in `greske` makes ekran() fail.
    void obavestenje(const QString& tekst, const QString& naslov) override {
        greske << naslov + s(": ") + tekst;
    }
    QStringList greske;
};

// `stavke` and `pozicije` run in parallel: line k of the correction changes the position at index
// k.
struct Ispravka {
    int id = 0;
    int dnevId = 0;
    std::vector<int> stavke;  // Sispr_Id
    std::vector<int> pozicije;
};

struct Podaci {
    int lager = 0;
    std::vector<int> pozicije;  // per article
    std::vector<Ispravka> ispravke;
};

// Throws at once on a bad statement, so callers can prepare once and execute in a loop without
// checking again.
QSqlQuery pripremi(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.prepare(sql)) throw Greska(s("Bench"), q.lastError().text());
    return q;
}

// Values are bound by position from 0, so their number and order must follow the question marks of
// the statement.
void izvrsi(QSqlQuery& q, std::initializer_list<QVariant> v) {
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, x);
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// For an INSERT with RETURNING, whose single row holds the new id. finish() releases that result,
// so the same prepared statement can run again and no cursor stays open at the commit.
int novId(QSqlQuery& q, std::initializer_list<QVariant> v) {
    izvrsi(q, v);
    if (!q.next()) throw Greska(s("Bench"), s("nema novog id"));
    const int id = q.value(0).toInt();
    q.finish();
    return id;
}

// One location without warehouses, its articles each with 100 pieces at 10.00; `prethodnih`
// posted journal rows (receipts) from January to June; then the corrections, each of
// kStavki value lines (+1.00 of purchase value), with their journal rows unposted, from July.
Podaci napuni(const QSqlDatabase& db, int prethodnih) {
    Podaci p;
    const auto m = Dijalekt::motor(db);
    const int godina = QDate::currentDate().year();
    const QVariant sad = Dijalekt::zaVezivanje(m, QDateTime::currentDateTime());
    Transakcija t(db);
    p.lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                                "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                  .toInt();
    QSqlQuery rob = pripremi(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, "
                                   "Rob_Aktivna) VALUES (1, 13, ?, ?, -1) RETURNING Rob_Id"));
    // The figures agree with each other: 1000 of value over 100 pieces is the average of 10.
    // sirovo() starts from the same 1000 and divides by the same 100, so a change here has to be
    // made there too.
    QSqlQuery poz =
        pripremi(db, s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Pros_Cen, "
                       "Slg_Nab_Vred_Ul) VALUES (?, ?, 100, 10, 1000) RETURNING Slg_Id"));
    std::vector<int> robe;
    for (int i = 0; i < kArtikala; ++i) {
        robe.push_back(
            novId(rob, {s("%1").arg(i + 1, 5, 10, QLatin1Char('0')), s("Artikal %1").arg(i + 1)}));
        // Article and position are added in step, so the same index finds both in `robe` and
        // `p.pozicije`.
        p.pozicije.push_back(novId(poz, {p.lager, robe.back()}));
    }
    const int pri =
        Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PRI'")).toInt();
    const int ispr =
        Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'ISPR'")).toInt();
    QSqlQuery dn = pripremi(
        db, s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, Dnev_Ident, "
              "Dnev_Opis, Dnev_Knj, Kor_Id, Dnev_Datum_Sys, Dnev_Vreme_Sys) "
              "VALUES (1, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?) RETURNING Dnev_Id"));
    // The dates stay within the first 180 days, the last before 1 July, so every receipt precedes
    // the corrections. With `prethodnih` at 0 the body isn't entered and the division never
    // happens.
    for (int i = 0; i < prethodnih; ++i)
        novId(dn, {pri, i + 1,
                   Dijalekt::zaVezivanje(
                       m, QDateTime(QDate(godina, 1, 1).addDays(i * 180 / prethodnih), QTime())),
                   s("PRI"), i + 1, s("PRI br. %1").arg(i + 1), -1, sad, sad});
    QSqlQuery zag = pripremi(db, s("INSERT INTO Zag_Ispravka (Kom_Id, Zlg_Id, Zispr_Red_Br, "
                                   "Zispr_Br_Dok, Zispr_Datum, Dok_Id) VALUES (1, ?, ?, ?, ?, ?) "
                                   "RETURNING Zispr_Id"));
    QSqlQuery stv = pripremi(db, s("INSERT INTO Stv_Ispravka (Zispr_Id, Rob_Id, Sispr_Red_Br, "
                                   "Sispr_Vred_Ul) VALUES (?, ?, ?, 1) RETURNING Sispr_Id"));
    for (int i = 0; i < kIspravki; ++i) {
        Ispravka is;
        // Days 0 to 179 from 1 July end on 27 December, so all corrections stay in the year the
        // screen opens.
        const QVariant datum = Dijalekt::zaVezivanje(
            m, QDateTime(QDate(godina, 7, 1).addDays(i * 180 / kIspravki), QTime()));
        is.id = novId(zag, {p.lager, i + 1, s("%1/%2").arg(i + 1).arg(godina), datum, ispr});
        for (int k = 0; k < kStavki; ++k) {
            // Articles are taken in sequence and wrap around: correction 0 has articles 0 to 9,
            // correction 1 has 10 to 19, and with 1,000 articles correction 100 starts at 0 again.
            // No article repeats within one correction, as there are at least 50.
            const size_t a = size_t((i * kStavki + k) % kArtikala);
            is.stavke.push_back(novId(stv, {is.id, robe[a], k + 1}));
            is.pozicije.push_back(p.pozicije[a]);
        }
        // The journal ordinals go on after the receipts: behind 50,000 of them the first
        // correction gets 50,001, on an empty journal 1.
        is.dnevId = novId(dn, {ispr, prethodnih + i + 1, datum, s("ISPR"), is.id,
                               s("Ispravka br. %1").arg(i + 1), 0, sad, sad});
        p.ispravke.push_back(std::move(is));
    }
    t.Potvrdi();
    // Run after the commit, so that the statistics describe the filled tables.
    analiziraj(db);
    return p;
}

// What the rows add up to: purchase values and averages of the positions, posted journal rows,
// posted corrections, the lines' recorded averages, reversal rows.
std::vector<double> zbirovi(const QSqlDatabase& db) {
    // The order of the six figures matters, since izmeriDnevnik picks them by index. The sums
    // cover whole tables without a filter, which works because each database holds one firm and
    // one location. A query of aggregates alone gives exactly one row, so there is no test for the
    // end.
    RecordSet rs = Sql::upit(
        db, s("SELECT (SELECT SUM(Slg_Nab_Vred_Ul) FROM Stv_Lag), (SELECT SUM(Slg_Pros_Cen) FROM "
              "Stv_Lag), (SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Knj <> 0), (SELECT COUNT(*) FROM "
              "Zag_Ispravka WHERE Zispr_Proknjizeno <> 0), (SELECT SUM(Sispr_Pros_Cena) FROM "
              "Stv_Ispravka), (SELECT COUNT(*) FROM Stv_Lag_Po_Proseku)"));
    std::vector<double> r;
    for (int k = 0; k < 6; ++k) r.push_back(rs.value(k).toDouble());
    return r;
}

QString tekst(const std::vector<double>& z) {
    QStringList l;
    for (double x : z) l << QString::number(x, 'f', 4);
    return l.join(s(" / "));
}

// Times in seconds, each with the totals read after its clock was stopped, so the checking query
// isn't part of the measurement.
struct Vreme {
    double knjizenje = 0, rasknjizavanje = 0;
    std::vector<double> posleKnjizenja, posleRasknjizavanja;
};

// The screen opened on the current year; the run up to the last row, then the run back down
// to the first correction's row.
bool ekran(int prethodnih, Vreme& v, Poruke& poruke) {
    // Stands in for the user while the screen opens: a modal window is shown, its cmdOdaberi
    // button is clicked if it has one, and the dialog's result is handed back. It must be set
    // before Show() and is removed right after, so it doesn't answer dialogs of the runs.
    Modalno::postaviRukovaoca([](QObject* o) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return 0;
        w->show();
        if (auto* b = w->findChild<QAbstractButton*>(s("cmdOdaberi"))) b->click();
        // The click may already have closed the window; one without the button, or still open
        // after it, is closed here so that the run can't hang.
        if (w->isVisible()) w->close();
        auto* d = qobject_cast<QDialog*>(w);
        return d ? d->result() : 0;
    });
    F_Dnevnik f;
    f.Show();
    Modalno::postaviRukovaoca({});
    // The row positions used below are right only if the list has exactly the receipts followed by
    // the corrections: 51,000 rows at full size, 1,000 on the empty journal.
    if (f.brojRedova() != prethodnih + kIspravki) {
        std::fprintf(stderr, "dnevnik: ekran prikazuje %d redova\n", f.brojRedova());
        return false;
    }
    QElapsedTimer tm;
    tm.start();
    // Rows count from zero, so the last of 51,000 is 50,999. The run goes up to the selected row,
    // hence the selection first.
    f.PostaviRed(f.brojRedova() - 1);
    f.ProknjiziSVE();
    v.knjizenje = double(tm.nsecsElapsed()) / 1e9;
    v.posleKnjizenja = zbirovi(modBaza::cnBaza());
    tm.restart();
    // The first `prethodnih` rows are receipts, so this index is the first correction (row 50,000
    // of the full journal, row 0 of the empty one). Selecting a lower row would take the run into
    // the receipts, which have to stay posted.
    f.PostaviRed(prethodnih);
    f.RasknjiziSVE();
    v.rasknjizavanje = double(tm.nsecsElapsed()) / 1e9;
    v.posleRasknjizavanja = zbirovi(modBaza::cnBaza());
    f.close();
    // Messages don't interrupt the runs, so they are looked at once both are over.
    if (!poruke.greske.isEmpty()) {
        std::fprintf(stderr, "dnevnik: %s\n", qPrintable(poruke.greske.join(s("; "))));
        return false;
    }
    return true;
}

// The writes the screen's runs leave, raw: per line the position's purchase value and average
// and the line's recorded average, per correction its journal row and posted flag; then the
// same taken back, last correction first. One transaction each way.
Vreme sirovo(const QSqlDatabase& db, const Podaci& p) {
    Vreme v;
    // The current purchase value of each position is kept in memory, so the raw side writes
    // without reading first.
    std::vector<double> nab(p.pozicije.size(), 1000.0);
    QSqlQuery poz = pripremi(
        db, s("UPDATE Stv_Lag SET Slg_Nab_Vred_Ul = ?, Slg_Pros_Cen = ? WHERE Slg_Id = ?"));
    QSqlQuery stv =
        pripremi(db, s("UPDATE Stv_Ispravka SET Sispr_Pros_Cena = ? WHERE Sispr_Id = ?"));
    QSqlQuery dn = pripremi(db, s("UPDATE Dnevnik SET Dnev_Knj = ? WHERE Dnev_Id = ?"));
    QSqlQuery zag =
        pripremi(db, s("UPDATE Zag_Ispravka SET Zispr_Proknjizeno = ? WHERE Zispr_Id = ?"));
    // The position's id less the first id serves as index into `nab`, which relies on napuni()
    // having received consecutive ids for the positions.
    const auto prva = p.pozicije.front();
    QElapsedTimer tm;
    // Posting first, then unposting, which starts from the values the posting left in `nab`.
    for (const bool napred : {true, false}) {
        tm.start();
        Transakcija t(db);
        for (size_t n = 0; n < p.ispravke.size(); ++n) {
            // Going back, n = 0 takes the last correction and the final n takes the first.
            const Ispravka& is = p.ispravke[napred ? n : p.ispravke.size() - 1 - n];
            izvrsi(dn, {napred ? -1 : 0, is.dnevId});
            for (size_t k = 0; k < is.stavke.size(); ++k) {
                // A reference, so the change is carried to the next correction of the same
                // article. At full size a position goes from 1000 to 1001 (average 10.01) at its
                // first correction and to 1010 (10.10) at its tenth, and going back returns it to
                // 1000.
                double& x = nab[size_t(is.pozicije[k] - prva)];
                x += napred ? 1.0 : -1.0;
                izvrsi(poz, {x, x / 100.0, is.pozicije[k]});
                // The average recorded on the line is written only when posting and stays after
                // unposting. The totals after unposting therefore differ from the start in this
                // one figure.
                if (napred) izvrsi(stv, {x / 100.0, is.stavke[k]});
            }
            izvrsi(zag, {napred ? -1 : 0, is.id});
        }
        t.Potvrdi();
        (napred ? v.knjizenje : v.rasknjizavanje) = double(tm.nsecsElapsed()) / 1e9;
        (napred ? v.posleKnjizenja : v.posleRasknjizavanja) = zbirovi(db);
    }
    return v;
}

// Renumbering: `kPreslaganje` unposted rows of the year in random date order. Ours renumbers
// by date through clsDnevnik::Preslozi; raw is one UPDATE from a numbered sub-query. The
// ordinals must come out the same.
bool preslaganje(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    const int godina = QDate::currentDate().year();
    double nase = 0, raw = 0;
    std::vector<std::pair<int, int>> redovi[2];
    // Both passes fill a new database under the same connection name, one after the other: the
    // first is renumbered by the class, the second by the single UPDATE.
    for (int prolaz = 0; prolaz < 2; ++prolaz) {
        QSqlDatabase db =
            modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza),
                            novaBaza(prolaz == 0 ? "preslaganje" : "preslaganje_raw"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        const auto m = Dijalekt::motor(db);
        // Seeded anew with the same number in each pass, so both databases get the same dates row
        // for row. Without that the two sets of ordinals couldn't be compared.
        std::mt19937 g(20261217u);
        {
            Transakcija t(db);
            QSqlQuery dn = pripremi(
                db,
                s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                  "Dnev_Ident, Dnev_Opis, Dnev_Knj, Kor_Id) VALUES (1, 2, ?, ?, 'PRI', ?, ?, 0, "
                  "1)"));
            for (int i = 0; i < kPreslaganje; ++i)
                izvrsi(dn, {i + 1,
                            Dijalekt::zaVezivanje(
                                m, QDateTime(QDate(godina, 1, 1).addDays(int(g() % 365)), QTime())),
                            i + 1, s("PRI br. %1").arg(i + 1)});
            t.Potvrdi();
        }
        analiziraj(db);
        QElapsedTimer tm;
        if (prolaz == 0) {
            // The screen's order: by date, then journal order (all rows are receipts).
            QList<int> ids;
            // Many rows share a date (about 137 a day at full size). The old ordinal, different
            // for every row, decides among them, so the order is unambiguous and equals that of
            // the raw UPDATE.
            RecordSet rs = Sql::upit(db, s("SELECT Dnev_Id FROM Dnevnik ORDER BY Dnev_Datum, "
                                           "Dnev_Red_Br"));
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ids << rs.value(0).toInt();
            // The clock starts after the ids are read: our time covers the renumbering alone,
            // while the raw time includes sorting the rows.
            tm.start();
            clsDnevnik d;
            if (!d.Preslozi(godina, ids)) {
                std::fprintf(stderr, "%s: preslaganje nije uspelo\n", motor);
                return false;
            }
            nase = double(tm.nsecsElapsed()) / 1e9;
        } else {
            tm.start();
            Transakcija t(db);
            // The sub-query numbers the rows from their old ordinals. If row 1 is of March and row
            // 2 of January, they come out as 2 and 1.
            Sql::izvrsi(db, s("UPDATE Dnevnik SET Dnev_Red_Br = r.n FROM (SELECT Dnev_Id AS id, "
                              "ROW_NUMBER() OVER (ORDER BY Dnev_Datum, Dnev_Red_Br) AS n FROM "
                              "Dnevnik WHERE Kom_Id = 1 AND Dnev_Knj = 0) r WHERE "
                              "Dnevnik.Dnev_Id = r.id"));
            t.Potvrdi();
            raw = double(tm.nsecsElapsed()) / 1e9;
        }
        // Read in id order as pairs of id and ordinal, so the comparison after the loop also
        // requires that both databases gave the rows the same ids.
        RecordSet rs =
            Sql::upit(db, s("SELECT Dnev_Id, Dnev_Red_Br FROM Dnevnik ORDER BY Dnev_Id"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            redovi[prolaz].emplace_back(rs.value(0).toInt(), rs.value(1).toInt());
        // The handle is dropped before the connection is closed, because Qt warns when a
        // connection is removed while a copy of its QSqlDatabase is still in use. The next pass
        // needs the name free.
        db = QSqlDatabase();
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    }
    if (redovi[0] != redovi[1]) {
        std::fprintf(stderr, "%s: preslaganje i sirov upis ne daju iste brojeve\n", motor);
        return false;
    }
    std::printf(
        "  preslaganje %d redova po datumu:  %8.3f s, sirov UPDATE %8.3f s: %.2f x; cilj "
        "<= 2\n",
        kPreslaganje, nase, raw, nase / raw);
    return true;
}

}  // namespace

bool izmeriDnevnik(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    Poruke poruke;
    zorel::Poruke::postaviRukovaocaPorukama(&poruke);
    // Takes the handler off on every way out, early returns and exceptions included. It is
    // declared after `poruke` and so destroyed before it, and the program is never left with a
    // pointer to a dead object.
    struct Kraj {
        ~Kraj() { zorel::Poruke::postaviRukovaocaPorukama(nullptr); }
    } kraj;
    Vreme nase[2], raw;
    std::vector<double> pocetak;
    const int prethodnih[2] = {0, kPrethodnih};
    // Round 0 runs the screen on an empty journal, round 1 on the full one. Only the second is
    // compared with the raw writes; the first gives the time per document to set it against.
    for (int k = 0; k < 2; ++k) {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza),
                        novaBaza(k == 0 ? "dnevnik_prazan" : "dnevnik"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        napuni(modBaza::cnBaza(), prethodnih[k]);
        // Taken after filling and before the screen touches anything, as the state that unposting
        // has to restore.
        if (k == 1) pocetak = zbirovi(modBaza::cnBaza());
        const bool ok = ekran(prethodnih[k], nase[k], poruke);
        // Closed before `ok` is examined, so the connection is released after a failed run too.
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
        if (!ok) return false;
    }
    {
        QSqlDatabase db = modBaza::otvori(s("bench_sirovo"), novaBaza("dnevnik_raw"));
        const Podaci p = napuni(db, kPrethodnih);
        raw = sirovo(db, p);
        db = QSqlDatabase();
        modBaza::zatvori(s("bench_sirovo"));
    }
    // Three conditions: screen and raw agree after posting, they agree after unposting, and
    // unposting brought back the starting totals. Index 4, the averages recorded on the lines, is
    // missing from the last one because unposting doesn't clear them.
    if (!isti(nase[1].posleKnjizenja, raw.posleKnjizenja) ||
        !isti(nase[1].posleRasknjizavanja, raw.posleRasknjizavanja) ||
        !isti({pocetak[0], pocetak[1], pocetak[2], pocetak[3], pocetak[5]},
              {raw.posleRasknjizavanja[0], raw.posleRasknjizavanja[1], raw.posleRasknjizavanja[2],
               raw.posleRasknjizavanja[3], raw.posleRasknjizavanja[5]})) {
        std::fprintf(stderr, "%s: ekran i sirov upis se ne slazu: %s | %s; %s | %s; pocetak %s\n",
                     motor, qPrintable(tekst(nase[1].posleKnjizenja)),
                     qPrintable(tekst(raw.posleKnjizenja)),
                     qPrintable(tekst(nase[1].posleRasknjizavanja)),
                     qPrintable(tekst(raw.posleRasknjizavanja)), qPrintable(tekst(pocetak)));
        return false;
    }
    // Milliseconds per correction: 2 s over 1,000 corrections is 2 ms.
    const auto ms = [](double sek) { return sek / kIspravki * 1e3; };
    std::printf(
        "%s: dnevnik, %d ispravki x %d stavki posle %d proknjizenih redova (zbirovi ekrana "
        "i sirovog upisa isti)\n",
        motor, kIspravki, kStavki, kPrethodnih);
    // The first ratio sets the full journal against the empty one, where about 1 means that the
    // time per document doesn't grow with the journal. The second sets the screen against the raw
    // writes. Neither decides the result.
    std::printf(
        "  ekran, knjizenje do kraja:       %8.3f s  (%6.3f ms/dok.; prazan dnevnik %6.3f: "
        "%.2f x); sirovo %8.3f s: %.2f x\n",
        nase[1].knjizenje, ms(nase[1].knjizenje), ms(nase[0].knjizenje),
        nase[1].knjizenje / nase[0].knjizenje, raw.knjizenje, nase[1].knjizenje / raw.knjizenje);
    std::printf(
        "  ekran, rasknjizavanje unazad:    %8.3f s  (%6.3f ms/dok.; prazan dnevnik %6.3f: "
        "%.2f x); sirovo %8.3f s: %.2f x\n",
        nase[1].rasknjizavanje, ms(nase[1].rasknjizavanje), ms(nase[0].rasknjizavanje),
        nase[1].rasknjizavanje / nase[0].rasknjizavanje, raw.rasknjizavanje,
        nase[1].rasknjizavanje / raw.rasknjizavanje);
    // Reached only when the totals agreed, so the outcome of the renumbering is the outcome of the
    // whole benchmark.
    return preslaganje(motor, novaBaza);
}

}  // namespace zorel::bench
