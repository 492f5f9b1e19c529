// Customer returns as the program registers them at start-up: their procedures, the dialogs and
// the register by name, the register from the menu (selection first) and from the stock card,
// posting through the journal's registry, and the book letter opening its register.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Lista.h"
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/program/Dokumenti.h"

#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

class ProgramPovratniceDb : public test::ProgramDokumentiDb {
  protected:
    int povratnica(const QDate& d) {
        PovratnicaKupca z{.plId = kupac,
                          .zlgId = lager,
                          .redBr = 1,
                          .brDok = s("001/19"),
                          .datum = QDateTime(d, QTime(0, 0))};
        return clsPovratnicaKupca().Dodaj(z);
    }
};

TEST_F(ProgramPovratniceDb, ProcedureIFormePoImenu) {
    for (const char* ime :
         {"s_Zi_Pov_Lista", "s_Zi_Pov_Vidi", "s_Zi_Pov_Dodaj", "s_Zi_Pov_Izmeni", "s_Zi_Pov_Brisi",
          "s_Si_Pov_Lista", "s_Si_Pov_Vidi", "s_Si_Pov_Lista_Za_Odobrenje", "s_Si_Pov_Dodaj",
          "s_Si_Pov_Izmeni", "s_Si_Pov_Brisi"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;
    for (const char* ime :
         {"F_Povratnica_Kupcu_Det", "F_Povratnica_Kupcu_Sel", "F_Povratnica_Kupcu_Lista"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        EXPECT_NE(f, nullptr) << ime;
    }
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Povratnica_Kupcu_Lista")));
}

// The menu's process asks for the selection; cancelled, the register closes.
TEST_F(ProgramPovratniceDb, MeniTraziSelekciju) {
    QStringList prikazane;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane << o->objectName();
        return 0;
    });
    modMetod::PokreniMetod(s("F_Povratnica_Kupcu_Lista"), s("Show"), 0, 0);
    EXPECT_EQ(prikazane, QStringList{s("F_Povratnica_Kupcu_Sel")});
    QWidget* f = modMetod::OtvorenaForma(s("F_Povratnica_Kupcu_Lista"));
    EXPECT_TRUE(!f || !f->isVisible());
    delete f;
}

// From the stock card: the register of the one return (of an old year), not modal, no
// selection; posting and unposting through the journal's registry with a line of cents.
TEST_F(ProgramPovratniceDb, KarticaIKnjizenje) {
    const int zip = povratnica(QDate(2019, 1, 28));
    ASSERT_GT(zip, 0);
    const int sip = clsPovratnicaKupca().DodajStavku(zip, roba("A"), 1, 3.333, 99.99, 120.5);
    ASSERT_GT(sip, 0);
    int modalnih = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++modalnih, 0; });
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("IPOV"), sip));
    EXPECT_EQ(modalnih, 0);
    auto* f = qobject_cast<F_Povratnica_Kupcu_Lista*>(
        modMetod::OtvorenaForma(s("F_Povratnica_Kupcu_Lista")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->brojRedova(), 1);
    EXPECT_EQ(f->tekuciId(), zip);
    f->close();
    delete f;

    const Knjizenje::Klasa* k = Knjizenje::nadji(s("IPOV"));
    ASSERT_NE(k, nullptr);
    int id = zip;
    ASSERT_TRUE(k->Proknjizi(id));
    EXPECT_TRUE(Knjizenje::Proknjizeno(s("IPOV"), zip));
    EXPECT_NEAR(Sql::skalar(db(),
                            s("SELECT Slg_Kol_Ul - Slg_Kol_Izl FROM Stv_Lag WHERE Zlg_Id = "
                              ":z"),
                            {{s("z"), lager}})
                    .toDouble(),
                3.333, 1e-9);
    ASSERT_TRUE(k->Rasknjizi(id));
    EXPECT_FALSE(Knjizenje::Proknjizeno(s("IPOV"), zip));
}

// The register asks once the letter is made: "Da" opens the book-letter register on the new
// letter, "Ne" leaves it closed.
TEST_F(ProgramPovratniceDb, KnjiznoOdobrenjeOtvaraPisma) {
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    const int rob = roba("A");
    const struct {
        int odgovor, godina;
    } slucajevi[] = {{modOpsti::IzlazDa, 2025}, {modOpsti::IzlazNe, 2026}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.odgovor);
        const int zip = povratnica(QDate(c.godina, 3, 1));
        const int sip = clsPovratnicaKupca().DodajStavku(zip, rob, 1, 3.333, 80, 99.99);
        ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("IPOV"), sip));
        auto* r = qobject_cast<F_Povratnica_Kupcu_Lista*>(
            modMetod::OtvorenaForma(s("F_Povratnica_Kupcu_Lista")));
        ASSERT_NE(r, nullptr);
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        r->NapraviKnjiznoOdobrenje();
        r->close();
        delete r;
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("@elite li otvoriti novo knji`no odobrenje?"));
        const int pis = Sql::skalar(db(), s("SELECT MAX(Pis_Id) FROM Pisma")).toInt();
        ASSERT_GT(pis, 0);
        QWidget* f = modMetod::OtvorenaForma(s("F_Pisma_Lista"));
        ASSERT_EQ(f != nullptr, c.odgovor == modOpsti::IzlazDa);
        if (!f) continue;
        EXPECT_EQ(f->property("lngPisId").toInt(), pis);
        f->close();
        delete f;
    }
}

}  // namespace
