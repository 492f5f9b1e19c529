// The register of incoming advances: the commands' refusals on a posted or unposted row, the
// delete of a posted advance that does nothing, the VAT control check and the statutory book
// clearing the rate and VAT options for good.
#include "core/Modalno.h"
#include "purchasing/avansi/F_Ur_Avansi.h"
#include "tests/purchasing/avansi/UlazniAvansiDb.h"

using namespace zorel;

namespace {

class UrAvansiRegistarDb : public test::UlazniAvansiDb {
  protected:
    void TearDown() override {
        // The handler is static state of Modalno, so it is replaced with an empty one before the
        // base tears down; otherwise a later test would get this one's answers.
        Modalno::postaviRukovaoca({});
        UlazniAvansiDb::TearDown();
    }
    // The handler answers a dialog by setting blnSelektovati and returning 0, so Show() can run
    // unattended. The date range is emptied afterwards, and only the NapuniPregled that follows
    // applies it to the rows.
    std::unique_ptr<F_Ur_Avansi> otvori() {
        Modalno::postaviRukovaoca([](QObject* d) {
            d->setProperty("blnSelektovati", true);
            return 0;
        });
        auto f = std::make_unique<F_Ur_Avansi>();
        f->Show();
        f->sel.dtOd = f->sel.dtDo = QDateTime();
        f->NapuniPregled();
        return f;
    }
};

TEST_F(UrAvansiRegistarDb, KomandeNaRedu) {
    // 1200 at 20 % contains 200.00 of VAT. The row stores 199.99, which gives the control check
    // below its difference of 199.99 - 200.00 = -0.01.
    const int a =
        id("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Por_Id, Zua_Red_Br, Zua_Br_Dok, "
           "Zua_Datum, Zua_Vrednost, Zua_Porez, Zua_PDV, Zua_Proknjizeno_Fin) VALUES (1, "
           ":p, 4, 1, 'A', '2027-01-10', 1200, 199.99, -1, -1) RETURNING Zua_Id",
           {{s("p"), domaci}});
    auto f = otvori();
    ASSERT_EQ(f->brojRedova(), 1);
    poruke.poruke.clear();
    f->Komanda(s("Brisi"));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zua_Rac"), 1);
    f->ProknjiziAvans();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Dokument je ve} proknji`en"));

    // The update goes past the form, so the current row has to be refreshed before RasknjiziAvans
    // can see it as unposted.
    Sql::izvrsi(db(), s("UPDATE Zua_Rac SET Zua_Proknjizeno_Fin = 0 WHERE Zua_Id = :a"),
                {{s("a"), a}});
    f->OsveziTekuciRed();
    poruke.poruke.clear();
    f->RasknjiziAvans();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Dokument nije proknji`en"));

    f->KontrolaUnosa();
    ASSERT_EQ(f->rsKontrola.RecordCount(), 1);
    f->rsKontrola.MoveFirst();
    EXPECT_NEAR(f->rsKontrola.value(s("Vrednost")).toDouble(), -0.01, 1e-9);

    f->sel.lngPorId = 2;
    f->sel.strPDV = s("bez");
    f->NapuniPregled();
    EXPECT_EQ(f->brojRedova(), 0);
    f->sel.strPDV.clear();
    f->NapuniPregled();
    EXPECT_EQ(f->brojRedova(), 0);
    // Rate 4 brings the row back. The two options set next are not applied by a reload, so
    // StampaKPR itself must clear them, and the row stays listed.
    f->sel.lngPorId = 4;
    f->NapuniPregled();
    f->sel.lngPorId = 2;
    f->sel.strPDVIznos = s("bez");
    f->StampaKPR();
    EXPECT_EQ(f->sel.lngPorId, 0);
    EXPECT_TRUE(f->sel.strPDVIznos.isEmpty());
    EXPECT_EQ(f->brojRedova(), 1);
}

}  // namespace
