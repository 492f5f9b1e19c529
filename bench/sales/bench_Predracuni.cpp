// Pre-invoices: 1,000 items added one by one to one pre-invoice through the item class, then
// one discount change on every item, against the same writes raw (the item, then the header's
// total, a commit per item on both sides); and the chooser's list for a buyer with 5,000
// pre-invoices and 20,000 invoices pointing to them, against the raw query.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"

#include <cstdio>

namespace zorel::bench {
namespace {

const int kStavkiPredracuna = velicina(1000, 20), kPredracuna = velicina(5000, 20);
constexpr int kRacunaPoPredracunu = 4;

// The ids both sides write with, so that their items differ in nothing but the way they are
// written.
struct PodaciPredracuna {
    int zlg = 0, pl = 0, rob = 0, por = 0;
};

PodaciPredracuna podaciPredracuna(const QSqlDatabase& db) {
    PodaciPredracuna p;
    Transakcija t(db);
    p.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                              "VALUES (1, 1, 'Veleprodaja', -1) RETURNING Zlg_Id"))
                .toInt();
    p.pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K', 'Kupac') "
                             "RETURNING Pl_Id"))
               .toInt();
    p.rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
                              "13, 'A', 'Artikal') RETURNING Rob_Id"))
                .toInt();
    // The rate has to be 20, because the raw side has its tax fixed as the factors 0.2 and 1.2.
    p.por = Sql::skalar(db, s("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20")).toInt();
    t.Potvrdi();
    return p;
}

// The defaults come first and the buyer and location after them, so the defaults cannot overwrite
// the two. What Dodaj returns is used by both sides as the header id.
int noviPredracun(const PodaciPredracuna& p) {
    clsIzlazniPredracun z;
    z.PostaviInicijalneVrednosti(false);
    z.lngPlId = p.pl;
    z.lngZlgId = p.zlg;
    return z.Dodaj();
}

// The items and the discount change through the class.
double nasePredracuna(const PodaciPredracuna& p, int ziprId, bool& uspeh) {
    // Two passes over the same items, first adding and then changing. uspeh can only turn false
    // here, and a failure does not stop the loop, so the amount of work stays the same.
    QElapsedTimer tm;
    tm.start();
    std::vector<int> ids;
    for (int i = 0; i < kStavkiPredracuna; ++i) {
        clsIzlazniPredracunStavke st;
        st.lngZiprId = ziprId;
        st.PostaviInicijalneVrednosti(ziprId);
        st.lngRobId = p.rob;
        st.lngPorId = p.por;
        st.dblKolicina = 3.333;
        st.dblCena = 99.99 + i % 7;
        st.strOpis = s("Artikal");
        ids.push_back(st.Dodaj(ziprId));
        // An id above 0 counts as an item added.
        uspeh = uspeh && ids.back() > 0;
    }
    // Each item is loaded into a new object before its rebate changes, so that Izmeni has the
    // item's other values to write back. The calls stand before && uspeh so that they still run
    // after an earlier failure.
    for (const int id : ids) {
        clsIzlazniPredracunStavke st;
        uspeh = st.PostaviSvojstva(id) && uspeh;
        st.dblRabat = 5;
        uspeh = st.Izmeni(id) == id && uspeh;
    }
    return sekundi(tm);
}

// The same rows raw: the item with its tax and value, then the header's total.
double sirovoPredracuna(const QSqlDatabase& db, const PodaciPredracuna& p, int ziprId) {
    QElapsedTimer tm;
    tm.start();
    // Prepared once and bound anew for each item. The preparation is inside the timed stretch.
    QSqlQuery upis(db), izmena(db), zbir(db);
    upis.prepare(
        s("INSERT INTO Si_Pred (Zipr_Id, Rob_Id, Por_Id, Sipr_Red_Br, Sipr_Opis, "
          "Sipr_Kolicina, Sipr_Cena, Sipr_Rabat, Sipr_Porez, Sipr_Vrednost) VALUES (:z, "
          ":r, :p, :b, 'Artikal', :k, :c, 0, :t, :v) RETURNING Sipr_Id"));
    izmena.prepare(
        s("UPDATE Si_Pred SET Sipr_Rabat = 5, Sipr_Porez = :t, Sipr_Vrednost = :v "
          "WHERE Sipr_Id = :i"));
    // The header id is needed in two places and has a name for each, so ukupno binds it twice.
    zbir.prepare(
        s("UPDATE Zi_Pred SET Zipr_Vrednost = (SELECT SUM(Sipr_Vrednost) FROM Si_Pred "
          "WHERE Zipr_Id = :z) WHERE Zipr_Id = :z2"));
    // Adds up all items of the header after every write, not just the new one, so the cost grows
    // with the pre-invoice: 1,000 inserts read 500,500 item rows in all. It runs inside the
    // caller's transaction, which keeps item and total together.
    const auto ukupno = [&] {
        zbir.bindValue(s(":z"), ziprId);
        zbir.bindValue(s(":z2"), ziprId);
        zbir.exec();
    };
    // Keeps the net value next to the id, so the discount pass can compute tax and value without
    // reading the item.
    std::vector<std::pair<int, double>> ids;
    for (int i = 0; i < kStavkiPredracuna; ++i) {
        Transakcija t(db);
        // For the first item 3.333 * 99.99 = 333.267 net, 66.653 tax and 399.920 in all. The 5 %
        // discount later brings these to 316.603, 63.321 and 379.924.
        const double neto = 3.333 * (99.99 + i % 7);
        upis.bindValue(s(":z"), ziprId);
        upis.bindValue(s(":r"), p.rob);
        upis.bindValue(s(":p"), p.por);
        upis.bindValue(s(":b"), i + 1);
        upis.bindValue(s(":k"), 3.333);
        upis.bindValue(s(":c"), 99.99 + i % 7);
        upis.bindValue(s(":t"), neto * 0.2);
        upis.bindValue(s(":v"), neto * 1.2);
        upis.exec();
        // RETURNING gives one row, and next() must step onto it before the id can be read.
        // finish() then closes the result before the total is updated and the transaction
        // committed.
        upis.next();
        ids.emplace_back(upis.value(0).toInt(), neto);
        upis.finish();
        ukupno();
        t.Potvrdi();
    }
    for (const auto& [id, neto] : ids) {
        Transakcija t(db);
        izmena.bindValue(s(":t"), neto * 0.95 * 0.2);
        izmena.bindValue(s(":v"), neto * 0.95 * 1.2);
        izmena.bindValue(s(":i"), id);
        izmena.exec();
        ukupno();
        t.Potvrdi();
    }
    return sekundi(tm);
}

void mnogoPredracuna(const QSqlDatabase& db, const PodaciPredracuna& p) {
    Transakcija t(db);
    // The pre-invoices get times a second apart from here on, so ordering them by date leaves no
    // ties.
    const QDateTime dan(QDate(Sat::danas().year(), 2, 1), QTime(0, 0));
    {
        VisestrukiUpis u(db, s("Zi_Pred"),
                         {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zipr_Red_Br"), s("Zipr_Br_Dok"),
                          s("Zipr_Datum"), s("Zipr_Vrednost")});
        for (int i = 0; i < kPredracuna; ++i)
            u.dodaj({1, p.zlg, p.pl, i + 10, QString::number(i + 10), dan.addSecs(i), 1000.0});
        u.zavrsi();
    }
    const RecordSet ids = Sql::upit(db, s("SELECT Zipr_Id FROM Zi_Pred ORDER BY Zipr_Id"));
    VisestrukiUpis u(db, s("Zi_Rac"),
                     {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zipr_Id"), s("Zir_Red_Br"),
                      s("Zir_Datum"), s("Zir_Vrednost")});
    // Counts invoices over all pre-invoices, so n / 4 is the pre-invoice's position. Even ones get
    // 4 * 250 = 1,000, their full value, and odd ones 4 * 100 = 400, which leaves 600 open. Half
    // the pre-invoices therefore remain to be chosen.
    int n = 0;
    for (RecordSet rs = ids; !rs.Eof(); rs.MoveNext())
        for (int k = 0; k < kRacunaPoPredracunu; ++k, ++n)
            // Every other pre-invoice is invoiced whole.
            u.dodaj({1, p.zlg, p.pl, rs.value(s("Zipr_Id")), n + 1, dan,
                     (n / kRacunaPoPredracunu) % 2 == 0 ? 250.0 : 100.0});
    u.zavrsi();
    t.Potvrdi();
}

// Returns the seconds and hands the row count back through redova. The comparison is strict, so a
// pre-invoice of 1,000 with 1,000 invoiced is left out; COALESCE keeps one with no invoices, whose
// sum would be null.
double sirovIzbor(const QSqlDatabase& db, const PodaciPredracuna& p, int& redova) {
    QElapsedTimer tm;
    tm.start();
    const RecordSet rs = Sql::upit(
        db,
        s("SELECT z.*, pl.Pl_Naziv FROM Zi_Pred z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
          "WHERE z.Kom_Id = 1 AND z.Pl_Id = :p AND z.Zlg_Id > 0 AND z.Zipr_Vrednost > COALESCE("
          "(SELECT SUM(r.Zir_Vrednost) FROM Zi_Rac r WHERE r.Zipr_Id = z.Zipr_Id), 0) ORDER BY "
          "z.Zipr_Datum"),
        {{s("p"), p.pl}});
    redova = rs.RecordCount();
    return sekundi(tm);
}

}  // namespace

bool meriPredracune(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "predracuni");
    BrojacPoruka poruke;
    const PodaciPredracuna p = podaciPredracuna(db);
    bool uspeh = true;
    // Each side gets a pre-invoice of its own, so both start from an empty one and their totals
    // grow alike. The headers are created while the arguments are evaluated, before either timer
    // starts.
    const double nasa = nasePredracuna(p, noviPredracun(p), uspeh);
    const double sirova = sirovoPredracuna(db, p, noviPredracun(p));
    std::printf(
        "%s: predracun, %d stavki jedna po jedna pa rabat na svima: %.3f s; sirovo %.3f "
        "s: odnos %.2f (cilj <= 3)\n",
        m.ime, kStavkiPredracuna, nasa, sirova, nasa / sirova);

    // Items go before the headers they belong to. Both tables must be empty, because
    // mnogoPredracuna invoices every header it finds and the final check counts on kPredracuna of
    // them.
    Sql::izvrsi(db, s("DELETE FROM Si_Pred"));
    Sql::izvrsi(db, s("DELETE FROM Zi_Pred"));
    mnogoPredracuna(db, p);
    std::vector<double> izbor, sirovi;
    int nasih = 0, sirovih = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsIzlazniPredracun z;
        // Asks for the same choice sirovIzbor writes out in SQL: this buyer's pre-invoices that
        // are not yet invoiced in full.
        z.NapuniListuZaIzbor({.plId = p.pl, .otvorenZaRacun = true});
        nasih = z.rsLista.RecordCount();
        izbor.push_back(sekundi(tm));
        sirovi.push_back(sirovIzbor(db, p, sirovih));
    }
    std::printf(
        "%s: izbor predracuna kupca, %d predracuna i %d racuna (%d otvorenih): %.3f s; "
        "sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, kPredracuna, kPredracuna * kRacunaPoPredracunu, nasih, medijana(izbor),
        medijana(sirovi), medijana(izbor) / medijana(sirovi));
    zatvoriGlavnu(db);
    // Half of the pre-invoices must be offered, 2,500 of 5,000, which follows from the amounts in
    // mnogoPredracuna. Equal counts alone would not show that both sides had left out the right
    // number.
    return uspeh && nasih == sirovih && nasih == kPredracuna / 2 && poruke.broj == 0;
}

}  // namespace zorel::bench
