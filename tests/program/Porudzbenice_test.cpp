// The purchase orders as the program registers them at start-up: the screens by name (the
// selection dialog as the customer order register opens it, by its properties), the side the
// stock choosers add order lines through, and the order printout in the layout registry.
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/izbor/DokumentiIzbora.h"
#include "tests/program/Dokumenti.h"
#include "ui/report/RegistarIzvestaja.h"

#include <memory>

using namespace zorel;

namespace {

class ProgramPorudzbeniceDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramPorudzbeniceDb, EkraniStranaIIzgled) {
    for (const char* ime : {"F_Porudzbenica_Lista", "F_Porudzbenica_Det",
                            "F_Porudzbenica_Stavka_Det", "F_Porudzbenica_Sel"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        EXPECT_NE(f, nullptr) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    std::unique_ptr<QObject> sel(modMetod::NapraviFormu(s("F_Porudzbenica_Sel")));
    for (const char* p : {"lngPlId", "strPL", "lngRobId", "strRob", "dtOd", "dtDo", "dtVremeOd",
                          "dtVremeDo", "blnPrikazatiAdrese", "blnSelektovati"})
        EXPECT_TRUE(sel->property(p).isValid()) << p;

    EXPECT_NE(report::nadjiIzvestaj(s("rptPorudzbenica_Ramin")), nullptr);

    const auto strana = DokumentiIzbora::porudzbenica();
    ASSERT_TRUE(strana);
    const int z =
        id("INSERT INTO Zu_Por (Kom_Id, Zupor_Red_Br, Zupor_Br_Dok) VALUES (1, 1, "
           "'001/26') RETURNING Zupor_Id");
    DokumentiIzbora::StavkaPorudzbenice l;
    l.lngZuporId = z;
    l.lngRobId = roba("P1");
    l.lngRedBr = 1;
    l.dblKolicina = 2.5;
    l.dblCena = 99.99;
    ASSERT_GT(strana->DodajStavku(l), 0);
    EXPECT_DOUBLE_EQ(Sql::skalar(db(), s("SELECT Supor_Vrednost FROM Su_Por")).toDouble(), 249.98);
}

}  // namespace
