// The retail turnover report: the selection and its start values, the status bar, the register's
// own location, the printed groups and payment block to the cent; the two sales charts.
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "retail/promet/GrafikoniPrometa.h"
#include "retail/promet/Pre_Dnevni_Intenzitet.h"
#include "retail/promet/Pre_Dnevni_Pazari.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje.h"
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje_Sel.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/support/ZameniKuku.h"
#include "ui/DatumPolje.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>

using namespace zorel;
using test::tMlp;

namespace {

// Every text of every page joined by '|', pages by '#'; texts that overlap are reported.
QString stranePromet(report::StranicaModel& m, QStringList* preklopi = nullptr) {
    QStringList strane;
    for (int i = 0; i < m.brojStrana(); ++i) {
        QStringList t;
        std::vector<const report::Stavka*> tekstovi;
        for (const report::Stavka& x : m.stranica(i)->stavke) {
            if (x.vrsta != report::Stavka::Tekst) continue;
            t << m.tekst(x);
            if (!m.tekst(x).isEmpty()) tekstovi.push_back(&x);
        }
        if (preklopi)
            for (size_t a = 0; a < tekstovi.size(); ++a)
                for (size_t b = a + 1; b < tekstovi.size(); ++b)
                    if (tekstovi[a]->mesto.intersects(tekstovi[b]->mesto))
                        *preklopi << tekstovi[a]->objekat + u'/' + tekstovi[b]->objekat;
        strane << t.join(u'|');
    }
    return strane.join(u'#');
}

class PrometMlpDb : public test::MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        const int g1 = grupa(1, "Pice"), g2 = grupa(2, "Hrana");
        a = robaGrupe("A", g1);
        b = robaGrupe("B", g1);
        c = robaGrupe("C", g2);
        Modalno::postaviRukovaoca([this](QObject* f) {
            if (auto* d = qobject_cast<Pre_Dnevni_Promet_Maloprodaje_Sel*>(f)) {
                ++selekcija;
                d->Ucitaj();
                prikazanaSelekcija = {d->rezultat(), d->dugme("lblLag")->isHidden()};
                if (naSelekciji) naSelekciji(*d);
                if (potvrdi) d->cmdSelektuj_Click();
            }
            if (auto* z = qobject_cast<F_Zlg_Izbor*>(f)) {
                samoMaloprodaja = z->blnMaloprodaja;
                z->blnIzbor = izabraniLager > 0;
                z->Zlg_Id = izabraniLager;
                z->Zlg_Naziv = tMlp("Prodavnica");
            }
            if (auto* v = qobject_cast<Izv_Opsti*>(f))
                stampa = stranePromet(*v->rptIzvor, &preklopi);
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngZlgRedBr = 0;
        MaloprodajaDb::TearDown();
    }
    int grupa(int rb, const char* naziv) {
        return id(
            "INSERT INTO Grupe_Roba (Kom_Id, Grp_Red_Br, Grp_Naziv) VALUES (1, :r, :n) "
            "RETURNING Grp_Id",
            {{tMlp("r"), rb}, {tMlp("n"), tMlp(naziv)}});
    }
    int robaGrupe(const char* sifra, int grp) {
        const int r = roba(sifra);
        Sql::izvrsi(db(), tMlp("UPDATE Roba SET Grp_Id = :g WHERE Rob_Id = :r"),
                    {{tMlp("g"), grp}, {tMlp("r"), r}});
        return r;
    }
    // A receipt of today (or `dana` days away) at `vreme`, with its status and print flag.
    int racunDana(const QTime& vreme, int smrId, bool odstampan, int dana = 0) {
        const QDate dan = sada().date().addDays(dana);
        const int z = racun(QDateTime(dan, QTime(0, 0)));
        Sql::izvrsi(db(),
                    tMlp("UPDATE Zim_Rac SET Zim_Vreme = :v, Smr_Id = :s, Zim_Odstampan = :o "
                         "WHERE Zim_Id = :z"),
                    {{tMlp("v"), QDateTime(dan, vreme)},
                     {tMlp("s"), smrId},
                     {tMlp("o"), odstampan ? -1 : 0},
                     {tMlp("z"), z}});
        return z;
    }
    void placanje(int zimId, int nplId, double iznos) {
        Sql::izvrsi(db(),
                    tMlp("UPDATE Zim_Rac_Placanja SET Zrp_Iznos = :i WHERE Zim_Id = :z AND "
                         "Npl_Id = :n"),
                    {{tMlp("i"), iznos}, {tMlp("z"), zimId}, {tMlp("n"), nplId}});
    }
    // Today's sales: goods of group 1 in cash and by card, a service of group 2 by transfer,
    // a return and a sale not fiscalised; nothing by cheque.
    void prodaja() {
        const int r1 = racunDana(QTime(10, 0), 1, true);
        stavka(r1, a, 4, 3.333, 99.99);
        stavka(r1, b, 4, 0.5, 12.35);
        placanje(r1, 4, 333.27);
        placanje(r1, 3, 6.17);
        const int r2 = racunDana(QTime(11, 0), 1, true);
        stavka(r2, c, 4, 1, 10);
        placanje(r2, 1, 10);
        const int r3 = racunDana(QTime(12, 0), 3, true);
        stavka(r3, a, 4, -1, 99.99);
        placanje(r3, 4, -99.99);
        const int r4 = racunDana(QTime(13, 0), 1, false);
        stavka(r4, b, 4, 1.5, 3.7);
        placanje(r4, 4, 5.55);
    }

    struct Prikazano {
        RezultatSelekcije r;
        bool lagerSkriven = false;
    } prikazanaSelekcija;
    std::function<void(Pre_Dnevni_Promet_Maloprodaje_Sel&)> naSelekciji;
    bool potvrdi = true, samoMaloprodaja = false;
    int selekcija = 0, izabraniLager = 0;
    int a = 0, b = 0, c = 0;
    QString stampa;
    QStringList preklopi;
    // No printer is chosen; the program's chooser is back afterwards.
    test::ZameniKuku<modStampa::IzborStampaca> stampac_{&modStampa::postaviIzborStampaca,
                                                        [] { return QPrinterInfo(); }};
};

QString panel(const QWidget& f, const char* ime) {
    const auto* l = f.findChild<QLabel*>(QLatin1String(ime));
    return l ? l->text() : QString();
}

// Cancelled at opening the screen closes; the start values are today 00:00:00 to tomorrow
// 00:00:00 with services, the status bar says so; the selection shows them again (the user
// never), "Poništi uslov" resets all but the status, and the location chooser offers retail
// locations only.
TEST_F(PrometMlpDb, SelekcijaIStatus) {
    prodaja();
    {
        potvrdi = false;
        Pre_Dnevni_Promet_Maloprodaje f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(selekcija, 1);
    }
    potvrdi = true;
    Pre_Dnevni_Promet_Maloprodaje f;
    f.Show();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), tMlp("Periodicni izvestaj maloprodaje"));
    EXPECT_EQ(prikazanaSelekcija.r.datumi("dtpOd").od.date(), sada().date());
    EXPECT_EQ(prikazanaSelekcija.r.datumi("dtpOd").do_.date(), sada().date().addDays(1));
    EXPECT_TRUE(prikazanaSelekcija.r.potvrda("chkUsluge"));
    EXPECT_EQ(panel(f, "Panel2"), tMlp("Lager: -"));
    EXPECT_EQ(panel(f, "Panel3"), tMlp("Korisnik: -"));
    EXPECT_EQ(panel(f, "Panel4"), tMlp("Razdoblje: 20.06.2026 00:00:00 - 21.06.2026 00:00:00"));
    // The default window (00:00 to 00:00) is the whole day: A, B and C sold.
    EXPECT_EQ(f.brojRedova(), 3);

    // The second selection: a location, a status and a user; then the user is gone again.
    izabraniLager = lager;
    naSelekciji = [&](Pre_Dnevni_Promet_Maloprodaje_Sel& d) {
        d.cmdZlg_Click();
        d.postaviVezu("lblStatus", 1, tMlp("Redovna prodaja"));
        d.postaviVezu("lblKor", 1, tMlp("Admin"));
        d.postaviVreme("dtpVremeOd", QTime(10, 30));
    };
    f.Selekcija();
    EXPECT_TRUE(samoMaloprodaja);
    EXPECT_EQ(f.sel.lngZlgId, lager);
    EXPECT_EQ(f.sel.lngSmrId, 1);
    EXPECT_EQ(f.sel.lngKorId, 1);
    EXPECT_EQ(panel(f, "Panel2"), tMlp("Lager:Prodavnica"));
    EXPECT_EQ(panel(f, "Panel3"), tMlp("Korisnik:Admin"));
    EXPECT_EQ(panel(f, "Panel4"), tMlp("Razdoblje: 20.06.2026 10:30:00 - 21.06.2026 00:00:00"));
    // From 10:30, regular sales of user 1 at the shop: the service at 11:00 and B at 13:00.
    EXPECT_EQ(f.brojRedova(), 2);

    naSelekciji = [&](Pre_Dnevni_Promet_Maloprodaje_Sel& d) { d.cmdSve_Click(); };
    f.Selekcija();
    EXPECT_EQ(prikazanaSelekcija.r.id("lblLag"), lager);
    EXPECT_EQ(prikazanaSelekcija.r.id("lblKor"), 0);
    EXPECT_EQ(prikazanaSelekcija.r.id("lblStatus"), 1);
    EXPECT_EQ(prikazanaSelekcija.r.vreme("dtpVremeOd"), QTime(10, 30));
    EXPECT_EQ(f.sel.lngZlgId, 0);
    EXPECT_EQ(f.sel.lngSmrId, 1);
    EXPECT_EQ(f.sel.dtOd.date(), QDate(2026, 1, 1));
    EXPECT_EQ(f.sel.dtDo.date(), QDate(2026, 12, 31));
    EXPECT_EQ(f.sel.dtVremeOd.time(), QTime(0, 0));
    EXPECT_TRUE(f.sel.blnUsluge);

    // A cancelled selection later keeps the list.
    potvrdi = false;
    naSelekciji = nullptr;
    const int redova = f.brojRedova();
    f.Selekcija();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.brojRedova(), redova);
}

// On a register with a retail location of its own the location is that one and cannot change;
// "Poništi uslov" is not offered.
TEST_F(PrometMlpDb, SopstveniLager) {
    sesija().lngZlgRedBr = 1;
    Pre_Dnevni_Promet_Maloprodaje f;
    EXPECT_EQ(f.sel.lngZlgId, lager);
    EXPECT_EQ(f.sel.strZlg, tMlp("Prodavnica"));
    bool sveSkriveno = false;
    naSelekciji = [&](Pre_Dnevni_Promet_Maloprodaje_Sel& d) {
        sveSkriveno = d.findChild<QPushButton*>(tMlp("cmdSve"))->isHidden();
    };
    f.Show();
    EXPECT_TRUE(prikazanaSelekcija.lagerSkriven);
    EXPECT_TRUE(sveSkriveno);
    EXPECT_EQ(prikazanaSelekcija.r.id("lblLag"), lager);
    EXPECT_EQ(panel(f, "Panel2"), tMlp("Lager:Prodavnica"));
}

// The print: groups in the rows' order with their totals, the grand total and the payment
// block, a method without any row at 0,00 in all three rows; Serbian numbers, no overlaps.
TEST_F(PrometMlpDb, Stampa) {
    prodaja();
    Pre_Dnevni_Promet_Maloprodaje f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    const rptPrometMaloprodaje::Placanja p = f.Placanja();
    const struct {
        int mod, npl;
        double iznos;
    } placanja[] = {{0, 1, 10},     {0, 2, 0}, {0, 3, 6.17}, {0, 4, 333.27},
                    {1, 4, -99.99}, {1, 2, 0}, {2, 4, 5.55}, {2, 2, 0}};
    for (const auto& c : placanja)
        EXPECT_NEAR(p[size_t(c.mod)][size_t(c.npl - 1)], c.iznos, 1e-9) << c.mod << c.npl;

    f.Komanda(tMlp("Stampa"));
    ASSERT_FALSE(stampa.isEmpty());
    EXPECT_TRUE(preklopi.isEmpty()) << preklopi.join(u',').toStdString();
    for (const char* t :
         {"|Periodični promet|", "|Svi lageri|", "|Razdoblje: od 20.06.2026 do 21.06.2026|",
          // Group 1: A 3.333 x 99.99 (333.27) - 1 x 99.99, B 0.5 x 12.35 (6.18) + 1.5 x 3.70:
          // the lines stored to the cent, so the group is the sum of its printed rows.
          "|Grupa:|1|Pice|", "|A|A|kom|2,333|99,99|233,28|", "|B|B|kom|2,000|5,86|11,73|",
          "|Ukupno po grupi:|245,01|", "|Grupa:|2|Hrana|", "|Ukupno po grupi:|10,00|",
          "|Sve ukupno:|255,01|", "|Virmanski:|10,00|0,00|0,00|", "|Čekovima:|0,00|0,00|0,00|",
          "|Karticom:|6,17|0,00|0,00|", "|Gotovinski:|333,27|-99,99|5,55"})
        EXPECT_TRUE(stampa.contains(QString::fromUtf8(t))) << t << "\n" << stampa.toStdString();
    EXPECT_LT(stampa.indexOf(tMlp("|Pice|")), stampa.indexOf(tMlp("|Hrana|")));
    EXPECT_FALSE(stampa.contains(tMlp("Status:")));

    // The filter boxes by group and article name take their texts literally.
    f.PrikaziFilter(true);
    const struct {
        const char *grupa, *roba;
        int redova;
    } filteri[] = {{"hra", "", 1}, {"Pice", "B", 1}, {"", "", 3}, {"' OR 1=1 --", "", 0}};
    for (const auto& c : filteri) {
        f.txtFilter(0)->setText(tMlp(c.grupa));
        f.txtFilter(1)->setText(tMlp(c.roba));
        EXPECT_EQ(f.brojRedova(), c.redova) << c.grupa << "/" << c.roba;
    }
}

class GrafikoniDb : public test::MaloprodajaDb {
  protected:
    void TearDown() override {
        sesija().lngZlgRedBr = 0;
        Modalno::postaviRukovaoca({});
        MaloprodajaDb::TearDown();
    }
    // A receipt of `dan` at `vreme` with one line of 3.333 x 99.99 (or the quantity given).
    int prodaja(const QDate& dan, const QTime& vreme, bool proknjizen, bool odstampan,
                double kolicina = 3.333) {
        const int r = racun(QDateTime(dan, QTime(0, 0)));
        stavka(r, robaId(), 4, kolicina, 99.99);
        Sql::izvrsi(db(),
                    tMlp("UPDATE Zim_Rac SET Zim_Vreme = :v, Zim_Proknjizeno = :p, "
                         "Zim_Odstampan = :o WHERE Zim_Id = :z"),
                    {{tMlp("v"), QDateTime(dan, vreme)},
                     {tMlp("p"), proknjizen ? -1 : 0},
                     {tMlp("o"), odstampan ? -1 : 0},
                     {tMlp("z"), r}});
        return r;
    }
    int robaId() { return rob_ ? rob_ : (rob_ = roba("R")); }
    int rob_ = 0;
};

double vrednostTacke(const std::vector<GrafikoniPrometa::Tacka>& t, int i) {
    return t.at(size_t(i)).vrednost;
}

// By day: the real length of the month, posted or printed receipts only, another firm's left
// out, the location when chosen; by hour: 00:30 in hour 0, 23:59 in 23, every receipt.
TEST_F(GrafikoniDb, Tacke) {
    // The lines are stored to the cent: 3.333 x 99.99 = 333.26667 as 333.27, 0.5 x 99.99 =
    // 49.995 as 50.00 (half to even).
    const double v = 333.27, pola = 50.00;
    prodaja(QDate(2024, 2, 29), QTime(0, 30), true, false);
    prodaja(QDate(2024, 2, 29), QTime(23, 59), false, true, 0.5);
    prodaja(QDate(2024, 2, 1), QTime(12, 0), false, false);  // neither: not by day
    const int druga = prodaja(QDate(2024, 2, 2), QTime(12, 0), true, true);
    const int pl = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Druga') RETURNING Pl_Id");
    const int firma2 =
        id("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (:p, '2', 'Druga') "
           "RETURNING Kom_Id",
           {{tMlp("p"), pl}});
    Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Kom_Id = :k WHERE Zim_Id = :z"),
                {{tMlp("k"), firma2}, {tMlp("z"), druga}});

    const struct {
        int godina, mesec, tacaka;
    } meseci[] = {{2024, 2, 29}, {2023, 2, 28}, {2024, 4, 30}, {2024, 12, 31}};
    for (const auto& m : meseci) {
        const auto t = GrafikoniPrometa::PoDanima(m.godina, m.mesec, 0);
        ASSERT_EQ(int(t.size()), m.tacaka) << m.godina << "-" << m.mesec;
        EXPECT_EQ(t.back().oznaka, QString::number(m.tacaka));
    }
    const auto feb = GrafikoniPrometa::PoDanima(2024, 2, 0);
    EXPECT_NEAR(vrednostTacke(feb, 28), v + pola, 1e-9);
    EXPECT_NEAR(vrednostTacke(feb, 0), 0, 1e-9);
    EXPECT_NEAR(vrednostTacke(feb, 1), 0, 1e-9);
    EXPECT_NEAR(vrednostTacke(GrafikoniPrometa::PoDanima(2024, 2, lager), 28), v + pola, 1e-9);
    EXPECT_NEAR(vrednostTacke(GrafikoniPrometa::PoDanima(2024, 2, lager + 100), 28), 0, 1e-9);

    const struct {
        const char* opis;
        QDate od, do_;
        double sat0, sat12, sat23;
    } sati[] = {
        {"the last day", QDate(2024, 2, 29), QDate(2024, 2, 29), v, 0, pola},
        {"the month", QDate(2024, 2, 1), QDate(2024, 2, 29), v, v, pola},
        {"no bounds", QDate(), QDate(), v, v, pola},
        {"the first day", QDate(2024, 2, 1), QDate(2024, 2, 1), 0, v, 0},
    };
    for (const auto& c : sati) {
        SCOPED_TRACE(c.opis);
        const auto t = GrafikoniPrometa::PoSatima(c.od, c.do_);
        ASSERT_EQ(t.size(), 24u);
        EXPECT_EQ(t[23].oznaka, tMlp("23"));
        EXPECT_NEAR(vrednostTacke(t, 0), ZaokruziNaParno(c.sat0, 2), 1e-6);
        EXPECT_NEAR(vrednostTacke(t, 12), ZaokruziNaParno(c.sat12, 2), 1e-6);
        EXPECT_NEAR(vrednostTacke(t, 23), ZaokruziNaParno(c.sat23, 2), 1e-6);
    }
}

std::vector<double> vrednostiCharta(QChartView* cart) {
    std::vector<double> r;
    const auto serije = cart->chart()->series();
    if (serije.size() != 1) return r;
    auto* bar = qobject_cast<QBarSeries*>(serije[0]);
    if (!bar || bar->barSets().size() != 1) return r;
    for (int i = 0; i < bar->barSets()[0]->count(); ++i) r.push_back(bar->barSets()[0]->at(i));
    return r;
}

// The screens: the current month's days, the location button a toggle (hidden on a register
// with its own location), the hours of yesterday at opening.
TEST_F(GrafikoniDb, Ekrani) {
    const QDate danas = sada().date();
    prodaja(danas, QTime(10, 0), true, true);
    prodaja(danas.addDays(-1), QTime(23, 59), false, false, 0.5);
    Modalno::postaviRukovaoca([this](QObject* f) {
        if (auto* z = qobject_cast<F_Zlg_Izbor*>(f)) {
            z->blnIzbor = true;
            z->Zlg_Id = lager + 100;
            z->Zlg_Naziv = tMlp("Drugi");
        }
        return 0;
    });
    {
        Pre_Dnevni_Pazari f;
        f.Show();
        EXPECT_EQ(f.cmbGodina->count(), 4);
        EXPECT_EQ(f.cmbGodina->currentText(), tMlp("2026"));
        EXPECT_EQ(f.cmbMesec->currentText(), tMlp("Juni"));
        std::vector<double> t = vrednostiCharta(f.Cart);
        ASSERT_EQ(t.size(), 30u);
        EXPECT_NEAR(t[19], 333.27, 1e-9);  // 3.333 x 99.99 stored to the cent
        f.cmdZlg_Click();
        EXPECT_EQ(f.lblLag->text(), tMlp("Drugi"));
        EXPECT_NEAR(vrednostiCharta(f.Cart).at(19), 0, 1e-9);
        f.cmdZlg_Click();
        EXPECT_EQ(f.zlgId(), 0);
        EXPECT_NEAR(vrednostiCharta(f.Cart).at(19), 333.27, 1e-9);
        f.cmbMesec->setCurrentIndex(1);
        EXPECT_EQ(vrednostiCharta(f.Cart).size(), 28u);
    }
    {
        sesija().lngZlgRedBr = 1;
        Pre_Dnevni_Pazari f;
        EXPECT_TRUE(f.cmdZlg->isHidden());
        EXPECT_EQ(f.zlgId(), lager);
        EXPECT_EQ(f.lblLag->text(), tMlp("Prodavnica"));
    }
    Pre_Dnevni_Intenzitet f;
    f.Show();
    EXPECT_EQ(f.dtpOd->vrednost().date(), danas.addDays(-1));
    std::vector<double> t = vrednostiCharta(f.Cart);
    ASSERT_EQ(t.size(), 24u);
    EXPECT_NEAR(t[23], 50.00, 1e-9);  // the invoice of 49.995 stores 50.00
    EXPECT_NEAR(t[10], 0, 1e-9);
    f.dtpDo->postavi(danas.startOfDay());
    EXPECT_NEAR(vrednostiCharta(f.Cart).at(10), ZaokruziNaParno(3.333 * 99.99, 2), 1e-9);
}

}  // namespace
