// The assembled program and the cash-register screen: the menu's "Kasa" opens the screen by
// name, modeless; its first article makes the receipt, a quantity of 3.333 at 99.99 gives the
// total, and F9 hands it to the payment dialog made by name; its commands open the program's
// forms by name.
#include "core/Izbori.h"
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/SrpskiLokal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <map>

using namespace zorel;

namespace {

class ProgramKasaBarKodDb : public test::ProgramDokumentiDb {
  protected:
    void TearDown() override {
        test::ZatvoriProzore();
        sesija().strTipKase = tip;
        sesija().strVrstaDelatnosti = delatnost;
        ProgramDokumentiDb::TearDown();
    }
    // An article "00012" on the firm's local retail location at that price.
    int artikalKase(double cena) {
        sesija().strTipKase.clear();
        Sql::izvrsi(
            db(), s("UPDATE Zag_Lag SET Zlg_Lokalni = -1, Zlg_Maloprodaja = -1 WHERE Zlg_Id = :z"),
            {{s("z"), lager}});
        const int rob = roba("00012");
        Sql::izvrsi(db(),
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                      "Slg_Prod_Cen) VALUES (:z, :r, 10, 0, :c)"),
                    {{s("z"), lager}, {s("r"), rob}, {s("c"), cena}});
        return rob;
    }
    // "00012" rung up by its code with the quantity typed; the receipt it made.
    static int otkucaj(QWidget& f, const char* kolicina) {
        auto* sifra = f.findChild<QLineEdit*>(s("txtFilter(0)"));
        sifra->setText(s("12"));
        QTest::keyClick(sifra, Qt::Key_Return);
        auto* kol = f.findChild<QLineEdit*>(s("txtFilter(2)"));
        kol->setText(QString::fromUtf8(kolicina));
        QTest::keyClick(kol, Qt::Key_Return);
        return f.property("Zim_Id").toInt();
    }
    QString tip = sesija().strTipKase;
    QString delatnost = sesija().strVrstaDelatnosti;
};

TEST_F(ProgramKasaBarKodDb, KasaIzMenija) {
    const test::SrpskiLokalUTestu lokal;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Kasa_Bar_Kod")));
    artikalKase(99.99);
    std::vector<QString> placanja;
    Modalno::postaviRukovaoca([&](QObject* f) {
        placanja.push_back(f->objectName() + u':' + f->property("lngZimId").toString());
        return 0;
    });

    EXPECT_EQ(modMetod::PokreniMetod(s("F_Kasa_Bar_Kod"), s("Show"), 0, 0), 0);
    QPointer<QWidget> f = modMetod::OtvorenaForma(s("F_Kasa_Bar_Kod"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), s(" Kasa"));
    const int zimId = otkucaj(*f, "3,333");
    ASSERT_GT(zimId, 0);
    auto* sifra = f->findChild<QLineEdit*>(s("txtFilter(0)"));
    EXPECT_EQ(f->findChild<QLabel*>(s("lblVrednost"))->text(), s("333,27"));
    QTest::keyClick(sifra, Qt::Key_F9);
    EXPECT_EQ(placanja, std::vector<QString>{s("F_Kasa_Placanje:") + QString::number(zimId)});
    EXPECT_EQ(f->property("Zim_Id").toInt(), zimId);
    EXPECT_TRUE(poruke.poruke.empty()) << poruke.poruke.front().tekst.toStdString();
}

// The screen's commands: the register state window is registered by name, the views,
// choosers and dialogs open the program's forms by name with their inputs, the daily retail
// turnover answers "Meni nije definisan" until it is built, and a natural person's invoice
// posted from the screen gets its instalments through the program's plans (2.5 at 40.06 in
// three).
TEST_F(ProgramKasaBarKodDb, KomandeKase) {
    const test::SrpskiLokalUTestu lokal;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Kasa_Stanje")));
    const int rob = artikalKase(40.06);
    const int fl =
        id("INSERT INTO Fizicka_Lica (FL_PREZIME, Fl_Ime) VALUES ('Petrovic', 'Ana') "
           "RETURNING Fl_Id");
    std::vector<QString> prikazane;
    std::map<QString, QVariantMap> ulazi;
    QString depozit;
    Modalno::postaviRukovaoca([&](QObject* f) {
        const QString ime = f->objectName();
        prikazane.push_back(ime);
        QVariantMap m;
        for (const char* p : {"lngRobId", "lngZlgId", "blnProdCena", "Rob_Id", "EditMod",
                              "lngZimId", "lngZirId", "lngFlId", "dblZirVrednost", "lngPlId"})
            if (f->property(p).isValid()) m.insert(QLatin1String(p), f->property(p));
        ulazi[ime] = m;
        if (ime == u"Izb_Broj") {
            izbori::broj().dblBroj = 3;
            izbori::broj().Izbor = true;
        } else if (ime == u"F_Kasa_Stanje") {
            QMetaObject::invokeMethod(f, "Ucitaj");
            depozit = f->findChild<QLabel*>(s("lblDepozit"))->text();
        }
        return 0;
    });

    ASSERT_EQ(modMetod::PokreniMetod(s("F_Kasa_Bar_Kod"), s("Show"), 0, 0), 0);
    QPointer<QWidget> f = modMetod::OtvorenaForma(s("F_Kasa_Bar_Kod"));
    ASSERT_TRUE(f);
    const int zimId = otkucaj(*f, "2,5");
    ASSERT_GT(zimId, 0);
    Sql::izvrsi(db(), s("UPDATE Zim_Rac SET Fl_Id = :f WHERE Zim_Id = :z"),
                {{s("f"), fl}, {s("z"), zimId}});
    poruke.poruke.clear();

    const struct {
        const char* akcija;
        const char* forma;
    } pregledi[] = {
        {"mnuStanjeKase", "F_Kasa_Stanje"},
        {"mnuStanjeZaliha", "F_SLG"},
        {"mnuKartica", "F_Kartica"},
        {"mnuRobDet", "F_Rob_Det"},
        {"mnuAvansniRacuni", "Izb_IR_Avansi"},
        {"mnuIzborAktivnih", "F_MLP_IR_Izbor"},
        {"mnuPrebacivanjePredracuna", "F_Zipr_Izbor"},
    };
    for (const auto& p : pregledi) {
        SCOPED_TRACE(p.akcija);
        prikazane.clear();
        f->findChild<QAction*>(QLatin1String(p.akcija))->trigger();
        EXPECT_EQ(prikazane, std::vector<QString>{QLatin1String(p.forma)});
        EXPECT_TRUE(poruke.poruke.empty()) << poruke.poruke.front().tekst.toStdString();
    }
    EXPECT_EQ(depozit, s("0,00"));
    EXPECT_EQ(ulazi[s("F_Kartica")].value(s("lngRobId")).toInt(), rob);
    EXPECT_EQ(ulazi[s("F_Kartica")].value(s("lngZlgId")).toInt(), lager);
    EXPECT_TRUE(ulazi[s("F_Kartica")].value(s("blnProdCena")).toBool());
    EXPECT_EQ(ulazi[s("F_Rob_Det")].value(s("Rob_Id")).toInt(), rob);
    EXPECT_EQ(ulazi[s("F_Rob_Det")].value(s("EditMod")).toInt(), 0);
    EXPECT_EQ(ulazi[s("Izb_IR_Avansi")].value(s("lngZimId")).toInt(), zimId);
    EXPECT_EQ(ulazi[s("Izb_IR_Avansi")].value(s("lngFlId")).toInt(), fl);
    EXPECT_NEAR(ulazi[s("Izb_IR_Avansi")].value(s("dblZirVrednost")).toDouble(), 100.15, 0.006);
    EXPECT_EQ(f->property("Zim_Id").toInt(), zimId);

    // A service's row has no location: the location chooser first, and its cancel opens no card.
    const auto lagerReda = [&](const QVariant& z) {
        Sql::izvrsi(db(), s("UPDATE Sim_Rac SET Zlg_Id = :l WHERE Zim_Id = :z"),
                    {{s("l"), z}, {s("z"), zimId}});
        QMetaObject::invokeMethod(f, "NapuniStavke");
    };
    lagerReda(QVariant());
    prikazane.clear();
    f->findChild<QAction*>(s("mnuKartica"))->trigger();
    EXPECT_EQ(prikazane, std::vector<QString>{s("F_Zlg_Izbor")});
    lagerReda(lager);

    // The turnover screen opens; the bookshop's stock view opens nothing.
    prikazane.clear();
    f->findChild<QAction*>(s("mnuDnevniPromet"))->trigger();
    EXPECT_TRUE(poruke.poruke.empty());
    ASSERT_FALSE(prikazane.empty());
    EXPECT_EQ(prikazane.front(), s("Pre_Dnevni_Promet_Maloprodaje"));
    prikazane.clear();
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    f->findChild<QAction*>(s("mnuStanjeZaliha"))->trigger();
    EXPECT_TRUE(prikazane.empty());
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().strVrstaDelatnosti = delatnost;

    // Posting a natural person's invoice: three instalments in the program's plans.
    f->findChild<QAction*>(s("mnuProknjizi"))->trigger();
    EXPECT_EQ(prikazane, std::vector<QString>{s("Izb_Broj")});
    EXPECT_EQ(Sql::skalar(db(), s("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :z"),
                          {{s("z"), zimId}})
                  .toInt(),
              -1);
    const RecordSet r = Sql::upit(
        db(), s("SELECT Rata_Red_Br, Rata_Iznos FROM Rate WHERE Zim_Id = :z ORDER BY Rata_Red_Br"),
        {{s("z"), zimId}});
    std::vector<double> iznosi;
    for (RecordSet x = r; !x.Eof(); x.MoveNext()) iznosi.push_back(x.value(1).toDouble());
    ASSERT_EQ(iznosi.size(), 3u);
    EXPECT_NEAR(iznosi[0], 33.3833, 1e-9);
    EXPECT_NEAR(iznosi[1], 33.3833, 1e-9);
    EXPECT_NEAR(iznosi[2], 33.3834, 1e-9);
    EXPECT_TRUE(poruke.poruke.empty()) << poruke.poruke.front().tekst.toStdString();
}

}  // namespace
