// The daily catering account over a fixture card source: the computed columns of a result row
// (stock of the day before, total, stock value), the used value at the selling price to the
// cent, the ordinal running on across the four catering lists, a list asked for again seeing new
// movements, the dialog at load and later (confirmed, cancelled), the register's location and
// the chooser's condition, and rptDPU's page model: title, firm, location, the day or the
// period, the totals the sum of the rows printed, amounts the Serbian way, nothing cut.
#include "reports/pregledi/Pre_DPU.h"

#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Upisnik.h"
#include "reports/pregledi/Pre_DPU_Sel.h"
#include "reports/pregledi/clsDPU.h"
#include "reports/pregledi/rptDPU.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "tests/reports/pregledi/NistaOdseceno.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/forma/VezaPolje.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QPushButton>
#include <functional>
#include <optional>

using namespace zorel;

namespace {

QDateTime danDPU(int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); }

class DpuDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(10, 0)); });
        sesija().lngKomId = 1;
        Shema::izvrsiDdl(db(), s("CREATE TABLE Kartica_DPU (Kd_Id INTEGER, Zlg_Id INTEGER, "
                                 "Rob_Id INTEGER, Kd_Dok VARCHAR(10), Kd_Datum DATETIME, Kol_Ul "
                                 "DOUBLE PRECISION, Kol_Izl DOUBLE PRECISION);\n"));
        Sql::zaboraviKatalog();
        {
            Zamene zamene;
            IzvoriKartice::registruj(
                s("DPUP"),
                {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Kd_Id AS ID, Kd_Dok AS "
                           "Dnev_Dok, 1 AS Dnev_Red_Br, 'P' AS Dnev_Opis, NULL AS Dok_Id, NULL "
                           "AS Pl_Id, Kd_Datum AS Datum, '1' AS Br_Dok, Kol_Ul, Kol_Izl, 0 AS "
                           "Pros_cen, 0 AS Nab_Vred_Ul, 0 AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS "
                           "Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM Kartica_DPU")});
        }
        IzvoriKartice::obnovi(db());
        bife =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
               "Zlg_Maloprodaja, Zlg_Prod_Cen) VALUES (1, 7, 'Bife', -1, -1, -1) RETURNING "
               "Zlg_Id");
        Modalno::postaviRukovaoca([this](QObject* o) {
            if (auto* d = qobject_cast<Pre_DPU_Sel*>(o)) {
                ++dijaloga;
                if (naDijalog) naDijalog(*d);
            }
            if (auto* z = qobject_cast<F_Zlg_Izbor*>(o)) uslovIzbora = z->strWhere;
            return 1;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        {
            Zamene zamene;
            IzvoriKartice::odjavi(s("DPUP"));
        }
        IzvoriKartice::obnovi(db());
        Sql::izvrsi(db(), s("DROP TABLE Kartica_DPU"));
        Sql::zaboraviKatalog();
        sesija().strVrstaDelatnosti.clear();
        sesija().lngZlgRedBr = 0;
        Sat::postavi({});
        BazaTest::TearDown();
    }
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v).toInt();
    }
    // An article of type `trId` (13 goods, 2 products) at tax `porId` with its selling price.
    int roba(const char* sifra, int trId, int porId, double cena) {
        const int r =
            id("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) "
               "VALUES (1, :t, :p, 750, :s, :s) RETURNING Rob_Id",
               {{s("t"), trId}, {s("p"), porId}, {s("s"), QLatin1String(sifra)}});
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                      "Slg_Pros_Cen, Slg_Prod_Cen) VALUES (:l, :r, 0, 0, 0, :c)"),
                    {{s("l"), bife}, {s("r"), r}, {s("c"), cena}});
        return r;
    }
    void kretanje(int robId, const QDateTime& dan, double ul, double izl,
                  const char* dok = "DPUP") {
        Sql::izvrsi(db(), s("INSERT INTO Kartica_DPU VALUES (:i, :l, :r, :d, :t, :u, :z)"),
                    {{s("i"), ++kretanja},
                     {s("l"), bife},
                     {s("r"), robId},
                     {s("d"), QLatin1String(dok)},
                     {s("t"), dan},
                     {s("u"), ul},
                     {s("z"), izl}});
    }
    // The account as the user selects it: the location and the dates through the dialog.
    void selektuj(int zlgId, const QDateTime& od, const QDateTime& do_) {
        naDijalog = [zlgId, od, do_](Pre_DPU_Sel& d) {
            d.Ucitaj();
            d.postaviVezu("lblLag", zlgId, s("Bife"));
            d.postaviDatume("dtpOd", od, do_);
            d.cmdSelektuj_Click();
        };
    }
    static std::vector<double> brojevi(RecordSet rs, const char* polje) {
        std::vector<double> v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            v.push_back(rs.value(QLatin1String(polje)).toDouble());
        return v;
    }
    int bife = 0, kretanja = 0, dijaloga = 0;
    std::function<void(Pre_DPU_Sel&)> naDijalog;
    std::optional<QVector<UslovZLG::Deo>> uslovIzbora;
    test::KukeRegistra kuke;
    test::TestRukovalac poruke;
};

// Stanje 8, Primljeno 10, Utroseno 5 at 150; 2.5 used at 99.99; 3.333 used at 99.99; the year's
// opening stock is the day before's, never a receipt; a movement after the day is not counted.
TEST_F(DpuDb, RedoviDanaIVrednosti) {
    const int a = roba("A", 13, 4, 150), b = roba("B", 13, 3, 99.99), c = roba("C", 13, 5, 99.99);
    kretanje(a, danDPU(1, 1), 3, 0, "PS");
    kretanje(a, danDPU(6, 20), 10, 5);
    kretanje(a, danDPU(6, 21), 0, 4);  // the next day
    kretanje(b, danDPU(6, 1), 10, 0);
    kretanje(b, danDPU(6, 20), 0, 2.5);
    kretanje(c, danDPU(6, 2), 5, 0);
    kretanje(c, danDPU(6, 20), 0, 3.333);
    selektuj(bife, danDPU(6, 20), danDPU(6, 20));
    Pre_DPU e;
    e.Show();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(dijaloga, 1);
    EXPECT_EQ(e.windowTitle().trimmed(), s("DPU"));
    RecordSet z = e.rsZ();
    ASSERT_EQ(z.RecordCount(), 3);
    EXPECT_EQ(brojevi(z, "Red_Br"), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(brojevi(z, "Stanje_Pre"), (std::vector<double>{3, 10, 5}));
    EXPECT_EQ(brojevi(z, "Primljeno"), (std::vector<double>{10, 0, 0}));
    EXPECT_EQ(brojevi(z, "Ukupno"), (std::vector<double>{13, 10, 5}));
    EXPECT_EQ(brojevi(z, "Utrosena_Kolicina"), (std::vector<double>{5, 2.5, 3.333}));
    EXPECT_EQ(brojevi(z, "Kolicina_Zaliha"), (std::vector<double>{8, 7.5, 1.667}));
    // 249.975 and 333.26667 to the cent; 749.925 and 166.68333 likewise.
    EXPECT_EQ(brojevi(z, "Utrosena_Vrednost"), (std::vector<double>{750, 249.98, 333.27}));
    EXPECT_EQ(brojevi(z, "Vrednost_Zaliha"), (std::vector<double>{1200, 749.93, 166.68}));
    EXPECT_EQ(brojevi(z, "Por_Stopa"), (std::vector<double>{20, 18, 10}));

    // The print: "Na dan: " for one day; the totals equal the rows printed.
    e.Komanda(s("Stampa"));
    const auto model = Izv_Opsti::instanca().rptIzvor;
    ASSERT_NE(model, nullptr);
    const QStringList t = test::tekstoviStrana(model);
    // The 7-bit texts as the report font draws them.
    for (const char* x :
         {"DNEVNI OBRAČUN PROMETA I ZALIHA ROBE U UGOSTITELJSTVU", "Moja firma", "Bife",
          "Na dan: 20.06.2026", "Datum štampe:", "Red. br. iz PK-1_________", "Obračun sastavio",
          "Potpis ovlašćenog lica", "str.", "Naziv jela i pića", "249,98", "333,27", "1.200,00",
          "749,93", "1.333,25", "2.116,61"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x;
    test::nistaOdseceno(*model);
    EXPECT_TRUE(poruke.poruke.empty());
}

// "UGOSTITELJ": the goods at 20, 18 and 10 percent, then the products, the ordinal running on;
// any other business: one list by code.
TEST_F(DpuDb, CetiriListeUgostitelja) {
    const int p = roba("1P", 2, 4, 300), a = roba("2A", 13, 5, 10), b = roba("3B", 13, 4, 20),
              c = roba("4C", 13, 3, 30);
    for (int r : {p, a, b, c}) kretanje(r, danDPU(6, 20), 2, 1);
    selektuj(bife, danDPU(6, 20), danDPU(6, 20));
    struct Slucaj {
        const char* delatnost;
        std::vector<const char*> sifre;
    };
    for (const Slucaj& k : {Slucaj{"UGOSTITELJ", {"3B", "4C", "2A", "1P"}},
                            Slucaj{"TRGOVINA", {"1P", "2A", "3B", "4C"}}}) {
        SCOPED_TRACE(k.delatnost);
        sesija().strVrstaDelatnosti = QLatin1String(k.delatnost);
        Pre_DPU e;
        e.Show();
        RecordSet z = e.rsZ();
        ASSERT_EQ(z.RecordCount(), 4);
        int rbr = 0;
        for (z.MoveFirst(); !z.Eof(); z.MoveNext()) {
            EXPECT_EQ(z.value(s("Red_Br")).toInt(), ++rbr);
            EXPECT_EQ(z.value(s("Rob_Sifra")).toString(), QLatin1String(k.sifre[size_t(rbr - 1)]));
        }
    }
}

// One clsDPU: a list asked for again, or other dates, sees the movements added since; the lists
// equal the stored procedures' (goods at 20 %, products, none at 18 %).
TEST_F(DpuDb, ListeCitajuNovaKretanja) {
    const int a = roba("A", 13, 4, 99.99), p = roba("P", 2, 4, 300);
    kretanje(a, danDPU(6, 20), 10, 3.333);
    kretanje(p, danDPU(6, 20), 2, 1);
    const QDateTime dan = danDPU(6, 20);
    clsDPU d;
    const auto prvi = [&d](const char* polje) {
        d.rsLista.MoveFirst();
        return d.rsLista.value(QLatin1String(polje)).toDouble();
    };
    const auto procedura = [&](const char* ime, const QDateTime& do_) {
        return DBAccess().RunSPReturnRS(
            QLatin1String(ime), {parametri::ceo("@ZlgId", bife), parametri::datum(s("@Od"), dan),
                                 parametri::datum(s("@Do"), do_)});
    };
    d.Izlistaj_DPU_U_Kafani_ROB_1(bife, dan, dan);
    ASSERT_EQ(d.rsLista.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(prvi("Utrosena_Vrednost"), 333.27);
    d.Izlistaj_DPU_U_Kafani_PRO_1(bife, dan, dan);
    ASSERT_EQ(d.rsLista.RecordCount(), 1);
    EXPECT_EQ(d.rsLista.value(s("Rob_Sifra")).toString(), s("P"));
    EXPECT_DOUBLE_EQ(prvi("Utrosena_Vrednost"), 300);
    d.Izlistaj_DPU_U_Kafani_ROB_2(bife, dan, dan);
    EXPECT_EQ(d.rsLista.RecordCount(), 0);
    EXPECT_EQ(procedura("s_DPU_Lista_U_Kafani_ROB_2", dan).RecordCount(), 0);

    kretanje(a, dan, 0, 1.5);
    d.Izlistaj_DPU_U_Kafani_ROB_1(bife, dan, dan);
    ASSERT_EQ(d.rsLista.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(prvi("Utroseno"), 4.833);
    EXPECT_DOUBLE_EQ(prvi("Utrosena_Vrednost"), 483.25);  // 483.25167
    EXPECT_EQ(brojevi(d.rsLista, "Utrosena_Vrednost"),
              brojevi(procedura("s_DPU_Lista_U_Kafani_ROB_1", dan), "Utrosena_Vrednost"));

    kretanje(a, danDPU(6, 21), 0, 1);
    d.Izlistaj(bife, dan, danDPU(6, 21));
    ASSERT_EQ(d.rsLista.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(prvi("Utroseno"), 5.833);
    EXPECT_DOUBLE_EQ(prvi("Stanje"), 4.167);
    EXPECT_DOUBLE_EQ(prvi("Utrosena_Vrednost"), 583.24);  // 583.24167
    for (const char* polje : {"Primljeno", "Utroseno", "Stanje", "Utrosena_Vrednost"})
        EXPECT_EQ(brojevi(d.rsLista, polje),
                  brojevi(procedura("s_DPU_Lista", danDPU(6, 21)), polje))
            << polje;
    EXPECT_TRUE(poruke.poruke.empty());
}

// Cancelled at load the screen closes; later the list stays. Different dates print "Od ...
// do: ..."; no location runs the lists for location 0; both dates are today's at load.
TEST_F(DpuDb, DijalogIDatumi) {
    const int a = roba("A", 13, 4, 150);
    kretanje(a, danDPU(6, 1), 4, 1);
    QDateTime od, do_;
    int lager = -1;
    naDijalog = [&](Pre_DPU_Sel& d) {
        od = d.dtOd;
        do_ = d.dtDo;
        lager = d.lngZlgId;
    };
    {
        Pre_DPU e;
        e.Show();
        EXPECT_FALSE(e.isVisible());
        EXPECT_TRUE(sesija().blnOdustao);
        EXPECT_EQ(od, danDPU(6, 20));
        EXPECT_EQ(do_, danDPU(6, 20));
        EXPECT_EQ(lager, 0);
    }
    sesija().blnOdustao = false;
    selektuj(bife, danDPU(6, 1), danDPU(6, 20));
    Pre_DPU e;
    e.Show();
    ASSERT_EQ(e.rsZ().RecordCount(), 1);
    EXPECT_EQ(e.TekstNaDan(), s("Od 01.06.2026 do: 20.06.2026"));
    naDijalog = [](Pre_DPU_Sel& d) { d.cmdIzlaz_Click(); };
    e.Selekcija();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.rsZ().RecordCount(), 1);
    // No location: location 0, nothing listed.
    selektuj(0, danDPU(6, 1), danDPU(6, 20));
    e.Selekcija();
    EXPECT_EQ(e.lngZlgId, 0);
    EXPECT_EQ(e.rsZ().RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The register's location (ordinal 7) is replaced by the first location linked to it; the
// chooser then offers only the linked locations; without one every location is offered.
TEST_F(DpuDb, LagerKase) {
    const int vezan =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
           "Zlg_Id_Diskont) VALUES (1, 8, 'Sank', -1, :d) RETURNING Zlg_Id",
           {{s("d"), bife}});
    id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES (1, 9, 'Ostalo', "
       "-1) RETURNING Zlg_Id");
    for (const int redBr : {7, 0}) {
        SCOPED_TRACE(redBr);
        sesija().lngZlgRedBr = redBr;
        uslovIzbora.reset();
        int lager = -1;
        naDijalog = [&](Pre_DPU_Sel& d) {
            lager = d.lngZlgId;
            d.Ucitaj();
            d.cmdLag_Click();
        };
        Pre_DPU e;
        e.Show();
        EXPECT_EQ(lager, redBr ? vezan : 0);
        EXPECT_EQ(e.strZlg, redBr ? s("Sank") : QString());
        ASSERT_TRUE(uslovIzbora.has_value());
        if (redBr) {
            ASSERT_EQ(uslovIzbora->size(), 1);
            EXPECT_EQ(uslovIzbora->at(0).kolona, UslovZLG::Kolona::IdDiskont);
            EXPECT_EQ(uslovIzbora->at(0).vrednost.toInt(), bife);
        } else {
            EXPECT_TRUE(uslovIzbora->isEmpty());
        }
    }
}

}  // namespace
