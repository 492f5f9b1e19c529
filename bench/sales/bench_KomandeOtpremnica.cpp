// The delivery note register's commands: posting every shown note (1,000 notes of 10 lines)
// against the same stock rows written raw, and the bakery print's data of 2,000 notes against
// the raw queries of those rows. Called from the invoices benchmark's main.
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "bench/sales/Odgovori.h"
#include "bench/sales/OsnovaOtpremnica.h"
#include "core/Sat.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"
#include "sales/otpremnice/StampaOtpremnice.h"

#include <QElapsedTimer>
#include <cstdio>

namespace zorel::bench {
namespace {

// Must stay twice kNota: the print is fed both batches of kNota notes, and the row check
// multiplies this count by kStavkiNote. At full size that is 2 x 1,000 notes and 20,000 lines.
const int kNotaPekari = velicina(2000, 20);

// The header and line rows the bakery print reads, raw, note by note.
double sirovoPekari(const QSqlDatabase& db, const std::vector<int>& ids, int& redova) {
    // The left joins keep a header whose buyer has no place or whose note has no business unit.
    // The loop below reads these 13 columns by index, so the list and the bound of 13 change
    // together.
    SirovaNaredba z(
        db, s("SELECT z.Zo_Id, z.Zo_Red_Br, z.Zo_Br_Dok, z.Zo_Datum, z.Zo_Broj_Vozila, z.Pl_Id, "
              "z.Fl_Id, pl.Pl_Naziv, pl.Pl_Adresa, m.MES_NAZIV, pl.Pl_PIB, pj.Pj_Naziv, "
              "pj.Pj_Adresa FROM Zi_Otp z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT "
              "JOIN Mesta m ON m.Mes_Id = pl.Mes_Id LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = "
              "z.Pj_Id_Kupca WHERE z.Zo_Id = ?"));
    // The last column is the line amount after discount: 2 pieces at 100 with a discount of 10
    // give 2 * 100 * 90 / 100 = 180. The loop below reads 9 columns by index.
    SirovaNaredba st(
        db, s("SELECT s.So_Red_Br, r.Rob_Sifra, r.Rob_NAZIV, s.So_Kolicina, j.Jm_Oznaka, "
              "s.So_Prod_Cena, s.So_Rabat, p.Por_Stopa, s.So_Kolicina * s.So_Prod_Cena * (100 - "
              "s.So_Rabat) / 100 FROM Si_Otp s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN "
              "Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
              "WHERE s.Zo_Id = ? ORDER BY s.So_Red_Br"));
    redova = 0;
    // Keeps what was fetched, so the raw time includes taking every column out of the result and
    // storing it.
    std::vector<QVariant> vrednosti;
    QElapsedTimer tm;
    tm.start();
    for (int id : ids) {
        z.izvrsi({id});
        // A missing header stops the run with an exception, since skipping it would give a shorter
        // raw time.
        if (!z.sledeci()) throw Greska(s("bench"), s("pekari"));
        for (int k = 0; k < 13; ++k) vrednosti.push_back(z.vrednost(k));
        z.zavrsi();
        st.izvrsi({id});
        while (st.sledeci()) {
            for (int k = 0; k < 9; ++k) vrednosti.push_back(st.vrednost(k));
            ++redova;
        }
    }
    return sekundi(tm);
}

}  // namespace

// The result tells whether the rows came out right. The ratios are only printed, so a slow run
// still returns true.
bool meriKomandeOtpremnica(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "komande_otpremnica");
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    OdgovorDa poruke(3);
    std::printf("%s: komande otpremnica\n", m.ime);
    const OsnovaOtp o = osnovaOtp(db);
    bool dobro = true;

    // ---- Posting every shown note, through the register and raw
    const std::vector<int> note = napraviNote(db, o, kNota, 1);
    double sve = 0;
    {
        // The register is built, shown and checked for its row count before the clock starts, so
        // only the posting command is timed.
        F_Otpremnica_Lista f;
        f.Show();
        dobro = f.brojRedova() == kNota && dobro;
        QElapsedTimer tm;
        tm.start();
        f.KnjizenjeSvihURobno();
        sve = sekundi(tm);
    }
    dobro =
        dobro &&
        Sql::skalar(db, s("SELECT COUNT(*) FROM Zi_Otp WHERE Zo_Proknjizeno_Rob <> 0")).toInt() ==
            kNota;
    // The raw side needs notes not yet posted. This batch is made after the count above, which
    // covers the whole table, and is numbered from kNota + 1.
    const std::vector<int> druge = napraviNote(db, o, kNota, kNota + 1);
    QElapsedTimer tm;
    double sirovo = 0;
    {
        SirovoKnjizenjeNote sirovoKnjizenje(db);
        tm.start();
        for (int id : druge) sirovoKnjizenje.knjizi(o, id, 1);
        sirovo = sekundi(tm);
    }
    std::printf("  %-44s %8.3f s, sirovo %8.3f s: odnos %.2f (cilj <= 3)\n",
                "knjizenje SVIH 1000 otpremnica x 10:", sve, sirovo, sve / sirovo);

    // ---- The bakery print's data of 2,000 notes
    std::vector<int> sveNote = note;
    sveNote.insert(sveNote.end(), druge.begin(), druge.end());
    tm.restart();
    const stampaOtp::PodaciPekari d = stampaOtp::LinijePekari(sveNote);
    const double pekari = sekundi(tm);
    int redova = 0;
    const double sirovoP = sirovoPekari(db, sveNote, redova);
    dobro = dobro && d.potpuni && d.linije.RecordCount() == kNotaPekari * kStavkiNote &&
            redova == kNotaPekari * kStavkiNote;
    std::printf("  %-44s %8.3f s, sirovo %8.3f s: odnos %.2f (cilj <= 2)\n",
                "pekarska stampa, podaci 2000 otpremnica:", pekari, sirovoP, pekari / sirovoP);

    // The clock is set through a static call, so it is reset here for whatever runs next in the
    // process.
    Sat::postavi({});
    if (poruke.ostalo > 0) dobro = false;
    if (!dobro) std::fprintf(stderr, "komande otpremnica: pogresno knjizenje ili podaci\n");
    zatvoriGlavnu(db);
    return dobro;
}

}  // namespace zorel::bench
