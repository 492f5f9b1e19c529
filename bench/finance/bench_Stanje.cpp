// The partner balances at a realistic size: 3,000 customers with 150,000 card lines of a year
// (25 invoices and 25 statement lines each, two of three lines paying an invoice), listed
// plain, with the invoice status, with linked or unlinked lines and with the carried-forward
// balance, each against one raw aggregate query over the same card view; the foreign card of a
// customer with a year of 5,000 statement lines (each paying one of its 5,000 invoices) against
// the raw query of its lines with their exchange differences.

#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "finance/kartice/ListaDevizneKartice.h"
#include "finance/kartice/clsPLStanje.h"

#include <cmath>
#include <cstdio>

using namespace zorel;
using namespace zorel::bench;

namespace {

// Generates a year of invoices, bank statements and payment links, then checks and times two lists
// against raw SQL over the same rows. meriBenchStanje first runs clsPLStanje through five
// selections, each paired with the SQL condition meant to pick the same lines, and then the
// foreign-currency card of one partner. In both parts the row counts and column sums must agree,
// and a mismatch is printed and makes the result false, while the speed ratio is just reported.
// The generator ties rows together by number, so its loops share one numbering and must be changed
// together.
const int kPartneraBenchStanje = velicina(3000, 20);
constexpr int kPoPartneru = 25;  // invoices, and as many statement lines, of each partner
const int kDeviznih =
    velicina(5000, 50);  // the foreign partner's invoices, and as many statement lines
// Lines are assigned to statements by integer division, so the domestic line count must be a
// multiple of this. At full size 75,000 / 50 = 1,500 statements come out even; with a remainder,
// the first foreign lines would fall into a domestic statement.
constexpr int kStavkiPoIzvoduBenchStanje = 50;
// The two rates must differ, because the exchange difference on the foreign card comes from the
// gap between them and the check there demands a sum other than zero.
constexpr double kKursRacuna = 117, kKursIzvoda = 118;

struct PodaciBenchStanje {
    int status = 0, inostrani = 0, eur = 0;
};

QDateTime danBenchStanje(int i) {
    return QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0));
}

PodaciBenchStanje generisiBenchStanje(const QSqlDatabase& db) {
    PodaciBenchStanje p;
    Transakcija t(db);
    const auto id = [&](const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db, QLatin1String(sql), v).toInt();
    };
    const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id");
    const int tr =
        id("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, '160-1') "
           "RETURNING Tr_Id",
           {{s("b"), banka}});
    // The currency and the home country are looked up and not inserted, so the opened database
    // must already hold an EUR row and a country with Drz_Maticna = 1.
    p.eur = id("SELECT MIN(Val_Id) FROM Valute WHERE Val_Oznaka = 'EUR'");
    p.status = id("INSERT INTO Status_Racuna (Sr_Naziv) VALUES ('Sporno') RETURNING Sr_Id");
    const int srbija = id("SELECT MIN(Drz_Id) FROM Drzave WHERE Drz_Maticna = 1");
    const int strana =
        id("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Austrija', 0) RETURNING Drz_Id");
    const int domace =
        id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Novi Sad', :d) "
           "RETURNING Mes_Id",
           {{s("d"), srbija}});
    const int strano =
        id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Bec', :d) RETURNING Mes_Id",
           {{s("d"), strana}});
    // The customers, then the foreign one.
    p.inostrani = banka + kPartneraBenchStanje + 1;
    {
        VisestrukiUpis pl(db, s("Pravna_Lica"),
                          {s("Pl_Id"), s("Pl_Sifra"), s("Pl_Naziv"), s("Mes_Id"),
                           s("Pl_Poslovni_Partner"), s("Pl_PIB"), s("Pl_Adresa")});
        // The extra last pass makes the foreign partner. Its town lies in a country with
        // Drz_Maticna = 0, which keeps it out of the raw domestic balances.
        for (int i = 1; i <= kPartneraBenchStanje + 1; ++i)
            pl.dodaj({banka + i, QString::number(i), QStringLiteral("Kupac %1").arg(i),
                      i <= kPartneraBenchStanje ? domace : strano, -1,
                      QString::number(100000000 + i), QStringLiteral("Ulica %1").arg(i)});
        pl.zavrsi();
    }
    // Invoice and statement line i belong to the same partner; line i pays invoice i in part
    // unless i is a multiple of three. Every fifth invoice round has the status.
    const int domacih = kPartneraBenchStanje * kPoPartneru;
    // Numbers go round the customers in turn, and krug tells which turn it is: with 3,000
    // customers, number 3001 is the first customer again, in round 1.
    const auto partner = [&](int i) { return banka + 1 + (i - 1) % kPartneraBenchStanje; };
    const auto krug = [&](int i) { return (i - 1) / kPartneraBenchStanje; };
    {
        VisestrukiUpis r(
            db, s("Zi_Rac"),
            {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"), s("Zir_Datum"),
             s("Zir_Valuta"), s("Zir_Vrednost"), s("Sr_Id"), s("Val_Id"), s("Zir_Kurs")});
        // Rounds are 14 days apart and i % 7 spreads the invoices within one. The last round, 24,
        // reaches day 24 * 14 + 6 = 342 and falls due by day 357, so nothing wraps past the end of
        // the year. Rounds 0, 5, 10, 15 and 20 carry the status, which is 5 of a customer's 25
        // invoices.
        for (int i = 1; i <= domacih; ++i)
            r.dodaj({i, 1, partner(i), i, QString::number(i), danBenchStanje(krug(i) * 14 + i % 7),
                     danBenchStanje(krug(i) * 14 + i % 7 + 15), 1000.0 + i % 89,
                     krug(i) % 5 == 0 ? QVariant(p.status) : QVariant(), QVariant(), 0.0});
        // Foreign invoices continue the numbering after the domestic ones. Each is worth 10 to 22
        // whole units of the currency, stored at the invoice rate: i = 3 gives 117 * 13 = 1521.
        for (int i = 1; i <= kDeviznih; ++i)
            r.dodaj({domacih + i, 1, p.inostrani, domacih + i, QString::number(domacih + i),
                     danBenchStanje(i * 365 / kDeviznih), danBenchStanje(i * 365 / kDeviznih + 15),
                     kKursRacuna * (10 + i % 13), QVariant(), p.eur, kKursRacuna});
        r.zavrsi();
    }
    {
        VisestrukiUpis z(db, s("Zag_Izv"),
                         {s("Ziz_Id"), s("Kom_Id"), s("Tr_Id"), s("Ziz_Red_Br"), s("Ziz_Datum"),
                          s("Val_Id"), s("Ziz_Kurs"), s("Ziz_Devizni")});
        const int domaci = domacih / kStavkiPoIzvoduBenchStanje;
        // A statement takes the round of its first line and is dated day 10 of it, after that
        // round's invoices, which fall on days 0 to 6. At full size a round fills exactly 60
        // statements, so none mixes two rounds.
        for (int i = 1; i <= domaci; ++i)
            z.dodaj({i, 1, tr, i,
                     danBenchStanje(krug((i - 1) * kStavkiPoIzvoduBenchStanje + 1) * 14 + 10),
                     QVariant(), 0.0, 0});
        // Foreign statements carry on from the last domestic id, matching the statement number
        // that the line loop below computes for lines above domacih.
        for (int i = 1; i <= kDeviznih / kStavkiPoIzvoduBenchStanje; ++i)
            z.dodaj({domaci + i, 1, tr, domaci + i,
                     danBenchStanje(i * kStavkiPoIzvoduBenchStanje * 365 / kDeviznih), p.eur,
                     kKursIzvoda, -1});
        z.zavrsi();
    }
    // Foreign lines are all linked. At full size the 3,000 customers are a multiple of three, so i
    // % 3 is the same in each round and a customer has either all 25 statement lines linked or
    // none.
    const auto povezana = [&](int i) { return i > domacih || i % 3 != 0; };
    const auto iznos = [&](int i) {
        return i > domacih ? kKursRacuna * (10 + (i - domacih) % 13) : (1000.0 + i % 89) / 2;
    };
    {
        VisestrukiUpis st(db, s("Stv_Izv"),
                          {s("Siz_Id"), s("Ziz_Id"), s("Pl_Id"), s("Siz_Red_Br"), s("Siz_Duguje"),
                           s("Siz_Potrazuje")});
        for (int i = 1; i <= domacih + kDeviznih; ++i)
            st.dodaj({i, (i - 1) / kStavkiPoIzvoduBenchStanje + 1,
                      i > domacih ? p.inostrani : partner(i),
                      (i - 1) % kStavkiPoIzvoduBenchStanje + 1, 0.0,
                      povezana(i) ? iznos(i) : 300.0});
        st.zavrsi();
    }
    {
        VisestrukiUpis u(db, s("Uplate"), {s("Siz_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
        // Line i and invoice i have the same number and the same partner, so one counter serves as
        // both keys and no link crosses partners.
        for (int i = 1; i <= domacih + kDeviznih; ++i)
            if (povezana(i)) u.dodaj({i, i, iznos(i)});
        u.zavrsi();
    }
    t.Potvrdi();
    // Explicit keys were written to these four tables; without this step a later insert that
    // leaves the key to the database could meet an id already taken.
    for (const auto& [tabela, kljuc] :
         {std::pair{"Pravna_Lica", "Pl_Id"}, std::pair{"Zag_Izv", "Ziz_Id"},
          std::pair{"Stv_Izv", "Siz_Id"}, std::pair{"Zi_Rac", "Zir_Id"}})
        Dijalekt::uskladiIdentitet(db, s(tabela), s(kljuc));
    return p;
}

// One raw read: the rows counted and each column summed.
struct Sirovo {
    int redova = 0;
    std::vector<double> zbir;
};
Sirovo sirovo(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v) {
    Sirovo r;
    r.redova = sirovUpit(db, sql, v, r.zbir);
    return r;
}

// The raw balances: the view's lines summed per customer (the carried-forward part apart),
// with the partner's columns and its invoices' latest date and count in the period; domestic
// partners only. Columns 6..9: Donos_Duguje, Donos_Potrazuje, Duguje, Potrazuje.
QString sirovoStanje(const QString& uslov) {
    // The condition is appended inside the inner WHERE, so it has to be empty or begin with AND.
    // Lines are grouped by customer before the partner, town and country are joined. Duguje and
    // Potrazuje cover everything up to :do, including what falls before :od, and the Donos columns
    // repeat that earlier part on its own.
    return s("SELECT p.Pl_Id, p.Mes_Id, p.Pl_Sifra, p.Pl_Stara_Sifra, p.Pl_Naziv, p.Pl_PIB, "
             "a.Donos_Duguje, a.Donos_Potrazuje, a.Duguje, a.Potrazuje, m.MES_NAZIV, "
             "p.Pl_Adresa, (SELECT MAX(z.Zir_Datum) FROM Zi_Rac z WHERE z.Pl_Id = p.Pl_Id AND "
             "z.Kom_Id = :k2), (SELECT COUNT(*) FROM Zi_Rac z WHERE z.Pl_Id = p.Pl_Id AND "
             "z.Kom_Id = :k3 AND z.Zir_Datum >= :od3 AND z.Zir_Datum <= :do2) FROM (SELECT "
             "k.Pl_Id, SUM(CASE WHEN k.Datum < :od "
             "THEN k.Duguje ELSE 0 END) AS Donos_Duguje, SUM(CASE WHEN k.Datum < :od2 THEN "
             "k.Potrazuje ELSE 0 END) AS Donos_Potrazuje, SUM(k.Duguje) AS Duguje, "
             "SUM(k.Potrazuje) AS Potrazuje FROM Q_PL_Kartica_kup k WHERE k.Kom_Id = :k AND "
             "k.Datum <= :do") +
           uslov +
           s(" GROUP BY k.Pl_Id) a JOIN Pravna_Lica p ON p.Pl_Id = a.Pl_Id LEFT JOIN Mesta m ON "
             "m.Mes_Id = p.Mes_Id LEFT JOIN Drzave dr ON dr.Drz_Id = m.Drz_Id WHERE dr.Drz_Maticna "
             "= "
             "1");
}

// The raw foreign card of a year: the lines with each statement line's exchange difference,
// its links' amounts in the currency valued at the statement's rate less the invoice's.
// Columns 5..10: Duguje_Dev, Potrazuje_Dev, Kursna_Razlika, Kurs, Duguje_Din, Potrazuje_Din.
const char* const kSirovaDevizna =
    "SELECT k.Datum, k.Opis, k.Red_Br, k.Br_Dok, k.Val_Oznaka, k.Duguje_Dev, k.Potrazuje_Dev, "
    "CASE WHEN k.Opis = 'IZV' THEN COALESCE((SELECT SUM((z.Ziz_Kurs - r.Zir_Kurs) * "
    "(u.Upl_Potrazuje / z.Ziz_Kurs)) FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN "
    "Zag_Izv z ON z.Ziz_Id = si.Ziz_Id JOIN Zi_Rac r ON r.Zir_Id = u.Zir_Id WHERE u.Siz_Id = "
    "k.Id AND z.Ziz_Kurs > 0 AND r.Zir_Kurs > 0 AND u.Upl_Potrazuje > 0), 0) END, k.Kurs, "
    "k.Duguje_Din, k.Potrazuje_Din FROM Q_PL_Devizna_Kartica_kup k WHERE k.Kom_Id = :k AND "
    "k.Pl_Id = :p AND k.Datum >= :od AND k.Datum < :do ORDER BY k.Datum";

// The fixed cent covers rounding in small sums and the relative part covers large ones: around
// 100,000,000 the allowance is 0.01 + 0.1 = 0.11.
bool blizu(double a, double b) { return std::abs(a - b) <= 0.01 + 1e-9 * std::abs(b); }

bool meriBenchStanje(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "stanje");
    const PodaciBenchStanje p = generisiBenchStanje(db);
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Pravna_Lica", "ANALYZE Zi_Rac", "ANALYZE Zag_Izv",
                              "ANALYZE Stv_Izv", "ANALYZE Uplate"})
            Sql::izvrsi(db, s(t));
    bool ok = true;
    std::printf("%s: stanje %d partnera, %d stavki kartice\n", m.ime, kPartneraBenchStanje,
                2 * kPartneraBenchStanje * kPoPartneru);

    const QDateTime pocetak = danBenchStanje(0), kraj(QDate(2026, 12, 31), QTime(0, 0));
    const QDateTime polovina(QDate(2026, 7, 1), QTime(0, 0));
    // The bracket is left open on purpose: a case appends its test for statement lines and closes
    // it. Invoices pass through the first half of the OR, so the added test restricts statement
    // lines alone.
    const QString izvod = s(" AND (k.Opis <> 'Izvod' OR ");
    const QString placa = s("k.Id IN (SELECT u.Siz_Id FROM Uplate u WHERE u.Siz_Id IS NOT NULL)");
    struct Slucaj {
        const char* ime;
        std::function<void(ArgumentiStanja&)> postavi;
        QString uslov;
        Sql::Vezivanja vezivanja;
    };
    // Each case states one selection twice, as arguments for the list and as SQL for the raw
    // query, and the two must be changed together. In the unlinked case the subquery has to skip
    // null Siz_Id values, since NOT IN against a set with a null is never true and would return no
    // rows.
    const std::vector<Slucaj> slucajevi{
        {"obicno", [](ArgumentiStanja&) {}, {}, {}},
        {"sa statusom racuna",
         [&](ArgumentiStanja& a) { a.lngSrId = p.status; },
         s(" AND (k.Opis <> 'IR' OR k.Id IN (SELECT z.Zir_Id FROM Zi_Rac z WHERE z.Sr_Id = "
           ":s))") +
             izvod +
             s("k.Id IN (SELECT u.Siz_Id FROM Uplate u JOIN Zi_Rac z ON z.Zir_Id = u.Zir_Id "
               "WHERE z.Sr_Id = :s2))"),
         {{s("s"), p.status}, {s("s2"), p.status}}},
        {"povezane stavke",
         [](ArgumentiStanja& a) { a.bytPovezano = 0; },
         izvod + placa + s(")"),
         {}},
        {"nepovezane stavke",
         [](ArgumentiStanja& a) { a.bytPovezano = 1; },
         s(" AND k.Opis = 'Izvod' AND k.Id NOT IN (SELECT u.Siz_Id FROM Uplate u WHERE "
           "u.Siz_Id IS NOT NULL)"),
         {}},
        {"sa donosom", [&](ArgumentiStanja& a) { a.dtOd = polovina; }, {}, {}},
    };
    for (const Slucaj& c : slucajevi) {
        ArgumentiStanja a;
        a.strTip = s("kupci");
        a.dtDo = kraj;
        c.postavi(a);
        // Without a start date the invoice count still runs from 1 January, while the
        // carried-forward boundary below is put 100 years earlier, so both Donos sums come out as
        // 0. With 1 July set, that date serves for both.
        const QDateTime od = a.dtOd.isValid() ? a.dtOd : pocetak;
        Sql::Vezivanja v{{s("od"), a.dtOd.isValid() ? a.dtOd : QVariant(pocetak.addYears(-100))},
                         {s("k"), 1},
                         {s("do"), kraj}};
        // The value is taken by position, so :od has to stay the first binding in v.
        v.push_back({s("od2"), v[0].vrednost});
        v.push_back({s("od3"), od});
        v.push_back({s("do2"), kraj});
        v.push_back({s("k2"), 1});
        v.push_back({s("k3"), 1});
        for (const Sql::Vez& x : c.vezivanja) v.push_back(x);
        std::vector<double> nasa, sirova;
        double zbir[4] = {0, 0, 0, 0};
        int redova = 0;
        Sirovo r;
        for (int k = 0; k < 3; ++k) {
            QElapsedTimer tm;
            tm.start();
            clsPLStanje st;
            st.NapuniListu(a);
            RecordSet& rs = st.rsLista;
            redova = rs.RecordCount();
            const int kolone[4] = {rs.indeksPolja(s("Donos_Duguje")),
                                   rs.indeksPolja(s("Donos_Potrazuje")),
                                   rs.indeksPolja(s("Duguje")), rs.indeksPolja(s("Potrazuje"))};
            // The sums start again in each pass; otherwise three passes would add up to three
            // times the raw result.
            for (double& z : zbir) z = 0;
            // Reading the rows belongs to the timed part because the raw side also reads and sums
            // its columns. The column positions are looked up once above, which spares a search by
            // name for each row.
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                for (int i = 0; i < 4; ++i) zbir[i] += rs.value(kolone[i]).toDouble();
            nasa.push_back(sekundi(tm));
            tm.restart();
            r = sirovo(db, sirovoStanje(c.uslov), v);
            sirova.push_back(sekundi(tm));
        }
        // Two empty results would agree with each other, so at least one row is required. The
        // offset 6 is the place of Donos_Duguje in the raw SELECT, and the order in kolone must
        // follow the three columns after it.
        bool isto = redova == r.redova && redova > 0;
        for (int i = 0; i < 4; ++i) isto = isto && blizu(zbir[i], r.zbir[6 + i]);
        std::printf("  %-20s (%d redova): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)%s\n", c.ime,
                    redova, medijana(nasa), medijana(sirova), medijana(nasa) / medijana(sirova),
                    isto ? "" : " RAZLIKA");
        ok = ok && isto;
    }

    // The foreign card of a year.
    {
        std::vector<double> nasa, sirova;
        int redova = 0;
        double razlika = 0, potrazujeDev = 0, dugujeDin = 0;
        Sirovo r;
        // The upper bound is 1 January of the next year because this query compares with less
        // than, unlike the balances, which include 31 December.
        const Sql::Vezivanja v{
            {s("k"), 1}, {s("p"), p.inostrani}, {s("od"), pocetak}, {s("do"), pocetak.addYears(1)}};
        for (int k = 0; k < 3; ++k) {
            QElapsedTimer tm;
            tm.start();
            clsPLKartica kartica;
            // The year passed here has to match the bounds bound above, or the two sides would
            // read different periods.
            ListaDevizneKartice::Liste l =
                ListaDevizneKartice::Napravi(kartica, p.inostrani, 0, s("kupci"), 2026);
            redova = l.kartica.RecordCount();
            razlika = potrazujeDev = dugujeDin = 0;
            for (l.kartica.MoveFirst(); !l.kartica.Eof(); l.kartica.MoveNext()) {
                razlika += l.kartica.value(s("Kursna_Razlika")).toDouble();
                potrazujeDev += l.kartica.value(s("Potrazuje_Dev")).toDouble();
                dugujeDin += l.kartica.value(s("Duguje_Din")).toDouble();
            }
            nasa.push_back(sekundi(tm));
            tm.restart();
            r = sirovo(db, s(kSirovaDevizna), v);
            sirova.push_back(sekundi(tm));
        }
        // The card must hold one row per invoice and one per statement line, 10,000 at full size.
        // A payment of 1521 is 1521 / 118 = 12.89 in the currency, and times the rate gap of 1
        // that leaves a difference of 12.89, so a zero total means the differences were not worked
        // out. The indexes 7, 6 and 9 follow the column order of kSirovaDevizna.
        const bool isto = redova == r.redova && redova == 2 * kDeviznih && razlika != 0 &&
                          blizu(razlika, r.zbir[7]) && blizu(potrazujeDev, r.zbir[6]) &&
                          blizu(dugujeDin, r.zbir[9]);
        std::printf(
            "  devizna kartica    (%d redova): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)%s\n",
            redova, medijana(nasa), medijana(sirova), medijana(nasa) / medijana(sirova),
            isto ? "" : " RAZLIKA");
        ok = ok && isto;
    }
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int meriStanje(const QString& motor) { return izvrsiNaMotorima(motor, meriBenchStanje); }
