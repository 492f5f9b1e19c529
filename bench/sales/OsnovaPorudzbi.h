// The ground of the customer order benchmarks: a local location, a buyer, and `artikala`
// active articles at the 20 % rate, each with a stock position of 1,000 at that location.
#pragma once
#include "bench/ledger/Priprema.h"
#include "data/RecordSet.h"

#include <vector>

namespace zorel::bench {

struct OsnovaPorudzbi {
    int zlg = 0, pl = 0, por = 0;
    std::vector<int> roba;  // by Rob_Id
};

inline OsnovaPorudzbi osnovaPorudzbi(const QSqlDatabase& db, int artikala) {
    OsnovaPorudzbi o;
    o.zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                              "Zlg_Lokalni) VALUES (1, 1, 'Magacin', -1, -1) RETURNING Zlg_Id"))
                .toInt();
    o.pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K', "
                             "'Kupac') RETURNING Pl_Id"))
               .toInt();
    o.por = Sql::skalar(db, s("SELECT MIN(Por_Id) FROM Porezi WHERE Por_Stopa = 20")).toInt();
    {
        VisestrukiUpis u(db, s("Roba"),
                         {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Rob_Sifra"), s("Rob_NAZIV"),
                          s("Rob_Aktivna")});
        for (int i = 0; i < artikala; ++i)
            u.dodaj({1, 13, o.por, QString::number(100000 + i), s("Artikal"), -1});
        u.zavrsi();
    }
    for (RecordSet rs = Sql::upit(db, s("SELECT Rob_Id FROM Roba ORDER BY Rob_Id")); !rs.Eof();
         rs.MoveNext())
        o.roba.push_back(rs.value(0).toInt());
    VisestrukiUpis u(db, s("Stv_Lag"), {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul")});
    for (const int r : o.roba) u.dodaj({o.zlg, r, 1000.0});
    u.zavrsi();
    return o;
}

}  // namespace zorel::bench
