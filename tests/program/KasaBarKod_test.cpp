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
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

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

// Answers the questions (kind 3) through a function; every message is recorded.
struct PitanjaKase : test::TestRukovalac {
    std::function<int(const QString&)> pitanje;
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
        TestRukovalac::poruka(tip, ikona, naslov, tekst);
        return tip == 3 && pitanje ? pitanje(tekst) : modOpsti::IzlazKlikni;
    }
    bool bilo(const QString& deo) const {
        for (const auto& p : poruke)
            if (p.tekst.contains(deo)) return true;
        return false;
    }
};

// A WINGS receipt whose device folder is missing is posted but not fiscalised: the screen keeps
// it and offers the print again, the register marks it and the day closing names it and asks;
// printed again once the folder is there, from the offer or with F9, it is posted only once.
TEST_F(ProgramKasaBarKodDb, NeuspelaFiskalizacija) {
    const test::SrpskiLokalUTestu lokal;
    const int rob = artikalKase(99.99);
    Sql::izvrsi(db(), s("UPDATE Porezi SET Por_Fiskalna_Oznaka = 'A' WHERE Por_Id = 4"));
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    const QString temp = koren.filePath(s("temp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    const KlijentPodesavanja staro = sesija();
    sesija().strFiskalTemp = temp;
    sesija().strTipKase = s("WINGS");
    const QString nijeFiskalizovan =
        QString::fromUtf8("Račun je proknjižen, ali nije fiskalizovan");
    int placanja = 0;
    Modalno::postaviRukovaoca([&](QObject* f) {
        if (f->objectName() != u"F_Kasa_Placanje") return 0;
        ++placanja;
        QMetaObject::invokeMethod(f, "Ucitaj");
        QTest::keyClick(f->findChild<QLineEdit*>(s("txtGotovina")), Qt::Key_F9);
        return 0;
    });
    const auto stanje = [&](int zimId) {
        const RecordSet r = Sql::upit(
            db(), s("SELECT Zim_Proknjizeno, Zim_Odstampan FROM Zim_Rac WHERE Zim_Id = :z"),
            {{s("z"), zimId}});
        return std::pair{r.value(0).toInt() != 0, r.value(1).toInt() != 0};
    };
    const auto izdato = [&] {
        return Sql::skalar(db(), s("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Rob_Id = :r"),
                           {{s("r"), rob}})
            .toDouble();
    };

    ASSERT_EQ(modMetod::PokreniMetod(s("F_Kasa_Bar_Kod"), s("Show"), 0, 0), 0);
    QPointer<QWidget> f = modMetod::OtvorenaForma(s("F_Kasa_Bar_Kod"));
    ASSERT_TRUE(f);
    auto* sifra = f->findChild<QLineEdit*>(s("txtFilter(0)"));
    PitanjaKase pitanja;

    // Offered twice: the folder still missing at the first "Da", there at the second.
    int ponuda = 0;
    pitanja.pitanje = [&](const QString& tekst) {
        if (!tekst.startsWith(nijeFiskalizovan)) return modOpsti::IzlazNe;
        if (++ponuda == 2) EXPECT_TRUE(QDir().mkpath(temp));
        return modOpsti::IzlazDa;
    };
    const int prvi = otkucaj(*f, "3,333");
    ASSERT_GT(prvi, 0);
    ASSERT_TRUE(QDir(temp).removeRecursively());
    QTest::keyClick(sifra, Qt::Key_F9);
    EXPECT_EQ(placanja, 1);
    EXPECT_EQ(ponuda, 2);
    EXPECT_TRUE(pitanja.bilo(QString::fromUtf8("Folder 'Temp' fiskalnog uređaja ne postoji")));
    EXPECT_EQ(stanje(prvi), std::pair(true, true));
    EXPECT_EQ(f->property("Zim_Id").toInt(), 0);
    EXPECT_NEAR(izdato(), 3.333, 1e-9);

    // "Ne": the screen keeps the receipt; the register and the day closing see it.
    ponuda = 0;
    pitanja.pitanje = [&](const QString& tekst) {
        if (tekst.startsWith(nijeFiskalizovan)) ++ponuda;
        return modOpsti::IzlazNe;
    };
    const int drugi = otkucaj(*f, "3,333");
    ASSERT_GT(drugi, prvi);
    ASSERT_TRUE(QDir(temp).removeRecursively());
    QTest::keyClick(sifra, Qt::Key_F9);
    EXPECT_EQ(ponuda, 1);
    EXPECT_EQ(stanje(drugi), std::pair(true, false));
    EXPECT_EQ(f->property("Zim_Id").toInt(), drugi);
    EXPECT_EQ(f->findChild<QLabel*>(s("lblVrednost"))->text(), s("333,27"));
    const int redBr =
        Sql::skalar(db(), s("SELECT Zim_Red_Br FROM Zim_Rac WHERE Zim_Id = :z"), {{s("z"), drugi}})
            .toInt();

    // The register listing one receipt: the mark of its row.
    const auto oznakaRegistra = [&](int zimId) {
        std::unique_ptr<QObject> r(modMetod::NapraviFormu(s("F_MLP_Ir_Lista")));
        if (!r) return s("<nema>");
        r->setProperty("lngZimId", zimId);
        QMetaObject::invokeMethod(r.get(), "Show");
        auto* g = r->findChild<QTableView*>(s("Z_Grid"));
        if (g->model()->rowCount() != 1) return s("<redova: %1>").arg(g->model()->rowCount());
        return g->model()->index(0, 0).data(Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(oznakaRegistra(prvi), QString());
    EXPECT_EQ(oznakaRegistra(drugi), nijeFiskalizovan);

    // The day closing names it and "Ne" sends nothing, from the screen and from the menu.
    ASSERT_TRUE(QDir().mkpath(temp));
    const QString pitanjeDana =
        QString::fromUtf8("Računi proknjiženi, ali nefiskalizovani (redni broj): ") +
        QString::number(redBr) + s(".\nNastaviti zatvaranje dana?");
    pitanja.poruke.clear();
    f->findChild<QAction*>(s("mnuFpZatvaranjeDana"))->trigger();
    ASSERT_EQ(pitanja.poruke.size(), 1u);
    EXPECT_EQ(pitanja.poruke[0].tekst, pitanjeDana);
    // Each device's day closing in the menu: the question alone, nothing handed to the device
    // (whose other folders are not set).
    const std::pair<const char*, const char*> zatvaranja[] = {
        {"WINGS", "WINGS - zatvaranje dana"},   {"GALEB", "GALEB - zatvaranje dana"},
        {"EPSON", "EPSON - zatvaranje dana"},   {"BMCP32", "BMCP32 - zatvaranje dana"},
        {"BMCP32", "BMCP32 - dnevni izveštaj"}, {"SC", "SC - zatvaranje dana"},
        {"HCP", "HCP - dnevni izveštaj"},       {"Kolibri", "Kolibri - dnevni izveštaj"}};
    for (const auto& [tip, stavka] : zatvaranja) {
        SCOPED_TRACE(stavka);
        sesija().strTipKase = QLatin1String(tip);
        pitanja.poruke.clear();
        ASSERT_TRUE(test::PokreniIzMenija(db(), QString::fromUtf8(stavka)));
        ASSERT_EQ(pitanja.poruke.size(), 1u);
        EXPECT_EQ(pitanja.poruke[0].tekst, pitanjeDana);
    }
    sesija().strTipKase = s("WINGS");
    EXPECT_TRUE(QDir(temp).isEmpty());

    // F9 again with the folder there: printed, not posted again, and the day closes.
    pitanja.poruke.clear();
    QTest::keyClick(sifra, Qt::Key_F9);
    EXPECT_EQ(placanja, 3);
    EXPECT_EQ(stanje(drugi), std::pair(true, true));
    EXPECT_EQ(f->property("Zim_Id").toInt(), 0);
    EXPECT_NEAR(izdato(), 6.666, 1e-9);
    EXPECT_EQ(ponuda, 1);
    EXPECT_EQ(oznakaRegistra(drugi), QString());
    f->findChild<QAction*>(s("mnuFpZatvaranjeDana"))->trigger();
    EXPECT_TRUE(QFileInfo::exists(QDir(temp).filePath(s("ZatvaranjeDana.wng"))));
    EXPECT_FALSE(pitanja.bilo(s("zatvaranje dana")));

    static_cast<KlijentPodesavanja&>(sesija()) = staro;
}

}  // namespace
