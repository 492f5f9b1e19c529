// The opening stock register and its header dialog: every year listed by date with cents, the
// declared columns, the posting commands and their refusals, the service-mode entries, the
// reconstruction behind the maintenance code, the delete's two questions, the dialog's
// proposal, its checks in order and a posted header's locked lager; the line screen's typed
// cells, saved and refused when posted.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/pocetno/F_SPS.h"
#include "stock/pocetno/F_ZPS_Det.h"
#include "stock/pocetno/F_ZPS_List.h"
#include "stock/pocetno/clsSPS.h"
#include "stock/pocetno/clsZPS.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/pocetno/PocetnoStanjeTest.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PocetnoStanjeRegistarDb : public test::PocetnoStanjeEkranDb {
  protected:
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().blnServisniRezim = false;
        sesija().blnJednosmernoKnjizenje = false;
        sesija().blnPotpunoZakljucavanje = false;
        PocetnoStanjeEkranDb::TearDown();
    }
    int knj(int zps) {
        return id(s("SELECT Zps_Knj FROM Zag_Ps WHERE Zps_Id = :z"), {{s("z"), zps}});
    }
    static QAction* akcija(QWidget& f, const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime));
    }
};

// Every year's opening stock, by date; the values keep their cents (3.333 x 99.99); the columns
// as declared; the list print's totals.
TEST_F(PocetnoStanjeRegistarDb, SveGodinePoDatumuSaCentima) {
    const int rob = roba(s("A1"));
    const int ove = zaglavljePS(2026, 1);
    const int stara = zaglavljePS(2019, 2);
    stavkaPS(ove, rob, 3.333, 99.99, 120.5);
    F_ZPS_List f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekuciId(), stara);
    f.Zadnji();
    EXPECT_EQ(f.tekuciId(), ove);
    EXPECT_NEAR(f.vrednost(s("Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    EXPECT_NEAR(f.vrednost(s("Prodajna_Vrednost")).toDouble(), 3.333 * 120.5, 1e-9);
    EXPECT_EQ(f.vrednost(s("Zlg_Naziv")).toString(), s("Prodavnica"));
    QStringList kolone;
    for (const modRs::KolonaGrida& k : f.opis().kolone) kolone << k.polje;
    EXPECT_EQ(kolone, (QStringList{s("Zps_Red_Br"), s("Zps_Datum"), s("Zlg_Naziv"), s("Mag_Naziv"),
                                   s("Zps_Knj"), s("Nabavna_Vrednost"), s("Prodajna_Vrednost")}));
    // The list print read back: the two values' totals the sums of their printed rows, with
    // their cents (333.27 and 401.63), in the Serbian form, nothing cut.
    test::SrpskiLokalUTestu lokal;
    std::shared_ptr<report::StranicaModel> m;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) m = v->rptIzvor;
        return 0;
    });
    f.Komanda(s("Stampa"));
    ASSERT_NE(m, nullptr);
    const test::StraneIzgleda strane(*m);
    EXPECT_EQ(strane.ZbiroviKolona(), (std::vector<double>{333.27, 401.63}));
    strane.SamoSrpskiBrojevi();
    strane.BezOdsecanja();
}

// Posting twice and unposting what is not posted are answered; the forced entries only in
// service mode, unposting disabled under one-way posting, the reconstruction only in service
// mode and, with a wrong code, nothing further asked or shown.
TEST_F(PocetnoStanjeRegistarDb, KomandePoStanju) {
    const int rob = roba(s("A1"));
    const int z = zaglavljePS(2026, 1);
    stavkaPS(z, rob, 2.5, 10, 12);
    F_ZPS_List f;
    f.Show();
    EXPECT_FALSE(akcija(f, "mnuNasilnoKnjizenje")->isVisible());
    EXPECT_FALSE(akcija(f, "mnuRekonstrukcija")->isEnabled());
    f.RasknjizavanjeIzRobnog();
    EXPECT_EQ(poslednja(), s("Po~etno stanje nije proknji`eno"));
    f.KnjizenjeURobno();
    EXPECT_NE(knj(z), 0);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(s("Zps_Knj"))));
    f.KnjizenjeURobno();
    EXPECT_EQ(poslednja(), s("Po~etno stanje je ve} proknji`eno"));
    f.RasknjizavanjeIzRobnog();
    EXPECT_EQ(knj(z), 0);

    sesija().blnServisniRezim = true;
    sesija().blnJednosmernoKnjizenje = true;
    F_ZPS_List g;
    g.Show();
    EXPECT_TRUE(akcija(g, "mnuNasilnoKnjizenje")->isVisible());
    EXPECT_FALSE(akcija(g, "mnuRasknjizi")->isEnabled());
    EXPECT_TRUE(akcija(g, "mnuRekonstrukcija")->isEnabled());
    const int dnevnik = id("SELECT COUNT(*) FROM Dnevnik");
    g.NasilnoKnjizenje();
    EXPECT_NE(knj(z), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik"), dnevnik);
    g.NasilnoRasknjizavanje();
    EXPECT_EQ(knj(z), 0);

    QStringList prikazani;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazani << o->objectName();
        if (o->objectName() == QLatin1String("F_Lozinka_Odrzavanja")) {
            o->setProperty("strKod", s("1234"));
            o->setProperty("blnIzbor", true);
        }
        return 1;
    });
    poruke.poruke.clear();
    g.RekonstrukcijaSvihLagera();
    EXPECT_EQ(prikazani, QStringList{s("F_Lozinka_Odrzavanja")});
    EXPECT_TRUE(poruke.poruke.empty());
}

// A posted one is refused; otherwise both questions must be answered "Da", and then the header
// goes with its lines.
TEST_F(PocetnoStanjeRegistarDb, BrisanjePosleDvaPitanja) {
    const int rob = roba(s("A1"));
    const int z = zaglavljePS(2026, 1);
    stavkaPS(z, rob, 1, 1, 1);
    F_ZPS_List f;
    f.Show();
    Sql::izvrsi(db(), s("UPDATE Zag_Ps SET Zps_Knj = -1"));
    f.Komanda(s("Brisi"));
    EXPECT_EQ(poslednja(), s("Dokument je proknji`en"));
    Sql::izvrsi(db(), s("UPDATE Zag_Ps SET Zps_Knj = 0"));
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazNe};
    f.Komanda(s("Brisi"));
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[1].tekst,
              s("SVE stavke (robe) po~etnog stanja }e biti obrisane!!! \nJeste li sigurni?"));
    EXPECT_EQ(poruke.poruke[1].naslov, s("Po~etno stanje"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Ps"), 1);
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Ps"), 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Ps"), 0);
    EXPECT_EQ(f.brojRedova(), 0);
}

// The firm's only lager and 1 January proposed; with several lagers none, and the checks in
// their order, the first failing speaking; a saved header joins the register.
TEST_F(PocetnoStanjeRegistarDb, DetaljPredlogIProvere) {
    zaglavljePS(2025, 4);
    {
        F_ZPS_Det f;
        f.EditMod = 2;
        f.Ucitaj();
        EXPECT_EQ(f.findChild<QLineEdit*>(s("txtRbr"))->text(), s("5"));
        EXPECT_EQ(f.findChild<DatumPolje*>(s("dtpDatum"))->vrednost().date(), QDate(2026, 1, 1));
        EXPECT_EQ(f.findChild<QLabel*>(s("lblLager"))->property("Tag").toInt(), lager);
    }
    const int magacinski =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Magacini, Zlg_Aktivan) "
           "VALUES (1, 2, 'Magacinski', -1, -1) RETURNING Zlg_Id");
    struct Slucaj {
        const char* opis;
        int lager;  // 0 none, 1 the fixture's, 2 with warehouses
        bool datum;
        const char* rbr;
        const char* poruka;
    } const slucajevi[] = {
        {"bez lagera", 0, false, "", "Obavezan unos lagera"},
        {"bez datuma", 1, false, "", "Obavezan unos datuma"},
        {"prazan redni broj", 1, true, " ", "Obavezan redni broj"},
        {"redni broj 1a", 1, true, "1a", "Neispravan redni broj"},
        {"bez magacina", 2, true, "6", "Obavezno je uneti magacin!"},
        {"snimljeno", 1, true, "6", nullptr},
    };
    F_ZPS_List registar;
    registar.Show();
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Modalno::postaviRukovaoca([&](QObject* o) {
            if (o->objectName() == QLatin1String("F_Zlg_Izbor")) {
                o->setProperty("Zlg_Id", c.lager == 1 ? lager : magacinski);
                o->setProperty("Zlg_Naziv", s("L"));
                o->setProperty("Zlg_Magacini", c.lager == 2);
                return 1;
            }
            if (o->objectName() != QLatin1String("F_ZPS_Det")) return 0;
            auto* f = qobject_cast<F_ZPS_Det*>(o);
            f->Ucitaj();
            EXPECT_EQ(f->findChild<QLabel*>(s("lblLager"))->property("Tag").toInt(), 0);
            if (c.lager) f->cmdLager_Click();
            if (!c.datum) f->findChild<DatumPolje*>(s("dtpDatum"))->postavi(QDateTime());
            f->findChild<QLineEdit*>(s("txtRbr"))->setText(QLatin1String(c.rbr));
            poruke.poruke.clear();
            f->findChild<QPushButton*>(s("cmdSnimi"))->click();
            if (c.poruka) {
                EXPECT_EQ(poslednja(), QLatin1String(c.poruka));
                EXPECT_EQ(poruke.poruke.back().naslov, s("Po~etno stanje"));
            } else {
                EXPECT_TRUE(poruke.poruke.empty()) << poslednja().toStdString();
            }
            return 1;
        });
        registar.Komanda(s("Dodaj"));
        EXPECT_EQ(registar.brojRedova(), c.poruka ? 1 : 2);
    }
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Ps WHERE Zps_Red_Br = 6"), 1);
}

// A posted header keeps its lager; a change rewrites the row.
TEST_F(PocetnoStanjeRegistarDb, IzmenaIProknjizenoZaglavlje) {
    const int z = zaglavljePS(2026, 1);
    F_ZPS_List f;
    f.Show();
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* d = qobject_cast<F_ZPS_Det*>(o);
        if (!d) return 0;
        d->Ucitaj();
        EXPECT_FALSE(d->findChild<QPushButton*>(s("cmdLager"))->isHidden());
        d->findChild<QLineEdit*>(s("txtRbr"))->setText(s("7"));
        d->findChild<QPushButton*>(s("cmdSnimi"))->click();
        return 1;
    });
    f.Komanda(s("Izmeni"));
    EXPECT_EQ(f.vrednost(s("Zps_Red_Br")).toInt(), 7);
    Sql::izvrsi(db(), s("UPDATE Zag_Ps SET Zps_Knj = -1"));
    F_ZPS_Det d;
    d.EditMod = 1;
    d.Zps_Id = z;
    d.Ucitaj();
    EXPECT_TRUE(d.findChild<QPushButton*>(s("cmdLager"))->isHidden());
    // Under full locking a posted one is not opened.
    sesija().blnPotpunoZakljucavanje = true;
    int otvoreno = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++otvoreno; });
    f.Komanda(s("Izmeni"));
    EXPECT_EQ(otvoreno, 0);
}

// Each typed cell by its field; the value gives the average unrounded, 0 at quantity 0.
TEST(SnimiIzmenuCelijePS, PoKoloni) {
    struct Slucaj {
        const char* polje;
        double kolicina, vrednost;
        double kolicinaPosle, prosPosle, prodPosle;
    } const slucajevi[] = {
        {"Sps_Kolicina", 1, 3.333, 3.333, 99.99, 120},
        {"Sps_Pros_Cen", 3.333, 10.01, 3.333, 10.01, 120},
        {"Sps_Prod_Cen", 3.333, 0, 3.333, 99.99, 0},
        {"Vrednost", 3.333, 333.27, 3.333, 333.27 / 3.333, 120},
        {"Vrednost", 0, 333.27, 0, 0, 120},
        {"Rob_Naziv", 3.333, 5, 3.333, 99.99, 120},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.polje) + " " + std::to_string(c.kolicina));
        StavkaPocetnogStanja l;
        l.kolicina = c.kolicina;
        l.prosCen = 99.99;
        l.prodCen = 120;
        F_SPS::SnimiIzmenuCelije(l, QLatin1String(c.polje), c.vrednost);
        EXPECT_DOUBLE_EQ(l.kolicina, c.kolicinaPosle);
        EXPECT_DOUBLE_EQ(l.prosCen, c.prosPosle);
        EXPECT_DOUBLE_EQ(l.prodCen, c.prodPosle);
    }
    EXPECT_NEAR(333.27 / 3.333, 99.990999, 1e-6);
}

// A typed value is stored and the row shows what is stored; a posted opening stock's cells
// store nothing and its add and delete are disabled.
TEST_F(PocetnoStanjeRegistarDb, EkranStavki) {
    const int rob = roba(s("A1"));
    const int z = zaglavljePS(2026, 1);
    const int st = stavkaPS(z, rob, 3.333, 99.99, 120);
    const auto kucaj = [](F_SPS& f, const char* polje, double v) {
        RecordSetModel* m = f.model();
        int k = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->imePolja(i).compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) k = i;
        ASSERT_GE(k, 0) << polje;
        m->setData(m->index(0, k), v, Qt::EditRole);
    };
    {
        F_SPS f;
        f.lngZpsId = z;
        f.Show();
        ASSERT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.findChild<QLabel*>(s("Panel2"))->text(), s("Prodavnica"));
        EXPECT_TRUE(akcija(f, "Dodaj")->isEnabled());
        kucaj(f, "Vrednost", 333.27);
        EXPECT_NEAR(broj(s("SELECT Sps_Pros_Cen FROM Stv_Ps WHERE Sps_Id = :s"), {{s("s"), st}}),
                    333.27 / 3.333, 1e-9);
        EXPECT_NEAR(f.vrednost(s("Vrednost")).toDouble(), 333.27, 1e-9);
        kucaj(f, "Sps_Kolicina", 0);
        EXPECT_DOUBLE_EQ(
            broj(s("SELECT Sps_Kolicina FROM Stv_Ps WHERE Sps_Id = :s"), {{s("s"), st}}), 0);
    }
    Sql::izvrsi(db(), s("UPDATE Zag_Ps SET Zps_Knj = -1"));
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    EXPECT_FALSE(akcija(f, "Dodaj")->isEnabled());
    EXPECT_FALSE(akcija(f, "Brisi")->isEnabled());
    kucaj(f, "Sps_Kolicina", 7);
    EXPECT_DOUBLE_EQ(broj(s("SELECT Sps_Kolicina FROM Stv_Ps WHERE Sps_Id = :s"), {{s("s"), st}}),
                     0);
    EXPECT_DOUBLE_EQ(f.vrednost(s("Sps_Kolicina")).toDouble(), 0);
}

// "Stavke" opens the line screen on the current row; nothing on an empty register.
TEST_F(PocetnoStanjeRegistarDb, StavkeOtvarajuEkranTekucegReda) {
    const auto ekrani = [] {
        QList<F_SPS*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F_SPS*>(w); f && f->isVisible()) l << f;
        return l;
    };
    F_ZPS_List prazan;
    prazan.Show();
    prazan.OtvoriStavke();
    EXPECT_TRUE(ekrani().isEmpty());
    const int rob = roba(s("A1"));
    const int z = zaglavljePS(2026, 1);
    stavkaPS(z, rob, 1.5, 2.25, 3);
    F_ZPS_List f;
    f.Show();
    f.findChild<QAction*>(s("Stavke"))->trigger();
    const QList<F_SPS*> l = ekrani();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.front()->lngZpsId, z);
    EXPECT_EQ(l.front()->brojRedova(), 1);
    l.front()->close();
}

}  // namespace
