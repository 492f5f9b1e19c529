// The daily takings register over 50,000 rows (ten years of a shop with several methods and
// rates): the register's list of every row (what its load reads and computes; the benchmark
// runs without widgets), against the raw query of the same rows and columns; renumbering by date of
// 10,000 shown rows against the same updates written raw with a prepared statement in one
// transaction. The median of three runs (goals: within 2 and within 3 times).
#include "bench/Merenja.h"
#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "retail/pazari/KnjigaPazara.h"

#include <QSqlQuery>
#include <cstdio>

namespace zorel::bench {
namespace {

const int kRedovaRegistra = velicina(50000, 100), kRedovaSlaganja = velicina(10000, 50),
          kKrugovaRegistra = velicina(3, 1);

void redoviPazara(const QSqlDatabase& db, int lager) {
    Transakcija t(db);
    VisestrukiUpis u(db, s("Pazar"),
                     {s("Kom_Id"), s("Zlg_Id"), s("Npl_Id"), s("Tr_Id"), s("Por_Id"), s("Smr_Id"),
                      s("Paz_Red_Br"), s("Paz_Datum"), s("Paz_Vrednost"), s("Paz_Kontrolni_Broj")});
    const QDate pocetak(QDate::currentDate().year() - 9, 1, 1);
    for (int i = 0; i < kRedovaRegistra; ++i)
        u.dodaj({1, lager, 1 + i % 4, 13, i % 3 ? 4 : 5, 1 + i % 5, i + 1,
                 QDateTime(pocetak.addDays(i / 14), QTime(0, 0)), 3.333 * 99.99 + i % 17, s("")});
    u.zavrsi();
    t.Potvrdi();
}

// The list's query, every value of every row read and kept (on SQLite on the library's
// interface).
int sirovaLista(const QSqlDatabase& db) {
    return sirovUpit(
        db,
        s("SELECT p.Paz_Id, p.Zlg_Id, p.Tr_Id, p.Npl_Id, p.Por_Id, p.Smr_Id, p.Vpk_Id, "
          "p.Paz_Red_Br, p.Paz_Datum, p.Paz_Vrednost, p.Paz_Proknjizeno_Fin, n.Npl_Oznaka, "
          "l.Zlg_Naziv, l.Zlg_Nas_Lager, t.Tr_Oznaka, po.Por_Stopa, po.Por_Pozicija, v.Vpk_Naziv, "
          "sm.Smr_Naziv, sm.Smr_Oznaka, pj.Pj_Red_Br FROM Pazar p LEFT JOIN Nacin_Placanja n ON "
          "n.Npl_Id = p.Npl_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = p.Zlg_Id LEFT JOIN Tipovi_Roba t "
          "ON t.Tr_Id = p.Tr_Id LEFT JOIN Porezi po ON po.Por_Id = p.Por_Id LEFT JOIN "
          "Statusi_MLP_Racuna sm ON sm.Smr_Id = p.Smr_Id LEFT JOIN Vrste_Platnih_Kartica v ON "
          "v.Vpk_Id = p.Vpk_Id LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = p.Pj_Id WHERE "
          "p.Paz_Za_Uplatu = 0 AND p.Kom_Id = 1 ORDER BY p.Paz_Datum, p.Paz_Red_Br"),
        {});
}

// The ordinals written raw in one transaction (on PostgreSQL through the pipeline).
double sirovoSlaganje(const QSqlDatabase& db, const std::vector<int>& ids) {
    SiroviUpisi u(db, {"UPDATE Pazar SET Paz_Red_Br = ? WHERE Paz_Id = ?"});
    QElapsedTimer tm;
    tm.start();
    u.zapocni();
    int rbr = 0;
    for (const int id : ids) u.upisi(0, {++rbr, id});
    u.potvrdi();
    return sekundi(tm);
}

}  // namespace

bool meriRegistarPazara(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "registar_pazara");
    sesija().lngKomId = 1;
    const int lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja, "
                                        "Zlg_Aktivan, Zlg_Nas_Lager) VALUES (1, 'Prodavnica', "
                                        "-1, -1, -1) RETURNING Zlg_Id"))
                          .toInt();
    redoviPazara(db, lager);
    analiziraj(db);
    std::vector<double> lista, sirovo, slaganje, slaganjeSirovo;
    int redova = 0, redovaSirovo = 0;
    const knjigaPazara::Selekcija sel;  // every year
    for (int k = 0; k < kKrugovaRegistra; ++k) {
        QElapsedTimer tm;
        tm.start();
        redova = knjigaPazara::Lista(sel).RecordCount();
        lista.push_back(sekundi(tm));
        tm.restart();
        redovaSirovo = sirovaLista(db);
        sirovo.push_back(sekundi(tm));
    }
    // The first 10,000 rows by date, renumbered through the register's routine and raw.
    RecordSet redovi = knjigaPazara::Lista(sel);
    std::vector<int> ids;
    for (redovi.MoveFirst(); !redovi.Eof() && int(ids.size()) < kRedovaSlaganja; redovi.MoveNext())
        ids.push_back(redovi.value(s("Paz_ID")).toInt());
    bool ok = true;
    for (int k = 0; k < kKrugovaRegistra && ok; ++k) {
        QElapsedTimer tm;
        tm.start();
        ok = knjigaPazara::Slozi(ids);
        slaganje.push_back(sekundi(tm));
        slaganjeSirovo.push_back(sirovoSlaganje(db, ids));
    }
    zatvoriGlavnu(db);
    if (!ok || redova != kRedovaRegistra || redovaSirovo != kRedovaRegistra || poruke.broj) {
        std::fprintf(stderr, "%s: registar pazara: %d / %d redova, %d poruka\n", m.ime, redova,
                     redovaSirovo, poruke.broj);
        return false;
    }
    const double b = medijana(lista), c = medijana(sirovo), d = medijana(slaganje),
                 e = medijana(slaganjeSirovo);
    std::printf(
        "%s: registar pazara (%d redova): lista %.4f s, sirovo %.4f s, odnos %.2f (cilj "
        "<= 2)\n",
        m.ime, kRedovaRegistra, b, c, b / c);
    std::printf("%s: slozi po datumu (%d redova): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 3)\n",
                m.ime, kRedovaSlaganja, d, e, d / e);
    return true;
}

}  // namespace zorel::bench
