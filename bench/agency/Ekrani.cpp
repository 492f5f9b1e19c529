/*
 * Loads the agency's screens through the program's own classes, prints how long each took beside a
 * goal, and compares what was read with the figures in Podaci. Reads without a raw counterpart go
 * through vreme and red; the trial balance and the two invoice registers go through uKrugovima,
 * which alternates our read with a raw query; kucaj times typing in the two choosers. Each read is
 * a callback returning its row count, which lands in a variable of izmeriEkrane and is checked
 * there. The firm is put in the session first, since none of the screen calls takes it as an
 * argument.
 */
#include "bench/agency/Ekrani.h"

#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/nalozi/clsFin.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/ListaRacuna.h"
#include "ui/RecordSetModel.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

namespace zorel::bench {
namespace {

constexpr int kPonavljanja = 3;
constexpr int kStrana = 40;  // rows of the register's first page

// The median time of a few runs of `f`, which returns the rows it read.
template <class F>
double vreme(F f, int& redova) {
    std::vector<double> t;
    QElapsedTimer tm;
    for (int i = 0; i < kPonavljanja; ++i) {
        tm.restart();
        // Whatever f builds locally is also destroyed inside the timed span. Each run overwrites
        // redova, so the caller checks the count of the last one.
        redova = f();
        t.push_back(sekundi(tm));
    }
    return medijana(t);
}

// The goal is printed for the reader and compared with nothing: a slow read does not make
// izmeriEkrane return false.
void red(const char* sta, double sek, int redova, double cilj) {
    std::printf("  %-36s %8.3f s  (%d redova); cilj < %.2f s\n", sta, sek, redova, cilj);
}

bool proveri(const char* sta, int imamo, int ocekujemo) {
    if (imamo == ocekujemo) return true;
    std::fprintf(stderr, "%s: %d redova, ocekivano %d\n", sta, imamo, ocekujemo);
    return false;
}

// Types `tekst` letter by letter into the box and deletes it again; each keystroke is timed
// until the grid has painted the rows it shows.
void kucaj(QLineEdit* polje, QTableView* grid, const QString& tekst, const char* opis) {
    std::vector<double> ms;
    QElapsedTimer tm;
    // setText emits textChanged but not textEdited, so the time covers what hangs on the former.
    // repaint() paints at once, where update() would only queue the painting and leave it outside
    // the measured span.
    const auto taster = [&](const QString& t) {
        tm.restart();
        polje->setText(t);
        grid->viewport()->repaint();
        ms.push_back(double(tm.nsecsElapsed()) / 1e6);
    };
    for (int i = 1; i <= tekst.size(); ++i) taster(tekst.left(i));
    // Starts one letter short because the full text is already in the box and setting it again
    // would change nothing. It ends with the empty text, so "marko pro", nine letters, gives 9 + 9
    // = 18 timings.
    for (int i = int(tekst.size()) - 1; i >= 0; --i) taster(tekst.left(i));
    // max_element is dereferenced and the sum divided by the count, so tekst must have at least
    // one letter.
    std::printf("  %-36s najvise %6.1f ms, prosek %6.1f ms po tasteru; cilj < 50 ms\n", opis,
                *std::max_element(ms.begin(), ms.end()),
                std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size()));
}

// The outgoing invoices of the firm's year with the columns the register reads: the buyer, the
// location, the units, the kind, pre-invoice, order and currency, the purchase value and margin
// of the lines, the delivery notes counted.
const char* const kSirovaListaRacuna =
    "SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, fl.Fl_Adresa, fl.Fl_Telefon, "
    "fl.Fl_Mobilni, fl.Fl_Prezime, fl.Fl_Ime, pjk.Pj_Red_Br, pju.Pj_Red_Br, pju.Pj_Naziv, "
    "l.Zlg_Naziv, l.Zlg_Prod_Cen, l.Zlg_Finansijski, mg.Mag_Naziv, ti.Tir_Naziv, ti.Tir_Oznaka, "
    "pr.Zipr_Red_Br, po.Zipor_Red_Br, va.Val_Oznaka, st.Nabavna_Vrednost, st.RuC, ot.Otp "
    "FROM Zi_Rac z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
    "LEFT JOIN Poslovne_Jedinice pjk ON pjk.Pj_Id = z.Pj_Id_Komitenta "
    "LEFT JOIN Poslovne_Jedinice pju ON pju.Pj_Id = z.Pj_Id_Kupca "
    "LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id "
    "LEFT JOIN Tipovi_Izlaznih_Racuna ti ON ti.Tir_Id = z.Tir_Id "
    "LEFT JOIN Zi_Pred pr ON pr.Zipr_Id = z.Zipr_Id "
    "LEFT JOIN Zi_Por po ON po.Zipor_Id = z.Zipor_Id "
    "LEFT JOIN Valute va ON va.Val_Id = z.Val_Id "
    "LEFT JOIN (SELECT s.Zir_Id, SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS Nabavna_Vrednost, "
    "SUM(s.Sir_Kolicina * (s.Sir_Cena * (100 - s.Sir_Rabat) / 100 - s.Sir_Pros_Cen)) AS RuC "
    "FROM Si_Rac s JOIN Zi_Rac r ON r.Zir_Id = s.Zir_Id WHERE r.Kom_Id = :k1 AND r.Zir_Datum >= "
    ":od1 AND r.Zir_Datum < :do1 GROUP BY s.Zir_Id) st ON st.Zir_Id = z.Zir_Id "
    "LEFT JOIN (SELECT o.Zir_Id, COUNT(*) AS Otp FROM Zi_Otp o JOIN Zi_Rac r ON r.Zir_Id = "
    "o.Zir_Id WHERE r.Kom_Id = :k2 AND r.Zir_Datum >= :od2 AND r.Zir_Datum < :do2 GROUP BY "
    "o.Zir_Id) ot ON ot.Zir_Id = z.Zir_Id WHERE z.Kom_Id = :k AND z.Zir_Datum >= :od AND "
    "z.Zir_Datum < :do ORDER BY z.Zir_Datum, z.Zir_Red_Br";

// The domestic incoming invoices booked in the firm's year with the register's columns: the
// supplier, the location, the goods receipts counted and the selling value of the lines.
const char* const kSirovaListaUlaznih =
    "SELECT z.Zur_Id, z.Pl_Id, z.Zlg_Id, z.Zur_Red_Br, z.Zur_Br_Dok, z.Zur_Datum, z.Zur_Valuta, "
    "z.Zur_Datum_Knjizenja, z.Zur_Vrednost, z.Zur_Porez, z.Zur_Proknjizeno, "
    "z.Zur_Proknjizeno_Fin, z.Zur_Storno, pl.Pl_Naziv, l.Zlg_Naziv, l.Zlg_Prod_Cen, "
    "COALESCE(pr.Pri, 0) AS Pri, st.Prodajna_Vrednost FROM Zu_Rac z JOIN Zag_Lag l ON l.Zlg_Id "
    "= z.Zlg_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN (SELECT p.Zur_Id, "
    "COUNT(*) AS Pri FROM Zu_Pri p JOIN Zu_Rac r ON r.Zur_Id = p.Zur_Id WHERE r.Kom_Id = :k1 "
    "AND r.Zur_Datum_Knjizenja >= :od1 AND r.Zur_Datum_Knjizenja < :do1 GROUP BY p.Zur_Id) pr "
    "ON pr.Zur_Id = z.Zur_Id LEFT JOIN (SELECT s.Zur_Id, SUM(s.Sur_Kolicina * s.Sur_Prod_Cen) "
    "AS Prodajna_Vrednost FROM Su_Rac s JOIN Zu_Rac r ON r.Zur_Id = s.Zur_Id WHERE r.Kom_Id = "
    ":k2 AND r.Zur_Datum_Knjizenja >= :od2 AND r.Zur_Datum_Knjizenja < :do2 GROUP BY s.Zur_Id) "
    "st ON st.Zur_Id = z.Zur_Id WHERE z.Kom_Id = :k AND z.Zur_Ino = 0 AND "
    "z.Zur_Datum_Knjizenja >= :od AND z.Zur_Datum_Knjizenja < :do ORDER BY z.Zur_Datum, "
    "z.Zur_Red_Br";

constexpr int kKrugova = 8;

// Ours and raw timed in turn over kKrugova rounds, printed as "sta (rows)" with the goal: min
// and median, the statements of each, and the first run of each apart (on PostgreSQL the plan
// made for the values bound, before the server may keep a generic one). The rows each read last.
void uKrugovima(const QSqlDatabase& db, const char* sta, double cilj,
                const std::function<int()>& nas, const std::function<int()>& sirov, int& redova,
                int& sirovih) {
    // Index 0 is our side and 1 the raw one. The value -1 means "not run yet"; an elapsed time is
    // never negative, so only the first run of a side is stored.
    double prvi[2] = {-1, -1};
    const auto sekunde = [&prvi](const std::function<int()>& f, int& n, int strana) {
        // The closure keeps f, n and prvi by reference. That holds because all three live in
        // uKrugovima or its caller until naizmenicno has returned.
        return [&f, &n, &prvi, strana] {
            QElapsedTimer tm;
            tm.start();
            n = f();
            const double t = sekundi(tm);
            if (prvi[strana] < 0) prvi[strana] = t;
            return t;
        };
    };
    const Naizmenicno r = naizmenicno<BrojacNaredbi>(db, kKrugova, sekunde(nas, redova, 0),
                                                     sekunde(sirov, sirovih, 1));
    // The temporary made by toUtf8() lives until the end of this statement, so the pointer is good
    // for the ispisi call and must not be kept longer.
    r.ispisi(
        QStringLiteral("%1 (%2 redova)").arg(QLatin1String(sta)).arg(redova).toUtf8().constData(),
        cilj);
    std::printf("    prvi put %.2f ms, sirovo %.2f ms\n", prvi[0] * 1e3, prvi[1] * 1e3);
}

// A register's opening of the firm's year against its raw query, in turn.
void registar(const QSqlDatabase& db, const char* sta, const std::function<int()>& nas,
              const char* sirov, const Sql::Vezivanja& period, int& redova, int& sirovih) {
    // The raw list queries name the firm and the period three times, once outside and once in each
    // of two subqueries, under separate names. Three bindings k, od, do therefore become nine: k,
    // od, do, k1, od1, do1, k2, od2, do2. The names in `period` must match the query's without
    // their digit.
    Sql::Vezivanja v;
    for (const char* k : {"", "1", "2"})
        for (const auto& x : period) v.push_back({x.ime + QLatin1String(k), x.vrednost});
    uKrugovima(
        db, sta, 2, nas, [&] { return sirovUpit(db, QString::fromLatin1(sirov), v); }, redova,
        sirovih);
}

}  // namespace

bool izmeriEkrane(const QSqlDatabase& db, const Podaci& p, const char* motor) {
    sesija().lngKomId = p.komId;
    const QDate od(p.godina, 1, 1), doDana(p.godina, 12, 31);
    const QDateTime dtOd(od, QTime(0, 0)), dtDo(doDana, QTime(0, 0));
    std::printf("%s: firma %d, godina %d\n", motor, p.komId, p.godina);
    bool ok = true;
    // Reused by every read below, so each check has to stand before the next measurement
    // overwrites it.
    int n = 0;

    double t = vreme(
        [&] {
            clsZKN_BUS zkn;
            // No list has -1 rows, so a failed listing is reported by proveri as a wrong count.
            if (!zkn.Izlistaj(0, 0, dtOd, dtDo, 0, QDateTime(), QDateTime())) return -1;
            RecordSetModel model(zkn.rsLista);
            // Asks for the display value of each cell in the first 40 rows, or fewer in a short
            // list, as a view does to paint a page. The count returned is still that of the whole
            // list.
            for (int r = 0; r < std::min(kStrana, model.rowCount()); ++r)
                for (int k = 0; k < model.columnCount(); ++k) (void)model.index(r, k).data();
            return model.rowCount();
        },
        n);
    red("nalozi godine (prva strana)", t, n, 0.5);
    // proveri stands before `&& ok` so that it runs and reports even after an earlier check has
    // failed; the other way round, one mismatch would silence the rest.
    ok = proveri("nalozi godine", n, p.nalogaGodine) && ok;

    const Sql::Vezivanja period{{s("KomId"), p.komId},
                                {s("Od"), dtOd},
                                {s("Do"), QDateTime(doDana.addDays(1), QTime(0, 0))}};
    double duguje = 0;
    int sirovih = 0;
    uKrugovima(
        db, "bruto bilans", 1.5,
        [&] { return clsFin::RedoviBrutoBilansa(od, doDana, false).RecordCount(); },
        [&] { return sirovBrutoBilansPoKontu(db, period, &duguje); }, n, sirovih);
    // The raw query fills duguje, so the sum ties the raw result to the generated total, and n
    // ties our rows to the raw ones. Sums of doubles vary with the order of adding, hence a
    // relative tolerance: a total of 5,000,000 may differ by 0.005, and a total below 1 by 1e-9.
    // Our list may have more rows than the raw one, but not fewer.
    if (std::abs(duguje - p.duguje) > 1e-9 * std::max(1.0, std::abs(p.duguje)) || n < sirovih) {
        std::fprintf(stderr, "bruto bilans: %d redova, duguje %.2f; sirovo %d, generisano %.2f\n",
                     n, duguje, sirovih, p.duguje);
        ok = false;
    }

    t = vreme(
        [&] {
            return ledger::izvestaji::KarticaKonta(p.konKartice, 0, od, doDana, true, {})
                .RecordCount();
        },
        n);
    red("kartica konta", t, n, 0.3);
    ok = proveri("kartica konta", n, p.stavkiKonta) && ok;

    t = vreme(
        [&] { return ledger::izvestaji::KarticaPartnera(p.plKartice, od, doDana).RecordCount(); },
        n);
    red("kartica partnera", t, n, 0.3);
    ok = proveri("kartica partnera", n, p.stavkiPartnera) && ok;

    {
        // The raw list queries test `< :do`, so the end is the first midnight after the year: for
        // 2025 that is 2026-01-01 00:00. With dtDo, 2025-12-31 00:00, the invoices of the last day
        // would drop out.
        const Sql::Vezivanja godina{{s("k"), p.komId},
                                    {s("od"), dtOd},
                                    {s("do"), QDateTime(doDana.addDays(1), QTime(0, 0))}};
        int sirovih = 0;
        registar(
            db, "izlazni racuni godine",
            [&] {
                SelekcijaRacuna sel;
                // The defaults go in first so that the year's bounds have the last word. The
                // period is given twice: through UslovZir to the class that loads the invoices,
                // and through SelekcijaRacuna to the list built from its record set.
                IrLista::PostaviPodrazumevanuSelekciju(sel);
                sel.dtOd = dtOd;
                sel.dtDo = dtDo;
                UslovZir u;
                u.od = dtOd;
                u.doDatuma = dtDo;
                clsZir z;
                z.NapuniListu(u);
                RecordSetModel model(IrLista::NapuniListu(z.rsLista, sel, 0, 0, false));
                return model.rowCount();
            },
            kSirovaListaRacuna, godina, n, sirovih);
        // The raw count is checked only when ours matched, as && stops at the first false. If just
        // the raw one differs, look at the query text rather than the register.
        ok = proveri("izlazni racuni godine", n, p.racunaGodine) &&
             proveri("izlazni racuni godine, sirovo", sirovih, p.racunaGodine) && ok;
        // Built once outside the callback, so a round times Ucitaj and the row count, not the
        // form's construction. The period is set on the booking dates, the column the raw query
        // filters by.
        F_Ur_Lista f;
        f.dtKnjOd = dtOd;
        f.dtKnjDo = dtDo;
        registar(
            db, "ulazni racuni godine",
            [&] {
                f.Ucitaj();
                return f.brojRedova();
            },
            kSirovaListaUlaznih, godina, n, sirovih);
        ok = proveri("ulazni racuni godine", n, p.ulaznihGodine) &&
             proveri("ulazni racuni godine, sirovo", sirovih, p.ulaznihGodine) && ok;
    }
    {
        F_PL_Izbor f;
        f.Ucitaj();
        // The form has to be visible, because repaint() does nothing on a hidden widget. Loading
        // and showing come before the first timed keystroke and are not measured.
        f.show();
        // The grid is looked up by its object name and findChild returns null for an unknown one,
        // so a rename in the form has to be followed here.
        kucaj(f.txtFilter(2), f.findChild<QTableView*>(s("Z_Grid")), s("marko pro"),
              "F_PL_Izbor, naziv:");
    }
    {
        // The block around each chooser destroys it at the end, so the partner form is gone before
        // typing starts in this one.
        F_Roba_Izbor f;
        f.Ucitaj();
        f.show();
        kucaj(f.polje(F_Roba_Izbor::Naziv), f.findChild<QTableView*>(s("Z_Grid")), s("kafa mle"),
              "F_Roba_Izbor, naziv:");
    }
    return ok;
}

}  // namespace zorel::bench
