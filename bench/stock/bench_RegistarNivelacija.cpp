// The price-levelling register at size: 10 years of 5,000 levellings of two lines each (3.333 @
// 99.99 -> 105.50 and 7.5 @ 80.00 -> 92.40, at the general and the reduced rate). The register
// opened with the current year's selection and its list rebuilt, against the raw query of the
// same header rows with their per-rate values (goal: within 2 times).
#include "bench/Velicina.h"
#include "bench/stock/Nivelacije.h"

#include "bench/Merenja.h"
#include "core/Modalno.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/nivelacije/F_Nivelacije_List.h"
#include "stock/nivelacije/F_Nivelacije_Sel.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// A ten-year history of price levellings is seeded, then the register's opening and refresh are
// timed against one raw query. A modal handler is installed first, so the selection dialog is
// confirmed in code while the register opens. The register must list one year's documents and the
// raw query all ten years', and both counts are checked before the ratios are printed. The handler
// is removed on success and on failure alike.
constexpr int kGodinaNivelacija = 10;
// Also the divisor that spreads the dates over a year, so it must stay above zero.
const int kNivelacijaPoGodini = velicina(5000, 10);

// Seeds one location, two articles and all levellings in a single transaction; `godina` is the
// last year filled, not the first.
void napuniNivelacije(const QSqlDatabase& db, int godina) {
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    const auto m = Dijalekt::motor(db);
    Transakcija t(db);
    const int lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                        "Zlg_Prod_Cen, Zlg_Maloprodaja, Zlg_Aktivan) VALUES (1, 1, "
                                        "'Prodavnica', -1, -1, -1) RETURNING Zlg_Id"))
                          .toInt();
    int robe[2];
    // The article's Por_Id alone decides its tax rate. The :s value is used twice in the
    // statement, giving code and name the same text.
    for (int a = 0; a < 2; ++a)
        robe[a] = Sql::skalar(db,
                              s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, "
                                "Rob_Aktivna) VALUES (1, 13, :p, :s, :s, -1) RETURNING Rob_Id"),
                              {{s("p"), a == 0 ? 3 : 2}, {s("s"), s("A%1").arg(a)}})
                      .toInt();
    QSqlQuery z(db), st(db);
    z.prepare(s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum, "
                "Zniv_Datum_Knjizenja) VALUES (1, ?, ?, ?, ?, ?)") +
              (pg ? s(" RETURNING Zniv_Id") : QString()));
    // Seven values are bound per line; the purchase price is the constant 60.
    st.prepare(
        s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
          "Sniv_Stara_Cena, Sniv_Nova_Cena, Sniv_Nova_Cena_Bez_PDV, Sniv_Nab_Cena) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, 60)"));
    for (int g = 0; g < kGodinaNivelacija; ++g)
        for (int i = 0; i < kNivelacijaPoGodini; ++i) {
            // Years run oldest first and end at `godina`: for 2025, g = 0 gives 2016 and g = 9
            // gives 2025.
            const int god = godina - kGodinaNivelacija + 1 + g;
            const QVariant dan = Dijalekt::zaVezivanje(
                m, QDateTime(QDate(god, 1, 1).addDays(i * 364 / kNivelacijaPoGodini), QTime(0, 0)));
            // Ordinals restart each year, so 0001/16 and 0001/17 both carry ordinal 1. The same
            // day serves as document date and posting date.
            const QVariant v[] = {lager, i + 1,
                                  s("%1/%2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(god % 100),
                                  dan, dan};
            for (int k = 0; k < 5; ++k) z.bindValue(k, v[k]);
            // On PostgreSQL the id arrives as a row that must be fetched; finish() below then
            // frees the statement for its next run.
            if (!z.exec() || (pg && !z.next())) throw Greska(s("Bench"), s("INSERT nivelacije"));
            const int id = pg ? z.value(0).toInt() : z.lastInsertId().toInt();
            z.finish();
            const QVariant w[2][6] = {{id, robe[0], 1, 3.333, 99.99, 105.50},
                                      {id, robe[1], 2, 7.5, 80.00, 92.40}};
            for (const auto& red : w) {
                for (int c = 0; c < 6; ++c) st.bindValue(c, red[c]);
                // The new price is bound a second time, because the array holds six values and the
                // statement takes seven.
                st.bindValue(6, red[5]);
                if (!st.exec()) throw Greska(s("Bench"), s("INSERT stavke nivelacije"));
            }
        }
    // Committed before ANALYZE, so the statistics cover the complete load.
    t.Potvrdi();
    Sql::izvrsi(db, s("ANALYZE"));
}

// Every levelling's header with its location and per-rate values, as one raw query.
int siroveNivelacije(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // A line's value is the price change times quantity: (92.40 - 80.00) * 7.5 = 93.00, of which
    // 93.00 * 8 / 108 = 6.89 is tax at 8 %. Rates above 8 go to the _18 columns, the rest, a
    // missing rate included, to the _8 ones. Summing per document before the join keeps one row
    // per header.
    q.prepare(
        s("SELECT z.*, zl.Zlg_Naziv, zl.Zlg_Finansijski, t.Vrednost_18, t.Vrednost_8, "
          "t.Porez_18, t.Porez_8 FROM Zag_Niv z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id "
          "LEFT JOIN (SELECT sn.Zniv_Id, SUM(CASE WHEN po.Por_Stopa > 8 THEN (sn.Sniv_Nova_Cena "
          "- sn.Sniv_Stara_Cena) * sn.Sniv_Kolicina ELSE 0 END) AS Vrednost_18, SUM(CASE WHEN "
          "po.Por_Stopa > 8 THEN 0 ELSE (sn.Sniv_Nova_Cena - sn.Sniv_Stara_Cena) * "
          "sn.Sniv_Kolicina END) AS Vrednost_8, SUM(CASE WHEN po.Por_Stopa > 8 THEN "
          "(sn.Sniv_Nova_Cena - sn.Sniv_Stara_Cena) * sn.Sniv_Kolicina * po.Por_Stopa / (100 + "
          "po.Por_Stopa) ELSE 0 END) AS Porez_18, SUM(CASE WHEN po.Por_Stopa > 8 THEN 0 ELSE "
          "(sn.Sniv_Nova_Cena - sn.Sniv_Stara_Cena) * sn.Sniv_Kolicina * po.Por_Stopa / (100 + "
          "po.Por_Stopa) END) AS Porez_8 FROM Stv_Niv sn LEFT JOIN Roba ro ON ro.Rob_Id = "
          "sn.Rob_Id LEFT JOIN Porezi po ON po.Por_Id = ro.Por_Id GROUP BY sn.Zniv_Id) t ON "
          "t.Zniv_Id = z.Zniv_Id WHERE z.Kom_Id = 1 ORDER BY z.Zniv_Red_Br, z.Zniv_Id"));
    if (!q.exec()) throw Greska(s("Bench"), s("sirove nivelacije"));
    // Reading to the end makes the timing include fetching all rows, not just executing the query.
    int n = 0;
    while (q.next()) ++n;
    return n;
}

}  // namespace

bool izmeriRegistarNivelacija(const char* motor,
                              const std::function<QString(const char*)>& novaBaza) {
    // Answers each modal request with 1 and marks the selection form as confirmed; its other
    // fields are left as they are. It has to be in place before the register is opened.
    Modalno::postaviRukovaoca([](QObject* o) {
        if (auto* sel = qobject_cast<F_Nivelacije_Sel*>(o)) sel->blnSelektovati = true;
        return 1;
    });
    // Clears the handler, which would otherwise stay installed for whatever runs next; called on
    // both exits.
    const auto kraj = [] { Modalno::postaviRukovaoca({}); };
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("registar_nivelacija"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        napuniNivelacije(modBaza::cnBaza(), QDate::currentDate().year());

        F_Nivelacije_List f;
        const OtvaranjeRegistra o = otvoriRegistar(f);
        QElapsedTimer tm;
        tm.start();
        // Covers all ten years, while the register shows only one.
        const int sirovo = siroveNivelacije(modBaza::cnBaza());
        const double upit = double(tm.nsecsElapsed()) / 1e9;
        // At full size the register must hold 5,000 rows and the raw query 50,000; a register
        // count of 50,000 would mean the year's selection was not applied.
        if (o.redova != kNivelacijaPoGodini || sirovo != kGodinaNivelacija * kNivelacijaPoGodini)
            throw Greska(s("Bench"), s("spisak nivelacija se razlikuje"));
        std::printf("%s: registar nivelacija, %d godina x %d\n", motor, kGodinaNivelacija,
                    kNivelacijaPoGodini);
        // Both ratios divide the register's time for one year by the raw time for all years.
        std::printf(
            "  otvaranje %8.3f s, osvezavanje %8.3f s, sirov upit svih %8.3f s: odnos %.2f "
            "i %.2f\n",
            o.otvaranje, o.osvezavanje, upit, o.otvaranje / upit, o.osvezavanje / upit);
        kraj();
        return true;
    } catch (const std::exception& e) {
        kraj();
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        return false;
    }
}

}  // namespace zorel::bench
