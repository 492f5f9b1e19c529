// The invoice register's line tools over one large invoice: the storno (the copy with its lines
// recomputed, then each line through the quantity's cell change) and the discount tool (each
// line through the discount's cell change), against raw updates of the same rows; at 250 and
// 1,000 lines, so that the cost per line shows whether it stays flat.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsSir.h"
#include "sales/register/ListaRacuna.h"
#include "sales/register/StavkeIR.h"

#include <QSqlQuery>
#include <cstdio>

namespace zorel::bench {

namespace {

// A location with plenty of one article, and one unposted invoice of this year with `linija`
// lines, written raw; its id.
int racun(const QSqlDatabase& db, int linija) {
    Transakcija t(db);
    const int lager = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                        "Zlg_Aktivan) VALUES (1, 1, 'Magacin', -1) "
                                        "RETURNING Zlg_Id"))
                          .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                      "Rob_NAZIV) VALUES (1, 13, 4, 'R', 'Artikal') "
                                      "RETURNING Rob_Id"))
                        .toInt();
    Sql::izvrsi(db,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                  "Slg_Prod_Cen) VALUES (:z, :r, 1e9, 0, 50, 100)"),
                {{s("z"), lager}, {s("r"), rob}});
    const int zir =
        Sql::skalar(db,
                    s("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum) "
                      "VALUES (1, :z, 1, '1', :d) RETURNING Zir_Id"),
                    {{s("z"), lager}, {s("d"), Sat::danas().startOfDay()}})
            .toInt();
    VisestrukiUpis l(
        db, s("Si_Rac"),
        {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"), s("Sir_Cena"),
         s("Sir_Rabat"), s("Sir_Porez"), s("Sir_Vrednost"), s("Sir_Pros_Cen")});
    for (int k = 0; k < linija; ++k)
        l.dodaj({zir, rob, 4, k + 1, 2.0, 100.0, 0.0, 40.0, 240.0, 50.0});
    l.zavrsi();
    t.Potvrdi();
    return zir;
}

IrStavke::Racun zaglavlje(const QSqlDatabase& db, int zirId) {
    IrStavke::Racun r;
    r.zirId = zirId;
    r.zlgId = Sql::skalar(db, s("SELECT Zlg_Id FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), zirId}})
                  .toInt();
    return r;
}

RecordSet stavke(int zirId) {
    clsSir l;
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
    QSqlDatabase db = otvoriGlavnu(m, linija < 1000 ? "stavke_ir_mali" : "stavke_ir");
    BrojacPoruka poruke;
    const int izvor = racun(db, linija);

    QElapsedTimer tm;
    tm.start();
    const int storno = IrStavke::Kopiraj(izvor, true);
    if (storno <= 0) return false;
    RecordSet rs = stavke(storno);
    const IrStavke::Racun r = zaglavlje(db, storno);
    clsSir sir;
    IrStavke::ProdjiStorno(rs, r, sir, {});
    const double nasStorno = sekundi(tm);
    const double sirovStorno = sirovoBenchStavkeIR(db, storno, "Sir_Kolicina");

    rs = stavke(storno);
    tm.restart();
    IrStavke::PromeniRabate(rs, r, sir, {}, [](const RecordSet&) { return 3.0; });
    const double nasRabat = sekundi(tm);
    const double sirovRabat = sirovoBenchStavkeIR(db, storno, "Sir_Rabat");

    std::printf(
        "%s: %d stavki\n  storno %.3f s (%.2f ms po stavci), sirovo %.3f s: odnos %.2f "
        "(cilj <= 3)\n  rabat %.3f s (%.2f ms po stavci), sirovo %.3f s: odnos %.2f "
        "(cilj <= 3)\n",
        m.ime, linija, nasStorno, nasStorno * 1000 / linija, sirovStorno, nasStorno / sirovStorno,
        nasRabat, nasRabat * 1000 / linija, sirovRabat, nasRabat / sirovRabat);
    zatvoriGlavnu(db);
    return poruke.broj == 0;
}

}  // namespace

bool meriStavkeRegistra(const Motor& m) { return meri(m, 250) && meri(m, 1000); }

}  // namespace zorel::bench
