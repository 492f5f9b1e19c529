// The assembled program and the salary payment orders: the screen is made by name and no longer
// announced, its accounts' procedure is in the catalogue; opened as the run register opens it
// (the run and its name set, shown modeless) it lists the run's banks and names the run; from
// the menu without a run, a cancelled run chooser closes it.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/payroll/plate/Plate.h"
#include "tests/support/OdgovoriIzbora.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QTableView>
#include <QWidget>

using namespace zorel;

namespace {

// The salary tests' start: firm 1 active, runs, persons and salaries as plain rows.
class ProgramVirmaniPlateDb : public test::PlateDb {};

TEST_F(ProgramVirmaniPlateDb, IzRegistraObracuna) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Virmani_Plate")));
    EXPECT_TRUE(KatalogProcedura::postoji(s("s_Virmani_Plate_Racuni")));
    const int banka = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka A') RETURNING Pl_Id");
    const int op = obracun(QDate(2011, 3, 1));
    const int rad = radnik("Ili}", QDate(2000, 1, 1));
    const int tr =
        id("INSERT INTO Tekuci_Racuni (Bank_Id, Rad_Id, Tr_Broj) VALUES (:b, :r, "
           "'160-1-1') RETURNING Tr_Id",
           {{s("b"), banka}, {s("r"), rad}});
    const int plt = plata(op, rad);
    Sql::izvrsi(db(), s("UPDATE Plate SET Tr_Id = :t WHERE Plt_Id = :p"),
                {{s("t"), tr}, {s("p"), plt}});
    element(plt, "OSTATAK", 3.333 * 99.99);

    test::OdgovoriIzbora izbori;
    // The registry's form is unloaded when it closes.
    QPointer<QObject> f(modMetod::DajObjekat(s("F_Virmani_Plate")));
    ASSERT_TRUE(f);
    f->setProperty("lngOpId", op);
    f->setProperty("strOpNaziv", s("03.2011 C"));
    ASSERT_TRUE(QMetaObject::invokeMethod(f, "Show"));
    auto* w = qobject_cast<QWidget*>(f.data());
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(izbori.prikazane.empty());  // no chooser: the run came with the call
    EXPECT_EQ(w->findChild<QLabel*>(s("Panel2"))->text(),
              QString::fromUtf8("Obračun: \"03.2011 C\""));
    EXPECT_EQ(w->findChild<QTableView*>(s("Z_Grid"))->model()->rowCount(), 1);
    EXPECT_EQ(w->findChild<QTableView*>(s("S_Grid"))->model()->rowCount(), 1);
    w->close();
    EXPECT_EQ(f->property("lngOpId").toInt(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);

    // From the menu: no run, the chooser cancelled.
    izbori.izbori[s("F_Obracun_Plata_Izbor")] = {nullptr};
    EXPECT_EQ(modMetod::PokreniMetod(s("F_Virmani_Plate"), s("Show"), 0, 0), 0);
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{s("F_Obracun_Plata_Izbor")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(modMetod::OtvorenaForma(s("F_Virmani_Plate")));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
