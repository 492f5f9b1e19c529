// The incoming advance dialog: the save's checks in their order with the offer of the next
// ordinal, the tax proposed from the value and the rate, the VAT flag's toggle, the first save
// without a cost type staying open on the costs, and the cost rows' sums on the header.
#include "core/Modalno.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "purchasing/avansi/F_Ur_Avansi_Det.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "tests/purchasing/predracuni/PredracuniDb.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace zorel;

namespace {

using test::danPredracuna;
constexpr int kAv8 = 2, kAv20 = 4;

class UrAvansiDetDb : public test::PredracuniDb {
  protected:
    int avans(int redBr, const char* datum, int tur = 0, double vrednost = 0) {
        return id(
            "INSERT INTO Zua_Rac (Kom_Id, Pl_Id, Tur_Id, Zua_Red_Br, Zua_Br_Dok, Zua_Datum, "
            "Zua_Vrednost, Zua_Porez, Zua_PDV) VALUES (1, :p, :t, :r, 'A', :d, :v, 0, 0) "
            "RETURNING Zua_Id",
            {{s("p"), domaci},
             {s("t"), tur > 0 ? QVariant(tur) : QVariant()},
             {s("r"), redBr},
             {s("d"), s(datum)},
             {s("v"), vrednost}});
    }
    std::unique_ptr<F_Ur_Avansi_Det> otvori(int editMod, int zua = 0) {
        auto d = std::make_unique<F_Ur_Avansi_Det>();
        d->EditMod = editMod;
        d->Zua_Id = zua;
        d->Ucitaj();
        return d;
    }
    // A new advance of the domestic supplier with that number.
    std::unique_ptr<F_Ur_Avansi_Det> novi(const char* brDok) {
        auto d = otvori(2);
        veza(d.get(), "lblPL")->postavi(domaci, s("Domaci"));
        tekst(d.get(), "txtBrDok")->setText(s(brDok));
        return d;
    }
    QLineEdit* tekst(QObject* d, const char* ime) { return d->findChild<QLineEdit*>(s(ime)); }
    VezaPolje* veza(QObject* d, const char* ime) {
        for (VezaPolje* v : d->findChildren<VezaPolje*>())
            if (v->natpis()->objectName() == s(ime)) return v;
        return nullptr;
    }
    QCheckBox* pdv(QObject* d) { return d->findChild<QCheckBox*>(s("chkPDV")); }
    test::SrpskiLokalUTestu lokal;
};

TEST_F(UrAvansiDetDb, PodrazumevanoINovi) {
    avans(6, "2027-01-05");
    avans(9, "2026-12-30");  // last year's
    auto d = otvori(2);
    EXPECT_EQ(tekst(d.get(), "txtRbr")->text(), s("7"));
    EXPECT_EQ(d->findChild<QLabel*>(s("lblTR"))->text(), s("TR:"));
    EXPECT_FALSE(pdv(d.get())->isChecked());
    EXPECT_TRUE(veza(d.get(), "lblPorez")->dugme()->isHidden());
    EXPECT_EQ(d->findChild<DatumPolje*>(s("dtpDatum"))->vrednost(), danPredracuna(2027, 2, 10));
    EXPECT_FALSE(d->SSTab->isTabEnabled(1));
    EXPECT_EQ(d->windowTitle(), s(" Ulazni avansni racun"));
}

TEST_F(UrAvansiDetDb, ProvereRedom) {
    const struct {
        bool pl;
        const char* brDok;
        bool datum;
        const char* vrednost;
        const char* porez;
        bool stopa;
        const char* poruka;
    } slucajevi[] = {
        {false, "A", true, "1", "", false, "Dobavlja~a niste uneli !"},
        {true, "", true, "1", "", false, "Broj dokumenta niste uneli !"},
        {true, "A", false, "1", "", false, "Datum niste uneli !"},
        {true, "A", true, "x", "", false, "Neispravna vrednost !"},
        {true, "A", true, "1", "x", false, "Neispravna vrednost !"},
        {true, "A", true, "120,00", "20,00", false, "Imate porez, a nemate stopu !"},
        {true, "A", true, "120,00", "20,00", true, nullptr},
        {true, "A", true, "", "", false, nullptr},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.poruka ? c.poruka : "accepted");
        poruke.poruke.clear();
        auto d = novi(c.brDok);
        if (!c.pl) veza(d.get(), "lblPL")->obrisi();
        if (!c.datum) d->findChild<DatumPolje*>(s("dtpDatum"))->postavi({});
        pdv(d.get())->setChecked(true);
        tekst(d.get(), "txtVrednost")->setText(s(c.vrednost));
        tekst(d.get(), "txtPorez")->setText(s(c.porez));
        if (c.stopa) veza(d.get(), "lblPorez")->postavi(kAv20, s(" 20%:Opsta"));
        EXPECT_EQ(d->ProveriUnos(), c.poruka == nullptr);
        if (!c.poruka) continue;
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, s(c.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni avansni ra~un"));
    }
    // A changed advance needs a cost type or cost rows; a new one does not.
    const int zua = avans(3, "2027-01-05");
    auto d = otvori(1, zua);
    poruke.poruke.clear();
    EXPECT_FALSE(d->ProveriUnos());
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Tip tro{ka niste uneli !"));
    ASSERT_GT(clsAvansniTroskovi().Dodaj(zua, 0, 1, 0, 10, 0), 0);
    d = otvori(1, zua);
    poruke.poruke.clear();
    EXPECT_TRUE(d->ProveriUnos());
    EXPECT_TRUE(poruke.poruke.empty());
    // Split over two rates the header has a tax and no rate of its own, and still saves.
    ASSERT_GT(clsAvansniTroskovi().Dodaj(zua, 0, 1, kAv20, 120, 20), 0);
    ASSERT_GT(clsAvansniTroskovi().Dodaj(zua, 0, 1, kAv8, 108, 8), 0);
    d = otvori(1, zua);
    d->SumirajTroskove(true, true, true);
    ASSERT_EQ(tekst(d.get(), "txtPorez")->text(), s("28,00"));
    ASSERT_EQ(veza(d.get(), "lblPorez")->id(), 0);
    poruke.poruke.clear();
    d->findChild<QPushButton*>(s("cmdSnimi"))->click();
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

// A taken ordinal of the entered date's year: "Da" offers the next of this year and does not
// save, "Odustajem" does not save, "Ne" saves the duplicate. Another year's does not count.
TEST_F(UrAvansiDetDb, ZauzetRedniBroj) {
    avans(4, "2027-01-05");
    avans(8, "2027-01-06");
    avans(5, "2026-06-01");
    const struct {
        int odgovor;
        bool snima;
        const char* rbr;
    } slucajevi[] = {{Poruke::IzlazDa, false, "9"},
                     {Poruke::IzlazOdustajem, false, "4"},
                     {Poruke::IzlazNe, true, "4"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.odgovor);
        auto d = novi("B");
        tekst(d.get(), "txtRbr")->setText(s("4"));
        poruke.poruke.clear();
        poruke.odgovori = {Poruke::IzlazKlikni, c.odgovor};
        EXPECT_EQ(d->ProveriUnos(), c.snima);
        ASSERT_EQ(poruke.poruke.size(), 2u);
        EXPECT_EQ(poruke.poruke[0].tekst, s("Redni broj ve} postoji !"));
        EXPECT_EQ(poruke.poruke[1].tekst, s("Ho}ete li da program izgeneri{e slede}i redni broj?"));
        EXPECT_EQ(poruke.poruke[1].naslov, s("Ulazni avansni ra~un"));
        EXPECT_EQ(tekst(d.get(), "txtRbr")->text(), s(c.rbr));
    }
    auto d = novi("B");
    tekst(d.get(), "txtRbr")->setText(s("5"));
    poruke.poruke.clear();
    EXPECT_TRUE(d->ProveriUnos());
    EXPECT_TRUE(poruke.poruke.empty());
    // "Ne" saves an advance with the taken ordinal.
    tekst(d.get(), "txtRbr")->setText(s("8"));
    d->findChild<DatumPolje*>(s("dtpDatum"))->postavi(danPredracuna(2027, 2, 1));
    veza(d.get(), "lblTur")->postavi(tipTroska("Usluge", "U"), s("Usluge"));
    poruke.odgovori = {Poruke::IzlazKlikni, Poruke::IzlazNe};
    d->findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_GT(d->Zua_Id, 0);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zua_Rac WHERE Zua_Red_Br = 8"), 2);
}

TEST_F(UrAvansiDetDb, PredlogPorezaIPrekidacPDV) {
    test::OdgovoriIzbora izbori;
    const auto stopa = [](int por, double procenat) {
        return [por, procenat](QObject* f) {
            f->setProperty("Por_Id", por);
            f->setProperty("Por_Stopa", procenat);
            f->setProperty("Por_Opis", s("Stopa"));
        };
    };
    const struct {
        const char* vrednost;
        const char* unet;
        int por;
        double procenat;
        const char* ocekivan;
    } slucajevi[] = {{"1.200,00", "", kAv20, 20, "200,00"},
                     {"1.200,00", "0", kAv20, 20, "200,00"},
                     {"1.200,00", "150,00", kAv20, 20, "150,00"},
                     {"100,01", "", kAv8, 8, "7,41"},
                     {"333,27", "", kAv20, 20, "55,54"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.vrednost);
        auto d = novi("A");
        pdv(d.get())->setChecked(true);
        tekst(d.get(), "txtVrednost")->setText(s(c.vrednost));
        tekst(d.get(), "txtPorez")->setText(s(c.unet));
        izbori.izbori[s("F_Porez_Izbor")] = {stopa(c.por, c.procenat)};
        veza(d.get(), "lblPorez")->dugme()->click();
        EXPECT_EQ(tekst(d.get(), "txtPorez")->text(), s(c.ocekivan));
        EXPECT_EQ(veza(d.get(), "lblPorez")->id(), c.por);
        EXPECT_TRUE(veza(d.get(), "lblPorez")->natpis()->text().startsWith(u' '));
    }
    // The rate button clears a set rate with the tax; clearing the VAT flag clears the rate
    // and sets the tax to 0.
    auto d = novi("A");
    pdv(d.get())->setChecked(true);
    EXPECT_FALSE(veza(d.get(), "lblPorez")->dugme()->isHidden());
    tekst(d.get(), "txtVrednost")->setText(s("120,00"));
    izbori.izbori[s("F_Porez_Izbor")] = {stopa(kAv20, 20)};
    veza(d.get(), "lblPorez")->dugme()->click();
    veza(d.get(), "lblPorez")->dugme()->click();
    EXPECT_EQ(veza(d.get(), "lblPorez")->id(), 0);
    EXPECT_EQ(tekst(d.get(), "txtPorez")->text(), QString());
    izbori.izbori[s("F_Porez_Izbor")] = {stopa(kAv20, 20)};
    veza(d.get(), "lblPorez")->dugme()->click();
    pdv(d.get())->setChecked(false);
    EXPECT_EQ(veza(d.get(), "lblPorez")->id(), 0);
    EXPECT_EQ(tekst(d.get(), "txtPorez")->text(), s("0"));
    EXPECT_FALSE(tekst(d.get(), "txtPorez")->isEnabled());
    EXPECT_TRUE(veza(d.get(), "lblPorez")->dugme()->isHidden());
}

// Saved without a cost type, a new advance stays open in change mode on "Troškovi"; with one it
// closes. A second save now asks for a cost type.
TEST_F(UrAvansiDetDb, PrviSnimakOstajeNaTroskovima) {
    auto d = novi("A-1");
    tekst(d.get(), "txtVrednost")->setText(s("1.000,50"));
    d->findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_GT(d->Zua_Id, 0);
    EXPECT_EQ(d->EditMod, 1);
    EXPECT_EQ(d->SSTab->currentIndex(), 1);
    EXPECT_TRUE(d->SSTab->isTabEnabled(1));
    EXPECT_EQ(d->result(), 0);
    EXPECT_NEAR(Sql::skalar(db(), s("SELECT Zua_Vrednost FROM Zua_Rac WHERE Zua_Id = :z"),
                            {{s("z"), d->Zua_Id}})
                    .toDouble(),
                1000.5, 1e-9);
    poruke.poruke.clear();
    d->findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke[0].tekst, s("Tip tro{ka niste uneli !"));

    auto e = novi("A-2");
    veza(e.get(), "lblTur")->postavi(tipTroska("Usluge", "U"), s("Usluge"));
    e->findChild<QPushButton*>(s("cmdSnimi"))->click();
    ASSERT_GT(e->Zua_Id, 0);
    EXPECT_EQ(e->result(), QDialog::Accepted);
}

// The cost rows drive the header: two rates leave it without a rate, with VAT, "20,8" and the
// rate button hidden; a goods row takes its cost type; the last row deleted keeps the header.
TEST_F(UrAvansiDetDb, SumiranjeTroskova) {
    test::OdgovoriIzbora izbori;
    const int usluge = tipTroska("Usluge", "U"), zakup = tipTroska("Zakup", "Z");
    const int zua = avans(1, "2027-01-05", usluge, 500);
    auto d = otvori(1, zua);
    const auto dodaj = [&](int tur, int tr, int por) {
        izbori.izbori[s("F_Ur_Tip_Izbor")] = {[tur](QObject* f) { f->setProperty("Tur_Id", tur); }};
        izbori.izbori[s("F_Tip_Robe_Izbor")] = {[tr](QObject* f) { f->setProperty("Tr_Id", tr); }};
        izbori.izbori[s("F_Porez_Izbor")] = {[por](QObject* f) { f->setProperty("Por_Id", por); }};
        d->findChild<QPushButton*>(s("cmdDodaj"))->click();
    };
    auto* g = d->findChild<QTableView*>(s("grdTroskovi"));
    auto* m = qobject_cast<RecordSetModel*>(g->model());
    ASSERT_NE(m, nullptr);
    const auto kolona = [&](const char* polje) {
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->imePolja(i) == s(polje)) return i;
        return -1;
    };
    const auto upisi = [&](int red, double iznos, double porez) {
        ASSERT_TRUE(m->setData(m->index(red, kolona("Uat_Iznos")), iznos, Qt::EditRole));
        ASSERT_TRUE(m->setData(m->index(red, kolona("Uat_Porez")), porez, Qt::EditRole));
    };
    dodaj(usluge, 0, kAv20);
    upisi(0, 3.333 * 99.99, 55.55);
    dodaj(zakup, 0, kAv8);
    upisi(1, 100.01, 7.41);
    clsZurAvansi a;
    ASSERT_TRUE(a.PostaviSvojstva(zua));
    EXPECT_NEAR(a.dblVrednost, 433.28, 1e-9);
    EXPECT_NEAR(a.dblPorez, 62.96, 1e-9);
    EXPECT_TRUE(a.blnPDV);
    EXPECT_LE(a.lngPorId, 0);
    EXPECT_LE(a.lngTurId, 0);
    EXPECT_EQ(tekst(d.get(), "txtVrednost")->text(), s("433,28"));
    EXPECT_EQ(veza(d.get(), "lblPorez")->natpis()->text(), s("8,20"));  // by the rates' ids
    EXPECT_EQ(veza(d.get(), "lblPorez")->id(), 0);
    EXPECT_EQ(veza(d.get(), "lblTur")->natpis()->text(), s("U,Z"));
    EXPECT_TRUE(pdv(d.get())->isChecked());
    EXPECT_TRUE(veza(d.get(), "lblPorez")->dugme()->isHidden());
    EXPECT_TRUE(veza(d.get(), "lblTur")->dugme()->isHidden());
    // Reopened, the split locks the header's own value, tax and VAT flag.
    auto r = otvori(1, zua);
    EXPECT_FALSE(tekst(r.get(), "txtVrednost")->isEnabled());
    EXPECT_FALSE(pdv(r.get())->isEnabled());
    EXPECT_EQ(r->rsTroskovi().RecordCount(), 2);

    // Down to one goods row: the header loses its cost type, the row deducts VAT.
    g->setCurrentIndex(m->index(0, 0));
    d->findChild<QPushButton*>(s("cmdBrisi"))->click();
    g->setCurrentIndex(m->index(0, 0));
    d->findChild<QPushButton*>(s("cmdBrisi"))->click();
    EXPECT_EQ(d->rsTroskovi().RecordCount(), 0);
    dodaj(0, 1, kAv20);
    upisi(0, 120, 20);
    ASSERT_TRUE(a.PostaviSvojstva(zua));
    EXPECT_LE(a.lngTurId, 0);
    EXPECT_EQ(a.lngPorId, kAv20);
    EXPECT_NEAR(a.dblVrednost, 120, 1e-9);
    RecordSet redovi = d->rsTroskovi();
    redovi.MoveFirst();
    EXPECT_TRUE(redovi.value(s("Tur_Odbija_PDV")).toBool());
    EXPECT_TRUE(veza(d.get(), "lblPorez")->dugme()->isHidden());
    // The last row deleted: the header keeps what it had.
    g->setCurrentIndex(m->index(0, 0));
    d->findChild<QPushButton*>(s("cmdBrisi"))->click();
    ASSERT_TRUE(a.PostaviSvojstva(zua));
    EXPECT_NEAR(a.dblVrednost, 120, 1e-9);
    EXPECT_NEAR(a.dblPorez, 20, 1e-9);
    EXPECT_EQ(a.lngPorId, kAv20);
    EXPECT_TRUE(a.blnPDV);
    EXPECT_EQ(id("SELECT COUNT(*) FROM UR_Avansni_Troskovi"), 0);
}

// A posted advance keeps its supplier, value, tax and VAT flag in change mode; view mode shows
// only "Izlaz".
TEST_F(UrAvansiDetDb, KnjizenIPregled) {
    const int zua = avans(1, "2027-01-05", tipTroska("Usluge", "U"), 100);
    auto d = std::make_unique<F_Ur_Avansi_Det>();
    d->EditMod = 1;
    d->Zua_Id = zua;
    d->blnKnjFin = true;
    d->Ucitaj();
    EXPECT_TRUE(veza(d.get(), "lblPL")->dugme()->isHidden());
    EXPECT_FALSE(tekst(d.get(), "txtVrednost")->isEnabled());
    EXPECT_FALSE(pdv(d.get())->isEnabled());
    EXPECT_TRUE(veza(d.get(), "lblTur")->dugme()->isHidden());
    EXPECT_EQ(veza(d.get(), "lblTur")->natpis()->text(), s("Usluge"));
    auto v = otvori(0, zua);
    EXPECT_TRUE(v->findChild<QPushButton*>(s("cmdSnimi"))->isHidden());
    EXPECT_FALSE(v->findChild<QPushButton*>(s("cmdIzlaz"))->isHidden());
    EXPECT_FALSE(v->findChild<QWidget*>(s("frmTekuciRacuni"))->isEnabled());
}

// The supplier brings its VAT flag and first bank account; the contract shows number and name
// and its button clears a set one.
TEST_F(UrAvansiDetDb, DobavljacIUgovor) {
    const int banka = dobavljac("Banka", 0);
    Sql::izvrsi(db(),
                s("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (:b, :p, "
                  "'160-1-11')"),
                {{s("b"), banka}, {s("p"), domaci}});
    auto d = otvori(2);
    Modalno::postaviRukovaoca([&](QObject* o) {
        auto* izbor = qobject_cast<F_PL_Izbor*>(o);
        EXPECT_NE(izbor, nullptr);
        if (!izbor) return 0;
        izbor->rez.Pl_Id = domaci;
        izbor->rez.Pl_Naziv = s("Domaci");
        izbor->rez.blnPDV = true;
        return 1;
    });
    veza(d.get(), "lblPL")->dugme()->click();
    Modalno::postaviRukovaoca({});
    EXPECT_EQ(veza(d.get(), "lblPL")->id(), domaci);
    EXPECT_TRUE(pdv(d.get())->isChecked());
    EXPECT_FALSE(veza(d.get(), "lblPorez")->dugme()->isHidden());
    EXPECT_EQ(d->findChild<QLabel*>(s("lblTR"))->text(), s("TR:160-1-11:Banka"));

    test::OdgovoriIzbora izbori;
    izbori.izbori[s("F_Ugovori_Izbor")] = {[](QObject* f) {
        f->setProperty("Ugo_Id", 7);
        f->setProperty("Ugo_Br_Dok", s("U-7"));
        f->setProperty("Ugo_Naziv", s("Zakup"));
    }};
    veza(d.get(), "lblUgovor")->dugme()->click();
    EXPECT_EQ(veza(d.get(), "lblUgovor")->id(), 7);
    EXPECT_EQ(veza(d.get(), "lblUgovor")->natpis()->text(), s("U-7:Zakup"));
    veza(d.get(), "lblUgovor")->dugme()->click();
    EXPECT_EQ(veza(d.get(), "lblUgovor")->id(), 0);
    EXPECT_EQ(izbori.prikazane.size(), 1u);
}

// The cell buttons of a cost row: a cost type replaces the goods type and back, the rate is
// removed when set; each change is written at once.
TEST_F(UrAvansiDetDb, DugmadRedaTroska) {
    test::OdgovoriIzbora izbori;
    const int usluge = tipTroska("Usluge", "U");
    const int zua = avans(1, "2027-01-05", usluge, 0);
    ASSERT_GT(clsAvansniTroskovi().Dodaj(zua, 0, 1, kAv20, 99.99, 16.67), 0);
    auto d = otvori(1, zua);
    const auto red = [&] {
        return Sql::upit(db(), s("SELECT Tur_Id, Tr_Id, Por_Id FROM UR_Avansni_Troskovi"));
    };
    izbori.izbori[s("F_Ur_Tip_Izbor")] = {[&](QObject* f) { f->setProperty("Tur_Id", usluge); }};
    d->DugmeTroska(s("Tur_Naziv"), 0);
    RecordSet r = red();
    EXPECT_EQ(r.value(s("Tur_Id")).toInt(), usluge);
    EXPECT_TRUE(r.value(s("Tr_Id")).isNull());
    izbori.izbori[s("F_Tip_Robe_Izbor")] = {[](QObject* f) { f->setProperty("Tr_Id", 2); }};
    d->DugmeTroska(s("Tr_Naziv"), 0);
    r = red();
    EXPECT_TRUE(r.value(s("Tur_Id")).isNull());
    EXPECT_EQ(r.value(s("Tr_Id")).toInt(), 2);
    d->DugmeTroska(s("Por_Stopa"), 0);
    EXPECT_TRUE(red().value(s("Por_Id")).isNull());
    izbori.izbori[s("F_Porez_Izbor")] = {[](QObject* f) { f->setProperty("Por_Id", kAv8); }};
    d->DugmeTroska(s("Por_Stopa"), 0);
    EXPECT_EQ(red().value(s("Por_Id")).toInt(), kAv8);
    // The amounts stay as typed, the header follows.
    EXPECT_NEAR(Sql::skalar(db(), s("SELECT Uat_Porez FROM UR_Avansni_Troskovi")).toDouble(), 16.67,
                1e-9);
    clsZurAvansi a;
    ASSERT_TRUE(a.PostaviSvojstva(zua));
    EXPECT_EQ(a.lngPorId, kAv8);
    EXPECT_NEAR(a.dblVrednost, 99.99, 1e-9);
}

}  // namespace
