// The stock card screen: presets and the selection, the columns of each kind of card, the chart
// data, the document behind a movement, the printed card's texts.
#include "stock/kartica/F_Kartica.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "stock/ispravke/F_Ispravka_Lista.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/kartica/F_Kartica_Sel.h"
#include "stock/kartica/GrafikonKartice.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/kartica/rptKartica.h"
#include "tests/stock/nivelacije/Lager.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

QDateTime danKarticaKartica(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class F_KarticaDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        obican =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Veleprodaja, "
               "Zlg_Aktivan) VALUES (1, 2, 'Magacin', -1, -1) RETURNING Zlg_Id");
        artikal = roba(s("A1"));
    }
    void TearDown() override {
        // Deleting a window can delete other top-level windows it owns: hold them guarded.
        QList<QPointer<QWidget>> prozori;
        for (QWidget* w : QApplication::topLevelWidgets()) prozori.append(w);
        for (const QPointer<QWidget>& w : prozori)
            if (w && w->objectName() == QLatin1String("F_Ispravka_Lista")) delete w.data();
        Modalno::postaviRukovaoca({});
        LagerDb::TearDown();
    }
    // A posted correction of one line in `zlgId`, the location's `redBr`-th; its header id.
    int ispravka(int zlgId, double kolUl, double vredUl, int redBr = 1) {
        if (redBr == 1) pozicija(artikal, 0, 0, 0, zlgId);
        clsIspravka isp;
        const int z = isp.Dodaj(zlgId, 0, redBr, QString::number(redBr),
                                danKarticaKartica(2026, 6, 4 + redBr), {}, {}, 0);
        EXPECT_GT(isp.DodajStavku(z, artikal, 1, kolUl, 0, 0, vredUl, 0, 0, 0), 0);
        EXPECT_TRUE(isp.Proknjizi(z, true, 0));
        return z;
    }
    static modRs::KolonaGrida kolona(F_Kartica& f, const char* polje) {
        for (const modRs::KolonaGrida& k : modRs::Kolone(f.grid()))
            if (k.polje == QLatin1String(polje)) return k;
        ADD_FAILURE() << polje;
        return {};
    }

    int obican = 0;
    int artikal = 0;
};

// Which columns show: the warehouse keeper sees quantities only; the selling columns are
// practically hidden unless the location keeps selling prices, whatever the caller passed.
TEST_F(F_KarticaDb, KoloneKartice) {
    struct Slucaj {
        const char* opis;
        bool prodajni, magacioner;
        bool vrednosti, prodajne;  // shown; shown at full width
    };
    const Slucaj slucajevi[] = {
        {"nabavne cene", false, false, true, false},
        {"prodajne cene", true, false, true, true},
        {"magacioner", true, true, false, false},
    };
    ispravka(obican, 2, 20);
    ispravka(lager, 2, 20);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zlg = c.prodajni ? lager : obican;
        F_Kartica f;
        f.lngZlgId = zlg;
        f.lngRobId = artikal;
        f.blnProdCena = !c.prodajni;
        f.blnZaMagacionera = c.magacioner;
        f.resize(1000, 600);
        f.Show();
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.windowTitle(), s("Kartica robe "));
        EXPECT_TRUE(kolona(f, "Stanje").vidljiva);
        EXPECT_TRUE(kolona(f, "Rob_Jm").vidljiva);
        for (const char* p : {"Pros_Cen", "Nab_Vred_Ul", "Nab_Vred", "Prod_Cen", "Prod_Vred"})
            EXPECT_EQ(kolona(f, p).vidljiva, c.vrednosti) << p;
        if (c.vrednosti) {
            const int prod = kolona(f, "Prod_Cen").sirina, nab = kolona(f, "Nab_Vred").sirina;
            if (c.prodajne) {
                EXPECT_GT(prod, nab / 2);
            } else {
                EXPECT_LT(prod, nab / 10);
            }
        }
        EXPECT_EQ(f.findChild<QLabel*>(s("Panel4"))->text(), s("po redu"));
        f.close();
    }
}

// Each quantity column keeps one format through a row: the decimals the quantity has, two at
// least (100,00 in the entry and the balance alike, 3,333 as typed).
TEST_F(F_KarticaDb, FormatiKolona) {
    const test::SrpskiLokalUTestu lokal;
    ispravka(obican, 3.333, 333.27);
    ispravka(obican, 96.667, 9666.73, 2);
    F_Kartica f;
    f.lngZlgId = obican;
    f.lngRobId = artikal;
    f.blnProdCena = true;
    f.resize(1000, 600);
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    const QAbstractItemModel* m = f.grid()->model();
    const auto tekst = [m](int red, const char* polje) {
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString() ==
                QLatin1String(polje))
                return m->index(red, k).data().toString();
        ADD_FAILURE() << polje;
        return QString();
    };
    const struct {
        int red;
        const char* polje;
        const char* tekst;
    } slucajevi[] = {
        {0, "Kol_Ul", "3,333"},
        {0, "Stanje", "3,333"},
        {1, "Kol_Ul", "96,667"},
        {1, "Stanje", "100,00"},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(tekst(c.red, c.polje), s(c.tekst)) << c.red << " " << c.polje;
    f.close();
}

// Without a location and an article the selection opens first; cancelling it closes the card.
// The selection offers every year and the eleven up to now, and asks for the location first.
TEST_F(F_KarticaDb, Selekcija) {
    {
        test::ModalniOdgovori modalni({[](QWidget& w) { test::klikni(w, "cmdOdustani"); }});
        F_Kartica f;
        f.Show();
        EXPECT_EQ(modalni.prikazane, std::vector<QString>{s("F_Kartica_Sel")});
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(sesija().blnOdustao);
    }
    F_Kartica_Sel sel;
    sel.lngGodina = 2024;
    sel.Ucitaj();
    auto* godine = sel.findChild<QComboBox*>(s("cmbGodina"));
    ASSERT_EQ(godine->count(), 12);
    EXPECT_EQ(godine->itemText(0), s("Sve godine"));
    EXPECT_EQ(godine->itemText(1), s("2016"));
    EXPECT_EQ(godine->itemText(11), s("2026"));
    EXPECT_EQ(godine->currentText(), s("2024"));
    sel.postaviLager(0, {});
    sel.cmdRoba_Click();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Odaberite prvo lager"));
    sel.postaviLager(obican, s("Magacin"));
    sel.postaviRobu(artikal, s("A1"));
    godine->setCurrentIndex(0);
    sel.cmdSelektuj_Click();
    EXPECT_TRUE(sel.blnIzbor);
    EXPECT_EQ(sel.lngZlgId, obican);
    EXPECT_EQ(sel.lngRobId, artikal);
    EXPECT_EQ(sel.lngGodina, 0);
    EXPECT_EQ(sel.strLager, s("Magacin"));
}

// "Otvori dokument" opens the register of the movement's document at its header; codes without
// a registered register open nothing.
TEST_F(F_KarticaDb, OtvoriDokument) {
    const int z = ispravka(obican, 2, 20);
    F_Kartica f;
    f.lngZlgId = obican;
    f.lngRobId = artikal;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    // The reconstruction is a service-mode command.
    EXPECT_FALSE(f.findChild<QAction*>(s("mnuRekonstrukcija"))->isVisible());
    f.findChild<QAction*>(s("mnuOtvoriDokument"))->trigger();
    auto* lista = qobject_cast<F_Ispravka_Lista*>(modMetod::OtvorenaForma(s("F_Ispravka_Lista")));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->lngZisprId, z);
    for (const char* kod : {"RN", "MPR", "PS", "XYZ"})
        EXPECT_FALSE(OtvaranjeDokumenta::Otvori(QLatin1String(kod), 1)) << kod;
    // A line that is gone opens nothing either.
    EXPECT_FALSE(OtvaranjeDokumenta::Otvori(s("ISPR"), 99999));
    // The chart holds the three series; it swaps with the grid; its button says what it is.
    EXPECT_EQ(f.findChild<QAction*>(s("tlbGraf"))->text(), s("Grafik"));
    EXPECT_EQ(f.grafikon()->chart()->series().size(), 3);
    f.Graf();
    EXPECT_TRUE(f.grafikon()->isVisible());
    EXPECT_FALSE(f.grid()->isVisible());
    f.close();
}

// One point per day over whole years; the days between movements repeat the totals.
TEST(GrafikonKartice, DaniCelihGodina) {
    RecordSet rs = RecordSet::napravi({{s("Datum"), AdoTip::adDate, 8},
                                       {s("Kol_Ul"), AdoTip::adDouble, 8},
                                       {s("Kol_Izl"), AdoTip::adDouble, 8}});
    EXPECT_TRUE(GrafikonKartice::Tacke(rs).empty());
    rs.dodajRed({danKarticaKartica(2012, 12, 31), QVariant(), 3});
    rs.dodajRed({danKarticaKartica(2011, 3, 5), 10, QVariant()});
    rs.dodajRed({danKarticaKartica(2011, 3, 5), 0, 2});
    rs.zavrsiUcitavanje();
    const auto d = GrafikonKartice::Tacke(rs);
    ASSERT_EQ(d.size(), 731u);
    EXPECT_EQ(d.front().datum, QDate(2011, 1, 1));
    EXPECT_EQ(d.back().datum, QDate(2012, 12, 31));
    struct Tacka {
        int i;
        double ulaz, izlaz, stanje;
        const char* oznaka;
    };
    const Tacka tacke[] = {{0, 0, 0, 0, "1"},  {1, 0, 0, 0, ""},  {31, 0, 0, 0, "2"},
                           {63, 10, 2, 8, ""}, {62, 0, 0, 0, ""}, {729, 10, 2, 8, ""},
                           {730, 10, 5, 5, ""}};
    for (const Tacka& t : tacke) {
        SCOPED_TRACE(t.i);
        EXPECT_DOUBLE_EQ(d[size_t(t.i)].ulaz, t.ulaz);
        EXPECT_DOUBLE_EQ(d[size_t(t.i)].izlaz, t.izlaz);
        EXPECT_DOUBLE_EQ(d[size_t(t.i)].stanje, t.stanje);
        EXPECT_EQ(d[size_t(t.i)].oznaka, QLatin1String(t.oznaka));
    }
}

// The printed card's article line and the selling columns of the selling-price layout.
TEST(rptKartica, TekstoviIKolone) {
    struct Slucaj {
        bool prodajne;
        const char* stara;
        const char* tekst;
    };
    const Slucaj slucajevi[] = {
        {false, "", "Robna kartica:  S1:Roba"},
        {false, "77", "Robna kartica:  S1:Roba (77)"},
        {true, "", "Robna kartica: S1 Roba"},
        {true, "77", "Robna kartica: S1 Roba (77)"},
    };
    for (const Slucaj& c : slucajevi) {
        const rptKartica::Postavke p{.prodajne = c.prodajne,
                                     .sifra = s("S1"),
                                     .naziv = s("Roba"),
                                     .staraSifra = QLatin1String(c.stara),
                                     .lager = s("L")};
        EXPECT_EQ(rptKartica::tekstRobe(p), QLatin1String(c.tekst));
        report::Izvestaj r = rptKartica::napravi(p);
        EXPECT_EQ(r.strana.orijentacija,
                  c.prodajne ? report::Orijentacija::Polozeno : report::Orijentacija::Uspravno);
        EXPECT_EQ(r.objekatAkoPostoji(s("fldProd_Vred")) != nullptr, c.prodajne);
        EXPECT_EQ(r.objekatAkoPostoji(s("fldSuma_Prod_Vred_Ul")) != nullptr, c.prodajne);
        EXPECT_NE(r.objekat(s("fldSuma_Nab_Vred_Izl")), nullptr);
        EXPECT_EQ(r.objekat(s("txtLager"))->tekst, c.prodajne ? s("Lager: L") : s("L"));
    }
}

}  // namespace
