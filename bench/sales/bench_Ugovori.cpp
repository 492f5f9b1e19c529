// The contracts list: s_Ugovori_Lista with its five amounts over 1,000 contracts of three lines
// and 50,000 outgoing invoices pointing to them, through the class, against one raw aggregate
// query of the same rows on a bare loop. Called from the invoices benchmark's main.

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Transakcija.h"
#include "sales/ugovori/clsUgovori.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <string_view>

namespace zorel::bench {

namespace {

const int kUgovoraBenchUgovori = velicina(1000, 10);
// Full-size figures: invoices are dealt out to the contracts in turn, so 50,000 over 1,000 give
// each contract 50 of them, 6,000.00 invoiced at 120.00 apiece.
const int kRacuna = velicina(50000, 100);
constexpr int kStavkiPoUgovoru = 3;

// Fills the tables in the order of their references: customer and article first, then the
// contracts, whose ids the contract lines and the invoices carry. Everything is committed together
// at the end.
void ugovoriIRacuni(const QSqlDatabase& db) {
    Transakcija t(db);
    const int kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                        "('U', 'Narucilac') RETURNING Pl_Id"))
                          .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                      "Rob_NAZIV) VALUES (1, 13, 4, 'U1', 'Usluga') "
                                      "RETURNING Rob_Id"))
                        .toInt();
    {
        VisestrukiUpis u(db, s("Ugovori"),
                         {s("Kom_Id"), s("Pl_Id"), s("Ugo_Red_Br"), s("Ugo_Br_Dok"), s("Ugo_Datum"),
                          s("Ugo_Naziv"), s("Ugo_Aktivan")});
        // Dates wrap after 360 days: the contract at i = 360 is again of 1 January, so the order
        // by date and ordinal differs from the order of insertion. The number is padded to three
        // digits at least: 001/26, but 1000/26.
        for (int i = 0; i < kUgovoraBenchUgovori; ++i)
            u.dodaj({1, kupac, i + 1, s("%1/26").arg(i + 1, 3, 10, QLatin1Char('0')),
                     QDateTime(QDate(2026, 1, 1).addDays(i % 360), QTime(0, 0)),
                     s("Ugovor %1").arg(i + 1), -1});
        // The contracts must be written out before the query below asks for their first id.
        u.zavrsi();
    }
    // From here on contract i is taken to have the id prvi + i. That holds while the table has
    // only these contracts and their ids were given without gaps.
    const int prvi = Sql::skalar(db, s("SELECT MIN(Ugo_Id) FROM Ugovori")).toInt();
    {
        VisestrukiUpis st(db, s("Stavke_Ugovora"),
                          {s("Ugo_Id"), s("Rob_Id"), s("Sugo_Kolicina"), s("Sugo_Cena")});
        // Quantities 1, 2 and 3 at 100.00 make 600.00 contracted on each contract.
        for (int i = 0; i < kUgovoraBenchUgovori; ++i)
            for (int k = 0; k < kStavkiPoUgovoru; ++k) st.dodaj({prvi + i, rob, k + 1.0, 100.0});
        st.zavrsi();
    }
    VisestrukiUpis z(
        db, s("Zi_Rac"),
        {s("Kom_Id"), s("Pl_Id"), s("Ugo_Id"), s("Zir_Red_Br"), s("Zir_Datum"), s("Zir_Vrednost")});
    // The integer division spreads the dates evenly over days 0 to 359: with 50,000 invoices about
    // 139 fall on a day, and the last (i = 49,999) on day 359.
    for (int i = 0; i < kRacuna; ++i)
        z.dodaj({1, kupac, prvi + i % kUgovoraBenchUgovori, i + 1,
                 QDateTime(QDate(2026, 1, 1).addDays(i * 360 / kRacuna), QTime(0, 0)), 120.0});
    z.zavrsi();
    t.Potvrdi();
}

// The same rows and amounts in one query: the contracted and the invoiced value per contract.
const char* const kSirovaListaBenchUgovori =
    "SELECT u.Ugo_Id, u.Pl_Id, u.Fl_Id, u.Oj_Id, o.Oj_Sifra, u.Tir_Id, u.Ugo_Red_Br, "
    "u.Ugo_Br_Dok, u.Ugo_Datum, u.Ugo_Naziv, j.Jn_Oznaka, j.Jn_Br_Dok, t.Tugo_Oznaka, "
    "tir.Tir_Oznaka, p.Pl_Naziv, f.FL_PREZIME AS Fl_Naziv, u.Ugo_Aktivan, u.Ugo_Fakturisanje, "
    "u.Ugo_Rok_Placanja, COALESCE(sv.Iznos, 0), 0, COALESCE(ir.Iznos, 0), 0, 0 "
    "FROM Ugovori u LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = u.Oj_Id "
    "LEFT JOIN Javne_Nabavke j ON j.Jn_Id = u.Jn_Id "
    "LEFT JOIN Tipovi_Ugovora t ON t.Tugo_Id = u.Tugo_Id "
    "LEFT JOIN Tipovi_Izlaznih_Racuna tir ON tir.Tir_Id = u.Tir_Id "
    "LEFT JOIN Pravna_Lica p ON p.Pl_Id = u.Pl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = u.Fl_Id "
    "LEFT JOIN (SELECT Ugo_Id, SUM(Sugo_Kolicina * Sugo_Cena) AS Iznos FROM Stavke_Ugovora "
    "GROUP BY Ugo_Id) sv ON sv.Ugo_Id = u.Ugo_Id "
    "LEFT JOIN (SELECT Ugo_Id, SUM(Zir_Vrednost) AS Iznos FROM Zi_Rac WHERE Kom_Id = :k "
    "GROUP BY Ugo_Id) ir ON ir.Ugo_Id = u.Ugo_Id WHERE u.Kom_Id = :k "
    "ORDER BY u.Ugo_Datum, u.Ugo_Red_Br";

}  // namespace

bool meriUgovore(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "ugovori");
    ugovoriIRacuni(db);
    // Comparing with a string_view compares the text; two plain char pointers would be compared by
    // address.
    if (m.ime == std::string_view("PostgreSQL")) bench::analiziraj(db);
    std::vector<double> nasa, sirova;
    int redova = 0;
    double iznosIR = 0, sirovIznosIR = 0;
    clsUgovori u;
    u.Izlistaj();  // warm-up
    // The two sides alternate within each round, so a slow spell of the machine touches both, and
    // the medians below discard a single outlier.
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        u.Izlistaj();
        nasa.push_back(sekundi(tm));
        tm.restart();
        // Column 21, counted from zero, is the invoiced value (ir.Iznos). Adding or removing a
        // column before it in the raw query means changing this index too.
        sirovUpit(db, s(kSirovaListaBenchUgovori), {{s("k"), 1}}, 21, &sirovIznosIR);
        sirova.push_back(sekundi(tm));
    }
    redova = u.rsLista.RecordCount();
    // The reference walks the class's own list from the last round, so its cursor is left at the
    // end.
    for (RecordSet& rs = u.rsLista; !rs.Eof(); rs.MoveNext())
        iznosIR += rs.value(s("Iznos_IR")).toDouble();
    std::printf(
        "%s: lista ugovora (%d ugovora, %d racuna): %.3f s, sirovo %.3f s: odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, redova, kRacuna, medijana(nasa), medijana(sirova),
        medijana(nasa) / medijana(sirova));
    zatvoriGlavnu(db);
    // The times don't affect the result, only the rows and amounts do. Half a unit of tolerance
    // absorbs the rounding of doubles, while a single lost or doubled invoice would move the sum
    // by 120.
    return redova == kUgovoraBenchUgovori && std::fabs(iznosIR - sirovIznosIR) < 0.5 &&
           std::fabs(iznosIR - kRacuna * 120.0) < 0.5;
}

}  // namespace zorel::bench
