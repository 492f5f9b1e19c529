// The pre-invoice register over a year of 20,000 wholesale pre-invoices with 40,000 invoices
// pointing to them: the window opened (the list read, the header rows built with their joined
// ordinals, bound and shown) against the raw query of the same rows; a keystroke in the buyer's
// filter box against a plain pass over the texts of that column. The second register over the
// same rows in EUR at 117.5, opened and turned to the currency view, against its raw query.
#include "bench/Velicina.h"
#include "bench/sales/MerenjeRegistra.h"
#include "core/Sat.h"
#include "data/Transakcija.h"
#include "sales/predracuni/F_Zipr_Lista.h"
#include "sales/predracuni/F_Zipr_Stampa_Lista.h"

#include <QLineEdit>
#include <cstdio>

namespace zorel::bench {
namespace {

// Seeds a database with pre-invoices and two invoices for each, then times register windows
// against a hand-written join over the same tables. Both measurements open their own database,
// call mnogoPredracunaRegistra before a window is built, and keep the invoice count it returns as
// the row count the raw join must reach. Results are judged by row counts and the message counter;
// the time ratios are only printed. The constant below sizes the data and is also the expected row
// count of the first register.
const int kPredracunaRegistra = velicina(20000, 100);
constexpr int kRacunaPoPredracunuRegistra = 2;

// Writes everything in one transaction and returns the number of invoices, twice the number of
// pre-invoices. The pre-invoices go in first, because the invoices are built from their generated
// ids, read back from the table.
int mnogoPredracunaRegistra(const QSqlDatabase& db) {
    Transakcija t(db);
    const int zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                      "Zlg_Aktivan) VALUES (1, 1, 'Veleprodaja', -1) RETURNING "
                                      "Zlg_Id"))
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
    const QDateTime dan(QDate(Sat::danas().year(), 2, 1), QTime(0, 0));
    {
        VisestrukiUpis u(db, s("Zi_Pred"),
                         {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zipr_Red_Br"), s("Zipr_Br_Dok"),
                          s("Zipr_Datum"), s("Zipr_Vrednost"), s("Zipr_Ima_Porez")});
        // Row i = 250 gets the buyer at index 50, ordinal 251, the time 04:10 on 1 February and
        // the value 1002.5. Each row is a minute later than the one before, so date order and
        // ordinal order agree.
        for (int i = 0; i < kPredracunaRegistra; ++i)
            u.dodaj({1, zlg, kupci[std::size_t(i) % kupci.size()], i + 1, QString::number(i + 1),
                     dan.addSecs(i * 60), 1000.0 + i / 100.0, -1});
        u.zavrsi();
    }
    VisestrukiUpis r(db, s("Zi_Rac"),
                     {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zipr_Id"), s("Zir_Red_Br"),
                      s("Zir_Datum"), s("Zir_Vrednost")});
    int n = 0;
    // n runs on across pre-invoices while k starts again, so the ordinals stay unique: the third
    // pre-invoice gets invoices 5 and 6. The buyer is taken from the pre-invoice, so both
    // documents name the same one.
    for (RecordSet rs = Sql::upit(db, s("SELECT Zipr_Id, Pl_Id FROM Zi_Pred ORDER BY Zipr_Id"));
         !rs.Eof(); rs.MoveNext())
        for (int k = 0; k < kRacunaPoPredracunuRegistra; ++k, ++n)
            r.dodaj({1, zlg, rs.value(1), rs.value(0), n + 1, dan, 100.0});
    r.zavrsi();
    t.Potvrdi();
    return n;
}

// The rows the register reads, raw: the names, the invoices made from each pre-invoice (outgoing
// and retail), the currency and what was paid, as the class reads them.
double sirovaListaPredracuna(const QSqlDatabase& db, int& redova, bool samoSaLagerom = true) {
    // With samoSaLagerom set, pre-invoices without a positive Zlg_Id are left out. The seeded ones
    // all have a Zlg_Id, so either setting gives the same number of rows here.
    QElapsedTimer tm;
    tm.start();
    // The join to Zi_Rac repeats a pre-invoice for each of its invoices, so 20,000 pre-invoices
    // come back as 40,000 rows. Payments are summed in a subselect, since joining Uplate as well
    // would multiply the rows again.
    const RecordSet rs = Sql::upit(
        db, s("SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, fl.FL_PREZIME, fl.FL_IME, l.Zlg_Naziv, "
              "mg.Mag_Naziv, np.Npl_Naziv, r.Zir_Red_Br, r.Zir_Br_Dok, v.Val_Naziv, v.Val_Oznaka, "
              "m.Zim_Red_Br, m.Zim_Br_Dok, (SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE "
              "u.Zipr_Id = z.Zipr_Id) FROM Zi_Pred z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
              "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica fl ON "
              "fl.Fl_Id = z.Fl_Id LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id LEFT JOIN "
              "Nacin_Placanja np ON np.Npl_Id = z.Npl_Id LEFT JOIN Zi_Rac r ON r.Zipr_Id = "
              "z.Zipr_Id LEFT JOIN Valute v ON v.Val_Id = z.Val_Id LEFT JOIN Zim_Rac m ON "
              "m.Zipr_Id = z.Zipr_Id WHERE z.Kom_Id = 1") +
                (samoSaLagerom ? s(" AND COALESCE(z.Zlg_Id, 0) > 0") : QString()) +
                s(" ORDER BY z.Zipr_Datum, z.Zipr_Red_Br, z.Zipr_Id"));
    redova = rs.RecordCount();
    return sekundi(tm);
}

}  // namespace

bool meriRegistarPredracuna(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "registar_predracuna");
    BrojacPoruka poruke;
    const int racuna = mnogoPredracunaRegistra(db);
    const MerenjeRegistra r =
        meriRegistar<F_Zipr_Lista>([&](int& n) { return sirovaListaPredracuna(db, n); });
    std::printf(
        "%s: registar predracuna, %d predracuna i %d racuna: otvaranje %.3f s; sirovo %.3f s: "
        "odnos %.2f (cilj <= 2)\n",
        m.ime, r.redova, racuna, r.otvaranje, r.sirovo, r.otvaranje / r.sirovo);
    std::printf(
        "%s: registar predracuna, slovo u filteru kupca (%d redova): %.4f s; prolaz kroz tekstove "
        "%.4f s: odnos %.2f (cilj <= 2)\n",
        m.ime, r.prikazanih, r.kucanje, r.prolaz, r.kucanje / r.prolaz);
    zatvoriGlavnu(db);
    // The register holds one row per pre-invoice but the raw join one per invoice, hence the two
    // expected counts. The filter must also leave at least one row, otherwise the keystroke would
    // be timed over an empty result.
    return r.redova == kPredracunaRegistra && r.sirovih == racuna && r.prikazanih == r.nadjenih &&
           r.prikazanih > 0 && poruke.broj == 0;
}

bool meriRegistarPredracunaDevize(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "registar_predracuna_devize");
    BrojacPoruka poruke;
    const int racuna = mnogoPredracunaRegistra(db);
    Sql::izvrsi(db, s("INSERT INTO Valute (Val_Naziv, Val_Oznaka) VALUES ('Evro', 'BEU')"));
    // MAX keeps the subselect to a single value even if several currencies carry the same mark.
    Sql::izvrsi(db, s("UPDATE Zi_Pred SET Zipr_Kurs = 117.5, Val_Id = (SELECT MAX(Val_Id) FROM "
                      "Valute WHERE Val_Oznaka = 'BEU')"));
    std::vector<double> otvaranje, devize, sirovo;
    int redova = 0, sirovih = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        // Each of the three rounds builds a new window, so the switch to the currency view starts
        // from a newly opened register every time.
        F_Zipr_Stampa_Lista f;
        f.Show();
        otvaranje.push_back(sekundi(tm));
        // Restarted here so that the second figure holds the switch alone, without the opening.
        tm.restart();
        f.PostaviDevize(true);
        devize.push_back(sekundi(tm));
        redova = f.brojRedova();
        sirovo.push_back(sirovaListaPredracuna(db, sirovih, false));
        f.close();
    }
    const double o = medijana(otvaranje), d = medijana(devize), r = medijana(sirovo);
    // Only the currency view is divided by the raw time; the opening is printed without a ratio.
    std::printf(
        "%s: registar predracuna, %d redova (%d racuna): otvaranje %.3f s, prikaz u devizama "
        "%.3f s; sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, redova, racuna, o, d, r, d / r);
    zatvoriGlavnu(db);
    // This register must show a row per invoice, so redova is compared with racuna and not with
    // the number of pre-invoices.
    return redova == racuna && sirovih == racuna && poruke.broj == 0;
}

}  // namespace zorel::bench
