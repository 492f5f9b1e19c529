// The commands of the outgoing invoice book on its rows: the delete refusals in their order,
// change under full locking, posting from the current row to the last, the buyer's card, the
// lower panel's grids and advances, the tax check and renumbering in one transaction.
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/TestKuka.h"
#include "sales/knjiga/AlatiKnjigeIR.h"
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "sales/knjiga/PanelKnjige.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "tests/sales/knjiga/KnjigaIR.h"
#include "ui/izvoz/Registracija.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

using namespace zorel;

namespace {

class IrKnjigaKomandeDb : public test::KnjigaIRDb {
  protected:
    void SetUp() override {
        KnjigaIRDb::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().blnServisniRezim = false;
        sesija().blnPotpunoZakljucavanje = false;
        sesija().blnSerijskiBrojevi = false;
        sesija().strVrstaDelatnosti.clear();
        sesija().lngKomId = 0;
        KnjigaIRDb::TearDown();
    }
    void postavi(int zirId, const char* polje, const QVariant& v) {
        Sql::izvrsi(db(), t("UPDATE Zi_Rac SET ") + t(polje) + t(" = :v WHERE Zir_Id = :z"),
                    {{t("v"), v}, {t("z"), zirId}});
    }
    int polje(int zirId, const char* ime) {
        return Sql::skalar(db(), t("SELECT ") + t(ime) + t(" FROM Zi_Rac WHERE Zir_Id = :z"),
                           {{t("z"), zirId}})
            .toInt();
    }
    int lager() {
        return id(
            "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 1, 'M') "
            "RETURNING Zlg_Id");
    }
    std::vector<QString> tekstovi() const {
        std::vector<QString> r;
        for (const auto& p : poruke.poruke) r.push_back(p.naslov + t(": ") + p.tekst);
        return r;
    }
};

// The refusals in their order, the question last; only "Da" deletes.
TEST_F(IrKnjigaKomandeDb, BrisanjeRedomOdbijanja) {
    const int zlg = lager();
    const struct {
        const char* opis;
        bool fin, robno, lokacija, serijski, farm;
        int odgovor;
        std::vector<QString> poruke;
        bool obrisan;
    } slucajevi[] = {
        {"posted to the ledger, a goods invoice too",
         true,
         true,
         true,
         true,
         false,
         0,
         {t("Knjiga izlaznih racuna: Dokument je proknji`en")},
         false},
        {"posted to stock",
         false,
         true,
         false,
         false,
         false,
         0,
         {t("Brisanje: Ovo je robni ra~un!")},
         false},
        {"a location under serial numbers",
         false,
         false,
         true,
         true,
         false,
         0,
         {t("Brisanje: Ovo je robni ra~un!")},
         false},
        {"a location in a pharmacy",
         false,
         false,
         true,
         false,
         true,
         0,
         {t("Brisanje: Ovo je robni ra~un!")},
         false},
        {"serial numbers without a location, Ne",
         false,
         false,
         false,
         true,
         false,
         modOpsti::IzlazNe,
         {t("Izlazni ra~un: Jeste li sigurni?")},
         false},
        {"a location alone, the question closed",
         false,
         false,
         true,
         false,
         false,
         5,
         {t("Izlazni ra~un: Jeste li sigurni?")},
         false},
        {"a value-only entry, Da",
         false,
         false,
         false,
         false,
         false,
         modOpsti::IzlazDa,
         {t("Izlazni ra~un: Jeste li sigurni?")},
         true},
    };
    int rbr = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int z = racun({.redBr = ++rbr,
                             .pl = kupac,
                             .porId = test::kPor20,
                             .vrednost = 333.27,
                             .porez = 55.55,
                             .prihodi = {{test::kPor20, 333.27, 55.55, 3.333 * 99.99}}});
        postavi(z, "Zir_Proknjizeno_Fin", c.fin ? -1 : 0);
        postavi(z, "Zir_Proknjizeno", c.robno ? -1 : 0);
        postavi(z, "Zlg_Id", c.lokacija ? QVariant(zlg) : QVariant());
        sesija().blnSerijskiBrojevi = c.serijski;
        sesija().strVrstaDelatnosti = c.farm ? t("FARM") : QString();
        F_Ir_Knjiga k;
        otvoriKnjigu(k);
        naRacun(k, z);
        const int redova = k.brojRedova();
        poruke.poruke.clear();
        poruke.odgovori = {c.odgovor};
        k.Komanda(t("Brisi"));
        EXPECT_EQ(tekstovi(), c.poruke);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zi_Rac WHERE Zir_Id = :z", {{t("z"), z}}),
                  c.obrisan ? 0 : 1);
        EXPECT_EQ(id("SELECT COUNT(*) FROM Ir_Prihodi WHERE Zir_Id = :z", {{t("z"), z}}),
                  c.obrisan ? 0 : 1);
        EXPECT_EQ(k.brojRedova(), c.obrisan ? redova - 1 : redova);
        k.close();
    }
}

// Adding works on an empty view; a new invoice the column filter hides clears the filter and
// becomes current; a cancelled entry adds nothing.
TEST_F(IrKnjigaKomandeDb, Dodavanje) {
    F_Ir_Knjiga k;
    otvoriKnjigu(k);
    ASSERT_EQ(k.brojRedova(), 0);
    int novi = 0;
    const auto unos = [&](int pl, int rbr) {
        izbori[t("F_Ir_Knjiga_Det")].push_back([this, pl, rbr, &novi](QObject* o) {
            EXPECT_EQ(o->property("EditMod").toInt(), 2);
            EXPECT_EQ(o->property("Zir_Id").toInt(), 0);
            EXPECT_FALSE(o->property("blnInostrani").toBool());
            if (pl == 0) return;
            novi = racun({.redBr = rbr, .pl = pl, .vrednost = 333.27, .porez = 55.55});
            o->setProperty("Zir_Id", novi);
        });
    };
    unos(kupac, 1);
    k.Komanda(t("Dodaj"));
    ASSERT_EQ(k.brojRedova(), 1);
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), novi);
    unos(0, 0);
    k.Komanda(t("Dodaj"));
    EXPECT_EQ(k.brojRedova(), 1);
    // Filtered to another buyer: nothing shows; the new invoice is shown with the filter gone.
    k.PrikaziFilter(true);
    k.txtFilter(2)->setText(t("Drugi"));
    ASSERT_EQ(k.brojRedova(), 0);
    unos(kupac, 2);
    k.Komanda(t("Dodaj"));
    EXPECT_FALSE(k.filterPrikazan());
    ASSERT_EQ(k.brojRedova(), 2);
    EXPECT_EQ(k.vrednost(t("Zir_ID")).toInt(), novi);
    EXPECT_NEAR(k.vrednost(t("Zir_Vrednost")).toDouble(), 333.27, 1e-9);
    k.close();
}

// The export takes the standard view's columns whichever view is shown, under its title.
TEST_F(IrKnjigaKomandeDb, IzvozUExcel) {
    racun({.pl = kupac, .vrednost = 333.27, .porez = 55.55});
    std::vector<Registar::IzlazListe> izlaz;
    Registar::postaviExcel([&](const Registar::IzlazListe& l) { izlaz.push_back(l); });
    F_Ir_Knjiga k;
    otvoriKnjigu(k);
    k.PrikaziTip(F_Ir_Knjiga::Prikaz::Poreski);
    const auto polja = [](const modRs::KoloneGrida& kolone) {
        QStringList l;
        for (const modRs::KolonaGrida& c : kolone)
            if (c.vidljiva) l << c.polje.toLower();  // the grid spells them as the model does
        return l;
    };
    const QStringList poreski = polja(modRs::Kolone(k.grid()));
    k.findChild<QAction*>(t("mnuExcel"))->trigger();
    ui::izvoz::PoveziIzvozRegistara();
    ASSERT_EQ(izlaz.size(), 1u);
    EXPECT_EQ(izlaz[0].naslov, t("Knjiga izlaznih računa"));
    EXPECT_EQ(polja(izlaz[0].kolone),
              polja(F_Ir_Knjiga::kolone(F_Ir_Knjiga::Prikaz::Standardni, false)));
    EXPECT_EQ(izlaz[0].redovi.RecordCount(), 1);
    EXPECT_EQ(polja(modRs::Kolone(k.grid())), poreski);
    k.close();
}

// Full locking refuses a posted invoice with two errors and opens nothing; without it the entry
// form opens in change mode on the row.
TEST_F(IrKnjigaKomandeDb, IzmenaPodZakljucavanjem) {
    const int z = racun({.pl = kupac, .vrednost = 120.01, .porez = 20.00});
    postavi(z, "Zir_Proknjizeno_Fin", -1);
    const struct {
        bool zakljucavanje, proknjizen;
        bool otvara;
    } slucajevi[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(testing::Message() << c.zakljucavanje << c.proknjizen);
        postavi(z, "Zir_Proknjizeno_Fin", c.proknjizen ? -1 : 0);
        sesija().blnPotpunoZakljucavanje = c.zakljucavanje;
        F_Ir_Knjiga k;
        otvoriKnjigu(k);
        naRacun(k, z);
        int mod = -1, zirId = -1;
        izbori[t("F_Ir_Knjiga_Det")].push_back([&](QObject* o) {
            mod = o->property("EditMod").toInt();
            zirId = o->property("Zir_Id").toInt();
        });
        poruke.poruke.clear();
        prikazane.clear();
        k.Komanda(t("Izmeni"));
        const bool otvoren =
            std::find(prikazane.begin(), prikazane.end(), t("F_Ir_Knjiga_Det")) != prikazane.end();
        EXPECT_EQ(otvoren, c.otvara);
        if (c.otvara) {
            EXPECT_TRUE(poruke.poruke.empty());
            EXPECT_EQ(mod, 1);
            EXPECT_EQ(zirId, z);
        } else {
            EXPECT_EQ(tekstovi(), (std::vector<QString>{t("IR: Ra~un je proknji`en!"),
                                                        t("IR: Izmena nije dozvoljena!")}));
        }
        izbori[t("F_Ir_Knjiga_Det")].clear();
        k.close();
    }
}

// "Proknjizi sve" from the fifth of ten rows: rows 5 to 10 asked of the engine without the offer,
// a warning for each of the two already posted; "Rasknjizi sve" from the ninth: rows 9 and 10.
TEST_F(IrKnjigaKomandeDb, KnjizenjeOdTekucegReda) {
    std::vector<int> ids;
    for (int i = 1; i <= 10; ++i)
        ids.push_back(racun(
            {.redBr = i, .brDok = "R", .pl = kupac, .vrednost = 100.01 * i, .porez = 16.67 * i}));
    // Each with a goods line to post (3.333 at 99.99).
    const int rob =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 4, "
           "1, 'A', 'A') RETURNING Rob_Id");
    for (int z : ids)
        Sql::izvrsi(db(),
                    t("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Kolicina, Sir_Cena, "
                      "Sir_Porez, Sir_Vrednost) VALUES (:z, :r, 4, 3.333, 99.99, 66.65, 399.92)"),
                    {{t("z"), z}, {t("r"), rob}});
    postavi(ids[6], "Zir_Proknjizeno_Fin", -1);
    postavi(ids[8], "Zir_Proknjizeno_Fin", -1);
    const FinansijskoKnjizenje::Motor pravi = FinansijskoKnjizenje::motor();
    std::vector<int> knjizeni, rasknjizeni;
    bool ponuda = false;
    FinansijskoKnjizenje::postavi(
        {.Proknjizi =
             [&](const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka&) {
                 EXPECT_EQ(z.strDokOznaka, t("IR"));
                 EXPECT_EQ(z.strProknjizenoPolje, t("Zir_Proknjizeno_Fin"));
                 ponuda |= z.blnOtvoriti;
                 knjizeni.push_back(z.lngId);
                 postavi(z.lngId, "Zir_Proknjizeno_Fin", -1);
                 return 1;
             },
         .Rasknjizi =
             [&](const FinansijskoKnjizenje::Zahtev& z, FinansijskoKnjizenje::Odluka&) {
                 rasknjizeni.push_back(z.lngId);
                 postavi(z.lngId, "Zir_Proknjizeno_Fin", 0);
                 return true;
             },
         .ProknjiziStari = {}});
    F_Ir_Knjiga k;
    otvoriKnjigu(k);
    ASSERT_EQ(k.brojRedova(), 10);
    k.PostaviRed(4);
    poruke.poruke.clear();
    k.findChild<QAction*>(t("mnuProknjiziSve"))->trigger();
    EXPECT_EQ(knjizeni, (std::vector<int>{ids[4], ids[5], ids[7], ids[9]}));
    EXPECT_FALSE(ponuda);
    EXPECT_EQ(tekstovi(),
              (std::vector<QString>(2, t("Izlazni ra~un: Dokument je ve} proknji`en"))));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(polje(ids[i], "Zir_Proknjizeno_Fin") != 0, i >= 4) << i;
    // The rows show the stored flag.
    k.PostaviRed(5);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(k.vrednost(t("Zir_Proknjizeno_Fin"))));
    k.PostaviRed(8);
    poruke.poruke.clear();
    k.findChild<QAction*>(t("mnuRasknjiziSve"))->trigger();
    EXPECT_EQ(rasknjizeni, (std::vector<int>{ids[8], ids[9]}));
    EXPECT_TRUE(poruke.poruke.empty());
    // One row: the warnings of a posted and of an unposted row.
    k.PostaviRed(9);
    poruke.poruke.clear();
    k.RasknjiziRed();
    k.PostaviRed(0);
    k.ProknjiziRed(true);
    EXPECT_TRUE(ponuda);
    k.ProknjiziRed(true);
    EXPECT_EQ(tekstovi(), (std::vector<QString>{t("Izlazni ra~un: Dokument nije proknji`en"),
                                                t("Izlazni ra~un: Dokument je ve} proknji`en")}));
    FinansijskoKnjizenje::postavi(pravi);
    k.close();
}

// The rows a walk reads back at once are the rows read one by one: an entry of the header's
// value and rate, one of revenue lines at two rates, a foreign one with a payment, each
// book; an invoice not found, or not asked for, has none.
TEST_F(IrKnjigaKomandeDb, RedoviProcitaniZajednoKaoJedanPoJedan) {
    const int a = racun({.redBr = 1, .pl = kupac, .porId = 4, .vrednost = 120.01, .porez = 20.0});
    const int b = racun({.redBr = 2,
                         .pl = kupac,
                         .vrednost = 509.93,
                         .porez = 76.65,
                         .prihodi = {{4, 399.92, 66.65, 250.13}, {5, 110.01, 10.0, 0}}});
    const int c = racun({.redBr = 3,
                         .pl = stranac,
                         .porId = 5,
                         .vrednost = 333.27,
                         .porez = 30.3,
                         .kurs = 117.25,
                         .ino = -1});
    Sql::izvrsi(db(), t("INSERT INTO Uplate (Zir_Id, Upl_Potrazuje) VALUES (:z, 100.01)"),
                {{t("z"), c}});
    const int nema = c + 1000;
    for (const bool ino : {false, true}) {
        const knjigaIzlaznih::RedoviKnjige zajedno({a, b, c, nema}, ino);
        for (const int id : {a, b, c}) {
            const RecordSet jedan = knjigaIzlaznih::Red(id, ino);
            const RecordSet red = zajedno.red(id);
            ASSERT_TRUE(jedan.IsOpen() && red.IsOpen()) << id;
            ASSERT_EQ(red.FieldCount(), jedan.FieldCount());
            for (int i = 0; i < red.FieldCount(); ++i)
                EXPECT_EQ(red.value(i), jedan.value(i)) << id << " " << i;
        }
        EXPECT_FALSE(zajedno.red(nema).IsOpen());
        EXPECT_FALSE(zajedno.red(a - 1).IsOpen());
    }
}

// The domestic card by the legal person or the natural person, the foreign one by the legal
// person; shown beside the book.
TEST_F(IrKnjigaKomandeDb, KarticaPoSerijiIOsobi) {
    const int zp = racun({.redBr = 1, .pl = kupac, .vrednost = 10.01});
    const int zf = racun({.redBr = 2, .fl = osoba, .vrednost = 20.02});
    const int zi = racun({.redBr = 3, .pl = stranac, .vrednost = 30.03, .ino = -1});
    const struct {
        int zir;
        bool ino;
        const char* forma;
        int pl, fl;
    } slucajevi[] = {{zp, false, "F_PL_Kartica", kupac, 0},
                     {zf, false, "F_PL_Kartica", 0, osoba},
                     {zi, true, "F_PL_Devizna_Kartica", stranac, -1}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.forma);
        F_Ir_Knjiga k;
        otvoriKnjigu(k, [&](F_IR_Knjiga_Sel& d) { d.blnInostrani = c.ino; });
        naRacun(k, c.zir);
        k.findChild<QAction*>(t("mnuKarPar"))->trigger();
        QWidget* kartica = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == t(c.forma)) kartica = w;
        ASSERT_TRUE(kartica);
        EXPECT_EQ(kartica->property("lngPlId").toInt(), c.pl);
        if (c.fl >= 0) {
            EXPECT_EQ(kartica->property("lngFlId").toInt(), c.fl);
        }
        EXPECT_EQ(kartica->property("strPlNaziv").toString(), k.vrednost(t("Pl_Naziv")).toString());
        kartica->close();
        delete kartica;
        k.close();
    }
}

// The check: a value-only row at 2 decimals, revenue lines at 3 (the difference at 5), a row
// appended since the load through its lines only.
TEST_F(IrKnjigaKomandeDb, ProveraUnosa) {
    const int dobar = racun({.redBr = 1, .pl = kupac, .vrednost = 120, .porez = 20.00});
    const int los = racun({.redBr = 2, .pl = kupac, .vrednost = 120, .porez = 20.01});
    const int dvaLosa = racun({.redBr = 3,
                               .pl = kupac,
                               .vrednost = 333.27,
                               .porez = 55.56,
                               .prihodi = {{test::kPor20, 333.27, 55.55, 3.333 * 99.99},
                                           {test::kPor8, 108.00, 8.01, 0}}});
    const int ispravanPrihod = racun({.redBr = 4,
                                      .pl = kupac,
                                      .vrednost = 333.27,
                                      .porez = 55.545,
                                      .prihodi = {{test::kPor20, 333.27, 55.545, 0}}});
    RecordSet lista = RecordSet::napravi({{t("Zir_ID"), AdoTip::adInteger, 4},
                                          {t("Zir_Red_Br"), AdoTip::adInteger, 4},
                                          {t("Broj_Prihoda"), AdoTip::adInteger, 4},
                                          {t("Por_Stopa"), AdoTip::adVarChar, 50},
                                          {t("Zir_Vrednost"), AdoTip::adDouble, 8},
                                          {t("Zir_Porez"), AdoTip::adDouble, 8}});
    const struct {
        int zir, rbr;
        QVariant prihoda;
        const char* stopa;
        double vrednost, porez;
    } redovi[] = {{dobar, 1, 0, "20", 120, 20.00},
                  {los, 2, 0, "20", 120, 20.01},
                  {dvaLosa, 3, 2, "20,8", 333.27, 55.56},
                  {ispravanPrihod, 4, QVariant(), "20", 333.27, 55.545}};
    for (const auto& r : redovi) {
        lista.AddNew();
        lista.setValue(t("Zir_ID"), r.zir);
        lista.setValue(t("Zir_Red_Br"), r.rbr);
        lista.setValue(t("Broj_Prihoda"), r.prihoda);
        lista.setValue(t("Por_Stopa"), t(r.stopa));
        lista.setValue(t("Zir_Vrednost"), r.vrednost);
        lista.setValue(t("Zir_Porez"), r.porez);
        lista.Update();
    }
    std::vector<std::pair<QString, double>> rez;
    for (RecordSet r = alatiKnjigeIR::ProveraUnosa(lista); !r.Eof(); r.MoveNext())
        rez.emplace_back(r.value(t("Naziv")).toString(), r.value(t("Vrednost")).toDouble());
    ASSERT_EQ(rez.size(), 3u);
    EXPECT_EQ(rez[0].first, t("2"));
    EXPECT_NEAR(rez[0].second, 0.01, 1e-9);
    // 333.27 at 20 % holds 55.545; at 8 % 108.00 holds 8.
    EXPECT_EQ(rez[1].first, t("3"));
    EXPECT_NEAR(rez[1].second, 55.55 - 55.545, 1e-9);
    EXPECT_EQ(rez[2].first, t("3"));
    EXPECT_NEAR(rez[2].second, 0.01, 1e-9);

    // From the menu: the shown rows, in Pre_Sume, the view back on its first row.
    F_Ir_Knjiga k;
    otvoriKnjigu(k);
    prikazane.clear();
    k.findChild<QAction*>(t("mnuProvera"))->trigger();
    EXPECT_EQ(prikazane, std::vector<QString>{t("Pre_Sume")});
    EXPECT_EQ(k.tekuciRed(), 0);
    k.close();
}

// Renumbering in the view's order in one transaction: only in service mode, only after "Da";
// the invoices outside the view keep theirs; a failing update leaves every ordinal.
TEST_F(IrKnjigaKomandeDb, Renumeracija) {
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i)
        ids.push_back(racun({.redBr = 20 + i,
                             .brDok = "R",
                             .datum = dan(2026, 3, 1 + i),
                             .pl = i % 2 == 0 ? kupac : drugi,
                             .vrednost = 10.01 + i}));
    const auto rbr = [&](int i) { return polje(ids[i], "Zir_Red_Br"); };
    F_Ir_Knjiga k;
    otvoriKnjigu(k);
    // Without service mode nothing is asked.
    poruke.poruke.clear();
    k.Renumeracija();
    EXPECT_TRUE(poruke.poruke.empty());
    sesija().blnServisniRezim = true;
    // "Ne" and a closed question change nothing.
    for (int odgovor : {int(modOpsti::IzlazNe), 5}) {
        poruke.odgovori = {odgovor};
        k.Renumeracija();
        EXPECT_EQ(rbr(0), 20);
    }
    // By date descending: the newest is 1.
    k.Sortiraj(t("Zir_Datum"));
    k.PostaviRed(0);
    ASSERT_EQ(k.vrednost(t("Zir_ID")).toInt(), ids[5]);
    const QStringList tabele{t("Zi_Rac")};
    const QString pre = test::otisakTabela(db(), tabele);
    // The third update fails: every ordinal as it was, the error shown, the view not reloaded.
    poruke.poruke.clear();
    poruke.odgovori = {modOpsti::IzlazDa};
    int n = 0;
    for (n = 1; n < 100 && test::otisakTabela(db(), tabele) == pre; ++n) {
        poruke.odgovori = {modOpsti::IzlazDa};
        TestKuka::postavi(n);
        k.Renumeracija();
        TestKuka::resetuj();
        if (test::otisakTabela(db(), tabele) == pre) {
            EXPECT_EQ(k.brojRedova(), 6);
            k.PostaviRed(0);
            ASSERT_EQ(k.vrednost(t("Zir_ID")).toInt(), ids[5]) << n;
        }
    }
    ASSERT_GT(n, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rbr(i), 6 - i) << i;
    // Filtered to one buyer in the view's order. Its new ordinals 1, 2, 3 would repeat the
    // other buyer's 2 in the same year and series: the unique ordinals refuse it, the error is
    // shown, nothing changes and the view stays as it is.
    // (The last reload ran under the armed hook: the book read again.)
    k.UcitajKnjigu();
    k.PrikaziFilter(true);
    k.txtFilter(2)->setText(t("Drugi"));
    ASSERT_EQ(k.brojRedova(), 3);
    k.Sortiraj(t("Zir_Red_Br"));
    k.PostaviRed(0);
    ASSERT_EQ(k.vrednost(t("Zir_ID")).toInt(), ids[1]);
    const QString filtrirano = test::otisakTabela(db(), tabele);
    poruke.odgovori = {modOpsti::IzlazDa};
    poruke.poruke.clear();
    k.Renumeracija();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_TRUE(poruke.poruke[1].tekst.contains(t("Renumeracija")));
    EXPECT_EQ(test::otisakTabela(db(), tabele), filtrirano);
    EXPECT_EQ(k.brojRedova(), 3);
    // With the other buyer's ordinals elsewhere: 1, 2, 3 for the listed, the others kept.
    for (int i : {0, 2, 4}) postavi(ids[i], "Zir_Red_Br", 10 + i);
    poruke.odgovori = {modOpsti::IzlazDa};
    k.Renumeracija();
    EXPECT_EQ(rbr(1), 1);
    EXPECT_EQ(rbr(3), 2);
    EXPECT_EQ(rbr(5), 3);
    for (int i : {0, 2, 4}) EXPECT_EQ(rbr(i), 10 + i) << i;
    // The book is loaded again: every row.
    EXPECT_EQ(k.brojRedova(), 6);
    k.close();
}

}  // namespace
