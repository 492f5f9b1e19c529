// The goods receipt register: the row rule of the selection as a table, the register on one
// receipt whatever its period and series, the opening selection and its cancel, the supplier
// label, the lines' typing by the posted flag, the refusals of change and delete, the hidden
// price columns after a column choice, totals, and the one-receipt print in the normal and the
// "BREM" form with cents and a fractional quantity.
#include "core/Modalno.h"
#include "data/Sesija.h"
#include "sales/prijemnice/F_Zak_Det.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/SelekcijaPrijemnica.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QTableView>
#include "data/Tekst.h"

using namespace zorel;

namespace {

using sales::prijemnice::SelekcijaPrijemnica;

RecordSet redPrijemnice(QVariant zlg, QVariant mag, QVariant pl, QVariant fl, QVariant kom,
                        QVariant datum, QVariant rbr) {
    RecordSet r = RecordSet::napravi({{s("Zlg_Id"), AdoTip::adInteger, 4},
                                      {s("Mag_Id"), AdoTip::adInteger, 4},
                                      {s("Pl_Id"), AdoTip::adInteger, 4},
                                      {s("Fl_Id"), AdoTip::adInteger, 4},
                                      {s("Fl_Id_Komercijalista"), AdoTip::adInteger, 4},
                                      {s("Zup_Datum"), AdoTip::adDate, 8},
                                      {s("Zup_Red_Br"), AdoTip::adInteger, 4}});
    r.dodajRed({zlg, mag, pl, fl, kom, datum, rbr});
    r.zavrsiUcitavanje();
    return r;
}

// A set restriction keeps only the rows that meet it; an empty field does not meet it.
TEST(SelekcijaPrijemnica, PravilaReda) {
    const QVariant dan = QDateTime(QDate(2026, 6, 10), QTime(0, 0));
    const RecordSet pravno = redPrijemnice(1, 2, 3, QVariant(), 4, dan, 7);
    const RecordSet fizicko =
        redPrijemnice(1, QVariant(), QVariant(), 5, QVariant(), QVariant(), 7);
    struct Slucaj {
        const char* opis;
        std::function<void(SelekcijaPrijemnica&)> postavi;
        bool pravno, fizicko;
    };
    const Slucaj slucajevi[] = {
        {"bez uslova", [](SelekcijaPrijemnica&) {}, true, true},
        {"lager", [](SelekcijaPrijemnica& x) { x.zlgId = 1; }, true, true},
        {"drugi lager", [](SelekcijaPrijemnica& x) { x.zlgId = 9; }, false, false},
        {"magacin", [](SelekcijaPrijemnica& x) { x.magId = 2; }, true, false},
        {"dobavljac", [](SelekcijaPrijemnica& x) { x.plId = 3; }, true, false},
        {"komercijalista", [](SelekcijaPrijemnica& x) { x.flIdKomercijalista = 4; }, true, false},
        {"period", [](SelekcijaPrijemnica& x) { x.od = QDate(2026, 6, 10); }, true, false},
        {"pre perioda", [](SelekcijaPrijemnica& x) { x.od = QDate(2026, 6, 11); }, false, false},
        {"posle perioda", [](SelekcijaPrijemnica& x) { x.doDana = QDate(2026, 6, 9); }, false,
         false},
        {"pl", [](SelekcijaPrijemnica& x) { x.tip = s("pl"); }, true, false},
        {"fl", [](SelekcijaPrijemnica& x) { x.tip = s("fl"); }, false, true},
        {"od broja", [](SelekcijaPrijemnica& x) { x.rbrOd = 8; }, false, false},
        {"do broja", [](SelekcijaPrijemnica& x) { x.rbrDo = 6; }, false, false},
        {"u rasponu",
         [](SelekcijaPrijemnica& x) {
             x.rbrOd = 7;
             x.rbrDo = 7;
         },
         true, true},
        {"vrsta nabavke ne ogranicava", [](SelekcijaPrijemnica& x) { x.vnId = 3; }, true, true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        SelekcijaPrijemnica sel;
        c.postavi(sel);
        EXPECT_EQ(sales::prijemnice::ProveriZaglavlje(sel, false, pravno), c.pravno);
        EXPECT_EQ(sales::prijemnice::ProveriZaglavlje(sel, false, fizicko), c.fizicko);
    }
    // One receipt: the period is not tested.
    SelekcijaPrijemnica sel;
    sel.od = QDate(2027, 1, 1);
    EXPECT_TRUE(sales::prijemnice::ProveriZaglavlje(sel, true, pravno));
}

class PrijemnicaRegistarDb : public test::PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        dobavljac =
            id(s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D1', "
                 "'Dobavljac') RETURNING Pl_Id"));
        Modalno::postaviRukovaoca([this](QObject* o) {
            dijalozi << o->objectName();
            if (auto* sel = qobject_cast<F_Zak_Sel*>(o)) {
                sel->blnSelektovati = selektovati;
                return selektovati ? 1 : 0;
            }
            if (auto* v = qobject_cast<Izv_Opsti*>(o)) modeli.push_back(v->rptIzvor);
            return 0;
        });
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        sesija().blnPotpunoZakljucavanje = false;
        PrijemnicaDb::TearDown();
    }
    static bool skrivena(QTableView* g, const char* polje) {
        for (const modRs::KolonaGrida& k : modRs::Kolone(g))
            if (k.polje.compare(QLatin1String(polje), Qt::CaseInsensitive) == 0) return !k.vidljiva;
        return true;
    }
    QString tekst(size_t i) {
        QStringList t;
        for (const auto& st : modeli.at(i)->stranica(0)->stavke) t << st.tekst;
        return t.join(QLatin1Char('|'));
    }
    void postaviPl(int zup) {
        Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Pl_Id = :p WHERE Zup_Id = :z"),
                    {{s("p"), dobavljac}, {s("z"), zup}});
    }

    int dobavljac = 0;
    bool selektovati = true;
    QStringList dijalozi;
    std::vector<std::shared_ptr<report::StranicaModel>> modeli;
};

// Opened on a foreign receipt of another year: that one alone, no selection asked. From the
// menu the selection comes first; cancelled, the register closes.
TEST_F(PrijemnicaRegistarDb, JednaIliSelekcija) {
    const int stara = prijemnica(lager, true, false, QDateTime(QDate(2019, 2, 3), QTime(0, 0)));
    const int ova = prijemnica(lager);
    postaviPl(ova);
    {
        F_Zak_Lista f;
        f.postaviZupId(stara);
        f.Show();
        EXPECT_TRUE(dijalozi.isEmpty());
        ASSERT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.tekuciId(), stara);
        EXPECT_EQ(f.vrednost(s("Pl_Naziv")).toString(), s("FL:"));
    }
    {
        F_Zak_Lista f;
        f.Show();
        EXPECT_EQ(dijalozi, QStringList{s("F_Zak_Sel")});
        ASSERT_EQ(f.brojRedova(), 1);
        EXPECT_EQ(f.tekuciId(), ova);
        EXPECT_EQ(f.vrednost(s("Pl_Naziv")).toString(), s("PL:Dobavljac"));
        EXPECT_EQ(f.tekstStatusa(), s("1-i od 1"));
        // A later cancelled selection leaves the list as it was.
        selektovati = false;
        EXPECT_FALSE(f.Selekcija());
        EXPECT_EQ(f.brojRedova(), 1);
    }
    F_Zak_Lista f;
    f.Show();
    EXPECT_FALSE(f.isVisible());
}

// The lines are typed into only while the receipt is not posted; a posted one is not
// deleted, nor changed under full locking; "NORVO TIM" leaves a receipt with lines alone.
TEST_F(PrijemnicaRegistarDb, IzmenaIBrisanje) {
    const int rob = roba(s("A1"));
    const int zup = prijemnica(lager);
    stavka(zup, rob, 2, 10);
    F_Zak_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_TRUE(f.MozeIzmena());
    EXPECT_NE(f.gridStavki()->editTriggers(), QAbstractItemView::NoEditTriggers);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Proknjizeno = -1 WHERE Zup_Id = :z"),
                {{s("z"), zup}});
    f.Ucitaj();
    EXPECT_FALSE(f.MozeIzmena());
    EXPECT_EQ(f.gridStavki()->editTriggers(), QAbstractItemView::NoEditTriggers);

    poruke.poruke.clear();
    f.Komanda(s("Brisi"));
    EXPECT_EQ(poslednja(), s("Dokument je proknji`en"));
    dijalozi.clear();
    f.Komanda(s("Izmeni"));
    EXPECT_EQ(dijalozi, QStringList{s("F_Zak_Det")});
    sesija().blnPotpunoZakljucavanje = true;
    dijalozi.clear();
    poruke.poruke.clear();
    f.Komanda(s("Izmeni"));
    EXPECT_TRUE(dijalozi.isEmpty());
    EXPECT_EQ(poslednja(), s("Dokument je proknji`en"));

    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Proknjizeno = 0"));
    sesija().strTipIR = s("NORVO TIM");
    poruke.poruke.clear();
    f.Komanda(s("Brisi"));
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), 1);
    Sql::izvrsi(db(), s("DELETE FROM Su_Pri"));
    poruke.odgovori = {modOpsti::IzlazDa};
    f.Komanda(s("Brisi"));
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, s("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke.back().naslov, s("Prijemnica"));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri"), 0);
    EXPECT_EQ(f.brojRedova(), 0);
    EXPECT_EQ(f.tekstStatusa(), QString());
}

// With prices hidden the value, tax and price columns stay hidden after a column choice,
// "Rab  %" and "PDV" of the lines stay shown; the selling-price line columns are narrow at a
// location kept at purchase prices.
TEST_F(PrijemnicaRegistarDb, SkriveneCene) {
    const int zup = prijemnica(veleprodaja);
    stavka(zup, roba(s("A1")), 1, 2);
    F_Zak_Lista f;
    f.blnSakritiCene = true;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    const auto proveri = [&] {
        for (const char* p :
             {"Zup_Vrednost", "Porez", "Nabavna_Vrednost_Sa_PDV", "Prodajna_Vrednost"})
            EXPECT_TRUE(skrivena(f.grid(), p)) << p;
        EXPECT_FALSE(skrivena(f.grid(), "Zup_BR_DOK"));
        for (const char* p :
             {"Sup_Nab_Cen", "Sup_Neto_Cen", "Sup_Porez", "Nab_Cena_Sa_PDV", "Sup_Vrednost",
              "Sup_Prod_Cen", "Sup_Prodajna_Vrednost", "Sup_Odbija_PDV"})
            EXPECT_TRUE(skrivena(f.gridStavki(), p)) << p;
        EXPECT_FALSE(skrivena(f.gridStavki(), "Sup_Rabat"));
        EXPECT_FALSE(skrivena(f.gridStavki(), "Por_Stopa"));
    };
    proveri();
    QAction* kolone = f.findChild<QAction*>(s("mnuKoloneZaglavlja"));
    ASSERT_NE(kolone, nullptr);
    kolone->trigger();
    proveri();
    f.findChild<QAction*>(s("mnuKoloneStavki"))->trigger();
    proveri();

    int sirina = 0;
    for (const modRs::KolonaGrida& k : f.opis().koloneStavki)
        if (k.polje == s("Sup_Prod_Cen")) sirina = k.sirina;
    EXPECT_EQ(sirina, 50);
}

// The totals cover the four value columns; the one-receipt print shows its number, the note
// on one line and the line value with cents (3.333 x 99.99); under "BREM" without prices,
// rebate, rate and tax, with four decimals and the warehouse signatures. The row keeps its
// ordinal afterwards.
TEST_F(PrijemnicaRegistarDb, StampaJednePrijemnice) {
    const int zup = prijemnica(veleprodaja);
    postaviPl(zup);
    Sql::izvrsi(db(), s("UPDATE Zu_Pri SET Zup_Napomena = :n"), {{s("n"), s("prvi\ndrugi")}});
    stavka(zup, roba(s("A1")), 3.333, 99.99);
    F_Zak_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_NEAR(f.vrednost(s("Zup_Vrednost")).toDouble(), 333.27, 1e-9);  // to the cent
    f.StampajPrijemnicu();
    ASSERT_EQ(modeli.size(), 1u);
    const QString obicna = tekst(0);
    EXPECT_TRUE(obicna.contains(s("Prijemnica br. 1"))) << obicna.toStdString();
    EXPECT_TRUE(obicna.contains(s("prvidrugi"))) << obicna.toStdString();
    EXPECT_TRUE(obicna.contains(s("333,27"))) << obicna.toStdString();
    EXPECT_TRUE(obicna.contains(s("|3,333|"))) << obicna.toStdString();
    EXPECT_TRUE(obicna.contains(s("Nalog izdao"))) << obicna.toStdString();
    EXPECT_EQ(f.vrednost(s("Zup_Red_Br")).toInt(), 1);

    sesija().strVrstaDelatnosti = s("BREM");
    F_Zak_Lista b;
    b.Show();
    b.StampajPrijemnicu();
    ASSERT_EQ(modeli.size(), 2u);
    const QString brem = tekst(1);
    EXPECT_TRUE(brem.contains(s("|3,333|"))) << brem.toStdString();
    EXPECT_TRUE(brem.contains(s("|333,27|"))) << brem.toStdString();  // stored to the cent
    EXPECT_FALSE(brem.contains(s("99,9900"))) << brem.toStdString();
    EXPECT_TRUE(brem.contains(s("Primio"))) << brem.toStdString();
    EXPECT_TRUE(brem.contains(s("Odobrio"))) << brem.toStdString();
    EXPECT_FALSE(brem.contains(s("Nalog izdao"))) << brem.toStdString();

    // Every listed receipt, and the list print without selection lines.
    b.StampajSve();
    EXPECT_EQ(modeli.size(), 3u);
    b.Stampaj();
    ASSERT_EQ(modeli.size(), 4u);
    EXPECT_TRUE(tekst(3).contains(s("Lista prijemnica"))) << tekst(3).toStdString();
    EXPECT_FALSE(tekst(3).contains(s("Od: "))) << tekst(3).toStdString();
}

// "Novi dokument": the saved receipt joins the list as the current row and the lines area is
// shown; a cancelled entry adds nothing. "Sum" totals the four value columns with cents.
TEST_F(PrijemnicaRegistarDb, NovaISume) {
    const int prva = prijemnica(lager);
    stavka(prva, roba(s("A1")), 3.333, 99.99);
    F_Zak_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    f.PrikaziStavke();
    EXPECT_FALSE(StavkeRegistra::prikazane(&f));
    int nova = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* d = qobject_cast<F_Zak_Det*>(o)) {
            EXPECT_EQ(d->EditMod, 2);
            d->Zup_Id = nova;
        }
        return nova > 0 ? 1 : 0;
    });
    f.Komanda(s("Dodaj"));
    EXPECT_EQ(f.brojRedova(), 1);
    EXPECT_TRUE(StavkeRegistra::prikazane(&f));
    nova = prijemnica(lager);
    f.Komanda(s("Dodaj"));
    ASSERT_EQ(f.brojRedova(), 2);
    EXPECT_EQ(f.tekuciId(), nova);

    RecordSet zbir;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (auto* p = qobject_cast<Pre_Sume*>(o)) zbir = p->rsZbir.Clone();
        return 0;
    });
    f.Komanda(s("Sum"));
    ASSERT_TRUE(zbir.IsOpen());
    QStringList polja;
    double vrednost = 0;
    for (RecordSet z = zbir; !z.Eof(); z.MoveNext()) {
        polja << z.value(s("Naziv")).toString();
        if (z.value(s("Naziv")).toString() == s("Zup_Vrednost"))
            vrednost = z.value(s("Vrednost")).toDouble();
    }
    EXPECT_EQ(polja, (QStringList{s("Zup_Vrednost"), s("Porez"), s("Nabavna_Vrednost_Sa_PDV"),
                                  s("Prodajna_Vrednost")}));
    EXPECT_NEAR(vrednost, 333.27, 1e-9);  // 333.26667 to the cent
}

// Service mode shows the forced commands and the renumbering, the bookshop kind the rebate copy,
// one-way posting disables unposting; "BREM" gives quantity and purchase value four decimals.
TEST_F(PrijemnicaRegistarDb, MeniPoRezimu) {
    prijemnica(lager);
    struct Slucaj {
        bool servis, jednosmerno;
        const char* vrsta;
    } const slucajevi[] = {{false, false, ""}, {true, true, "KNJIZARA"}, {false, true, "BREM"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.vrsta);
        sesija().blnServisniRezim = c.servis;
        sesija().blnJednosmernoKnjizenje = c.jednosmerno;
        sesija().strVrstaDelatnosti = QLatin1String(c.vrsta);
        F_Zak_Lista f;
        f.Show();
        const auto akcija = [&](const char* ime) {
            QAction* a = f.findChild<QAction*>(QLatin1String(ime));
            EXPECT_NE(a, nullptr) << ime;
            return a;
        };
        for (const char* ime : {"mnuNasilnaCrta", "mnuNasilnoKnjizenje", "mnuNasilnoRasknjizavanje",
                                "mnuRenumeracija"})
            EXPECT_EQ(akcija(ime)->isVisible(), c.servis) << ime;
        EXPECT_EQ(akcija("mnuKopiranjeRabata")->isVisible(), QLatin1String(c.vrsta) == "KNJIZARA");
        EXPECT_EQ(akcija("mnuRasknjizi")->isEnabled(), !c.jednosmerno);
        EXPECT_EQ(akcija("mnuRasknjizavanjeIzFinansijskog")->isEnabled(), !c.jednosmerno);
        EXPECT_TRUE(akcija("mnuKnjizenje")->isEnabled());
        const QString cetiri = QLatin1String(c.vrsta) == "BREM" ? s("##,##0.0000") : s("##,##0.00");
        for (const modRs::KolonaGrida& k : f.opis().koloneStavki)
            if (k.polje == s("Sup_Kolicina") || k.polje == s("Sup_Vrednost"))
                EXPECT_EQ(k.format, cetiri) << k.polje.toStdString();
        // The copy into a transfer of a receipt without lines: nothing asked, nothing written.
        poruke.poruke.clear();
        akcija("mnuKopiPriUPren")->trigger();
        EXPECT_TRUE(poruke.poruke.empty());
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Pren"), 0);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zu_Pri WHERE Zup_Proknjizeno <> 0"), 0);
    }
    sesija().blnServisniRezim = false;
    sesija().blnJednosmernoKnjizenje = false;
}

// The serial numbers of the current line, modally, with the document code and the line.
TEST_F(PrijemnicaRegistarDb, SerijskiBrojeviStavke) {
    const int zup = prijemnica(lager);
    const int sup = stavka(zup, roba(s("A1")), 1, 2);
    F_Zak_Lista f;
    f.Show();
    QString dok;
    int ident = 0;
    Modalno::postaviRukovaoca([&](QObject* o) {
        if (o->objectName() != s("F_Serijski_Brojevi")) return 0;
        dok = o->property("strDok").toString();
        ident = o->property("lngIdent").toInt();
        return 0;
    });
    f.findChild<QAction*>(s("mnuSerijskiBrojevi"))->trigger();
    EXPECT_EQ(dok, s("PRI"));
    EXPECT_EQ(ident, sup);
}

}  // namespace
