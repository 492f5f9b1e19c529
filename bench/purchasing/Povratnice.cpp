/*
 * Times two steps on supplier returns against raw SQL: making one return per consignor from the
 * stock held, and posting the returns. The generated consignors, articles and stock are shared by
 * both sides, so whatever the raw side writes is undone before the class runs: the making by a
 * rollback, the posting by writing saved values back. The returns made by the class are then
 * trimmed and copied to form the set for posting. These steps must keep their order, since each
 * one works on the rows the one before has left. The result depends on the counts of returns,
 * items and postings, not on the printed ratios.
 */
#include "bench/purchasing/Povratnice.h"

#include "bench/SiroviUpisi.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>

#include <array>
#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// The four sizes are tied together. A made return is copied at most once, so kKnjizenih can be no
// more than twice kKomisionara, and kStavkiKnjizenih must not exceed kPoKomisionaru or the returns
// would be shorter than reported.
const int kKomisionara = velicina(500, 10);
const int kPoKomisionaru = velicina(40, 5);
const int kKnjizenih = velicina(1000, 10);
const int kStavkiKnjizenih = velicina(20, 5);

struct PodaciPovratnica {
    int zlg = 0;
    std::vector<int> lica;  // the consignors, in id order
};

// The consignors, each the producer of 40 articles held at the location and the supplier of one
// receipt received in the year.
PodaciPovratnica generisiPovratnice(const QSqlDatabase& db, int godina) {
    PodaciPovratnica p;
    Transakcija t(db);
    p.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
                              "Zlg_Aktivan) VALUES (1, 90, 'Komision', -1, -1) RETURNING Zlg_Id"))
                .toInt();
    // Inserted one at a time because the ids are needed below: lica[i] becomes the supplier of
    // receipt i and the producer of its block of articles.
    for (int i = 0; i < kKomisionara; ++i)
        p.lica.push_back(Sql::skalar(db,
                                     s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                       "(:s, :s) RETURNING Pl_Id"),
                                     {{s("s"), s("KM%1").arg(i)}})
                             .toInt());
    {
        VisestrukiUpis pri(db, s("Zu_Pri"),
                           {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zup_Red_Br"), s("Zup_Datum"),
                            s("Zup_Datum_Prijema")});
        for (int i = 0; i < kKomisionara; ++i)
            pri.dodaj({1, p.zlg, p.lica[i], i + 1, QDate(godina, 3, 1).startOfDay(),
                       QDate(godina, 3, 1).startOfDay()});
        pri.zavrsi();
    }
    // Article ids are assigned here instead of being read back, so an article and its stock row
    // can be written in the same pass. This needs that nothing else inserts into Roba meanwhile.
    const int prvaRoba =
        Sql::skalar(db, s("SELECT COALESCE(MAX(Rob_Id), 0) + 1 FROM Roba")).toInt();
    {
        VisestrukiUpis roba(db, s("Roba"),
                            {s("Rob_Id"), s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Rob_Sifra"),
                             s("Rob_NAZIV"), s("Pl_Id_Proizvodjac")});
        VisestrukiUpis slg(db, s("Stv_Lag"),
                           {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                            s("Slg_Pros_Cen"), s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul"),
                            s("Slg_Nab_Vred_Izl"), s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl")});
        int rob = prvaRoba;
        // The article id runs on across consignors: with 40 each, the first holds prvaRoba to
        // prvaRoba + 39 and the second starts at prvaRoba + 40.
        for (int i = 0; i < kKomisionara; ++i)
            for (int j = 0; j < kPoKomisionaru; ++j, ++rob) {
                roba.dodaj({rob, 1, 13, 4, s("PV%1").arg(rob), s("R"), p.lica[i]});
                // 10 came in and 3.333 went out at 99.99, with values of 999.9 and 333.27, so each
                // article has 6.667 left to return.
                slg.dodaj({p.zlg, rob, 10.0, 3.333, 99.99, 0.0, 999.9, 333.27, 0.0, 0.0});
            }
        roba.zavrsi();
        slg.zavrsi();
    }
    // Explicit ids do not advance a PostgreSQL sequence. Without this step a later insert that
    // leaves Rob_Id to the sequence could be given an id already used above.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        Sql::izvrsi(db, s("SELECT setval(pg_get_serial_sequence('Roba', 'rob_id'), (SELECT "
                          "MAX(Rob_Id) FROM Roba))"));
    t.Potvrdi();
    Sql::izvrsi(db, s("ANALYZE"));
    return p;
}

// The raw side of the returns for every consignor: the same headers and items, one INSERT
// each, in one transaction (on SQLite on the library's interface, on PostgreSQL each return's
// items through the pipeline); rolled back.
double sirovePovratnice(const QSqlDatabase& db, const PodaciPovratnica& p, int godina) {
    SiroviUpisi pisi(db);
    SirovaNaredba z(db, s("INSERT INTO Zu_Pov (Kom_Id, Pl_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, "
                          "Zup_Datum, Zup_Napomena, Zup_Potvrdjeno) VALUES (1, ?, ?, ?, ?, ?, "
                          "'Sve vraceno', -1) RETURNING Zup_Id"));
    // Takes the articles of one producer that still have stock at the location; quantity left,
    // average and selling price go into the return unchanged.
    SirovaNaredba lista(
        db, s("SELECT sl.Rob_Id, sl.Slg_Kol_Ul - sl.Slg_Kol_Izl, sl.Slg_Pros_Cen, "
              "sl.Slg_Prod_Cen FROM Stv_Lag sl JOIN Roba r ON r.Rob_Id = sl.Rob_Id WHERE "
              "sl.Zlg_Id = ? AND r.Pl_Id_Proizvodjac = ? AND sl.Slg_Kol_Ul > sl.Slg_Kol_Izl "
              "ORDER BY r.Rob_Sifra"));
    const int st =
        pisi.naredba(s("INSERT INTO Su_Pov (Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina, Sup_Cena, "
                       "Sup_Prod_Cena) VALUES (?, ?, ?, ?, ?, ?)"));
    QElapsedTimer tm;
    tm.start();
    pisi.zapocni();
    std::vector<std::array<QVariant, 4>> redovi;
    for (int i = 0; i < int(p.lica.size()); ++i) {
        // The statements z and lista run on the connection itself, so the item writes of the
        // previous consignor have to be finished first.
        pisi.sacekaj();
        z.izvrsi({p.lica[i], p.zlg, i + 1,
                  s("%1/%2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(godina % 100),
                  QDate(godina, 12, 31).startOfDay()});
        if (!z.sledeci()) throw Greska(s("Bench"), s("povratnica nije upisana"));
        const QVariant zup = z.vrednost(0);
        z.zavrsi();
        // The rows are collected and the read is closed before the first item is written, so the
        // writes do not meet an open result on the same connection.
        redovi.clear();
        lista.izvrsi({p.zlg, p.lica[i]});
        while (lista.sledeci())
            redovi.push_back(
                {lista.vrednost(0), lista.vrednost(1), lista.vrednost(2), lista.vrednost(3)});
        lista.zavrsi();
        int red = 0;
        for (const auto& r : redovi) pisi.upisi(st, {zup, r[0], ++red, r[1], r[2], r[3]});
    }
    // Waits for the last consignor's items too; otherwise the time would be taken with writes
    // still under way.
    pisi.sacekaj();
    const double sekunde = sekundi(tm);
    // The rollback comes after the time is taken. Without it the class would find these returns
    // already in the tables when it makes its own.
    pisi.odbaci();
    return sekunde;
}

// The raw side of the postings, the rows the class writes: per return its items read with their
// positions and the oldest receipt lines with goods left of their articles (one read each); per
// item the position's receipt lowered at its average, what left at the average kept for the
// reversal, the item's receipt line and prices; the journal row and flag; each return committed
// as the class commits it (on SQLite on the library's interface, on PostgreSQL the writes
// through the pipeline). Afterwards (not measured) every row is put back as it was.
double siroviKnjizenje(const QSqlDatabase& db, const QList<int>& povratnice) {
    // The three reads below save the columns the raw posting changes, and must come before the
    // first write. In each the key comes first, as the statements that write the values back
    // expect.
    const QString pozicije =
        s("SELECT Slg_Id, Slg_Kol_Ul, Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Zlg_Id IN (SELECT "
          "Zlg_Id FROM Zu_Pov)");
    const RecordSet bile = Sql::upit(db, pozicije);
    const RecordSet zastavice = Sql::upit(db, s("SELECT Zup_Id, Zup_Proknjizeno_Rob FROM Zu_Pov"));
    const RecordSet stavkeBile =
        Sql::upit(db, s("SELECT Sup_Id, Sup_Id_Pri, Sup_Cena, Sup_Prod_Cena FROM Su_Pov"));
    SiroviUpisi pisi(db);
    // An item without a stock row for its article at the return's location drops out of this join
    // and is not posted.
    SirovaNaredba stavke(
        db, s("SELECT s.Sup_Id, s.Rob_Id, s.Sup_Kolicina, l.Slg_Id, l.Slg_Pros_Cen, "
              "l.Slg_Prod_Cen FROM Su_Pov s JOIN Zu_Pov z ON z.Zup_Id = s.Zup_Id JOIN Stv_Lag l "
              "ON l.Zlg_Id = z.Zlg_Id AND l.Rob_Id = s.Rob_Id WHERE s.Zup_Id = ? ORDER BY "
              "s.Sup_Red_Br"));
    // What is left of a receipt line is its quantity less the Sim_Rac quantities of posted Zim_Rac
    // rows and less the posted returns that already point to it. The order by date puts the oldest
    // line of an article first, which the loop below relies on.
    SirovaNaredba prijemnice(
        db, s("SELECT o.Rob_Id, o.Sup_Id FROM (SELECT s.Rob_Id, s.Sup_Id, z.Zup_Datum, "
              "s.Sup_Kolicina - COALESCE((SELECT SUM(m.Sim_Kolicina) FROM Sim_Rac m JOIN Zim_Rac "
              "zm ON zm.Zim_Id = m.Zim_Id WHERE m.Sup_Id = s.Sup_Id AND zm.Zim_Proknjizeno <> 0), "
              "0) - COALESCE((SELECT SUM(v.Sup_Kolicina) FROM Su_Pov v JOIN Zu_Pov zv ON "
              "zv.Zup_Id = v.Zup_Id WHERE v.Sup_Id_Pri = s.Sup_Id AND zv.Zup_Proknjizeno_Rob <> "
              "0), 0) AS Ostatak FROM Su_Pri s JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id WHERE "
              "z.Zlg_Id = ? AND s.Rob_Id IN (SELECT Rob_Id FROM Su_Pov WHERE Zup_Id = ?)) o "
              "WHERE o.Ostatak > 0 ORDER BY o.Rob_Id, o.Zup_Datum, o.Sup_Id"));
    const int slg =
        pisi.naredba(s("UPDATE Stv_Lag SET Slg_Kol_Ul = Slg_Kol_Ul - ?, "
                       "Slg_Nab_Vred_Ul = Slg_Nab_Vred_Ul - ? WHERE Slg_Id = ?"));
    // The text 'SIROVO', like the description in the journal insert below, marks the rows for
    // deletion at the end, so both must match the DELETE statements there.
    const int prosek = pisi.naredba(
        s("INSERT INTO Stv_Lag_Po_Proseku (Slg_Id, Slpp_Dok, Slpp_Ident, Slpp_Kolicina, "
          "Slpp_Vrednost) VALUES (?, 'SIROVO', ?, ?, ?)"));
    const int stavka =
        pisi.naredba(s("UPDATE Su_Pov SET Sup_Id_Pri = ?, Sup_Cena = ?, "
                       "Sup_Prod_Cena = ? WHERE Sup_Id = ?"));
    const int dnev =
        pisi.naredba(s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Dok, Dnev_Ident, Dnev_Red_Br, "
                       "Dnev_Datum, Dnev_Opis, Dnev_Knj) VALUES (1, 21, 'ULPOV', ?, ?, ?, "
                       "'Sirova povratnica', -1)"));
    const int flag = pisi.naredba(s("UPDATE Zu_Pov SET Zup_Proknjizeno_Rob = -1 WHERE Zup_Id = ?"));
    const QDateTime dan = Sat::danas().startOfDay();
    // One location is used for the receipt reads of all returns, which holds while the returns lie
    // at a single location, as the generated ones do.
    const int zlg = Sql::skalar(db, s("SELECT MIN(Zlg_Id) FROM Zu_Pov")).toInt();
    QElapsedTimer tm;
    tm.start();
    int broj = 100000;
    // Quantity and average are doubles because they are multiplied; the other fields pass from the
    // read to the writes as they came.
    struct Red {
        QVariant sup, rob;
        double kol;
        QVariant slg;
        double pros;
        QVariant prod;
    };
    std::vector<Red> redovi;
    QHash<int, QVariant> prve;
    for (int zup : povratnice) {
        // One transaction per return, so the cost of each commit is part of the raw time.
        pisi.zapocni();
        pisi.sacekaj();  // the reads below go on the connection itself
        redovi.clear();
        stavke.izvrsi({zup});
        while (stavke.sledeci())
            redovi.push_back({stavke.vrednost(0), stavke.vrednost(1), stavke.vrednost(2).toDouble(),
                              stavke.vrednost(3), stavke.vrednost(4).toDouble(),
                              stavke.vrednost(5)});
        stavke.zavrsi();
        prve.clear();
        prijemnice.izvrsi({zlg, zup});
        while (prijemnice.sledeci())
            if (const int rob = prijemnice.vrednost(0).toInt(); !prve.contains(rob))
                prve.insert(rob, prijemnice.vrednost(1));
        prijemnice.zavrsi();
        for (const Red& r : redovi) {
            // For 1.5 pieces at 99.99 the value is 149.985: the stock row goes from 10 and 999.9
            // to 8.5 and 849.915, and the row kept for the reversal holds -1.5 and -149.985. A
            // second return of the article lowers it to 7.
            const double vrednost = r.kol * r.pros;
            pisi.upisi(slg, {r.kol, vrednost, r.slg});
            pisi.upisi(prosek, {r.slg, zup, -r.kol, -vrednost});
            // An article with no open receipt line is not in the hash, and value() then gives an
            // empty QVariant for Sup_Id_Pri.
            pisi.upisi(stavka, {prve.value(r.rob.toInt()), r.pros, r.prod, r.sup});
        }
        pisi.upisi(dnev, {zup, ++broj, dan});
        pisi.upisi(flag, {zup});
        pisi.potvrdi();
    }
    const double sekunde = sekundi(tm);
    Transakcija t(db);
    // One list per column, not per row: poz[0] holds the ids, poz[1] the quantities, poz[2] the
    // values. The names passed to izvrsiZaRedove must be in the same order, or values would land
    // in the wrong columns.
    QList<QVariantList> poz(3), zast(2);
    for (RecordSet r = bile; !r.Eof(); r.MoveNext())
        for (int i = 0; i < 3; ++i) poz[i] << r.value(i);
    for (RecordSet r = zastavice; !r.Eof(); r.MoveNext())
        for (int i = 0; i < 2; ++i) zast[i] << r.value(i);
    Sql::izvrsiZaRedove(db,
                        s("UPDATE Stv_Lag SET Slg_Kol_Ul = :k, Slg_Nab_Vred_Ul = :v WHERE Slg_Id "
                          "= :id"),
                        {s("id"), s("k"), s("v")}, poz);
    Sql::izvrsiZaRedove(db, s("UPDATE Zu_Pov SET Zup_Proknjizeno_Rob = :p WHERE Zup_Id = :id"),
                        {s("id"), s("p")}, zast);
    QList<QVariantList> st(4);
    for (RecordSet r = stavkeBile; !r.Eof(); r.MoveNext())
        for (int i = 0; i < 4; ++i) st[i] << r.value(i);
    Sql::izvrsiZaRedove(db,
                        s("UPDATE Su_Pov SET Sup_Id_Pri = :p, Sup_Cena = :c, Sup_Prod_Cena = :pc "
                          "WHERE Sup_Id = :id"),
                        {s("id"), s("p"), s("c"), s("pc")}, st);
    Sql::izvrsi(db, s("DELETE FROM Stv_Lag_Po_Proseku WHERE Slpp_Dok = 'SIROVO'"));
    Sql::izvrsi(db, s("DELETE FROM Dnevnik WHERE Dnev_Opis = 'Sirova povratnica'"));
    // From here the tables hold the saved values again, so the class posts the same returns from
    // the same stock.
    t.Potvrdi();
    return sekunde;
}

}  // namespace

bool MeriPovratnice(const QSqlDatabase& db) {
    // The returns belong to the previous year; the raw side dates them on its 31 December.
    const int godina = Sat::danas().year() - 1;
    const PodaciPovratnica p = generisiPovratnice(db, godina);
    BrojacPoruka poruke;
    const double sirovo = sirovePovratnice(db, p, godina);
    clsPovratnicaDobavljacu cls;
    QElapsedTimer tm;
    tm.start();
    const int prva = cls.PravljenjePovratnicaZaSveKomisionare(p.zlg, godina);
    const double nase = sekundi(tm);
    // Counts the items by id from the first return made, which works because later returns get
    // higher ids.
    const int stavki =
        Sql::skalar(db, s("SELECT COUNT(*) FROM Su_Pov WHERE Zup_Id >= :z"), {{s("z"), prva}})
            .toInt();
    std::printf(
        "  povratnice za %d komisionara, %d stavki: %.3f s, sirovo %.3f s: odnos %.2f "
        "(cilj <= 3)\n",
        int(cls.napravljene.size()), stavki, nase, sirovo, nase / sirovo);
    // Each consignor must get a return with an item for each of its articles: 500 times 40 gives
    // 20,000 items.
    bool ok = cls.napravljene.size() == kKomisionara && stavki == kKomisionara * kPoKomisionaru;
    // 1,000 returns of 20 items: the first 20 items of each consignor's return, two returns
    // per consignor's articles (the rest of its items deleted).
    Sql::izvrsi(db, s("DELETE FROM Su_Pov WHERE Sup_Red_Br > :n"), {{s("n"), kStavkiKnjizenih}});
    QList<int> knjizene = cls.napravljene;
    // Walks the class's list while the copies are appended to knjizene, a separate list, so a copy
    // is never copied again. With 500 returns and a target of 1,000, each is copied once, under
    // the numbers x500 to x999.
    for (int zup : cls.napravljene) {
        if (knjizene.size() >= kKnjizenih) break;
        clsPovratnicaDobavljacu druga;
        druga.Vidi(zup);
        // Each copy under its own short number: the year's numbers are unique.
        const int nova =
            druga.Dodaj(druga.Zaglavlje().lngPlId, 0, p.zlg, 0, 0, 0, s("x%1").arg(knjizene.size()),
                        QDate(godina, 12, 31).startOfDay(), QString(), false);
        if (nova <= 0) throw Greska(s("Bench"), s("povratnica nije dodata"));
        Sql::izvrsi(db,
                    s("INSERT INTO Su_Pov (Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina, "
                      "Sup_Cena, Sup_Prod_Cena) SELECT :n, Rob_Id, Sup_Red_Br, 1.5, Sup_Cena, "
                      "Sup_Prod_Cena FROM Su_Pov WHERE Zup_Id = :z"),
                    {{s("n"), nova}, {s("z"), zup}});
        knjizene << nova;
    }
    // Gives the original returns the quantity of their copies. Two returns then take 3 of the
    // 6.667 in stock, so the second posting still finds enough goods.
    Sql::izvrsi(db, s("UPDATE Su_Pov SET Sup_Kolicina = 1.5"));
    // The raw posting runs first and puts its rows back, so it has to stay ahead of the class,
    // whose postings remain.
    const double sirovoKnjizenje = siroviKnjizenje(db, knjizene);
    tm.restart();
    int proknjizenih = 0;
    for (int zup : knjizene) proknjizenih += cls.Proknjizi(zup) ? 1 : 0;
    const double knjizenje = sekundi(tm);
    std::printf(
        "  knjizenje %d povratnica po %d stavki, svaka potvrdjena: %.3f s, sirovo %.3f s: odnos "
        "%.2f "
        "(cilj <= 3)\n",
        proknjizenih, kStavkiKnjizenih, knjizenje, sirovoKnjizenje, knjizenje / sirovoKnjizenje);
    // A posting that did not succeed can turn the result to false, but a failed count from the
    // first part is never reset to true.
    if (proknjizenih != int(knjizene.size())) {
        std::printf("  proknjizeno %d od %d\n", proknjizenih, int(knjizene.size()));
        ok = false;
    }
    return ok;
}

}  // namespace zorel::bench
