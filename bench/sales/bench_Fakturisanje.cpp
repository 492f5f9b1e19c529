// The invoicing runs: the monthly run over 2,000 contracts of 5 lines (in rounds, interleaved
// with its raw side), the rent run over 3,000
// tenants of the month's 6 items and the delivery-note run over 10,000 note rows, each against
// raw inserts of the same invoices and lines (a commit per invoice on both sides). The runs'
// dialogs are answered in place. Called from the invoices benchmark's main.

#include "bench/Merenja.h"
#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/izlazne/EkranFakturisanja.h"
#include "sales/izlazne/clsZir.h"
#include "sales/ugovori/clsUgovori.h"
#include "ui/dijalozi/Izbori.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <deque>

namespace zorel::bench {

// Times three invoicing runs, contracts, rents and delivery notes, each against raw inserts that
// write the same number of invoices and lines. The master data comes first and its ids are shared
// by both sides; the runs' dialogs take their answers from queues that must be filled before each
// run. The clock and the dialog handler are replaced for the whole benchmark and put back at its
// end. After each run the row counts are checked, and the result is false if any of them is off.
// The number of contracts is scaled by gPuta.
extern int gPuta;  // bench_Racuni.cpp

namespace {

const int kUgovora = velicina(2000, 20);
constexpr int kStavkiUgovora = 5;
const int kStanara = velicina(3000, 20);
const int kKupaca = velicina(200, 5);
// With 200 buyers this makes 200 x 5 = 1,000 notes and 1,000 x 10 = 10,000 note rows.
constexpr int kOtpremnicaPoKupcu = 5, kStavkiOtpremnice = 10;

// Ids of the master data that both sides write against: the bank account, the stock location, the
// buyers and the articles.
struct Osnova {
    int trId = 0, lager = 0;
    std::vector<int> kupci, robe;
};

// Writes the master data in one transaction and returns the ids only after the commit, so a failed
// insert leaves nothing half written.
Osnova osnova(const QSqlDatabase& db) {
    Osnova o;
    Transakcija t(db);
    // The bank account below must belong to the same legal person as company 1, so that person's
    // id is read instead of assumed.
    const int plFirme = Sql::skalar(db, s("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")).toInt();
    Sql::izvrsi(db, s("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = :p"), {{s("p"), plFirme}});
    o.trId = Sql::skalar(db,
                         s("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj) VALUES (:p, "
                           "'160-1-11') RETURNING Tr_Id"),
                         {{s("p"), plFirme}})
                 .toInt();
    o.lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                                "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                  .toInt();
    // Each id is taken from its own RETURNING, so nothing here relies on consecutive ids. The
    // value :s is bound once and serves as both code and name.
    for (int i = 0; i < kKupaca; ++i)
        o.kupci.push_back(Sql::skalar(db,
                                      s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, "
                                        "Pl_Rabat) VALUES (:s, :s, 2) RETURNING Pl_Id"),
                                      {{s("s"), s("K%1").arg(i)}})
                              .toInt());
    // All articles share goods type 1 and rate id 4. An invoice over them therefore falls into a
    // single revenue group, which prihodPoRacunu relies on.
    for (int i = 0; i < 50; ++i)
        o.robe.push_back(Sql::skalar(db,
                                     s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                       "Rob_NAZIV, Rob_Cena) VALUES (1, 1, 4, :s, :s, 100) "
                                       "RETURNING Rob_Id"),
                                     {{s("s"), s("R%1").arg(i)}})
                             .toInt());
    t.Potvrdi();
    return o;
}

// The dialogs of the runs, answered from queues.
struct Odgovori {
    // Each entry is a from and to pair. A dialog that asks for one day gets an empty second date,
    // which stays an invalid date and time after startOfDay.
    std::deque<std::pair<QDate, QDate>> dani;
    std::deque<double> brojevi;
    std::deque<int> opcije;
    // These two are not queued: the same account and stock location are given each time they are
    // asked for.
    int trId = 0, zlgId = 0;

    // Tells the dialogs apart by object name and leaves the answer where the caller will read it:
    // in the shared izbori records, or as a property on the form itself.
    int operator()(QObject* f) {
        const QString ime = f->objectName();
        if (ime == QLatin1String("Izb_Dana")) {
            izbori::Dana& d = izbori::dana();
            // An empty queue answers that nothing was chosen. A run that asks more often than
            // planned is thus refused, not fed an old date.
            d.blnIzbor = !dani.empty();
            if (!dani.empty()) {
                d.dtOd = dani.front().first.startOfDay();
                d.dtDo = dani.front().second.startOfDay();
                dani.pop_front();
            }
        } else if (ime == QLatin1String("Izb_Broj")) {
            izbori::broj().Izbor = !brojevi.empty();
            if (!brojevi.empty()) {
                izbori::broj().dblBroj = brojevi.front();
                brojevi.pop_front();
            }
        } else if (ime == QLatin1String("Izb_Opcije")) {
            // Without a queued option the answer is 0, so that an earlier choice does not linger
            // in the shared record.
            izbori::opcije().lngOpcija = opcije.empty() ? 0 : opcije.front();
            if (!opcije.empty()) opcije.pop_front();
        } else if (ime == QLatin1String("F_Tekuci_Racun_Izbor")) {
            f->setProperty("Tr_Id", trId);
        } else if (ime == QLatin1String("F_Zlg_Izbor")) {
            f->setProperty("Zlg_Id", zlgId);
        }
        // The value of QDialog::Accepted, returned for unknown forms too, so that no dialog waits
        // for a user.
        return 1;
    }
};

// The raw side: `racuna` invoices of `stavki` lines each and the invoice's one revenue line, a
// commit per invoice; the notes of each invoice tied to it when `otpremnice` lists them.
double sirovUpis(const QSqlDatabase& db, const Osnova& o, int racuna, int stavki, int prviRedBr,
                 const std::vector<std::vector<int>>& otpremnice = {}) {
    // The statements are addressed by position, so their order here must match the enum that
    // follows.
    SiroviUpisi d(
        db, {s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Tr_Id, Npl_Id, Zir_Red_Br, "
               "Zir_Br_Dok, Zir_Datum, Zir_Valuta, Zir_DPO, Zir_Ino, Zir_Ima_Porez) VALUES (1, ?, "
               "?, ?, 1, ?, ?, ?, ?, ?, 0, -1) RETURNING Zir_Id"),
             s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Opis, Sir_Kolicina, "
               "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost) VALUES (?, ?, 4, ?, ?, 2, 100, 0, "
               "40, 240)"),
             s("UPDATE Zi_Otp SET Zir_Id = ? WHERE Zo_Id = ?"),
             s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
               "Ip_Nabavna_Vrednost) VALUES (?, 1, 4, ?, ?, 0)")});
    enum { kZaglavlje, kStavka, kVeza, kPrihod };
    // The day is the same one that the queued answers give the runs as the invoice date.
    const QDateTime dan = QDate(2026, 6, 10).startOfDay();
    const QString opis = s("Stavka za mesec Maj");
    QElapsedTimer tm;
    tm.start();
    for (int i = 0; i < racuna; ++i) {
        d.zapocni();
        // The header goes through citaj because its new id is needed at once by the lines, the
        // revenue row and the note ties. The number is padded to five digits, so ordinal 7 would
        // become 00007/26, while 200000 keeps its six.
        const int zirId =
            d.citaj(kZaglavlje,
                    {o.lager, o.kupci[i % o.kupci.size()], o.trId, prviRedBr + i,
                     s("%1/26").arg(prviRedBr + i, 5, 10, QLatin1Char('0')), dan, dan, dan},
                    1)
                .at(0)
                .at(0)
                .toInt();
        for (int k = 0; k < stavki; ++k)
            d.upisi(kStavka, {zirId, o.robe[k % o.robe.size()], k + 1, opis});
        // The lines are fixed at 2 x 100 = 200 plus 40 of tax. An invoice of 6 lines therefore
        // gets 6 x 240 = 1,440 of value and 240 of tax.
        d.upisi(kPrihod, {zirId, 240.0 * stavki, 40.0 * stavki});
        // List i holds the notes of invoice i. With the default empty list the condition fails at
        // once and no note is touched.
        if (size_t(i) < otpremnice.size())
            for (int zo : otpremnice[i]) d.upisi(kVeza, {zirId, zo});
        d.potvrdi();
    }
    return sekundi(tm);
}

// The raw side of the monthly run: the active contracts of the mode with their lines, articles
// and rates in one read; per contract the year's next ordinal read, the invoice written with its
// totals, its lines with their tax and value, its revenue line per goods type and rate; a
// commit per invoice.
void sirovoUgovora(const QSqlDatabase& db, const Osnova& o, double kurs, const QDate& datum,
                   const QString& mesec) {
    // All statements are prepared once, ahead of the loop, so that preparing them is not paid for
    // on each invoice.
    SirovUpis ugovori(
        db, s("SELECT u.Ugo_Id, u.Pl_Id, u.Ugo_Rok_Placanja, s.Rob_Id, s.Sugo_Naziv, "
              "s.Sugo_Kolicina, s.Sugo_Cena, s.Sugo_Cena_EUR, r.Rob_NAZIV, r.Por_Id, r.Tr_Id, "
              "p.Por_Stopa FROM Ugovori u JOIN Stavke_Ugovora s ON s.Ugo_Id = u.Ugo_Id JOIN Roba "
              "r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id WHERE u.Kom_Id "
              "= ? AND u.Ugo_Aktivan <> 0 AND u.Ugo_Fakturisanje = ? ORDER BY u.Ugo_Datum, "
              "u.Ugo_Red_Br, s.Sugo_Id"));
    // The top ordinal of the year's domestic series, one seek on its index.
    SirovUpis sledeci(db, s("SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac WHERE Kom_Id = "
                            "? AND ") +
                              Dijalekt::godina(Dijalekt::motor(db), s("Zir_Datum")) +
                              s(" = ? AND Zir_Ino = 0"));
    SirovUpis z(db, s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Tr_Id, Npl_Id, Ugo_Id, "
                      "Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Valuta, Zir_DPO, Zir_Ino, "
                      "Zir_Ima_Porez, Zir_Vrednost, Zir_Porez) VALUES (1, ?, ?, ?, 1, ?, ?, ?, ?, "
                      "?, ?, 0, -1, ?, ?) RETURNING Zir_Id"));
    SirovUpis st(db, s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Opis, "
                       "Sir_Kolicina, Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost) VALUES (?, ?, "
                       "?, ?, ?, ?, ?, 0, ?, ?)"));
    SirovUpis prihod(db, s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                           "Ip_Nabavna_Vrednost) VALUES (?, ?, ?, ?, ?, 0)"));
    // Company 1 and billing kind 2, the kind the benchmark gives its contracts. All rows are in
    // memory before the first invoice is written, so no read stays open across the commits.
    const auto redovi = ugovori.redovi({1, 2});
    const QDateTime dan = datum.startOfDay();
    // The step is missing on purpose: the body sets i to the end of the contract's rows.
    for (size_t i = 0; i < redovi.size();) {
        // Rows i up to kraj, exclusive, belong to one contract. This needs a contract's rows to be
        // adjacent; the sort is by date and ordinal and not by id, so contracts of one date must
        // have different ordinals, as they do here.
        size_t kraj = i;
        while (kraj < redovi.size() && redovi[kraj][0] == redovi[i][0]) ++kraj;
        struct Red {
            QVariant rob, por;
            QString opis;
            double kolicina, cena, porez, vrednost;
        };
        std::vector<Red> stavke;
        // Totals by goods type and rate, as gross value and tax. A linear search is enough for so
        // few groups and keeps them in the order of their first line.
        std::vector<std::pair<std::pair<int, int>, std::pair<double, double>>> grupe;
        double vrednost = 0, porez = 0;
        for (size_t k = i; k < kraj; ++k) {
            const auto& r = redovi[k];
            const double evro = r[7].toDouble();
            // A price in euros wins over the domestic one. The first line of each contract has 1
            // euro, so at a rate of 117 it is billed at 117 and not at its stored 100.
            const double cena = evro > 0 ? kurs * evro : r[6].toDouble();
            // A line name that is empty or only blanks falls back to the article's name. With the
            // name Usluga the text becomes "Usluga za mesec Maj".
            QString opis = r[4].toString().trimmed();
            if (opis.isEmpty()) opis = r[8].toString();
            // For the first line, 2 x 117 = 234, the tax at 20 percent is 46.80 and the gross
            // value 280.80. The second line has 3.333 x 99.99 = 333.26667, which leaves decimals
            // for the rounding of the total.
            const double osnovica = r[5].toDouble() * cena;
            const double p = osnovica * r[11].toDouble() / 100;
            stavke.push_back({r[3], r[9], opis + s(" za mesec ") + mesec, r[5].toDouble(), cena, p,
                              osnovica + p});
            vrednost += osnovica + p;
            porez += p;
            const std::pair<int, int> g{r[10].toInt(), r[9].toInt()};
            auto it = std::find_if(grupe.begin(), grupe.end(),
                                   [&](const auto& x) { return x.first == g; });
            // The insert returns the place of the new group, so the two additions below serve new
            // and existing groups alike.
            if (it == grupe.end()) it = grupe.insert(grupe.end(), {g, {0.0, 0.0}});
            it->second.first += osnovica + p;
            it->second.second += p;
        }
        // The transaction opens only after the sums are ready and spans the ordinal, the header,
        // the lines and the revenue rows. The ordinal is read inside it, where the invoices
        // committed before are already counted.
        SirovaTransakcija t(db);
        // An aggregate without grouping gives one row even on an empty table, so front() is valid;
        // the COALESCE then makes the first ordinal 1.
        const int rbr = sledeci.redovi({1, datum.year()}).front()[0].toInt();
        // Only the header's total is rounded: 280.80 + 399.920004 + 3 x 240 = 1,400.720004 is
        // written as 1,400.72. The tax, the lines and the groups keep their decimals. The due date
        // is the invoice date plus the contract's days, so 10 June and 15 days give 25 June.
        const qint64 zirId =
            z.izvrsi({o.lager, redovi[i][1], o.trId, redovi[i][0], rbr,
                      s("%1/26").arg(rbr, 5, 10, QLatin1Char('0')), dan,
                      dan.addDays(redovi[i][2].toInt()), dan, ZaokruziNaParno(vrednost, 2), porez});
        int n = 0;
        for (const Red& r : stavke)
            st.izvrsi({zirId, r.rob, r.por, ++n, r.opis, r.kolicina, r.cena, r.porez, r.vrednost});
        for (const auto& [g, iznos] : grupe)
            prihod.izvrsi({zirId, g.first, g.second, iznos.first, iznos.second});
        t.Potvrdi();
        i = kraj;
    }
}

// For queries that return one whole number; a NULL would come back as 0, which is why callers that
// take a maximum add their own COALESCE where the table may be empty.
int broj(const QSqlDatabase& db, const char* sql) {
    return Sql::skalar(db, QLatin1String(sql)).toInt();
}

// Each of the run's invoices has one revenue line, as the raw side writes.
bool prihodPoRacunu(const QSqlDatabase& db) {
    // Looks at all invoices in the table, those of the raw side included, and finds both missing
    // and doubled revenue rows. An invoice left wrong by one stage makes the later checks fail
    // too.
    return broj(db,
                "SELECT COUNT(*) FROM Zi_Rac z WHERE (SELECT COUNT(*) FROM Ir_Prihodi i "
                "WHERE i.Zir_Id = z.Zir_Id) <> 1") == 0;
}

// The run's time against the raw one, and on SQLite the statements per line it ran.
void ispisi(const char* sta, double nasa, double sirova, long naredbi, int stavki) {
    std::printf("  %-44s %8.3f s, sirovo %8.3f s: odnos %.2f (cilj <= 3)", sta, nasa, sirova,
                nasa / sirova);
    // The count is zero where statements are not counted, and then the figure is left out.
    if (naredbi) std::printf(", %.1f naredbi/stavci", double(naredbi) / stavki);
    std::printf("\n");
}

}  // namespace

// Runs the three stages on one database, so each meets the tables as the earlier ones left them.
// Returns false when a count, the compared contract values or the number of messages is off; the
// ratios are only printed.
bool meriFakturisanje(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "fakturisanje");
    brojiNaredbe(db);
    // A fixed clock keeps the runs apart from the real date. It stands after the invoice date of
    // 10 June and in the same year as the data.
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    BrojacPoruka poruke;
    const Osnova o = osnova(db);
    Odgovori odgovori;
    odgovori.trId = o.trId;
    odgovori.zlgId = o.lager;
    // The handler refers to the local odgovori, so it must be taken off before this function
    // returns.
    Modalno::postaviRukovaoca([&](QObject* f) { return odgovori(f); });
    std::printf("%s: fakturisanje\n", m.ime);
    bool dobro = true;

    // ---- Contracts, in rounds: each round's slice of contracts active, billed by the run and
    // then raw, so that both sides meet the same load and the same growing tables.
    const int ugovora = kUgovora * gPuta;
    {
        Transakcija t(db);
        VisestrukiUpis u(
            db, s("Ugovori"),
            {s("Kom_Id"), s("Pl_Id"), s("Ugo_Red_Br"), s("Ugo_Br_Dok"), s("Ugo_Datum"),
             s("Ugo_Naziv"), s("Ugo_Aktivan"), s("Ugo_Fakturisanje"), s("Ugo_Rok_Placanja")});
        // The contracts start inactive, because each round switches on its own slice. Kind 2 is
        // what the raw read asks for, and 15 is the payment term in days.
        for (int i = 0; i < ugovora; ++i)
            u.dodaj({1, o.kupci[i % kKupaca], i + 1, s("%1/26").arg(i + 1, 5, 10, QLatin1Char('0')),
                     QDate(2026, 1, 1).startOfDay(), s("Ugovor %1").arg(i + 1), 0, 2, 15});
        u.zavrsi();
        // Contract lines are tied to prvi + i, so the contracts must have consecutive ids from the
        // lowest one up.
        const int prvi = Sql::skalar(db, s("SELECT MIN(Ugo_Id) FROM Ugovori")).toInt();
        VisestrukiUpis st(db, s("Stavke_Ugovora"),
                          {s("Ugo_Id"), s("Rob_Id"), s("Sugo_Naziv"), s("Sugo_Kolicina"),
                           s("Sugo_Cena"), s("Sugo_Cena_EUR")});
        // Cents and a fractional quantity on the lines.
        for (int i = 0; i < ugovora; ++i)
            for (int k = 0; k < kStavkiUgovora; ++k)
                st.dodaj({prvi + i, o.robe[(i + k) % o.robe.size()], s("Usluga"),
                          k == 1 ? 3.333 : 2.0, k == 1 ? 99.99 : 100.0, k == 0 ? 1.0 : 0.0});
        st.zavrsi();
        t.Potvrdi();
    }
    {
        const int kKrugova = velicina(8, 1);
        Krugovi krugovi(size_t(ugovora), kKrugova);
        // Index 0 belongs to the run and index 1 to the raw side, here and in vrednosti.
        long naredbi[2] = {};
        double vrednosti[2] = {};
        for (int k = 0; k < kKrugova; ++k) {
            // Multiplying before dividing makes the slices meet without gap or overlap even when
            // the division leaves a remainder. With 2,000 contracts in 8 rounds the first slice is
            // 1 to 250 and the second 251 to 500.
            const int od = k * ugovora / kKrugova + 1, doBr = (k + 1) * ugovora / kKrugova;
            // One statement switches the new slice on and the previous one off, so both sides bill
            // exactly this round's contracts.
            Sql::izvrsi(db,
                        s("UPDATE Ugovori SET Ugo_Aktivan = CASE WHEN Ugo_Red_Br >= :a AND "
                          "Ugo_Red_Br <= :b THEN -1 ELSE 0 END"),
                        {{s("a"), od}, {s("b"), doBr}});
            analiziraj(db);
            // Answers are used up as they are given, so the queues are filled anew in each round:
            // the month to bill, then the invoice date, the euro rate and the option. The raw side
            // gets the same date, rate and month as arguments.
            odgovori.dani = {{QDate(2026, 5, 1), {}}, {QDate(2026, 6, 10), {}}};
            odgovori.brojevi = {117.0};
            odgovori.opcije = {1};
            // The highest id before and after the run marks off its invoices. What lies above the
            // second mark was written by the raw side.
            const int pre = broj(db, "SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac");
            const long n0 = gNaredbi;
            QElapsedTimer tm;
            tm.start();
            fakturisanje::MesecnoFakturisanje();
            const qint64 nase = tm.nsecsElapsed();
            const long n1 = gNaredbi;
            const int posle = broj(db, "SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac");
            tm.restart();
            sirovoUgovora(db, o, 117.0, QDate(2026, 6, 10), s("Maj"));
            const qint64 sirovo = tm.nsecsElapsed();
            // The counter is not cleared here; the difference between readings gives each side its
            // share.
            naredbi[0] += n1 - n0;
            naredbi[1] += gNaredbi - n1;
            // The lower bound is excluded and the upper included, so the mark shared by the two
            // sums is not counted twice.
            const auto zbir = [&](int a, int b) {
                return Sql::skalar(db,
                                   s("SELECT COALESCE(SUM(Zir_Vrednost), 0) FROM Zi_Rac WHERE "
                                     "Zir_Id > :a AND Zir_Id <= :b"),
                                   {{s("a"), a}, {s("b"), b}})
                    .toDouble();
            };
            vrednosti[0] += zbir(pre, posle);
            vrednosti[1] += zbir(posle, broj(db, "SELECT MAX(Zir_Id) FROM Zi_Rac"));
            // The number of invoices is taken as the difference of ids, which holds while the run
            // uses ids without gaps: the first slice of 250 must move the mark by 250.
            dobro = dobro && posle - pre == doBr - od + 1;
            // One per round's slice, its invoices numbered one by one.
            for (int i = od - 1; i < doBr; ++i)
                krugovi.dodaj(0, size_t(i), nase / (doBr - od + 1), sirovo / (doBr - od + 1));
        }
        // Each contract was billed once by each side, hence twice the number of contracts here and
        // twice their lines below.
        const int racunaUgovora = broj(db, "SELECT COUNT(*) FROM Zi_Rac WHERE Ugo_Id IS NOT NULL");
        dobro = dobro && racunaUgovora == 2 * ugovora &&
                broj(db, "SELECT COUNT(*) FROM Si_Rac") == 2 * ugovora * kStavkiUgovora &&
                prihodPoRacunu(db) && isti({vrednosti[0]}, {vrednosti[1]});
        // The totals are printed only when they differ, as the other checks would not show by how
        // much.
        if (!isti({vrednosti[0]}, {vrednosti[1]}))
            std::fprintf(stderr, "mesecno fakturisanje: vrednosti %.2f i %.2f\n", vrednosti[0],
                         vrednosti[1]);
        std::printf("  mesecno fakturisanje (%d ugovora x %d), racun po transakciji:\n", ugovora,
                    kStavkiUgovora);
        krugovi.ispisi(kStavkiUgovora, 1);
        if (naredbi[0] + naredbi[1])
            std::printf("  naredbi po racunu: fakturisanje %.1f, sirovo %.1f\n",
                        double(naredbi[0]) / ugovora, double(naredbi[1]) / ugovora);
    }
    QElapsedTimer tm;

    // ---- Rents: the tenants' units are numbered 1, the stock location's ordinal.
    {
        clsUgovori u;
        // The initial rents are filled with the clock in May, the month billed below, and the
        // clock then goes back to June for the run.
        Sat::postavi([] { return QDateTime(QDate(2026, 5, 3), QTime(9, 0)); });
        u.NapuniInicijalnuStanarinu();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        Transakcija t(db);
        // One price for all the rent items, set after they have been created.
        Sql::izvrsi(db, s("UPDATE Stv_Stanarine SET Sst_Cena = 10"));
        const int oj = Sql::skalar(db, s("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, "
                                         "Oj_Naziv) VALUES (1, '1', 'Zgrada') RETURNING Oj_Id"))
                           .toInt();
        VisestrukiUpis fl(db, s("Fizicka_Lica"), {s("FL_PREZIME"), s("FL_IME")});
        for (int i = 0; i < kStanara; ++i) fl.dodaj({s("Stanar %1").arg(i), s("I")});
        fl.zavrsi();
        // The tenants point to persons as this id plus i, so the persons too must have consecutive
        // ids.
        const int prvoLice = Sql::skalar(db, s("SELECT MIN(Fl_Id) FROM Fizicka_Lica")).toInt();
        VisestrukiUpis st(db, s("Stanari"),
                          {s("Oj_Id"), s("Fl_Id"), s("St_Red_Br"), s("St_Povrsina"),
                           s("St_Broj_Bodova"), s("St_Clanova_Domacinstva"), s("St_Iznos_Struje"),
                           s("St_Aktivan"), s("St_Ima_Grejanje"), s("St_Procenat_Naplate")});
        for (int i = 0; i < kStanara; ++i)
            st.dodaj({oj, prvoLice + i, i + 1, 50.0, 10, 3, 1200.0, -1, -1, 100.0});
        st.zavrsi();
        t.Potvrdi();
    }
    odgovori.dani = {{QDate(2026, 5, 1), {}}, {QDate(2026, 6, 10), {}}};
    odgovori.brojevi = {10000.0 * gPuta};
    // Contract lines are already in the table, so the rent lines are counted as a difference.
    const int preStanara = broj(db, "SELECT COUNT(*) FROM Si_Rac");
    gNaredbi = 0;
    tm.start();
    fakturisanje::MesecnoFakturisanje_BREM_Stanarine();
    const double stanari = sekundi(tm);
    // Saved before the checks and the raw side run, since their statements would raise the same
    // counter.
    const long naredbiStanara = gNaredbi;
    const int stavkiStanara = broj(db, "SELECT COUNT(*) FROM Si_Rac") - preStanara;
    dobro = dobro && stavkiStanara == kStanara * 6 && prihodPoRacunu(db);
    // The raw side runs as an argument of this call, after the counts were checked, so its rows
    // cannot disturb them. Its ordinals start at 200000, well above those of the runs.
    ispisi("fakturisanje stanarina (3000 stanara x 6):", stanari,
           sirovUpis(db, o, kStanara, 6, 200000), naredbiStanara, kStanara * 6);

    // ---- Delivery notes: 10,000 rows of 1,000 notes of 200 buyers, one invoice line per buyer
    // and article.
    std::vector<std::vector<int>> otpremnice(kKupaca);
    {
        Transakcija t(db);
        QSqlQuery zo(db), so(db);
        zo.prepare(
            s("INSERT INTO Zi_Otp (Kom_Id, Zlg_Id, Pl_Id, Zo_Datum) VALUES (1, :l, :p, "
              ":d) RETURNING Zo_Id"));
        so.prepare(
            s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Red_Br, So_Kolicina, So_Vraceno) "
              "VALUES (:z, :r, :n, 10, 1)"));
        for (int k = 0; k < kKupaca; ++k)
            for (int n = 0; n < kOtpremnicaPoKupcu; ++n) {
                zo.bindValue(s(":l"), o.lager);
                zo.bindValue(s(":p"), o.kupci[k]);
                // The five notes of a buyer fall on 1 to 5 June, inside the period of 1 to 7 June
                // that is answered below.
                zo.bindValue(s(":d"), QDate(2026, 6, 1 + n).startOfDay());
                // The row returned by the insert has to be fetched as well, because the lines need
                // the note's id.
                if (!zo.exec() || !zo.next()) throw Greska(s("bench"), zo.lastError().text());
                const int id = zo.value(0).toInt();
                // Releases the result before the statement is bound again and before the commit.
                zo.finish();
                // Kept by the buyer's position, which is also the invoice's position in sirovUpis,
                // so each raw invoice takes the notes of its own buyer.
                otpremnice[k].push_back(id);
                for (int r = 0; r < kStavkiOtpremnice; ++r) {
                    so.bindValue(s(":z"), id);
                    // Every note has the same first ten articles, so the five notes of a buyer
                    // merge into ten invoice lines, not fifty.
                    so.bindValue(s(":r"), o.robe[r]);
                    so.bindValue(s(":n"), r + 1);
                    if (!so.exec()) throw Greska(s("bench"), so.lastError().text());
                }
            }
        t.Potvrdi();
    }
    // The first answer is a true period, the notes' days; the second is the invoice date alone.
    odgovori.dani = {{QDate(2026, 6, 1), QDate(2026, 6, 7)}, {QDate(2026, 6, 10), {}}};
    const int preOtpremnica = broj(db, "SELECT COUNT(*) FROM Si_Rac");
    gNaredbi = 0;
    tm.restart();
    fakturisanje::MesecnoFakturisanjeZaPekare();
    const double pekare = sekundi(tm);
    const long naredbiPekara = gNaredbi;
    // Expected are 200 x 10 = 2,000 new lines, no note left without an invoice, and one revenue
    // row per invoice.
    dobro =
        dobro &&
        broj(db, "SELECT COUNT(*) FROM Si_Rac") - preOtpremnica == kKupaca * kStavkiOtpremnice &&
        broj(db, "SELECT COUNT(*) FROM Zi_Otp WHERE Zir_Id IS NULL") == 0 && prihodPoRacunu(db);
    // Unties the notes, so that the raw side starts from the state the run found and its updates
    // tie them again.
    Sql::izvrsi(db, s("UPDATE Zi_Otp SET Zir_Id = NULL"));
    ispisi("fakturisanje otpremnica (10000 redova):", pekare,
           sirovUpis(db, o, kKupaca, kStavkiOtpremnice, 300000, otpremnice), naredbiPekara,
           kKupaca * kStavkiOtpremnice);

    // Takes off the handler and then the clock, both of which would otherwise outlive this
    // function and affect the benchmarks after it.
    Modalno::postaviRukovaoca({});
    Sat::postavi({});
    if (poruke.broj > 8) dobro = false;  // the numbers question of each round only
    if (!dobro) std::fprintf(stderr, "fakturisanje: pogresan broj racuna ili stavki\n");
    zatvoriGlavnu(db);
    return dobro;
}

}  // namespace zorel::bench
