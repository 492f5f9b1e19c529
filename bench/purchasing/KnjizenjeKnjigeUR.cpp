/*
 * Times the posting of one supplier's invoices through the book form against equivalent rows
 * written with plain SQL, and checks that the form posted the whole set. Two equal sets of
 * invoices are built under two suppliers, so neither side works on rows the other has changed. The
 * form's dialogs are answered by a modal handler and a message handler, both in place before the
 * form is shown. Vouchers are counted before and after the form's run but ahead of the raw
 * inserts, which go into the same table. The ratio is just printed; the counts decide the returned
 * value.
 */
#include "bench/purchasing/KnjizenjeKnjigeUR.h"

#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/knjiga/F_Ur_Knjiga.h"
#include "purchasing/knjiga/F_Ur_Knjiga_Sel1.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <tuple>
#include <vector>

namespace zorel::bench {
namespace {

// Sizes both suppliers' sets and is also the count the final check expects, so data and check
// change together.
const int kRacunaZaKnjizenje = velicina(1000, 20);
// Each invoice: 120.99 with 20.17 of VAT at 20 % in one cost row.
constexpr double kVrednostKnjizenja = 120.99, kPorezKnjizenja = 20.17;

// Answers the walk's questions "Da" and every other question "Ne".
class OdgovoriKnjizenjaUR : public modOpsti::RukovalacPorukama {
  public:
    // Stays registered for the object's lifetime. The destructor sets the handler to nullptr, not
    // back to an earlier one, so two of these must not overlap.
    OdgovoriKnjizenjaUR() { modOpsti::postaviRukovaocaPorukama(this); }
    ~OdgovoriKnjizenjaUR() override { modOpsti::postaviRukovaocaPorukama(nullptr); }
    int poruka(int tip, int, const QString&, const QString&) override {
        // Type 5 is the one that gets IzlazDa; a single message of another type raises ostalih and
        // makes the final check fail.
        if (tip == 5) return modOpsti::IzlazDa;
        ++ostalih;
        return modOpsti::IzlazNe;
    }
    void obavestenje(const QString&, const QString&) override { ++ostalih; }
    int ostalih = 0;
};

// Binds by position in the order of the question marks, converting each value for the connection's
// engine. The list must fill every placeholder: a prepared QSqlQuery keeps the values of its last
// run, so a short list would reuse old ones.
void izvrsiKnjizenjeUR(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// The firm's "UR" scheme: cost and VAT debit, the supplier credit; the three accounts' ids.
std::vector<int> shemaKnjizenjaUR(const QSqlDatabase& db) {
    // The caller depends on the order of the result: 0 to 2 serve as the accounts in the order
    // given here, and 3 as the voucher's Dok_Id.
    return shemaKnjizenja(
        db, "UR",
        {{"VREDNOST - TROSAK", "5013", true}, {"PDV", "2713", true}, {"DOBAVLJAC", "4353", false}});
}

// The supplier's invoices of this year with their cost rows; their ids.
std::vector<int> racuniZaKnjizenje(const QSqlDatabase& db, const char* sifra, int tur) {
    Transakcija t(db);
    const int pl = Sql::skalar(db,
                               s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES (:s, :s) "
                                 "RETURNING Pl_Id"),
                               {{s("s"), s(sifra)}})
                       .toInt();
    QSqlQuery z(db), tr(db);
    z.prepare(
        s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
          "Zur_Datum_Knjizenja, Zur_Vrednost, Zur_Porez) VALUES (1, ?, ?, ?, ?, ?, ?, ?) "
          "RETURNING Zur_Id"));
    tr.prepare(
        s("INSERT INTO UR_Troskovi (Zur_Id, Tur_Id, Por_Id, Ut_Iznos, Ut_Porez) VALUES "
          "(?, ?, 4, ?, ?)"));
    std::vector<int> ids;
    const QDateTime dan = QDate(QDate::currentDate().year(), 3, 1).startOfDay();
    for (int i = 1; i <= kRacunaZaKnjizenje; ++i) {
        izvrsiKnjizenjeUR(
            z, {pl, 50000 + i, s("K-%1").arg(i), dan, dan, kVrednostKnjizenja, kPorezKnjizenja});
        if (!z.next()) throw Greska(s("Bench"), s("racun nije upisan"));
        ids.push_back(z.value(0).toInt());
        // Releases the RETURNING result before the same prepared statement runs for the next
        // invoice.
        z.finish();
        izvrsiKnjizenjeUR(tr, {ids.back(), tur, kVrednostKnjizenja, kPorezKnjizenja});
    }
    t.Potvrdi();
    return ids;
}

}  // namespace

bool MeriKnjizenjeKnjigeUR(const QSqlDatabase& db) {
    const std::vector<int> sh = shemaKnjizenjaUR(db);
    const int tur = Sql::skalar(db, s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, "
                                      "Tur_Odbija_PDV) VALUES ('Knjizenje', 'KNJ', -1) RETURNING "
                                      "Tur_Id"))
                        .toInt();
    const std::vector<int> kroz = racuniZaKnjizenje(db, "KNJ", tur);
    const std::vector<int> sirovi = racuniZaKnjizenje(db, "SIR", tur);
    // The builder returns invoice ids alone, so the supplier is read back from the first one to
    // limit the book to this set.
    const int plKnjige =
        Sql::skalar(db, s("SELECT Pl_Id FROM Zu_Rac WHERE Zur_Id = :z"), {{s("z"), kroz[0]}})
            .toInt();
    const int pre = Sql::skalar(db, s("SELECT COUNT(*) FROM Zag_Kn")).toInt();

    // The book of the supplier's invoices, posted from its first row.
    Modalno::postaviRukovaoca([plKnjige](QObject* o) {
        // A dialog of another class gets 0. The selection dialog gets both dates cleared and the
        // supplier set; the row count checked at the end shows whether the whole set was listed.
        auto* d = qobject_cast<F_Ur_Knjiga_Sel1*>(o);
        if (!d) return 0;
        d->sel.dtOdKnj = d->sel.dtDoKnj = QDateTime();
        d->sel.lngPlId = plKnjige;
        d->blnSelektovati = true;
        return 1;
    });
    // Declared before the form and therefore destroyed after it, so a message raised while the
    // form is being destroyed still meets this handler.
    OdgovoriKnjizenjaUR odgovori;
    F_Ur_Knjiga k;
    k.Show();
    const int redova = k.brojRedova();
    k.PostaviRed(0);
    QElapsedTimer tm;
    // Started once the book is shown and stands on row 0, so the time is that of ProknjiziSve
    // without the loading of the list.
    tm.start();
    k.ProknjiziSve();
    const double knjiga = sekundi(tm);
    k.close();
    Modalno::postaviRukovaoca({});
    const int naloga = Sql::skalar(db, s("SELECT COUNT(*) FROM Zag_Kn")).toInt() - pre;

    // The raw side: a voucher of three lines and the flag, one transaction per invoice.
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    QSqlQuery zn(db), st(db), f(db);
    zn.prepare(s("INSERT INTO Zag_Kn (Kom_Id, Dok_Id, Zkn_Red_Br, Zkn_Br_Dok, Zkn_Dat_Dok, "
                 "Zkn_Dat_Knj, Zkn_Opis, Dok_Ident, Zkn_Proknjizeno) VALUES (1, ?, ?, ?, ?, ?, ?, "
                 "?, 0)") +
               (pg ? s(" RETURNING Zkn_Id") : QString()));
    st.prepare(
        s("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br, Kon_Id, Pl_Id, Skn_Duguje, "
          "Skn_Potrazuje) VALUES (?, ?, ?, ?, ?, ?)"));
    f.prepare(s("UPDATE Zu_Rac SET Zur_Proknjizeno_Fin = 1 WHERE Zur_Id = ?"));
    const QDateTime dan = QDate(QDate::currentDate().year(), 3, 1).startOfDay();
    tm.restart();
    int n = 0;
    for (int id : sirovi) {
        Transakcija t(db);
        // A braced list is evaluated left to right, so ++n is done before QString::number(n): the
        // first voucher gets 1 and "1".
        izvrsiKnjizenjeUR(zn, {sh[3], ++n, QString::number(n), dan, dan, s("Br. dok. K"), id});
        if (pg && !zn.next()) throw Greska(s("Bench"), zn.lastError().text());
        // PostgreSQL hands over the new id in the RETURNING row, SQLite through lastInsertId,
        // hence the two forms of the statement.
        const int zkn = pg ? zn.value(0).toInt() : zn.lastInsertId().toInt();
        zn.finish();
        const double osnovica = kVrednostKnjizenja - kPorezKnjizenja;
        // The voucher balances: 120.99 - 20.17 = 100.82 of cost and 20.17 of VAT on the debit
        // side, 120.99 on the credit side.
        izvrsiKnjizenjeUR(st, {zkn, 1, sh[0], QVariant(), osnovica, 0.0});
        izvrsiKnjizenjeUR(st, {zkn, 2, sh[1], QVariant(), kPorezKnjizenja, 0.0});
        izvrsiKnjizenjeUR(st, {zkn, 3, sh[2], QVariant(), 0.0, kVrednostKnjizenja});
        izvrsiKnjizenjeUR(f, {id});
        t.Potvrdi();
    }
    const double sirovo = sekundi(tm);
    const int proknjizeno = Sql::skalar(db,
                                        s("SELECT COUNT(*) FROM Zu_Rac WHERE Pl_Id = :p AND "
                                          "Zur_Proknjizeno_Fin <> 0"),
                                        {{s("p"), plKnjige}})
                                .toInt();
    std::printf(
        "  proknjizi sve iz knjige, %d racuna (%d naloga): %.3f s, sirovo %.3f s: odnos "
        "%.2f (cilj <= 3)\n",
        proknjizeno, naloga, knjiga, sirovo, knjiga / sirovo);
    const bool ok = redova == kRacunaZaKnjizenje && proknjizeno == kRacunaZaKnjizenje &&
                    naloga == kRacunaZaKnjizenje && odgovori.ostalih == 0;
    if (!ok)
        std::printf("  redova %d, proknjizeno %d, naloga %d, drugih poruka %d\n", redova,
                    proknjizeno, naloga, odgovori.ostalih);
    return ok;
}

}  // namespace zorel::bench
