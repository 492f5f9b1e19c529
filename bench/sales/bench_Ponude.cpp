// The offer register over five years of 20,000 offers of two lines (one with cents and a
// fractional quantity): the register's list with its three sums per offer, against the raw
// query of the same rows and sums on a bare loop. Called from the invoices benchmark's main.
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Transakcija.h"
#include "sales/ponude/F_Ponuda_Lista.h"

#include <QElapsedTimer>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace zorel::bench {

namespace {

// Sets three things at once: how many headers are written, the divisor that spreads them over the
// dates, and the row count meriPonude demands back.
const int kPonuda = velicina(20000, 50);
constexpr int kGodinaPonuda = 5;

// The offers, spread over the last five years to today, and their lines.
void ponudeILinije(const QSqlDatabase& db) {
    // Headers and lines go in under one transaction, committed at the end after both batches are
    // finished. The article and the lines name tax 4, whose rate reaches the sums through Porezi.
    Transakcija t(db);
    const int kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                        "('P', 'Kupac ponuda') RETURNING Pl_Id"))
                          .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                      "Rob_NAZIV) VALUES (1, 13, 4, 'P1', 'Roba') "
                                      "RETURNING Rob_Id"))
                        .toInt();
    const QDate kraj = Sat::danas();
    const QDate pocetak = kraj.addYears(-kGodinaPonuda).addDays(1);
    // Both end days count, hence the + 1. For a today of 20 June 2026 the start is 21 June 2021,
    // daysTo gives 1825 and dana is 1826.
    const qint64 dana = pocetak.daysTo(kraj) + 1;
    {
        VisestrukiUpis u(db, s("Zi_Pon"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zipn_Red_Br"), s("Zipn_Br_Dok"),
                          s("Zipn_Datum"), s("Zipn_Odobrena"), s("Zipn_Odbijena")});
        // The product is 64-bit because dana is, and the division rounds down, so the day offset
        // runs from 0 to dana - 1 and no offer falls after today. With 20,000 offers over 1826
        // days the last one gets 19999 * 1826 / 20000 = 1825, which is today. Every 15th offer
        // carries both marks, approved and rejected.
        for (int i = 0; i < kPonuda; ++i)
            u.dodaj({1, kupac, i + 1, s("%1/26").arg(i + 1),
                     QDateTime(pocetak.addDays(i * dana / kPonuda), QTime(0, 0)),
                     i % 3 == 0 ? -1 : 0, i % 5 == 0 ? -1 : 0});
        u.zavrsi();
    }
    // The lines below take their header as prvi + i instead of reading each id back, so the header
    // ids must run without gaps from the smallest one.
    const int prvi = Sql::skalar(db, s("SELECT MIN(Zipn_Id) FROM Zi_Pon")).toInt();
    VisestrukiUpis st(db, s("Si_Pon"),
                      {s("Zipn_Id"), s("Sipn_Red_Br"), s("Rob_Id"), s("Por_Id"), s("Sipn_Kolicina"),
                       s("Sipn_Cena"), s("Sipn_Rabat")});
    for (int i = 0; i < kPonuda; ++i) {
        // Net of the rebate this line is worth 3.333 * 99.99 * 0.875 = 291.608 and the next one
        // 2.5 * 99.99 = 249.975; ocekivano in meriPonude repeats these constants, so change them
        // together.
        st.dodaj({prvi + i, 1, rob, 4, 3.333, 99.99, 12.5});
        st.dodaj({prvi + i, 2, rob, 4, 2.5, 99.99, 0.0});
    }
    st.zavrsi();
    t.Potvrdi();
}

// The same rows and sums in one query.
const char* const kSirovaListaPonuda =
    "SELECT z.Zipn_Id, z.Pl_Id, z.Zipn_Red_Br, z.Zipn_Br_Dok, z.Zipn_Datum, p.Pl_Naziv, "
    "p.Pl_Adresa, z.Zipn_Odobrena, z.Zipn_Odbijena, COALESCE(x.V, 0), COALESCE(x.P, 0), "
    "COALESCE(x.V, 0) + COALESCE(x.P, 0) FROM Zi_Pon z "
    "LEFT JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id LEFT JOIN (SELECT si.Zipn_Id, "
    "SUM(si.Sipn_Kolicina * si.Sipn_Cena * (100 - si.Sipn_Rabat) / 100) AS V, "
    "SUM(si.Sipn_Kolicina * si.Sipn_Cena * (100 - si.Sipn_Rabat) / 100 * r.Por_Stopa / 100) "
    "AS P FROM Si_Pon si LEFT JOIN Porezi r ON r.Por_Id = si.Por_Id GROUP BY si.Zipn_Id) x "
    "ON x.Zipn_Id = z.Zipn_Id WHERE z.Kom_Id = :k ORDER BY z.Zipn_Datum, z.Zipn_Red_Br";

}  // namespace

// Returns whether the figures are right, not whether the register is fast: the ratio is printed
// and leaves the result alone.
bool meriPonude(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "ponude");
    ponudeILinije(db);
    // m.ime is a C string, so the literal is wrapped in string_view to compare the text and not
    // two addresses.
    if (m.ime == std::string_view("PostgreSQL")) bench::analiziraj(db);
    std::vector<double> nasa, sirova;
    double zbir = 0, sirovZbir = 0;
    int redova = 0;
    F_Ponuda_Lista f;
    // The period must match the span ponudeILinije fills, both ends included, or the register
    // would show fewer than kPonuda rows.
    f.datOd = Sat::danas().addYears(-kGodinaPonuda).addDays(1);
    f.datDo = Sat::danas();
    f.Ucitaj();  // warm-up
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        f.Ucitaj();
        nasa.push_back(sekundi(tm));
        tm.restart();
        // Column 11, counted from zero, is the value with tax, the same figure as Vrednost_Sa_PDV
        // in the register.
        sirovUpit(db, s(kSirovaListaPonuda), {{s("k"), 1}}, 11, &sirovZbir);
        sirova.push_back(sekundi(tm));
    }
    redova = f.brojRedova();
    // The register's sum is taken once, after the timed rounds, from the rows its last load left.
    RecordSet r = f.rsZ().Clone();
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) zbir += r.value(s("Vrednost_Sa_PDV")).toDouble();
    // One offer comes to (291.608 + 249.975) * 1.2 = 649.90, so 20,000 offers give about
    // 12,998,000. Checking both sides against this constant also catches an error they would
    // share.
    const double ocekivano = kPonuda * (3.333 * 99.99 * 0.875 + 2.5 * 99.99) * 1.2;
    std::printf(
        "%s: registar ponuda (%d ponuda za %d godina, %d stavki): %.3f s, sirovo %.3f s: "
        "odnos %.2f (cilj <= 2)\n",
        m.ime, redova, kGodinaPonuda, 2 * kPonuda, medijana(nasa), medijana(sirova),
        medijana(nasa) / medijana(sirova));
    zatvoriGlavnu(db);
    return redova == kPonuda && std::fabs(zbir - sirovZbir) < 0.5 &&
           std::fabs(zbir - ocekivano) < 0.5;
}

}  // namespace zorel::bench
