#include "bench/agency/Ekrani.h"

#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/nalozi/clsFin.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/RecordSetModel.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
        redova = f();
        t.push_back(sekundi(tm));
    }
    return medijana(t);
}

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
    const auto taster = [&](const QString& t) {
        tm.restart();
        polje->setText(t);
        grid->viewport()->repaint();
        ms.push_back(double(tm.nsecsElapsed()) / 1e6);
    };
    for (int i = 1; i <= tekst.size(); ++i) taster(tekst.left(i));
    for (int i = int(tekst.size()) - 1; i >= 0; --i) taster(tekst.left(i));
    std::printf("  %-36s najvise %6.1f ms, prosek %6.1f ms po tasteru; cilj < 50 ms\n", opis,
                *std::max_element(ms.begin(), ms.end()),
                std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size()));
}

}  // namespace

bool izmeriEkrane(const QSqlDatabase& db, const Podaci& p, const char* motor) {
    sesija().lngKomId = p.komId;
    const QDate od(p.godina, 1, 1), doDana(p.godina, 12, 31);
    const QDateTime dtOd(od, QTime(0, 0)), dtDo(doDana, QTime(0, 0));
    std::printf("%s: firma %d, godina %d\n", motor, p.komId, p.godina);
    bool ok = true;
    int n = 0;

    double t = vreme(
        [&] {
            clsZKN_BUS zkn;
            if (!zkn.Izlistaj(0, 0, dtOd, dtDo, 0, QDateTime(), QDateTime())) return -1;
            RecordSetModel model(zkn.rsLista);
            for (int r = 0; r < std::min(kStrana, model.rowCount()); ++r)
                for (int k = 0; k < model.columnCount(); ++k) (void)model.index(r, k).data();
            return model.rowCount();
        },
        n);
    red("nalozi godine (prva strana)", t, n, 0.5);
    ok = proveri("nalozi godine", n, p.nalogaGodine) && ok;

    const Sql::Vezivanja period{{s("KomId"), p.komId},
                                {s("Od"), dtOd},
                                {s("Do"), QDateTime(doDana.addDays(1), QTime(0, 0))}};
    double duguje = 0;
    int sirovih = 0;
    const double sirov =
        vreme([&] { return sirovUpit(db, s(kSirovBrutoBilans), period, 4, &duguje); }, sirovih);
    t = vreme([&] { return clsFin::RedoviBrutoBilansa(od, doDana, false).RecordCount(); }, n);
    std::printf(
        "  %-36s %8.3f s  (%d redova); sirov upit %8.3f s (%d): odnos %.2f; cilj < 1 s, <= 2\n",
        "bruto bilans", t, n, sirov, sirovih, sirov > 0 ? t / sirov : 0.0);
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
        F_PL_Izbor f;
        f.Ucitaj();
        f.show();
        kucaj(f.txtFilter(2), f.findChild<QTableView*>(s("Z_Grid")), s("marko pro"),
              "F_PL_Izbor, naziv:");
    }
    {
        F_Roba_Izbor f;
        f.Ucitaj();
        f.show();
        kucaj(f.polje(F_Roba_Izbor::Naziv), f.findChild<QTableView*>(s("Z_Grid")), s("kafa mle"),
              "F_Roba_Izbor, naziv:");
    }
    return ok;
}

}  // namespace zorel::bench
