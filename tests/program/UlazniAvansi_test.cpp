// The incoming advances as the program starts them: the dialog and the chooser reached by
// name, the payment-link target "Zua", and "Sredjivanje avansa" repairing the incoming links as
// well as the outgoing ones.
#include "core/Modalno.h"
#include "core/glavni/UslugeGlavnog.h"
#include "core/modMetod.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "tests/program/Dokumenti.h"
#include "ui/forma/Registar.h"

#include <QAction>
#include <QLineEdit>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Both tests build their rows on the supplier or buyer `kupac` and on the `id` and `izlazni`
// helpers inherited from the base fixture.
class UlazniAvansiProgramDb : public test::ProgramDokumentiDb {
  protected:
    test::TestRukovalac poruke;
};

TEST_F(UlazniAvansiProgramDb, FormeCiljISredjivanje) {
    // Two separate checks per name: having a factory does not prove that the name was also taken
    // off the announced list.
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
    // The key and mode have to be on the dialog before it is shown, because the handler below
    // calls Ucitaj during the modal call.
    f->setProperty("EditMod", 0);
    f->setProperty("Zua_Id", zua);
    // The handler takes the place of the modal loop, so the test does not wait for a user; it only
    // loads the record and returns 0.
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
    // The whole 99.99 stands under rate id 4, so the link below, inserted without Por_Id, has one
    // possible rate to receive.
    Sql::izvrsi(db(),
                s("INSERT INTO UR_Troskovi (Zur_Id, Por_Id, Ut_Iznos) VALUES (:z, 4, "
                  "99.99)"),
                {{s("z"), zur}});
    Sql::izvrsi(db(),
                s("INSERT INTO Zur_Avansi (Zua_Id, Zur_Id, Zura_Iznos) VALUES (:a, :z, "
                  "99.99)"),
                {{s("a"), zua}, {s("z"), zur}});
    const int zir = izlazni(1180);
    // A tax of 180 within 1180 leaves 1000 net, which is 18 percent; the repaired outgoing link is
    // expected to carry rate id 3.
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Porez = 180 WHERE Zir_Id = :z"), {{s("z"), zir}});
    // The advance of 5000 is larger than the 1180 linked from it, so the link closes the invoice
    // but not the advance.
    const int zia =
        id("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Zia_Red_Br, Zia_Br_Dok, Zia_Datum, Zia_Vrednost) "
           "VALUES (1, :p, 1, 'AI', '2026-03-01', 5000) RETURNING Zia_Id",
           {{s("p"), kupac}});
    Sql::izvrsi(db(),
                s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Zira_Iznos) VALUES (:a, :z, "
                  "1180)"),
                {{s("a"), zia}, {s("z"), zir}});
    // Emptied here so that the next check speaks for the repair alone.
    poruke.poruke.clear();
    glavni::SredjivanjeAvansa();
    EXPECT_TRUE(poruke.poruke.empty());
    // No WHERE is needed, as the test has inserted one link into each table.
    EXPECT_EQ(id("SELECT Por_Id FROM Zur_Avansi"), 4);
    EXPECT_EQ(id("SELECT Por_Id FROM Zir_Avansi"), 3);
}

// The book from its menu's name: the selection first (cancelled, it closes unseen), then this
// year's advances with their rate and paid amounts; "AUR" has its booking values.
TEST_F(UlazniAvansiProgramDb, KnjigaUlaznihAvansa) {
    EXPECT_TRUE(modMetod::jeRegistrovana(s("F_Ur_Avansi")));
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Ur_Avansi")));
    EXPECT_TRUE(KnjizneVrednosti::jeRegistrovan(s("AUR")));
    // The rows are dated from the current year because the book lists this year's advances; a
    // fixed year would drop out of it later.
    const int godina = QDate::currentDate().year();
    // The tax is contained in the value: 333.27 * 20 / 120 = 55.545, stored as 55.55.
    const int zua =
        id("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Por_Id, Zua_Red_Br, Zua_Br_Dok, "
           "Zua_Datum, Zua_Vrednost, Zua_Porez, Zua_PDV) VALUES (1, :p, 4, 7, 'AV-7', "
           ":d, 333.27, 55.55, -1) RETURNING Zua_Id",
           {{s("p"), kupac}, {s("d"), QDate(godina, 3, 1).startOfDay()}});
    // Last year's advance is there to be filtered out; if the period were ignored, the row count
    // below would be 2.
    id("INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum, Zua_Vrednost) "
       "VALUES (1, :p, 8, 'AV-8', :d, 10) RETURNING Zua_Id",
       {{s("p"), kupac}, {s("d"), QDate(godina - 1, 3, 1).startOfDay()}});

    bool prihvati = false;
    QString izbor;
    // Both locals are captured by reference, so changing `prihvati` later changes the answer
    // without a new handler. The choice travels through blnSelektovati, since the return value is
    // 0 either way.
    Modalno::postaviRukovaoca([&](QObject* d) {
        izbor = d->metaObject()->className();
        d->setProperty("blnSelektovati", prihvati);
        return 0;
    });
    {
        // The inner scope destroys the cancelled book before the second one is created.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Avansi")));
        ASSERT_TRUE(f);
        QMetaObject::invokeMethod(f.get(), "Show");
        EXPECT_EQ(izbor, s("zorel::F_Ur_Knjiga_Sel1"));
        EXPECT_FALSE(qobject_cast<QWidget*>(f.get())->isVisible());
    }
    prihvati = true;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Avansi")));
    auto* r = qobject_cast<Registar*>(f.get());
    // This also covers a failed creation, as qobject_cast of a null pointer gives null.
    ASSERT_TRUE(r);
    QMetaObject::invokeMethod(f.get(), "Show");
    EXPECT_EQ(r->windowTitle(), s("Knjiga ulaznih avansnih racuna"));
    ASSERT_EQ(r->brojRedova(), 1);
    EXPECT_EQ(r->vrednost(s("Zua_ID")).toInt(), zua);
    EXPECT_EQ(r->vrednost(s("Por_Stopa")).toString(), s("20"));
    // No payment was entered for this advance, so the difference is its full value, 333.27.
    EXPECT_NEAR(r->vrednost(s("Razlika")).toDouble(), 333.27, 1e-9);
    EXPECT_EQ(r->tekstStatusa(), s("1-i od 1"));
    // The actions are looked up by object name and only their presence is checked; none is
    // triggered.
    for (const char* ime : {"mnuProknjiziFin", "mnuRasknjiziFin", "mnuKontrola", "mnuKarPar",
                            "tlbLikvi", "tlbProsireno"})
        EXPECT_TRUE(r->findChild<QAction*>(QLatin1String(ime))) << ime;
    r->close();
}

}  // namespace
