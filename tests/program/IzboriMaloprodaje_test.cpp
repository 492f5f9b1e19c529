// The assembled program and the retail choosers: the receipt, status and register choosers,
// the register's selection, the header dialog and the waiter sign-in are made by name, the
// instalments reached through the plans' class, the turnover and register
// procedures are in the catalogue, and the stock documents' default register comes from the
// registers' list.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "retail/racuni/RateRacuna.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "stock/modLager.h"
#include "tests/program/Dokumenti.h"

#include <QDialog>
#include <memory>

using namespace zorel;

namespace {

class ProgramIzboriMaloprodajeDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramIzboriMaloprodajeDb, PoImenuIUKatalogu) {
    for (const char* p : {"s_MLP_Promet", "s_MLP_Promet_Po_Nacinima_Placanja", "s_Kase_Lista",
                          "s_Rate_Lista", "s_Rate_Dodaj", "s_Rate_Izmeni", "s_Rate_Brisi"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    EXPECT_TRUE(MaloprodajniRacuni::postoje());
    EXPECT_TRUE(RateRacuna::postoje());
    for (const char* ime : {"F_MLP_IR_Izbor", "F_Status_MLP_Racuna_Izbor", "F_Kase_Izbor",
                            "F_MLP_Sel", "izb_PrijavaKonobara", "F_MLP_Ir_Det"}) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
        EXPECT_TRUE(qobject_cast<QDialog*>(f.get()));
    }

    // One register is the default; two are none.
    EXPECT_EQ(modLager::DajPodrazumevaniKasId(), 0);
    const int kasa = id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa') RETURNING Kas_Id");
    EXPECT_EQ(modLager::DajPodrazumevaniKasId(), kasa);
    id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Druga') RETURNING Kas_Id");
    EXPECT_EQ(modLager::DajPodrazumevaniKasId(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The receipt chooser opened by name offers an open receipt of 3.333 x 99.99 and gives it back.
TEST_F(ProgramIzboriMaloprodajeDb, IzborRacunaPoImenu) {
    QString broj;
    const int zimId = maloprodajniRacun(roba("A"), &broj);

    Modalno::postaviRukovaoca([](QObject* o) {
        QMetaObject::invokeMethod(o, "Ucitaj");
        QMetaObject::invokeMethod(o, "cmdOdaberi_Click");
        return 1;
    });
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_MLP_IR_Izbor")));
    ASSERT_TRUE(f);
    Modalno::PrikaziModalno(f.get());
    EXPECT_EQ(f->property("Zim_Id").toInt(), zimId);
    EXPECT_EQ(f->property("Zim_Br_Dok").toString(), broj.trimmed());
}

// The header dialog opened by name on an invoice of 1,234.56 writes its plan through the
// instalments' class: 3 instalments that add up to the invoice.
TEST_F(ProgramIzboriMaloprodajeDb, PlanRacunaPoImenu) {
    sesija().lngKorId = 1;
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    const int zimId = z.Dodaj();
    ASSERT_GT(zimId, 0);
    Sql::izvrsi(db(), s("UPDATE Zim_Rac SET Zim_Vrednost = 1234.56 WHERE Zim_Id = :z"),
                {{s("z"), zimId}});
    Modalno::postaviRukovaoca([](QObject* o) {
        if (o->objectName() == QLatin1String("Izb_Broj")) izbori::broj().dblBroj = 3;
        return 1;
    });
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_MLP_Ir_Det")));
    ASSERT_TRUE(f);
    f->setProperty("EditMod", 1);
    f->setProperty("Zim_Id", zimId);
    QMetaObject::invokeMethod(f.get(), "Ucitaj");
    QMetaObject::invokeMethod(f.get(), "cmdAlat_Click");
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(id("SELECT COUNT(*) FROM Rate WHERE Zim_Id = :z", {{s("z"), zimId}}), 3);
    EXPECT_NEAR(Sql::skalar(db(), s("SELECT SUM(Rata_Iznos) FROM Rate WHERE Zim_Id = :z"),
                            {{s("z"), zimId}})
                    .toDouble(),
                1234.56, 1e-9);
    EXPECT_EQ(f->property("Zim_Id").toInt(), zimId);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
