// The service-billing register: its list of the year's 100,000 invoices of 10 lines (query,
// build and bind, the window not drawn) and the revenue structure over their 1,000,000 lines,
// each against its raw query (goal 2 times); "Pravljenje prihoda" over 5,000 shown invoices
// against the raw rebuild of their revenue lines (goal 3 times).
#include "bench/ledger/Priprema.h"
#include "bench/sales/PodaciRegistra.h"
#include "core/Modalno.h"
#include "data/Greska.h"
#include "sales/register/F_Ir_Stampa_Lista.h"
#include "sales/register/ListaRacuna.h"

#include <cstdio>

namespace zorel::bench {

// Times the service-billing register in two parts, each on its own database. The first part opens
// the list and computes the revenue structure, three rounds each, and compares the medians with
// raw SQL. The second runs the revenue rebuild once, with its dialogs answered by a handler. Both
// fill the window through otvoriUsluge, so they list invoices under the same selection. Success
// depends on row counts, and in the first part on the message counter, not on the printed ratios.
extern int gRegistar;

namespace {

// Lines are summed per invoice before the join, so an invoice stays one row however many lines it
// has; the check on sirovih relies on that. For quantity 2, price 100, rabat 10 and Sir_Pros_Cen
// 60, Nabavna_Vrednost is 120 and RuC is 2 * (90 - 60) = 60.
const char* const kSirovaListaUsluga =
    "SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, l.Zlg_Naziv, l.Zlg_Prod_Cen, "
    "st.Nabavna_Vrednost, st.RuC FROM Zi_Rac z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN (SELECT Zir_Id, "
    "SUM(Sir_Kolicina * Sir_Pros_Cen) AS Nabavna_Vrednost, SUM(Sir_Kolicina * (Sir_Cena * (100 "
    "- Sir_Rabat) / 100 - Sir_Pros_Cen)) AS RuC FROM Si_Rac GROUP BY Zir_Id) st ON st.Zir_Id = "
    "z.Zir_Id WHERE z.Kom_Id = :k AND z.Zir_Datum >= :od ORDER BY z.Zir_Datum, z.Zir_Red_Br";

// The date range includes :od and excludes :do, so with :do at 1 January midnight an invoice late
// on 31 December still counts.
const char* const kSirovaStruktura =
    "SELECT t.Tr_Naziv, SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100) FROM "
    "Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id JOIN "
    "Zi_Rac z ON z.Zir_Id = s.Zir_Id WHERE z.Zir_Datum >= :od AND z.Zir_Datum < :do AND "
    "z.Kom_Id = :k GROUP BY t.Tr_Naziv";

// The register over the whole year without its selection dialog.
void otvoriUsluge(F_Ir_Stampa_Lista& f) {
    // sel refers to the window's own selection, so these assignments change it directly. The order
    // matters: the reset clears old values, the defaults follow, bytProknjizeno then overrides one
    // of them, and OsveziListu comes last.
    SelekcijaRacuna& sel = f.selekcija();
    sel = SelekcijaRacuna();
    IrLista::PostaviPodrazumevanuSelekciju(sel);
    sel.bytProknjizeno = 3;
    f.OsveziListu();
}

bool meriListuUsluga(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "registar_usluga");
    BrojacPoruka poruke;
    podaciBenchRegistar(db, gRegistar);
    std::vector<double> lista, sirovo, struktura, sirovaStruktura;
    int redova = 0, sirovih = 0;
    // A separate copy of the default selection, needed only for its start date, so the raw queries
    // begin on the same day as the register.
    SelekcijaRacuna sel;
    IrLista::PostaviPodrazumevanuSelekciju(sel);
    const QDateTime kraj = QDate(sel.dtOd.date().year() + 1, 1, 1).startOfDay();
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        {
            F_Ir_Stampa_Lista f;
            otvoriUsluge(f);
            redova = f.brojRedova();
            // The time is taken inside the block, before f is destroyed, so tearing down the
            // window is not counted.
            lista.push_back(sekundi(tm));
        }
        tm.restart();
        sirovih = sirovUpit(db, s(kSirovaListaUsluga), {{s("k"), 1}, {s("od"), sel.dtOd}});
        sirovo.push_back(sekundi(tm));
        tm.restart();
        const RecordSet zbir = IrLista::StrukturaPrihoda(sel.dtOd, QDateTime(), 3);
        // An empty structure would make the timing meaningless, so it stops the run instead of
        // entering the median.
        if (zbir.RecordCount() < 1) throw Greska(s("Bench"), s("struktura"));
        struktura.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, s(kSirovaStruktura), {{s("k"), 1}, {s("od"), sel.dtOd}, {s("do"), kraj}});
        sirovaStruktura.push_back(sekundi(tm));
    }
    std::printf(
        "%s: registar usluga, %d racuna po %d stavki\n  lista (%d redova): %.3f s, sirovo %.3f "
        "s: odnos %.2f (cilj <= 2)\n  struktura prihoda: %.3f s, sirovo %.3f s: odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, gRegistar, kLinijaRacuna, redova, medijana(lista), medijana(sirovo),
        medijana(lista) / medijana(sirovo), medijana(struktura), medijana(sirovaStruktura),
        medijana(struktura) / medijana(sirovaStruktura));
    zatvoriGlavnu(db);
    return redova == gRegistar && sirovih == gRegistar && poruke.broj == 0;
}

bool meriPravljenjePrihoda(const Motor& m) {
    const int kRacuna = velicina(5000, 20);
    QSqlDatabase db = otvoriGlavnu(m, "prihodi_usluga");
    BrojacPoruka poruke;
    const Podaci p = podaciBenchRegistar(db, kRacuna);
    // The access code asked first.
    Modalno::postaviRukovaoca([](QObject* o) {
        // Both properties are set on whatever object is handed over, and 1 is returned as the
        // answer, so the rebuild runs without anyone at the screen.
        o->setProperty("blnIzbor", true);
        o->setProperty("strKod", s("8361"));
        return 1;
    });
    F_Ir_Stampa_Lista f;
    otvoriUsluge(f);
    QElapsedTimer tm;
    tm.start();
    f.FormiranjePrihoda();
    const double nasa = sekundi(tm);
    // The handler is cleared as soon as the timed call is over, so it does not go on answering
    // later dialogs.
    Modalno::postaviRukovaoca({});
    // Counted before the raw rebuild runs, so the check sees the table as FormiranjePrihoda left
    // it.
    const int prihoda = Sql::skalar(db, s("SELECT COUNT(*) FROM Ir_Prihodi")).toInt();
    const double sirovo = sirovaObnovaPrihoda(db, p.prviRacun, kRacuna);
    std::printf("  pravljenje prihoda (%d racuna): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 3)\n",
                kRacuna, nasa, sirovo, nasa / sirovo);
    zatvoriGlavnu(db);
    // An invoice may yield several revenue lines, so the total is only required to reach the
    // number of invoices.
    return prihoda >= kRacuna && f.brojRedova() == kRacuna;
}

}  // namespace

// The second part runs only if the first succeeds.
bool meriRegistarUsluga(const Motor& m) { return meriListuUsluga(m) && meriPravljenjePrihoda(m); }

}  // namespace zorel::bench
