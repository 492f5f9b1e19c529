// The eco-tax report and the daily catering account as the assembled program starts them: both
// menu entries open their screens, the layout is in the report registry, "Pre_DPU" is no longer
// a name to come, and the eco-tax sources the purchasing, production and sales folders register
// make the report's quantities from posted foreign-series invoices and posted work orders.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/artikli/clsRoba.h"
#include "reports/pregledi/Pre_DPU_Sel.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QApplication>
#include <QWidget>

using namespace zorel;

namespace {

class EkoDPUProgramDb : public test::BazaTest {};

class PotvrdaPerioda : public test::TihiIzbori {
  public:
    void prikazi(izbori::Dana& d) override { d.blnIzbor = true; }
};

TEST_F(EkoDPUProgramDb, MeniOtvaraEkrane) {
    sesija().lngKomId = 1;
    test::TestRukovalac poruke;
    PotvrdaPerioda period;
    Modalno::postaviRukovaoca([](QObject* o) {
        if (auto* d = qobject_cast<Pre_DPU_Sel*>(o)) d->cmdSelektuj_Click();
        return 1;
    });
    struct Slucaj {
        const char* meni;
        const char* klasa;
        const char* naslov;
    };
    for (const Slucaj& c : {Slucaj{"Eko takse", "zorel::Pre_Eko", "Eko takse"},
                            Slucaj{"DPU", "zorel::Pre_DPU", "DPU"}}) {
        SCOPED_TRACE(c.meni);
        ASSERT_TRUE(test::PokreniIzMenija(db(), QString::fromUtf8(c.meni)));
        std::vector<QWidget*> w;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->isVisible() &&
                QLatin1String(x->metaObject()->className()) == QLatin1String(c.klasa))
                w.push_back(x);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0]->windowTitle().trimmed(), QLatin1String(c.naslov));
        w[0]->close();
    }
    Modalno::postaviRukovaoca({});
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("Pre_DPU")));
    EXPECT_NE(report::nadjiIzvestaj(s("rptDPU")), nullptr);
}

// 100 imported, 20 produced and 30 exported at 0.5 kg: 90 units, 45 kg. An invoice of the home
// series, an unposted one and an article not marked for the eco tax count nothing.
TEST_F(EkoDPUProgramDb, IzvoriEkoTakse) {
    sesija().lngKomId = 1;
    const auto id = [this](const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    };
    const auto artikal = [&](const char* sifra, bool eko) {
        return id(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, "
            "Rob_Masa, Rob_Eko_Taksa) VALUES (1, 13, 4, 750, :s, :s, 0.5, :e) RETURNING "
            "Rob_Id",
            {{s("s"), QLatin1String(sifra)}, {s("e"), eko ? -1 : 0}});
    };
    const int kesa = artikal("K1", true), obicna = artikal("K2", false);
    const QDateTime dan(QDate(2026, 3, 10), QTime(0, 0));
    const auto ulazni = [&](int rob, double kol, int ino, int proknjizeno) {
        const int z =
            id("INSERT INTO Zu_Rac (Kom_Id, Zur_Datum, Zur_Ino, Zur_Proknjizeno) VALUES "
               "(1, :d, :i, :p) RETURNING Zur_Id",
               {{s("d"), dan}, {s("i"), ino}, {s("p"), proknjizeno}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Kolicina) VALUES (:z, :r, :k)"),
                    {{s("z"), z}, {s("r"), rob}, {s("k"), kol}});
    };
    const auto izlazni = [&](int rob, double kol, int ino, int proknjizeno) {
        const int z =
            id("INSERT INTO Zi_Rac (Kom_Id, Zir_Datum, Zir_Ino, Zir_Proknjizeno) VALUES "
               "(1, :d, :i, :p) RETURNING Zir_Id",
               {{s("d"), dan}, {s("i"), ino}, {s("p"), proknjizeno}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Sir_Kolicina) VALUES (:z, :r, :k)"),
                    {{s("z"), z}, {s("r"), rob}, {s("k"), kol}});
    };
    ulazni(kesa, 100, -1, -1);
    ulazni(kesa, 7, 0, -1);      // home series
    ulazni(kesa, 9, -1, 0);      // not posted
    ulazni(obicna, 50, -1, -1);  // not an eco-tax article
    izlazni(kesa, 30, -1, -1);
    izlazni(kesa, 11, 0, -1);
    Sql::izvrsi(db(),
                s("INSERT INTO Zag_Nal (Kom_Id, Rob_Id, Znl_Datum, Znl_Kolicina, "
                  "Znl_Proknjizeno_Rob) VALUES (1, :r, :d, 20, -1), (1, :r, :d, 5, 0)"),
                {{s("r"), kesa}, {s("d"), dan}});
    clsRoba r;
    r.NapuniEkoZ(QDateTime(QDate(2026, 1, 1), QTime()), QDateTime(QDate(2026, 12, 31), QTime()));
    ASSERT_EQ(r.rsEkoZ.RecordCount(), 1);
    r.rsEkoZ.MoveFirst();
    EXPECT_EQ(r.rsEkoZ.value(s("Rob_Id")).toInt(), kesa);
    EXPECT_DOUBLE_EQ(r.rsEkoZ.value(s("Kolicina_Jm")).toDouble(), 90);
    EXPECT_DOUBLE_EQ(r.rsEkoZ.value(s("Kolicina_t")).toDouble(), 45);
}

}  // namespace
