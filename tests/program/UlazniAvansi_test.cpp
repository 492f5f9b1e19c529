// The incoming advances as the program starts them: the dialog and the chooser reached by
// name, the payment-link target "Zua", and "Sredjivanje avansa" repairing the incoming links as
// well as the outgoing ones.
#include "core/Modalno.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modMetod.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "tests/program/Dokumenti.h"

#include <QLineEdit>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class UlazniAvansiProgramDb : public test::ProgramDokumentiDb {
  protected:
    test::TestRukovalac poruke;
};

TEST_F(UlazniAvansiProgramDb, FormeCiljISredjivanje) {
    for (const char* ime : {"F_Ur_Avansi_Det", "F_UR_Avansi_Izbor"}) {
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(s("Zua"));
    ASSERT_NE(c, nullptr);

    // The dialog opened by name as the register opens it.
    const int zua =
        id("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum, Zua_Vrednost) "
           "VALUES (1, :p, 12, 'AV-12', '2026-03-01', 99.99) RETURNING Zua_Id",
           {{s("p"), kupac}});
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Avansi_Det")));
    ASSERT_TRUE(f);
    f->setProperty("EditMod", 0);
    f->setProperty("Zua_Id", zua);
    Modalno::postaviRukovaoca([](QObject* d) {
        QMetaObject::invokeMethod(d, "Ucitaj");
        return 0;
    });
    Modalno::PrikaziModalno(f.get());
    EXPECT_EQ(f->findChild<QLineEdit*>(s("txtRbr"))->text(), s("12"));
    EXPECT_EQ(f->findChild<QLineEdit*>(s("txtBrDok"))->text(), s("AV-12"));

    // An incoming and an outgoing link without a rate, each closing a one-rate invoice whole.
    const int zur =
        id("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, Zur_Vrednost) "
           "VALUES (1, :p, 1, 'R', '2026-03-02', 99.99) RETURNING Zur_Id",
           {{s("p"), kupac}});
    Sql::izvrsi(db(),
                s("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos) VALUES (:z, 4, "
                  "99.99)"),
                {{s("z"), zur}});
    Sql::izvrsi(db(),
                s("INSERT INTO Zur_Avansi (Zua_Id, Zur_Id, Zura_Iznos) VALUES (:a, :z, "
                  "99.99)"),
                {{s("a"), zua}, {s("z"), zur}});
    const int zir = izlazni(1180);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Porez = 180 WHERE Zir_Id = :z"), {{s("z"), zir}});
    const int zia =
        id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Zia_Red_Br, Zia_Br_Dok, Zia_Datum, Zia_Vrednost) "
           "VALUES (1, :p, 1, 'AI', '2026-03-01', 5000) RETURNING Zia_Id",
           {{s("p"), kupac}});
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Zira_Iznos) VALUES (:a, :z, "
                  "1180)"),
                {{s("a"), zia}, {s("z"), zir}});
    poruke.poruke.clear();
    glavni::SredjivanjeAvansa();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT Por_Id FROM Zur_Avansi"), 4);
    EXPECT_EQ(id("SELECT Por_Id FROM Zir_Avansi"), 3);
}

}  // namespace
