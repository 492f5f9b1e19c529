// The pre-invoice register as the program starts it: each mode's entry finds its own window,
// the lists of either mode with their "Lager" column, the items typed in place with the header's
// total, the price with VAT typed, the discount shift whole or refused, the copy opened for a
// change, the outgoing invoice refused when one was made and the retail invoices' ordinals.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "sales/predracuni/F_Zipr_Det.h"
#include "sales/predracuni/F_Zipr_Lista.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "sales/predracuni/rptZIPR.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "tests/program/Dokumenti.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramZiprListaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        sesija().lngKorId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        robaA = roba("A");
    }
    void TearDown() override {
        std::vector<QPointer<QWidget>> prozori;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<F_Zipr_Lista*>(w)) prozori.emplace_back(w);
        for (const QPointer<QWidget>& w : prozori) delete w.data();
        Sat::postavi({});
        ProgramDokumentiDb::TearDown();
    }
    int predracun(bool mlp, const QString& broj = QString()) {
        clsIzlazniPredracun z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(mlp));
        z.lngPlId = kupac;
        if (!mlp) z.lngZlgId = lager;
        if (!broj.isEmpty()) z.strBrdok = broj;
        return z.Dodaj();
    }
    int stavka(int ziprId, double kolicina, double cena, double rabat = 0) {
        clsIzlazniPredracunStavke st;
        st.lngZiprId = ziprId;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(ziprId));
        st.lngRobId = robaA;
        st.lngPorId = 4;  // 20 %
        st.lngZlgId = lager;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.dblRabat = rabat;
        return st.Dodaj(ziprId);
    }
    std::unique_ptr<F_Zipr_Lista> otvori(bool mlp) {
        auto f = std::make_unique<F_Zipr_Lista>();
        f->blnMlp = mlp;
        f->Show();
        return f;
    }
    static bool vidljiva(const QTableView* g, const char* polje) {
        for (const modRs::KolonaGrida& k : modRs::Kolone(g))
            if (k.polje.compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) return k.vidljiva;
        return false;
    }
    // The typed value of an item field, as the grid hands it on.
    static void upisi(F_Zipr_Lista& f, const char* polje, const QVariant& v) {
        RecordSet& rs = f.rsStavke();
        RecordSetModel* m = modRs::ModelGrida(f.gridStavki());
        rs.setBookmark(m->bookmark(f.gridStavki()->currentIndex().row()));
        rs.setValue(QLatin1String(polje), v);
        rs.Update();
        f.IzmenaCelije(f.kolonaStavke(polje));
    }
    double sipr(int siprId, const char* kolona) {
        return Sql::skalar(db(),
                           QStringLiteral("SELECT ") + QLatin1String(kolona) +
                               QStringLiteral(" FROM Si_Pred WHERE Sipr_Id = :i"),
                           {{QStringLiteral("i"), siprId}})
            .toDouble();
    }
    int broj(const char* sql) { return id(sql); }

    int robaA = 0;
};

// Each entry finds an open window of its own mode, else makes one; "Lager" is shown in the
// header in wholesale and in the items in retail, each list of its own kind.
TEST_F(ProgramZiprListaDb, ModoviIUlazi) {
    const int vp = predracun(false);
    predracun(false);
    const int mp = predracun(true);
    stavka(mp, 1, 10);
    const auto prozori = [] {
        std::vector<F_Zipr_Lista*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<F_Zipr_Lista*>(w); r && r->isVisible()) v.push_back(r);
        return v;
    };
    modMetod::PokreniMetod(s("clsStampa"), s("PrikaziMaloprodajnePredracune"), 0, 0);
    ASSERT_EQ(prozori().size(), 1u);
    F_Zipr_Lista* maloprodajna = prozori()[0];
    EXPECT_TRUE(maloprodajna->blnMlp);
    modMetod::PokreniMetod(s("F_Zipr_Lista"), s("Show"), 0, 0);
    ASSERT_EQ(prozori().size(), 2u);
    F_Zipr_Lista* veleprodajna = prozori()[0] == maloprodajna ? prozori()[1] : prozori()[0];
    EXPECT_FALSE(veleprodajna->blnMlp);
    // Again: the same two windows.
    modMetod::PokreniMetod(s("F_Zipr_Lista"), s("Show"), 0, 0);
    modMetod::PokreniMetod(s("clsStampa"), s("PrikaziMaloprodajnePredracune"), 0, 0);
    EXPECT_EQ(prozori().size(), 2u);

    EXPECT_EQ(veleprodajna->windowTitle(), s("Predracun"));
    EXPECT_EQ(veleprodajna->brojRedova(), 2);
    EXPECT_EQ(maloprodajna->brojRedova(), 1);
    EXPECT_EQ(maloprodajna->vrednost(s("Zipr_ID")).toInt(), mp);
    EXPECT_TRUE(vidljiva(veleprodajna->grid(), "Zlg_Naziv"));
    EXPECT_FALSE(vidljiva(maloprodajna->grid(), "Zlg_Naziv"));
    EXPECT_TRUE(vidljiva(maloprodajna->gridStavki(), "Zlg_Naziv"));
    EXPECT_EQ(maloprodajna->rsStavke().value(s("Zlg_Naziv")).toString(), s("Magacin"));
    EXPECT_TRUE(veleprodajna->findChild<QAction*>(s("mnuNapraviRacun"))->isEnabled());
    EXPECT_FALSE(veleprodajna->findChild<QAction*>(s("mnuNapraviMLP"))->isEnabled());
    EXPECT_FALSE(maloprodajna->findChild<QAction*>(s("mnuNapraviRacun"))->isEnabled());
    EXPECT_TRUE(maloprodajna->findChild<QAction*>(s("mnuNapraviMLP"))->isEnabled());
    veleprodajna->Prvi();
    EXPECT_EQ(veleprodajna->vrednost(s("Zipr_ID")).toInt(), vp);
    EXPECT_EQ(veleprodajna->vrednost(s("Kupac")).toString(), s("Kupac"));
}

// Typed cells save at once with the header's total: 3.333 x 99.99 at 20 %; the price with VAT
// gives the price back through the discount, and is refused under a discount of 100 %.
TEST_F(ProgramZiprListaDb, KucaneCelijeIZbirZaglavlja) {
    const int z = predracun(false);
    const int st = stavka(z, 1, 99.99);
    auto f = otvori(false);
    ASSERT_EQ(f->brojRedova(), 1);
    f->gridStavki()->setCurrentIndex(f->gridStavki()->model()->index(0, 0));
    upisi(*f, "Sipr_Kolicina", 3.333);
    EXPECT_NEAR(sipr(st, "Sipr_Kolicina"), 3.333, 1e-12);
    EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), 399.92, 1e-9);
    EXPECT_NEAR(f->rsStavke().value(s("Sipr_Vrednost")).toDouble(), 399.92, 1e-9);

    struct Slucaj {
        double rabat, cenaSaPDV, cena;
    } slucajevi[] = {{0, 120, 100}, {10, 108, 100}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.rabat);
        upisi(*f, "Sipr_Rabat", c.rabat);
        upisi(*f, "Sipr_Cena_PDV", c.cenaSaPDV);
        EXPECT_NEAR(sipr(st, "Sipr_Cena"), c.cena, 1e-9);
        EXPECT_NEAR(f->rsStavke().value(s("Sipr_Cena_PDV")).toDouble(), c.cenaSaPDV, 1e-9);
    }
    upisi(*f, "Sipr_Rabat", 100);
    poruke.poruke.clear();
    upisi(*f, "Sipr_Cena_PDV", 50);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Stavka predra~una"));
    EXPECT_NEAR(sipr(st, "Sipr_Cena"), 100, 1e-9);
    // An empty quantity saves 0.
    upisi(*f, "Sipr_Kolicina", QVariant());
    EXPECT_EQ(sipr(st, "Sipr_Kolicina"), 0);
    EXPECT_EQ(f->vrednost(s("Zipr_Vrednost")).toDouble(), 0);
}

// The discount shift of -5 on 10 and 3 gives 5 and -2; one that takes a discount past 100 % is
// refused whole.
TEST_F(ProgramZiprListaDb, PomakRabata) {
    const int z = predracun(false);
    const int a = stavka(z, 1, 10, 10);
    const int b = stavka(z, 2, 10, 3);
    auto f = otvori(false);
    double razlika = -5;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() == QLatin1String("Izb_Broj")) izbori::broj().dblBroj = razlika;
        return 1;
    });
    poruke.odgovori = {modOpsti::IzlazDa};
    f->PromenaRabata();
    EXPECT_DOUBLE_EQ(sipr(a, "Sipr_Rabat"), 5);
    EXPECT_DOUBLE_EQ(sipr(b, "Sipr_Rabat"), -2);
    EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), (10 * 0.95 + 20 * 1.02) * 1.2, 1e-9);

    razlika = 95.000001;
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    f->PromenaRabata();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].tekst, s("Popust ne mo`e biti ve}i od 100 %!"));
    EXPECT_DOUBLE_EQ(sipr(a, "Sipr_Rabat"), 5);
    EXPECT_DOUBLE_EQ(sipr(b, "Sipr_Rabat"), -2);
}

// A copy keeps the date with the next ordinal and number of its year and its items, and opens
// for a change.
TEST_F(ProgramZiprListaDb, KopijaPaIzmena) {
    const int z = predracun(false, s("P-7"));
    stavka(z, 3.333, 99.99);
    auto f = otvori(false);
    int izmena = 0, mod = -1;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* d = qobject_cast<F_Zipr_Det*>(o)) {
            izmena = d->Zipr_Id;
            mod = d->EditMod;
        }
        return 1;
    });
    f->Kopiranje();
    const int kopija =
        broj("SELECT Zipr_Id FROM Zi_Pred WHERE Zipr_Red_Br = 2 AND Zipr_Br_Dok = '0001/26'");
    ASSERT_GT(kopija, 0);
    EXPECT_EQ(izmena, kopija);
    EXPECT_EQ(mod, 1);
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_EQ(f->tekuciId(), kopija);
    EXPECT_EQ(f->rsStavke().RecordCount(), 1);
    EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), 399.92, 1e-9);
}

// An outgoing invoice once: the second time "Ovaj predra~un je ve} fakturisan!" and nothing.
TEST_F(ProgramZiprListaDb, RacunSamoJednom) {
    const int z = predracun(false);
    stavka(z, 1, 10);
    auto f = otvori(false);
    poruke.odgovori = {modOpsti::IzlazDa};
    f->NapraviRacun();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zi_Rac"), 1);
    // "Da": the invoice register opens on the new invoice alone.
    QPointer<QWidget> racuni = modMetod::OtvorenaForma(s("F_Ir_Lista"));
    ASSERT_NE(racuni, nullptr);
    EXPECT_EQ(racuni->property("lngZirId").toInt(), broj("SELECT Zir_Id FROM Zi_Rac"));
    racuni->close();
    delete racuni.data();
    poruke.poruke.clear();
    f->NapraviRacun();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].naslov, s("Fakturisanje"));
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ovaj predra~un je ve} fakturisan!"));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zi_Rac"), 1);
    f->OsveziListu();
    EXPECT_EQ(f->vrednost(s("Zir_Br_Dok")).toString(),
              QString::number(broj("SELECT Zir_Red_Br FROM Zi_Rac")));
}

// Two retail invoices of one pre-invoice: both ordinals in its row, which is current again.
TEST_F(ProgramZiprListaDb, DvaMaloprodajnaRacuna) {
    predracun(true);
    const int z = predracun(true);
    stavka(z, 1, 10);
    auto f = otvori(true);
    f->Zadnji();
    ASSERT_EQ(f->tekuciId(), z);
    poruke.odgovori = {modOpsti::IzlazNe, modOpsti::IzlazNe};
    f->NapraviMaloprodajniRacun();
    f->NapraviMaloprodajniRacun();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zim_Rac WHERE Zipr_Id IS NOT NULL"), 2);
    EXPECT_EQ(f->tekuciId(), z);
    EXPECT_EQ(f->vrednost(s("Zim_Br_Dok")).toString(), s("1,2"));
}

// A stored pre-invoice hidden by the filter boxes is shown as the last, current row; an item
// added from the wholesale chooser at a retail location's selling price, the cursor in its
// quantity.
TEST_F(ProgramZiprListaDb, NoviRedIStavka) {
    predracun(false, s("A-1"));
    auto f = otvori(false);
    f->PrikaziFilter(true);
    f->txtFilter(0)->setText(s("A-"));
    const int z = predracun(false, s("B-2"));
    f->DodajPredracunUListu(z);
    EXPECT_EQ(f->tekuciId(), z);
    EXPECT_EQ(f->tekuciRed(), f->brojRedova() - 1);

    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Prod_Cen = -1, Zlg_Veleprodaja = 0"));
    id("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Prod_Cen) VALUES (:l, :r, 120) RETURNING Slg_Id",
       {{s("l"), lager}, {s("r"), robaA}});
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* izbor = qobject_cast<F_Slg_Izbor*>(o)) {
            EXPECT_TRUE(izbor->ulaz.blnZaPredracun);
            EXPECT_EQ(izbor->ulaz.lngZlgId, lager);
            izbor->rez.Rob_Id = robaA;
            izbor->rez.Por_Id = 4;
            izbor->rez.Por_Stopa = 20;
            izbor->rez.Rob_Cena = 99.99;
        }
        return 1;
    });
    f->DodajStavku();
    ASSERT_EQ(f->rsStavke().RecordCount(), 1);
    EXPECT_NEAR(f->rsStavke().value(s("Sipr_Cena")).toDouble(), 100, 1e-9);
    const QModelIndex i = f->gridStavki()->currentIndex();
    EXPECT_EQ(modRs::ModelGrida(f->gridStavki())->imePolja(i.column()), s("Sipr_Kolicina"));
}

// The chooser by business kind and mode: the bookshop's with its price and discount (no
// location preset in retail), the retail one with the item's own location, each item saved
// with the header's total.
TEST_F(ProgramZiprListaDb, DodavanjePoVrsti) {
    struct Slucaj {
        const char* opis;
        bool mlp, knjizara;
        int zlgStavke;  // 0: the item carries none
        double cena, rabat;
    } slucajevi[] = {{"retail", true, false, 1, 99.99, 0},
                     {"bookshop, wholesale", false, true, 1, 50, 10},
                     {"bookshop, retail", true, true, 1, 50, 10}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        sesija().strVrstaDelatnosti = c.knjizara ? s("KNJIZARA") : QString();
        const int z = predracun(c.mlp);
        auto f = otvori(c.mlp);
        f->Zadnji();
        ASSERT_EQ(f->tekuciId(), z);
        QString izbor;
        int predZlg = -1;
        Modalno::postaviRukovaoca([&](QObject* o) {
            izbor = o->metaObject()->className();
            if (auto* k = qobject_cast<F_Slg_Izbor_Za_Knjizaru*>(o)) {
                predZlg = k->ulaz.lngZlgId;
                k->rez.Rob_Id = robaA;
                k->rez.Por_Id = 4;
                k->rez.lngZlgId = lager;
                k->rez.Rob_Cena = 50;
                k->rez.Popust = 10;
            } else if (auto* m = qobject_cast<F_Slg_Izbor_Za_MLP*>(o)) {
                m->rez.Rob_Id = robaA;
                m->rez.Por_Id = 4;
                m->rez.Por_Stopa = 20;
                m->rez.lngZlgId = lager;
                m->rez.Rob_Cena = 99.99;
            }
            return 1;
        });
        f->DodajStavku();
        EXPECT_EQ(izbor, c.knjizara ? s("zorel::F_Slg_Izbor_Za_Knjizaru")
                                    : s("zorel::F_Slg_Izbor_Za_MLP"));
        if (c.knjizara) {
            EXPECT_EQ(predZlg, c.mlp ? 0 : lager);
        }
        ASSERT_EQ(f->rsStavke().RecordCount(), 1);
        const int st = f->rsStavke().value(s("Sipr_ID")).toInt();
        EXPECT_NEAR(sipr(st, "Sipr_Cena"), c.cena, 1e-9);
        EXPECT_NEAR(sipr(st, "Sipr_Rabat"), c.rabat, 1e-9);
        EXPECT_EQ(int(sipr(st, "Zlg_Id")), lager);
        EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), 0, 1e-9);  // quantity 0
        f->close();
    }
    sesija().strVrstaDelatnosti.clear();
}

// The goods and rate buttons change the item only for other goods or another rate; a delete
// asks first and leaves the header's total of what is left.
TEST_F(ProgramZiprListaDb, DugmadIBrisanjeStavke) {
    const int z = predracun(false);
    const int st = stavka(z, 2, 10);
    const int drugaRoba = roba("B");
    auto f = otvori(false);
    f->gridStavki()->setCurrentIndex(f->gridStavki()->model()->index(0, 0));
    int roba = robaA, por = 4, prikazano = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        ++prikazano;
        if (auto* r = qobject_cast<F_Roba_Izbor*>(o)) {
            r->rez.Rob_Id = roba;
            r->rez.Rob_Cena = 99.99;
        } else {
            o->setProperty("Por_Id", por);
        }
        return 1;
    });
    const int kRoba = f->kolonaStavke("Rob_Naziv"), kStopa = f->kolonaStavke("Por_Stopa");
    f->DugmeCelije(kRoba);  // the same goods: nothing
    EXPECT_NEAR(sipr(st, "Sipr_Cena"), 10, 1e-9);
    roba = drugaRoba;
    f->DugmeCelije(kRoba);
    EXPECT_EQ(int(sipr(st, "Rob_Id")), drugaRoba);
    EXPECT_NEAR(sipr(st, "Sipr_Cena"), 99.99, 1e-9);
    EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), 239.98, 1e-9);  // 239.976
    f->DugmeCelije(kStopa);  // the same rate: nothing
    const int nula =
        id("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES ('N0', 0, "
           "'0') RETURNING Por_Id");
    por = nula;
    f->DugmeCelije(kStopa);
    EXPECT_EQ(int(sipr(st, "Por_Id")), nula);
    EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), 2 * 99.99, 1e-9);
    EXPECT_EQ(prikazano, 4);

    poruke.odgovori = {modOpsti::IzlazNe};
    f->BrisiStavku();
    EXPECT_EQ(f->rsStavke().RecordCount(), 1);
    poruke.odgovori = {modOpsti::IzlazDa};
    f->BrisiStavku();
    EXPECT_EQ(f->rsStavke().RecordCount(), 0);
    EXPECT_EQ(f->vrednost(s("Zipr_Vrednost")).toDouble(), 0);
}

// One pre-invoice's export lists neither its ordinal nor its tax flag; the row shows both again.
// The selection's description lines name the buyer "Pravno lice:".
TEST_F(ProgramZiprListaDb, IzvozJednogIOpisSelekcije) {
    predracun(false, s("P-9"));
    auto f = otvori(false);
    QStringList labele;
    RecordSet l = modStampa::LabeleDokumenta(f->ZaglavljeZaIzvoz(), modRs::Kolone(f->grid()),
                                             QString(), true);
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) labele << l.value(s("Labela")).toString();
    EXPECT_TRUE(labele.contains(s("Broj- oznaka"))) << labele.join(s("|")).toStdString();
    EXPECT_FALSE(labele.contains(s("Rbr")));
    EXPECT_FALSE(labele.contains(s("Porez")));
    poruke.odgovori = {0};
    f->ExcelJedan();
    EXPECT_EQ(f->vrednost(s("Zipr_Red_Br")).toInt(), 1);
    EXPECT_NE(f->vrednost(s("Zipr_Ima_Porez")).toInt(), 0);

    f->selekcija.lngPlId = kupac;
    f->selekcija.bytPorez = 2;
    QStringList opis;
    RecordSet o = f->OpisFiltera();
    for (o.MoveFirst(); !o.Eof(); o.MoveNext())
        opis << o.value(s("Labela")).toString() + o.value(s("Tekst")).toString();
    EXPECT_EQ(opis,
              (QStringList{s("Pravno lice:Kupac"), s("Za razdoblje:Od: 01.01.2026  Do: 31.12.2026"),
                           s("Bez poreza")}));
}

// A cancelled add still shows a hidden item frame.
TEST_F(ProgramZiprListaDb, OdustanakOdDodavanja) {
    auto f = otvori(false);
    if (StavkeRegistra::prikazane(f.get())) StavkeRegistra::prebaci(f.get());
    Modalno::postaviRukovaoca([](QObject*) { return 1; });
    f->Komanda(s("Dodaj"));
    EXPECT_TRUE(StavkeRegistra::prikazane(f.get()));
    EXPECT_EQ(f->brojRedova(), 0);
}

}  // namespace

// The print entries of the assembled register: the fourteen layouts registered, "Jedan" prints
// the current pre-invoice in the layout value's layout, "tlbINO" the foreign one at the
// pre-invoice's rate; an empty register prints nothing and asks no language.
TEST_F(ProgramZiprListaDb, PojedinacnaIInoStampa) {
    for (const QString& ime : rptZIPR::Imena()) {
        EXPECT_NE(report::nadjiIzvestaj(ime), nullptr) << ime.toStdString();
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(ime)) << ime.toStdString();
    }
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { predato.push_back(std::move(m)); });
    int modalnih = 0;
    Modalno::postaviRukovaoca([&](QObject*) { return ++modalnih, 0; });
    sesija().blnVisejezicnost = true;
    const auto okidac = [](F_Zipr_Lista& f, const char* kljuc) {
        QAction* a = f.findChild<QAction*>(s(kljuc));
        EXPECT_NE(a, nullptr) << kljuc;
        if (a) a->trigger();
    };
    {
        auto prazan = otvori(false);
        sesija().strTipIR = s("TIP 1");
        okidac(*prazan, "Jedan");
        okidac(*prazan, "tlbINO");
        EXPECT_TRUE(predato.empty());
        EXPECT_EQ(modalnih, 0);
    }
    const int z = predracun(false, s("P-1"));
    stavka(z, 7.5, 12.40);
    stavka(z, 3.333, 99.99);
    Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zipr_Kurs = 117.5 WHERE Zipr_Id = :z"), {{s("z"), z}});
    auto f = otvori(false);
    f->PrikaziStavke();
    okidac(*f, "Jedan");
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_FALSE(predato[0]->stranica(0)->objekta(s("txtSlovima")).empty());
    EXPECT_EQ(modalnih, 1) << "the script question of TIP 1";
    modalnih = 0;
    sesija().strTipIR = s("TIP 4");
    okidac(*f, "tlbINO");
    EXPECT_EQ(modalnih, 1) << "the language chooser";
    ASSERT_EQ(predato.size(), 2u);
    okvirStampe::postaviPredaju({});
    Modalno::postaviRukovaoca({});
    sesija().blnVisejezicnost = false;
    sesija().strTipIR.clear();
}
