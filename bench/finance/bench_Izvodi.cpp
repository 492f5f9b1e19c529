// The statement registers at a realistic size: the lines of one foreign-currency statement of
// 500 lines with two links each (as the register reads them: the lines with their names, linked
// sums, closed documents and the exchange difference of each line) against one raw query of the
// same columns; the statements of one selected year out of ten years of statements against the
// raw query of that period.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"

#include <cstdio>

using namespace zorel;
using namespace zorel::bench;

namespace {

// Either pair of sizes keeps two lines to one invoice. With two links a line, 500 lines make 1,000
// links, so the 250 invoices receive four links each.
const int kStavki = velicina(500, 20);
const int kRacuna = velicina(250, 10);
constexpr int kGodinaBenchIzvodi = 10;
const int kIzvodaGodisnje = velicina(2000, 20);

// What the lines grid shows, in one query: each line with its partner's and person's names,
// account and payment kind, the linked sums, the ordinal of each kind of document it closes
// and the exchange difference at the statement's rate (:k1 to :k4) against the invoices' rates
// (no calculation of differences precedes the statement here).
const QString kSirovoStavke = s(
    "SELECT si.Siz_Id, si.Siz_Red_Br, si.Pl_Id, si.Fl_Id, si.Kon_Id, si.Tup_Id, si.Siz_Duguje, "
    "si.Siz_Potrazuje, si.Siz_Napomena, p.Pl_Naziv, p.Kor_Id, f.Fl_Prezime, f.Fl_Ime, "
    "k.Kon_Konto, t.Tup_Oznaka, SUM(u.Upl_Duguje), SUM(u.Upl_Potrazuje), COUNT(u.Upl_Id), "
    "MIN(ur.Zur_Red_Br), MIN(ir.Zir_Red_Br), MIN(ip.Zipr_Red_Br), SUM(CASE WHEN u.Upl_Duguje > "
    "0 AND ur.Zur_Kurs > 0 THEN (:k1 - ur.Zur_Kurs) * u.Upl_Duguje / :k2 END), SUM(CASE WHEN "
    "u.Upl_Potrazuje > 0 AND ir.Zir_Kurs > 0 THEN (:k3 - ir.Zir_Kurs) * u.Upl_Potrazuje / :k4 END) "
    "FROM Stv_Izv si LEFT JOIN Pravna_Lica p ON p.Pl_Id = si.Pl_Id LEFT JOIN Fizicka_Lica f ON "
    "f.Fl_Id = si.Fl_Id LEFT JOIN Konta k ON k.Kon_Id = si.Kon_Id LEFT JOIN Tipovi_Uplata t ON "
    "t.Tup_Id = si.Tup_Id LEFT JOIN Uplate u ON u.Siz_Id = si.Siz_Id LEFT JOIN Zu_Rac ur ON "
    "ur.Zur_Id = u.Zur_Id LEFT JOIN Zi_Rac ir ON ir.Zir_Id = u.Zir_Id LEFT JOIN Zi_Pred ip ON "
    "ip.Zipr_Id = u.Zipr_Id WHERE si.Ziz_Id = :z GROUP BY si.Siz_Id, si.Siz_Red_Br, si.Pl_Id, "
    "si.Fl_Id, si.Kon_Id, si.Tup_Id, si.Siz_Duguje, si.Siz_Potrazuje, si.Siz_Napomena, "
    "p.Pl_Naziv, p.Kor_Id, f.Fl_Prezime, f.Fl_Ime, k.Kon_Konto, t.Tup_Oznaka");

// Fills a fresh set of rows, then times two reads against raw queries. The returned flag covers
// row counts and the sum of differences; the time ratios are printed beside their target but do
// not affect it.
bool meriBenchIzvodi(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "izvodi");
    {
        Transakcija t(db);
        const int banka =
            Sql::skalar(db,
                        s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"))
                .toInt();
        const int kupac =
            Sql::skalar(db,
                        s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Kupac') RETURNING Pl_Id"))
                .toInt();
        const int tr = Sql::skalar(db,
                                   s("INSERT INTO Tekuci_Racuni (Bank_Id, Tr_Broj) VALUES (:b, "
                                     "'160-1') RETURNING Tr_Id"),
                                   {{s("b"), banka}})
                           .toInt();
        {
            // Keys are written explicitly so that the lines and links below can name their rows
            // without asking the database for ids.
            VisestrukiUpis z(db, s("Zag_Izv"),
                             {s("Ziz_Id"), s("Kom_Id"), s("Tr_Id"), s("Ziz_Red_Br"), s("Ziz_Datum"),
                              s("Ziz_Devizni"), s("Ziz_Kurs")});
            // Statement 1: the foreign one; then ten years of domestic ones.
            z.dodaj({1, 1, tr, 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), -1, 117.5});
            // Domestic ids start at 2, as 1 is the foreign statement. The day offset i % 365 stays
            // between 0 and 364, so no statement spills into the next year: in leap year 2024 the
            // last falls on 30 December. The count check for one year relies on this.
            int id = 1;
            for (int g = 0; g < kGodinaBenchIzvodi; ++g)
                for (int i = 1; i <= kIzvodaGodisnje; ++i)
                    z.dodaj({++id, 1, tr, i,
                             QDateTime(QDate(2017 + g, 1, 1).addDays(i % 365), QTime(0, 0)), 0,
                             0.0});
            z.zavrsi();
        }
        {
            VisestrukiUpis r(
                db, s("Zi_Rac"),
                {s("Zir_Id"), s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Kurs")});
            // Invoices carry rate 110.0 against the statement's 117.5, so a link of 1,000 gives
            // (117.5 - 110) * 1000 / 117.5, about 63.83, and a line with two links about 127.66.
            // Equal rates would make the compared sums zero and the check meaningless.
            for (int i = 1; i <= kRacuna; ++i) r.dodaj({i, 1, kupac, i, 110.0});
            r.zavrsi();
        }
        {
            VisestrukiUpis st(db, s("Stv_Izv"),
                              {s("Siz_Id"), s("Ziz_Id"), s("Pl_Id"), s("Siz_Red_Br"),
                               s("Siz_Duguje"), s("Siz_Potrazuje"), s("Siz_Napomena")});
            // The lines all go to statement 1; the domestic statements have none, so their line
            // sums in the raw list query come out NULL.
            for (int i = 1; i <= kStavki; ++i) st.dodaj({i, 1, kupac, i, 0.0, 2000.0, s("")});
            st.zavrsi();
        }
        {
            VisestrukiUpis u(db, s("Uplate"), {s("Siz_Id"), s("Zir_Id"), s("Upl_Potrazuje")});
            for (int i = 1; i <= kStavki; ++i)
                for (int d = 0; d < 2; ++d) u.dodaj({i, (i * 2 + d) % kRacuna + 1, 1000.0});
            u.zavrsi();
        }
        t.Potvrdi();
    }
    // Inserting explicit keys does not advance a PostgreSQL sequence, hence this step for the
    // tables filled that way. Uplate is absent because its Upl_Id was left to the database.
    for (const auto& [tabela, kljuc] :
         {std::pair{"Zag_Izv", "Ziz_Id"}, std::pair{"Stv_Izv", "Siz_Id"},
          std::pair{"Zi_Rac", "Zir_Id"}})
        Dijalekt::uskladiIdentitet(db, s(tabela), s(kljuc));
    // The string_view makes this a comparison of text, not of pointers. ANALYZE gives the planner
    // statistics for the newly loaded tables before anything is timed.
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Zag_Izv", "ANALYZE Stv_Izv", "ANALYZE Uplate"})
            Sql::izvrsi(db, s(t));

    bool ok = true;
    std::vector<double> nasa, sirova;
    int redova = 0;
    for (int k = 0; k < 7; ++k) {
        QElapsedTimer tm;
        tm.start();
        // The object is created inside the timed part, so every pass pays for its construction and
        // starts without a list from the pass before.
        clsStavkeIzvoda st;
        const QHash<int, double> razlike = st.IzracunajKursneRazlikeZaPrikaz(1, 117.5);
        st.NapuniListu(1);
        nasa.push_back(sekundi(tm));
        redova = st.rsLista.RecordCount();
        // Adding up the differences comes after the time is stored, so it does not count against
        // the class.
        double zbir = 0;
        for (const double r : razlike) zbir += r;
        // One entry is expected for every line; a line left out of the hash fails the run even if
        // the total happened to agree.
        ok = ok && razlike.size() == kStavki;
        tm.restart();
        double sirovZbir = 0;
        // Counted from zero, column 22 is the last in kSirovoStavke, the difference on
        // Upl_Potrazuje. No link here points to a Zu_Rac row, so the column before it stays NULL
        // and this one holds the whole difference.
        sirovUpit(
            db, kSirovoStavke,
            {{s("k1"), 117.5}, {s("k2"), 117.5}, {s("k3"), 117.5}, {s("k4"), 117.5}, {s("z"), 1}},
            22, &sirovZbir);
        sirova.push_back(sekundi(tm));
        ok = ok && isti({zbir}, {sirovZbir});
    }
    std::printf(
        "%s\n  stavke deviznog izvoda (%d redova): %.2f ms, sirovo %.2f ms: odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, redova, medijana(nasa) * 1e3, medijana(sirova) * 1e3,
        medijana(nasa) / medijana(sirova));
    ok = ok && redova == kStavki;

    // The vectors are reused, so they must be emptied or the medians would mix both measurements.
    nasa.clear();
    sirova.clear();
    // The end date is the last day included. The raw query adds one day and compares with <, so it
    // reads up to but not including 1 January 2025.
    const QDateTime od(QDate(2024, 1, 1), QTime(0, 0)), doDana(QDate(2024, 12, 31), QTime(0, 0));
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsZaglavljeIzvoda z;
        z.NapuniListu({.devizni = false, .od = od, .doDana = doDana});
        nasa.push_back(sekundi(tm));
        redova = z.rsLista.RecordCount();
        tm.restart();
        sirovUpit(db,
                  s("SELECT z.*, (SELECT SUM(s.Siz_Duguje) FROM Stv_Izv s WHERE s.Ziz_Id = "
                    "z.Ziz_Id), (SELECT SUM(s.Siz_Potrazuje) FROM Stv_Izv s WHERE s.Ziz_Id = "
                    "z.Ziz_Id), b.Pl_Naziv, t.Tr_Broj FROM Zag_Izv z JOIN Tekuci_Racuni t ON "
                    "t.Tr_Id = z.Tr_Id JOIN Pravna_Lica b ON b.Pl_Id = t.Bank_Id WHERE z.Kom_Id = "
                    ":k AND z.Ziz_Devizni = 0 AND z.Ziz_Datum >= :od AND z.Ziz_Datum < :do"),
                  {{s("k"), 1}, {s("od"), od}, {s("do"), doDana.addDays(1)}});
        sirova.push_back(sekundi(tm));
    }
    std::printf(
        "  izvodi jedne godine od %d (%d redova): %.2f ms, sirovo %.2f ms: odnos %.2f "
        "(cilj <= 2)\n",
        kGodinaBenchIzvodi, redova, medijana(nasa) * 1e3, medijana(sirova) * 1e3,
        medijana(nasa) / medijana(sirova));
    // Holds only if the list keeps to the chosen year and to domestic statements; the foreign one
    // is dated 2026.
    ok = ok && redova == kIzvodaGodisnje;
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int meriIzvode(const QString& motor) { return izvrsiNaMotorima(motor, meriBenchIzvodi); }
