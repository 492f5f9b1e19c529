// The outgoing invoice register: its list over many invoices of 10 lines (the query, the build
// of the header list and its bind to a model timed apart) against the raw query of the same
// rows; the lines of a 100-line invoice reloaded against the raw query; posting 1,000 invoices
// to stock one by one with the row rewrite, as "Proknjizi SVE" does, against the rows written
// raw; the revenue lines rebuilt for 10,000 invoices against the raw rebuild.
#include "bench/ledger/Priprema.h"
#include "bench/sales/PodaciRegistra.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/ListaRacuna.h"
#include "sales/register/ProzorRacuna.h"
#include "ui/RecordSetModel.h"

#include <QFile>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace zorel::bench {

// The two sizes are neither const nor in an unnamed namespace, so another translation unit can
// change them before a measurement. The measurements and their checks read the variables again, so
// a changed size carries through to the expected row counts.
int gRegistar = velicina(100000, 200);
int gProzor = velicina(1000000, 300);

// Fills the tables in one transaction and returns the ids the measurements need. It expects them
// to be empty, since the articles are read back without a filter and the first invoice is found by
// MIN. The last invoice gets linijaPoslednjeg lines, the others kLinijaRacuna.
Podaci podaciBenchRegistar(const QSqlDatabase& db, int racuna, int linijaPoslednjeg) {
    Podaci p;
    Transakcija t(db);
    p.lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                  .toInt();
    p.kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES "
                                "('K', 'Kupac', '101') RETURNING Pl_Id"))
                  .toInt();
    {
        VisestrukiUpis r(db, s("Roba"),
                         {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < 100; ++i) r.dodaj({1, 13, 4, s("R%1").arg(i), s("Artikal %1").arg(i)});
        r.zavrsi();
    }
    // The ids are read back in ascending order. The line generator indexes this vector modulo 100,
    // so it must hold at least 100 articles.
    for (RecordSet rs = Sql::upit(db, s("SELECT Rob_Id FROM Roba ORDER BY Rob_Id")); !rs.Eof();
         rs.MoveNext())
        p.robe.push_back(rs.value(0).toInt());
    {
        VisestrukiUpis l(db, s("Stv_Lag"),
                         {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                          s("Slg_Pros_Cen"), s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul")});
        // The position starts with 1e9 units worth 5e10, which is 50 a unit and agrees with the
        // average price in the same row. The quantity is far above what the postings issue, so
        // stock does not run out during a measurement.
        for (int rob : p.robe) l.dodaj({p.lager, rob, 1e9, 0.0, 50.0, 100.0, 5e10});
        l.zavrsi();
    }
    const int godina = Sat::danas().year();
    {
        VisestrukiUpis z(db, s("Zi_Rac"),
                         {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"),
                          s("Zir_Datum"), s("Zir_Vrednost"), s("Zir_Porez")});
        // The header amounts match ten lines of 120 with 20 tax each: 1200 and 200. A longer last
        // invoice keeps the same header amounts, so the register's total is 1200 times the number
        // of invoices.
        for (int i = 0; i < racuna; ++i)
            z.dodaj({1, p.lager, p.kupac, i + 1, s("%1").arg(i + 1),
                     QDateTime(QDate(godina, 1, 1).addDays(i % 360), QTime(0, 0)), 1200.0, 200.0});
        z.zavrsi();
    }
    // Only the first id is kept. Invoice i is addressed as prviRacun + i here and in the
    // measurements, which holds as long as the ids are consecutive and follow the insert order.
    p.prviRacun = Sql::skalar(db, s("SELECT MIN(Zir_Id) FROM Zi_Rac")).toInt();
    VisestrukiUpis l(
        db, s("Si_Rac"),
        {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"), s("Sir_Cena"),
         s("Sir_Rabat"), s("Sir_Porez"), s("Sir_Vrednost"), s("Sir_Pros_Cen")});
    for (int i = 0; i < racuna; ++i) {
        const int n = i == racuna - 1 ? linijaPoslednjeg : kLinijaRacuna;
        // The articles rotate with the invoice number: invoice 0 uses articles 0 to 9, invoice 95
        // uses 95 to 99 and then 0 to 4. An invoice of 100 lines meets each article exactly once.
        for (int k = 0; k < n; ++k)
            l.dodaj({p.prviRacun + i, p.robe[size_t((i + k) % 100)], 4, k + 1, 1.0, 100.0, 0.0,
                     20.0, 120.0, 50.0});
    }
    // The last batch has to be finished before the commit below, so that the lines belong to the
    // same transaction as their headers.
    l.zavrsi();
    t.Potvrdi();
    // The planner knows the generated tables before anything is measured.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a :
             {"ANALYZE Zi_Rac", "ANALYZE Si_Rac", "ANALYZE Stv_Lag", "ANALYZE Roba"})
            Sql::izvrsi(db, s(a));
    return p;
}

// Deletes and rebuilds the revenue rows of consecutive invoices, with one transaction for each,
// and returns the seconds taken. The database does the grouping: ten generated lines share article
// type 13 and tax 4, so they collapse into one row with amount 1200, tax 200 and cost 500.
double sirovaObnovaPrihoda(const QSqlDatabase& db, int prviRacun, int racuna) {
    QElapsedTimer tm;
    tm.start();
    QSqlQuery b(db), u(db);
    b.prepare(s("DELETE FROM Ir_Prihodi WHERE Zir_Id = ?"));
    u.prepare(
        s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
          "Ip_Nabavna_Vrednost) SELECT s.Zir_Id, r.Tr_Id, s.Por_Id, SUM(s.Sir_Vrednost), "
          "SUM(s.Sir_Porez), SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) FROM Si_Rac s JOIN Roba r ON "
          "r.Rob_Id = s.Rob_Id WHERE s.Zir_Id = ? GROUP BY s.Zir_Id, r.Tr_Id, s.Por_Id"));
    for (int i = 0; i < racuna; ++i) {
        Transakcija t(db);
        b.bindValue(0, prviRacun + i);
        u.bindValue(0, prviRacun + i);
        // The insert is not tried when the delete fails, and the exception leaves before Potvrdi,
        // so an invoice is never committed with its old rows gone and no new ones written.
        if (!b.exec() || !u.exec()) throw Greska(s("Bench"), s("sirovi prihodi"));
        t.Potvrdi();
    }
    return sekundi(tm);
}

namespace {

// Lines and delivery notes are summed per invoice before they are joined. Joined directly, ten
// lines would turn one header into ten rows. The left joins keep invoices that have no delivery
// note. For a generated line the margin is 1 * (100 * (100 - 0) / 100 - 50) = 50, so 500 for ten
// lines.
const char* const kSirovaLista =
    "SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, l.Zlg_Naziv, l.Zlg_Prod_Cen, "
    "st.Nabavna_Vrednost, st.RuC, ot.Otp FROM Zi_Rac z LEFT JOIN Zag_Lag l ON l.Zlg_Id = "
    "z.Zlg_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN (SELECT Zir_Id, SUM(Sir_Kolicina * Sir_Pros_Cen) AS Nabavna_Vrednost, "
    "SUM(Sir_Kolicina * (Sir_Cena * (100 - Sir_Rabat) / 100 - Sir_Pros_Cen)) AS RuC "
    "FROM Si_Rac GROUP BY Zir_Id) st ON st.Zir_Id = z.Zir_Id "
    "LEFT JOIN (SELECT Zir_Id, COUNT(*) AS Otp FROM Zi_Otp WHERE Zir_Id IS NOT NULL "
    "GROUP BY Zir_Id) ot ON ot.Zir_Id = z.Zir_Id "
    "WHERE z.Kom_Id = :k AND z.Zir_Datum >= :od ORDER BY z.Zir_Datum, z.Zir_Red_Br";

// Returns whether the list had as many rows as invoices were generated. The time ratios are
// printed but do not affect the result.
bool meriListuBenchRegistar(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "registar");
    BrojacPoruka poruke;
    const Podaci p = podaciBenchRegistar(db, gRegistar, 100);
    SelekcijaRacuna sel;
    IrLista::PostaviPodrazumevanuSelekciju(sel);
    UslovZir u;
    // The same start date goes into the raw query below, so both sides select the same period.
    u.od = sel.dtOd;
    std::vector<double> upit, gradnja, vezivanje, sirovo;
    int redova = 0;
    long naredbi = 0;
    // The model outlives the passes, so the second and third bind replace a list that is already
    // there.
    RecordSetModel model;
    for (int k = 0; k < 3; ++k) {
        BrojacNaredbi brojac(db);
        QElapsedTimer tm;
        tm.start();
        clsZir z;
        z.NapuniListu(u);
        upit.push_back(sekundi(tm));
        tm.restart();
        const RecordSet lista = IrLista::NapuniListu(z.rsLista, sel, 0, 0, false);
        gradnja.push_back(sekundi(tm));
        tm.restart();
        model.postavi(lista);
        redova = model.rowCount();
        vezivanje.push_back(sekundi(tm));
        // The count is taken before the raw query runs, so that query is not included. The counter
        // is new in each pass, and the printed number is that of the last one.
        naredbi = brojac.broj;
        tm.restart();
        sirovUpit(db, s(kSirovaLista), {{s("k"), 1}, {s("od"), sel.dtOd}});
        sirovo.push_back(sekundi(tm));
    }
    // Each phase has its own median, so the sum need not equal the time of any single pass.
    const double ukupno = medijana(upit) + medijana(gradnja) + medijana(vezivanje);
    std::printf(
        "%s: registar, %d racuna po %d stavki\n  otvaranje (%d redova, %ld naredbi): upit %.3f "
        "s, lista %.3f s, vezivanje %.3f s; sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, gRegistar, kLinijaRacuna, redova, naredbi, medijana(upit), medijana(gradnja),
        medijana(vezivanje), medijana(sirovo), ukupno / medijana(sirovo));

    // The lines of the last invoice (100 lines).
    const int veliki = p.prviRacun + gRegistar - 1;
    std::vector<double> stavke, sirovoStavke;
    for (int k = 0; k < 20; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsSir sir;
        sir.NapuniListu(veliki);
        const RecordSet st = IrLista::NapuniStavke(sir.rsLista, 1);
        // The expected 100 is the line count passed to podaciBenchRegistar above. A short or long
        // list ends the benchmark instead of producing a time for the wrong amount of work.
        if (st.RecordCount() != 100) throw Greska(s("Bench"), s("stavke"));
        stavke.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db,
                  s("SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV, jm.Jm_Oznaka, p.Por_Stopa, t.Tr_Oznaka "
                    "FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Tipovi_Roba t ON "
                    "t.Tr_Id = r.Tr_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id LEFT JOIN "
                    "Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id WHERE s.Zir_Id = :z ORDER BY "
                    "s.Sir_Red_Br"),
                  {{s("z"), veliki}});
        sirovoStavke.push_back(sekundi(tm));
    }
    std::printf("  stavke racuna od 100 stavki: %.2f ms, sirovo %.2f ms: odnos %.2f\n",
                medijana(stavke) * 1e3, medijana(sirovoStavke) * 1e3,
                medijana(stavke) / medijana(sirovoStavke));
    zatvoriGlavnu(db);
    return redova == gRegistar;
}

// Posting invoice by invoice with the row reread, against the same rows raw: each line's
// position issued and its average written, the journal row, the flag, a commit per invoice.
bool meriKnjizenje(const Motor& m) {
    const int kRacuna = velicina(1000, 10);
    QSqlDatabase db = otvoriGlavnu(m, "knjizisve");
    BrojacPoruka poruke;
    // Twice the invoices are generated so that both sides post untouched ones: the first half goes
    // through clsZir, the second through raw statements.
    const Podaci p = podaciBenchRegistar(db, 2 * kRacuna);
    QElapsedTimer tm;
    tm.start();
    for (int i = 0; i < kRacuna; ++i) {
        int id = p.prviRacun + i;
        clsZir z;
        if (!z.Proknjizi(id)) throw Greska(s("Bench"), s("racun nije proknjizen"));
        // The properties are loaded after posting, so the row built next comes from the posted
        // invoice.
        z.PostaviSvojstva(id);
        IrLista::RedIzRacuna(z, false, false);
    }
    const double nasa = sekundi(tm);
    tm.restart();
    QSqlQuery slg(db), sir(db), dnev(db), zag(db);
    slg.prepare(
        s("UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = "
          "Slg_Nab_Vred_Izl + ? WHERE Zlg_Id = ? AND Rob_Id = ?"));
    sir.prepare(s("UPDATE Si_Rac SET Sir_Pros_Cen = ? WHERE Zir_Id = ? AND Sir_Red_Br = ?"));
    // The document id is selected from Dokument, so the statement inserts one journal row per
    // matching document and none, without an error, when 'IR' is missing there.
    dnev.prepare(
        s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, Dnev_Ident, "
          "Dnev_Knj) SELECT 1, Dok_Id, ?, ?, 'IR', ?, -1 FROM Dokument WHERE Dok_Oznaka = 'IR'"));
    zag.prepare(s("UPDATE Zi_Rac SET Zir_Proknjizeno = -1 WHERE Zir_Id = ?"));
    for (int i = 0; i < kRacuna; ++i) {
        // With 1,000 invoices the raw half starts at prviRacun + 1000, just past the last one
        // posted above.
        const int id = p.prviRacun + kRacuna + i;
        Transakcija t(db);
        for (int k = 0; k < kLinijaRacuna; ++k) {
            // The article index repeats the generator's formula for invoice kRacuna + i, so the
            // update hits the article that line k really holds. The values follow the order of the
            // placeholders: quantity 1, cost 50, warehouse, article.
            const QVariant sv[] = {1.0, 50.0, p.lager, p.robe[size_t((kRacuna + i + k) % 100)]};
            for (int j = 0; j < 4; ++j) slg.bindValue(j, sv[j]);
            sir.bindValue(0, 50.0);
            sir.bindValue(1, id);
            // Lines were numbered from 1 when generated, while k starts at 0.
            sir.bindValue(2, k + 1);
            if (!slg.exec() || !sir.exec()) throw Greska(s("Bench"), s("sirovo knjizenje"));
        }
        dnev.bindValue(0, 900000 + i);
        dnev.bindValue(1, Sat::danas().startOfDay());
        dnev.bindValue(2, id);
        zag.bindValue(0, id);
        if (!dnev.exec() || !zag.exec()) throw Greska(s("Bench"), s("sirovo zaglavlje"));
        t.Potvrdi();
    }
    const double sirovo = sekundi(tm);
    std::printf("  proknjizi sve (%d racuna): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 3)\n",
                kRacuna, nasa, sirovo, nasa / sirovo);
    zatvoriGlavnu(db);
    return poruke.broj == 0;
}

// The revenue lines of 10,000 invoices rebuilt one call per invoice, against the raw rebuild.
bool meriPrihode(const Motor& m) {
    const int kRacuna = velicina(10000, 50);
    QSqlDatabase db = otvoriGlavnu(m, "prihodi");
    BrojacPoruka poruke;
    const Podaci p = podaciBenchRegistar(db, kRacuna);
    QElapsedTimer tm;
    tm.start();
    clsZir z;
    // One clsZir serves all the calls, so creating the object is not part of the cost per invoice.
    for (int i = 0; i < kRacuna; ++i) z.IzracunajPrihode(p.prviRacun + i);
    const double nasa = sekundi(tm);
    // The raw rebuild covers the same invoices and runs second, so its deletes meet whatever
    // revenue rows the first pass left.
    const double sirovo = sirovaObnovaPrihoda(db, p.prviRacun, kRacuna);
    std::printf("  formiranje prihoda (%d racuna): %.3f s, sirovo %.3f s: odnos %.2f\n", kRacuna,
                nasa, sirovo, nasa / sirovo);
    zatvoriGlavnu(db);
    return true;
}

// The process's resident and peak resident memory in MB (/proc/self/status).
std::pair<double, double> memorija() {
    // Returns the resident size first and the peak second, or two zeros when the file cannot be
    // opened.
    QFile f(s("/proc/self/status"));
    double rss = 0, vrh = 0;
    if (!f.open(QIODevice::ReadOnly)) return {0, 0};
    for (const QByteArray& red : f.readAll().split('\n')) {
        // The field after the label is in kB: "VmRSS:   204800 kB" is reduced to single spaces,
        // split, and gives 204800 / 1024 = 200 MB. A missing field gives 0.
        const auto kb = [&] { return red.simplified().split(' ').value(1).toDouble() / 1024; };
        if (red.startsWith("VmRSS:")) rss = kb();
        if (red.startsWith("VmHWM:")) vrh = kb();
    }
    return {rss, vrh};
}
// The peak starts again from what is resident now.
void ponistiVrh() {
    QFile f(s("/proc/self/clear_refs"));
    // When the file cannot be opened the peak is left as it was, and the growth measured
    // afterwards also includes earlier peaks of the process.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

}  // namespace

// The register over `gProzor` invoices read a window at a time: the count and the first page
// (every field of its rows), a page from the middle and the database's totals, each with the
// memory the process gained at its peak; the goal is the first page under a second with the
// memory bounded, whatever the size.
bool meriProzorRegistra(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "prozor");
    BrojacPoruka poruke;
    podaciBenchRegistar(db, gProzor);
    IrLista::UpitRegistra u;
    IrLista::PostaviPodrazumevanuSelekciju(u.sel);
    constexpr int kProzor = 200, kStrana = 40;
    std::vector<double> prva, brojanje, sredina, zbir, rast;
    int redova = 0, drzanih = 0;
    double ukupno = 0;
    for (int k = 0; k < 3; ++k) {
        // The resident size is noted before the peak is reset and before the window exists, so the
        // growth covers everything the pass allocates.
        const double pre = memorija().first;
        ponistiVrh();
        QElapsedTimer tm;
        tm.start();
        ProzorRedova p = IrLista::Prozor(u, kProzor);
        redova = p.brojRedova();
        // The clock is not restarted here, so the time of the first page includes the count.
        brojanje.push_back(sekundi(tm));
        const auto strana = [&](int od) {
            // The upper bound stops at the last row, so a register shorter than a page is read to
            // its end and no further.
            for (int r = od; r < std::min(redova, od + kStrana); ++r)
                for (int f = 0; f < p.polja().FieldCount(); ++f) p.vrednost(r, f);
        };
        strana(0);
        prva.push_back(sekundi(tm));
        tm.restart();
        strana(redova / 2);
        sredina.push_back(sekundi(tm));
        drzanih = std::max(drzanih, p.drzanih());
        tm.restart();
        const RecordSet z = IrLista::Zbirovi(u);
        zbir.push_back(sekundi(tm));
        // An empty or closed result counts as 0, which makes the final check on the total fail.
        ukupno = z.IsOpen() && z.RecordCount() ? z.value(s("Zir_Vrednost")).toDouble() : 0;
        rast.push_back(memorija().second - pre);
    }
    std::printf(
        "%s: registar po prozorima, %d racuna po %d stavki (%d redova, prozor %d, drzano %d)\n"
        "  prva strana %.3f s (%.3f-%.3f; cilj < 1 s; od toga brojanje %.3f s), strana iz "
        "sredine %.3f s, zbirovi baze %.3f s (Zir_Vrednost %.2f); rast memorije na vrhu %.1f MB "
        "(najvise %.1f)\n",
        m.ime, gProzor, kLinijaRacuna, redova, kProzor, drzanih, medijana(prva),
        *std::min_element(prva.begin(), prva.end()), *std::max_element(prva.begin(), prva.end()),
        medijana(brojanje), medijana(sredina), medijana(zbir), ukupno, medijana(rast),
        *std::max_element(rast.begin(), rast.end()));
    zatvoriGlavnu(db);
    // Success needs the full row count, no more than 200 rows held, no messages and the right
    // total. For 1,000,000 invoices that is 1,200,000,000, within half a hundredth.
    return redova == gProzor && drzanih <= kProzor && poruke.broj == 0 &&
           std::abs(ukupno - 1200.0 * gProzor) < 0.005;
}

// The measurements run in this order and stop at the first that returns false, so the later ones
// then print nothing.
bool meriRegistar(const Motor& m) {
    return meriListuBenchRegistar(m) && meriKnjizenje(m) && meriPrihode(m);
}

}  // namespace zorel::bench
