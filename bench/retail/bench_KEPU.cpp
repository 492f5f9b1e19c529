// The trade record book of one location at selling prices for a year: 20,000 documents over
// the sources (5,000 manual rows, 6,000 posted goods receipts of two lines, 100 of them holding
// a reserved ordinal, 5,000 outgoing invoices of a legal-person customer, 4,000 shortages), 365
// days of takings and 2,000 invoice payments, built through clsKEPO::NapuniListu (the union,
// the numbering pass with its reserved ordinals, the sort) against the raw union of the same
// sources on a bare prepared QSqlQuery; and the next ordinal of a receipt of that location
// against the raw count of the union's rows. On a second database of the same documents: the
// 2010 book of that location, the retail services book of the firm over 50,000 retail invoices
// of three lines (150,000), the stock card reconciliation from 1 March of a location with
// 10,000 posted shortages of ten lines (100,000 card rows), and the location turned to purchase
// prices for the book at purchase prices, each against the raw read of its union; the book
// screen's list (Pre_KEPO::ListaEkrana over the builder's rows) against the builder alone. The
// median of five runs each (goal within 2 times).
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "retail/kepu/IzvoriKEPU.h"
#include "retail/kepu/Pre_KEPO.h"
#include "retail/kepu/clsKEPO.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace zorel::bench {
namespace {

// The generators, the book's date range and the reserved ordinals all rest on this one year. It
// has 365 days, which the random dates and the daily takings count on.
constexpr int kGodinaKEPU = 2025;
const int kPonavljanjaKEPU = velicina(5, 1);
// The document counts are tied to the two below: payment i settles invoice i, so there may not be
// more payments than invoices, and the receipts must be at least as many as the reserved ordinals
// for the step between them to be nonzero.
const int kRucnihKEPU = velicina(5000, 50), kPrijemaKEPU = velicina(6000, 60),
          kRacunaKEPU = velicina(5000, 50), kManjkovaKEPU = velicina(4000, 40);
const int kUplataKEPU = velicina(2000, 20), kRezervisanihKEPU = velicina(100, 6);

// Each call draws one number and moves the generator on, so the order of the draws is part of the
// data. With the fixed seeds both engines get the same documents, and adding a draw changes all
// rows after it.
QDateTime danKEPU(std::mt19937& g) {
    return QDate(kGodinaKEPU, 1, 1).addDays(int(g() % 365)).startOfDay();
}

// Rows of a table that refers to rows written before it.
void upisiStavkeKEPU(const QSqlDatabase& db, const char* tabela,
                     std::initializer_list<const char*> kolone,
                     const std::vector<std::vector<QVariant>>& redovi) {
    // The values of a row must stand in the order of kolone. Callers collect the lines in memory
    // while writing the headers and pass them here after the headers are finished, so the
    // references find their rows.
    QStringList k;
    for (const char* i : kolone) k << QLatin1String(i);
    VisestrukiUpis u(db, QLatin1String(tabela), k);
    for (const auto& r : redovi) u.dodaj(r);
    u.zavrsi();
}

// A retail location at selling prices.
int prodavnicaKEPU(const QSqlDatabase& db) {
    // Flags are stored as -1 for set. The generated key is returned because the documents and the
    // book are both tied to this location.
    return Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja, "
                             "Zlg_Prod_Cen, Zlg_Aktivan) VALUES (1, 'Prodavnica', -1, "
                             "-1, -1) RETURNING Zlg_Id"))
        .toInt();
}

// Documents get explicit keys counted from 1, so lines can name their header without reading keys
// back. That requires the document tables to be empty, and hence one call per database.
void generisiKEPU(const QSqlDatabase& db, int zlg) {
    std::mt19937 g(20250601u);
    // Amounts run from 1.00 to 1000.99 in steps of 0.01, so no document has a value of zero.
    const auto iznos = [&] { return 1 + double(g() % 100000) / 100.0; };
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                      "Rob_NAZIV) VALUES (1, 4, 13, 'K1', 'Roba') RETURNING "
                                      "Rob_Id"))
                        .toInt();
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') "
                                     "RETURNING Pl_Id"))
                       .toInt();
    Transakcija t(db);
    {
        VisestrukiUpis u(db, s("KEPU"),
                         {s("Zlg_Id"), s("Kepu_Datum"), s("Kepu_Opis"), s("Kepu_Zaduzenje")});
        for (int i = 0; i < kRucnihKEPU; ++i)
            u.dodaj({zlg, danKEPU(g), s("Rucni red %1").arg(i), iznos()});
        u.zavrsi();
    }
    {
        VisestrukiUpis z(
            db, s("Zu_Pri"),
            {s("Zup_Id"), s("Kom_Id"), s("Pl_Id"), s("Zlg_Id"), s("Zup_Red_Br"), s("Zup_Br_Dok"),
             s("Zup_Datum"), s("Zup_Datum_Prijema"), s("Zup_Proknjizeno"), s("Zup_Kepo_Red_Br")});
        std::vector<std::vector<QVariant>> stavke;
        // With 6,000 receipts and 100 reservations the step is 60: receipt 60 holds ordinal 37,
        // receipt 120 holds 74 and receipt 6,000 holds 3,700. The ordinals are distinct and lie
        // below the number of rows in the book, so the numbering pass has to work around them.
        const int korak = kPrijemaKEPU / kRezervisanihKEPU;
        for (int i = 1; i <= kPrijemaKEPU; ++i) {
            const QDateTime d = danKEPU(g);
            // Every korak-th receipt holds an ordinal of the year's first rows.
            const int kepo = i % korak == 0 ? (i / korak) * 37 : 0;
            // The document date and the date of receipt are the same day, so the year's rows do
            // not depend on which of them a query uses. Receipts off the step carry 0 as their
            // ordinal.
            z.dodaj({i, 1, pl, zlg, i, s("D-%1").arg(i), d, d, -1, kepo});
            for (int k = 0; k < 2; ++k) {
                const double c = iznos();
                // The net price is 80% of the selling price, so the same receipts give different
                // amounts in the books at selling and at purchase prices.
                stavke.push_back({i, rob, 3.333, c, c * 0.8});
            }
        }
        z.zavrsi();
        upisiStavkeKEPU(db, "Su_Pri",
                        {"Zup_Id", "Rob_Id", "Sup_Kolicina", "Sup_Prod_Cen", "Sup_Neto_Cen"},
                        stavke);
    }
    {
        VisestrukiUpis z(db, s("Zi_Rac"),
                         {s("Zir_Id"), s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zir_Br_Dok"),
                          s("Zir_Datum"), s("Zir_Vrednost"), s("Zir_Proknjizeno")});
        std::vector<std::vector<QVariant>> stavke;
        for (int i = 1; i <= kRacunaKEPU; ++i) {
            const double c = iznos();
            // The header value equals quantity times price of the single line, so header and line
            // agree.
            z.dodaj({i, 1, zlg, pl, s("IR-%1").arg(i), danKEPU(g), 3.333 * c, -1});
            stavke.push_back({i, rob, 3.333, c});
        }
        z.zavrsi();
        upisiStavkeKEPU(db, "Si_Rac", {"Zir_Id", "Rob_Id", "Sir_Kolicina", "Sir_Cena"}, stavke);
        VisestrukiUpis iz(db, s("Zag_Izv"),
                          {s("Ziz_Id"), s("Kom_Id"), s("Ziz_Red_Br"), s("Ziz_Datum")});
        // One statement on the last day of the year holds all the payments, which keeps them
        // inside the book's range whatever the invoice date.
        iz.dodaj({1, 1, 1, QDate(kGodinaKEPU, 12, 31).startOfDay()});
        iz.zavrsi();
        std::vector<std::vector<QVariant>> izvod, uplate;
        for (int i = 1; i <= kUplataKEPU; ++i) {
            const double v = iznos();
            // One number serves as the key of the statement line and of the invoice it pays, and
            // both rows carry the same amount v.
            izvod.push_back({i, 1, v});
            uplate.push_back({i, i, v, 0, 0});
        }
        upisiStavkeKEPU(db, "Stv_Izv", {"Siz_Id", "Ziz_Id", "Siz_Potrazuje"}, izvod);
        upisiStavkeKEPU(db, "Uplate",
                        {"Siz_Id", "Zir_Id", "Upl_Potrazuje", "Upl_Glavnica", "Upl_Kamata"},
                        uplate);
    }
    {
        VisestrukiUpis z(db, s("Zag_Manjak"),
                         {s("Zma_Id"), s("Kom_Id"), s("Zlg_Id"), s("Zma_Br_Dok"), s("Zma_Datum"),
                          s("Zma_Proknjizeno_Rob")});
        std::vector<std::vector<QVariant>> stavke;
        for (int i = 1; i <= kManjkovaKEPU; ++i) {
            z.dodaj({i, 1, zlg, s("M-%1").arg(i), danKEPU(g), -1});
            const double c = iznos();
            // One line of quantity 1 per shortage, so its value is the selling price c, or 0.8 * c
            // at purchase price.
            stavke.push_back({i, rob, 1, c, c * 0.8});
        }
        z.zavrsi();
        upisiStavkeKEPU(db, "Stv_Manjak",
                        {"Zma_Id", "Rob_Id", "Sma_Kolicina", "Sma_Prod_Cena", "Sma_Cena"}, stavke);
        VisestrukiUpis pz(db, s("Pazar"),
                          {s("Kom_Id"), s("Zlg_Id"), s("Npl_Id"), s("Tr_Id"), s("Paz_Datum"),
                           s("Paz_Vrednost"), s("Paz_Za_Uplatu")});
        // One row for each day without gaps, at ten times the usual amount, which adds 365 rows to
        // the book.
        for (int d = 0; d < 365; ++d)
            pz.dodaj(
                {1, zlg, 4, 13, QDate(kGodinaKEPU, 1, 1).addDays(d).startOfDay(), iznos() * 10, 0});
        pz.zavrsi();
    }
    // Rows written with explicit keys do not move PostgreSQL's identity sequence, so a later
    // insert without a key would be given 1 again and collide. Only the tables filled with
    // explicit keys are listed.
    for (const auto& [tabela, kljuc] :
         {std::pair{"Zu_Pri", "Zup_Id"}, std::pair{"Zi_Rac", "Zir_Id"},
          std::pair{"Zag_Izv", "Ziz_Id"}, std::pair{"Stv_Izv", "Siz_Id"},
          std::pair{"Zag_Manjak", "Zma_Id"}})
        Dijalekt::uskladiIdentitet(db, QLatin1String(tabela), QLatin1String(kljuc));
    t.Potvrdi();
}

}  // namespace

// True means the row counts and the ordinal agree and no message was raised. The ratios are
// printed against their goal but do not decide the result.
bool meriKEPU(const Motor& m) {
    // Created before any work on the database, so that messages raised during the whole run are
    // counted.
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "kepu");
    QElapsedTimer tm;
    tm.start();
    const int zlg = prodavnicaKEPU(db);
    generisiKEPU(db, zlg);
    const double generisano = sekundi(tm);
    bench::analiziraj(db);
    // The raw side: the same sources with their tables, the same bound values.
    IzvoriKEPU::Opcije o;
    // The options repeat what the location was created with. At other prices the raw union would
    // not be the one the class builds.
    o.motor = Dijalekt::motor(db);
    o.prodCen = true;
    const QDate od(kGodinaKEPU, 1, 1), doDana(kGodinaKEPU, 12, 31);
    const IzvoriKEPU::Upit u = IzvoriKEPU::knjiga(
        db, o, {.zlgId = zlg, .komId = 1, .tipUsluga = 1, .od = od, .doDana = doDana});
    const QString& sql = u.sql;
    const Sql::Vezivanja& v = u.vezivanja;
    // The same text and bindings are wrapped for counting, so the count covers exactly the rows of
    // the book.
    const QString brojanje = s("SELECT COUNT(*) FROM (") + sql + s(") b");
    std::vector<double> sloj, goli, sledeci, prebroj, ekran;
    int redovaSloj = 0, redovaGoli = 0, sledeciRb = 0, prebrojano = 0, redovaEkrana = 0;
    for (int i = 0; i < kPonavljanjaKEPU; ++i) {
        // The two sides alternate within a round, so a drift in the machine's speed touches both.
        // Each restart stands right before the measured call, and constructing clsKEPO belongs to
        // the measured time.
        tm.restart();
        redovaGoli = sirovUpit(db, sql, v);
        goli.push_back(sekundi(tm));
        tm.restart();
        clsKEPO k;
        k.NapuniListu(zlg, 0, od, doDana);
        sloj.push_back(sekundi(tm));
        redovaSloj = k.rsLista.RecordCount();
        // The screen's list: the builder's rows with the balance and the carry columns.
        tm.restart();
        // The book is built afresh here, so this time contains NapuniListu as well. Its ratio to
        // the builder alone thus shows what the screen's list adds, and a value near 1 means
        // almost nothing.
        clsKEPO ke;
        ke.NapuniListu(zlg, 0, od, doDana);
        redovaEkrana = Pre_KEPO::ListaEkrana(ke.rsLista, false).RecordCount();
        ekran.push_back(sekundi(tm));
        tm.restart();
        // The date lies in the middle of the year, yet the check below expects the ordinal after
        // all of the year's rows, not just after those up to June.
        sledeciRb = clsKEPO::SledeciRedniBroj(zlg, QDate(kGodinaKEPU, 6, 1));
        sledeci.push_back(sekundi(tm));
        tm.restart();
        prebrojano = Sql::skalar(db, brojanje, v).toInt();
        prebroj.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    const double a = medijana(sloj), b = medijana(goli), c = medijana(sledeci),
                 d = medijana(prebroj);
    std::printf(
        "%s: KEPU knjiga jednog lagera za godinu, %d dokumenata, 365 dana pazara, %d "
        "uplata, %d rezervisanih rednih brojeva, %d redova (generisanje %.3f s)\n",
        m.ime, kRucnihKEPU + kPrijemaKEPU + kRacunaKEPU + kManjkovaKEPU, kUplataKEPU,
        kRezervisanihKEPU, redovaGoli, generisano);
    std::printf("  NapuniListu:            %8.3f s  (medijana od %d)\n", a, kPonavljanjaKEPU);
    std::printf("  sirov upit unije:       %8.3f s\n", b);
    // A median of zero prints as ratio 0.00 instead of dividing by it.
    std::printf("  odnos: %.2f; cilj <= 2\n", b > 0 ? a / b : 0.0);
    const double e = medijana(ekran);
    std::printf("  lista ekrana Pre_KEPO:  %8.3f s\n", e);
    std::printf("  odnos prema NapuniListu: %.2f; cilj <= 2\n", a > 0 ? e / a : 0.0);
    std::printf("  sledeci redni broj:     %8.3f s\n", c);
    std::printf("  sirovo prebrojavanje:   %8.3f s\n", d);
    std::printf("  odnos: %.2f; cilj <= 2\n", d > 0 ? c / d : 0.0);
    // The screen's list may neither drop nor add rows, and the next ordinal must be one past the
    // count. The counts come from the last round.
    const bool slaze = redovaSloj == redovaGoli && redovaEkrana == redovaSloj &&
                       sledeciRb == prebrojano + 1 && poruke.broj == 0;
    if (!slaze)
        std::fprintf(stderr, "%s: KEPU se ne slaze (redova %d / %d, sledeci %d / %d)\n", m.ime,
                     redovaSloj, redovaGoli, sledeciRb, prebrojano + 1);
    return slaze;
}

namespace {

// Lines come to 50,000 * 3 = 150,000 for the retail invoices and 10,000 * 10 = 100,000 for the
// card.
const int kMaloprodajnihKEPU = velicina(50000, 100);
constexpr int kStavkiMaloprodajeKEPU = 3;
const int kManjkovaKarticeKEPU = velicina(10000, 20);
constexpr int kStavkiManjkaKEPU = 10;

// The firm's retail invoices of the year with their lines (two of goods, one service) and
// transfer payments, and a day's takings of services.
void generisiUslugeKEPU(const QSqlDatabase& db, int zlg) {
    // The seed differs from the other generators', so changing the draws in one leaves the
    // documents of the others as they are.
    std::mt19937 g(20250602u);
    const auto iznos = [&] { return 1 + double(g() % 100000) / 100.0; };
    const int usluga = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, "
                                         "Rob_NAZIV) VALUES (1, 4, 1, 'U1', 'Usluga') RETURNING "
                                         "Rob_Id"))
                           .toInt();
    // The goods item comes from generisiKEPU, which therefore has to run first.
    const int roba = Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Tr_Id = 13")).toInt();
    Transakcija t(db);
    VisestrukiUpis z(db, s("Zim_Rac"),
                     {s("Zim_Id"), s("Kom_Id"), s("Zim_Br_Dok"), s("Zim_Datum"), s("Zim_Vrednost"),
                      s("Zim_Proknjizeno")});
    std::vector<std::vector<QVariant>> stavke, placanja;
    for (int i = 1; i <= kMaloprodajnihKEPU; ++i) {
        double ukupno = 0;
        for (int k = 0; k < kStavkiMaloprodajeKEPU; ++k) {
            const double v = iznos();
            ukupno += v;
            stavke.push_back(
                {i, k == 0 ? usluga : roba, k == 0 ? QVariant() : QVariant(zlg), v, 1, v});
        }
        z.dodaj({i, 1, s("MR-%1").arg(i), danKEPU(g), ukupno, -1});
        // The header value and the single payment both equal the sum of the three lines. Payment
        // kinds alternate, 1 on every third invoice and 4 on the rest.
        placanja.push_back({i, i % 3 == 0 ? 1 : 4, ukupno});
    }
    z.zavrsi();
    upisiStavkeKEPU(db, "Sim_Rac",
                    {"Zim_Id", "Rob_Id", "Zlg_Id", "Sim_Vrednost", "Sim_Kolicina", "Sim_Prod_Cen"},
                    stavke);
    upisiStavkeKEPU(db, "Zim_Rac_Placanja", {"Zim_Id", "Npl_Id", "Zrp_Iznos"}, placanja);
    VisestrukiUpis pz(db, s("Pazar"),
                      {s("Kom_Id"), s("Npl_Id"), s("Tr_Id"), s("Paz_Datum"), s("Paz_Vrednost"),
                       s("Paz_Za_Uplatu")});
    // These takings have goods type 1, the service type given to the book, and no location, which
    // sets them apart from the location's takings on the same days.
    for (int d = 0; d < 365; ++d)
        pz.dodaj({1, 4, 1, QDate(kGodinaKEPU, 1, 1).addDays(d).startOfDay(), iznos() * 10, 0});
    pz.zavrsi();
    Dijalekt::uskladiIdentitet(db, s("Zim_Rac"), s("Zim_Id"));
    t.Potvrdi();
}

// Posted shortages of a location, each with its journal entry, whose lines make the stock card's
// rows.
void generisiKarticuKEPU(const QSqlDatabase& db, int zlg) {
    std::mt19937 g(20250603u);
    const int rob = Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Tr_Id = 13")).toInt();
    // The shortages of generisiKEPU already occupy keys from 1, so the new ones go on after the
    // highest: 4,001 to 14,000. COALESCE covers an empty table.
    const int prvi = Sql::skalar(db, s("SELECT COALESCE(MAX(Zma_Id), 0) FROM Zag_Manjak")).toInt();
    Transakcija t(db);
    VisestrukiUpis z(db, s("Zag_Manjak"),
                     {s("Zma_Id"), s("Kom_Id"), s("Zlg_Id"), s("Zma_Br_Dok"), s("Zma_Datum"),
                      s("Zma_Proknjizeno_Rob")});
    const int dok = Sql::skalar(db, s("SELECT MIN(Dok_Id) FROM Dokument")).toInt();
    std::vector<std::vector<QVariant>> stavke, dnevnik;
    for (int i = prvi + 1; i <= prvi + kManjkovaKarticeKEPU; ++i) {
        const QDateTime d = danKEPU(g);
        z.dodaj({i, 1, zlg, s("K-%1").arg(i), d, -1});
        // The journal entry points to its shortage through the kind in Dnev_Dok and the key in
        // Dnev_Ident, and shares its date. Without the same key and date the card's rows could not
        // be matched to their document.
        dnevnik.push_back({1, dok, i, d, s("MANJ"), i, s("Manjak K-%1").arg(i)});
        // Quantity and selling price are constant and only the purchase price varies, from 1.00 to
        // 100.99.
        for (int k = 0; k < kStavkiManjkaKEPU; ++k)
            stavke.push_back({i, rob, 3.333, 99.99, 1 + double(g() % 10000) / 100.0});
    }
    z.zavrsi();
    upisiStavkeKEPU(db, "Stv_Manjak",
                    {"Zma_Id", "Rob_Id", "Sma_Kolicina", "Sma_Prod_Cena", "Sma_Cena"}, stavke);
    upisiStavkeKEPU(
        db, "Dnevnik",
        {"Kom_Id", "Dok_Id", "Dnev_Red_Br", "Dnev_Datum", "Dnev_Dok", "Dnev_Ident", "Dnev_Opis"},
        dnevnik);
    Dijalekt::uskladiIdentitet(db, s("Zag_Manjak"), s("Zma_Id"));
    t.Potvrdi();
}

// A builder against the raw read of its rows: the medians of five runs each. The builder has
// `manje` rows fewer than the raw read.
struct MerenjeKEPU {
    const char* naziv;
    // Each closure does the whole work to be timed and returns its number of rows, which is all
    // that is compared.
    std::function<int()> sloj, goli;
    // Zero when the builder gives one row for each raw row; set only where it folds several raw
    // rows into one.
    int manje = 0;
};

// A disagreement is reported and the remaining comparisons still run, so one call shows all that
// differ.
bool uporediKEPU(const Motor& m, const std::vector<MerenjeKEPU>& merenja) {
    bool sve = true;
    QElapsedTimer tm;
    for (const MerenjeKEPU& mr : merenja) {
        std::vector<double> a, b;
        int redovaSloj = 0, redovaGoli = 0;
        for (int i = 0; i < kPonavljanjaKEPU; ++i) {
            tm.restart();
            redovaGoli = mr.goli();
            b.push_back(sekundi(tm));
            tm.restart();
            redovaSloj = mr.sloj();
            a.push_back(sekundi(tm));
        }
        const double x = medijana(a), y = medijana(b);
        std::printf("  %-28s %8.3f s, sirovo %8.3f s, %d redova; odnos %.2f; cilj <= 2\n", mr.naziv,
                    x, y, redovaGoli, y > 0 ? x / y : 0.0);
        // With 100 raw rows and manje = 15 the builder must return 85.
        if (redovaSloj != redovaGoli - mr.manje) {
            std::fprintf(stderr, "%s: %s se ne slaze (redova %d / %d)\n", m.ime, mr.naziv,
                         redovaSloj, redovaGoli);
            sve = false;
        }
    }
    return sve;
}

}  // namespace

bool meriOstaleKEPU(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "kepu2010");
    QElapsedTimer tm;
    tm.start();
    const int zlg = prodavnicaKEPU(db);
    // A second location without selling prices takes the 10,000 shortages of the stock card, so
    // they do not swell the book of the first one.
    const int magacin = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Aktivan) "
                                          "VALUES (1, 'Magacin', -1) RETURNING Zlg_Id"))
                            .toInt();
    // The order matters: the two later generators look up the goods item made here, and the last
    // one continues the shortage keys.
    generisiKEPU(db, zlg);
    generisiUslugeKEPU(db, zlg);
    generisiKarticuKEPU(db, magacin);
    const double generisano = sekundi(tm);
    bench::analiziraj(db);
    const QDate od(kGodinaKEPU, 1, 1), doDana(kGodinaKEPU, 12, 31);
    const IzvoriKEPU::Vrednosti vr{
        .zlgId = zlg, .komId = 1, .tipUsluga = 1, .od = od, .doDana = doDana};
    // Selling prices go with the 2010 layout and wholesale with the other, so the two options are
    // always opposite. The location's own flags must match when the builder is measured.
    const auto knjiga = [&](IzvoriKEPU::Raspored r) {
        IzvoriKEPU::Opcije o;
        o.motor = Dijalekt::motor(db);
        o.raspored = r;
        o.prodCen = r == IzvoriKEPU::Raspored::Od2010;
        o.veleprodaja = !o.prodCen;
        return IzvoriKEPU::knjiga(db, o, vr);
    };
    // Read and measured while the location is still at selling prices; the change to purchase
    // prices comes after this group of comparisons.
    const IzvoriKEPU::Upit u2010 = knjiga(IzvoriKEPU::Raspored::Od2010);
    const IzvoriKEPU::Upit usl = IzvoriKEPU::usluge(db, vr);
    const QDate mart(kGodinaKEPU, 3, 1);
    // The raw card also returns the entries before 1 March, which is why they are counted
    // separately below.
    const IzvoriKEPU::Upit kart =
        IzvoriKEPU::kartica(db, {.zlgId = magacin, .od = mart, .doDana = doDana});
    // The entries before March stand in one opening row.
    const int pre =
        Sql::skalar(db, s("SELECT COUNT(*) FROM (") + kart.sql + s(") x WHERE x.Datum < :Mart"),
                    kart.vezivanja + Sql::Vezivanja{{s("Mart"), mart.startOfDay()}})
            .toInt();
    std::printf(
        "%s: KEPU knjige jednog lagera za godinu (%d dokumenata), usluge u maloprodaji "
        "(%d stavki racuna), sravnjivanje (%d stavki kartice); generisanje %.3f s\n",
        m.ime, kRucnihKEPU + kPrijemaKEPU + kRacunaKEPU + kManjkovaKEPU,
        kMaloprodajnihKEPU * kStavkiMaloprodajeKEPU, kManjkovaKarticeKEPU * kStavkiManjkaKEPU,
        generisano);
    bool slaze =
        uporediKEPU(m, {{"NapuniListu2010",
                         [&] {
                             clsKEPO k;
                             k.NapuniListu2010(zlg, 0, od, doDana);
                             return k.rsLista.RecordCount();
                         },
                         [&] { return sirovUpit(db, u2010.sql, u2010.vezivanja); }},
                        {"NapuniListuZaUsluge...",
                         [&] {
                             clsKEPO k;
                             // No location is passed, only the dates, since this book is kept for
                             // the firm.
                             k.NapuniListuZaUslugeUMaloprodaji(od, doDana, 0);
                             return k.rsLista.RecordCount();
                         },
                         [&] { return sirovUpit(db, usl.sql, usl.vezivanja); }},
                        {"NapuniListuZaSravnjivanje",
                         [&] {
                             clsKEPO k;
                             // The builder replaces the pre earlier entries with one opening row,
                             // so it has pre - 1 rows fewer. January and February are 59 of 365
                             // days, so about 16,000 of the 100,000 card rows fold into one.
                             k.NapuniListuZaSravnjivanje(magacin, 0, mart, doDana);
                             return k.rsLista.RecordCount();
                         },
                         [&] { return sirovUpit(db, kart.sql, kart.vezivanja); }, pre - 1}});
    // The same documents at purchase prices.
    Sql::izvrsi(db,
                s("UPDATE Zag_Lag SET Zlg_Prod_Cen = 0, Zlg_Maloprodaja = 0, "
                  "Zlg_Veleprodaja = -1 WHERE Zlg_Id = :z"),
                {{s("z"), zlg}});
    // From here on the location is at purchase prices, so a comparison that needs selling prices
    // has to stand above the update.
    const IzvoriKEPU::Upit nab = knjiga(IzvoriKEPU::Raspored::NabavnaCena);
    // The comparison is the left operand of &&, so it runs and prints even when an earlier one has
    // already failed.
    slaze = uporediKEPU(m, {{"NapuniListu2010_NabavnaCena",
                             [&] {
                                 clsKEPO k;
                                 k.NapuniListu2010_NabavnaCena(zlg, 0, od, doDana);
                                 return k.rsLista.RecordCount();
                             },
                             [&] { return sirovUpit(db, nab.sql, nab.vezivanja); }}}) &&
            slaze;
    zatvoriGlavnu(db);
    // The number of messages is printed on its own, because they fail the run even when all row
    // counts agree.
    if (poruke.broj != 0) std::fprintf(stderr, "%s: KEPU poruke: %d\n", m.ime, poruke.broj);
    return slaze && poruke.broj == 0;
}

}  // namespace zorel::bench
