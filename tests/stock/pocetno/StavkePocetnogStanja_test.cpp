// The opening stock's line screen: the 8 % increase stored from the current row down, the
// catalogue and the stock transfers, the zero lines' delete, the lager's positions zeroed, the
// header block of the prints, the stocktaking list without zero lines, the type selection and
// the selling-price columns, and a posted opening stock's locked tools beside its working card
// and prints.
#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "stock/pocetno/F_SPS.h"
#include "stock/pocetno/clsSPS.h"
#include "stock/pocetno/clsZPS.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/stock/pocetno/PocetnoStanjeTest.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class StavkePSDb : public test::PocetnoStanjeEkranDb {
  protected:
    void SetUp() override {
        PocetnoStanjeEkranDb::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        Modalno::postaviRukovaoca({});
        sesija().blnServisniRezim = false;
        PocetnoStanjeEkranDb::TearDown();
    }
    int robaTipa(const char* sifra, int trId) {
        return id(
            s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna) VALUES "
              "(1, 3, :t, :s, :s, -1) RETURNING Rob_Id"),
            {{s("t"), trId}, {s("s"), QLatin1String(sifra)}});
    }
    // Sifra|quantity|average|selling price of every line, by code.
    QStringList linije(int zps) {
        QStringList r;
        RecordSet q = Sql::upit(
            db(),
            s("SELECT r.Rob_Sifra, s.Sps_Kolicina, s.Sps_Pros_Cen, s.Sps_Prod_Cen FROM Stv_Ps s "
              "JOIN Roba r ON r.Rob_Id = s.Rob_Id WHERE s.Zps_Id = :z ORDER BY r.Rob_Sifra, "
              "s.Sps_Id"),
            {{s("z"), zps}});
        for (q.MoveFirst(); !q.Eof(); q.MoveNext())
            r << q.value(s("Rob_Sifra")).toString() + s("|") +
                     QString::number(q.value(s("Sps_Kolicina")).toDouble()) + s("|") +
                     QString::number(q.value(s("Sps_Pros_Cen")).toDouble()) + s("|") +
                     QString::number(q.value(s("Sps_Prod_Cen")).toDouble());
        return r;
    }
    static QAction* akcijaSPS(QWidget& f, const char* ime) {
        return f.findChild<QAction*>(QLatin1String(ime));
    }
    // The choosers answer with these ids, the questions as queued.
    void izbori(int trId, int grpId = 0) {
        Modalno::postaviRukovaoca([trId, grpId](QObject* o) {
            o->setProperty("Tr_Id", trId);
            o->setProperty("Grp_Id", grpId);
            return 0;
        });
    }
};

TEST(PovecanaCenaPS, OsamProcenataNaPolaJedinice) {
    struct Slucaj {
        double cena, posle;
    } const slucajevi[] = {
        {10, 11},                     // 10.80
        {105, 113.5},                 // 113.40
        {20, 21.5},                   // 21.60
        {25, 27},                     // 27.00
        {99.99, 108},                 // 107.9892
        {0.25, 0.5},                  // 0.27
        {11.11, 12},                  // 11.9988
        {0, 0},        {12.5, 13.5},  // 13.50
        {149.99, 162},                // 161.9892
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_DOUBLE_EQ(F_SPS::PovecanaCena(c.cena), c.posle) << c.cena;
}

// The increase runs from the current row down and is stored; the rows above keep their prices.
TEST_F(StavkePSDb, PovecanjeCenaOdTekucegRedaSacuvano) {
    const int z = zaglavljePS(2026, 7);
    stavkaPS(z, roba(s("A1")), 3.333, 99.99, 10);
    stavkaPS(z, roba(s("A2")), 1, 1, 105);
    stavkaPS(z, roba(s("A3")), 2.5, 2, 149.99);
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    f.PostaviRed(1);
    f.findChild<QAction*>(s("mnuPromenacene"))->trigger();
    EXPECT_EQ(linije(z),
              (QStringList{s("A1|3.333|99.99|10"), s("A2|1|1|113.5"), s("A3|2.5|2|162")}));
    f.PostaviRed(2);
    EXPECT_DOUBLE_EQ(f.vrednost(s("Sps_Prod_Cen")).toDouble(), 162);
    EXPECT_NEAR(f.vrednost(s("Prodajna_Vrednost")).toDouble(), 2.5 * 162, 1e-9);
}

// The catalogue twice: every article not a service once, with zero quantity and prices; a type
// chosen limits it to that type.
TEST_F(StavkePSDb, SifarnikDvaput) {
    const int z = zaglavljePS(2026, 7);
    const int a = robaTipa("A1", 13);
    robaTipa("P1", 2);
    robaTipa("U1", 1);
    stavkaPS(z, a, 3.333, 99.99, 139.99);
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    izbori(2);
    f.PrebaciSifarnik();
    EXPECT_EQ(linije(z), (QStringList{s("A1|3.333|99.99|139.99"), s("P1|0|0|0")}));
    izbori(0);
    f.PrebaciSifarnik();
    f.PrebaciSifarnik();
    EXPECT_EQ(linije(z), (QStringList{s("A1|3.333|99.99|139.99"), s("P1|0|0|0")}));
    EXPECT_EQ(f.brojRedova(), 2);
}

// The stock transfer replaces the lines with the lager's positions at their balance and prices;
// a service's position is left out.
TEST_F(StavkePSDb, PrebacivanjeLagera) {
    const int z = zaglavljePS(2026, 7);
    const int a = robaTipa("A1", 13), b = robaTipa("B1", 2), u = robaTipa("U1", 1);
    stavkaPS(z, a, 1, 1, 1);
    pozicija(a, 3.333, 99.99, 139.99);
    pozicija(b, 2, 10.01, 0);
    pozicija(u, 5, 1, 1);
    izbori(0);
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    f.PrebaciLager();
    EXPECT_EQ(linije(z), (QStringList{s("A1|3.333|99.99|139.99"), s("B1|2|10.01|0")}))
        << poslednja().toStdString();
    EXPECT_EQ(f.brojRedova(), 2);

    // With a warehouse: only the positions it holds, at the position's balance.
    const int mag =
        id(s("INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) VALUES (1, 1, "
             "'M') RETURNING Mag_Id"));
    Sql::izvrsi(
        db(),
        s("INSERT INTO Stavke_Magacina (Mag_Id, Slg_Id, Smag_Kol_Ul, Smag_Kol_Izl) SELECT :m, "
          "Slg_Id, 1, 0 FROM Stv_Lag WHERE Rob_Id = :r"),
        {{s("m"), mag}, {s("r"), b}});
    clsZPS zm;
    zm.lngZlgId = lager;
    zm.lngMagId = mag;
    zm.lngRbr = 8;
    zm.datDatum = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    const int z2 = zm.Dodaj();
    ASSERT_GT(z2, 0);
    F_SPS g;
    g.lngZpsId = z2;
    g.Show();
    g.PrebaciLager();
    EXPECT_EQ(linije(z2), QStringList{s("B1|2|10.01|0")});
}

// Zero lines go only after "Da"; the lager's positions are zeroed only in service mode and
// after three "Da".
TEST_F(StavkePSDb, BrisanjeNulaISvodjenjeNaNulu) {
    const int z = zaglavljePS(2026, 7);
    stavkaPS(z, roba(s("A1")), 0, 99.99, 139.99);
    stavkaPS(z, roba(s("A2")), 3.333, 99.99, 139.99);
    const int slg = pozicija(roba(s("A3")), 3.333, 99.99, 139.99);
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    poruke.odgovori = {modOpsti::IzlazNe};
    f.BrisiNule();
    EXPECT_EQ(linije(z).size(), 2);
    poruke.odgovori = {modOpsti::IzlazOdustajem};
    f.BrisiNule();
    EXPECT_EQ(linije(z).size(), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.BrisiNule();
    EXPECT_EQ(linije(z), QStringList{s("A2|3.333|99.99|139.99")});
    EXPECT_EQ(poruke.poruke.back().naslov, s("Pocetno stanje"));

    EXPECT_FALSE(f.findChild<QAction*>(s("mnuSvodjenje"))->isVisible());
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.SvediLagerNaNulu();
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 3.333, 1e-9);
    sesija().blnServisniRezim = true;
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazNe};
    f.SvediLagerNaNulu();
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul"), 3.333, 1e-9);
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa, modOpsti::IzlazDa, modOpsti::IzlazDa};
    f.SvediLagerNaNulu();
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[2].tekst, s("Jeste li STVARNO sigurni?"));
    for (const char* k : {"Slg_Kol_Ul", "Slg_Nab_Vred_Ul", "Slg_Prod_Vred_Ul"})
        EXPECT_DOUBLE_EQ(polje(slg, k), 0) << k;
}

// The header block: numbered in order, the type at 4 and the purchase value at 5 with a type
// and no group; a selling value of 0 has no line.
TEST_F(StavkePSDb, ZaglavljeStampe) {
    const int z = zaglavljePS(2026, 7);
    const int a = robaTipa("A1", 13);
    stavkaPS(z, a, 3.333, 99.99, 0);
    stavkaPS(z, robaTipa("P1", 2), 1, 5, 0);
    const auto redovi = [](RecordSet l) {
        QStringList r;
        for (l.MoveFirst(); !l.Eof(); l.MoveNext())
            r << l.value(s("Rbr")).toString() + s(" ") + l.value(s("Labela")).toString() + s(" ") +
                     l.value(s("Tekst")).toString();
        return r;
    };
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    f.lngTrId = 13;
    f.strTrNaziv = s("ROBA");
    EXPECT_EQ(redovi(f.NapuniLabele()),
              (QStringList{s("1 Broj dokumenta: .7."), s("2 Datum: 01.01.2026.g."),
                           s("3 Lager: Prodavnica"), s("4 Tip robe: ROBA"),
                           s("5 Nabavna vrednost: 333.27")}));
    Sql::izvrsi(db(), s("UPDATE Stv_Ps SET Sps_Prod_Cen = 149.99 WHERE Rob_Id = :r"),
                {{s("r"), a}});
    f.lngTrId = 0;
    EXPECT_EQ(redovi(f.NapuniLabele()),
              (QStringList{s("1 Broj dokumenta: .7."), s("2 Datum: 01.01.2026.g."),
                           s("3 Lager: Prodavnica"), s("4 Nabavna vrednost: 338.27"),
                           s("5 Prodajna vrednost: 499.92")}));
}

// The stocktaking list answered "Ne" leaves the zero lines out of the print and the grid as
// it was; "Da" prints them.
TEST_F(StavkePSDb, PopisnaListaBezNula) {
    const int z = zaglavljePS(2026, 7);
    stavkaPS(z, roba(s("A1")), 0, 1, 1);
    stavkaPS(z, roba(s("A2")), 3.333, 99.99, 139.99);
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    QStringList tekstovi;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o))
            for (int i = 0; auto st = v->rptIzvor->stranica(i); ++i)
                for (const report::Stavka& x : st->stavke) tekstovi << x.tekst;
        return 0;
    });
    poruke.odgovori = {modOpsti::IzlazNe};
    f.StampajPopis();
    EXPECT_EQ(poruke.poruke.back().naslov, s("PS"));
    EXPECT_TRUE(tekstovi.contains(s("Popisna lista")));
    EXPECT_TRUE(tekstovi.contains(s("A2")));
    EXPECT_FALSE(tekstovi.contains(s("A1")));
    EXPECT_TRUE(tekstovi.contains(QString::fromUtf8("Ovlašćeno lice")));
    EXPECT_TRUE(tekstovi.contains(QString::fromUtf8("Popis izvršili")));
    EXPECT_EQ(f.brojRedova(), 2);
    tekstovi.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f.StampajPopis();
    EXPECT_TRUE(tekstovi.contains(s("A1")));
}

// Both prints of an opening stock of 3.333 @ 99.99 (sold at 139.99) and 7.5 @ 12.40 (17.99) read
// back from the drawn pages: each quantity as typed, quantity x price = its value, the header's
// values the sums of the printed lines, the Serbian form, the day, nothing cut.
TEST_F(StavkePSDb, StampeKaoOtkucane) {
    test::SrpskiLokalUTestu lokal;
    F_SPS f;
    f.lngZpsId = zaglavljePS(2026, 7);
    stavkaPS(f.lngZpsId, roba(s("A1")), 3.333, 99.99, 139.99);
    stavkaPS(f.lngZpsId, roba(s("B1")), 7.5, 12.40, 17.99);
    f.Show();
    std::shared_ptr<report::StranicaModel> m;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* v = qobject_cast<Izv_Opsti*>(o)) m = v->rptIzvor;
        return 0;
    });
    for (const bool popis : {false, true}) {
        SCOPED_TRACE(popis);
        m.reset();
        poruke.odgovori = {modOpsti::IzlazDa};
        popis ? f.StampajPopis() : f.StampajPocetnoStanje();
        ASSERT_NE(m, nullptr);
        const test::StraneIzgleda strane(*m);
        strane.KaoOtkucana({{3.333, 0, 0}, {7.5, 0, 0}}, QDate(2026, 1, 1));
        // 333.27 + 93.00 bought, 466.59 + 134.93 sold (each line to the cent).
        EXPECT_NEAR(strane.Opis("Nabavna vrednost"), 426.27, 0.001);
        EXPECT_NEAR(strane.Opis("Prodajna vrednost"), 601.52, 0.0101);
    }
}

// Several types in the lager: the type asked at opening limits the lines; deleting one shows
// all again with the type still chosen. The selling-price columns only on a lager at selling
// prices.
TEST_F(StavkePSDb, SelekcijaIKolone) {
    const int z = zaglavljePS(2026, 7);
    const int a = robaTipa("A1", 13), p = robaTipa("P1", 2);
    pozicija(a, 1, 1, 1);
    pozicija(p, 1, 1, 1);
    stavkaPS(z, a, 1, 1, 1);
    stavkaPS(z, p, 2, 2, 2);
    stavkaPS(z, p, 3, 3, 3);
    izbori(2);
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    EXPECT_EQ(f.lngTrId, 2);
    EXPECT_EQ(f.brojRedova(), 2);
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    EXPECT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.lngTrId, 2);  // still chosen
    // F10 asks again.
    izbori(13);
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(&f, &f10);
    EXPECT_EQ(f.lngTrId, 13);
    EXPECT_EQ(f.brojRedova(), 1);
    const auto vidljiva = [](F_SPS& e, const char* polje) {
        for (const modRs::KolonaGrida& k : modRs::Kolone(e.grid()))
            if (k.polje.compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) return k.vidljiva;
        return false;
    };
    EXPECT_TRUE(vidljiva(f, "Sps_Prod_Cen"));
    const int veleprodaja =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
           "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
    const int z2 = zaglavljePS(2026, 7, veleprodaja);
    F_SPS g;
    g.lngZpsId = z2;
    g.Show();
    EXPECT_FALSE(vidljiva(g, "Sps_Prod_Cen"));
    EXPECT_FALSE(vidljiva(g, "Prodajna_Vrednost"));
    EXPECT_TRUE(vidljiva(g, "Sps_Pros_Cen"));
}

// A posted opening stock: add, delete and the tools disabled and refusing, the card and the
// prints working.
TEST_F(StavkePSDb, ProknjizenoZakljucano) {
    const int z = zaglavljePS(2026, 7);
    stavkaPS(z, roba(s("A1")), 3.333, 99.99, 10);
    Sql::izvrsi(db(), s("UPDATE Zag_Ps SET Zps_Knj = -1"));
    F_SPS f;
    f.lngZpsId = z;
    f.Show();
    for (const char* k : {"Dodaj", "Brisi", "mnuDodaj", "mnuIzmena", "mnuBrisi", "mnuPromenacene",
                          "mnuRoba", "mnuLager", "mnuBrisiNule"})
        EXPECT_FALSE(akcijaSPS(f, k)->isEnabled()) << k;
    f.PostaviRed(0);
    f.PovecajCene();
    f.PrebaciLager();
    EXPECT_EQ(linije(z), QStringList{s("A1|3.333|99.99|10")});
    QStringList forme;
    Modalno::postaviRukovaoca([&](QObject* o) {
        forme << o->objectName();
        return 0;
    });
    f.findChild<QAction*>(s("mnuKarRob"))->trigger();
    f.findChild<QAction*>(s("tlbLista"))->trigger();
    EXPECT_TRUE(forme.contains(s("F_Kartica"))) << forme.join(u',').toStdString();
    EXPECT_GE(forme.size(), 2) << forme.join(u',').toStdString();
}

}  // namespace

namespace {

// The chooser of the business kind: books in a bookshop; with serial numbers (or "FARM") the
// serial-number chooser follows for the new line; the line gets the chooser's tax rate.
TEST_F(StavkePSDb, DodavanjePoVrstiDelatnosti) {
    struct Slucaj {
        const char* vrsta;
        bool serijski;
        QStringList forme;
    } const slucajevi[] = {
        {"", false, {s("F_Roba_Izbor")}},
        {"", true, {s("F_Roba_Izbor"), s("F_Serijski_Brojevi_Izbor")}},
        {"FARM", false, {s("F_Roba_Izbor"), s("F_Serijski_Brojevi_Izbor")}},
        {"KNJIZARA", true, {s("F_Knjige_Izbor")}},
    };
    const int rob = roba(s("A1"));
    const QString vrsta = sesija().strVrstaDelatnosti;
    const bool serijski = sesija().blnSerijskiBrojevi;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(std::string(c.vrsta) + (c.serijski ? " serijski" : ""));
        sesija().strVrstaDelatnosti = QLatin1String(c.vrsta);
        sesija().blnSerijskiBrojevi = c.serijski;
        const int z = zaglavljePS(2026, 7);
        QStringList forme;
        int ident = 0;
        Modalno::postaviRukovaoca([&](QObject* o) {
            forme << o->objectName();
            if (auto* r = qobject_cast<F_Roba_Izbor*>(o)) {
                r->rez.Rob_Id = rob;
                r->rez.Por_Id = 4;
            }
            if (o->objectName() == s("F_Serijski_Brojevi_Izbor")) {
                ident = o->property("lngIdent").toInt();
                EXPECT_EQ(o->property("strDok").toString(), s("PS"));
            }
            return 0;
        });
        F_SPS f;
        f.lngZpsId = z;
        f.Show();
        f.Komanda(s("Dodaj"));
        EXPECT_EQ(forme, c.forme);
        const bool knjizara = QLatin1String(c.vrsta) == QLatin1String("KNJIZARA");
        EXPECT_EQ(f.brojRedova(), knjizara ? 0 : 1);
        if (!knjizara) {
            const int sps = f.vrednost(s("Sps_Id")).toInt();
            EXPECT_EQ(id(s("SELECT Por_Id FROM Stv_Ps WHERE Sps_Id = :s"), {{s("s"), sps}}), 4);
            EXPECT_EQ(ident, c.forme.size() > 1 ? sps : 0);
        }
    }
    sesija().strVrstaDelatnosti = vrsta;
    sesija().blnSerijskiBrojevi = serijski;
}

}  // namespace
