// No chooser waits inside a write: every program test fails when a form is shown modally while
// a write transaction of cnBaza is open.
#include "tests/support/ModalUTransakciji.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/ulazne/KomandeUR.h"
#include "purchasing/ulazne/ObracunUR.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/BazaTest.h"

#include <gtest/gtest-spi.h>
#include <QObject>
#include <functional>
#include <string_view>

using namespace zorel;

namespace {

// The forms that may still be shown inside a write transaction, each with its reason; none
// now: no program test shows one.
std::map<QString, QString> izuzeci() { return {}; }

[[maybe_unused]] ::testing::Environment* const kStraza =
    ::testing::AddGlobalTestEnvironment(new test::ModalUTransakciji(izuzeci()));

class ModalUTransakcijiDb : public test::BazaTest {
  protected:
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
    static int prikazi(const char* ime) {
        QObject forma;
        forma.setObjectName(QLatin1String(ime));
        return Modalno::PrikaziModalno(&forma);
    }
};

// The guard watches whatever handler a test installed; outside a transaction, and after it
// ended, a form is shown freely; a listed form passes at any depth.
TEST_F(ModalUTransakcijiDb, ProzorUPisanju) {
    int prikazano = 0;
    Modalno::postaviRukovaoca([&prikazano](QObject*) { return ++prikazano; });
    EXPECT_EQ(prikazi("F_Van_Pisanja"), 1);
    {
        Transakcija t;
        EXPECT_NONFATAL_FAILURE(prikazi("F_U_Pisanju"), "\"F_U_Pisanju\"");
        {
            Transakcija unutra;
            EXPECT_NONFATAL_FAILURE(prikazi("F_Dublje"), "depth 2");
            unutra.Potvrdi();
        }
        const test::ModalUTransakciji sIzuzetkom(
            std::map<QString, QString>{{s("F_Dozvoljen"), s("proba")}});
        EXPECT_TRUE(sIzuzetkom.proveri(s("F_Dozvoljen")));
        t.Odbaci();
    }
    EXPECT_EQ(prikazi("F_Posle_Pisanja"), 4);
    EXPECT_FALSE(Transakcija::uToku(db()));
}

// The choosers that the incoming invoice's tools and the bookshop's conversion of an order
// open, answered in the assembled program: each is asked before its write (else the guard fails
// the test), and the answer is used.
class IzboriPrePisanjaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        sesija().lngKorId = 1;
        sesija().lngKasId = id("INSERT INTO Kase (Kas_NAZIV) VALUES ('Kasa') RETURNING Kas_Id");
        neodbitni =
            id("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Odbija_PDV) VALUES ('Neodbitni', "
               "0) RETURNING Tur_Id");
        robA = roba("A");
    }
    void TearDown() override {
        sesija().lngKasId = 0;
        Sat::postavi({});
        ProgramDokumentiDb::TearDown();
    }
    // An incoming invoice with VAT of the buyer as supplier; with `stavka` one non-deductible
    // item of 3.333 x 99.99 less 2.5 %.
    int ulazni(bool stavka) {
        clsZur z;
        bool ino = false;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngPlId = kupac;
        z.lngZlgId = lager;
        z.datDatum = z.datDatumKnjizenja = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
        z.blnPDV = true;
        int zurId = z.Dodaj();
        EXPECT_GT(zurId, 0);
        if (!stavka) return zurId;
        clsSur sur;
        EXPECT_TRUE(sur.PostaviInicijalneVrednosti(zurId));
        sur.lngZurId = zurId;
        sur.lngRobId = robA;
        sur.lngPorId = 4;
        sur.dblKolicina = 3.333;
        sur.dblNabCen = 99.99;
        sur.dblRabat = 2.5;
        const int surId = sur.Dodaj(zurId, true);
        EXPECT_GT(surId, 0);
        Sql::izvrsi(db(), s("UPDATE Su_Rac SET Sur_Odbija_PDV = 0 WHERE Sur_Id = :s"),
                    {{s("s"), surId}});
        Sql::izvrsi(db(), s("UPDATE Zu_Rac SET Zur_Vrednost = 400.1 WHERE Zur_Id = :z"),
                    {{s("z"), zurId}});
        return zurId;
    }
    int redovaTipa(int zurId) {
        return id("SELECT COUNT(*) FROM UR_Troskovi WHERE Zur_Id = :z AND Tur_Id = :t",
                  {{s("z"), zurId}, {s("t"), neodbitni}});
    }

    int neodbitni = 0, robA = 0;
};

TEST_F(IzboriPrePisanjaDb, UlazniRacunIKnjizara) {
    int izbora = 0;
    Modalno::postaviRukovaoca([&](QObject* f) {
        ++izbora;
        if (f->objectName() == s("F_Ur_Tip_Izbor")) f->setProperty("Tur_Id", neodbitni);
        if (f->objectName() == s("F_Zlg_Izbor")) f->setProperty("Zlg_Id", lager);
        return 1;
    });
    struct Slucaj {
        const char* opis;
        std::function<bool(int zurId)> alat;
    };
    const Slucaj alati[] = {
        {"zavisni troskovi", [](int z) { return ObracunUR::IzracunajZavisneTroskove(z); }},
        {"zbirni rabat", [](int z) { return ObracunUR::ZbirniRabat(z, 12.34); }},
        {"promena rabata", [](int z) { return ObracunUR::PromeniRabat(z, -0.5); }},
        {"prijemnica",
         [this](int z) {
             const int zup = id(
                 "INSERT INTO Zu_Pri (Kom_Id, Pl_Id, Zlg_Id, Zup_Red_Br, Zup_PDV) VALUES (1, :p, "
                 ":l, 1, -1) RETURNING Zup_Id",
                 {{s("p"), kupac}, {s("l"), lager}});
             Sql::izvrsi(db(),
                         s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Kolicina, "
                           "Sup_Neto_Cen, Sup_Odbija_PDV) VALUES (:z, :r, 4, 2.5, 12.40, 0)"),
                         {{s("z"), zup}, {s("r"), robA}});
             return KomandeUR::PrebaciPrijemnicu(z, zup);
         }},
    };
    for (const Slucaj& c : alati) {
        SCOPED_TRACE(c.opis);
        const bool prijemnica = std::string_view(c.opis) == "prijemnica";
        const int z = ulazni(!prijemnica);
        izbora = 0;
        EXPECT_TRUE(c.alat(z));
        EXPECT_EQ(izbora, 1);
        EXPECT_EQ(redovaTipa(z), 1);
    }

    // The bookshop's order of an article no location has in stock: its source is the chosen one.
    SCOPED_TRACE("knjizara");
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Maloprodaja = -1, Zlg_Diskont = -1"));
    clsPorudzbaKupca p;
    ZaglavljePorudzbe zp;
    clsPorudzbaKupca::PostaviInicijalneVrednosti(zp);
    zp.plId = kupac;
    const int zipor = p.Dodaj(zp);
    StavkaPorudzbe st;
    st.ziporId = zipor;
    st.robId = robA;
    st.porId = 4;
    st.redBr = 1;
    st.kolicina = 3.333;
    st.cena = 99.99;
    ASSERT_GT(p.DodajStavku(st), 0);
    izbora = 0;
    const int zimId = p.NapraviMaloprodajniRacunZaKnjizare(zipor);
    ASSERT_GT(zimId, 0);
    EXPECT_EQ(izbora, 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :z AND Zlg_Id_Vele = :l",
                 {{s("z"), zimId}, {s("l"), lager}}),
              1);
}

}  // namespace
