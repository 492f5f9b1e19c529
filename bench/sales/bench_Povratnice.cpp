// Customer returns: 1,000 returns of 10 lines posted to stock through the register's "post all"
// against the same rows written raw (a transaction per return on both sides), and the register
// opened on 20,000 returns of the year against the raw query of its rows. Called from the
// invoices benchmark's main.

#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "bench/sales/Odgovori.h"
#include "bench/sales/OsnovaPorudzbi.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Lista.h"

#include <QElapsedTimer>

#include <cstdio>

namespace zorel::bench {

namespace {

// Two sizes for two benchmarks: the first is posted, the second just listed.
const int kPovratnica = velicina(1000, 10), kPovratnicaRegistra = velicina(20000, 50);
// Serves both as the lines per posted return and as the number of articles, so that each line of a
// return has its own article.
constexpr int kStavkiPov = 10;
constexpr double kKolicinaPov = 3.333, kCenaPov = 99.99, kNabavnaPov = 0;

// The ground: a location, a buyer and 10 articles holding 1,000 each at the average 0.
using OsnovaPov = OsnovaPorudzbi;

// `broj` returns of the buyer into the location dated this year, with `stavki` lines each.
void napraviPovratnice(const QSqlDatabase& db, const OsnovaPov& o, int broj, int stavki) {
    // Both benchmarks fill their returns here, so what SirovoKnjizenjePov expects of line numbers
    // and articles is decided here.
    Transakcija t(db);
    const int godina = Sat::danas().year();
    {
        VisestrukiUpis z(db, s("Zi_Pov"),
                         {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zip_Red_Br"), s("Zip_Br_Dok"),
                          s("Zip_Datum")});
        // Returns are 10 minutes apart from 1 January. The last of 20,000 is 11,999,400 seconds
        // in, on the 139th day of the year, which is before the 20 June that both benchmarks set
        // as today.
        for (int i = 0; i < broj; ++i)
            z.dodaj({1, o.zlg, o.pl, i + 1, s("%1/26").arg(i + 1),
                     QDate(godina, 1, 1).startOfDay().addSecs(qint64(i) * 600)});
        z.zavrsi();
    }
    VisestrukiUpis st(db, s("Si_Pov"),
                      {s("Zip_Id"), s("Rob_Id"), s("Sip_Red_Br"), s("Sip_Kolicina"), s("Sip_Cena"),
                       s("Sip_Prod_Cena")});
    // Line k + 1 always gets article k, wrapping after ten. SirovoKnjizenjePov::knjizi depends on
    // that pairing when it updates positions and lines from one counter.
    for (RecordSet rs = Sql::upit(db, s("SELECT Zip_Id FROM Zi_Pov ORDER BY Zip_Id")); !rs.Eof();
         rs.MoveNext())
        for (int k = 0; k < stavki; ++k)
            st.dodaj({rs.value(0), o.roba[size_t(k % kStavkiPov)], k + 1, kKolicinaPov, kNabavnaPov,
                      kCenaPov});
    st.zavrsi();
    t.Potvrdi();
}

// The register opened on the year's returns: the selection confirmed as it is proposed.
std::unique_ptr<F_Povratnica_Kupcu_Lista> otvoriRegistarPov() {
    // The handler must be in place before Show, where the selection is asked for: it sets
    // blnSelektovati on the object it is handed and answers 1. It is replaced by an empty one
    // straight after, so it does not answer anything the caller does later with the register.
    Modalno::postaviRukovaoca([](QObject* o) {
        o->setProperty("blnSelektovati", true);
        return 1;
    });
    auto f = std::make_unique<F_Povratnica_Kupcu_Lista>();
    f->Show();
    Modalno::postaviRukovaoca({});
    return f;
}

// The rows a posting of one return changes, raw, a transaction per return: every position's
// negative issue, the line's average and selling price, the journal row and the header's flag.
class SirovoKnjizenjePov {
  public:
    // knjizi calls the statements by position: 0 the stock position, 1 the return's line, 2 the
    // journal, 3 the header's flag. A change of order here has to be followed there.
    explicit SirovoKnjizenjePov(const QSqlDatabase& db)
        : d_(db, {s("UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = "
                    "Slg_Nab_Vred_Izl + ? WHERE Zlg_Id = ? AND Rob_Id = ?"),
                  s("UPDATE Si_Pov SET Sip_Cena = ?, Sip_Prod_Cena = ? WHERE Zip_Id = ? AND "
                    "Sip_Red_Br = ?"),
                  s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                    "Dnev_Ident, Dnev_Knj) VALUES (1, (SELECT Dok_Id FROM Dokument WHERE "
                    "Dok_Oznaka = 'IPOV'), ?, ?, 'IPOV', ?, -1)"),
                  s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = -1 WHERE Zip_Id = ?")}) {}

    // Expects a return with exactly kStavkiPov lines made by napraviPovratnice. All its writes are
    // in one transaction, so a return is posted whole or not at all.
    void knjizi(const OsnovaPov& o, int zipId) {
        d_.zapocni();
        d_.upisi(2, {++brojDnevnika_, Sat::danas().startOfDay(), zipId});
        for (int r = 0; r < kStavkiPov; ++r) {
            // A return is booked as a negative issue, not as a receipt: a position with 1,000 in
            // and 0 out gets -3.333 out and so holds 1,003.333. The value moves by 0 because the
            // average cost is 0.
            d_.upisi(0, {-kKolicinaPov, -kKolicinaPov * kNabavnaPov, o.zlg, o.roba[size_t(r)]});
            d_.upisi(1, {kNabavnaPov, kCenaPov, zipId, r + 1});
        }
        d_.upisi(3, {zipId});
        d_.potvrdi();
    }

  private:
    SiroviUpisi d_;
    // Counted in the object, so numbering needs no query: the first return gets 900001 and each
    // later one the next number.
    int brojDnevnika_ = 900000;
};

}  // namespace

// Each side posts once, as posting changes the data. The result covers the register's side: its
// row count, the answers used up and every return flagged as posted.
bool meriPovratnice(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "povratnice");
    brojiNaredbe(db);
    // The fixed clock has to be set before the returns are made, since they take their year from
    // it.
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    std::printf("%s: povratnice kupaca\n", m.ime);
    const OsnovaPov o = osnovaPorudzbi(db, kStavkiPov);
    napraviPovratnice(db, o, kPovratnica, kStavkiPov);
    bool dobro = true;

    // ---- "Post all" through the register
    double knjizenje = 0;
    long naredbi = 0;
    {
        // Built before the register opens and checked after it closes, when ostalo must be 0.
        OdgovorDa da(3);
        auto f = otvoriRegistarPov();
        dobro = f->brojRedova() == kPovratnica && dobro;
        // Zeroed after the opening, so that just the statements of the posting are counted.
        gNaredbi = 0;
        QElapsedTimer tm;
        tm.start();
        f->KnjizenjeSvihURobno();
        knjizenje = sekundi(tm);
        naredbi = gNaredbi;
        f->close();
        dobro = da.ostalo == 0 && dobro;
    }
    // One return left without the flag makes the whole run fail, whatever the time was.
    dobro =
        dobro &&
        Sql::skalar(db, s("SELECT COUNT(*) FROM Zi_Pov WHERE Zip_Proknjizeno_Rob = 0")).toInt() ==
            0;

    // ---- The same rows raw, for the same returns unposted by hand
    Sql::izvrsi(db, s("UPDATE Zi_Pov SET Zip_Proknjizeno_Rob = 0"));
    // The journal rows of the first posting go, and the raw pass writes its own. The stock
    // positions keep what the register booked, so the raw pass adds to them; it is there for its
    // time, and its figures are not compared.
    Sql::izvrsi(db, s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'IPOV'"));
    std::vector<int> ids;
    for (RecordSet rs = Sql::upit(db, s("SELECT Zip_Id FROM Zi_Pov ORDER BY Zip_Id")); !rs.Eof();
         rs.MoveNext())
        ids.push_back(rs.value(0).toInt());
    QElapsedTimer tm;
    double sirovo = 0;
    {
        // Set up before the timer starts, so here the raw time covers the postings alone. The
        // block also ends the object's life before the connection is closed.
        SirovoKnjizenjePov sirovoKnjizenje(db);
        tm.start();
        for (int id : ids) sirovoKnjizenje.knjizi(o, id);
        sirovo = sekundi(tm);
    }
    std::printf("  %-44s %8.3f s, sirovo %8.3f s: odnos %.2f (cilj <= 3)",
                "knjizenje svih 1000 povratnica x 10:", knjizenje, sirovo, knjizenje / sirovo);
    // Divided by the lines of all returns, not by the returns: 10,000 at full size.
    if (naredbi) std::printf(", %.1f naredbi/stavci", double(naredbi) / (kPovratnica * kStavkiPov));
    std::printf("\n");
    // Takes the fixed clock away again, so that what runs after this benchmark does not inherit
    // the date.
    Sat::postavi({});
    if (!dobro) std::fprintf(stderr, "povratnice: pogresno knjizenje\n");
    zatvoriGlavnu(db);
    return dobro;
}

bool meriRegistarPovratnica(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "registar_povratnica");
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
    BrojacPoruka poruke;
    const OsnovaPov o = osnovaPorudzbi(db, kStavkiPov);
    // Two lines a return are enough here, where the lines matter just for the two sums per row.
    napraviPovratnice(db, o, kPovratnicaRegistra, 2);
    std::vector<double> otvaranje, sirovo;
    int redova = 0, sirovih = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        // The time covers creating the register, answering its selection and loading the rows;
        // closing it falls before the restart and is left out.
        auto f = otvoriRegistarPov();
        otvaranje.push_back(sekundi(tm));
        redova = f->brojRedova();
        f->close();
        tm.restart();
        // LEFT JOINs keep a return whose unit, persons, store or invoice is not filled in, and
        // napraviPovratnice fills none of these. The two sums are subqueries per return, so
        // joining the lines does not multiply the rows.
        sirovih = sirovUpit(
            db,
            s("SELECT z.Zip_Id, z.Pl_Id, pl.Pl_Naziv, pl.Pl_Stara_Sifra, z.Pj_Id_Kupca, "
              "pj.Pj_Naziv, z.Fl_Id, fl.FL_PREZIME, fl.FL_IME, z.Fl_Id_Prodavac, pr.FL_PREZIME, "
              "z.Zlg_Id, l.Zlg_Naziv, l.Zlg_Prod_Cen, z.Mag_Id, mg.Mag_Naziv, z.Zir_Id, "
              "r.Zir_Br_Dok, z.Zip_Red_Br, z.Zip_Br_Dok, z.Zip_Datum, z.Zip_Napomena, (SELECT "
              "SUM(x.Sip_Kolicina * x.Sip_Cena) FROM Si_Pov x WHERE x.Zip_Id = z.Zip_Id), (SELECT "
              "SUM(x.Sip_Kolicina * x.Sip_Prod_Cena) FROM Si_Pov x WHERE x.Zip_Id = z.Zip_Id), "
              "z.Zip_Proknjizeno_Rob, z.Zip_Proknjizeno_Fin, z.Zip_Storno FROM Zi_Pov z LEFT JOIN "
              "Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = "
              "z.Pj_Id_Kupca LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN "
              "Fizicka_Lica pr ON pr.Fl_Id = z.Fl_Id_Prodavac LEFT JOIN Zag_Lag l ON l.Zlg_Id = "
              "z.Zlg_Id LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id LEFT JOIN Zi_Rac r ON "
              "r.Zir_Id = z.Zir_Id WHERE z.Kom_Id = 1 ORDER BY z.Zip_Red_Br, z.Zip_Id"),
            {});
        sirovo.push_back(sekundi(tm));
    }
    const double o1 = medijana(otvaranje), s1 = medijana(sirovo);
    std::printf(
        "%s: registar povratnica, %d povratnica: otvaranje %.3f s; sirovo %.3f s: odnos "
        "%.2f (cilj <= 2)\n",
        m.ime, redova, o1, s1, o1 / s1);
    Sat::postavi({});
    zatvoriGlavnu(db);
    // Both sides must list every return made, so a period or selection that leaves some out fails
    // the run. A counted message fails it as well.
    return redova == kPovratnicaRegistra && sirovih == kPovratnicaRegistra && poruke.broj == 0;
}

}  // namespace zorel::bench
