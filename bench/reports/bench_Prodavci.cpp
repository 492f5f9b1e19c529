// The salesperson reports and the cost and income structures over a year of 50,000 outgoing
// invoices (two revenue lines and two goods lines each, two in three paid through the bank)
// and 50,000 incoming invoices (two cost lines each) with the bank's payments out: each report
// through its class (clsPrihodi, clsTroskovi) against one raw query reading the same rows and
// computing the same figures (goal within 2 times); the figures of both sides must agree.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "bench/reports/Delovi.h"
#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "sales/knjiga/clsPrihodi.h"

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// Generated rows are tied together by index modulo these sizes, so the report figures follow from
// them. With 50,000 invoices and 20 salespersons, 2,000 invoices name no salesperson (i % 25 == 0)
// and 5,000 are foreign (i % 10 == 9). No index is both, so the salesperson reports see 43,000.
// Worked counts further down use the first figure of each pair.
const int kRacunaProdavci = velicina(50000, 60);
const int kUlaznihProdavci = velicina(50000, 60);
const int kProdavaca = velicina(20, 3);
const int kKupacaProdavci = velicina(500, 6);
constexpr int kGodinaProdavci = 2025;
constexpr int kTipovaTroska = 6, kTipovaUplate = 4;

// Offset 0 is 1 January. Offsets past 364 run on into the next year, which the statements need:
// offset 379 is 15 January.
QDateTime danProdavci(int i) { return QDate(kGodinaProdavci, 1, 1).addDays(i).startOfDay(); }

// Keys read back from the database after the load. The reports and the raw queries take them as
// parameters, so both sides ask about the same salesperson, goods type and cost type.
struct Sifre {
    int prodavac = 0, trA = 0, trB = 0, tur = 0;
};

int prviId(const QSqlDatabase& db, const char* sql) {
    return Sql::skalar(db, QLatin1String(sql)).toInt();
}

// Salespersons, buyers (companies and, on every eleventh invoice, a person), cost and payment
// types; the invoices with 3.333 @ 99.99 on their lines, a return on every seventh, the foreign
// series on every tenth and no salesperson on every 25th; payments ten days after the invoice,
// in full on one in three, 200.00 on another; the incoming invoices' cost lines by cost type
// and by goods type; the bank's payments out by payment type.
Sifre napuniProdavce(const QSqlDatabase& db) {
    // Everything down to the commit is one transaction. Child rows compute their foreign keys as
    // the first key plus an index, which holds only while the database hands out consecutive keys
    // in the order of insertion. Adding rows in between or reordering a loop would attach lines to
    // the wrong documents.
    Sifre sf;
    Transakcija t(db);
    {
        VisestrukiUpis f(db, s("Fizicka_Lica"), {s("FL_PREZIME"), s("FL_IME")});
        for (int i = 0; i < kProdavaca; ++i) f.dodaj({s("Prodavac"), s("P%1").arg(i, 3)});
        // The one private buyer goes in after the salespersons, so the keys from the first
        // salesperson on stay an unbroken run of kProdavaca.
        f.dodaj({s("Kupac"), s("Osoba")});
        f.zavrsi();
        VisestrukiUpis p(db, s("Pravna_Lica"), {s("Pl_Sifra"), s("Pl_Naziv")});
        for (int i = 0; i < kKupacaProdavci; ++i)
            p.dodaj({s("K%1").arg(i, 4, 10, QLatin1Char('0')), s("Kupac %1").arg(i, 4)});
        p.zavrsi();
        VisestrukiUpis r(db, s("Roba"),
                         {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < 2; ++i) r.dodaj({1, 13, 4, s("PR%1").arg(i), s("Artikal %1").arg(i)});
        r.zavrsi();
        VisestrukiUpis tu(db, s("Tipovi_Ulaznih_Racuna"), {s("Tur_NAZIV")});
        for (int i = 0; i < kTipovaTroska; ++i) tu.dodaj({s("Trosak %1").arg(i)});
        tu.zavrsi();
        VisestrukiUpis tp(db, s("Tipovi_Uplata"), {s("Kom_Id"), s("Tup_Naziv"), s("Tup_Oznaka")});
        for (int i = 0; i < kTipovaUplate; ++i)
            tp.dodaj({1, s("Uplata %1").arg(i), s("U%1").arg(i)});
        tp.zavrsi();
    }
    // Keys are looked up by the names just written and not assumed to start at 1, so rows already
    // present in these tables do no harm.
    sf.prodavac = prviId(db, "SELECT MIN(Fl_Id) FROM Fizicka_Lica WHERE FL_PREZIME = 'Prodavac'");
    const int osoba = prviId(db, "SELECT MIN(Fl_Id) FROM Fizicka_Lica WHERE FL_PREZIME = 'Kupac'");
    const int kupac = prviId(db, "SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Sifra = 'K0000'");
    const int rob = prviId(db, "SELECT MIN(Rob_Id) FROM Roba WHERE Rob_Sifra = 'PR0'");
    // The lowest and highest goods types serve as the two revenue types, which gives each invoice
    // one line of each.
    sf.trA = prviId(db, "SELECT MIN(Tr_Id) FROM Tipovi_Roba");
    sf.trB = prviId(db, "SELECT MAX(Tr_Id) FROM Tipovi_Roba");
    sf.tur =
        prviId(db, "SELECT MIN(Tur_Id) FROM Tipovi_Ulaznih_Racuna WHERE Tur_NAZIV = 'Trosak 0'");
    const int tup = prviId(db, "SELECT MIN(Tup_Id) FROM Tipovi_Uplata WHERE Tup_Oznaka = 'U0'");
    // Invoices 0, 11, 22 and so on get a NULL company here and the private buyer in Fl_Id, so
    // exactly one of the two buyer columns is filled. Invoice 12 gets the company kupac + 12.
    const auto kupacRacuna = [&](int i) {
        return i % 11 == 0 ? QVariant() : QVariant(kupac + i % kKupacaProdavci);
    };
    // The invoice total, which must stay equal to the sum of the two revenue lines written below:
    // 399.92 - 24.00 = 375.92 with a return, 399.92 + 120.00 = 519.92 without. If they drift
    // apart, the payments meant to settle an invoice in full no longer do.
    const auto iznos = [](int i) { return i % 7 == 0 ? 375.92 : 519.92; };
    {
        VisestrukiUpis z(db, s("Zi_Rac"),
                         {s("Kom_Id"), s("Pl_Id"), s("Fl_Id"), s("Fl_Id_Akviziter"),
                          s("Zir_Red_Br"), s("Zir_Br_Dok"), s("Zir_Datum"), s("Zir_Ino")});
        // Zir_Datum cycles through the 365 days, so the invoices spread evenly over the year and
        // stay inside it. A NULL Fl_Id_Akviziter drops out of the reports by the inner join, a
        // nonzero Zir_Ino by the condition on the series.
        for (int i = 0; i < kRacunaProdavci; ++i)
            z.dodaj({1, kupacRacuna(i), i % 11 == 0 ? QVariant(osoba) : QVariant(),
                     i % 25 == 0 ? QVariant() : QVariant(sf.prodavac + i % kProdavaca), i + 1,
                     s("R%1").arg(i + 1), danProdavci(i % 365), i % 10 == 9 ? -1 : 0});
        z.zavrsi();
    }
    const int zir0 = prviId(db, "SELECT MIN(Zir_Id) FROM Zi_Rac");
    {
        VisestrukiUpis p(db, s("Ir_Prihodi"),
                         {s("Zir_Id"), s("Tr_Id"), s("Por_Id"), s("Ip_Iznos"), s("Ip_Porez"),
                          s("Ip_Nabavna_Vrednost")});
        VisestrukiUpis l(db, s("Si_Rac"),
                         {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"),
                          s("Sir_Cena"), s("Sir_Rabat"), s("Sir_Porez")});
        for (int i = 0; i < kRacunaProdavci; ++i) {
            p.dodaj({zir0 + i, sf.trA, 4, 399.92, 66.65, 250.00});
            // The return has negative amount, tax and purchase value, so the plain sums net it
            // off, while the returns column picks it out by its sign.
            if (i % 7 == 0)
                p.dodaj({zir0 + i, sf.trB, 4, -24.00, -4.00, -10.00});
            else
                p.dodaj({zir0 + i, sf.trB, 4, 120.00, 20.00, 50.03});
            // The discount of this line is 3.333 * 99.99 * 7.5 / 100 = 24.99500025, just above
            // half a cent, so it rounds to 25.00. Both sides must round once per invoice and
            // before summing, or the discount totals differ.
            l.dodaj({zir0 + i, rob, 4, 1, 3.333, 99.99, 7.5, 66.65});
            l.dodaj({zir0 + i, rob + 1, 4, 2, 1.5, 80.0, 0.0, 24.0});
        }
        p.zavrsi();
        l.zavrsi();
    }
    // A statement a day into the next year; the payments in, then the payments out.
    constexpr int kIzvoda = 380;
    {
        VisestrukiUpis z(
            db, s("Zag_Izv"),
            {s("Kom_Id"), s("Ziz_Red_Br"), s("Ziz_Br_Dok"), s("Ziz_Datum"), s("Ziz_Kurs")});
        // Day index and statement key run together: statement ziz0 + d is dated day d. The latest
        // payment falls on index 364 + 10 = 374, so 380 statements cover it.
        for (int d = 0; d < kIzvoda; ++d)
            z.dodaj({1, d + 1, s("I%1").arg(d + 1), danProdavci(d), 0});
        z.zavrsi();
    }
    const int ziz0 = prviId(db, "SELECT MIN(Ziz_Id) FROM Zag_Izv");
    std::vector<std::pair<int, double>> placeni;  // invoice, amount
    // Remainder 1 pays in full, remainder 2 pays 200.00 and remainder 0 pays nothing. An invoice
    // has at most one payment, and 200.00 is below both possible totals, so it leaves the invoice
    // unpaid.
    for (int i = 0; i < kRacunaProdavci; ++i)
        if (i % 3 != 0) placeni.push_back({i, i % 3 == 1 ? iznos(i) : 200.00});
    const int izlaznih = kRacunaProdavci / 10;
    {
        // The incoming payments must be written first and in the order of placeni, because the
        // Uplate rows find their statement line as siz0 + k.
        VisestrukiUpis s_(db, s("Stv_Izv"),
                          {s("Ziz_Id"), s("Pl_Id"), s("Tup_Id"), s("Siz_Red_Br"), s("Siz_Duguje"),
                           s("Siz_Potrazuje")});
        // The ordinal runs on over all the statements and does not restart with each.
        int rb = 0;
        for (const auto& [i, iz] : placeni)
            s_.dodaj({ziz0 + i % 365 + 10, kupacRacuna(i), tup + i % kTipovaUplate, ++rb, 0.0, iz});
        // These lines carry only Siz_Duguje and the incoming ones only Siz_Potrazuje, which is how
        // the cost structure tells them apart. They are dated within the year, so all 5,000 of
        // them count, 6,172,800.00 in total.
        for (int i = 0; i < izlaznih; ++i)
            s_.dodaj({ziz0 + i % 365, kupac + i % kKupacaProdavci, tup + i % kTipovaUplate, ++rb,
                      1234.56, 0.0});
        s_.zavrsi();
    }
    const int siz0 = prviId(db, "SELECT MIN(Siz_Id) FROM Stv_Izv");
    {
        VisestrukiUpis u(db, s("Uplate"), {s("Siz_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
        // Position k in placeni is both the offset of the statement line and the index of the
        // amount, so no lookup by invoice is needed.
        for (size_t k = 0; k < placeni.size(); ++k)
            u.dodaj({siz0 + int(k), zir0 + placeni[k].first, placeni[k].second});
        u.zavrsi();
    }
    {
        VisestrukiUpis z(db, s("Zu_Rac"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zur_Red_Br"), s("Zur_Br_Dok"), s("Zur_Datum"),
                          s("Zur_Datum_Knjizenja")});
        // The posting date differs from the document date on most rows: invoice 200 is dated day
        // 200 and posted on day 600 % 365 = 235. The cost queries filter by the posting date, so a
        // report using the other column would list different dates.
        for (int i = 0; i < kUlaznihProdavci; ++i)
            z.dodaj({1, kupac + (i * 7) % kKupacaProdavci, i + 1, s("U%1").arg(i + 1),
                     danProdavci(i % 365), danProdavci((i * 3) % 365)});
        z.zavrsi();
    }
    const int zur0 = prviId(db, "SELECT MIN(Zur_Id) FROM Zu_Rac");
    {
        VisestrukiUpis l(
            db, s("UR_Troskovi"),
            {s("Zur_Id"), s("Tur_Id"), s("Tr_Id"), s("Por_Id"), s("Ut_Iznos"), s("Ut_Porez")});
        for (int i = 0; i < kUlaznihProdavci; ++i) {
            // A line carries either a cost type or a goods type, with NULL in the other column.
            // Grouping by both columns therefore yields one group per type of either kind.
            l.dodaj({zur0 + i, sf.tur + i % kTipovaTroska, QVariant(), 4, 399.92, 66.65});
            l.dodaj({zur0 + i, QVariant(), i % 2 ? sf.trA : sf.trB, 4, 120.00, 20.00});
        }
        l.zavrsi();
    }
    // The commit comes before analiziraj, so that it works on the complete, committed data before
    // anything is timed.
    t.Potvrdi();
    analiziraj(db);
    return sf;
}

// The columns' sums of a list, in the order asked.
std::vector<double> zbiroviListe(RecordSet& rs, std::initializer_list<const char*> polja) {
    // One sum per requested column, starting at zero, so an empty list gives zeros and not an
    // empty vector. The pass moves the list's cursor and leaves it at the end.
    std::vector<double> z(polja.size(), 0.0);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        size_t k = 0;
        // The index k follows the order of the names, which has to match the order of the raw
        // column numbers given to meri.
        for (const char* p : polja) z[k++] += rs.value(QLatin1String(p)).toDouble();
    }
    return z;
}

// The raw figures: the columns `kolone` of the raw rows summed.
std::vector<double> izaberi(const std::vector<double>& zbirovi, std::initializer_list<int> kolone) {
    std::vector<double> z;
    // Column numbers count from 0. A number past the last sum gives 0.0, which shows up as a
    // disagreement in the comparison instead of reading beyond the vector.
    for (int k : kolone) z.push_back(size_t(k) < zbirovi.size() ? zbirovi[size_t(k)] : 0.0);
    return z;
}

// The days from the invoice to the last statement paying it.
QString dana(Dijalekt::Motor m) {
    // PostgreSQL subtracts two dates to a whole number of days, cast to double so that averaging
    // works on the same type as with julianday. A payment ten days later gives 10 either way, and
    // an unpaid invoice gives NULL, which AVG skips.
    return m == Dijalekt::Motor::PostgreSQL
               ? s("CAST(CAST(u.Dan AS DATE) - CAST(r.Zir_Datum AS DATE) AS DOUBLE PRECISION)")
               : s("(julianday(u.Dan) - julianday(r.Zir_Datum))");
}

// The domestic invoices of the year that name a salesperson, one row each, with their sums.
QString sirovRacun(Dijalekt::Motor m) {
    // Revenue, payments and discount are each summed per invoice before the join; joining the bare
    // lines would multiply them, two revenue lines by two goods lines. Kupac_Id folds both buyer
    // columns into one number for the distinct count: company 12 becomes 12000000, person 21 stays
    // 21. The returned amount is tax minus amount, -4.00 + 24.00 = 20.00, a positive net value.
    return s("SELECT r.Zir_Id, r.Zir_Red_Br, fl.Fl_Id AS Fl, fl.FL_PREZIME || ' ' || fl.FL_IME AS "
             "Prodavac, CASE WHEN COALESCE(r.Pl_Id, 0) = 0 THEN kf.FL_PREZIME || ' ' || "
             "kf.FL_IME ELSE pl.Pl_Naziv END AS Kupac, COALESCE(r.Pl_Id, 0) * 1000000 + "
             "COALESCE(r.Fl_Id, 0) AS Kupac_Id, r.Zir_Datum, r.Zir_Br_Dok, i.Iznos, i.Porez, "
             "i.Nab, i.Povrat, COALESCE(u.Placeno, 0) AS Placeno, ") +
           dana(m) +
           s(" AS Dana, COALESCE(sr.Rabat, 0) AS Rabat FROM Zi_Rac r JOIN "
             "Fizicka_Lica fl ON fl.Fl_Id = r.Fl_Id_Akviziter JOIN (SELECT Zir_Id, "
             "SUM(Ip_Iznos) AS Iznos, SUM(Ip_Porez) AS Porez, SUM(Ip_Nabavna_Vrednost) "
             "AS Nab, SUM(CASE WHEN Ip_Iznos < 0 THEN Ip_Porez - Ip_Iznos ELSE 0 END) "
             "AS Povrat FROM Ir_Prihodi GROUP BY Zir_Id) i ON i.Zir_Id = r.Zir_Id LEFT "
             "JOIN (SELECT u.Zir_Id, SUM(u.Upl_Potrazuje) AS Placeno, MAX(z.Ziz_Datum) "
             "AS Dan FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv "
             "z ON z.Ziz_Id = si.Ziz_Id WHERE u.Zir_Id IS NOT NULL GROUP BY u.Zir_Id) u "
             "ON u.Zir_Id = r.Zir_Id LEFT JOIN (SELECT Zir_Id, ") +
           Dijalekt::zaokruzi(m, s("SUM(Sir_Kolicina * Sir_Cena * Sir_Rabat / 100)"), 2) +
           s(" AS Rabat FROM Si_Rac GROUP BY Zir_Id) sr ON sr.Zir_Id = r.Zir_Id LEFT JOIN "
             "Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id LEFT JOIN Fizicka_Lica kf ON kf.Fl_Id = "
             "r.Fl_Id WHERE r.Kom_Id = :k AND r.Zir_Datum >= :od AND r.Zir_Datum < :do AND CASE "
             "WHEN r.Zir_Ino <> 0 THEN 1 ELSE 0 END = 0");
}

// The same invoices with their revenue sums alone, for the lists that show no payment.
const char* const kSiroviRacuni =
    "SELECT r.Zir_Id, r.Zir_Red_Br, fl.Fl_Id AS Fl, fl.FL_PREZIME || ' ' || fl.FL_IME AS "
    "Prodavac, CASE WHEN COALESCE(r.Pl_Id, 0) = 0 THEN kf.FL_PREZIME || ' ' || kf.FL_IME ELSE "
    "pl.Pl_Naziv END AS Kupac, r.Zir_Datum, r.Zir_Br_Dok, SUM(i.Ip_Iznos) AS Iznos, "
    "SUM(i.Ip_Porez) AS Porez, SUM(i.Ip_Nabavna_Vrednost) AS Nab FROM Zi_Rac r JOIN "
    "Ir_Prihodi i ON i.Zir_Id = r.Zir_Id JOIN Fizicka_Lica fl ON fl.Fl_Id = r.Fl_Id_Akviziter "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id LEFT JOIN Fizicka_Lica kf ON kf.Fl_Id = "
    "r.Fl_Id WHERE r.Kom_Id = :k AND r.Zir_Datum >= :od AND r.Zir_Datum < :do AND CASE WHEN "
    "r.Zir_Ino <> 0 THEN 1 ELSE 0 END = 0 %1 GROUP BY r.Zir_Id, r.Zir_Red_Br, fl.Fl_Id, "
    "fl.FL_PREZIME, fl.FL_IME, r.Pl_Id, kf.FL_PREZIME, kf.FL_IME, pl.Pl_Naziv, r.Zir_Datum, "
    "r.Zir_Br_Dok";

// Per salesperson: purchase, turnover, returns, paid on the invoices, paid, invoices, unpaid,
// buyers, days to payment, discount.
QString sirovoStanje(Dijalekt::Motor m) {
    // The amount paid on an invoice is capped at its total by a CASE, which both engines accept.
    // The 0.005 tolerance keeps an invoice of 519.92 paid with 519.92 from counting as unpaid
    // through floating-point error. Only settled invoices enter the average days, and a
    // salesperson without any gets 0 and not NULL.
    return s("SELECT x.Fl, MAX(x.Prodavac), SUM(x.Nab), SUM(x.Iznos) - SUM(x.Porez), "
             "SUM(x.Povrat), SUM(CASE WHEN x.Iznos > 0 THEN CASE WHEN x.Placeno < x.Iznos THEN "
             "x.Placeno ELSE x.Iznos END ELSE 0 END), SUM(x.Placeno), COUNT(*), SUM(CASE WHEN "
             "x.Placeno < x.Iznos - 0.005 THEN 1 ELSE 0 END), COUNT(DISTINCT x.Kupac_Id), "
             "COALESCE(ROUND(AVG(CASE WHEN x.Placeno >= x.Iznos - 0.005 THEN x.Dana END)), 0), "
             "SUM(x.Rabat) FROM (") +
           sirovRacun(m) + s(") x GROUP BY x.Fl ORDER BY 2, 1");
}

// The cost lines by cost type or goods type, then the payments out by payment type.
const char* const kSiroviTroskovi =
    "SELECT t.Tur_Id, t.Tr_Id, 0, MAX(COALESCE(tu.Tur_NAZIV, tr.Tr_Naziv)), SUM(t.Ut_Iznos), "
    "SUM(t.Ut_Porez) FROM UR_Troskovi t JOIN Zu_Rac z ON z.Zur_Id = t.Zur_Id LEFT JOIN "
    "Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = "
    "t.Tr_Id WHERE z.Kom_Id = :k AND z.Zur_Datum_Knjizenja >= :od AND z.Zur_Datum_Knjizenja < "
    ":do GROUP BY t.Tur_Id, t.Tr_Id UNION ALL SELECT 0, 0, s.Tup_Id, MAX(tp.Tup_Naziv), "
    "SUM(s.Siz_Duguje), 0 FROM Stv_Izv s JOIN Zag_Izv z ON z.Ziz_Id = s.Ziz_Id LEFT JOIN "
    "Tipovi_Uplata tp ON tp.Tup_Id = s.Tup_Id WHERE z.Kom_Id = :k2 AND z.Ziz_Devizni = 0 AND "
    "z.Ziz_Datum >= :od2 AND z.Ziz_Datum < :do2 AND s.Siz_Duguje <> 0 AND s.Tup_Id > 0 GROUP BY "
    "s.Tup_Id";
// Lines booked by goods type have a NULL Tur_Id and so fail the equality. Ut_Id closes the
// ordering, since one invoice may hold several lines of the same date and ordinal.
const char* const kSiroveStavkeTroska =
    "SELECT z.Zur_Id, z.Zur_Red_Br, z.Zur_Br_Dok, z.Pl_Id, pl.Pl_Naziv, z.Zur_Datum_Knjizenja, "
    "t.Ut_Iznos, po.Por_Stopa, t.Ut_Porez FROM UR_Troskovi t JOIN Zu_Rac z ON z.Zur_Id = "
    "t.Zur_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Porezi po ON po.Por_Id = "
    "t.Por_Id WHERE z.Kom_Id = :k AND z.Zur_Datum_Knjizenja >= :od AND z.Zur_Datum_Knjizenja < "
    ":do AND t.Tur_Id = :tur ORDER BY z.Zur_Datum_Knjizenja, z.Zur_Red_Br, t.Ut_Id";
// Costs without tax (no payment type), revenue by goods type, statements by payment type.
const char* const kSiroviPrihodiRashodi =
    "SELECT 'Ulazni racuni', t.Tur_Id, t.Tr_Id, 0, MAX(COALESCE(tu.Tur_NAZIV, tr.Tr_Naziv)), "
    "SUM(t.Ut_Iznos - t.Ut_Porez), 0 FROM UR_Troskovi t JOIN Zu_Rac z ON z.Zur_Id = t.Zur_Id "
    "LEFT JOIN Tipovi_Ulaznih_Racuna tu ON tu.Tur_Id = t.Tur_Id LEFT JOIN Tipovi_Roba tr ON "
    "tr.Tr_Id = t.Tr_Id WHERE z.Kom_Id = :k AND z.Zur_Datum_Knjizenja >= :od AND "
    "z.Zur_Datum_Knjizenja < :do GROUP BY t.Tur_Id, t.Tr_Id UNION ALL SELECT 'Izlazni racuni', "
    "0, 0, 0, MAX(tr.Tr_Naziv), 0, SUM(i.Ip_Iznos - i.Ip_Porez) FROM Ir_Prihodi i JOIN Zi_Rac r "
    "ON r.Zir_Id = i.Zir_Id LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = i.Tr_Id WHERE r.Kom_Id = :k2 "
    "AND r.Zir_Datum >= :od2 AND r.Zir_Datum < :do2 GROUP BY i.Tr_Id UNION ALL SELECT 'Izvodi', "
    "0, 0, s.Tup_Id, MAX(tp.Tup_Naziv), SUM(s.Siz_Duguje), SUM(s.Siz_Potrazuje) FROM Stv_Izv s "
    "JOIN Zag_Izv z ON z.Ziz_Id = s.Ziz_Id LEFT JOIN Tipovi_Uplata tp ON tp.Tup_Id = s.Tup_Id "
    "WHERE z.Kom_Id = :k3 AND z.Ziz_Devizni = 0 AND z.Ziz_Datum >= :od3 AND z.Ziz_Datum < :do3 "
    "AND s.Tup_Id > 0 GROUP BY s.Tup_Id ORDER BY 1, 5";
// Here neither the salesperson nor the foreign series is a condition, so all 50,000 invoices take
// part. The left join keeps those of the private buyer, with NULL as the company name.
const char* const kSiroveStavkePrihoda =
    "SELECT r.Zir_Red_Br, r.Pl_Id, r.Zir_Br_Dok, pl.Pl_Naziv, r.Zir_Datum, SUM(i.Ip_Iznos - "
    "i.Ip_Porez) FROM Ir_Prihodi i JOIN Zi_Rac r ON r.Zir_Id = i.Zir_Id LEFT JOIN Pravna_Lica "
    "pl ON pl.Pl_Id = r.Pl_Id WHERE r.Kom_Id = :k AND r.Zir_Datum >= :od AND r.Zir_Datum < :do "
    "AND i.Tr_Id = :tr GROUP BY r.Zir_Id, r.Zir_Red_Br, r.Pl_Id, r.Zir_Br_Dok, pl.Pl_Naziv, "
    "r.Zir_Datum ORDER BY r.Zir_Datum, r.Zir_Red_Br";

}  // namespace

// The result tells only whether the figures agree. The times are printed and a slow report does
// not make it false.
bool MeriProdavce(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "prodavci");
    const Sifre sf = napuniProdavce(db);
    const auto motor = Dijalekt::motor(db);
    // The report classes take the last day itself, while the raw queries use a half-open range and
    // get the day after as their bound. Passing do_ to the raw side would lose the invoices of 31
    // December.
    const QDateTime od = danProdavci(0), do_ = QDate(kGodinaProdavci, 12, 31).startOfDay();
    const QDateTime posle = do_.addDays(1);
    const Sql::Vezivanja godina{{s("k"), 1}, {s("od"), od}, {s("do"), posle}};
    // Each branch of a union has its own placeholder names, so the same three values are repeated
    // under the suffixes 2 and 3. The cost structure names the first two sets, the income and cost
    // structure all three.
    const Sql::Vezivanja godina3 =
        godina + Sql::Vezivanja{{s("k2"), 1}, {s("od2"), od}, {s("do2"), posle},
                                {s("k3"), 1}, {s("od3"), od}, {s("do3"), posle}};
    std::printf("%s: prodavci i struktura, %d izlaznih i %d ulaznih racuna za godinu\n", m.ime,
                kRacunaProdavci, kUlaznihProdavci);
    bool ok = true;
    // One report timed against its raw query; its figures (row count first) must equal the
    // raw ones.
    const auto meri = [&](const char* sta, const std::function<RecordSet()>& nasa,
                          const std::function<std::vector<double>(RecordSet&)>& nasiZbirovi,
                          const QString& sql, const Sql::Vezivanja& v,
                          std::initializer_list<int> sirovihKolona) {
        // The timed closures write into these variables, so the check after the timing works on
        // results the runs already produced and costs no measured time.
        RecordSet rs;
        std::vector<double> zbirovi;
        int redova = 0;
        const Naizmenicno n = naizmenicno<BrojacNaredbi>(
            db, 7, [&] { return trajanje([&] { rs = nasa(); }); },
            [&] { return trajanje([&] { redova = sirovUpit(db, sql, v, zbirovi); }); });
        n.ispisi(qPrintable(s("%1 (%2 redova)").arg(QLatin1String(sta)).arg(redova)), 2);
        // Both vectors start with the row count, so lists of different length disagree even when
        // their sums happen to match.
        std::vector<double> a = nasiZbirovi(rs), b = izaberi(zbirovi, sirovihKolona);
        a.insert(a.begin(), double(rs.RecordCount()));
        b.insert(b.begin(), double(redova));
        // An empty result is a failure as well, because zeros on both sides would agree without
        // having tested anything.
        if (!isti(a, b) || redova == 0) {
            std::fprintf(stderr, "%s: %s se ne slaze sa sirovim upitom:", m.ime, sta);
            // The pairs are printed as ours/raw, the row count first and then the columns in the
            // order of the names.
            for (size_t k = 0; k < a.size(); ++k)
                std::fprintf(stderr, " %.2f/%.2f", a[k], k < b.size() ? b[k] : 0.0);
            std::fprintf(stderr, "\n");
            ok = false;
        }
    };
    // The raw columns 2 to 11 stand in the order of the ten names. Turnover is net of tax: an
    // invoice without a return adds 519.92 - 86.65 = 433.27. Averages are compared as a sum over
    // the salespersons, so 20 of them at ten days each make 200.
    meri(
        "stanje prodavaca",
        [&] {
            clsPrihodi p;
            p.IzlistajStanjeProdavaca(od, do_, false);
            return p.rsLista;
        },
        [](RecordSet& rs) {
            return zbiroviListe(rs, {"Nabavna_Vrednost", "Promet", "Povrat", "Placeno_Po_Racunima",
                                     "Ukupno_Placeno", "Broj_Racuna", "Broj_Neplacenih_Racuna",
                                     "Broj_Kupaca", "Prosecna_Brzina_Naplate", "Rabat"});
        },
        sirovoStanje(motor), godina, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // The invoice slot %1 is filled with nothing, so all salespersons are read. Ordering by x.Fl
    // after the name keeps two salespersons of the same name from mixing.
    meri(
        "prodavci za grupni izvestaj",
        [&] {
            clsPrihodi p;
            p.IzlistajProdavaceZaGrupniIzvestaj(od, do_, false);
            return p.rsLista;
        },
        [](RecordSet& rs) { return zbiroviListe(rs, {"DUGUJE"}); },
        s("SELECT x.Prodavac, x.Kupac, x.Zir_Datum, x.Zir_Br_Dok, x.Iznos, x.Zir_Id FROM (") +
            s(kSiroviRacuni).arg(QString()) +
            s(") x ORDER BY x.Prodavac, x.Fl, x.Zir_Datum, x.Zir_Red_Br"),
        godina, {4});
    // The slot %1 now narrows the query to one salesperson, and the list is taken from rsRacuni.
    // The first salesperson has 2,500 invoices, less the 500 with i % 100 == 0 that name nobody,
    // so 2,000 rows.
    meri(
        "racuni po prodavcu",
        [&] {
            clsPrihodi p;
            p.IzlistajRacunePoProdavacu(sf.prodavac, od, do_, false);
            return p.rsRacuni;
        },
        [](RecordSet& rs) {
            return zbiroviListe(rs, {"Nabavna_Vrednost", "Ip_Iznos", "Ip_Porez"});
        },
        s("SELECT x.Kupac, x.Zir_Datum, x.Zir_Br_Dok, x.Nab, x.Iznos - x.Porez - x.Nab, x.Iznos "
          "- x.Porez, x.Zir_Id, x.Zir_Red_Br, x.Iznos, x.Porez FROM (") +
            s(kSiroviRacuni).arg(s("AND r.Fl_Id_Akviziter = :fl")) +
            s(") x ORDER BY x.Zir_Datum, x.Zir_Red_Br"),
        godina + Sql::Vezivanja{{s("fl"), sf.prodavac}}, {3, 8, 9});
    // The rows are 6 cost types, 2 goods types and 4 payment types. Amounts include tax here, and
    // the payment rows have 0 as their tax.
    meri(
        "struktura troskova",
        [&] {
            clsTroskovi t;
            t.IzlistajStrukturuTroskova(od, do_);
            return t.rsLista;
        },
        [](RecordSet& rs) {
            return zbiroviListe(rs, {"Vrednost", "Porez"});
        },
        s(kSiroviTroskovi), godina3, {4, 5});
    // Only the cost type is given, with zeros for the other two kinds. One in six incoming
    // invoices has it, 8,334 rows of 399.92.
    meri(
        "stavke strukture troskova",
        [&] {
            clsTroskovi t;
            t.IzlistajStavkeStruktureTroskova(sf.tur, 0, 0, od, do_);
            return t.rsLista;
        },
        [](RecordSet& rs) {
            return zbiroviListe(rs, {"Vrednost", "Porez"});
        },
        s(kSiroveStavkeTroska), godina + Sql::Vezivanja{{s("tur"), sf.tur}}, {6, 8});
    // Amounts are net of tax in this report, 333.27 and 100.00 per incoming invoice. Payments for
    // invoices from day 355 on reach the bank in the next year and stay out of the statement rows.
    meri(
        "struktura prihoda i rashoda",
        [&] {
            clsTroskovi t;
            t.IzlistajStrukturuPrihodaIRashoda(od, do_);
            return t.rsLista;
        },
        [](RecordSet& rs) {
            return zbiroviListe(rs, {"Rashod", "Prihod"});
        },
        s(kSiroviPrihodiRashodi), godina3, {5, 6});
    // The goods type goes in as the fourth argument, the others staying 0. A row is one invoice
    // with 399.92 - 66.65 = 333.27.
    meri(
        "stavke prihoda po tipu robe",
        [&] {
            clsTroskovi t;
            t.IzlistajStavkePrihodaIRashoda(0, 0, 0, sf.trA, 0, od, do_);
            return t.rsLista;
        },
        [](RecordSet& rs) { return zbiroviListe(rs, {"Prihod"}); }, s(kSiroveStavkePrihoda),
        godina + Sql::Vezivanja{{s("tr"), sf.trA}}, {5});
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace zorel::bench
