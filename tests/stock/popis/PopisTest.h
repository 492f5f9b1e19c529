// The fixture of the stocktaking tests: headers and lines written through their classes on the
// small stock fixture (a location at selling prices), with a second location at purchase
// prices.
#pragma once
#include "data/Sesija.h"
#include "stock/popis/clsSPopis.h"
#include "stock/popis/clsZPopis.h"
#include "tests/stock/nivelacije/Lager.h"

namespace zorel::test {

// Runs each stocktaking test with lngKomId 1 in the session and a second location whose id is kept
// in veleprodaja. Headers and lines go through the Dodaj methods of clsZPopis and clsSPopis, so
// test data passes the same checks as other data written by these classes, while serial numbers
// and their movements are inserted by plain SQL. A header has to be written before its lines,
// because stavkaPopisa needs the header's id.
class PopisDb : public LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        sesija().lngKomId = 1;
        veleprodaja =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', 0, -1) RETURNING Zlg_Id");
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        LagerDb::TearDown();
    }
    // Two calls with the defaults give two headers with the same date and ordinal, which Dodaj
    // accepts.
    int zaglavljePopisa(int zlg, const QDate& datum = QDate(2011, 3, 15), int redBr = 1) {
        clsZPopis z;
        z.lngZlgId = zlg;
        z.lngRbr = redBr;
        z.datDatum = QDateTime(datum, QTime(0, 0));
        const int i = z.Dodaj();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_GT(i, 0);
        return i;
    }
    // The difference between lager and popis drives the later documents: 10 against 7 is a
    // shortage of 3, 10 against 12 a surplus of 2. With sb at 0 the line has no serial number.
    int stavkaPopisa(int zpop, int rob, double lager, double popis, double pros, double prod,
                     int sb = 0) {
        clsSPopis st;
        st.lngRobId = rob;
        st.lngSbId = sb;
        st.dblStanjeLager = lager;
        st.dblStanjePopis = popis;
        st.dblProsCen = pros;
        st.dblProdCen = prod;
        const int i = st.Dodaj(zpop);
        EXPECT_GT(i, 0);
        return i;
    }
    int serijskiBroj(int rob, const char* broj) {
        return id(QStringLiteral("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
                                 "RETURNING Sb_Id"),
                  {{QStringLiteral("r"), rob}, {QStringLiteral("b"), QLatin1String(broj)}});
    }
    int dokId(const char* oznaka) {
        return id(QStringLiteral("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :o"),
                  {{QStringLiteral("o"), QLatin1String(oznaka)}});
    }
    // ident is the id of a line in the document kind dok, so both are needed to tell whose
    // movement it is.
    void promenaSerije(int sb, int dok, int ident, double ul, double izl) {
        Sql::izvrsi(
            db(),
            QStringLiteral("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                           "Sbp_Ulaz, Sbp_Izlaz) VALUES (:s, :d, :i, :u, :z)"),
            {{QStringLiteral("s"), sb},
             {QStringLiteral("d"), dok},
             {QStringLiteral("i"), ident},
             {QStringLiteral("u"), ul},
             {QStringLiteral("z"), izl}});
    }

    int veleprodaja = 0;
};

}  // namespace zorel::test
