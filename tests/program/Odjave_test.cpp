// Consignment sign-offs as the program registers them at start-up: the screens by name, both
// layouts, the side the sign-off chooser adds items through, and the signed-off lines the
// chooser no longer offers.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "tests/program/Dokumenti.h"
#include "ui/report/RegistarIzvestaja.h"

#include <memory>

using namespace zorel;

namespace {

// Checks that the sign-off forms and both reports are found by name, then stores one item through
// the side returned by DokumentiIzbora::odjava() and reads it back in two ways: as the value on
// the header and through the query of OdjavaKomisiona. The header itself is inserted by SQL,
// without a value.
class ProgramOdjaveDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramOdjaveDb, EkraniIzgledIStrana) {
    for (const char* ime : {"F_Zuk_Odjava_Lista", "F_Zuk_Odjava_Det", "F_Zuk_Odjava_Sel"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        EXPECT_NE(f, nullptr) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    for (const char* ime : {"rptOdjava_Holmi", "rptOdjava_ZUK"})
        EXPECT_NE(report::nadjiIzvestaj(QLatin1String(ime)), nullptr) << ime;

    const auto strana = DokumentiIzbora::odjava();
    ASSERT_TRUE(strana);
    const int z =
        id("INSERT INTO Zuk_Odjava (Zlg_Id, Zuo_Red_Br, Zuo_Br_Dok, Zuo_Rate) VALUES "
           "(:l, 1, '0001/26K', -1) RETURNING Zuo_Id",
           {{s("l"), lager}});
    DokumentiIzbora::StavkaOdjave l{
        .lngZuoId = z, .lngRobId = roba("P1"), .dblKolicina = 3.333, .dblProsCen = 99.99};
    const int suo = strana->Dodaj(l);
    ASSERT_GT(suo, 0);
    // Storing the same line a second time must replace it; if its value were added again, the
    // header would show double.
    ASSERT_TRUE(strana->Izmeni(suo, l));
    // 3.333 x 99.99 = 333.26667, kept as 333.27. The query has no condition because the test makes
    // a single header.
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), s("SELECT Zuo_Vrednost FROM Zuk_Odjava")).toDouble(),
                     333.27);
    const RecordSet r =
        Sql::upit(db(), s("SELECT SUM(Kolicina) AS K, MIN(Rate) AS R FROM (") +
                            OdjavaKomisiona::upit(OdjavaKomisiona::Vrsta::Odjave) + s(") u"));
    EXPECT_NEAR(r.value(s("K")).toDouble(), 3.333, 1e-9);
    // The header was inserted with Zuo_Rate = -1, and the query gives the flag back as 1.
    EXPECT_EQ(r.value(s("R")).toInt(), 1);
}

}  // namespace
