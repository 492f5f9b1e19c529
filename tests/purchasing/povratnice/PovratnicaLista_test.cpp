// The register of returns to suppliers: the selection test, the opening from the menu and from
// the stock card, the supplier column, delete, storno and copy, posting from the current row on,
// the exchange refusals and the import's file check; the formal document (item text, note,
// TIP 2 letterhead, logo, e-mail, values with cents) and the returns by tax rate.
#include "tests/purchasing/povratnice/Povratnica.h"

#include "core/Izbori.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "purchasing/RazmenaUR.h"
#include "purchasing/povratnice/F_Povratnica_Dobavljacu_Lista.h"
#include "purchasing/povratnice/StampaPovratnice.h"
#include "sales/povratnice/F_Povratnica_Kupcu_Sel.h"
#include "sales/povratnice/rptPovratnica_Dorazo.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/ZameniKuku.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace zorel;
using namespace zorel::modStandardneFunkcije;

namespace {

using Lista = F_Povratnica_Dobavljacu_Lista;

class PovratnicaListaDb : public test::PovratnicaDb {
  protected:
    void TearDown() override {
        sesija().blnSerijskiBrojevi = false;
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        okvirStampe::postaviPredaju({});
        test::PovratnicaDb::TearDown();
    }
    // The selection dialog answered with these values (a null answer cancels).
    static void selekcija(test::OdgovoriIzbora& o, int plId = 0, int zlgId = 0, int magId = 0) {
        o.izbori[s("F_Povratnica_Kupcu_Sel")].push_back([=](QObject* f) {
            auto* d = qobject_cast<F_Povratnica_Kupcu_Sel*>(f);
            ASSERT_NE(d, nullptr);
            d->lngPlId = plId;
            d->lngZlgId = zlgId;
            d->lngMagId = magId;
            d->blnSelektovati = true;
        });
    }
    static QStringList kolona(Lista& f, const char* polje) {
        QStringList v;
        const RecordSet rs = modRs::PrikazaniRedovi(f.grid());
        for (RecordSet r = rs.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext())
            v << DajTekstPolja(r.value(QLatin1String(polje)));
        return v;
    }
    int brojPovratnica() { return id("SELECT COUNT(*) FROM Zu_Pov"); }
    int kolonaZup(const char* kolona, int zup) {
        return int(kolonaPov("Zu_Pov", kolona, "Zup_Id", zup));
    }
    int magacin() {
        return id(
            "INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) VALUES (1, 1, 'M1') "
            "RETURNING Mag_Id");
    }
    // The program's exchange is back after a test's stand-in.
    test::ZameniKuku<RazmenaUR::Usluge> razmena_{&RazmenaUR::postavi};
};

TEST(PovratnicaListaSelekcija, TestRedova) {
    using U = Lista::UslovPovratnice;
    const QDate jun(2026, 6, 15);
    struct Slucaj {
        const char* naziv;
        U u;
        int zup, pl, zlg, mag;
        QDate datum;
        bool prolazi;
    } const slucajevi[] = {
        {"bez uslova", {}, 1, 0, 0, 0, jun, true},
        {"jedna povratnica", {.zupId = 2}, 1, 5, 1, 0, jun, false},
        {"dobavljac", {.plId = 5}, 1, 5, 1, 0, jun, true},
        {"fizicko lice ispada", {.plId = 5}, 1, 0, 1, 0, jun, false},
        {"drugi lager", {.zlgId = 2}, 1, 5, 1, 0, jun, false},
        {"bez magacina ispada", {.magId = 3}, 1, 5, 1, 0, jun, false},
        {"magacin", {.magId = 3}, 1, 5, 1, 3, jun, true},
        {"pre perioda", {.od = QDate(2026, 6, 16)}, 1, 5, 1, 0, jun, false},
        {"posle perioda", {.doDana = QDate(2026, 6, 14)}, 1, 5, 1, 0, jun, false},
        {"granice ukljucene", {.od = jun, .doDana = jun}, 1, 5, 1, 0, jun, true},
        {"jedna, ostali uslovi vaze", {.zupId = 1, .plId = 6}, 1, 5, 1, 0, jun, false},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(Lista::ProlaziSelekciju(c.u, c.zup, c.pl, c.zlg, c.mag, c.datum), c.prolazi)
            << c.naziv;
}

// From the menu the selection comes first (cancelled: closed unseen) with "Dobavljac:" and the
// current year; a supplier leaves out natural persons, a warehouse the returns without one;
// "FL:" and "PL:"; the last row current.
TEST_F(PovratnicaListaDb, SelekcijaIDobavljac) {
    const int mag = magacin();
    povratnica(lager);
    povratnica(lager, 0, 0, fizicko);
    const int saMagacinom = povratnica(veleprodaja);
    Sql::izvrsi(db(), s("UPDATE Zu_Pov SET Mag_Id = :m WHERE Zup_Id = :z"),
                {{s("m"), mag}, {s("z"), saMagacinom}});
    povratnica(lager, 0, -1, 0, danPov(2025, 12, 31));
    {
        test::OdgovoriIzbora o;
        o.izbori[s("F_Povratnica_Kupcu_Sel")] = {nullptr};
        Lista f;
        f.Show();
        EXPECT_FALSE(f.isVisible());
    }
    struct Slucaj {
        const char* naziv;
        int pl, mag;
        QStringList dobavljaci;
    } const slucajevi[] = {
        {"godina", 0, 0, {s("PL:Dobavljac"), s("FL:Petrovic Ana"), s("PL:Dobavljac")}},
        {"dobavljac", dobavljac, 0, {s("PL:Dobavljac"), s("PL:Dobavljac")}},
        {"magacin", 0, mag, {s("PL:Dobavljac")}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        test::OdgovoriIzbora o;
        QString natpis;
        QDate od, doDana;
        o.izbori[s("F_Povratnica_Kupcu_Sel")] = {[&, c](QObject* x) {
            auto* d = qobject_cast<F_Povratnica_Kupcu_Sel*>(x);
            natpis = d->findChild<QLabel*>(s("lblDet_2"))->text();
            od = d->dtOd.date();
            doDana = d->dtDo.date();
            d->lngPlId = c.pl;
            d->lngMagId = c.mag;
            d->blnSelektovati = true;
        }};
        Lista f;
        f.Show();
        EXPECT_EQ(natpis, s("Dobavljac:"));
        EXPECT_EQ(od, QDate(2026, 1, 1));
        EXPECT_EQ(doDana, QDate(2026, 12, 31));
        EXPECT_EQ(kolona(f, "Dobavljac"), c.dobavljaci);
        EXPECT_EQ(f.tekuciRed(), f.brojRedova() - 1);
        f.close();
    }
}

// The stock card opens the register on an item of last year's return without the selection,
// and lists that return; it is the current one with its values of cents.
TEST_F(PovratnicaListaDb, OtvaranjeSaKarticeProsleGodine) {
    povratnica(lager);
    const int stara = povratnica(lager, 0, -1, 0, danPov(2025, 3, 2));
    const int sup = stavkaPov(stara, roba(s("A1")), 3.333, 99.99, 120.5);
    test::OdgovoriIzbora o;
    ASSERT_TRUE(OtvaranjeDokumenta::Otvori(s("ULPOV"), sup));
    EXPECT_TRUE(o.prikazane.empty());
    auto* f = qobject_cast<Lista*>(modMetod::OtvorenaForma(s("F_Povratnica_Dobavljacu_Lista")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->brojRedova(), 1);
    EXPECT_EQ(f->tekuciId(), stara);
    EXPECT_NEAR(f->vrednost(s("Zup_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    EXPECT_NEAR(f->vrednost(s("Zup_Prodajna_Vrednost")).toDouble(), 3.333 * 120.5, 1e-9);
    f->close();
    delete f;
}

// A return with items is refused before the question while serial numbers are kept, under
// "NORVO TIM" and for "FARM"; otherwise it goes with its items after "Da"; a posted one never.
TEST_F(PovratnicaListaDb, BrisanjeSaStavkama) {
    const int rob = roba(s("A1"));
    struct Slucaj {
        const char* naziv;
        bool serijski;
        const char *tip, *delatnost;
        std::vector<QString> poruke;
        bool obrisana;
    } const slucajevi[] = {
        {"serijski", true, "", "", {s("Dokument ima stavke. Obri{ite prvo stavke.")}, false},
        {"NORVO TIM",
         false,
         "NORVO TIM",
         "",
         {s("Dokument ima stavke. Obri{ite prvo stavke.")},
         false},
        {"FARM", false, "", "FARM", {s("Dokument ima stavke. Obri{ite prvo stavke.")}, false},
        {"obicna", false, "", "", {s("Jeste li sigurni?")}, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        const int z = povratnica(lager);
        stavkaPov(z, rob, 2.5, 12.34, 15);
        sesija().blnSerijskiBrojevi = c.serijski;
        sesija().strTipIR = QLatin1String(c.tip);
        sesija().strVrstaDelatnosti = QLatin1String(c.delatnost);
        test::OdgovoriIzbora o;
        selekcija(o);
        Lista f;
        f.Show();
        f.PostaviRed(f.brojRedova() - 1);
        ASSERT_EQ(f.tekuciId(), z);
        poruke.poruke.clear();
        poruke.odgovori = {6};
        f.Komanda(s("Brisi"));
        std::vector<QString> t;
        for (const auto& p : poruke.poruke) t.push_back(p.tekst);
        EXPECT_EQ(t, c.poruke);
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Zu_Pov WHERE Zup_Id = :z"), {{s("z"), z}}) == 0,
                  c.obrisana);
        EXPECT_EQ(id(s("SELECT COUNT(*) FROM Su_Pov WHERE Zup_Id = :z"), {{s("z"), z}}) == 0,
                  c.obrisana);
        sesija().blnSerijskiBrojevi = false;
        sesija().strTipIR.clear();
        sesija().strVrstaDelatnosti.clear();
        Sql::izvrsi(db(), s("UPDATE Zu_Pov SET Zup_Proknjizeno_Rob = -1 WHERE Zup_Id = :z"),
                    {{s("z"), z}});
        if (c.obrisana) continue;
        poruke.poruke.clear();
        f.Komanda(s("Brisi"));
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Dokument je proknji`en"));
    }
}

// Storno of a posted return: a copy marked as storno, unposted, with the quantities negated and
// the same prices, posting it puts the goods back; a plain copy of that copy is no storno.
TEST_F(PovratnicaListaDb, StornoIKopija) {
    const int rob = roba(s("A1"));
    const int poz = pozicija(rob, 10, 99.99, 120.5);
    int z = povratnica(lager);
    stavkaPov(z, rob, 3.333, 99.99, 120.5);
    ASSERT_TRUE(cls.Proknjizi(z));
    test::OdgovoriIzbora o;
    selekcija(o);
    Lista f;
    f.Show();
    ASSERT_EQ(f.tekuciId(), z);
    poruke.odgovori = {6};
    f.Storniraj();
    ASSERT_EQ(brojPovratnica(), 2);
    const int storno = id("SELECT MAX(Zup_Id) FROM Zu_Pov");
    EXPECT_EQ(f.tekuciId(), storno);
    EXPECT_NE(kolonaZup("Zup_Storno", storno), 0);
    EXPECT_EQ(kolonaZup("Zup_Proknjizeno_Rob", storno), 0);
    RecordSet st = Sql::upit(db(), s("SELECT * FROM Su_Pov WHERE Zup_Id = :z"), {{s("z"), storno}});
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(st.value(s("Sup_Kolicina")).toDouble(), -3.333);
    EXPECT_DOUBLE_EQ(st.value(s("Sup_Cena")).toDouble(), 99.99);
    EXPECT_DOUBLE_EQ(st.value(s("Sup_Prod_Cena")).toDouble(), 120.5);
    f.KnjizenjeURobno();
    EXPECT_NE(kolonaZup("Zup_Proknjizeno_Rob", storno), 0);
    EXPECT_NEAR(polje(poz, "Slg_Kol_Ul") - polje(poz, "Slg_Kol_Izl"), 10, 1e-9);
    // A storno of the storno copy does nothing.
    poruke.poruke.clear();
    f.Storniraj();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(brojPovratnica(), 2);
    o.izbori[s("F_Povratnica_Dobavljacu_Det")] = {nullptr};
    f.Kopiraj();
    ASSERT_EQ(brojPovratnica(), 3);
    const int kopija = id("SELECT MAX(Zup_Id) FROM Zu_Pov");
    EXPECT_EQ(kolonaZup("Zup_Storno", kopija), 0);
    EXPECT_EQ(kolonaZup("Zup_Proknjizeno_Rob", kopija), 0);
    EXPECT_EQ(o.prikazane.back(), s("F_Povratnica_Dobavljacu_Det"));
}

// Started on the third of ten rows: rows three to ten posted without a question, a warning for
// each one posted already; the first two stay as they were; unposting says when it is not.
TEST_F(PovratnicaListaDb, KnjizenjeOdTrecegReda) {
    std::vector<int> z;
    for (int i = 0; i < 10; ++i) z.push_back(povratnica(lager));
    for (int i : {4, 7}) ASSERT_TRUE(cls.Proknjizi(z[size_t(i)]));
    test::OdgovoriIzbora o;
    selekcija(o);
    Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 10);
    f.PostaviRed(2);
    poruke.poruke.clear();
    f.KnjizenjeSvihURobno();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(proknjizena(z[size_t(i)]), i >= 2) << i;
    ASSERT_EQ(poruke.poruke.size(), 2u);
    for (const auto& p : poruke.poruke) {
        EXPECT_EQ(p.tekst, s("Povratnica je ve} proknji`ena"));
        EXPECT_EQ(p.naslov, s("Povratnica"));
    }
    f.PostaviRed(0);
    poruke.poruke.clear();
    f.RasknjizavanjeIzRobnog();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Povratnica nije proknji`ena"));
}

// "Sum" totals the three values of the rows the filter shows and keeps the current return; the
// selection lines open with the supplier; "Postavka" offers the columns of either grid.
TEST_F(PovratnicaListaDb, SumeIKolone) {
    test::KukeRegistra kuke;
    const int rob = roba(s("A1"));
    const int a = povratnica(lager);
    stavkaPov(a, rob, 2.5, 12.34, 15);
    const int b = povratnica(lager, 0, 0, fizicko);
    stavkaPov(b, rob, 3.333, 99.99, 120.5);
    Registar::IzlazListe izlaz;
    Registar::postaviSume([&](const Registar::IzlazListe& l) { izlaz = l; });
    test::OdgovoriIzbora o;
    selekcija(o, dobavljac);
    Lista f;
    f.Show();
    EXPECT_EQ(f.brojRedova(), 1);
    const RecordSet linije = f.LinijeSelekcije();
    ASSERT_GE(linije.RecordCount(), 2);
    RecordSet prva = linije.Clone();
    prva.MoveFirst();
    EXPECT_EQ(prva.value(s("Labela")).toString(), s("Dobavljac:"));
    EXPECT_EQ(prva.value(s("Tekst")).toString(), s("Dobavljac"));
    f.close();
    test::OdgovoriIzbora o2;
    selekcija(o2);
    Lista g;
    g.Show();
    ASSERT_EQ(g.brojRedova(), 2);
    g.PrikaziFilter(true);
    g.txtFilter(1)->setText(s("FL:"));
    ASSERT_EQ(g.tekuciId(), b);
    g.Komanda(s("Sum"));
    EXPECT_EQ(izlaz.sume, s("Zup_Nabavna_Vrednost,Porez,Zup_Prodajna_Vrednost"));
    EXPECT_EQ(izlaz.redovi.RecordCount(), 1);
    EXPECT_NEAR(izlaz.redovi.value(s("Zup_Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    EXPECT_EQ(g.tekuciId(), b);
    for (const char* ime : {"mnuKoloneZaglavlja", "mnuKoloneStavki"})
        EXPECT_NE(g.findChild<QAction*>(QLatin1String(ime)), nullptr) << ime;
    Registar::postaviSume({});
    g.close();
}

// Export only for a legal person with a tax number; import only of a file ending in "mdb" in
// any case, then the list again with the new return.
TEST_F(PovratnicaListaDb, RazmenaOdbijanja) {
    std::vector<int> izvezene;
    std::vector<QString> uvezeni;
    RazmenaUR::postavi({.izveziPovratnicuDobavljacu =
                            [&](int zup) {
                                izvezene.push_back(zup);
                                return s("x.mdb");
                            },
                        .uveziPovratnicuDobavljacu =
                            [&](const QString& fajl) {
                                uvezeni.push_back(fajl);
                                return povratnica(komision);
                            }});
    const int fl = povratnica(lager, 0, 0, fizicko);
    const int bezPib = povratnica(lager);
    const int pl =
        id("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB) VALUES ('Sa PIB', '101') "
           "RETURNING Pl_Id");
    const int saPib = povratnica(lager, 0, pl);
    test::OdgovoriIzbora o;
    selekcija(o);
    Lista f;
    f.Show();
    struct Slucaj {
        int red, zup;
        const char* poruka;  // nullptr: exported
    } const slucajevi[] = {{0, fl, "Prenos je trenutno obezbe|en samo za pravna lica!"},
                           {1, bezPib, "Dobavlja~ nema PIB!"},
                           {2, saPib, nullptr}};
    for (const Slucaj& c : slucajevi) {
        f.PostaviRed(c.red);
        ASSERT_EQ(f.tekuciId(), c.zup);
        poruke.poruke.clear();
        f.IzvozAccess();
        if (c.poruka) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
            EXPECT_EQ(poruke.poruke[0].naslov, s("Prenos"));
        } else {
            EXPECT_TRUE(poruke.poruke.empty());
        }
    }
    EXPECT_EQ(izvezene, std::vector<int>{saPib});
    for (const char* fajl : {"", "povratnica.txt", "mdb.xls", "Povratnica_Dobavljacu_3.MdB"}) {
        izbori::fajla().Path = QLatin1String(fajl);
        o.izbori[s("Izb_Fajla")] = {
            [fajl](QObject*) { izbori::fajla().Path = QLatin1String(fajl); }};
        f.UvozAccess();
    }
    EXPECT_EQ(uvezeni, std::vector<QString>{s("Povratnica_Dobavljacu_3.MdB")});
    EXPECT_EQ(f.brojRedova(), 4);
    f.close();
}

// The register's item rows in the shape the formal document takes.
RecordSet stavkeRegistra(std::initializer_list<QVector<QVariant>> redovi) {
    RecordSet st = RecordSet::napravi({{s("Sup_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {s("Sup_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sup_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Sup_Cena"), AdoTip::adDouble, 8},
                                       {s("Sup_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Sb_Broj"), AdoTip::adVarWChar, 100}});
    for (const QVector<QVariant>& r : redovi) st.dodajRed(r);
    st.zavrsiUcitavanje();
    return st;
}

// The item text with and without a serial number; the values and totals of cents.
TEST_F(PovratnicaListaDb, FormalnaStavkeIVrednosti) {
    const RecordSet l = stampaPovratnice::StavkeFormalne(
        stavkeRegistra({{1, 7, 1, s(" A1 "), s("Čokolada"), s("kom"), 2.5, 12.34, 15.0, s("SN-9")},
                        {2, 8, 2, s("B2"), s("Šećer"), s("kg"), 3.333, 99.99, 120.5, s("  ")}}));
    QStringList nazivi;
    for (RecordSet r = l.Clone(); !r.Eof(); r.MoveNext())
        nazivi << r.value(s("Rob_Naziv")).toString();
    EXPECT_EQ(nazivi, (QStringList{s("A1 Čokolada, Ser. SN-9"), s("B2 Šećer")}));
    const auto m = rptPovratnica_Dorazo::napravi().slozi(l);
    const auto p = m->stranica(0);
    ASSERT_TRUE(p);
    const auto vrednosti = p->objekta(s("fldNabavnaVrednost"));
    ASSERT_EQ(vrednosti.size(), 2u);
    EXPECT_EQ(vrednosti[0]->tekst, s("30,85"));
    EXPECT_EQ(vrednosti[1]->tekst, s("333,27"));
    EXPECT_EQ(p->prva(s("fldSumNabavna"))->tekst, s("364,12"));
    EXPECT_EQ(p->prva(s("fldSumProdajna"))->tekst, s("439,13"));
}

// 3.333 @ 99.99 and 2.5 @ 40.01 (a return has neither discount nor VAT), on both letterheads:
// each quantity as typed, quantity x price = value for purchase and selling prices, the totals
// the sums of the lines, nothing cut.
TEST_F(PovratnicaListaDb, FormalnaLinijeSeRacunaju) {
    const RecordSet l = stampaPovratnice::StavkeFormalne(
        stavkeRegistra({{1, 7, 1, s("A1"), s("Vijak"), s("kom"), 3.333, 99.99, 143.99, s("")},
                        {2, 8, 2, s("B2"), s("Matica"), s("kg"), 2.5, 40.01, 59.99, s("")}}));
    const int z = povratnica(lager);
    for (const char* tip : {"TIP 1", "TIP 2"}) {
        SCOPED_TRACE(tip);
        sesija().strTipIR = QLatin1String(tip);
        auto r = stampaPovratnice::Formalna(z);
        ASSERT_TRUE(r);
        const auto m = r->slozi(l);
        test::StraneIzgleda strane(*m);
        strane.KaoOtkucana({{3.333, 0, 0}, {2.5, 0, 0}}, QDate(2026, 6, 15));
        strane.LinijeSeRacunaju("fldKolicina", "fldProdajnaCena", "", "fldProdajnaVrednost");
        EXPECT_NEAR(strane.Broj("fldSumNabavna"), 3.333 * 99.99 + 2.5 * 40.01, 0.0101);
        EXPECT_NEAR(strane.Broj("fldSumProdajna"), 3.333 * 143.99 + 2.5 * 59.99, 0.0101);
    }
}

// The return's header, supplier and firm: the note shown only when not empty (CR LF as CR),
// "PIB: " or "JMBG: ", the e-mail's at sign as itself, the logo's file, and a return without
// a supplier prints nothing.
TEST_F(PovratnicaListaDb, FormalnaZaglavlje) {
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '101', Pl_EMail = 'ured@firma.rs' WHERE "
                        "Pl_Id = (SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1)"));
    Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PIB = '555' WHERE Pl_Id = :p"),
                {{s("p"), dobavljac}});
    Sql::izvrsi(db(), s("UPDATE Fizicka_Lica SET Fl_JMBG = '0101990' WHERE Fl_Id = :f"),
                {{s("f"), fizicko}});
    const int pl = povratnica(lager);
    const int fl = povratnica(lager, 0, 0, fizicko);
    Sql::izvrsi(db(), s("UPDATE Zu_Pov SET Zup_Napomena = :n WHERE Zup_Id = :z"),
                {{s("n"), s("prvi\r\ndrugi")}, {s("z"), pl}});
    Sql::izvrsi(db(), s("UPDATE Zu_Pov SET Zup_Napomena = '  ' WHERE Zup_Id = :z"), {{s("z"), fl}});
    QTemporaryDir slike;
    sesija().strSlikePath = slike.path();
    auto r = stampaPovratnice::Formalna(pl);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->objekat(s("txtPIB"))->tekst, s("PIB: 555"));
    EXPECT_TRUE(r->objekat(s("txtNapomena"))->vidljiv);
    EXPECT_EQ(r->objekat(s("txtNapomena"))->tekst, s("prvi\rdrugi"));
    EXPECT_EQ(r->objekat(s("lblRacun"))->tekst, s("Povratnica br. 001/26"));
    EXPECT_EQ(r->objekat(s("txtEmail"))->tekst, s("E-mail: ured@firma.rs"));
    EXPECT_EQ(r->objekat(s("imgLogo"))->putanja, QString());
    const auto tekstovi = test::tekstoviStrana(r->slozi(rptPovratnica_Dorazo::Primer()));
    EXPECT_TRUE(tekstovi.contains(s("E-mail: ured@firma.rs")));
    for (const char* ime : {"Logo.jpg", "Logo.bmp"}) {
        QFile f(slike.filePath(QLatin1String(ime)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_EQ(stampaPovratnice::Formalna(pl)->objekat(s("imgLogo"))->putanja,
                  slike.filePath(QLatin1String(ime)));
    }
    auto f = stampaPovratnice::Formalna(fl);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->objekat(s("txtPIB"))->tekst, s("JMBG: 0101990"));
    EXPECT_EQ(f->objekat(s("txtNaziv"))->tekst, s("Petrovic Ana"));
    EXPECT_FALSE(f->objekat(s("txtNapomena"))->vidljiv);
    const int bez = povratnica(lager, 0, 0, 0);
    EXPECT_FALSE(stampaPovratnice::Formalna(bez));
}

// "TIP 2" moves the letterhead by its measures on the drawn page; any other value keeps it.
TEST_F(PovratnicaListaDb, FormalnaTip2) {
    const int z = povratnica(lager);
    const auto strana = [&](const char* tip) {
        sesija().strTipIR = QLatin1String(tip);
        return stampaPovratnice::Formalna(z)->slozi(rptPovratnica_Dorazo::Primer())->stranica(0);
    };
    const auto obican = strana("TIP 1");
    const auto tip2 = strana("TIP 2");
    ASSERT_TRUE(obican && tip2);
    const auto mesto = [](const std::shared_ptr<const report::Stranica>& p, const char* ime) {
        const report::Stavka* st = p->prva(s(ime));
        return st ? st->mesto : QRect();
    };
    const QRect logo1 = mesto(obican, "boxLogo"), logo2 = mesto(tip2, "boxLogo");
    EXPECT_EQ(logo1.height(), 1400);
    EXPECT_EQ(logo2.top() + logo2.height() - logo1.top(), 2070);
    EXPECT_EQ(logo2.left() + logo2.width() - logo1.left(), 3250);
    EXPECT_EQ(mesto(tip2, "boxOsnovniPodaci").left() - logo1.left(), 3285);
    EXPECT_EQ(mesto(tip2, "boxMaticniPodaci").height(), 2070);
    EXPECT_EQ(mesto(tip2, "imgLogo").size(), QSize(3000, 1800));
    int pomak = 100;
    for (const char* ime : {"txtAdresaFirme", "txtTelefoni", "txtEmail", "lblTekRac"}) {
        SCOPED_TRACE(ime);
        EXPECT_EQ(mesto(tip2, ime).left() - logo1.left(), 3350);
        EXPECT_EQ(mesto(tip2, ime).top() - mesto(obican, ime).top(), pomak);
        EXPECT_EQ(mesto(tip2, ime).width() - mesto(obican, ime).width(), 800);
        pomak += 100;
    }
    pomak = 100;
    for (const char* ime : {"lblMaticniBroj", "txtMaticniBroj", "lblRegistarskiBroj",
                            "txtRegistarskiBroj", "lblSifraDelatnosti", "txtSifraDelatnosti",
                            "lblPoreskiBroj", "txtPoreskiBroj", "lblPDVBroj", "txtPDVBroj"}) {
        SCOPED_TRACE(ime);
        EXPECT_EQ(mesto(tip2, ime).top() - mesto(obican, ime).top(), pomak);
        if (QLatin1String(ime).startsWith(QLatin1String("txt"))) pomak += 100;
    }
}

// The location's returns of the period by tax rate: a return out of the period and one hidden
// by the filter are left out, the number counts every row the filter keeps, values of cents.
TEST_F(PovratnicaListaDb, ListaPoStopama) {
    const int a = roba(s("A1"), 3), b = roba(s("B1"), 2);
    const int z1 = povratnica(lager, 0, -1, 0, danPov(2026, 2, 1));
    stavkaPov(z1, a, 2.5, 12.34, 15);
    stavkaPov(z1, b, 3.333, 99.99, 120.5);
    const int z2 = povratnica(lager, 0, 0, fizicko, danPov(2026, 3, 1));
    stavkaPov(z2, a, 1, 10, 11.8);
    const int z3 = povratnica(lager, 0, -1, 0, danPov(2026, 4, 1));
    stavkaPov(z3, a, 1, 1, 1.18);
    const int drugi = povratnica(veleprodaja, 0, -1, 0, danPov(2026, 4, 2));
    stavkaPov(drugi, a, 1, 1, 1);
    const auto redovi = [](const RecordSet& l) {
        QStringList r;
        for (RecordSet x = l.Clone(); !x.Eof(); x.MoveNext())
            r << x.value(s("RedBr")).toString() + u'@' + x.value(s("Poreska_Stopa")).toString() +
                     u' ' + x.value(s("Osnov")).toString().right(6);
        return r;
    };
    const auto bezFl = [](const RecordSet& r) {
        return !r.value(s("Dobavljac")).toString().startsWith(s("FL:"));
    };
    const RecordSet sve =
        stampaPovratnice::PoStopama(lager, QDate(2026, 1, 1), QDate(2026, 3, 31), {});
    EXPECT_EQ(redovi(sve), (QStringList{s("1@8 001/26"), s("2@18 001/26"), s("3@18 002/26")}));
    const RecordSet l =
        stampaPovratnice::PoStopama(lager, QDate(2026, 1, 1), QDate(2026, 4, 1), bezFl);
    EXPECT_EQ(redovi(l), (QStringList{s("1@8 001/26"), s("2@18 001/26"), s("3@18 003/26")}));
    RecordSet r = l.Clone();
    r.MoveFirst();
    r.MoveNext();
    EXPECT_NEAR(r.value(s("Nabavna_Vrednost")).toDouble(), 30.85, 1e-9);
    EXPECT_NEAR(r.value(s("Prodajna_Vrednost")).toDouble(), 37.5, 1e-9);
    EXPECT_NEAR(r.value(s("Iznos_Poreza")).toDouble(), 37.5 * 18 / 118, 1e-9);
    EXPECT_NEAR(r.value(s("Prodajna_Vrednost_Bez_PDV")).toDouble(), 37.5 * 100 / 118, 1e-9);
    r.MovePrevious();
    EXPECT_NEAR(r.value(s("Nabavna_Vrednost")).toDouble(), 3.333 * 99.99, 1e-9);
    // Through the register: its location, period and filter, the period's caption.
    std::shared_ptr<report::StranicaModel> predat;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { predat = m; });
    test::OdgovoriIzbora o;
    selekcija(o, 0, lager);
    Lista f;
    f.Show();
    f.PrikaziFilter(true);
    f.txtFilter(1)->setText(s("PL:"));
    f.StampajPoStopama();
    ASSERT_TRUE(predat);
    const QStringList t = test::tekstoviStrana(predat);
    EXPECT_TRUE(t.contains(s("Za razdoblje: 01.01.2026, do: 31.12.2026")));
    EXPECT_EQ(predat->brojStrana(), 1);
    f.close();
}

}  // namespace
