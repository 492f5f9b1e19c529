// The delivery note register over 50,000 notes of two lines over five years: the window opened
// on the current year (the list read, the header rows built, bound and shown) against the raw
// query of that year's rows; a keystroke in the buyer's filter box against a plain pass over the
// texts of that column.
#include "bench/Velicina.h"
#include "bench/sales/MerenjeRegistra.h"
#include "core/Sat.h"
#include "data/Transakcija.h"
#include "sales/otpremnice/F_Otpremnica_Lista.h"

#include <QLineEdit>
#include <cstdio>

namespace zorel::bench {
namespace {

// The number of notes must be a multiple of the five years. The year is found by dividing by notes
// per year, and a remainder would spill into the year after the current one: 102 notes give 20 a
// year, and note 100 would land there.
const int kNotaRegistra = velicina(50000, 100);
constexpr int kGodinaRegistra = 5, kStavkiNoteRegistra = 2;

// The notes, a fifth in each of the last five years, with their lines; the current year's count.
int mnogoNotaRegistra(const QSqlDatabase& db) {
    // One transaction covers the warehouse, the article, the buyers, the notes and their lines,
    // and is committed once at the end.
    Transakcija t(db);
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Veleprodaja', -1) RETURNING "
                                      "Zlg_Id"))
                        .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                      "Rob_NAZIV) VALUES (1, 13, 4, 'R', 'Roba') RETURNING Rob_Id"))
                        .toInt();
    {
        VisestrukiUpis k(db, s("Pravna_Lica"), {s("Pl_Sifra"), s("Pl_Naziv")});
        for (int i = 0; i < 100; ++i) k.dodaj({s("K%1").arg(i), s("Kupac %1").arg(i)});
        k.zavrsi();
    }
    std::vector<int> kupci;
    for (RecordSet rs = Sql::upit(db, s("SELECT Pl_Id FROM Pravna_Lica ORDER BY Pl_Id")); !rs.Eof();
         rs.MoveNext())
        kupci.push_back(rs.value(0).toInt());
    const int godina = Sat::danas().year(), poGodini = kNotaRegistra / kGodinaRegistra;
    {
        VisestrukiUpis u(db, s("Zi_Otp"),
                         {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zo_Red_Br"), s("Zo_Br_Dok"),
                          s("Zo_Datum"), s("Zo_Vrednost"), s("Zo_Proknjizeno_Rob")});
        for (int i = 0; i < kNotaRegistra; ++i) {
            // With 50,000 notes there are 10,000 a year. Note 0 is number 1 of the year four years
            // back, note 10,000 is number 1 of the next year, and note 49,999 is number 10,000 of
            // the current year.
            const int g = godina - kGodinaRegistra + 1 + i / poGodini, rb = i % poGodini + 1;
            // Notes are 50 minutes apart, so number 10,000 falls about 347 days after 1 January
            // and still belongs to its year. The order by date is therefore also the order by
            // number.
            const QDateTime dan = QDate(g, 1, 1).startOfDay().addSecs(qint64(rb) * 3000);
            // The 100 buyers take turns, so in the full size each has 100 notes in the current
            // year and a filter on one buyer has something to find.
            u.dodaj({1, zlg, kupci[std::size_t(i) % kupci.size()], rb, QString::number(rb), dan,
                     666.6 + i / 100.0, 0});
        }
        u.zavrsi();
    }
    VisestrukiUpis st(db, s("Si_Otp"),
                      {s("Zo_Id"), s("Rob_Id"), s("Por_Id"), s("So_Red_Br"), s("So_Kolicina"),
                       s("So_Pros_Cena"), s("So_Prod_Cena"), s("So_Rabat")});
    for (RecordSet rs = Sql::upit(db, s("SELECT Zo_Id FROM Zi_Otp ORDER BY Zo_Id")); !rs.Eof();
         rs.MoveNext())
        for (int k = 0; k < kStavkiNoteRegistra; ++k)
            st.dodaj({rs.value(0), rob, 4, k + 1, 3.333, 50.0, 99.99, 0.0});
    st.zavrsi();
    t.Potvrdi();
    // This is the calculated count, not one read back, so the caller can check both the window and
    // the raw query against it.
    return poGodini;
}

// The rows of the current year the register reads, raw.
double sirovaListaNota(const QSqlDatabase& db, int& redova) {
    // Returns the seconds taken and puts the number of rows read into redova.
    const int godina = Sat::danas().year();
    QElapsedTimer tm;
    tm.start();
    // The two sums are subqueries on the note's id, so its lines do not multiply the row: two
    // lines of 3.333 at 99.99 give a value of about 666.53 and, at 50, a cost of 333.30. The left
    // joins keep notes whose optional links are null. Since dates carry a time of day, the period
    // ends before 1 January of the next year, which takes in all of 31 December.
    redova = sirovUpit(
        db,
        s("SELECT z.Zo_Id, z.Zo_Red_Br, z.Zo_Br_Dok, z.Zo_Datum, z.Zlg_Id, l.Zlg_Naziv, "
          "l.Zlg_Prod_Cen, k.Zlg_Naziv AS Komision, z.Mag_Id, mg.Mag_Naziv, z.Pl_Id, pl.Pl_Naziv, "
          "pl.Pl_Adresa, pj.Pj_Naziv, pj.Pj_Red_Br, z.Fl_Id, fl.FL_PREZIME, fl.FL_IME, pr.Pl_Naziv "
          "AS Primalac, z.Zipor_Id, zp.Zipor_Red_Br, r.Zir_Red_Br, (SELECT SUM(s.So_Kolicina * "
          "s.So_Prod_Cena * (100 - s.So_Rabat) / 100) FROM Si_Otp s WHERE s.Zo_Id = z.Zo_Id) AS "
          "Vrednost, (SELECT SUM(s.So_Kolicina * s.So_Pros_Cena) FROM Si_Otp s WHERE s.Zo_Id = "
          "z.Zo_Id) AS Nabavna_Vrednost, z.Zo_Proknjizeno_Rob, z.Zo_Proknjizeno_Fin, z.Zo_Storno "
          "FROM Zi_Otp z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Zag_Lag k ON "
          "k.Zlg_Id = z.Zlg_Id_Komision LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN "
          "Pravna_Lica pr ON pr.Pl_Id = z.Pl_Id_Primalac LEFT JOIN Zi_Rac r ON r.Zir_Id = "
          "z.Zir_Id LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id LEFT JOIN Poslovne_Jedinice pj "
          "ON pj.Pj_Id = z.Pj_Id_Kupca LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN "
          "Zi_Por zp ON zp.Zipor_Id = z.Zipor_Id WHERE z.Kom_Id = 1 AND z.Zo_Datum >= :GodOd AND "
          "z.Zo_Datum < :GodDo ORDER BY z.Zo_Datum, z.Zo_Red_Br, z.Zo_Id"),
        {{s("GodOd"), QDate(godina, 1, 1).startOfDay()},
         {s("GodDo"), QDate(godina + 1, 1, 1).startOfDay()}});
    return sekundi(tm);
}

}  // namespace

bool meriRegistarOtpremnica(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "registar_otpremnica");
    BrojacPoruka poruke;
    const int godine = mnogoNotaRegistra(db);
    // The lambda binds the raw query to this database and passes its row count back through n, so
    // the same measuring template can serve a different register window.
    const MerenjeRegistra r =
        meriRegistar<F_Otpremnica_Lista>([&](int& n) { return sirovaListaNota(db, n); });
    std::printf(
        "%s: registar otpremnica, %d od %d otpremnica (tekuca godina): otvaranje %.3f s; sirovo "
        "%.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, r.redova, kNotaRegistra, r.otvaranje, r.sirovo, r.otvaranje / r.sirovo);
    std::printf(
        "%s: registar otpremnica, slovo u filteru kupca (%d redova): %.4f s; prolaz kroz tekstove "
        "%.4f s: odnos %.2f (cilj <= 2)\n",
        m.ime, r.prikazanih, r.kucanje, r.prolaz, r.kucanje / r.prolaz);
    zatvoriGlavnu(db);
    // Both ways of reading must give the current year's count, and the filter must show as many
    // rows as the plain pass found. The test for more than zero keeps a filter that matches
    // nothing on both sides from passing.
    return r.redova == godine && r.sirovih == godine && r.prikazanih == r.nadjenih &&
           r.prikazanih > 0 && poruke.broj == 0;
}

}  // namespace zorel::bench
