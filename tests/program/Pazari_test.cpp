// The assembled program and the daily takings register: the register and its two dialogs are
// made by name, the menu's "F_Pazar" opens the selection first, the VAT book layout is found by
// name, and a day built from a posted retail invoice of 3.333 x 99.99 shows its goods and its
// day's sums under the row.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "retail/pazari/F_Pazar.h"
#include "retail/pazari/F_Pazar_Sel.h"
#include "retail/pazari/clsPazar.h"
#include "tests/program/Dokumenti.h"
#include "ui/RecordSetModel.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QDialog>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

// Both tests replace process-wide hooks: Modalno's handler answers dialogs that would otherwise
// wait for a user, and Sat's clock fixes the time. PoImenu makes forms by name and follows the
// menu path, while RobaIDanIspodReda writes a paid retail invoice, builds the day from it and
// reads the result back through the register.
class ProgramPazariDb : public test::ProgramDokumentiDb {
  protected:
    // The clock is reset here, not at the end of the test, so that a failed ASSERT cannot leave
    // the fixed date to later tests.
    void TearDown() override {
        Sat::postavi({});
        ProgramDokumentiDb::TearDown();
    }
};

TEST_F(ProgramPazariDb, PoImenu) {
    for (const char* ime : {"F_Pazar", "F_Pazar_Det", "F_Pazar_Sel"}) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
    }
    ASSERT_NE(report::nadjiIzvestaj(s("rptKIR")), nullptr);
    // The menu's name opens the selection first; cancelled, no register stays open.
    std::vector<QString> prikazane;
    // Returning 0 without touching the dialog stands for a cancel, so the recorded names must end
    // with the selection.
    Modalno::postaviRukovaoca([&](QObject* f) {
        prikazane.push_back(f->objectName());
        return 0;
    });
    modMetod::PokreniMetod(s("F_Pazar"), s("Show"), 0, 0);
    EXPECT_EQ(prikazane, std::vector<QString>{s("F_Pazar_Sel")});
    EXPECT_EQ(modMetod::OtvorenaForma(s("F_Pazar")), nullptr);
}

TEST_F(ProgramPazariDb, RobaIDanIspodReda) {
    // The clock stands on the morning after the invoice's day, 20 June.
    Sat::postavi([] { return QDateTime(QDate(2026, 6, 21), QTime(8, 0)); });
    sesija().lngKorId = 1;
    Sql::izvrsi(db(),
                s("UPDATE Zag_Lag SET Zlg_Maloprodaja = -1, Zlg_Prod_Cen = -1 WHERE Zlg_Id = :l"),
                {{s("l"), lager}});
    const QDate dan(2026, 6, 20);
    const int zim = id(s("INSERT INTO Zim_Rac (Kom_Id, Smr_Id, Zim_Red_Br, Zim_Datum, "
                         "Zim_Vrednost, Zim_Proknjizeno) VALUES (1, 1, 1, :d, 333.27, -1) "
                         "RETURNING Zim_Id"),
                       {{s("d"), QDateTime(dan, QTime(10, 0))}});
    // 3.333 x 99.99 is 333.26667; the row carries the rounded 333.27, and the 1e-9 tolerance below
    // would reject the unrounded product.
    Sql::izvrsi(
        db(),
        s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, Sim_Kolicina, "
          "Sim_Pros_Cen, Sim_Prod_Cen, Sim_Vrednost) VALUES (:z, :l, :r, 4, 1, 3.333, 50, 99.99, "
          "333.27)"),
        {{s("z"), zim}, {s("l"), lager}, {s("r"), roba("A")}});
    // The whole invoice is paid in one row of kind 4, which is why the 'Gotovina' sum must equal
    // the total.
    Sql::izvrsi(
        db(), s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:z, 4, 333.27)"),
        {{s("z"), zim}});
    // False does not mean that nothing was built: the register must show the day's row afterwards.
    EXPECT_FALSE(clsPazar().NapraviPazar(dan));

    // The result is 0 here as well; what accepts the selection is the blnSelektovati flag, set
    // before the dialog returns.
    Modalno::postaviRukovaoca([](QObject* f) {
        if (auto* sel = qobject_cast<F_Pazar_Sel*>(f)) sel->blnSelektovati = true;
        return 0;
    });
    F_Pazar f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_NEAR(f.vrednost(s("Paz_Vrednost")).toDouble(), 333.27, 1e-9);
    RecordSet st = qobject_cast<RecordSetModel*>(f.gridStavki()->model())->recordSet();
    ASSERT_EQ(st.RecordCount(), 1);
    st.MoveFirst();
    EXPECT_NEAR(st.value(s("Sim_Kolicina")).toDouble(), 3.333, 1e-12);
    EXPECT_NEAR(st.value(s("Sim_Prod_Cen")).toDouble(), 99.99, 1e-12);
    EXPECT_NEAR(st.value(s("Sim_Vrednost")).toDouble(), 333.27, 1e-9);
    RecordSet sume = f.rsSume();
    ASSERT_EQ(sume.RecordCount(), 11);
    sume.MoveFirst();
    EXPECT_EQ(sume.value(s("Stavka")).toString(), s("Ukupno"));
    EXPECT_NEAR(sume.value(s("Vrednost")).toDouble(), 333.27, 1e-9);
    // Find moves the cursor from the total's row to the cash row, so the next value is read from
    // there.
    ASSERT_TRUE(sume.Find(s("Stavka = 'Gotovina'")));
    EXPECT_NEAR(sume.value(s("Vrednost")).toDouble(), 333.27, 1e-9);
}

}  // namespace
