// Interest calculations at a realistic size: "Obracun po kupcu" over one customer's 500
// invoices spanning three years (a third of them paid in part after their due date, the
// general rate changing every half year) against the same headers and lines inserted raw in
// one transaction, one prepared statement a row.

#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "finance/kamate/clsObracunKamata.h"

#include <QSqlQuery>

#include <cmath>
#include <cstdio>

using namespace zorel;
using namespace zorel::bench;

namespace {

// Also the number of headers expected from each calculation, one an invoice.
const int kRacunaBenchKamate = velicina(500, 20);
const QDate kPocetak(2023, 1, 1), kKraj(2025, 12, 31);

QDateTime dan(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Writes the rates, invoices and part payments in one transaction and returns the customer's id,
// which the calculation is then run for.
int generisiBenchKamate(const QSqlDatabase& db) {
    Transakcija t(db);
    // Runs a statement that yields one value and returns it as an int; with INSERT ... RETURNING
    // that is the new row's key.
    const auto id = [&](const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db, QLatin1String(sql), v).toInt();
    };
    const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
    const int kupac = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id");
    const int tr =
        id("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') "
           "RETURNING Tr_Id",
           {{s("b"), banka}});
    // Seven rates, dated the 15th of January or July: 1.0 for January and 0.9 for July. The first,
    // of 15 July 2022, precedes the earliest due date, 16 January 2023, so a rate exists before
    // any invoice falls due.
    for (QDate d(2022, 7, 1); d <= kKraj; d = d.addMonths(6))
        Sql::izvrsi(db,
                    s("INSERT INTO Kamatne_Stope (Zok_Id, Ks_Red_Br, Ks_Datum, Ks_Stopa) VALUES "
                      "(0, 0, :d, :s)"),
                    {{s("d"), dan(d.addDays(14))}, {s("s"), 0.8 + (d.month() == 1 ? 0.2 : 0.1)}});
    const int dana = int(kPocetak.daysTo(kKraj));
    for (int i = 0; i < kRacunaBenchKamate; ++i) {
        // Multiplying before dividing spreads the invoices evenly; 1065 / 500 taken first would
        // truncate to 2 days. The 30 days held back let the last invoice fall due inside the
        // period: for i = 499 the offset is 1062, due on day 1077 of 1095.
        const QDate datum = kPocetak.addDays(qint64(i) * (dana - 30) / kRacunaBenchKamate);
        const double vrednost = 1000 + i % 97;
        const int zir =
            id("INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
               "Zir_Valuta, Zir_Vrednost) VALUES (1, :p, :r, :b, :d, :v, :x) "
               "RETURNING Zir_Id",
               {{s("p"), kupac},
                {s("r"), i + 1},
                {s("b"), QString::number(i + 1)},
                {s("d"), dan(datum)},
                {s("v"), dan(datum.addDays(15))},
                {s("x"), vrednost}});
        // Invoices 0, 3, 6 and so on are paid in part, 167 of 500. Each gets its own statement
        // with a single line, and the line and its link carry the same half of the value. For the
        // latest ones the payment date lies past kKraj: i = 498 is dated day 1060 and paid on day
        // 1115.
        if (i % 3 != 0) continue;
        // A part paid forty days after the due date.
        const int ziz =
            id("INSERT INTO Zag_Izv (Kom_Id, Tr_Id, Ziz_Red_Br, Ziz_Br_Dok, "
               "Ziz_Datum) VALUES (1, :t, :r, :r, :d) RETURNING Ziz_Id",
               {{s("t"), tr}, {s("r"), i + 1}, {s("d"), dan(datum.addDays(55))}});
        const int siz =
            id("INSERT INTO Stv_Izv (Ziz_Id, Pl_Id, Siz_Red_Br, Siz_Duguje, "
               "Siz_Potrazuje, Siz_Napomena) VALUES (:z, :p, 1, 0, :x, 'uplata') "
               "RETURNING Siz_Id",
               {{s("z"), ziz}, {s("p"), kupac}, {s("x"), vrednost / 2}});
        Sql::izvrsi(db,
                    s("INSERT INTO Uplate (Siz_Id, Zir_Id, Upl_Duguje, Upl_Potrazuje) VALUES "
                      "(:s, :z, 0, :x)"),
                    {{s("s"), siz}, {s("z"), zir}, {s("x"), vrednost / 2}});
    }
    t.Potvrdi();
    return kupac;
}

// Zok_Id is left out because the raw insert receives a new one. The order of names here fixes both
// the order of values read and the positions they are bound to, so the two cannot drift apart.
const char* const kKoloneZaglavlja[] = {
    "Kom_Id",       "Pl_Id",         "Zir_Id",           "Zok_Red_Br",
    "Zok_Br_Dok",   "Zok_Datum",     "Zok_Datum_Racuna", "Zok_Datum_Valute",
    "Zok_Datum_Do", "Zok_Dugovanje", "Zok_Placeno",      "Zok_Osnova",
    "Zok_Napomena", "Zok_Interni",   "Zok_Tip_Stope",    "Zok_Fiksna_Stopa"};
const char* const kKoloneStavki[] = {"Upl_Id",           "Uok_Id",
                                     "Sok_Red_Br",       "Sok_Opis",
                                     "Sok_Od",           "Sok_Do",
                                     "Sok_Stanje_Staro", "Sok_Stanje_Novo",
                                     "Sok_Broj_Dana",    "Sok_Kamatna_Stopa",
                                     "Sok_Uplata",       "Sok_Konformna_Stopa",
                                     "Sok_Kamata"};

// Joins the names with commas, each preceded by prefiks; the template parameter lets it take
// either array, whatever its length.
QString spisak(const auto& kolone, const char* prefiks) {
    QStringList l;
    for (const char* k : kolone) l << QLatin1String(prefiks) + QLatin1String(k);
    return l.join(s(", "));
}

// The rows the run made, read back, then gone: what the raw side writes again.
struct Redovi {
    // Runs parallel to stavke: the lines of zaglavlja[i] are in stavke[i].
    std::vector<std::vector<QVariant>> zaglavlja;
    std::vector<std::vector<std::vector<QVariant>>> stavke;  // per header
    int stavki = 0;
    double kamata = 0;
};

// Serves both sides of a round: it collects what was written, with the line count and interest
// total for comparison, and empties the tables so that the next writer starts from nothing. Its
// cost is kept outside the timings.
Redovi procitajIObrisi(const QSqlDatabase& db) {
    Redovi r;
    const RecordSet z = Sql::upit(db, s("SELECT Zok_Id, ") + spisak(kKoloneZaglavlja, "") +
                                          s(" FROM Zaglavlja_Obracuna_Kamata ORDER BY Zok_Id"));
    for (RecordSet x = z; !x.Eof(); x.MoveNext()) {
        std::vector<QVariant> red;
        for (const char* k : kKoloneZaglavlja) red.push_back(x.value(QLatin1String(k)));
        r.zaglavlja.push_back(red);
        const RecordSet st = Sql::upit(db,
                                       s("SELECT ") + spisak(kKoloneStavki, "") +
                                           s(" FROM Stavke_Obracuna_Kamata WHERE Zok_Id = :z "
                                             "ORDER BY Sok_Id"),
                                       {{s("z"), x.value(s("Zok_Id"))}});
        std::vector<std::vector<QVariant>> linije;
        for (RecordSet y = st; !y.Eof(); y.MoveNext()) {
            std::vector<QVariant> l;
            for (const char* k : kKoloneStavki) l.push_back(y.value(QLatin1String(k)));
            r.kamata += y.value(s("Sok_Kamata")).toDouble();
            linije.push_back(l);
        }
        r.stavki += int(linije.size());
        r.stavke.push_back(linije);
    }
    Transakcija t(db);
    // Lines go before the headers they refer to through Zok_Id. Neither delete has a condition, so
    // the tables must hold nothing but the current run's rows.
    Sql::izvrsi(db, s("DELETE FROM Stavke_Obracuna_Kamata"));
    Sql::izvrsi(db, s("DELETE FROM Zaglavlja_Obracuna_Kamata"));
    t.Potvrdi();
    return r;
}

// Writes the collected rows back under new header keys, with both statements prepared once and a
// single commit at the end.
void upisiSirovo(const QSqlDatabase& db, const Redovi& r) {
    Transakcija t(db);
    // Builds the placeholders, so mesta(3) gives "?, ?, ?".
    const auto mesta = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << s("?");
        return l.join(s(", "));
    };
    QSqlQuery z(db), st(db);
    z.prepare(s("INSERT INTO Zaglavlja_Obracuna_Kamata (") + spisak(kKoloneZaglavlja, "") +
              s(") VALUES (") + mesta(int(std::size(kKoloneZaglavlja))) + s(") RETURNING Zok_Id"));
    st.prepare(s("INSERT INTO Stavke_Obracuna_Kamata (Zok_Id, ") + spisak(kKoloneStavki, "") +
               s(") VALUES (?, ") + mesta(int(std::size(kKoloneStavki))) + s(")"));
    for (std::size_t i = 0; i < r.zaglavlja.size(); ++i) {
        for (int k = 0; k < int(r.zaglavlja[i].size()); ++k) z.bindValue(k, r.zaglavlja[i][k]);
        // The insert returns a row, so next() must succeed before the key can be read. A throw
        // here or below leaves before the commit.
        if (!z.exec() || !z.next()) throw std::runtime_error("zaglavlje");
        const int zok = z.value(0).toInt();
        // Releases the result so the statement can run again while staying prepared; the key has
        // to be copied out first.
        z.finish();
        for (const auto& l : r.stavke[i]) {
            st.bindValue(0, zok);
            // Shifted by one because position 0 holds the new header key.
            for (int k = 0; k < int(l.size()); ++k) st.bindValue(k + 1, l[k]);
            if (!st.exec()) throw std::runtime_error("stavka");
        }
    }
    t.Potvrdi();
}

bool meriBenchKamate(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "kamate");
    const int kupac = generisiBenchKamate(db);
    // Counts messages over all three rounds; a single one fails the run at the end.
    BrojacPoruka poruke;
    std::vector<double> nasa, sirova;
    Redovi r;
    bool ok = true;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsObracunKamata o;
        const int n = o.ObracunajPoKupcu(kupac, dan(kPocetak), dan(kKraj));
        nasa.push_back(sekundi(tm));
        // Must come before the raw write, which needs these rows as input and the tables empty.
        r = procitajIObrisi(db);
        ok = ok && n == kRacunaBenchKamate && int(r.zaglavlja.size()) == kRacunaBenchKamate;
        tm.restart();
        upisiSirovo(db, r);
        sirova.push_back(sekundi(tm));
        const Redovi sirovi = procitajIObrisi(db);
        // Confirms the raw side did the same work: equal line count, and interest equal within
        // 1e-6, since the doubles are summed after a trip through the database.
        ok = ok && sirovi.stavki == r.stavki && std::fabs(sirovi.kamata - r.kamata) < 1e-6;
    }
    std::printf(
        "%s: obracun po kupcu, %d racuna, %d stavki (kamata %.2f, %d poruka): %.3f s, sirovo "
        "%.3f s: odnos %.2f (cilj <= 3)\n",
        m.ime, kRacunaBenchKamate, r.stavki, r.kamata, poruke.broj, medijana(nasa),
        medijana(sirova), medijana(nasa) / medijana(sirova));
    ok = ok && poruke.broj == 0;
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int meriKamate(const QString& motor) { return izvrsiNaMotorima(motor, meriBenchKamate); }
