#include "bench/purchasing/Povratnice.h"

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
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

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
        for (int i = 0; i < kKomisionara; ++i)
            for (int j = 0; j < kPoKomisionaru; ++j, ++rob) {
                roba.dodaj({rob, 1, 13, 4, s("PV%1").arg(rob), s("R"), p.lica[i]});
                slg.dodaj({p.zlg, rob, 10.0, 3.333, 99.99, 0.0, 999.9, 333.27, 0.0, 0.0});
            }
        roba.zavrsi();
        slg.zavrsi();
    }
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        Sql::izvrsi(db, s("SELECT setval(pg_get_serial_sequence('Roba', 'rob_id'), (SELECT "
                          "MAX(Rob_Id) FROM Roba))"));
    t.Potvrdi();
    Sql::izvrsi(db, s("ANALYZE"));
    return p;
}

// The raw side of the returns for every consignor: the same headers and items, one INSERT
// each, in one transaction; rolled back.
double sirovePovratnice(const QSqlDatabase& db, const PodaciPovratnica& p, int godina) {
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    QSqlQuery z(db), st(db), lista(db);
    z.prepare(
        s("INSERT INTO Zu_Pov (Kom_Id, Pl_Id, Zlg_Id, Zup_Red_Br, Zup_Br_Dok, Zup_Datum, "
          "Zup_Napomena, Zup_Potvrdjeno) VALUES (1, ?, ?, ?, ?, ?, 'Sve vraceno', -1) "
          "RETURNING Zup_Id"));
    st.prepare(
        s("INSERT INTO Su_Pov (Zup_Id, Rob_Id, Sup_Red_Br, Sup_Kolicina, Sup_Cena, "
          "Sup_Prod_Cena) VALUES (?, ?, ?, ?, ?, ?)"));
    lista.prepare(
        s("SELECT sl.Rob_Id, sl.Slg_Kol_Ul - sl.Slg_Kol_Izl, sl.Slg_Pros_Cen, "
          "sl.Slg_Prod_Cen FROM Stv_Lag sl JOIN Roba r ON r.Rob_Id = sl.Rob_Id WHERE "
          "sl.Zlg_Id = ? AND r.Pl_Id_Proizvodjac = ? AND sl.Slg_Kol_Ul > sl.Slg_Kol_Izl "
          "ORDER BY r.Rob_Sifra"));
    for (int i = 0; i < int(p.lica.size()); ++i) {
        z.addBindValue(p.lica[i]);
        z.addBindValue(p.zlg);
        z.addBindValue(i + 1);
        z.addBindValue(s("%1/%2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(godina % 100));
        z.addBindValue(QDate(godina, 12, 31).startOfDay());
        if (!z.exec() || !z.next()) throw Greska(s("Bench"), s("povratnica nije upisana"));
        const int zup = z.value(0).toInt();
        z.finish();
        lista.addBindValue(p.zlg);
        lista.addBindValue(p.lica[i]);
        if (!lista.exec()) throw Greska(s("Bench"), s("lista"));
        int red = 0;
        while (lista.next()) {
            st.addBindValue(zup);
            st.addBindValue(lista.value(0));
            st.addBindValue(++red);
            st.addBindValue(lista.value(1));
            st.addBindValue(lista.value(2));
            st.addBindValue(lista.value(3));
            if (!st.exec()) throw Greska(s("Bench"), s("stavka"));
        }
    }
    const double sekunde = sekundi(tm);
    t.Odbaci();
    return sekunde;
}

// The raw side of the postings: per item the position's receipt lowered at its average, per
// return its journal row and flag, each return committed as the class commits it. Afterwards
// (not measured) the positions, journal rows and flags are put back as they were.
double siroviKnjizenje(const QSqlDatabase& db, const QList<int>& povratnice) {
    const QString pozicije =
        s("SELECT Slg_Id, Slg_Kol_Ul, Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Zlg_Id IN (SELECT "
          "Zlg_Id FROM Zu_Pov)");
    const RecordSet bile = Sql::upit(db, pozicije);
    const RecordSet zastavice = Sql::upit(db, s("SELECT Zup_Id, Zup_Proknjizeno_Rob FROM Zu_Pov"));
    QSqlQuery stavke(db), slg(db), dnev(db), flag(db);
    stavke.prepare(
        s("SELECT s.Rob_Id, s.Sup_Kolicina, z.Zlg_Id FROM Su_Pov s JOIN Zu_Pov z ON "
          "z.Zup_Id = s.Zup_Id WHERE s.Zup_Id = ? ORDER BY s.Sup_Red_Br"));
    slg.prepare(
        s("UPDATE Stv_Lag SET Slg_Kol_Ul = Slg_Kol_Ul - ?, Slg_Nab_Vred_Ul = "
          "Slg_Nab_Vred_Ul - ? * Slg_Pros_Cen WHERE Zlg_Id = ? AND Rob_Id = ?"));
    dnev.prepare(
        s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Dok, Dnev_Ident, Dnev_Red_Br, "
          "Dnev_Datum, Dnev_Opis, Dnev_Knj) VALUES (1, 21, 'ULPOV', ?, ?, ?, "
          "'Sirova povratnica', -1)"));
    flag.prepare(s("UPDATE Zu_Pov SET Zup_Proknjizeno_Rob = -1 WHERE Zup_Id = ?"));
    QElapsedTimer tm;
    tm.start();
    int broj = 100000;
    for (int zup : povratnice) {
        Transakcija t(db);
        stavke.addBindValue(zup);
        if (!stavke.exec()) throw Greska(s("Bench"), s("stavke"));
        while (stavke.next()) {
            slg.addBindValue(stavke.value(1));
            slg.addBindValue(stavke.value(1));
            slg.addBindValue(stavke.value(2));
            slg.addBindValue(stavke.value(0));
            if (!slg.exec()) throw Greska(s("Bench"), s("pozicija"));
        }
        stavke.finish();
        dnev.addBindValue(zup);
        dnev.addBindValue(++broj);
        dnev.addBindValue(Sat::danas().startOfDay());
        if (!dnev.exec()) throw Greska(s("Bench"), s("dnevnik"));
        flag.addBindValue(zup);
        if (!flag.exec()) throw Greska(s("Bench"), s("zastavica"));
        t.Potvrdi();
    }
    const double sekunde = sekundi(tm);
    Transakcija t(db);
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
    Sql::izvrsi(db, s("DELETE FROM Dnevnik WHERE Dnev_Opis = 'Sirova povratnica'"));
    t.Potvrdi();
    return sekunde;
}

}  // namespace

bool MeriPovratnice(const QSqlDatabase& db) {
    const int godina = Sat::danas().year() - 1;
    const PodaciPovratnica p = generisiPovratnice(db, godina);
    BrojacPoruka poruke;
    const double sirovo = sirovePovratnice(db, p, godina);
    clsPovratnicaDobavljacu cls;
    QElapsedTimer tm;
    tm.start();
    const int prva = cls.PravljenjePovratnicaZaSveKomisionare(p.zlg, godina);
    const double nase = sekundi(tm);
    const int stavki =
        Sql::skalar(db, s("SELECT COUNT(*) FROM Su_Pov WHERE Zup_Id >= :z"), {{s("z"), prva}})
            .toInt();
    std::printf(
        "  povratnice za %d komisionara, %d stavki: %.3f s, sirovo %.3f s: odnos %.2f "
        "(cilj <= 3)\n",
        int(cls.napravljene.size()), stavki, nase, sirovo, nase / sirovo);
    bool ok = cls.napravljene.size() == kKomisionara && stavki == kKomisionara * kPoKomisionaru;
    // 1,000 returns of 20 items: the first 20 items of each consignor's return, two returns
    // per consignor's articles (the rest of its items deleted).
    Sql::izvrsi(db, s("DELETE FROM Su_Pov WHERE Sup_Red_Br > :n"), {{s("n"), kStavkiKnjizenih}});
    QList<int> knjizene = cls.napravljene;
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
    Sql::izvrsi(db, s("UPDATE Su_Pov SET Sup_Kolicina = 1.5"));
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
    if (proknjizenih != int(knjizene.size())) {
        std::printf("  proknjizeno %d od %d\n", proknjizenih, int(knjizene.size()));
        ok = false;
    }
    return ok;
}

}  // namespace zorel::bench
