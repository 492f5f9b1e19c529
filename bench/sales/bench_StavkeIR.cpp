// The invoice register's line tools over large invoices: the storno (the copy with its lines
// recomputed, then each line through the quantity's cell change), in rounds of a fresh invoice
// each, interleaved with a raw storno doing the same work (the copy with the negated lines, its
// revenue lines and totals in one transaction; then each line's stock read and update, the
// revenue lines and totals rebuilt, in another); the discount tool (each line through the
// discount's cell change) against raw updates of the same rows; at 250 and 1,000 lines (times
// --puta), so that the cost per line shows whether it stays flat.
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsSir.h"
#include "sales/register/ListaRacuna.h"
#include "sales/register/StavkeIR.h"

#include <QSqlQuery>
#include <cstdio>

namespace zorel::bench {

extern int gPuta;  // bench_Racuni.cpp

namespace {

// A location with plenty of one article.
struct LagerStavkiIR {
    int zlg = 0, rob = 0, redBr = 0;  // the sources numbered from the top, clear of the copies
};

LagerStavkiIR lagerStavkiIR(const QSqlDatabase& db) {
    Transakcija t(db);
    LagerStavkiIR l;
    l.redBr = 900000;
    l.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                              "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                .toInt();
    l.rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                              "Rob_NAZIV) VALUES (1, 13, 4, 'R', 'Artikal') RETURNING Rob_Id"))
                .toInt();
    Sql::izvrsi(db,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                  "Slg_Prod_Cen) VALUES (:z, :r, 1e9, 0, 50, 100)"),
                {{s("z"), l.zlg}, {s("r"), l.rob}});
    t.Potvrdi();
    return l;
}

// One unposted invoice of this year with `linija` lines, written raw (every third of 3.333 at
// 99.99); its id.
int racun(const QSqlDatabase& db, LagerStavkiIR& l, int linija) {
    Transakcija t(db);
    --l.redBr;
    const int zir =
        Sql::skalar(db,
                    s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum) "
                      "VALUES (1, :z, :r, :b, :d) RETURNING Zir_Id"),
                    {{s("z"), l.zlg},
                     {s("r"), l.redBr},
                     {s("b"), QString::number(l.redBr)},
                     {s("d"), Sat::danas().startOfDay()}})
            .toInt();
    VisestrukiUpis v(
        db, s("Si_Rac"),
        {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"), s("Sir_Cena"),
         s("Sir_Rabat"), s("Sir_Porez"), s("Sir_Vrednost"), s("Sir_Pros_Cen")});
    for (int k = 0; k < linija; ++k) {
        const bool razlomak = k % 3 == 0;
        const double kol = razlomak ? 3.333 : 2.0, cena = razlomak ? 99.99 : 100.0;
        v.dodaj({zir, l.rob, 4, k + 1, kol, cena, 0.0, kol * cena * 0.2, kol * cena * 1.2, 50.0});
    }
    v.zavrsi();
    t.Potvrdi();
    return zir;
}

// The raw storno of `izvor`: in one transaction the source's date and series, the next ordinal
// of its year, the header and the lines copied with the quantity, tax and value negated, the
// revenue lines per goods type and rate, the totals; in another the copy's lines read, each
// line's stock read and the line rewritten, the revenue lines and totals rebuilt. The copy's id.
int sirovStorno(const QSqlDatabase& db, int izvor) {
    const QString godina = Dijalekt::godina(Dijalekt::motor(db), s("Zir_Datum"));
    SirovUpis zaglavlje(db, s("SELECT Zir_Datum, Zir_Ino, Kom_Id FROM Zi_Rac WHERE Zir_Id = ?"));
    SirovUpis sledeci(db, s("SELECT COALESCE(MAX(Zir_Red_Br), 0) + 1 FROM Zi_Rac WHERE Kom_Id = "
                            "? AND ") +
                              godina + s(" = ? AND Zir_Ino = ?"));
    SirovUpis kopija(db, s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, "
                           "Zir_Datum, Zir_Valuta, Zir_Ino, Zir_Ima_Porez, Zir_Storno) SELECT "
                           "Kom_Id, Zlg_Id, Pl_Id, ?, Zir_Br_Dok, Zir_Datum, Zir_Valuta, Zir_Ino, "
                           "Zir_Ima_Porez, -1 FROM Zi_Rac WHERE Zir_Id = ? RETURNING Zir_Id"));
    SirovUpis stavke(db, s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                           "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost, Sir_Pros_Cen) SELECT ?, "
                           "Rob_Id, Por_Id, Sir_Red_Br, -Sir_Kolicina, Sir_Cena, Sir_Rabat, "
                           "-Sir_Porez, -Sir_Vrednost, Sir_Pros_Cen FROM Si_Rac WHERE Zir_Id = ? "
                           "ORDER BY Sir_Red_Br"));
    SirovUpis brisiPrihode(db, s("DELETE FROM Ir_Prihodi WHERE Zir_Id = ?"));
    SirovUpis prihodi(db,
                      s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
                        "Ip_Nabavna_Vrednost) SELECT ?, r.Tr_Id, s.Por_Id, SUM(s.Sir_Vrednost), "
                        "SUM(s.Sir_Porez), SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) FROM Si_Rac s "
                        "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zir_Id = ? GROUP BY "
                        "r.Tr_Id, s.Por_Id"));
    SirovUpis iznosi(db, s("UPDATE Zi_Rac SET Zir_Vrednost = (SELECT SUM(Sir_Vrednost) FROM "
                           "Si_Rac WHERE Zir_Id = ?), Zir_Porez = (SELECT SUM(Sir_Porez) FROM "
                           "Si_Rac WHERE Zir_Id = ?) WHERE Zir_Id = ?"));
    int novi = 0;
    {
        SirovaTransakcija t(db);
        const auto z = zaglavlje.redovi({izvor}).front();
        const int rbr =
            sledeci.redovi({z[2], z[0].toDateTime().date().year(), z[1]}).front()[0].toInt();
        novi = int(kopija.izvrsi({rbr, izvor}));
        stavke.izvrsi({novi, izvor});
        prihodi.izvrsi({novi, novi});
        iznosi.izvrsi({novi, novi, novi});
        t.Potvrdi();
    }
    SirovUpis redovi(
        db, s("SELECT s.Sir_Id, s.Rob_Id, s.Sir_Kolicina, s.Sir_Cena, s.Sir_Rabat, "
              "p.Por_Stopa, z.Zlg_Id, z.Zir_Ima_Porez FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = "
              "s.Zir_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zir_Id = ? "
              "ORDER BY s.Sir_Red_Br"));
    SirovUpis stanje(db, s("SELECT SUM(Slg_Kol_Ul - Slg_Kol_Izl) FROM Stv_Lag WHERE Zlg_Id = ? "
                           "AND Rob_Id = ?"));
    SirovUpis izmena(db, s("UPDATE Si_Rac SET Sir_Kolicina = ?, Sir_Porez = ?, Sir_Vrednost = ? "
                           "WHERE Sir_Id = ?"));
    SirovaTransakcija t(db);
    for (const auto& r : redovi.redovi({novi})) {
        const double kol = r[2].toDouble();
        if (stanje.redovi({r[6], r[1]}).front()[0].toDouble() < kol - 1e-9)
            throw Greska(s("Bench"), s("nema robe"));
        // The tax and the value stored to the cent, as the class stores them.
        const double osnovica = (100 - r[4].toDouble()) * r[3].toDouble() / 100 * kol;
        const double porez =
            ZaokruziNaParno((r[7].toInt() != 0 ? r[5].toDouble() : 0.0) * osnovica / 100, 2);
        izmena.izvrsi({kol, porez, ZaokruziNaParno(osnovica, 2) + porez, r[0]});
    }
    brisiPrihode.izvrsi({novi});
    prihodi.izvrsi({novi, novi});
    iznosi.izvrsi({novi, novi, novi});
    t.Potvrdi();
    return novi;
}

IrStavke::Racun zaglavlje(const QSqlDatabase& db, int zirId) {
    IrStavke::Racun r;
    r.zirId = zirId;
    r.zlgId = Sql::skalar(db, s("SELECT Zlg_Id FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), zirId}})
                  .toInt();
    return r;
}

// The grid's lines as the register loads them, through its line object `l`.
RecordSet stavke(clsSir& l, int zirId) {
    l.NapuniListu(zirId);
    return IrLista::NapuniStavke(l.rsLista, 1);
}

// The same rows written raw: the line's quantity (or discount) with its tax and value.
double sirovoBenchStavkeIR(const QSqlDatabase& db, int zirId, const char* kolona) {
    QElapsedTimer tm;
    tm.start();
    std::vector<int> ids;
    for (RecordSet rs =
             Sql::upit(db, s("SELECT Sir_Id FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), zirId}});
         !rs.Eof(); rs.MoveNext())
        ids.push_back(rs.value(0).toInt());
    QSqlQuery u(db);
    u.prepare(s("UPDATE Si_Rac SET ") + QLatin1String(kolona) +
              s(" = ?, Sir_Porez = ?, Sir_Vrednost = ? WHERE Sir_Id = ?"));
    for (int id : ids) {
        Transakcija t(db);
        u.bindValue(0, 3.0);
        u.bindValue(1, -40.0);
        u.bindValue(2, -240.0);
        u.bindValue(3, id);
        if (!u.exec()) throw Greska(s("Bench"), s("sirove stavke"));
        t.Potvrdi();
    }
    return sekundi(tm);
}

bool meri(const Motor& m, int linija) {
    QSqlDatabase db =
        otvoriGlavnu(m, linija < velicina(1000, 20) * gPuta ? "stavke_ir_mali" : "stavke_ir");
    brojiNaredbe(db);
    BrojacPoruka poruke;
    LagerStavkiIR l = lagerStavkiIR(db);

    // Each round stornoes a fresh invoice through the register's tools, then another raw.
    const int kKrugova = velicina(8, 1);
    Krugovi krugovi(kKrugova, kKrugova);
    long naredbi[2] = {};
    bool isto = true;
    int storno = 0;
    for (int k = 0; k < kKrugova; ++k) {
        const int izvor = racun(db, l, linija), izvorSirov = racun(db, l, linija);
        if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) analiziraj(db);
        const long n0 = gNaredbi;
        QElapsedTimer tm;
        tm.start();
        storno = IrStavke::Kopiraj(izvor, true);
        if (storno <= 0) return false;
        // One line object loads the grid and walks it, as the register's.
        clsSir sir;
        RecordSet rs = stavke(sir, storno);
        const IrStavke::Racun r = zaglavlje(db, storno);
        IrStavke::ProdjiStorno(rs, r, sir, {});
        const qint64 nase = tm.nsecsElapsed();
        const long n1 = gNaredbi;
        tm.restart();
        const int sirov = sirovStorno(db, izvorSirov);
        krugovi.dodaj(0, size_t(k), nase, tm.nsecsElapsed());
        naredbi[0] += n1 - n0;
        naredbi[1] += gNaredbi - n1;
        const auto zbir = [&](int zir) {
            const RecordSet z = Sql::upit(
                db,
                s("SELECT Zir_Vrednost, Zir_Porez, (SELECT SUM(Ip_Iznos) FROM Ir_Prihodi i "
                  "WHERE i.Zir_Id = z.Zir_Id) FROM Zi_Rac z WHERE z.Zir_Id = :z"),
                {{s("z"), zir}});
            return std::vector<double>{z.value(0).toDouble(), z.value(1).toDouble(),
                                       z.value(2).toDouble()};
        };
        const std::vector<double> a = zbir(storno), b = zbir(sirov);
        if (!isti(a, b))
            std::fprintf(stderr, "storno: %.4f %.4f %.4f i %.4f %.4f %.4f\n", a[0], a[1], a[2],
                         b[0], b[1], b[2]);
        isto = isto && isti(a, b);
    }
    std::printf("%s: %d stavki\n  storno (kopija i prolaz kroz stavke):\n", m.ime, linija);
    krugovi.ispisi(linija, 1);
    if (naredbi[0] + naredbi[1])
        std::printf("  naredbi po stavci: storno %.2f, sirovo %.2f\n",
                    double(naredbi[0]) / (kKrugova * linija),
                    double(naredbi[1]) / (kKrugova * linija));
    if (!isto) std::fprintf(stderr, "storno: razliciti iznosi klase i sirovog\n");

    clsSir sir;
    const RecordSet rs0 = stavke(sir, storno);
    RecordSet rs = rs0;
    const IrStavke::Racun r = zaglavlje(db, storno);
    QElapsedTimer tm;
    tm.start();
    IrStavke::PromeniRabate(rs, r, sir, {}, [](const RecordSet&) { return 3.0; });
    const double nasRabat = sekundi(tm);
    const double sirovRabat = sirovoBenchStavkeIR(db, storno, "Sir_Rabat");
    std::printf("  rabat %.3f s (%.2f ms po stavci), sirovo %.3f s: odnos %.2f (cilj <= 3)\n",
                nasRabat, nasRabat * 1000 / linija, sirovRabat, nasRabat / sirovRabat);
    zatvoriGlavnu(db);
    return isto && poruke.broj == 0;
}

}  // namespace

bool meriStavkeRegistra(const Motor& m) {
    return meri(m, velicina(250, 10) * gPuta) && meri(m, velicina(1000, 20) * gPuta);
}

}  // namespace zorel::bench
