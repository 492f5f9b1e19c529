// The assembled program and paying at the cash register: the payment dialog made by name on
// an invoice of 3.333 x 99.99 fills its total and cash, and the catering bill's layout is in the
// layout registry.
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <memory>

using namespace zorel;

namespace {

class ProgramKasaPlacanjeDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramKasaPlacanjeDb, DijalogIIzgledPoImenu) {
    const test::SrpskiLokalUTestu lokal;
    for (const char* ime : {"F_Kasa_Placanje", "rptPorudzbaZaUgostitelje"})
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime))) << ime;
    ASSERT_NE(report::nadjiIzvestaj(s("rptPorudzbaZaUgostitelje")), nullptr);

    const int zimId = maloprodajniRacun(roba("A"));

    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Kasa_Placanje")));
    ASSERT_TRUE(f);
    auto* d = qobject_cast<QDialog*>(f.get());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), s(" Nacin placanja"));
    ASSERT_TRUE(f->setProperty("lngZimId", zimId));
    QMetaObject::invokeMethod(f.get(), "Ucitaj");
    EXPECT_EQ(d->findChild<QLabel*>(s("lblVrednost"))->text(), s("333,27"));
    EXPECT_EQ(d->findChild<QLineEdit*>(s("txtGotovina"))->text(), s("333,27"));
    QMetaObject::invokeMethod(f.get(), "Zatvori");
    EXPECT_EQ(f->property("lngZimId").toInt(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
