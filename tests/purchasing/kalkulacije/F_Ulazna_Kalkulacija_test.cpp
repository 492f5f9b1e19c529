// The calculation browser: a cancelled choice closes it; the location's calculations of the
// year with the current one's lines, the name followed by the supplier's code in place of the
// old code when both settings are on.
#include "purchasing/kalkulacije/F_Ulazna_Kalkulacija.h"
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/dijalozi/Izbori.h"

#include <gtest/gtest.h>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class F_Ulazna_KalkulacijaDb : public test::LagerDb {
  protected:
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the object is destroyed.
        // The session settings are shared as well and would carry over into other tests.
        Modalno::postaviRukovaoca({});
        sesija().blnIRStaraSifra = sesija().blnIRSifraDob = false;
        LagerDb::TearDown();
    }
    bool izbor = true;
    // Dialogs are told apart by object name: the location choice is answered through properties,
    // the year through the shared izbori::godine() object. The handler reads izbor when a dialog
    // opens, so changing the member later changes the answer without installing it again.
    void odgovori() {
        Modalno::postaviRukovaoca([this](QObject* f) {
            if (f->objectName() == s("F_Zlg_Izbor")) {
                f->setProperty("blnIzbor", izbor);
                f->setProperty("Zlg_Id", izbor ? lager : 0);
                f->setProperty("Zlg_Naziv", s("Prodavnica"));
            } else if (f->objectName() == s("Izb_Godine")) {
                izbori::godine().Izbor = true;
                izbori::godine().lngGodina = 2026;
            }
            return 0;
        });
    }
};

TEST_F(F_Ulazna_KalkulacijaDb, KalkulacijeISifre) {
    const int a = roba(s("A1"), 4, 10);
    Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Stara_Sifra = 'ST', Rob_Sifra_Dob = 'DOB'"));
    // The two calculations fall on 3 January and 3 February 2026, inside the chosen year, and have
    // one line each. A single line in the lower grid therefore shows that it holds the current
    // calculation's lines and not both.
    for (int i = 1; i <= 2; ++i) {
        const int z = id(s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Red_Br, Zur_Datum, "
                           "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_Rbr_Kalk) VALUES (1, :z, :r, "
                           ":d, :d, -1, :r) RETURNING Zur_Id"),
                         {{s("z"), lager}, {s("r"), i}, {s("d"), QDate(2026, i, 3).startOfDay()}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
                      "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) VALUES (:z, :r, 4, 1, 2, 10, 10, "
                      "18)"),
                    {{s("z"), z}, {s("r"), a}});
    }
    // Set before the form opens, as the names are read when it fills its rows.
    sesija().blnIRStaraSifra = sesija().blnIRSifraDob = true;
    odgovori();
    F_Ulazna_Kalkulacija f;
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.vrednost(s("Red_Br")).toInt(), 1);
    RecordSet st = modRs::PrikazaniRedovi(f.gridStavki());
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_EQ(st.value(s("Rob_Naziv")).toString(), s("A1 (DOB)"));
    EXPECT_EQ(st.value(s("Red_Br")).toInt(), 1);
    f.close();

    // From here the location dialog reports no choice and a location id of 0, so the form must
    // stay hidden and mark itself as abandoned.
    izbor = false;
    F_Ulazna_Kalkulacija g;
    g.Show();
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(g.blnOdustao);
}

}  // namespace
