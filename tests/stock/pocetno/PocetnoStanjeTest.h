// The fixture of the opening stock's screens: headers and lines written through their classes
// on the small stock fixture.
#pragma once
#include "stock/pocetno/clsSPS.h"
#include "stock/pocetno/clsZPS.h"
#include "tests/stock/nivelacije/Lager.h"

namespace zorel::test {

class PocetnoStanjeEkranDb : public LagerDb {
  protected:
    // An opening stock of 1 January of the year with that ordinal, on the fixture's lager
    // unless another is given.
    int zaglavljePS(int godina, int redBr, int zlg = 0) {
        clsZPS z;
        z.lngZlgId = zlg > 0 ? zlg : lager;
        z.lngRbr = redBr;
        z.datDatum = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
        const int id = z.Dodaj();
        EXPECT_GT(id, 0);
        return id;
    }
    int stavkaPS(int zpsId, int robId, double kolicina, double pros, double prod) {
        clsSPS st;
        st.lngRobId = robId;
        st.dblKolicina = kolicina;
        st.dblProsCen = pros;
        st.dblProdCen = prod;
        const int id = st.Dodaj(zpsId);
        EXPECT_GT(id, 0);
        return id;
    }
};

}  // namespace zorel::test
