// The assembled program and the cash-register screen: the menu's "Kasa" opens the screen by
// name, modeless; its first article makes the receipt, a quantity of 3.333 at 99.99 gives the
// total, and F9 hands it to the payment dialog made by name.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/SrpskiLokal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace zorel;

namespace {

class ProgramKasaBarKodDb : public test::ProgramDokumentiDb {
  protected:
    void TearDown() override {
        test::ZatvoriProzore();
        sesija().strTipKase = tip;
        ProgramDokumentiDb::TearDown();
    }
    QString tip = sesija().strTipKase;
};

TEST_F(ProgramKasaBarKodDb, KasaIzMenija) {
    const test::SrpskiLokalUTestu lokal;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Kasa_Bar_Kod")));
    sesija().strTipKase.clear();
    Sql::izvrsi(db(),
                s("UPDATE Zag_Lag SET Zlg_Lokalni = -1, Zlg_Maloprodaja = -1 WHERE Zlg_Id = :z"),
                {{s("z"), lager}});
    const int rob = roba("00012");
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Prod_Cen) "
                  "VALUES (:z, :r, 10, 0, 99.99)"),
                {{s("z"), lager}, {s("r"), rob}});
    std::vector<QString> placanja;
    Modalno::postaviRukovaoca([&](QObject* f) {
        placanja.push_back(f->objectName() + u':' + f->property("lngZimId").toString());
        return 0;
    });

    EXPECT_EQ(modMetod::PokreniMetod(s("F_Kasa_Bar_Kod"), s("Show"), 0, 0), 0);
    QPointer<QWidget> f = modMetod::OtvorenaForma(s("F_Kasa_Bar_Kod"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), s(" Kasa"));
    auto* sifra = f->findChild<QLineEdit*>(s("txtFilter(0)"));
    sifra->setText(s("12"));
    QTest::keyClick(sifra, Qt::Key_Return);
    const int zimId = f->property("Zim_Id").toInt();
    ASSERT_GT(zimId, 0);
    auto* kolicina = f->findChild<QLineEdit*>(s("txtFilter(2)"));
    kolicina->setText(s("3,333"));
    QTest::keyClick(kolicina, Qt::Key_Return);
    EXPECT_EQ(f->findChild<QLabel*>(s("lblVrednost"))->text(), s("333,27"));
    QTest::keyClick(sifra, Qt::Key_F9);
    EXPECT_EQ(placanja, std::vector<QString>{s("F_Kasa_Placanje:") + QString::number(zimId)});
    EXPECT_EQ(f->property("Zim_Id").toInt(), zimId);
    EXPECT_TRUE(poruke.poruke.empty()) << poruke.poruke.front().tekst.toStdString();
}

}  // namespace
