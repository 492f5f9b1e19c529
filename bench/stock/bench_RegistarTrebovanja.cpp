// The requisition register at size: 50,000 requisitions of a year, one line each with cents and
// a fractional quantity. The register opened on the year and its list rebuilt, against the raw
// query of the same rows (goal: within 2 times).
#include "bench/Velicina.h"
#include "bench/stock/Trebovanja.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/trebovanja/RegistarTrebovanja.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// Serves both as the number of rows filled and as the number the register must list.
const int kTrebovanjaRegistra = velicina(50000, 100);

// One location and one article serve all requisitions, so the volume lies in the headers and their
// single lines. Everything is committed together.
void napuniTrebovanja(const QSqlDatabase& db, int godina) {
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    const auto m = Dijalekt::motor(db);
    Transakcija t(db);
    const int lager =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                          "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
            .toInt();
    const int rob =
        Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, "
                          "Rob_Aktivna) VALUES (1, 13, 4, 'M1', 'Lim', -1) RETURNING "
                          "Rob_Id"))
            .toInt();
    QSqlQuery z(db), st(db);
    // The returned row is requested on PostgreSQL alone; elsewhere the id is read with
    // lastInsertId().
    z.prepare(s("INSERT INTO Zag_Treb (Kom_Id, Zlg_Id, Ztr_Red_Br, Ztr_Br_Dok, Ztr_Datum) VALUES "
                "(1, ?, ?, ?, ?)") +
              (pg ? s(" RETURNING Ztr_Id") : QString()));
    st.prepare(
        s("INSERT INTO Stv_Treb (Ztr_Id, Rob_Id, Str_Red_Br, Str_Kolicina, Str_Cena) "
          "VALUES (?, ?, 1, ?, 99.99)"));
    for (int i = 0; i < kTrebovanjaRegistra; ++i) {
        // Requisitions are spread evenly in ascending date order: of 50,000, i = 0 is on 1 January
        // and i = 49999 on day offset 363. The largest product, about 18.2 million, stays well
        // within int. Numbers look like 00001/30 for 2030.
        const QVariant v[] = {
            lager, i + 1, s("%1/%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(godina % 100),
            Dijalekt::zaVezivanje(
                m, QDateTime(QDate(godina, 1, 1).addDays(i * 364 / kTrebovanjaRegistra),
                             QTime(0, 0)))};
        for (int k = 0; k < 4; ++k) z.bindValue(k, v[k]);
        if (!z.exec() || (pg && !z.next())) throw Greska(s("Bench"), s("INSERT trebovanja"));
        const int id = pg ? z.value(0).toInt() : z.lastInsertId().toInt();
        // Releases the result of the header insert before the same prepared statement is bound and
        // run again.
        z.finish();
        // Quantities cycle through 3.333, 3.583, 3.833 and 4.083, so at 99.99 each line value has
        // to be computed with a fraction.
        const QVariant w[] = {id, rob, 3.333 + (i % 4) * 0.25};
        for (int c = 0; c < 3; ++c) st.bindValue(c, w[c]);
        if (!st.exec()) throw Greska(s("Bench"), s("INSERT stavke"));
    }
    t.Potvrdi();
    // Run after the commit, so that both measured queries are planned on current statistics.
    Sql::izvrsi(db, s("ANALYZE"));
}

// The rows the register lists, as one raw query of the same columns.
int siroviSpisakTrebovanja(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // No date condition is needed because all filled requisitions belong to one year. A
    // requisition without a worker gets an empty name: the two COALESCE calls leave a single
    // space, which TRIM removes.
    q.prepare(
        s("SELECT z.*, zl.Zlg_Naziv, m.Mag_Naziv, o.Oj_Naziv, TRIM(COALESCE(f.FL_PREZIME, '') || "
          "' ' || COALESCE(f.FL_IME, '')) AS Radnik, COALESCE((SELECT SUM(s.Str_Kolicina * "
          "s.Str_Cena) FROM Stv_Treb s WHERE s.Ztr_Id = z.Ztr_Id), 0) AS Ztr_Vrednost, "
          "n.Znl_Br_Dok, n.Znl_Naslov FROM Zag_Treb z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = "
          "z.Zlg_Id LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id LEFT JOIN "
          "Organizacione_Jedinice o ON o.Oj_Id = z.Oj_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = "
          "z.Fl_Id LEFT JOIN Zag_Nal n ON n.Znl_Id = z.Znl_Id WHERE z.Kom_Id = 1 ORDER BY "
          "z.Ztr_Red_Br"));
    if (!q.exec()) throw Greska(s("Bench"), s("sirovi spisak"));
    int n = 0;
    while (q.next()) ++n;
    return n;
}

}  // namespace

// Succeeds when both lists return every filled requisition; the ratios are printed for reading and
// do not fail the run.
bool izmeriRegistarTrebovanja(const char* motor,
                              const std::function<QString(const char*)>& novaBaza) {
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("registar_trebovanja"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        // Opened without the selection.
        sesija().strVrstaDelatnosti = s("TALVE");
        napuniTrebovanja(modBaza::cnBaza(), QDate::currentDate().year());

        QElapsedTimer tm;
        tm.start();
        // Construction and Show() are timed together as the opening, then Ucitaj() on the same
        // open form as the refresh.
        RegistarTrebovanja f(KodTrebovanja::TREB);
        f.Show();
        const double otvaranje = double(tm.nsecsElapsed()) / 1e9;
        tm.restart();
        f.Ucitaj();
        const double osvezavanje = double(tm.nsecsElapsed()) / 1e9;
        const int redova = f.brojRedova();
        tm.restart();
        const int sirovo = siroviSpisakTrebovanja(modBaza::cnBaza());
        const double upit = double(tm.nsecsElapsed()) / 1e9;
        // The session outlives this function, so the value is cleared as soon as the timing ends
        // and ahead of the count check, which may throw.
        sesija().strVrstaDelatnosti.clear();
        // A list of another length would make the ratios meaningless, so the run ends here before
        // printing them.
        if (redova != kTrebovanjaRegistra || sirovo != kTrebovanjaRegistra)
            throw Greska(s("Bench"), s("spisak se razlikuje"));
        std::printf("%s: registar trebovanja, %d\n", motor, kTrebovanjaRegistra);
        std::printf(
            "  otvaranje %8.3f s, osvezavanje %8.3f s, sirov upit %8.3f s: odnos %.2f i %.2f\n",
            otvaranje, osvezavanje, upit, otvaranje / upit, osvezavanje / upit);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        return false;
    }
}

}  // namespace zorel::bench
