// The daily catering account of one location over its year: 100,000 posted retail receipt
// lines (four a receipt) and 10,000 posted goods-receipt lines on the location (a tenth as many
// on another), 300 articles of goods at 20, 18, 10 and 0 % and products; the account's five
// lists through clsDPU (the stock card's union) for one day and for the year against the raw
// queries of the same movements straight from the receipts' tables. Then the eco-tax list
// (clsRoba::NapuniEkoZ over the registered sources) of a year of 50,000 incoming and 50,000
// outgoing invoice lines (half of the foreign series, half of the articles marked) and 5,000
// work orders against its raw union. Goal within 2 times; both sides' figures must agree.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "bench/reports/Delovi.h"
#include "core/Zaokruzi.h"
#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "reports/pregledi/clsDPU.h"

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// Loads one database with a year of movements, then times each report class against a hand-written
// query over the same rows and compares the totals. `MeriDPU` runs it all: `napuniDPU` must come
// first, because `napuniEko` takes its partner from the table and numbers its articles after the
// ones already there. The timed bodies leave their sums in vectors declared outside them, and
// `slazuSe` compares these once the timing is over. A mismatch marks the run as failed but does
// not stop the remaining measurements.
const int kArtikalaDPU = velicina(300, 10);
const int kStavkiRacunaDPU = velicina(100000, 200);
const int kStavkiPrijemaDPU = velicina(10000, 40);
const int kEkoStavki = velicina(50000, 40);
const int kNalogaEko = velicina(5000, 10);
constexpr int kGodinaDPU = 2025;
// The line counts above are divided by these as integers to get the number of documents: 100000 /
// 4 = 25000 retail receipts, 10000 / 10 = 1000 goods receipts, 50000 / 5 = 10000 invoices a side.
// A count that is not a multiple would load fewer lines than `MeriDPU` prints.
constexpr int kStavkiPoRacunuDPU = 4, kStavkiPoPrijemuDPU = 10, kStavkiPoFakturiEko = 5;

// Wraps within the year, so any non-negative index gives a date in it: 364 is 31 December and 365
// is 1 January again. The result is always midnight, which the eco-tax query's closing bound
// relies on.
QDateTime danDPU(int i) { return QDate(kGodinaDPU, 1, 1).addDays(i % 365).startOfDay(); }

// Also runs the INSERT ... RETURNING statements, whose single value is the new row's id.
int skalarDPU(const QSqlDatabase& db, const QString& sql) { return Sql::skalar(db, sql).toInt(); }

struct Lokacije {
    int kafana = 0, magacin = 0;
};

// The article of the five kinds by k % 5: goods at 20, 18, 10 %, products at 20 %, goods at 0 %
// (in no catering list).
std::pair<int, int> vrstaArtikla(int k) {
    // The two arrays are read at the same index: k = 8 gives index 3, type 2 with tax 4. The
    // conditions in `MeriDPU` select on these pairs, so a change here has to be matched there.
    static constexpr int tr[] = {13, 13, 13, 2, 13}, por[] = {4, 3, 5, 4, 1};
    return {tr[k % 5], por[k % 5]};
}

// Returns the ids of both locations; the account is later asked for `kafana` only, so the rows on
// `magacin` must stay out of both sides' figures.
Lokacije napuniDPU(const QSqlDatabase& db) {
    Lokacije l;
    const auto lokacija = [&](const char* naziv) {
        return skalarDPU(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja, "
                               "Zlg_Prod_Cen, Zlg_Aktivan) VALUES (1, '%1', -1, -1, -1) "
                               "RETURNING Zlg_Id")
                                 .arg(QLatin1String(naziv)));
    };
    l.kafana = lokacija("Kafana");
    l.magacin = lokacija("Magacin");
    const int pl = skalarDPU(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Dobavljac') "
                                   "RETURNING Pl_Id"));
    const int jm = skalarDPU(db, s("SELECT MIN(Jm_Id) FROM Jedinice_Mere"));
    const int dok = skalarDPU(db, s("SELECT COALESCE(MIN(Dok_Id), 0) FROM Dokument WHERE "
                                    "Dok_Oznaka = 'PRI'"));
    // One past the highest id, or 1 in an empty table. Articles then have the consecutive ids rob0
    // + k, so the lines below can name them without reading ids back.
    const int rob0 = skalarDPU(db, s("SELECT COALESCE(MAX(Rob_Id), 0) FROM Roba")) + 1;
    Transakcija t(db);
    {
        VisestrukiUpis r(db, s("Roba"),
                         {s("Rob_Id"), s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"),
                          s("Rob_Sifra"), s("Rob_NAZIV")});
        VisestrukiUpis lag(db, s("Stv_Lag"),
                           {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                            s("Slg_Pros_Cen"), s("Slg_Prod_Cen")});
        for (int k = 0; k < kArtikalaDPU; ++k) {
            const auto [tr, por] = vrstaArtikla(k);
            r.dodaj({rob0 + k, 1, tr, por, jm, s("D%1").arg(k, 4, 10, QLatin1Char('0')),
                     s("Pice %1").arg(k)});
        }
        // The articles are finished before the first stock row that refers to them; headers and
        // lines below keep the same order.
        r.zavrsi();
        // Stock quantities stay 0 because the raw query takes quantities from the documents and
        // only the price from this row. The price varies with the article, from 99.99 to 105.99 (k
        // = 8 gives 100.99), so the used value depends on joining the right stock row.
        for (int k = 0; k < kArtikalaDPU; ++k)
            for (int zlg : {l.kafana, l.magacin})
                lag.dodaj({zlg, rob0 + k, 0.0, 0.0, 50.0, 99.99 + k % 7});
        lag.zavrsi();
    }
    // Goods receipts with their journal entries, then retail receipts, on both locations (the
    // other a tenth as many).
    {
        VisestrukiUpis z(
            db, s("Zu_Pri"),
            {s("Zup_Id"), s("Kom_Id"), s("Pl_Id"), s("Zlg_Id"), s("Zup_Red_Br"), s("Zup_Br_Dok"),
             s("Zup_Datum"), s("Zup_Datum_Prijema"), s("Zup_Proknjizeno")});
        VisestrukiUpis st(db, s("Su_Pri"),
                          {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"),
                           s("Sup_Neto_Cen"), s("Sup_Vrednost"), s("Sup_Prod_Cen")});
        VisestrukiUpis dn(db, s("Dnevnik"),
                          {s("Kom_Id"), s("Dok_Id"), s("Dnev_Red_Br"), s("Dnev_Datum"),
                           s("Dnev_Dok"), s("Dnev_Ident"), s("Dnev_Opis")});
        // Receipts above `prijema` go to the other location: 1000 here and 100 there. With only 40
        // lines there are 4 receipts, and 4 / 10 adds none.
        const int prijema = kStavkiPrijemaDPU / kStavkiPoPrijemuDPU;
        for (int i = 1; i <= prijema + prijema / 10; ++i) {
            // Steps of three days wrap round the year, and since 3 and 365 share no factor, any
            // 365 receipts in a row cover every day once.
            const QDateTime d = danDPU(i * 3);
            z.dodaj({i, 1, pl, i <= prijema ? l.kafana : l.magacin, i, s("P-%1").arg(i), d, d, -1});
            // The journal entry repeats the receipt's id i as its `Dnev_Ident`, and also its date,
            // which ties the two rows together.
            dn.dodaj({1, dok, i, d, s("PRI"), i, s("Prijemnica P-%1").arg(i)});
        }
        z.zavrsi();
        dn.zavrsi();
        // The ten lines of a receipt take neighbouring articles, the first receipt those at
        // offsets 7 to 16. They are distinct as long as there are at least ten articles.
        for (int i = 1; i <= prijema + prijema / 10; ++i)
            for (int k = 0; k < kStavkiPoPrijemuDPU; ++k)
                st.dodaj({i, rob0 + (i * 7 + k) % kArtikalaDPU, k + 1, 12.5, 50.0, 625.0, 99.99});
        st.zavrsi();
    }
    {
        VisestrukiUpis z(db, s("Zim_Rac"),
                         {s("Zim_Id"), s("Kom_Id"), s("Zim_Red_Br"), s("Zim_Br_Dok"),
                          s("Zim_Datum"), s("Zim_Vrednost"), s("Zim_Proknjizeno")});
        VisestrukiUpis st(db, s("Sim_Rac"),
                          {s("Zim_Id"), s("Rob_Id"), s("Zlg_Id"), s("Sim_Kolicina"),
                           s("Sim_Pros_Cen"), s("Sim_Prod_Cen"), s("Sim_Vrednost")});
        const int racuna = kStavkiRacunaDPU / kStavkiPoRacunuDPU;
        // Spreads the receipts evenly in date order, about 68 a day: i = 68 still gives day 0 and
        // i = 69 gives day 1. Those of the other location, 25001 to 27500, wrap to 1 January
        // through 6 February.
        for (int i = 1; i <= racuna + racuna / 10; ++i)
            z.dodaj({i, 1, i, s("K-%1").arg(i), danDPU(i * 365 / racuna), 1333.07, -1});
        z.zavrsi();
        for (int i = 1; i <= racuna + racuna / 10; ++i)
            for (int k = 0; k < kStavkiPoRacunuDPU; ++k) {
                const double kol = k % 2 ? 3.333 : 1.25;
                // Here the location is on the line, not on the header as with goods receipts, so
                // the raw query filters the two sources on different tables. Line values are
                // rounded to the cent: 1.25 * 99.99 = 124.9875 becomes 124.99.
                st.dodaj({i, rob0 + (i * 13 + k * 31) % kArtikalaDPU,
                          i <= racuna ? l.kafana : l.magacin, kol, 50.0, 99.99,
                          ZaokruziOdNule(kol * 99.99, 2)});
            }
        st.zavrsi();
    }
    // These three tables were filled with explicit ids, which on PostgreSQL do not advance an
    // identity's sequence; a later insert without an id could otherwise collide. The other tables
    // were given no id of their own.
    for (const auto& [tabela, kljuc] : {std::pair{"Roba", "Rob_Id"}, std::pair{"Zu_Pri", "Zup_Id"},
                                        std::pair{"Zim_Rac", "Zim_Id"}})
        Dijalekt::uskladiIdentitet(db, QLatin1String(tabela), QLatin1String(kljuc));
    t.Potvrdi();
    return l;
}

// Eco articles (every other one marked, at 0.5 kg), then the year's invoices of both series
// (every other foreign) posted, and posted work orders of the articles.
void napuniEko(const QSqlDatabase& db) {
    const int jm = skalarDPU(db, s("SELECT MIN(Jm_Id) FROM Jedinice_Mere"));
    const int pl = skalarDPU(db, s("SELECT MIN(Pl_Id) FROM Pravna_Lica"));
    const int rob0 = skalarDPU(db, s("SELECT COALESCE(MAX(Rob_Id), 0) FROM Roba")) + 1;
    // A third of the catering articles, 100 of 300, but at least four. Both 100 and 4 are even, so
    // taking an index modulo this count keeps its parity, and with it whether the article is
    // marked.
    const int artikala = std::max(4, kArtikalaDPU / 3);
    Transakcija t(db);
    {
        VisestrukiUpis r(db, s("Roba"),
                         {s("Rob_Id"), s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"),
                          s("Rob_Sifra"), s("Rob_NAZIV"), s("Rob_Eko_Taksa"), s("Rob_Masa")});
        for (int k = 0; k < artikala; ++k)
            r.dodaj({rob0 + k, 1, 13, 4, jm, s("E%1").arg(k, 4, 10, QLatin1Char('0')),
                     s("Ambalaza %1").arg(k), k % 2 ? 0 : -1, 0.5});
        r.zavrsi();
    }
    const int faktura = kEkoStavki / kStavkiPoFakturiEko;
    const int zur0 = skalarDPU(db, s("SELECT COALESCE(MAX(Zur_Id), 0) FROM Zu_Rac")) + 1;
    const int zir0 = skalarDPU(db, s("SELECT COALESCE(MAX(Zir_Id), 0) FROM Zi_Rac")) + 1;
    {
        VisestrukiUpis zu(db, s("Zu_Rac"),
                          {s("Zur_Id"), s("Kom_Id"), s("Pl_Id"), s("Zur_Datum"), s("Zur_Ino"),
                           s("Zur_Proknjizeno")});
        VisestrukiUpis su(db, s("Su_Rac"),
                          {s("Zur_Id"), s("Rob_Id"), s("Sur_Red_Br"), s("Sur_Kolicina")});
        VisestrukiUpis zi(db, s("Zi_Rac"),
                          {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Datum"), s("Zir_Ino"),
                           s("Zir_Proknjizeno")});
        VisestrukiUpis si(db, s("Si_Rac"),
                          {s("Zir_Id"), s("Rob_Id"), s("Sir_Red_Br"), s("Sir_Kolicina")});
        for (int i = 0; i < faktura; ++i) {
            // Flags are stored as -1 and 0, and the raw queries test them with <> 0. Even invoices
            // are foreign; as 365 is odd, the same day comes round again with the other series.
            const int ino = i % 2 ? 0 : -1;
            zu.dodaj({zur0 + i, 1, pl, danDPU(i), ino, -1});
            zi.dodaj({zir0 + i, 1, pl, danDPU(i * 7), ino, -1});
        }
        zu.zavrsi();
        zi.zavrsi();
        for (int i = 0; i < faktura; ++i)
            for (int k = 0; k < kStavkiPoFakturiEko; ++k) {
                // On a foreign invoice (even i) the marked articles fall on k = 0, 2 and 4: 100 +
                // 102 + 104 = 306 incoming and 3 * 30 = 90 outgoing. Over 5000 foreign invoices a
                // side that is 1,530,000 in and 450,000 out.
                su.dodaj({zur0 + i, rob0 + (i + k) % artikala, k + 1, 100.0 + k});
                si.dodaj({zir0 + i, rob0 + (i * 3 + k) % artikala, k + 1, k % 2 ? 3.333 : 30.0});
            }
        su.zavrsi();
        si.zavrsi();
        VisestrukiUpis n(db, s("Zag_Nal"),
                         {s("Kom_Id"), s("Rob_Id"), s("Znl_Datum"), s("Znl_Kolicina"),
                          s("Znl_Proknjizeno_Rob")});
        // Of 5000 orders the 2500 with even i are for marked articles and all posted, adding 2500
        // * 20 = 50,000. The list should then total 1,530,000 + 50,000 - 450,000 = 1,130,000
        // units, or 565,000 kg at 0.5 kg each.
        for (int i = 0; i < kNalogaEko; ++i)
            n.dodaj({1, rob0 + i % artikala, danDPU(i * 5), 20.0, i % 4 == 3 ? 0 : -1});
        n.zavrsi();
    }
    Dijalekt::uskladiIdentitet(db, s("Roba"), s("Rob_Id"));
    Dijalekt::uskladiIdentitet(db, s("Zu_Rac"), s("Zur_Id"));
    Dijalekt::uskladiIdentitet(db, s("Zi_Rac"), s("Zir_Id"));
    t.Potvrdi();
}

// The location's movements of the to-date's year up to the to-date straight from the posted
// goods receipts and retail receipts, per article with its price, rate, unit and used value to
// the cent; `uslov` the list's.
QString sirovDPU(Dijalekt::Motor m, const char* uslov) {
    // The inner union starts at the year's first day, while `:od` only decides what counts as
    // received or used. An article with no movement on the asked day is thus still listed with its
    // stock: 12.5 received in March shows 0 received and 12.5 in stock in June. `WHERE 1 = 1` lets
    // `uslov` be empty or start with AND. `MeriDPU` reads columns 5 to 8 by position, so their
    // order must stay.
    return s("SELECT r.Rob_Sifra, r.Rob_NAZIV, COALESCE(p.Por_Stopa, 0), j.Jm_Oznaka, "
             "COALESCE(l.Slg_Prod_Cen, 0), k.Primljeno, k.Utroseno, k.Stanje, ") +
           Dijalekt::zaokruzi(m, s("k.Utroseno * COALESCE(l.Slg_Prod_Cen, 0)"), 2) +
           s(" FROM (SELECT m.Rob_Id, SUM(CASE WHEN m.Datum >= :od THEN m.Ul ELSE 0 END) AS "
             "Primljeno, SUM(CASE WHEN m.Datum >= :od2 THEN m.Izl ELSE 0 END) AS Utroseno, "
             "SUM(m.Ul - m.Izl) AS Stanje FROM (SELECT s.Rob_Id, z.Zup_Datum_Prijema AS Datum, "
             "s.Sup_Kolicina AS Ul, 0 AS Izl FROM Su_Pri s JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id "
             "WHERE z.Zlg_Id = :zlg AND z.Zup_Proknjizeno <> 0 AND z.Zup_Datum_Prijema >= :god "
             "AND z.Zup_Datum_Prijema < :kraj UNION ALL SELECT s.Rob_Id, z.Zim_Datum, 0, "
             "s.Sim_Kolicina FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id WHERE s.Zlg_Id "
             "= :zlg2 AND z.Zim_Proknjizeno <> 0 AND z.Zim_Datum >= :god2 AND z.Zim_Datum < "
             ":kraj2) m GROUP BY m.Rob_Id) k JOIN Roba r ON r.Rob_Id = k.Rob_Id LEFT JOIN "
             "Stv_Lag l ON l.Zlg_Id = :zlg3 AND l.Rob_Id = k.Rob_Id LEFT JOIN Porezi p ON "
             "p.Por_Id = r.Por_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN "
             "Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE 1 = 1") +
           QLatin1String(uslov) + s(" ORDER BY r.Rob_Sifra, r.Rob_Id");
}

// The eco-tax list raw: the three sources' lines of the period in one union, per marked
// article of the firm: quantity in its unit and in kilograms.
const char* const kSiroveEkoTakse =
    "SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, COALESCE(r.Rob_Masa, 0), "
    "SUM(q.Kolicina), SUM(q.Kolicina * COALESCE(r.Rob_Masa, 0)) FROM (SELECT s.Rob_Id, "
    "s.Sur_Kolicina AS Kolicina FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id WHERE "
    "z.Zur_Ino <> 0 AND z.Zur_Proknjizeno <> 0 AND z.Zur_Datum >= :od AND z.Zur_Datum <= :do "
    "UNION ALL SELECT n.Rob_Id, n.Znl_Kolicina FROM Zag_Nal n WHERE n.Znl_Proknjizeno_Rob <> 0 "
    "AND n.Znl_Datum >= :od2 AND n.Znl_Datum <= :do2 UNION ALL SELECT s.Rob_Id, "
    "-s.Sir_Kolicina FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id WHERE z.Zir_Ino <> 0 "
    "AND z.Zir_Proknjizeno <> 0 AND z.Zir_Datum >= :od3 AND z.Zir_Datum <= :do3) q JOIN Roba r "
    "ON r.Rob_Id = q.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id WHERE r.Kom_Id = :k "
    "AND r.Rob_Eko_Taksa <> 0 GROUP BY r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, "
    "r.Rob_Masa ORDER BY r.Rob_Sifra";

// Prints both sides' figures when they differ; whether they agree.
bool slazuSe(const char* motor, const char* sta, const std::vector<double>& a,
             const std::vector<double>& b) {
    // Equal figures are not enough: the first one, the row count, must be above zero, so two empty
    // results fail instead of passing as equal.
    if (isti(a, b) && !a.empty() && a[0] > 0) return true;
    std::fprintf(stderr, "%s: %s se ne slaze sa sirovim upitom:", motor, sta);
    for (size_t k = 0; k < a.size(); ++k)
        std::fprintf(stderr, " %.3f/%.3f", a[k], k < b.size() ? b[k] : 0.0);
    std::fprintf(stderr, "\n");
    return false;
}

}  // namespace

bool MeriDPU(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "dpu");
    const auto motor = Dijalekt::motor(db);
    const Lokacije l = napuniDPU(db);
    napuniEko(db);
    analiziraj(db);
    std::printf(
        "%s: DPU, %d stavki racuna i %d stavki prijemnica na lokaciji; eko takse, %d "
        "stavki ulaznih i izlaznih racuna\n",
        m.ime, kStavkiRacunaDPU, kStavkiPrijemaDPU, 2 * kEkoStavki);
    bool ok = true;
    using Lista = int (clsDPU::*)(int, const QDateTime&, const QDateTime&);
    // Entry k here pairs with entry k of `uslovi`. The figures are summed over all five, so a list
    // added to one array alone makes the totals differ.
    static const Lista liste[] = {&clsDPU::Izlistaj, &clsDPU::Izlistaj_DPU_U_Kafani_ROB_1,
                                  &clsDPU::Izlistaj_DPU_U_Kafani_ROB_2,
                                  &clsDPU::Izlistaj_DPU_U_Kafani_ROB_3,
                                  &clsDPU::Izlistaj_DPU_U_Kafani_PRO_1};
    // The lists' conditions as the raw side knows them: the three highest rates are 20, 18, 10.
    static const char* const uslovi[] = {
        "", " AND t.Tr_Oznaka = 'ROB' AND COALESCE(p.Por_Stopa, 0) = 20",
        " AND t.Tr_Oznaka = 'ROB' AND COALESCE(p.Por_Stopa, 0) = 18",
        " AND t.Tr_Oznaka = 'ROB' AND COALESCE(p.Por_Stopa, 0) = 10", " AND t.Tr_Oznaka = 'PRO'"};
    // The account of od..do: the full list and the four catering lists; rows, received, used,
    // stock and used value summed over them.
    const auto racun = [&](const char* sta, const QDateTime& od, const QDateTime& do_) {
        // Filled by the timed bodies through the reference capture and compared after the last
        // run, so they hold that run's sums.
        std::vector<double> nasi, sirovi;
        const QDateTime god = QDate(do_.date().year(), 1, 1).startOfDay();
        // An exclusive bound at the next midnight, so the whole last day counts: for 15 June
        // movements run from 1 January up to, not including, 16 June.
        const QDateTime kraj = do_.date().addDays(1).startOfDay();
        const Sql::Vezivanja v{{s("od"), od},    {s("od2"), od},     {s("zlg"), l.kafana},
                               {s("god"), god},  {s("kraj"), kraj},  {s("zlg2"), l.kafana},
                               {s("god2"), god}, {s("kraj2"), kraj}, {s("zlg3"), l.kafana}};
        const Naizmenicno n = naizmenicno<BrojacNaredbi>(
            db, 7,
            [&] {
                return trajanje([&] {
                    // Cleared inside the timed body, otherwise repeated runs would add up.
                    nasi.assign(5, 0.0);
                    clsDPU d;
                    for (Lista lista : liste) {
                        (d.*lista)(l.kafana, od, do_);
                        // Each list call leaves its rows in the same `rsLista`, so they are summed
                        // before the next call. Reading the rows is part of the measured time.
                        RecordSet& rs = d.rsLista;
                        // Articles in a catering list count twice, once there and once in the full
                        // list. With all 300 moved that makes 300 + 4 * 60 = 540 rows.
                        nasi[0] += rs.RecordCount();
                        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                            nasi[1] += rs.value(s("Primljeno")).toDouble();
                            nasi[2] += rs.value(s("Utroseno")).toDouble();
                            nasi[3] += rs.value(s("Stanje")).toDouble();
                            nasi[4] += rs.value(s("Utrosena_Vrednost")).toDouble();
                        }
                    }
                });
            },
            [&] {
                return trajanje([&] {
                    sirovi.assign(5, 0.0);
                    std::vector<double> z;
                    for (const char* uslov : uslovi) {
                        sirovi[0] += sirovUpit(db, sirovDPU(motor, uslov), v, z);
                        // `z` holds the column sums, and k + 4 maps figures 1 to 4 to columns 5 to
                        // 8: received, used, stock and used value. The size check skips a result
                        // without all nine columns.
                        for (size_t k = 1; k < 5 && z.size() > 8; ++k) sirovi[k] += z[k + 4];
                    }
                });
            });
        n.ispisi(qPrintable(s("%1 (%2 redova)").arg(QLatin1String(sta)).arg(nasi[0])), 2);
        // `slazuSe` stands before `ok` so that it still runs, and prints its figures, after an
        // earlier failure.
        ok = slazuSe(m.ime, sta, nasi, sirovi) && ok;
    };
    const QDateTime dan = QDate(kGodinaDPU, 6, 15).startOfDay();
    racun("DPU jednog dana", dan, dan);
    // Here `od` is also the year's first day, so stock must equal received less used; in the
    // one-day account it need not.
    racun("DPU godine", danDPU(0), QDate(kGodinaDPU, 12, 31).startOfDay());

    // The eco-tax list of the year.
    {
        // The raw query takes `do_` itself as an inclusive bound, with no next midnight as in the
        // account. Documents of 31 December are included because `danDPU` dates them at midnight.
        const QDateTime od = danDPU(0), do_ = QDate(kGodinaDPU, 12, 31).startOfDay();
        std::vector<double> nasi, sirovi;
        int redova = 0;
        const Naizmenicno n = naizmenicno<BrojacNaredbi>(
            db, 7,
            [&] {
                return trajanje([&] {
                    clsRoba r;
                    r.NapuniEkoZ(od, do_);
                    nasi.assign(3, 0.0);
                    RecordSet& rs = r.rsEkoZ;
                    nasi[0] = rs.RecordCount();
                    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                        nasi[1] += rs.value(s("Kolicina_Jm")).toDouble();
                        // Compared unscaled with column 6 of the raw query, the sum of quantity
                        // times the article's mass.
                        nasi[2] += rs.value(s("Kolicina_t")).toDouble();
                    }
                });
            },
            [&] {
                return trajanje([&] {
                    std::vector<double> z;
                    redova = sirovUpit(db, s(kSiroveEkoTakse),
                                       {{s("od"), od},
                                        {s("do"), do_},
                                        {s("od2"), od},
                                        {s("do2"), do_},
                                        {s("od3"), od},
                                        {s("do3"), do_},
                                        {s("k"), 1}},
                                       z);
                    // Columns 5 and 6 are the quantity and the mass; when the result has no such
                    // columns the figures become zeros, which `slazuSe` then rejects.
                    sirovi = {double(redova), z.size() > 6 ? z[5] : 0.0, z.size() > 6 ? z[6] : 0.0};
                });
            });
        n.ispisi(qPrintable(s("eko takse godine (%1 redova)").arg(redova)), 2);
        ok = slazuSe(m.ime, "eko takse", nasi, sirovi) && ok;
    }
    // The report objects lived inside the timed bodies, so they and their record sets are gone
    // before the database is closed.
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace zorel::bench
