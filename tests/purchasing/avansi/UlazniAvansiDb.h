// The incoming advance tests' database: advances and incoming invoices with their cost rows by
// rate, the closing rows between them and those rows read back by rate.
#pragma once
#include "tests/purchasing/predracuni/PredracuniDb.h"

#include <map>
#include <vector>

namespace zorel::test {

// A cost row at a rate (Por_Id; 0 is a row without a rate).
struct RedPoStopi {
    int por;
    double iznos;
};

class UlazniAvansiDb : public PredracuniDb {
  protected:
    static QVariant stopa(int p) { return p > 0 ? QVariant(p) : QVariant(); }
    // An advance of the domestic supplier; `por` its own rate.
    int avans(double vrednost, const std::vector<RedPoStopi>& redovi = {}, int por = 0) {
        const int a =
            id("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Por_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum, "
               "Zua_Vrednost) VALUES (1, :p, :por, 1, 'A', '2027-01-10', :v) RETURNING Zua_Id",
               {{s("p"), domaci}, {s("por"), stopa(por)}, {s("v"), vrednost}});
        for (const RedPoStopi& r : redovi)
            Sql::izvrsi(db(),
                        s("INSERT INTO UR_Avansni_Troskovi (Zua_Id, Por_Id, Uat_Iznos) VALUES "
                          "(:a, :p, :i)"),
                        {{s("a"), a}, {s("p"), stopa(r.por)}, {s("i"), r.iznos}});
        return a;
    }
    // An incoming invoice; `por` its own rate.
    int ulazni(double vrednost, const std::vector<RedPoStopi>& redovi, int por = 0) {
        const int z = racun(vrednost);
        if (por > 0)
            Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Por_Id = :p WHERE Zur_Id = :z"),
                        {{s("p"), por}, {s("z"), z}});
        for (const RedPoStopi& r : redovi)
            Sql::izvrsi(db(),
                        s("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos) VALUES (:z, :p, "
                          ":i)"),
                        {{s("z"), z}, {s("p"), stopa(r.por)}, {s("i"), r.iznos}});
        return z;
    }
    int zatvaranje(int a, int z, double iznos, int por = 0) {
        return id(
            "INSERT INTO Zur_Avansi (Zua_Id, Zur_Id, Por_Id, Zura_Iznos) VALUES (:a, :z, :p, :i) "
            "RETURNING Zura_Id",
            {{s("a"), a}, {s("z"), z}, {s("p"), stopa(por)}, {s("i"), iznos}});
    }
    // The pair's closing rows summed by rate (0: none).
    std::map<int, double> redovi(int a, int z) {
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT Por_Id, Zura_Iznos FROM Zur_Avansi WHERE Zua_Id = :a "
                                   "AND Zur_Id = :z"),
                                 {{s("a"), a}, {s("z"), z}});
        std::map<int, double> m;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            m[rs.value(s("Por_Id")).isNull() ? 0 : rs.value(s("Por_Id")).toInt()] +=
                rs.value(s("Zura_Iznos")).toDouble();
        return m;
    }
};

}  // namespace zorel::test
