// The assembled program and the retail invoice: the sides earlier folders declare for it are
// installed at start-up and answer from real invoices (the advances' closing reads the value
// and the tax groups, the type-level lists the lines, the stock choosers add a line), and the
// back-office register of receipts opens by name.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "production/sastavnice/clsSastavnica.h"
#include "retail/racuni/PazarMaloprodaje.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/pozicije/UmanjenjaStavki.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

class ProgramMaloprodajaDb : public test::ProgramDokumentiDb {
  protected:
    // A new invoice with one line of 3.333 x 99.99 of the article at the location, added and
    // changed through the stock choosers' side; the invoice's id.
    int racunSaStavkom(int robId) {
        sesija().lngKorId = 1;
        clsZaglavljeMLPracuna z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti());
        const int zimId = z.Dodaj();
        EXPECT_GT(zimId, 0);
        VisestrukiIzbor::StavkaMLP s;
        s.lngZimId = zimId;
        s.lngRobId = robId;
        s.lngPorId = 4;
        s.lngZlgId = lager;
        s.dblKolicina = 3.333;
        s.dblProdCen = 99.99;
        const int simId = VisestrukiIzbor::maloprodajniRacun()->Dodaj(s);
        EXPECT_GT(simId, 0);
        EXPECT_TRUE(VisestrukiIzbor::maloprodajniRacun()->Izmeni(simId, s));
        return zimId;
    }
};

TEST_F(ProgramMaloprodajaDb, StraneMaloprodajnogRacuna) {
    ASSERT_TRUE(MaloprodajniRacuni::postoje());
    ASSERT_NE(VisestrukiIzbor::maloprodajniRacun(), nullptr);
    const StavkeDokumenta::Izvor* izvor = StavkeDokumenta::nadji(QStringLiteral("MPR"));
    ASSERT_NE(izvor, nullptr);

    const int zimId = racunSaStavkom(roba("A"));

    // 3.333 x 99.99 = 333.26667: the line stored and its value read rounded to the cent.
    EXPECT_EQ(MaloprodajniRacuni::Vrednost(zimId), std::optional<double>(333.27));
    EXPECT_EQ(MaloprodajniRacuni::Vrednost(zimId + 1), std::nullopt);
    RecordSet g = MaloprodajniRacuni::GrupnoPoPorezima(zimId);
    ASSERT_EQ(g.RecordCount(), 1);
    EXPECT_EQ(g.value(QStringLiteral("Tr_Id")).toInt(), 13);
    EXPECT_EQ(g.value(QStringLiteral("Por_Id")).toInt(), 4);
    EXPECT_DOUBLE_EQ(g.value(QStringLiteral("Por_Stopa")).toDouble(), 20);
    EXPECT_NEAR(g.value(QStringLiteral("Iznos")).toDouble(), 333.27, 1e-9);

    RecordSet st = izvor->stavke(db(), 1, zimId);
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_EQ(st.value(QStringLiteral("Sifra")).toString(), QStringLiteral("A"));
    EXPECT_NEAR(st.value(QStringLiteral("Kol_Izl")).toDouble(), 3.333, 1e-12);
    EXPECT_NEAR(st.value(QStringLiteral("Prod_Cena")).toDouble(), 99.99, 1e-12);
    EXPECT_EQ(izvor->stavke(db(), 2, zimId).RecordCount(), 0);  // another firm's: none
    EXPECT_TRUE(poruke.poruke.empty());
}

// The retail invoice posts in the stock frame (the journal re-posts it, in catering with its
// work orders as one unit), and its posted lines feed the goods-receipt and consignment lists.
TEST_F(ProgramMaloprodajaDb, KnjizenjeIzDnevnika) {
    const Knjizenje::Klasa* k = Knjizenje::nadji(QStringLiteral("MPR"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->zaglavlje.tabela, QStringLiteral("Zim_Rac"));
    for (const QString& upit :
         {UmanjenjaStavki::upit(UmanjenjaStavki::Vrsta::MaloprodajaPrijemnice),
          OdjavaKomisiona::upit(OdjavaKomisiona::Vrsta::Maloprodaja)}) {
        SCOPED_TRACE(upit.toStdString());
        EXPECT_TRUE(upit.contains(QStringLiteral("Sim_Rac")));
        EXPECT_NO_THROW(Sql::upit(db(), upit));
    }

    sesija().strVrstaDelatnosti = QStringLiteral("UGOSTITELJ");
    struct Vrati {
        ~Vrati() { sesija().strVrstaDelatnosti.clear(); }
    } vrati;
    const int sank =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
           "Zlg_Id_Diskont) VALUES (1, 2, 'Sank', -1, :d) RETURNING Zlg_Id",
           {{QStringLiteral("d"), lager}});
    const int jelo = roba("J"), brasno = roba("M");
    const auto pozicija = [&](int zlg, int rob, double kol, double cena) {
        id("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
           "Slg_Nab_Vred_Ul) VALUES (:z, :r, :q, 0, :c, :v) RETURNING Slg_Id",
           {{QStringLiteral("z"), zlg},
            {QStringLiteral("r"), rob},
            {QStringLiteral("q"), kol},
            {QStringLiteral("c"), cena},
            {QStringLiteral("v"), kol * cena}});
    };
    pozicija(sank, jelo, 0, 0);
    pozicija(lager, brasno, 100, 2.5);
    clsSastavnica sast;
    const int zs = sast.Dodaj(jelo, 1, 1, QStringLiteral("J"), QString(), false);
    ASSERT_GT(sast.DodajStavku(zs, brasno, 0, 1, 0.5, 0), 0);
    int zimId = racunSaStavkom(jelo);

    QString kod = QStringLiteral("MPR");
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, zimId));
    const auto broj = [&](const char* sql) {
        return Sql::skalar(db(), QString::fromUtf8(sql), {{QStringLiteral("i"), zimId}}).toInt();
    };
    EXPECT_NE(broj("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :i"), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :i AND Znl_Proknjizeno_Rob <> 0"),
              1);
    EXPECT_NEAR(Sql::skalar(db(),
                            QStringLiteral("SELECT Slg_Kol_Izl FROM Stv_Lag WHERE Rob_Id = "
                                           ":r AND Zlg_Id = :z"),
                            {{QStringLiteral("r"), jelo}, {QStringLiteral("z"), lager}})
                    .toDouble(),
                3.333, 1e-12);
    ASSERT_TRUE(clsDnevnik().RasknjiziDokument(kod, zimId));
    EXPECT_EQ(broj("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :i"), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zag_Nal WHERE Zim_Id = :i"), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// With "OSVEZAVATI PAZARE" on, posting a receipt from the journal rebuilds its day's takings
// through the hook the takings install: the cash it was paid, at the average it issued.
TEST_F(ProgramMaloprodajaDb, KnjizenjeOsvezavaPazar) {
    ASSERT_TRUE(PazarMaloprodaje::postavljen());
    const int a = roba("A");
    id("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
       "Slg_Nab_Vred_Ul) VALUES (:z, :r, 100, 0, 2.5, 250) RETURNING Slg_Id",
       {{QStringLiteral("z"), lager}, {QStringLiteral("r"), a}});
    int zimId = racunSaStavkom(a);
    Sql::izvrsi(db(),
                QStringLiteral("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = 333.27 WHERE Zim_Id = "
                               ":i AND Npl_Id = 4"),
                {{QStringLiteral("i"), zimId}});
    sesija().blnOsvezavatiPazare = true;
    struct Vrati {
        ~Vrati() { sesija().blnOsvezavatiPazare = false; }
    } vrati;
    QString kod = QStringLiteral("MPR");
    ASSERT_TRUE(clsDnevnik().ProknjiziDokument(kod, zimId));
    RecordSet rs = Sql::upit(db(), QStringLiteral("SELECT * FROM Pazar WHERE Paz_Za_Uplatu = 0"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Npl_Id")).toInt(), 4);
    EXPECT_EQ(rs.value(QStringLiteral("Zlg_Id")).toInt(), lager);
    EXPECT_NEAR(rs.value(QStringLiteral("Paz_Vrednost")).toDouble(), 333.27, 1e-9);
    EXPECT_NEAR(rs.value(QStringLiteral("Paz_Nabavna_Vrednost")).toDouble(), 8.33, 1e-9);
}

// The back-office register made by name (no longer announced), opened on one receipt as the
// customer orders and pre-invoices open it; its posting, printing and tools entries act: the
// payment check, the stock card and (once the receipt is posted) the advances open by name.
TEST_F(ProgramMaloprodajaDb, RegistarRacunaPoImenu) {
    QStringList dijalozi;
    Modalno::postaviRukovaoca([&dijalozi](QObject* o) {
        dijalozi << o->objectName();
        return 0;
    });
    test::SrpskiLokalUTestu lokal;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_MLP_Ir_Lista")));
    const int zimId = racunSaStavkom(roba("A"));

    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_MLP_Ir_Lista")));
    ASSERT_TRUE(f);
    f->setProperty("lngZimId", zimId);
    QMetaObject::invokeMethod(f.get(), "Show");
    auto* w = qobject_cast<QWidget*>(f.get());
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(dijalozi.contains(s("F_MLP_Sel")));
    auto* g = f->findChild<QTableView*>(s("Z_Grid"));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->model()->rowCount(), 1);
    const int k = modRs::ModelGrida(g)->recordSet().indeksPolja(s("Zim_Vrednost"));
    EXPECT_EQ(g->model()->index(0, k).data().toString(), s("333,27"));

    QStringList klase;
    Modalno::postaviRukovaoca([&dijalozi, &klase](QObject* o) {
        dijalozi << o->objectName();
        klase << QString::fromLatin1(o->metaObject()->className());
        return 0;
    });
    const auto okida = [&](const char* ime) {
        auto* a = f->findChild<QAction*>(s(ime));
        EXPECT_NE(a, nullptr) << ime;
        if (a) a->trigger();
    };
    for (const char* ime : {"mnuAvansi", "mnuKontrolaPlacanja", "mnuKarRob", "mnuJedan",
                            "mnuExcelLista", "tlbLista", "tlbKupac", "tlbKnjigovodstvo"}) {
        SCOPED_TRACE(ime);
        poruke.poruke.clear();
        okida(ime);
        for (const auto& p : poruke.poruke) EXPECT_NE(p.tekst, s("Meni nije definisan"));
    }
    EXPECT_TRUE(dijalozi.contains(s("Pre_Sume")));
    EXPECT_TRUE(klase.contains(s("zorel::F_Kartica")));
    EXPECT_FALSE(dijalozi.contains(s("Izb_IR_Avansi")));

    // Posted by force in service mode (no stock moves), the advances open by name.
    sesija().blnServisniRezim = true;
    const QString stanje = test::otisakTabela(db(), {s("Stv_Lag"), s("Dnevnik")});
    okida("mnuNasilnoKnjizenje");
    sesija().blnServisniRezim = false;
    EXPECT_EQ(test::otisakTabela(db(), {s("Stv_Lag"), s("Dnevnik")}), stanje);
    dijalozi.clear();
    okida("mnuAvansi");
    EXPECT_TRUE(dijalozi.contains(s("Izb_IR_Avansi")));
    w->close();
}

}  // namespace
