// The second pre-invoice register as the program starts it: opened by name, every pre-invoice
// of either kind with a row per linked invoice, the dinar and currency views on the same
// pre-invoice, the items only through the item dialog with the header refreshed, the grid
// taking no typing, the invoice made once and opened in the service-billing register, the list
// totals per currency and the three print entries.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "sales/predracuni/F_Zipr_Stampa_Lista.h"
#include "sales/predracuni/F_Zipr_Stavka_Det.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/predracuni/clsIzlazniPredracunStavke.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/program/Dokumenti.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramZiprStampaListaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        sesija().lngKorId = 1;
        Sat::postavi([] { return QDateTime(QDate(2026, 6, 20), QTime(9, 0)); });
        robaA = roba("A");
        eur = id("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'");
        if (eur == 0)
            eur =
                id("INSERT INTO Valute (Val_Naziv, Val_Oznaka) VALUES ('Evro', 'EUR') "
                   "RETURNING Val_Id");
        usd =
            id("INSERT INTO Valute (Val_Naziv, Val_Oznaka) VALUES ('Dolar', 'USD') "
               "RETURNING Val_Id");
    }
    void TearDown() override {
        std::vector<QPointer<QWidget>> prozori;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("zorel::Registar")) prozori.emplace_back(w);
        for (const QPointer<QWidget>& w : prozori) delete w.data();
        Modalno::postaviRukovaoca({});
        Sat::postavi({});
        ProgramDokumentiDb::TearDown();
    }
    int predracun(bool mlp, double kurs, int valId, const char* broj = "P-1") {
        clsIzlazniPredracun z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(mlp));
        z.lngPlId = kupac;
        if (!mlp) z.lngZlgId = lager;
        z.strBrdok = s(broj);
        z.dblKurs = kurs;
        z.lngValId = valId;
        const int id = z.Dodaj();
        // A rate of 0 or less as some stored rows hold it.
        Sql::izvrsi(db(), s("UPDATE Zi_Pred SET Zipr_Kurs = :k WHERE Zipr_Id = :z"),
                    {{s("k"), kurs}, {s("z"), id}});
        return id;
    }
    int stavka(int ziprId, double kolicina, double cena, const QString& opis = {}) {
        clsIzlazniPredracunStavke st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(ziprId));
        st.lngZiprId = ziprId;
        st.lngRobId = robaA;
        st.lngPorId = 4;
        st.lngZlgId = lager;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.strOpis = opis;
        return st.Dodaj(ziprId);
    }
    F_Zipr_Stampa_Lista* otvori() {
        modMetod::PokreniMetod(s("F_Zipr_Stampa_Lista"), s("Show"), 0, 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F_Zipr_Stampa_Lista*>(w); f && f->isVisible()) return f;
        ADD_FAILURE() << "no register";
        return nullptr;
    }
    static void idiNa(F_Zipr_Stampa_Lista& f, int ziprId) {
        for (int r = 0; r < f.brojRedova(); ++r) {
            f.PostaviRed(r);
            if (f.tekuciId() == ziprId) return;
        }
        ADD_FAILURE() << "no row " << ziprId;
    }
    double broj(const char* sql) {
        return modStandardneFunkcije::DajBrojPolja(Sql::skalar(db(), s(sql)));
    }
    int robaA = 0, eur = 0, usd = 0;
};

// Opened by name and again the same window; wholesale and retail pre-invoices alike.
TEST_F(ProgramZiprStampaListaDb, OtvaranjeISvi) {
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Zipr_Stampa_Lista")));
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Zipr_Stavka_Det")));
    predracun(false, 1, 1, "V-1");
    predracun(true, 1, 1, "M-1");
    F_Zipr_Stampa_Lista* f = otvori();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), s("Predracun"));
    EXPECT_EQ(f->brojRedova(), 2);
    EXPECT_EQ(otvori(), f);
    // The first register's window is another one.
    F_Zipr_Lista* prvi = F_Zipr_Lista::Otvori(false);
    EXPECT_NE(prvi, f);
    EXPECT_EQ(prvi->metaObject(), &F_Zipr_Lista::staticMetaObject);
    // Five filter boxes; the currency's keeps its rows.
    f->PrikaziFilter(true);
    ASSERT_NE(f->txtFilter(4), nullptr);
    f->txtFilter(3)->setText(s("XYZ"));
    EXPECT_EQ(f->brojRedova(), 0);
    f->txtFilter(3)->clear();
    f->txtFilter(0)->setText(s("M-"));
    EXPECT_EQ(f->brojRedova(), 1);
    f->txtFilter(0)->clear();
    // The item grid takes no typing.
    const int z = f->tekuciId();
    stavka(z, 1, 10);
    f->PrikaziStavke();
    QAbstractItemModel* m = f->gridStavki()->model();
    ASSERT_GT(m->rowCount(), 0);
    for (int k = 0; k < m->columnCount(); ++k)
        EXPECT_FALSE(m->flags(m->index(0, k)) & Qt::ItemIsEditable) << k;
    EXPECT_TRUE(f->findChild<QRadioButton*>(s("optDinari"))->isChecked());
}

// 11,750.00 at 117.5 shows 100.00 and its item of 2,350.00 shows 20.000 in the currency view;
// rates 0 and -1 leave dinars; the view changes on the same pre-invoice.
TEST_F(ProgramZiprStampaListaDb, Pogledi) {
    struct Slucaj {
        double kurs;
        double vrednost;
    } slucajevi[] = {{117.5, 100}, {0, 11750 * 1.2}, {-1, 11750 * 1.2}};
    std::vector<int> ids;
    const char* const brojevi[] = {"P-1", "P-2", "P-3"};  // each its own number
    for (const Slucaj& c : slucajevi) {
        const int z = predracun(false, c.kurs, eur, brojevi[ids.size()]);
        stavka(z, 5, 2350);
        ids.push_back(z);
    }
    F_Zipr_Stampa_Lista* f = otvori();
    ASSERT_NE(f, nullptr);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(slucajevi[i].kurs);
        f->PostaviDevize(false);
        idiNa(*f, ids[i]);
        EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), 11750 * 1.2, 1e-6);
        f->PostaviDevize(true);
        EXPECT_EQ(f->tekuciId(), ids[i]);
        const double k = slucajevi[i].kurs > 0 ? slucajevi[i].kurs : 1;
        EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(), 11750 * 1.2 / k, 1e-6);
        EXPECT_NEAR(f->rsStavke().value(s("Sipr_Cena")).toDouble(), 2350 / k, 1e-9);
    }
}

// Items through the dialog in the view's currency; the header total and the current item
// follow; a description of three line breaks makes the rows 1,020 twips high.
TEST_F(ProgramZiprStampaListaDb, StavkeKrozDijalog) {
    const int z = predracun(false, 117.5, eur);
    F_Zipr_Stampa_Lista* f = otvori();
    ASSERT_NE(f, nullptr);
    f->PostaviDevize(true);
    double kurs = 0;
    QString valuta;
    int mod = -1;
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* d = qobject_cast<F_Zipr_Stavka_Det*>(o);
        if (!d) return 0;
        kurs = d->dblKurs;
        valuta = d->strValOznaka;
        mod = d->EditMod;
        d->Ucitaj();
        if (mod == 2) {
            d->findChild<QLabel*>(s("lblRoba"))->setProperty("Tag", QString::number(robaA));
            d->findChild<QLabel*>(s("lblStopa"))->setProperty("Tag", s("4"));
            d->findChild<QLineEdit*>(s("txtOpis"))->setText(s("a\r\nb\r\nc\r\nd"));
        }
        d->findChild<QLineEdit*>(s("txtKolicina"))->setText(s("3.333"));
        d->findChild<QLineEdit*>(s("txtCena"))->setText(mod == 2 ? s("12.40") : s("99.99"));
        d->findChild<QPushButton*>(s("cmdSnimi"))->click();
        return d->result();
    });
    f->DodajStavku();
    EXPECT_EQ(mod, 2);
    EXPECT_EQ(kurs, 117.5);
    EXPECT_EQ(valuta, s("EUR"));
    ASSERT_EQ(f->rsStavke().RecordCount(), 1);
    EXPECT_NEAR(f->rsStavke().value(s("Sipr_Cena")).toDouble(), 12.40, 1e-9);
    EXPECT_NEAR(broj("SELECT Sipr_Cena FROM Si_Pred"), 12.40 * 117.5, 1e-9);
    // Stored in dinars to the para, shown in the currency.
    EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(),
                ZaokruziNaParno(3.333 * 12.40 * 117.5 * 1.2, 2) / 117.5, 1e-9);
    EXPECT_EQ(f->gridStavki()->verticalHeader()->defaultSectionSize(), modRs::uPiksele(1020));

    f->gridStavki()->setCurrentIndex(f->gridStavki()->model()->index(0, 0));
    f->IzmeniStavku();
    EXPECT_EQ(mod, 1);
    EXPECT_NEAR(broj("SELECT Sipr_Cena FROM Si_Pred"), 99.99 * 117.5, 1e-9);
    EXPECT_NEAR(f->vrednost(s("Zipr_Vrednost")).toDouble(),
                ZaokruziNaParno(3.333 * 99.99 * 117.5 * 1.2, 2) / 117.5, 1e-9);
    EXPECT_NEAR(broj("SELECT Zipr_Vrednost FROM Zi_Pred"),
                ZaokruziNaParno(3.333 * 99.99 * 117.5 * 1.2, 2), 1e-9);

    poruke.odgovori = {modOpsti::IzlazDa};
    f->gridStavki()->setCurrentIndex(f->gridStavki()->model()->index(0, 0));
    f->BrisiStavku();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Si_Pred"), 0);
    EXPECT_EQ(f->rsStavke().RecordCount(), 0);
    EXPECT_EQ(f->vrednost(s("Zipr_Vrednost")).toDouble(), 0);
    EXPECT_LT(f->gridStavki()->verticalHeader()->defaultSectionSize(), modRs::uPiksele(510));
    EXPECT_EQ(f->tekuciId(), z);
}

// Two invoices of one pre-invoice make two rows; the totals count it once, per currency.
TEST_F(ProgramZiprStampaListaDb, RacunJednomISumePoValutama) {
    const int z = predracun(false, 117.5, eur);
    stavka(z, 10, 1175);
    const int u = predracun(false, 100, usd, "P-2");
    stavka(u, 3.333, 99.99);
    F_Zipr_Stampa_Lista* f = otvori();
    ASSERT_NE(f, nullptr);
    idiNa(*f, z);
    poruke.odgovori = {modOpsti::IzlazDa};
    f->NapraviRacun();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM Zi_Rac"), 1);
    QPointer<QWidget> racuni = modMetod::OtvorenaForma(s("F_Ir_Stampa_Lista"));
    ASSERT_NE(racuni, nullptr);
    EXPECT_EQ(racuni->property("lngZirId").toInt(), int(broj("SELECT Zir_Id FROM Zi_Rac")));
    delete racuni.data();
    EXPECT_FALSE(f->vrednost(s("Zir_Br_Dok")).toString().isEmpty());
    poruke.poruke.clear();
    f->NapraviRacun();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Ovaj predra~un je ve} fakturisan!"));

    // A second invoice pointing to it, as an earlier program left it.
    clsIzlazniPredracun zp;
    ASSERT_GT(zp.NapraviRacun(z), 0);
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zipr_Id = :z WHERE Zipr_Id IS NULL"), {{s("z"), z}});
    f->PostaviDevize(true);
    EXPECT_EQ(f->brojRedova(), 3);
    RecordSet opis = f->OpisSaSumama();
    QStringList linije;
    for (opis.MoveFirst(); !opis.Eof(); opis.MoveNext())
        linije << opis.value(s("Labela")).toString() + u' ' + opis.value(s("Tekst")).toString();
    EXPECT_TRUE(linije.contains(s("Ukupno EUR: ") + modRs::Formatiraj(120, s("##,##0.00"))))
        << linije.join(u'|').toStdString();
    EXPECT_TRUE(linije.contains(s("Ukupno USD: ") +
                                modRs::Formatiraj(3.333 * 99.99 * 1.2 / 100, s("##,##0.00"))))
        << linije.join(u'|').toStdString();
}

// The three entries on the current pre-invoice: the toolbar's and the foreign one print by the
// layout value, the menu's prints nothing for TIP 3; an empty register prints nothing.
TEST_F(ProgramZiprStampaListaDb, TriUlazaStampe) {
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { predato.push_back(std::move(m)); });
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    const auto okidac = [](F_Zipr_Stampa_Lista& f, const char* kljuc) {
        QAction* a = f.findChild<QAction*>(s(kljuc));
        ASSERT_NE(a, nullptr) << kljuc;
        a->trigger();
    };
    sesija().strTipIR = s("tip 3");
    {
        F_Zipr_Stampa_Lista* prazan = otvori();
        ASSERT_NE(prazan, nullptr);
        okidac(*prazan, "tlbPDV");
        EXPECT_TRUE(predato.empty());
        delete prazan;
    }
    const int z = predracun(false, 117.5, eur);
    stavka(z, 3.333, 99.99);
    F_Zipr_Stampa_Lista* f = otvori();
    ASSERT_NE(f, nullptr);
    f->PostaviDevize(true);
    okidac(*f, "mnuJedan");
    EXPECT_TRUE(predato.empty());
    okidac(*f, "tlbPDV");
    ASSERT_EQ(predato.size(), 1u);
    sesija().strTipIR = s("PELIKA");
    poruke.odgovori = {modOpsti::IzlazNe};
    okidac(*f, "tlbIno");
    ASSERT_EQ(predato.size(), 2u);
    // Either view prints the dinar lines: 3.333 @ 99.99 is 333.27 dinars on both pages.
    sesija().strTipIR = s("TIP 4");
    for (bool devize : {false, true}) {
        SCOPED_TRACE(devize);
        f->PostaviDevize(devize);
        predato.clear();
        okidac(*f, "tlbPDV");
        ASSERT_EQ(predato.size(), 1u);
        test::StraneIzgleda strane(*predato[0]);
        EXPECT_TRUE(strane.Ima(3.333 * 99.99));
        EXPECT_FALSE(strane.Ima(3.333 * 99.99 / 117.5));
    }
    okvirStampe::postaviPredaju({});
    sesija().strTipIR.clear();
}

}  // namespace
